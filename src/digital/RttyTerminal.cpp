/*
 * Opens and closes the RTTY windows around one engine and routes what that engine reports into
 * them. Received text goes to the daily log, then to the echo or receive pane by the transmit
 * state; receive text also feeds the component's call scan, whose finished words come back through
 * OnWordScanned to be coloured. A non-null window_ means "open", and the text and window methods
 * do nothing without it. The button window and the call list are made from the terminal window, so
 * they are created after it and destroyed before it.
 */
#include "digital/RttyTerminal.h"

#include <cstdio>

#include "app/ContestIds.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/ProgramLauncher.h"
#include "platform/WindowServices.h"

namespace qbx {

// folder_ is declared before log_, so it takes its copy before the argument is moved into the log.
// Reversing the two members would leave folder_ with a moved-from string.
RttyTerminal::RttyTerminal(IniStore& ini, const IClock& clock, IMessageBox& box, DigitalComponent& digital,
                           IRttyWindowFactory& factory, std::string programFolder)
    : ini_(ini), clock_(clock), box_(box), digital_(digital), factory_(factory), folder_(programFolder),
      log_(std::move(programFolder)) {}

// Also tells the component that the call list is gone, so the component must outlive this object.
RttyTerminal::~RttyTerminal() { DestroyWindows(); }

// Each hook holds a bare this pointer and must not be called after the terminal is destroyed.
DigitalWindowHooks RttyTerminal::TerminalHooks() {
  DigitalWindowHooks h;
  h.syncBox = [this](int box) { SyncBox(box); };
  h.clearCallBoxes = [this] { ClearCallBoxes(); };
  h.closeWindows = [this] { OnCloseRttyWindows(); };
  h.paneMessage = [this](unsigned message) { OnPaneMessage(message); };
  h.updateCqButton = [this] { UpdateCqButton(); };
  return h;
}

RttyTerminalSettings RttyTerminal::Settings() const {
  if (links_.settings) return links_.settings();
  return {};
}

std::string RttyTerminal::Box(DigitalBox box) const { return links_.boxText ? links_.boxText(box) : std::string(); }

void RttyTerminal::SetBox(DigitalBox box, const std::string& text) {
  if (links_.setBoxText) links_.setBoxText(box, text);
}

bool RttyTerminal::OnCommand(int command) {
  switch (command) {
    case rtty_cmd::kOpenMmtty: OpenRttyWindows(1); return true;
    case rtty_cmd::kOpenMmvari: OpenRttyWindows(2); return true;
    case rtty_cmd::kResetButtonWindow: OnResetRttyButtonWindow(); return true;
    case rtty_cmd::kResetCallList: OnResetRttyCallList(); return true;
    default: return false;
  }
}

// Removes the windows only. The engine, the log and the entry mode are left to OnCloseRttyWindows.
void RttyTerminal::DestroyWindows() {
  callList_.reset();
  buttons_.reset();
  digital_.SetCallListShown(false);
  window_.reset();
}

void RttyTerminal::OpenRttyWindows(int engine) {
  engine_ = engine;
  digital_.ResetScan();
  DestroyWindows();
  window_ = factory_.CreateTerminal();
  const RttyTerminalSettings set = Settings();
  // These two options are fixed until the next opening, while the others are read through
  // Settings() at each use.
  timeStamp_ = set.timeStamp;
  rttyLog_ = set.rttyLog;
  txState_ = 0;
  lastRxChar_ = 0;
  log_.Open(LocalFields(clock_.NowUtc()));
  // The ports are released before either engine starts, and OnCloseRttyWindows takes them back as
  // its last step.
  if (links_.serialKeying && links_.serialKeying() && links_.closeKeyingPorts) links_.closeKeyingPorts();
  if (engine == 1) {
    if (links_.stopMmvari) links_.stopMmvari();
    if (links_.showDigitalStatus) links_.showDigitalStatus();
    if (links_.startMmtty) links_.startMmtty();
    if (links_.setMode) links_.setMode(kModeRTTY);
  } else {
    if (links_.stopMmtty) links_.stopMmtty(true);
    // A failed start only shows the message; the windows still open.
    if (!links_.startMmvari || !links_.startMmvari())
      box_.Show(J("MMVARI.OCXが登録されていません"), "", MB_OK | MB_ICONEXCLAMATION);
    if (links_.showDigitalStatus) links_.showDigitalStatus();
  }
  digital_.SetWindowInUse(true);
  if (links_.windowsOpen) links_.windowsOpen(true);

  if (links_.noReportContest && links_.noReportContest()) {
    SetBox(DigitalBox::kRcvd, "");
  } else {
    SetBox(DigitalBox::kRcvd, "599");
    // Serial mode 1 leaves the sent box as it is. Otherwise a number text of "25" gives "59925".
    if (!links_.serialMode || links_.serialMode() != 1)
      SetBox(DigitalBox::kSent, "599" + (links_.sentNumberText ? links_.sentNumberText() : std::string()));
  }
  CreateRttyButtonWindow();
  CreateRttyCallListWindow();
  // The new list window was already coloured from the old entries, so it is coloured again after
  // the reset.
  digital_.CallList().Reset();
  if (callList_) callList_->Recolor();
  digital_.SetCallCandidate("");
  digital_.SetSequenceState(0);
  if (links_.clearWorkedBefore) links_.clearWorkedBefore();

  // The window's own opening: mirrors, CQ repeat ended, QTC buttons, colours.
  for (int b = 0; b < 3; ++b) SyncBox(b);
  if (links_.endCqRepeat) links_.endCqRepeat();
  UpdateCqButton();
  EnableRttyQtcButtons(links_.contest ? links_.contest() : 0);
  ApplyRttyWindowColors();
  // The pause outlives the windows, so a newly made one has to be told of it.
  window_->SetScrollPaused(scrollPaused_);
}

void RttyTerminal::OnCloseRttyWindows() {
  if (!window_) return;
  if (closed_) closed_();
  callList_.reset();
  buttons_.reset();
  digital_.SetCallListShown(false);
  if (links_.stopMmtty) links_.stopMmtty(false);
  if (links_.stopMmvari) links_.stopMmvari();
  if (links_.showDigitalStatus) links_.showDigitalStatus();
  window_.reset();
  digital_.SetWindowInUse(false);
  if (links_.windowsOpen) links_.windowsOpen(false);
  const ModeCode mode = links_.savedMode ? links_.savedMode() : kModeCW;
  if (links_.setMode) links_.setMode(mode);
  // Opening may have left 599 reports in the boxes, which phone shortens to 59. In other modes the
  // boxes stay as they are.
  if (IsPhoneMode(mode)) {
    SetBox(DigitalBox::kRcvd, "59");
    SetBox(DigitalBox::kSent, "59" + (links_.sentNumberText ? links_.sentNumberText() : std::string()));
  }
  log_.Close();
  engine_ = 0;
  if (links_.serialKeying && links_.serialKeying() && links_.reopenKeyingPorts) links_.reopenKeyingPorts();
}

// The first two steps run even with no window open, when OnCloseRttyWindows returns at once. With
// one open they are repeated there, so both must bear a second call.
void RttyTerminal::StopForClose() {
  if (links_.stopMmtty) links_.stopMmtty(true);
  log_.Close();
  OnCloseRttyWindows();
}

void RttyTerminal::CreateRttyButtonWindow() {
  buttons_.reset();
  if (window_ && Settings().buttonsOn == 1) buttons_ = factory_.CreateButtonWindow(*window_);
}

void RttyTerminal::CreateRttyCallListWindow() {
  callList_.reset();
  const bool allowed = !links_.callListAllowed || links_.callListAllowed();
  if (window_ && allowed && Settings().callListOn == 1) callList_ = factory_.CreateCallList(*window_);
  // Reports what really exists, so the component learns of a list that was switched off or not
  // allowed.
  digital_.SetCallListShown(callList_ != nullptr);
  if (callList_) callList_->Recolor();
}

// Depends on the option, so a missing button window is made too if the terminal is open.
// OnResetRttyCallList acts only on an existing list.
void RttyTerminal::OnResetRttyButtonWindow() {
  if (Settings().buttonsOn != 1) return;
  buttons_.reset();
  ini_.WriteInt("Settings", "RYbtleft", 10);
  ini_.WriteInt("Settings", "RYbttop", 10);
  ini_.WriteInt("Settings", "RYbtright", 75);
  ini_.WriteInt("Settings", "RYbtbottom", 154);
  CreateRttyButtonWindow();
}

void RttyTerminal::OnResetRttyCallList() {
  if (!callList_) return;
  callList_.reset();
  ini_.WriteInt("Settings", "RYCallleft", 0);
  ini_.WriteInt("Settings", "RYCalltop", 0);
  ini_.WriteInt("Settings", "RYCallright", 151);
  ini_.WriteInt("Settings", "RYCallbottom", 139);
  CreateRttyCallListWindow();
}

void RttyTerminal::TrimPane(RttyPane pane) {
  // Trimming starts at 32256 characters, as 32256 + 512 exceeds 32767, and leaves 31744. Each call
  // removes at most one block.
  if (kRttyPaneLimit < window_->PaneLength(pane) + 512) window_->RemovePaneFront(pane, 512);
}

void RttyTerminal::ShowRttyRxText(const std::string& text) {
  if (!window_ || text.empty()) return;
  if (rttyLog_ == 1) log_.Write(text, LocalFields(clock_.NowUtc()));
  if (txState_ == 1) {
    window_->AppendToPane(RttyPane::kEcho, text);
  } else {
    std::string shown = text;
    // When CR and LF arrive in separate pieces, the LF is dropped so that the pane does not get
    // both. The log has already received the text unchanged.
    if (lastRxChar_ == '\r' && shown.front() == '\n') shown.erase(0, 1);
    // Taken from the original text, so the scan and the next CR test still see an LF that the pane
    // did not get.
    const char first = text.front();
    lastRxChar_ = text.back();
    if (!shown.empty()) window_->AppendToPane(RttyPane::kRx, shown);
    const RttyTerminalSettings set = Settings();
    // Only the first byte is scanned, so longer text must come through ShowRttyRxCharacters. The
    // scan follows the append because OnWordScanned counts back from the pane's end.
    if (set.autoDupe == 1 || set.autoColor == 1) digital_.ScanReceived(std::string_view(&first, 1));
  }
  TrimPane(RttyPane::kRx);
  TrimPane(RttyPane::kEcho);
}

void RttyTerminal::ShowRttyRxCharacters(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t n = Cp932CharLength(text, at);
    ShowRttyRxText(std::string(text.substr(at, n)));
    at += n;
  }
}

void RttyTerminal::OnTxState(int state) {
  // Set before the marker is written, since the marker takes its pane and its TX or RX label from
  // this state.
  txState_ = state;
  if (window_ && timeStamp_ == 1) WriteRttyTimeStamp();
}

void RttyTerminal::WriteRttyTimeStamp() {
  if (!window_) return;
  const TimeFields t = LocalFields(clock_.NowUtc());
  char when[64];
  std::snprintf(when, sizeof when, "%u/%u/%u %u:%02u:%02u", static_cast<unsigned>(t.year),
                static_cast<unsigned>(t.month), static_cast<unsigned>(t.day), static_cast<unsigned>(t.hour),
                static_cast<unsigned>(t.minute), static_cast<unsigned>(t.second));
  const RttyPane pane = txState_ == 1 ? RttyPane::kEcho : RttyPane::kRx;
  std::string marker = window_->PaneLength(pane) > 0 ? "\r\n" : "";
  marker += txState_ == 1 ? "[TX " : "[RX ";
  marker += when;
  marker += "] ";
  window_->AppendToPane(pane, marker);
  // The marker now ends the pane, so an LF that follows is kept even if a CR came before the
  // marker.
  if (pane == RttyPane::kRx) lastRxChar_ = ' ';
  if (rttyLog_ == 1) log_.Write(marker, t);
}

void RttyTerminal::OnWordScanned(const RttyScannedWord& word) {
  if (!window_) return;
  // The separator that ended the word was appended first: the word ends one before the end.
  for (const RttyWordFormat& f : word.formats) window_->FormatWordBeforeEnd(word.word.size(), f);
  if (callList_ && (word.offered || word.workedBefore)) callList_->Recolor();
}

void RttyTerminal::SetCandidateShown(const std::string& candidate) {
  if (window_) window_->SetStatus(candidate);
}

void RttyTerminal::CopyRttyRxText() {
  if (!window_) return;
  std::string text = window_->PaneText(RttyPane::kRx);
  const bool tooLong = text.size() > kRttyCopyMax;
  if (tooLong) text = CutCp932(text, kRttyCopyMax);
  if (links_.setClipboard) links_.setClipboard(text);
  if (tooLong) box_.Show(J("65536文字しかクリップボードに入りません"), "", MB_OK | MB_ICONEXCLAMATION);
  if (Settings().copyNotepad != 1) return;
  std::string file;
  file.reserve(text.size() + text.size() / 16);
  // A lone LF becomes CR LF, while an existing CR LF stays. Going byte by byte is sound because
  // the second byte of a CP932 character is never CR or LF.
  char prev = 0;
  for (const char c : text) {
    if (c == '\n' && prev != '\r') file += '\r';
    file += c;
    prev = c;
  }
  const std::string path = JoinPath(folder_, "rttytemp.txt");
  if (!WriteFileAtomic(path, file)) return;
  if (!launcher_ || !launcher_->StartTextEditor(path))
    box_.Show(J("notepadの起動に失敗しました"), "", MB_OK | MB_ICONEXCLAMATION);
}

void RttyTerminal::SyncBox(int box) {
  if (!window_) return;
  switch (box) {
    case 0: window_->SetMirror(0, CutCp932(Box(DigitalBox::kCall), 19)); break;
    case 1: window_->SetMirror(1, CutCp932(Box(DigitalBox::kRcvd), 29)); break;
    case 2: window_->SetMirror(2, CutCp932(Box(DigitalBox::kSent), 29)); break;
    default: return;
  }
  // Each sync also refreshes which mirror is marked as current, with 0 when no link tells.
  window_->SetCurrentMirror(links_.currentBox ? links_.currentBox() : 0);
}

void RttyTerminal::ClearCallBoxes() {
  if (!window_) return;
  // rfind from position 0 is a "starts with" test, so a status beginning with "Re" stays.
  if (window_->Status().rfind("Re", 0) != 0) window_->SetStatus("");
  window_->SetMirror(0, "");
}

void RttyTerminal::UpdateCqButton() {
  if (window_ && links_.cqRepeatCaption) window_->SetCqRepeatCaption(links_.cqRepeatCaption());
}

void RttyTerminal::EnableRttyQtcButtons(int contest) {
  if (window_) window_->EnableQtcButtons(contest == kContestWaeDxRtty);
}

void RttyTerminal::ApplyRttyWindowColors() {
  if (window_ && links_.colours) window_->ApplyColours(links_.colours());
}

void RttyTerminal::SetScrollPaused(bool paused) {
  scrollPaused_ = paused;
  if (window_) window_->SetScrollPaused(paused);
}

void RttyTerminal::OnPaneMessage(unsigned message) {
  if (!window_) return;
  switch (message) {
    case kRttyPaneScrolled:
      // Scrolling can only pause; going on needs a separate SetScrollPaused(false).
      if (!scrollPaused_) SetScrollPaused(true);
      break;
    case kRttyPaneMiddleClick:
      if (links_.cancelEntry) links_.cancelEntry();
      break;
    case kRttyPaneXButton1:
      if (Settings().xBtn == 1 && links_.registerQso) links_.registerQso(0);
      break;
    case kRttyPaneXButton2:
      if (Settings().xBtn == 1) digital_.StopRttyTx();
      break;
    default: break;
  }
}

void RttyTerminal::RemoveNowCallListEntry(int pos) {
  if (!callList_) return;
  digital_.CallList().Remove(pos);
  callList_->Recolor();
}

void RttyTerminal::SetButtonSpMode(int sp) {
  // The mode is not remembered here, so a call made while the button window is absent has no later
  // effect.
  if (buttons_ && Settings().buttonsOn == 1) buttons_->SetSpMode(sp);
}

}  // namespace qbx

/*
 * Turns messages and typed characters into timed key strokes. A message is expanded on the GUI
 * thread and put into text_; timer callbacks then step through it, text_ giving a character,
 * pending_ its codes and current_ the code about to start. The keyboard ring shares the timer and
 * the lock, and is keyed only while that chain is idle. Functions that take lock_ must not be
 * called with it held, since the mutex is not recursive. News for the view is posted to the queue
 * and handled in OnNotice, outside the lock.
 */
#include "keying/CwKeyer.h"

#include <algorithm>

#include "app/AppStartup.h"
#include "keying/CwSpeed.h"
#include "keying/MessageKeyTable.h"
#include "keying/MorseTable.h"
#include "platform/Cp932.h"

namespace qbx {

namespace {
// The PTT tail is counted in ticks of pttDelay: with pttDelay at 30, a full tail lasts 10 x 30 =
// 300 ms. Key activity refills the count, which holds PTT through short pauses.
constexpr int kTailTicks = 10;
constexpr int kTuneLeadMs = 500;
}  // namespace

CwKeyer::CwKeyer(CwKeyerServices services, const CwKeyerSettings& settings) : s_(services), set_(settings) {
  baseDotMs_ = set_.speed;
  fastDotMs_ = set_.secondSpeed;
  slowDotMs_ = set_.thirdSpeed;
  dotMs_ = baseDotMs_;
  // With the message table in use, its CQ text and periods replace those of the settings. This has
  // to come before the countdowns are set below, or they would start from the replaced periods.
  if (set_.useMessages) {
    set_.cqMessage = set_.messages.texts[kCwSlotCq];
    set_.macros.daNumMax = set_.messages.daNumMax;
    set_.macros.dbNumMax = set_.messages.dbNumMax;
  }
  macroState_.daCountdown = set_.macros.daNumMax;
  macroState_.dbCountdown = set_.macros.dbNumMax;
  s_.queue.SetHandler(kKeyerWindow, [this](const PostedMessage& msg) { OnNotice(msg); });
}

CwKeyer::~CwKeyer() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    // A callback already waiting for the lock finds its chain replaced and returns, so the lines
    // released below stay released.
    NewChain();
    // Nothing stays keyed when the keyer goes.
    if (keyDown_ && KeysLines()) s_.path.Key(false);
    keyDown_ = false;
    if (pttLine_) s_.path.Ptt(false);
    pttLine_ = false;
  }
  // A callback that is running needs lock_ to finish, so waiting with the lock held could
  // deadlock. The handler goes afterwards because it captures this.
  s_.timers.WaitIdle();
  s_.queue.SetHandler(kKeyerWindow, MessageHandler());
}

// Copies everything under one lock, so the values belong to the same moment. The sending flag
// follows text_ alone; a WinKeyer message, handed over whole, does not set it.
CwKeyerSnapshot CwKeyer::Snapshot() const {
  std::lock_guard<std::mutex> guard(lock_);
  CwKeyerSnapshot k;
  k.dotMs = dotMs_;
  k.baseDotMs = baseDotMs_;
  k.fastDotMs = fastDotMs_;
  k.slowDotMs = slowDotMs_;
  k.toggleState = toggleState_;
  k.state = state_;
  k.keyDown = keyDown_;
  k.pttActive = pttActive_;
  k.pttLine = pttLine_;
  k.sending = !text_.empty();
  k.tailCount = tailCount_;
  return k;
}

// ---------------- messages ----------------

void CwKeyer::StartCwSend(const std::string& text, int firstElementFlag) { StartCwMessage(text, firstElementFlag, false); }

void CwKeyer::StartCwMessage(const std::string& text, int firstElementFlag, bool cq) {
  // A start that waits at the gate runs only if its ticket is still the latest. If it waits with
  // ticket 4 and an abort raises the count to 5, the callback does nothing. A callback that does
  // run enters here again and takes a new ticket.
  const std::uint64_t ticket = ++gateTicket_;
  if (gate_ != nullptr && !gate_->Ready()) {
    std::weak_ptr<int> alive = gateAlive_;
    gate_->WhenReady([this, alive, ticket, text, firstElementFlag, cq] {
      // The weak pointer expires with the keyer and is tested first, so a late callback does not
      // read gateTicket_ of a destroyed object.
      if (!alive.expired() && ticket == gateTicket_) StartCwMessage(text, firstElementFlag, cq);
    });
    return;
  }
  if (beforeKeying_) beforeKeying_();
  // The macros read the view on the GUI thread, before the chain is touched.
  const CwMacroView macroView = view_ ? view_->MacroView() : CwMacroView{};
  // A local copy takes the table's texts for this message, so set_.macros itself stays as it was.
  CwMacroSettings macros = set_.macros;
  if (set_.useMessages) {
    macros.daText = set_.messages.texts[kCwSlotDa];
    macros.dbText = set_.messages.texts[kCwSlotDb];
    macros.eText = set_.messages.texts[kCwSlotDe];
  }
  const CwExpansion expansion = ExpandCwMacros(text, macroView, macros, macroState_);
  // An expansion of one character holds only the end marker, so the view is not told of a message
  // that will key nothing. The same test fills or empties text_ below.
  if (view_ && expansion.text.size() > 1) {
    view_->MarkCwMonitorMessage("*");
    if (!cq) view_->OnCwMessageStarted();
  }
  {
    std::lock_guard<std::mutex> guard(lock_);
    sendStartComplete_ = false;
    // The running message is wound down before the new one's fields are set: its timer is
    // cancelled, the key raised and its speed changes undone. PTT is not released, so it stays on
    // from one message to the next.
    NewChain();
    if (keyDown_) CwKeyUp();
    RestoreSpeedToggles();
    state_ = 0;
    pending_.clear();
    current_ = 0;
    // A message that expands to its end marker alone sends nothing (no PTT either).
    text_ = expansion.text.size() > 1 ? expansion.text : std::string();
    prosign_ = expansion.prosign;
    callAtSend_ = expansion.callAtSend;
    if (text_.empty()) {
      EndCwSendLocked();
      sendStartComplete_ = true;
      return;
    }
    messageOpen_ = true;
    if (set_.cwPort == kCwPortWinKeyer) {
      s_.path.WinKeyerClearBuffer();
      const WinKeyerTextSpeeds speeds{dotMs_, baseDotMs_, toggleState_ == 1 ? baseDotMs_ : slowDotMs_, set_.speedChange};
      s_.path.WinKeyerSendMessage(text_, firstElementFlag == 1 ? set_.firstExt : 0, speeds);
      // The device holds the text now. With text_ empty and state_ at 0, ChainBusy is false while
      // the WinKeyer is still keying.
      text_.clear();
      // The message ends when the WinKeyer reports idle (a later message's start or a stop
      // ends it first).
      const std::uint64_t chain = chain_;
      // The captured chain number keeps a late idle report from closing a newer message. The
      // callback takes lock_, so the path must not run it inside this call. When no report can be
      // had, the end is told at once.
      const bool told = s_.path.WinKeyerWhenIdle([this, chain] {
        std::lock_guard<std::mutex> g(lock_);
        if (chain == chain_) MessageEnded();
      });
      if (!told) MessageEnded();
      sendStartComplete_ = true;
      return;
    }
    if (set_.cwPort == kCwPortUsb) s_.path.BeginMessage();
    if (set_.txDelay > 0 && set_.pttCtl == 1) {
      // The lead: PTT first, the first element without the extension after it.
      KeyerPttOnLocked();
      // txDelay counts in steps of 10 ms, so 5 asks for a lead of 50 ms. The LL makes the product
      // 64 bits wide before HeldMs receives it.
      Arm(cw_timer::kPttLead, HeldMs(set_.txDelay * 10LL));
    } else {
      RunNextCwElement(firstElementFlag == 1 ? set_.firstExt : 0);
    }
    sendStartComplete_ = true;
  }
}

void CwKeyer::OnSendCq() {
  if (IsSending()) return;
  StartCwMessage(set_.cqMessage, 1, true);
}

void CwKeyer::SendMessageSlot(int slot) {
  const std::optional<MessageKey> key = MessageKeyOfSlot(slot);
  if (!key) return;
  // With no view set the mode is not checked and the message goes out.
  if (view_ && view_->MacroView().mode != kModeCW) return;
  if (IsSending()) return;
  // The message is copied: a file loaded while it is sent does not change it.
  const std::string message = set_.messages.texts[MessageKeyRowOf(*key).cwSlot];
  StartCwSend(message, 1);
}

int CwKeyer::FindCwAbbreviation(const std::string& text, int& index) {
  return set_.abbreviations.Find(text, index);
}

void CwKeyer::SendCwAbbreviation(int index) {
  if (index < 0 || index >= kCwAbbreviationCount) return;
  if (view_ && view_->MacroView().mode != kModeCW) return;
  if (IsSending()) return;
  const std::string text = set_.abbreviations.texts[static_cast<std::size_t>(index)];
  StartCwSend(text, 1);
}

void CwKeyer::SendCallQuery() {
  if (view_ && view_->MacroView().mode != kModeCW) return;
  if (IsSending()) return;
  const std::string message = set_.messages.texts[kCwSlotCallQuery];
  StartCwSend(message, 1);
}

void CwKeyer::ClearWorkedBeforeSent() { macroState_.workedBeforeSent = 0; }

void CwKeyer::SendCwWithCutZeros(const std::string& text) {
  if (view_ && view_->MacroView().mode != kModeCW) return;
  if (IsSending()) return;
  StartCwSend(CutZerosOfQtcLine(text, set_.macros.zeroCode), 1);
}

void CwKeyer::SetCwMessages(const CwMessageTable& table) {
  set_.messages = table;
  // OnSendCq reads cqMessage and not the table, so this copy has to be renewed together with the
  // table or the old CQ would go on being sent.
  set_.cqMessage = table.texts[kCwSlotCq];
  set_.macros.daNumMax = table.daNumMax;
  set_.macros.dbNumMax = table.dbNumMax;
  macroState_.daCountdown = table.daNumMax;
  macroState_.dbCountdown = table.dbNumMax;
}

int CwKeyer::LoadCwMessageFile(const std::string& programFolder, int contest, IniStore& ini) {
  loadedCwMessageContest_ = LoadContestCwMessageFile(programFolder, contest, set_.messages, ini, macroState_, s_.box);
  // From now on StartCwMessage takes its three macro texts from the table. The flag is set
  // whatever the load returns.
  set_.useMessages = true;
  set_.cqMessage = set_.messages.texts[kCwSlotCq];
  return loadedCwMessageContest_;
}

int CwKeyer::SaveCwMessageFile(const std::string& programFolder, int contest, const IniStore& ini) {
  loadedCwMessageContest_ = SaveContestCwMessageFile(programFolder, contest, set_.messages, ini, macroState_);
  return loadedCwMessageContest_;
}

void CwKeyer::EndCwSend() {
  std::lock_guard<std::mutex> guard(lock_);
  NewChain();
  EndCwSendLocked();
}

void CwKeyer::PaddleStop() {
  std::lock_guard<std::mutex> guard(lock_);
  // NewChain is called only for a message in progress. On an idle chain it would cancel the tail
  // timer and leave PTT on with nothing armed to release it.
  if (ChainBusy()) {
    NewChain();
    EndCwSendLocked();
  } else if (keyDown_) {
    CwKeyUp();
  }
}

void CwKeyer::PaddleKeyDown() {
  std::lock_guard<std::mutex> guard(lock_);
  CwKeyDown();
}

void CwKeyer::PaddleKeyUp() {
  std::lock_guard<std::mutex> guard(lock_);
  CwKeyUp();
}

bool CwKeyer::PaddleTailRunning() const {
  std::lock_guard<std::mutex> guard(lock_);
  // The tail has no state of its own; it is inferred from an armed timer, an idle chain and ticks
  // still to run.
  return armedId_ != 0 && !ChainBusy() && tailCount_ > 0;
}

void CwKeyer::PaddleLetterEnd() {
  std::lock_guard<std::mutex> guard(lock_);
  if (set_.pttCtl != 1) {
    NewChain();
    EndCwSendLocked();
    return;
  }
  tailCount_ = kTailTicks;
  // A tail already running keeps its timer and simply counts down the refilled ticks: with 3 left
  // it goes back to 10. A new timer is needed only when none is armed.
  if (armedId_ == 0) Arm(cw_timer::kPttTail, set_.pttDelay);
}

void CwKeyer::ApplySettings(const CwKeyerSettings& n) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    set_.cwPort = n.cwPort;
    set_.speedChange = n.speedChange;
    set_.pitch = n.pitch;
    set_.spc = n.spc;
    set_.firstExt = n.firstExt;
    set_.txDelay = n.txDelay;
    set_.pttDelay = n.pttDelay;
    set_.pttCtl = n.pttCtl;
    set_.beep = n.beep;
    set_.usbifPttRig2 = n.usbifPttRig2;
    set_.pwmStep = n.pwmStep;
    set_.winkeySpdchg = n.winkeySpdchg;
    set_.winkeySpeedH = n.winkeySpeedH;
    set_.winkeySpeedL = n.winkeySpeedL;
    set_.amdKey = n.amdKey;
    // The macro settings are replaced as a whole, so the three texts that belong to the message
    // table are saved and put back around the assignment.
    const std::string da = set_.macros.daText, db = set_.macros.dbText, e = set_.macros.eText;
    set_.macros = n.macros;
    set_.macros.daText = da;
    set_.macros.dbText = db;
    set_.macros.eText = e;
    // This has to follow the new speedChange, from which ApplyBaseDot works out the fast and slow
    // times.
    ApplyBaseDot(n.speed);
  }
  PropagateSpeed();
}

void CwKeyer::OnAbortSending() {
  ++gateTicket_;  // a message still waiting for the antennas is dropped
  {
    std::lock_guard<std::mutex> guard(lock_);
    NewChain();
    // Raising the key in here refills tailCount_, so the timer armed below starts a full tail of
    // ten ticks.
    EndCwSendLocked();
    RestoreSpeedToggles();
    pttActive_ = false;
    if (!Arm(cw_timer::kPttTail, set_.pttDelay)) EndCwSendLocked();
  }
  s_.viewTimers.KillTimer(kViewTimerPttGuard);
}

void CwKeyer::KeyerPttOn() {
  std::lock_guard<std::mutex> guard(lock_);
  KeyerPttOnLocked();
}

void CwKeyer::StartPttTail() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    pttActive_ = false;
    // A message on its way ends with a tail of its own.
    if (!ChainBusy()) {
      NewChain();
      // The tail uses whatever count the last key activity left. At 0 the first tick already
      // releases PTT.
      if (!Arm(cw_timer::kPttTail, set_.pttDelay)) EndCwSendLocked();
    }
  }
  s_.viewTimers.KillTimer(kViewTimerPttGuard);
}

void CwKeyer::ReleaseKeyerPtt() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    NewChain();  // a running tail ends here
    tailCount_ = 0;
    // The key has to be up first, because ReleasePtt keeps the line on under a key that is down.
    if (keyDown_) CwKeyUp();
    ReleasePtt();
  }
  // The USB interface's microphone switch goes back to the microphone.
  if (set_.cwPort == kCwPortUsb) s_.path.ReleaseAudioSwitch();
  s_.viewTimers.KillTimer(kViewTimerPttGuard);
}

void CwKeyer::StartTune(int seconds) {
  if (beforeKeying_) beforeKeying_();
  if (set_.cwPort == kCwPortNone) return;
  {
    std::lock_guard<std::mutex> guard(lock_);
    NewChain();
    if (PathPtt() && set_.pttCtl == 1) AssertPtt();
    // The key goes down after the lead, on the timer thread.
    if (!Arm(cw_timer::kTuneLead, kTuneLeadMs)) return;
  }
  // The view timer covers the lead as well: 10 seconds gives 10500 ms, of which the first 500 pass
  // before the key goes down. It is not set when the lead timer could not be armed.
  s_.viewTimers.SetTimer(kViewTimerTune, seconds * 1000 + kTuneLeadMs);
}

// ---------------- speed ----------------

void CwKeyer::ApplyBaseDot(int baseDotMs) {
  baseDotMs_ = baseDotMs;
  fastDotMs_ = FastDotOf(baseDotMs_, set_.speedChange);
  slowDotMs_ = SlowDotOf(baseDotMs_, set_.speedChange);
  // The toggle picks the dot in use: with a base of 50 and a slow time of 71, state 1 gives 50 and
  // state 0 gives 71. The armed timer is not touched, so a change during a message shows from the
  // next element timed.
  dotMs_ = toggleState_ == 1 ? baseDotMs_ : slowDotMs_;
}

void CwKeyer::SetCwSpeed(int wpm) {
  // Speeds from 5 to 199 are accepted; others are ignored and not clamped.
  if (wpm < 5 || wpm >= 200) return;
  // With this option set on the WinKeyer path, the speed commands here do nothing. ApplyKnobDot
  // has no such test, so the knob still sets the speed.
  if (set_.winkeySpdchg == 1 && set_.cwPort == kCwPortWinKeyer) return;
  {
    std::lock_guard<std::mutex> guard(lock_);
    ApplyBaseDot(DotOfWpm(wpm));
  }
  PropagateSpeed();
}

void CwKeyer::OnCwFaster() {
  if (set_.winkeySpdchg == 1 && set_.cwPort == kCwPortWinKeyer) return;
  {
    std::lock_guard<std::mutex> guard(lock_);
    ApplyBaseDot(FasterDot(baseDotMs_, set_.pwmStep));
  }
  PropagateSpeed();
}

void CwKeyer::OnCwSlower() {
  if (set_.winkeySpdchg == 1 && set_.cwPort == kCwPortWinKeyer) return;
  {
    std::lock_guard<std::mutex> guard(lock_);
    ApplyBaseDot(SlowerDot(baseDotMs_, set_.pwmStep));
  }
  PropagateSpeed();
}

void CwKeyer::ApplyKnobDot(int baseDotMs) {
  if (baseDotMs <= 0) return;
  {
    std::lock_guard<std::mutex> guard(lock_);
    ApplyBaseDot(baseDotMs);
  }
  PropagateSpeed();
}

void CwKeyer::OnCwSpeedToggle() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (toggleState_ == 1) {
      dotMs_ = slowDotMs_;
      toggleState_ = 0;
    } else {
      dotMs_ = baseDotMs_;
      toggleState_ = 1;
    }
  }
  PropagateSpeed();
}

void CwKeyer::PropagateSpeed() {
  // DotMs takes lock_ itself, which is why callers close their locked block before coming here.
  const int dot = DotMs();
  if (set_.cwPort == kCwPortWinKeyer) s_.path.SetSpeed(WpmOfDot(dot));
  if (set_.cwPort == kCwPortUsb && set_.amdKey != 1)
    s_.path.SetSpeed(UsbInterfaceWpm(dot, set_.winkeySpeedL, set_.winkeySpeedH));
  if (!view_) return;
  view_->SetRigKeyerSpeed(WpmOfDot(dot));
  view_->UpdateMainFrameTitle();
  view_->ShowCwSpeed();
}

// ---------------- the element chain (lock held) ----------------

void CwKeyer::NewChain() {
  if (armedId_ != 0) s_.timers.Cancel(armedId_);
  armedId_ = 0;
  ++chain_;
  kbBusy_ = false;  // a keyboard element whose timer was cancelled
}

bool CwKeyer::Arm(int code, int delayMs) {
  // One timer is armed at a time.
  if (armedId_ != 0) s_.timers.Cancel(armedId_);
  const std::uint64_t chain = chain_;
  armedId_ = s_.timers.Arm(std::max(delayMs, 0), [this, chain, code] { OnTimer(chain, code); });
  if (armedId_ != 0) return true;
  s_.queue.Post(PostedMessage{kKeyerWindow, WM_CW_TIMER_FAILED, 0, 0, {}});
  // A failed timer ends the message here and raises the key. Callers must therefore put the key
  // down only after a true result.
  EndCwSendLocked();
  return false;
}

bool CwKeyer::ChainBusy() const { return !text_.empty() || state_ != 0 || current_ != 0 || !pending_.empty(); }

bool CwKeyer::KeysLines() const { return set_.cwPort == kCwPortSerial || set_.cwPort == kCwPortUsb; }

// The path's PTT follows the keyer: the serial PTT line, the USB interface's PTT output
// (unless that output keys rig 2).
bool CwKeyer::PathPtt() const {
  return set_.cwPort == kCwPortSerial || (set_.cwPort == kCwPortUsb && set_.usbifPttRig2 != 1);
}

void CwKeyer::OnTimer(std::uint64_t chain, int code) {
  std::lock_guard<std::mutex> guard(lock_);
  if (chain != chain_) return;  // a callback of a chain that has been replaced
  // This timer has fired, so its id is dropped before a case below arms the next one; otherwise
  // Arm would try to cancel it.
  armedId_ = 0;
  switch (code) {
    case cw_timer::kDotOrGap:
      // state_ tells what the expired timer was timing. With a 50 ms dot, state 2 raises the key
      // at 50 ms and uses the same code for the gap; at 100 ms state 1 starts the next element.
      if (state_ == 2) {
        CwKeyUp();
        state_ = 1;
        Arm(cw_timer::kDotOrGap, dotMs_);
      } else if (state_ == 1) {
        LoadNextCwElement();
        RunNextCwElement(0);
      } else if (state_ == 0) {
        EndCwSendLocked();
      }
      break;
    case cw_timer::kDashOrSpace:
      if (state_ == 3) {
        CwKeyUp();
        state_ = 1;
        Arm(cw_timer::kDotOrGap, dotMs_);
      } else if (state_ == 1) {
        CwKeyUp();
        RunNextCwElement(0);
      } else {
        EndCwSendLocked();
      }
      break;
    case cw_timer::kPttTail:
      // The count drops before the test: from 10 the first tick leaves 9 and arms again, and the
      // tenth leaves 0 and releases PTT.
      if (--tailCount_ > 0) {
        Arm(cw_timer::kPttTail, set_.pttDelay);
      } else {
        ReleasePtt();
        tailCount_ = 0;
      }
      break;
    case cw_timer::kPttLead: RunNextCwElement(0); break;
    case cw_timer::kTuneLead:
      if (set_.cwPort == kCwPortWinKeyer) s_.path.WinKeyerKeyDown();
      else CwKeyDown();
      break;
    case cw_timer::kKeyboardElement:
      CwKeyUp();
      Arm(cw_timer::kKeyboardGap, dotMs_);
      break;
    case cw_timer::kKeyboardGap:
      // Cleared first, because KickKeyboardRing does nothing while it is set.
      kbBusy_ = false;
      if (kbRunning_ && kbRead_ != kbWrite_ && !ChainBusy()) {
        KickKeyboardRing();
      } else {
        if (set_.pttCtl == 1) {
          tailCount_ = kTailTicks;
          Arm(cw_timer::kPttTail, set_.pttDelay);
        } else {
          EndCwSendLocked();
        }
        // This lets a line held by SendCwWhenIdle go out after typed characters, when no message
        // has ended to trigger it.
        s_.queue.Post(PostedMessage{kKeyerWindow, WM_CW_KEYBOARD_IDLE, 0, 0, {}});
      }
      break;
    case cw_timer::kKeyboardLead: RunKeyboardElement(); break;
    default: break;
  }
}

// Takes one code per call and refills pending_ from text_ only when it runs empty: a character
// with the codes 134 gives 1, 3 and 4 before the next character is read. A code loaded but not yet
// started is kept, so calling twice in a row loses nothing.
void CwKeyer::LoadNextCwElement() {
  if (current_ != 0) return;
  if (pending_.empty()) {
    if (text_.empty()) {
      EndCwSendLocked();
      return;
    }
    const unsigned char c = static_cast<unsigned char>(text_[0]);
    // The marker stands for the prosign worked out with the message, and no monitor notice is
    // posted for it. With prosign_ empty it is looked up like another character.
    if (c == kProsignMarker && !prosign_.empty()) {
      pending_ = prosign_;
    } else {
      // The call checkpoint is sent as a letter space.
      pending_ = std::string(MorseElementTable::Lookup(c));
      s_.queue.Post(PostedMessage{kKeyerWindow, WM_CW_MONITOR_CHAR, c, 0, {}});
    }
    text_.erase(0, 1);
  }
  current_ = pending_[0];
  pending_.erase(0, 1);
}

void CwKeyer::RunNextCwElement(int extensionMs) {
  LoadNextCwElement();
  const char element = current_;
  current_ = 0;
  const int d = dotMs_;
  switch (element) {
    case cw_element::kDot:
      state_ = 2;
      // The timer is armed before the key goes down, since after a failure nothing would raise the
      // key again. The callback cannot overtake the key, as it must first get the lock held here.
      if (Arm(cw_timer::kDotOrGap, HeldMs(static_cast<long long>(d) + extensionMs))) CwKeyDown();
      break;
    case cw_element::kDash:
      state_ = 3;
      if (Arm(cw_timer::kDashOrSpace, HeldMs(static_cast<long long>(DashMs(d, set_.pitch)) + extensionMs))) CwKeyDown();
      break;
    case cw_element::kLetterSpace:
      state_ = 1;
      // The gap after the previous element already gave one dot of silence. With spc 3 and a 50 ms
      // dot, 100 ms are added here for 150 ms in all.
      Arm(cw_timer::kDashOrSpace, HeldMs((set_.spc - 1LL) * d));
      break;
    case cw_element::kShortPause:
      state_ = 1;
      Arm(cw_timer::kDashOrSpace, d / 10);
      break;
    case cw_element::kFastToggle:
      if (fastToggle_) {
        dotMs_ = toggleState_ == 1 ? baseDotMs_ : slowDotMs_;
        fastToggle_ = false;
      } else {
        // Fast means one step up from the toggle's speed. With times of 35, 50 and 71, the dot
        // goes from 50 to 35 at base speed, but from 71 to 50 at slow speed.
        dotMs_ = toggleState_ == 1 ? fastDotMs_ : baseDotMs_;
        fastToggle_ = true;
      }
      Arm(cw_timer::kDashOrSpace, 1);
      break;
    case cw_element::kSlowToggle:
      if (!slowToggle_) {
        // Worked out from the dot in use and not taken from slowDotMs_, so a passage is slowed
        // even when the toggle already stands at slow.
        dotMs_ = SlowDotOf(dotMs_, set_.speedChange);
        slowToggle_ = true;
      } else {
        dotMs_ = toggleState_ == 1 ? baseDotMs_ : slowDotMs_;
        slowToggle_ = false;
      }
      Arm(cw_timer::kDashOrSpace, 1);
      break;
    case cw_element::kEnd:
      // The chain has to be idle before the last step of this case, because KickKeyboardRing does
      // nothing while ChainBusy is true. If codes are waiting, the timer armed for them replaces
      // the tail timer.
      state_ = 0;
      // Whatever follows an end marker is not sent.
      text_.clear();
      pending_.clear();
      tailCount_ = kTailTicks;
      RestoreSpeedToggles();
      if (set_.pttCtl == 1) Arm(cw_timer::kPttTail, set_.pttDelay);
      else EndCwSendLocked();
      MessageEnded();
      KickKeyboardRing();  // what was typed meanwhile goes out now
      break;
    case 0:
    case '0':
      state_ = 0;
      break;
    default:
      // An element code the chain does not know: stop.
      text_.clear();
      pending_.clear();
      state_ = 0;
      CwKeyUp();
      if (set_.cwPort == kCwPortWinKeyer) s_.path.WinKeyerClearBuffer();
      MessageEnded();
      break;
  }
}

// A message stopped inside a fast or slow passage would otherwise pass that speed on to the next
// one. With neither flag set, dotMs_ is left alone.
void CwKeyer::RestoreSpeedToggles() {
  if (fastToggle_ || slowToggle_) dotMs_ = toggleState_ == 1 ? baseDotMs_ : slowDotMs_;
  fastToggle_ = false;
  slowToggle_ = false;
}

void CwKeyer::CwKeyDown() {
  // The line and the side tone act only on a change, so a repeated key down is harmless. The PTT
  // and tail steps below run each time.
  if (!keyDown_) {
    keyDown_ = true;
    if (KeysLines()) s_.path.Key(true);
    if (set_.beep == 1 && s_.sideTone) s_.sideTone->Start();
  }
  if (PathPtt() && set_.pttCtl == 1) AssertPtt();
  // A running tail starts over, so PTT holds while keying goes on. A count of 0 stays 0.
  if (tailCount_ > 0) tailCount_ = kTailTicks;
}

void CwKeyer::CwKeyUp() {
  if (keyDown_) {
    keyDown_ = false;
    if (KeysLines()) s_.path.Key(false);
    if (set_.beep == 1 && s_.sideTone) s_.sideTone->StopAndRewind();
  }
  // This stands outside the test, so a key that is already up refills the tail too.
  tailCount_ = kTailTicks;
}

void CwKeyer::AssertPtt() {
  if (pttLine_) return;
  pttLine_ = true;
  s_.path.Ptt(true);
}

void CwKeyer::ReleasePtt() {
  // PTT never drops under a key that is down (tuning).
  if (pttLine_ && !keyDown_) {
    pttLine_ = false;
    s_.path.Ptt(false);
  }
  pttActive_ = false;
  // Posted even when the line was not on, or stays on under a held key, so the view hears of each
  // release request.
  s_.queue.Post(PostedMessage{kKeyerWindow, WM_CW_PTT_RELEASED, 0, 0, {}});
}

void CwKeyer::KeyerPttOnLocked() {
  pttActive_ = true;
  if (PathPtt() && set_.pttCtl == 1) AssertPtt();
}

// Empties the message and raises the key, but leaves the armed timer, the chain number and the PTT
// line alone. Callers that want the timer gone call NewChain first.
void CwKeyer::EndCwSendLocked() {
  text_.clear();
  pending_.clear();
  current_ = 0;
  state_ = 0;
  CwKeyUp();
  if (set_.cwPort == kCwPortWinKeyer) {
    s_.path.WinKeyerClearBuffer();
    s_.path.WinKeyerSelectOutput();  // the key output follows the active rig again
  }
  MessageEnded();
}

void CwKeyer::MessageEnded() {
  // The flag makes the notice go out once for a message, although the end marker can lead here
  // twice: through EndCwSendLocked and then directly.
  if (!messageOpen_) return;
  messageOpen_ = false;
  s_.queue.Post(PostedMessage{kKeyerWindow, WM_CW_MESSAGE_ENDED, 0, 0, {}});
}

// ---------------- the keyboard window's ring ----------------

void CwKeyer::StartKeyboardCw() {
  std::lock_guard<std::mutex> guard(lock_);
  kbRead_ = 0;
  kbWrite_ = 0;
  kbRunning_ = true;
}

void CwKeyer::StopKeyboardCw() {
  std::lock_guard<std::mutex> guard(lock_);
  kbRunning_ = false;
}

void CwKeyer::QueueKeyboardCwChar(unsigned char c) {
  if (c < 0x20 || c > 0x7E) return;
  if (beforeKeying_) beforeKeying_();
  const unsigned char upper = (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
  if (set_.cwPort == kCwPortWinKeyer) {
    s_.path.WinKeyerSendText(std::string(1, static_cast<char>(upper)), 0);
    return;
  }
  std::lock_guard<std::mutex> guard(lock_);
  // When the ring has no room the character is dropped whole and nothing is started.
  if (QueueKeyboardCodes(std::string(MorseElementTable::Lookup(upper)))) KickKeyboardRing();
}

void CwKeyer::QueueKeyboardCwProsign(unsigned char c1, unsigned char c2) {
  if (c1 < 0x20 || c1 > 0x7E || c2 < 0x20 || c2 > 0x7E) return;
  if (beforeKeying_) beforeKeying_();
  auto upper = [](unsigned char c) { return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c; };
  if (set_.cwPort == kCwPortWinKeyer) {
    // The WinKeyer's merge command joins the two letters.
    s_.path.WinKeyerSendText(std::string("$j") + static_cast<char>(upper(c1)) + static_cast<char>(upper(c2)), 0);
    return;
  }
  std::string first(MorseElementTable::Lookup(upper(c1)));
  // The first letter loses its letter end so that the two run together: if A is 134 and R is 1314,
  // the ring gets 131314.
  if (!first.empty() && first.back() == cw_element::kLetterSpace) first.pop_back();
  std::lock_guard<std::mutex> guard(lock_);
  if (QueueKeyboardCodes(first + std::string(MorseElementTable::Lookup(upper(c2))))) KickKeyboardRing();
}

// A character's codes go in whole or not at all: a full ring never overwrites codes that are
// still to be keyed.
bool CwKeyer::QueueKeyboardCodes(const std::string& codes) {
  // Adding the size keeps the difference positive after the write index has wrapped: write 5 and
  // read 510 give 7 codes in use.
  const int used = (kbWrite_ - kbRead_ + kKeyboardRingSize) % kKeyboardRingSize;
  // Equal indexes mean an empty ring, so one slot stays free and at most 511 codes fit.
  if (used + static_cast<int>(codes.size()) >= kKeyboardRingSize) return false;
  for (char code : codes) {
    kbRing_[static_cast<std::size_t>(kbWrite_)] = code;
    kbWrite_ = (kbWrite_ + 1) % kKeyboardRingSize;
  }
  return true;
}

std::string CwKeyer::KeyboardRing() const {
  std::lock_guard<std::mutex> guard(lock_);
  std::string out;
  for (int i = kbRead_; i != kbWrite_; i = (i + 1) % kKeyboardRingSize) out += kbRing_[static_cast<std::size_t>(i)];
  return out;
}

// The next element of the ring, unless one is on its way or a message is being keyed.
void CwKeyer::KickKeyboardRing() {
  if (!kbRunning_ || kbBusy_ || kbRead_ == kbWrite_ || ChainBusy()) return;
  // Set before the lead, so characters typed while it runs are only queued and do not start a
  // second element.
  kbBusy_ = true;
  // The PTT lead runs before an element whenever PTT has dropped since the last one.
  if (set_.txDelay > 0 && set_.pttCtl == 1 && !pttLine_) {
    KeyerPttOnLocked();
    Arm(cw_timer::kKeyboardLead, HeldMs(set_.txDelay * 10LL));
    return;
  }
  RunKeyboardElement();
}

void CwKeyer::RunKeyboardElement() {
  if (kbRead_ == kbWrite_) {  // emptied while the lead ran
    kbBusy_ = false;
    return;
  }
  const char code = kbRing_[static_cast<std::size_t>(kbRead_)];
  kbRead_ = (kbRead_ + 1) % kKeyboardRingSize;
  const int d = dotMs_;
  switch (code) {
    case cw_element::kDot:
      if (Arm(cw_timer::kKeyboardElement, d)) CwKeyDown();
      break;
    case cw_element::kDash:
      if (Arm(cw_timer::kKeyboardElement, DashMs(d, set_.pitch))) CwKeyDown();
      break;
    // A letter space runs through the same timer as a dot or dash, only with the key left up.
    case cw_element::kLetterSpace: Arm(cw_timer::kKeyboardElement, HeldMs(2LL * d)); break;
    default:
      kbBusy_ = false;
      EndCwSendLocked();
      break;
  }
}

void CwKeyer::StopKeyboardSending() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    kbRead_ = kbWrite_;
  }
  // The waiting line is dropped before EndCwSend, whose ended notice could otherwise send it. Both
  // calls below take lock_, so they stand outside the block above.
  whenIdlePending_ = false;
  EndCwSend();
  StartPttTail();
}

bool CwKeyer::IdleLocked() const { return !ChainBusy() && sendStartComplete_ && !kbBusy_; }

int CwKeyer::IsKeyerReady() const {
  if (set_.cwPort == kCwPortWinKeyer) return 1;
  std::lock_guard<std::mutex> guard(lock_);
  return IdleLocked() ? 1 : 0;
}

void CwKeyer::SendCwWhenIdle(const std::string& text) {
  if (IsKeyerReady() == 1) {
    StartCwSend(text, 0);
    return;
  }
  // There is room for one line; a later call replaces the one still waiting.
  whenIdle_ = text;
  whenIdlePending_ = true;
}

// ---------------- notices on the GUI thread ----------------

void CwKeyer::OnNotice(const PostedMessage& msg) {
  switch (msg.message) {
    case WM_CW_TIMER_FAILED:
      s_.box.Show(J("ﾀｲﾏｰが使えません"), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
      break;
    case WM_CW_MESSAGE_ENDED:
    case WM_CW_KEYBOARD_IDLE:
      // The view hears that the old message ended before the waiting line starts, so the two
      // events reach it in order.
      if (msg.message == WM_CW_MESSAGE_ENDED && view_) view_->OnCwMessageEnded();
      if (whenIdlePending_ && IsKeyerReady() == 1) {
        whenIdlePending_ = false;
        const std::string line = std::move(whenIdle_);
        StartCwSend(line, 0);
      }
      break;
    case WM_CW_MONITOR_CHAR:
      if (view_) view_->AppendCwMonitorChar(static_cast<char>(msg.wParam));
      break;
    case WM_CW_PTT_RELEASED:
      if (view_) view_->OnPttReleased();
      break;
    default: break;
  }
}

}  // namespace qbx

/*
 * Sets up the modem and its waterfall view from the stored settings, then carries changes both
 * ways: the window's controls become modem properties and stored values, and modem events become
 * box texts and calls through the links. Open has to get through the modem start before text can
 * be sent or the rig's frequency shown. The mode, AFC and NET live in members that the handlers
 * update, while the other settings are loaded afresh whenever they are applied. A callback link
 * left empty is skipped.
 */
#include "digital/MmvariHost.h"

#include <cstdio>
#include <limits>

#include "digital/MmvariSettings.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"

namespace qbx {

namespace {

constexpr int kNoticeMs = 3002;
// Upper end in hertz for a carrier typed or picked from a list, the same as the up-down controls'
// range.
constexpr int kCarrierMax = 4000;
// modem properties and methods besides those of the controls' common operations
constexpr int kTxCarrier = 2, kAtct = 3, kModeApplied = 5, kNet = 8, kFsk = 11, kFskInvert = 12, kRxClock = 15,
              kTxClock = 18, kBpf = 21, kSoundCards = 22, kSoundChannel = 23, kDout = 26, kAfcWidth = 29,
              kAfcLevel = 30, kComPort = 36, kPttLock = 37, kFftType = 38, kHpf = 54, kSn = 87, kAfcOn = 89,
              kPttLines = 98, kIir = 103, kNotchAt = 74, kNotchClear = 75, kChannelText = 67;
// view properties and methods
constexpr int kViewLeft = 3, kViewKind = 8, kViewMarker = 12, kViewNotice = 34, kViewRedraw = 24;
// level meter method, button property
constexpr int kLevelRedraw = 11, kButtonPressed = 5;

// An argument the event did not bring reads as 0, so a short event is handled as channel 0 or
// state 0. The two helpers below follow the same rule with 0 and an empty text.
int IntArg(const std::vector<MmvariValue>& args, std::size_t i) { return i < args.size() ? MmvariValueInt(args[i]) : 0; }
double DoubleArg(const std::vector<MmvariValue>& args, std::size_t i) {
  return i < args.size() ? MmvariValueNumber(args[i]) : 0;
}
std::string TextArg(const std::vector<MmvariValue>& args, std::size_t i) {
  return i < args.size() ? MmvariValueText(args[i]) : std::string();
}
int IntOf(const MmvariValue& v) { return MmvariValueInt(v); }
std::string TextOf(const MmvariValue& v) { return MmvariValueText(v); }

// The value goes through C varargs, so its type must match the one conversion in the format: an
// int for %d, a double for %f. Results longer than 63 characters are cut.
std::string Format(const char* format, auto value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, value);
  return buf;
}

// Picks the 32-bit integer alternative of MmvariValue explicitly, so a setting is not stored in
// the variant as another type.
std::int32_t I(int v) { return static_cast<std::int32_t>(v); }

// Clamps to 0..kCarrierMax: a parsed 5000 becomes 4000 and a parsed -20 becomes 0.
int CarrierOf(const std::string& text) {
  const int hz = MmvariInteger(text);
  return hz < 0 ? 0 : hz > kCarrierMax ? kCarrierMax : hz;
}

}  // namespace

const std::vector<std::string>& MmvariCarrierItems() {
  static const std::vector<std::string> items{"500", "800", "1000", "1200", "1350", "1500", "1750", "2000", "2210"};
  return items;
}

// The handlers capture this, so the modem, the view and the buttons must outlive the host, whose
// destructor takes the handlers off again. They are in place before Open, so events raised during
// the setup are handled too. A button pointer may be null.
MmvariHost::MmvariHost(IniStore& ini, IMessageBox& box, IMmvariModem& modem, IMmvariView& view, IMmvariLevel& level,
                       std::array<IMmvariButton*, kMmvariButtonCount> buttons, IMmvariHostWindow& window)
    : ini_(ini), box_(box), modem_(modem), view_(view), level_(level), buttons_(buttons), window_(window) {
  modem_.SetEventHandler([this](int e, const std::vector<MmvariValue>& a) { OnModemEvent(e, a); });
  view_.SetEventHandler([this](int e, const std::vector<MmvariValue>& a) { OnViewEvent(e, a); });
  for (int i = 0; i < kMmvariButtonCount; ++i)
    if (buttons_[i]) buttons_[i]->SetEventHandler([this, i](int e, const std::vector<MmvariValue>&) {
        // Other button events are ignored.
        if (e == 1) OnButton(i);
      });
}

// Only detaches the handlers. The notice timer and the closed link are Close's business, so Close
// comes first when the window was opened.
MmvariHost::~MmvariHost() {
  modem_.SetEventHandler(nullptr);
  view_.SetEventHandler(nullptr);
  for (IMmvariButton* b : buttons_)
    if (b) b->SetEventHandler(nullptr);
}

// Loads the settings once for the values set here; the Apply methods that need more load them
// again. When the modem does not start, the rest is skipped: initialised_ is true and running_
// false.
void MmvariHost::Open() {
  const MmvariSettings s = LoadMmvariSettings(ini_);
  // Set before the modem is started, so that Close also does its work after a failed start.
  initialised_ = true;
  speed_ = 0;
  if (links_.setSpeed) links_.setSpeed(0);
  handle_ = static_cast<std::uint32_t>(IntOf(modem_.Get(mmvari::kHandle)));
  if (!StartMmvari(modem_, view_)) {
    box_.Show(MmvariMissingText(), "", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  window_.HideModem();
  // ApplyMmvariMode takes the mode and AFC from these members and not from the settings, so both
  // must be set before it runs.
  mode_ = SaneMmvariModeIndex(s.mode);
  afc_ = s.afc;
  ApplySoundCards();
  ApplyMmvariMode();
  ApplyBpf(s.bpf);
  ApplyFftDisplay(s.fft);
  net_ = s.net;
  if (buttons_[kMmvariNet]) buttons_[kMmvariNet]->Set(kButtonPressed, net_ != 0);
  modem_.Set(kNet, net_ == 1);
  // With NET on, the transmit box is locked.
  window_.EnableBox(mmvari_ctl::kTxBox, net_ != 1);
  const int carrier = s.carrierFreq;
  ApplyFftWidth(s.fftWidth);
  window_.SetUpDown(mmvari_ctl::kRxUpDown, carrier);
  modem_.Set(mmvari::kRxCarrier, I(carrier), 0);
  modem_.Set(kTxCarrier, I(carrier));
  window_.SetUpDown(mmvari_ctl::kTxUpDown, carrier);
  if (links_.applyMultiFont) links_.applyMultiFont();
  errorShown_ = false;
  baseCarrier_ = s.baseCarrier;
  if (links_.applyWindowColors) links_.applyWindowColors();
  if (links_.sendToView) links_.sendToView(kMmvariTxState, 0, "");
  window_.SetToneCheck(links_.toneDisplay && links_.toneDisplay() != 0);
  // Set last: until here TransmitText, StopTransmit and SetRigFrequency do nothing.
  running_ = true;
}

// Tests initialised_ and not running_, so an opening whose modem failed is closed as well; a
// second call returns at once. Both flags fall before the links run, so a link that calls back in
// finds the host already closed.
void MmvariHost::Close() {
  if (!initialised_) return;
  initialised_ = false;
  running_ = false;
  speed_ = 0;
  if (links_.setSpeed) links_.setSpeed(0);
  if (timers_) timers_->KillTimer(noticeTimer_);
  if (links_.closed) links_.closed();
}

// The corrected index is what gets stored, so an index SaneMmvariModeIndex replaces does not reach
// the settings.
void MmvariHost::SetMode(int index) {
  mode_ = SaneMmvariModeIndex(index);
  ApplyMmvariMode();
  ini_.WriteInt("MMVARI", "MODE", mode_);
}

// Sends the current mode together with the settings tied to it, and runs again after the settings
// dialog to pick up edited values. Sound cards, band-pass filter, display kind, NET and the main
// carriers are not touched here; Open and their own handlers apply those.
void MmvariHost::ApplyMmvariMode() {
  const MmvariSettings s = LoadMmvariSettings(ini_);
  // Captions come from the settings, so all buttons are renamed and not just the selected one
  // marked.
  for (int i = 0; i < kMmvariModeCount; ++i)
    window_.SetModeButton(i, MmvariModeParamsOf(s, i).name, i == mode_);
  const MmvariModeParams p = MmvariModeParamsOf(s, mode_);
  modem_.Set(mmvari::kEngineMode, p.engineMode, 0);
  modem_.Set(mmvari::kBaud, p.speed, 0);
  window_.SetBoxText(mmvari_ctl::kEngineModeBox, p.engineMode);
  // The entry form's mode follows the engine mode's text, not the button's index, because the
  // settings decide which engine mode a button stands for.
  if (links_.changeMode) links_.changeMode(MmvariModeTextToModeCode(p.engineMode));
  modem_.Set(kHpf, s.hpf != 0);
  ApplyAfc(afc_);
  modem_.Set(kAfcLevel, I(s.afcLevel));
  ApplyTxPortSettings();
  // Any stored value other than 0 is sent as 1, to every channel including the main one.
  const int iir = s.iir != 0 ? 1 : 0;
  for (int ch = 0; ch < kMmvariChannels; ++ch) modem_.Set(kIir, I(iir), ch);
  modem_.Set(kFftType, I(s.fftType));
  modem_.Set(kDout, I(s.dout));
  modem_.Set(kRxClock, MmvariNumber(s.rxClock));
  modem_.Set(kTxClock, MmvariNumber(s.txClock));
  // Kept in a member, like fdisp_ below, for BaseCarrier and FrequencyDisplay; an edited setting
  // shows up there only after this method has run.
  baseCarrier_ = s.baseCarrier;
  modem_.Set(kModeApplied, true);
  modem_.Set(kAtct, I(s.atcRange));
  fdisp_ = s.frequencyDisplay;
}

void MmvariHost::ApplyTxPortSettings() {
  const MmvariSettings s = LoadMmvariSettings(ini_);
  modem_.Set(kComPort, s.com);
  modem_.Set(kPttLock, s.pttLock != 0);
  modem_.Set(kFsk, s.comFsk != 0);
  modem_.Set(kFskInvert, s.comFskInvert != 0);
  // The index selects the line: 0 for RTS, 1 for DTR.
  modem_.Set(kPttLines, I(s.pttRts), 0);
  modem_.Set(kPttLines, I(s.pttDtr), 1);
}

void MmvariHost::ApplySoundCards() {
  const MmvariSettings s = LoadMmvariSettings(ini_);
  // Both devices travel in one text, input first: input 1 and output 2 give "1,2".
  modem_.Set(kSoundCards, std::to_string(s.soundIn) + "," + std::to_string(s.soundOut));
  modem_.Set(kSoundChannel, I(s.soundInChannel));
}

// A value outside 0-3 leaves the radios as they are but is still passed to the modem.
void MmvariHost::ApplyBpf(int bpf) {
  if (bpf >= 0 && bpf < 4) window_.CheckBpf(bpf);
  modem_.Set(kBpf, I(bpf));
}

// Kind 0 pushes the FFT button, 1 the waterfall button, and 2 releases both. Other kinds leave the
// buttons alone and go to the view only.
void MmvariHost::ApplyFftDisplay(int kind) {
  if (kind >= 0 && kind <= 2) window_.SetDisplayButtons(kind == 0, kind == 1);
  view_.Set(kViewKind, I(kind));
}

// The width is loaded from the settings and sent only when the flag is 1; switching off leaves the
// modem's width as it was.
void MmvariHost::ApplyAfc(int flag) {
  if (buttons_[kMmvariAfc]) buttons_[kMmvariAfc]->Set(kButtonPressed, flag != 0);
  for (int ch = 0; ch < kMmvariChannels; ++ch) modem_.Set(kAfcOn, I(flag), ch);
  if (flag == 1) modem_.Set(kAfcWidth, I(LoadMmvariSettings(ini_).afcWidth));
}

// The left edge is worked out from the modem's current receive carrier as well as the index. When
// MmvariFftWidth gives no result, the view and the buttons keep their state.
void MmvariHost::ApplyFftWidth(int index) {
  const int carrier = IntOf(modem_.Get(mmvari::kRxCarrier, 0));
  const auto w = MmvariFftWidth(index, carrier);
  if (!w) return;
  view_.Set(mmvari::kViewWidth, I(w->width));
  view_.Set(kViewLeft, I(w->left));
  // Exactly the matching button is pressed, so the four act as a radio group.
  for (int b = 0; b < 4; ++b)
    if (buttons_[kMmvariWidth500 + b]) buttons_[kMmvariWidth500 + b]->Set(kButtonPressed, b == w->button);
}

void MmvariHost::TransmitText(const std::string& text, int stored) {
  if (running_) MmvariTransmitText(modem_, text, stored);
}

void MmvariHost::StopTransmit() {
  if (running_) MmvariStopTransmit(modem_);
}

// The modem is not asked unless the host is running.
bool MmvariHost::Transmitting() { return running_ && MmvariTransmitting(modem_); }

// Takes MHz and sends whole hertz, the fraction cut off: 7.0 becomes 7000000. The tone display
// owns the scale while it is on, so the rig is ignored then.
void MmvariHost::SetRigFrequency(double mhz) {
  if (!running_ || (links_.toneDisplay && links_.toneDisplay() != 0)) return;
  const double hz = mhz * 1000000.0;
  // Written as a negated comparison so that NaN is refused too. The upper bound keeps the cast
  // below defined: 2200 MHz would be 2200000000 Hz, above the 32-bit limit of 2147483647.
  if (!(hz >= 1) || hz > std::numeric_limits<std::int32_t>::max()) return;
  view_.Set(mmvari::kViewRigScale, false);
  view_.Set(mmvari::kViewFrequency, static_cast<std::int32_t>(hz));
}

// Clearing works even when the notice display is switched off. Showing only starts the timer; the
// text is removed by a call with clear 1. With no timer service set, the notice has no time limit.
void MmvariHost::SetNoticeText(const std::string& text, int clear) {
  if (clear == 1) {
    view_.Set(kViewNotice, std::string(), 0);
    if (timers_) timers_->KillTimer(noticeTimer_);
    return;
  }
  if (!links_.callDisp || links_.callDisp() != 1) return;
  view_.Set(kViewNotice, text, 0);
  if (timers_) timers_->SetTimer(noticeTimer_, kNoticeMs);
}

// The settings are fetched at each change of state, so edited PTT settings apply from the next
// keying. Without that link nothing is keyed.
void MmvariHost::KeyPtt(int state) {
  if (!links_.pttSettings) return;
  KeyRttyPtt(links_.ptt, links_.pttSettings(), state);
}

// Does not test running_, so events raised while Open is still setting up are handled as well.
void MmvariHost::OnModemEvent(int event, const std::vector<MmvariValue>& args) {
  switch (event) {
    case 2:
      // The view and the level meter draw from the modem's handle, which Open read before starting
      // the modem.
      view_.Call(kViewRedraw, {static_cast<std::int32_t>(handle_)});
      level_.Call(kLevelRedraw, {static_cast<std::int32_t>(handle_), std::int32_t{0}});
      window_.SetBoxText(mmvari_ctl::kSnBox, Format("S/N:%ddB", IntOf(modem_.Get(kSn, 0))));
      break;
    // The view learns the new state before the PTT is keyed.
    case mmvari::kEventTxState: {
      const int state = IntArg(args, 0);
      if (links_.sendToView) links_.sendToView(kMmvariTxState, state, "");
      KeyPtt(state);
      break;
    }
    case mmvari::kEventSpeed:
      // Only the main channel's speed is shown and kept for Speed().
      if (IntArg(args, 0) != 0) break;
      speed_ = DoubleArg(args, 1);
      window_.SetBoxText(mmvari_ctl::kSpeedBox, Format(" %.2fbps", speed_));
      if (links_.setSpeed) links_.setSpeed(speed_);
      break;
    case mmvari::kEventTxCarrier: window_.SetBoxText(mmvari_ctl::kTxBox, std::to_string(IntArg(args, 0))); break;
    case mmvari::kEventRxCarrier: {
      const int ch = IntArg(args, 0), hz = IntArg(args, 1);
      // Channel 0 is this window's own box. Channels from 1 to kMmvariChannels - 1 go to the multi
      // windows, and other numbers are dropped.
      if (ch == 0) window_.SetBoxText(mmvari_ctl::kRxBox, std::to_string(hz));
      else if (ch > 0 && ch < kMmvariChannels && links_.extraRxCarrier) links_.extraRxCarrier(ch, hz);
      break;
    }
    // Locks or frees the transmit box from the modem's report; OnButton changes NET without
    // touching the box.
    case mmvari::kEventNet: window_.EnableBox(mmvari_ctl::kTxBox, IntArg(args, 0) != 1); break;
    case mmvari::kEventMode:
      if (IntArg(args, 0) != 0) break;
      // The event is only a signal: both texts are asked from the modem and cut to 32 and 64
      // bytes.
      window_.SetBoxText(mmvari_ctl::kMethodBox, CutCp932(TextOf(modem_.Call(kChannelText, {std::int32_t{0}})), 32));
      window_.SetBoxText(mmvari_ctl::kEngineModeBox, CutCp932(TextOf(modem_.Get(mmvari::kEngineMode, 0)), 64));
      break;
    case mmvari::kEventRxText: {
      const int ch = IntArg(args, 0);
      // One character: two bytes at most, a double-byte character never split.
      const std::string text = CutCp932(TextArg(args, 1), 2);
      if (ch == 0) {
        if (links_.sendToView) links_.sendToView(kMmvariRxText, 0, text);
      } else if (ch > 0 && ch < kMmvariChannels && links_.extraRxText) {
        links_.extraRxText(ch, text);
      }
      break;
    }
    case mmvari::kEventError:
      // Further errors stay silent until the next Open clears the flag.
      if (errorShown_) break;
      box_.Show(MmvariErrorText(IntArg(args, 0)), "", MB_OK | MB_ICONEXCLAMATION);
      errorShown_ = true;
      break;
    default: break;
  }
}

void MmvariHost::OnViewEvent(int event, const std::vector<MmvariValue>& args) {
  if (event == 1) {
    if (links_.mainCarrierMoved) links_.mainCarrierMoved();
    return;
  }
  if (event != 4) return;
  // Stored before the menu runs, because OnWaterfallCommand reads the frequency from this member.
  // The marker shows the spot while the menu is up.
  clickedHz_ = IntArg(args, 0);
  view_.Set(kViewMarker, I(clickedHz_));
  const int command = window_.TrackWaterfallMenu();
  if (command != 0) OnWaterfallCommand(command);
}

// AFC and NET flip between 0 and 1, any other stored value flipping to 0. The width buttons follow
// them in the index: button 4 gives width index 2, the 2K width.
void MmvariHost::OnButton(int index) {
  if (index == kMmvariAfc) {
    afc_ = afc_ ? 0 : 1;
    ApplyAfc(afc_);
    ini_.WriteInt("MMVARI", "AFC", afc_);
  } else if (index == kMmvariNet) {
    net_ = net_ ? 0 : 1;
    if (buttons_[kMmvariNet]) buttons_[kMmvariNet]->Set(kButtonPressed, net_ != 0);
    modem_.Set(kNet, net_ != 0);
    ini_.WriteInt("MMVARI", "NET", net_);
  } else if (index >= kMmvariWidth500 && index < kMmvariButtonCount) {
    const int w = index - kMmvariWidth500;
    ini_.WriteInt("MMVARI", "FFTWIDTH", w);
    ApplyFftWidth(w);
  }
}

// An index outside the mode buttons is ignored here, so it neither changes the mode nor overwrites
// the stored one.
void MmvariHost::OnModeButton(int index) {
  if (index < 0 || index >= kMmvariModeCount) return;
  SetMode(index);
}

void MmvariHost::OnBpf(int bpf) {
  if (bpf < 0 || bpf > 3) return;
  ini_.WriteInt("MMVARI", "BPF", bpf);
  ApplyBpf(bpf);
}

void MmvariHost::OnDisplayKind(int kind) {
  ini_.WriteInt("MMVARI", "FFT", kind);
  ApplyFftDisplay(kind);
}

// Checking sets the scale's base to 0, and SetRigFrequency then leaves it alone. Unchecking sends
// nothing to the view; the scale takes the rig's frequency again at the next SetRigFrequency.
void MmvariHost::OnToneCheck(bool checked) {
  if (links_.setToneDisplay) links_.setToneDisplay(checked ? 1 : 0);
  if (checked) view_.Set(mmvari::kViewFrequency, std::int32_t{0});
  ini_.WriteInt("MMVARI", "AFDISP", checked ? 1 : 0);
}

// Neither setter limits its value; text from the boxes and lists has been through CarrierOf. The
// boxes are filled from the modem's carrier events, not here.
void MmvariHost::SetRxCarrier(int hz) { modem_.Set(mmvari::kRxCarrier, I(hz), 0); }
void MmvariHost::SetTxCarrier(int hz) { modem_.Set(kTxCarrier, I(hz)); }

// No value means nothing was picked. Of the ways to move the receive carrier, only the list stores
// it, and Open uses that stored value for both carriers.
void MmvariHost::OnRxListClosed(const std::optional<std::string>& selected) {
  if (!selected) return;
  const int hz = CarrierOf(*selected);
  SetRxCarrier(hz);
  ini_.WriteInt("MMVARI", "CarFreq", hz);
}

void MmvariHost::OnRxTyped(const std::string& text) { SetRxCarrier(CarrierOf(CutCp932(text, 63))); }

void MmvariHost::OnTxListClosed(const std::optional<std::string>& selected) {
  if (selected) SetTxCarrier(CarrierOf(*selected));
}

void MmvariHost::OnTxTyped(const std::string& text) { SetTxCarrier(CarrierOf(CutCp932(text, 63))); }

void MmvariHost::OnRxUpDown(int positionBefore) { SetRxCarrier(positionBefore); }

// Moves the rig so that the received signal lands on the base carrier: with base 2210 and 1500 in
// the box the offset is 710 Hz. The carriers follow only when the link answers 1; otherwise they
// would leave the signal while the rig stayed put.
void MmvariHost::OnCarrierCorrection(const std::string& rxBoxText) {
  const int carrier = MmvariInteger(CutCp932(rxBoxText, 31));
  if (!links_.qsyByOffset || links_.qsyByOffset(baseCarrier_ - carrier) != 1) return;
  SetRxCarrier(baseCarrier_);
  SetTxCarrier(baseCarrier_);
}

// A dialog that was cancelled changes nothing. After OK the scan restarts last, once the mode,
// font and sound settings are in place.
void MmvariHost::OnSettings() {
  if (!links_.runSettingsDialog || !links_.runSettingsDialog()) return;
  ApplyMmvariMode();
  if (links_.applyMultiFont) links_.applyMultiFont();
  ApplySoundCards();
  if (links_.restartScan) links_.restartScan();
}

void MmvariHost::OnMultiChannel() {
  if (links_.openMultiChannel) links_.openMultiChannel();
}

void MmvariHost::OnMultiMode() {
  if (links_.openMultiMode) links_.openMultiMode();
}

// The marker goes first, so a command with no case of its own, such as the menu's cancel, still
// removes it.
void MmvariHost::OnWaterfallCommand(int command) {
  view_.Set(kViewMarker, std::int32_t{0});
  const int f = clickedHz_;
  switch (command) {
    case mmvari_menu::kRxHere: SetRxCarrier(f); break;
    case mmvari_menu::kTxHere: SetTxCarrier(f); break;
    case mmvari_menu::kNotchHere: modem_.Call(kNotchAt, {I(f)}); break;
    case mmvari_menu::kNotchClear: modem_.Call(kNotchClear, {std::int32_t{-1}}); break;
    case mmvari_menu::kCwAt: MmvariSendCwCall(modem_, f, "@"); break;
    // Without an ownCall link the call is sent as an empty text.
    case mmvari_menu::kCwCall: MmvariSendCwCall(modem_, f, links_.ownCall ? links_.ownCall() : std::string()); break;
    default: break;
  }
}

}  // namespace qbx

/*
 * Keeps the state of the two-radio console and turns clicks, keys and typed text into calls on its
 * collaborators. The rig, the entry form and the CQ-repeat values are reached through Links, the
 * headphones through RigSelectLines, and the dupe check through ISo2rSubCheck. Actions change that
 * state first and then tell the window to redraw, which reads it back through the text and state
 * getters. Collaborators may be absent, so they are tested before use. The free functions at the
 * top hold the parsing, limits and wording and use no console state.
 */
#include "station/So2rConsole.h"

#include <algorithm>
#include <cmath>

#include "platform/Cp932.h"
#include "platform/Format.h"
#include "station/RigSelectLines.h"

namespace qbx {

int So2rCqCountFromText(std::string_view text, bool& rewrite) {
  const double value = ParseDecimal(text);
  // Clamped while still a double, because converting a value too large for long long is undefined.
  // The cast drops the fraction: 12.9 gives 12, and infinity or not-a-number gives 0, which ends
  // up as 1.
  const long long n = std::isfinite(value) ? static_cast<long long>(std::clamp(value, -1e9, 1e9)) : 0;
  rewrite = true;
  if (n > kSo2rCqCountMax) return kSo2rCqCountMax;
  // A typed 1 also takes this path, so it comes back as 1 with rewrite set.
  if (n < 2) return 1;
  rewrite = false;
  return static_cast<int>(n);
}

int So2rCqIntervalFromText(std::string_view text, bool& rewrite) {
  double seconds = ParseDecimal(text);
  if (!std::isfinite(seconds)) seconds = 0;
  rewrite = false;
  // Only a value outside the limits sets rewrite: 75 becomes 60.0 s, or 600 tenths, and the box is
  // shown anew. Not-a-number has become 0 above and so ends at 0.5 s.
  if (seconds < kSo2rIntervalMinTenths / 10.0 || seconds > kSo2rIntervalMaxTenths / 10.0) {
    rewrite = true;
    seconds = std::clamp(seconds, kSo2rIntervalMinTenths / 10.0, kSo2rIntervalMaxTenths / 10.0);
  }
  // Rounds to the nearest tenth: 1.26 s is stored as 13 tenths, where a plain cast would give 12.
  // The box keeps its text in that case.
  const int tenths = static_cast<int>(std::lround(seconds * 10.0));
  return std::clamp(tenths, kSo2rIntervalMinTenths, kSo2rIntervalMaxTenths);
}

int So2rSpinCount(int count, int delta) {
  // The step comes before the clamp, so 99 stays 99 going up and 1 stays 1 going down; there is no
  // wrap-around.
  return std::clamp(count + (delta < 1 ? 1 : -1), 1, kSo2rCqCountMax);
}

int So2rSpinIntervalTenths(int tenths, int delta) {
  return std::clamp(tenths + (delta < 1 ? 1 : -1), kSo2rIntervalMinTenths, kSo2rIntervalMaxTenths);
}

std::string So2rIntervalText(int tenths) { return FormatBytes("%.1f", tenths / 10.0); }

std::string So2rTxRigText(int activeRig, const std::string& caption, bool transmitting) {
  std::string text = J("選択TXリグ： Rig ") + std::to_string(activeRig) + "\r\n( " + caption + " )";
  if (transmitting) text += J(" CQ送信中");
  return text;
}

std::string So2rHeadphoneSideText(int side, const std::string& caption) {
  if (side == 2) return "Rig 1+2";
  // Sides count from 0 and rigs from 1, so side 1 is shown as Rig 2.
  return "  Rig " + std::to_string(side + 1) + " ( " + caption + " )";
}

std::string So2rOpeningWarning(bool headphonePort, bool autoSelect) {
  std::string text;
  if (!headphonePort) text = J("ヘッドフォン切替のCOMポートが無効です");
  if (autoSelect) {
    if (!text.empty()) text += "\r\n";
    text += J("SO2Rを行うときはリグコントロール設定画面で\r\n「リグを自動選択する」のチェックを外してください");
  }
  return text;
}

std::string So2rCountdownText(bool running, int repeatsLeft, std::int64_t armedAtMs, std::int64_t pauseMs,
                              std::int64_t nowMs) {
  // A negative armedAtMs or repeatsLeft blanks the box, while 0 repeats left still counts down.
  if (!running || repeatsLeft < 0 || armedAtMs < 0) return {};
  // Armed at 10000 ms with a pause of 5000 ms, the box shows 2.5 at 12500 ms and goes blank from
  // 15000 ms on.
  const std::int64_t leftMs = armedAtMs + pauseMs - nowMs;
  if (leftMs <= 0) return {};
  return FormatBytes("%0.1f ", static_cast<double>(leftMs) / 1000.0) + J("秒");
}

int CqRepeatVoiceTenths(bool phoneMode, int activeRig, bool rig1Voice, bool rig2Voice, int voiceTenths) {
  if (!phoneMode) return 0;
  // Only the active rig's own flag counts: with rig 2 active, rig1Voice has no effect. An active
  // rig other than 1 or 2 adds no time.
  if ((activeRig == 1 && rig1Voice) || (activeRig == 2 && rig2Voice)) return voiceTenths;
  return 0;
}

std::string So2rConsole::Open(int band, int mode, bool autoSelect) {
  // Set first, because ShowAll does nothing while the console is closed. mode_ is not reset, so
  // the mode chosen before the last close applies again.
  open_ = true;
  transmitting_ = false;
  blink_ = false;
  if (check_) {
    check_->SetBandMode(band, mode);
    check_->ClearResult();
  }
  if (links_.skipNoTx) links_.skipNoTx();
  ShowAll();
  return So2rOpeningWarning(HeadphonePort(), autoSelect);
}

void So2rConsole::Close(const ISo2rConsoleWindow* window) {
  // A window that ends after a newer one has taken its place must not close the console under the
  // newer one.
  if (window != nullptr && window != window_) return;
  open_ = false;
  transmitting_ = false;
  // Dropped so that no later call reaches a window that has ended.
  window_ = nullptr;
}

void So2rConsole::ShowAll() {
  if (open_ && window_) window_->ShowAll();
}

void So2rConsole::SetSo2rTransmitting(int on) {
  transmitting_ = on != 0;
  // Puts the blink phase back, so the button does not stay in its blinked state once transmission
  // stops.
  if (!transmitting_) blink_ = false;
  ShowAll();
}

void So2rConsole::RefreshSo2rWindow() { ShowAll(); }

void So2rConsole::ShowBandMode(int band, int mode) {
  if (!open_) return;
  if (check_) check_->SetBandMode(band, mode);
  ShowAll();
}

void So2rConsole::ClickMode(int mode) {
  // A mode outside 0-3 is ignored and the current one stays.
  if (mode < 0 || mode > 3) return;
  // Stored before the lines are set up, so that So2rMode already gives the new mode if it is asked
  // for during that call.
  mode_ = mode;
  if (lines_) lines_->InitHeadphoneLines();
  ShowAll();
}

void So2rConsole::ClickHeadphone(int choice) {
  if (lines_ && lines_->HeadphonePort() != nullptr) lines_->SelectHeadphone(choice);
  ShowAll();
}

void So2rConsole::ClickMix() {
  if (lines_ && MixButtonEnabled()) lines_->ToggleHeadphoneMix();
  ShowAll();
}

void So2rConsole::ClickTxRig() {
  // The rig changes even when run mode is off. The run label and title are redone only after run
  // mode has ended, so that they show the new state.
  if (links_.cycleActiveRig) links_.cycleActiveRig();
  if (links_.runMode && links_.runMode()) {
    if (links_.endRunMode) links_.endRunMode();
    if (window_) window_->RepaintRunLabel();
    if (links_.rebuildTitle) links_.rebuildTitle();
  }
  ShowAll();
}

void So2rConsole::SwapTxRig() {
  // Read before the switch, since selectRig may change what the entry form holds. The notification
  // at the end thus carries the band and mode of the rig just left, or -1 where a link is not set.
  const int band = links_.entryBand ? links_.entryBand() : -1;
  const int mode = links_.entryMode ? links_.entryMode() : -1;
  // Any active rig other than 1 goes to rig 1, so the swap settles into 1, 2, 1, 2.
  if (links_.selectRig) links_.selectRig(ActiveRig() == 1 ? 2 : 1);
  ShowAll();
  if (links_.notifyBandModeChange) links_.notifyBandModeChange(band, mode);
}

void So2rConsole::EditCall(const std::string& text) {
  if (check_) check_->EditCall(text);
}

int So2rConsole::CheckSubDupe() {
  if (!check_) return 1;
  // Writes the shortened call back before checking, so that the checker works on at most
  // kSo2rCallChars. With no checker the method returns 1, the same as for no dupe.
  check_->EditCall(CutCp932(check_->Call(), kSo2rCallChars));
  const int result = check_->CheckDupe();
  if (window_) window_->ShowCheck();
  return result;
}

void So2rConsole::TransferCallToMain() {
  const std::string call = check_ ? CutCp932(check_->Call(), kSo2rCallChars) : std::string();
  // An empty call leaves the rig, run mode and CQ repeat as they are; only the check is reset and
  // shown again.
  if (!call.empty()) {
    if (links_.setEntryCall) links_.setEntryCall(call);
    // Goes through the button's own path, which ends run mode too. It rebuilds the title only if
    // run mode was on, hence the second rebuild below, after CQ repeat has stopped.
    ClickTxRig();
    if (links_.stopCqRepeat) links_.stopCqRepeat();
    if (links_.rebuildTitle) links_.rebuildTitle();
    if (links_.focusNumberBox) links_.focusNumberBox();
  }
  if (check_) check_->ResetCall();
  if (window_) window_->ShowCheck();
}

void So2rConsole::CheckAndCopyToMain() {
  // Copied before the check, because CheckDupe resets the call box when it finds a dupe. The focus
  // moves to the entry form whatever the result.
  const std::string call = check_ ? CutCp932(check_->Call(), kSo2rCallChars) : std::string();
  if (CheckSubDupe() == 1 && !call.empty() && links_.setEntryCall) links_.setEntryCall(call);
  if (links_.focusEntryCall) links_.focusEntryCall();
}

void So2rConsole::ClearCheck() {
  if (check_) check_->ClearResult();
  if (window_) window_->ShowCheck();
}

void So2rConsole::NotifyMessageStarted() {
  if (!open_ || mode_ < 1 || mode_ > 3) return;
  if (links_.focusOnCq && links_.focusOnCq() && window_) window_->FocusCall();
}

std::string So2rConsole::ApplyCqCount(std::string_view text) {
  bool rewrite = false;
  const int count = So2rCqCountFromText(text, rewrite);
  // Stored whether or not the box changes: "150" stores 99 and returns "99", while "20" stores 20
  // and returns an empty text.
  if (links_.storeCqCount) links_.storeCqCount(count);
  return rewrite ? std::to_string(count) : std::string();
}

std::string So2rConsole::ApplyCqInterval(std::string_view text) {
  bool rewrite = false;
  const int tenths = So2rCqIntervalFromText(text, rewrite);
  if (links_.storeCqIntervalTenths) links_.storeCqIntervalTenths(tenths);
  return rewrite ? So2rIntervalText(tenths) : std::string();
}

void So2rConsole::SpinCount(int delta) {
  // Starts from 10 when no count link is set, the same fallback as CountText. The window is told
  // after storing, so that it reads the new value.
  const int count = So2rSpinCount(links_.cqCount ? links_.cqCount() : 10, delta);
  if (links_.storeCqCount) links_.storeCqCount(count);
  if (window_) window_->ShowCqRepeat();
}

void So2rConsole::SpinInterval(int delta) {
  const int tenths = So2rSpinIntervalTenths(links_.cqIntervalTenths ? links_.cqIntervalTenths() : 50, delta);
  if (links_.storeCqIntervalTenths) links_.storeCqIntervalTenths(tenths);
  if (window_) window_->ShowCqRepeat();
}

std::string So2rConsole::CountText() const { return std::to_string(links_.cqCount ? links_.cqCount() : 10); }

std::string So2rConsole::IntervalText() const {
  return So2rIntervalText(links_.cqIntervalTenths ? links_.cqIntervalTenths() : 50);
}

std::string So2rConsole::TxRigText() const {
  const int rig = ActiveRig();
  return So2rTxRigText(rig, Caption(rig), transmitting_);
}

int So2rConsole::TxRigColour() const {
  const int rig = ActiveRig();
  return rig == 1 || rig == 2 ? rig : 0;
}

int So2rConsole::HeadphoneSide() const { return lines_ ? lines_->HeadphoneSide() : 0; }

std::string So2rConsole::HeadphoneSideText() const {
  const int side = HeadphoneSide();
  // Side 2 means both rigs, so no single caption is asked for.
  return So2rHeadphoneSideText(side, side < 2 ? Caption(side + 1) : std::string());
}

bool So2rConsole::HeadphonePort() const { return lines_ && lines_->HeadphonePort() != nullptr; }

std::string So2rConsole::MixButtonText() const {
  // HeadphonePort also proves that lines_ is set, so it must come first. Without a port the normal
  // label stays, though MixButtonEnabled is false.
  if (HeadphonePort() && lines_->GetHeadphoneDsrState() >= 4) return J("このボタン無効");
  return J("左右Mix");
}

bool So2rConsole::MixButtonEnabled() const { return HeadphonePort() && lines_->GetHeadphoneDsrState() < 4; }

bool So2rConsole::MixOn() const { return lines_ && lines_->MixState() == 1; }

// Without a checker the band and mode read as 0, the texts are empty and the dupe flag is off.
int So2rConsole::Band() const { return check_ ? check_->Band() : 0; }
int So2rConsole::Mode() const { return check_ ? check_->Mode() : 0; }
std::string So2rConsole::Call() const { return check_ ? check_->Call() : std::string(); }
std::string So2rConsole::Result() const { return check_ ? check_->Result() : std::string(); }
bool So2rConsole::DupeFlag() const { return check_ && check_->ResultFlag(); }

}  // namespace qbx

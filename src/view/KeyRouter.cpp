/*
 * Turns one key message into commands on the target and tells the caller whether the key is used
 * up. Route picks a handler by the kind of message, and the handler decides from the event, the
 * state and the settings. Handlers reach the target through Do, which also brings back box texts
 * and numbers that steer the next step. A result of false lets the key go on to its normal
 * handling, even where commands were already run, so the return value matters as much as the
 * commands. The order of commands counts, because later ones often read what earlier ones changed.
 */
#include "view/KeyRouter.h"

#include <algorithm>
#include <cstdio>

#include "app/ContestIds.h"
#include "platform/Cp932.h"
#include "view/TypedFrequency.h"

namespace qbx {
namespace {

using A = KeyAction;

// Lives for one event. It holds references only, so event, state and target must outlast it;
// RouteKey guarantees this by using a temporary within a single call.
class Router {
 public:
  Router(const KeyEvent& e, const KeyState& s, IKeyTarget& t) : e_(e), s_(s), set_(s.settings), t_(t) {}

  bool Route() {
    // The tooltip is registered again on each message, since its text depends on the current mode,
    // but not before the view's first update is done.
    if (!s_.initialUpdatePending) {
      Do(A::RegisterModeTooltip, 0, 0,
         J(s_.mode == kModeCW ? "モード変更\r\n右ｸﾘｯｸ:CWのrun速度設定" : "モード変更"));
      if (set_.tooltipMain == 1) Do(A::RelayToTooltip);
    }
    switch (e_.message) {
      case KeyMessage::KeyDown: return KeyDown();
      case KeyMessage::SysKeyDown: return SysKeyDown();
      case KeyMessage::KeyUp: KeyUp(); return false;
      case KeyMessage::Char: return Char();
    }
    return false;
  }

 private:
  bool Shift() const { return (e_.modifiers & kModShift) != 0; }
  bool Ctrl() const { return (e_.modifiers & kModCtrl) != 0; }
  bool Alt() const { return (e_.modifiers & kModAlt) != 0; }

  // Here value is the last parameter although it stands before the texts in KeyCommand, so calls
  // that need no number can leave it out.
  KeyReply Do(A a, int arg = 0, int arg2 = 0, std::string text = {}, std::string text2 = {}, double value = 0) {
    KeyCommand c{a, arg, arg2, value, std::move(text), std::move(text2)};
    return t_.Run(c);
  }
  std::string CallText() { return Do(A::ReadCallBox).text; }
  // In J mode the box may hold a lone "J" that is not yet a call: with jMode 1, "J" counts as
  // empty and "JA" does not.
  bool CallEmpty(const std::string& call) const {
    return call.empty() || (set_.jMode == 1 && call == "J");
  }
  // Box 0 is the Call box and 1 the number box; with another box current the focus stays where it
  // is.
  void Refocus() {
    if (s_.currentBox == 0) Do(A::FocusCallBox);
    else if (s_.currentBox == 1) Do(A::FocusNumberBox);
  }
  void StopCqRepeat() { Do(A::StopCqRepeat); }

  // ---------------- WM_KEYDOWN ----------------
  bool KeyDown() {
    // The number box keeps its input method unless myImeMode is 0; the Call box has it closed on
    // each key press.
    if (s_.currentBox == 0 || (s_.currentBox == 1 && set_.myImeMode == 0)) Do(A::CloseImeSaveState);
    const int vk = e_.vk;
    switch (vk) {
      case VK_TAB: return Tab();
      case VK_RETURN: Enter(); return true;
      case VK_ESCAPE: Do(A::StopAllSending); return true;
      case VK_HOME: return AssignableKey(VK_HOME);
      case VK_OEM_5: return AssignableKey(VK_OEM_5);
      case VK_NONCONVERT: return AssignableKey(VK_NONCONVERT);
      case VK_CONVERT: return AssignableKey(VK_CONVERT);
      // Windows reports VK_PROCESSKEY when the input method has taken the key, so the real key is
      // looked up. Only the two conversion keys are picked out; the rest stay with the input
      // method.
      case VK_PROCESSKEY:
        if (e_.realKey == VK_CONVERT || e_.realKey == VK_NONCONVERT) return AssignableKey(e_.realKey);
        return false;
      case VK_UP:
        // Ctrl is tested before Shift, so holding both moves the frequency list and leaves the rig
        // alone.
        if (Ctrl()) Do(A::SelectPrevFreqListRow);
        else if (Shift()) Do(A::StepRigFrequency, 1);
        else Do(A::SelectPrevPartialRow);
        return true;
      case VK_DOWN:
        if (Ctrl()) Do(A::SelectNextFreqListRow);
        else if (Shift()) Do(A::StepRigFrequency, 0);
        else Do(A::SelectNextPartialRow, 1);
        return true;
      case VK_INSERT: {
        const ModeCode m = s_.mode;
        // The range test relies on the digital modes lying next to each other in ModeCode, from
        // kModePSK to kModeFSK.
        const bool digital = m == kModeRTTY || (m >= kModePSK && m <= kModeFSK);
        if (!Shift() && !Ctrl() && s_.mmttyRunning && digital) {
          Do(A::TakeRttyCallCandidate);
          return true;
        }
        return false;
      }
      default: break;
    }
    // Function keys are tested before the Ctrl combinations, because FunctionKey handles its own
    // Ctrl and Shift variants.
    if (vk >= VK_F1 && vk <= VK_F12) return FunctionKey(vk);
    if (Ctrl()) return CtrlKey(vk);
    return false;
  }

  // ---- Tab ----
  bool Tab() {
    // An assigned use of Tab replaces the focus movement, and the first match wins. Otherwise Tab
    // goes from Call to received number, sent number, remarks and back to Call, and Shift+Tab goes
    // the other way. If the current box and the real focus disagree, the focus mostly falls back
    // to the Call box. SetCurrentBox 2 follows the move to the sent box because the next Tab tests
    // that number.
    if (set_.tabCanMode == 1) { Do(A::OnCancelButton); return true; }
    if (set_.tabUndoMode == 1) { TakeBackOrReRegister(); return true; }
    if (set_.copyCallKey == 1) { Do(A::TakeCopiedBandmapCall, 0); return true; }
    const int box = s_.currentBox;
    const KeyFocus f = s_.focus;
    if (!Shift()) {
      if (box == 0 && f == KeyFocus::CallBox) Do(A::FocusNumberBox);
      else if (box == 1 && f == KeyFocus::RcvdBox) { Do(A::FocusSentBoxAtEnd); Do(A::SetCurrentBox, 2); }
      else if (box == 2 && f == KeyFocus::SentBox) Do(A::FocusRemarksBoxAtEnd);
      else Do(A::FocusCallBox);
    } else {
      if (f == KeyFocus::RemarksBox) { Do(A::FocusSentBoxAtEnd); Do(A::SetCurrentBox, 2); }
      else if (box == 0 && f == KeyFocus::CallBox) Do(A::FocusRemarksBoxAtEnd);
      else if (box == 1) Do(A::FocusCallBox);
      else if (box == 2 && f == KeyFocus::SentBox) Do(A::FocusNumberBox);
      else Do(A::FocusCallBox);
    }
    return true;
  }

  void TakeBackOrReRegister() {
    // One key serves both directions: the first press takes the last QSO back, and while that is
    // pending the next press registers it again.
    Do(s_.takenBackPending ? A::ReRegisterTakenBackQso : A::TakeBackLastQso);
  }

  // ---- Enter ----
  void Enter() {
    // Enter has three outcomes: plain Enter in CW run mode goes to RunCwEnter, an empty Call box
    // in phone run mode plays the CQ message, and everything else goes to OnEnterKey with its
    // modifiers. The phone case does not look at the modifiers.
    const bool plain = !Ctrl() && !Shift();
    if (s_.runMode && s_.mode == kModeCW && plain) {
      RunCwEnter();
      return;
    }
    if (s_.runMode && s_.mode != kModeCW && IsPhoneMode(s_.mode) && CallEmpty(CallText())) {
      Do(A::PlayVoiceMessage, 0);
      Do(A::PlayRigVoiceMemory, 0);
      // The marker needs a connected rig and is left out while the alternate CQ (cq12Enable) is in
      // use.
      if (set_.rigOn == 1 && s_.runMode && set_.enableCqFreq == 1 && set_.cq12Enable == 0) Do(A::SetCqFreqMarker);
      Do(A::FocusCallBox);
      return;
    }
    Do(A::OnEnterKey, e_.modifiers);
  }

  void RunCwEnter() {
    // A selected row is taken over before the Call box is read, so the steps below work on the
    // selected call. The frequency list comes second and so acts last when both windows have a
    // selection.
    if (s_.partialOpen && s_.partialHasSelection) Do(A::SetCallBox, 0, 0, s_.partialSelectedCall);
    if (s_.freqListOpen && s_.freqListHasSelection) Do(A::TakeFreqListSelection);

    std::string call = CallText();
    // A typed frequency is an order to change frequency, not a call, so the box is cleared and
    // nothing is sent. Without a rig the view takes over frequency, band and mode itself; with
    // one, the rig is asked. The frequency "0" neither moves the rig nor changes the mode.
    if (const auto typed = ReadTypedFrequency(call, set_.freqInputEnable)) {
      Do(A::ClearCallBox);
      if (set_.rigOn == 0) {
        Do(A::SetRigFrequencyText, 0, 0, typed->freq);
        // A frequency typed without a mode leaves the mode (an empty mode text would read as CW).
        if (typed->band != kBandNone) Do(A::SetBand, typed->band, s_.band);
        if (typed->freq != "0" && !typed->modeText.empty())
          Do(A::ChangeMode, ParseModeText(typed->modeText), s_.mode);
      } else if (typed->freq != "0") {
        Do(A::QsyRig, 0, 0, typed->freq, typed->modeText);
      }
      Do(A::FocusCallBox);
      return;
    }

    // The Call box chooses the next step. One or two characters are first tried as a CW
    // abbreviation, and a negative index means there is none. Then an empty box moves state 1 back
    // to 0, and a filled box moves state 0 on to 1. Other states, such as 2, are left alone, so a
    // QSO in progress goes on.
    if (set_.cqIfNoCall == 1) {
      call = CallText();
      const std::size_t n = call.size();
      const int rbs = s_.runButtonState;
      if ((rbs == 0 || rbs == 1) && (n == 1 || n == 2)) {
        const int index = Do(A::FindCwAbbreviation, 0, 0, call).value;
        if (index >= 0) {
          Do(A::ClearCallBox);
          Do(A::SendCwAbbreviation, index);
          return;
        }
      }
      // A J-mode box holding only "J" is empty in both directions: it must not start the UR
      // step with no call to send.
      if (rbs == 1 && CallEmpty(call)) Do(A::SetRunButtonState, 0);
      else if (rbs == 0 && !CallEmpty(call)) Do(A::SetRunButtonState, 1);
    }
    Do(A::OnCqButton);
  }

  // ---- Home, OEM_5, 無変換, 変換 ----
  bool AssignableKey(int vk) {
    // Each setting stores a number that names its key, and the numbering differs between settings.
    // The table gives this key's number in each: tabCanMode 3 makes Home cancel, while pttKeyCtrlX
    // 1 makes Home the PTT key. The -1 entries mark uses 変換 is not offered for. The first match
    // wins, and without one the key keeps its normal meaning.
    struct Values { int can, ptt, rts, undo, copy; };
    Values v{};
    switch (vk) {
      case VK_HOME: v = {3, 1, 1, 3, 3}; break;
      case VK_OEM_5: v = {2, 2, 2, 2, 2}; break;
      case VK_NONCONVERT: v = {4, 3, 3, 4, 4}; break;
      case VK_CONVERT: v = {5, 4, -1, -1, -1}; break;
      default: return false;
    }
    // The RTTY sequence does not use up the key; an assignment below still acts on the same press.
    if (vk == VK_NONCONVERT && s_.mmttyRunning && set_.xferRun == 1) Do(A::RttyQsoSequence, 0, 0);
    if (set_.tabCanMode == v.can) { Do(A::OnCancelButton); return true; }
    if (set_.pttKeyCtrlX == v.ptt) { PttHotKey(vk); return true; }
    if (set_.rtsKey == v.rts) { Do(A::ToggleRigOutRts); return true; }
    if (set_.tabUndoMode == v.undo) { TakeBackOrReRegister(); return true; }
    if (set_.copyCallKey == v.copy) { Do(A::TakeCopiedBandmapCall, 0); return true; }
    return false;
  }

  bool HeldPttKey(int vk) const {
    // In this mode PTT lasts as long as the key is down, and KeyUp ends it.
    return set_.pttKeyContOn == 1 && (vk == VK_NONCONVERT || vk == VK_CONVERT);
  }

  // A press switches PTT over. For a held key the repeats must be ignored, or the second one would
  // switch PTT off again while the key is still down.
  void PttHotKey(int vk) {
    if (s_.pttOn && HeldPttKey(vk)) return;  // key repeat of the held key
    Do(A::SetKeyerOwnerForPttKey);
    if (!s_.pttOn) PttOn();
    else PttOff();
  }
  void PttOn() {
    // On keyer port 3 the WinKeyer's own PTT control is turned off and its pins set up before PTT
    // is switched by command.
    if (set_.cwPort == 3 && s_.winKeyerPttCtl == 1) {
      Do(A::SetWinKeyerPttCtl, 0);
      Do(A::WinKeyerSetPinConfig);
      Do(A::WinKeyerSetPtt, 0);
    }
    Do(A::KeyerPttOn);
    // Timer 15 is set with homeKeyTimer times 60000, so a setting of 3 gives 180000 ms.
    Do(A::SetViewTimer, 15, set_.homeKeyTimer * 60000);
  }
  void PttOff() {
    // Undoes PttOn in reverse: PTT is released first, and only then are the configured pttCtl and
    // the pins restored.
    if (set_.cwPort == 3) {
      Do(A::WinKeyerSetPtt, 1);
      Do(A::SetWinKeyerPttCtl, set_.pttCtl);
      Do(A::WinKeyerSetPinConfig);
    }
    Do(A::StartPttTail);
  }

  // ---- F1-F12 (F10 arrives as a system key) ----
  bool FunctionKey(int vk) {
    const bool shift = Shift(), ctrl = Ctrl();
    switch (vk) {
      case VK_F1: {
        const std::string call = CallText();
        // The frequency list entry is made before registering, so it is built from the boxes as
        // they stand at the key press.
        if (!call.empty() && set_.rigOn == 1)
          Do(A::AddRigFreqToFreqList, 1, 0, call, Do(A::ReadRcvdBox).text);
        Do(A::OnRegisterButton);
        return true;
      }
      case VK_F2:
        if (shift) Do(A::OnRemarkQsl);
        else if (ctrl) {
          if (set_.recOnOff) {
            Do(A::PlaySoundMemo, MemoStart(set_.ctrlF2Time));
            Refocus();
          }
        } else if (set_.recOnOff) {
          // No memo can be taken while one is playing; a notice and a beep say so. Both outcomes
          // start timer 10.
          if (!s_.memoPlaying) {
            const int secs = Do(A::TakeSoundMemo).value;
            char buf[64];
            std::snprintf(buf, sizeof buf, "%d", secs);
            Do(A::ShowNotice, 0, 0, buf + J("秒の音声メモを取りました"));
          } else {
            Do(A::ShowNotice, 0, 0, J("再生中なので音声メモは取れません"));
            Do(A::WarningBeep);
          }
          Do(A::SetViewTimer, 10, 5000);
          Refocus();
        }
        return true;
      case VK_F3:
        if (shift) { Do(A::OnRemarkJarl); return true; }
        // F3 alone stops sending unless escCwStopMode and needCtrlF3 are both 1, when Ctrl must be
        // held too. With another escCwStopMode the key is passed on.
        if (set_.escCwStopMode == 0 || (set_.escCwStopMode == 1 && set_.needCtrlF3 == 0) ||
            (set_.escCwStopMode == 1 && set_.needCtrlF3 == 1 && ctrl)) {
          Do(A::ClearAndStopSending);
          return true;
        }
        return false;
      case VK_F5:
        // Ctrl+F5 starts the CQ repeat and so does not stop it first; the other message keys stop
        // it, or the repeat would go on after the message.
        if (shift) Do(A::OnRemarkMobile);
        else if (ctrl) Do(A::OnCqRepeat);
        else { StopCqRepeat(); Do(A::OnSendCq); }
        return true;
      case VK_F6:
        if (shift) Do(A::OnRemarkCallQuery);
        else if (ctrl) { StopCqRepeat(); Do(A::SendCw5); }
        else { StopCqRepeat(); Do(A::SendUr, 1); }
        return true;
      case VK_F7:
        if (shift) Do(A::OnRemarkMultiQuery);
        else if (ctrl) { StopCqRepeat(); Do(A::SendCw6); }
        else { StopCqRepeat(); Do(A::OnSendMy); }
        return true;
      case VK_F8:
        if (ctrl) { StopCqRepeat(); Do(A::SendCw7); }
        else if (shift) { /* nothing */ }
        else { StopCqRepeat(); Do(A::OnSendB4); }
        return true;
      case VK_F9:
        if (ctrl) Do(A::GoToPresetFrequency);
        else if (shift) Do(A::SendUserRigCommand, 9);
        else { StopCqRepeat(); Do(A::OnSendNr); }
        return true;
      case VK_F10:
        return F10();
      case VK_F11:
        if (ctrl) { StopCqRepeat(); Do(A::OnSendCw3); }
        else if (shift) Do(A::SendUserRigCommand, 11);
        else { StopCqRepeat(); Do(A::OnSendCw1); }
        return true;
      case VK_F12:
        if (ctrl) { StopCqRepeat(); Do(A::OnSendCw4); }
        else if (shift) Do(A::SendUserRigCommand, 12);
        else { StopCqRepeat(); Do(A::OnSendCw2); }
        return true;
      default:
        return false;  // F4 reaches the accelerators
    }
  }

  static int MemoStart(int ctrlF2Time) {
    // Turns the stored choice into the memo's start argument: 3 gives 20, and a value outside the
    // list acts like choice 2 and gives 15.
    switch (ctrlF2Time) {
      case 0: return 0;
      case 1: return 10;
      case 2: return 15;
      case 3: return 20;
      default: return 15;
    }
  }

  bool F10() {
    // Reached mainly from SysKeyDown, since Windows sends F10 as a system key. It reports the key
    // as used in each case, even when nothing is done.
    const bool shift = Shift(), ctrl = Ctrl();
    if (!ctrl && !shift) { StopCqRepeat(); Do(A::OnSendTu); }
    else if (shift && !ctrl) Do(A::SendUserRigCommand, 10);
    else if (ctrl && !shift) { StopCqRepeat(); Do(A::SendCw8); }
    // Ctrl+Shift+F10: nothing
    return true;
  }

  // ---- Ctrl combinations (Shift may be held too) ----
  bool CtrlKey(int vk) {
    switch (vk) {
      case '1': Do(A::StepSentNumber, 0); return true;
      case 'A':
      case 'B':
        if (set_.rigOn == 1) Do(A::SetRigVfo, vk == 'A' ? 0 : 1);
        Refocus();
        return true;
      case 'D': Do(A::OnCwSpeedToggle); Do(A::InvalidateToolbar); Refocus(); return true;
      case 'E': Do(A::ShowEntityBearing); return true;
      case 'G': Do(A::ShowGridBearing); return true;
      case 'H': Do(A::OnCwFaster); return true;
      case 'K':
        // A visible window only gets the focus. A hidden one is destroyed first, so that a single
        // window exists after a new one is opened.
        if (s_.cwKeyWindowExists && s_.cwKeyWindowVisible) Do(A::FocusCwKeyWindowText);
        else {
          if (s_.cwKeyWindowExists) Do(A::DestroyCwKeyWindow);
          Do(A::OnKeyboardCwWindow);
        }
        return true;
      case 'L': {
        const std::string call = CallText();
        if (!call.empty() && set_.rigOn == 1)
          Do(A::AddRigFreqToFreqList, 1, 0, call, Do(A::ReadRcvdBox).text);
        Refocus();
        return true;
      }
      case 'P':
        if (set_.rigOn != 1) return false;
        TogglePolling();
        return true;
      case 'Q':
        if (s_.contest != kContestWaeDx) return false;
        QtcKey();
        return true;
      case 'R':
        ToggleRunMode();
        return false;  // the accelerator raises its empty command
      case 'T':
        if (set_.rigOn != 1) return false;
        Do(A::CycleActiveRig);
        return true;
      case 'U':
        Do(A::SetSpEnterMode, s_.spEnter == 1 ? 0 : 1);
        Do(A::UpdateMainFrameTitle);
        return true;
      case 'W':
        if (!s_.bandMap0Exists) return false;
        if (s_.bandMap0Visible) Do(A::FocusBandMap0);
        return true;
      case 'X':
        // Ctrl+X is the PTT key only while pttKeyCtrlX is 0; otherwise it is passed on.
        if (set_.pttKeyCtrlX != 0) return false;
        PttHotKey('X');
        return true;
      case 'Y': Do(A::OnCwSlower); return true;
      case VK_LWIN: Do(A::TakeCopiedBandmapCall, 0); return true;
      // These two change the report and still pass the key on.
      case VK_OEM_1: StepSentReportDigit(-1); return false;
      case VK_OEM_PLUS: StepSentReportDigit(+1); return false;
      case VK_OEM_2: TakeBackOrReRegister(); return true;
      default: return false;
    }
  }

  // Steps the second character of the sent exchange (the report's strength digit) by one:
  // down from "2".."9", up from "0".."8"; other texts stay as they are.
  void StepSentReportDigit(int step) {
    std::string sent = Do(A::ReadSentBox).text;
    if (sent.size() < 2) return;
    const char c = sent[1];
    if (step < 0 ? (c >= '2' && c <= '9') : (c >= '0' && c <= '8')) {
      // Stepping down turns "599" into "589"; the digit stays within 1 to 9 going down and within
      // 0 to 9 going up.
      sent[1] = static_cast<char>(c + step);
      Do(A::SetSentBox, 0, 0, sent);
      Refocus();
    }
  }

  void TogglePolling() {
    // The row's place is also the number given to SetPollingFlag, so rows must not be reordered.
    struct Family { int get, poll, timer, time; };
    const Family families[] = {{set_.yaesuGet, s_.pollYaesu, 7, set_.yaesuTime},
                               {set_.icomGet, s_.pollIcom, 9, set_.icomTime},
                               {set_.tentecGet, s_.pollTenTec, 17, set_.tentecTime},
                               {set_.kenwoodGet, s_.pollKenwood, 18, set_.kenwoodTime}};
    for (int i = 0; i < 4; ++i) {
      const Family& f = families[i];
      // Only families with get equal to 1 take part, and each flips its own flag. The time is
      // counted in tenths of a second: a setting of 5 gives a 500 ms timer.
      if (f.get != 1) continue;
      if (f.poll == 0) {
        Do(A::SetPollingFlag, i, 1);
        Do(A::SetViewTimer, f.timer, f.time * 100);
      } else {
        Do(A::SetPollingFlag, i, 0);
        Do(A::KillViewTimer, f.timer);
      }
    }
    // A rig or WinKeyer whose port went away is opened again.
    Do(A::ReopenLostRigPorts);
    Do(A::UpdateMainFrameTitle);
  }

  void ToggleRunMode() {
    if (s_.runMode) {
      Do(A::SetRunMode, 0);
    } else {
      // Starting a run hands over the current VFO frequency and can set the default CW speed.
      // Ending it does not restore the earlier speed.
      Do(A::SetRunMode, 1, 0, {}, {}, s_.vfoFreqMhz);
      if (s_.mode == kModeCW && set_.runCwWpmDef == 1) Do(A::SetCwSpeed, set_.wpmDef);
    }
    Do(A::UpdateMainFrameTitle);
    Do(A::UpdateRttyCqButton);
    Do(A::InvalidateRunBox);
    if (s_.so2rExists) Do(A::InvalidateSo2rRunControl);
  }

  void QtcKey() {
    // The QSO has to be registered before the partner is looked up, because the partner is read as
    // the call of the last QSO. An empty Call box is filled with the pending worked call for this.
    if (CallText().empty()) Do(A::SetCallBox, 0, 0, s_.pendingWorkedCall);
    Do(A::RegisterFlaggedQso, 1, 0);
    Do(A::ClearStatusLine);
    Do(A::ClearPendingWorkedBefore);
    Do(A::OpenQtcWindow);
    Do(A::CollectQtcLines, 32);
    const std::string partner = Do(A::GetLastQsoCall).text;
    const int n = Do(A::CountQtcSentTo, 0, 0, partner).value;
    Do(A::SetQtcGroupSerialToNext);
    // A partner with 10 or more QTCs gets none: never a negative count.
    const int room = std::max(0, 10 - n);
    // A partner with 4 QTCs leaves room for 6, so 6 lines are asked for; one with none gets the
    // full 10.
    const int m = n <= 0 ? 10 : room;
    Do(A::FillQtcList, m);
    Do(A::UpdateQtcCaption, m);
    // The prepared lines are cut to the room left: with 7 sent and 5 prepared, 3 remain.
    const int prepared = std::min(Do(A::GetPreparedQtcLines).value, room);
    Do(A::SetPreparedQtcLines, prepared);
    // With nothing to send, the button's caption becomes 終了 and the QSO registered above for the
    // QTC alone is taken back.
    if (prepared <= 0) {
      Do(A::SetQtcSendButtonText, 0, 0, J("終了"));
      Do(A::TakeBackQtcOnlyQso);
    }
    Do(A::SetQtcLineIndex, 0);
    Do(A::FocusQtcSendButton);
    std::string message;
    char num[16];
    std::snprintf(num, sizeof num, "%d", n);
    if (partner.empty()) message = J("QTC先がありません");
    else if (n == 0) message = prepared <= 0 ? J("QTCデータがありません") : partner + J("へ初めてのQTC");
    else if (n >= 10) message = partner + J("へ") + num + J(" QTC済のためQTCできません");
    else message = partner + J("へ") + num + J(" QTC済");
    Do(A::SetQtcMessage, 0, 0, message);
  }

  // ---------------- WM_SYSKEYDOWN ----------------
  bool SysKeyDown() {
    const int vk = e_.vk;
    // F10 comes before the Alt test because it arrives here without Alt as well.
    if (vk == VK_F10) return F10();
    if (!Alt()) return false;
    switch (vk) {
      case VK_RETURN: AltEnter(); return true;
      case '1': Do(A::StepSentNumber, 1); return true;
      case 'C': Do(A::OnRemarkCallQuery); return true;
      case 'J': Do(A::OnRemarkJarl); return true;
      case 'M': Do(A::OnRemarkMobile); return true;
      case 'N': Do(A::OnRemarkMultiQuery); return true;
      case 'P': Do(A::OnRemarkQrp); return true;
      case 'Q': Do(A::OnRemarkQsl); return true;
      case 'R': Do(A::FocusRemarksBoxAtEnd); return true;
      case VK_OEM_1: Do(A::StepReceivedNumber, 0); return true;
      case VK_OEM_PLUS: Do(A::StepReceivedNumber, 1); return true;
      case VK_NONCONVERT: {
        const ModeCode m = s_.mode;
        const bool digital = m == kModeRTTY || (m >= kModePSK && m <= kModeFSK);
        // The RTTY message follows the current box, and the key is still passed on afterwards.
        if (s_.mmttyRunning && digital && set_.xferRun == 1) {
          if (s_.currentBox == 0) Do(A::SendRttyCallQ);
          else if (s_.currentBox == 1) Do(A::SendRttyNr);
        }
        return false;
      }
      default: return false;
    }
  }

  void AltEnter() {
    // Both windows are checked if both exist. The Call box is read again for the second, since the
    // first check may have cleared it. A reply of 0 clears the entry; another leaves it for the
    // operator.
    if (s_.subDupeExists) {
      const std::string call = CallText();
      if (!call.empty()) Do(A::SetSubDupeCall, 0, 0, call);
      if (Do(A::SubDupeCheckDupe).value == 0) ClearEntryAfterSubCheck();
    }
    if (s_.so2rExists) {
      const std::string call = CallText();
      if (!call.empty()) Do(A::SetSo2rCall, 0, 0, call);
      if (Do(A::So2rCheckSubDupe).value == 0) ClearEntryAfterSubCheck();
    }
  }
  void ClearEntryAfterSubCheck() {
    Do(A::ClearCallBox);
    Do(A::ResetNumberBox);
    Do(A::EnsureSentReportPrefix);
    Do(A::ClearRemarksBox);
    Do(A::FocusCallBox);
  }

  // ---------------- WM_KEYUP ----------------
  void KeyUp() {
    // The release may also come through the input method, so the real key is used. Only a held PTT
    // key acts here; in switch-over mode the release does nothing.
    const int vk = e_.vk == VK_PROCESSKEY ? e_.realKey : e_.vk;
    if (set_.pttKeyContOn == 1 &&
        ((vk == VK_NONCONVERT && set_.pttKeyCtrlX == 3) || (vk == VK_CONVERT && set_.pttKeyCtrlX == 4))) {
      Do(A::SetKeyerOwnerForPttKey);
      PttOff();
    }
  }

  // ---------------- WM_CHAR ----------------
  bool Char() {
    // The running transmission is aborted only with stopWhileCq set; the CQ repeat itself is
    // stopped by any typed character.
    if (set_.stopWhileCq == 1 && s_.cqRepeatOn) {
      Do(A::OnAbortSending);
      Do(A::StopVoiceMessage);
      Do(A::PlayRigVoiceMemory, -1);
    }
    StopCqRepeat();
    if (set_.cq12Enable == 1 && s_.altCqConsoleExists) Do(A::SetAltCqButtonsStopped);
    if (e_.ch != U' ') return false;
    // The remarks box is left out so that spaces can be typed there. In the Call box a space moves
    // on when the box is empty and checks for a dupe when it is filled; in the number box it goes
    // back to the call.
    if (set_.spaceKeyMode == 1 && s_.focus != KeyFocus::RemarksBox) {
      if (s_.currentBox == 0) {
        if (CallText().empty()) Do(A::FocusNumberBox);
        else Do(A::CheckDupeAndShow);
        return true;
      }
      if (s_.currentBox == 1) {
        Do(A::FocusCallBox);
        // In a run, leaving the number box this way can set state 2 back to 1, so the next Enter
        // repeats that step.
        if (s_.runMode && s_.runButtonState == 2 && set_.runReturnF6 == 1) Do(A::SetRunButtonState, 1);
        return true;
      }
      return false;
    }
    if (set_.spaceKeyMode == 2 && s_.currentBox == 0) {
      // The space becomes a slash at the end of the call, wherever the caret stood: "AB1" turns
      // into "AB1/".
      Do(A::SetCallBoxCaretAtEnd, 0, 0, CallText() + "/");
      return true;
    }
    return false;
  }

  const KeyEvent& e_;
  const KeyState& s_;
  const KeySettings& set_;
  IKeyTarget& t_;
};

}  // namespace

// True means the key is used up and must not be handled further.
bool RouteKey(const KeyEvent& event, const KeyState& state, IKeyTarget& target) {
  return Router(event, state, target).Route();
}

}  // namespace qbx

/*
 * Turns timer ticks into the entry view's periodic work. The constructor hooks OnTimer into the
 * timer service, and OnTimer either runs a step of this class or sends a TimerCommand through Do
 * to the target, whose reply carries back the values a step asks for. The steps share the entry
 * state, the ten-minute count and ViewTimerState, so the CQ-repeat step and the rig monitor both
 * change run-button or repeat fields that the other parts of the view see. Several timers are
 * one-shots, which the handler or the step itself kills.
 */
#include "view/ViewTimers.h"

#include <cmath>
#include <cstdio>

#include "app/ContestIds.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsLoad.h"
#include "view/EntryState.h"
#include "view/EntryControls.h"
#include "view/TenMinuteRule.h"
#include "view/ViewMessages.h"

namespace qbx {
namespace {

using A = TimerAction;

// The range test relies on the mode codes from kModePSK to kModeFSK being contiguous; a code added
// between them counts as digital.
bool IsDigitalMode(ModeCode m) { return m == kModeRTTY || (m >= kModePSK && m <= kModeFSK); }

}  // namespace

ViewTimerSettings ViewTimerSettings::Read(const IniStore& ini) {
  ViewTimerSettings s;
  s.dupeUtc = ini.GetInt("CurrentData", "DupeUTC", 0);
  s.cq12Enable = ini.GetInt("CurrentData", "CQ12enable", 0);
  s.cq1Num = ini.GetInt("CurrentData", "CQ1_num", 1);
  s.cq2Num = ini.GetInt("CurrentData", "CQ2_num", 1);
  s.rigOn = ini.GetInt("RIGCTL", "ONOFF", 0);
  s.tx3Enable = ini.GetInt("RIGCTL", "TX3enable", 0);
  s.tx4Enable = ini.GetInt("RIGCTL", "TX4enable", 0);
  s.rigCtsTx1 = ini.GetInt("RIGCTL", "RIG_CTS_TX1", 0);
  s.rigCtsTx2 = ini.GetInt("RIGCTL", "RIG_CTS_TX2", 0);
  s.runModeOffRigChg = ini.GetInt("CW", "RunModeOffRigChg", 1);
  s.enableCqFreq = ini.GetInt("RIGCTL", "EnableCQfreq", 0);
  s.runCwWpmDef = ini.GetInt("CW", "RunCWWPMdef", 0);
  s.wpmDef = ini.GetInt("CW", "WPM_DEF", 24);
  s.freshness = ini.GetInt("BandMap", "Freshness", 1);
  s.wsjtxAuto = ini.GetInt("ADIFin", "WSJTX_datain_auto", 0);
  s.wsjtxAutoSel = ini.GetInt("ADIFin", "WSJTX_datain_autosel", 0);
  // No default is passed here, unlike in the GetInt calls; ReadIntSetting supplies it.
  s.wsjtxTime = ReadIntSetting(ini, "ADIFin", "WSJTX_datain_time");
  s.wsjtxRstSel = ini.GetInt("ADIFin", "WSJTX_RST_sel", 1);
  for (int n = 0; n < 10; ++n) {
    // With the scan's own defaults (an interval of 30 s when none is stored).
    s.skimmerScanMode[static_cast<std::size_t>(n)] = ReadIntSetting(ini, "TelnetSetting", "SKimmerScanMode" + std::to_string(n));
    s.skimmerScanTpitch[static_cast<std::size_t>(n)] = ReadIntSetting(ini, "TelnetSetting", "SKimmerScanTpitch" + std::to_string(n));
  }
  return s;
}

ViewTimers::ViewTimers(ITimerService& timers, const IClock& clock, IMessageQueue& queue, IMessageBox& box,
                       EntryState& entry, TenMinuteTimerState& tenMinute, ViewTimerState& state,
                       IViewTimerTarget& target)
    : timers_(timers), clock_(clock), queue_(queue), box_(box), e_(entry), ten_(tenMinute), s_(state), t_(target) {
  // The handler captures this, so the object must stay at its address for as long as the service
  // can deliver ticks.
  timers_.SetHandler([this](int id) { OnTimer(id); });
}

// Callers use the reply at once, so the target has to carry out the command before it returns
// rather than queue it.
TimerReply ViewTimers::Do(TimerAction a, int arg, std::string text) {
  return t_.Run(TimerCommand{a, arg, std::move(text)});
}

void ViewTimers::StartViewTimers() {
  timers_.SetTimer(kTimerClock, 1000);
  timers_.SetTimer(kTimerRigMonitor, 498);
}

void ViewTimers::KillViewTimersAtShutdown() {
  // The ids are those of ViewTimerId; 1 and 37 are the pair set by StartViewTimers, and 22 is the
  // one set by StartWsjtxPoll.
  for (int id : {1, 5, 6, 38, 7, 9, 17, 18, 11, 12, 15, 19, 22, 37}) timers_.KillTimer(id);
}

void ViewTimers::StartWsjtxPoll() {
  const ViewTimerSettings& set = s_.settings;
  // The interval is stored in seconds and the timer takes milliseconds, so 30 becomes 30000.
  // Calling this again after a settings change either sets the timer anew or stops it.
  if (set.wsjtxAuto == 1 && set.wsjtxAutoSel != 0)
    timers_.SetTimer(kTimerWsjtxPoll, set.wsjtxTime * 1000);
  else
    timers_.KillTimer(kTimerWsjtxPoll);
}

void ViewTimers::OnTimer(int id) {
  switch (id) {
    case kTimerClock: ClockStep(); break;
    case kTimerCqRepeat: CqRepeatStep(); break;
    case kTimerFreqListExpire: Do(A::ExpireFreqListEntries); break;
    // The polling flags are tested on each tick, so clearing one silences its rig family even
    // while the timer still runs.
    case kTimerPollYaesu: if (s_.pollYaesu == 1) Do(A::PollYaesuRigs); break;
    case kTimerTune: Do(A::OnAbortSending); timers_.KillTimer(kTimerTune); break;
    case kTimerPollIcom: if (s_.pollIcom == 1) Do(A::PollIcomRigs); break;
    case kTimerNotice: Do(A::ClearNotice); timers_.KillTimer(kTimerNotice); break;
    case kTimerSoundMemo:
      if (Do(A::IsSoundMemoPlayerOpen).value) Do(A::UpdateSoundMemoPosition);
      break;
    case kTimerRigCts:
      if (s_.settings.rigOn == 1 && (s_.settings.rigCtsTx1 == 1 || s_.settings.rigCtsTx2 == 1)) Do(A::PollRigCtsTx);
      break;
    case kTimerRig1Cts: Do(A::OnRig1CtsTimer); timers_.KillTimer(kTimerRig1Cts); break;
    case kTimerRig2Cts: Do(A::OnRig2CtsTimer); timers_.KillTimer(kTimerRig2Cts); break;
    case kTimerPttGuard: Do(A::StartPttTail); break;
    case kTimerCopiedCall: Do(A::CheckCopiedCallTuned); break;
    case kTimerPollTenTec: if (s_.pollTenTec == 1) Do(A::PollTenTecRigs); break;
    case kTimerPollKenwood: if (s_.pollKenwood == 1) Do(A::PollKenwoodRigs); break;
    case kTimerJrcWait: s_.jrcReplyWait = 0; timers_.KillTimer(kTimerJrcWait); break;
    case kTimerVariScan: Do(A::StepVariScan); break;
    case kTimerMmvariNotice: Do(A::ClearMmvariNotice); break;
    case kTimerWsjtxPoll: WsjtxFilePoll(); break;
    // Killed before the step, unlike the other one-shots here, so that a timer the step sets under
    // the same id survives.
    case kTimerTelnetRig: timers_.KillTimer(kTimerTelnetRig); Do(A::TelnetRigStep); break;
    case kTimerLookupMinimise: LookupWindowStep(); break;
    case kTimerHeadphone: Do(A::SwitchHeadphoneForTx, 0); timers_.KillTimer(kTimerHeadphone); break;
    case kTimerRigMonitor: RigFrequencyMonitor(); break;
    case kTimerFreqListAge: if (s_.settings.freshness == 1) Do(A::AgeFreqListFlags); break;
    case kTimerYaesuWait: s_.yaesuReadWait = 0; timers_.KillTimer(kTimerYaesuWait); break;
    default: break;  // ids without an action
  }
}

std::string ViewTimers::ClockText(std::int64_t utc, int dupeUtc) {
  char buf[32];
  if (dupeUtc == 0) {
    const TimeFields f = LocalFields(utc);
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", f.hour, f.minute, f.second);
  } else {
    const TimeFields f = UtcFields(utc);
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02dz", f.hour, f.minute, f.second);
  }
  return buf;
}

void ViewTimers::ClockStep() {
  const std::int64_t now = clock_.NowUtc();
  Do(A::SetClockText, 0, ClockText(now, s_.settings.dupeUtc));

  TenMinuteTimerState& ten = ten_;
  // Counts down to 0:00 and then rests, since both fields are zero. 10:00 becomes 9:59, and 0:01
  // becomes 0:00. Minutes still above 10 after the borrow, or below 0, are reset to 0, so 12:00
  // becomes 0:59.
  if (ten.minutes != 0 || ten.seconds != 0) {
    if (--ten.seconds < 0) {
      ten.seconds = 59;
      if (--ten.minutes > 10 || ten.minutes < 0) ten.minutes = 0;
    }
    Do(A::InvalidateTenMinuteWindow);
  }

  if ((e_.contest == kContestBartgHfRtty || e_.contest == kContestDrcgLongDistance) &&
      s_.sentTimeFreeze == 0) {
    const TimeFields u = UtcFields(now);
    std::string text = CutCp932(Do(A::ReadSentBox).text, 29);
    // The minute comparison catches a change of minute when no tick fell on second 0, and the
    // length test catches a box without a full time, such as "599". Only the text before the first
    // blank is kept: at 12:35 UTC "599 1234" becomes "599 1235".
    if (u.second == 0 || text.size() <= 7 || u.minute != s_.sentMinuteLastWritten) {
      const std::size_t blank = text.find(' ');
      if (blank != std::string::npos) text.resize(blank);
      char hhmm[16];
      std::snprintf(hhmm, sizeof hhmm, " %02d%02d", u.hour, u.minute);
      Do(A::WriteSentBoxNow, 0, text + hhmm);
      s_.sentMinuteLastWritten = u.minute;
    }
  }

  for (int n = 0; n < 10; ++n) {
    const std::size_t i = static_cast<std::size_t>(n);
    if (!s_.skimmerScanRunning[i] || s_.settings.skimmerScanMode[i] <= 0) continue;
    // The counter must exceed the pitch, so a pitch of 30 fires on the 31st tick. A scan that is
    // stopped or has its mode off skips the increment and keeps its count.
    if (++s_.skimmerScanSeconds[i] > s_.settings.skimmerScanTpitch[i]) {
      s_.skimmerScanSeconds[i] = 0;
      Do(A::SkimmerScanTick, n);
    }
  }
}

void ViewTimers::CqRepeatStep() {
  // Each tick sends one CQ, so the timer is stopped first; another CQ needs it to be set again.
  timers_.KillTimer(kTimerCqRepeat);
  CqRepeatState& cq = s_.cqRepeat;
  const ViewTimerSettings& set = s_.settings;

  if (e_.mode == kModeCW) {
    e_.runButtonState = 1;
    Do(A::SetCqButtonCaption, 0, "UR");
  } else if (IsDigitalMode(e_.mode) && s_.mmttyRunning) {
    s_.digitalRunButtonState = 1;
    Do(A::SetCqButtonCaption, 0, "URd");
  } else {
    e_.runButtonState = 0;
    s_.digitalRunButtonState = 0;
    Do(A::SetCqButtonCaption, 0, "CQ");
  }

  const int so2rMode = Do(A::GetSo2rMode).value;  // -1: no console
  if (so2rMode == 2 && set.rigOn == 1) Do(A::So2rSwapTxRig);

  // Entering with 0 left gives -1: this CQ still goes out, but without a change of side, and the
  // block at the end then switches the repeat off.
  --cq.repeatsLeft;

  if (so2rMode <= 0 && set.rigOn == 1 && set.cq12Enable == 1 && cq.repeatsLeft >= 0) {
    const int sum = set.cq1Num + set.cq2Num;
    // A sum of 0 (or less) is outside the settings' range: every CQ then goes out on side 1.
    const int k = sum > 0 ? cq.passCounter % sum : 0;
    // With cq1Num 2 and cq2Num 1 the sum is 3, so passes 0 and 1 go to side 1 and pass 2 to side
    // 2. When the CQ2 row does not exist, no switch is made and currentSide stays, but the pass is
    // still counted.
    if (sum <= 0 || k < set.cq1Num) {
      Do(A::SwitchToAltCqRig, 1);
      cq.currentSide = 1;
    } else if (Do(A::FindCq2Marker).value == 1) {
      Do(A::SwitchToAltCqRig, 2);
      cq.currentSide = 2;
    }
    ++cq.passCounter;
  }

  Do(A::FocusCallBox);
  Do(A::UpdateMainFrameTitle);
  Do(A::UpdateRttyCqButton);
  Do(A::InvalidateEndTimerWindow);
  Do(A::OnSendCq);

  // Undoes the caption and button states set at the top of this step, so it has to come after the
  // CQ is sent.
  if (cq.repeatsLeft < 0) {
    Do(A::SetCqButtonCaption, 0, "CQ");
    e_.runButtonState = 0;
    s_.digitalRunButtonState = 0;
    cq.on = 0;
  }
}

void ViewTimers::RigFrequencyMonitor() {
  const ViewTimerSettings& set = s_.settings;
  if (set.rigOn != 1) return;
  const TimerReply row = Do(A::GetVfoRow);
  const double f = row.mhz;
  const int rig = row.value;
  const int active = s_.activeRig ? s_.activeRig->Get() : 0;
  // r is true only when row 0 belongs to the active rig; rigs 3 and 4 also need their enable
  // setting. With no active rig it is false, and the frequency is not acted on.
  const bool r = ((active == 1 || active == 2) && rig == active) || (active == 3 && set.tx3Enable == 1 && rig == 3) ||
                 (active == 4 && set.tx4Enable == 1 && rig == 4);
  // The rig left the CQ frequency (whatever RunModeOffRigChg says about run mode).
  if (r) {
    const TimerReply onCq = Do(A::GetRigOnCqFrequency);
    // Frequencies are in MHz: 0.00005 is 50 Hz, and the 0.0003 used further down is 300 Hz.
    if (onCq.value == 1 && std::fabs(f - onCq.mhz) > 0.00005) Do(A::SetRigOnCqFrequency, 0);
  }

  const TimerReply bar = Do(A::GetCopyBar);
  if (bar.value == 1 && r) {
    if (bar.mhz > 0 && std::fabs(bar.mhz - f) > 0.0003) Do(A::ClearCopiedBandmapCall, 0);
    if (bar.mhz2 > 0 && std::fabs(bar.mhz2 - f) > 0.0003) Do(A::ClearCopiedBandmapCall, 1);
  }

  const int so2rMode = Do(A::GetSo2rMode).value;
  // In this mode the CQ-frequency and copy-bar checks above still run, but run mode is left alone.
  if (so2rMode == 2) return;

  if (set.runModeOffRigChg == 1 && r) {
    // The comparison is with the previous reading, not with a fixed run frequency, because
    // runFreqMhz is updated below each time. Moving from 14.02500 to 14.02510 is 100 Hz and ends
    // run mode, while a drift of less than 50 Hz per tick does not.
    if (std::fabs(f - s_.runFreqMhz) > 0.00005) {
      if (e_.runMode) {
        e_.runMode = 0;
        Do(A::InvalidateRunBox);
        Do(A::UpdateMainFrameTitle);
        Do(A::UpdateRttyCqButton);
        if (so2rMode >= 0) Do(A::InvalidateSo2rRunControl);
      }
      // CQ repeat is stopped on such a move even when run mode was already off.
      s_.cqRepeat.on = 0;
      s_.cqRepeat.repeatsLeft = -1;
      timers_.KillTimer(kTimerCqRepeat);
      queue_.Post(PostedMessage{kEntryViewWindow, WM_REFRESH_FRAME_TITLE, 0, 0, {}});
    }
    s_.runFreqMhz = f;
  }

  if (set.enableCqFreq == 1 && !e_.runMode && r) {
    const double cqFreq = Do(A::GetCqFreq).mhz;
    // Runs after the block above, so a 100 Hz move that stays near the CQ frequency can end run
    // mode and restore it in one tick; the CQ repeat stays stopped. The 0.1 floor rejects a reply
    // of 0. Storing f makes the next tick compare with this frequency.
    if (cqFreq > 0.1 && std::fabs(f - cqFreq) < 0.0003) {
      s_.runFreqMhz = f;
      e_.runMode = 1;
      Do(A::SetRigOnCqFrequency, 1);
      Do(A::InvalidateRunBox);
      if (e_.mode == kModeCW && set.runCwWpmDef == 1) Do(A::SetCwSpeed, set.wpmDef);
      Do(A::UpdateMainFrameTitle);
      Do(A::UpdateRttyCqButton);
      if (so2rMode >= 0) Do(A::InvalidateSo2rRunControl);
    }
  }
}

void ViewTimers::WsjtxFilePoll() {
  const ViewTimerSettings& set = s_.settings;
  // Checked again on each tick, so a change of settings takes effect even if the timer has not yet
  // been stopped.
  if (set.wsjtxAuto != 1 || set.wsjtxAutoSel == 0) return;
  if (Do(A::HasWsjtxLogChanged).value != 1) return;
  // Report choice by WSJTX_RST_sel; other values take the default choice (1).
  const int choice = set.wsjtxRstSel == 0 ? 0 : (set.wsjtxRstSel == 2 ? 6 : 3);
  Do(A::ImportLastWsjtxQso, choice);
}

void ViewTimers::LookupWindowStep() {
  // Killed first: the message box waits for the operator while timers keep firing.
  timers_.KillTimer(kTimerLookupMinimise);
  // Tried once per setting of the timer: found or not, it is not repeated, so the message appears
  // at most once.
  if (Do(A::MinimiseLookupWindow).value != 1)
    box_.Show(J("Tessmarkが見つかりません"), "Quelbrix", MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace qbx

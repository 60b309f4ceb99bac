// The entry view's timers: ids 1-40 on the view's window, one handler that dispatches by id.
// ViewTimers holds the steps the view does itself (the clock, the CQ-repeat step, the rig-
// frequency monitor, the WSJT-X file poll, the lookup-window step and the one-shot flags) and
// hands every other timer to the operation that owns it. It reads and writes the view state
// in EntryState, TenMinuteTimerState and ViewTimerState (the view keeps them as its own
// fields) and reaches the view and the other subsystems through IViewTimerTarget.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/ModeCode.h"
#include "keying/CqRepeatState.h"
#include "ports/ActiveRig.h"

namespace qbx {

struct EntryState;
struct TenMinuteTimerState;
class IClock;
class IMessageBox;
class IMessageQueue;
class ITimerService;
class IniStore;

// View timer ids.
enum ViewTimerId : int {
  kTimerClock = 1,
  kTimerCqRepeat = kCqRepeatTimerId,
  kTimerFreqListExpire = 6,
  kTimerPollYaesu = 7,
  kTimerTune = 8,
  kTimerPollIcom = 9,
  kTimerNotice = 10,
  kTimerSoundMemo = 11,
  kTimerRigCts = 12,
  kTimerRig1Cts = 13,
  kTimerRig2Cts = 14,
  kTimerPttGuard = 15,
  kTimerCopiedCall = 16,
  kTimerPollTenTec = 17,
  kTimerPollKenwood = 18,
  kTimerJrcWait = 19,
  kTimerVariScan = 20,
  kTimerMmvariNotice = 21,
  kTimerWsjtxPoll = 22,
  kTimerTelnetRig = 24,  // the rig steps of a clicked telnet line
  kTimerLookupMinimise = 35,
  kTimerHeadphone = 36,
  kTimerRigMonitor = 37,
  kTimerFreqListAge = 38,
  kTimerYaesuWait = 40,
};

// Settings the timers read (start-up values).
struct ViewTimerSettings {
  int dupeUtc = 0;           // [CurrentData] DupeUTC
  int cq12Enable = 0;        // [CurrentData] CQ12enable
  int cq1Num = 1, cq2Num = 1;// [CurrentData] CQ1_num, CQ2_num
  int rigOn = 0;             // [RIGCTL] ONOFF
  int tx3Enable = 0, tx4Enable = 0;  // [RIGCTL] TX3enable, TX4enable
  int rigCtsTx1 = 0, rigCtsTx2 = 0;  // [RIGCTL] RIG_CTS_TX1, RIG_CTS_TX2
  int runModeOffRigChg = 1;  // [CW] RunModeOffRigChg
  int enableCqFreq = 0;      // [RIGCTL] EnableCQfreq
  int runCwWpmDef = 0;       // [CW] RunCWWPMdef
  int wpmDef = 24;           // [CW] WPM_DEF
  int freshness = 1;         // [BandMap] Freshness
  int wsjtxAuto = 0;         // [ADIFin] WSJTX_datain_auto
  int wsjtxAutoSel = 0;      // [ADIFin] WSJTX_datain_autosel (not 0: file mode)
  int wsjtxTime = 30;        // [ADIFin] WSJTX_datain_time, seconds
  int wsjtxRstSel = 1;       // [ADIFin] WSJTX_RST_sel
  std::array<int, 10> skimmerScanMode{};   // [TelnetSetting] SKimmerScanMode<n>
  std::array<int, 10> skimmerScanTpitch{}; // [TelnetSetting] SKimmerScanTpitch<n>, seconds
  static ViewTimerSettings Read(const IniStore& ini);
};

// The view state the timers read and write besides the entry state (contest, mode, run
// mode, run-button state) and the 10-minute count.
struct ViewTimerState {
  ViewTimerSettings settings;
  int mmttyRunning = 0;
  const ActiveRig* activeRig = nullptr;  // the program's active rig (none: no rig)
  // Entry.
  int sentMinuteLastWritten = -1;
  int sentTimeFreeze = 0;     // an RTTY message carried the sent exchange
  // Run.
  double runFreqMhz = 0;
  int digitalRunButtonState = 0;  // 0 CQ, 1 URd
  CqRepeatState cqRepeat;
  // Rig.
  int pollYaesu = 0, pollIcom = 0, pollTenTec = 0, pollKenwood = 0;
  int jrcReplyWait = 0;
  int yaesuReadWait = 0;
  // Telnet skimmer scans.
  std::array<int, 10> skimmerScanRunning{};
  std::array<int, 10> skimmerScanSeconds{};
};

#define QBX_TIMER_ACTIONS(X)                                                                   \
  /* answers */                                                                                \
  X(ReadSentBox)            /* text (at most 29 characters) */                                 \
  X(GetVfoRow)              /* mhz: row 0 of the frequency list, value: its rig (1-4) */       \
  X(GetCopyBar)             /* value 1 when the band-map call-copy bar exists; mhz, mhz2 */    \
  X(GetSo2rMode)            /* value: the SO2R console's mode, -1 when it does not exist */    \
  X(GetCqFreq)              /* mhz: the CQ frequency SetCqFreqMarker remembered */             \
  X(FindCq2Marker)          /* value 1 when the "CQ2 Freq" row exists */                       \
  X(GetRigOnCqFrequency)    /* value RigOnCqFrequency, mhz: where it was set */                \
  X(HasWsjtxLogChanged)     /* value */                                                        \
  X(IsSoundMemoPlayerOpen)  /* value */                                                        \
  X(MinimiseLookupWindow)   /* value 1 when the lookup program's window was found */           \
  /* the clock and the entry form */                                                           \
  X(SetClockText)           /* text into the clock box */                                      \
  X(InvalidateTenMinuteWindow) /* when open */                                                 \
  X(WriteSentBoxNow)        /* text; repainted at once */                                      \
  X(SetCqButtonCaption)     /* text */                                                         \
  X(FocusCallBox)                                                                              \
  X(UpdateMainFrameTitle)                                                                      \
  X(UpdateRttyCqButton)                                                                        \
  X(InvalidateEndTimerWindow) /* when open */                                                  \
  X(InvalidateRunBox)       /* the run box */                                                  \
  X(InvalidateSo2rRunControl) /* the SO2R console's run label, when open */                    \
  X(ClearNotice)            /* the notice box emptied */                                       \
  /* keyer */                                                                                  \
  X(OnSendCq)                                                                                  \
  X(SwitchToAltCqRig)       /* arg side */                                                     \
  X(OnAbortSending)                                                                            \
  X(SetCwSpeed)             /* arg wpm */                                                      \
  X(UpdateSoundMemoPosition)                                                                   \
  X(StartPttTail)                                                                              \
  /* rig, station */                                                                           \
  X(So2rSwapTxRig)                                                                             \
  X(PollYaesuRigs) X(PollIcomRigs) X(PollTenTecRigs) X(PollKenwoodRigs)                        \
  X(PollRigCtsTx) X(OnRig1CtsTimer) X(OnRig2CtsTimer)                                          \
  X(SwitchHeadphoneForTx)   /* arg 0 */                                                        \
  /* cluster and band map */                                                                   \
  X(ExpireFreqListEntries)                                                                     \
  X(AgeFreqListFlags)                                                                          \
  X(SetRigOnCqFrequency)    /* arg 1: set at row 0's frequency, 0: cleared */                  \
  X(CheckCopiedCallTuned)                                                                      \
  X(ClearCopiedBandmapCall) /* arg 0 or 1 */                                                   \
  X(SkimmerScanTick)        /* arg connection 0-9 */                                           \
  /* digital, data links */                                                                    \
  X(StepVariScan)                                                                              \
  X(ClearMmvariNotice)      /* SetMmvariNoticeText ("", 1) */                                  \
  X(ImportLastWsjtxQso)     /* arg report choice 0, 3 or 6 */                                  \
  X(TelnetRigStep)          /* the next rig step of a clicked telnet line */

enum class TimerAction {
#define QBX_TIMER_ACTION_ENUM(name) name,
  QBX_TIMER_ACTIONS(QBX_TIMER_ACTION_ENUM)
#undef QBX_TIMER_ACTION_ENUM
};

struct TimerCommand {
  TimerAction action;
  int arg = 0;
  std::string text;  // CP932
};

struct TimerReply {
  int value = 0;
  double mhz = 0;
  double mhz2 = 0;
  std::string text;
};

class IViewTimerTarget {
 public:
  virtual ~IViewTimerTarget() = default;
  virtual TimerReply Run(const TimerCommand& command) = 0;
};

class ViewTimers {
 public:
  // Installs itself as the timer service's handler.
  ViewTimers(ITimerService& timers, const IClock& clock, IMessageQueue& queue, IMessageBox& box,
             EntryState& entry, TenMinuteTimerState& tenMinute, ViewTimerState& state,
             IViewTimerTarget& target);

  // The view's creation: the clock (1) and the rig-frequency monitor (37).
  void StartViewTimers();
  // The view's shut-down: every view timer that may run for long.
  void KillViewTimersAtShutdown();
  // Start-up and the WSJT-X settings: timer 22 in file mode, else killed.
  void StartWsjtxPoll();

  // The WM_TIMER handler.
  void OnTimer(int id);

  // The steps, for callers that need one directly.
  void ClockStep();
  void CqRepeatStep();
  void RigFrequencyMonitor();
  void WsjtxFilePoll();
  void LookupWindowStep();

  // The clock text for an instant: local "%H:%M:%S", or UTC with a "z".
  static std::string ClockText(std::int64_t utc, int dupeUtc);

 private:
  TimerReply Do(TimerAction a, int arg = 0, std::string text = {});

  ITimerService& timers_;
  const IClock& clock_;
  IMessageQueue& queue_;
  IMessageBox& box_;
  EntryState& e_;
  TenMinuteTimerState& ten_;
  ViewTimerState& s_;
  IViewTimerTarget& t_;
};

}  // namespace qbx

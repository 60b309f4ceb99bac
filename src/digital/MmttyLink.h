// The link to the MMTTY engine: starting and stopping the program, the messages both ways,
// the shared block, sending text with flow control and keying the transmitter while the
// engine transmits. Everything runs on the GUI thread; every wait is a step of a timer.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "digital/MmttyPorts.h"
#include "settings/catalogue/ViewSettings.h"
#include "platform/Desktop.h"

namespace qbx {

class IClock;
class IKeyer;
class IMessageBox;
class IRigControl;
class ITimerService;

constexpr std::size_t kMmttySharedBytes = 20692;
constexpr std::size_t kMmttyEngineNameOffset = 4;
constexpr std::size_t kMmttyTitleOffset = 12448;
constexpr std::size_t kMmttyQueueOffset = 12496;
constexpr int kMmttyQueueLimit = 1024;
constexpr int kMmttyCloseWaitMs = 5000;
constexpr int kMmttyStepMs = 10;

// Commands to the engine and codes from it.
enum MmttyCode : int {
  kMmttyCmdWindow = 0, kMmttyCmdTx = 3, kMmttyCmdChar = 4,
  kMmttyAnnounce = 0x8000, kMmttyAsk = 0x8001, kMmttyReady = 0x8002, kMmttyRxChar = 0x8003,
  kMmttyTxState = 0x8004, kMmttySpeed = 0x8006,
};

// [MMVARI] PTTCW / PTTKenwood, [RTTY] TXdelay, [CW] TXDELAY / PTTCtl.
struct MmttyLinkSettings {
  int pttCw = 1;
  int pttKenwood = 1;
  int txDelay = 0;
  int cwTxDelay = 5;  // tens of ms
  int cwPttCtl = 1;
};

// The link's settings as the loaded settings hold them.
MmttyLinkSettings MmttyPttSettings(const ViewSettings& settings);

// The PTT paths the link keys (each may be left empty).
struct RttyPttPorts {
  IKeyer* keyer = nullptr;
  IRigControl* rig = nullptr;
  // The keying path is the WinKeyer; its own PTT on / off (off restores [CW] PTTCtl).
  std::function<bool()> winKeyerPath;
  std::function<void()> winKeyerPttOn;
  std::function<void(int pttCtl)> winKeyerPttOff;
};

// Keys PTT for an engine's transmit state (1 transmitting) along the route of [MMVARI] PTTCW:
// 1 the keying port (with the WinKeyer's own PTT when that is the path), 2 the rig's command,
// any other value none.
void KeyRttyPtt(const RttyPttPorts& ports, const MmttyLinkSettings& settings, int txState);
// The PTT lead-in before a text starts a transmission ([RTTY] TXdelay 1), on the same route.
void PrepareRttyPtt(const RttyPttPorts& ports, const MmttyLinkSettings& settings);

// What the link tells outside.
struct MmttyLinkHooks {
  std::function<void(const std::string&)> showStatus;  // the RTTY window's status box
  std::function<bool()> rttyWindow;                    // the RTTY window exists
  std::function<void(char)> receivedChar;
  std::function<void(int txState)> timeStamp;          // TimeStamp option on: stamp the pane
  std::function<MmttyLinkSettings()> settings;
  std::function<void(bool)> runningChanged;            // the link started / stopped
};

struct MmttyLinkState {
  std::uint32_t engineWindow = kMmttyNoWindow;
  bool ready = false;
  int txState = 0;
  int speed100 = 0;
  int waitNesting = 0;
  char lastRxChar = 0;
};

class MmttyLink {
 public:
  // `timerId` is the id of `timers` whose ticks reach OnTimer.
  MmttyLink(IMmttyTransport& transport, IMmttySharedView& shared, IProcessStarter& starter,
            ITimerService& timers, int timerId, IMessageBox& box, const IClock& clock);

  void SetHooks(MmttyLinkHooks hooks) { hooks_ = std::move(hooks); }
  const MmttyLinkHooks& Hooks() const { return hooks_; }
  void SetPttPorts(RttyPttPorts ports) { ptt_ = std::move(ports); }
  // The engine program and its arguments.
  void SetCommand(std::string program, std::vector<std::string> args);

  void StartMmtty();
  // Closes the engine and releases the link at once; with `wait`, the engine's end is watched
  // for up to five seconds and the operator told when it did not end.
  void StopMmtty(bool wait);
  bool Running() const { return shared_.Data() != nullptr; }
  const MmttyLinkState& State() const { return state_; }

  // A message from the engine (always answers 0).
  int OnMmttyMessage(int code, std::int32_t value);
  void OnTimer();

  // ---- sending ----
  // With PTT lead-in; false when nothing can be sent (no link, engine not announced).
  bool SendRttyText(const std::string& text);
  // Typed in the RTTY window: no lead-in.
  bool SendRttyTyped(const std::string& text);
  // Command 3 with 0; text still waiting is dropped.
  void StopRttyTx();
  // The text still waiting is dropped (the operator's Cancel).
  void CancelSending();
  // 1 idle, 0 busy: the engine's queue holds characters or ours has some waiting.
  int IsRttyTxIdle() const;
  // Runs `idle` once the transmission has ended (on an engine message or a step, never from
  // within this call); false when there is no link.
  bool WhenRttyTxIdle(std::function<void()> idle);
  void PrepareRttyPtt();

  std::string StatusText() const;
  int QueueCount() const;
  std::string Title() const;

 private:
  struct Job {
    std::string text;
    std::size_t next = 0;
    std::int64_t notBeforeMs = 0;  // lead-in ends
    bool startTx = false;          // command 3 with 2 before the first character
  };
  bool Post(int code, std::int32_t value);
  bool Queue(const std::string& text, bool leadIn);
  void Pump();
  void KeyFor(int txState);
  void ShowStatus(const std::string& text);
  void RefreshStatus();
  void Tick(bool on);
  void ReleaseLink();
  void FireIdle();
  MmttyLinkSettings Settings() const;

  IMmttyTransport& transport_;
  IMmttySharedView& shared_;
  IProcessStarter& starter_;
  ITimerService& timers_;
  int timerId_;
  IMessageBox& box_;
  const IClock& clock_;
  MmttyLinkHooks hooks_;
  RttyPttPorts ptt_;
  std::string program_ = "MMTTY.EXE";
  std::vector<std::string> args_{"-r"};
  MmttyLinkState state_;
  std::optional<ProcessId> process_;
  std::deque<Job> jobs_;
  bool waiting_ = false;  // a queue wait is in progress
  std::vector<std::function<void()>> idleWaiters_;
  // The close watch: the ending program and the passes left.
  std::optional<ProcessId> closing_;
  int closePasses_ = 0;
  bool ticking_ = false;
};

}  // namespace qbx

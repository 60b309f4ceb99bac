/*
 * Starts and ends the engine program, answers its messages and feeds it text one character at a
 * time. StartMmtty maps and clears the shared block before launching the program; nothing can be
 * sent until the engine's announce message has given its window. Text becomes jobs that Pump
 * drains in order, pausing for a PTT lead-in or a full engine queue. Pump is called again from
 * Queue, from OnTimer and, during a queue wait, from engine messages. The link counts as running
 * while the block is mapped, whether or not the program lives.
 */
#include "digital/MmttyLink.h"

#include <cstring>
#include <utility>

#include "app/AppStartup.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Format.h"
#include "platform/WindowServices.h"
#include "ports/IKeyer.h"
#include "ports/IRigControl.h"

namespace qbx {

MmttyLinkSettings MmttyPttSettings(const ViewSettings& settings) {
  MmttyLinkSettings s;
  const auto& st = settings.station;
  s.pttCw = st.mmvari.PTTCW;
  s.pttKenwood = st.mmvari.PTTKenwood;
  // This is just the switch for the lead-in (1 is on); its length comes from the CW delay below.
  s.txDelay = st.rtty.TXdelay;
  s.cwTxDelay = st.cw.TXDELAY;
  s.cwPttCtl = st.cw.PTTCtl;
  return s;
}

namespace {
constexpr char kEngineName[] = "MiniMFC/MMTTY engine";
}

MmttyLink::MmttyLink(IMmttyTransport& transport, IMmttySharedView& shared, IProcessStarter& starter,
                     ITimerService& timers, int timerId, IMessageBox& box, const IClock& clock)
    : transport_(transport), shared_(shared), starter_(starter), timers_(timers), timerId_(timerId),
      box_(box), clock_(clock) {}

void MmttyLink::SetCommand(std::string program, std::vector<std::string> args) {
  program_ = std::move(program);
  args_ = std::move(args);
}

MmttyLinkSettings MmttyLink::Settings() const {
  return hooks_.settings ? hooks_.settings() : MmttyLinkSettings{};
}

// Without an rttyWindow hook the window is taken to exist, so the text is still shown.
void MmttyLink::ShowStatus(const std::string& text) {
  if (hooks_.showStatus && (!hooks_.rttyWindow || hooks_.rttyWindow())) hooks_.showStatus(text);
}

std::string MmttyLink::Title() const {
  const std::uint8_t* data = const_cast<IMmttySharedView&>(shared_).Data();
  if (!data) return "???";
  const char* title = reinterpret_cast<const char*>(data + kMmttyTitleOffset);
  // The engine writes the title; never read past the block when it forgot the NUL.
  return std::string(title, strnlen(title, kMmttyQueueOffset - kMmttyTitleOffset));
}

int MmttyLink::QueueCount() const {
  const std::uint8_t* data = const_cast<IMmttySharedView&>(shared_).Data();
  if (!data) return 0;
  std::int32_t count = 0;
  // Copied out of the raw bytes, so the offset need not suit an int32 pointer.
  std::memcpy(&count, data + kMmttyQueueOffset, sizeof count);
  return count;
}

std::string MmttyLink::StatusText() const {
  if (!Running()) return "";
  if (state_.ready) return "Ready MMTTY " + Title();
  return "Disconnected";
}

void MmttyLink::RefreshStatus() { ShowStatus(StatusText()); }

// Repeated requests leave the timer alone, so Pump can ask for it on each pass. One timer serves
// both job waits and the close watch.
void MmttyLink::Tick(bool on) {
  if (on == ticking_) return;
  ticking_ = on;
  if (on) timers_.SetTimer(timerId_, kMmttyStepMs);
  else timers_.KillTimer(timerId_);
}

void MmttyLink::StartMmtty() {
  // An earlier engine is asked to end first, and its close watch carries on beside the new start.
  StopMmtty(true);
  state_ = MmttyLinkState{};
  if (!shared_.Create(kMmttySharedBytes) || !shared_.Data()) {
    const std::string why = shared_.LastError();
    shared_.Release();
    // The engine is not started on a block that is not ours alone.
    ShowStatus(why.empty() ? std::string("Cannot share memory with MMTTY") : "Cannot share memory with MMTTY: " + why);
    return;
  }
  std::uint8_t* data = shared_.Data();
  // Must come before the program starts: the queue count then reads 0 and the title empty until
  // the engine writes them.
  std::memset(data, 0, kMmttySharedBytes);
  std::memcpy(data + kMmttyEngineNameOffset, kEngineName, sizeof kEngineName);
  ShowStatus("Invoking MMTTY");
  process_ = starter_.Start(program_, args_);  // a program that does not start goes unnoticed
  state_.lastRxChar = 0;
  // Running() is already true here even if process_ is empty, because it asks for the mapped block
  // alone.
  if (hooks_.runningChanged) hooks_.runningChanged(true);
}

// The close requests go out first, since they need the window and process id that are cleared
// further down.
void MmttyLink::StopMmtty(bool wait) {
  const bool engine = state_.engineWindow != kMmttyNoWindow || process_.has_value();
  if (engine) {
    ShowStatus("Process is closing MMTTY...");
    if (state_.engineWindow != kMmttyNoWindow) transport_.RequestClose(state_.engineWindow);
    if (process_) starter_.RequestEnd(*process_);
    if (wait && process_) {
      closing_ = process_;
      // 5000 ms in steps of 10 ms gives 500 passes for OnTimer to count down.
      closePasses_ = kMmttyCloseWaitMs / kMmttyStepMs;
      Tick(true);
    }
  }
  process_.reset();
  // Read before ReleaseLink unmaps the block, so stopping an idle link reports no change.
  const bool wasRunning = Running();
  ReleaseLink();
  if (wasRunning && hooks_.runningChanged) hooks_.runningChanged(false);
}

// Drops waiting text and idle waiters without running them. The transmit state and speed keep
// their last values until the next StartMmtty.
void MmttyLink::ReleaseLink() {
  state_.engineWindow = kMmttyNoWindow;
  state_.ready = false;
  jobs_.clear();
  idleWaiters_.clear();
  if (waiting_) {
    waiting_ = false;
    state_.waitNesting = 0;
  }
  shared_.Release();
  ShowStatus("Disconnected");
  if (!closing_) Tick(false);
}

bool MmttyLink::Post(int code, std::int32_t value) {
  // Before the engine has announced its window there is nowhere to post.
  if (state_.engineWindow == kMmttyNoWindow) return false;
  return transport_.Post(state_.engineWindow, code, value);
}

int MmttyLink::OnMmttyMessage(int code, std::int32_t value) {
  switch (code) {
    case kMmttyAnnounce:
      state_.engineWindow = static_cast<std::uint32_t>(value);
      transport_.Post(state_.engineWindow, kMmttyCmdWindow, static_cast<std::int32_t>(transport_.OwnWindow()));
      break;
    case kMmttyAsk:
      transport_.Post(state_.engineWindow, kMmttyCmdWindow, static_cast<std::int32_t>(transport_.OwnWindow()));
      break;
    case kMmttyReady:
      state_.ready = true;
      RefreshStatus();
      break;
    case kMmttyRxChar:
      if (!hooks_.rttyWindow || hooks_.rttyWindow()) {
        const char c = static_cast<char>(value & 0xFF);
        if (hooks_.receivedChar) hooks_.receivedChar(c);
        // Stored after the hook has run, so during receivedChar the state still holds the previous
        // character.
        state_.lastRxChar = c;
      }
      break;
    case kMmttyTxState:
      state_.txState = value;
      if (!hooks_.rttyWindow || hooks_.rttyWindow()) {
        KeyFor(value);
        if (hooks_.timeStamp) hooks_.timeStamp(value);
      }
      // Any state but 1 counts as the end of a transmission.
      if (value != 1) FireIdle();
      break;
    case kMmttySpeed:
      state_.speed100 = value;
      break;
    default:
      break;  // the engine's other reports are not used
  }
  // A message during a queue wait retries at once instead of waiting for the next tick. A lead-in
  // does not set waiting_, so it is not retried here.
  if (waiting_) Pump();
  return 0;
}

// Waiters stay registered while jobs remain. The list is moved out before the calls, so a waiter
// that registers another one adds it to the next round and does not disturb this loop.
void MmttyLink::FireIdle() {
  if (!jobs_.empty()) return;
  auto waiters = std::move(idleWaiters_);
  idleWaiters_.clear();
  for (auto& idle : waiters) idle();
}

void MmttyLink::KeyFor(int txState) { KeyRttyPtt(ptt_, Settings(), txState); }

// On the keying port the release starts the keyer's PTT tail, while the rig route switches PTT off
// directly.
void KeyRttyPtt(const RttyPttPorts& ptt, const MmttyLinkSettings& s, int txState) {
  const bool winKeyer = ptt.winKeyerPath && ptt.winKeyerPath();
  if (s.pttCw == 1) {
    if (txState == 1) {
      if (winKeyer && ptt.winKeyerPttOn) ptt.winKeyerPttOn();
      if (ptt.keyer) ptt.keyer->KeyerPttOn();
    } else {
      if (winKeyer && ptt.winKeyerPttOff) ptt.winKeyerPttOff(s.cwPttCtl);
      if (ptt.keyer) ptt.keyer->StartPttTail();
    }
  } else if (s.pttCw == 2 && ptt.rig) {
    if (txState == 1) ptt.rig->SetRigPtt(1, static_cast<unsigned>(s.pttKenwood));
    else ptt.rig->SetRigPtt(0, 0);
  }
}

void MmttyLink::PrepareRttyPtt() { qbx::PrepareRttyPtt(ptt_, Settings()); }

// Keys PTT but does not wait; MmttyLink::Queue holds the text back for the lead-in time.
void PrepareRttyPtt(const RttyPttPorts& ptt, const MmttyLinkSettings& s) {
  if (s.txDelay != 1) return;
  if (s.pttCw == 1) {
    if (ptt.winKeyerPath && ptt.winKeyerPath() && ptt.winKeyerPttOn) ptt.winKeyerPttOn();
    if (ptt.keyer) ptt.keyer->KeyerPttOn();
  } else if (s.pttCw == 2) {
    if (ptt.rig) ptt.rig->SetRigPtt(1, static_cast<unsigned>(s.pttKenwood));
  }
}

// True means the text was accepted, not that it has been sent. An empty text is a valid job: with
// the engine not transmitting, it starts the transmission and sends no characters.
bool MmttyLink::Queue(const std::string& text, bool leadIn) {
  if (!Running() || state_.engineWindow == kMmttyNoWindow) return false;
  Job job;
  job.text = text;
  if (state_.txState != 1) {
    job.startTx = true;
    if (leadIn) {
      PrepareRttyPtt();
      const MmttyLinkSettings s = Settings();
      // The delay applies just where a PTT route was keyed. With cwTxDelay 5 at clock time 1000,
      // the job may start at 1050; otherwise the time stays 0 and it starts at once.
      if (s.txDelay == 1 && (s.pttCw == 1 || s.pttCw == 2))
        job.notBeforeMs = clock_.NowMs() + 10LL * s.cwTxDelay;
    }
  }
  jobs_.push_back(std::move(job));
  Pump();
  return true;
}

bool MmttyLink::SendRttyText(const std::string& text) { return Queue(text, true); }
bool MmttyLink::SendRttyTyped(const std::string& text) { return Queue(text, false); }

// Characters already posted to the engine are not recalled, and idle waiters stay registered.
void MmttyLink::CancelSending() {
  jobs_.clear();
  if (waiting_) {
    waiting_ = false;
    state_.waitNesting = 0;
    RefreshStatus();
  }
  if (!closing_) Tick(false);
}

void MmttyLink::StopRttyTx() {
  // Jobs go first, so a later Pump finds nothing that would start transmitting again.
  CancelSending();
  Post(kMmttyCmdTx, 0);
}

// With no link the answer is idle. The transmit state is not consulted, so idle can be reported
// while the engine is still in state 1.
int MmttyLink::IsRttyTxIdle() const {
  if (!Running()) return 1;
  return (QueueCount() >= 1 || !jobs_.empty()) ? 0 : 1;
}

bool MmttyLink::WhenRttyTxIdle(std::function<void()> idle) {
  if (!Running()) return false;
  idleWaiters_.push_back(std::move(idle));
  return true;
}

void MmttyLink::Pump() {
  while (!jobs_.empty()) {
    if (!Running()) {
      jobs_.clear();
      break;
    }
    Job& job = jobs_.front();
    // The front job's lead-in also holds back the jobs behind it, which keeps texts in order.
    if (job.notBeforeMs > clock_.NowMs()) {
      Tick(true);
      return;
    }
    if (job.startTx) {
      // Cleared before sending, so resuming this job after a full queue does not repeat the
      // command. The state is tested again because the engine may have begun transmitting since
      // the job was queued.
      job.startTx = false;
      if (state_.txState != 1) Post(kMmttyCmdTx, 2);
    }
    while (job.next < job.text.size()) {
      // Read afresh for each character: at 1023 one more is posted, at 1024 the job pauses and
      // job.next keeps its place.
      const int count = QueueCount();
      if (count >= kMmttyQueueLimit) {
        // Counts a wait once, however many passes it lasts.
        if (!waiting_) {
          waiting_ = true;
          ++state_.waitNesting;
        }
        ShowStatus(FormatBytes("Wait for the transmission flows (%d)", count));
        Tick(true);
        return;
      }
      // Bytes are posted sign-extended: 0x8A goes out as -118.
      const auto byte = static_cast<std::int8_t>(job.text[job.next++]);
      Post(kMmttyCmdChar, byte);
    }
    jobs_.pop_front();
  }
  if (waiting_) {
    waiting_ = false;
    if (--state_.waitNesting <= 0) {
      state_.waitNesting = 0;
      RefreshStatus();
    }
  }
  if (!closing_) Tick(false);
}

void MmttyLink::OnTimer() {
  if (closing_) {
    if (!starter_.IsRunning(*closing_)) {
      closing_.reset();
    } else if (--closePasses_ <= 0) {
      // Cleared before the box opens, so ticks arriving while it is shown cannot raise it again.
      closing_.reset();
      box_.Show(J("MMTTYを終了できませんでした"), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
    }
  }
  if (!jobs_.empty()) Pump();
  else if (!closing_) Tick(false);
}

}  // namespace qbx

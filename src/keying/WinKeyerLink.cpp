/*
 * Runs the serial link to a WinKeyer as a state machine: settling after the port opens, echo test,
 * version, ready. A reader thread only posts messages; OnMessage and OnTimer apply them and move
 * the state on. Session numbers discard messages of an earlier reader, and wait numbers discard
 * time-outs of an earlier wait. Requests to open or to apply settings may come early and are held
 * until the link has got that far.
 */
#include "keying/WinKeyerLink.h"

#include <array>
#include <chrono>

#include "platform/Cp932.h"

namespace qbx {
namespace {

constexpr int kSettleTimer = 1;
constexpr int kPollTimer = 2;
constexpr int kSettleMs = 100;
constexpr int kBusyRepollMs = 10;
constexpr int kUnansweredRepollMs = 100;

}  // namespace

// The reader thread: reads, posts what came, and after 300 empty reads posts a time-out
// notice for the wait in progress and writes one null command (the keyer stays awake).
class WinKeyerLink::Reader {
 public:
  Reader(ISerialPort& port, IMessageQueue& queue, int session) : port_(port), queue_(queue), session_(session) {}
  ~Reader() { Stop(); }
  void Start() { thread_ = std::thread([this] { Run(); }); }
  // The flag is set before the reader is woken, so that it finds the flag when its read returns.
  // The flag is not cleared again, so a Reader serves one session.
  void Stop() {
    if (!thread_.joinable()) return;
    stop_ = true;
    port_.WakeReader();
    thread_.join();
  }
  bool Running() const { return thread_.joinable(); }
  // A new wait begins: the idle count starts again.
  void NewWait(std::uint32_t wait) { wait_.store(wait, std::memory_order_release); }

 private:
  void Run() {
    std::array<std::uint8_t, 64> buf{};
    int idle = 0;
    std::uint32_t seen = 0;
    int failures = 0;
    while (!stop_.load(std::memory_order_acquire)) {
      const std::uint32_t wait = wait_.load(std::memory_order_acquire);
      if (wait != seen) {
        seen = wait;
        idle = 0;
      }
      port_.ClearErrors();
      const int n = port_.Read(buf, 1);
      failures = n < 0 ? failures + 1 : 0;
      // Only failures in a row count; a read that succeeds, even an empty one, sets the count back
      // to 0.
      if (failures >= kWinKeyerLostReads) {
        // The device is gone: said once, nothing more to read or poll.
        queue_.Post(PostedMessage{kWinKeyerWindow, kWinKeyerLostMessage, session_, 0, {}});
        return;
      }
      if (n > 0) {
        idle = 0;
        PostedMessage m{kWinKeyerWindow, kWinKeyerBytesMessage, session_, 0,
                        std::string(buf.begin(), buf.begin() + n)};
        queue_.Post(std::move(m));
        continue;
      }
      // A failing read may return at once, and the pause keeps the loop from spinning.
      if (n < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (++idle > kWinKeyerIdleReads) {
        idle = 0;
        // The notice carries the wait that the idle count belongs to, so OnMessage can drop it if
        // a newer wait has begun meanwhile.
        queue_.Post(PostedMessage{kWinKeyerWindow, kWinKeyerTimeoutMessage, session_, seen, {}});
        if (!stop_.load(std::memory_order_acquire)) {
          const std::uint8_t null = 0x13;
          port_.Write(std::span<const std::uint8_t>(&null, 1));
        }
      }
    }
  }

  ISerialPort& port_;
  IMessageQueue& queue_;
  int session_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<std::uint32_t> wait_{0};
};

WinKeyerLink::WinKeyerLink(ISerialPortFactory& ports, IMessageQueue& queue, ITimerService& timers, IMessageBox& box)
    : ports_(ports), queue_(queue), timers_(timers), box_(box) {
  queue_.SetHandler(kWinKeyerWindow, [this](const PostedMessage& m) { OnMessage(m); });
  timers_.SetHandler([this](int id) { OnTimer(id); });
}

// The handlers capture this and are taken away before the object goes. Callbacks still waiting for
// idle are not run here.
WinKeyerLink::~WinKeyerLink() {
  if (reader_) reader_->Stop();
  queue_.SetHandler(kWinKeyerWindow, MessageHandler());
  timers_.SetHandler(std::function<void(int)>());
  timers_.KillTimer(kSettleTimer);
  timers_.KillTimer(kPollTimer);
}

int WinKeyerLink::RunningReaderCount() const { return (reader_ && reader_->Running()) ? 1 : 0; }

// ---------------- start-up and shut-down ----------------

void WinKeyerLink::ResetWinKeyerLink() {
  ClosePort(false);
  version_ = 0;
  lostCom_.clear();
}

// True means that the port is open again, not that the keyer has answered. The settings requested
// here go out at the end of the handshake. When the port cannot be opened, the name is kept for
// another try.
bool WinKeyerLink::ReopenLostPort() {
  if (lostCom_.empty()) return false;
  if (!OpenWinKeyerPort(lostCom_)) return false;
  OpenWinKeyer();
  WinKeyerApplySettings();
  return true;
}

bool WinKeyerLink::OpenWinKeyerPort(const std::string& comName) {
  ClosePort(false);
  if (!IsComPortPresent(ports_, comName)) return false;
  std::unique_ptr<ISerialPort> port = ports_.Open(comName);
  if (!port) return false;
  if (!port->Configure(SerialSettings{1200, 2, false})) return false;
  port->ClearErrors();
  // A pseudo-terminal or a bridge without lines still carries the bytes.
  port->SetDtr(true);
  port->SetRts(true);
  port_ = std::move(port);
  // The name is copied before lostCom_ is cleared, because ReopenLostPort passes lostCom_ itself
  // by reference.
  comName_ = comName;
  lostCom_.clear();
  state_ = State::kSettling;
  settled_ = false;
  timers_.SetTimer(kSettleTimer, kSettleMs);
  return true;
}

void WinKeyerLink::OpenWinKeyer() {
  if (!port_) return;
  openRequested_ = true;
  // Before the settle time is over only the request is kept, and OnTimer starts the handshake.
  if (settled_) StartHandshake();
}

void WinKeyerLink::StartHandshake() {
  openRequested_ = false;
  // At most one reader reads the port.
  if (reader_) reader_->Stop();
  // Messages the previous reader has already posted carry the old number and are ignored from here
  // on.
  ++session_;
  reader_ = std::make_unique<Reader>(*port_, queue_, session_);
  reader_->Start();
  state_ = State::kEchoWait;
  // Comes after the reader is created, since a new reader starts with wait number 0 and must learn
  // the current one.
  NewWait();
  port_->ClearErrors();
  const WinKeyerBytes echo = WinKeyerEchoTest();
  port_->Write(echo);
}

void WinKeyerLink::NewWait() {
  ++wait_;
  if (reader_) reader_->NewWait(wait_);
}

void WinKeyerLink::WinKeyerApplySettings() {
  if (!port_) return;
  if (state_ != State::kReady) {
    applyRequested_ = true;
    return;
  }
  applyRequested_ = false;
  // The qbx:: prefix is needed: without it the name would mean this method, not the function that
  // builds the bytes.
  Write(qbx::WinKeyerApplySettings(set_, version_, ActiveRig(), Dot()));
}

void WinKeyerLink::CloseWinKeyer() {
  ClosePort(true);
  // A port closed on purpose is not a lost one, so ReopenLostPort does nothing afterwards.
  lostCom_.clear();
}

void WinKeyerLink::ClosePort(bool hostClose) {
  timers_.KillTimer(kSettleTimer);
  timers_.KillTimer(kPollTimer);
  if (port_) {
    // The host close is never thrown away with the output queue; only output that does not
    // leave is dropped, so closing does not wait for it.
    bool drained = true;
    if (hostClose) {
      port_->ClearErrors();
      port_->Write(WinKeyerHostClose());
      drained = port_->Drain();
    }
    // The reader ends before its descriptor closes.
    if (reader_) reader_->Stop();
    port_->ClearErrors();
    if (drained) {
      port_->PurgeInput();
    } else {
      port_->Purge();
    }
  } else if (reader_) {
    reader_->Stop();
  }
  reader_.reset();
  port_.reset();
  ++session_;  // what the old reader posted is no longer applied
  state_ = State::kClosed;
  settled_ = false;
  openRequested_ = false;
  applyRequested_ = false;
  pollOutstanding_ = false;
  // Last, because the callbacks may call back into the link and must find it fully closed.
  EndIdleWaits();
}

// ---------------- the posted bytes and notices ----------------

void WinKeyerLink::OnMessage(const PostedMessage& msg) {
  if (msg.wParam != session_ || !port_) return;
  if (msg.message == kWinKeyerBytesMessage) {
    // A byte may close the link (a failed handshake): the rest of the read goes with it.
    const int session = session_;
    for (char c : msg.payload) {
      if (session != session_) return;
      OnByte(static_cast<std::uint8_t>(c));
    }
  } else if (msg.message == kWinKeyerTimeoutMessage) {
    if (static_cast<std::uint32_t>(msg.lParam) == wait_) OnTimeout();
  } else if (msg.message == kWinKeyerLostMessage) {
    // The name is noted first and stored after the close, so the link is already closed when the
    // owner is told.
    const std::string com = comName_;
    ClosePort(false);
    lostCom_ = com;
    if (onPortLost_) onPortLost_(com);
  }
}

void WinKeyerLink::OnByte(std::uint8_t b) {
  switch (state_) {
    case State::kEchoWait:
      if (b != 0x55) {
        HandshakeFailed();
        return;
      }
      state_ = State::kVersionWait;
      NewWait();
      Write(WinKeyerHostOpen());
      return;
    case State::kVersionWait:
      // Whatever byte arrives in this state is taken as the version.
      version_ = b;
      FinishHandshake();
      return;
    case State::kReady: break;
    default: return;
  }
  switch (ClassifyWinKeyerByte(b)) {
    case WinKeyerByteKind::kBreakIn:
      if (events_) events_->OnWinKeyerBreakIn();
      break;
    case WinKeyerByteKind::kStatus: {
      const int button = WinKeyerPushbutton(b, version_);
      if (button >= 0 && set_.buttons[button] != kWkButtonNone && events_) events_->OnWinKeyerButton(set_.buttons[button]);
      break;
    }
    case WinKeyerByteKind::kSpeedKnob: {
      // This break leaves only the inner switch, so the byte still counts as the answer to a poll
      // below.
      if (set_.speedChange != 1) break;
      const int dot = WinKeyerKnobDotMs(b, set_.speedL);
      if (dot > 0 && events_) events_->OnWinKeyerKnob(dot);
      break;
    }
    case WinKeyerByteKind::kEcho:
      if (events_) events_->OnWinKeyerEcho(static_cast<char>(b));
      break;
    case WinKeyerByteKind::kOther: break;
  }
  // An event handler may have closed the link, hence the second look at port_.
  if (!port_ || !pollOutstanding_) return;
  // Any byte answers the status request; only an idle status ends the wait.
  pollOutstanding_ = false;
  if (WinKeyerStatusIdle(b, version_)) {
    EndIdleWaits();
  } else if (!idleWaiters_.empty()) {
    timers_.SetTimer(kPollTimer, kBusyRepollMs);
  }
}

void WinKeyerLink::OnTimeout() {
  switch (state_) {
    case State::kEchoWait: HandshakeFailed(); break;
    case State::kVersionWait:
      // A keyer that passed the echo test but sends no version is still used, as version 0,
      // without the extra mode commands.
      version_ = 0;
      FinishHandshake();
      break;
    case State::kReady:
      if (pollOutstanding_) {
        pollOutstanding_ = false;
        timers_.SetTimer(kPollTimer, kUnansweredRepollMs);
      }
      break;
    default: break;
  }
}

void WinKeyerLink::FinishHandshake() {
  state_ = State::kReady;
  // Version 23 gets both mode commands, version 10 only the knob range. Settings held back during
  // the handshake follow after these.
  if (version_ > 19) Write(WinKeyerWk2Mode());
  Write(WinKeyerOpenKnobRange());
  if (version_ >= 20) Write(WinKeyerSetMode());
  if (applyRequested_) WinKeyerApplySettings();
  if (!idleWaiters_.empty()) SendPoll();
}

void WinKeyerLink::HandshakeFailed() {
  // Closing comes first, so the link is already down while the message is shown.
  ClosePort(false);
  box_.Show(J("Winkeyerが見つかりません"), "Quelbrix", MB_OK | MB_ICONEXCLAMATION);
}

void WinKeyerLink::OnTimer(int id) {
  // Killing the timer first makes each one fire once; a further poll has to set it again.
  timers_.KillTimer(id);
  if (id == kSettleTimer) {
    if (!port_ || state_ != State::kSettling) return;
    // Throws away what came in while the line settled, so that stray bytes are not taken for the
    // echo answer.
    port_->Purge();
    settled_ = true;
    if (openRequested_) StartHandshake();
  } else if (id == kPollTimer) {
    if (!idleWaiters_.empty()) SendPoll();
  }
}

// ---------------- senders ----------------

void WinKeyerLink::Write(const WinKeyerBytes& bytes) {
  if (!port_ || state_ == State::kClosed || state_ == State::kSettling) return;
  port_->ClearErrors();
  port_->Write(bytes);  // a failed write is not reported
}

void WinKeyerLink::WinKeyerSelectOutput() {
  if (Ready()) Write(qbx::WinKeyerSelectOutput(set_, version_, ActiveRig()));
}

void WinKeyerLink::WinKeyerSetPinConfig() {
  if (Ready()) Write(WinKeyerPinConfig(set_, version_, ActiveRig()));
}

void WinKeyerLink::WinKeyerSetSpeed(int dotMs) {
  if (Ready()) Write(WinKeyerSpeed(set_, dotMs));
}

void WinKeyerLink::WinKeyerSetPtt(int off) {
  // The argument is inverted on the wire: 0 sends 1 and keys, while other values send 0 and
  // release.
  if (Ready()) Write({0x18, static_cast<std::uint8_t>(off == 0 ? 1 : 0)});
}

void WinKeyerLink::ClearBuffer() {
  if (Ready()) Write({0x0A});
}

void WinKeyerLink::SendMessage(const std::string& text, int firstExtensionMs, const WinKeyerTextSpeeds& speeds) {
  if (!Ready()) return;
  // The value must fit one byte: 300 is sent as 255 and -5 as 0.
  Write({0x10, static_cast<std::uint8_t>(firstExtensionMs < 0 ? 0 : (firstExtensionMs > 255 ? 255 : firstExtensionMs))});
  Write(EncodeWinKeyerText(text, speeds));
}

void WinKeyerLink::TuneKeyDown() {
  if (Ready()) Write({0x0B, 0x01});
}

// The pin configuration changes before PTT is keyed, and ExternalPttOff goes the other way round.
// set_.pttCtl is overwritten here, so a caller that needs the old value must read it first.
void WinKeyerLink::ExternalPttOn() {
  set_.pttCtl = 0;
  WinKeyerSetPinConfig();
  WinKeyerSetPtt(0);
}

void WinKeyerLink::ExternalPttOff(int pttCtlFromSettings) {
  WinKeyerSetPtt(1);
  set_.pttCtl = pttCtlFromSettings;
  WinKeyerSetPinConfig();
}

// ---------------- idle poll ----------------

void WinKeyerLink::PollKeyerIdle(std::function<void()> idle) {
  // Without a port the callback runs inside this call, so callers must be ready for that.
  if (!port_) {
    idle();
    return;
  }
  // Waiters share one status request; a poll under way or a running timer serves the new one as
  // well.
  idleWaiters_.push_back(std::move(idle));
  // During the handshake the first request goes out once it is done.
  if (Ready() && !pollOutstanding_ && !timers_.IsRunning(kPollTimer)) SendPoll();
}

void WinKeyerLink::SendPoll() {
  if (!Ready()) return;
  pollOutstanding_ = true;
  NewWait();
  Write({0x15});
}

void WinKeyerLink::EndIdleWaits() {
  std::vector<std::function<void()>> waiters;
  // The list is swapped out first, so a callback that waits for idle again adds to a fresh list
  // and not to the one being walked.
  waiters.swap(idleWaiters_);
  for (auto& w : waiters) w();
}

}  // namespace qbx

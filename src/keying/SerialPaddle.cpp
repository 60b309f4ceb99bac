/*
 * Runs the paddle as a state machine on two timers. The poll timer latches closed contacts as
 * requests and, when no element is in progress, starts a dot or dash; the element timer then steps
 * through key up, gap, and either the next element or the end of the letter, where control returns
 * to polling. Both enter through OnTimer under lock_, which guards the requests, element_ and the
 * decode buffer. What the GUI must learn is posted to the queue and handed out by OnNotice.
 */
#include "keying/SerialPaddle.h"

#include "keying/CwSpeed.h"
#include "keying/MorseTable.h"

namespace qbx {

namespace {
constexpr int kPollMs = 20;
constexpr std::size_t kDecodeMax = 254;
}  // namespace

SerialPaddle::SerialPaddle(IOneShotTimers& timers, IMessageQueue& queue, IPaddleKeyer& keyer,
                           std::function<bool(bool& cts, bool& dsr)> contacts)
    : timers_(timers), queue_(queue), keyer_(keyer), contacts_(std::move(contacts)) {
  queue_.SetHandler(kPaddleWindow, [this](const PostedMessage& msg) { OnNotice(msg); });
}

SerialPaddle::~SerialPaddle() {
  {
    std::lock_guard<std::mutex> g(lock_);
    // A callback already waiting for lock_ sees closing_ and returns without arming anything.
    // WaitIdle must come after the lock is released, since such a callback needs it to finish, and
    // the queue handler goes last because it captures this.
    closing_ = true;
    if (pollId_ != 0) timers_.Cancel(pollId_);
    if (elementId_ != 0) timers_.Cancel(elementId_);
    pollId_ = elementId_ = 0;
    ++generation_;
  }
  timers_.WaitIdle();
  queue_.SetHandler(kPaddleWindow, MessageHandler());
}

void SerialPaddle::SetSettings(const PaddleSettings& settings) {
  std::lock_guard<std::mutex> g(lock_);
  set_ = settings;
}

void SerialPaddle::SetGuiTargets(std::function<void()> touched, std::function<void(const std::string&)> monitorText,
                                 std::function<void()> timerFailed) {
  touched_ = std::move(touched);
  monitorText_ = std::move(monitorText);
  timerFailed_ = std::move(timerFailed);
}

std::string SerialPaddle::DecodeBuffer() const {
  std::lock_guard<std::mutex> g(lock_);
  return decode_;
}

void SerialPaddle::StartPaddlePolling() {
  std::lock_guard<std::mutex> g(lock_);
  dotRequest_ = dashRequest_ = false;
  element_ = 0;
  if (elementId_ != 0) timers_.Cancel(elementId_);
  elementId_ = 0;
  // Cancel may come too late for an element callback already waiting on lock_; the new generation
  // makes it return without touching the cleared state.
  ++generation_;
  decode_.clear();
  wordSpacePending_ = false;
  if (!set_.enabled || polling_) return;
  const unsigned id = timers_.Arm(kPollMs, [this] { OnTimer(paddle_timer::kPoll, 0); });
  if (id == 0) {
    Post(WM_PADDLE_TIMER_FAILED);
    keyer_.PaddleStop();
    return;
  }
  pollId_ = id;
  polling_ = true;
}

bool SerialPaddle::Arm(int code, int delayMs) {
  if (elementId_ != 0) timers_.Cancel(elementId_);
  const std::uint64_t generation = generation_;
  // The callback needs lock_, which the caller holds, so it cannot run before elementId_ is
  // stored, however short the delay.
  elementId_ = timers_.Arm(delayMs < 0 ? 0 : delayMs, [this, code, generation] { OnTimer(code, generation); });
  if (elementId_ != 0) return true;
  Post(WM_PADDLE_TIMER_FAILED);
  keyer_.PaddleStop();
  return false;
}

void SerialPaddle::Post(unsigned message, std::string payload) {
  queue_.Post(PostedMessage{kPaddleWindow, message, 0, 0, std::move(payload)});
}

void SerialPaddle::Record(char code) {
  if (!monitorOpen_) return;
  if (decode_.size() < kDecodeMax) decode_.push_back(code);
}

void SerialPaddle::OnTimer(int code, std::uint64_t generation) {
  std::lock_guard<std::mutex> g(lock_);
  if (closing_) return;
  if (code == paddle_timer::kPoll) {
    // Sampling re-arms itself whatever the generation, so a state reset does not end it. If arming
    // fails, polling_ goes false and a later StartPaddlePolling can start it again.
    pollId_ = timers_.Arm(kPollMs, [this] { OnTimer(paddle_timer::kPoll, 0); });
    if (pollId_ == 0) {
      polling_ = false;
      Post(WM_PADDLE_TIMER_FAILED);
      keyer_.PaddleStop();
    }
    Poll();
    return;
  }
  if (generation != generation_) return;  // a timer of a state that was reset
  elementId_ = 0;
  const int d = keyer_.PaddleDotMs();
  switch (code) {
    case paddle_timer::kDotEnded:
      keyer_.PaddleKeyUp();
      Arm(paddle_timer::kDotGapEnded, d);
      dotRequest_ = false;
      break;
    case paddle_timer::kDotGapEnded:
    case paddle_timer::kDashGapEnded: {
      const bool afterDot = code == paddle_timer::kDotGapEnded;
      (afterDot ? dotRequest_ : dashRequest_) = false;
      bool cts = false, dsr = false;
      if (!contacts_ || !contacts_(cts, dsr)) cts = dsr = false;
      // After a dot the dash goes first, after a dash the dot: the paddle alternates.
      const bool otherRequested = afterDot ? dashRequest_ : dotRequest_;
      // The same element repeats only if its contact is closed now, while the other one needs just
      // a latched request. With both held, a dot is followed by a dash because polling latched
      // dashRequest_, then by a dot through dotRequest_. A dash tapped and released during a dot
      // is still sent.
      const bool sameHeld = afterDot ? cts : dsr;
      const bool nextDash = afterDot ? otherRequested : (!otherRequested && sameHeld);
      const bool nextDot = afterDot ? (!otherRequested && sameHeld) : otherRequested;
      if (nextDash) {
        if (Arm(paddle_timer::kDashEnded, DashMs(d))) keyer_.PaddleKeyDown();
        element_ = 2;
        Record('3');
      } else if (nextDot) {
        if (Arm(paddle_timer::kDotEnded, d)) keyer_.PaddleKeyDown();
        element_ = 1;
        Record('1');
      } else {
        // The gap of D has already passed, so 2D more makes 3D since key up: with D = 60 ms, 60 +
        // 120 = 180 ms. element_ stays set meanwhile, so a touch is only latched and starts the
        // next letter after the full space.
        Arm(paddle_timer::kLetterGapEnded, 2 * d);
      }
      break;
    }
    case paddle_timer::kDashEnded:
      keyer_.PaddleKeyUp();
      Arm(paddle_timer::kDashGapEnded, d);
      break;
    case paddle_timer::kLetterGapEnded:
      element_ = 0;
      keyer_.PaddleLetterEnd();
      if (monitorOpen_) {
        Record('4');
        for (int c = 0x20; c <= 0x5F; ++c) {
          // The whole buffer is compared, closing '4' included: dot dash is "134". A sequence with
          // no match in this range posts nothing.
          if (MorseElementTable::Lookup(static_cast<unsigned char>(c)) == decode_) {
            Post(WM_PADDLE_TEXT, std::string(1, static_cast<char>(c)));
            break;
          }
        }
        decode_.clear();
        if (Arm(paddle_timer::kWordGapEnded, HeldMs(3LL * d))) wordSpacePending_ = true;
      }
      break;
    case paddle_timer::kLeadBeforeDot:
      if (Arm(paddle_timer::kDotEnded, d)) keyer_.PaddleKeyDown();
      Record('1');
      break;
    case paddle_timer::kLeadBeforeDash:
      if (Arm(paddle_timer::kDashEnded, DashMs(d))) keyer_.PaddleKeyDown();
      Record('3');
      break;
    case paddle_timer::kWordGapEnded:
      if (wordSpacePending_) Post(WM_PADDLE_TEXT, " ");
      wordSpacePending_ = false;
      break;
    default: break;
  }
}

void SerialPaddle::Poll() {
  if (!set_.enabled) return;
  bool cts = false, dsr = false;
  if (!contacts_ || !contacts_(cts, dsr)) {
    keyer_.PaddleStop();
    return;
  }
  if (cts) dotRequest_ = true;
  if (dsr) dashRequest_ = true;
  // During an element or its gaps a poll only latches. From rest with both contacts closed, the
  // dot goes first.
  if (element_ != 0) return;
  if (dotRequest_) StartDot();
  else if (dashRequest_) StartDash();
}

void SerialPaddle::StartDot() {
  Post(WM_PADDLE_TOUCHED);
  keyer_.PaddleStop();
  element_ = 1;
  wordSpacePending_ = false;
  const int d = keyer_.PaddleDotMs();
  // The lead is skipped while the PTT tail runs, as PTT is then still on from before. Otherwise
  // PTT goes on first and the key waits: txDelay 5 asks for 50 ms.
  if (set_.txDelay > 0 && set_.pttCtl == 1 && !keyer_.PaddleTailRunning()) {
    keyer_.PaddlePttOn();
    if (monitorOpen_) decode_.clear();
    Arm(paddle_timer::kLeadBeforeDot, HeldMs(set_.txDelay * 10LL));
    return;
  }
  // The timer that ends the element is armed before the key goes down, so a failed timer cannot
  // leave the key held. Arming also cancels a pending word gap.
  if (Arm(paddle_timer::kDotEnded, d)) keyer_.PaddleKeyDown();
  if (monitorOpen_) decode_ = "1";
}

void SerialPaddle::StartDash() {
  Post(WM_PADDLE_TOUCHED);
  keyer_.PaddleStop();
  element_ = 2;
  wordSpacePending_ = false;
  const int d = keyer_.PaddleDotMs();
  if (set_.txDelay > 0 && set_.pttCtl == 1 && !keyer_.PaddleTailRunning()) {
    keyer_.PaddlePttOn();
    if (monitorOpen_) decode_.clear();
    Arm(paddle_timer::kLeadBeforeDash, HeldMs(set_.txDelay * 10LL));
    return;
  }
  if (Arm(paddle_timer::kDashEnded, DashMs(d))) keyer_.PaddleKeyDown();
  if (monitorOpen_) decode_ = "3";
}

void SerialPaddle::OnNotice(const PostedMessage& msg) {
  switch (msg.message) {
    case WM_PADDLE_TOUCHED:
      if (touched_) touched_();
      break;
    case WM_PADDLE_TEXT:
      if (monitorText_) monitorText_(msg.payload);
      break;
    case WM_PADDLE_TIMER_FAILED:
      if (timerFailed_) timerFailed_();
      break;
    default: break;
  }
}

}  // namespace qbx

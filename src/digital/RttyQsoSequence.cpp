/*
 * Steps through a QSO by repeated presses of one key: state 0 calls CQ, state 1 answers a call,
 * state 2 checks the exchange, confirms and logs. Boxes, sending and logging are reached through
 * the callbacks in links_, so the class itself holds just the state, the call last answered, a
 * flag and one pending wait. Steps that must follow a transmission are stored by WaitThen and run
 * from OnTimer once the pause has passed and the transmitter is idle.
 */
#include "digital/RttyQsoSequence.h"

#include <utility>

#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"

namespace qbx {

namespace {
constexpr int kPauseMs = 100;
constexpr std::size_t kCallBytes = 19;
}

RttyQsoSequence::RttyQsoSequence(ITimerService& timers, int timerId, const IClock& clock)
    : timers_(timers), timerId_(timerId), clock_(clock) {}

RttySequenceSettings RttyQsoSequence::Settings() const {
  return links_.settings ? links_.settings() : RttySequenceSettings{};
}

bool RttyQsoSequence::WorkedBeforePending() const {
  return links_.workedBeforeLine && !links_.workedBeforeLine().empty();
}

std::string RttyQsoSequence::WorkedBeforeCall() const {
  const std::string line = links_.workedBeforeLine ? links_.workedBeforeLine() : std::string();
  return line.substr(0, line.find(' '));
}

// An unset link is skipped, so a sequence with few links still changes state.
#define QBX_CALL(link, ...) \
  do {                      \
    if (links_.link) links_.link(__VA_ARGS__); \
  } while (0)

// There is one slot for a pending step, and a second call replaces the first. The pause is a
// minimum, as OnTimer also waits for the transmitter.
void RttyQsoSequence::WaitThen(int pauseMs, std::function<void()> then) {
  waitUntilMs_ = clock_.NowMs() + pauseMs;
  then_ = std::move(then);
  timers_.SetTimer(timerId_, kMinimumTimerPeriodMs);
}

void RttyQsoSequence::EndWait() {
  then_ = nullptr;
  timers_.KillTimer(timerId_);
}

void RttyQsoSequence::OnTimer() {
  if (!then_) {
    timers_.KillTimer(timerId_);
    return;
  }
  if (clock_.NowMs() < waitUntilMs_) return;
  if (links_.txIdle && !links_.txIdle()) return;  // no time limit: Esc or the link's end ends it
  // The step is moved out and the wait ended before it runs, because it may call WaitThen again;
  // ending the wait afterwards would wipe out the new one.
  auto then = std::move(then_);
  EndWait();
  then();
}

void RttyQsoSequence::Escape() {
  // Outside a wait this does nothing, so it does not stop a message that was sent without one.
  if (!then_) return;
  EndWait();
  QBX_CALL(stopAllSending);
}

void RttyQsoSequence::Press(int qtc, int chain, const std::string& next) {
  if (!links_.active || !links_.active()) return;
  // A press during a wait runs on the state as it stands; the wait it interrupts is dropped,
  // so one wait's step never runs twice.
  if (then_) EndWait();
  const RttySequenceSettings s = Settings();
  const std::string call = links_.callBox ? links_.callBox() : std::string();
  // With cqIfNoCall set, an empty Call box in state 1 goes back to CQ; in J mode a lone "J" counts
  // as empty too.
  if (s.cqIfNoCall == 1 && state_ == 1 && (call.empty() || (s.jMode == 1 && call == "J"))) state_ = 0;
  switch (state_) {
    case 0: State0(); break;
    case 1: State1(qtc); break;
    default: State2(qtc, chain, next); break;
  }
}

void RttyQsoSequence::State0() {
  if (WorkedBeforePending() && Settings().dupeRecMode == 1) {
    QBX_CALL(mark, WorkedBeforeCall());
    QBX_CALL(send, RttySequenceMessage::kB4);
  } else {
    QBX_CALL(send, RttySequenceMessage::kCq);
  }
  QBX_CALL(clearWorkedBefore);
  QBX_CALL(focus, 0);
  QBX_CALL(setCqButton, "URd");
  state_ = 1;
  QBX_CALL(clearStatus);
}

void RttyQsoSequence::State1(int qtc) {
  const std::string call = CutCp932(links_.callBox ? links_.callBox() : std::string(), kCallBytes);
  urCall_ = call;
  const bool pending = WorkedBeforePending();
  // A call of one character or less sends nothing, unless a worked-before line is waiting to be
  // answered.
  if (call.size() <= 1 && !pending) return;
  const int dupeRecMode = Settings().dupeRecMode;
  // Any nonzero dupeRecMode answers B4 here, whereas State0 asks for exactly 1.
  const bool b4 = pending && dupeRecMode != 0;
  if (b4) {
    QBX_CALL(mark, WorkedBeforeCall());
    QBX_CALL(send, RttySequenceMessage::kB4);
    QBX_CALL(focus, 0);
  } else {
    QBX_CALL(mark, call);
    QBX_CALL(send, RttySequenceMessage::kUr);
    QBX_CALL(focus, 1);
    QBX_CALL(clearWorkedBefore);
  }
  // The setting is the one captured at the press, but the Call box and the worked-before line are
  // read afresh, since both may change during the transmission.
  WaitThen(kPauseMs, [this, qtc, dupeRecMode] {
    const std::string now = CutCp932(links_.callBox ? links_.callBox() : std::string(), kCallBytes);
    const bool stillPending = WorkedBeforePending();
    if (dupeRecMode == 1 && !stillPending) {
      QBX_CALL(focus, 1);
      QBX_CALL(setCqButton, "DEd");
      state_ = 2;
    } else if (dupeRecMode == 1) {
      // In this branch state_ stays 1, so the next press answers another call and does not check
      // an exchange.
      WaitThen(kPauseMs, [this, qtc, now] {
        QBX_CALL(clearWorkedBefore);
        if (qtc == 1) {
          QBX_CALL(send, RttySequenceMessage::kBt7);
        } else {
          QBX_CALL(mark, now);
          QBX_CALL(send, RttySequenceMessage::kMy);
        }
        QBX_CALL(focus, 0);
      });
    } else {
      WaitThen(kPauseMs, [this] {
        QBX_CALL(clearWorkedBefore);
        QBX_CALL(focus, 1);
        QBX_CALL(setCqButton, "DEd");
        state_ = 2;
      });
    }
  });
}

// Frequency and speed are refreshed before registerQso, so that they are in place when the QSO is
// registered.
void RttyQsoSequence::LogCurrent() {
  QBX_CALL(refreshFrequency);
  if (Settings().remBps == 1) QBX_CALL(appendSpeed);
  QBX_CALL(registerQso, 0);
}

void RttyQsoSequence::State2(int qtc, int chain, const std::string& next) {
  // A press during a transmission is ignored in this state, which keeps one QSO from being logged
  // while the previous message is still going out.
  if (links_.txIdle && !links_.txIdle()) return;
  const std::string call = CutCp932(links_.callBox ? links_.callBox() : std::string(), kCallBytes);
  const bool same = call == urCall_;
  // Without an exchangeValid link the exchange counts as invalid, and each press asks for the
  // number again.
  const bool valid = call.size() > 1 && links_.exchangeValid && links_.exchangeValid();
  if (!valid) {
    QBX_CALL(focus, 1);
    QBX_CALL(send, RttySequenceMessage::kNr);
    if (!same) {
      urCall_ = call;
      callCheckFlag_ = 1;
    }
    return;
  }
  // A call changed since it was answered clears the flag that lets $p fall back to the last logged
  // call.
  if (!same) callCheckFlag_ = 0;
  if (chain == 0) {
    if (qtc == 1) {
      QBX_CALL(send, RttySequenceMessage::kBt7);
    } else {
      QBX_CALL(mark, call);
      QBX_CALL(send, RttySequenceMessage::kMy);
    }
    QBX_CALL(focus, 0);
    QBX_CALL(setCqButton, "URd");
    state_ = 1;
    LogCurrent();
    return;
  }
  if (!links_.callListShown || !links_.callListShown()) return;
  QBX_CALL(setCqButton, "DEd");
  state_ = 2;
  // Logging comes before the box takes the next call, so the QSO is registered under the station
  // just worked. The default NOW text needs this order too: $l reads the log's last call and $c
  // the Call box.
  LogCurrent();
  QBX_CALL(setCallBox, next);
  QBX_CALL(mark, next);
  QBX_CALL(focus, 1);
  QBX_CALL(send, RttySequenceMessage::kNow);
}

void RttyQsoSequence::TakeCallCandidate(const std::string& candidate) {
  if (candidate.empty()) return;
  QBX_CALL(setCallBox, candidate);
  const int mode = links_.buttonMode ? links_.buttonMode() : -1;
  if (mode < 0) {
    QBX_CALL(focus, 1);
  } else if (mode == 1) {
    QBX_CALL(focus, 1);
    QBX_CALL(send, RttySequenceMessage::kBt1);
  } else {
    // State 0 is raised to 1 so that the press answers the candidate and does not send CQ.
    if (state_ == 0) state_ = 1;
    Press(0, 0, "");
  }
}

void RttyQsoSequence::Register(int forced) {
  QBX_CALL(refreshFrequency);
  if (Settings().remBps == 1) QBX_CALL(appendSpeed);
  QBX_CALL(registerQso, forced);
}

// Drops a pending step, which could otherwise still send or move state_ after the reset. Unlike
// Escape, it does not itself call stopAllSending.
void RttyQsoSequence::Cancel() {
  if (then_) EndWait();
  QBX_CALL(cancelEntry);
  QBX_CALL(focus, 0);
  QBX_CALL(clearWorkedBefore);
  state_ = 0;
}

#undef QBX_CALL

}  // namespace qbx

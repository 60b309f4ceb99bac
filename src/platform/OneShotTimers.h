// One-shot timers in milliseconds with ids, for work that must come on time to the
// millisecond (the keyer's Morse elements). Unlike the view's timers by id (ITimerService,
// periodic, at least kMinimumTimerPeriodMs), each timer fires once, after any delay from 0 ms,
// and its callback runs on the timer service's own thread (the real-time service) or inside
// Advance (the virtual-clock service of tests).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "platform/Clock.h"
#include "platform/WindowServices.h"

namespace qbx {

using OneShotCallback = std::function<void()>;

class IOneShotTimers {
 public:
  virtual ~IOneShotTimers() = default;
  // Arms a timer that runs `callback` once, delayMs (negative: 0) from now. Returns its id
  // (never 0), or 0 when no timer could be armed.
  virtual unsigned Arm(int delayMs, OneShotCallback callback) = 0;
  // Cancels a timer that has not fired yet; true when it was still armed. Never waits: a
  // callback that is running already runs on.
  virtual bool Cancel(unsigned id) = 0;
  // Waits until no callback is running (call it from another thread than the timers', with no
  // lock held that a callback takes). Used before the owner of callbacks goes away.
  virtual void WaitIdle() = 0;
};

// Timers on a manual clock: Advance() moves the clock and runs every due timer in time order
// (arming order on a tie). Given the view's ManualTimerService, Advance moves both together,
// so that one test clock drives the view's timers and the one-shot timers alike.
class ManualOneShotTimers : public IOneShotTimers {
 public:
  explicit ManualOneShotTimers(ManualClock& clock, ManualTimerService* viewTimers = nullptr)
      : clock_(clock), viewTimers_(viewTimers) {}
  unsigned Arm(int delayMs, OneShotCallback callback) override;
  bool Cancel(unsigned id) override;
  void WaitIdle() override {}
  void Advance(std::int64_t ms);
  // Timers still armed.
  std::size_t Armed() const { return timers_.size(); }
  // Tests of the failure path: every Arm fails while set.
  void FailArming(bool fail) { failArming_ = fail; }
  // Tests of the race with the timer thread: while set, a cancelled timer has already left for
  // its callback (Cancel answers false and the callback still runs).
  void LateCancels(bool late) { lateCancels_ = late; }

 private:
  struct Entry {
    std::int64_t due;
    OneShotCallback callback;
  };
  ManualClock& clock_;
  ManualTimerService* viewTimers_;
  std::map<unsigned, Entry> timers_;
  unsigned nextId_ = 1;
  bool failArming_ = false;
  bool lateCancels_ = false;
};

// Timers in real time: one thread sleeps to absolute deadlines on the monotonic clock
// (clock_nanosleep for the last stretch, so a timer comes within the kernel's timer slack) and
// runs the callbacks one at a time. The thread asks for real-time priority and runs at normal
// priority where the system refuses it.
class RealTimeOneShotTimers : public IOneShotTimers {
 public:
  RealTimeOneShotTimers();
  ~RealTimeOneShotTimers() override;
  RealTimeOneShotTimers(const RealTimeOneShotTimers&) = delete;
  RealTimeOneShotTimers& operator=(const RealTimeOneShotTimers&) = delete;

  unsigned Arm(int delayMs, OneShotCallback callback) override;
  bool Cancel(unsigned id) override;
  void WaitIdle() override;
  // Monotonic time in nanoseconds, the clock the deadlines are kept on.
  static std::int64_t NowNs();

 private:
  void Run();
  struct Entry {
    std::int64_t dueNs;
    OneShotCallback callback;
  };
  std::mutex lock_;
  std::condition_variable changed_;
  std::condition_variable idle_;
  std::multimap<std::int64_t, unsigned> byDue_;
  std::map<unsigned, Entry> timers_;
  unsigned nextId_ = 1;
  bool running_ = false;  // a callback runs now
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace qbx

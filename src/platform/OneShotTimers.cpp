/*
 * Runs callbacks once after a delay, either on a test clock or on a thread in real time. The
 * manual service runs them inside Advance, on the caller's thread. The real-time service keeps
 * each pending timer in two maps under one lock: timers_ finds it by id for Cancel, byDue_ orders
 * it by deadline for Run. A timer leaves both maps before its callback starts, so Cancel answers
 * false from then on and WaitIdle is the way to wait for the callback to end.
 */
#include "platform/OneShotTimers.h"

#include <pthread.h>
#include <sched.h>
#include <time.h>

#include <cerrno>

#include <algorithm>
#include <chrono>
#include <optional>
#include <system_error>

namespace qbx {

// ---- virtual clock ----

unsigned ManualOneShotTimers::Arm(int delayMs, OneShotCallback callback) {
  if (failArming_) return 0;
  const unsigned id = nextId_++;
  timers_[id] = Entry{clock_.NowMs() + std::max(delayMs, 0), std::move(callback)};
  return id;
}

bool ManualOneShotTimers::Cancel(unsigned id) {
  if (lateCancels_) return false;
  return timers_.erase(id) != 0;
}

// The target is fixed on entry, and the timers are searched again after each step. A timer that a
// callback arms therefore still fires in this call if it is due by the target: advancing 100 ms
// from 0, a callback at 40 that arms 30 ms more gets it at 70.
void ManualOneShotTimers::Advance(std::int64_t ms) {
  const std::int64_t target = clock_.NowMs() + std::max<std::int64_t>(ms, 0);
  for (;;) {
    // The earliest one-shot timer (the lowest id, armed first, on a tie).
    auto next = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it)
      if (it->second.due <= target && (next == timers_.end() || it->second.due < next->second.due)) next = it;
    const std::optional<std::int64_t> view = viewTimers_ ? viewTimers_->NextDue() : std::nullopt;
    // Strictly earlier, so on a tie the one-shot timer runs before the view's timer.
    const bool viewFirst = view && *view <= target && (next == timers_.end() || *view < next->second.due);
    if (viewFirst) {
      viewTimers_->Advance(*view - clock_.NowMs());
      continue;
    }
    if (next == timers_.end()) break;
    if (next->second.due > clock_.NowMs()) clock_.AdvanceMs(next->second.due - clock_.NowMs());
    OneShotCallback callback = std::move(next->second.callback);
    // Erased before the call, since the callback may change the map and leave this iterator
    // invalid.
    timers_.erase(next);
    // The callback may arm and cancel timers.
    if (callback) callback();
  }
  if (target > clock_.NowMs()) {
    if (viewTimers_) viewTimers_->Advance(target - clock_.NowMs());
    else clock_.AdvanceMs(target - clock_.NowMs());
  }
}

// ---- real time ----

namespace {
constexpr std::int64_t kNsPerMs = 1000000;
// Deadlines further off than this are waited for on the condition (a new, earlier timer wakes
// the thread); the last stretch is one absolute sleep.
constexpr std::int64_t kLastStretchNs = 2 * kNsPerMs;
}  // namespace

std::int64_t RealTimeOneShotTimers::NowNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

RealTimeOneShotTimers::RealTimeOneShotTimers() {
  try {
    thread_ = std::thread([this] { Run(); });
  } catch (const std::system_error&) {
    // No thread: every Arm fails, and the keyer says that its timer cannot be used.
    stop_ = true;
    return;
  }
  // Real-time priority where the system grants it; otherwise the thread runs as it is.
  sched_param param{};
  // At least 10, raised further only if the system's lowest FIFO priority is higher.
  param.sched_priority = std::max(sched_get_priority_min(SCHED_FIFO), 10);
  (void)pthread_setschedparam(thread_.native_handle(), SCHED_FIFO, &param);
}

RealTimeOneShotTimers::~RealTimeOneShotTimers() {
  {
    // Setting stop_ under the lock keeps Run from missing the wake-up between its test and its
    // wait. Pending callbacks are dropped, but the join waits for a running one, so the caller
    // must hold no lock which that callback takes.
    std::lock_guard<std::mutex> guard(lock_);
    stop_ = true;
    byDue_.clear();
    timers_.clear();
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

unsigned RealTimeOneShotTimers::Arm(int delayMs, OneShotCallback callback) {
  std::lock_guard<std::mutex> guard(lock_);
  if (stop_) return 0;
  const unsigned id = nextId_++;
  // Zero means failure to the caller, so the counter skips it when it wraps.
  if (nextId_ == 0) nextId_ = 1;
  const std::int64_t due = NowNs() + static_cast<std::int64_t>(std::max(delayMs, 0)) * kNsPerMs;
  timers_[id] = Entry{due, std::move(callback)};
  byDue_.emplace(due, id);
  changed_.notify_all();
  return id;
}

bool RealTimeOneShotTimers::Cancel(unsigned id) {
  std::lock_guard<std::mutex> guard(lock_);
  auto it = timers_.find(id);
  if (it == timers_.end()) return false;
  // Several timers can share a deadline, so the entry to remove is picked by id among the equal
  // keys.
  auto range = byDue_.equal_range(it->second.dueNs);
  for (auto d = range.first; d != range.second; ++d) {
    if (d->second == id) {
      byDue_.erase(d);
      break;
    }
  }
  timers_.erase(it);
  return true;
}

void RealTimeOneShotTimers::WaitIdle() {
  // A callback that waited here for itself would never return.
  if (std::this_thread::get_id() == thread_.get_id()) return;
  std::unique_lock<std::mutex> guard(lock_);
  idle_.wait(guard, [this] { return !running_; });
}

void RealTimeOneShotTimers::Run() {
  std::unique_lock<std::mutex> guard(lock_);
  while (!stop_) {
    if (byDue_.empty()) {
      changed_.wait(guard);
      continue;
    }
    const std::int64_t due = byDue_.begin()->first;
    const std::int64_t now = NowNs();
    // With 50 ms to go, the thread waits about 48 ms on the condition, where Arm can wake it, and
    // sleeps the last 2 ms.
    if (due - now > kLastStretchNs) {
      const auto wake = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(due - kLastStretchNs));
      changed_.wait_until(guard, wake);
      continue;
    }
    if (due > now) {
      guard.unlock();
      timespec ts{};
      ts.tv_sec = static_cast<time_t>(due / 1000000000);
      ts.tv_nsec = static_cast<long>(due % 1000000000);
      // The deadline is absolute, so a sleep broken by a signal resumes without adding delay.
      while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
      }
      guard.lock();
      // The lock was free during the sleep, so the timer may have been cancelled; look at the
      // queue afresh.
      continue;
    }
    const unsigned id = byDue_.begin()->second;
    byDue_.erase(byDue_.begin());
    auto it = timers_.find(id);
    if (it == timers_.end()) continue;
    OneShotCallback callback = std::move(it->second.callback);
    timers_.erase(it);
    // Set in the same locked stretch that removes the timer: a caller whose Cancel just failed
    // cannot find WaitIdle idle before the callback has run.
    running_ = true;
    guard.unlock();
    if (callback) callback();
    guard.lock();
    running_ = false;
    idle_.notify_all();
  }
}

}  // namespace qbx

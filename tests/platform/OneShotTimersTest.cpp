// One-shot timers: the virtual clock runs them in time order together with the view's
// timers; the real-time service runs them in deadline order on its thread, cancelled ones
// never.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "platform/OneShotTimers.h"

namespace qbx {
namespace {

TEST(ManualOneShotTimers, RunInTimeOrderWithTheViewTimersOnOneClock) {
  ManualClock clock;
  ManualTimerService view(clock);
  ManualOneShotTimers timers(clock, &view);
  std::string order;
  auto note = [&](const std::string& what) { order += what + "@" + std::to_string(clock.NowMs()) + " "; };
  view.SetHandler([&](int id) { note("view" + std::to_string(id)); });
  view.SetTimer(8, 25);
  timers.Arm(30, [&] { note("b"); });
  timers.Arm(7, [&] {
    note("a");
    timers.Arm(0, [&] { note("a0"); });  // armed from a callback, due at once
  });
  const unsigned cancelled = timers.Arm(10, [&] { note("never"); });
  timers.Arm(-5, [&] { note("now"); });
  EXPECT_TRUE(timers.Cancel(cancelled));
  EXPECT_FALSE(timers.Cancel(cancelled));
  timers.Advance(60);
  EXPECT_EQ(order, "now@0 a@7 a0@7 view8@25 b@30 view8@50 ");
  EXPECT_EQ(clock.NowMs(), 60);
  EXPECT_EQ(timers.Armed(), 0u);
}

TEST(RealTimeOneShotTimers, RunInDeadlineOrderOnItsThreadAndNeverWhenCancelled) {
  RealTimeOneShotTimers timers;
  std::mutex m;
  std::condition_variable done;
  std::string order;
  auto note = [&](const char* what) {
    std::lock_guard<std::mutex> guard(m);
    order += what;
    done.notify_all();
  };
  const auto start = RealTimeOneShotTimers::NowNs();
  // Deadlines far apart, so a busy machine that pauses the test between two arms cannot
  // change their order.
  timers.Arm(600, [&] { note("c"); });
  timers.Arm(100, [&] { note("a"); });
  const unsigned cancelled = timers.Arm(200, [&] { note("x"); });
  timers.Arm(300, [&] { note("b"); });
  EXPECT_TRUE(timers.Cancel(cancelled));
  std::unique_lock<std::mutex> guard(m);
  ASSERT_TRUE(done.wait_for(guard, std::chrono::seconds(10), [&] { return order.size() == 3; }));
  EXPECT_EQ(order, "abc");
  EXPECT_GE(RealTimeOneShotTimers::NowNs() - start, 600 * 1000000);
  guard.unlock();
  timers.WaitIdle();
}

}  // namespace
}  // namespace qbx

/*
 * Exercises a message queue, a timer service and a message box that are driven by hand, so the
 * test and not the system decides when something happens. Posts wait in the queue until Pump runs
 * the handler on the calling thread, and timers fire only while Advance moves the ManualClock they
 * share with the test. The message box replies with a scripted answer first and then from its
 * flags, and keeps a record of what it was shown. Handlers are set before the first Pump or
 * Advance, and may call back into the object that is delivering.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/WindowServices.h"

namespace qbx {
namespace {

TEST(TestMessageQueue, DeliversPostsFromOtherThreadsWhenPumped) {
  TestMessageQueue queue;
  std::vector<std::string> seen;
  queue.SetHandler(0, [&](const PostedMessage& m) {
    seen.push_back(m.payload);
    // Runs while Pump is delivering, so Post has to work from inside a handler; a plain mutex held
    // across the handler call would hang here.
    if (m.payload == "0-0") queue.Post({0, WM_USER + 2, 0, 0, "follow-up"});
  });
  std::vector<std::thread> readers;
  for (int t = 0; t < 2; ++t)
    readers.emplace_back([&queue, t] {
      for (int i = 0; i < 50; ++i)
        queue.Post({0, WM_USER + 1, t, i, std::to_string(t) + "-" + std::to_string(i)});
    });
  for (auto& r : readers) r.join();
  // Joining the threads has delivered nothing: the handler runs only inside Pump on this thread,
  // so `seen` needs no lock.
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(queue.Pending(), 100u);
  EXPECT_EQ(queue.Pump(), 101);  // the message posted while delivering comes too
  EXPECT_EQ(seen.size(), 101u);
  EXPECT_EQ(seen.back(), "follow-up");
  EXPECT_EQ(queue.Pending(), 0u);
}

TEST(ManualTimerService, FiresWhenThePeriodHasPassed) {
  ManualClock clock;
  ManualTimerService timers(clock);
  std::vector<std::pair<int, std::int64_t>> fired;
  timers.SetHandler([&](int id) { fired.push_back({id, clock.NowMs()}); });

  timers.SetTimer(5, 3000);
  timers.Advance(2999);
  EXPECT_TRUE(fired.empty());
  timers.Advance(1);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0], std::make_pair(5, std::int64_t{3000}));

  // Restarting counts the period again from now.
  timers.Advance(2000);  // 5000
  // Set at 5000 with a period of 1000, so the next firing is due at 6000 and not a millisecond
  // before.
  timers.SetTimer(5, 1000);
  timers.Advance(999);
  EXPECT_EQ(fired.size(), 1u);
  timers.Advance(1);
  EXPECT_EQ(fired.back(), std::make_pair(5, std::int64_t{6000}));

  timers.KillTimer(5);
  EXPECT_FALSE(timers.IsRunning(5));
  timers.Advance(10000);
  EXPECT_EQ(fired.size(), 2u);
}

TEST(ManualTimerService, FiresDueTimersInTimeOrder) {
  ManualClock clock;
  ManualTimerService timers(clock);
  std::vector<std::pair<int, std::int64_t>> fired;
  timers.SetHandler([&](int id) {
    fired.push_back({id, clock.NowMs()});
    if (id == 10) timers.KillTimer(10);  // a one-shot notice
  });
  timers.SetTimer(1, 1000);
  timers.SetTimer(10, 2500);
  timers.SetTimer(37, 498);
  timers.Advance(3000);
  using F = std::vector<std::pair<int, std::int64_t>>;
  // During delivery the clock reads each timer's own due time, not the target 3000: timer 37 shows
  // 498, 996, 1494 and so on.
  EXPECT_EQ(fired, (F{{37, 498}, {37, 996}, {1, 1000}, {37, 1494}, {37, 1992}, {1, 2000},
                      {37, 2490}, {10, 2500}, {37, 2988}, {1, 3000}}));
  EXPECT_EQ(clock.NowMs(), 3000);
  EXPECT_FALSE(timers.IsRunning(10));
  EXPECT_TRUE(timers.IsRunning(1));
}

TEST(ScriptedMessageBox, AnswersFromTheScriptThenTheDefault) {
  ScriptedMessageBox box;
  box.Answer(IDNO);
  EXPECT_EQ(box.Show("q", "c", MB_YESNO | MB_ICONQUESTION), IDNO);
  struct Case { unsigned flags; int want; };
  const Case cases[] = {
      {MB_OK, IDOK},
      {MB_YESNO, IDYES},
      {MB_YESNO | MB_DEFBUTTON2, IDNO},
      {MB_YESNOCANCEL | MB_DEFBUTTON2, IDNO},
      {MB_OKCANCEL, IDOK},
      {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
  };
  // With the script used up, the answer is the first button of the set, or the second with
  // MB_DEFBUTTON2.
  for (const auto& c : cases) EXPECT_EQ(box.Show("t", "c", c.flags), c.want) << c.flags;
  ASSERT_EQ(box.shown().size(), 7u);
  EXPECT_EQ(box.shown()[0].text, "q");
  EXPECT_EQ(box.shown()[0].flags, MB_YESNO | MB_ICONQUESTION);
  box.Clear();
  EXPECT_TRUE(box.shown().empty());
}

}  // namespace
}  // namespace qbx

// The Hamlog worker frame: progress reaches the window through the GUI thread, the worker
// works on its snapshot, its messages are shown on the GUI thread, one worker at a time.
// Also built with ThreadSanitizer (cmake/ThreadSanitizerTests.cmake).
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "logio/HamlogWorker.h"
#include "windows/ProgressWindow.h"

namespace qbx {
namespace {

struct BarState {
  int windows = 0;
  int low = -1, high = -1, position = -1;
  std::string caption;
  bool hidden = false;
};

class RecordingWindow : public IProgressWindow {
 public:
  explicit RecordingWindow(BarState& s) : s_(s) {}
  void SetCaption(const std::string& cp932) override { s_.caption = cp932; }
  void SetRange(int low, int high) override { s_.low = low; s_.high = high; }
  void SetPosition(int position) override { s_.position = position; }
  void Hide() override { s_.hidden = true; }

 private:
  BarState& s_;
};

class RecordingFactory : public IProgressWindowFactory {
 public:
  BarState state;
  std::unique_ptr<IProgressWindow> Create(std::function<void()>) override {
    ++state.windows;
    return std::make_unique<RecordingWindow>(state);
  }
};

struct FrameFixture {
  TestMessageQueue queue;
  ScriptedMessageBox box;
  RecordingFactory factory;
  ProgressWindowHolder holder{&factory};
  HamlogWorkerFrame frame{queue, box, &holder};

  // The GUI thread's loop until the worker's end has been handled.
  void RunUntilFinished() {
    while (frame.IsRunning()) {
      if (queue.Pump() == 0) std::this_thread::yield();
    }
  }
};

struct Qso {
  std::string call;
};

TEST(HamlogWorker, ProgressReachesTheBarAndTheEndIsHandled) {
  FrameFixture f;
  bool finished = false;
  f.frame.SetFinished([&] { finished = true; });
  ASSERT_TRUE(f.frame.Start([](HamlogWorkerContext& w) {
    w.ShowProgressWindow();
    w.SetProgressCaption("caption");
    w.SetTotal(1000);
    for (int i = 0; i < 1000; ++i) w.Step();
    w.ShowMessage("done");
  }));
  f.RunUntilFinished();
  EXPECT_TRUE(finished);
  EXPECT_EQ(f.factory.state.windows, 1);
  EXPECT_EQ(f.factory.state.caption, "caption");
  EXPECT_EQ(f.factory.state.low, 0);
  EXPECT_EQ(f.factory.state.high, 1000);
  EXPECT_EQ(f.factory.state.position, 1000);
  EXPECT_EQ(f.frame.Progress().done.load(), 1);
  ASSERT_EQ(f.box.shown().size(), 1u);
  EXPECT_EQ(f.box.shown()[0].text, "done");
  EXPECT_EQ(f.box.shown()[0].flags, static_cast<unsigned>(MB_OK | MB_ICONEXCLAMATION));
  // The queue stays small: one progress post waits at a time.
  EXPECT_EQ(f.queue.Pending(), 0u);
}

TEST(HamlogWorker, WorkerSeesItsSnapshotAndOnlyOneRuns) {
  FrameFixture f;
  std::vector<Qso> log = {{"JA1AAA"}, {"JA2BBB"}};
  std::promise<void> logged;
  std::shared_future<void> go = logged.get_future().share();
  std::atomic<std::size_t> seen{0};
  ASSERT_TRUE(f.frame.Start([snapshot = log, go, &seen](HamlogWorkerContext& w) {
    go.wait();
    w.SetTotal(static_cast<std::int64_t>(snapshot.size()));
    for (const Qso& q : snapshot) {
      if (!q.call.empty()) w.Step();
    }
    seen = snapshot.size();
  }));
  EXPECT_FALSE(f.frame.Start([](HamlogWorkerContext&) {}));
  log.push_back({"JA3CCC"});  // logged on the GUI thread meanwhile
  logged.set_value();
  f.RunUntilFinished();
  EXPECT_EQ(seen.load(), 2u);
  EXPECT_EQ(f.factory.state.windows, 0);  // the worker opened no window: nothing is shown
  // Once its end is handled the next one may start.
  EXPECT_TRUE(f.frame.Start([](HamlogWorkerContext& w) { w.SetTotal(0); }));
  f.RunUntilFinished();
}

}  // namespace
}  // namespace qbx

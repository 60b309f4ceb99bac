#include <gtest/gtest.h>

#include <thread>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include "platform/Cp932.h"
#include "platform/ui/QtMessageBox.h"
#include "platform/ui/QtMessageQueue.h"
#include "platform/ui/QtTimerService.h"

namespace qbx {
namespace {

// Runs the event loop until `done` is called or the time limit passes; true when done.
class LoopUntil {
 public:
  explicit LoopUntil(int limitMs) {
    QTimer::singleShot(limitMs, &loop_, [this] { loop_.exit(1); });
  }
  void Done() { loop_.exit(0); }
  bool Run() { return loop_.exec() == 0; }

 private:
  QEventLoop loop_;
};

TEST(QtMessageQueue, PostsFromAThreadArriveOnTheGuiThread) {
  QtMessageQueue queue;
  LoopUntil loop(5000);
  std::vector<std::int64_t> seen;
  bool allOnGuiThread = true;
  queue.SetHandler(3, [&](const PostedMessage& m) {
    allOnGuiThread = allOnGuiThread && QThread::currentThread() == qApp->thread();
    seen.push_back(m.lParam);
    if (m.payload == "last") loop.Done();
  });
  std::thread reader([&queue] {
    for (int i = 0; i < 20; ++i) queue.Post({3, WM_USER + 7, 0, i, i == 19 ? "last" : "line"});
  });
  ASSERT_TRUE(loop.Run());
  reader.join();
  EXPECT_TRUE(allOnGuiThread);
  ASSERT_EQ(seen.size(), 20u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(seen[i], i);
}

TEST(QtTimerService, SettingARunningIdRestartsIt) {
  QtTimerService timers;
  LoopUntil loop(5000);
  QElapsedTimer sinceRestart;
  std::vector<std::pair<int, qint64>> fired;
  timers.SetHandler([&](int id) {
    fired.push_back({id, sinceRestart.elapsed()});
    timers.KillTimer(id);
    loop.Done();
  });
  // Timer 1 would fire 200 ms after the restart if it kept running; restarted, it fires
  // a whole new period (400 ms) after it. A busy machine only makes it later.
  timers.SetTimer(1, 400);
  QTimer::singleShot(200, [&] {
    sinceRestart.start();
    timers.SetTimer(1, 400);
  });
  ASSERT_TRUE(loop.Run());
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0].first, 1);
  EXPECT_GE(fired[0].second, 395);
  EXPECT_FALSE(timers.IsRunning(1));
}

TEST(QtMessageBox, ShowsCp932TextWithTheFlagsButtons) {
  QtMessageBox box;
  QString text, title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  bool noIsDefault = false;
  // The box runs its own loop; answer it from a timer once it is up.
  std::function<void()> answer = [&] {
    auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!shown) {
      QTimer::singleShot(10, answer);
      return;
    }
    text = shown->text();
    title = shown->windowTitle();
    icon = shown->icon();
    noIsDefault = shown->defaultButton() == shown->button(QMessageBox::No);
    shown->button(QMessageBox::Yes)->click();
  };
  QTimer::singleShot(0, answer);
  const int result = box.Show(J("Dupeですが記録しますか?"), J("確認"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
  EXPECT_EQ(result, IDYES);
  EXPECT_EQ(text, QString::fromUtf8("Dupeですが記録しますか?"));
  EXPECT_EQ(title, QString::fromUtf8("確認"));
  EXPECT_EQ(icon, QMessageBox::Question);
  EXPECT_TRUE(noIsDefault);
}

}  // namespace
}  // namespace qbx

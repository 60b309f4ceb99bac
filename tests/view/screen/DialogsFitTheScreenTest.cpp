// The program's dialogs on a screen of 1280x1000 (offscreen): each one the menus open fits the
// screen it opens on, its OK / Cancel row included.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"

namespace qbx {
namespace {

// One dialog as it stood while visible. The values are copied out because the dialog is rejected
// right after the measurement, and the rectangles share global coordinates so that they can be
// compared directly.
struct SeenDialog {
  QString name;
  QRect frame;
  QRect screen;
  QRect buttons;  // the button row in global coordinates (empty: none)
};

class DialogsFitTheScreen : public ProgramFixture {
 protected:
  // Runs the menu command; every dialog it opens is noted and cancelled.
  std::vector<SeenDialog> Open(int command) {
    std::vector<SeenDialog> seen;
    std::set<QDialog*> noted;
    QTimer watch;
    watch.setInterval(5);
    // A modal dialog keeps trigger() from returning until it is closed, so the looking is done by
    // a timer, which the dialog's own event loop keeps running. The reject() below is what lets
    // trigger() return.
    QObject::connect(&watch, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(w);
        // A rejected dialog object may live on, so the set of noted pointers keeps a later tick
        // from recording it twice.
        if (!dialog || !dialog->isVisible() || before_.count(dialog) || noted.count(dialog)) continue;
        noted.insert(dialog);
        SeenDialog s{dialog->objectName().isEmpty() ? dialog->windowTitle() : dialog->objectName(),
                     dialog->frameGeometry(), dialog->screen()->availableGeometry(), {}};
        if (auto* row = dialog->findChild<QDialogButtonBox*>(); row && row->isVisible())
          s.buttons = QRect(row->mapToGlobal(QPoint(0, 0)), row->size());
        seen.push_back(s);
        dialog->reject();
      }
    });
    watch.start();
    QAction* action = program->Frame().MenuAction(command);
    EXPECT_NE(action, nullptr) << command;
    if (action) action->trigger();
    QApplication::processEvents();
    watch.stop();
    return seen;
  }
  // before_ is filled after the start, so that dialogs the start itself created are not credited
  // to a menu command.
  void SetUp() override {
    WriteSettings("[CurrentData]\r\nMulti=0\r\n");
    StartProgram();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QDialog*>(w)) before_.insert(d);
  }
  std::set<QDialog*> before_;
};

TEST_F(DialogsFitTheScreen, EachDialogOfTheMenusFitsTheScreenItOpensOn) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  ASSERT_EQ(screen.size(), QSize(1280, 1000))
      << "run through ctest: the platform is offscreen:configfile=tests/data/screen/offscreen-1280x1000.json";
  struct Command {
    int command;
    const char* name;
  };
  const std::vector<Command> commands = {
      {32898, "文字色設定"},         {32973, "リグコントロール設定"}, {33219, "各種設定"},
      {32783, "CWﾊﾟﾗﾒｰﾀ設定"},      {32847, "クラブ局OP名設定"},     {32933, "備考ボタン、強制入力文字設定"},
      {32820, "点数セット"},         {32966, "コンテスト終了時刻設定"}, {32819, "送信ﾅﾝﾊﾞｾｯﾄ"},
      {33121, "自局Call/海外運用設定"}, {33514, "UDP出力設定"},       {32950, "周波数ﾓｰﾄﾞボタン設定"},
      {32960, "ログ出力モード周波数限定"}, {33474, "アンテナ切替設定 Rig1"}, {33417, "Rotator地図表示色選択文字列設定"},
      {33025, "録音の設定"},         {33109, "ボイスメモリ再生ファイル設定"},
  };
  for (const Command& c : commands) {
    SCOPED_TRACE(c.name);
    const std::vector<SeenDialog> seen = Open(c.command);
    // Without this an empty list would pass, since the loop below would check nothing.
    ASSERT_FALSE(seen.empty()) << "no dialog opened";
    for (const SeenDialog& d : seen) {
      SCOPED_TRACE(d.name.toStdString());
      // The edges count as inside: on an available area of 1280x1000 at 0,0 a frame 900 high fits
      // at y 100 (last row 999) but not at y 101.
      EXPECT_TRUE(d.screen.contains(d.frame)) << "frame " << d.frame.x() << "," << d.frame.y() << " "
                                              << d.frame.width() << "x" << d.frame.height();
      if (!d.buttons.isEmpty()) EXPECT_TRUE(d.screen.contains(d.buttons)) << "button row off the screen";
    }
  }
}

}  // namespace
}  // namespace qbx

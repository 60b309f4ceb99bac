// The serial-number keys, the toolbar's "-1" and "元", and the menu items of the edit, settings,
// other and window-reset menus, in the whole program.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/QuelbrixDoc.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "station/StationCommands.h"
#include "support/TestKeys.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/MainFrameLogic.h"
#include "view/ui/EntryForm.h"
#include "view/ui/KeyRouterQt.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "windows/ChildWindows.h"

namespace qbx {
namespace {

using namespace test_keys;

class ProgramFrameCommands : public ProgramFixture {
 protected:
  void StartWithSerials() {
    WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nSMode=1\r\nMode=0\r\nFrequency=2\r\n");
    StartProgram();
  }
  QString Text(int ctl) const {
    auto* edit = qobject_cast<QLineEdit*>(program->Form().Control(ctl));
    return edit ? edit->text() : QString();
  }
  void SetText(int ctl, const char* text) { program->View().SetBoxText(ctl, text); }
  // Every item of the main menu with the command, with the titles of the menus above it.
  struct Found {
    QAction* action;
    QStringList path;
  };
  std::vector<Found> ItemsWithCommand(int command) {
    std::vector<Found> found;
    std::function<void(QMenu*, QStringList)> walk = [&](QMenu* menu, QStringList path) {
      path << menu->title();
      for (QAction* a : menu->actions()) {
        if (a->menu()) walk(a->menu(), path);
        else if (a->data().isValid() && a->data().toInt() == command) found.push_back({a, path});
      }
    };
    for (QAction* top : program->Frame().menuBar()->actions())
      if (top->menu()) walk(top->menu(), {});
    return found;
  }
};

TEST_F(ProgramFrameCommands, SerialKeysAndTheMinusOneButtonStepTheSentAndReceivedNumbers) {
  StartWithSerials();
  LogQso("JA1ABC");
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);
  ASSERT_EQ(Text(kCtlSentBox), "599002");
  Key(Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(Text(kCtlSentBox), "599001");
  Key(Qt::Key_1, Qt::AltModifier);
  EXPECT_EQ(Text(kCtlSentBox), "599002");

  // Alt+; down and Alt+= up, where the keyboard has these keys (on a Japanese one ":" and ";").
  const bool jp = DetectKeyboardLayout() == KeyboardLayout::Jp;
  SetText(kCtlNumberBox, "599012");
  Key(jp ? Qt::Key_Semicolon : Qt::Key_Equal, Qt::AltModifier);
  EXPECT_EQ(Text(kCtlNumberBox), "599013");
  Key(jp ? Qt::Key_Colon : Qt::Key_Semicolon, Qt::AltModifier);
  Key(jp ? Qt::Key_Colon : Qt::Key_Semicolon, Qt::AltModifier);
  EXPECT_EQ(Text(kCtlNumberBox), "599011");

  // The toolbar's "-1": a click steps down as Ctrl+1 does, a right click inside it up as Alt+1.
  QPushButton* minus = program->Frame().EmbeddedButton(frame_cmd::kSerialMinus);
  ASSERT_NE(minus, nullptr);
  minus->click();
  QApplication::processEvents();
  EXPECT_EQ(Text(kCtlSentBox), "599001");
  minus->click();  // never below 1
  EXPECT_EQ(Text(kCtlSentBox), "599001");
  const QPoint inside(minus->width() / 2, minus->height() / 2);
  QContextMenuEvent right(QContextMenuEvent::Mouse, inside, minus->mapToGlobal(inside));
  QApplication::sendEvent(minus, &right);
  EXPECT_EQ(Text(kCtlSentBox), "599002");
  // The next QSO carries the number the keys left.
  program->View().FocusCallBox();
  LogQso("JA2DEF");
  ASSERT_EQ(program->Doc().GetQsoList().size(), 2u);
  EXPECT_STREQ(program->Doc().GetQsoList().back().GetSent(), "599002");
}

TEST_F(ProgramFrameCommands, UndoButtonBringsBackTheCancelledEntryAsCtrlZDoes) {
  StartWithSerials();
  LogQso("JA1ABC");
  QAction* undo = program->Frame().Action(frame_cmd::kUndoEntry);
  ASSERT_NE(undo, nullptr);
  EXPECT_EQ(undo->text(), QString::fromUtf8("元"));
  // Typed and cancelled (F3): the button puts call and exchange back, as Ctrl+Z.
  for (bool button : {true, false}) {
    program->View().FocusCallBox();
    Key(Qt::Key_F3);
    Type("JA2DEF");
    SetText(kCtlNumberBox, "59945");
    Key(Qt::Key_F3);
    ASSERT_EQ(Text(kCtlCallBox), "");
    if (button) undo->trigger();
    else Key(Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(Text(kCtlCallBox), "JA2DEF") << (button ? "button" : "Ctrl+Z");
    EXPECT_EQ(Text(kCtlNumberBox), "59945") << (button ? "button" : "Ctrl+Z");
  }
  // The logged QSO stays logged.
  EXPECT_EQ(program->Doc().GetQsoList().size(), 1u);
}

TEST_F(ProgramFrameCommands, EachNewMenuItemIsThereOnceUnderItsMenuAndRunsItsCommand) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nMode=0\r\nFrequency=2\r\n");
  StartProgram();
  for (const char* call : {"JA1ABC", "JA2DEF"}) LogQso(call);
  QsoList& log = program->Doc().GetQsoList();
  ASSERT_EQ(log.size(), 2u);
  const std::int64_t t = log.front().GetTime();
  log.front().SetTime(t + 600);  // the first logged QSO is the later one

  const auto selected = [this] { return program->Form().SelectedQsoNumbers().size(); };
  // A modal dialog the command opens is closed again; its title is kept.
  QString dialogTitle;
  const auto closeDialog = [&dialogTitle] {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, &dialogTitle] {
      if (QWidget* w = QApplication::activeModalWidget()) {
        dialogTitle = w->windowTitle();
        w->close();
        timer->stop();
        timer->deleteLater();
      }
    });
    timer->start();
  };
  const auto keys = [this](const char* prefix) {
    return std::vector<int>{ini->GetInt("Settings", std::string(prefix) + "left", -1),
                            ini->GetInt("Settings", std::string(prefix) + "top", -1)};
  };
  // Moves a window's stored place away.
  const auto move = [this](const char* prefix) {
    ini->WriteInt("Settings", std::string(prefix) + "left", 333);
    ini->WriteInt("Settings", std::string(prefix) + "top", 222);
  };
  // Opens the window through its own menu item, moves its stored place away.
  const auto openAndMove = [this, &move](int opener, const char* prefix) {
    program->Frame().MenuAction(opener)->trigger();
    QApplication::processEvents();
    move(prefix);
  };
  // The window is there again after its reset.
  const auto reopened = [this](ChildWindowId id) { EXPECT_TRUE(program->Windows().HasWindow(id)); };

  struct Item {
    QStringList menus;  // from the menu bar down
    const char* text;
    int command;
    std::function<void()> before;
    std::function<void()> check;
  };
  const QString edit = QString::fromUtf8("編集(&E)"), settings = QString::fromUtf8("設定(&S)"),
                other = QString::fromUtf8("その他(&O)"), windows = QString::fromUtf8("ｳｨﾝﾄﾞｳ(&W)"),
                reset = QString::fromUtf8("元の位置(左上)へ戻す");
  const std::vector<Item> items = {
      {{edit}, "全行選択", 32851, nullptr, [&] { EXPECT_EQ(selected(), 2u); }},
      {{edit}, "選択解除", 32852, nullptr, [&] { EXPECT_EQ(selected(), 0u); }},
      // With no row chosen both edits leave the log as it is; the multi-line one says so.
      {{edit}, "１行編集", 32849, nullptr, [&] { EXPECT_EQ(log.size(), 2u); }},
      {{edit}, "複数行編集", 32850, [&] { box.Clear(); },
       [&] {
         ASSERT_EQ(box.shown().size(), 1u);
         EXPECT_EQ(box.shown()[0].text, J("QSOデータが選択されていません"));
       }},
      {{other}, "データソート", 32824, nullptr,
       [&] {
         EXPECT_STREQ(log.front().GetCall(), "JA2DEF");
         EXPECT_EQ(log.back().GetTime(), t + 600);
       }},
      {{settings}, "送信ﾅﾝﾊﾞｾｯﾄ", 32819, closeDialog, [&] { EXPECT_FALSE(dialogTitle.isEmpty()); }},
      {{windows, reset}, "サブデュプ", 33159, [&] { openAndMove(33124, "subdupe"); },
       [&] { EXPECT_EQ(keys("subdupe"), (std::vector<int>{0, 0})); }},
      {{windows, reset}, "Fキー", 33069, [&] { openAndMove(33031, "Fkey"); },
       [&] { EXPECT_EQ(keys("Fkey"), (std::vector<int>{10, 10})); }},
      {{windows, reset}, "キー入力でCW送信", 33071, [&] { openAndMove(32846, "cwkey"); },
       [&] { EXPECT_EQ(keys("cwkey"), (std::vector<int>{26, 76})); }},
      {{windows, reset}, "CW送信文字モニタ", 33315, [&] { openAndMove(33312, "cwmon"); },
       [&] { EXPECT_EQ(keys("cwmon"), (std::vector<int>{0, 0})); }},
      {{windows, reset}, "SO2R", 33305, [&] { openAndMove(station_cmd::kShowSo2r, "so2r"); },
       [&] {
         EXPECT_EQ(keys("so2r"), (std::vector<int>{0, 0}));
         reopened(ChildWindowId::kSo2r);
       }},
      // The bar S-meter has no opener in this menu: the rig settings open it.
      {{windows, reset}, "Sメータ", 33339,
       [&] {
         program->Windows().Open(ChildWindowId::kSmeterV);
         QApplication::processEvents();
         move("smV");
       },
       [&] {
         EXPECT_EQ(keys("smV"), (std::vector<int>{0, 0}));
         reopened(ChildWindowId::kSmeterV);
       }},
      // Without rig control the band switch has no window; with no partial-check window open
      // the reset writes nothing.
      {{windows, reset}, "リグバンド切替", 33067, nullptr, [&] { EXPECT_EQ(keys("rigwin"), (std::vector<int>{-1, -1})); }},
      {{windows, reset}, "パーシャルチェック", 33062, nullptr, [&] { EXPECT_EQ(keys("part"), (std::vector<int>{-1, -1})); }},
  };
  for (const Item& item : items) {
    SCOPED_TRACE(item.text);
    const std::vector<Found> found = ItemsWithCommand(item.command);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].action->text(), QString::fromUtf8(item.text));
    EXPECT_EQ(found[0].path, item.menus);
    dialogTitle.clear();
    if (item.before) item.before();
    found[0].action->trigger();
    QApplication::processEvents();
    item.check();
  }
}

}  // namespace
}  // namespace qbx

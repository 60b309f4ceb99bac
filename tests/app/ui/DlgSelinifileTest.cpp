/*
 * Runs the real settings-file dialog through ChooseIniFile, on a temporary folder with a standard
 * file and two newer ones. Runner wraps the dialog so that a scripted action fires once its modal
 * loop is running, and seen keeps the caption of the first file button at each showing. The tests
 * then check the returned code and the settings path, which goes in as the standard file, while
 * questions asked by the dialog are answered by box.
 */
#include "app/ui/DlgSelinifile.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <sys/stat.h>
#include <utime.h>

#include "platform/Files.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

class DlgSelinifileTest : public ::testing::Test {
 protected:
  // The times are set 100 seconds apart by hand, since files written in quick succession could
  // share one and leave the newest-first order open.
  DlgSelinifileTest() {
    Make("quelbrix.ini", 1700000000);
    Make("first.ini", 1700000100);
    Make("second.ini", 1700000200);
  }
  void Make(const std::string& name, std::int64_t mtime) {
    WriteFileAtomic(dir.File(name), "");
    struct utimbuf times{static_cast<time_t>(mtime), static_cast<time_t>(mtime)};
    // This has to follow the write, which itself stamps the file with the current time.
    utime(dir.File(name).c_str(), &times);
  }
  // Runs the real dialog; act is done once it is shown.
  IniChoiceDialogRunner Runner(std::function<void(CDlgSelinifile&)> act) {
    // act is copied into the returned function, so one runner can show several dialogs in turn,
    // but this is captured too and the fixture must outlive it.
    return [this, act](IniChoiceDialogModel& model) {
      CDlgSelinifile dialog(model, box);
      seen.push_back(dialog.ChoiceButton(1)->text().toStdString());
      // Queued before exec, which blocks; the timer fires from the dialog's own event loop.
      QTimer::singleShot(0, &dialog, [&dialog, act] { act(dialog); });
      return dialog.exec();
    };
  }
  static void Key(CDlgSelinifile& d, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&d, &press);
  }

  TempFolder dir;
  ScriptedMessageBox box;
  std::vector<std::string> seen;
};

TEST_F(DlgSelinifileTest, EnterAndEscKeepTheStandardFile) {
  for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
    std::string settings = dir.File("quelbrix.ini");
    EXPECT_EQ(ChooseIniFile(dir.path(), Runner([key](CDlgSelinifile& d) { Key(d, key); }), settings), 0);
    EXPECT_EQ(settings, dir.File("quelbrix.ini"));
  }
  EXPECT_EQ(seen.front(), "second.ini");  // the newest on the first file button
}

TEST_F(DlgSelinifileTest, ButtonsChooseTheirFile) {
  std::string settings = dir.File("quelbrix.ini");
  EXPECT_EQ(ChooseIniFile(dir.path(), Runner([](CDlgSelinifile& d) { d.ChoiceButton(2)->click(); }),
                          settings),
            2);
  EXPECT_EQ(settings, dir.File("first.ini"));
  settings = dir.File("quelbrix.ini");
  // The standard button answers -1 where Enter and Esc answer 0, and all three leave the path
  // alone.
  EXPECT_EQ(ChooseIniFile(dir.path(), Runner([](CDlgSelinifile& d) { d.ChoiceButton(0)->click(); }),
                          settings),
            -1);
  EXPECT_EQ(settings, dir.File("quelbrix.ini"));
}

TEST_F(DlgSelinifileTest, DeleteAnsweredNoBringsTheSameListBack) {
  std::string settings = dir.File("quelbrix.ini");
  box.Answer(IDNO);
  int shown = 0;
  auto runner = Runner([&shown](CDlgSelinifile& d) {
    // The second showing must end with Esc, or the loop below would go on for ever.
    if (++shown == 1) {
      d.DeleteFromMenu(1);
    } else {
      Key(d, Qt::Key_Escape);
    }
  });
  int result;
  // A result of 5 asks the caller to show the list again.
  while ((result = ChooseIniFile(dir.path(), runner, settings)) == 5) {
  }
  EXPECT_EQ(shown, 2);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_EQ(box.shown().size(), 1u);
  EXPECT_TRUE(FileExists(dir.File("second.ini")));
  EXPECT_EQ(settings, dir.File("quelbrix.ini"));
}

TEST_F(DlgSelinifileTest, RightClickOnTheStandardButtonOffersNoMenu) {
  RecentIniFiles files;
  FindRecentIniFiles(dir.path(), files);
  IniChoiceDialogModel model(dir.path(), files);
  CDlgSelinifile dialog(model, box);
  QContextMenuEvent onStandard(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(1, 1));
  QCoreApplication::sendEvent(dialog.ChoiceButton(0), &onStandard);
  EXPECT_EQ(dialog.LastMenu(), nullptr);
  QContextMenuEvent onFile(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(1, 1));
  QCoreApplication::sendEvent(dialog.ChoiceButton(1), &onFile);
  ASSERT_NE(dialog.LastMenu(), nullptr);
  EXPECT_EQ(dialog.LastMenu()->actions().size(), 2);
  dialog.LastMenu()->hide();
}

}  // namespace
}  // namespace qbx

// Restoring yesterday's settings with the whole program: close, change the mode, restore the
// snapshot of the first exit from the その他 menu, and start on the restored settings.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/IniSnapshots.h"
#include "app/ModeCode.h"
#include "app/ui/IniDialogs.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "platform/IniStore.h"
#include "view/EntryView.h"
#include "view/EntryViewHosts.h"

namespace qbx {
namespace {

class IniRestoreEndToEnd : public ProgramFixture {
 protected:
  QString ModeBox() const { return program->Form().findChild<QLineEdit*>("ctl106")->text(); }
  // Opens its own store on the path, so it reads what is on disk and not what a running program
  // holds. The result is the mode, a space and the close time; a missing mode reads as -1.
  std::string Settings(const std::string& path) {
    IniStore s(path);
    return std::to_string(s.GetInt("CurrentData", "Mode", -1)) + " " + s.GetString("CurrentData", "CloseTime", "");
  }
};

TEST_F(IniRestoreEndToEnd, TheSnapshotOfTheLastExitComesBackAfterTheRestart) {
  WriteSettings("[CurrentData]\r\nMode=0\r\nIniSel=0\r\nMultiRun=0\r\n");
  StartProgram();
  // This exit stamps CloseTime and leaves the snapshot that is restored later.
  ASSERT_TRUE(program->Frame().close());  // exit 1
  StopProgram();
  IniStore first(folder.File("quelbrix.ini"));
  const std::string closeTime1 = first.GetString("CurrentData", "CloseTime", "");
  // The substr calls further down rely on these 14 digits: four for the year, then two each for
  // month, day, hour, minute and second.
  ASSERT_EQ(closeTime1.size(), 14u);

  StartProgram();
  EXPECT_EQ(ModeBox(), "CW");
  // Makes the running settings differ from the snapshot, so that a restore that did nothing would
  // be noticed at the end.
  program->View().ChangeMode(kModeSSB, program->View().State().mode, 0);
  EXPECT_EQ(ModeBox(), "SSB");

  // The restore dialog from the menu: the newest snapshot's button, then "復元".
  QAction* restore = program->Frame().MenuAction(ini_cmd::kRestore);
  ASSERT_NE(restore, nullptr);
  QString caption;
  QString path;
  // The timer is set before trigger() because the dialog is modal and trigger() does not return
  // until it closes. The callback runs inside the dialog's own event loop, and the locals it
  // captures by reference are still alive then.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<CDlginirestore*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    caption = dialog->SnapshotButton(0)->text();
    dialog->SnapshotButton(0)->click();
    // The click on the snapshot button fills the path, so the path can be read only after it.
    path = dialog->PathEdit()->text();
    dialog->RestoreButton()->click();
  });
  restore->trigger();
  const std::string expectedTime = closeTime1.substr(0, 4) + "/" + closeTime1.substr(4, 2) + "/" +
                                   closeTime1.substr(6, 2) + "/ " + closeTime1.substr(8, 2) + ":" +
                                   closeTime1.substr(10, 2) + ":" + closeTime1.substr(12, 2);
  EXPECT_EQ(caption.toStdString(), expectedTime + " (quelbrixbk.ini)");
  EXPECT_EQ(path.toStdString(), folder.File("Backup/quelbrixbk.ini"));
  ASSERT_FALSE(box.shown().empty());
  EXPECT_EQ(Cp932ToUtf8(box.shown().back().text), "QUELBRIXを再起動してください");
  // The close follows (exit 2).
  for (int i = 0; i < 20 && program->Frame().isVisible(); ++i) QApplication::processEvents();
  EXPECT_FALSE(program->Frame().isVisible());
  StopProgram();

  // The second exit made a snapshot as well: the newest one holds the SSB session as mode 2, and
  // the first exit's, with mode 0, has moved back to the -1 name.
  EXPECT_EQ(Settings(folder.File("Backup/quelbrixbk.ini")).substr(0, 1), "2");
  EXPECT_EQ(Settings(folder.File("Backup/quelbrixbk-1.ini")).substr(0, 1), "0");
  // The first close time is still there, so the second exit did not write its own settings over
  // the restored file.
  EXPECT_EQ(Settings(folder.File("quelbrix.ini")), "0 " + closeTime1);

  StartProgram();
  EXPECT_EQ(ModeBox(), "CW");
}

// The settings-file commands are enabled only for the first and second instance's files.
TEST_F(IniRestoreEndToEnd, MenuItemsOfAChosenSettingsFileAreDisabled) {
  WriteSettings("");
  StartProgram();
  for (int cmd : {ini_cmd::kSaveForStartup, ini_cmd::kSaveFromLogName, ini_cmd::kBackupStamped, ini_cmd::kBackupAs,
                  ini_cmd::kRestore, 32790, 32831, 32832, 33348, 32815, 57664, 33350})
    EXPECT_NE(program->Frame().MenuAction(cmd), nullptr) << cmd;
  EXPECT_TRUE(program->FrameView().IsCommandEnabled(ini_cmd::kRestore));
  StopProgram();
  ASSERT_TRUE(CopyFileTo(folder.File("quelbrix.ini"), folder.File("contest.ini"), false));
  // The first program is stopped before ini is replaced, since a program is built on the store
  // that ini owns.
  ini = std::make_unique<IniStore>(folder.File("contest.ini"));
  // Built by hand so that it runs on contest.ini. Restoring and the stamped backup are then off,
  // while saving from the log name stays enabled.
  program = std::make_unique<QuelbrixProgram>(
      ProgramPlace{folder.path(), {}, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, audio}, *ini, box, dialog, clock);
  EXPECT_FALSE(program->FrameView().IsCommandEnabled(ini_cmd::kRestore));
  EXPECT_FALSE(program->FrameView().IsCommandEnabled(ini_cmd::kBackupStamped));
  EXPECT_TRUE(program->FrameView().IsCommandEnabled(ini_cmd::kSaveFromLogName));
}

}  // namespace
}  // namespace qbx

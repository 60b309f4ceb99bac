// The Hamlog link in the running program: korvemat (the real tool, with the stand-in Hamlog
// library found beside the database) dumps the database into the program folder on the Hamlog
// worker, and the backup command copies the database files; also the backup dialog alone.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "korvemat/HamlogFixture.h"
#include "logio/HamlogCsv.h"
#include "logio/ui/DlgHamlogBackup.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "windows/CommonDialogs.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "logio/HamlogBackup.h"
#include "logio/HamlogCommands.h"

namespace qbx {
namespace {

// Runs `act` on the modal dialog once it is up; a dialog left open is closed.
void WhenUp(const std::function<void(QDialog*)>& act) {
  QTimer::singleShot(0, [act] {
    QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    act(dialog);
    QTimer::singleShot(0, [dialog] {
      if (dialog && dialog->isVisible()) dialog->reject();
    });
  });
}

class HamlogProgram : public ProgramFixture {};

TEST_F(HamlogProgram, DumpOnTheWorkerThenBackupFromTheMenu) {
  TempFolder hamlog;
  hamlog.Write("hamlog.hdb", kFakeHdbThreeRecords);
  ASSERT_TRUE(CopyFileTo(std::string(QBX_FAKE_HAMLOG_DIR) + "/Hamlog50.dll", hamlog.File("Hamlog50.dll"), false));
  WriteSettings("[Hamlog]\r\nDataImportHDB=" + hamlog.File("hamlog.hdb") + "\r\n");
  StartProgram();
  program->Hamlog().SetToolFolder(FolderOf(QBX_KORVEMAT_PATH));

  int result = -1;
  ASSERT_TRUE(program->Hamlog().StartHamlogDump([&](int r) { result = r; }));
  EXPECT_FALSE(program->Hamlog().StartHamlogDump({}));  // one worker at a time
  QElapsedTimer waited;
  waited.start();
  while (result == -1 && waited.elapsed() < 120000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(ReadWholeFile(folder.File("hldat.csv")).value_or(""), kDumpEveryRecord);
  EXPECT_EQ(HamlogDumpCount(folder.File("hldat.csv")), 3);
  EXPECT_TRUE(FileExists(folder.File("Hamlog50.dll")));  // the library copy
  EXPECT_TRUE(box.shown().empty());

  WhenUp([&](QDialog* d) {
    d->findChild<QLineEdit*>("1047")->setText(QString::fromStdString(hamlog.path()));
    d->accept();
  });
  QAction* command = program->Frame().Action(kHamlogBackupCommand);
  ASSERT_NE(command, nullptr);
  command->trigger();
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text.rfind(J("1個のHAMLOG hdbファイルを\r\n") + PathForMessage(folder.File("HamlogBackup/")), 0), 0u)
      << Cp932ToUtf8(box.shown()[0].text);
  const std::vector<DirEntry> stamps = ListFolder(folder.File("HamlogBackup"));
  ASSERT_EQ(stamps.size(), 1u);
  EXPECT_EQ(ReadWholeFile(folder.File("HamlogBackup/" + stamps[0].name + "/hamlog.hdb")).value_or(""), kFakeHdbThreeRecords);
  EXPECT_EQ(ini->GetString("Hamlog", "Folder", ""), Utf8ToCp932(hamlog.path()));
}

struct OnePick : ICommonDialogs {
  std::string answer;  // CP932; empty: cancelled
  int YesNo(YesNoRequest&) override { return kYesNoClosed; }
  int InputGeneral(const std::string&, const std::string&, std::string&) override { return 2; }
  int EditBoxGeneral(const std::string&, std::string&) override { return 2; }
  int BrowseForFolder(const std::string&, std::string& path, int) override {
    path = answer;
    return answer.empty() ? 2 : 1;
  }
};

TEST(DlgHamlogBackup, PickerAndChoice) {
  OnePick picker;
  CDlgHamlogBackup dialog({0, "/home/op/hamlog"}, picker);
  dialog.OnSelectFolder();  // cancelled
  EXPECT_EQ(dialog.Values().folder, "/home/op/hamlog");
  picker.answer = "/mnt/hamlog";
  dialog.OnSelectFolder();
  EXPECT_EQ(dialog.Values().folder, "/mnt/hamlog");
  EXPECT_EQ(dialog.Values().choice, 0);
  dialog.findChild<QRadioButton*>("1046")->setChecked(true);
  EXPECT_EQ(dialog.Values().choice, 1);
}

}  // namespace
}  // namespace qbx

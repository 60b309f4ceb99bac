// The partial check as the whole program carries it: the log merged into a new partial-check
// file through the menu command, the file then being the database.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include <ctime>

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "support/TestKeys.h"
#include "view/PartialCheckView.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "app/QuelbrixDoc.h"
#include "dupe/PartialCheck.h"
#include "view/EntryControls.h"

namespace qbx {
namespace {

using namespace test_keys;

// The day by the local clock, in the form the merged line carries. Ten characters and the closing
// zero fit into the 16 bytes.
std::string LocalDateToday() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char text[16];
  std::strftime(text, sizeof text, "%Y/%m/%d", &tm);
  return text;
}

class ProgramPartialCheck : public ProgramFixture {};

TEST_F(ProgramPartialCheck, TheLogMergedIntoANewFileBecomesTheDatabase) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nMulti=0\r\nMode=0\r\nFrequency=2\r\n");
  StartProgram();
  // LogQso types into the form, so the keyboard focus is checked before it is used.
  ASSERT_EQ(QApplication::focusWidget(), program->Form().Control(kCtlCallBox));
  const std::string date = LocalDateToday();
  LogQso("JA1ABC", "13M");  // after the report the received box starts with
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);
  ASSERT_STREQ(program->Doc().GetQsoList().front().GetRcvd(), "59913M");

  const std::string file = folder.File("merged.pck");
  // The answer to the file dialog is laid ready before the command runs, because the command asks
  // for the file while it is being triggered.
  dialog.Answer(file);
  QAction* command = program->Frame().Action(partial_cmd::kAddLogToFile);
  ASSERT_NE(command, nullptr);
  // The options dialog is confirmed as it opens.
  QTimer::singleShot(0, [] {
    if (auto* options = qobject_cast<QDialog*>(QApplication::activeModalWidget())) options->accept();
  });
  // Returns only after the modal options dialog is closed. The single shot queued above runs
  // inside that dialog's event loop and accepts it.
  command->trigger();

  const std::optional<std::string> written = ReadWholeFile(file);
  ASSERT_TRUE(written.has_value());
  // The number is written without its report: the received 59913M becomes 13M. Band and mode
  // follow from Frequency=2 and Mode=0, and the text is compared in code page 932 with a CR LF
  // end.
  EXPECT_EQ(*written, "JA1ABC 13M 7M CW " + date + " 13M " + J("マルチチェック無し") + "\r\n");
  EXPECT_EQ(program->Partial().List().size(), 1u);
  EXPECT_EQ(program->Partial().List().fileName, file);
  EXPECT_TRUE(box.shown().empty());
}

TEST_F(ProgramPartialCheck, AWindowOpenAtTheLastExitReloadsTheRememberedFileAtStartUp) {
  ASSERT_TRUE(WriteFileAtomic(folder.File("club.pck"), "JA1ABC 13\r\nJA2XYZ\r\nK1A 05\r\n"));
  // The remembered name has no path and is found in the program's folder. All three lines count as
  // entries, including JA2XYZ, which has no number.
  WriteSettings("[Window]\r\npart=1\r\n[Partial]\r\nFilename=club.pck\r\n");
  StartProgram();
  EXPECT_EQ(program->Partial().List().size(), 3u);
  EXPECT_EQ(program->Partial().List().fileName, folder.File("club.pck"));
  EXPECT_EQ(program->Partial().WindowOpenFlag(), 1);
  EXPECT_TRUE(dialog.requests.empty());  // no file was asked for
  EXPECT_TRUE(box.shown().empty());
}

TEST_F(ProgramPartialCheck, AClosedWindowLoadsNothingAtStartUp) {
  // A database file lies ready in the folder, so the empty list below is due to part=0 and not to
  // a missing file.
  ASSERT_TRUE(WriteFileAtomic(folder.File("quelbrix.pck"), "JA1ABC 13\r\n"));
  WriteSettings("[Window]\r\npart=0\r\n");
  StartProgram();
  EXPECT_EQ(program->Partial().List().size(), 0u);
  EXPECT_EQ(program->Partial().WindowOpenFlag(), 0);
}

TEST_F(ProgramPartialCheck, CancelInTheOptionsDialogWritesNothing) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nMulti=0\r\nMode=0\r\nFrequency=2\r\n");
  StartProgram();
  LogQso("JA1ABC", "13M");
  const std::string file = folder.File("merged.pck");
  dialog.Answer(file);
  // Queued before the trigger for the same reason as above, but this time the dialog is rejected.
  // Neither the file nor the database in memory may then hold the logged contact.
  QTimer::singleShot(0, [] {
    if (auto* options = qobject_cast<QDialog*>(QApplication::activeModalWidget())) options->reject();
  });
  program->Frame().Action(partial_cmd::kAddLogToFile)->trigger();
  EXPECT_FALSE(FileExists(file));
  EXPECT_EQ(program->Partial().List().size(), 0u);
}

}  // namespace
}  // namespace qbx

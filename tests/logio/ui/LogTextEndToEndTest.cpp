// The log text through the program as main() builds it: the file output menu, the scripted
// file dialog, the file on disk.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "app/LogFile.h"
#include "logio/ui/DlgGabrillo.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "support/MenuItems.h"
#include "support/QsoCalls.h"
#include "support/SavedLog.h"
#include "support/TestTime.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/QsoList.h"
#include "app/QuelbrixDoc.h"
#include "logio/LogIO.h"
#include "view/EntryView.h"

namespace qbx {
namespace {

using test::OutputMenuItem;

// Settings go in before StartProgram in all these tests, and the scripted dialog gets its answer
// before a menu item is triggered, because the triggered command asks for the path while it runs.
// processEvents afterwards lets anything the command posted finish before the checks.
class LogTextEndToEnd : public ProgramFixture {
 protected:
  // Writes two CW QSOs on 7 MHz that differ in call, minute and remarks, so a difference between
  // their output lines can be traced to one of these. It returns void because ASSERT_TRUE needs a
  // void function.
  void WriteTwoQsoLog(const std::string& path, int contest = 0) {
    QsoList qsos;
    const char* calls[] = {"JA1ABC", "JA2XYZ"};
    for (int i = 0; i < 2; ++i) {
      CQsoData q;
      q.SetCall(calls[i]);
      q.SetBand(kBand7);
      q.SetMode(kModeCW);
      q.SetTime(test::LocalAt(2024, 5, 3, 12, 34 + i));
      q.SetSent("599100");
      q.SetRcvd("599200");
      // Only the first QSO names a frequency. The Cabrillo test relies on this: the first line
      // must read 7012 and the second the plain 7000. The leading blank is part of the remark and
      // reappears in the text output.
      q.SetRemarks(i == 0 ? " 7.012MHz" : "");
      qsos.push_back(q);
    }
    LogHeader header;
    header.entry.contest = contest;
    header.cwPoints[kBand7] = 3;  // the log's own point table
    ASSERT_TRUE(WriteLogFile(path, qsos, header));
  }
};

TEST_F(LogTextEndToEnd, MenuWritesTheLogTextAndReportsAMissingFolder) {
  WriteSettings("[CurrentData]\r\nNotepadMode=0\r\n");
  const std::string log = folder.File("contest.lg8");
  WriteTwoQsoLog(log);
  StartProgram(log);
  ASSERT_EQ(program->Doc().GetQsoList().size(), 2u);

  QAction* withRemarks = OutputMenuItem(program->Frame(), "備考付");
  QAction* plain = OutputMenuItem(program->Frame(), "備考なし");
  ASSERT_NE(withRemarks, nullptr);
  ASSERT_NE(plain, nullptr);

  // The output command does not create folders, as the second half of the test shows, so the
  // target folder has to exist here.
  ASSERT_TRUE(MakeFolder(folder.File("out")));
  const std::string path = folder.File("out/contest.txt");
  dialog.Answer(path);
  // Dropping the messages shown so far makes the later counts cover only what the menu items show.
  box.Clear();
  withRemarks->trigger();
  QApplication::processEvents();
  ASSERT_EQ(dialog.requests.size(), 1u);
  // The proposed name is the open log's name without its extension: contest.lg8 gives "contest".
  EXPECT_EQ(dialog.requests[0].proposedName, "contest");
  // Times are local here, 12:34 printing as 1234. The exchanges sit in columns 13 wide, so 599200
  // is followed by seven blanks. The first line has an eighth, the remark's own leading blank, and
  // the second keeps its seven although its remark is empty.
  EXPECT_EQ(ReadWholeFile(path),
            "Worked    2 stations\r\n\r\n"
            "   1  5/ 3 1234 JA1ABC      7MHz    CW   599100       599200        7.012MHz\r\n"
            "   2  5/ 3 1235 JA2XYZ      7MHz    CW   599100       599200       \r\n");
  // The folder of the chosen path is stored with its trailing slash and without the file name.
  EXPECT_EQ(ini->GetString("Fpath", "OldTxtLog"), folder.File("out") + "/");
  EXPECT_TRUE(box.shown().empty());

  // Into a folder that does not exist: the message, no file, the folder key as it was.
  dialog.Answer(folder.File("nowhere/contest.txt"));
  plain->trigger();
  QApplication::processEvents();
  // The list was empty after the successful output, so this one message belongs to the failed one.
  // Its text is CP932 and is converted before the comparison.
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(Cp932ToUtf8(box.shown()[0].text), "fileが開けません22 (フォルダーまたはファイルが見つかりません)");
  EXPECT_FALSE(FileExists(folder.File("nowhere/contest.txt")));
  EXPECT_FALSE(FileExists(folder.File("nowhere")));
  EXPECT_EQ(ini->GetString("Fpath", "OldTxtLog"), folder.File("out") + "/");

  // The entry view asks the component about QTC-only remarks (not the null answer).
  EXPECT_EQ(program->LogInOut().IsQtcOnlyRemark("[QTC_only]"), 1);
}

// Answers the Cabrillo dialog with OK once it is shown (a contest without a preset name gets
// one typed: the dialog refuses an empty one).
void OkTheCabrilloDialogSoon() {
  // A zero timer fires only once an event loop runs, which here is the modal dialog's own loop
  // inside trigger(). It must therefore be armed before the trigger, and again for each run
  // because it fires once. With no modal widget the casts give null and nothing happens.
  QTimer::singleShot(0, [] {
    if (auto* cabrillo = qobject_cast<CDlgGabrillo*>(QApplication::activeModalWidget()))
      if (auto* name = qobject_cast<QLineEdit*>(cabrillo->Control(309)); name && name->text().isEmpty())
        name->setText("CQ-WW-CW");
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->accept();
  });
}

// Cabrillo times are in UTC, so 12:34 local, nine hours ahead, must come out as 0334. The station
// call in the QSO lines is the one from the settings.
TEST_F(LogTextEndToEnd, CabrilloV3FromTheMenu) {
  WriteSettings("[CurrentData]\r\nNotepadMode=0\r\n[Gabrillo]\r\nCall=QQ1QQQ\r\n");
  const std::string log = folder.File("contest.lg8");
  WriteTwoQsoLog(log);
  StartProgram(log);
  QAction* v3 = OutputMenuItem(program->Frame(), "Cabrilloﾌｧｲﾙ出力 (V3.0)");
  ASSERT_NE(v3, nullptr);
  const std::string path = folder.File("contest.log");
  dialog.Answer(path);
  box.Clear();
  OkTheCabrilloDialogSoon();
  v3->trigger();
  QApplication::processEvents();
  // A missing file becomes an empty text, so the checks below fail with a readable message instead
  // of reading an empty optional.
  const std::string text = ReadWholeFile(path).value_or("");
  EXPECT_EQ(text.substr(0, 19), "START-OF-LOG: 3.0\r\n");
  const std::size_t first = text.find("QSO:  7012 CW 2024-05-03 0334 QQ1QQQ");
  const std::size_t second = text.find("QSO:  7000 CW 2024-05-03 0335 QQ1QQQ");
  EXPECT_NE(first, std::string::npos) << text;
  EXPECT_NE(second, std::string::npos) << text;
  EXPECT_LT(first, second);
  // END-OF-LOG: with its line end is 13 bytes. The size test comes first because size() - 13 is
  // unsigned: on a shorter text it would wrap to a huge position and substr would throw.
  EXPECT_EQ(text.size() >= 13 ? text.substr(text.size() - 13) : text, "END-OF-LOG:\r\n");
  EXPECT_EQ(ini->GetString("Fpath", "CabrilloLog"), folder.path() + "/");
  EXPECT_TRUE(box.shown().empty());
}

// The claimed score comes from the scoring component's recount of the log (contest 119
// claims its points alone: two CW QSOs on 7 MHz at 3 points each).
TEST_F(LogTextEndToEnd, CabrilloClaimsTheRecountedScore) {
  WriteSettings("[CurrentData]\r\nNotepadMode=0\r\n[Gabrillo]\r\nCall=QQ1QQQ\r\n");
  const std::string log = folder.File("contest.lg8");
  WriteTwoQsoLog(log, 119);
  StartProgram(log);
  // The contest number must have come from the log's header into the view's state, otherwise the
  // score below would not be that of contest 119.
  ASSERT_EQ(program->View().State().contest, 119);
  QAction* v3 = OutputMenuItem(program->Frame(), "Cabrilloﾌｧｲﾙ出力 (V3.0)");
  ASSERT_NE(v3, nullptr);
  const std::string path = folder.File("contest.log");
  dialog.Answer(path);
  OkTheCabrilloDialogSoon();
  v3->trigger();
  QApplication::processEvents();
  const std::string text = ReadWholeFile(path).value_or("");
  // Two QSOs at the 3 points of the log's own table make 6. The line ends on both sides pin the
  // whole line, so a score such as 60 does not match.
  EXPECT_NE(text.find("\r\nCLAIMED-SCORE: 6\r\n"), std::string::npos) << text;
}

// No log is opened, so the contest is set directly in the view's state. Both runs cancel the file
// dialog, which means the warning must stay away the second time even though the first run wrote
// no file.
TEST_F(LogTextEndToEnd, OverseasWarningComesOnceARun) {
  WriteSettings("[CurrentData]\r\nNotepadMode=0\r\n[MYLOC]\r\nENTITY=K\r\n");
  StartProgram();
  program->View().State().contest = 7;
  QAction* v2 = OutputMenuItem(program->Frame(), "Cabrilloﾌｧｲﾙ出力 (V2.0)");
  ASSERT_NE(v2, nullptr);
  box.Clear();
  for (int run = 0; run < 2; ++run) {
    dialog.Answer(std::nullopt);
    OkTheCabrilloDialogSoon();
    v2->trigger();
    QApplication::processEvents();
  }
  // Other messages may be shown as well, so only those that begin with the overseas text are
  // counted.
  int warnings = 0;
  for (const auto& shown : box.shown())
    if (Cp932ToUtf8(shown.text).starts_with("海外運用に設定されています。")) ++warnings;
  EXPECT_EQ(warnings, 1);
  // Two requests prove that the second run also got as far as the file dialog, so the single
  // warning is not due to a run that ended early.
  EXPECT_EQ(dialog.requests.size(), 2u);
}

TEST_F(LogTextEndToEnd, CabrilloImportFromTheMenuSavesBesideTheFile) {
  WriteSettings("[CurrentData]\r\nNotepadMode=0\r\n");
  StartProgram();
  const std::string cabrillo = folder.File("his.log");
  ASSERT_TRUE(WriteFileAtomic(cabrillo,
                              "START-OF-LOG: 3.0\r\nQSO: 7012 CW 2024-01-01 0102 OWN 599 13 JA1AAA 599 14\r\n"
                              "QSO: 14000 PH 2024-01-01 0103 OWN 59 13 JA2BBB 59 15\r\n"
                              "QSO: 21000 CW 2024-01-01 0104 OWN 599 13 JA3CCC 599 16\r\nEND-OF-LOG:\r\n"));
  QAction* import = OutputMenuItem(program->Frame(), "Cabrilloファイを開く");
  ASSERT_NE(import, nullptr);
  dialog.Answer(cabrillo);
  import->trigger();
  QApplication::processEvents();
  ASSERT_EQ(program->Doc().GetQsoList().size(), 3u);
  auto* count = program->Form().findChild<QLineEdit*>("ctl300");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->text(), QString::fromUtf8("3局"));
  // Saving after the import takes the imported file's folder and name with the log extension:
  // his.log leads to his.LG8, and the text file is not the target.
  ASSERT_TRUE(program->Doc().OnFileSave());
  const std::optional<QsoList> saved = SavedQsos(folder.File("his.LG8"));
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->size(), 3u);
  EXPECT_STREQ(saved->back().GetCall(), "JA3CCC");
}

TEST_F(LogTextEndToEnd, MergeFromTheMenuAppendsInTimeOrder) {
  WriteSettings("[CurrentData]\r\nNotepadMode=0\r\n");
  const std::string log = folder.File("contest.lg8");
  WriteTwoQsoLog(log);
  const std::string other = folder.File("other.lg8");
  {
    QsoList qsos;
    CQsoData q;
    q.SetCall("JA9MID");
    q.SetBand(kBand7);
    // The time is 12:34:30, between 12:34:00 and 12:35:00. Appending without sorting would put
    // JA9MID last and fail the order check below.
    q.SetTime(test::LocalAt(2024, 5, 3, 12, 34) + 30);  // between the two of the log
    qsos.push_back(q);
    ASSERT_TRUE(WriteLogFile(other, qsos));
  }
  StartProgram(log);
  QAction* merge = OutputMenuItem(program->Frame(), "ﾛｸﾞﾌｧｲﾙを追加(結合)する");
  ASSERT_NE(merge, nullptr);
  dialog.Answer(other);
  merge->trigger();
  QApplication::processEvents();
  EXPECT_EQ(test::CallsOf(program->Doc().GetQsoList()), (std::vector<std::string>{"JA1ABC", "JA9MID", "JA2XYZ"}));
  // The merge changes the open document only in memory, so it has to count as modified until it is
  // saved.
  EXPECT_TRUE(program->Doc().IsModified());
}

}  // namespace
}  // namespace qbx

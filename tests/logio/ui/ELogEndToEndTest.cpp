// The JARL electronic log through the program as main() builds it: a three-QSO log of contest
// 0, the R2.1 command from the file output menu, the summary-sheet dialog filled and accepted,
// the file on disk and the header keys in the settings file.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/LogFile.h"
#include "logio/ui/DlgELogJARL.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "support/MenuItems.h"
#include "support/SavedLog.h"
#include "support/TestTime.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/QsoList.h"
#include "app/QuelbrixDoc.h"
#include "platform/WindowServices.h"

namespace qbx {
namespace {

using test::OutputMenuItem;

using ELogEndToEnd = ProgramFixture;

TEST_F(ELogEndToEnd, R21FromTheMenuWritesTheFileAndTheKeys) {
  // The settings and the log have to be on disk before StartProgram, which is given the log's path
  // and opens it.
  WriteSettings("[CurrentData]\r\nNotepadMode=0\r\n");
  const std::string log = folder.File("contest.lg8");
  QsoList qsos;
  const char* calls[] = {"JA1AAA", "JA2BBB", "JA3CCC"};
  for (int i = 0; i < 3; ++i) {
    CQsoData q;
    q.SetCall(calls[i]);
    // The second QSO is on 14 MHz and the others on 7; the times are 12:00, 12:05 and 12:10, so
    // the log has both a band change and a rising time order.
    q.SetBand(i == 1 ? kBand14 : kBand7);
    q.SetMode(kModeCW);
    q.SetTime(test::LocalAt(2024, 5, 3, 12, 5 * i));
    q.SetSent("59910");
    q.SetRcvd("59913");
    qsos.push_back(q);
  }
  LogHeader header;
  header.entry.contest = 0;
  ASSERT_TRUE(WriteLogFile(log, qsos, header));
  StartProgram(log);
  ASSERT_EQ(program->Doc().GetQsoList().size(), 3u);

  QAction* r21 = OutputMenuItem(program->Frame(), "JARL推奨新フォーマット(R2.1)");
  ASSERT_NE(r21, nullptr);
  ASSERT_NE(OutputMenuItem(program->Frame(), "JARL推奨旧フォーマット(R1.0)"), nullptr);
  ASSERT_NE(OutputMenuItem(program->Frame(), "旧フォーマット(zLog)"), nullptr);

  const std::string out = folder.File("elog.txt");
  // The file name and the message answer are both queued before the command is triggered, because
  // they are asked for while trigger is still running.
  dialog.Answer(out);
  box.Answer(IDNO);  // R2.1 in a contest that may not take it: go on
  bool filled = false;
  // Queued ahead of trigger, which blocks in the summary-sheet dialog; the fields are filled and
  // accepted from within that dialog's loop.
  QTimer::singleShot(0, [&filled] {
    auto* d = qobject_cast<CDlgELogJARL*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    qobject_cast<QLineEdit*>(d->Control(397))->setText(QString::fromLatin1("JA1ZZZ"));
    qobject_cast<QLineEdit*>(d->Control(395))->setText(QString::fromLatin1("C50M"));
    qobject_cast<QLineEdit*>(d->Control(441))->setText(QString::fromLatin1("100"));
    qobject_cast<QLineEdit*>(d->Control(436))->setText(QString::fromUtf8("東京都港区1-1"));
    filled = true;
    d->accept();
  });
  r21->trigger();
  QApplication::processEvents();
  // A failed ASSERT inside the lambda leaves only the lambda, so this flag is what stops the test
  // when the dialog was not filled.
  ASSERT_TRUE(filled);

  // A file that was not written reads as empty text, so the checks below start from a plain
  // string.
  const std::string file = ReadWholeFile(out).value_or("");
  // The opening tag has 27 characters and CR LF adds 2, hence 29; the closing tag below has 11,
  // hence 13 with its line end.
  EXPECT_EQ(file.substr(0, 29), "<SUMMARYSHEET VERSION=R2.1>\r\n");
  EXPECT_NE(file.find("<CALLSIGN>JA1ZZZ</CALLSIGN>\r\n"), std::string::npos);
  for (const char* call : calls) EXPECT_NE(file.find(std::string("CW    ") + call), std::string::npos) << call;
  EXPECT_EQ(file.substr(file.size() - 13), "</LOGSHEET>\r\n");
  EXPECT_EQ(ini->GetString("ELogJARL", "CatCall"), "JA1ZZZ");
  EXPECT_EQ(ini->GetString("ELogJARL", "Pow"), "100");
  // The settings keep the address in CP932, so it is converted before it is compared with the
  // UTF-8 literal.
  EXPECT_EQ(Cp932ToUtf8(ini->GetString("ELogJARL", "Adr")), "東京都港区1-1");
  // Only the folder of the chosen file is remembered, with its closing slash.
  EXPECT_EQ(ini->GetString("Fpath", "JARLELog"), folder.path() + "/");
}

}  // namespace
}  // namespace qbx

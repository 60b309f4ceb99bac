// The summary sheet to PDF through the program as main() builds it: "PDFに出力", the
// print-selection dialog's "JARL サマリーシート印刷", OK in the form, the file on disk and the
// stored score, on a log of contest 1 scored by the program's own rules.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <regex>

#include "app/LogFile.h"
#include "contest/ExchangeText.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "support/MenuItems.h"
#include "support/SavedLog.h"
#include "support/ShellOutput.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/QsoList.h"
#include "app/QuelbrixDoc.h"

namespace qbx {
namespace {

using test::Shell;
using test::FileMenuItem;

// Runs `act` once the modal dialog with the title is up (polled, so that a dialog that is
// still closing is not taken for it).
void WhenModal(const char* title, std::function<void(QDialog*)> act, int tries = 500) {
  // Each try is a new single-shot timer 10 ms later, so the default 500 tries last about five
  // seconds before the failure is reported. The lambda is mutable because `act` is moved on to the
  // next try. The title is kept as a bare pointer and must outlive the polling, as a string
  // literal does.
  QTimer::singleShot(10, [title, act = std::move(act), tries]() mutable {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog != nullptr && dialog->windowTitle() == QString::fromUtf8(title)) {
      act(dialog);
    } else if (tries > 0) {
      WhenModal(title, std::move(act), tries - 1);
    } else {
      ADD_FAILURE() << "no dialog " << title;
    }
  });
}

class SummarySheetEndToEnd : public ProgramFixture {};

TEST_F(SummarySheetEndToEnd, ContestOneSheetToPdfHoldsTheFormsFigures) {
  WriteSettings("[CurrentData]\r\nNotepadMode=0\r\n[SummaryJARL]\r\nCName1=ALL JA1 TEST\r\n");
  const std::string log = folder.File("contest.lg8");
  QsoList qsos;
  for (int i = 0; i < 20; ++i) {
    CQsoData q;
    char call[16];
    // The district digit cycles through 1 to 9 and the suffix is i itself, so no call repeats: i =
    // 0 gives JA1A00 and i = 10 gives JA2A10.
    std::snprintf(call, sizeof call, "JA%dA%02d", 1 + i % 9, i);
    q.SetCall(call);
    // Even numbers go to one band and odd ones to the other, ten QSOs on each.
    q.SetBand(i % 2 == 0 ? kBand7 : kBand14);
    q.SetMode(kModeCW);
    q.SetSent("59913M");
    // i % 7 yields seven different exchanges, 59910M to 59916M, so the same exchange comes back
    // within the log.
    q.SetRcvd("599" + std::to_string(10 + i % 7) + "M");
    q.SetTime(1767225600 + 60 * i);
    qsos.push_back(q);
  }
  LogHeader header;
  header.entry.contest = 1;
  header.entry.band = kBand7;
  header.phonePoints.fill(1);
  header.cwPoints.fill(1);
  ASSERT_TRUE(WriteLogFile(log, qsos, header));
  StartProgram(log);
  ASSERT_EQ(program->Doc().GetQsoList().size(), 20u);
  QAction* pdf = FileMenuItem(program->Frame(), "PDFに出力");
  ASSERT_NE(pdf, nullptr);

  const std::string path = folder.File("summary.pdf");
  dialog.Answer(path);
  QString qsoTotal, score, name;
  // The waiter for the form is set up inside the first one, before the click that leads to the
  // form. Both run while trigger() or the event loop further down is working, and they write to
  // locals of the test body by reference.
  WhenModal("印刷", [&](QDialog* selection) {
    WhenModal("JARLサマリーシート（印刷用）", [&](QDialog* form) {
      // The boxes are read before OK is pressed, while the form is still up; the test body
      // compares the copies afterwards.
      qsoTotal = form->findChild<QLineEdit*>("657")->text();
      score = form->findChild<QLineEdit*>("660")->text();
      name = form->findChild<QLineEdit*>("615")->text();
      form->findChild<QAbstractButton*>("button1")->click();
    });
    selection->findChild<QAbstractButton*>("button677")->click();
  });
  pdf->trigger();
  // Handles events for up to 200 rounds of at most 50 ms each and stops as soon as the file is
  // there, so a slow print gets time and a failed one still ends.
  for (int i = 0; i < 200 && !FileExists(path); ++i) QApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_TRUE(FileExists(path));
  EXPECT_EQ(qsoTotal, QString("20"));
  EXPECT_EQ(name, QString("ALL JA1 TEST"));
  ASSERT_FALSE(score.isEmpty());
  // The amount is left to the program's own rules. The test asks only for a positive score that
  // agrees between the form, the settings file and the sheet.
  EXPECT_GT(score.toLongLong(), 0);
  EXPECT_EQ(ini->GetString("ELogJARL", "TSCORE"), score.toStdString());

  EXPECT_TRUE(std::regex_search(Shell("pdfinfo '" + path + "'"), std::regex("Pages: +1\n")));
  const std::string text = Shell("pdftotext '" + path + "' -");
  std::string grouped;
  // The form and the settings file hold plain digits but the sheet prints them grouped, so 1234
  // has to be looked for as 1,234.
  InsertThousandsSeparators(score.toStdString(), grouped);
  // Leading blanks are cut off before the search, since the text extraction does not keep the
  // padding: "  20" is looked for as "20".
  for (const std::string& expected : {std::string("ALL JA1 TEST"), std::string("  20"), grouped})
    EXPECT_NE(text.find(expected.substr(expected.find_first_not_of(' '))), std::string::npos) << expected << "\n"
                                                                                              << text;
}

}  // namespace
}  // namespace qbx

// The dupe check list to PDF through the program as main() builds it: the File menu's
// "PDFに出力", the print-selection dialog's button, the scripted file dialog, the file on disk.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>

#include "app/LogFile.h"
#include "platform/Files.h"
#include "print/PrintTestLog.h"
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

class PrintEndToEnd : public ProgramFixture {};

TEST_F(PrintEndToEnd, DupeCheckListToPdfHoldsEveryCallInSortedOrder) {
  WriteSettings("[CurrentData]\r\nNotepadMode=0\r\n");
  const std::string log = folder.File("contest.lg8");
  // Calls logged in reverse order, so that the sorted list differs from the log.
  QsoList qsos;
  // Counting i down while the offset 52 - i grows keeps the log in time order with the calls
  // running backwards: call 51 stands one minute after the base time, call 1 51 minutes after it.
  for (int i = 51; i >= 1; --i) {
    CQsoData q;
    q.SetCall(test::PrintTestCall(i));
    q.SetBand(kBand7);
    q.SetMode(kModeCW);
    q.SetTime(test::UtcAt(2024, 5, 3, 3, 0) + 60 * (52 - i));
    qsos.push_back(q);
  }
  LogHeader header;
  ASSERT_TRUE(WriteLogFile(log, qsos, header));
  StartProgram(log);
  ASSERT_EQ(program->Doc().GetQsoList().size(), 51u);

  for (const char* item : {"印刷(&P)...", "印刷プレビュー(&V)", "プリンタの設定(&R)...", "印刷書体(データ)", "印刷書体(様式)"})
    EXPECT_NE(FileMenuItem(program->Frame(), item), nullptr) << item;
  QAction* pdf = FileMenuItem(program->Frame(), "PDFに出力");
  ASSERT_NE(pdf, nullptr);

  const std::string path = folder.File("dupe.pdf");
  // The answer is queued before the menu action runs, because the scripted file dialog has to find
  // it when the print path asks for a file.
  dialog.Answer(path);
  bool pressed = false;
  // Queued before trigger(), since the selection dialog is modal and holds trigger() until it
  // closes; the timer fires inside the dialog's own event loop.
  QTimer::singleShot(0, [&] {
    auto* selection = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->windowTitle(), QString::fromUtf8("印刷"));
    auto* button = selection->findChild<QAbstractButton*>("button303");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QString::fromUtf8("デュプチェックリスト印刷"));
    // An ASSERT in the lambda leaves only the lambda, so this flag tells the test body that the
    // button was really reached.
    pressed = true;
    button->click();
  });
  pdf->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(pressed);
  ASSERT_EQ(dialog.requests.size(), 1u);
  // The proposed name is the log's file name without its folder and its .lg8 extension.
  EXPECT_EQ(dialog.requests[0].proposedName, "contest");
  ASSERT_TRUE(FileExists(path));

  EXPECT_TRUE(std::regex_search(Shell("pdfinfo '" + path + "'"), std::regex("Pages: +2\n")));
  const std::string text = Shell("pdftotext -layout '" + path + "' -");
  std::size_t at = 0;
  // Each search starts at the previous hit, so a call printed before its predecessor is not found
  // and the test stops there, naming its number. This checks the order as well as the presence.
  for (int i = 1; i <= 51; ++i) {
    const std::size_t found = text.find(test::PrintTestCall(i), at);
    ASSERT_NE(found, std::string::npos) << i;
    at = found;
  }
}

}  // namespace
}  // namespace qbx

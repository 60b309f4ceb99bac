/*
 * Checks the box that reports a bad line of an input file: which button means go on, how the line
 * is worded, and how a record is named. The first test answers the modal box from a queued timer,
 * while the second inspects dialogs that are never shown.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "logio/ui/DlgTxtFileError.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

TEST(DlgTxtFileError, ShowsTheLineAndAnswersContinueOrStop) {
  struct Case { const char* button; bool goOn; };
  const Case cases[] = {{"continue", true}, {"stop", false}};
  for (const auto& c : cases) {
    QtTxtFileErrorBox box;
    QString shown;
    // Must be queued before AskContinue, which blocks until a button is clicked.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<CDlgTxtFileError*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("TXT形式ファイル入力"));
      shown = dialog->LineBox()->text();
      dialog->findChild<QPushButton*>(c.button)->click();
    });
    EXPECT_EQ(box.AskContinue(J("2024/13/40 12:00 JA1ABC 東京\r\n")), c.goOn) << c.button;
    // The line's closing CR LF is gone and the message follows the text directly.
    EXPECT_EQ(shown, QString::fromUtf8("2024/13/40 12:00 JA1ABC 東京の行が不正です"));
  }
}

// A long ADIF record shows its start, where its fields begin, and the box says which record.
TEST(DlgTxtFileError, NamesTheRecordAndShowsItFromItsStart) {
  const std::string record = "<CALL:6>QQ1ABC<QSO_DATE:8>20260230" + std::string(300, ' ') + "<EOR>";
  CDlgTxtFileError named(BadLine{record, 7, true, "QQ1ABC"});
  // A QLineEdit puts its cursor at the end after setText, which would scroll a record this long
  // past its fields.
  EXPECT_EQ(named.LineBox()->cursorPosition(), 0);
  EXPECT_EQ(named.PlaceLabel()->text(), QString::fromUtf8("レコード7 QQ1ABC"));
  CDlgTxtFileError plain(J("a line"));
  EXPECT_TRUE(plain.PlaceLabel()->text().isEmpty());
}

}  // namespace
}  // namespace qbx

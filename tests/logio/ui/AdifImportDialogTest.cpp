/*
 * Runs the ADIF import dialog modally on a sample record, checks the colours of the sample text
 * and the options handed back, then cancels a second run. The test acts from a timer, because Run
 * does not return until the dialog is closed.
 */
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include "logio/ui/AdifImportDialog.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"

namespace qbx {
namespace {

QColor ColourAt(QTextEdit* edit, int pos) {
  QTextCursor cursor(edit->document());
  cursor.setPosition(pos + 1);  // the format of the character before the cursor
  return cursor.charFormat().foreground().color();
}

TEST(AdifImportDialog, SampleColouredAndOptionsTakenOnOk) {
  ScriptedMessageBox box;
  QtAdifImportDialog dialog(box);
  const std::string sample = "<CALL:6>JA1ABC<srx:3>200<STX:3>100<EOR>";
  QColor tag;
  QColor value;
  QColor call;
  // Must be queued before Run, whose event loop then fires it with the dialog already active.
  QTimer::singleShot(0, [&] {
    QWidget* d = QApplication::activeModalWidget();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("ADIFファイルインポートの指定"));
    auto* edit = d->findChild<QTextEdit*>("edit1583");
    tag = ColourAt(edit, 14);    // "<" of "<srx:3>"
    value = ColourAt(edit, 21);  // "2" of its value
    call = ColourAt(edit, 8);
    d->findChild<QRadioButton*>("radio1576")->setChecked(true);
    d->findChild<QRadioButton*>("radio1580")->setChecked(true);
    d->findChild<QLineEdit*>("edit1581")->setText("25M");
    d->findChild<QCheckBox*>("check927")->setChecked(true);
    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  AdifImportOptions o;
  // Nothing in the dialog is clicked for this option, so the 1 still found after OK shows that the
  // caller's value is carried through.
  o.dropComment = 1;
  ASSERT_TRUE(dialog.Run(sample, o));
  EXPECT_EQ(tag, QColor(Qt::blue));
  EXPECT_EQ(value, QColor(Qt::red));
  EXPECT_NE(call, QColor(Qt::red));
  EXPECT_EQ(o.rcvdSource, 2);
  EXPECT_EQ(o.sentSource, 2);
  EXPECT_EQ(o.fixedSent, "25M");
  EXPECT_EQ(o.rstSwap, 1);
  EXPECT_EQ(o.dropComment, 1);

  QTimer::singleShot(0, [&] {
    QApplication::activeModalWidget()->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
  });
  AdifImportOptions before;
  EXPECT_FALSE(dialog.Run(sample, before));
  // A cancelled run leaves the caller's options alone: the 0 is neither changed nor replaced by
  // the 2 chosen in the first run.
  EXPECT_EQ(before.rcvdSource, 0);
}

}  // namespace
}  // namespace qbx

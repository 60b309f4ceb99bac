/*
 * Checks that the step dialog shows its eight texts and hands them back, first on a dialog built
 * directly and then through RunDlgRigStepSet, which alters the caller's texts on OK and leaves
 * them on cancel.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "platform/Cp932.h"
#include "rig/ui/DlgRigStepSet.h"

namespace qbx {
namespace {

TEST(DlgRigStepSet, ShowsTheTextsInBoxes1184To1191AndOkHandsBackWhatWasTyped) {
  RigStepTexts texts = {"0.5", "0.5", "1.0", "10", "3.0", "0.2", "1.0", "100"};
  CDlgRigStepSet dialog(texts);
  EXPECT_EQ(dialog.findChild<QLineEdit*>("box1184")->text(), "0.5");
  EXPECT_EQ(dialog.findChild<QLineEdit*>("box1191")->text(), "100");
  // Exchanged without checks: any text comes back as typed.
  dialog.Box(0)->setText(QString::fromUtf8("０．３"));
  dialog.Box(5)->setText("");
  const RigStepTexts back = dialog.Texts();
  // Typed as Unicode, handed back in CP932.
  EXPECT_EQ(back[0], Utf8ToCp932("０．３"));
  EXPECT_EQ(back[5], "");
  EXPECT_EQ(back[7], "100");
}

TEST(DlgRigStepSet, RunKeepsTheTextsOnCancel) {
  for (bool ok : {true, false}) {
    RigStepTexts texts = {"1", "1", "1", "1", "1", "1", "1", "1"};
    // Queued before the call below, which blocks until the dialog closes: the timer fires inside
    // its modal loop, types and clicks. Without it the call would not return.
    QTimer::singleShot(0, [ok] {
      auto* dialog = qobject_cast<CDlgRigStepSet*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      dialog->Box(2)->setText("2.5");
      (ok ? dialog->OkButton() : dialog->CancelButton())->click();
    });
    EXPECT_EQ(RunDlgRigStepSet(texts, nullptr), ok);
    EXPECT_EQ(texts[2], ok ? "2.5" : "1");
  }
}

}  // namespace
}  // namespace qbx

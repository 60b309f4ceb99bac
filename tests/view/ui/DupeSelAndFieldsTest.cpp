// CDlgDupeSel's three answers (Enter and Esc do nothing) and the shared field check on screen.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "support/TestKeys.h"
#include "view/ui/DlgDupeSel.h"
#include "windows/ui/FieldValidationQt.h"

namespace qbx {
namespace {

using test_keys::PressOnly;

// Runs a dialog in its real modal loop to check its answer, and tries the shared field check on a
// plain form. RunModal queues the action before exec(), which blocks until the dialog ends. A
// second timer then closes a dialog that is still visible with 999, so that result means the
// action did not end it, and the test cannot hang. The QPointer becomes null if the dialog is
// destroyed first.
int RunModal(QDialog& dialog, const std::function<void()>& act) {
  QPointer<QDialog> d = &dialog;
  QTimer::singleShot(0, [act, d] {
    act();
    QTimer::singleShot(0, [d] {
      if (d && d->isVisible()) d->done(999);
    });
  });
  return dialog.exec();
}

TEST(DlgDupeSelTest, ThreeButtonsEndItEnterAndEscDoNot) {
  struct Case { const char* name; int button; int key; int result; };
  // The results do not follow the control numbers: 784 gives 1 and 783 gives 2. A button of 0
  // means that the row sends its key instead.
  const Case cases[] = {{"消去", 782, 0, 0}, {"記録(重複)", 784, 0, 1}, {"記録(正常)", 783, 0, 2},
                        {"Enter", 0, Qt::Key_Return, 999}, {"Esc", 0, Qt::Key_Escape, 999}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDlgDupeSel dialog;
    dialog.Message = J("JA1ABC 7MHz CW 済");
    const int result = RunModal(dialog, [&] {
      EXPECT_EQ(dialog.findChild<QLineEdit*>("ctl786")->text(), QString::fromUtf8("JA1ABC 7MHz CW 済"));
      if (c.button) {
        auto* b = dialog.findChild<QPushButton*>(QString("ctl%1").arg(c.button));
        EXPECT_EQ(b->text(), QString::fromUtf8(c.name));
        b->click();
      } else {
        PressOnly(dialog.focusWidget() ? dialog.focusWidget() : &dialog, c.key);
        dialog.close();  // the close box is not there; a close request does nothing either
      }
    });
    EXPECT_EQ(result, c.result);
  }
}

TEST(FieldValidationQtTest, TheFirstFailingFieldKeepsTheFocus) {
  QWidget form;
  auto* hour = new QLineEdit("24", &form);
  auto* call = new QLineEdit("JA1ABCDEFGHIJKLMNOPQRSTU", &form);
  auto* day = new QLineEdit("5", &form);
  form.show();
  int dayValue = 0, hourValue = 0;
  std::string callText;
  ScriptedMessageBox box;
  // The order of this list, not of the boxes' creation, decides which error comes first: day,
  // call, hour. Number rules use the range and the int target, text rules the byte limit and the
  // string target.
  const std::vector<FieldRule> rules = {{day, true, 1, 31, 0, &dayValue, nullptr},
                                        {call, false, 0, 0, 20, nullptr, &callText},
                                        {hour, true, 0, 23, 0, &hourValue, nullptr}};
  EXPECT_FALSE(ValidateFields(rules, box));
  // The day passed before the call failed and is already stored, so a false result does not mean
  // that the targets are untouched.
  EXPECT_EQ(dayValue, 5);
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(Cp932ToUtf8(box.shown()[0].text), "20バイト以内で入力してください(全角文字は2バイトです)。");
  EXPECT_EQ(form.focusWidget(), call);
  call->setText("JA1ABC");
  EXPECT_FALSE(ValidateFields(rules, box));
  EXPECT_EQ(form.focusWidget(), hour);
  // With the call shortened the check gets as far as the hour, where 24 exceeds 23 and gives the
  // second message.
  EXPECT_EQ(Cp932ToUtf8(box.shown()[1].text), "0から23までの整数を入力してください。");
  hour->setText("23");
  EXPECT_TRUE(ValidateFields(rules, box));
  EXPECT_EQ(hourValue, 23);
  EXPECT_EQ(callText, "JA1ABC");
  EXPECT_EQ(box.shown().size(), 2u);
}

}  // namespace
}  // namespace qbx

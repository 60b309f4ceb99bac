// The remark keys in the whole program: Alt+Q and Alt+J add their texts to the remarks of the
// QSO being typed, which are logged with it and leave the remarks box empty again.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <iterator>

#include "platform/Cp932.h"
#include "support/SavedLog.h"
#include "support/TestKeys.h"
#include "view/ui/EntryForm.h"
#include "program/ProgramFixture.h"
#include "app/QuelbrixDoc.h"

namespace qbx {
namespace {

using namespace test_keys;

class RemarkKeysEndToEnd : public ProgramFixture {};

TEST_F(RemarkKeysEndToEnd, AltQAndAltJAreLoggedWithTheQso) {
  // The frequency and the RTTY speed would otherwise be added to the remarks too.
  WriteSettings("[RIGCTL]\r\nREMFREQ=0\r\n[RTTY]\r\nRembps=0\r\n");
  ASSERT_FALSE(HasFatalFailure());
  StartProgram();
  auto* qsl = program->Form().findChild<QPushButton*>("ctl834");
  ASSERT_NE(qsl, nullptr);
  EXPECT_EQ(qsl->text(), "QSL");
  EXPECT_EQ(program->Form().findChild<QPushButton*>("ctl782")->text(), "Mul?");
  // Each button's text is its tooltip.
  EXPECT_EQ(qsl->toolTip(), "QSL");
  EXPECT_EQ(program->Form().findChild<QPushButton*>("ctl782")->toolTip(), "Multi?");

  Type("JA1ABC");
  Key(Qt::Key_Return, Qt::NoModifier, "\r");
  Type("13");
  Key(Qt::Key_Q, Qt::AltModifier);
  Key(Qt::Key_J, Qt::AltModifier);
  auto* remarks = program->Form().findChild<QLineEdit*>("ctl832");
  ASSERT_NE(remarks, nullptr);
  EXPECT_EQ(remarks->text(), "QSL JARL ");
  Key(Qt::Key_Return, Qt::NoModifier, "\r");
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);
  EXPECT_EQ(remarks->text(), "");

  Key(Qt::Key_S, Qt::ControlModifier);
  const auto saved = SavedQsos(folder.File("quelbr.lg8"));
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->size(), 1u);
  EXPECT_STREQ(saved->front().GetCall(), "JA1ABC");
  EXPECT_STREQ(saved->front().GetRcvd(), "59913");
  EXPECT_STREQ(saved->front().GetRemarks(), "QSL JARL ");
}

}  // namespace
}  // namespace qbx

// The multiplier check on entry in the whole program: Enter runs the contest's check, the
// status box shows its text (in the error colour for a fault), an invalid multiplier is
// logged only after the question, with the zero-point mark and its remark.
#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "support/SavedLog.h"
#include "support/TestKeys.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "app/QuelbrixDoc.h"
#include "platform/WindowServices.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"

namespace qbx {
namespace {

using namespace test_keys;

class ProgramMultiCheck : public ProgramFixture {
 protected:
  std::string MultiStatus() const {
    return program->Form().findChild<QLineEdit*>("ctl298")->text().toUtf8().toStdString();
  }
  bool Asked(const char* question) const {
    for (const auto& s : box.shown())
      if (s.text == J(question)) return true;
    return false;
  }
  // The call, Space, and the received box's text (the report the box starts with replaced).
  void Enter(const QString& call, const QString& rcvd) {
    Type(call + " ");
    RetypeReceived(rcvd);
  }
  // The received box's text replaced as the operator would: focus, clear, type.
  void RetypeReceived(const QString& text) { Retype("ctl108", text); }
  void Retype(const char* box, const QString& text) {
    auto* edit = program->Form().findChild<QLineEdit*>(box);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QApplication::processEvents();
    Key(Qt::Key_End);
    for (int i = 0; i < 30 && !edit->text().isEmpty(); ++i) Key(Qt::Key_Backspace);
    Type(text);
  }
};

TEST_F(ProgramMultiCheck, AllJaPowerLetterAndUnknownNumberAskBeforeLogging) {
  WriteSettings("[CurrentData]\r\nMulti=1\r\nSpaceKeyMode=1\r\nMode=0\r\nFrequency=2\r\n");
  std::string words;
  for (int i = 0; i < 63; ++i) words += "W" + std::to_string(i) + "\r\n";
  ASSERT_TRUE(WriteFileAtomic(folder.File("pref.md"), words));
  StartProgram();
  ASSERT_EQ(program->View().State().contest, 1);

  box.Answer(IDNO);
  Enter("JA1ABC", "59913");
  Key(Qt::Key_Return);
  EXPECT_EQ(MultiStatus(), "電力記号が不正です");
  EXPECT_EQ(program->View().Lines().MultiError(), 1);
  EXPECT_TRUE(Asked("マルチが不正ですが記録しますか?"));
  EXPECT_TRUE(program->Doc().GetQsoList().empty());

  RetypeReceived("59913M");
  Key(Qt::Key_Return);
  EXPECT_EQ(MultiStatus(), "NEWﾏﾙﾁ13 W25です");
  EXPECT_EQ(program->View().Lines().MultiError(), 0);
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);
  // The logged prefecture is registered: the multiplier box counts it.
  EXPECT_EQ(program->Form().findChild<QLineEdit*>("ctl299")->text().toStdString(), "1ﾏﾙﾁ");

  box.Clear();
  box.Answer(IDYES);
  Enter("JA1XYZ", "59999M");
  Key(Qt::Key_Return);
  EXPECT_EQ(MultiStatus(), "Error! Can't find multi 99");
  EXPECT_EQ(program->View().Lines().MultiError(), 1);
  EXPECT_TRUE(Asked("マルチが不正ですが記録しますか?"));
  ASSERT_EQ(program->Doc().GetQsoList().size(), 2u);

  box.Clear();
  box.Answer(IDYES);
  EXPECT_TRUE(program->Frame().close());
  const auto saved = SavedQsos(folder.File("quelbr.lg8"));
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->size(), 2u);
  EXPECT_EQ(saved->front().GetDupeFlag(), 0);
  EXPECT_STREQ(saved->back().GetCall(), "JA1XYZ");
  EXPECT_EQ(saved->back().GetDupeFlag(), 1);
  EXPECT_NE(std::string(saved->back().GetRemarks()).find(J("マルチ不正")), std::string::npos);
}

TEST_F(ProgramMultiCheck, JidxZoneFromTheShippedCountryFile) {
  WriteSettings("[CurrentData]\r\nMulti=17\r\nSpaceKeyMode=1\r\nWWzoneAuto=0\r\nMode=0\r\nFrequency=4\r\n");
  const std::optional<std::string> dxcc = ReadWholeFile(std::string(QBX_RES_DIR) + "/DXCC.md");
  ASSERT_TRUE(dxcc.has_value());
  ASSERT_TRUE(WriteFileAtomic(folder.File("dxcc.md"), *dxcc));
  StartProgram();
  ASSERT_EQ(program->View().State().contest, 17);

  Enter("DL1ABC", "59914");
  Key(Qt::Key_Return);
  EXPECT_EQ(MultiStatus(), "NEW ﾏﾙﾁ14 です");
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);

  box.Answer(IDNO);
  Enter("OH1ABC", "59941");
  Key(Qt::Key_Return);
  EXPECT_EQ(MultiStatus(), "Error! Can't find multi 41");
  EXPECT_EQ(program->View().Lines().MultiError(), 1);
  EXPECT_TRUE(Asked("マルチが不正ですが記録しますか?"));
  EXPECT_EQ(program->Doc().GetQsoList().size(), 1u);
}

// WAE: the sponsor wants the own serial number in the exchange; a sent box without one is
// a fault shown with the new multiplier, and the QSO is logged only when the operator says so.
TEST_F(ProgramMultiCheck, WaeWantsTheOwnSerialNumberInTheSentBox) {
  WriteSettings("[CurrentData]\r\nMulti=141\r\nSpaceKeyMode=1\r\nMode=0\r\nFrequency=4\r\n");
  const std::optional<std::string> dxcc = ReadWholeFile(std::string(QBX_RES_DIR) + "/DXCC.md");
  ASSERT_TRUE(dxcc.has_value());
  ASSERT_TRUE(WriteFileAtomic(folder.File("dxcc.md"), *dxcc));
  StartProgram();
  ASSERT_EQ(program->View().State().contest, 141);

  Retype("ctl110", "599");
  program->Form().Control(kCtlCallBox)->setFocus();
  QApplication::processEvents();
  box.Answer(IDNO);
  Enter("DL1ABC", "599001");
  Key(Qt::Key_Return);
  EXPECT_EQ(MultiStatus(), "NEW ﾏﾙﾁDL ですMyナンバーが無い");
  EXPECT_EQ(program->Form().findChild<QLineEdit*>("ctl298")->palette().color(QPalette::Base), QColor(255, 0, 0));
  EXPECT_EQ(program->View().Lines().MultiError(), 1);
  EXPECT_TRUE(Asked("マルチが不正ですが記録しますか?"));
  EXPECT_TRUE(program->Doc().GetQsoList().empty());

  // The own number typed into the sent box; back in the received box, Enter registers.
  box.Clear();
  Retype("ctl110", "599001");
  program->Form().findChild<QLineEdit*>("ctl108")->setFocus();
  QApplication::processEvents();
  Key(Qt::Key_Return);
  EXPECT_EQ(MultiStatus(), "NEW ﾏﾙﾁDL です");
  EXPECT_EQ(program->View().Lines().MultiError(), 0);
  EXPECT_FALSE(Asked("マルチが不正ですが記録しますか?"));
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);
  EXPECT_STREQ(program->Doc().GetQsoList().front().GetCall(), "DL1ABC");
  EXPECT_STREQ(program->Doc().GetQsoList().front().GetSent(), "599001");
}

}  // namespace
}  // namespace qbx

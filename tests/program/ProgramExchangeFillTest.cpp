// The received box filled in the whole program: the CQ zone of a new station from the entity
// table, then the exchange of the earlier QSO.
#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "platform/Files.h"
#include "support/TestKeys.h"
#include "view/ui/EntryForm.h"
#include "program/ProgramFixture.h"
#include "app/BandCode.h"
#include "app/QuelbrixDoc.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"

namespace qbx {
namespace {

using namespace test_keys;

class ProgramExchangeFill : public ProgramFixture {};

TEST_F(ProgramExchangeFill, ZoneOfANewStationThenTheEarlierExchange) {
  WriteSettings("[CurrentData]\r\nMulti=17\r\nSpaceKeyMode=1\r\nMode=0\r\nFrequency=4\r\n");
  const std::optional<std::string> dxcc = ReadWholeFile(QBX_RES_DIR "/DXCC.md");
  ASSERT_TRUE(dxcc.has_value());
  ASSERT_TRUE(WriteFileAtomic(folder.File("dxcc.md"), *dxcc));
  StartProgram();
  auto* number = qobject_cast<QLineEdit*>(program->Form().Control(kCtlNumberBox));
  ASSERT_NE(number, nullptr);

  Type("DL1ABC ");
  EXPECT_EQ(number->text().toStdString(), "59914");
  Key(Qt::Key_Return, Qt::NoModifier, "\r");
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);
  EXPECT_STREQ(program->Doc().GetQsoList().front().GetRcvd(), "59914");

  // On 7 MHz the same station: the exchange of the earlier QSO.
  Type("7.025");
  Key(Qt::Key_Return, Qt::NoModifier, "\r");
  ASSERT_EQ(program->View().State().band, kBand7);
  Type("DL1ABC ");
  EXPECT_EQ(number->text().toStdString(), "59914");
  EXPECT_TRUE(box.shown().empty());
}

}  // namespace
}  // namespace qbx

// The real program polling an IC-7300 behind a pseudo-terminal: the entry window follows the
// radio's band and mode, and a QSO logged with Enter carries the rig frequency in its remarks.
#include <chrono>
#include <functional>

#include <QApplication>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "fakes/FakeRadio.h"
#include "support/ByteString.h"
#include "support/EventLoopWait.h"
#include "support/SavedLog.h"
#include "view/EntryView.h"
#include "program/ProgramFixture.h"
#include "app/QsoList.h"
#include "app/QuelbrixDoc.h"
#include "view/EntryControls.h"

namespace qbx {
namespace {

class ProgramRigPoll : public ProgramFixture {};

using test::PumpUntil;
using test::Bytes;

TEST_F(ProgramRigPoll, PolledRadioSetsBandAndModeAndTheLoggedRemarksHoldItsFrequency) {
  test::FakeRadio radio;
  ASSERT_TRUE(radio.ok());
  radio.OnRequest(Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x03, 0xFD}),
                  Bytes({0xFE, 0xFE, 0xE0, 0x94, 0x03, 0x00, 0x40, 0x07, 0x21, 0x00, 0xFD}));
  radio.OnRequest(Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x04, 0xFD}), Bytes({0xFE, 0xFE, 0xE0, 0x94, 0x04, 0x01, 0x01, 0xFD}));
  WriteSettings("[RIGCTL]\r\nONOFF=1\r\nIcomGet=1\r\nIcomTime=10\r\nREMFREQ=1\r\nRIG=1\r\n"
                "[RIG1]\r\nTX=65\r\nCOM=3\r\nBaud=2\r\n[CurrentData]\r\nFrequency=4\r\nMode=0\r\n[SerialPorts]\r\nCOM3=" +
                radio.DevicePath() + "\r\n");
  StartProgram();
  EXPECT_TRUE(box.shown().empty());
  CEntryView& view = program->View();
  EXPECT_TRUE(PumpUntil([&] { return view.State().band == kBand21 && view.State().mode == kModeSSB; }, 8))
      << "band " << view.State().band << " mode " << view.State().mode;
  // Polling goes on: the radio is asked again within the next periods.
  radio.ClearReceived();
  const std::string request = Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x03, 0xFD});
  EXPECT_TRUE(PumpUntil([&] { return radio.AllReceived().find(request) != std::string::npos; }, 8));

  auto type = [&](int ctl, const std::string& text) {
    view.OnBoxFocused(ctl);
    view.OnBoxTextChanged(ctl, text);
  };
  type(kCtlCallBox, "JA1ABC");
  view.OnEnterKey({});
  type(kCtlNumberBox, "59");
  view.OnEnterKey({});
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);
  EXPECT_STREQ(program->Doc().GetQsoList().front().GetRemarks(), "21.074MHz ");
  EXPECT_TRUE(box.shown().empty());
  ASSERT_TRUE(program->Doc().SaveFromView());
  const std::optional<QsoList> saved = SavedQsos(folder.File("quelbr.lg8"));
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->size(), 1u);
  EXPECT_STREQ(saved->front().GetRemarks(), "21.074MHz ");
}

}  // namespace
}  // namespace qbx

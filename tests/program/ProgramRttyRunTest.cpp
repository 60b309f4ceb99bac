// A run contact in RTTY through the program's own windows, with the stand-in engine program
// receiving "CQ TEST QQ9ZZ QQ9ZZ K": the candidate call shows in the RTTY window's status box,
// the Now-Call list offers the call, F4 runs the one-key sequence, and a click on the list
// logs the contact in hand and goes on with the clicked call. With rig control on, the RTTY
// window's registration writes the rig's frequency into the remarks as F1 does, and with PTT
// by the rig's command the engine program's transmit state keys the rig.
#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/BandCode.h"
#include "app/QuelbrixDoc.h"
#include "digital/MmttyLink.h"
#include "digital/RttyQsoSequence.h"
#include "digital/RttyTerminal.h"
#include "digital/RttyWindowLayout.h"
#include "digital/ui/QtRttyWindows.h"
#include "fakes/FakeRadio.h"
#include "support/ByteString.h"
#include "support/EventLoopWait.h"
#include "support/ScopedEnv.h"
#include "support/TestKeys.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/EntryViewHosts.h"
#include "view/MainFrameLogic.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "program/wiring/DigitalWiring.h"

namespace qbx {
namespace {

using test::PumpUntil;

constexpr char kReceived[] = "CQ TEST QQ9ZZ QQ9ZZ K ";

class ProgramRttyRun : public ProgramFixture {
 protected:
  // The settings with the stand-in engine; the engine program is started by the MMTTY command.
  void Start(const std::string& settings) {
    WriteSettings(std::string("[MYLOC]\r\nCALL=QQ5AAA\r\n[RTTY]\r\nRttyLog=0\r\nEngineProgram=") + QBX_MMTTY_STAND_IN +
                  "\r\nEngineArgs=-r\r\n" + settings);
    if (HasFatalFailure()) return;
    StartProgram();
  }
  // Opens the RTTY windows and waits for the engine and the received text.
  DlgMMTTY* OpenRtty() {
    program->FrameView().OnCommand(frame_cmd::kMmtty);
    MmttyLink& link = program->DigitalModes().Mmtty();
    if (!PumpUntil([&] { return link.State().ready; })) return nullptr;
    DlgMMTTY* w = dynamic_cast<DlgMMTTY*>(program->DigitalModes().Terminal().Window());
    if (!w || !PumpUntil([&] { return w->PaneText(RttyPane::kRx).find(kReceived) != std::string::npos; }))
      return nullptr;
    return w;
  }
  DlgRTTYCallList* CallList() {
    return dynamic_cast<DlgRTTYCallList*>(program->DigitalModes().Terminal().CallListWindow());
  }
  void FocusEntry() {
    program->Frame().activateWindow();  // the offscreen platform does not give it back itself
    program->View().FocusCallBox();
    QApplication::processEvents();
  }
};

TEST_F(ProgramRttyRun, TheNowCallListHandsItsCallToTheOneKeySequence) {
  const ScopedEnv receive("QBX_STAND_IN_RECEIVE", kReceived);
  Start("CallList_on=1\r\n4bt_on=1\r\nXferRun=1\r\n[CurrentData]\r\nMode=2\r\nmqzr@pw81tx@=1\r\n");
  DlgMMTTY* w = OpenRtty();
  ASSERT_NE(w, nullptr);
  // The scan's candidate shows in the status box.
  EXPECT_EQ(w->Status(), "QQ9ZZ");
  DlgRTTYCallList* list = CallList();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Place(0)->text(), "QQ9ZZ");
  EXPECT_EQ(list->Place(1)->text(), "");

  RttyQsoSequence& sequence = program->DigitalModes().Sequence();
  CEntryView& view = program->View();
  // Before the first CQ of the sequence a click does nothing.
  list->Place(0)->click();
  EXPECT_EQ(sequence.State(), 0);
  EXPECT_EQ(view.BoxText(kCtlCallBox), "");

  FocusEntry();
  test_keys::Key(Qt::Key_F4);  // CQ
  ASSERT_EQ(sequence.State(), 1);
  test_keys::Type("QQ1AA");
  test_keys::Key(Qt::Key_F4);  // the exchange to QQ1AA
  ASSERT_TRUE(PumpUntil([&] { return sequence.State() == 2; }));
  ASSERT_TRUE(PumpUntil([&] { return w->PaneText(RttyPane::kEcho).find("QQ1AA UR") != std::string::npos; }))
      << w->PaneText(RttyPane::kEcho);
  view.SetBoxText(kCtlNumberBox, "599001");

  // The click logs QQ1AA and sends the exchange to the clicked call.
  list->Place(0)->click();
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);
  EXPECT_STREQ(program->Doc().GetQsoList().back().GetCall(), "QQ1AA");
  EXPECT_EQ(view.BoxText(kCtlCallBox), "QQ9ZZ");
  EXPECT_EQ(sequence.State(), 2);
  EXPECT_TRUE(PumpUntil([&] { return w->PaneText(RttyPane::kEcho).find("NOW QQ9ZZ") != std::string::npos; }))
      << w->PaneText(RttyPane::kEcho);
  program->FrameView().StopMmttyForClose();
}

// The IC-7300's answers to the frequency and mode reads: 21.074 MHz, RTTY.
void AnswerAsIc7300On21074Rtty(test::FakeRadio& radio) {
  using test::Bytes;
  radio.OnRequest(Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x03, 0xFD}),
                  Bytes({0xFE, 0xFE, 0xE0, 0x94, 0x03, 0x00, 0x40, 0x07, 0x21, 0x00, 0xFD}));
  radio.OnRequest(Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x04, 0xFD}), Bytes({0xFE, 0xFE, 0xE0, 0x94, 0x04, 0x04, 0x01, 0xFD}));
}

// An IC-7300 on a pseudo-terminal on 21.074 MHz in RTTY: the RTTY window's 登録 logs the QSO
// with the rig's frequency in the remarks.
TEST_F(ProgramRttyRun, TheRttyWindowsRegistrationNotesTheRigFrequency) {
  test::FakeRadio radio;
  ASSERT_TRUE(radio.ok());
  AnswerAsIc7300On21074Rtty(radio);
  const ScopedEnv receive("QBX_STAND_IN_RECEIVE", kReceived);
  Start("[RIGCTL]\r\nONOFF=1\r\nIcomGet=1\r\nIcomTime=10\r\nREMFREQ=1\r\nRIG=1\r\n[RIG1]\r\nTX=65\r\nCOM=3\r\nBaud=2\r\n"
        "[CurrentData]\r\nFrequency=4\r\nMode=1\r\n[SerialPorts]\r\nCOM3=" +
        radio.DevicePath() + "\r\n");
  CEntryView& view = program->View();
  ASSERT_TRUE(PumpUntil([&] { return view.State().band == kBand21; }, 8));
  DlgMMTTY* w = OpenRtty();
  ASSERT_NE(w, nullptr);
  view.SetBoxText(kCtlCallBox, "QQ9ZZ");
  view.SetBoxText(kCtlNumberBox, "599001");
  w->Button(kRtRegister)->click();
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);
  const std::string remarks = program->Doc().GetQsoList().back().GetRemarks();
  EXPECT_EQ(remarks.rfind("21.074MHz", 0), 0u) << remarks;
  program->FrameView().StopMmttyForClose();
}

// [MMVARI] PTTCW 2: the engine program's transmit state keys the IC-7300 by its PTT command,
// on as the CQ goes out and off when the engine is back in receive.
TEST_F(ProgramRttyRun, TheEngineProgramsTransmitStateKeysTheRigByItsCommand) {
  using test::Bytes;
  test::FakeRadio radio;
  ASSERT_TRUE(radio.ok());
  AnswerAsIc7300On21074Rtty(radio);
  const ScopedEnv receive("QBX_STAND_IN_RECEIVE", kReceived);
  Start("[MMVARI]\r\nPTTCW=2\r\n[RIGCTL]\r\nONOFF=1\r\nIcomGet=1\r\nIcomTime=10\r\nRIG=1\r\n[RIG1]\r\nTX=65\r\n"
        "COM=3\r\nBaud=2\r\n[CurrentData]\r\nFrequency=4\r\nMode=1\r\n[SerialPorts]\r\nCOM3=" +
        radio.DevicePath() + "\r\n");
  ASSERT_TRUE(PumpUntil([&] { return program->View().State().band == kBand21; }, 8));
  ASSERT_NE(OpenRtty(), nullptr);
  const std::string on = Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x1C, 0x00, 0x01, 0xFD});
  const std::string off = Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x1C, 0x00, 0x00, 0xFD});
  EXPECT_EQ(radio.AllReceived().find(on), std::string::npos);
  FocusEntry();
  test_keys::Key(Qt::Key_F5);
  ASSERT_TRUE(PumpUntil([&] { return radio.AllReceived().find(on) != std::string::npos; }));
  EXPECT_TRUE(PumpUntil([&] {
    const std::string all = radio.AllReceived();
    return all.find(off, all.find(on)) != std::string::npos;
  }));
  program->FrameView().StopMmttyForClose();
}

}  // namespace
}  // namespace qbx

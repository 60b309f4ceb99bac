// The real program with a Kenwood radio behind a pseudo-terminal and OmniRig's stand-in: the
// operator's user command on Shift+F9, Ctrl+B's VFO with its read-back, and Ctrl+T onto rig 3
// served by OmniRig, with the title and the entry window following.
#include <chrono>
#include <functional>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTimer>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "fakes/FakeRadio.h"
#include "rig/OmniRigServer.h"
#include "rig/RigModels.h"
#include "rig/ui/DlgRigSet.h"
#include "support/EventLoopWait.h"
#include "view/EntryView.h"
#include "view/KeyRouter.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "ports/ActiveRig.h"

namespace qbx {
namespace {

// Runs the program against either a fake serial radio or a scripted OmniRig server and checks both
// ends: the bytes or connection on the rig's side, and the active rig, title, entry state and
// message boxes on the program's. Settings, and the server where there is one, must be in place
// before StartProgram. Effects arrive through the event loop, so the tests pump it until a
// condition holds, and pump for a fixed time where nothing more should happen.
class ProgramRigCommands : public ProgramFixture {};

using test::PumpUntil;
using test::PumpFor;

// Hands the key straight to the key router as if the call box had the focus, so no Qt key event or
// real widget focus is involved.
void Press(CEntryView& view, int vk, int modifiers) {
  KeyEvent key;
  key.vk = vk;
  key.modifiers = modifiers;
  view.Keys().PreTranslateKey(key, KeyFocus::CallBox);
}

TEST_F(ProgramRigCommands, UserCommandAndVfoReachTheKenwoodRadio) {
  test::FakeRadio radio;
  ASSERT_TRUE(radio.ok());
  // The eleven digits after IF are the frequency in Hz: 00007025000 is 7.025 MHz.
  radio.OnRequest("IF;", "IF00007025000     +00000000002000000 ;");
  WriteSettings("[RIGCTL]\r\nONOFF=1\r\nRIG=1\r\nKenwoodGet=0\r\nReadWait=20\r\nRigCommandEnableRig1=1\r\n"
                "RigCommandF09Rig1=SC1;\r\n[RIG1]\r\nTX=57\r\nCOM=3\r\nBaud=2\r\n[SerialPorts]\r\nCOM3=" +
                radio.DevicePath() + "\r\n");
  StartProgram();
  EXPECT_TRUE(box.shown().empty());
  ASSERT_TRUE(radio.WaitFor("AI2;"));
  PumpFor(500);  // the start-up read ends
  CEntryView& view = program->View();

  radio.ClearReceived();
  Press(view, VK_F9, kModShift);
  EXPECT_TRUE(PumpUntil([&] { return radio.AllReceived().find("SC1;") != std::string::npos; }))
      << radio.AllReceived();

  radio.ClearReceived();
  Press(view, 'B', kModCtrl);
  // The VFO command and its read-back must be adjacent; the check below adds that nothing was sent
  // ahead of them since the clear.
  EXPECT_TRUE(PumpUntil([&] { return radio.AllReceived().find("FR1;IF;") != std::string::npos; }))
      << radio.AllReceived();
  EXPECT_EQ(radio.AllReceived().rfind("FR1;", 0), 0u) << radio.AllReceived();
  EXPECT_TRUE(box.shown().empty());
}

TEST_F(ProgramRigCommands, CtrlTOntoAnOmniRigRig) {
  ScriptedOmniRigServer server;
  server.rigs[0].type = "IC-7610";
  // 21.074 MHz with the USB mode below must turn up as the 21 MHz band and SSB. The settings start
  // the entry window elsewhere, so a match shows that the server's report got through.
  server.rigs[0].hz = 21074000;
  server.rigs[0].mode = 0x02000000;  // USB
  omniRig = &server;
  // Without automatic selection: the server's first report of rig 3 does not take it.
  WriteSettings("[RIGCTL]\r\nONOFF=1\r\nRIG=1\r\nAUTO=0\r\nTX3enable=1\r\n[CurrentData]\r\nFrequency=2\r\nMode=0\r\n");
  StartProgram();
  EXPECT_TRUE(box.shown().empty());
  EXPECT_TRUE(server.Connected());
  CEntryView& view = program->View();
  ASSERT_EQ(program->CurrentRig().Get(), 1);

  // Ctrl+T moves one rig at a time, 1 to 2 to 3, so each step is awaited before the next press.
  Press(view, 'T', kModCtrl);
  ASSERT_TRUE(PumpUntil([&] { return program->CurrentRig().Get() == 2; }));
  Press(view, 'T', kModCtrl);
  ASSERT_TRUE(PumpUntil([&] { return program->CurrentRig().Get() == 3; }));
  EXPECT_TRUE(PumpUntil([&] { return view.State().band == kBand21 && view.State().mode == kModeSSB; }))
      << "band " << view.State().band << " mode " << view.State().mode;
  EXPECT_TRUE(PumpUntil([&] { return program->Frame().windowTitle().contains("OmniRig1(IC-7610)"); }))
      << program->Frame().windowTitle().toStdString();
  EXPECT_TRUE(box.shown().empty());
  StopProgram();  // before the server goes
}

TEST_F(ProgramRigCommands, WithoutOmniRigTheStartSaysSoOnceAndCtrlTStaysQuiet) {
  // No server is set here, and starting on rig 2 puts rig 3 a single Ctrl+T away.
  WriteSettings("[RIGCTL]\r\nONOFF=1\r\nRIG=2\r\nTX3enable=1\r\n");
  StartProgram();
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].caption, "Fatal Error");
  Press(program->View(), 'T', kModCtrl);
  ASSERT_TRUE(PumpUntil([&] { return program->CurrentRig().Get() == 3; }));
  // Leaves time for a late message, so that the unchanged count of one means something.
  PumpFor(200);
  EXPECT_EQ(box.shown().size(), 1u);
}

TEST_F(ProgramRigCommands, RigSettingsSwitchRigControlOnAndOpenTheChosenRig) {
  test::FakeRadio radio;
  ASSERT_TRUE(radio.ok());
  WriteSettings("[RIGCTL]\r\nONOFF=0\r\nRIG=1\r\n[SerialPorts]\r\nCOM3=" + radio.DevicePath() + "\r\n");
  StartProgram();
  QAction* menu = nullptr;
  for (QAction* a : program->Frame().findChildren<QAction*>()) {
    if (a->text() == QString::fromUtf8("リグコントロール設定")) menu = a;
  }
  ASSERT_NE(menu, nullptr);
  bool seen = false;
  // Queued before the menu is triggered because the dialog is modal: trigger() does not return
  // until it closes, and this callback runs inside the dialog's own event loop. A failed ASSERT in
  // here leaves just the lambda, which is why the test checks `seen` afterwards.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<CDlgRigSet*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    seen = true;
    dialog->Button(919)->click();
    dialog->Combo(914)->setCurrentText("IC-7300");
    dialog->Combo(912)->setCurrentText("COM3");
    dialog->Combo(916)->setCurrentIndex(4);
    qobject_cast<QAbstractButton*>(dialog->Control(1))->click();
  });
  menu->trigger();
  ASSERT_TRUE(seen);
  const std::string readFrequency("\xFE\xFE\x94\xE0\x03\xFD", 6);
  // Rig control was off at the start, so this frequency read shows that accepting the dialog
  // opened the port without a restart.
  EXPECT_TRUE(radio.WaitFor(readFrequency));
  EXPECT_EQ(radio.Baud(), RigBaudTable()[4]);
  // The fallback of -1 can't match, so both keys must really have been written.
  EXPECT_EQ(ini->GetInt("RIG1", "COM", -1), 3);
  EXPECT_EQ(ini->GetInt("RIGCTL", "ONOFF", -1), 1);
  EXPECT_TRUE(box.shown().empty());
}

}  // namespace
}  // namespace qbx

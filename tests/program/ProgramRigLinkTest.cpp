// The real program with rig control on and rig 1 on a fake radio behind a pseudo-terminal:
// the radio hears the start-up command when the program starts and the shut-down command
// when the operator quits from the menu.
#include <chrono>
#include <functional>

#include <QAction>
#include <QApplication>
#include <QMenuBar>

#include "fakes/FakeRadio.h"
#include "app/LogFile.h"
#include "app/QsoList.h"
#include "platform/Files.h"
#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "platform/Cp932.h"
#include "support/EventLoopWait.h"
#include "view/EntryView.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "platform/IniStore.h"
#include "ports/ActiveRig.h"
#include "ports/IStation.h"

namespace qbx {
namespace {

class ProgramRigLink : public ProgramFixture {};

QAction* MenuAction(QWidget& frame, const QString& text) {
  for (QAction* a : frame.findChildren<QAction*>()) {
    if (a->text() == text) return a;
  }
  return nullptr;
}

TEST_F(ProgramRigLink, RadioHearsTheStartupCommandAndTheShutdownCommandOnQuit) {
  test::FakeRadio radio;
  ASSERT_TRUE(radio.ok());
  WriteSettings("[RIGCTL]\r\nONOFF=1\r\nKenwoodGet=0\r\n[RIG1]\r\nTX=57\r\nCOM=3\r\nBaud=2\r\n[SerialPorts]\r\nCOM3=" +
                radio.DevicePath() + "\r\n");
  StartProgram();
  EXPECT_TRUE(radio.WaitFor("AI2;"));
  EXPECT_EQ(radio.Baud(), 4800);
  EXPECT_TRUE(box.shown().empty());

  QAction* quit = MenuAction(program->Frame(), QString::fromUtf8("アプリケーションの終了(&X)"));
  ASSERT_NE(quit, nullptr);
  quit->trigger();
  EXPECT_TRUE(radio.WaitFor("AI2;AI0;"));
}

// Runs the event loop until `done` holds or five seconds pass.
using test::PumpUntil;

TEST_F(ProgramRigLink, IcomTransceiveReportsSetTheBandTheActiveRigAndTheMode) {
  test::FakeRadio radio;
  ASSERT_TRUE(radio.ok());
  // IC-7300 (address 94h) on rig 1 with polling off; rig 2 is the active rig, on 14 MHz SSB.
  WriteSettings("[RIGCTL]\r\nONOFF=1\r\nIcomGet=0\r\nRIG=2\r\n[RIG1]\r\nTX=65\r\nCOM=3\r\n"
                "[CurrentData]\r\nFrequency=4\r\nMode=2\r\n[SerialPorts]\r\nCOM3=" +
                radio.DevicePath() + "\r\n");
  StartProgram();
  EXPECT_TRUE(box.shown().empty());
  ASSERT_EQ(program->View().State().band, kBand14);
  ASSERT_EQ(program->View().State().mode, kModeSSB);
  ASSERT_EQ(program->CurrentRig().Get(), 2);

  // Frequency 7.025000 MHz from the radio to everyone (transceive).
  radio.Send(std::string("\xFE\xFE\x00\x94\x00\x00\x50\x02\x07\x00\xFD", 11));
  EXPECT_TRUE(PumpUntil([&] { return program->View().State().band == kBand7; }, 5))
      << "band " << program->View().State().band;
  EXPECT_TRUE(PumpUntil([&] { return program->Frame().windowTitle().contains("Rig 1"); }, 5))
      << program->Frame().windowTitle().toStdString();
  EXPECT_EQ(program->CurrentRig().Get(), 1);

  // Mode CW.
  radio.Send(std::string("\xFE\xFE\x00\x94\x01\x03\xFD", 7));
  EXPECT_TRUE(PumpUntil([&] { return program->View().State().mode == kModeCW; }, 5))
      << "mode " << program->View().State().mode;
  EXPECT_EQ(program->View().State().band, kBand7);
}

TEST_F(ProgramRigLink, TheStoredActiveRigIsTheTitlesAndASelectionIsWrittenBackAtQuit) {
  WriteSettings("[RIGCTL]\r\nONOFF=1\r\nRIG=2\r\n");
  StartProgram();
  EXPECT_EQ(program->CurrentRig().Get(), 2);
  EXPECT_TRUE(program->Frame().windowTitle().contains("Rig 2")) << program->Frame().windowTitle().toStdString();
  program->Station().SelectRig1();
  EXPECT_TRUE(program->Frame().windowTitle().contains("Rig 1")) << program->Frame().windowTitle().toStdString();
  EXPECT_TRUE(program->Frame().close());
  IniStore saved(folder.File("quelbrix.ini"));
  EXPECT_EQ(saved.GetInt("RIGCTL", "RIG", -9), 1);
}

// Rig control on without a radio model: no rig reports a band, so the opened log's band and
// mode (7 MHz CW in its header) are taken, as with rig control off; with a radio the rig's
// report decides and the settings keep theirs.
TEST_F(ProgramRigLink, RigControlWithoutARigModelTakesTheOpenedLogsBand) {
  const std::string log = folder.File("seven.lg8");
  QsoList qsos;
  CQsoData q;
  q.SetCall("JA1ABC");
  q.SetBand(kBand7);
  q.SetMode(kModeCW);
  q.SetTime(1700000000);
  qsos.push_back(q);
  LogHeader header;
  header.entry.band = kBand7;
  header.entry.mode = kModeCW;
  ASSERT_TRUE(WriteFileAtomic(log, *BuildLogFile(qsos, header, '8')));
  struct Case {
    const char* rigctl;  // more [RIGCTL] keys
    const char* rig1;    // the [RIG1] section
    BandCode band;
    ModeCode mode;
  };
  const Case cases[] = {
      {"", "[RIG1]\r\nTX=0\r\nCOM=3\r\n", kBand7, kModeCW},
      {"", "", kBand7, kModeCW},
      {"RIG=0\r\n", "[RIG1]\r\nTX=65\r\n", kBand7, kModeCW},
      {"RIG=1\r\n", "[RIG1]\r\nTX=65\r\nCOM=3\r\nBaud=2\r\n", kBand14, kModeSSB},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rigctl) + c.rig1);
    // An IC-7300 on 14.025 MHz USB.
    test::FakeRadio radio;
    ASSERT_TRUE(radio.ok());
    radio.OnRequest(std::string("\xFE\xFE\x94\xE0\x03\xFD", 6), std::string("\xFE\xFE\xE0\x94\x03\x00\x50\x02\x14\x00\xFD", 11));
    radio.OnRequest(std::string("\xFE\xFE\x94\xE0\x04\xFD", 6), std::string("\xFE\xFE\xE0\x94\x04\x01\x01\xFD", 8));
    WriteSettings(std::string("[RIGCTL]\r\nONOFF=1\r\n") + c.rigctl + c.rig1 + "[CurrentData]\r\nMode=2\r\n" +
                  "[SerialPorts]\r\nCOM3=" + radio.DevicePath() + "\r\n");
    StartProgram(log);
    test::PumpFor(500);
    EXPECT_EQ(program->View().State().band, c.band);
    EXPECT_EQ(program->View().State().mode, c.mode);
    StopProgram();
  }
}

TEST_F(ProgramRigLink, MissingRigPortIsReportedAtStartup) {
  WriteSettings("[RIGCTL]\r\nONOFF=1\r\n[RIG1]\r\nTX=57\r\nCOM=5\r\n[SerialPorts]\r\nCOM5=" + folder.File("none") + "\r\n");
  StartProgram();
  ASSERT_FALSE(box.shown().empty());
  EXPECT_EQ(box.shown()[0].text, J("リグ 1 COM5 port open error"));
}

}  // namespace
}  // namespace qbx

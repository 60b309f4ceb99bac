// The real program with rig control on and rig 1 on a fake radio behind a pseudo-terminal:
// the radio hears the start-up command when the program starts and the shut-down command
// when the operator quits from the menu.
#include <QAction>
#include <QMenuBar>

#include "fakes/FakeRadio.h"
#include "platform/Cp932.h"
#include "view/ui/MainFrame.h"
#include "view/ui/ProgramFixture.h"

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

TEST_F(ProgramRigLink, MissingRigPortIsReportedAtStartup) {
  WriteSettings("[RIGCTL]\r\nONOFF=1\r\n[RIG1]\r\nTX=57\r\nCOM=5\r\n[SerialPorts]\r\nCOM5=" + folder.File("none") + "\r\n");
  StartProgram();
  ASSERT_FALSE(box.shown().empty());
  EXPECT_EQ(box.shown()[0].text, J("リグ 1 COM5 port open error"));
}

}  // namespace
}  // namespace qbx

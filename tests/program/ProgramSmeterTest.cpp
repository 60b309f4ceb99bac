// The S-meter windows in the real program: reopened at start with rig control on, fed by rig
// 1's S-meter replies from a fake radio, opened anew rather than twice, and each closed on its
// own.
#include <QApplication>
#include <QImage>
#include <QPushButton>

#include "fakes/FakeRadio.h"
#include "ports/IStation.h"
#include "station/ui/DlgSmeter.h"
#include "station/ui/SmeterMeters.h"
#include "support/EventLoopWait.h"
#include "program/ProgramFixture.h"
#include "program/wiring/SmeterWiring.h"
#include "windows/ChildWindows.h"

namespace qbx {
namespace {

// The meters are reached through the program's own wiring, so Meters() may be called only after
// StartProgram.
class ProgramSmeter : public ProgramFixture {
 protected:
  // Writes plain white pictures for both meters, so a red pixel in a grabbed window can only come
  // from the drawing on top. Called before StartProgram so that the files are there when the
  // meters open.
  void WriteFaces() {
    QImage face(300, 200, QImage::Format_RGB32);
    face.fill(Qt::white);
    ASSERT_TRUE(face.save(QString::fromStdString(folder.File("smeter_TS590S_R1.jpg")), "JPG"));
    QImage bar(80, 500, QImage::Format_RGB32);
    bar.fill(Qt::white);
    ASSERT_TRUE(bar.save(QString::fromStdString(folder.File("smeterV_TS590S_R1.jpg")), "JPG"));
  }
  SmeterMeters& Meters() { return program->Smeter().Meters(); }
};

// Limits rather than one exact red, so a slightly blended pixel still counts while white, with its
// high green and blue, does not.
bool IsNeedleColour(QRgb c) { return qRed(c) > 200 && qGreen(c) < 90 && qBlue(c) < 90; }

TEST_F(ProgramSmeter, RadioLevelMovesTheNeedleUprightAndTheBarToItsHeight) {
  // The fake radio comes before the settings because its device path is written there as COM3, the
  // port that rig 1 is given.
  test::FakeRadio radio;
  ASSERT_TRUE(radio.ok());
  WriteFaces();
  WriteSettings("[RIGCTL]\r\nONOFF=1\r\nKenwoodGet=0\r\nRIG=1\r\nSmeterA=1\r\nSmeterV=1\r\n"
                "[RIG1]\r\nTX=57\r\nCOM=3\r\nBaud=2\r\n[SerialPorts]\r\nCOM3=" + radio.DevicePath() +
                "\r\n[Window]\r\nSmeterA=1\r\nSmeterV=1\r\n[Settings]\r\nsmAleft=0\r\nsmAtop=0\r\nsmAright=300\r\n"
                "smAbottom=200\r\nsmVleft=400\r\nsmVtop=0\r\nsmVright=480\r\nsmVbottom=500\r\n");
  StartProgram();
  // The program must have spoken to the radio before a level is sent, or the reply could come
  // before anyone listens.
  ASSERT_TRUE(radio.WaitFor("AI2;"));
  CDlgSmeterA* analog = Meters().Analog();
  CDlgSmeterV* bar = Meters().Bar();
  ASSERT_NE(analog, nullptr);
  ASSERT_NE(bar, nullptr);
  radio.Send("SM00015;");
  // The reply arrives through the event loop, so the loop is run until the meter holds 15 or the
  // wait ends.
  ASSERT_TRUE(test::PumpUntil([&] { return analog->State().value == 15; }, 5));
  QApplication::processEvents();
  const AnalogPaintPlan plan = analog->Plan();
  ASSERT_TRUE(plan.picture);
  ASSERT_FALSE(plan.needles.empty());
  const NeedleLine& n = plan.needles[0];
  // Level 15 is half of the scale's 30, so the needle's tip and foot share one x, the middle of
  // the window.
  EXPECT_EQ(n.tipX, n.footX);  // upright
  EXPECT_EQ(n.tipX, analog->width() / 2);
  const QImage shot = analog->grab().toImage();
  // Samples halfway along the needle, away from its ends, to show that the plan was really
  // painted.
  EXPECT_TRUE(IsNeedleColour(shot.pixel(n.tipX, (n.tipY + n.footY) / 2)));
  // The bar at 9 % + 83 % x 15 / 30 of the picture's height.
  const BarPaintPlan barPlan = bar->Plan();
  ASSERT_TRUE(barPlan.picture);
  ASSERT_EQ(barPlan.bars.size(), 1u);
  // For level 15 this is 0.09 + 0.415 = 0.495 of the height, which BarY turns into a pixel row.
  EXPECT_EQ(barPlan.bars[0], BarY(0.09 + 0.83 * 15 / 30, barPlan.height));
  EXPECT_TRUE(IsNeedleColour(bar->grab().toImage().pixel(barPlan.width / 2, barPlan.bars[0])));
  EXPECT_TRUE(box.shown().empty());
}

TEST_F(ProgramSmeter, OpeningAgainReplacesAndClosingOneLeavesTheOther) {
  WriteFaces();
  WriteSettings("[RIGCTL]\r\nONOFF=1\r\nSmeterA=1\r\nSmeterV=1\r\n[Window]\r\nSmeterA=1\r\nSmeterV=1\r\n");
  StartProgram();
  ChildWindows& windows = program->Windows();
  CDlgSmeterA* first = Meters().Analog();
  ASSERT_NE(first, nullptr);
  windows.Open(ChildWindowId::kSmeterA);
  QApplication::processEvents();
  CDlgSmeterA* second = Meters().Analog();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  // Analog() gives just one meter, so the visible windows are counted to catch an old one left on
  // the screen.
  int shown = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (dynamic_cast<CDlgSmeterA*>(w) && w->isVisible()) ++shown;
  }
  EXPECT_EQ(shown, 1);
  // The vertical meter's "X".
  CDlgSmeterV* bar = Meters().Bar();
  ASSERT_NE(bar, nullptr);
  bar->CloseButton()->click();
  QApplication::processEvents();
  EXPECT_EQ(Meters().Bar(), nullptr);
  EXPECT_FALSE(windows.IsOpen(ChildWindowId::kSmeterV));
  // Fed directly, as no radio is attached here; the update must cope with the closed bar and still
  // reach the needle meter.
  Meters().UpdateSmeters(20, 0);
  EXPECT_EQ(Meters().Analog()->State().value, 20);
  EXPECT_TRUE(windows.IsOpen(ChildWindowId::kSmeterA));
  // The shut-down's [Window] keys.
  windows.WriteClosedWindowKeys();
  // The default of -1 tells a key that was never written from a written 0.
  EXPECT_EQ(ini->GetInt("Window", "SmeterV", -1), 0);
  EXPECT_EQ(ini->GetInt("Window", "SmeterA", -1), 1);
}

TEST_F(ProgramSmeter, RigSelectionShowsTheOtherRigsPictures) {
  WriteFaces();
  QImage face(600, 400, QImage::Format_RGB32);
  face.fill(Qt::white);
  ASSERT_TRUE(face.save(QString::fromStdString(folder.File("smeter_FT991_R1.jpg")), "JPG"));
  // Rig 2 is given a file name that does not exist, though the folder holds other pictures, so
  // none of those may stand in for it.
  WriteSettings("[RIGCTL]\r\nONOFF=1\r\nRIG=1\r\nSmeterA=1\r\nSmeterAfname2=missing.jpg\r\n[Window]\r\nSmeterA=1\r\n");
  StartProgram();
  CDlgSmeterA* analog = Meters().Analog();
  ASSERT_NE(analog, nullptr);
  EXPECT_TRUE(analog->Plan().picture);
  // The same window is kept through both selections; only its plan changes with the rig.
  program->Station().SelectRig2();
  EXPECT_EQ(Meters().MeterRig(), 2);
  EXPECT_FALSE(analog->Plan().picture);  // rig 2's picture is not in the folder
  // Going back brings the picture again, so the missing file of rig 2 leaves no lasting mark.
  program->Station().SelectRig1();
  EXPECT_TRUE(analog->Plan().picture);
}

}  // namespace
}  // namespace qbx

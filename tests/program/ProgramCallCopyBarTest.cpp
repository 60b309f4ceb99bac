// The band-map call copy bar in the real program (rig control on, no rig port): the window menu
// opens it and switches automatic call copy on at once, Main's paint puts the spot under the
// VFO into it, the rig-frequency monitor clears it when the rig moves away, the keys take its
// call into the entry form and the close box lets it go.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "cluster/CopyBar.h"
#include "cluster/FreqListComponent.h"
#include "cluster/ui/DlgBandMap.h"
#include "cluster/ui/DlgBandmapCallCopy.h"
#include "support/EventLoopWait.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/ViewTimers.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "program/wiring/BandMapWiring.h"

namespace qbx {
namespace {

using test::PumpFor;
using test::PumpUntil;

template <typename W>
W* TopLevel() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* t = dynamic_cast<W*>(w); t && t->isVisible()) return t;
  return nullptr;
}

class ProgramCallCopyBar : public ProgramFixture {
 protected:
  void Trigger(int command) {
    QAction* a = program->Frame().MenuAction(command);
    ASSERT_NE(a, nullptr) << command;
    a->trigger();
    PumpFor(50);
  }
  void Start() {
    WriteSettings("[RIGCTL]\r\nONOFF=1\r\nRIG=1\r\n[CurrentData]\r\nFrequency=6\r\nMode=0\r\n");
    StartProgram();
    ASSERT_TRUE(box.shown().empty()) << box.shown()[0].text;
    Trigger(32971);  // the frequency list, which the band maps paint from
    Trigger(kCmdBandMapMain);
    ASSERT_NE(TopLevel<CDlgBandMap>(), nullptr);
  }
  void Spot(const char* call, const char* mhz) {
    FreqListSpot s;
    s.call = call;
    s.freqText = mhz;
    s.modeText = "CW";
    s.rig = 1;
    s.session = 0;
    s.remark = "CW 25 dB 28 WPM CQ";
    program->FreqList().AddSpot(s);
  }
  // The rig on f; Main paints with a new snapshot.
  void Tune(const char* mhz) {
    program->FreqList().UpdateVfoRow(mhz, "CW", "", 1);
    program->BandMaps().Maps().RefreshBandMaps(-1);
    PumpFor(100);
  }
  void Tick() { program->ViewTimer().OnTimer(kTimerRigMonitor); }
  CopyBar& Bar() { return program->BandMaps().Bar(); }
};

TEST_F(ProgramCallCopyBar, MenuOpensTheBarThePaintFillsItAndLeavingTheSpotClearsIt) {
  Start();
  EXPECT_EQ(program->View().Settings().autoCall, 0);
  Trigger(kCmdShowCallCopyBar);
  auto* bar = TopLevel<CDlgBandmapCallCopy>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(program->View().Settings().autoCall, 1) << "on without a restart";
  EXPECT_EQ(ini->GetInt("RIGCTL", "AUTOCALL", 0), 1);

  Spot("QQ9ZZ", "21.025000");
  Tune("21.025000");
  ASSERT_TRUE(PumpUntil([&] { return Bar().Contents().call == "QQ9ZZ"; }));
  EXPECT_EQ(bar->CallBox()->text(), "QQ9ZZ");
  EXPECT_EQ(bar->FrequencyBox()->text(), "21025.0");

  // 0.0002 MHz off keeps the bar at the monitor's tick, 0.0004 clears it.
  program->FreqList().UpdateVfoRow("21.025200", "CW", "", 1);
  Tick();
  EXPECT_EQ(Bar().Contents().call, "QQ9ZZ");
  program->FreqList().UpdateVfoRow("21.025400", "CW", "", 1);
  Tick();
  EXPECT_EQ(Bar().Contents().call, "");
  EXPECT_EQ(bar->CallBox()->text(), "");
}

TEST_F(ProgramCallCopyBar, TheCopyKeyTakesTheCallAndMovingAwayEmptiesTheCallBoxStillHoldingIt) {
  Start();
  Trigger(kCmdShowCallCopyBar);
  Spot("QQ9ZZ", "21.025000");
  Tune("21.025000");
  ASSERT_EQ(Bar().Contents().call, "QQ9ZZ");

  program->View().Services().cluster->TakeCopiedBandmapCall(0);  // the copy key
  EXPECT_EQ(program->View().BoxText(kCtlCallBox), "QQ9ZZ");
  program->FreqList().UpdateVfoRow("21.026000", "CW", "", 1);
  Tick();
  EXPECT_EQ(program->View().BoxText(kCtlCallBox), "");
  EXPECT_EQ(Bar().Contents().call, "");
}

TEST_F(ProgramCallCopyBar, ClosingTheBarForgetsItAtTheNextStart) {
  Start();
  Trigger(kCmdShowCallCopyBar);
  auto* bar = TopLevel<CDlgBandmapCallCopy>();
  ASSERT_NE(bar, nullptr);
  bar->CloseButton()->click();
  PumpFor(50);
  EXPECT_FALSE(Bar().IsOpen());
  Spot("QQ9ZZ", "21.025000");
  Tune("21.025000");
  EXPECT_EQ(Bar().Contents().call, "");
  EXPECT_TRUE(program->Frame().close());
  StopProgram();
  IniStore saved(folder.File("quelbrix.ini"));
  EXPECT_EQ(saved.GetInt("Window", "BandmapCall", -1), 0);
}

}  // namespace
}  // namespace qbx

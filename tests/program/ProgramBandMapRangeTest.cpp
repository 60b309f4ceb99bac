// The band map's range items in the real program: "現バンド周波数範囲設定" opens the band's
// dialog and its OK shows the new range at once, "? ボタン周波数範囲設定" switches to the edited
// whole range, "バンド周波数編集・保存" opens the all-bands grid, whose "キャンセル" after opening
// a plan leaves the settings as they were.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "cluster/BandMapPopup.h"
#include "cluster/BandMapWindows.h"
#include "cluster/BandPlanFile.h"
#include "cluster/ui/DlgBandMap.h"
#include "cluster/ui/DlgBandMapFset.h"
#include "cluster/ui/DlgBandmapFSetAll.h"
#include "support/EventLoopWait.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "program/wiring/BandMapWiring.h"

namespace qbx {
namespace {

using test::PumpFor;
using test::PumpUntil;

class ProgramBandMapRange : public ProgramFixture {
 protected:
  // Main on 7 MHz CW.
  CDlgBandMap* OpenMain() {
    WriteSettings("[CurrentData]\r\nFrequency=2\r\nMode=0\r\n");
    StartProgram();
    program->Frame().MenuAction(kCmdBandMapMain)->trigger();
    CDlgBandMap* main = nullptr;
    EXPECT_TRUE(PumpUntil([&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = dynamic_cast<CDlgBandMap*>(w); m && m->LinksAlive() && m->Index() == 0 && m->State()) main = m;
      return main != nullptr;
    }));
    return main;
  }
  // Runs the popup command; `act` handles the modal dialog of type D it opens, which must open.
  template <typename D>
  void WithDialog(CDlgBandMap* window, int command, const std::function<void(D&)>& act) {
    bool seen = false;
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act, &seen] {
      if (auto* d = dynamic_cast<D*>(QApplication::activeModalWidget())) {
        timer->stop();
        timer->deleteLater();
        seen = true;
        act(*d);
      }
    });
    timer->start();
    window->RunPopupCommand(command);
    ASSERT_TRUE(PumpUntil([&] { return seen && !QApplication::activeModalWidget(); }));
    PumpFor(20);
  }
  std::vector<std::pair<std::string, std::string>> BandMapKeys() {
    std::vector<std::pair<std::string, std::string>> values;
    for (const std::string& key : ini->Keys("BandMap")) values.emplace_back(key, ini->GetString("BandMap", key, ""));
    return values;
  }
};

TEST_F(ProgramBandMapRange, ThisBandsRangeAndTheWideRangeApplyAtOnce) {
  CDlgBandMap* main = OpenMain();
  ASSERT_NE(main, nullptr);
  WithDialog<CDlgBandMapFset>(main, bandmap_popup::kBandRange, [](CDlgBandMapFset& d) {
    EXPECT_EQ(d.HeadingBox()->text(), QString::fromUtf8("7MHzの周波数設定"));
    EXPECT_FALSE(d.Box(kRowFm, 0)->isEnabled());
    d.Box(kRowCw, 0)->setText("7.004");
    d.Box(kRowCw, 1)->setText("7.024");
    d.accept();
  });
  EXPECT_EQ(ini->GetString("BandMap", "7MCWmin", ""), "7.004");
  EXPECT_DOUBLE_EQ(main->State()->lo, 7.004);
  EXPECT_DOUBLE_EQ(main->State()->hi, 7.024);

  WithDialog<CDlgBandMapFset>(main, bandmap_popup::kWideRange, [](CDlgBandMapFset& d) {
    d.Box(kRowPermitted, 1)->setText("30.0");
    d.accept();
  });
  EXPECT_TRUE(main->State()->extendDisp);
  EXPECT_DOUBLE_EQ(main->State()->hi, 30.0);

  // "キャンセル" changes neither a key nor the range.
  const auto before = BandMapKeys();
  WithDialog<CDlgBandMapFset>(main, bandmap_popup::kBandRange, [](CDlgBandMapFset& d) {
    d.Box(kRowCw, 0)->setText("7.010");
    d.reject();
  });
  EXPECT_EQ(BandMapKeys(), before);
  EXPECT_TRUE(main->State()->extendDisp);
}

TEST_F(ProgramBandMapRange, AllBandsDialogCancelledAfterOpeningAPlanStoresNothing) {
  CDlgBandMap* main = OpenMain();
  ASSERT_NE(main, nullptr);
  std::vector<BandPlanRecord> plan = WindowDefaultPlan();
  plan[3][kColCwMax] = "7.015";
  folder.Write("other.bmf", BandPlanText(plan));
  dialog.Answer(folder.File("other.bmf"));
  const auto before = BandMapKeys();
  const std::size_t boxes = box.shown().size();
  WithDialog<CDlgBandmapFSetAll>(main, bandmap_popup::kAllBands, [](CDlgBandmapFSetAll& d) {
    d.OpenButton()->click();
    EXPECT_EQ(d.Box(3, kColCwMax)->text(), "7.015");
    d.CancelButton()->click();
  });
  EXPECT_EQ(BandMapKeys(), before);
  EXPECT_EQ(box.shown().size(), boxes);
}

}  // namespace
}  // namespace qbx

// The band-map window's mouse, buttons and popup offscreen, with recording operations: the
// left click stops the sending and tunes on the scale or takes the label's station with its
// speed, the middle button cancels, the popup names the station under the pointer and its
// marks, the spin and the arrows move the display.
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdio>

#include "cluster/BandMapPopup.h"
#include "cluster/FreqListTable.h"
#include "cluster/ui/DlgBandMap.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/EventLoopWait.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// The tests send mouse presses and button clicks to a real CDlgBandMap and compare the strings
// that its callbacks leave behind. Host records what a left click asks for, while the Fixture
// keeps cancels and popup commands in lists of their own. A spot goes into the table before Open,
// so the settling inside Open already lays it out and LabelOf can find its place. The lists are
// compared whole, so the order of the calls counts as well as their content.
struct Host : IBandMapClickHost {
  std::vector<std::string> calls;
  bool cw = true;
  void StopSending() override { calls.push_back("stop"); }
  void QsyRig(const std::string& mhz) override { calls.push_back("qsy " + mhz); }
  void FocusCallBox() override { calls.push_back("focus"); }
  void TakeBandMapSpot(const BandMapSpot& spot) override { calls.push_back("take " + spot.call); }
  bool EntryModeIsCw() override { return cw; }
  void SetCwSpeed(int wpm) override { calls.push_back("wpm " + std::to_string(wpm)); }
};

// Members die in reverse order, so maps goes before the ini, queue and table that its links point
// to. The folder comes first because the ini's path is built from it.
struct Fixture {
  TempFolder folder;
  IniStore ini{folder.File("quelbrix.ini")};
  TestMessageQueue queue;
  FreqListTable table{[] { return std::int64_t{1'700'000'000}; }, FreqListSettings{}};
  std::shared_ptr<BandMapWindows> maps = std::make_shared<BandMapWindows>(BandMapWindowsLinks{});
  Host host;
  std::vector<std::string> other;
  std::vector<std::pair<int, std::string>> commands;  // command, the named station

  Fixture() {
    table.Start(1);
    BandMapWindowsLinks links;
    links.ini = &ini;
    links.queue = &queue;
    links.table = &table;
    links.settings = [] {
      BandMapViewSettings s;
      s.entryBand = kBand7;
      s.entryMode = kModeCW;
      s.listOpen = true;
      // The 28 WPM that the label click expects stands only in the spot's remark.
      s.keepRemarks = true;
      return s;
    };
    maps->SetLinks(std::move(links));
    maps->Attach();
  }
  int Spot(const std::string& call, double mhz, const std::string& remark = "") {
    FreqListSpot s;
    s.call = call;
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", mhz);
    s.freqText = text;
    s.modeText = "CW";
    s.session = 0;
    s.remark = remark;
    return table.Add(s);
  }
  // Shows window n and settles it, so its layout exists on return. The callbacks capture the
  // fixture, so a window must die before it; the tests hold it in a local declared after the
  // fixture.
  std::unique_ptr<CDlgBandMap> Open(int n) {
    BandMapWindowLinks l;
    l.ini = &ini;
    l.clickHost = &host;
    l.clickOptions = [] { return BandMapClickOptions{true, true}; };
    l.cancel = [this] { other.push_back("cancel"); };
    l.rememberSpot = [this](int row) { return RememberRightClickSpot(table, row); };
    l.popupCommand = [this](BandMapWindow&, const RightClickSpot& spot, int command) {
      commands.emplace_back(command, spot.call);
    };
    auto window = std::make_unique<CDlgBandMap>(maps, n, l);
    window->resize(200, 900);
    window->show();
    Settle();
    return window;
  }
  // The messages delivered and the windows' next frame come and gone.
  void Settle() {
    // Several rounds, because a delivered message can raise Qt events and those can post messages
    // again.
    for (int i = 0; i < 3; ++i) {
      queue.Pump();
      QApplication::processEvents();
    }
    // The wait is 10 ms longer than a frame, so a frame put off until later falls due before the
    // last pump.
    test::PumpFor(kBandMapSpotFrameMs + 10);
    queue.Pump();
    QApplication::processEvents();
  }
  // Sends a press without a release. sendEvent returns after the handler has run, so the recorded
  // calls can be checked at once.
  static void Click(QWidget* w, QPoint at, Qt::MouseButton button) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), w->mapToGlobal(QPointF(at)), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
  }
  // The top left of the label drawn for a call.
  static QPoint LabelOf(const BandMapWindow& w, const std::string& call) {
    // A primitive's spot is an index into the snapshot, negative when it belongs to no station, so
    // the sign is tested before the cast. The point lies two pixels inside the label; a call that
    // is not drawn gives (-1, -1).
    for (const BandMapPrimitive& p : w.layout.primitives)
      if (p.spot >= 0 && w.snapshot.spots[static_cast<std::size_t>(p.spot)].call == call) return {p.x[0] + 2, p.y[0] + 2};
    return {-1, -1};
  }
};

TEST(DlgBandMapMouse, ScaleClicksTuneToTheRangesEdgesAfterStoppingTheSending) {
  Fixture f;
  auto main = f.Open(0);
  BandMapWindow* w = main->State();
  ASSERT_NE(w, nullptr);
  w->lo = 7.000;
  w->hi = 7.200;
  // The new range reaches the layout only through a refresh and a settled frame, and the clicks
  // below rely on its metrics.
  f.maps->RefreshBandMaps(0);
  f.Settle();
  const BandMapMetrics& m = w->layout.metrics;
  ASSERT_TRUE(m.drawable);
  // One pixel above the scale still gives the lower edge, 7.00000, and one pixel below it the
  // upper edge, 7.20000: clicks past the ends are held to the range.
  Fixture::Click(main.get(), {m.rulerX - 2, m.scaleTop - 1}, Qt::LeftButton);
  Fixture::Click(main.get(), {m.rulerX - 2, m.scaleBottom + 1}, Qt::LeftButton);
  EXPECT_EQ(f.host.calls, (std::vector<std::string>{"stop", "qsy 7.00000", "focus", "stop", "qsy 7.20000", "focus"}));
}

TEST(DlgBandMapMouse, ALabelClickTakesTheStationWithItsSpeedAndTheMiddleButtonCancels) {
  Fixture f;
  f.Spot("QQ9ZZ", 7.020, "CW 25 dB 28 WPM CQ by QQ1ABC");
  auto main = f.Open(0);
  BandMapWindow* w = main->State();
  ASSERT_NE(w, nullptr);
  const QPoint label = Fixture::LabelOf(*w, "QQ9ZZ");
  ASSERT_GE(label.x(), 0);
  Fixture::Click(main.get(), label, Qt::LeftButton);
  // A label click neither calls QsyRig nor moves the focus; the station is handed over whole, and
  // its speed follows.
  EXPECT_EQ(f.host.calls, (std::vector<std::string>{"stop", "take QQ9ZZ", "wpm 28"}));
  Fixture::Click(main.get(), label, Qt::MiddleButton);
  EXPECT_EQ(f.other, (std::vector<std::string>{"cancel"}));
}

TEST(DlgBandMapMouse, ThePopupNamesTheStationUnderThePointerAndEmptySpaceNone) {
  Fixture f;
  f.Spot("QQ9ZZ", 7.020);
  auto main = f.Open(0);
  BandMapWindow* w = main->State();
  ASSERT_NE(w, nullptr);
  const QPoint label = Fixture::LabelOf(*w, "QQ9ZZ");
  std::unique_ptr<QMenu> menu(main->BuildPopup(label));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(main->RightClick().call, "QQ9ZZ");
  // The command acts on the station remembered by the latest BuildPopup, so the popup has to be
  // built first.
  main->RunPopupCommand(bandmap_popup::kDeleteStation);
  std::unique_ptr<QMenu> empty(main->BuildPopup({main->width() - 30, 5}));
  EXPECT_LT(main->RightClick().row, 1);
  main->RunPopupCommand(bandmap_popup::kDeleteStation);
  // The command over empty space is passed on too, with an empty call.
  ASSERT_EQ(f.commands.size(), 2u);
  EXPECT_EQ(f.commands[0].second, "QQ9ZZ");
  EXPECT_EQ(f.commands[1].second, "");
  // "1列表示" is checked, "CQ2の周波数設定" disabled without CQ12enable.
  int checked = 0;
  // Entries are found by the command number in their data, so captions can change freely.
  for (QAction* a : empty->actions()) {
    if (a->data().toInt() == bandmap_popup::kOneColumn) checked += a->isChecked() ? 1 : 0;
    if (a->data().toInt() == bandmap_popup::kCq2Freq) EXPECT_FALSE(a->isEnabled());
  }
  EXPECT_EQ(checked, 1);
}

TEST(DlgBandMapMouse, SpinAndArrowsMoveTheDisplay) {
  Fixture f;
  auto main = f.Open(0);
  BandMapWindow* w = main->State();
  ASSERT_NE(w, nullptr);
  w->lineTenths = 10;
  main->SpinUp()->click();
  EXPECT_EQ(w->lineTenths, 11);
  main->SpinDown()->click();
  main->SpinDown()->click();
  EXPECT_EQ(w->lineTenths, 9);
  // One step up and two down lead from 10 over 11 and 10 to 9, and the last value is stored. The
  // key's spelling must match the one the window writes.
  EXPECT_EQ(f.ini.GetInt("BandMap", "Lineheigt", 0), 9);
  w->lo = 7.000;
  w->hi = 7.030;
  main->Button(4)->click();  // "↓"
  // The low end of the range is at the top, so the down arrow raises lo, here by 0.005 MHz.
  EXPECT_NEAR(w->lo, 7.005, 1e-9);
  main->Button(3)->click();  // "↑"
  EXPECT_NEAR(w->lo, 7.000, 1e-9);
}

}  // namespace
}  // namespace qbx

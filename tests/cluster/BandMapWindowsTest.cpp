// The view's side of the sixteen band maps: window state from [BandMap], refresh requests
// coalesced per event-loop turn, the rig-frequency repaint, Sub15 following the other rig,
// the snapshot and the menu texts.
#include "cluster/BandMapWindows.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "cluster/FreqListComponent.h"
#include "cluster/FreqListTable.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsLoad.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Sixteen-window tests without a real window: refreshes wait in queue until Pump() runs them, and
// painted counts the paints of each window. folder, ini, queue and table come before maps, which
// holds pointers to them, and the lambdas capture this, so the object must not be moved.
struct Fixture {
  TempFolder folder;
  IniStore ini{folder.File("quelbrix.ini")};
  TestMessageQueue queue;
  std::int64_t now = 1'700'000'000;
  FreqListTable table{[this] { return now; }, FreqListSettings{}};
  BandMapViewSettings view;
  BandMapWindows maps{{}};
  std::array<int, kBandMapCount> painted{};

  Fixture() {
    table.Start(1);
    view.entryBand = kBand14;
    view.entryMode = kModeCW;
    view.listOpen = true;
    BandMapWindowsLinks links;
    links.ini = &ini;
    links.queue = &queue;
    links.table = &table;
    links.settings = [this] { return view; };
    maps.SetLinks(std::move(links));
    maps.Attach();
  }
  // Opens window n with a painter that lays it out at 200 x 900, CharHeight 15.
  BandMapWindow& Open(int n) {
    BandMapWindow& w = maps.Create(n);
    // Captures the number and looks the window up at each paint, so it holds no reference to w.
    // The count goes up first and therefore includes paints that lay out nothing.
    w.painter = [this, n] {
      ++painted[static_cast<std::size_t>(n)];
      maps.Paint(*maps.Window(n), 200, 900, 15);
    };
    return w;
  }
  int Spot(const std::string& call, double mhz) {
    FreqListSpot s;
    s.call = call;
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", mhz);
    s.freqText = text;
    s.modeText = "CW";
    s.session = 0;
    return table.Add(s);
  }
};

TEST(BandMapWindowsTest, DefaultBandsAndModesAndMenuTexts) {
  Fixture f;
  // Windows 10 and 11 sit on either side of a change: window 10 is the last CW one, and window 11
  // starts again at band 1 in SSB.
  EXPECT_EQ(DefaultBandMapBandMode(0).band, 6);
  EXPECT_EQ(DefaultBandMapBandMode(10).band, 12);
  EXPECT_EQ(DefaultBandMapBandMode(11).band, 1);
  EXPECT_EQ(DefaultBandMapBandMode(11).mode, kModeSSB);
  EXPECT_EQ(DefaultBandMapBandMode(10).mode, kModeCW);
  EXPECT_EQ(BandMapMenuText(f.ini, 11, false), "Sub11 3.5MHz SSB");
  EXPECT_EQ(BandMapMenuText(f.ini, 1, false), "Sub1 1.9MHz CW");
  // The menu text comes from the ini, so it follows the stored band and mode although window 3 was
  // never created.
  f.ini.WriteInt("BandMap", "DispBand3", kBand21);
  f.ini.WriteInt("BandMap", "DispMode3", kModeRTTY);
  EXPECT_EQ(BandMapMenuText(f.ini, 3, false), "Sub3 21MHz RTTY");

  BandMapWindow& sub11 = f.maps.Create(11);
  EXPECT_EQ(sub11.dispBand, kBand3R5);
  EXPECT_EQ(sub11.dispMode, kModeSSB);
  EXPECT_FALSE(sub11.followsEntryForm);
  EXPECT_TRUE(f.maps.Create(0).followsEntryForm);
  // Main follows the entry form's 14 MHz CW.
  EXPECT_DOUBLE_EQ(f.maps.Window(0)->lo, 14.000);
}

TEST(BandMapWindowsTest, ManyRequestsInOneTurnGiveOnePaintPerWindow) {
  Fixture f;
  f.Open(0);
  f.Open(4);  // Sub4: 14 MHz CW as well
  for (int i = 0; i < 500; ++i) f.maps.RefreshBandMaps(0);
  // -1 asks for every open window. Window 4 then has a refresh pending too, and window 0 adds
  // nothing to the one it already has.
  f.maps.RefreshBandMaps(-1);
  f.maps.RigFrequencyChanged(14.010);  // a refresh on its way repaints it anyway
  // Pump returns the number of messages run: one for each of the two windows, despite more than
  // 500 requests.
  EXPECT_EQ(f.queue.Pump(), 2);
  EXPECT_EQ(f.painted[0], 1);
  EXPECT_EQ(f.painted[4], 1);
  // Windows that do not exist get nothing.
  f.maps.RefreshBandMaps(7);
  EXPECT_EQ(f.queue.Pump(), 0);
}

TEST(BandMapWindowsTest, SpotIntakeRefreshesTheWindowsWhoseRangeHoldsTheSpotOnce) {
  Fixture f;
  f.Open(0);
  // A list of its own, apart from the fixture's table. The test counts refresh requests, so the
  // spots need not appear in the painted map.
  FreqListComponent list([] { return std::int64_t{1'700'000'000}; }, FreqListSettings{});
  ViewSettings settings = DefaultViewSettings();
  settings.cluster.telnetSetting.FLIST = 1;
  settings.station.rigctl.ONOFF = 1;
  SpotIntakeLinks links;
  links.settings = &settings;
  links.listOpen = [] { return 1; };
  // The intake asks for each window's range through this link and requests a refresh only where
  // the spot falls inside it.
  links.bandMapRange = [&f](int n, double& lo, double& hi) { return f.maps.Range(n, lo, hi); };
  links.refreshBandMap = [&f](int n) { f.maps.RefreshBandMaps(n); };
  list.SetIntakeLinks(std::move(links));
  for (int i = 0; i < 500; ++i) {
    char line[128];
    // The line carries kHz: the spots run from 14001.0 to 14050.9, so all 500 lie within window
    // 0's 14.000-14.060.
    std::snprintf(line, sizeof line, "DX de QQ1ABC: %7.1f QQ%dZZ       CW 25 dB 28 WPM CQ            1234Z",
                  14001.0 + i * 0.1, i);
    list.Intake().TakeSpotLine(line, 0, 1, 0);
  }
  EXPECT_EQ(f.queue.Pump(), 1);
  EXPECT_EQ(f.painted[0], 1);
}

TEST(BandMapWindowsTest, RigFrequencyRepaintsOnlyWindowsWhoseWidenedRangeHoldsIt) {
  Fixture f;
  BandMapWindow& main = f.Open(0);  // 14.000-14.060
  BandMapWindow& sub1 = f.Open(1);  // 1.9 MHz
  BandMapWindow& sub15 = f.Open(15);
  ASSERT_TRUE(sub15.autoBandModeSel);
  // Runs what opening the windows may have queued and clears the counts, so that what follows is
  // due to the rig's frequency alone.
  f.queue.Pump();
  f.painted = {};
  // Cleared by hand so that the check after the pump can tell whether the repaint set it again.
  main.snapshotDue = false;
  // The upper edge with its margin is 14.060 + 0.1 = 14.160, so 14.150 still repaints window 0.
  // Window 1 stores the frequency but is not painted, since its range is far away.
  f.maps.RigFrequencyChanged(14.150);  // within hi + 0.1
  EXPECT_DOUBLE_EQ(main.vfoFreq, 14.150);
  EXPECT_DOUBLE_EQ(sub1.vfoFreq, 14.150);
  EXPECT_DOUBLE_EQ(sub15.vfoFreq, 0) << "Sub15 follows the other rig";
  EXPECT_EQ(f.queue.Pump(), 1);
  EXPECT_EQ(f.painted[0], 1);
  EXPECT_FALSE(main.snapshotDue) << "a repaint keeps the snapshot";
  f.maps.RigFrequencyChanged(14.150);  // unchanged: nothing
  f.maps.RigFrequencyChanged(14.500);  // beyond hi + 0.1: remembered, not painted
  EXPECT_EQ(f.queue.Pump(), 0);
  EXPECT_DOUBLE_EQ(main.vfoFreq, 14.5);
}

TEST(BandMapWindowsTest, SnapshotCopiesTheRangeUpTo256AndTakesTheVfoRowInRange) {
  Fixture f;
  BandMapWindow& main = f.Open(0);
  main.lo = 14.0;
  main.hi = 14.1;
  // Row 0 is the rig's own row; the snapshot takes the VFO frequency from it and does not copy it
  // as a spot.
  f.table.MutableEntry(0).frequency = 14.020;
  f.table.MutableEntry(0).call = "******";
  f.Spot("QQ1OUT", 7.010);
  // The 300 spots run from 14.0001 to 14.0898, all inside the range, so only the limit of 256 can
  // stop the copy. The one at 7.010 must not use up a place.
  for (int i = 0; i < 300; ++i) f.Spot("QQ" + std::to_string(i), 14.0001 + i * 0.0003);
  BandMapSnapshot snap;
  double vfo = 1.0;
  BandMapSnapshotOptions options;
  // vfo goes in and out: it is replaced only when row 0 lies in the range, so the 1.0 set above
  // becomes 14.020.
  EXPECT_EQ(TakeBandMapSnapshot(f.table, 14.0, 14.1, options, snap, vfo), 256);
  EXPECT_DOUBLE_EQ(vfo, 14.020);
  EXPECT_EQ(snap.spots.front().call, "QQ0");
  EXPECT_EQ(snap.spots.back().call, "QQ255");
  // A VFO row outside the range leaves the frequency as it is.
  vfo = 3.5;
  TakeBandMapSnapshot(f.table, 21.0, 21.1, options, snap, vfo);
  EXPECT_DOUBLE_EQ(vfo, 3.5);
  EXPECT_EQ(snap.Count(), 0);
  // Without the list window: empty and VFO 0.
  options.listOpen = false;
  TakeBandMapSnapshot(f.table, 14.0, 14.1, options, snap, vfo);
  EXPECT_EQ(snap.Count(), 0);
  EXPECT_DOUBLE_EQ(vfo, 0);
}

TEST(BandMapWindowsTest, SnapshotCutsLongTextsWithoutSplittingACharacter) {
  Fixture f;
  const int i = f.Spot("QQ1AA", 14.01);
  FreqListEntry& e = f.table.MutableEntry(i);
  // The text is 31 bytes and the limit 29. Byte 29 is the first half of the double-byte character,
  // so the cut goes back to 28 bytes. The multiplier of single-byte letters keeps the full 29.
  e.exchange = std::string(28, 'A') + "\x82\xa0" + "B";  // a double-byte character at bytes 29-30
  e.multiplier = std::string(31, 'M');
  e.remark = "remark";
  BandMapSnapshot snap;
  double vfo = 0;
  BandMapSnapshotOptions options;
  TakeBandMapSnapshot(f.table, 14.0, 14.1, options, snap, vfo);
  ASSERT_EQ(snap.Count(), 1);
  EXPECT_EQ(snap.spots[0].exchange, std::string(28, 'A'));
  EXPECT_EQ(snap.spots[0].multiplier, std::string(29, 'M'));
  EXPECT_EQ(snap.spots[0].remark, "") << "remarks only when the telnet options keep them";
  options.keepRemarks = true;
  TakeBandMapSnapshot(f.table, 14.0, 14.1, options, snap, vfo);
  EXPECT_EQ(snap.spots[0].remark, "remark");
}

TEST(BandMapWindowsTest, PaintLaysOutTheSnapshotAndDegenerateRangesStayEmpty) {
  Fixture f;
  BandMapWindow& main = f.Open(0);
  main.lo = 14.0;
  main.hi = 14.1;
  // The row height is CharHeight 15 x 10 tenths = 15 pixels, so a height of 900 gives 60 rows.
  // 14.05 is halfway between 14.0 and 14.1 and lands in row 30.
  main.lineTenths = 10;  // L = 15
  f.Spot("QQ9ZZ", 14.05);
  f.maps.RefreshBandMaps(0);
  f.queue.Pump();
  EXPECT_EQ(main.snapshot.Count(), 1);
  // The stored value is an index into the snapshot, so 0 means its first spot and not an empty
  // row.
  EXPECT_EQ(main.layout.rows.spot[0][30], 0);
  // With lo equal to hi there is no span to scale rows by. The refresh must still clear the old
  // snapshot and layout, or the former spot would stay on show.
  main.hi = main.lo;
  f.maps.RefreshBandMaps(0);
  f.queue.Pump();
  EXPECT_EQ(main.snapshot.Count(), 0);
  EXPECT_EQ(main.layout.rows.TakenCount(), 0);
}

TEST(BandMapWindowsTest, Sub15FollowsTheOtherRigOnlyWithAtOn) {
  Fixture f;
  BandMapWindow& sub15 = f.Open(15);
  // Checked first so that the change to 7 MHz below is a real one.
  ASSERT_EQ(sub15.dispBand, kBand28);
  f.maps.NotifyOtherRigBandMode(kBand7, kModeSSB, 7.1);
  EXPECT_EQ(sub15.dispBand, kBand7);
  EXPECT_EQ(sub15.dispMode, kModeSSB);
  EXPECT_DOUBLE_EQ(sub15.vfoFreq, 7.1);
  EXPECT_EQ(f.ini.GetInt("BandMap", "DispBand15", -1), kBand7);
  // The mode was SSB already: only the band is written.
  EXPECT_EQ(f.ini.GetInt("BandMap", "DispMode15", -1), -1);
  // hi now lies in the 7 MHz band, so the range was reloaded along with the band.
  EXPECT_GT(sub15.hi, 7.0);
  EXPECT_LE(sub15.hi, 7.3);
  EXPECT_EQ(f.queue.Pump(), 1);
  // "Unchanged" keeps the band.
  f.maps.NotifyOtherRigBandMode(-1, kModeCW, -1);
  EXPECT_EQ(sub15.dispBand, kBand7);
  EXPECT_EQ(sub15.dispMode, kModeCW);
  EXPECT_EQ(f.ini.GetInt("BandMap", "DispMode15", -1), kModeCW);
  // With "AT" off nothing changes.
  f.maps.SetAutoBandModeSel(sub15, false);
  EXPECT_EQ(f.ini.GetInt("BandMap", "AutoBandModeSel", -1), 0);
  f.maps.NotifyOtherRigBandMode(kBand21, kModeSSB, 21.2);
  EXPECT_EQ(sub15.dispBand, kBand7);
  EXPECT_DOUBLE_EQ(sub15.vfoFreq, 7.1);
}

TEST(BandMapWindowsTest, UpsideDownAndRangeReloadReachEveryWindow) {
  Fixture f;
  BandMapWindow& main = f.Open(0);
  BandMapWindow& sub2 = f.Open(2);
  f.queue.Pump();
  f.painted = {};
  // One call sets the flag on both open windows and requests their repaint; there is no setting
  // per window.
  f.maps.SetBandMapsUpsideDown(1);
  EXPECT_TRUE(main.upsideDown);
  EXPECT_TRUE(sub2.upsideDown);
  f.queue.Pump();
  EXPECT_EQ(f.painted[0], 1);
  EXPECT_EQ(f.painted[2], 1);
  // Changing the entry form's band does not move the window by itself; its range is loaded again
  // by the call below.
  f.view.entryBand = kBand21;
  f.maps.ReloadBandMapRanges();
  EXPECT_DOUBLE_EQ(main.lo, 21.000);
  EXPECT_DOUBLE_EQ(sub2.lo, 3.510) << "a Sub window keeps its own band";
  f.queue.Pump();
  // The count runs on from the turn above: one paint for the upside-down change and one for the
  // reload.
  EXPECT_EQ(f.painted[0], 2);
}

}  // namespace
}  // namespace qbx

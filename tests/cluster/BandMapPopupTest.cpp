// A band map's popup commands and its buttons, wheel and spin on the window state: the named
// station found again after the list changed, the keys the display commands store, the gates
// of the rig and CQ2 items, the range buttons within the band.
#include "cluster/BandMapPopup.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "cluster/BandMapActions.h"
#include "cluster/BandMapWindows.h"
#include "cluster/FreqListComponent.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsLoad.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

using namespace bandmap_popup;

// Drives the popup commands against real list, map and settings objects, with recording callbacks
// in place of the view. Member order matters: ini opens a file in folder, and the map links hold
// pointers to ini, queue and the list's table, so these must be built before maps and outlive it.
// The lambdas capture this, so a Fixture must stay where it was built.
struct Fixture {
  TempFolder folder;
  IniStore ini{folder.File("quelbrix.ini")};
  TestMessageQueue queue;
  FreqListComponent list{[] { return std::int64_t{1'700'000'000}; }, FreqListSettings{}};
  BandMapViewSettings view;
  BandMapWindows maps{{}};
  BandMapPopupLinks links;
  std::vector<std::string> ran;
  bool tx3 = false, cq12 = false;

  Fixture() {
    list.Table().Start(1);
    view.entryBand = kBand7;
    view.entryMode = kModeCW;
    view.listOpen = true;
    BandMapWindowsLinks l;
    l.ini = &ini;
    l.queue = &queue;
    l.table = &list.Table();
    // Returns a copy of view as it stands at the call, so a test can change view after
    // construction and the maps pick it up at their next read.
    l.settings = [this] { return view; };
    maps.SetLinks(std::move(l));
    maps.Attach();
    // Each recorder appends its name to ran, so one vector comparison checks which callbacks ran,
    // how often and in what order. Only the pointer is captured, which is enough for the string
    // literals passed here.
    const auto record = [this](const char* name) { return [this, name] { ran.push_back(name); }; };
    links.addPresets = record("presets");
    links.deleteCqFreq = record("deleteCqFreq");
    links.cq2Marker = record("cq2");
    links.focusCallBox = record("focus");
    links.warn = [this](const std::string&) { ran.push_back("warn"); };
    links.setDecimalKhz = [this](int v) { ran.push_back("decimal" + std::to_string(v)); };
    // The gates read the flags when a command runs, so a test can flip tx3 or cq12 between two
    // commands on one window.
    links.tx3Enable = [this] { return tx3; };
    links.tx4Enable = [] { return false; };
    links.cq12Enable = [this] { return cq12; };
  }
  int Spot(const std::string& call, double mhz) {
    FreqListSpot s;
    s.call = call;
    char text[32];
    // The list takes the frequency as text; 7.02 becomes "7.0200".
    std::snprintf(text, sizeof text, "%.4f", mhz);
    s.freqText = text;
    s.modeText = "CW";
    s.rig = 1;
    s.session = 0;
    return list.Table().Add(s);
  }
  std::vector<std::string> Calls() const {
    std::vector<std::string> calls;
    // Starts at 1 because row 0 is the rig's own row and not a spot.
    for (int i = 1; i < list.Table().Count(); ++i) calls.push_back(list.Table().Entry(i).call);
    return calls;
  }
  bool Run(BandMapWindow& w, const RightClickSpot& spot, int command) {
    return RunBandMapPopupCommand(list, maps, w, spot, command, links);
  }
};

TEST(BandMapPopupTest, DeleteActsOnTheNamedStationEvenAfterTheListShifted) {
  Fixture f;
  BandMapWindow& w = f.maps.Create(0);
  f.Spot("QQ1AA", 7.010);
  const int zz = f.Spot("QQ9ZZ", 7.020);
  f.Spot("QQ2BB", 7.025);
  const RightClickSpot named = RememberRightClickSpot(f.list.Table(), zz);
  // QQ9ZZ moves up from row 2 to row 1 and QQ2BB takes row 2. A command that trusted the
  // remembered row number would now delete QQ2BB, so the station has to be looked up again.
  f.list.Table().Delete(1);  // an expiry while the menu is open
  EXPECT_TRUE(f.Run(w, named, kDeleteStation));
  EXPECT_EQ(f.Calls(), (std::vector<std::string>{"QQ2BB"}));
  // Gone meanwhile, empty space, or the rig's own row: nothing.
  EXPECT_TRUE(f.Run(w, named, kDeleteStation));
  // These commands still return true: the result says that the command number is known, not that
  // something was deleted.
  EXPECT_TRUE(f.Run(w, RememberRightClickSpot(f.list.Table(), -1), kDeleteStation));
  EXPECT_TRUE(f.Run(w, RememberRightClickSpot(f.list.Table(), 0), kDeleteStation));
  EXPECT_EQ(f.Calls(), (std::vector<std::string>{"QQ2BB"}));
  // Row 0 is counted, so 2 means the rig's row and QQ2BB.
  EXPECT_EQ(f.list.Table().Count(), 2);
}

TEST(BandMapPopupTest, DisplayCommandsStoreTheWindowsKeys) {
  Fixture f;
  BandMapWindow& main = f.maps.Create(0);
  BandMapWindow& sub3 = f.maps.Create(3);
  // An empty spot is enough here, since the display commands act on the window and need no
  // station.
  f.Run(main, {}, kTwoColumns);
  f.Run(sub3, {}, kTwoColumns);
  EXPECT_TRUE(main.twoColumns);
  EXPECT_EQ(f.ini.GetInt("BandMap", "Line2mode", 0), 1);
  // Window 0 uses the bare key and window 3 adds its number, so the two windows keep separate
  // column settings.
  EXPECT_EQ(f.ini.GetInt("BandMap", "Line2mode3", 0), 1);
  f.Run(sub3, {}, kOneColumn);
  // The fallback is 1 here so that reading 0 proves the key was written; the reads above use 0 for
  // the same reason.
  EXPECT_EQ(f.ini.GetInt("BandMap", "Line2mode3", 1), 0);
  f.Run(main, {}, kUpsideDown);
  EXPECT_EQ(f.ini.GetInt("BandMap", "Upsidedown", 0), 1);
  EXPECT_TRUE(sub3.upsideDown) << "every window takes it";
  f.Run(main, {}, kNewMultiOnly);
  EXPECT_TRUE(main.newMultiOnly);
  EXPECT_FALSE(sub3.newMultiOnly);
  // The index into kDecimal is the value handed to setDecimalKhz, hence "decimal2".
  f.Run(main, {}, kDecimal[2]);
  EXPECT_EQ(f.ran, (std::vector<std::string>{"decimal2"}));
}

TEST(BandMapPopupTest, GatedItemsAndTheViewsCommands) {
  Fixture f;
  BandMapWindow& w = f.maps.Create(0);
  const int zz = f.Spot("QQ9ZZ", 7.020);
  const RightClickSpot named = RememberRightClickSpot(f.list.Table(), zz);
  // kRig counts from 0, so kRig[2] asks for rig 3. With the gate closed the spot keeps the rig 1
  // that Spot() gave it.
  f.Run(w, named, kRig[2]);  // Rig3 while TX3enable is 0
  EXPECT_EQ(f.list.Table().Entry(zz).rig, 1);
  f.tx3 = true;
  f.Run(w, named, kRig[2]);
  EXPECT_EQ(f.list.Table().Entry(zz).rig, 3);
  f.Run(w, named, kSwapRig);  // 3 stays
  EXPECT_EQ(f.list.Table().Entry(zz).rig, 3);

  f.Run(w, {}, kCq2Freq);
  EXPECT_TRUE(f.ran.empty()) << "CQ12enable 0";
  f.cq12 = true;
  f.Run(w, {}, kCq2Freq);
  f.Run(w, {}, kPresets);
  f.Run(w, {}, kDeleteCqFreq);
  // The closed gate left no entry, so "cq2" appears once. "focus" comes after "deleteCqFreq" and
  // not after "presets", so deleting the CQ frequency is what returns the focus to the call box.
  EXPECT_EQ(f.ran, (std::vector<std::string>{"cq2", "presets", "deleteCqFreq", "focus"}));
  // A number that belongs to no popup command gives false, which lets a caller tell it from a
  // command that had nothing to do.
  EXPECT_FALSE(f.Run(w, {}, 12345));
}

TEST(BandMapPopupTest, HighlightAddAndTheLockedRemoveMessage) {
  Fixture f;
  BandMapWindow& w = f.maps.Create(0);
  const RightClickSpot named = RememberRightClickSpot(f.list.Table(), f.Spot("QQ9ZZ", 7.020));
  f.Run(w, named, kHighlight);
  EXPECT_EQ(f.list.Highlights().calls[0], "QQ9ZZ");
  // A locked slot keeps its call: the remove command warns once and changes nothing. After the
  // lock is cleared the same command empties the slot without a second warning.
  f.list.Highlights().locks[0] = true;
  f.Run(w, named, kUnhighlight);
  EXPECT_EQ(f.ran, (std::vector<std::string>{"warn"}));
  EXPECT_EQ(f.list.Highlights().calls[0], "QQ9ZZ");
  f.list.Highlights().locks[0] = false;
  f.Run(w, named, kUnhighlight);
  EXPECT_EQ(f.list.Highlights().calls[0], "");
}

TEST(BandMapActionsTest, SpinKeepsThePitchWithinItsLimitsAndStoresPerWindowKind) {
  struct Case {
    int window, tenths, delta, expected;
  };
  // A delta of -1 adds a tenth and +1 takes one off, between 3 and 15. The 15 and 3 rows start on
  // a limit and must stay there.
  for (const Case& c : {Case{0, 10, -1, 11}, Case{0, 10, 1, 9}, Case{0, 15, -1, 15}, Case{0, 3, 1, 3},
                        Case{2, 10, -1, 11}}) {
    Fixture f;
    BandMapWindow& w = f.maps.Create(c.window);
    w.lineTenths = c.tenths;
    SpinBandMapRows(f.maps, w, c.delta);
    EXPECT_EQ(w.lineTenths, c.expected) << c.window << " " << c.tenths << " " << c.delta;
    // The fallback -1 shows that the pitch is stored even when the limit kept it unchanged. Window
    // 0 has its own key, and window 2 uses the Sub key.
    EXPECT_EQ(f.ini.GetInt("BandMap", c.window == 0 ? "Lineheigt" : "LineheigtSub", -1), c.expected);
  }
}

TEST(BandMapActionsTest, ButtonsAndWheelStepWithinTheBandAndNotInTheWideRange) {
  Fixture f;
  BandMapWindow& w = f.maps.Create(0);
  // The range is 30 kHz wide, for which the step is 5 kHz: scrolling down gives 7.005-7.035, and
  // one wheel notch of 120 goes back to 7.000.
  w.lo = 7.000;
  w.hi = 7.030;
  EXPECT_TRUE(PressBandMapButton(f.maps, w, BandMapButton::kScrollDown));
  EXPECT_NEAR(w.lo, 7.005, 1e-9);
  EXPECT_NEAR(w.hi, 7.035, 1e-9);
  EXPECT_TRUE(TurnBandMapWheel(f.maps, w, 120));  // "↑"
  EXPECT_NEAR(w.lo, 7.000, 1e-9);
  // In the wide range scrolling is refused with false and lo stays put, while zoom still works:
  // the width of 57 grows by a tenth to 62.7, so hi becomes 3.0 + 62.7 = 65.7.
  w.lo = 3.0;
  w.hi = 60.0;
  EXPECT_FALSE(PressBandMapButton(f.maps, w, BandMapButton::kScrollUp));
  EXPECT_FALSE(TurnBandMapWheel(f.maps, w, -120));
  EXPECT_DOUBLE_EQ(w.lo, 3.0);
  EXPECT_TRUE(PressBandMapButton(f.maps, w, BandMapButton::kZoomOut));
  EXPECT_NEAR(w.hi, 65.7, 1e-9);
  EXPECT_TRUE(PressBandMapButton(f.maps, w, BandMapButton::kRestore));
  EXPECT_FALSE(w.extendDisp);
  // The window is back on the entry form's 7 MHz band, so hi has to be far below the 65.7 left by
  // the zoom.
  EXPECT_LT(w.hi, 8.0);
}

}  // namespace
}  // namespace qbx

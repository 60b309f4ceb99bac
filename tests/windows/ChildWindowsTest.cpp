/*
 * Runs the child window manager against a fake factory and a fake host, with a real settings file
 * in a temporary folder. Opening, closing and resetting go in as calls; the results are read from
 * the window requests the factory recorded, the calls the host counted and the keys left in the
 * file. Two sections matter throughout: "Window" holds the open flags and "Settings" the edges.
 * Closing takes two calls in order, OnChildWindowClosed and then OnChildWindowDestroyed, and the
 * second one brings the final rectangle. Further tests check the slot table and the placement
 * arithmetic without opening a window.
 */
#include <gtest/gtest.h>

#include <set>

#include "view/ViewStartupFixture.h"

namespace qbx::test {
namespace {

// GoogleTest builds a new fixture for each test, so each starts with its own folder, no recorded
// windows and no keys from an earlier test.
class ChildWindowsTest : public ::testing::Test {
 protected:
  // The window manager is given the same ini, factory and host that the tests inspect, so a test
  // can write a key before a call and read the effect after it.
  ChildWindowsTest() : ini(JoinPath(folder.path(), "quelbrix.ini")), windows(ini, factory, host) {}

  // Returns the key names as a set, so a test can compare the whole section at once. Such a
  // comparison also fails on a key that should not have been written, which single lookups would
  // miss.
  std::set<std::string> SettingsKeys() {
    const auto keys = ini.Keys("Settings");
    return {keys.begin(), keys.end()};
  }

  // The declaration order matters. Members are built from top to bottom, so the folder exists
  // before the ini path is formed from it, and the window manager comes last because it is built
  // from the three members above it. Destruction runs the other way round.
  TempFolder folder;
  IniStore ini;
  FakeChildWindowFactory factory;
  FakeChildWindowHost host;
  ChildWindows windows;
};

TEST_F(ChildWindowsTest, OpeningTwiceLeavesOneFreshWindowAndTheFocusInTheCallBox) {
  // Only the left edge is stored. The other three come from the default rectangle {0, 0, 248,
  // 135}, so the request below is {40, 0, 248, 135}: the right edge stays at 248 and the window is
  // 208 wide, not shifted by 40.
  ini.WriteInt("Settings", "subdupeleft", 40);
  windows.OnShowSubDupe();
  windows.OnShowSubDupe();
  EXPECT_EQ(factory.Created(ChildWindowId::kSubDupe), 2);
  // Two were created but one is alive, because the second opening destroys the first window
  // instead of reusing it.
  EXPECT_EQ(factory.Live(), 1);
  EXPECT_TRUE(factory.made[0].destroyed);
  EXPECT_EQ(factory.made[1].request.rect, (WinRect{40, 0, 248, 135}));
  EXPECT_EQ(factory.made[1].request.band, 2);
  // One focus call for each of the two openings.
  EXPECT_EQ(host.focus, 2);
  EXPECT_TRUE(windows.IsOpen(ChildWindowId::kSubDupe));
  EXPECT_EQ(ini.GetInt("Window", "SubDupe", 0), 1);
}

// Counterpart of the test above: this window makes no focus call when it opens. As it has no open
// key, IsOpen reports false even just after the opening, so IsOpen cannot be used to tell whether
// this window exists.
TEST_F(ChildWindowsTest, KeyboardCwWindowKeepsTheFocusAndHasNoKey) {
  windows.OnKeyboardCwWindow();
  EXPECT_EQ(host.focus, 0);
  EXPECT_TRUE(ini.Keys("Window").empty());
  EXPECT_FALSE(windows.IsOpen(ChildWindowId::kCwKey));
}

// Without rig control the request is dropped before the factory is asked and before an open key is
// written, so a refused window leaves no trace in the settings.
TEST_F(ChildWindowsTest, RigWindowsNeedRigControl) {
  windows.OnShowFreqList();
  windows.OnShowRigBandSelect();
  EXPECT_TRUE(factory.made.empty());
  EXPECT_TRUE(ini.Keys("Window").empty());

  host.rigOn = true;
  // The minimised flag is a separate key in "Window". It is read at the opening and passed on in
  // the request.
  ini.WriteInt("Window", "qso_windowMin", 1);
  windows.OnShowFreqList();
  ASSERT_EQ(factory.made.size(), 1u);
  EXPECT_TRUE(factory.made[0].request.minimised);
  // The list is filled once, for the opening that succeeded; the refused one above did not fill
  // it.
  EXPECT_EQ(host.freqListFills, 1);
}

TEST_F(ChildWindowsTest, ResettingTheSo2rConsoleReopensItAtItsDefaultPlaceAndAClosedOneStaysClosed) {
  // A stored left edge away from the default, so that the rectangle after the reset shows the
  // stored place was overwritten and not read back.
  ini.WriteInt("Settings", "so2rleft", 700);
  windows.OnShowSo2r();
  // The argument is the reset command from the slot table, not a window id. An open window is
  // destroyed, its default edges are written and it is opened again, which gives the second entry
  // in the factory's list.
  ASSERT_TRUE(windows.ResetPosition(33305));
  ASSERT_EQ(factory.made.size(), 2u);
  EXPECT_EQ(factory.made[1].request.rect, (WinRect{0, 0, 395, 263}));
  EXPECT_EQ(ini.GetInt("Settings", "so2rright", 0), 395);
  EXPECT_EQ(ini.GetInt("Settings", "so2rbottom", 0), 263);
  EXPECT_TRUE(windows.IsOpen(ChildWindowId::kSo2r));
  // Closing destroys the console: it is gone, and a reset does not bring it back.
  windows.OnChildWindowClosed(ChildWindowId::kSo2r);
  // The rectangle passed here is the window's last place, and the final argument says whether it
  // was minimised. After this call the slot is empty, which is what makes the next reset skip it.
  windows.OnChildWindowDestroyed(ChildWindowId::kSo2r, 0, WinRect{700, 20, 1095, 283}, false);
  EXPECT_FALSE(windows.HasWindow(ChildWindowId::kSo2r));
  EXPECT_FALSE(windows.IsOpen(ChildWindowId::kSo2r));
  windows.ResetPosition(33305);
  EXPECT_EQ(factory.made.size(), 2u);
}

// A reset of a closed window must not overwrite the place it was closed at. The destroy call
// stores left 5, and that value has to survive the reset instead of going back to the default 0.
TEST_F(ChildWindowsTest, ResettingAClosedTimerDoesNothing) {
  windows.OnShowTenMinuteTimer();
  windows.OnChildWindowClosed(ChildWindowId::kTimer);
  windows.OnChildWindowDestroyed(ChildWindowId::kTimer, 0, WinRect{5, 5, 157, 131}, false);
  // Taken after the destroy call, because that call itself writes the four timer edges.
  const auto keysBefore = SettingsKeys();
  windows.ResetPosition(33063);
  EXPECT_EQ(factory.made.size(), 1u);
  EXPECT_EQ(SettingsKeys(), keysBefore);
  EXPECT_EQ(ini.GetInt("Settings", "timerleft", 0), 5);
}

// One reset command serves all the numbered band maps of the slot, so the open ones have to be
// picked out by number.
TEST_F(ChildWindowsTest, ResettingBandMapsTouchesOnlyTheOpenOnes) {
  windows.OpenBandMapWindow(0);
  windows.OpenBandMapWindow(3);
  ASSERT_TRUE(windows.ResetPosition(33158));
  // The exact set proves two things: the closed band maps got no keys, and number 0 is written
  // without a digit while number 3 carries it before the edge name.
  EXPECT_EQ(SettingsKeys(), (std::set<std::string>{"bandmapleft", "bandmaptop", "bandmapright",
                                                   "bandmapbottom", "bandmap3left", "bandmap3top",
                                                   "bandmap3right", "bandmap3bottom"}));
  EXPECT_EQ(factory.Created(ChildWindowId::kBandMap, 0), 2);
  EXPECT_EQ(factory.Created(ChildWindowId::kBandMap, 3), 2);
  // Four windows were made in all, two for each number, and the reset destroyed the first of each
  // pair.
  EXPECT_EQ(factory.Live(), 2);
  EXPECT_EQ(ini.GetInt("Settings", "bandmap3bottom", 0), 384);
}

// The function key bar opens disabled in normal use. Its reset reopens it enabled and with edit
// mode 1, so the reopening cannot simply repeat the first request.
TEST_F(ChildWindowsTest, FkeyResetBringsTheBarBackInEditMode) {
  windows.OnShowFkeyDisplay();
  EXPECT_FALSE(factory.made[0].request.enabled);
  windows.ResetPosition(33069);
  ASSERT_EQ(factory.made.size(), 2u);
  EXPECT_EQ(factory.made[1].request.editMode, 1);
  EXPECT_TRUE(factory.made[1].request.enabled);
  EXPECT_EQ(factory.made[1].request.rect, (WinRect{10, 10, 500, 140}));
}

// For a window that sizes itself, a stored right or bottom edge would have no use, so both the
// reset and the destroy call leave those two keys out.
TEST_F(ChildWindowsTest, FixedSizeWindowsKeepOnlyLeftAndTop) {
  windows.OnKeyboardCwWindow();
  windows.ResetPosition(33071);
  EXPECT_EQ(SettingsKeys(), (std::set<std::string>{"cwkeyleft", "cwkeytop"}));
  EXPECT_EQ(ini.GetInt("Settings", "cwkeyleft", 0), 26);
  EXPECT_EQ(ini.GetInt("Settings", "cwkeytop", 0), 76);
  // No sound window was opened here. The place is still stored, so the destroy call does not
  // depend on a window being in the slot.
  windows.OnChildWindowDestroyed(ChildWindowId::kSoundPlay, 0, WinRect{30, 40, 230, 140}, false);
  EXPECT_EQ(ini.GetInt("Settings", "Playleft", 0), 30);
  EXPECT_FALSE(ini.HasKey("Settings", "Playright"));
}

TEST_F(ChildWindowsTest, MinimisedFrequencyListKeepsItsPlaceAndComesBackMinimised) {
  host.rigOn = true;
  windows.OnShowFreqList();
  // Windows parks a minimised window at about -32000, -32000. Storing that would lose the real
  // place, so with the minimised argument true the flag is written and the edges are left alone.
  windows.OnChildWindowDestroyed(ChildWindowId::kFreqList, 0, WinRect{-32000, -32000, -31800, -31900}, true);
  EXPECT_EQ(ini.GetInt("Window", "qso_windowMin", 0), 1);
  EXPECT_FALSE(ini.HasKey("Settings", "qsowinleft"));
  EXPECT_FALSE(windows.HasWindow(ChildWindowId::kFreqList));
}

// A key of 1 is only a wish to reopen: telnet windows also need the network, and the rig windows
// need rig control, which the fake host has off unless a test sets it.
TEST_F(ChildWindowsTest, StartUpReopensByKeyAndConditionAndShutDownWritesClosedOnes) {
  for (const char* key : {"graph", "Telnet1", "Telnet3", "SO2R", "SmeterV", "ANTsw2", "bandmapdisp15", "Fkey"})
    ini.WriteInt("Window", key, 1);
  ini.WriteInt("Window", "qso_window", 1);
  int asked = 0;
  // The comma expression counts the question and then answers false. Two telnet keys are set, yet
  // the count must be 1, so the answer is kept for the second window.
  windows.ReopenWindows(/*ethernetUp=*/[&] { return ++asked, false; }, /*fkeyEditMode=*/0);
  EXPECT_EQ(asked, 1);  // once, for the telnet windows only
  EXPECT_EQ(factory.Created(ChildWindowId::kGraph), 1);
  EXPECT_EQ(factory.Created(ChildWindowId::kAntSw, 2), 1);
  EXPECT_EQ(factory.Created(ChildWindowId::kBandMap, 15), 1);
  EXPECT_EQ(factory.Created(ChildWindowId::kTelnet, 1), 0);  // no network
  EXPECT_EQ(factory.Created(ChildWindowId::kTelnet, 3), 0);
  EXPECT_EQ(factory.Created(ChildWindowId::kSo2r), 0);       // no rig control
  EXPECT_EQ(factory.Created(ChildWindowId::kSmeterV), 0);
  EXPECT_EQ(factory.Created(ChildWindowId::kFreqList), 0);
  // The band map and the function key bar are reopened too, but the antenna window comes last
  // because the slot table sets the order, not the order in which the keys were written.
  EXPECT_EQ(factory.made.back().request.slot->id, ChildWindowId::kAntSw);  // reopened in the table's order
  ASSERT_EQ(factory.Created(ChildWindowId::kFkey), 1);

  // Writes 0 for the windows that are not open. Telnet3, SO2R and qso_window had 1 but could not
  // be opened, so they drop to 0, while graph and ANTsw2 keep 1. The default -1 in these reads
  // would reveal a missing key.
  windows.WriteClosedWindowKeys();
  EXPECT_EQ(ini.GetInt("Window", "graph", -1), 1);
  EXPECT_EQ(ini.GetInt("Window", "Telnet3", -1), 0);
  EXPECT_EQ(ini.GetInt("Window", "SO2R", -1), 0);
  EXPECT_EQ(ini.GetInt("Window", "qso_window", -1), 0);
  EXPECT_EQ(ini.GetInt("Window", "ANTsw2", -1), 1);
}

TEST(ChildWindowPlacement, FitOnlyWithWindowAutoFit) {
  // The taskbar takes the lowest 40 pixels, so the usable area ends at 1000 across and 760 down.
  const ScreenArea screen{1000, 800, WinRect{0, 760, 1000, 800}};
  const WinRect offRight{900, 100, 1100, 300};
  EXPECT_EQ(FitChildWindowRect(offRight, true, 0, 0, false, screen), offRight);
  // The right edge is 100 past the screen, so the window moves left by 100, from 900 to 800, and
  // keeps its width of 200.
  EXPECT_EQ(FitChildWindowRect(offRight, true, 0, 0, true, screen), (WinRect{800, 100, 1000, 300}));
  // A fixed-size window takes its own size and is only moved.
  EXPECT_EQ(FitChildWindowRect(WinRect{950, 750, 0, 0}, false, 120, 60, true, screen),
            (WinRect{880, 700, 1000, 760}));
  // With the fit off the size is still applied: 950 + 120 = 1070 and 750 + 60 = 810, both past the
  // usable area. With it on, as above, the window moves back to 1000 - 120 = 880 and 760 - 60 =
  // 700.
  EXPECT_EQ(FitChildWindowRect(WinRect{950, 750, 0, 0}, false, 120, 60, false, screen),
            (WinRect{950, 750, 1070, 810}));
}

// The settings file has one flat name space for each section, so two windows with the same key
// would overwrite each other's state. A shared reset command would make ResetPosition ambiguous.
TEST(ChildWindowSlotsTable, KeysPrefixesAndResetCommandsAreUnique) {
  std::set<std::string> keys, positionKeys;
  std::set<int> commands;
  for (const ChildWindowSlot& s : ChildWindowSlots()) {
    for (int n = 0; n < s.count; ++n) {
      const std::string key = ChildWindowKey(s, n);
      // An empty key marks a window whose open state is not kept. Several slots have one, so it
      // must stay out of the uniqueness check.
      if (!key.empty()) {
        EXPECT_TRUE(keys.insert(key).second) << key;
      }
      const WindowPositionKeys k = ChildWindowPositionKeys(s, n);
      for (const std::string& edge : {k.Left(), k.Top(), k.Right(), k.Bottom()})
        EXPECT_TRUE(positionKeys.insert(edge).second) << edge;
    }
    // Zero means the slot has no reset command and may occur repeatedly. The check runs once for
    // each slot, outside the number loop, because numbered windows share one command.
    if (s.resetCommand) {
      EXPECT_TRUE(commands.insert(s.resetCommand).second) << s.resetCommand;
    }
  }
  EXPECT_EQ(ChildWindowKey(ChildWindowSlotOf(ChildWindowId::kTelnet), 0), "Telnet");
  EXPECT_EQ(ChildWindowKey(ChildWindowSlotOf(ChildWindowId::kTelnet), 9), "Telnet9");
  // Telnet drops the number 0 from its key, but the antenna windows keep it. Changing either form
  // would orphan the keys in existing settings files.
  EXPECT_EQ(ChildWindowKey(ChildWindowSlotOf(ChildWindowId::kAntSw), 0), "ANTsw0");
  EXPECT_EQ(ChildWindowPrefix(ChildWindowSlotOf(ChildWindowId::kBandMap), 3), "bandmap3");
  // This total changes whenever a slot with an open key is added or removed, or its count changes.
  EXPECT_EQ(keys.size(), 55u);  // the keys the shut-down writes
  // Windows the program does not have keep no keys.
  for (const char* absent : {"AltCQ", "qrzQBX"}) EXPECT_EQ(keys.count(absent), 0u) << absent;
  for (const char* absent : {"altCQleft", "QrzQBXleft"}) EXPECT_EQ(positionKeys.count(absent), 0u) << absent;
}

// The slots against the table of position prefixes and defaults: the first key, the default
// rectangle (left and top only for the windows that size themselves) and what the reset writes.
TEST(ChildWindowSlotsTable, DefaultsFollowTheWindowTable) {
  struct Row {
    ChildWindowId id;
    int number;
    const char* leftKey;
    const char* bottomKey;  // nullptr: a window that keeps left and top only
    // For a window that keeps left and top only, right and bottom repeat left and top, as in {26,
    // 76, 26, 76}. Such a rectangle has no size of its own.
    WinRect defaults;
    // Kept apart from the defaults because the analysis windows differ: they first open with right
    // 600, but their reset writes 900.
    WinRect reset;
  };
  const Row rows[] = {
      {ChildWindowId::kPointDisp, 0, "pointleft", "pointbottom", {0, 0, 128, 108}, {0, 0, 128, 108}},
      {ChildWindowId::kGraph, 0, "graphleft", "graphbottom", {0, 0, 300, 200}, {0, 0, 300, 200}},
      {ChildWindowId::kPart, 0, "partleft", "partbottom", {8, 44, 125, 331}, {8, 44, 125, 331}},
      {ChildWindowId::kTimer, 0, "timerleft", "timerbottom", {0, 0, 152, 126}, {0, 0, 152, 126}},
      {ChildWindowId::kEndTimer, 0, "Endtimerleft", "Endtimerbottom", {0, 0, 152, 126}, {0, 0, 152, 126}},
      {ChildWindowId::kFreqList, 0, "qsowinleft", "qsowinbottom", {8, 44, 125, 331}, {8, 44, 125, 331}},
      {ChildWindowId::kRigBandSel, 0, "rigwinleft", "rigwinbottom", {8, 44, 200, 200}, {8, 44, 200, 200}},
      {ChildWindowId::kFkey, 0, "Fkeyleft", "Fkeybottom", {10, 10, 500, 140}, {10, 10, 500, 140}},
      {ChildWindowId::kTelnet, 4, "Telnet4left", "Telnet4bottom", {44, 35, 456, 296}, {44, 35, 456, 296}},
      {ChildWindowId::kSoundPlay, 0, "Playleft", nullptr, {10, 10, 10, 10}, {10, 10, 10, 10}},
      {ChildWindowId::kAnalysisBand, 0, "AnalysysBandleft", "AnalysysBandbottom", {0, 0, 600, 190}, {0, 0, 900, 190}},
      {ChildWindowId::kAnalysisArea, 0, "AnalysysArealeft", "AnalysysAreabottom", {0, 0, 600, 190}, {0, 0, 900, 190}},
      {ChildWindowId::kAnalysisContinent, 0, "AnalysysContinentleft", "AnalysysContinentbottom", {0, 0, 600, 190}, {0, 0, 900, 190}},
      {ChildWindowId::kAnalysisCross, 0, "AnalysysCrossleft", "AnalysysCrossbottom", {0, 0, 600, 190}, {0, 0, 900, 190}},
      {ChildWindowId::kAnalysisMulti, 0, "AnalysysMultileft", "AnalysysMultibottom", {0, 0, 600, 190}, {0, 0, 900, 190}},
      {ChildWindowId::kAnalysisGetMulti, 0, "AnalysysGetMultileft", "AnalysysGetMultibottom", {0, 0, 600, 190}, {0, 0, 900, 190}},
      {ChildWindowId::kSubDupe, 0, "subdupeleft", "subdupebottom", {0, 0, 248, 135}, {0, 0, 248, 135}},
      {ChildWindowId::kQsy, 0, "qsyleft", "qsybottom", {0, 0, 128, 256}, {0, 0, 128, 256}},
      {ChildWindowId::kBandMap, 0, "bandmapleft", "bandmapbottom", {0, 0, 128, 384}, {0, 0, 128, 384}},
      {ChildWindowId::kBandMap, 3, "bandmap3left", "bandmap3bottom", {0, 0, 128, 384}, {0, 0, 128, 384}},
      {ChildWindowId::kSo2r, 0, "so2rleft", "so2rbottom", {0, 0, 395, 263}, {0, 0, 395, 263}},
      {ChildWindowId::kCwMon, 0, "cwmonleft", "cwmonbottom", {0, 0, 500, 80}, {0, 0, 500, 80}},
      {ChildWindowId::kSmeterV, 0, "smVleft", "smVbottom", {0, 0, 80, 500}, {0, 0, 80, 500}},
      {ChildWindowId::kSmeterA, 0, "smAleft", "smAbottom", {0, 0, 200, 137}, {0, 0, 200, 137}},
      {ChildWindowId::kSubOpServer, 0, "SubOPserverleft", nullptr, {10, 10, 10, 10}, {10, 10, 10, 10}},
      {ChildWindowId::kSubOpClient, 0, "SubOPclientleft", nullptr, {10, 10, 10, 10}, {10, 10, 10, 10}},
      {ChildWindowId::kAntSw, 2, "antswleft2", "antswbottom2", {0, 0, 322, 80}, {0, 0, 322, 80}},
      {ChildWindowId::kBandmapCall, 0, "BandmapCallCopyleft", "BandmapCallCopybottom", {10, 10, 480, 50}, {10, 10, 480, 50}},
      {ChildWindowId::kCwKey, 0, "cwkeyleft", nullptr, {26, 76, 26, 76}, {26, 76, 26, 76}},
      {ChildWindowId::kQtc, 0, "QTCleft", "QTCbottom", {10, 10, 266, 350}, {10, 10, 266, 350}},
      {ChildWindowId::kSubOpCallRst, 0, "SubOPcallRSTleft", "SubOPcallRSTbottom", {10, 10, 490, 62}, {10, 10, 490, 62}},
      {ChildWindowId::kQtcSend, 0, "QTCSleft", nullptr, {10, 10, 10, 10}, {10, 10, 10, 10}},
      {ChildWindowId::kQtcReceive, 0, "QTCRleft", nullptr, {10, 10, 10, 10}, {10, 10, 10, 10}},
  };
  for (const Row& r : rows) {
    const ChildWindowSlot& slot = ChildWindowSlotOf(r.id);
    const WindowPositionKeys keys = ChildWindowPositionKeys(slot, r.number);
    EXPECT_EQ(keys.Left(), r.leftKey);
    // A null bottom key in the row stands for a window that is not resizable, so this also ties
    // the resizable flag to the set of edges that is stored.
    EXPECT_EQ(slot.resizable, r.bottomKey != nullptr) << r.leftKey;
    if (r.bottomKey) EXPECT_EQ(keys.Bottom(), r.bottomKey);
    EXPECT_EQ(slot.defaultRect, r.defaults) << r.leftKey;
    EXPECT_EQ(ChildWindowResetRect(slot), r.reset) << r.leftKey;
  }
  EXPECT_EQ(ChildWindowKey(ChildWindowSlotOf(ChildWindowId::kAntSw), 2), "ANTsw2");
  // These windows remember their place but not whether they were open, so they have no part in
  // reopening at the next start.
  for (ChildWindowId id : {ChildWindowId::kSubOpCallRst, ChildWindowId::kQtcSend, ChildWindowId::kQtcReceive, ChildWindowId::kQtc})
    EXPECT_TRUE(ChildWindowKey(ChildWindowSlotOf(id), 0).empty());
}

TEST_F(ChildWindowsTest, NumberedAndPositionOnlyWindowsWriteTheirOwnKeys) {
  // The antenna window of rig 2 puts its number after the edge; its open key keeps it last.
  windows.Open(ChildWindowId::kAntSw, 2);
  EXPECT_EQ(ini.GetInt("Window", "ANTsw2", 0), 1);
  windows.OnChildWindowDestroyed(ChildWindowId::kAntSw, 2, WinRect{5, 6, 327, 86}, false);
  EXPECT_EQ(SettingsKeys(), (std::set<std::string>{"antswleft2", "antswtop2", "antswright2", "antswbottom2"}));
  EXPECT_EQ(windows.StoredRect(ChildWindowId::kAntSw, 2), (WinRect{5, 6, 327, 86}));
  // Rig 1 has nothing stored and falls back to the default, which shows that the place just
  // written for rig 2 is not shared between the numbers.
  EXPECT_EQ(windows.StoredRect(ChildWindowId::kAntSw, 1), (WinRect{0, 0, 322, 80}));

  // The main operator's window keeps left and top only; it sizes itself with the screen factors.
  host.scaleX = 1.5;
  host.scaleY = 2.0;
  windows.Open(ChildWindowId::kSubOpServer);
  // Both factors are taken from the host at the opening, so they must be set there before Open is
  // called.
  EXPECT_EQ(factory.made.back().request.scaleX, 1.5);
  EXPECT_EQ(factory.made.back().request.scaleY, 2.0);
  windows.OnChildWindowDestroyed(ChildWindowId::kSubOpServer, 0, WinRect{30, 40, 330, 240}, false);
  EXPECT_EQ(ini.GetInt("Settings", "SubOPserverleft", 0), 30);
  EXPECT_EQ(ini.GetInt("Settings", "SubOPservertop", 0), 40);
  EXPECT_FALSE(ini.HasKey("Settings", "SubOPserverright"));
  EXPECT_FALSE(ini.HasKey("Settings", "SubOPserverbottom"));

  // An analysis window never opened opens at its default; its reset writes right 900.
  windows.Open(ChildWindowId::kAnalysisBand);
  EXPECT_EQ(factory.made.back().request.rect, (WinRect{0, 0, 600, 190}));
  windows.ResetPosition(33072);
  EXPECT_EQ(ini.GetInt("Settings", "AnalysysBandright", 0), 900);
  EXPECT_EQ(factory.made.back().request.rect, (WinRect{0, 0, 900, 190}));
}

// Each side has its own factor: 200 x 1.5 = 300 and 100 x 1.25 = 125. A zero or negative design
// size is raised to 1.
TEST(ChildWindowDesignSize, ScaledByBothFactors) {
  EXPECT_EQ(ScaledDesignSize(200, 100, 1.5, 1.25).width, 300);
  EXPECT_EQ(ScaledDesignSize(200, 100, 1.5, 1.25).height, 125);
  EXPECT_EQ(ScaledDesignSize(0, -5, 1.0, 1.0).width, 1);  // never empty
  EXPECT_EQ(ScaledDesignSize(0, -5, 1.0, 1.0).height, 1);
}

}  // namespace
}  // namespace qbx::test

namespace qbx::test {
namespace {

// The score window's opening at start and after its reset goes through the view (which
// recounts first and then opens the slot itself); the other windows open directly.
TEST(ChildWindowsThroughView, StartAndResetOfTheScoreWindowRunThroughTheView) {
  TempFolder folder;
  IniStore ini(JoinPath(folder.path(), "quelbrix.ini"));
  FakeChildWindowFactory factory;
  FakeChildWindowHost host;
  ChildWindows windows(ini, factory, host);
  // For an id in this list the start and the reset hand the opening to the host. The fake host
  // only records the request, so no window is made until the test calls Open itself.
  host.throughView = {ChildWindowId::kPointDisp};
  ini.WriteInt("Window", "pointdisp", 1);
  ini.WriteInt("Window", "SubDupe", 1);
  bool asked = false;
  // The lambda sets the flag and then answers false. It must not run at all here, since no telnet
  // key is set.
  windows.ReopenWindows([&] { return asked = true, false; }, 0);
  EXPECT_FALSE(asked) << "no telnet window: the network is not looked at";
  EXPECT_EQ(host.openedThroughView, std::vector<ChildWindowId>{ChildWindowId::kPointDisp});
  EXPECT_EQ(factory.Created(ChildWindowId::kPointDisp), 0);
  EXPECT_EQ(factory.Created(ChildWindowId::kSubDupe), 1);

  // The view opens the slot; the reset destroys it, writes the default place and asks again.
  windows.Open(ChildWindowId::kPointDisp);
  // A right edge that differs from the default 128, so the check after the reset can tell that the
  // default was written.
  ini.WriteInt("Settings", "pointright", 400);
  ASSERT_TRUE(windows.ResetPosition(33061));
  // One request from the start and one from the reset. The direct Open in between is not counted,
  // because it goes straight to the factory.
  EXPECT_EQ(host.openedThroughView.size(), 2u);
  EXPECT_EQ(ini.GetInt("Settings", "pointright", 0), 128);
  // The last window made is the destroyed one: the host was only asked to reopen it, so no new
  // window follows it in the list.
  EXPECT_TRUE(factory.made.back().destroyed);

  // A score window the operator closed is gone from its slot: the reset does nothing.
  windows.Open(ChildWindowId::kPointDisp);
  windows.OnChildWindowClosed(ChildWindowId::kPointDisp);
  windows.OnChildWindowDestroyed(ChildWindowId::kPointDisp, 0, WinRect{1, 2, 300, 200}, false);
  EXPECT_FALSE(windows.HasWindow(ChildWindowId::kPointDisp));
  windows.ResetPosition(33061);
  EXPECT_EQ(host.openedThroughView.size(), 2u);
}

}  // namespace
}  // namespace qbx::test

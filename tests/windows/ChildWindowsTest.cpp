#include <gtest/gtest.h>

#include <set>

#include "view/ViewStartupFixture.h"

namespace qbx::test {
namespace {

class ChildWindowsTest : public ::testing::Test {
 protected:
  ChildWindowsTest() : ini(JoinPath(folder.path(), "quelbrix.ini")), windows(ini, factory, host) {}

  std::set<std::string> SettingsKeys() {
    const auto keys = ini.Keys("Settings");
    return {keys.begin(), keys.end()};
  }

  TempFolder folder;
  IniStore ini;
  FakeChildWindowFactory factory;
  FakeChildWindowHost host;
  ChildWindows windows;
};

TEST_F(ChildWindowsTest, OpeningTwiceLeavesOneFreshWindowAndTheFocusInTheCallBox) {
  ini.WriteInt("Settings", "subdupeleft", 40);
  windows.OnShowSubDupe();
  windows.OnShowSubDupe();
  EXPECT_EQ(factory.Created(ChildWindowId::kSubDupe), 2);
  EXPECT_EQ(factory.Live(), 1);
  EXPECT_TRUE(factory.made[0].destroyed);
  EXPECT_EQ(factory.made[1].request.rect, (WinRect{40, 0, 248, 135}));
  EXPECT_EQ(factory.made[1].request.band, 2);
  EXPECT_EQ(host.focus, 2);
  EXPECT_TRUE(windows.IsOpen(ChildWindowId::kSubDupe));
  EXPECT_EQ(ini.GetInt("Window", "SubDupe", 0), 1);
}

TEST_F(ChildWindowsTest, KeyboardCwWindowKeepsTheFocusAndHasNoKey) {
  windows.OnKeyboardCwWindow();
  EXPECT_EQ(host.focus, 0);
  EXPECT_TRUE(ini.Keys("Window").empty());
  EXPECT_FALSE(windows.IsOpen(ChildWindowId::kCwKey));
}

TEST_F(ChildWindowsTest, RigWindowsNeedRigControl) {
  windows.OnShowFreqList();
  windows.OnShowRigBandSelect();
  EXPECT_TRUE(factory.made.empty());
  EXPECT_TRUE(ini.Keys("Window").empty());

  host.rigOn = true;
  ini.WriteInt("Window", "qso_windowMin", 1);
  windows.OnShowFreqList();
  ASSERT_EQ(factory.made.size(), 1u);
  EXPECT_TRUE(factory.made[0].request.minimised);
  EXPECT_EQ(host.freqListFills, 1);
}

TEST_F(ChildWindowsTest, ResettingAClosedSo2rConsoleReopensItAtItsDefaultPlace) {
  ini.WriteInt("Settings", "so2rleft", 700);
  windows.OnShowSo2r();
  windows.OnChildWindowClosed(ChildWindowId::kSo2r);
  windows.OnChildWindowDestroyed(ChildWindowId::kSo2r, 0, WinRect{700, 20, 1095, 283}, false);
  ASSERT_TRUE(windows.ResetPosition(33305));
  ASSERT_EQ(factory.made.size(), 2u);
  EXPECT_EQ(factory.made[1].request.rect, (WinRect{0, 0, 395, 263}));
  EXPECT_EQ(ini.GetInt("Settings", "so2rright", 0), 395);
  EXPECT_EQ(ini.GetInt("Settings", "so2rbottom", 0), 263);
  EXPECT_TRUE(windows.IsOpen(ChildWindowId::kSo2r));
}

TEST_F(ChildWindowsTest, ResettingAClosedTimerDoesNothing) {
  windows.OnShowTenMinuteTimer();
  windows.OnChildWindowClosed(ChildWindowId::kTimer);
  windows.OnChildWindowDestroyed(ChildWindowId::kTimer, 0, WinRect{5, 5, 157, 131}, false);
  const auto keysBefore = SettingsKeys();
  windows.ResetPosition(33063);
  EXPECT_EQ(factory.made.size(), 1u);
  EXPECT_EQ(SettingsKeys(), keysBefore);
  EXPECT_EQ(ini.GetInt("Settings", "timerleft", 0), 5);
}

TEST_F(ChildWindowsTest, ResettingBandMapsTouchesOnlyTheOpenOnes) {
  windows.OpenBandMapWindow(0);
  windows.OpenBandMapWindow(3);
  ASSERT_TRUE(windows.ResetPosition(33158));
  EXPECT_EQ(SettingsKeys(), (std::set<std::string>{"bandmapleft", "bandmaptop", "bandmapright",
                                                   "bandmapbottom", "bandmap3left", "bandmap3top",
                                                   "bandmap3right", "bandmap3bottom"}));
  EXPECT_EQ(factory.Created(ChildWindowId::kBandMap, 0), 2);
  EXPECT_EQ(factory.Created(ChildWindowId::kBandMap, 3), 2);
  EXPECT_EQ(factory.Live(), 2);
  EXPECT_EQ(ini.GetInt("Settings", "bandmap3bottom", 0), 384);
}

TEST_F(ChildWindowsTest, FkeyResetBringsTheBarBackInEditMode) {
  windows.OnShowFkeyDisplay();
  EXPECT_FALSE(factory.made[0].request.enabled);
  windows.ResetPosition(33069);
  ASSERT_EQ(factory.made.size(), 2u);
  EXPECT_EQ(factory.made[1].request.editMode, 1);
  EXPECT_TRUE(factory.made[1].request.enabled);
  EXPECT_EQ(factory.made[1].request.rect, (WinRect{10, 10, 500, 140}));
}

TEST_F(ChildWindowsTest, FixedSizeWindowsKeepOnlyLeftAndTop) {
  windows.OnKeyboardCwWindow();
  windows.ResetPosition(33071);
  EXPECT_EQ(SettingsKeys(), (std::set<std::string>{"cwkeyleft", "cwkeytop"}));
  EXPECT_EQ(ini.GetInt("Settings", "cwkeyleft", 0), 26);
  EXPECT_EQ(ini.GetInt("Settings", "cwkeytop", 0), 76);
  windows.OnChildWindowDestroyed(ChildWindowId::kSoundPlay, 0, WinRect{30, 40, 230, 140}, false);
  EXPECT_EQ(ini.GetInt("Settings", "Playleft", 0), 30);
  EXPECT_FALSE(ini.HasKey("Settings", "Playright"));
}

TEST_F(ChildWindowsTest, MinimisedFrequencyListKeepsItsPlaceAndComesBackMinimised) {
  host.rigOn = true;
  windows.OnShowFreqList();
  windows.OnChildWindowDestroyed(ChildWindowId::kFreqList, 0, WinRect{-32000, -32000, -31800, -31900}, true);
  EXPECT_EQ(ini.GetInt("Window", "qso_windowMin", 0), 1);
  EXPECT_FALSE(ini.HasKey("Settings", "qsowinleft"));
  EXPECT_FALSE(windows.HasWindow(ChildWindowId::kFreqList));
}

TEST_F(ChildWindowsTest, StartUpReopensByKeyAndConditionAndShutDownWritesClosedOnes) {
  for (const char* key : {"graph", "Telnet3", "SO2R", "SmeterV", "ANTsw2", "bandmapdisp15", "Fkey"})
    ini.WriteInt("Window", key, 1);
  ini.WriteInt("Window", "qso_window", 1);
  windows.ReopenWindows(/*ethernetUp=*/false, /*fkeyEditMode=*/0);
  EXPECT_EQ(factory.Created(ChildWindowId::kGraph), 1);
  EXPECT_EQ(factory.Created(ChildWindowId::kAntSw, 2), 1);
  EXPECT_EQ(factory.Created(ChildWindowId::kBandMap, 15), 1);
  EXPECT_EQ(factory.Created(ChildWindowId::kTelnet, 3), 0);  // no network
  EXPECT_EQ(factory.Created(ChildWindowId::kSo2r), 0);       // no rig control
  EXPECT_EQ(factory.Created(ChildWindowId::kSmeterV), 0);
  EXPECT_EQ(factory.Created(ChildWindowId::kFreqList), 0);
  EXPECT_EQ(factory.made.back().request.slot->id, ChildWindowId::kAntSw);  // reopened in the table's order
  ASSERT_EQ(factory.Created(ChildWindowId::kFkey), 1);

  windows.WriteClosedWindowKeys();
  EXPECT_EQ(ini.GetInt("Window", "graph", -1), 1);
  EXPECT_EQ(ini.GetInt("Window", "Telnet3", -1), 0);
  EXPECT_EQ(ini.GetInt("Window", "SO2R", -1), 0);
  EXPECT_EQ(ini.GetInt("Window", "qso_window", -1), 0);
  EXPECT_EQ(ini.GetInt("Window", "ANTsw2", -1), 1);
}

TEST(ChildWindowPlacement, FitOnlyWithWindowAutoFit) {
  const ScreenArea screen{1000, 800, WinRect{0, 760, 1000, 800}};
  const WinRect offRight{900, 100, 1100, 300};
  EXPECT_EQ(FitChildWindowRect(offRight, true, 0, 0, false, screen), offRight);
  EXPECT_EQ(FitChildWindowRect(offRight, true, 0, 0, true, screen), (WinRect{800, 100, 1000, 300}));
  // A fixed-size window takes its own size and is only moved.
  EXPECT_EQ(FitChildWindowRect(WinRect{950, 750, 0, 0}, false, 120, 60, true, screen),
            (WinRect{880, 700, 1000, 760}));
  EXPECT_EQ(FitChildWindowRect(WinRect{950, 750, 0, 0}, false, 120, 60, false, screen),
            (WinRect{950, 750, 1070, 810}));
}

TEST(ChildWindowSlotsTable, KeysPrefixesAndResetCommandsAreUnique) {
  std::set<std::string> keys, prefixes;
  std::set<int> commands;
  for (const ChildWindowSlot& s : ChildWindowSlots()) {
    for (int n = 0; n < s.count; ++n) {
      const std::string key = ChildWindowKey(s, n);
      if (!key.empty()) {
        EXPECT_TRUE(keys.insert(key).second) << key;
      }
      EXPECT_TRUE(prefixes.insert(ChildWindowPrefix(s, n)).second) << ChildWindowPrefix(s, n);
    }
    if (s.resetCommand) {
      EXPECT_TRUE(commands.insert(s.resetCommand).second) << s.resetCommand;
    }
  }
  EXPECT_EQ(ChildWindowKey(ChildWindowSlotOf(ChildWindowId::kTelnet), 0), "Telnet");
  EXPECT_EQ(ChildWindowKey(ChildWindowSlotOf(ChildWindowId::kTelnet), 9), "Telnet9");
  EXPECT_EQ(ChildWindowKey(ChildWindowSlotOf(ChildWindowId::kAntSw), 0), "ANTsw0");
  EXPECT_EQ(ChildWindowPrefix(ChildWindowSlotOf(ChildWindowId::kBandMap), 3), "bandmap3");
  EXPECT_EQ(keys.size(), 55u);  // the keys the shut-down writes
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
  host.throughView = {ChildWindowId::kPointDisp};
  ini.WriteInt("Window", "pointdisp", 1);
  ini.WriteInt("Window", "SubDupe", 1);
  windows.ReopenWindows(false, 0);
  EXPECT_EQ(host.openedThroughView, std::vector<ChildWindowId>{ChildWindowId::kPointDisp});
  EXPECT_EQ(factory.Created(ChildWindowId::kPointDisp), 0);
  EXPECT_EQ(factory.Created(ChildWindowId::kSubDupe), 1);

  // The view opens the slot; the reset destroys it, writes the default place and asks again.
  windows.Open(ChildWindowId::kPointDisp);
  ini.WriteInt("Settings", "pointright", 400);
  ASSERT_TRUE(windows.ResetPosition(33061));
  EXPECT_EQ(host.openedThroughView.size(), 2u);
  EXPECT_EQ(ini.GetInt("Settings", "pointright", 0), 128);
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

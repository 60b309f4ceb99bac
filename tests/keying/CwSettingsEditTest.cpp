// The CW settings dialog's rules: the speed buttons, the CQ pause, the title, the PTT keys
// already taken, what OK stores and when OK leaves the keying ports alone.
#include <gtest/gtest.h>

#include "keying/CwSettingsEdit.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Calls the rules behind the CW settings dialog as plain functions, with no window involved.
// Speed, pause, title and PTT key rules are tried on fixed inputs. The storing tests share
// StoreRig, which holds live settings and an edited copy: a test changes the copy, and
// StoreCwSettings carries it into the INI store and the live settings. The port test compares
// snapshots of the keying state.
TEST(CwSettingsSpeed, TheButtonsStepOneWpmWithinTheSlider) {
  struct Case {
    // Smaller dots are faster. Dot 50 is 1200 / 50 = 24 wpm; 25 wpm gives 48 and 23 wpm gives 52,
    // fractions dropped. At dot 20, 59 wpm would round back to 20, so the slower button must give
    // 21. The ends 20 and 100 hold.
    int dot, faster, slower;
  } cases[] = {{50, 48, 52}, {20, 20, 21}, {100, 92, 100}, {40, 38, 41}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dot);
    EXPECT_EQ(FasterDialogDot(c.dot), c.faster);
    EXPECT_EQ(SlowerDialogDot(c.dot), c.slower);
  }
  EXPECT_EQ(DialogWpm(50), 24);
}

TEST(CwSettingsPause, TypedSecondsAreHeldWithinHalfASecondAndAMinute) {
  // Seconds become tenths and are then clamped to 5 to 600: "0.2" is 2 and rises to 5, "75" is 750
  // and falls to 600. Text that is no number ends at the minimum as well.
  struct Case {
    const char* text;
    int tenths;
  } cases[] = {{"0.2", 5}, {"75", 600}, {"5.0", 50}, {"2.3", 23}, {"", 5}, {"abc", 5}, {"-3", 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CqPauseTenthsFromText(c.text), c.tenths);
  }
  // A step goes to the next multiple of five tenths, not five further: 23 goes up to 25 or down to
  // 20, and 25 goes down to 20.
  EXPECT_EQ(StepCqPauseTenths(23, true), 25);
  EXPECT_EQ(StepCqPauseTenths(23, false), 20);
  EXPECT_EQ(StepCqPauseTenths(25, false), 20);
  EXPECT_EQ(StepCqPauseTenths(600, true), 600);
  EXPECT_EQ(StepCqPauseTenths(5, false), 5);
}

TEST(CwSettingsTitle, NamesTheContestOfTheLoadedMessageFile) {
  // The plain title appears when the first argument is 0 or the contest number is -1.
  EXPECT_EQ(CwSettingsTitle(0, 25, {}), "CW Setting");
  EXPECT_EQ(CwSettingsTitle(1, -1, {}), "CW Setting");
  // Without a contest name both blanks around its place remain.
  EXPECT_EQ(CwSettingsTitle(1, 25, {}), "CW Setting  (MSG25)");
  EXPECT_EQ(CwSettingsTitle(1, 7, {"ALL JA"}), "CW Setting ALL JA (MSG07)");
  EXPECT_EQ(CwSettingsTitle(1, 7, {"ALL JA", "6m AND DOWN"}), "CW Setting ALL JA" + J("他") + " (MSG07)");
}

TEST(CwSettingsPttKeys, AKeyTakenElsewhereCannotBeThePttKey) {
  // The same number can block different keys depending on its owner: 3 in the first field disables
  // the second radio, 3 in the second field the fourth.
  struct Case {
    PttKeyOwners owners;
    std::array<bool, 5> enabled;
  } cases[] = {{{}, {true, true, true, true, true}},
               {{2, 0, 0, 0, 0}, {true, true, false, true, true}},
               {{3, 0, 0, 0, 0}, {true, false, true, true, true}},
               {{0, 3, 0, 0, 0}, {true, true, true, false, true}},
               {{0, 0, 0, 0, 1}, {true, true, true, false, true}},
               {{5, 0, 0, 0, 0}, {true, true, true, true, false}},
               {{0, 0, 0, 2, 0}, {true, true, false, true, true}}};
  for (const Case& c : cases) EXPECT_EQ(PttKeyRadiosEnabled(c.owners), c.enabled);
}

struct StoreRig {
  StoreRig() : ini(folder.File("q.ini")) {
    live = DefaultViewSettings();
    LoadSettings(ini, live, true);
    // The copy is taken after loading, so the two differ only in what a test edits.
    edited = live;
  }
  TempFolder folder;
  IniStore ini;
  ViewSettings live, edited;
};

TEST(CwSettingsStore, SpeedAndRatioGiveTheFastAndSlowDots) {
  StoreRig r;
  r.edited.station.cw.Speed = 40;
  r.edited.station.cw.SpeedChange = 50;
  EXPECT_FALSE(StoreCwSettings(r.ini, r.live, r.edited, {}, {}));
  // The ratio is in per cent: 50 halves the dot of 40 to 20 for the second speed and doubles it to
  // 80 for the third.
  EXPECT_EQ(r.live.station.cw.SecondSpeed, 20);
  EXPECT_EQ(r.live.station.cw.ThirdSpeed, 80);
  EXPECT_EQ(r.ini.GetInt("CW", "Speed", 0), 40);
  EXPECT_EQ(r.ini.GetInt("CW", "SpeedChange", 0), 50);
}

TEST(CwSettingsStore, TheWinKeyerKnobKeepsTheSpeed) {
  StoreRig r;
  r.edited.station.cw.CW_PORT = 3;
  r.edited.station.cw.WINKEY_SPDCHG = 1;
  r.edited.station.cw.Speed = 40;
  r.edited.station.cw.SpeedChange = 60;
  r.edited.station.cw.Pitch = 9;
  StoreCwSettings(r.ini, r.live, r.edited, {}, {});
  // With this port and knob setting the edited speed of 40 is dropped: the key is not written and
  // the live value stays 50. The ratio and pitch are stored as usual.
  EXPECT_EQ(r.ini.GetInt("CW", "Speed", -1), -1);
  EXPECT_EQ(r.live.station.cw.Speed, 50);
  EXPECT_EQ(r.ini.GetInt("CW", "SpeedChange", 0), 60);
  EXPECT_EQ(r.ini.GetInt("CW", "Pitch", 0), 9);
}

TEST(CwSettingsStore, SecondSerialPortsOnlyWithSerialTx2AndTheButtonWidthOnlyWhenChanged) {
  StoreRig r;
  r.edited.station.cw.COMTX2 = 5;
  StoreCwSettings(r.ini, r.live, r.edited, {30}, {30});
  // The fallback -1 shows that nothing was written: the second transmitter is off and the button
  // width is 30 before and after.
  EXPECT_EQ(r.ini.GetInt("CW", "COMTX2", -1), -1);
  EXPECT_EQ(r.ini.GetInt("CW", "CW_BTN_WIDTH", -1), -1);
  r.edited.station.cw.SerialTX2 = 1;
  EXPECT_TRUE(StoreCwSettings(r.ini, r.live, r.edited, {30}, {40}));
  EXPECT_EQ(r.ini.GetInt("CW", "COMTX2", -1), 5);
  EXPECT_EQ(r.ini.GetInt("CW", "CW_BTN_WIDTH", -1), 40);
}

TEST(CwSettingsPorts, OkReopensOnlyWhatChanged) {
  KeyingPortsState serial;
  serial.path = 1;
  serial.com = 3;
  serial.open = {true, false, false, false};
  KeyingPortsState same = serial;
  EXPECT_TRUE(KeyingPortsUnchanged(serial, same));
  KeyingPortsState otherCom = serial;
  otherCom.com = 4;
  EXPECT_FALSE(KeyingPortsUnchanged(serial, otherCom));
  KeyingPortsState closed = serial;
  // The settings are equal but the port is not open, which must count as a change.
  closed.open[0] = false;
  EXPECT_FALSE(KeyingPortsUnchanged(serial, closed));
  KeyingPortsState winKeyer = serial;
  winKeyer.path = 3;
  winKeyer.winKeyerOpen = true;
  EXPECT_FALSE(KeyingPortsUnchanged(serial, winKeyer));
  EXPECT_TRUE(KeyingPortsUnchanged(winKeyer, winKeyer));
  KeyingPortsState tx2 = serial;
  tx2.serialTx2 = 1;
  tx2.open = {true, true, true, true};
  EXPECT_FALSE(KeyingPortsUnchanged(serial, tx2));
  EXPECT_TRUE(KeyingPortsUnchanged(tx2, tx2));
}

}  // namespace
}  // namespace qbx

/*
 * Checks the rules of the settings dialog as plain functions, mostly from tables of inputs and
 * expected results. The key, spin, clamp and count rules take values and return values, so they
 * need no model or file. The last two tests write small settings files and compare what different
 * readers make of them. Times are typed in seconds and handled as whole tenths, so 2.7 is 27.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/GeneralKeyDefaults.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/etc/SetEtcRules.h"
#include "SettingsTestIni.h"

namespace qbx {
namespace {

using K = SecondKey;
using G = KeyGroup;

struct ExclusionCase {
  const char* name;
  // The inner braces hold the key chosen in each group, with cancel first and band map last; then
  // come the PTT key, the RTS key and the RTTY transfer switch. The numbers differ by list: Home
  // is 3 as a group's key but 1 as the PTT key.
  SecondKeyState state;
  G group;
  K key;
  bool enabled;
};

// A key is closed when another group or a transmit key has it, but a group can keep its own. The
// RTS key follows the PTT key for codes 2 and 3 but not for 4, where henkan stays open. Henkan
// exists only in the cancel group, and "none" must stay open whatever else is taken, so that a
// group can always give up its key.
TEST(SetEtcRules, SecondKeyExclusion) {
  const ExclusionCase cases[] = {
      {"fresh: Tab free", {}, G::Undo, K::Tab, true},
      {"Tab used by cancel greys undo", {{1, 0, 0}}, G::Undo, K::Tab, false},
      {"Tab used by cancel greys band map", {{1, 0, 0}}, G::BandMapCall, K::Tab, false},
      {"own group's key stays choosable", {{1, 0, 0}}, G::Cancel, K::Tab, true},
      {"Home used by band map greys cancel", {{0, 0, 3}}, G::Cancel, K::Home, false},
      {"PTT 3 greys muhenkan (cancel)", {{}, 3, 0, 0}, G::Cancel, K::Muhenkan, false},
      {"PTT 3 greys muhenkan (undo)", {{}, 3, 0, 0}, G::Undo, K::Muhenkan, false},
      {"PTT 3 greys muhenkan (band map)", {{}, 3, 0, 0}, G::BandMapCall, K::Muhenkan, false},
      {"RTS key 3 greys muhenkan", {{}, 0, 3, 0}, G::Undo, K::Muhenkan, false},
      {"RTTY transfer greys muhenkan", {{}, 0, 0, 1}, G::Cancel, K::Muhenkan, false},
      {"PTT 2 greys backslash", {{}, 2, 0, 0}, G::Undo, K::Backslash, false},
      {"RTS key 2 greys backslash", {{}, 0, 2, 0}, G::Cancel, K::Backslash, false},
      {"PTT 1 greys Home", {{}, 1, 0, 0}, G::BandMapCall, K::Home, false},
      {"PTT 1 leaves backslash", {{}, 1, 0, 0}, G::BandMapCall, K::Backslash, true},
      {"henkan in cancel", {}, G::Cancel, K::Henkan, true},
      {"henkan greyed by PTT 4", {{}, 4, 0, 0}, G::Cancel, K::Henkan, false},
      {"henkan not kept by RTS key 4", {{}, 0, 4, 0}, G::Cancel, K::Henkan, true},
      {"henkan never in undo", {}, G::Undo, K::Henkan, false},
      {"henkan never in band map", {}, G::BandMapCall, K::Henkan, false},
      {"none always", {{1, 1, 1}, 1, 1, 1}, G::Undo, K::None, true},
  };
  for (const ExclusionCase& c : cases) {
    EXPECT_EQ(SecondKeyOptionEnabled(c.state, c.group, c.key), c.enabled) << c.name;
  }
}

TEST(SetEtcRules, PageOneEnabling) {
  // The contests with these options are not one run of numbers: 14 and 16 have them, while 15
  // between them does not.
  for (int contest : {0, 14, 16}) EXPECT_TRUE(DupeOnceOptionsEnabled(contest)) << contest;
  for (int contest : {1, 13, 15, 25, 64}) EXPECT_FALSE(DupeOnceOptionsEnabled(contest)) << contest;
  // The argument is the state of the once-only box, which locks the duplicate mode while it is
  // ticked.
  EXPECT_FALSE(DupeModeEnabled(true));
  EXPECT_TRUE(DupeModeEnabled(false));
  // Either of the two switches is enough to open the time field.
  EXPECT_FALSE(RigVoiceTimeEnabled(0, 0));
  EXPECT_TRUE(RigVoiceTimeEnabled(0, 1));
  EXPECT_TRUE(RigVoiceTimeEnabled(1, 0));
}

struct SpinCase {
  const char* text;
  SpinField field;
  bool up;
  const char* shown;
  // The number that goes into the settings; it must match the shown text, so "3.0" goes with 30.
  int tenths;
};

// A click moves by 5 tenths and then cuts down to a multiple of 5. From 2.7, up is 32, cut to 30,
// and down is 22, cut to 20; from 12.34, up is 128, cut to 125. The result is then held between 5
// and 600, or from 10 for the rig voice time. Empty text and letters count as 0, so a click on
// them ends at the lowest value.
TEST(SetEtcRules, SpinArrows) {
  const SpinField I = SpinField::RepeatInterval;
  const SpinField V = SpinField::RigVoiceTime;
  const SpinCase cases[] = {
      {"2.7", I, false, "2.0", 20},  {"2.7", I, true, "3.0", 30},
      {"2.5", I, false, "2.0", 20},  {"2.5", I, true, "3.0", 30},
      {"2", I, false, "1.5", 15},    {"0.5", I, false, "0.5", 5},
      {"0.2", I, true, "0.5", 5},    {"", I, true, "0.5", 5},
      {"abc", I, false, "0.5", 5},   {"60", I, true, "60.0", 600},
      {"75", I, false, "60.0", 600}, {"1", V, false, "1.0", 10},
      {"1.5", V, false, "1.0", 10},  {"0.5", V, true, "1.0", 10},
      {"-3", I, false, "0.5", 5},    {"12.34", I, true, "12.5", 125},
      {"999999", I, true, "60.0", 600},  {" 4.0", I, true, "4.5", 45},
  };
  for (const SpinCase& c : cases) {
    const SpinResult r = SpinTimeField(c.text, c.field, c.up);
    EXPECT_EQ(r.text, c.shown) << c.text << (c.up ? " up" : " down");
    EXPECT_EQ(r.tenths, c.tenths) << c.text << (c.up ? " up" : " down");
  }
}

TEST(SetEtcRules, OkClamps) {
  struct Case {
    const char* text;
    int interval, voice, width;
  } cases[] = {
      {"0.2", 5, 10, 0},     {"700", 600, 600, 100}, {"", 5, 10, 0},
      {"2.3", 23, 23, 2},    {"4.1", 41, 41, 4},     {"junk", 5, 10, 0},
      {"-5", 5, 10, 0},      {"50", 500, 500, 50},   {"99999999999999999999", 600, 600, 100},
      {"1.0000000000000001", 10, 10, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClampRepeatInterval(c.text), c.interval) << c.text;
    EXPECT_EQ(ClampRigVoiceTime(c.text), c.voice) << c.text;
    EXPECT_EQ(ClampCq2Width(c.text), c.width) << c.text;
  }
}

TEST(SetEtcRules, RepeatCount) {
  // The first argument is the new count and the second the one to keep. A new count out of range
  // is not moved to the nearest limit: 99 is taken, but 100 falls back to the kept count.
  EXPECT_EQ(ResolveRepeatCount(5, 10), 5);
  EXPECT_EQ(ResolveRepeatCount(99, 10), 99);
  EXPECT_EQ(ResolveRepeatCount(1, 7), 7);    // out-of-range position keeps the count
  EXPECT_EQ(ResolveRepeatCount(0, 150), 10); // a kept count of 150 becomes 10
  EXPECT_EQ(ResolveRepeatCount(100, 1), 10);
}

// The page keys the start-up, the backup and the main frame read are catalogue rows with the
// defaults those readers use.
TEST(SetEtcRules, PageKeysReadThroughCatalogue) {
  TestIni empty;
  EXPECT_EQ(ReadIntSetting(empty.Store(), "CurrentData", "BackupFileMode"), 1);
  EXPECT_EQ(ReadIntSetting(empty.Store(), "CurrentData", "DELDAY"), 60);
  EXPECT_EQ(ReadIntSetting(empty.Store(), "CurrentData", "IniAutoMake"), 1);
  EXPECT_EQ(ReadIntSetting(empty.Store(), "CurrentData", "IniSel"), 0);
  EXPECT_EQ(ReadIntSetting(empty.Store(), "CurrentData", "MultiRun"), 0);
  EXPECT_EQ(ReadIntSetting(empty.Store(), "CurrentData", "TopMost"), 0);
  // The values in a file must win over the defaults checked above.
  TestIni set("[CurrentData]\r\nDELDAY=7\r\nTopMost=1\r\n");
  EXPECT_EQ(ReadIntSetting(set.Store(), "CurrentData", "DELDAY"), 7);
  EXPECT_EQ(ReadIntSetting(set.Store(), "CurrentData", "TopMost"), 1);
}

// The start-up, the log's save and the backup read these keys without the catalogue: both
// readings agree on every value a file may hold.
TEST(SetEtcRules, OwnReadersAgreeWithTheCatalogue) {
  // The empty string stands for a file without the keys, not for keys with empty values. The
  // others cover negative, non-numeric and larger values, with 999 and 1000 as neighbours.
  for (const char* value : {"", "0", "1", "7", "999", "1000", "-3", "x"}) {
    TestIni ini(std::string("[CurrentData]\n") +
                (*value ? std::string("BackupFileMode=") + value + "\nDELDAY=" + value + "\nIniSel=" + value +
                              "\nIniAutoMake=" + value + "\nMultiRun=" + value + "\nTopMost=" + value + "\n"
                        : std::string()));
    // Only agreement is checked, not a fixed number, so a default or range changed in just one of
    // the two places fails here.
    for (const GeneralKeyRow& row : kGeneralKeyRows)
      EXPECT_EQ(ReadGeneralKey(ini.Store(), row.id), ReadIntSetting(ini.Store(), "CurrentData", row.key))
          << row.key << "=" << value;
  }
  TestIni none("[CurrentData]\nDELDAY=0\n");
  EXPECT_EQ(ReadGeneralKey(none.Store(), GeneralKey::DelDay), 60);  // never "delete every backup"
}

}  // namespace
}  // namespace qbx

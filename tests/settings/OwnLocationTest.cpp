// The own-location dialog's logic (entity name, call look-up, Japan preset, the checks of OK)
// and the command that applies its values to the view, [MYLOC] and the other subsystems.
#include <gtest/gtest.h>

#include "app/ContestIds.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "settings/location/OwnLocation.h"
#include "SettingsTestIni.h"

namespace qbx {
namespace {

// The length picks the rule, and then a single letter decides: the second of four or the last of
// six. Lower-case letters sort after 'R' and 'X', so "pm95" would be refused as typed. Its
// accepted row in OkChecksInOrder therefore needs the logic to upper-case the grid before it calls
// this.
std::string GridProblem(std::string_view g) {
  if (g.size() == 4) return g[1] <= 'R' ? "" : "4桁のGridLocatorが不正です";
  if (g.size() == 6) return g[5] <= 'X' ? "" : "6桁のGridLocatorが不正です";
  return "GridLocatorが異常です";
}

class LocationLogicTest : public ::testing::Test {
 protected:
  LocationDialogLinks Links() {
    LocationDialogLinks l;
    // The lambda captures this, so fileOpen is read at each look-up and a test can clear it after
    // the logic has been built.
    l.entityName = [this](std::string_view prefix) {
      LocationEntityName a;
      a.fileOpen = fileOpen;
      if (fileOpen && (prefix == "JA" || prefix == "K" || prefix == "CE9")) {
        a.found = true;
        a.name = std::string(prefix) + " land";
      }
      return a;
    };
    // The fields are prefix, continent, WW zone and ITU zone, so W1AW is WW 5 and ITU 8. A failed
    // look-up is told by the prefix "Unknown", not by an empty one.
    l.lookupCall = [](std::string_view call) {
      LocationCallEntity e;
      if (call == "W1AW") e = {"K", "NA", 5, 8};
      else if (call == "KC4AAA") e = {"CE9", "AN", 13, 67};
      else if (call == "XX1X") e = {"ZZ", "XX", 1, 1};
      else e.prefix = "Unknown";
      return e;
    };
    l.gridProblem = GridProblem;
    l.beep = [this] { ++beeps; };
    return l;
  }
  bool fileOpen = true;
  int beeps = 0;
  ScriptedMessageBox box;
  // Members are built in the order they are declared, so logic stays below box, fileOpen and
  // beeps, which it and its links use.
  LocationDialogLogic logic{box, Links()};
};

// Each refused row breaks one rule, so exactly one box is expected. The accepted rows sit on the
// zone limits, 40/89 and 1/1. "ja" is refused because the entity look-up gets the name as typed,
// while the grid may be in lower case.
TEST_F(LocationLogicTest, OkChecksInOrder) {
  struct Case {
    int ww, itu;
    const char* entity;
    const char* grid;
    const char* warning;  // nullptr: accepted
  } cases[] = {
      {40, 89, "JA", "pm95", nullptr},
      {1, 1, "K", "PM95VQ", nullptr},
      {41, 89, "JA", "PM95", "WW Zoneは1～40の値を設定してください"},
      {0, 89, "JA", "PM95", "WW Zoneは1～40の値を設定してください"},
      {40, 90, "JA", "PM95", "ITU Zoneは1～89の値を設定してください"},
      {40, 0, "JA", "PM95", "ITU Zoneは1～89の値を設定してください"},
      {25, 45, "ja", "PM95",
       "Entityが見つかりません\r\nDXCCWW.mdファイルに定義されている\r\nEntity名(2番目の文字列)を記入してください"},
      {25, 45, "JA", "", "GridLocatorが異常です"},
      {25, 45, "JA", "ps95", "4桁のGridLocatorが不正です"},
      {25, 45, "JA", "pm95vy", "6桁のGridLocatorが不正です"},
  };
  for (const Case& c : cases) {
    // The box keeps what it has shown, so it is emptied for each row; otherwise the count of one
    // would fail from the second warning on.
    box.Clear();
    LocationValues v;
    v.wwZone = c.ww, v.ituZone = c.itu, v.entity = c.entity, v.grid = c.grid;
    EXPECT_EQ(logic.CheckOk(v), c.warning == nullptr) << c.ww << " " << c.itu << " " << c.grid;
    if (c.warning) {
      ASSERT_EQ(box.shown().size(), 1u);
      // GridProblem returns its texts unconverted, yet they are compared through J() here, so they
      // must be converted by the time the box has them.
      EXPECT_EQ(box.shown()[0].text, J(c.warning));
    } else {
      EXPECT_TRUE(box.shown().empty());
    }
  }
}

// One failed name look-up has three effects: a text to show in place of the name, one box naming
// the file, and one beep.
TEST_F(LocationLogicTest, WithoutTheEntityFileTheNameCannotBeFound) {
  fileOpen = false;
  EXPECT_EQ(logic.EntityNameText("JA"), J("Entityが見つかりません"));
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("Entity検出用File DXCC.mdが開けないので国名の検出ができません"));
  EXPECT_EQ(beeps, 1);
}

TEST_F(LocationLogicTest, CallLookupAndJapanPreset) {
  LocationValues v;
  v.call = "W1AW";
  v.grid = "FN42";
  ASSERT_TRUE(logic.LookupCall(v));
  EXPECT_EQ(v.entity, "K");
  // The continent is kept as a position in the dialog's list, where 0 is AS, 2 is NA and 3 is SA.
  EXPECT_EQ(v.continent, 2);  // NA
  EXPECT_EQ(v.wwZone, 5);
  EXPECT_EQ(v.ituZone, 8);
  EXPECT_EQ(logic.EntityNameText(v.entity), "K land");

  v.call = "KC4AAA";  // Antarctica is taken as SA
  ASSERT_TRUE(logic.LookupCall(v));
  EXPECT_EQ(v.continent, 3);
  // The prefix "ZZ" has no entity name in the links, but the look-up still succeeds: it goes by
  // the prefix and does not ask for the name.
  v.call = "XX1X";  // a continent not in the list: AS
  ASSERT_TRUE(logic.LookupCall(v));
  EXPECT_EQ(v.continent, 0);

  // A failed look-up must leave the earlier entity, here "ZZ", in place. The single box also shows
  // that the three good look-ups above were silent.
  const LocationValues before = v;
  v.call = "NOCALL";
  EXPECT_FALSE(logic.LookupCall(v));
  EXPECT_EQ(v.entity, before.entity);
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("Entityが見つかりません\r\nCall signが誤っていないか確認してください"));

  // The preset replaces entity, zones and continent and leaves the call and grid the user typed.
  LocationDialogLogic::SetJapan(v);
  EXPECT_EQ(v.entity, "JA");
  EXPECT_EQ(v.ituZone, 45);
  EXPECT_EQ(v.wwZone, 25);
  EXPECT_EQ(v.continent, 0);
  EXPECT_EQ(v.call, "NOCALL");
  EXPECT_EQ(v.grid, "FN42");
}

class MyLocationCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view.ITUZONE = 45, view.WWZONE = 25, view.ENTITY = "JA", view.CONTINENT = "AS", view.GL = "RI95RI";
    // Plays the dialog: it notes the values it was opened with, then an empty answer means Cancel
    // and a filled one is handed back as if OK had been pressed. CheckOk is not run here, so tests
    // can pass values the dialog would refuse.
    links.runDialog = [this](LocationValues& v) {
      opened = v;
      if (!answer) return false;
      v = *answer;
      return true;
    };
    links.scoreWindowOpen = [this] { return scoreOpen; };
    links.viewPoints = [this] { steps.push_back("points"); };
    links.resetLocationCheck = [this] { steps.push_back("reset"); };
    links.contest = [this] { return contest; };
    links.setSentNumberAllBands = [this](const std::string& t) { steps.push_back("sent " + t); };
    // Refuses any length but four or six, which is what makes the command report a bad locator.
    links.setOwnLocator = [this](std::string_view gl) {
      steps.push_back("own " + std::string(gl));
      return gl.size() == 4 || gl.size() == 6;
    };
    links.refreshBandMaps = [this] { steps.push_back("bandmaps"); };
  }
  TestIni ini{"[MYLOC]\r\nCALL=JA1XYZ\r\n"};
  ScriptedMessageBox box;
  EntrySettings::MyLoc view;
  MyLocationLinks links;
  std::optional<LocationValues> answer;
  LocationValues opened;
  bool scoreOpen = false;
  int contest = 0;
  std::vector<std::string> steps;
};

TEST_F(MyLocationCommandTest, CancelChangesNothing) {
  EXPECT_FALSE(OnMyLocationSettings(ini.Store(), view, box, links));
  // The call comes from the file, since SetUp gives the view none, while the grid and entity come
  // from the view because the file lacks them.
  EXPECT_EQ(opened.call, "JA1XYZ");
  EXPECT_EQ(opened.grid, "RI95RI");
  EXPECT_EQ(opened.entity, "JA");
  EXPECT_FALSE(ini.Store().HasKey("MYLOC", "GL"));
  EXPECT_TRUE(steps.empty());
}

TEST_F(MyLocationCommandTest, OkAppliesEverythingInOrder) {
  LocationValues v;
  v.call = "W1AW/7";
  v.entity = "ABCDEFGHIJ";  // kept as its first eight
  v.ituZone = 45;
  v.wwZone = 40;
  v.continent = 2;
  v.grid = "pm95";
  answer = v;
  scoreOpen = true;
  contest = kContestIaruHf;
  ASSERT_TRUE(OnMyLocationSettings(ini.Store(), view, box, links));
  // The score window is open, so "points" comes first. The IARU contest sends the ITU zone, 45,
  // and not the WW zone, 40.
  EXPECT_EQ(steps, (std::vector<std::string>{"points", "reset", "sent 45", "own PM95", "bandmaps"}));
  IniStore& s = ini.Store();
  // Reading again from disk proves that the values reached the file. The grid is stored as typed,
  // "pm95", while the view and the own locator get "PM95".
  s.Reload();
  EXPECT_EQ(s.GetString("MYLOC", "GL"), "pm95");
  EXPECT_EQ(s.GetInt("MYLOC", "ITUZONE", 0), 45);
  EXPECT_EQ(s.GetInt("MYLOC", "WWZONE", 0), 40);
  EXPECT_EQ(s.GetString("MYLOC", "ENTITY"), "ABCDEFGH");
  EXPECT_EQ(s.GetString("MYLOC", "CONTINENT"), "NA");
  EXPECT_EQ(s.GetString("MYLOC", "CALL"), "W1AW/7");
  EXPECT_EQ(view.ENTITY, "ABCDEFGH");
  EXPECT_EQ(view.CONTINENT, "NA");
  EXPECT_EQ(view.WWZONE, 40);
  EXPECT_EQ(view.GL, "PM95");
  EXPECT_EQ(view.CALL, "W1AW/7");
  EXPECT_TRUE(box.shown().empty());
}

// The view carries over from row to row. WW 41 becomes 25, not the 40 left by the row before, and
// ITU 91 becomes 45, while ITU 90 is kept. The replacement comes before the sent number is made,
// hence "sent 25" in the second row.
TEST_F(MyLocationCommandTest, ZoneContestsAndOutOfRangeZones) {
  struct Case {
    int contest;
    int itu, ww;
    const char* sent;  // nullptr: no sent number
    int viewItu, viewWw;
  } cases[] = {
      {kContestCqWwDx, 90, 40, "sent 40", 90, 40},
      {kContestCqWwRttyDx, 45, 41, "sent 25", 45, 25},
      {kContestJapanIntlDxOverseas, 91, 3, "sent 3", 45, 3},
      {kContestIaruHf, 90, 3, "sent 90", 90, 3},
      {0, 45, 25, nullptr, 45, 25},
  };
  for (const Case& c : cases) {
    steps.clear();
    LocationValues v;
    v.ituZone = c.itu, v.wwZone = c.ww, v.grid = "PM95VQ";
    answer = v;
    contest = c.contest;
    ASSERT_TRUE(OnMyLocationSettings(ini.Store(), view, box, links));
    EXPECT_EQ(view.ITUZONE, c.viewItu) << c.contest;
    EXPECT_EQ(view.WWZONE, c.viewWw) << c.contest;
    const bool sent = std::find(steps.begin(), steps.end(), c.sent ? c.sent : "") != steps.end();
    // A row without a sent number is checked by its count of steps instead. The score window is
    // closed here, so "points" is not among them.
    EXPECT_TRUE(c.sent ? sent : steps.size() == 3u) << c.contest;  // reset, own, bandmaps
  }
}

// Three characters are refused by setOwnLocator, yet the command still returns true: the refusal
// is only reported.
TEST_F(MyLocationCommandTest, RefusedOwnLocatorIsReported) {
  LocationValues v;
  v.grid = "PM9";
  answer = v;
  ASSERT_TRUE(OnMyLocationSettings(ini.Store(), view, box, links));
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("自局のGridLocatorが異常です"));
}

}  // namespace
}  // namespace qbx

/*
 * Checks the contest catalogue against lists in the test data folder, so the expected names and
 * number sets come from text files and not from the code under test. Predicates are turned into
 * number sets by probing a range, then compared whole with the named set from the file. Other
 * tests cover lookups that depend on stored settings, each with an ini file in its own temporary
 * folder, and a location check that keeps state between calls.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "contest/ContestCatalogue.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "support/DataFile.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

std::string DataPath(const std::string& name) {
  return std::string(QBX_TEST_DATA_DIR) + "/contest/" + name;
}

// Contest number sets of the fixture, by the name of the table or predicate.
std::map<std::string, std::set<int>> LoadSets() {
  std::vector<std::string> lines;
  EXPECT_TRUE(test::ReadDataLines("contest/contest_sets.txt", lines));
  return test::NamedNumberSets(lines);
}

// Probes past both ends of the catalogue's 0 to 254, so a predicate that accepts -1 or 255 shows
// up as an extra member. A number counts only when the predicate returns exactly 1.
std::set<int> Members(int (*predicate)(int)) {
  std::set<int> out;
  for (int n = -1; n <= 300; ++n) {
    if (predicate(n) == 1) out.insert(n);
  }
  return out;
}

TEST(ContestCatalogue, NamesEqualTheListedNames) {
  std::ifstream in(DataPath("contest_names.tsv"));
  ASSERT_TRUE(in.good());
  std::map<int, std::string> want;
  std::string line;
  while (std::getline(in, line)) {
    const auto tab = line.find('\t');
    want[std::stoi(line.substr(0, tab))] = line.substr(tab + 1);
  }
  // A number listed twice in the file would overwrite its entry and leave the map short of 255.
  ASSERT_EQ(want.size(), 255u);
  const auto catalogue = ContestCatalogue();
  ASSERT_EQ(catalogue.size(), 255u);
  for (int n = 0; n < 255; ++n) {
    EXPECT_EQ(catalogue[n].number, n);
    EXPECT_EQ(catalogue[n].name, want[n]) << n;
    const std::string cp932 = GetContestName(n);
    EXPECT_EQ(cp932, J(want[n])) << n;
    EXPECT_LT(cp932.size(), 64u) << n;
    EXPECT_EQ(Cp932ToUtf8(cp932), want[n]) << n << ": every character has a CP932 form";
  }
}

TEST(ContestCatalogue, NamedEdgeEntries) {
  EXPECT_EQ(GetContestName(0), J("マルチチェック無し"));
  EXPECT_EQ(GetContestName(255), J("不正なコンテスト"));
  EXPECT_EQ(GetContestName(-1), J("不正なコンテスト"));  // taken as unsigned
  EXPECT_EQ(GetContestName(100000), J("不正なコンテスト"));
  // The closing blank and the doubled ampersand are part of the stored names, so a lookup that
  // trims or unescapes would fail.
  EXPECT_EQ(GetContestName(220).back(), ' ');
  EXPECT_NE(GetContestName(250).find("&&"), std::string::npos);
  EXPECT_EQ(GetContestName(146), "Russian \"Radio\" WW RTTY Contest");
  EXPECT_EQ(GetContestName(5), J("関東UHF他(RST+市郡ﾅﾝﾊﾞｰ)"));  // half-width katakana stay single bytes
}

TEST(ContestCatalogue, FixedSetsEqualTheListedSets) {
  const auto sets = LoadSets();
  ASSERT_EQ(sets.at("DxContestTable").size(), 133u);
  EXPECT_EQ(Members(IsDxContest), sets.at("DxContestTable"));
  EXPECT_EQ(Members(IsAllBandMultiContest), sets.at("IsAllBandMultiContest"));
  EXPECT_EQ(Members(IsNoReportContest), sets.at("IsNoReportContest"));
  EXPECT_EQ(Members(IsJarlMainContest), sets.at("IsJarlMainContest"));
  EXPECT_EQ(Members(IsCqZoneContest), sets.at("IsCqZoneContest"));
  std::set<int> located;
  for (const auto& row : ContestCatalogue()) {
    if (row.sets & kJapanLocationCheck) located.insert(row.number);
  }
  EXPECT_EQ(located, sets.at("CheckMyLocationIsJapan"));

  const auto dx = DxContestTable();
  EXPECT_EQ(std::set<int>(dx.begin(), dx.end()), sets.at("DxContestTable"));
  EXPECT_EQ(dx.size(), 133u);  // no number twice
  EXPECT_EQ(IsDxContest(142), 0);
  EXPECT_EQ(IsDxContest(221), 0);
  EXPECT_EQ(IsDxContest(7), 1);
}

TEST(ContestCatalogue, CurrentContestNameOfUserContests) {
  // Either separator ends the folder part, and only the last extension goes, so my.test.md gives
  // my.test.
  EXPECT_EQ(UserContestFileTitle("C:\\QBX\\abc.md"), "abc");
  EXPECT_EQ(UserContestFileTitle("/home/op/my.test.md"), "my.test");
  EXPECT_EQ(UserContestFileTitle("plain"), "plain");
  EXPECT_EQ(UserContestFileTitle(""), "");

  const TempFolder folder;
  const std::string path = folder.File("quelbrix.ini");
  IniStore ini(path);
  EXPECT_EQ(GetCurrentContestName(14, ini), "");
  ini.WriteString("CurrentData", "MultiUSERTEST", "/data/contests/abc.md");
  EXPECT_EQ(GetCurrentContestName(14, ini), "abc");
  EXPECT_EQ(GetCurrentContestName(16, ini), "abc");
  EXPECT_EQ(GetCurrentContestName(7, ini), "CQ WW DX contest");
}

TEST(ContestCatalogue, DupeUtcFollowsTheContestWhenAutoTimeSelIsOn) {
  const TempFolder folder;
  const std::string path = folder.File("quelbrix.ini");
  IniStore ini(path);
  // The starting value 7 is neither 0 nor 1, so with the switch off an unwanted write would show.
  int dupeUtc = 7;
  EXPECT_FALSE(ApplyDupeUtcRule(7, 0, dupeUtc, ini));
  EXPECT_EQ(dupeUtc, 7);
  EXPECT_FALSE(ini.HasKey("CurrentData", "DupeUTC"));

  EXPECT_TRUE(ApplyDupeUtcRule(7, 1, dupeUtc, ini));
  EXPECT_EQ(dupeUtc, 1);
  EXPECT_EQ(ini.GetInt("CurrentData", "DupeUTC", -1), 1);
  EXPECT_TRUE(ApplyDupeUtcRule(142, 1, dupeUtc, ini));
  EXPECT_EQ(dupeUtc, 0);
  // A second store on the same path shows that the value reached the file and is not just held by
  // ini.
  EXPECT_EQ(IniStore(path).GetInt("CurrentData", "DupeUTC", -1), 0);
}

TEST(ContestCatalogue, ReceivedSerialKind) {
  EXPECT_EQ(GetReceivedSerialKind(0, 3, 2), 1);
  // Contest 14 gives 0 and contest 10 gives 2 for the same pair 0 and 2, so the contest number
  // decides as well.
  EXPECT_EQ(GetReceivedSerialKind(14, 0, 2), 0);
  EXPECT_EQ(GetReceivedSerialKind(16, 1, 0), 1);
  EXPECT_EQ(GetReceivedSerialKind(10, 0, 2), 2);
}

TEST(ContestCatalogue, JapanLocationCheckAnswersOnlyOnce) {
  {
    JapanLocationCheck check;
    // The object remembers its refusal: the same station outside Japan gets 0 first and 1 on the
    // repeat.
    EXPECT_EQ(check.CheckMyLocationIsJapan(7, 8, 5, "NA", "K"), 0);
    EXPECT_EQ(check.CheckMyLocationIsJapan(7, 8, 5, "NA", "K"), 1);
  }
  struct Case { int contest; int itu; int cq; const char* cont; const char* entity; int want; };
  const Case cases[] = {
      {7, 45, 25, "AS", "JA", 1},  {142, 45, 25, "AS", "JA", 1}, {142, 45, 25, "AS", "JD/o", 0},
      {8, 44, 25, "AS", "JA", 0},  {10, 45, 24, "AS", "JA", 0},  {37, 45, 25, "OC", "JA", 0},
      {1, 8, 5, "NA", "K", 1},     {17, 8, 5, "NA", "K", 1},
  };
  for (const auto& c : cases) {
    // A fresh object for each row keeps an earlier refusal from turning a later 0 into 1.
    JapanLocationCheck check;
    EXPECT_EQ(check.CheckMyLocationIsJapan(c.contest, c.itu, c.cq, c.cont, c.entity), c.want) << c.contest;
  }
}

}  // namespace
}  // namespace qbx

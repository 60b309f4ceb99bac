// The per-contest check and normalisation of a database exchange, the prediction from the
// partial-check database and the oblast appends.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "dupe/ExchangeListLookups.h"
#include "dupe/ExchangeNormalize.h"
#include "dupe/ExchangePrediction.h"
#include "dupe/KcjConvTable.h"
#include "platform/Files.h"
#include "ports/EntityInfo.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Feeds rows of contest number, call and stored exchange to the exchange functions and compares
// the result code and the text that comes back. A fake entity lookup, filled by the fixture,
// answers from the start of a call. The fixture hands it on in a context, together with a
// temporary folder and the KCJ table built on that folder. List rules look for their files in the
// folder, so a test writes the files before it runs its rows. The later tests use the same context
// and entity rows to extend an entry box that already holds a report.
class PrefixEntities : public IEntityLookup {
 public:
  // The longest matching start wins, whatever the map order: with both K and KC4 in the table,
  // KC4ABC would get the KC4 row. Because out is cleared first, a call without a match returns -1
  // and leaves no data of an earlier call behind. The number argument is ignored.
  int LookupEntity(std::string_view call, int, EntityInfo& out) override {
    out.Clear();
    std::size_t best = 0;
    for (const auto& [start, info] : table) {
      if (call.starts_with(start) && start.size() > best) {
        out = info;
        best = start.size();
      }
    }
    return best ? 0 : -1;
  }
  // Returns 1 even when no start matches, so here a caller can tell a miss by the cleared out, not
  // by the result.
  int LookupEntityInfo(std::string_view call, EntityInfo& out) override {
    LookupEntity(call, 0, out);
    return 1;
  }
  // Adding a start a second time replaces its row. Fields not passed in keep the defaults of
  // EntityInfo.
  void Add(const std::string& start, const std::string& prefix, const std::string& continent, const std::string& cq) {
    EntityInfo e;
    e.prefix = prefix;
    e.continent = continent;
    e.cqZone = cq;
    table[start] = e;
  }
  // Keyed by the start of a call, not by entity, so several starts can share one prefix, as DL and
  // DA do.
  std::map<std::string, EntityInfo> table;
};

class NormalizeTest : public ::testing::Test {
 protected:
  // The rows of the tests depend on these entities. A test that needs another one adds it itself,
  // as ListFileRules does with SP.
  NormalizeTest() {
    entities.Add("JA", "JA", "AS", "25");
    entities.Add("JD1", "JD/o", "AS", "27");
    entities.Add("DL", "DL", "EU", "14");
    entities.Add("DA", "DL", "EU", "14");
    entities.Add("W", "K", "NA", "05");
    entities.Add("ZS", "ZS", "AF", "38");
    entities.Add("KC4", "CE9", "AN", "13");
    entities.Add("UA3", "UA", "EU", "16");
    entities.Add("UR", "UR", "EU", "16");
  }
  // ASSERT_TRUE has to sit in a function returning void, and its failure leaves this helper, not
  // the test that called it.
  void Write(const std::string& name, const std::string& text) {
    ASSERT_TRUE(WriteFileAtomic(JoinPath(dir.path(), name), text));
  }
  // The context points into the fixture, so it must not outlive the test. The default band 9 lies
  // below the bands where contest 2 keeps the city code. userListPath stays unset, and a test of a
  // user list fills it in.
  NormalizeContext Context(int contest, BandCode band = 9) {
    NormalizeContext c;
    c.contest = contest;
    c.band = band;
    c.programFolder = dir.path();
    c.entities = &entities;
    c.kcj = &kcj;
    return c;
  }
  // The call stands before the exchange here, while NormalizeExchange takes the exchange first.
  struct Case {
    int contest;
    const char* call;
    const char* exchange;
    int result;
    const char* out;  // checked when result is 1
  };
  // The text starts as "junk", so a row that expects an accepted but empty text passes only if the
  // function really clears it.
  void Check(const Case& c, BandCode band = 9) {
    std::string out = "junk";
    EXPECT_EQ(NormalizeExchange(Context(c.contest, band), c.exchange, c.call, out), c.result)
        << c.contest << " " << c.call << " " << c.exchange;
    if (c.result == 1) {
      EXPECT_EQ(out, c.out) << c.contest << " " << c.call << " " << c.exchange;
    }
  }
  // Must stay declared above kcj: members are initialised in declaration order, and kcj is built
  // from dir.path().
  TempFolder dir;
  PrefixEntities entities;
  // Built before a test body runs, yet the tests write KCJconv.md afterwards and expect its codes
  // to be found.
  KcjConvTable kcj{dir.path(), nullptr, nullptr};
};

// Counts how often each number occurs over all groups, so a contest listed twice shows up as 2 and
// a forgotten one as 0.
TEST(NormalizeRuleTable, EveryContestHasExactlyOneRule) {
  std::map<int, int> seen;
  for (const NormalizeRuleGroup& g : NormalizeRuleTable())
    for (int c : g.contests) ++seen[c];
  for (int c = 1; c <= 254; ++c) EXPECT_EQ(seen[c], 1) << c;
  // Reading seen[c] above has inserted the numbers 1 to 254, so a size of 254 proves that no group
  // lists a number outside that range.
  EXPECT_EQ(seen.size(), 254u);
  EXPECT_EQ(FindNormalizeRule(0), nullptr);
  EXPECT_EQ(FindNormalizeRule(255), nullptr);
  // A few rows against the rules they must carry.
  const std::pair<int, NormalizeKind> rows[] = {
      {1, NormalizeKind::JaArea},   {211, NormalizeKind::JaArea}, {64, NormalizeKind::JaAreaOrCity},
      {246, NormalizeKind::CityCode}, {13, NormalizeKind::Tokyo}, {120, NormalizeKind::Tokyo},
      {217, NormalizeKind::Ja0},    {159, NormalizeKind::Prefecture}, {229, NormalizeKind::Prefecture},
      {240, NormalizeKind::Saitama}, {221, NormalizeKind::Kcj},   {118, NormalizeKind::List},
      {251, NormalizeKind::Grid},   {10, NormalizeKind::Empty},   {253, NormalizeKind::Empty},
      {224, NormalizeKind::Empty},  {248, NormalizeKind::Jlrs},   {16, NormalizeKind::UserPoints},
  };
  for (const auto& [contest, kind] : rows) EXPECT_EQ(FindNormalizeRule(contest)->kind, kind) << contest;
}

// No list file is written here, so these rows are decided from the text, the call and the entity
// alone. Contest 17 refuses 14 from JA1ABC but takes it from DL1ABC, and contest 37 takes JARL
// from JA1HQ but not from JA1ABC.
TEST_F(NormalizeTest, RulesOnTheText) {
  // Accepted text may be shortened or replaced: for contest 1, 1001H becomes 10 and 10007 becomes
  // 48, while contest 220 keeps 100101 whole but cuts 130101 to 1301. Contests 0 and 255 have no
  // rule and turn 1001 into an accepted empty text, yet an empty exchange is refused even for
  // contest 0.
  const Case cases[] = {
      {1, "JA1ABC", "1001H", 1, "10"},   {1, "JA1ABC", "10007", 1, "48"},  {1, "JA1ABC", "18", 0, ""},
      {1, "JA1ABC", "5913", 0, ""},      {1, "JA8ABC", "101", 1, "101"},   {1, "JA8ABC", "01", 0, ""},
      {1, "JA1ABC", "1A", 0, ""},        {1, "JA1ABC", "13", 1, "13"},     {4, "JA1ABC", "1301M", 1, "1301"},
      {4, "JA1ABC", "13", 0, ""},        {12, "JA1ABC", "13", 1, "13"},    {12, "JA1ABC", "1", 0, ""},
      {220, "JA1ABC", "100101", 1, "100101"}, {220, "JA1ABC", "130101", 1, "1301"}, {220, "JA1ABC", "130", 0, ""},
      {7, "JA1ABC", "25", 1, "25"},      {7, "JA1ABC", "41", 0, ""},       {7, "JA1ABC", "0", 0, ""},
      {7, "JA1ABC", "123", 0, ""},       {17, "JA1ABC", "14", 0, ""},      {17, "DL1ABC", "14", 1, "14"},
      {37, "JA1ABC", "45", 1, "45"},     {37, "JA1ABC", "JARL", 0, ""},    {37, "JA1HQ", "JARL", 1, "JARL"},
      {37, "JA1ABC", "91", 0, ""},       {9, "W1AW", "QU", 1, "QU"},       {9, "W1AW", "DF", 0, ""},
      {18, "W1AW", "DF", 1, "DF"},       {18, "W1AW", "W1", 0, ""},        {96, "W1AW", "05MA", 1, "05MA"},
      {96, "W1AW", "5MA", 0, ""},        {96, "DL1ABC", "14", 1, "14"},    {123, "W1AW", "MA", 1, "MA"},
      {123, "W1AW", "05", 0, ""},        {123, "DL1ABC", "14", 1, "14"},   {145, "G3ABC", "AS007", 1, "AS007"},
      {145, "G3ABC", "001", 0, ""},      {145, "G3ABC", "XX007", 0, ""},   {183, "DL1ABC", "ABCDEF", 1, "ABCDEF"},
      {192, "DL1ABC", "ABCD", 0, ""},    {69, "DL1ABC", "DOK", 1, "DOK"},  {114, "JA1ABC", "YL1", 1, "YL"},
      {114, "JA1ABC", "13", 1, ""},      {254, "JA1ABC", "MX", 1, "M"},    {254, "JA1ABC", "YL", 1, "Y"},
      {254, "JA1ABC", "13", 1, ""},      {194, "W1AW", "PM95", 1, "PM95"}, {194, "W1AW", "pm95", 0, ""},
      {10, "JA1ABC", "1001", 1, ""},     {0, "JA1ABC", "1001", 1, ""},     {255, "JA1ABC", "1001", 1, ""},
      {1, "JA1ABC", "", 0, ""},          {0, "JA1ABC", "", 0, ""},
  };
  for (const Case& c : cases) Check(c);
}

// kBand2400 itself already counts as high: there contest 2 keeps 1301 and refuses the bare 13. One
// band code lower, contest 64 still cuts 1301 to 13.
TEST_F(NormalizeTest, HighBandsKeepTheCityCode) {
  Check({2, "JA1ABC", "1301M", 1, "1301"}, kBand2400);
  Check({2, "JA1ABC", "13", 0, ""}, kBand2400);
  Check({2, "JA1ABC", "1301M", 1, "13"}, 9);
  Check({64, "JA1ABC", "1301", 1, "13"}, kBand2400 - 1);
}

// The city code is looked up for its KCJ code, and the three-digit area with that same code is the
// answer. So 0101 goes through HA to 101, and 0199, which has no line, is refused.
TEST_F(NormalizeTest, HokkaidoCityCodesGiveTheAreaSharingTheirKcjCode) {
  std::string kcjText;
  // KCJ codes are at most 3 characters: HA for 101, HB for 102, ...
  for (int n = 101; n <= 114; ++n) kcjText += std::to_string(n) + " H" + std::string(1, char('A' + n - 101)) + " x\r\n";
  // 0102 is given HE, the code of 105, instead of HB. A shortcut from the city number to 102 would
  // therefore fail the test.
  kcjText += "0101 HA x\r\n0102 HE x\n";
  Write("KCJconv.md", kcjText);
  Check({1, "JA8ABC", "0101", 1, "101"});
  Check({1, "JA8ABC", "0102M", 1, "105"});
  Check({1, "JA8ABC", "0199", 0, ""});
}

// Codes beginning with 10 are rewritten, not merely cut: 1001 gives 1, 1012 gives 012 and 100101
// gives 101. A closing letter counts too, as 10004 gives 40 but 10004B gives 402. From JA8ABC even
// 9999 gives 01, while JA2ABC is refused with 1001.
TEST_F(NormalizeTest, TokyoRule) {
  // Two entries suffice to show the list check: 13 and 011 are taken, 14 and 012 are not. 1501
  // still passes as 15, though the file lacks it.
  Write("tokyo.md", "13 Tokyo\r\n011 Chiyoda\r\n");
  const Case cases[] = {
      {13, "JA1ABC", "1001", 1, "1"},     {13, "JA1ABC", "1012", 1, "012"},  {13, "JA1ABC", "100101", 1, "101"},
      {13, "JA1ABC", "10004B", 1, "402"}, {13, "JA1ABC", "10004", 1, "40"},  {13, "JA1ABC", "10007", 1, "431"},
      {13, "JA1ABC", "10002E", 1, "201"}, {13, "JA1ABC", "1501", 1, "15"},   {13, "JA8ABC", "9999", 1, "01"},
      {120, "JA8ABC", "13", 1, "01"},     {13, "JA2ABC", "1001", 0, ""},     {13, "JA2ABC", "1801", 1, "18"},
      {13, "JA1ABC", "13", 1, "13"},      {13, "JA1ABC", "14", 0, ""},       {13, "JA1ABC", "011", 1, "011"},
      {13, "JA1ABC", "012", 0, ""},       {120, "JA1ABC", "10", 0, ""},
  };
  for (const Case& c : cases) Check(c);
}

// Contest 216 depends on the caller's area: JA1ABC may send 13, while JA0ABC needs a code found in
// ja0vhf.md, so 0801H passes as 0801 and 0802 fails. Contest 139 keeps 2301 because 23jccg.md has
// it, refuses 2302, and cuts 1301 to 13.
TEST_F(NormalizeTest, Ja0PrefectureAndSaitamaRules) {
  Write("23jccg.md", "2301 Otsu\r\n");
  Write("ja0vhf.md", "0801 Nagano\n");
  // The letter in 13001B becomes the digit 2, and the resulting 130012 is in this file. 13101 and
  // 10 are accepted without being listed, but 1302 is refused.
  Write("Saitama.md", "1301 Saitama\n130012 Nishi\n");
  const Case cases[] = {
      {216, "JA1ABC", "13", 1, "13"},       {216, "JA1ABC", "10007", 1, "48"},    {216, "JA0ABC", "08", 0, ""},
      {216, "JA0ABC", "0801H", 1, "0801"},  {216, "JA0ABC", "0802", 0, ""},       {217, "JA1ABC", "13", 0, ""},
      {217, "JA0ABC", "0801", 1, "0801"},   {152, "JA1ABC", "13", 0, ""},
      {139, "JA1ABC", "2301", 1, "2301"},   {139, "JA1ABC", "13", 1, "13"},       {139, "JA1ABC", "23", 0, ""},
      {139, "JA1ABC", "1301", 1, "13"},     {139, "JA1ABC", "2302", 0, ""},       {159, "JA1ABC", "231", 0, ""},      {159, "JA1ABC", "101", 1, "101"},
      {140, "JA1ABC", "13", 1, "13"},       {140, "JA6ABC", "46", 0, ""},         {140, "JA1ABC", "10007", 1, "48"},
      {240, "JA1ABC", "13001B", 1, "130012"}, {240, "JA1ABC", "13101", 1, "13101"}, {240, "JA1ABC", "10", 1, "10"},
      {240, "JA1ABC", "1301", 1, "1301"},   {240, "JA1ABC", "1302", 0, ""},       {240, "JA1ABC", "13001Z", 0, ""},
      {240, "JA1ABC", "13001J", 0, ""},     {240, "JA1ABC", "130012M", 1, "130012"},
  };
  for (const Case& c : cases) Check(c);
}

// The folder stays empty, so a rule that needs a list has nothing to match. Contest 13 with 13
// from JA1ABC, refused here, passes in TokyoRule once tokyo.md exists. Contest 14 has no user list
// path either.
TEST_F(NormalizeTest, AMissingListFileRefusesWithoutAMessage) {
  const Case cases[] = {
      {139, "JA1ABC", "2301", 0, ""}, {13, "JA1ABC", "13", 0, ""}, {6, "JA8ABC", "0101", 0, ""},
      {43, "DL1ABC", "MA", 0, ""},    {118, "VK2ABC", "ALB", 0, ""}, {14, "JA1ABC", "13", 0, ""},
  };
  for (const Case& c : cases) Check(c);
}

// Codes match, names do not: 0102 is found as the second entry of its line, while Hakodate, MOSCOW
// and the 3A listed under MA are refused. In VK_shire.md the question mark stands for any
// character, so AL? takes ALB but not ABC.
TEST_F(NormalizeTest, ListFileRules) {
  Write("ALLJA8.md", "0101 Sapporo 0102 Hakodate\r\n");
  Write("都府県支庁.md", "13 Tokyo\n");
  Write("Russia.md", "MA MOSCOW 3A,3B,\r\nKA KALININGRAD 2F\n");
  Write("URDX.md", "KO E\n");
  Write("EUDX.md", "OHx FI0A\nS5x SL01\n");
  Write("SPDX.md", "B Bialystok\n");
  Write("VK_shire.md", "AL? Albury\n");
  Write("kcj.md", "TK Tokyo 1\n");
  Write("KCJconv.md", "13 TK x\n");
  // Contest 48 takes B from SP1ABC and refuses it from DL1ABC, so the call needs an entity row
  // that the fixture lacks.
  entities.Add("SP", "SP", "EU", "15");
  // Contest 57 takes TK directly and reaches it from 13 through KCJconv.md. The same 5 gives AN
  // for ZS1ABC and SA for KC4ABC, so the call's entity decides there.
  const Case cases[] = {
      {6, "JA8ABC", "0102P", 1, "0102"},  {6, "JA8ABC", "Hakodate", 0, ""}, {42, "JA1ABC", "13M", 1, "13C"},
      {43, "UA3ABC", "MA", 1, "MA"},      {43, "UA3ABC", "MOSCOW", 0, ""},  {43, "UA3ABC", "3A", 0, ""},
      {75, "UR5EAA", "KO", 1, "KO"},      {75, "DL1ABC", "KO", 0, ""},       {230, "DL1ABC", "SL01", 1, "SL01"},
      {230, "DL1ABC", "SL0", 0, ""},      {48, "SP1ABC", "B", 1, "B"},       {48, "DL1ABC", "B", 0, ""},
      {118, "VK2ABC", "ALB", 1, "ALB"},   {118, "VK2ABC", "ABC", 0, ""},     {57, "JA1ABC", "TK", 1, "TK"},
      {57, "JA1ABC", "OS", 0, ""},        {57, "JA1ABC", "13", 1, "TK"},     {57, "ZS1ABC", "5", 1, "AN"},
      {57, "KC4ABC", "5", 1, "SA"},       {221, "DL1ABC", "14", 1, "14"},   {20, "JA4ABC", "PM74", 1, "PM74"},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(NormalizeTest, UserDefinedListsMatchWithWildcards) {
  Write("mine.md", "13?? Tokyo 1301 Chiyoda\n");
  NormalizeContext c = Context(14);
  c.userListPath = JoinPath(dir.path(), "mine.md");
  std::string out;
  EXPECT_EQ(NormalizeExchange(c, "1305M", "JA1ABC", out), 1);
  EXPECT_EQ(out, "13  ");
  EXPECT_EQ(NormalizeExchange(c, "1405", "JA1ABC", out), 0);
}

// The letter turns into its place in the alphabet, C into 3, but A is refused. out still holds
// 130093 before the second call, so the final check shows that a refusal clears it.
TEST(SaitamaLetterCode, LetteredCodesOnly) {
  std::string out = "x";
  EXPECT_EQ(SaitamaLetterCode("13009C", out), 1);
  EXPECT_EQ(out, "130093");
  EXPECT_EQ(SaitamaLetterCode("13009A", out), 0);
  EXPECT_EQ(out, "");
}

// An entry counts as usable when the contest's rule accepts it: for JA1ABC the 1A is refused and
// the search goes on to 13. What is appended is the normalised text, behind the report already in
// the box.
TEST_F(NormalizeTest, PredictionFromTheDatabaseTakesTheFirstUsableEntry) {
  const PartialEntries entries = {{"DL1ABC", "14", ""}, {"JA1ABC", "1A", ""}, {"JA1ABC", "13", ""},
                                  {"JA2ABC", "18", ""}};
  std::string box = "599";
  EXPECT_EQ(PredictExchangeFromPartial(Context(1), entries, "JA1ABC", box, kModeCW), 1);
  EXPECT_EQ(box, "59913");
  // One character beyond the report means the operator has begun typing, so the box is left as it
  // is.
  box = "5991";
  EXPECT_EQ(PredictExchangeFromPartial(Context(1), entries, "JA1ABC", box, kModeCW), 0);
  EXPECT_EQ(box, "5991");
  box = "599";
  EXPECT_EQ(PredictExchangeFromPartial(Context(1), entries, "JA9ABC", box, kModeCW), 0);
  // The report expected in the box depends on the mode, 59 for SSB and 599 for CW.
  box = "59";
  EXPECT_EQ(PredictExchangeFromPartial(Context(1), entries, "JA2ABC", box, kModeSSB), 1);
  EXPECT_EQ(box, "5918");
  box = "599";
  EXPECT_EQ(PredictExchangeFromPartial(Context(1), {}, "JA1ABC", box, kModeCW), 0);
  box = "599";
  EXPECT_EQ(AutoFillExchangeFromPck(Context(1), entries, "JA1ABC", box, kModeCW), 1);
  EXPECT_EQ(box, "59913");
  box = "599";
  EXPECT_EQ(AutoFillExchangeFromPck(Context(1), entries, "JA9ABC", box, kModeCW), 0);
  EXPECT_EQ(box, "599");
}

// UA3ABC contains the 3A listed for MA, and UR5EAA has the E listed for KO after its digit. A
// result of 1 does not mean that something was added: DL1ABC gives 1 and leaves 599 alone. A box
// that holds more than the report, or nothing, gives 0.
TEST_F(NormalizeTest, OblastAppends) {
  Write("Russia.md", "MA MOSCOW 3A,3B,\r\n");
  Write("URDX.md", "KO E\n");
  std::string box = "599";
  EXPECT_EQ(AppendRussianOblast(entities, dir.path(), "UA3ABC", box, kModeCW), 1);
  EXPECT_EQ(box, "599MA");
  box = "599";
  EXPECT_EQ(AppendRussianOblast(entities, dir.path(), "DL1ABC", box, kModeCW), 1);
  EXPECT_EQ(box, "599");
  box = "5991";
  EXPECT_EQ(AppendRussianOblast(entities, dir.path(), "UA3ABC", box, kModeCW), 0);
  box = "59";
  EXPECT_EQ(AppendUkrainianOblast(entities, dir.path(), "UR5EAA", box, kModeSSB), 1);
  EXPECT_EQ(box, "59KO");
  box = "";
  EXPECT_EQ(AppendUkrainianOblast(entities, dir.path(), "UR5EAA", box, kModeCW), 0);
}

}  // namespace
}  // namespace qbx

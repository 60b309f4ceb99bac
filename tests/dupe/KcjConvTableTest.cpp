// The KCJ conversion table and the exchange derived from a station's entity.
#include <gtest/gtest.h>

#include <map>

#include "dupe/ExchangePrediction.h"
#include "dupe/KcjConvTable.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/WindowServices.h"
#include "ports/EntityInfo.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Stands in for the entity database with a map from call prefix to entity. The longest matching
// prefix wins, so JD1YAA resolves through JD1Y and not through the shorter JD1, whatever order the
// map is walked in.
class TableEntities : public IEntityLookup {
 public:
  int LookupEntity(std::string_view call, int, EntityInfo& out) override {
    out.Clear();
    // The best length doubles as the found flag. A prefix has to be longer than 0 to be taken, so
    // 0 after the loop means that nothing matched, and out stays cleared.
    std::size_t best = 0;
    for (const auto& [start, info] : table) {
      if (call.starts_with(start) && start.size() > best) {
        out = info;
        best = start.size();
      }
    }
    return best ? 0 : -1;
  }
  // This returns 1 even when no prefix matches, so a caller can notice an unknown call only by the
  // empty fields in out. The QQ1ABC case below depends on that.
  int LookupEntityInfo(std::string_view call, EntityInfo& out) override {
    LookupEntity(call, 0, out);
    return 1;
  }
  void Add(const std::string& start, const std::string& prefix, const std::string& continent, const std::string& cq) {
    EntityInfo e;
    e.prefix = prefix;
    e.continent = continent;
    e.cqZone = cq;
    table[start] = e;
  }
  std::map<std::string, EntityInfo> table;
};

TEST(BinarySearchIndexed, FindsThroughTheIndexOrGivesTheInsertionPosition) {
  const std::vector<std::string> strings = {"13", "02", "101"};
  // The index is 1-based: slot 0 is a filler and slots 1 to 3 hold the string numbers in sorted
  // order. Positions are 1-based as well, so a miss past the end gives count + 1, as 99 does with
  // 4, and 12 gives 3 because it belongs before 13.
  const std::vector<int> index = {0, 1, 2, 0};  // 02 < 101 < 13
  struct Case { const char* key; int found; int position; };
  const Case cases[] = {{"02", 1, 1}, {"101", 1, 2}, {"13", 1, 3}, {"01", 0, 1}, {"12", 0, 3}, {"99", 0, 4}};
  for (const Case& c : cases) {
    int position = -1;
    EXPECT_EQ(BinarySearchIndexed(strings, index, 3, c.key, position), c.found) << c.key;
    EXPECT_EQ(position, c.position) << c.key;
  }
  int position = -1;
  // With a count of 0 the insertion position is 1, the first usable slot.
  EXPECT_EQ(BinarySearchIndexed({}, std::vector<int>{0}, 0, "13", position), 0);
  EXPECT_EQ(position, 1);
}

class KcjTest : public ::testing::Test {
 protected:
  KcjTest() {
    entities.Add("JA", "JA", "AS", "25");
    entities.Add("JD1", "JD/o", "AS", "27");
    entities.Add("JD1Y", "JD/m", "OC", "27");
    entities.Add("ZS", "ZS", "AF", "38");
    entities.Add("KC4", "CE9", "AN", "13");
    entities.Add("DL", "DL", "EU", "14");
    entities.Add("W", "K", "NA", "05");
  }
  TempFolder dir;
  ScriptedMessageBox box;
  int beeps = 0;
  // Members are initialised in declaration order, so dir and box must stay above kcj, which takes
  // the folder's path and the box's address when it is built.
  KcjConvTable kcj{dir.path(), &box, [this] { ++beeps; }};
  TableEntities entities;
};

TEST_F(KcjTest, AMissingFileIsReportedAtEachAttemptAndAnEmptyOneLoadsNothing) {
  EXPECT_EQ(kcj.LoadKcjConvTable(), 0);
  EXPECT_EQ(kcj.LoadKcjConvTable(), 0);
  ASSERT_EQ(box.shown().size(), 2u);
  EXPECT_EQ(box.shown()[0].text, J("KCJ記号変換テーブルFile ") + dir.File("KCJconv.md") + J("が開けません"));
  EXPECT_EQ(beeps, 2);
  dir.Write("KCJconv.md", "");
  EXPECT_EQ(kcj.LoadKcjConvTable(), 0);
  // An empty file also makes the load return 0, but it opens without trouble, so the message count
  // stays at the two from the missing file.
  EXPECT_EQ(box.shown().size(), 2u);
  std::string code;
  EXPECT_EQ(kcj.LookupKcjCode("13", code), 0);
  // Written now (its name in any case), it is loaded at the next use and then kept.
  ASSERT_TRUE(DeleteFileAt(dir.File("KCJconv.md")));
  dir.Write("kcjconv.md", "13 TK x\r\n");
  EXPECT_EQ(kcj.LoadKcjConvTable(), 1);
  dir.Write("kcjconv.md", "13 ZZ x\r\n");
  // The loaded table is kept, so the rewritten file goes unnoticed and 13 still gives TK. Only
  // after Reset does the next load read ZZ.
  EXPECT_EQ(kcj.LoadKcjConvTable(), 1);
  EXPECT_EQ(kcj.LookupKcjCode("13", code), 1);
  EXPECT_EQ(code, "TK");
  kcj.Reset();
  EXPECT_EQ(kcj.LoadKcjConvTable(), 1);
  EXPECT_EQ(kcj.LookupKcjCode("13", code), 1);
  EXPECT_EQ(code, "ZZ");
}

TEST_F(KcjTest, HokkaidoCityCodesShareTheirAreasCode) {
  std::string lines;
  for (int i = 0; i < 14; ++i) lines += std::to_string(101 + i) + " H" + static_cast<char>('A' + i) + " x\r\n";
  dir.Write("KCJconv.md", lines + "0101 HA x\r\n0105 HC x\n13 TK x");
  // 99 is the answer both for a list that has not been built and for a city code that is not in
  // it, as 0199 shows further down.
  EXPECT_EQ(kcj.LookupKcjHokkaidoNumber("0101"), 99);  // not built yet
  EXPECT_EQ(kcj.BuildKcjHokkaidoList(), 1);
  EXPECT_EQ(kcj.LookupKcjHokkaidoNumber("0101"), 101);
  EXPECT_EQ(kcj.LookupKcjHokkaidoNumber("0105"), 103);
  EXPECT_EQ(kcj.LookupKcjHokkaidoNumber("0199"), 99);
  // A city code whose code is none of the areas' leaves the list unbuilt.
  dir.Write("KCJconv.md", lines + "0101 TK x\r\n");
  // Without the Reset the table loaded from the first file would still be in use and the build
  // would succeed again.
  kcj.Reset();
  EXPECT_EQ(kcj.BuildKcjHokkaidoList(), 0);
  EXPECT_EQ(kcj.LookupKcjHokkaidoNumber("0101"), 99);
}

TEST_F(KcjTest, ExchangeFromTheEntity) {
  dir.Write("KCJconv.md", "13 TK x\r\n101 SY x\r\n0101 SY x\r\n");
  ASSERT_EQ(kcj.LoadKcjConvTable(), 1);
  struct Case { int contest; const char* call; const char* exchange; int result; const char* out; };
  // In contest 57 the entity decides when the exchange is empty. The continent field is not passed
  // on as it stands: AF comes out as AN and AN as SA, while EU stays EU. In contest 221 the result
  // is the entity's CQ zone.
  const Case cases[] = {
      {57, "JD1ABC", "", 1, "OG"},
      {57, "JD1YAA", "", 1, "MT"},
      {57, "JA1ABC", "13", 1, "TK"},
      {57, "JA1ABC", "1301H", 1, "TK"},  // a city code: its prefecture
      {57, "JA8ABC", "101", 1, "SY"},
      {57, "JA8ABC", "0101", 1, "SY"},   // a Hokkaido city code whole
      {57, "JA1ABC", "1", 0, ""},
      {57, "JA1ABC", "99", 0, ""},
      {57, "JA1ABC", "13AB", 0, ""},
      {57, "ZS1ABC", "", 1, "AN"},
      {57, "KC4AAA", "", 1, "SA"},
      {57, "DL1ABC", "", 1, "EU"},
      {221, "DL1ABC", "", 1, "14"},
      {221, "QQ1ABC", "", 0, ""},  // no entity, no zone
      {1, "DL1ABC", "", 0, ""},
  };
  for (const Case& c : cases) {
    // The old text shows that a failed prediction clears out instead of leaving the previous value
    // behind.
    std::string out = "stale";
    EXPECT_EQ(PredictExchangeFromEntity(entities, kcj, c.contest, c.call, c.exchange, out), c.result)
        << c.contest << " " << c.call << " " << c.exchange;
    EXPECT_EQ(out, c.out) << c.contest << " " << c.call << " " << c.exchange;
  }
}

TEST_F(KcjTest, CqZoneAfterTheReport) {
  struct Case { int contest; const char* call; const char* box; ModeCode mode; int result; const char* after; };
  // The zone is added only to a box that holds exactly the report of the mode, 599 for mode 0 and
  // 59 for phone. JA1ABC in contest 221 returns 1 with the box unchanged, so a result of 1 does
  // not prove that something was appended.
  const Case cases[] = {
      {7, "DL1ABC", "599", 0, 1, "59914"},
      {7, "DL1ABC", "59", 2, 1, "5914"},   // phone
      {7, "DL1ABC", "599", 2, 0, "599"},   // more than a phone report
      {7, "DL1ABC", "", 0, 0, ""},
      {123, "W1AW", "599", 0, 0, "599"},
      {221, "JA1ABC", "599", 0, 1, "599"},
  };
  for (const Case& c : cases) {
    std::string box = c.box;
    EXPECT_EQ(AppendCqZone(entities, c.contest, c.call, box, c.mode), c.result) << c.contest << " " << c.call;
    EXPECT_EQ(box, c.after) << c.contest << " " << c.call;
  }
  std::string digits;
  // One trailing letter is dropped from the digits. Two letters, or a letter with no digit before
  // it, are refused.
  EXPECT_EQ(DigitsWithOptionalLetter("1001H", digits), 1);
  EXPECT_EQ(digits, "1001");
  EXPECT_EQ(DigitsWithOptionalLetter("1001", digits), 1);
  EXPECT_EQ(DigitsWithOptionalLetter("10HH", digits), 0);
  EXPECT_EQ(DigitsWithOptionalLetter("H", digits), 0);
}

}  // namespace
}  // namespace qbx

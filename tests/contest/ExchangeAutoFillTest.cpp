// The received-box fills: the earlier QSO's exchange by contest, the zones, the oblasts and
// the EU DX region, with their list files in a program folder and a table of entities.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/ModeCode.h"
#include "contest/ExchangeAutoFill.h"
#include "contest/IaruHqList.h"
#include "ports/EntityInfo.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Entities by the call's first characters (the longest listed beginning wins).
class TableEntities : public IEntityLookup {
 public:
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
  int LookupEntityInfo(std::string_view call, EntityInfo& out) override {
    LookupEntity(call, 0, out);
    return 1;
  }
  void Add(const std::string& start, const std::string& prefix, const std::string& cq, const std::string& itu) {
    EntityInfo e;
    e.prefix = prefix;
    e.cqZone = cq;
    e.ituZone = itu;
    table[start] = e;
  }
  std::map<std::string, EntityInfo> table;
};

class ExchangeAutoFillTest : public ::testing::Test {
 protected:
  ExchangeAutoFillTest() {
    entities.Add("JA", "JA", "25", "45");
    entities.Add("JD1", "JD/o", "27", "45");
    entities.Add("DL", "DL", "14", "28");
    entities.Add("DA0HQ", "DL", "14", "28");
    entities.Add("W", "K", "05", "08");
    entities.Add("UA3", "UA", "16", "29");
    entities.Add("UA2", "UA2", "15", "29");
    entities.Add("R1FJ", "R1FJ", "40", "75");
    entities.Add("UR", "UR", "16", "29");
    entities.Add("OH0", "OH0", "15", "18");
    entities.Add("S5", "S5", "15", "28");
    entities.Add("LZ", "LZ", "20", "28");
    entities.Add("9A", "9A", "15", "28");
  }
  ExchangeAutoFill Fill(int contest, ModeCode mode = kModeCW, bool noReport = false, int ignore = 0) {
    ExchangeFillContext c;
    c.contest = contest;
    c.mode = mode;
    c.noReport = noReport;
    c.ignoreLastChar = ignore;
    c.programFolder = dir.path();
    c.entities = &entities;
    c.iaruHq = &iaruHq;
    return ExchangeAutoFill(c);
  }
  static CQsoData Earlier(const char* rcvd, ModeCode mode = kModeCW) {
    CQsoData q;
    q.SetCall("JA1ABC");
    q.SetMode(mode);
    q.SetRcvd(rcvd);
    return q;
  }

  TempFolder dir;
  TableEntities entities;
  IaruHqList iaruHq{dir.path()};
};

TEST_F(ExchangeAutoFillTest, TheEarlierQsosExchangeByContest) {
  struct Case {
    int contest;
    ModeCode mode;
    const char* earlier;
    const char* box;
    int result;
    const char* after;
    int ignore = 0;
  };
  const Case cases[] = {
      {1, kModeSSB, "59913M", "59", 1, "5913M"},
      {1, kModeSSB, "59913M", "59", 1, "5913", 1},   // GetMynumIgnore1C drops the last character
      {1, kModeCW, "59913M", "599X", 0, "599X"},     // more than the report: left as it is
      {1, kModeCW, "59913M", "", 1, "13M"},          // an empty box holds only the report
      {25, kModeCW, "5991305", "599", 1, "59913"},
      {145, kModeCW, "5991AS7", "599", 1, "599.AS7"},
      {145, kModeCW, "599012", "599", 0, "599"},
      {189, kModeCW, "599012NW", "599", 1, "599NW"},
      {189, kModeCW, "599012", "599", 0, "599"},
      {224, kModeCW, "599X012", "599", 1, "599"},
      {43, kModeCW, "599012", "599", 0, "599"},
      {43, kModeCW, "599MA", "599", 1, "599MA"},
  };
  for (const Case& c : cases) {
    const CQsoData earlier = Earlier(c.earlier);
    std::string box = c.box;
    EXPECT_EQ(Fill(c.contest, c.mode, false, c.ignore).FillExchangeFromPreviousQso(&earlier, box), c.result)
        << c.contest << " " << c.earlier;
    EXPECT_EQ(box, c.after) << c.contest << " " << c.earlier;
  }
  // A contest without a report copies the earlier exchange as it is.
  const CQsoData grid = Earlier("FN20");
  std::string box;
  EXPECT_EQ(Fill(194, kModeCW, true).FillExchangeFromPreviousQso(&grid, box), 1);
  EXPECT_EQ(box, "FN20");
  // No earlier QSO: nothing.
  box = "599";
  EXPECT_EQ(Fill(1).FillExchangeFromPreviousQso(nullptr, box), 0);
  EXPECT_EQ(box, "599");
}

TEST_F(ExchangeAutoFillTest, TheFrequencyListsLookupDiffersWhereItSays) {
  std::string text = "599";
  EXPECT_EQ(Fill(1).LookupPreviousExchange(nullptr, text), 1);  // no earlier QSO: 1, text kept
  EXPECT_EQ(text, "599");
  const CQsoData x = Earlier("599X012");
  EXPECT_EQ(Fill(224).LookupPreviousExchange(&x, text), 1);
  EXPECT_EQ(text, "599X");  // cut to the letter
  const CQsoData serial = Earlier("599012");
  text = "599";
  EXPECT_EQ(Fill(75).LookupPreviousExchange(&serial, text), 1);  // no digits rule for 75 here
  EXPECT_EQ(text, "599012");
}

TEST_F(ExchangeAutoFillTest, Zones) {
  dir.Write("IARUHQ.md", "DA0HQ DARC\r\n");
  struct Case {
    int contest;
    const char* call;
    int result;
    const char* after;
  };
  const Case cases[] = {
      {96, "W1AW", 0, "599"},      // K and VE send their state
      {221, "JA1ABC", 0, "599"},   // JA, JD/o and JD/m send their KCJ code
      {221, "JD1ABC", 0, "599"},
      {7, "DL1ABC", 1, "59914"},
      {221, "DL1ABC", 1, "59914"},
  };
  for (const Case& c : cases) {
    std::string box = "599";
    EXPECT_EQ(Fill(c.contest).AutoFillCqZone(c.call, box), c.result) << c.contest << " " << c.call;
    EXPECT_EQ(box, c.after) << c.contest << " " << c.call;
  }
  const Case itu[] = {
      {37, "DA0HQ", 1, "599DARC"},
      {37, "DL1ABC", 1, "59928"},
      {72, "LZ1ABC", 1, "599"},  // the home stations are left unfilled
      {234, "9A1ABC", 1, "599"},
      {72, "DL1ABC", 1, "59928"},
  };
  for (const Case& c : itu) {
    std::string box = "599";
    EXPECT_EQ(Fill(c.contest).AutoFillZone(c.call, box), c.result) << c.contest << " " << c.call;
    EXPECT_EQ(box, c.after) << c.contest << " " << c.call;
  }
  std::string box = "59914";
  EXPECT_EQ(Fill(7).AutoFillCqZone("DL1ABC", box), 0);  // more than the report
  std::string text;
  EXPECT_EQ(Fill(37).AutoFillZoneText("DL1ABC", text, kModeCW), 0);  // an empty text
  text = "59";
  EXPECT_EQ(Fill(37).AutoFillZoneText("DL1ABC", text, kModeSSB), 1);
  EXPECT_EQ(text, "5928");
  text = "599";
  EXPECT_EQ(Fill(72).AutoFillZoneText("LZ1ABC", text, kModeCW), 0);
}

TEST_F(ExchangeAutoFillTest, RussianAndUkrainianOblasts) {
  struct Case {
    int contest;
    const char* call;
    const char* after;
  };
  // Without the list files only the fixed oblasts are found.
  std::string box = "599";
  bool focus = false;
  EXPECT_EQ(Fill(43).AutoFillRussianOblast("UA3ABC", box, focus), 1);
  EXPECT_EQ(box, "599");

  dir.Write("Russia.md", "MA MOSCOW 3A,3B,\r\nMO MOSCOWOBL 3C,3D,\r\n");
  dir.Write("URDX.md", "KO E\r\nKV H\r\n");
  const Case cases[] = {
      {43, "UA3ABC", "599MA"}, {43, "UA3DEF", "599MO"}, {43, "UA2ABC", "599KA"},
      {43, "R1FJ", "599FJ"},   {43, "DL1ABC", "599"},   {43, "UA3/DL1ABC", "599"},
  };
  for (const Case& c : cases) {
    box = "599";
    EXPECT_EQ(Fill(c.contest).AutoFillRussianOblast(c.call, box, focus), 1) << c.call;
    EXPECT_EQ(box, c.after) << c.call;
    EXPECT_FALSE(focus);
  }
  // 146: a station outside Russia gets its CQ zone and the caret goes to the box.
  box = "599";
  EXPECT_EQ(Fill(146).AutoFillRussianOblast("DL1ABC", box, focus), 1);
  EXPECT_EQ(box, "59914");
  EXPECT_TRUE(focus);

  box = "599";
  EXPECT_EQ(Fill(75).AutoFillUkrainianOblast("UR5EAA", box), 1);
  EXPECT_EQ(box, "599KO");
  box = "599";
  EXPECT_EQ(Fill(75).AutoFillUkrainianOblast("UR5ZZZ", box), 1);  // not listed: the report
  EXPECT_EQ(box, "599");
  std::string oblast, second;
  EXPECT_EQ(ReadRussiaOblast(dir.path(), "UA", second, oblast), 0);
  EXPECT_EQ(ReadRussiaOblast(dir.path(), "UA3BAA", second, oblast), 1);
  EXPECT_EQ(second, "MOSCOW");
}

TEST_F(ExchangeAutoFillTest, EuDxRegion) {
  std::string box = "599";
  EXPECT_EQ(Fill(230).AutoFillEuDxRegion("OH0ABC", box), 0);  // no EUDX.md
  dir.Write("EUDX.md", "OHx FI\r\nS5x SL\r\n");
  struct Case {
    const char* call;
    const char* after;
  };
  const Case cases[] = {{"OH0ABC", "599FI"}, {"S51ABC", "599SL"}, {"DL1ABC", "59928"}};
  for (const Case& c : cases) {
    box = "599";
    EXPECT_EQ(Fill(230).AutoFillEuDxRegion(c.call, box), 1) << c.call;
    EXPECT_EQ(box, c.after) << c.call;
  }
  box = "599";
  EXPECT_EQ(Fill(230).AutoFillEuDxRegion("QQ1ABC", box), 0);  // no entity
}

}  // namespace
}  // namespace qbx

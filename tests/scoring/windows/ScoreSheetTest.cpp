// The score sheet: the three contest tables against their fixture, one table of sheets
// (inputs -> exact lines, score line, score and target value) over every layout and formula,
// and which log-wide counts a sheet asks for.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Cp932.h"
#include "scoring/windows/ScoreSheet.h"
#include "scoring/windows/ScoreSheetTables.h"
#include "support/DataFile.h"

namespace qbx {
namespace {

// ---- the tables against the fixture ----

std::vector<int> Numbers(const std::string& text) {
  std::vector<int> out;
  std::istringstream in(text);
  // Reading stops at the first word that is not a number, and an empty field gives an empty list.
  for (int n; in >> n;) out.push_back(n);
  return out;
}

// Each table's rows as "name or text" -> contests, "default" for the row without contests.
struct FixtureTables {
  // All three maps are keyed by the contest list, so a row can be found by the contests it serves
  // and two rows may share a name.
  std::map<std::string, std::string> heading, layout, formula;  // contest list -> value
};

// Joins a row's contests with single spaces in the row's own order, so {1, 2} becomes the key "1
// 2". The fixture has to list them in that same order to match, while the order of the rows
// doesn't matter because both sides are sorted maps.
template <typename Rows, typename Value>
std::map<std::string, std::string> CodeRows(const Rows& rows, Value value) {
  std::map<std::string, std::string> out;
  for (const auto& row : rows) {
    std::string contests;
    for (int c : row.contests) contests += (contests.empty() ? "" : " ") + std::to_string(c);
    out[contests.empty() ? "default" : contests] = value(row);
  }
  return out;
}

// Works in two steps: the code's rows must equal the fixture's as whole maps, then the lookup
// functions are asked for each contest and must agree with what the fixture says. The second step
// catches a lookup that goes wrong although its table is right.
TEST(ScoreSheetTables, EqualTheExtractedRowsAndResolveEveryContestOnce) {
  std::vector<std::string> lines;
  ASSERT_TRUE(test::ReadDataLines("scoring/score_sheet.tsv", lines));
  FixtureTables fixture;
  for (const std::string& line : lines) {
    const std::vector<std::string> f = test::SplitTabs(line);
    ASSERT_EQ(f.size(), 3u) << line;
    // A heading row has its contests in the second column and the text in the third; layout and
    // formula rows have the name second and the contests third. The swapped indexes bring all
    // three to contests -> value.
    if (f[0] == "heading") fixture.heading[f[1]] = f[2];
    else if (f[0] == "layout") fixture.layout[f[2]] = f[1];
    else if (f[0] == "formula") fixture.formula[f[2]] = f[1];
    else FAIL() << line;
  }
  EXPECT_EQ(CodeRows(ScoreSheetHeadingRows(), [](const SheetHeadingRow& r) { return std::string(r.text); }),
            fixture.heading);
  EXPECT_EQ(CodeRows(ScoreSheetLayoutRows(), [](const SheetLayoutRow& r) { return std::string(r.name); }),
            fixture.layout);
  EXPECT_EQ(CodeRows(ScoreSheetFormulaRows(), [](const SheetFormulaRow& r) { return std::string(r.name); }),
            fixture.formula);

  // Every contest is named by at most one row of each table; the rest take the default row.
  const auto check = [](const std::map<std::string, std::string>& table, const char* what,
                        const std::function<std::string(int)>& resolved) {
    std::map<int, std::string> named;
    std::string fallback;
    for (const auto& [contests, value] : table) {
      if (contests == "default") {
        fallback = value;
        continue;
      }
      // emplace reports false when the contest is already there, so a contest named by two rows of
      // one table fails here.
      for (int c : Numbers(contests)) EXPECT_TRUE(named.emplace(c, value).second) << what << " " << c;
    }
    // A failed ASSERT leaves only this lambda; the checks of the other tables still run.
    ASSERT_FALSE(fallback.empty()) << what;
    for (int c = 0; c <= 254; ++c) {
      const auto it = named.find(c);
      EXPECT_EQ(resolved(c), it == named.end() ? fallback : it->second) << what << " " << c;
    }
    // The numbers just outside 0-254 have to fall back to the default row as well.
    EXPECT_EQ(resolved(-1), fallback) << what;
    EXPECT_EQ(resolved(255), fallback) << what;
  };
  // The lookup gives the heading in code page 932, so it is turned back into the fixture's UTF-8
  // before comparing.
  check(fixture.heading, "heading", [](int c) { return Cp932ToUtf8(ScoreSheetHeading(c)); });
  check(fixture.layout, "layout", [](int c) {
    // Finds a name for the resolved layout by searching the rows for the same value. Should no row
    // have it, "?" is returned, which shows up as a mismatch with the fixture.
    for (const SheetLayoutRow& r : ScoreSheetLayoutRows())
      if (r.layout == ScoreSheetLayout(c)) return std::string(r.name);
    return std::string("?");
  });
  check(fixture.formula, "formula", [](int c) {
    for (const SheetFormulaRow& r : ScoreSheetFormulaRows())
      if (r.formula == ScoreSheetFormula(c)) return std::string(r.name);
    return std::string("?");
  });
}

// ---- the sheets ----

class FakeCounts : public IScoreSheetCounts {
 public:
  // Every count goes through Ask, so the list of requests shows which counts a sheet wanted and in
  // what order.
  std::int64_t CountQtcs() override { return Ask("qtcs", qtcs); }
  std::int64_t CountReceivedQtcLines() override { return Ask("rx", rx); }
  std::int64_t CountOperatingDays() override { return Ask("days", days); }
  std::int64_t CountOperatingDaysUtc() override { return Ask("utcDays", utcDays); }
  std::int64_t CountWorkedContinents(std::string& names) override {
    // The caller's string is replaced, not added to, and this happens also when the count is 0.
    names = continentNames;
    return Ask("continents", continents);
  }
  std::int64_t CountBonusBands(std::string& names) override {
    names = bonusNames;
    return Ask("bonus", bonus);
  }
  std::int64_t CountValidQsos() override { return Ask("valid", valid); }

  // A case sets only the counts it needs. The zeros matter too: contest 150 with no continent
  // keeps a coefficient of -1, and contest 168 with no valid QSO scores 0.
  std::int64_t qtcs = 0, rx = 0, days = 0, utcDays = 0, continents = 0, bonus = 0, valid = 0;
  std::string continentNames, bonusNames;
  std::vector<std::string> asked;

 private:
  std::int64_t Ask(const char* what, std::int64_t value) {
    asked.push_back(what);
    return value;
  }
};

struct Band {
  BandCode band;
  // Only second-multiplier layouts need the last value; the default lets the other cases write
  // four values.
  std::int64_t qsos, points, multi, multi2 = 0;
};

// A band of non-phone points; q QSOs.
void Put(ScoreSheetInput& in, const Band& b) {
  // The values are assigned, not added, so a second call for the same band replaces the first. The
  // phone points stay untouched.
  in.qsos[b.band] = b.qsos;
  in.totals.pointsOther[b.band] = b.points;
  in.totals.multiCount[b.band] = b.multi;
  in.totals.multiCount2[b.band] = b.multi2;
}

using Setup = std::function<void(ScoreSheetInput&, FakeCounts&)>;

// The bands are captured by value because the returned function is kept in the static case table
// and runs long after the argument is gone.
Setup Bands(std::vector<Band> bands) {
  return [bands](ScoreSheetInput& in, FakeCounts&) {
    for (const Band& b : bands) Put(in, b);
  };
}
// One 7-MHz band with P points and multiplier counts M and M2.
Setup Totals(std::int64_t p, std::int64_t m, std::int64_t m2 = 0) { return Bands({{kBand7, p, p, m, m2}}); }
// Runs the sheet's setup first and then fills the counts, so one case can combine bands with QTCs,
// days or continents.
Setup With(Setup first, std::function<void(FakeCounts&)> counts) {
  return [first, counts](ScoreSheetInput& in, FakeCounts& c) {
    first(in, c);
    counts(c);
  };
}

// One row of the big table: the setup fills the input, and the remaining fields are what the sheet
// must then hold. An empty score line stands for a sheet without a score.
struct SheetCase {
  const char* what;
  int contest;
  // A value of 12 means c = 13, which the tenths formulas print as x1.3.
  int twice;  // the coefficient c is twice + 1
  Setup setup;
  std::vector<std::string> lines;  // UTF-8; empty: not compared
  std::string scoreLine;           // UTF-8
  std::int64_t score;
  // The value before it is cut to a whole score: 7x1x1.2 gives a target of 8.4 and a score of 8.
  // For contests 28 and 29 it includes the 0.9 that rounds up: 101x7x1.2 = 848.4, plus 0.9 is
  // 849.3, so the score is 849, while an exact 700 becomes 700.9 and stays 700.
  double target;
  // Equals the starting value except for contests that derive the coefficient from a count: they
  // leave the count less one, so 1500 valid QSOs leave 1499 and none leaves -1.
  int twiceAfter;                  // the coefficient the view keeps after the sheet
  std::string note = {};
};

std::string Dashes(int n) { return std::string(n, '-'); }

// The layout cases give exact rows; the formula cases leave the rows empty and test only the
// score. In the allBand case the multiplier is the largest band count among bands with QSOs: 12 of
// 10, 12 and 11, not the 50 of the band without any, so 24x12 = 288. In the weighted case the
// bands add 5x4 and 5x2 to 30, and the 7 QTCs join the 10 points, so 17x30 = 510.
const std::vector<SheetCase>& SheetCases() {
  static const std::vector<SheetCase> cases{
      // ---- layouts ----
      {"perBand", 1, 0, Bands({{kBand7, 2, 2, 2}, {kBand14, 1, 1, 1}}),
       {"  Band   QSOs   Pts  Multi", " 7MHz       2     2    2", " 14MHz      1     1    1", Dashes(26),
        " Total      3     3    3"},
       "\r\nScore : 3x3=9点", 9, 9, 0},
      {"perBand, empty log", 1, 0, Bands({}), {"  Band   QSOs   Pts  Multi", Dashes(26), " Total      0     0    0"},
       "\r\nScore : 0x0=0点", 0, 0, 0},
      {"perBand, 136 kHz first, a band shown by its multipliers alone", 1, 0,
       Bands({{kBand1R9, 1, 1, 1}, {kBand21, 0, 0, 1}, {kBand136K, 1, 1, 1}}),
       {"  Band   QSOs   Pts  Multi", " 136kHz     1     1    1", " 1.9MHz     1     1    1",
        " 21MHz      0     0    1", Dashes(26), " Total      2     2    3"},
       "\r\nScore : 2x3=6点", 6, 6, 0},
      {"allBand: the largest band count; a band of multipliers alone has no row", 10, 0,
       Bands({{kBand7, 5, 10, 10}, {kBand14, 3, 6, 12}, {kBand21, 4, 8, 11}, {kBand28, 0, 0, 50}}),
       {"  Band   QSOs   Pts", " 7MHz       5    10", " 14MHz      3     6", " 21MHz      4     8", Dashes(26),
        " Total     12    24"},
       "\r\nScore : 24x12=288点", 288, 288, 0},
      {"sumOnly: the score is the sum of the multipliers", 119, 0, Bands({{kBand7, 2, 2, 2}, {kBand14, 1, 1, 1}}),
       {"  Band   QSOs   Pts", " 7MHz       2     2", " 14MHz      1     1", Dashes(22), " Total      3     3"},
       "\r\nScore :   3点", 3, 3, 0},
      {"sumOnly as its caption leaves it", 119, 0, Bands({{kBand7, 2, 2, 0}}), {}, "\r\nScore :   0点", 0, 0, 0},
      {"distance", 165, 0, Bands({{kBand7, 2, 12345, 3}}),
       {"  Band   QSOs   Pts", " 7MHz       2   12345", Dashes(22), " Total      2   12345"},
       "\r\nScore : 37,035点", 37035, 37035, 0},
      {"hfOnly: 136 kHz neither shown nor counted", 199, 0, Bands({{kBand136K, 5, 5, 1}, {kBand14, 2, 4, 0}}),
       {"  Band   QSOs   Pts", " 14MHz      2     4", Dashes(26), " Total      2     4"}, "\r\nScore : 4点", 4, 4,
       0},
      {"twoMulti, c = 2", 21, 1, Bands({{kBand50, 3, 3, 2, 1}, {kBand144, 1, 1, 1, 1}}),
       {"  Band   QSOs   Pts  Multi 2nd Multi", " 50MHz      3     3    2    1", " 144MHz     1     1    1    1",
        Dashes(31), " Total      4     4    3    2"},
       "\r\nScore : 4x3x2x2=48点", 48, 48, 1},
      {"gridPrefix: a band of second multipliers alone has a row", 232, 0,
       Bands({{kBand50, 0, 0, 0, 2}, {kBand144, 2, 2, 1, 1}}),
       {"  Band   QSOs   Pts   GL  prefix", " 50MHz      0     0    0    2", " 144MHz     2     2    1    1",
        Dashes(31), " Total      2     2    1    3"},
       "\r\nScore : 2x1x3=6点", 6, 6, 0},
      {"second: only the second multipliers", 249, 0, Bands({{kBand50, 0, 0, 5, 2}, {kBand144, 1, 1, 7, 0}}),
       {"  Band   QSOs   Pts  Multi", " 50MHz      0     0    2", " 144MHz     1     1    0", Dashes(31),
        " Total      1     1    2"},
       "\r\nScore : 1x2=2点", 2, 2, 0},
      {"weighted with QTCs", 141, 0,
       With(Bands({{kBand3R5, 5, 5, 5}, {kBand14, 5, 5, 5}}), [](FakeCounts& c) { c.qtcs = 7; }),
       {"  Band   QSOs   Pts  Multi x weight", " 3.5MHz     5     5    5 x 4", " 14MHz      5     5    5 x 2",
        " QTC              7", Dashes(28), " Total     10    17     30"},
       "\r\nScore : (10+7)x30=510点", 510, 510, 0},
      {"weighted RTTY: 136 kHz first without weight, received and sent QTCs", 164, 0,
       With(Bands({{kBand7, 2, 2, 1}, {kBand136K, 1, 2, 1}}),
            [](FakeCounts& c) {
              // Of 5 QTCs 3 are received, so the row shows 2 as sent. All 5 count as points: 4 + 5
              // = 9. The total of 7 multipliers is 3 from 7 MHz and 4 from 136 kHz, although the
              // 136-kHz row prints no weight, and 9x7 = 63.
              c.qtcs = 5;
              c.rx = 3;
            }),
       {"  Band   QSOs   Pts  Multi x weight", " 136kHz     1     2    1", " 7MHz       2     2    1 x 3",
        " QTC              5 (RX:3 TX:2)", Dashes(28), " Total      3     9      7"},
       "\r\nScore : (4+5)x7=63点", 63, 63, 0},
      {"byMode: 28 MHz in CW and phone",
       18, 0,
       [](ScoreSheetInput& in, FakeCounts&) {
         // The sheet must take its QSOs from the CW and phone counts, 3 + 2 = 5, and not from this
         // 7.
         in.qsos[kBand28] = 7;  // two RTTY QSOs besides
         in.cw[kBand28] = 3;
         in.phone[kBand28] = 2;
         // The CW row takes its points from the non-phone sum and the phone row from the phone
         // sum, 6 + 4 = 10 together.
         in.totals.pointsOther[kBand28] = 6;
         in.totals.pointsPhone[kBand28] = 4;
         // The multipliers come from the totals by mode, 2 + 1 = 3, so the score is 10x3 = 30.
         in.totals.multiTotalCw = 2;
         in.totals.multiTotalPhone = 1;
         // A second band with QSOs, points and multipliers of its own: none of them may show up in
         // the rows or the total.
         Put(in, {kBand14, 5, 5, 5});
         in.cw[kBand14] = 5;
       },
       {"  Mode   QSOs   Pts  Multi", " CW         3     6    2", " Phone      2     4    1", Dashes(26),
        " Total      5    10    3"},
       "\r\nScore : 10x3 = 30点", 30, 30, 0},
      {"plain: no score", 0, 0, Bands({{kBand7, 3, 0, 0}, {kBand136K, 1, 0, 0}}),
       {"  Band   QSOs", " 7MHz       3", " 136kHz     1", Dashes(17), " Total      4"}, "", 0, 0, 0},
      {"counted: no score", 250, 0,
       [](ScoreSheetInput& in, FakeCounts&) {
         // The second column is filled from the counted QSOs, so the band shows 3 and 2; this
         // sheet has no score line.
         in.qsos[kBand7] = 3;
         in.counted[kBand7] = 2;
       },
       {"  Band   QSOs 有効QSOs", " 7MHz       3    2", Dashes(19), " Total      3    2"}, "", 0, 0, 0},

      // ---- formulas ----
      {"P + 10M", 15, 0, Totals(10, 3), {}, "\r\nScore : 10+3x10=40点", 40, 40, 0},
      {"P + 10M, spaced", 222, 0, Totals(10, 3), {}, "\r\nScore : 10 + 3 x 10 =40点", 40, 40, 0},
      {"two multipliers, c = 1", 24, 0, Totals(4, 3, 2), {}, "\r\nScore : 4x3x2=24点", 24, 24, 0},
      {"two multipliers added, c = 1", 42, 0, Totals(4, 3, 2), {}, "\r\nScore : 4x(3+2)=20点", 20, 20, 0},
      {"two multipliers added, c = 2", 42, 1, Totals(4, 3, 2), {}, "\r\nScore : 4x(3+2)x2=40点", 40, 40, 1},
      {"local days", 70, 0, With(Totals(10, 3), [](FakeCounts& c) { c.days = 2; }), {}, "\r\nScore : 10x3x2=60点",
       60, 60, 0},
      {"local days, c = 2", 70, 1, With(Totals(10, 3), [](FakeCounts& c) { c.days = 2; }), {},
       "\r\nScore : 10x3x2x2=120点", 120, 120, 1},
      {"UTC days", 122, 0, With(Totals(10, 3), [](FakeCounts& c) { c.utcDays = 3; }), {}, "\r\nScore : 10x3x3=90点",
       90, 90, 0},
      {"x1.2 for c >= 2", 112, 1, Totals(10, 3), {}, "\r\nScore : 10x3x1.2=36点", 36, 36.0, 1},
      {"x1.2 truncated, target not", 112, 1, Totals(7, 1), {}, "\r\nScore : 7x1x1.2=8点", 8, 8.4, 1},
      {"x1.2 not for c = 1", 112, 0, Totals(10, 3), {}, "\r\nScore : 10x3=30点", 30, 30, 0},
      {"tenths of the distance, c = 13", 165, 12, Totals(12345, 3), {}, "\r\nScore : 12345x1.3=48,145点", 48145,
       48145.5, 12},
      {"Kyoto, c = 13", 28, 12, Totals(100, 7), {}, "\r\nScore : 100x7x1.3=910点", 910, 910.9, 12},
      {"Kyoto, c = 12, rounded up", 29, 11, Totals(101, 7), {}, "\r\nScore : 101x7x1.2=849点", 849, 849.3, 11},
      {"Kyoto, c = 1", 29, 0, Totals(100, 7), {}, "\r\nScore : 100x7=700点", 700, 700.9, 0},
      {"valid QSOs: none", 168, 5, Totals(10, 3), {}, "\r\nScore : 10x3x0=0点", 0, 0, -1},
      {"valid QSOs: beyond 32 bits", 168, 0,
       With(Totals(30000, 150), [](FakeCounts& c) { c.valid = 1500; }), {},
       "\r\nScore : 30000x150x1500=6,750,000,000点", 6750000000, 6750000000.0, 1499},
      {"points when no multiplier", 193, 0, Totals(5, 0), {}, "\r\nScore : 5点", 5, 5, 0},
      {"points times multipliers", 193, 0, Totals(5, 2), {}, "\r\nScore : 5x2=10点", 10, 10, 0},
      {"points only", 254, 3, Totals(5, 9), {}, "\r\nScore : 5点", 5, 5, 3},
      {"coefficient only, c = 3", 227, 2, Totals(10, 9), {}, "\r\nScore : 10x3=30点", 30, 30, 2},
      {"coefficient only, c = 1", 227, 0, Totals(10, 9), {}, "\r\nScore : 10点", 10, 10, 0},
      {"grid and prefix", 243, 0, Totals(5, 2, 3), {}, "\r\nScore : 5x2x3=30点", 30, 30, 0},
      {"two worked continents", 89, 0,
       With(Totals(10, 3),
            [](FakeCounts& c) {
              // Two continents make the factor 2, 10x3x2 = 60, and the stored coefficient becomes
              // 1.
              c.continents = 2;
              c.continentNames = "AS EU ";
            }),
       {}, "\r\nScore : 10x3x2=60点", 60, 60, 1, "AS EU "},
      {"one worked continent", 209, 5,
       With(Totals(10, 3),
            [](FakeCounts& c) {
              // One continent gives the factor 1, which is not printed. The case starts at 5 to
              // prove that the old coefficient is overwritten with 0.
              c.continents = 1;
              c.continentNames = "AS ";
            }),
       {}, "\r\nScore : 10x3=30点", 30, 30, 0, "AS "},
      {"no known entity", 150, 0, Totals(10, 3), {}, "\r\nScore : 10x3=30点", 30, 30, -1},
      {"one bonus band", 159, 3,
       With(Totals(10, 3),
            [](FakeCounts& c) {
              // One bonus band acts like one continent: the starting 3 has no effect on the score
              // and is replaced by 0.
              c.bonus = 1;
              c.bonusNames = "7MHz ";
            }),
       {}, "\r\nScore : 10x3=30点", 30, 30, 0, "7MHz "},
      {"usual, c = 2", 1, 1, Totals(10, 3), {}, "\r\nScore : 10x3x2=60点", 60, 60, 1},
      {"thousands separators", 1, 0, Totals(1000, 1000), {}, "\r\nScore : 1000x1000=1,000,000点", 1000000, 1000000,
       0},
  };
  return cases;
}

TEST(ScoreSheet, EachLayoutAndFormulaGivesItsLines) {
  for (const SheetCase& c : SheetCases()) {
    // Names the case in each failure message, since all cases share the same checks.
    SCOPED_TRACE(std::string(c.what) + ", contest " + std::to_string(c.contest));
    ScoreSheetInput in;
    in.contest = c.contest;
    in.twice = c.twice;
    // The input and the counts are new for each case, so nothing set by one can reach the next.
    FakeCounts counts;
    c.setup(in, counts);
    const ScoreSheet sheet = BuildScoreSheet(in, counts);
    if (!c.lines.empty()) {
      std::vector<std::string> expected;
      // The table is written in UTF-8 and the sheet's text is in code page 932, so the expected
      // rows are converted first.
      for (const std::string& l : c.lines) expected.push_back(J(l));
      EXPECT_EQ(sheet.lines, expected);
    }
    EXPECT_EQ(sheet.scoreLine, J(c.scoreLine));
    EXPECT_EQ(sheet.hasScore, !c.scoreLine.empty());
    EXPECT_EQ(sheet.score, c.score);
    // Compared as a double because the target value may have a fraction that the score has lost,
    // such as 48145.5 against 48145.
    EXPECT_DOUBLE_EQ(sheet.targetValue, c.target);
    EXPECT_EQ(sheet.twice, c.twiceAfter);
    // The contests whose sheet asks for the coefficient to be stored; any other contest in the
    // table must leave the flag off. 156, 158 and 175 have no case in the table, so a change to
    // them isn't noticed here.
    const std::set<int> storing{89, 150, 156, 158, 159, 168, 175, 209};
    EXPECT_EQ(sheet.setsTwice, storing.count(c.contest) == 1);
    EXPECT_EQ(sheet.note, c.note);
    // Contest 18, the sheet by mode, is the one case whose score line follows Total without an
    // empty row.
    EXPECT_EQ(sheet.blankAfterTotal, c.contest != 18);
  }
}

TEST(ScoreSheet, AsksOnlyForTheCountsItsContestUses) {
  struct Case {
    int contest;
    std::vector<std::string> asked;
  };
  // An empty list means the sheet must ask for nothing at all, as with a usual, a plain and a
  // counted sheet. Contest 164 asks for all QTCs before the received ones.
  const Case cases[] = {
      {1, {}},          {0, {}},          {250, {}},       {141, {"qtcs"}},   {164, {"qtcs", "rx"}},
      {70, {"days"}},   {122, {"utcDays"}}, {168, {"valid"}}, {175, {"continents"}}, {159, {"bonus"}},
  };
  for (const Case& c : cases) {
    ScoreSheetInput in;
    in.contest = c.contest;
    FakeCounts counts;
    BuildScoreSheet(in, counts);
    // Whole lists are compared, so a needless count, a repeated one or a changed order fails too.
    EXPECT_EQ(counts.asked, c.asked) << c.contest;
  }
}

TEST(ScoreSheet, BandNamesFollowTheOnePointEightSetting) {
  ScoreSheetInput in;
  in.contest = 1;
  in.show18 = true;
  Put(in, {kBand1R9, 1, 1, 1});
  FakeCounts counts;
  // Row 0 is the heading, so the first band is at index 1. With the setting off the same band
  // reads 1.9MHz, as the table of sheets expects.
  EXPECT_EQ(BuildScoreSheet(in, counts).lines.at(1), " 1.8MHz     1     1    1");
}

}  // namespace
}  // namespace qbx

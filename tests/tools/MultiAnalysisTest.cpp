#include "tools/MultiAnalysis.h"

#include <gtest/gtest.h>

#include <map>

#include "app/ContestIds.h"
#include "fakes/FakeLogSheetScoring.h"
#include "logio/LogSheet.h"
#include "tools/AnalysisTestLog.h"
#include "tools/AnalysisWindows.h"

namespace qbx {
namespace {

using test::AnalysisLog;
using test::At;

AnalysisCountInput In(const QsoList& log) {
  AnalysisCountInput in;
  in.log = &log;
  return in;
}

AnalysisGrid Obtained(int contest, const QsoList& log, std::map<std::string, std::string> files = {}) {
  const ObtainedMultiSet set = LoadObtainedMultiSet(contest, [&](std::string_view f) -> std::optional<std::string> {
    const auto it = files.find(std::string(f));
    if (it == files.end()) return std::nullopt;
    return it->second;
  });
  return ObtainedMultiGrid(CountObtainedMultipliers(In(log), set), set, false);
}

TEST(ObtainedMultipliers, CqZones) {
  const QsoList log = AnalysisLog({{"DL1ABC", kBand14, At(9, 0), kModeCW, 0, "59903"},
                                   {"JA1ABC", kBand14, At(9, 1), kModeCW, 0, "59925"},
                                   {"JA2ABC", kBand21, At(9, 2), kModeSSB, 0, "5925"},
                                   {"W1AW", kBand21, At(9, 3), kModeCW, 0, "5990"},
                                   {"W2AW", kBand28, At(9, 4), kModeCW, 0, "59941"}});
  const AnalysisGrid g = Obtained(kContestCqWwDx, log);
  ASSERT_EQ(g.rows.size(), 4u);  // header, 14, 21, Sum: no 28-MHz row
  ASSERT_EQ(g.rows[0].size(), 42u);
  EXPECT_EQ(g.rows[0][1], "1");
  EXPECT_EQ(g.rows[0][40], "40");
  EXPECT_EQ(g.rows[1][0], "14MHz");
  EXPECT_EQ(g.rows[1][3], "*");
  EXPECT_EQ(g.rows[1][25], "*");
  EXPECT_EQ(g.rows[1][4], "");
  EXPECT_EQ(g.rows[1][41], "2");
  EXPECT_EQ(g.rows[2][25], "*");
  EXPECT_EQ(g.rows[2][41], "1");
  EXPECT_EQ(g.rows[3][3], "1");
  EXPECT_EQ(g.rows[3][25], "2");
  EXPECT_EQ(g.rows[3][41], "3");
  const std::string csv = AnalysisCsv(AnalysisKind::kGetMulti, g);
  for (std::size_t at = 0; at < csv.size();) {
    const std::size_t end = csv.find("\r\n", at);
    EXPECT_EQ(csv[end - 1], '"');
    at = end + 2;
  }
}

TEST(ObtainedMultipliers, JaNumbersAndUnsupported) {
  const QsoList log = AnalysisLog({{"JA1ABC", kBand7, At(9, 0), kModeCW, 0, "59910M"},
                                   {"JA1ABD", kBand7, At(9, 1), kModeCW, 0, "5991H"}});
  const AnalysisGrid g = Obtained(kContestAllJa, log);
  ASSERT_EQ(g.rows.size(), 3u);
  EXPECT_EQ(g.rows[0][23], "10");
  EXPECT_EQ(g.rows[1][23], "*");
  EXPECT_EQ(g.rows[1][64], "1");

  const AnalysisGrid none = Obtained(9999, log);
  ASSERT_EQ(none.rows.size(), 2u);
  EXPECT_EQ(none.rows[0], (std::vector<std::string>{"Sorry, the analysys of this contest is not supported!", "Sum"}));
  EXPECT_EQ(none.rows[1], (std::vector<std::string>{"Sum", "0"}));
}

TEST(ObtainedMultipliers, ListFiles) {
  const QsoList log = AnalysisLog({{"JA1ABC", kBand7, At(9, 0), kModeCW, 0, "599TKXYZ"},
                                   {"JA1ABD", kBand14, At(9, 1), kModeCW, 0, "599ZZ"}});
  const AnalysisGrid g = Obtained(kContestKcwaCw, log, {{"kcwa.md", "HK Hokkaido\r\nTK Tokyo\r\nOS"}});
  ASSERT_EQ(g.rows[0].size(), 5u);
  EXPECT_EQ(g.rows[0][3], "OS");
  ASSERT_EQ(g.rows.size(), 3u);
  EXPECT_EQ(g.rows[1], (std::vector<std::string>{"7MHz", "", "*", "", "1"}));

  // Three words per record in kcj21.md; a missing file leaves Band and Sum only.
  EXPECT_EQ(Obtained(kContestKcj, log, {{"kcj21.md", "TK Tokyo 1 HK Hokkaido 2"}}).rows[1][1], "*");
  const AnalysisGrid missing = Obtained(kContestKcjOld, log);
  EXPECT_EQ(missing.rows.front(), (std::vector<std::string>{"Band", "Sum"}));
  EXPECT_EQ(missing.rows.back(), (std::vector<std::string>{"Sum", "0"}));

  // Records beyond the 256th show no marks anywhere.
  std::string big;
  for (int i = 0; i < 300; ++i) big += std::string{char('A' + i / 26), char('A' + i % 26)} + " x\n";
  const QsoList far = AnalysisLog({{"JA1ABC", kBand7, At(9, 0), kModeCW, 0, "599AC"},
                                   {"JA1ABD", kBand7, At(9, 1), kModeCW, 0, "599LA"}});
  const AnalysisGrid wide = Obtained(kContestKcwaCw, far, {{"kcwa.md", big}});
  ASSERT_EQ(wide.rows[0].size(), 302u);
  EXPECT_EQ(wide.rows[0][287], "LA");
  EXPECT_EQ(wide.rows[1][3], "*");
  EXPECT_EQ(wide.rows[1][287], "");
  EXPECT_EQ(wide.rows[1][301], "1");
  EXPECT_EQ(wide.rows[2][287], "0");
}

TEST(NewMultipliers, WordsOfALine) {
  const std::string head(48, 'x');
  const std::string tail(13, ' ');
  struct Case {
    std::string range;
    int words;
  };
  const Case cases[] = {{"       25       ", 1}, {"   25 26        ", 2}, {"                ", 0},
                        {"  25,26         ", 1}, {"  \x93\x8c 25      ", 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(CountMultiplierWords(head + c.range + tail + "\n"), c.words) << c.range;
  }
  EXPECT_EQ(CountMultiplierWords(""), 0);
  EXPECT_EQ(CountMultiplierWords("short\n"), 0);
  // A line shorter than 70 reads 8 characters after the 48th.
  EXPECT_EQ(CountMultiplierWords(head + " 1 2 3 4 5 6\n"), 4);
}

TEST(NewMultipliers, HoursAndMissingLines) {
  const QsoList log = AnalysisLog({{"JA1AAA", kBand7, At(21, 10)},
                                   {"JA1BBB", kBand14, At(23, 30)},
                                   {"JA1CCC", kBand7, At(1, 40, 1)}});
  const std::string pad(48, '.');
  const std::string tail(13, ' ');
  const std::string sheet = "heading\n" + pad + "  1 2           " + tail + "\n" + pad + "  3             " + tail + "\n";
  const AnalysisHourTable t = CountNewMultipliers(log, sheet);
  EXPECT_EQ(t.startHour, 21);
  EXPECT_EQ(t.hourColumns, 5);
  EXPECT_EQ(t.counter, 3);  // the third QSO has no line and counts nothing
  const AnalysisGrid g = NewMultiGrid(t, false);
  EXPECT_EQ(g.rows[0], (std::vector<std::string>{"Band", "21", "22", "23", "00", "01", "Sum"}));
  EXPECT_EQ(g.rows[1], (std::vector<std::string>{"7MHz", "2", "0", "0", "0", "0", "2"}));
  EXPECT_EQ(g.rows[2], (std::vector<std::string>{"14MHz", "0", "0", "1", "0", "0", "1"}));
  EXPECT_EQ(g.rows[3], (std::vector<std::string>{"Sum", "2", "0", "1", "0", "0", "3"}));
  EXPECT_EQ(NewMultiGrid(CountNewMultipliers(QsoList{}, ""), false).rows.size(), 2u);
}

}  // namespace
}  // namespace qbx

namespace qbx {
namespace {

// The log sheet as the program writes it (every switch off) puts each QSO's new multipliers
// where the count reads them.
TEST(NewMultipliers, OverTheLogSheetWriter) {
  const QsoList log = test::AnalysisLog({{"DL1ABC", kBand14, test::At(9, 0), kModeCW, 0, "59914"},
                                         {"DL2ABC", kBand14, test::At(9, 10), kModeCW, 0, "59914"},
                                         {"W1AW", kBand14, test::At(10, 5), kModeCW, 0, "59905"},
                                         {"JA1ABC", kBand7, test::At(10, 6), kModeCW, 0, "59925"}});
  FakeLogSheetScoring scoring;
  LogSheetOptions options;
  options.format = 0;
  const std::string sheet = WriteLogSheet(log, kContestCqWwDx, options, scoring);
  const AnalysisHourTable t = CountNewMultipliers(log, sheet);
  EXPECT_EQ(t.counts[kBand14][0], 1) << sheet;
  EXPECT_EQ(t.counts[kBand14][1], 1) << sheet;
  EXPECT_EQ(t.counts[kBand7][1], 1) << sheet;
  EXPECT_EQ(t.counter, 3);
}

}  // namespace
}  // namespace qbx

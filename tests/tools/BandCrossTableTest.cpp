#include "tools/BandCrossTable.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fakes/TableEntityLookup.h"
#include "platform/Cp932.h"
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

std::size_t CountLines(const std::string& text) {
  std::size_t n = 0;
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++n;
  return n;
}

TEST(BandCrossTable, EmptyLogHasEightRowsAndThreeTitles) {
  TableEntityLookup entities = TableEntityLookup::Standard();
  const QsoList log;
  const AnalysisGrid g = BandCrossGrid(CountBandCross(In(log), entities, true), false);
  ASSERT_EQ(g.rows.size(), 8u);
  EXPECT_EQ(g.rows[0][0], "Band");
  EXPECT_EQ(g.rows[0][7], "etc.");
  EXPECT_EQ(g.rows[1], (std::vector<std::string>{"Sum", "0", "0", "0", "0", "0", "0", "0", "0", "", "", ""}));
  EXPECT_EQ(g.rows[2], std::vector<std::string>(12));
  EXPECT_EQ(g.rows[7][11], "0");
  const std::string text = AnalysisText(AnalysisKind::kCross, g);
  EXPECT_EQ(text.find(J("QSOデータの分析(バンド毎モード別QSO数)\r\n")), 0u);
  EXPECT_NE(text.find(J("QSOデータの分析(バンド毎大陸別QSO数)\r\n    Band")), std::string::npos);
  EXPECT_NE(text.find(J("QSOデータの分析(バンド毎エリア別QSO数)\r\n    Band")), std::string::npos);
}

TEST(BandCrossTable, BlocksOfSevenAndTwentyOne) {
  TableEntityLookup entities = TableEntityLookup::Standard();
  const QsoList log = AnalysisLog({{"DL1ABC", kBand21, At(9, 0), kModeSSTV},
                                   {"7K3ABC", kBand7, At(9, 1), kModeC4FM},
                                   {"QX1A", kBand7, At(9, 2), kModeFT4},
                                   {"W1AW", kBand7, At(9, 3), kModeFT8, 1}});
  const BandCrossTable t = CountBandCross(In(log), entities, true);
  const AnalysisGrid g = BandCrossGrid(t, false);
  ASSERT_EQ(g.rows.size(), 3u * 2 + 8);
  // Block 1.
  EXPECT_EQ(g.rows[1], (std::vector<std::string>{"7MHz", "0", "1", "0", "0", "1", "0", "0", "2", "", "", ""}));
  EXPECT_EQ(g.rows[2], (std::vector<std::string>{"21MHz", "0", "0", "0", "0", "0", "0", "1", "1", "", "", ""}));
  EXPECT_EQ(g.rows[3][8], "3");
  // Block 2 at R + 3: the unknown continent is left out of the columns, not of "Sum".
  EXPECT_EQ(g.rows[5], (std::vector<std::string>{"Band", "NA", "SA", "EU", "AF", "AS", "OC", "AN", "Sum", "", "", ""}));
  EXPECT_EQ(g.rows[6], (std::vector<std::string>{"7MHz", "0", "0", "0", "0", "1", "0", "0", "2", "", "", ""}));
  // Block 3 at 2R + 6: 7K3ABC under area 1 with the flag (QX1A there by its digit).
  EXPECT_EQ(g.rows[11][0], "7MHz");
  EXPECT_EQ(g.rows[11][1], "2");
  EXPECT_EQ(g.rows[11][11], "2");
  EXPECT_EQ(BandCrossGrid(CountBandCross(In(log), entities, false), false).rows[11][3], "1");

  const std::string csv = AnalysisCsv(AnalysisKind::kCross, g);
  EXPECT_EQ(CountLines(csv), 14u + 3u);
  std::size_t titles = 0;
  for (std::size_t at = 0; at < csv.size();) {
    const std::size_t end = csv.find("\r\n", at);
    const std::string line = csv.substr(at, end - at);
    if (line.back() == ',') {
      EXPECT_EQ(std::count(line.begin(), line.end(), ','), 12);
    } else {
      ++titles;
    }
    at = end + 2;
  }
  EXPECT_EQ(titles, 3u);
  EXPECT_NE(csv.find("\"Band\",\"CW\",\"Phone\",\"RTTY\",\"PSK\",\"FT4\",\"FT8\",\"etc.\",\"Sum\",\"\",\"\",\"\",\r\n"),
            std::string::npos);
}

TEST(BandCrossTable, HighBandCodeEndsTheCount) {
  TableEntityLookup entities = TableEntityLookup::Standard();
  const QsoList log = AnalysisLog({{"JA1AAA", kBand7, At(9, 0)}, {"JA1BBB", 23, At(9, 1)}, {"JA1CCC", kBand7, At(9, 2)}});
  const BandCrossTable t = CountBandCross(In(log), entities, true);
  EXPECT_EQ(t.BandTotal(kBand7), 1);
  EXPECT_EQ(t.counter, 2);
}

TEST(BandCrossTable, ModeGroups) {
  EXPECT_EQ(ModeGroupOf(kModeCW), 0);
  EXPECT_EQ(ModeGroupOf(kModeDSTAR), 1);
  EXPECT_EQ(ModeGroupOf(kModeRTTY), 2);
  EXPECT_EQ(ModeGroupOf(kModePSK), 3);
  EXPECT_EQ(ModeGroupOf(kModeFT4), 4);
  EXPECT_EQ(ModeGroupOf(kModeFT8), 5);
  EXPECT_EQ(ModeGroupOf(kModeFST4), 6);
  EXPECT_EQ(ModeGroupOf(200), 6);
}

}  // namespace
}  // namespace qbx

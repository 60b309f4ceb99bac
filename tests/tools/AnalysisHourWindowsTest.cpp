/*
 * Checks the hourly QSO counts by area, band and continent, from the log to the text a user can
 * copy. Each test builds a small log, hands it through In to a counting function, turns the
 * resulting hour table into a grid of strings, and compares cells, with the table's own totals
 * checked beside them. The last tests carry the grid on into plain text and CSV. Row and column
 * positions are part of what is checked, so a change of layout shows up here as well as a change
 * of counting.
 */
#include "tools/AnalysisHourWindows.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "fakes/TableEntityLookup.h"
#include "platform/Cp932.h"
#include "tools/AnalysisTestLog.h"
#include "tools/AnalysisWindows.h"

namespace qbx {
namespace {

using test::AnalysisLog;
using test::At;

// The input keeps only the log's address, so the log must outlive the count: pass a named list,
// not a temporary.
AnalysisCountInput In(const QsoList& log, int dupeCount = 0) {
  AnalysisCountInput in;
  in.log = &log;
  in.dupeCount = dupeCount;
  return in;
}

// at() makes a missing row throw and fail the test instead of reading past the end.
std::vector<std::string> Row(const AnalysisGrid& g, std::size_t r) { return g.rows.at(r); }

TEST(AnalysisHourWindows, EmptyLogShowsLabelsAndZeroRowsWithoutHourColumns) {
  // Twelve area rows are the heading, areas 1 to 9, area 0 last, and Sum. The band grid has only
  // heading and Sum here, since a band without QSOs gets no row.
  const QsoList log;
  const AnalysisGrid area = AreaGrid(CountAreaQsos(In(log), true, kAnalysisAnyCode), "t");
  ASSERT_EQ(area.rows.size(), 12u);
  EXPECT_EQ(Row(area, 0), (std::vector<std::string>{"Area", "Sum"}));
  EXPECT_EQ(Row(area, 1), (std::vector<std::string>{"1", "0"}));
  EXPECT_EQ(Row(area, 10), (std::vector<std::string>{"0", "0"}));
  EXPECT_EQ(Row(area, 11), (std::vector<std::string>{"Sum", "0"}));

  const AnalysisGrid band = BandGrid(CountBandQsos(In(log)), false);
  ASSERT_EQ(band.rows.size(), 2u);
  EXPECT_EQ(Row(band, 1), (std::vector<std::string>{"Sum", "0"}));

  TableEntityLookup entities = TableEntityLookup::Standard();
  const AnalysisGrid cont = ContinentGrid(CountContinentQsos(In(log), entities, kAnalysisAnyCode), "t");
  ASSERT_EQ(cont.rows.size(), 9u);
  EXPECT_EQ(Row(cont, 7), (std::vector<std::string>{"AN", "0"}));
}

TEST(AnalysisHourWindows, HourColumnsFollowTheOriginAcrossMidnight) {
  const QsoList log = AnalysisLog({{"JA1AAA", kBand7, At(23, 40)},
                                   {"JA2AAA", kBand7, At(0, 10, 1)},
                                   {"JA3AAA", kBand21, At(23, 10)}});  // 30 minutes before the origin
  const AnalysisHourTable t = CountBandQsos(In(log));
  EXPECT_EQ(t.startHour, 23);
  const AnalysisGrid g = BandGrid(t, false);
  // The out-of-order QSO counts in the first column and sets the columns back to one.
  EXPECT_EQ(Row(g, 0), (std::vector<std::string>{"Band", "23", "Sum"}));
  // The 0:10 QSO fell in the second column, which is no longer shown, but the row's Sum still
  // holds it: 1 shown, 2 in all.
  EXPECT_EQ(Row(g, 1), (std::vector<std::string>{"7MHz", "1", "2"}));
  EXPECT_EQ(Row(g, 2), (std::vector<std::string>{"21MHz", "1", "1"}));
  EXPECT_EQ(Row(g, 3), (std::vector<std::string>{"Sum", "2", "3"}));
}

// In each case one QSO ends the count. It still raises the counter but enters no column, and the
// QSOs after it are not reached: with 10:00, 8:59 and 11:00 the counter is 2, one QSO is shown,
// and 11:00 opens no second column. INT64_MIN less the origin would overflow a signed 64-bit
// value, so the limit has to be tested without that subtraction.
TEST(AnalysisHourWindows, CountEnds) {
  struct Case {
    const char* name;
    QsoList log;
    int columns;
    std::int64_t counter;
    std::int64_t counted;  // sum of the shown column totals
  };
  QsoList longLog;
  // 101 QSOs an hour apart: the first 96 fill the columns, the 97th ends the count, and the last
  // four are never counted.
  for (int h = 0; h <= 100; ++h) longLog.push_back(test::MakeAnalysisQso({"JA1AAA", kBand7, At(10, 0) + h * 3600}));
  const Case cases[] = {
      {"61 minutes before the origin",
       AnalysisLog({{"JA1AAA", kBand7, At(10, 0)}, {"JA1BBB", kBand7, At(8, 59)}, {"JA1CCC", kBand7, At(11, 0)}}), 1, 2,
       1},
      {"96 hours and more", std::move(longLog), 96, 97, 96},
      // A damaged log's times at the ends of the 64-bit range end the count like any other.
      {"a time of INT64_MIN",
       AnalysisLog({{"JA1AAA", kBand7, At(10, 0)}, {"JA1BBB", kBand7, INT64_MIN}, {"JA1CCC", kBand7, At(11, 0)}}), 1,
       2, 1},
      {"a time of INT64_MAX",
       AnalysisLog({{"JA1AAA", kBand7, At(10, 0)}, {"JA1BBB", kBand7, INT64_MAX}, {"JA1CCC", kBand7, At(11, 0)}}), 1,
       2, 1},
      {"band code above 22",
       AnalysisLog({{"JA1AAA", kBand7, At(10, 0)}, {"JA1BBB", 23, At(11, 0)}, {"JA1CCC", kBand7, At(12, 0)}}), 1, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AnalysisHourTable t = CountBandQsos(In(c.log));
    EXPECT_EQ(t.hourColumns, c.columns);
    const AnalysisGrid g = BandGrid(t, false);
    const auto& sum = g.rows.back();
    EXPECT_EQ(sum.back(), std::to_string(c.counter));  // one above the counted QSOs
    std::int64_t shown = 0;
    // Skips the label in the first cell and the Sum in the last, leaving the hour columns.
    for (std::size_t i = 1; i + 1 < sum.size(); ++i) shown += std::stoll(sum[i]);
    EXPECT_EQ(shown, c.counted);
  }
}

TEST(AnalysisHourWindows, DupeRule) {
  const QsoList log = AnalysisLog({{"JA1AAA", kBand7, At(10, 0)}, {"JA1BBB", kBand7, At(10, 5), kModeCW, 1}});
  EXPECT_EQ(CountBandQsos(In(log, 0)).counter, 1);
  EXPECT_EQ(CountBandQsos(In(log, 0)).RowTotal(kBand7), 1);
  EXPECT_EQ(CountBandQsos(In(log, 1)).RowTotal(kBand7), 2);
  EXPECT_EQ(CountBandQsos(In(log, 2)).counter, 0);  // any other value lets none pass
}

TEST(AnalysisHourWindows, AreaKeys) {
  // With the flag true a 7K call belongs to area 1 whatever its digit; with it false the digit 3
  // decides.
  EXPECT_EQ(AnalysisAreaKey("7K3ABC", true), 1);
  EXPECT_EQ(AnalysisAreaKey("7K3ABC", false), 3);
  EXPECT_EQ(AnalysisAreaKey("JA0XYZ", true), 0);
  EXPECT_EQ(AnalysisAreaKey("DL2ABC", true), 2);
  EXPECT_EQ(AnalysisAreaKey("ABCDE", true), -1);
  // A call without digit is not counted but still gives the hour its column.
  const QsoList log = AnalysisLog({{"JA1AAA", kBand7, At(10, 0)}, {"ABCDE", kBand7, At(11, 0)}});
  const AnalysisHourTable t = CountAreaQsos(In(log), true, kAnalysisAnyCode);
  EXPECT_EQ(t.hourColumns, 2);
  EXPECT_EQ(t.RowTotal(1), 1);
  EXPECT_EQ(t.HourTotal(1), 0);
}

TEST(AnalysisHourWindows, BandChoice) {
  EXPECT_EQ(ChooseAnalysisBand(0, kBand14, false).filter, kAnalysisAnyCode);
  EXPECT_EQ(ChooseAnalysisBand(0, kBand14, false).text, J("全周波数"));
  EXPECT_EQ(ChooseAnalysisBand(1, kBand14, false).filter, kBand14);
  EXPECT_EQ(ChooseAnalysisBand(4, kBand14, false).text, "7MHz");
  // 0x10001 has 1 in its low 16 bits, so a key cut to 16 bits would wrongly pass as choice 1.
  for (int key : {-1, 25, 0x10001}) {
    const AnalysisBandChoice c = ChooseAnalysisBand(key, kBand14, false);
    EXPECT_EQ(c.filter, -1) << key;
    EXPECT_NE(c.text.find("?Freq"), std::string::npos);
  }
  const QsoList log = AnalysisLog({{"JA1AAA", kBand7, At(10, 0)}, {"JA1BBB", kBand21, At(11, 0)}});
  // The filter -1 matches no band, unlike kAnalysisAnyCode, which lets every band through.
  const AnalysisHourTable none = CountAreaQsos(In(log), true, -1);
  EXPECT_EQ(none.RowTotal(1), 0);
  EXPECT_EQ(none.hourColumns, 2);  // the columns still reach the last counted QSO
  EXPECT_EQ(CountAreaQsos(In(log), true, kBand21).RowTotal(1), 1);
}

TEST(AnalysisHourWindows, ContinentUnknownRowsAreShownNotCopied) {
  TableEntityLookup entities = TableEntityLookup::Standard();
  QsoList log = AnalysisLog({{"DL1ABC", kBand14, At(9, 0)}, {"W1AW", kBand14, At(9, 30)}});
  // These calls are on 7MHz while the count below is filtered to 14MHz, which shows that unknown
  // calls are gathered before the band filter matters.
  for (int i = 0; i < 7; ++i) log.push_back(test::MakeAnalysisQso({"QX" + std::to_string(i) + "A", kBand7, At(9, 40)}));
  const ContinentHourCount c = CountContinentQsos(In(log), entities, kBand14);
  EXPECT_EQ(c.unknown, 7);  // also those of other bands
  const AnalysisGrid g = ContinentGrid(c, "title");
  // Nine rows of counts, two message lines, then five rows that list the seven calls.
  ASSERT_EQ(g.rows.size(), 9u + 2u + 5u);
  EXPECT_EQ(g.rows[0].back(), "Error");
  EXPECT_EQ(g.rows[9].back(), "The following 7 callsigns are unknown continent(Unknown Entity)");
  EXPECT_EQ(g.rows[10].back(), "Please revice the file DXCCWW.MD");
  EXPECT_NE(g.rows[11].back().find("QX0A"), std::string::npos);
  // The error heading and messages belong to the grid on screen only; neither the text nor the CSV
  // may carry them.
  const std::string text = AnalysisText(AnalysisKind::kContinent, g);
  EXPECT_EQ(text.find("Error"), std::string::npos);
  EXPECT_EQ(text.find("DXCCWW"), std::string::npos);
  const std::string csv = AnalysisCsv(AnalysisKind::kContinent, g);
  EXPECT_EQ(csv.find("Error"), std::string::npos);

  QsoList one = AnalysisLog({{"QX1A", kBand7, At(9, 0)}});
  EXPECT_EQ(ContinentGrid(CountContinentQsos(In(one), entities, kAnalysisAnyCode), "t").rows[9].back(),
            "The following callsign is unknown continent(Unknown Entity)");
}

TEST(AnalysisHourWindows, TextAndCsvForms) {
  const QsoList log = AnalysisLog({{"JA1AAA", kBand7, At(21, 5)}, {"JA1BBB", kBand7, At(21, 15)}});
  const AnalysisGrid g = AreaGrid(CountAreaQsos(In(log), true, kAnalysisAnyCode), AreaWindowCaption(J("全周波数")));
  const std::string title = J("QSOデータの分析(エリア別QSO数) 全周波数");
  const std::string csvHead = "\"" + title + "\"\r\n\"Area\",\"21\",\"Sum\"\r\n\"1\",\"2\",\"2\"\r\n";
  // Only the start is compared; the zero rows of the other areas follow it.
  EXPECT_EQ(AnalysisCsv(AnalysisKind::kArea, g).substr(0, csvHead.size()), csvHead);
  // Cells are right-aligned: 7 characters for the area label, 5 for an hour, 6 for the Sum.
  const std::string textHead = title + "\r\n   Area   21   Sum\r\n      1    2     2\r\n";
  EXPECT_EQ(AnalysisText(AnalysisKind::kArea, g).substr(0, textHead.size()), textHead);
  const std::string band = AnalysisText(AnalysisKind::kBand, BandGrid(CountBandQsos(In(log)), false));
  // The band form differs: 8 characters for the label and 4 for an hour, with the Sum still 6.
  EXPECT_NE(band.find("\r\n    7MHz   2     2\r\n"), std::string::npos);
}

}  // namespace
}  // namespace qbx

// The sheet of the running contest from the scoring component and the log: the counts the
// log gives, the QTC counts of the contest tools, the continent counter (the log's by default)
// and the coefficient the formulas store in the component.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "../FakeScoringHost.h"
#include "fakes/FakeContestTools.h"
#include "platform/Cp932.h"
#include "scoring/ScoringComponent.h"
#include "scoring/windows/ScoreSheetSource.h"

namespace qbx {
namespace {

std::int64_t LocalTime(int day, int hour) {
  std::tm tm{};
  tm.tm_year = 126;
  tm.tm_mon = 7;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&tm));
}

class ScoreSheetSourceTest : public ::testing::Test {
 protected:
  FakeScoringHost host;
  ScoringComponent scoring{host, host.ini};
  FakeContestTools tools;
  QsoList log;

  void Add(BandCode band, ModeCode mode, const std::string& rcvd, int mark = 0, std::int64_t time = 0) {
    CQsoData q;
    q.SetCall("JA1ABC");
    q.SetBand(band);
    q.SetMode(mode);
    q.SetRcvd(rcvd);
    q.SetDupeFlag(mark);
    q.SetTime(time);
    log.push_back(q);
  }
  void Points(BandCode band, std::int64_t points, std::int64_t multi) {
    scoring.Totals().pointsOther[band] = points;
    scoring.Totals().multiCount[band] = multi;
  }
};

TEST_F(ScoreSheetSourceTest, ContinentContestsStoreTheCountMinusOneAsTheCoefficient) {
  host.contestNo = 89;
  Points(kBand14, 10, 3);
  struct Case {
    std::int64_t continents;
    const char* names;
    const char* line;
    int twice;
  };
  const Case cases[] = {{2, "AS EU ", "\r\nScore : 10x3x2=60点", 1},
                        {1, "AS ", "\r\nScore : 10x3=30点", 0},
                        {0, "", "\r\nScore : 10x3=30点", -1}};
  for (const Case& c : cases) {
    scoring.SetPointValues(scoring.Totals().pointValues, 7);
    const ScoreSheet sheet = BuildScoreSheetFromLog(scoring, log, tools, [&c](std::string& names) {
      names = c.names;
      return c.continents;
    });
    EXPECT_EQ(sheet.scoreLine, J(c.line)) << c.continents;
    EXPECT_EQ(sheet.note, c.names);
    EXPECT_EQ(scoring.PointTwice(), c.twice) << c.continents;
  }
  // Without a counter the log's entities are looked up (none is known to this host).
  scoring.SetPointValues(scoring.Totals().pointValues, 4);
  EXPECT_EQ(BuildScoreSheetFromLog(scoring, log, tools).note, "");
  EXPECT_EQ(scoring.PointTwice(), -1);
}

TEST_F(ScoreSheetSourceTest, OtherContestsLeaveTheCoefficient) {
  host.contestNo = 1;
  scoring.SetPointValues(scoring.Totals().pointValues, 1);
  Points(kBand7, 5, 2);
  Add(kBand7, kModeCW, "59913M");
  const ScoreSheet sheet = BuildScoreSheetFromLog(scoring, log, tools);
  EXPECT_EQ(sheet.lines.at(1), " 7MHz       1     5    2");
  EXPECT_EQ(sheet.scoreLine, J("\r\nScore : 5x2x2=20点"));
  EXPECT_EQ(scoring.PointTwice(), 1);
  EXPECT_TRUE(tools.calls.empty());
}

TEST_F(ScoreSheetSourceTest, BonusBandsCountTheCountedPrefecture23QsosOfTheLog) {
  host.contestNo = 159;
  Points(kBand7, 10, 3);
  Add(kBand7, kModeCW, "59923");
  Add(kBand14, kModeCW, "59923", 1);  // a dupe earns no bonus band
  Add(kBand21, kModeCW, "59925");
  const ScoreSheet sheet = BuildScoreSheetFromLog(scoring, log, tools);
  EXPECT_EQ(sheet.note, "7MHz ");
  EXPECT_EQ(sheet.scoreLine, J("\r\nScore : 10x3=30点"));
  EXPECT_EQ(scoring.PointTwice(), 0);
}

TEST_F(ScoreSheetSourceTest, LogWideCountsComeFromTheLogAndTheContestTools) {
  // Two local days; the day count leaves the days in the worked list.
  host.contestNo = 70;
  Points(kBand7, 10, 3);
  Add(kBand7, kModeCW, "59913", 0, LocalTime(1, 10));
  Add(kBand7, kModeCW, "59914", 0, LocalTime(1, 11));
  Add(kBand7, kModeCW, "59915", 1, LocalTime(2, 10));
  EXPECT_EQ(BuildScoreSheetFromLog(scoring, log, tools).scoreLine, J("\r\nScore : 10x3x2=60点"));
  EXPECT_EQ(scoring.Worked().list.Count(), 2);

  // Valid QSOs: those without the zero-point mark; the coefficient becomes their count less one.
  host.contestNo = 168;
  EXPECT_EQ(BuildScoreSheetFromLog(scoring, log, tools).scoreLine, J("\r\nScore : 10x3x2=60点"));
  EXPECT_EQ(scoring.PointTwice(), 1);

  // QTCs of the contest tools.
  host.contestNo = 164;
  tools.qtcs = 6;
  tools.receivedQtcLines = 4;
  const ScoreSheet wae = BuildScoreSheetFromLog(scoring, log, tools);
  EXPECT_EQ(wae.scoreLine, J("\r\nScore : (10+6)x9=144点"));
  EXPECT_EQ(wae.lines.at(wae.lines.size() - 3), " QTC              6 (RX:4 TX:2)");
  EXPECT_EQ(tools.calls, (std::vector<std::string>{"CountQtcs", "CountReceivedQtcLines"}));

  // Contest 18's rows count CW and phone QSOs of 28 MHz; the names follow the 1.8-MHz setting.
  host.contestNo = 18;
  log.clear();
  Add(kBand28, kModeCW, "599100");
  Add(kBand28, kModeSSB, "59100");
  Add(kBand28, kModeFM, "59100");
  Add(kBand28, kModeRTTY, "599100");
  const ScoreSheet arrl = BuildScoreSheetFromLog(scoring, log, tools);
  EXPECT_EQ(arrl.lines.at(1).substr(0, 13), " CW         1");
  EXPECT_EQ(arrl.lines.at(2).substr(0, 13), " Phone      2");
  EXPECT_EQ(arrl.q, 3);
}

}  // namespace
}  // namespace qbx

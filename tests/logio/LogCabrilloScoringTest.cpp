// The Cabrillo writer on the program's scoring component: the band totals after the recount,
// the claimed score made of them, the points column of contest 168 and the district column of
// contest 67 from the list files; without a component every answer is 0 or empty.
#include <gtest/gtest.h>

#include <string>

#include "logio/CabrilloWriter.h"
#include "logio/LogCabrilloScoring.h"
#include "scoring/EvaluatorRig.h"
#include "scoring/ScoringComponent.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

class LoggedHost : public TableScoringHost {
 public:
  QsoList* LogRecords() override { return &qsos; }
  QsoList qsos;
};

class LogCabrilloScoringTest : public ::testing::Test {
 protected:
  void Add(const char* call, BandCode band, ModeCode mode, const char* rcvd, int mark = 0) {
    CQsoData q;
    q.SetCall(call);
    q.SetBand(band);
    q.SetMode(mode);
    q.SetSent("599001");
    q.SetRcvd(rcvd);
    q.SetDupeFlag(mark);
    q.SetTime(test::UtcAt(2024, 11, 23, 0, 5));
    host.qsos.push_back(q);
  }
  void WriteList(const std::string& name, const std::string& text) { host.folder().Write(name, text); }
  void RecountAllBands() {
    for (int b = 0; b < kBandCount; ++b) cabrillo.RecalcBandPoints(static_cast<BandCode>(b));
  }

  LoggedHost host;
  ScoringComponent scoring{host, host.ini};
  LogCabrilloScoring cabrillo{[this]() -> const QsoList& { return host.qsos; }, &scoring};
};

TEST_F(LogCabrilloScoringTest, BandTotalsAndClaimedScoreFollowTheRecount) {
  host.LoadSettingsText("[PointPhone]\r\n7MHz=2\r\n[PointCW]\r\n7MHz=3\r\n14MHz=5\r\n");
  scoring.LoadPointSettings();
  host.contestNo = 119;  // the claimed score is the points alone
  Add("JA1AAA", kBand7, kModeCW, "599100");
  Add("JA1BBB", kBand7, kModeSSB, "59100");
  Add("JA1CCC", kBand14, kModeCW, "599100");
  Add("JA1DDD", kBand14, kModeCW, "599100", 1);  // marked: not counted
  RecountAllBands();
  EXPECT_EQ(cabrillo.BandTotal(kBand7).otherPoints, 3);
  EXPECT_EQ(cabrillo.BandTotal(kBand7).phonePoints, 2);
  EXPECT_EQ(cabrillo.BandTotal(kBand14).otherPoints, 5);
  EXPECT_EQ(CabrilloClaimedScore(119, 0, cabrillo), 10);
  EXPECT_EQ(cabrillo.CountValidQsos(), 3);

  // The multiplier counts the component keeps reach the writer as they are.
  BandScoreTotals& t = scoring.Totals();
  t.multiCount[kBand7] = 4;
  t.multiCount2[kBand7] = 3;
  t.multiCount[kBand14] = 1;
  t.multiTotalCw = 6;
  t.multiTotalPhone = 2;
  EXPECT_EQ(cabrillo.BandTotal(kBand7).multi1, 4);
  EXPECT_EQ(cabrillo.BandTotal(kBand7).multi2, 3);
  EXPECT_EQ(CabrilloClaimedScore(1, 0, cabrillo), 10 * 5);
  EXPECT_EQ(CabrilloClaimedScore(18, 0, cabrillo), 10 * 8);
  EXPECT_EQ(CabrilloClaimedScore(21, 0, cabrillo), 10 * 5 * 3);
  EXPECT_EQ(cabrillo.BandTotal(static_cast<BandCode>(kBandCount)).otherPoints, 0);  // no such band
}

TEST_F(LogCabrilloScoringTest, RecountStoresEachBandsMultipliersForTheClaimedScore) {
  host.LoadSettingsText("[PointCW]\r\n7MHz=1\r\n14MHz=1\r\n");
  scoring.LoadPointSettings();
  host.contestNo = 1;
  Add("JA1AAA", kBand7, kModeCW, "59910M");
  Add("JA2AAA", kBand7, kModeCW, "59920M");
  Add("JA3AAA", kBand14, kModeCW, "59910M");
  RecountAllBands();
  EXPECT_EQ(cabrillo.BandTotal(kBand7).multi1, 2);
  EXPECT_EQ(cabrillo.BandTotal(kBand14).multi1, 1);
  EXPECT_EQ(CabrilloClaimedScore(1, 0, cabrillo), 3 * 3);
}

TEST_F(LogCabrilloScoringTest, VoltaPointsAndRsgbDistrictsFromTheListFiles) {
  std::string numbers;
  for (int i = 1; i <= 40; ++i) numbers += std::to_string(i * 10) + (i % 8 ? " " : "\r\n");
  WriteList("VoltaRTTY.md", numbers);
  WriteList("RSGB.md", "LN KT\r\n");
  host.contestNo = 168;
  struct Volta { const char* call; BandCode band; const char* rcvd; int points; };
  const Volta volta[] = {
      {"DL1ABC", kBand14, "599 12", 120},
      {"DL1ABC", kBand3R5, "599-12", 240},  // far station on a low band: twice
      {"DL1ABC", kBand14, "59912", 0},       // no separator: no zone
      {"JA1ABC", kBand14, "599 40", 400},
  };
  for (const Volta& v : volta)
    EXPECT_EQ(cabrillo.ScoreQsoVoltaRtty(v.call, v.band, v.rcvd), v.points) << v.call << " " << v.rcvd;

  host.contestNo = 67;
  EXPECT_EQ(cabrillo.CheckRsgbDistrict("005KT"), "KT");
  EXPECT_EQ(cabrillo.CheckRsgbDistrict("005ZZ"), "");
  EXPECT_EQ(cabrillo.CheckRsgbDistrict(""), "");

  // The columns the writer builds of them.
  CabrilloOptions o;
  o.callsign = "OWNCALL";
  CQsoData q;
  q.SetCall("G3ABC");
  q.SetMode(kModeCW);
  q.SetBand(kBand14);
  q.SetSent("59925");
  q.SetRcvd("59905LN");
  q.SetTime(test::UtcAt(2024, 11, 23, 0, 5));
  EXPECT_NE(CabrilloQsoLine(o, 67, q, cabrillo).find(" G3ABC         599  005 LN"), std::string::npos);
  host.contestNo = 168;
  q.SetCall("DL1ABC");
  q.SetMode(kModeRTTY);
  q.SetSent("599001 05");
  q.SetRcvd("599001 12");
  EXPECT_NE(CabrilloQsoLine(o, 168, q, cabrillo).find("  120"), std::string::npos) << CabrilloQsoLine(o, 168, q, cabrillo);
}

TEST_F(LogCabrilloScoringTest, OperatingDaysAndBonusBandsFromTheLog) {
  EXPECT_EQ(cabrillo.CountOperatingDays(), 0);
  EXPECT_EQ(cabrillo.CountBonusBands(), 0);
  // 00:30 JST on 2 March is still 1 March in UTC: one local day, two UTC days.
  for (std::int64_t t : {test::LocalAt(2024, 3, 2, 0, 30), test::LocalAt(2024, 3, 2, 10, 0),
                         test::LocalAt(2023, 3, 2, 10, 0)}) {  // same day a year before: the key has no year
    Add("JA1AAA", kBand7, kModeCW, "59923");
    host.qsos.back().SetTime(t);
  }
  EXPECT_EQ(cabrillo.CountOperatingDays(), 1);
  EXPECT_EQ(cabrillo.CountOperatingDaysUtc(), 2);
  // Prefecture 23 on 7 MHz; a dupe on 14 MHz and 23 only inside the report do not count.
  Add("JA2BBB", kBand14, kModeCW, "59923", 1);
  Add("JA2CCC", kBand21, kModeSSB, "2399");
  Add("JA2DDD", kBand21, kModeSSB, "5923");
  EXPECT_EQ(cabrillo.CountBonusBands(), 2);
}

// The worked continents come from the counter the program links (a fake here): contest 89's
// factor, 0 while none is linked.
TEST_F(LogCabrilloScoringTest, WorkedContinentsFromTheLinkedCounter) {
  host.contestNo = 89;
  BandScoreTotals& t = scoring.Totals();
  t.pointsOther[kBand14] = 10;
  t.multiCount[kBand14] = 2;
  EXPECT_EQ(cabrillo.CountWorkedContinents(), 0);
  EXPECT_EQ(CabrilloClaimedScore(89, 0, cabrillo), 0);
  int asked = 0;
  cabrillo.SetWorkedContinents([&asked]() -> std::int64_t {
    ++asked;
    return 4;
  });
  EXPECT_EQ(CabrilloClaimedScore(89, 0, cabrillo), 10 * 2 * 4);
  EXPECT_EQ(asked, 1);
}

TEST(LogCabrilloScoringWithoutComponent, AnswersNothing) {
  QsoList log;
  CQsoData q;
  q.SetRemarks("[QTC 1]");
  log.push_back(q);
  LogCabrilloScoring cabrillo([&log]() -> const QsoList& { return log; }, nullptr);
  cabrillo.RecalcBandPoints(kBand7);
  EXPECT_EQ(cabrillo.BandTotal(kBand7).otherPoints, 0);
  EXPECT_EQ(cabrillo.Contest18CwMultipliers(), 0);
  EXPECT_EQ(cabrillo.ScoreQsoVoltaRtty("DL1ABC", kBand14, "599 12"), 0);
  EXPECT_EQ(cabrillo.CheckRsgbDistrict("005KT"), "");
  EXPECT_EQ(cabrillo.CountValidQsos(), 1);
  EXPECT_EQ(cabrillo.CountQtcs(), 1);
}

}  // namespace
}  // namespace qbx

// The multiplier check on entry: the dispatcher's routes and the JARL prefecture- and
// city-number checks, on small list fixtures (pref.md of the words W0 .. W62, one city of
// prefectures 13 and 23).
#include <gtest/gtest.h>

#include "DomesticListFixture.h"
#include "FakeScoringHost.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "scoring/ExchangeCheckDispatch.h"
#include "scoring/ScoringComponent.h"

namespace qbx {
namespace {

class ExchangeCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string words;
    for (int i = 0; i < 63; ++i) words += "W" + std::to_string(i) + "\n";
    WriteDomesticList(host, "pref.md", words);
    WriteDomesticList(host, "13jccg.md", "1301 Chiyoda\n");
    WriteDomesticList(host, "23jccg.md", "2301 Otsu\n");
  }

  ExchangeCheck Check(int contest, const std::string& rcvd, BandCode band = kBand7, const std::string& call = "JA1ABC",
                      const std::string& sent = "599011") {
    host.contestNo = contest;
    return scoring.CheckExchangeDispatch(band, kModeCW, call, rcvd, sent, 0);
  }
  std::int64_t Count(BandCode band = kBand7) const { return scoring.Totals().multiCount[band]; }

  FakeScoringHost host;
  ScoringComponent scoring{host, host.ini};
};

TEST_F(ExchangeCheckTest, ContestsWithoutACheckClearTheBoxOthersKeepIt) {
  for (int contest : {0, 115, 255}) {
    host.multiStatus = "old";
    host.multiError = 1;
    host.bearing = 90;
    const ExchangeCheck r = Check(contest, "59913");
    EXPECT_EQ(r.result, 1) << contest;
    EXPECT_EQ(host.multiStatus, "") << contest;
    EXPECT_EQ(host.multiError, 0) << contest;
    EXPECT_EQ(host.bearing, -1) << contest;
  }
  host.multiStatus = "old";
  const ExchangeCheck r = Check(119, "59913");
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.fixedStation, 0);
  EXPECT_EQ(r.clubStation, 0);
  EXPECT_EQ(host.multiStatus, "old");
}

TEST_F(ExchangeCheckTest, KagoshimaRefusesTwoStationsFromOutsideWithABox) {
  host.multiStatus = "old";
  host.box.Answer(IDOK);
  const ExchangeCheck r = Check(140, "599431", kBand7, "JA1ABC", "599011");
  EXPECT_EQ(r.result, -1);
  ASSERT_EQ(host.box.shown().size(), 1u);
  EXPECT_EQ(host.box.shown()[0].text, J("県外局同士のQSOは無効です\r\n登録する場合はShift+Enterを押してください"));
  EXPECT_EQ(host.box.shown()[0].flags, static_cast<unsigned>(MB_OK));
  EXPECT_EQ(host.multiStatus, "old");
}

TEST_F(ExchangeCheckTest, KcwaMarksAClubStationWhateverItsCheckGives) {
  EXPECT_EQ(Check(25, "599100", kBand7, "JA1YAA").clubStation, 1);
  EXPECT_EQ(Check(25, "599100", kBand7, "JA1ABC").clubStation, 0);
}

struct PrefCase {
  int contest;
  const char* rcvd;
  int result;
  const char* text;  // UTF-8; the box as it ends
  int count;         // the band's multiplier count after
  int oldRule = 0;
};

TEST_F(ExchangeCheckTest, PrefectureNumberCheck) {
  const PrefCase cases[] = {
      {121, "59913", 0, "NEWﾏﾙﾁ13 W25です", 1},
      {121, "599013", -1, "ﾏﾙﾁの桁数が不正です", 0},
      {121, "5991010", -1, "ﾏﾙﾁの桁数が不正です", 0},
      {121, "599101", 0, "NEWﾏﾙﾁ101 W0です", 1},
      {121, "59949", 0, "NEWﾏﾙﾁ49 W61です", 1},
      {1, "59913", -1, "電力記号が不正です", 0},
      {1, "599", -1, "ﾏﾙﾁが入力されていないか不正です", 0},
      {1, "5991M", -1, "Error! Can't find multi 1", 0},
      {1, "59949M", -1, "Error! Can't find multi 49", 0},
      {1, "59949M", 0, "NEWﾏﾙﾁ49 W61です", 1, 1},
      {124, "59910P", 0, "NEWﾏﾙﾁ10 W22です", 1},
      {124, "59910", -1, "ﾏﾙﾁが入力されていないか不正です", 0},
      {124, "59910X", -1, "ﾏﾙﾁが入力されていないか不正です", 0},
  };
  for (const PrefCase& c : cases) {
    scoring.ClearBandScores();
    host.multiStatus = "old";
    host.multiError = 0;
    host.beeps = 0;
    host.oldRule = c.oldRule;
    const ExchangeCheck r = Check(c.contest, c.rcvd);
    const std::string where = std::to_string(c.contest) + " " + c.rcvd;
    EXPECT_EQ(r.result, c.result) << where;
    EXPECT_EQ(host.multiStatus, J(c.text)) << where;
    EXPECT_EQ(Count(), c.count) << where;
    EXPECT_EQ(host.multiError, c.result == -1 ? 1 : 0) << where;
    EXPECT_EQ(host.beeps, c.result == -1 ? 1 : 0) << where;
  }
}

TEST_F(ExchangeCheckTest, AWorkedPrefectureShowsOnlyWhenAsked) {
  scoring.Worked().flags.numberWorked[25] = 0;
  host.multiStatus = "old";
  EXPECT_EQ(Check(121, "59913").result, 1);
  EXPECT_EQ(host.multiStatus, "old");
  EXPECT_EQ(Count(), 0);
  host.settings.currentData.DispNoNewMulti = 1;
  EXPECT_EQ(Check(121, "59913").result, 1);
  EXPECT_EQ(host.multiStatus, "13 W25");
  // Nothing the check does adds a key or clears a flag: the same answer twice.
  EXPECT_EQ(scoring.Worked().flags.numberWorked[24], 1);
  EXPECT_EQ(Check(121, "59912").result, 0);
  EXPECT_EQ(Check(121, "59912").result, 0);
  EXPECT_EQ(scoring.Worked().flags.numberWorked[24], 1);
}

struct CityCase {
  int contest;
  const char* rcvd;
  BandCode band;
  int result;
  const char* text;
  int beeps;
};

TEST_F(ExchangeCheckTest, CityNumberCheckAndTheRoutesBetweenTheTwo) {
  const CityCase cases[] = {
      {4, "5991301M", kBand7, 0, "ﾏﾙﾁ1301 Chiyodaは NEW です", 0},
      {4, "5991301", kBand7, -1, "電力記号が不正です", 1},
      {4, "5994801M", kBand7, -1, "ﾏﾙﾁ4801が見つかりません", 1},
      {157, "599130101", kBand7, -1, "ﾏﾙﾁ130101行政区は無効です", 1},
      // The prefecture check fails silently: only the city check speaks.
      {12, "5991301", kBand7, 0, "ﾏﾙﾁ1301 Chiyodaは NEW です", 0},
      {12, "59999", kBand7, -1, "ﾏﾙﾁ99が見つかりません", 1},
      {51, "5992301", kBand7, 0, "ﾏﾙﾁ2301 Otsuは NEW です", 0},
      {159, "5992301", kBand7, 0, "ﾏﾙﾁ2301 Otsuは NEW です", 0},
      {139, "5992301", kBand7, 0, "ﾏﾙﾁ2301 Otsuは NEW です", 0},
      {139, "59913M", kBand7, 0, "NEWﾏﾙﾁ13 W25です", 0},
      {2, "5991301M", kBand2400, 0, "ﾏﾙﾁ1301 Chiyodaは NEW です", 0},
      {2, "59913M", kBand1200, 0, "NEWﾏﾙﾁ13 W25です", 0},
      {11, "5991301", kBand1200, 0, "ﾏﾙﾁ1301 Chiyodaは NEW です", 0},
      {11, "59913", 11, 0, "NEWﾏﾙﾁ13 W25です", 0},
  };
  for (const CityCase& c : cases) {
    scoring.ClearBandScores();
    host.multiStatus = "old";
    host.multiError = 0;
    host.beeps = 0;
    const ExchangeCheck r = Check(c.contest, c.rcvd, c.band);
    const std::string where = std::to_string(c.contest) + " " + c.rcvd;
    EXPECT_EQ(r.result, c.result) << where;
    EXPECT_EQ(host.multiStatus, J(c.text)) << where;
    EXPECT_EQ(host.beeps, c.beeps) << where;
    EXPECT_EQ(Count(c.band), c.result == 0 ? 1 : 0) << where;
  }
}

TEST_F(ExchangeCheckTest, AWorkedCityEmptiesTheBoxInTheContestsThatFallBackToIt) {
  scoring.Worked().list.AddWorkedMulti("1301");
  host.multiStatus = "old";
  host.multiError = 1;
  EXPECT_EQ(Check(12, "5991301").result, 1);
  EXPECT_EQ(host.multiStatus, "");
  EXPECT_EQ(host.multiError, 0);
  host.multiStatus = "old";
  EXPECT_EQ(Check(4, "5991301M").result, 1);
  EXPECT_EQ(host.multiStatus, "old");
}

TEST_F(ExchangeCheckTest, ALogBegunIn1997OrEarlierDropsTheOldExchangesLastThreeCharacters) {
  struct Case { int year; const char* text; int result; };
  for (const Case& c : {Case{1997, "ﾏﾙﾁ1301 Chiyodaは NEW です", 0}, Case{1998, "ﾏﾙﾁ1301001が見つかりません", -1}}) {
    TimeFields f{};
    f.year = c.year;
    f.month = 6;
    f.day = 1;
    f.hour = 12;
    CQsoData q;
    q.SetCall("JA1ABC");
    q.SetTime(LocalFieldsToInstant(f));
    QsoList log{q};
    host.log = &log;
    EXPECT_EQ(Check(35, "5991301001").result, c.result) << c.year;
    EXPECT_EQ(host.multiStatus, J(c.text)) << c.year;
    host.log = nullptr;
  }
  // A short prefecture number stays whole in such a log (contest 1).
  TimeFields f{};
  f.year = 1996;
  f.month = 6;
  f.day = 1;
  CQsoData q;
  q.SetTime(LocalFieldsToInstant(f));
  QsoList log{q};
  host.log = &log;
  EXPECT_EQ(Check(1, "59913M").result, 0);
  EXPECT_EQ(host.multiStatus, J("NEWﾏﾙﾁ13 W25です"));
  host.log = nullptr;
}

TEST_F(ExchangeCheckTest, EveryContestNumberHasOneRow) {
  EXPECT_STREQ(ExchangeCheckRowOf(121).name, "CheckMultiPrefectureNumber");
  EXPECT_STREQ(ExchangeCheckRowOf(4).name, "CheckMultiCityNumber");
  EXPECT_EQ(ExchangeCheckRowOf(255).fn, nullptr);
}

}  // namespace
}  // namespace qbx

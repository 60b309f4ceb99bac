// The registrars of the worked-multiplier list, driven through the registration of a logged
// QSO and the per-band recount: the keys each family stores and refuses, the second key, the
// messages, the entity and prefix rules, the Field Day city rules, the day counters, and that
// logging QSO by QSO leaves the same worked state and points as a recount.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "DxRuleFixture.h"
#include "platform/Cp932.h"
#include "scoring/RegistrationTable.h"
#include "scoring/ScoreDispatchTable.h"
#include "scoring/ScoringComponent.h"
#include "scoring/registrars/DayCounters.h"

namespace qbx {
namespace {

class RegistrarHost : public DxScoringHost {
 public:
  RegistrarHost() {
    table.Add("KL", "KL", 3, "NA", "01", "01").Add("KH6", "KH6", 3, "OC", "31", "61");
    table.Add("PJ2", "PJ2", 3, "SA", "09", "11");
  }
  QsoList* LogRecords() override { return &log; }
};

// Local time (the tests run under TZ=Asia/Tokyo) of a day and hour.
std::int64_t Local(int year, int month, int day, int hour, int minute = 0) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&tm));
}

struct Qso {
  const char* call;
  const char* rcvd;
  ModeCode mode = kModeCW;
  BandCode band = kBand14;
  std::int64_t time = 0;
  const char* sent = "";
  bool dupe = false;
};

class ListRegistrarsTest : public ::testing::Test {
 protected:
  RegistrarHost host;
  ScoringComponent scoring{host, host.ini};

  void SetUp() override { host.settings.freqModeLim.Switch.fill(1); }

  void Contest(int n) { host.contestNo = n; }

  // The QSO appended to the log and registered as logging does.
  void Log(const Qso& q) {
    CQsoData d;
    d.SetCall(q.call);
    d.SetRcvd(q.rcvd);
    d.SetSent(q.sent);
    d.SetMode(q.mode);
    d.SetBand(q.band);
    d.SetTime(q.time ? q.time : Local(2026, 8, 1, 10));
    d.SetDupeFlag(q.dupe ? 1 : 0);
    host.log.push_back(d);
    if (!q.dupe) scoring.RegisterQsoMulti(q.mode, q.band, q.rcvd, q.call, q.sent, d.GetTime());
  }

  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    const WorkedMultiList& list = scoring.Worked().list;
    for (int i = 0; i < list.Count(); ++i) keys.emplace_back(list.Key(i));
    return keys;
  }
};

using Strings = std::vector<std::string>;

// A misspelt name in a registration row would leave its contests on the silent stand-in.
TEST(RegistrarNames, EveryStepTheRowsNameIsBuilt) {
  for (const RegistrationRow& row : RegistrationRows()) {
    for (const std::vector<RuleCall>* calls : {&row.steps, &row.secondPass}) {
      for (const RuleCall& c : *calls) {
        const std::string_view name = c.name;
        const bool built = name.starts_with("ScoreQso") ? FindBuiltEvaluator(name) != nullptr
                                                        : FindBuiltRegistrar(name) != nullptr;
        EXPECT_TRUE(built) << name << " (contest " << row.contests.front() << ")";
      }
    }
  }
  EXPECT_NE(FindBuiltDayCounter("CountOperatingDays"), nullptr);
  EXPECT_NE(FindBuiltDayCounter("CountOperatingDaysUtc"), nullptr);
}

TEST_F(ListRegistrarsTest, SameKeyOnceAndAgainOnAnotherBand) {
  Contest(19);  // the entity
  Log({"DL1ABC", "599", kModeCW, kBand14});
  Log({"DL2ABC", "599", kModeCW, kBand14});
  EXPECT_EQ(Keys(), Strings{"DL"});
  Log({"DL1ABC", "599", kModeCW, kBand21});
  scoring.RecalcBandPoints(kBand21);
  EXPECT_EQ(Keys(), Strings{"DL"});
  scoring.RecalcBandPoints(kBand7);
  EXPECT_TRUE(Keys().empty());
}

TEST_F(ListRegistrarsTest, FullListDropsFurtherKeysSilently) {
  Contest(149);
  for (int i = 0; i < 2001; ++i) {
    const std::string call = "K" + std::to_string(1000 + i);
    scoring.RegisterQsoMulti(kModeCW, kBand14, "599", call, "", 0);
  }
  EXPECT_EQ(scoring.Worked().list.Count(), 2000);
  EXPECT_EQ(host.multiStatus, "");
}

// The keys a single logged QSO leaves in the list of its band.
struct KeyCase {
  int contest;
  const char* call;
  const char* rcvd;
  ModeCode mode;
  BandCode band;
  Strings keys;
};

class RegisteredKeys : public ListRegistrarsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(RegisteredKeys, OfOneQso) {
  const KeyCase& c = GetParam();
  Contest(c.contest);
  Log({c.call, c.rcvd, c.mode, c.band});
  EXPECT_EQ(Keys(), c.keys) << c.contest << " " << c.call << " " << c.rcvd;
}

INSTANTIATE_TEST_SUITE_P(
    Families, RegisteredKeys,
    ::testing::Values(
        // exactly four digits after the report
        KeyCase{174, "K1ABC", "5991234", kModeCW, kBand14, {"1234"}},
        KeyCase{174, "K1ABC", "599123", kModeCW, kBand14, {}},
        KeyCase{174, "K1ABC", "599123A", kModeCW, kBand14, {}},
        // a four-character grid square as typed
        KeyCase{194, "JA1ABC", "PM95", kModeCW, kBand50, {"PM95"}},
        KeyCase{194, "JA1ABC", "pm95", kModeCW, kBand50, {}},
        KeyCase{194, "JA1ABC", "PM9", kModeCW, kBand50, {}},
        KeyCase{194, "JA1ABC", "PS95", kModeCW, kBand50, {}},
        // the second word after the report
        KeyCase{185, "JA1ABC", "599ABC", kModeCW, kBand14, {}},
        KeyCase{185, "JA1ABC", "599ABC DEF", kModeCW, kBand14, {"DEF"}},
        // the call's first three characters
        KeyCase{34, "JA1ABC", "599", kModeCW, kBand14, {"JA1"}},
        // the leading number, two characters at least
        KeyCase{13, "JA1ABC", "59910012M", kModeCW, kBand430, {"10012"}},
        KeyCase{13, "JA1ABC", "5991", kModeCW, kBand430, {}},
        // one to three digits
        KeyCase{223, "JA1ABC", "59912", kModeCW, kBand14, {"12"}},
        KeyCase{223, "JA1ABC", "5991234", kModeCW, kBand14, {}},
        // entities: contest 18 leaves out the W/VE-like entities, 133 K and VE, 78 takes only
        // the North American list, a maritime mobile gives none
        KeyCase{18, "KL7ABC", "599AK", kModeCW, kBand28, {}},
        KeyCase{18, "DL1ABC", "599123", kModeCW, kBand28, {"DL"}},
        KeyCase{133, "K1ABC", "599CT", kModeRTTY, kBand14, {}},
        KeyCase{133, "VE3ABC", "599ON", kModeRTTY, kBand14, {}},
        KeyCase{133, "DL1ABC", "599123", kModeRTTY, kBand14, {"DL"}},
        KeyCase{78, "K1ABC", "BOB NH", kModeCW, kBand14, {}},
        KeyCase{78, "XE1ABC", "JUAN DF", kModeCW, kBand14, {"XE"}},
        KeyCase{19, "DL1ABC/MM", "599", kModeCW, kBand14, {}},
        KeyCase{19, "DL1ABC", "599", kModeCW, kBand14, {"DL"}},
        // WPX prefixes; contest 193 only from South America
        KeyCase{10, "K1ABC", "599001", kModeCW, kBand14, {"K1"}},
        KeyCase{10, "JA1ABC/3", "599001", kModeCW, kBand14, {"JA3"}},
        KeyCase{193, "PY2ABC", "599001", kModeCW, kBand14, {"PY2"}},
        KeyCase{193, "K1ABC", "599001", kModeCW, kBand14, {}},
        // city numbers: the old-exchange rule only for the contests that keep it
        KeyCase{4, "JA1ABC", "5991001M", kModeCW, kBand7, {"1001"}},
        KeyCase{4, "JA1ABC", "599", kModeCW, kBand7, {}},
        // the call itself
        KeyCase{162, "DL1ABC", "599", kModeCW, kBand14, {"DL1ABC"}}));

TEST_F(ListRegistrarsTest, SecondKeyStandsOnItsOwn) {
  Contest(225);  // the entity with one blank, then the WPX-style prefix
  Log({"YB0ABC", "-10", kModeFT8, kBand14});
  EXPECT_EQ(Keys(), (Strings{"YB ", "YB0"}));
  // The first key already worked: the second is still stored.
  Log({"YB1ABC", "-10", kModeFT8, kBand14});
  EXPECT_EQ(Keys(), (Strings{"YB ", "YB0", "YB1"}));
}

// Australian Shires: a listed shire counts once per mode group; one the list does not hold
// (refused at entry, yet logged or imported) and one listed with '*' are no multiplier.
TEST_F(ListRegistrarsTest, AustralianShiresRegisterOnlyListedShires) {
  host.WriteList("VK_shire.md", "SYD Sydney City\r\nOLD *Old Shire\r\n");
  Contest(118);
  Log({"VK2ABC", "59SYD", kModeSSB});
  Log({"VK2ABD", "599SYD", kModeCW});
  Log({"VK2ABE", "599XYZ", kModeCW});
  Log({"VK2ABF", "599OLD", kModeCW});
  EXPECT_EQ(Keys(), (Strings{"SYDc", "SYDs"}));
}

TEST_F(ListRegistrarsTest, CallHeadReportsShortCallsAndKeepsTheErrorFlag) {
  Contest(34);
  for (int flag : {0, 1}) {
    host.multiError = flag;
    host.beeps = 0;
    Log({"JA", "599"});
    EXPECT_EQ(host.multiStatus, "Error! Can't find multi from JA");
    EXPECT_EQ(host.multiError, flag);
    EXPECT_EQ(host.beeps, 1);
    EXPECT_TRUE(Keys().empty());
  }
}

TEST_F(ListRegistrarsTest, PrefixContestsScoreAsTheirRulesSay) {
  Contest(193);
  host.log.clear();
  Log({"PY2ABC", "599001", kModeCW, kBand14});
  Log({"K1ABC", "599002", kModeCW, kBand14});
  scoring.RecalcBandPoints(kBand14);
  EXPECT_EQ(scoring.Totals().pointsOther[kBand14], 2);  // one point each, wherever from
  EXPECT_EQ(Keys(), Strings{"PY2"});
}

TEST_F(ListRegistrarsTest, FieldDayCityNeedsAPortableStationWithinTheHours) {
  Contest(64);
  host.oldRule = 1;  // the fixed-station rule applies to logs of the old rules
  host.settings.currentData.FdayFixError = 1;
  Log({"JA1ABC", "5991001", kModeCW, kBand2400, Local(2026, 8, 1, 9)});
  EXPECT_EQ(host.multiStatus, J("固定局とのQSOは無効です"));
  EXPECT_TRUE(Keys().empty());
  Log({"JA1ABC/1", "5991001", kModeCW, kBand2400, Local(2026, 8, 1, 9)});
  EXPECT_EQ(Keys(), Strings{"1001"});

  host.settings.currentData.FdayMorning = 1;
  host.multiStatus.clear();
  host.multiError = 0;
  Log({"JA2ABC/2", "5992001", kModeCW, kBand2400, Local(2026, 8, 1, 5, 59)});
  EXPECT_EQ(host.multiStatus, J("モーニング部門 6～12時以外無効"));
  EXPECT_EQ(host.multiError, 1);
  EXPECT_EQ(Keys(), Strings{"1001"});
}

TEST_F(ListRegistrarsTest, OldExchangeLogsLoseTheirLastThreeCharacters) {
  Contest(4);
  Log({"JA1ABC", "5991001001ABC", kModeCW, kBand7, Local(1997, 8, 1, 10)});
  // CutAfterLeadingDigits keeps "5991001001"; the report goes, then the old tail.
  EXPECT_EQ(Keys(), Strings{"1001"});
  scoring.ResetWorkedMultis();
  host.log.front().SetTime(Local(1998, 1, 1, 10));
  scoring.RegisterQsoMulti(kModeCW, kBand7, "5991001", "JA1ABC", "", 0);
  EXPECT_EQ(Keys(), Strings{"1001"});
  scoring.ResetWorkedMultis();
  // A number no city list can hold (no prefecture 00) is no multiplier.
  scoring.RegisterQsoMulti(kModeCW, kBand7, "5990012", "JA1ABC", "", 0);
  EXPECT_TRUE(Keys().empty());
}

TEST_F(ListRegistrarsTest, DayCountersCountDistinctDatesWithoutTheYear) {
  QsoList log;
  auto add = [&](std::int64_t t) {
    CQsoData d;
    d.SetTime(t);
    log.push_back(d);
  };
  WorkedMultiList list;
  list.SetSecondMultiCount(5);
  EXPECT_EQ(CountOperatingDays(log, list), 0);
  EXPECT_EQ(list.Count(), 0);
  add(Local(2026, 3, 1, 10));
  add(Local(2026, 3, 2, 8));  // still 1 March in UTC
  EXPECT_EQ(CountOperatingDays(log, list), 2);
  EXPECT_EQ(list.Key(0), "3/1");
  EXPECT_EQ(CountOperatingDaysUtc(log, list), 1);
  add(Local(2025, 3, 1, 10));  // the same month and day a year earlier
  EXPECT_EQ(CountOperatingDays(log, list), 2);
  EXPECT_EQ(list.SecondMultiCount(), 5);
}

TEST_F(ListRegistrarsTest, OperatingDaysAreTheMultipliersOfContest70) {
  Contest(70);
  Log({"JA1ABC", "599", kModeCW, kBand28, Local(2026, 3, 1, 10)});
  Log({"JA1ABD", "599", kModeCW, kBand50, Local(2026, 3, 2, 10)});
  EXPECT_EQ(Keys(), (Strings{"3/1", "3/2"}));
}

TEST_F(ListRegistrarsTest, BonusBandsCountCountedQsosOfPrefecture23) {
  QsoList log;
  auto add = [&](BandCode band, ModeCode mode, const char* rcvd, bool dupe) {
    CQsoData d;
    d.SetBand(band);
    d.SetMode(mode);
    d.SetRcvd(rcvd);
    d.SetDupeFlag(dupe ? 1 : 0);
    log.push_back(d);
  };
  add(kBand7, kModeCW, "59923001", false);
  add(kBand14, kModeCW, "59923002", true);
  add(kBand21, kModeSSB, "5923003", false);
  add(kBand28, kModeCW, "59924001", false);
  std::string text;
  const auto ssbOff = [](ModeCode mode, BandCode) { return mode == kModeSSB ? 1 : 0; };
  EXPECT_EQ(CountBonusBands(log, text, false, ssbOff), 1);
  EXPECT_EQ(text, std::string(BandText(kBand7, false)) + " ");
  log.clear();
  EXPECT_EQ(CountBonusBands(log, text, false, ssbOff), 0);
  EXPECT_EQ(text, "");
}

// Logging QSO by QSO leaves the worked keys and the band's points that a recount gives.
struct GoldenLog {
  int contest;
  BandCode band;
  std::vector<Qso> qsos;
  Strings keys;
};

class LiveEqualsRecount : public ListRegistrarsTest, public ::testing::WithParamInterface<GoldenLog> {};

TEST_P(LiveEqualsRecount, SameKeysAndPoints) {
  const GoldenLog& g = GetParam();
  Contest(g.contest);
  host.band = g.band;
  for (const Qso& q : g.qsos) {
    Log(q);
    if (!q.dupe) {
      const ScoreResult r = scoring.ScoreLoggedQso(q.mode, q.band, q.rcvd, q.call, q.sent);
      (void)r;
    }
  }
  const Strings live = Keys();
  const std::int64_t livePoints = scoring.Totals().pointsOther[g.band] + scoring.Totals().pointsPhone[g.band];
  scoring.RecalcBandPoints(g.band);
  EXPECT_EQ(live, g.keys) << g.contest;
  EXPECT_EQ(Keys(), g.keys) << g.contest;
  EXPECT_EQ(scoring.Totals().pointsOther[g.band] + scoring.Totals().pointsPhone[g.band], livePoints) << g.contest;
}

INSTANTIATE_TEST_SUITE_P(
    Families, LiveEqualsRecount,
    ::testing::Values(
        GoldenLog{19, kBand14, {{"DL1ABC", "599"}, {"DL2ABC", "599"}, {"K1ABC", "599"}}, {"DL", "K"}},
        GoldenLog{10, kBand14, {{"K1ABC", "599001"}, {"K1ABD", "599002"}, {"DL1ABC", "599003"}}, {"DL1", "K1"}},
        GoldenLog{4, kBand14, {{"JA1ABC", "5991001"}, {"JA1ABD", "5991001"}, {"JA2ABC", "5992001"}}, {"1001", "2001"}},
        GoldenLog{174, kBand14, {{"K1ABC", "5991234"}, {"K1ABD", "599123"}}, {"1234"}},
        GoldenLog{194,
                  kBand50,
                  {{"JA1ABC", "PM95", kModeCW, kBand50},
                   {"JA1ABD", "QM06", kModeCW, kBand50},
                   {"JA1ABE", "pm95", kModeCW, kBand50}},
                  {"PM95", "QM06"}},
        GoldenLog{149, kBand14, {{"K1ABC", "599"}, {"K1ABC", "599", kModeCW, kBand14, 0, "", true}}, {"K1ABC"}}));

}  // namespace
}  // namespace qbx

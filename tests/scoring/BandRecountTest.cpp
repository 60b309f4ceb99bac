// Registration of a logged QSO and the per-band recount, with recording registrars and
// evaluators: the counted-QSO test, the fields each row hands over, the band splits and the
// number-then-city rules, the tally shapes, the contests with their own behaviour, and a
// recount that always gives the same answer.
#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "FakeScoringHost.h"
#include "contest/ContestSetupTable.h"
#include "scoring/ScoringComponent.h"

namespace qbx {
namespace {

class RecountHost : public FakeScoringHost {
 public:
  QsoList* LogRecords() override { return &log; }
  void RefreshAllWindows() override { ++refreshes; }
  void ShowWaitCursor(bool on) override { cursor.push_back(on); }
  int OldRuleFlag() const override { return oldRule; }
  void QsosMarkedByRecount() override {
    ++marksReported;
    startupsRun.push_back(log.size());
  }

  QsoList log;
  int refreshes = 0;
  std::vector<bool> cursor;
  int oldRule = 0;
  int marksReported = 0;
  std::vector<std::size_t> startupsRun;
};

// One call of a registrar or evaluator as the fake saw it.
struct Call {
  std::string name;
  unsigned fields;
  std::string call, rcvd, sent;
  ModeCode mode;
  BandCode band;
  bool operator==(const Call&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Call& c) {
  return os << c.name << "(" << c.fields << ") " << c.call << " " << c.rcvd << " " << c.sent << " m" << int(c.mode)
            << " b" << int(c.band);
}

// Local time of a day in August 2026 (the tests run under one fixed time zone).
std::int64_t LocalTime(int hour, int minute) {
  std::tm tm{};
  tm.tm_year = 126;
  tm.tm_mon = 7;
  tm.tm_mday = 1;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&tm));
}

class BandRecountTest : public ::testing::Test {
 protected:
  RecountHost host;
  ScoringComponent scoring{host, host.ini};
  std::vector<Call> calls;
  std::map<std::string, int> results;          // what a registrar answers, by name
  std::map<std::string, std::int64_t> points;  // what it writes

  void Record(const std::string& name) {
    scoring.SetRegistrar(name, [this, name](RegistrarContext& ctx, RegistrarInput& in, std::int64_t& p) {
      calls.push_back({name, in.fields, in.call, in.rcvd, in.sent, in.mode, in.band});
      if (points.count(name)) p = points[name];
      if (!in.call.empty() && name != "RegisterMultiWpx") ctx.worked.list.AddWorkedMulti(in.call);
      return results.count(name) ? results[name] : 0;
    });
  }
  void RecordEvaluator(const std::string& name) {
    scoring.SetNamedEvaluator(name, [this, name](ScoringContext&, EvaluatorInput& in, EvaluatorOutput& out) {
      calls.push_back({name, 0, std::string(in.call), in.rcvd, in.sent, in.mode, in.band});
      out.points = points.count(name) ? points[name] : 0;
    });
  }
  void Add(const std::string& call, BandCode band, ModeCode mode, const std::string& rcvd, int mark = 0,
           const std::string& sent = "599", std::int64_t time = 0) {
    CQsoData q;
    q.SetCall(call);
    q.SetBand(band);
    q.SetMode(mode);
    q.SetRcvd(rcvd);
    q.SetSent(sent);
    q.SetDupeFlag(mark);
    q.SetTime(time);
    host.log.push_back(q);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> n;
    for (const Call& c : calls) n.push_back(c.name);
    return n;
  }
  std::vector<std::string> Rcvds() const {
    std::vector<std::string> n;
    for (const Call& c : calls) n.push_back(c.rcvd);
    return n;
  }
  std::int64_t Phone(BandCode b) const { return scoring.Totals().pointsPhone[b]; }
  std::int64_t Other(BandCode b) const { return scoring.Totals().pointsOther[b]; }
};

TEST_F(BandRecountTest, EmptyLogAndContestZero) {
  host.contestNo = 1;
  scoring.Totals().pointsPhone[kBand7] = 9;
  scoring.Worked().list.AddWorkedMulti("13");
  scoring.Worked().flags.numberWorked[3] = 0;
  scoring.RecalcBandPoints(kBand7);
  EXPECT_EQ(Phone(kBand7), 0);
  EXPECT_EQ(Other(kBand7), 0);
  EXPECT_EQ(scoring.Worked().list.Count(), 0);
  for (int f : scoring.Worked().flags.numberWorked) EXPECT_EQ(f, 1);
  EXPECT_EQ(host.cursor, (std::vector<bool>{true, false}));

  host.contestNo = 0;
  Add("JA1ABC", kBand7, kModeCW, "59913M");
  scoring.Totals().pointsPhone[kBand7] = 5;
  scoring.Totals().pointsOther[kBand7] = 7;
  scoring.Worked().list.AddWorkedMulti("13");
  scoring.RecalcBandPoints(kBand7);
  EXPECT_EQ(scoring.Worked().list.Count(), 0);
  EXPECT_EQ(Phone(kBand7), 5);
  EXPECT_EQ(Other(kBand7), 7);
  scoring.RegisterQsoMulti(kModeCW, kBand7, "59913M", "JA1ABC", "599", 0);
  EXPECT_EQ(host.refreshes, 1);
  EXPECT_EQ(scoring.Worked().list.Count(), 0);
}

TEST_F(BandRecountTest, CountedQsosOfTheBandAreRegisteredAndEarnTheirModeClassValue) {
  host.LoadSettingsText("[PointPhone]\r\n7MHz=2\r\n[PointCW]\r\n7MHz=3\r\n14MHz=3\r\n[FreqModeLim]\r\nSAVE=1\r\nFT8=0\r\n");
  scoring.LoadPointSettings();
  host.contestNo = 1;
  Record("RegisterMultiJaNumber");
  Add("JA1AAA", kBand7, kModeCW, "59913M");
  Add("JA1BBB", kBand7, kModeSSB, "5920H");
  Add("JA1CCC", kBand7, kModeCW, "59913L");
  Add("JA1DDD", kBand7, kModeCW, "59925M", 1);
  Add("JA1EEE", kBand7, kModeFT8, "59926M");
  Add("JA1FFF", kBand14, kModeCW, "59930M");
  scoring.RecalcBandPoints(kBand7);
  EXPECT_EQ(Rcvds(), (std::vector<std::string>{"59913M", "5920H", "59913L"}));
  for (const Call& c : calls) {
    EXPECT_EQ(c.fields, qso_field::kExchange | qso_field::kMode);
    EXPECT_EQ(c.call, "");  // not handed
  }
  EXPECT_EQ(calls[1].mode, kModeSSB);
  EXPECT_EQ(Other(kBand7), 6);
  EXPECT_EQ(Phone(kBand7), 2);
  calls.clear();
  scoring.RecalcBandPoints(kBand14);
  EXPECT_EQ(Rcvds(), (std::vector<std::string>{"59930M"}));
  EXPECT_EQ(Other(kBand14), 3);
  EXPECT_EQ(Other(kBand7), 6);  // another band's totals stay

  calls.clear();
  scoring.RegisterQsoMulti(kModeFT8, kBand7, "59926M", "JA1EEE", "599", 0);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(host.refreshes, 1);
  scoring.RegisterQsoMulti(kModeCW, kBand7, "59927M", "JA1GGG", "59910M", 0);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].rcvd, "59927M");
  EXPECT_EQ(host.refreshes, 2);
}

TEST_F(BandRecountTest, WorkingCopiesKeepToTheirByteLimits) {
  host.contestNo = 20;  // RegisterMultiHiroshimaWas (exchange, mode)
  Record("RegisterMultiHiroshimaWas");
  host.contestNo = 24;  // RegisterMultiNaraVuhf (exchange, call, mode)
  Record("RegisterMultiNaraVuhf");
  const std::string longText(40, '7');
  scoring.RegisterQsoMulti(kModeCW, kBand50, longText, std::string(25, 'A'), "", 0);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].rcvd.size(), 29u);
  EXPECT_EQ(calls[0].call.size(), 19u);
  // A double-byte character across the limit is left out whole.
  calls.clear();
  scoring.RegisterQsoMulti(kModeCW, kBand50, std::string(28, '1') + "\x93\x8c", "JA1ABC", "", 0);
  EXPECT_EQ(calls.at(0).rcvd, std::string(28, '1'));
}

TEST_F(BandRecountTest, NumberAndCityRulesAreTheSameOnLoggingAndInTheTally) {
  Record("RegisterMultiJaNumber");
  Record("RegisterMultiCityNumber");
  struct Case {
    int contest;
    std::string rcvd;
    int numberResult;
    std::vector<std::string> expected;
  };
  const std::string N = "RegisterMultiJaNumber", C = "RegisterMultiCityNumber";
  for (const Case& c : std::vector<Case>{
           {12, "5991301", -1, {N, C}},
           {12, "59913", 0, {N}},
           {12, "59913", 1, {N}},
           {51, "5992301", 0, {N, C}},
           {52, "5991301", -1, {N, C}},
           {51, "59913M", 0, {N}},
           {139, "5992301", 0, {C}},
           {159, "5992301", -1, {C}},
           {139, "59913M", -1, {N}},
       }) {
    host.contestNo = c.contest;
    results[N] = c.numberResult;
    host.log.clear();
    calls.clear();
    scoring.RegisterQsoMulti(kModeCW, kBand7, c.rcvd, "JA1ABC", "599", 0);
    EXPECT_EQ(Names(), c.expected) << c.contest << " " << c.rcvd << " logging";
    calls.clear();
    Add("JA1ABC", kBand7, kModeCW, c.rcvd);
    scoring.RecalcBandPoints(kBand7);
    EXPECT_EQ(Names(), c.expected) << c.contest << " " << c.rcvd << " tally";
  }
}

TEST_F(BandRecountTest, BandSplitsAreTheSameOnLoggingAndInTheTally) {
  for (const char* n : {"RegisterMultiJaNumber", "RegisterMultiCityNumber", "RegisterMultiFieldDayNumber",
                        "RegisterMultiFieldDayCity"})
    Record(n);
  struct Case {
    int contest;
    BandCode band;
    const char* expected;
  };
  for (const Case& c : {Case{2, kBand1200, "RegisterMultiJaNumber"}, Case{2, kBand2400, "RegisterMultiCityNumber"},
                        Case{2, kBand248G, "RegisterMultiCityNumber"}, Case{11, kBand136K, "RegisterMultiJaNumber"},
                        Case{11, kBand1200, "RegisterMultiCityNumber"}, Case{11, kBand430, "RegisterMultiJaNumber"},
                        Case{64, kBand136K, "RegisterMultiFieldDayNumber"},
                        Case{64, kBand2400, "RegisterMultiFieldDayCity"}}) {
    host.contestNo = c.contest;
    host.log.clear();
    calls.clear();
    scoring.RegisterQsoMulti(kModeCW, c.band, "5991301M", "JA1ABC/1", "599", LocalTime(10, 0));
    EXPECT_EQ(Names(), std::vector<std::string>{c.expected}) << c.contest << " band " << int(c.band);
    calls.clear();
    Add("JA1ABC/1", c.band, kModeCW, "5991301M", 0, "599", LocalTime(10, 0));
    scoring.RecalcBandPoints(c.band);
    EXPECT_EQ(Names(), std::vector<std::string>{c.expected}) << c.contest << " band " << int(c.band) << " tally";
  }
}

TEST_F(BandRecountTest, TallyShapes) {
  // All-log registration: the zero-point QSO of another band is handed over, only the band's
  // counted QSOs score.
  host.contestNo = 187;
  Record("RegisterMultiDigiFest");
  points["RegisterMultiDigiFest"] = 4;
  Add("K1ABC", kBand14, kModeCW, "5991", 1);
  Add("K2ABC", kBand7, kModeCW, "5992");
  Add("K3ABC", kBand7, kModeCW, "5993", 1);
  scoring.RecalcBandPoints(kBand7);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].rcvd, "5991");  // K1ABC's, on 14 MHz with mark 1
  EXPECT_EQ(Other(kBand7), 4);

  // All bands, counted QSOs only.
  host.contestNo = 150;
  Record("RegisterMultiBartg");
  calls.clear();
  Add("K4ABC", kBand14, kModeCW, "5994");
  scoring.RecalcBandPoints(kBand7);
  std::vector<std::string> seen;
  for (const Call& c : calls) seen.push_back(c.call);
  EXPECT_EQ(seen, (std::vector<std::string>{"K2ABC", "K4ABC"}));

  // The call as key: every call of the log, the band value for the band's counted QSOs.
  host.contestNo = 149;
  scoring.Totals().pointValues = UniformPointTables(2);
  scoring.RecalcBandPoints(kBand7);
  EXPECT_EQ(scoring.Worked().list.Count(), 4);
  int index = 0;
  EXPECT_EQ(scoring.Worked().list.FindWorkedMulti(index, "K1ABC"), -1);
  EXPECT_EQ(Other(kBand7), 2);
  scoring.RegisterQsoMulti(kModeCW, kBand7, "5995", "K5ABC", "", 0);
  EXPECT_EQ(scoring.Worked().list.FindWorkedMulti(index, "K5ABC"), -1);

  // One point per QSO, whatever the values (on one of the contest's bands).
  host.contestNo = 15;
  Add("K6ABC", kBand50, kModeCW, "5996");
  scoring.Totals().pointValues = UniformPointTables(5);
  scoring.RecalcBandPoints(kBand50);
  EXPECT_EQ(Other(kBand50), 1);
}

TEST_F(BandRecountTest, FixedPointRules) {
  struct Case {
    int contest;
    std::string call;
    BandCode band;
    ModeCode mode;
    std::string rcvd;
    std::int64_t points;
  };
  host.folder().Write("XPOstn.md", "QX1ZZ 5\r\n");
  for (const Case& c : std::vector<Case>{
           {26, "QX0ZZ", kBand7, kModeCW, "599", 3},    {27, "QX1ZZ/0", kBand7, kModeCW, "599", 3},
           {26, "QX1ZZ", kBand7, kModeCW, "599", 1},    {117, "JA1A", kBand7, kModeCW, "599S", 2},
           {117, "JA1A", kBand7, kModeCW, "599X", 1},   {117, "JA1A", kBand7, kModeCW, "599A", 0},
           {117, "JA1A", kBand7, kModeCW, "", 0},       {246, "JA1A", kBand2400, kModeCW, "5991301", 20},
           {246, "JA1A", kBand144, kModeSSB, "591301", 1}, {246, "JA1A", kBand10G, kModeSSB, "591301", 15},
           {3, "QX1ZZ", kBand7, kModeCW, "599", 5},     {3, "QX2ZZ", kBand7, kModeCW, "599", 1},
       }) {
    host.contestNo = c.contest;
    host.log.clear();
    Add(c.call, c.band, c.mode, c.rcvd);
    scoring.RecalcBandPoints(c.band);
    EXPECT_EQ(Other(c.band) + Phone(c.band), c.points) << c.contest << " " << c.call << " " << c.rcvd;
  }
}

TEST_F(BandRecountTest, TwoPassesRegisterBothAndKeepTheSecondPassTotals) {
  for (const char* n : {"RegisterMultiEntity", "RegisterMultiCqZone", "RegisterMultiCqWw"}) Record(n);
  points["RegisterMultiCqWw"] = 3;
  host.contestNo = 17;
  Add("K1ABC", kBand7, kModeCW, "5995");
  Add("K2ABC", kBand7, kModeCW, "5994");
  scoring.RecalcBandPoints(kBand7);
  EXPECT_EQ(Names(), (std::vector<std::string>{"RegisterMultiEntity", "RegisterMultiEntity", "RegisterMultiCqZone",
                                               "RegisterMultiCqZone"}));
  EXPECT_EQ(Other(kBand7), 2);
  calls.clear();
  host.contestNo = 7;
  scoring.RecalcBandPoints(kBand7);
  EXPECT_EQ(Names(), (std::vector<std::string>{"RegisterMultiCqWw", "RegisterMultiCqWw", "RegisterMultiCqZone",
                                               "RegisterMultiCqWw", "RegisterMultiCqZone", "RegisterMultiCqWw"}));
  EXPECT_EQ(Other(kBand7), 6);
  calls.clear();
  scoring.RegisterQsoMulti(kModeCW, kBand7, "5993", "K3ABC", "", 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"RegisterMultiCqWw", "RegisterMultiCqZone"}));
  EXPECT_EQ(calls[0].fields, qso_field::kCall);
  EXPECT_EQ(calls[1].fields, qso_field::kExchange | qso_field::kMode);
}

TEST_F(BandRecountTest, ContestsWithTheirOwnBehaviour) {
  scoring.Totals().pointValues = UniformPointTables(2);
  // 119: no multipliers, the band value per QSO.
  host.contestNo = 119;
  Add("JA1AAA", kBand7, kModeCW, "599");
  scoring.Worked().keylessCount = 4;
  scoring.RegisterQsoMulti(kModeCW, kBand7, "599", "JA1AAA", "599", 0);
  EXPECT_EQ(scoring.Worked().keylessCount, 0);
  scoring.RecalcBandPoints(kBand7);
  EXPECT_EQ(scoring.Worked().keylessCount, 0);
  EXPECT_EQ(Other(kBand7), 2);

  // 248 and 254: count 1 with a counted QSO on the band, 0 without; the evaluator's points.
  RecordEvaluator("ScoreQsoJlrsHina");
  points["ScoreQsoJlrsHina"] = 7;
  host.contestNo = 248;
  scoring.RecalcBandPoints(kBand7);
  EXPECT_EQ(scoring.Worked().keylessCount, 1);
  EXPECT_EQ(Other(kBand7), 7);
  EXPECT_EQ(scoring.Worked().list.Count(), 0);
  scoring.RecalcBandPoints(kBand14);
  EXPECT_EQ(scoring.Worked().keylessCount, 0);
  scoring.RegisterQsoMulti(kModeCW, kBand14, "599", "JA1BBB", "599", 0);
  EXPECT_EQ(scoring.Worked().keylessCount, 1);

  // 199: the evaluator on the exchange without its report, count 1, no key.
  RecordEvaluator("ScoreQsoAegeanRtty");
  host.contestNo = 199;
  calls.clear();
  scoring.RecalcBandPoints(kBand14);
  scoring.RegisterQsoMulti(kModeRTTY, kBand14, "599123", "SV1ABC", "599", 0);
  EXPECT_EQ(scoring.Worked().keylessCount, 1);
  EXPECT_EQ(scoring.Worked().list.Count(), 0);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].rcvd, "123");
  EXPECT_EQ(calls[0].call, "SV1ABC");

  // 211: only Japanese calls are registered.
  Record("RegisterMultiJaNumber");
  host.contestNo = 211;
  host.log.clear();
  calls.clear();
  Add("JA1ABC", kBand7, kModeCW, "59913Y");
  Add("W1AW", kBand7, kModeCW, "599Y");
  scoring.RecalcBandPoints(kBand7);
  scoring.RegisterQsoMulti(kModeCW, kBand7, "599Y", "W1AW", "599", 0);
  scoring.RegisterQsoMulti(kModeCW, kBand7, "59913Y", "JA1ABC", "599", 0);
  std::vector<std::string> seen;
  for (const Call& c : calls) seen.push_back(c.rcvd);
  EXPECT_EQ(seen, (std::vector<std::string>{"59913Y", "59913Y"}));

  // 16: logging hands an empty call, the tally the QSO's.
  Record("RegisterMultiUserContestPoints");
  host.contestNo = 16;
  calls.clear();
  scoring.RegisterQsoMulti(kModeCW, kBand7, "59913", "JA1ABC", "599", 0);
  scoring.RecalcBandPoints(kBand7);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].call, "");
  EXPECT_EQ(calls[0].fields, qso_field::kExchange | qso_field::kCall | qso_field::kMode);
  EXPECT_EQ(calls[1].call, "JA1ABC");
  EXPECT_EQ(calls[2].call, "W1AW");

  // 101: logging recounts the band (not summed) and keeps keys registered before.
  Record("RegisterMultiYamanashi");
  points["RegisterMultiYamanashi"] = 3;
  host.contestNo = 101;
  host.log.clear();
  scoring.RecalcBandPoints(kBand7);
  scoring.Worked().list.AddWorkedMulti("EARLIER");
  for (const char* call : {"JA1AAA", "JA1BBB", "JA1CCC"}) {
    Add(call, kBand7, kModeCW, "599");
    scoring.RegisterQsoMulti(kModeCW, kBand7, "599", call, "599", 0);
  }
  EXPECT_EQ(Other(kBand7), 9);
  int index = 0;
  EXPECT_EQ(scoring.Worked().list.FindWorkedMulti(index, "EARLIER"), -1);
  scoring.RecalcBandPoints(kBand7);
  EXPECT_EQ(Other(kBand7), 9);
  EXPECT_EQ(scoring.Worked().list.FindWorkedMulti(index, "EARLIER"), 0);

  // 70 and 122: the day counter runs after registering and after the walk.
  int days = 0;
  scoring.SetDayCounter("CountOperatingDaysUtc", [&days](RegistrarContext&, const QsoList&) { ++days; });
  host.contestNo = 122;
  scoring.RegisterQsoMulti(kModeCW, kBand7, "599", "JA1AAA", "599", 0);
  scoring.RecalcBandPoints(kBand7);
  EXPECT_EQ(days, 2);
}

TEST_F(BandRecountTest, Arrl10mCountsOneSidePerEntryMode) {
  scoring.Totals().pointValues = UniformPointTables(2);
  Record("RegisterMultiEntity");
  Record("RegisterMultiArrl10mState");
  host.contestNo = 18;
  Add("K1CW", kBand28, kModeCW, "599CT");
  Add("K2SSB", kBand28, kModeSSB, "59NY");
  Add("K3FM", kBand28, kModeFM, "59MA");
  Add("K4RY", kBand28, kModeRTTY, "599ME");
  Add("K5DUP", kBand28, kModeSSB, "59ME", 1);
  scoring.Totals().multiTotalCw = 5;
  scoring.Totals().multiTotalPhone = 6;

  host.mode = kModeCW;
  scoring.RecalcBandPoints(kBand28);
  EXPECT_EQ(Other(kBand28), 2);
  EXPECT_EQ(scoring.Totals().multiTotalCw, 0);
  EXPECT_EQ(scoring.Totals().multiTotalPhone, 6);
  ASSERT_EQ(Names(), (std::vector<std::string>{"RegisterMultiEntity", "RegisterMultiArrl10mState"}));
  EXPECT_EQ(calls[0].call, "K1CW");
  EXPECT_EQ(calls[1].rcvd, "599CT");

  for (ModeCode m : {kModeSSB, kModeFM, kModeAM}) {
    host.mode = m;
    scoring.RecalcBandPoints(kBand28);
    EXPECT_EQ(Phone(kBand28), 4) << int(m);  // SSB and FM together
    EXPECT_EQ(Other(kBand28), 2) << int(m);
    EXPECT_EQ(scoring.Totals().multiTotalPhone, 0);
  }
  // RTTY changes nothing, worked state included.
  scoring.Worked().list.AddWorkedMulti("KEPT");
  host.mode = kModeRTTY;
  calls.clear();
  scoring.RecalcBandPoints(kBand28);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(scoring.Worked().list.Count(), 3);
  // The start-up's passes over the modes 0-4, in any order, leave both sides.
  for (ModeCode m : {4, 3, 2, 1, 0}) {
    host.mode = static_cast<ModeCode>(m);
    scoring.RecalcBandPoints(kBand28);
  }
  EXPECT_EQ(Other(kBand28), 2);
  EXPECT_EQ(Phone(kBand28), 4);
}

TEST_F(BandRecountTest, FieldDaySkipsFixedStationsAndQsosOutsideTheMorning) {
  host.LoadSettingsText("[CurrentData]\r\nFdayFixError=1\r\nFdayMorning=1\r\n[Point]\r\ntwice=0\r\n");
  scoring.LoadPointSettings();
  host.oldRule = 1;
  host.contestNo = 64;
  Record("RegisterMultiFieldDayNumber");
  Add("QQ1ABC", kBand7, kModeCW, "59913M", 0, "599", LocalTime(10, 0));
  Add("QQ1ABC/1", kBand7, kModeCW, "59913M", 0, "599", LocalTime(10, 0));
  Add("QQ2XYZ/2", kBand7, kModeCW, "59920M", 0, "599", LocalTime(5, 59));
  scoring.RecalcBandPoints(kBand7);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].call, "QQ1ABC/1");
  EXPECT_EQ(calls[0].fields, qso_field::kExchange | qso_field::kCall | qso_field::kMode | qso_field::kTime);
  EXPECT_EQ(Other(kBand7), 1);
}

TEST_F(BandRecountTest, WelcomePartyMarksQsosBetweenTwoWStationsOnce) {
  host.contestNo = 250;
  Add("JA1AAA", kBand7, kModeCW, "12W", 0, "05W");
  Add("JA1BBB", kBand7, kModeCW, "12W", 0, "W");
  Add("JA1CCC", kBand7, kModeCW, "12HW", 0, "05W");
  Add("JA1DDD", kBand7, kModeCW, "", 0, "05W");
  scoring.Totals().pointsOther[kBand7] = 8;
  scoring.RecalcBandPoints(kBand7);
  std::vector<int> marks;
  for (const CQsoData& q : host.log) marks.push_back(q.GetDupeFlag());
  EXPECT_EQ(marks, (std::vector<int>{1, 1, 0, 0}));
  EXPECT_EQ(host.marksReported, 1);
  EXPECT_EQ(Other(kBand7), 8);
  scoring.RecalcBandPoints(kBand7);
  EXPECT_EQ(host.marksReported, 1);
}

// The WPX contests take their prefixes from the counted QSOs of every band only: a dupe, a
// QSO with a failed serial (both mark 1) and a QSO the output limit leaves out bring none.
TEST_F(BandRecountTest, WpxPrefixesComeFromCountedQsosOnly) {
  Record("RegisterMultiWpx");
  points["RegisterMultiWpx"] = 3;
  Add("K1ABC", kBand14, kModeCW, "599001");
  Add("K1ABC", kBand14, kModeCW, "599002", 1);
  Add("VP2E/W1AW", kBand14, kModeCW, "599ABC", 1);
  Add("DL1ABC", kBand7, kModeCW, "599003");
  for (int contest : {10, 68, 86, 193}) {
    host.contestNo = contest;
    for (int round = 0; round < 2; ++round) {
      calls.clear();
      scoring.RecalcBandPoints(kBand14);
      std::vector<std::string> seen;
      for (const Call& c : calls) seen.push_back(c.call);
      EXPECT_EQ(seen, (std::vector<std::string>{"K1ABC", "DL1ABC"})) << contest;
      EXPECT_EQ(Other(kBand14), 3) << contest;
    }
  }
}

// The bands a contest uses: those its band rule leaves where they are (136 kHz only without
// a rule), without the WARC bands in the contests whose sponsors leave them out.
TEST(ContestBands, TheBandRulesRangeWithoutTheLeftOutWarcBands) {
  struct Case {
    int contest;
    BandCode band;
    bool counts;
  };
  const Case cases[] = {
      {0, kBand136K, true},  {0, kBand10G, true},    {7, kBand28, true},     {7, kBand50, false},
      {7, kBand136K, false}, {8, kBand1R9, true},    {1, kBand50, true},     {1, kBand144, false},
      {2, kBand50, true},    {2, kBand28, false},    {2, kBand136K, false},  {2, kBand248G, true},
      {18, kBand28, true},   {18, kBand14, false},   {42, kBand7, true},     {42, kBand430, true},
      {42, kBand3R5, false}, {42, kBand1200, false}, {25, kBand1R9, true},   {25, kBand14, false},
      {6, kBand1200, true},  {6, kBand2400, false},  {123, kBand1R9, true},  {123, kBand3R5, false},
      {76, kBand21, true},   {76, kBand14, false},   {76, kBand2400, true},  {246, kBand136K, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ContestUsesBand(c.contest, c.band), c.counts) << c.contest << " band " << c.band;
}

// A QSO on a band the contest does not use (a WARC band its sponsor leaves out, or a band
// outside its band rule) scores nothing and registers nothing, on logging and in the tally
// (twice, the same); the same QSO on a contest band, or in a contest that uses the WARC
// bands, scores by the rules.
TEST_F(BandRecountTest, BandsTheContestDoesNotUseScoreNothing) {
  struct Case {
    int contest;
    BandCode band;
    bool counts;
  };
  const Case cases[] = {
      {7, kBand18, false}, {7, kBand14, true}, {10, kBand10, false}, {9, kBand24, false},
      {1, kBand10, false}, {1, kBand7, true},  {4, kBand18, false},  {8, kBand18, true},
      {7, kBand50, false}, {1, kBand144, false}, {18, kBand14, false}, {18, kBand28, true},
  };
  scoring.Totals().pointValues = UniformPointTables(2);
  for (const RegistrationRow& row : RegistrationRows()) {
    for (const RuleCall& rc : row.steps) {
      Record(rc.name);
      points[rc.name] = 2;
    }
  }
  for (const Case& c : cases) {
    const std::string label = std::to_string(c.contest) + " band " + std::to_string(c.band);
    EXPECT_EQ(ContestUsesBand(c.contest, c.band), c.counts) << label;
    host.contestNo = c.contest;
    host.log.clear();
    scoring.Totals().pointsOther.fill(0);  // a contest of one band leaves other bands' totals
    scoring.Totals().pointsPhone.fill(0);
    Add("JA1ABC", c.band, kModeCW, "59910");
    for (int round = 0; round < 2; ++round) {
      calls.clear();
      scoring.RecalcBandPoints(c.band);
      EXPECT_EQ(calls.empty(), !c.counts) << label;
      EXPECT_EQ(Other(c.band), c.counts ? 2 : 0) << label;
    }
    calls.clear();
    scoring.RegisterQsoMulti(kModeCW, c.band, "59910", "JA1ABC", "599", 0);
    EXPECT_EQ(calls.empty(), !c.counts) << label;
  }
}

// ALL JA: a number the prefecture list does not hold (the registrar refuses it) scores nothing
// in the tally, also from an imported QSO with mark 0; a listed number earns the band value.
// Recounted twice, the same.
TEST_F(BandRecountTest, UnlistedPrefectureNumbersScoreNothing) {
  struct Case {
    int registrarResult;
    std::int64_t points;
  };
  Record("RegisterMultiJaNumber");
  scoring.Totals().pointValues = UniformPointTables(2);
  host.contestNo = 1;
  Add("JA1ABC", kBand7, kModeCW, "59999M");
  for (const Case& c : {Case{-1, 0}, Case{0, 2}}) {
    results["RegisterMultiJaNumber"] = c.registrarResult;
    for (int round = 0; round < 2; ++round) {
      scoring.RecalcBandPoints(kBand7);
      EXPECT_EQ(Other(kBand7), c.points) << c.registrarResult;
    }
  }
}

// Every contest recounted twice with the same log: the same totals, the same registrars.
TEST_F(BandRecountTest, RecountingTwiceGivesTheSameAnswer) {
  std::vector<std::string> names;
  for (const RegistrationRow& row : RegistrationRows()) {
    for (const RuleCall& c : row.steps) names.push_back(c.name);
    for (const RuleCall& c : row.secondPass) names.push_back(c.name);
  }
  for (const std::string& n : names) {
    if (n.starts_with("ScoreQso")) RecordEvaluator(n);
    else Record(n);
    points[n] = 2;
  }
  Add("JA1AAA", kBand7, kModeCW, "59913M");
  Add("JA1BBB", kBand7, kModeSSB, "5920H");
  Add("W1AW", kBand7, kModeCW, "599CT", 1);
  Add("JA1CCC", kBand14, kModeFM, "5910");
  Add("JA1DDD", kBand7, kModeFM, "59W", 0, "W");
  Add("JA1EEE", kBand7, kModeRTTY, "599123");
  for (int contest = 1; contest <= 254; ++contest) {
    if (contest == 250) continue;  // its first recount marks QSOs (tested above)
    // The contest's own scoring rule as a stand-in too: a real rule without its list file
    // would switch the contest off and the second recount would see contest 0.
    scoring.SetEvaluator(contest, [](ScoringContext&, EvaluatorInput&, EvaluatorOutput& out) { out.points = 2; });
    host.contestNo = contest;
    for (ModeCode m : {kModeCW, kModeSSB, kModeFM, kModeRTTY}) {
      host.mode = m;
      calls.clear();
      scoring.RecalcBandPoints(kBand7);
      const std::vector<Call> first = calls;
      const auto phone = Phone(kBand7), other = Other(kBand7);
      calls.clear();
      scoring.RecalcBandPoints(kBand7);
      EXPECT_EQ(calls, first) << contest << " mode " << int(m);
      EXPECT_EQ(Phone(kBand7), phone) << contest << " mode " << int(m);
      EXPECT_EQ(Other(kBand7), other) << contest << " mode " << int(m);
    }
  }
}

}  // namespace
}  // namespace qbx

// The registrars of the fixed multiplier sets and the three rules that register their own
// state, province or zone: the flags they clear, the messages with and without the error
// colour, the name tables, and a log writer's walk followed by the restoring recount.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "DxRuleFixture.h"
#include "contest/StateTables.h"
#include "platform/Cp932.h"
#include "scoring/ScoringComponent.h"
#include "scoring/registrars/StateZoneRules.h"

namespace qbx {
namespace {

// Sends received exchanges through RegisterQsoMulti and reads what they leave behind: cleared
// flags, keys in the worked list, counts, and the status text with its error flag. A flag starts
// at 1 and goes to 0 when its number, zone or name is worked. Register empties the box before a
// call, but worked multipliers build up within a test until ResetWorkedMultis. Some tests call a
// rule function directly, to choose its registerOption or to see its points. The last tests cover
// the name tables, whose order gives the flags their positions.
class FixedSetHost : public DxScoringHost {
 public:
  FixedSetHost() { table.Add("KL", "KL", 3, "NA", "01", "01").Add("KH6", "KH6", 3, "OC", "31", "61"); }
  QsoList* LogRecords() override { return &log; }
};

std::int64_t Local(int year, int month, int day, int hour, int minute = 0) {
  std::tm tm{};
  // std::tm counts years from 1900 and months from 0, so August 2026 is stored as 126 and 7.
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  // A negative value lets mktime work out whether daylight saving time applies on that date.
  tm.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&tm));
}

// Gives -1 for a name that is not in the table. The tests turn the result into an array index
// unchecked, so ask only for names the table holds.
int Row(std::span<const char* const> table, std::string_view name) {
  for (std::size_t i = 0; i < table.size(); ++i)
    if (name == table[i]) return static_cast<int>(i);
  return -1;
}

class FixedSetRegistrarsTest : public ::testing::Test {
 protected:
  FixedSetHost host;
  ScoringComponent scoring{host, host.ini};

  void SetUp() override { host.settings.freqModeLim.Switch.fill(1); }

  // A log whose first QSO is dated in the given year.
  void LogBegunIn(int year) {
    // The QSO is appended, so only the first call in a test decides the year the log begins in.
    CQsoData first;
    first.SetCall("JA1ZZZ");
    first.SetTime(Local(year, 8, 1, 10));
    host.log.push_back(first);
  }

  void Register(int contest, const char* call, const char* rcvd, ModeCode mode = kModeCW, BandCode band = kBand14,
                std::int64_t time = 0) {
    // Contest and mode must be on the host before the call; the mode is also passed as an
    // argument.
    host.contestNo = contest;
    host.mode = mode;
    host.multiStatus.clear();
    host.multiError = 0;
    // RegisterQsoMulti takes the received exchange before the call, the reverse of this helper's
    // order, and swapped texts would still compile. Time 0 stands for 10:00 on 1 August 2026, so
    // instant 0 itself cannot be tested.
    scoring.RegisterQsoMulti(mode, band, rcvd, call, "", time ? time : Local(2026, 8, 1, 10));
  }

  const WorkedMultiFlags& Flags() const { return scoring.Worked().flags; }
  // The flags are ordered by table position, not by number, so the number is translated first. It
  // has to be one the table holds.
  int NumberFlag(int number) const { return Flags().numberWorked[static_cast<std::size_t>(MultiNumberIndex(number))]; }
};

// JA numbers: what an exchange clears or shows.
struct NumberCase {
  int contest;
  int firstYear;   // the year of the log's first QSO
  int oldRule;     // the old-rule flag of the JARL main contests
  const char* rcvd;
  int number;      // the number whose flag goes to 0 (0: none)
  const char* message;
  int error;
};

// Every row runs as a test of its own with a fresh fixture, so no flags need resetting between
// rows.
class JaNumbers : public FixedSetRegistrarsTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(JaNumbers, ClearOrReport) {
  const NumberCase& c = GetParam();
  // Has to come before Register, because the year of the first QSO decides how the exchange is
  // read.
  LogBegunIn(c.firstYear);
  host.oldRule = c.oldRule;
  Register(c.contest, "JA1ABC", c.rcvd);
  // Looks through all the flags and turns the position of a cleared one back into its number: 49
  // clears index 61, which the table gives as 49. It stays 0 if nothing was cleared.
  int cleared = 0;
  for (int i = 0; i < kMultiNumberCount; ++i)
    if (Flags().numberWorked[static_cast<std::size_t>(i)] == 0) cleared = MultiNumberTable[static_cast<std::size_t>(i)];
  EXPECT_EQ(cleared, c.number) << c.rcvd;
  EXPECT_EQ(host.multiStatus, J(c.message)) << c.rcvd;
  EXPECT_EQ(host.multiError, c.error) << c.rcvd;
}

// Number 49 passes in contest 1 with the old-rule flag but not in contest 3. In the 1997 log 10123
// loses its last three characters and leaves 10, while the 2015 log refuses the four digits of
// 1001. Contest 124 takes 10P and 10PP but not a bare 10.
INSTANTIATE_TEST_SUITE_P(
    Contests, JaNumbers,
    ::testing::Values(NumberCase{1, 2015, 0, "59949", 0, "Error! Can't find multi 49", 1},
                      NumberCase{1, 2014, 1, "59949", 49, "", 0},
                      NumberCase{1, 2015, 0, "599101", 101, "", 0},
                      NumberCase{1, 2015, 0, "5991", 0, "Error! Can't find multi 1", 1},
                      NumberCase{1, 2015, 0, "5991001", 0, "ﾏﾙﾁの桁数が不正です", 1},
                      NumberCase{1, 2015, 0, "599010", 0, "ﾏﾙﾁの桁数が不正です", 1},
                      NumberCase{1, 1997, 0, "59910123", 10, "", 0},
                      NumberCase{124, 2015, 0, "59910P", 10, "", 0},
                      NumberCase{124, 2015, 0, "59910PP", 10, "", 0},
                      NumberCase{124, 2015, 0, "59910", 0, "ﾏﾙﾁが入力されていないか不正です", 1},
                      NumberCase{124, 2015, 0, "59910X", 0, "ﾏﾙﾁが入力されていないか不正です", 1},
                      NumberCase{3, 2014, 1, "59949", 0, "Error! Can't find multi 49", 1},
                      NumberCase{3, 2014, 1, "59910", 10, "", 0}));

TEST_F(FixedSetRegistrarsTest, Contest12FallsBackToTheCityNumberSilently) {
  LogBegunIn(2015);
  // Four digits are no prefecture number, so 1001 is tried as a city number and stored as a text
  // key. The list then grows to 2 with 1301 and stays there for 99.
  Register(12, "JA1ABC", "5991001");
  EXPECT_EQ(host.multiStatus, "");
  EXPECT_EQ(scoring.Worked().list.Count(), 1);
  EXPECT_EQ(scoring.Worked().list.Key(0), "1001");
  Register(12, "JA1ABC", "5991301");
  EXPECT_EQ(host.multiStatus, "");
  EXPECT_EQ(scoring.Worked().list.Count(), 2);
  // Neither a prefecture nor a number a city list can hold: nothing, silently.
  Register(12, "JA1ABC", "59999");
  EXPECT_EQ(host.multiStatus, "");
  EXPECT_EQ(scoring.Worked().list.Count(), 2);
}

TEST_F(FixedSetRegistrarsTest, XpoCountsOnlyJapaneseStations) {
  // The number 10 is valid in this contest, as a JaNumbers row shows, so the call alone keeps the
  // flag at 1.
  Register(3, "DL1ABC", "59910");
  EXPECT_EQ(NumberFlag(10), 1);
  EXPECT_EQ(host.multiStatus, "");
}

TEST_F(FixedSetRegistrarsTest, FieldDayNumbers) {
  LogBegunIn(2014);
  host.oldRule = 1;
  host.settings.currentData.FdayFixError = 1;
  // Each call here mends what the one before was refused for: first the fixed station, then the
  // hour, then the missing number. The flag staying at 1 shows that a refused QSO registers
  // nothing.
  Register(64, "JA1ABC", "59910", kModeCW, kBand7);
  EXPECT_EQ(host.multiStatus, J("固定局とのQSOは無効です"));
  EXPECT_EQ(host.multiError, 1);
  EXPECT_EQ(NumberFlag(10), 1);
  host.settings.currentData.FdayMorning = 1;
  Register(64, "JA1ABC/1", "59910", kModeCW, kBand7, Local(2026, 8, 1, 5, 59));
  EXPECT_EQ(host.multiStatus, J("モーニング部門 6～12時以外無効"));
  EXPECT_EQ(NumberFlag(10), 1);
  Register(64, "JA1ABC/1", "599", kModeCW, kBand7, Local(2026, 8, 1, 9));
  EXPECT_EQ(host.multiStatus, J("ﾏﾙﾁが入力されていません"));
  Register(64, "JA1ABC/1", "59910", kModeCW, kBand7, Local(2026, 8, 1, 9));
  EXPECT_EQ(NumberFlag(10), 0);
}

TEST_F(FixedSetRegistrarsTest, CqZones) {
  Register(7, "DL1ABC", "59925");
  // Zone 25 is at index 24, as zones are counted from 1. Zone 41 is beyond the 40 CQ zones and is
  // reported without the error flag.
  EXPECT_EQ(Flags().zoneWorked[24], 0);
  Register(7, "DL1ABC", "59941");
  EXPECT_EQ(host.multiStatus, "Error! Can't find multi 41");
  EXPECT_EQ(host.multiError, 0);
}

TEST_F(FixedSetRegistrarsTest, CqWwRttyZoneAndState) {
  const int ma = Row(WveStateTable(), "MA");
  Register(96, "K1ABC", "59905MA", kModeRTTY);
  EXPECT_EQ(Flags().zoneWorked[4], 0);
  EXPECT_EQ(Flags().nameWorked[static_cast<std::size_t>(ma)], 0);

  // Without this reset the zone flag would still be 0 from K1ABC, and the next zone check would
  // prove nothing.
  scoring.ResetWorkedMultis();
  Register(96, "DL1ABC", "59905MA", kModeRTTY);
  EXPECT_EQ(Flags().zoneWorked[4], 0);
  // The state counts for K1ABC only; from DL1ABC the same MA is ignored while the zone is taken.
  EXPECT_EQ(Flags().nameWorked[static_cast<std::size_t>(ma)], 1);

  // The space after the report makes the zone read as 0. That message leaves the error flag at 0,
  // whereas the missing state further down sets it.
  Register(96, "DL1ABC", "599 05MA", kModeRTTY);
  EXPECT_EQ(host.multiStatus, "Error! Can't find zone multi 0");
  EXPECT_EQ(host.multiError, 0);
  Register(96, "K1ABC", "59905", kModeRTTY);
  EXPECT_EQ(host.multiStatus, "Error! Can't find multi ");
  EXPECT_EQ(host.multiError, 1);
}

TEST_F(FixedSetRegistrarsTest, KeyOutputOfTheRttyRuleAndItsCheckOnlyMode) {
  // Built on the component's own lists, totals and worked state, so what the rule clears can be
  // seen through Flags().
  ScoringContext ctx{host, scoring.Lists(), scoring.Totals(), &scoring.Worked()};
  EvaluatorInput in;
  in.call = "K1ABC";
  in.mode = kModeRTTY;
  in.rawRcvd = "59905MA";
  in.contestNo = 96;
  in.registerOption = 0;  // check only: nothing cleared, nothing shown
  EvaluatorOutput out;
  ScoreQsoCqWwRtty(ctx, in, out);
  // Key and points are filled in even when the rule only checks; registerOption decides whether
  // the flags change.
  EXPECT_EQ(out.mainText, "MA");
  EXPECT_EQ(out.points, 3);
  EXPECT_EQ(Flags().zoneWorked[4], 1);
  in.registerOption = 1;
  ScoreQsoCqWwRtty(ctx, in, out);
  EXPECT_EQ(Flags().zoneWorked[4], 0);
}

TEST_F(FixedSetRegistrarsTest, CqWw160PointsAndSilence) {
  struct Case {
    const char* call;
    std::int64_t points;
  };
  // The points are measured from this own station: 2 for the same country, 5 for another one in
  // Asia, 10 for another continent. A call ending in /MM gives 5, although DL alone gives 10.
  host.SetOwn("JA", "AS");
  ScoringContext ctx{host, scoring.Lists(), scoring.Totals(), &scoring.Worked()};
  for (const Case& c : {Case{"JA1ABC", 2}, Case{"HL1ABC", 5}, Case{"DL1ABC", 10}, Case{"DL1ABC/MM", 5}}) {
    EvaluatorInput in;
    in.call = c.call;
    in.rawRcvd = "599";
    in.contestNo = 123;
    EvaluatorOutput out;
    ScoreQsoCqWw160(ctx, in, out);
    EXPECT_EQ(out.points, c.points) << c.call;
  }
  EvaluatorInput in;
  in.call = "K1ABC";
  in.rawRcvd = "599XX";
  in.contestNo = 123;
  in.registerOption = 2;  // the log writer: silent
  EvaluatorOutput out;
  ScoreQsoCqWw160(ctx, in, out);
  EXPECT_EQ(host.multiStatus, "");
  // Same input again with option 1, which shows the message that option 2 held back.
  in.registerOption = 1;
  ScoreQsoCqWw160(ctx, in, out);
  EXPECT_EQ(host.multiStatus, "Error! Can't find multi XX");
}

TEST_F(FixedSetRegistrarsTest, RoundupAliasHeadingAndPoints) {
  const int ct = Row(WveStateTable(), "CT");
  // CN is taken as another spelling of CT, so the flag of the CT row is cleared, and the space
  // after the report does no harm.
  Register(133, "K1ABC", "599 CN", kModeRTTY);
  EXPECT_EQ(Flags().nameWorked[static_cast<std::size_t>(ct)], 0);
  Register(133, "K1ABC", "599W1", kModeRTTY);
  EXPECT_EQ(host.multiStatus, "");
  ScoringContext ctx{host, scoring.Lists(), scoring.Totals(), &scoring.Worked()};
  EvaluatorInput in;
  in.call = "K1ABC";
  in.rawRcvd = "599W1";
  in.mode = kModeRTTY;
  in.contestNo = 133;
  in.registerOption = 1;
  EvaluatorOutput out;
  // W1 is a heading in the state table, not a state. Called directly, the rule shows what Register
  // cannot: result -1, yet still 1 point for the QSO.
  ScoreQsoArrlRttyRoundup(ctx, in, out);
  EXPECT_EQ(out.result, -1);
  EXPECT_EQ(out.points, 1);
}

TEST_F(FixedSetRegistrarsTest, ArrlDxStatesCountWithoutKeys) {
  Register(9, "W1AW", "599MA");
  Register(9, "W1AW", "599NH");
  Register(9, "W1AX", "599MA");
  // Three QSOs give two multipliers, because MA from a second station is not new. They go into a
  // plain counter, so the key list stays empty.
  EXPECT_EQ(scoring.Worked().keylessCount, 2);
  EXPECT_EQ(scoring.Worked().list.Count(), 0);
}

TEST_F(FixedSetRegistrarsTest, Arrl10mSidesByMode) {
  struct Case {
    ModeCode mode;
    std::int64_t cw, phone;
  };
  for (const Case& c : {Case{kModeCW, 1, 0}, Case{kModeSSB, 0, 1}, Case{kModeFM, 0, 1}, Case{kModeAM, 0, 1},
                        Case{kModeRTTY, 0, 0}, Case{kModeDSTAR, 0, 0}}) {
    // Every pass sends NH again, which would count only once if the worked state were kept. The
    // two mode totals are zeroed for the same comparison.
    scoring.ResetWorkedMultis();
    scoring.Totals().multiTotalCw = 0;
    scoring.Totals().multiTotalPhone = 0;
    // Phone reports have two digits and the others three, so the state must follow a report of the
    // right length.
    const char* rcvd = IsPhoneMode(c.mode) ? "59NH" : "599NH";
    Register(18, "K1ABC", rcvd, c.mode, kBand28);
    EXPECT_EQ(scoring.Totals().multiTotalCw, c.cw) << int(c.mode);
    EXPECT_EQ(scoring.Totals().multiTotalPhone, c.phone) << int(c.mode);
  }
  Register(18, "DL1ABC", "599123", kModeCW, kBand28);
  EXPECT_EQ(host.multiStatus, "");
}

TEST_F(FixedSetRegistrarsTest, NaqpLocations) {
  const int nh = Row(NaqpStateTable(), "NH");
  Register(78, "K1ABC", "BOB NH", kModeCW, kBand14);
  EXPECT_EQ(Flags().nameWorked[static_cast<std::size_t>(nh)], 0);
  EXPECT_EQ(scoring.Totals().multiCount[kBand14], 1);
  // An unknown location is passed over without a message, and the count stays at the 1 that NH
  // brought.
  Register(78, "K1ABC", "BOB ZZ", kModeCW, kBand14);
  EXPECT_EQ(host.multiStatus, "");
  EXPECT_EQ(scoring.Totals().multiCount[kBand14], 1);
}

TEST_F(FixedSetRegistrarsTest, LettersReportWithoutTheErrorColour) {
  // Letters are case-sensitive: b is not found, while B clears index 1 of the zone flags, counted
  // from A at 0.
  Register(69, "JA1ABC", "599b");
  EXPECT_EQ(host.multiStatus, "Error! Can't find multi b");
  EXPECT_EQ(host.multiError, 0);
  Register(69, "JA1ABC", "599B");
  EXPECT_EQ(Flags().zoneWorked[1], 0);
}

TEST_F(FixedSetRegistrarsTest, RussianOblastsFromTheWordList) {
  // The first word of a line is the name, so MA gets index 0 and SP index 1. The file must exist
  // before the first Register, which loads it.
  host.WriteList("Russia.md", "MA Moscow\r\nSP St Petersburg\r\n");
  Register(43, "UA1ABC", "599001");
  EXPECT_EQ(host.multiStatus, "");
  EXPECT_EQ(scoring.Names().Count(), 2);
  Register(43, "UA1ABC", "599XX");
  EXPECT_EQ(scoring.Totals().multiCount[kBand14], 0);
  Register(43, "UA1ABC", "599SP");
  EXPECT_EQ(Flags().nameWorked[1], 0);
  EXPECT_EQ(scoring.Totals().multiCount[kBand14], 1);
}

TEST_F(FixedSetRegistrarsTest, MissingAreaListIsReportedOnceAndSwitchesTheContestOff) {
  Register(147, "G3ABC", "599NY");
  EXPECT_EQ(host.box.shown().size(), 1u);
  EXPECT_NE(host.box.shown().at(0).text.find("UK DX RTTY File "), std::string::npos);
  // Register had set 147, so the 0 comes from the failed load.
  EXPECT_EQ(host.contestNo, 0);
  EXPECT_EQ(scoring.Names().Count(), 0);
}

TEST_F(FixedSetRegistrarsTest, EmptyOblastListGivesNoNamesAndNoMessage) {
  // An empty file can be opened, so unlike a missing one it brings up no box.
  host.WriteList("Russia.md", "");
  Register(43, "UA1ABC", "599MA");
  EXPECT_EQ(scoring.Names().Count(), 0);
  EXPECT_TRUE(host.box.shown().empty());
}

}  // namespace
}  // namespace qbx

namespace qbx {
namespace {

std::string Joined(std::span<const char* const> table) {
  // Puts a single space between names and none in front. The std::string is needed because two
  // char pointers cannot be added.
  std::string all;
  for (const char* name : table) all += std::string(all.empty() ? "" : " ") + name;
  return all;
}

// The built-in name tables, whose positions index the name flags, word for word.
TEST(NameTables, HoldTheNamesInTheirPositions) {
  // Headings such as W1 take up positions like the states do, so adding or moving one shifts the
  // flag of every name after it.
  const std::string usVe =
      "W1 CT MA ME NH RI VT W2 NY NJ W3 DE PA MD DC W4 AL GA KY NC FL SC TN VA W5 AR LA MS NM TX OK W6 CA W7 AZ ID "
      "MT NV OR UT WA WY W8 MI OH WV W9 IL IN WI W0 CO IA KS MN MO NE ND SD VE1 NS VE2 QC VE3 ON VE4 MB VE5 SK VE6 "
      "AB VE7 BC VE8 NT VE9 NB VO* NF VY1 YT VY2 PE VY0 NU VO2 LB";
  EXPECT_EQ(Joined(UsVeStateNameTable()), usVe);
  // The size is tested as well, because one entry holding a space would join to the same text as
  // two entries.
  EXPECT_EQ(UsVeStateNameTable().size(), 87u);
  std::string arrl10m = usVe;
  // The search finds the space before SD, and 3 further on is the space after it, so the four
  // names land between SD and VE1. With the 39 names appended below, 87 + 4 + 39 gives 130.
  arrl10m.replace(arrl10m.find(" SD ") + 3, 0, " KH6 HI KL7 AK");
  arrl10m +=
      " XE1 CMX COL EMX GTO HGO JAL MIC MOR NAY PUE QRO TLX VER XE2 AGS BAC BCS CHH COA DGO NLE SLP SIN SON TAM ZAC "
      "XE3 CAM CHI GRO OAX QUI TAB YUC *** R1 R2 R3";
  EXPECT_EQ(Joined(Arrl10mStateNameTable()), arrl10m);
  EXPECT_EQ(Arrl10mStateNameTable().size(), 130u);
  // This table has no headings, and some provinces are spelled differently, such as QUE and ONT
  // for QC and ON.
  EXPECT_EQ(Joined(NaqpStateNameTable()),
            "CT MA ME NH RI VT NY NJ DE PA MD AL GA KY NC FL SC TN VA AR LA MS NM TX OK CA HI AK AZ ID MT NV OR UT WA "
            "WY MI OH WV IL IN WI CO IA KS MN MO NE ND SD NS QUE ONT MAN SAS ALB BC NWT YUK NB PEI LAB NU");
  EXPECT_EQ(NaqpStateNameTable().size(), 63u);
}

}  // namespace
}  // namespace qbx

namespace qbx {
namespace {

TEST(MultiNameTableLoad, KeepsTwoHundredNamesOfAtMost23Characters) {
  FakeScoringHost host;
  host.contestNo = 147;
  std::string words = std::string(30, 'A') + "\r\n";
  // Together with the long first word this makes 205 words, parted by spaces or, after every
  // seventh, by a line end. The first 200 are kept, so the last one is W199 at index 199.
  for (int i = 1; i < 205; ++i) words += "W" + std::to_string(i) + (i % 7 == 0 ? "\r\n" : " ");
  host.folder().Write("UKRTTY.MD", words);  // the name matches in either case
  MultiNameTable table;
  table.LoadUkRttyAreaList(host);
  EXPECT_EQ(table.Count(), 200);
  EXPECT_EQ(table.Name(0), std::string(23, 'A'));
  EXPECT_EQ(table.Name(199), "W199");

  host.folder().Write("Russia.md", "MA Moscow\r\n\r\nSP\n");  // a line without a word keeps its place
  // Loading again replaces the 200 earlier names. This list counts lines, not words, so the blank
  // line holds index 1 and SP stays at 2.
  table.LoadRussianOblastList(host);
  EXPECT_EQ(table.Count(), 3);
  EXPECT_EQ(table.Name(1), "");
  EXPECT_EQ(table.Find("SP"), 2);
}

}  // namespace
}  // namespace qbx

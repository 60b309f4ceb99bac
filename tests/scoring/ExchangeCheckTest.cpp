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

// Sends received exchanges through CheckExchangeDispatch and compares the returned result with
// what the host recorded: status box text, error flag, beeps, message boxes and the band's
// multiplier count. A result of 0 is a new multiplier, 1 an exchange accepted without one, and -1
// a refusal. Host and scoring component live for a whole test, so the table loops reset what they
// compare before each row. Worked multipliers are put into scoring.Worked() by hand, because a
// check leaves that state alone. Later tests use RunTextCases, which also varies the call.
class ExchangeCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string words;
    // The position of a word decides which number shows it: 13 is at index 25 and shows W25, 101
    // at index 0 shows W0, and 49 at index 61 shows W61.
    for (int i = 0; i < 63; ++i) words += "W" + std::to_string(i) + "\n";
    WriteDomesticList(host, "pref.md", words);
    WriteDomesticList(host, "13jccg.md", "1301 Chiyoda\n");
    WriteDomesticList(host, "23jccg.md", "2301 Otsu\n");
  }

  ExchangeCheck Check(int contest, const std::string& rcvd, BandCode band = kBand7, const std::string& call = "JA1ABC",
                      const std::string& sent = "599011") {
    // The contest is not an argument of the dispatch, so it has to be on the host before the call.
    // Time 0 suits only checks that do not look at the hour.
    host.contestNo = contest;
    return scoring.CheckExchangeDispatch(band, kModeCW, call, rcvd, sent, 0);
  }
  std::int64_t Count(BandCode band = kBand7) const { return scoring.Totals().multiCount[band]; }

  // Must stay above scoring, which is built from host and host.ini: members are constructed in the
  // order they are declared.
  FakeScoringHost host;
  ScoringComponent scoring{host, host.ini};
};

TEST_F(ExchangeCheckTest, ContestsWithoutACheckClearTheBoxOthersKeepIt) {
  for (int contest : {0, 115, 255}) {
    // The three values start out different from what is expected, so the test sees that the
    // dispatcher really resets them, the bearing to -1.
    host.multiStatus = "old";
    host.multiError = 1;
    host.bearing = 90;
    const ExchangeCheck r = Check(contest, "59913");
    EXPECT_EQ(r.result, 1) << contest;
    EXPECT_EQ(host.multiStatus, "") << contest;
    EXPECT_EQ(host.multiError, 0) << contest;
    EXPECT_EQ(host.bearing, -1) << contest;
  }
  // The loop left the box empty, so it is filled again. Contest 119 also answers 1 but must leave
  // this text standing.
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
  // The refusal depends on both sides, so the sent exchange is written out although it equals the
  // default. The reason goes to a message box and the status box keeps its text.
  const ExchangeCheck r = Check(140, "599431", kBand7, "JA1ABC", "599011");
  EXPECT_EQ(r.result, -1);
  // An ASSERT, because shown()[0] below may not be read when no box came up.
  ASSERT_EQ(host.box.shown().size(), 1u);
  EXPECT_EQ(host.box.shown()[0].text, J("県外局同士のQSOは無効です\r\n登録する場合はShift+Enterを押してください"));
  EXPECT_EQ(host.box.shown()[0].flags, static_cast<unsigned>(MB_OK));
  EXPECT_EQ(host.multiStatus, "old");
}

TEST_F(ExchangeCheckTest, KcwaMarksAClubStationWhateverItsCheckGives) {
  // Only the call differs between the two lines. The result is left out of the comparison, since
  // the club mark is set apart from it.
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
  // In "59913" the report 599 is followed by 13, which gives W25 and a count of 1. Three digits
  // pass as 101 but not as 013. Contest 1 wants a power letter: 1M loses its M and fails as number
  // 1, and 49M passes only with the old-rule flag, while contest 121 takes 49 without it. Contest
  // 124 wants a closing P.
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
    // Without this the count would add up over the rows, and the expected 1 would hold for the
    // first new multiplier only.
    scoring.ClearBandScores();
    host.multiStatus = "old";
    host.multiError = 0;
    host.beeps = 0;
    // Set from every row, so that the one row with the flag on does not pass it to the contest 124
    // rows after it.
    host.oldRule = c.oldRule;
    const ExchangeCheck r = Check(c.contest, c.rcvd);
    const std::string where = std::to_string(c.contest) + " " + c.rcvd;
    EXPECT_EQ(r.result, c.result) << where;
    EXPECT_EQ(host.multiStatus, J(c.text)) << where;
    EXPECT_EQ(Count(), c.count) << where;
    // Error flag and beep have no columns of their own: both follow from the result, 1 for a
    // refusal and 0 otherwise.
    EXPECT_EQ(host.multiError, c.result == -1 ? 1 : 0) << where;
    EXPECT_EQ(host.beeps, c.result == -1 ? 1 : 0) << where;
  }
}

TEST_F(ExchangeCheckTest, AWorkedPrefectureShowsOnlyWhenAsked) {
  // Index 25 is prefecture 13. A flag of 0 means worked and 1 means still open.
  scoring.Worked().flags.numberWorked[25] = 0;
  host.multiStatus = "old";
  EXPECT_EQ(Check(121, "59913").result, 1);
  EXPECT_EQ(host.multiStatus, "old");
  EXPECT_EQ(Count(), 0);
  // With this setting on, a worked number is shown as number and word but without the NEW text.
  // The result stays 1.
  host.settings.currentData.DispNoNewMulti = 1;
  EXPECT_EQ(Check(121, "59913").result, 1);
  EXPECT_EQ(host.multiStatus, "13 W25");
  // Nothing the check does adds a key or clears a flag: the same answer twice.
  EXPECT_EQ(scoring.Worked().flags.numberWorked[24], 1);
  // Prefecture 12 is at index 24 and still open. Were the flag cleared by the first call, the
  // second would answer 1.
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
  // Contests 2 and 11 choose the route by band, hence the band column. Contest 2 takes 1301M on
  // 2400 and 13M on 1200; contest 11 takes 1301 on 1200 and 13 on band code 11. Contest 139 takes
  // either kind on the same band. The six digits of 130101 are refused in contest 157 with a
  // message of their own.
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
    // Read on the row's own band, because the count is kept per band.
    EXPECT_EQ(Count(c.band), c.result == 0 ? 1 : 0) << where;
  }
}

TEST_F(ExchangeCheckTest, AWorkedCityEmptiesTheBoxInTheContestsThatFallBackToIt) {
  // Cities are remembered as text keys in a list, not as flags like the prefectures. Contest 12
  // then clears box and error for the worked 1301, while contest 4 leaves the box as it was.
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
  // In the 1997 log 1301001 loses 001 and is found as 1301. In the 1998 log all seven digits are
  // looked up and not found.
  for (const Case& c : {Case{1997, "ﾏﾙﾁ1301 Chiyodaは NEW です", 0}, Case{1998, "ﾏﾙﾁ1301001が見つかりません", -1}}) {
    TimeFields f{};
    // The year comes from the log's QSO, not from the QSO being checked, whose time is 0. A date
    // in June cannot slip into another year through a time zone.
    f.year = c.year;
    f.month = 6;
    f.day = 1;
    f.hour = 12;
    CQsoData q;
    q.SetCall("JA1ABC");
    q.SetTime(LocalFieldsToInstant(f));
    QsoList log{q};
    host.log = &log;
    EXPECT_EQ(Check(35, "5991301001", kBand2400).result, c.result) << c.year;
    EXPECT_EQ(host.multiStatus, J(c.text)) << c.year;
    // The host holds a plain pointer to a log that ends with this loop pass, so it is taken back
    // before the log is gone.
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
  // Every contest but the two without a check names one; a built name is bound to its check.
  for (int c = 1; c <= 254; ++c) {
    const ExchangeCheckRow& row = ExchangeCheckRowOf(c);
    // These two rows have an empty name, which would fail the prefix test below.
    if (c == 115 || c == 119) {
      EXPECT_STREQ(row.name, "") << c;
      continue;
    }
    // Searching backwards from position 0 can match only at the start, so this tests that the name
    // begins with CheckMulti.
    EXPECT_EQ(std::string(row.name).rfind("CheckMulti", 0), 0u) << c;
    // Two null pointers would also compare equal here, which is why the null test follows.
    EXPECT_EQ(row.fn, FindBuiltExchangeCheck(row.name)) << c;
    // No stand-in is left: every contest reaches a check of its own.
    EXPECT_NE(row.fn, nullptr) << c << " " << row.name;
  }
  // The loop above cannot tell whether a contest has the right check, only that it has one. These
  // samples tie numbers to names; 6 and 231 share a check.
  struct Named { int contest; const char* name; };
  for (const Named& n : {Named{6, "CheckMultiAllJa8"}, Named{231, "CheckMultiAllJa8"}, Named{211, "CheckMultiKanham"},
                         Named{64, "CheckMultiFieldDay"}, Named{140, "CheckMultiKagoshima"}, Named{25, "CheckMultiKcwa"},
                         Named{96, "CheckMultiCqWwRtty"}, Named{147, "CheckMultiUkDxRtty"}}) {
    EXPECT_STREQ(ExchangeCheckRowOf(n.contest).name, n.name) << n.contest;
  }
  EXPECT_NE(FindBuiltExchangeCheck("CheckMultiFieldDayCity"), nullptr);
}

TEST_F(ExchangeCheckTest, MissingListsAreReportedAndTheNumberStillChecked) {
  RemoveDomesticList(host, "13jccg.md");
  EXPECT_EQ(Check(4, "5991301M").result, -1);
  ASSERT_EQ(host.box.shown().size(), 1u);
  const std::string box = host.box.shown()[0].text;
  // The message carries the path in the temporary folder, which changes from run to run, so its
  // parts are tested one by one.
  EXPECT_EQ(box.rfind("File ", 0), 0u) << box;
  EXPECT_NE(box.find("13jccg.md"), std::string::npos) << box;
  EXPECT_NE(box.find(J(" が開けません")), std::string::npos) << box;
  EXPECT_EQ(host.multiStatus, J("ﾏﾙﾁ1301が見つかりません"));
  EXPECT_EQ(host.beeps, 2);  // the box's and the fault's
  // A missing city list leaves the contest selected.
  EXPECT_EQ(host.contestNo, 4);

  RemoveDomesticList(host, "pref.md");
  // Without the word list the prefecture still counts as new; only the word is left out of the
  // text.
  EXPECT_EQ(Check(121, "59913").result, 0);
  ASSERT_EQ(host.box.shown().size(), 2u);
  EXPECT_EQ(host.box.shown()[1].text, J("File pref.mdが開けません"));
  EXPECT_EQ(host.multiStatus, J("NEWﾏﾙﾁ13 です"));
  EXPECT_EQ(host.contestNo, 121);
}

struct TextCase {
  const char* call;
  const char* rcvd;
  int result;
  const char* text;  // UTF-8; the box as it ends ("old" untouched)
  int error;
  int count;
};

// Old-rule flag, settings and worked multipliers are not reset here, so the caller sets them first
// and they hold for all rows. The contest number stays on the host afterwards.
void RunTextCases(FakeScoringHost& host, ScoringComponent& scoring, int contest,
                  std::initializer_list<TextCase> cases, BandCode band = kBand7) {
  for (const TextCase& c : cases) {
    scoring.ClearBandScores();
    host.multiStatus = "old";
    host.multiError = 0;
    host.contestNo = contest;
    const ExchangeCheck r = scoring.CheckExchangeDispatch(band, kModeCW, c.call, c.rcvd, "599011", 0);
    const std::string where = std::to_string(contest) + " " + c.call + " " + c.rcvd;
    EXPECT_EQ(r.result, c.result) << where;
    EXPECT_EQ(host.multiStatus, std::string(c.text) == "old" ? "old" : J(c.text)) << where;
    EXPECT_EQ(host.multiError, c.error) << where;
    EXPECT_EQ(scoring.Totals().multiCount[band], c.count) << where;
  }
}

TEST_F(ExchangeCheckTest, AllJa8AgeLetters) {
  WriteDomesticList(host, "ALLJA8.md", "0103 Sapporo\n0104 *Other\n");
  // Four digits and an age letter are wanted after the report. Z is refused as a letter before the
  // number matters, 0105 is not in the list, and 0104, whose name starts with a star, is accepted
  // but not counted.
  RunTextCases(host, scoring, 6,
               {
                   {"JA8ABC", "5990103", -1, "年代別符号が見つかりません", 1, 0},
                   {"JA8ABC", "5990103Z", -1, "年代別符号Zが不正です", 1, 0},
                   {"JA8ABC", "5990105A", -1, "ﾏﾙﾁ0105Aが見つかりません", 1, 0},
                   {"JA8ABC", "5990103A", 0, "ﾏﾙﾁ0103 Sapporoは NEW です", 0, 1},
                   {"JA8ABC", "5990104B", 1, "ﾏﾙﾁ0104B はカウントされません", 0, 0},
               });
  // The key is the number without its letter, so 0103C is already worked although the letter C is
  // new.
  scoring.Worked().list.AddWorkedMulti("0103");
  RunTextCases(host, scoring, 6, {{"JA8ABC", "5990103C", 1, "old", 0, 0}});
}

TEST_F(ExchangeCheckTest, KanhamForeignStationsSendNothingOrY) {
  // From W1AW a bare report or a Y is accepted without a multiplier, and X is refused. JA1ABC has
  // to send a prefecture number in front of the Y.
  RunTextCases(host, scoring, 211,
               {
                   {"W1AW", "599Y", 1, "old", 0, 0},
                   {"W1AW", "599", 1, "old", 0, 0},
                   {"W1AW", "599X", -1, "ナンバーが不正です", 1, 0},
                   {"JA1ABC", "59913Y", 0, "NEWﾏﾙﾁ13 W25です", 0, 1},
                   {"JA1ABC", "59913X", -1, "ﾏﾙﾁが入力されていないか不正です", 1, 0},
               });
}

TEST_F(ExchangeCheckTest, FieldDayPowerLettersFixedStationsAndTheMorningSection) {
  // This setting turns on the refusal of fixed stations, which are told by the missing "/1" in the
  // call.
  host.settings.currentData.FdayFixError = 1;
  host.oldRule = 1;
  // A portable station counts; a fixed one is refused and flagged for the question.
  RunTextCases(host, scoring, 64,
               {
                   {"QQ1ABC/1", "59913M", 0, "NEWﾏﾙﾁ13 W25です", 0, 1},
                   {"QQ1ABC/1", "59913H", -1, "電力記号が不正です", 1, 0},
                   {"QQ1ABC/1", "599", -1, "ﾏﾙﾁが入力されていません", 1, 0},
                   {"QQ1ABC/1", "59951M", -1, "Error! Can't find multi 51", 1, 0},
               });
  host.contestNo = 64;
  ExchangeCheck r = scoring.CheckExchangeDispatch(kBand7, kModeCW, "QQ1ABC", "59913M", "599011", 0);
  EXPECT_EQ(r.result, -1);
  EXPECT_EQ(r.fixedStation, 1);
  EXPECT_EQ(host.multiStatus, J("固定局とのQSOは無効です"));
  r = scoring.CheckExchangeDispatch(kBand7, kModeCW, "QQ1ABC/1", "59913M", "599011", 0);
  EXPECT_EQ(r.fixedStation, 0);

  // The morning section: 05:59 local is outside its hours, 06:00 inside.
  host.settings.currentData.FdayMorning = 1;
  TimeFields f{};
  f.year = 2026;
  f.month = 8;
  f.day = 1;
  f.hour = 5;
  f.minute = 59;
  // The section's hours are local while the check takes an instant, so the conversion keeps the
  // test independent of the machine's time zone.
  const std::int64_t early = LocalFieldsToInstant(f);
  r = scoring.CheckExchangeDispatch(kBand7, kModeCW, "QQ1ABC/1", "59913M", "599011", early);
  EXPECT_EQ(r.result, -1);
  EXPECT_EQ(host.multiStatus, J("モーニング部門 6～12時以外無効"));
  EXPECT_EQ(host.multiError, 1);
  // Instants count seconds: 60 more turn 05:59 into 06:00, the first minute allowed.
  r = scoring.CheckExchangeDispatch(kBand7, kModeCW, "QQ1ABC/1", "59913M", "599011", early + 60);
  EXPECT_EQ(r.result, 0);
  // The rows below pass time 0, whose local hour depends on the time zone, so the hour rule has to
  // be off for them.
  host.settings.currentData.FdayMorning = 0;

  // From 2.4 GHz the city number, with the same power letters.
  RunTextCases(host, scoring, 64,
               {
                   {"QQ1ABC/1", "5991301M", 0, "ﾏﾙﾁ1301 Chiyodaは NEW です", 0, 1},
                   {"QQ1ABC/1", "5991301H", -1, "電力記号が不正です", 1, 0},
                   {"QQ1ABC/1", "5994801M", -1, "ﾏﾙﾁ4801が見つかりません", 1, 0},
               },
               kBand2400);
  // Without the old-rule flag 49 and 50 are no Field Day numbers.
  host.oldRule = 0;
  RunTextCases(host, scoring, 64, {{"QQ1ABC/1", "59949M", -1, "Error! Can't find multi 49", 1, 0}});
}

TEST_F(ExchangeCheckTest, AChecksAnswerIsTheSameTwiceAndTheWorkedStateUnchanged) {
  // One worked city and one worked prefecture, so that the loop meets worked as well as new
  // multipliers.
  scoring.Worked().list.AddWorkedMulti("1301");
  scoring.Worked().flags.numberWorked[25] = 0;
  const WorkedMultiFlags before = scoring.Worked().flags;
  for (int contest = 0; contest <= 255; ++contest) {
    for (const char* rcvd : {"59913M", "5991301", "599", "599AS007", "59925"}) {
      host.contestNo = contest;
      const ExchangeCheck a = scoring.CheckExchangeDispatch(kBand7, kModeCW, "JA1ABC", rcvd, "599011", 0);
      // The box is not reset between the two calls, so a check that leaves it untouched passes
      // too.
      const std::string first = host.multiStatus;
      host.contestNo = contest;  // a missing contest list drops the contest
      const ExchangeCheck b = scoring.CheckExchangeDispatch(kBand7, kModeCW, "JA1ABC", rcvd, "599011", 0);
      EXPECT_EQ(a.result, b.result) << contest << " " << rcvd;
      EXPECT_EQ(first, host.multiStatus) << contest << " " << rcvd;
    }
  }
  EXPECT_EQ(scoring.Worked().list.Count(), 1);
  EXPECT_TRUE(scoring.Worked().flags.numberWorked == before.numberWorked);
  EXPECT_TRUE(scoring.Worked().flags.zoneWorked == before.zoneWorked);
  EXPECT_TRUE(scoring.Worked().flags.nameWorked == before.nameWorked);
}

}  // namespace
}  // namespace qbx

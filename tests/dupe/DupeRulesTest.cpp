// The per-contest dupe rules: one row per case (one stored QSO, one new QSO, same call unless
// the row says otherwise), and the rule table against the contest list.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "dupe/DupeSearch.h"
#include "DupeTestLog.h"

namespace qbx {
namespace {

using test::LocalAt;
using test::MakeQso;
using test::UtcAt;

// One row of the table. kCases fills it by position, so the field order is part of every row:
// moving a field, or swapping neighbours of one type such as contest and dupeMode, still compiles
// but changes what all rows test.
struct RuleCase {
  const char* what;
  int contest;
  int dupeMode;
  // Held by value, so each row owns its options and no row can change those of another.
  DupeSettings settings;
  // stored QSO
  const char* storedCall;
  // The rows compare this with the new QSO's band. Most keep the two equal so that only the mode,
  // date or call decides; the "other band" rows differ here on purpose.
  BandCode storedBand;
  ModeCode storedMode;
  std::int64_t storedTime;
  const char* storedRcvd;
  // Carries text only in the contest 181 rows, as in "31.25bps". The new QSO has no matching
  // field, because its speed comes from settings.digiSpeed.
  const char* storedRemarks;
  // new QSO
  const char* call;
  BandCode band;
  ModeCode mode;
  // Later than storedTime in every row, so a row reads as "this QSO after that one".
  std::int64_t time;
  const char* rcvd;
  // The one answer expected from both search functions in both directions.
  bool dupe;
};

// kDay is 10:00 and kLater 15:00 on the same local day, so rows using both are not split by a
// local date rule. Rows about UTC dates use UtcAt instead, as a local time may fall on another UTC
// date depending on the machine's zone.
const std::int64_t kDay = LocalAt(2024, 1, 5, 10);
const std::int64_t kLater = LocalAt(2024, 1, 5, 15);
// This and the two times above must stay defined before kCases. Namespace objects that need
// run-time initialisation are set up in order of definition within a file, so rows placed earlier
// could copy values that are still zero.
const DupeSettings kPlain{};
// These helpers start from default settings and change only the named options, so a row's expected
// answer can be traced to those options alone.
DupeSettings SameDay() { DupeSettings s; s.dupeOnlySameday = 1; return s; }
DupeSettings Once() { DupeSettings s; s.dupeModeOnce = 1; return s; }
DupeSettings OnceSameDay() { DupeSettings s; s.dupeModeOnce = 1; s.dupeOnlySameday = 1; return s; }
// Sets the speed of the new QSO. With 31.25bps in the stored remarks, Speed(63) expects no dupe
// while Speed(0) expects one, so zero is not compared as a literal speed.
DupeSettings Speed(double bps) { DupeSettings s; s.digiSpeed = bps; return s; }

// Rows of a group mostly differ in one point, so a failing row shows which condition broke. Order
// counts in some rules: under contest 121, SSB after CW is a dupe but CW after SSB is not, so
// swapping the stored and new side makes a different case. Under the default rule, dupe mode 1
// keeps CW and SSB apart but takes SSB and FM together, while mode 0 also takes CW and SSB
// together. A new rule needs at least one row for each answer.
const RuleCase kCases[] = {
    // default rule (contest 1 is not listed)
    {"default dupe mode 1: CW then SSB", 1, 1, kPlain, "JA1ABC", kBand7, kModeCW, kDay, "", "", "JA1ABC", kBand7, kModeSSB, kLater, "", false},
    {"default dupe mode 1: SSB then FM", 1, 1, kPlain, "JA1ABC", kBand7, kModeSSB, kDay, "", "", "JA1ABC", kBand7, kModeFM, kLater, "", true},
    {"default dupe mode 0: CW then SSB", 1, 0, kPlain, "JA1ABC", kBand7, kModeCW, kDay, "", "", "JA1ABC", kBand7, kModeSSB, kLater, "", true},
    {"default: other band", 1, 0, kPlain, "JA1ABC", kBand7, kModeCW, kDay, "", "", "JA1ABC", kBand14, kModeCW, kLater, "", false},
    {"default: portable form", 1, 0, kPlain, "JA1ABC/1", kBand7, kModeCW, kDay, "", "", "JA1ABC", kBand7, kModeCW, kLater, "", true},
    {"default: /1 after /P", 1, 0, kPlain, "JA1ABC/P", kBand7, kModeCW, kDay, "", "", "JA1ABC/1", kBand7, kModeCW, kLater, "", false},
    // 121
    {"121: SSB after CW", 121, 0, kPlain, "JA1ABC", kBand7, kModeCW, kDay, "", "", "JA1ABC", kBand7, kModeSSB, kLater, "", true},
    {"121: CW after SSB", 121, 0, kPlain, "JA1ABC", kBand7, kModeSSB, kDay, "", "", "JA1ABC", kBand7, kModeCW, kLater, "", false},
    {"121: PSK after RTTY", 121, 0, kPlain, "JA1ABC", kBand7, kModeRTTY, kDay, "", "", "JA1ABC", kBand7, kModePSK, kLater, "", false},
    // 60 and 173
    {"60: CW after FT8", 60, 0, kPlain, "JA1ABC", kBand7, kModeFT8, kDay, "", "", "JA1ABC", kBand7, kModeCW, kLater, "", true},
    {"173: CW after FT8", 173, 0, kPlain, "JA1ABC", kBand7, kModeFT8, kDay, "", "", "JA1ABC", kBand7, kModeCW, kLater, "", true},
    {"60: FT8 after CW", 60, 0, kPlain, "JA1ABC", kBand7, kModeCW, kDay, "", "", "JA1ABC", kBand7, kModeFT8, kLater, "", false},
    {"173: FT8 after CW", 173, 0, kPlain, "JA1ABC", kBand7, kModeCW, kDay, "", "", "JA1ABC", kBand7, kModeFT8, kLater, "", false},
    {"173: SSB after CW", 173, 0, kPlain, "JA1ABC", kBand7, kModeCW, kDay, "", "", "JA1ABC", kBand7, kModeSSB, kLater, "", false},
    {"173: FT8 after RTTY", 173, 0, kPlain, "JA1ABC", kBand7, kModeRTTY, kDay, "", "", "JA1ABC", kBand7, kModeFT8, kLater, "", true},
    // 122
    {"122: other UTC date", 122, 0, kPlain, "JA1ABC", kBand7, kModeCW, UtcAt(2024, 1, 5, 23), "", "", "JA1ABC", kBand7, kModeCW, UtcAt(2024, 1, 6, 0, 30), "", false},
    {"122: same UTC date", 122, 0, kPlain, "JA1ABC", kBand7, kModeCW, UtcAt(2024, 1, 5, 1), "", "", "JA1ABC", kBand7, kModeCW, UtcAt(2024, 1, 5, 23), "", true},
    {"122: CW class without dupe mode", 122, 0, kPlain, "JA1ABC", kBand7, kModeCW, kDay, "", "", "JA1ABC", kBand7, kModeSSB, kLater, "", false},
    // 0, 14, 16
    {"0 same day only: January and February", 0, 0, SameDay(), "JA1ABC", kBand7, kModeCW, LocalAt(2024, 1, 5), "", "", "JA1ABC", kBand7, kModeCW, LocalAt(2024, 2, 5), "", false},
    {"14 same day only: January and February", 14, 0, SameDay(), "JA1ABC", kBand7, kModeCW, LocalAt(2024, 1, 5), "", "", "JA1ABC", kBand7, kModeCW, LocalAt(2024, 2, 5), "", false},
    {"16 same day only: January and February", 16, 0, SameDay(), "JA1ABC", kBand7, kModeCW, LocalAt(2024, 1, 5), "", "", "JA1ABC", kBand7, kModeCW, LocalAt(2024, 2, 5), "", false},
    {"16 same day only: same day", 16, 0, SameDay(), "JA1ABC", kBand7, kModeCW, kDay, "", "", "JA1ABC", kBand7, kModeCW, kLater, "", true},
    {"0 once: other band and mode", 0, 1, Once(), "JA1ABC", kBand7, kModeCW, kDay, "", "", "JA1ABC", kBand14, kModeSSB, LocalAt(2024, 3, 1), "", true},
    {"0 once and same day: other day", 0, 0, OnceSameDay(), "JA1ABC", kBand7, kModeCW, kDay, "", "", "JA1ABC", kBand14, kModeSSB, LocalAt(2024, 1, 6), "", false},
    {"0 once and same day: same day", 0, 0, OnceSameDay(), "JA1ABC", kBand7, kModeCW, kDay, "", "", "JA1ABC", kBand14, kModeSSB, kLater, "", true},
    {"1 ignores the user options", 1, 0, Once(), "JA1ABC", kBand7, kModeCW, kDay, "", "", "JA1ABC", kBand14, kModeCW, kLater, "", false},
    // 63
    {"63: /MM JO31 then IO91", 63, 0, kPlain, "JA1ABC/MM", kBand14, kModeCW, kDay, "599JO31", "", "JA1ABC/MM", kBand14, kModeCW, kLater, "599IO91", false},
    {"63: /MM JO31 then JO40", 63, 0, kPlain, "JA1ABC/MM", kBand14, kModeCW, kDay, "599JO31", "", "JA1ABC/MM", kBand14, kModeCW, kLater, "599JO40", true},
    {"63: /M, phone report", 63, 0, kPlain, "JA1ABC/M", kBand14, kModeSSB, kDay, "59PM95", "", "JA1ABC/M", kBand14, kModeCW, kLater, "599PM96", true},
    {"63: fixed station, other grid", 63, 0, kPlain, "JA1ABC", kBand14, kModeCW, kDay, "599PM95", "", "JA1ABC", kBand14, kModeCW, kLater, "599QM05", true},
    // 20
    {"20: FM after SSB", 20, 0, kPlain, "JA4ABC", kBand144, kModeSSB, kDay, "", "", "JA4ABC", kBand144, kModeFM, kLater, "", true},
    {"20: ATV after SSTV", 20, 0, kPlain, "JA4ABC", kBand144, kModeSSTV, kDay, "", "", "JA4ABC", kBand144, kModeATV, kLater, "", false},
    {"20: FT8 after RTTY", 20, 0, kPlain, "JA4ABC", kBand144, kModeRTTY, kDay, "", "", "JA4ABC", kBand144, kModeFT8, kLater, "", true},
    // 35
    {"35: 2.4 GHz FM after SSB", 35, 0, kPlain, "JA0ABC", kBand2400, kModeSSB, kDay, "", "", "JA0ABC", kBand2400, kModeFM, kLater, "", false},
    {"35: 144 MHz CW after SSB, dupe mode 1", 35, 1, kPlain, "JA0ABC", kBand144, kModeSSB, kDay, "", "", "JA0ABC", kBand144, kModeCW, kLater, "", true},
    // 50 and its companions
    {"233: FM after SSB", 233, 0, kPlain, "JA1ABC", kBand1200, kModeSSB, kDay, "", "", "JA1ABC", kBand1200, kModeFM, kLater, "", false},
    {"50: CW after CW", 50, 0, kPlain, "JA1ABC", kBand1200, kModeCW, kDay, "", "", "JA1ABC", kBand1200, kModeCW, kLater, "", true},
    // 55 and its companions
    {"55: FM after SSB", 55, 0, kPlain, "I1ABC", kBand14, kModeSSB, kDay, "", "", "I1ABC", kBand14, kModeFM, kLater, "", true},
    {"176: PSK after RTTY", 176, 0, kPlain, "UA1ABC", kBand14, kModeRTTY, kDay, "", "", "UA1ABC", kBand14, kModePSK, kLater, "", false},
    // 70 and 116
    {"70: C4FM after FM", 70, 0, kPlain, "JA2ABC", kBand430, kModeFM, kDay, "", "", "JA2ABC", kBand430, kModeC4FM, kLater, "", true},
    {"116: D-STAR after FM", 116, 0, kPlain, "JA2ABC", kBand430, kModeFM, kDay, "", "", "JA2ABC", kBand430, kModeDSTAR, kLater, "", false},
    // 105
    {"105: area 8, other portable form", 105, 0, kPlain, "JA8ABC", kBand7, kModeCW, kDay, "", "", "JA8ABC/8", kBand7, kModeCW, kLater, "", false},
    {"105: area 8, same text", 105, 0, kPlain, "JA8ABC/8", kBand7, kModeCW, kDay, "", "", "JA8ABC/8", kBand7, kModeCW, kLater, "", true},
    {"105: area 1, other portable form", 105, 0, kPlain, "JA1ABC", kBand7, kModeCW, kDay, "", "", "JA1ABC/1", kBand7, kModeCW, kLater, "", true},
    // 181
    {"181: PSK at the same speed", 181, 0, Speed(0), "UA1ABC", kBand14, kModePSK, kDay, "", "PSK31 31.25bps", "UA1ABC", kBand14, kModePSK, kLater, "", true},
    {"181: PSK at another speed", 181, 0, Speed(63), "UA1ABC", kBand14, kModePSK, kDay, "", "31.25bps", "UA1ABC", kBand14, kModePSK, kLater, "", false},
    {"181: RTTY after PSK", 181, 0, Speed(0), "UA1ABC", kBand14, kModePSK, kDay, "", "", "UA1ABC", kBand14, kModeRTTY, kLater, "", false},
    // 188
    {"188: RTTY after FT8", 188, 0, kPlain, "KH6ABC", kBand14, kModeFT8, kDay, "", "", "KH6ABC", kBand14, kModeRTTY, kLater, "", true},
    {"188: PSK after RTTY", 188, 0, kPlain, "KH6ABC", kBand14, kModeRTTY, kDay, "", "", "KH6ABC", kBand14, kModePSK, kLater, "", false},
    // 246
    {"246: AM after SSB", 246, 0, kPlain, "JA1ABC", kBand50, kModeSSB, kDay, "", "", "JA1ABC", kBand50, kModeAM, kLater, "", true},
    {"246: FM after SSB", 246, 0, kPlain, "JA1ABC", kBand50, kModeSSB, kDay, "", "", "JA1ABC", kBand50, kModeFM, kLater, "", false},
    // 250
    {"250: next local day", 250, 0, kPlain, "JA1ABC", kBand7, kModeCW, kDay, "", "", "JA1ABC", kBand7, kModeCW, LocalAt(2024, 1, 6, 9), "", false},
    {"250: same local day", 250, 1, kPlain, "JA1ABC", kBand7, kModeSSB, kDay, "", "", "JA1ABC", kBand7, kModeFM, kLater, "", true},
};

// Runs every row through four searches: the plain walk and the indexed search, each forward and
// backward. With a single stored QSO the direction can't change the answer, so all four must agree
// with the row.
TEST(DupeRulesTest, OneStoredQsoOneNewQso) {
  for (const RuleCase& c : kCases) {
    QsoList log;
    log.push_back(MakeQso(c.storedCall, c.storedBand, c.storedMode, c.storedTime, c.storedRcvd, c.storedRemarks));
    DupeIndex index;
    // Rebuild comes after the push_back, so that the index covers the stored QSO. An index built
    // from the empty log would have no entry for it.
    index.Rebuild(log);
    DupeQuery q;
    q.call = c.call;
    q.band = c.band;
    q.mode = c.mode;
    // The dupe mode travels in the query, while the user options go in separately as c.settings.
    // Contest 1 with Once() still expects no dupe on another band, so the contest's rule decides
    // whether those options count.
    q.dupeMode = c.dupeMode;
    q.contest = c.contest;
    q.rcvd = c.rcvd;
    q.time = c.time;
    for (bool backward : {false, true}) {
      // log.end() is also the "nothing found" result, so comparing with it turns the returned
      // iterator into a yes or no. The row's text is printed on failure, since the loop gives no
      // other hint of which case failed.
      EXPECT_EQ(FindQsoWalk(log, q, c.settings, log.end(), backward) != log.end(), c.dupe) << c.what;
      // The same expectation with the index in use. It must not lose a candidate whose text
      // differs from the query: JA1ABC/1 in the log has to be found for JA1ABC under the default
      // rule.
      EXPECT_EQ(FindQso(log, q, c.settings, log.end(), backward, &index) != log.end(), c.dupe) << c.what;
    }
  }
}

// The index is passed as constructed, without a Rebuild, so an empty index has to be usable as it
// is. The walk runs with both user options set and the indexed search with none, for contests 0 to
// 254 in both directions.
TEST(DupeRulesTest, EmptyLogFindsNothingUnderAnyRule) {
  QsoList log;
  DupeIndex index;
  for (int contest = 0; contest <= 254; ++contest) {
    DupeQuery q;
    q.call = "JA1ABC";
    q.contest = contest;
    for (bool backward : {false, true}) {
      EXPECT_EQ(FindQsoWalk(log, q, OnceSameDay(), log.end(), backward), log.end());
      EXPECT_EQ(FindQso(log, q, kPlain, log.end(), backward, &index), log.end());
    }
  }
}

// Checks the table from two sides: no contest may be named twice, and each number from 0 to 254
// must lead to the expected rule. A contest named in two rows would make its rule depend on the
// order of the rows.
TEST(DupeRulesTest, TableNamesEachContestOnce) {
  // A second, hand-written copy of the assignment, kept apart from the table under test. A contest
  // added to the table has to be added here too, otherwise the loop below expects Default for it.
  const std::map<int, DupeRule> listed = {
      {0, DupeRule::UserOptions},   {14, DupeRule::UserOptions},   {16, DupeRule::UserOptions},
      {20, DupeRule::Hiroshima},    {35, DupeRule::Niigata2400},
      {50, DupeRule::ExactMode},    {198, DupeRule::ExactMode},    {218, DupeRule::ExactMode},
      {224, DupeRule::ExactMode},   {233, DupeRule::ExactMode},    {239, DupeRule::ExactMode},
      {249, DupeRule::ExactMode},
      {55, DupeRule::DigitalExact}, {75, DupeRule::DigitalExact},  {151, DupeRule::DigitalExact},
      {176, DupeRule::DigitalExact}, {182, DupeRule::DigitalExact}, {185, DupeRule::DigitalExact},
      {187, DupeRule::DigitalExact}, {243, DupeRule::DigitalExact},
      {60, DupeRule::Ja9Vu},        {173, DupeRule::Ja9Vu},        {63, DupeRule::ToecGrid},
      {70, DupeRule::TokaiMarathon}, {116, DupeRule::TokaiMarathon}, {105, DupeRule::IburiHidaka},
      {121, DupeRule::YearEnd},     {122, DupeRule::QrpOld},       {181, DupeRule::RussianPsk},
      {188, DupeRule::Hawaii},      {246, DupeRule::Uec},          {250, DupeRule::Newcomer},
  };
  // operator[] starts a new contest at 0, so the count ends at 1 for a contest named once and at 2
  // for one named twice, whether in two rows or in the same one.
  std::map<int, int> rowsNaming;
  for (const DupeRuleRow& row : DupeRuleRows())
    for (int c : row.contests) ++rowsNaming[c];
  for (const auto& [contest, count] : rowsNaming) EXPECT_EQ(count, 1) << contest;
  // The map above uses fifteen different rules, and Default makes sixteen. A new rule changes this
  // number.
  EXPECT_EQ(DupeRuleRows().size(), 16u);
  for (int contest = 0; contest <= 254; ++contest) {
    const auto it = listed.find(contest);
    // A contest missing from the map must fall back to Default, as contest 1 does; that is why the
    // first rows of kCases use it.
    const DupeRule expected = it == listed.end() ? DupeRule::Default : it->second;
    EXPECT_EQ(DupeRuleForContest(contest).rule, expected) << contest;
  }
}

}  // namespace
}  // namespace qbx

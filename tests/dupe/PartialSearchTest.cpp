/*
 * Checks the search behind the partial-check list: a typed text is matched against a station
 * database and a QSO log, and the resulting rows are compared by mark, call and order. The mask
 * matcher and the row sorter are tested on their own; the search tests then see both at work,
 * since marks decide where a row stands. Tests on the fixture load an installed call list and are
 * skipped without it, while the others build small databases and logs in place. Marks beginning
 * with "+" belong to calls similar to the text, the remaining marks to calls that match it or to
 * the overflow line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "dupe/PartialCheckList.h"
#include "dupe/PartialSearch.h"
#include "platform/Files.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

constexpr char kMasterScp[] = "/usr/share/hamradio-files/MASTER.SCP";

// Reduces a row to the two fields that most expectations are about, so that number, frequency or
// remarks in a row cannot make those comparisons fail.
struct Shown { std::string mark, call; };
std::vector<Shown> MarksAndCalls(const std::vector<PartialRow>& rows) {
  std::vector<Shown> out;
  for (const auto& r : rows) out.push_back({r.mark, r.call});
  return out;
}
// Comparing vectors of Shown needs this operator, and the stream operator after it lets a failed
// expectation print readable rows. Both stand in the namespace of Shown so that argument-dependent
// lookup finds them from inside the test library.
bool operator==(const Shown& a, const Shown& b) { return a.mark == b.mark && a.call == b.call; }
std::ostream& operator<<(std::ostream& os, const Shown& s) { return os << '[' << s.mark << '|' << s.call << ']'; }

// All QSOs share one local time, 28 November 2009 at 21:05, which is why the rows below expect
// "11/28 2105".
CQsoData Qso(const char* call, BandCode band, ModeCode mode, const char* rcvd) {
  CQsoData q;
  q.SetCall(call);
  q.SetBand(band);
  q.SetMode(mode);
  q.SetRcvd(rcvd);
  q.SetTime(test::LocalAt(2009, 11, 28, 21, 5));
  return q;
}

// The result is 1 for a match and -1 for none. A mask need only cover the start of the text, and
// an empty mask matches. A dot or a space stands for any character and may also run past the end:
// "JA1AB" meets "JA1AB..", but not "JA1AB.C", where a real letter has nothing to match.
TEST(PartialSearch, MatchCallMask) {
  struct Case { const char* text; const char* mask; int want; };
  const Case cases[] = {
      {"JA1ABC", "JA1", 1},     {"JA1ABC", ".A1", 1},   {"7A1XYZ", ".A1", 1},  {"JA1AB", "JA1ABC", -1},
      {"JA1AB", "JA1AB.", 1},   {"JA1AB", "JA1AB..", 1}, {"JA1AB", "JA1AB.C", -1}, {"JA1", "JA1 ", 1},
      {"JA1ABC", "JA1 BC", 1},  {"JA1ABC", "", 1},       {"", "J", -1},           {"JA1ABC", "JB", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(MatchCallMask(c.text, c.mask), c.want) << c.text << " / " << c.mask;

  // A suffix in the mask may be missing from the text, so "JA1ABC" meets "JA1ABC/3". A different
  // suffix in the text still fails, as "JA1ABC/2" does, and so does a mask with wildcards before
  // the call.
  const Case portable[] = {
      {"JA1ABC", "JA1ABC/3", 1},   {"JA1ABC", "JA1ABC/QRP", 1}, {"JA1ABC/2", "JA1ABC/3", -1},
      {"JA1ABC", "JA1ABC", 1},     {"JA1ABD", "JA1ABC/3", -1},  {"K1A", "K1A/3", -1},  // a call of 3 gets no suffix
      {"K1A", "K1A", 1},
      {"JA1ABC", "..JA1ABC/3", -1},
  };
  for (const auto& c : portable) EXPECT_EQ(MatchCallMaskPortable(c.text, c.mask), c.want) << c.text << " / " << c.mask;
}

class MasterScpSearch : public ::testing::Test {
 protected:
  // GTEST_SKIP in SetUp also keeps the test body from running, so no test on this fixture sees an
  // unloaded list.
  void SetUp() override {
    const std::optional<std::string> text = ReadWholeFile(kMasterScp);
    if (!text) GTEST_SKIP() << kMasterScp << " is not installed";
    list.LoadText(*text, true, true);
  }
  // The log passed is empty, so no row here can come from a QSO, and settings are read at each
  // call, which lets a test change them between searches.
  PartialSearchResult Search(const char* text) { return SearchPartial(text, list.entries(), {}, settings); }
  PartialCheckList list;
  PartialSearchSettings settings;
};

TEST_F(MasterScpSearch, TypedCalls) {
  // One letter is too little to search for and gives no rows.
  EXPECT_TRUE(Search("A").rows.empty());

  // Similar means one character replaced or one left out: "JA1ABV" replaces the D, "JA1ASD"
  // replaces the B, and "JA1AB" lacks the last letter.
  EXPECT_EQ(MarksAndCalls(Search("JA1ABD").rows),
            (std::vector<Shown>{{"+", "JA1AB"}, {"+", "JA1ABV"}, {"+", "JA1ASD"}, {"+", "JA1AUD"}}));

  const PartialSearchResult k6tu = Search("K6TU");
  EXPECT_TRUE(k6tu.exactFound);
  // Four calls contain the text, "IK6TUO" even in its middle, and 49 more are similar to it. The
  // containing calls come first, so the similar ones start at index 4.
  ASSERT_EQ(k6tu.rows.size(), 4u + 49u);
  EXPECT_EQ(MarksAndCalls({k6tu.rows.begin(), k6tu.rows.begin() + 4}),
            (std::vector<Shown>{{"", "IK6TUO"}, {"", "K6TU"}, {"", "K6TUJ"}, {"", "K6TUO"}}));
  for (std::size_t i = 4; i < k6tu.rows.size(); ++i) EXPECT_EQ(k6tu.rows[i].mark, "+") << k6tu.rows[i].call;
  EXPECT_EQ(k6tu.rows[4].call, "K3TU");
  EXPECT_EQ(k6tu.rows.back().call, "N6TU");
  EXPECT_FALSE(Search("K6TUX").exactFound);

  const PartialSearchResult ja1 = Search("JA1");
  // The 202 rows are the overflow line and 201 calls: the call that goes past 200 is still listed.
  ASSERT_EQ(ja1.rows.size(), 202u);
  EXPECT_EQ(ja1.rows[0].mark, " #");
  EXPECT_EQ(ja1.rows[0].call, kPartialOverflowText);
  for (std::size_t i = 1; i < ja1.rows.size(); ++i) {
    EXPECT_EQ(ja1.rows[i].mark, "") << ja1.rows[i].call;
    // With a start position of 0, rfind can match at the very beginning alone, which makes this a
    // test for the prefix.
    EXPECT_EQ(ja1.rows[i].call.rfind("JA1", 0), 0u) << ja1.rows[i].call;
  }
}

TEST_F(MasterScpSearch, FixedStationsForATypedPortableCall) {
  // The expectations rest on these two entries, not on the installed file, though the fixture
  // still skips the test when that file is absent. "JA1ABC" is two characters shorter than the
  // typed "JA1ABC/3", too far apart to be listed as similar, so its row depends on fixStnDisp.
  list.Replace({{"JA1ABC", "13", ""}, {"JA1ABD", "", ""}});
  settings.fixStnDisp = false;
  EXPECT_TRUE(Search("JA1ABC/3").rows.empty());
  settings.fixStnDisp = true;
  EXPECT_EQ(MarksAndCalls(Search("JA1ABC/3").rows), (std::vector<Shown>{{"", "JA1ABC"}}));
}

TEST_F(MasterScpSearch, AnAbortedSearchGivesNoRows) {
  // The flag is set before the search starts, so the outcome does not depend on timing. The
  // aborted field tells this empty result from a search that found nothing.
  std::atomic<bool> abort{true};
  const PartialSearchResult r = SearchPartial("K6TU", list.entries(), {}, settings, &abort);
  EXPECT_TRUE(r.aborted);
  EXPECT_TRUE(r.rows.empty());
}

TEST(PartialSearch, MarksAndOrderWithTheLog) {
  const PartialEntries database{{"JA1ABC", "13", "rem"}};
  PartialSearchSettings s;
  s.currentBand = kBand7;
  s.dispSimilar = true;
  // The 14 MHz QSO is logged first, yet the 7 MHz one must lead the rows: it is on the current
  // band and gets " *", which sorts before " +". The database entry, with no mark, follows both.
  // The number is the received exchange without its report, "59913M" becoming "13M".
  const std::vector<CQsoData> log{Qso("JA1ABC", kBand14, kModeCW, "59913M"), Qso("JA1ABC", kBand7, kModeCW, "59913M")};

  PartialSearchResult r = SearchPartial("JA1AB", database, log, s);
  ASSERT_EQ(r.rows.size(), 3u);
  EXPECT_EQ(r.rows[0], (PartialRow{" *", "JA1ABC", "13M", "7MHz", "CW", "11/28 2105", ""}));
  EXPECT_EQ(r.rows[1], (PartialRow{" +", "JA1ABC", "13M", "14MHz", "CW", "11/28 2105", ""}));
  EXPECT_EQ(r.rows[2], (PartialRow{"", "JA1ABC", "13", "", "", "", "rem"}));
  s.dupeUtc = true;
  // The expected time is nine hours back, 21:05 becoming 12:05, so the test relies on a local time
  // of UTC+9.
  EXPECT_EQ(SearchPartial("JA1AB", database, log, s).rows[0].dateTime, "11/28 1205");
  s.dupeUtc = false;
  s.noReport = true;  // a contest without a report shows the received exchange whole
  EXPECT_EQ(SearchPartial("JA1AB", database, log, s).rows[0].number, "59913M");
  s.noReport = false;

  // Similar calls and their worked marks.
  struct Case { bool dispSimilarQso; std::vector<CQsoData> log; const char* mark; };
  // With dispSimilarQso on, "++" means worked on the current band, here 7 MHz, and "+*" worked on
  // another band alone. The full log holds QSOs on both bands and gives "++", so the current band
  // wins, and the call still takes a single row.
  const Case cases[] = {
      {false, log, "+"},
      {true, log, "++"},
      {true, {Qso("JA1ABC", kBand14, kModeCW, "59913M")}, "+*"},
      {true, {}, "+"},
  };
  for (const auto& c : cases) {
    s.dispSimilarQso = c.dispSimilarQso;
    r = SearchPartial("JA1ABD", database, c.log, s);
    ASSERT_EQ(r.rows.size(), 1u) << c.mark;
    EXPECT_EQ(r.rows[0].mark, c.mark);
    EXPECT_EQ(r.rows[0].call, "JA1ABC");
  }
  s.dispSimilar = false;
  EXPECT_TRUE(SearchPartial("JA1ABD", database, {}, s).rows.empty());
  s.dispSimilar = true;
  s.qsoOnly = true;  // the database is left out, the log still listed
  EXPECT_EQ(SearchPartial("JA1AB", database, log, s).rows.size(), 2u);
}

TEST(PartialSearch, SimilarCallsStopAfterFifty) {
  // JA1QZZ and 50 calls one character away from it (positions 3 and 4).
  PartialEntries database{{"JA1QZZ", "", ""}};
  // Q is skipped in the first family and Z in the second because both would produce "JA1QZZ"
  // again. That leaves 25 + 25 = 50 similar calls, exactly the limit.
  for (char c = 'A'; c <= 'Z'; ++c) {
    if (c != 'Q') database.push_back({std::string("JA1") + c + "ZZ", "", ""});
    if (c != 'Z') database.push_back({std::string("JA1Q") + c + "Z", "", ""});
  }
  const auto byCall = [](const PartialEntry& a, const PartialEntry& b) { return a.call < b.call; };
  std::sort(database.begin(), database.end(), byCall);
  const auto count = [](const std::vector<PartialRow>& rows, const char* mark) {
    return std::count_if(rows.begin(), rows.end(), [&](const PartialRow& r) { return r.mark == mark; });
  };
  const PartialSearchResult fifty = SearchPartial("JA1QZZ", database, {}, {});
  EXPECT_EQ(fifty.rows[0].call, "JA1QZZ");  // the entry itself, then the similar calls
  EXPECT_EQ(count(fifty.rows, "+"), 50);
  EXPECT_EQ(count(fifty.rows, "+#"), 0);

  // "JA2QZZ" differs in the digit and is the 51st similar call. It is still listed, and one "+#"
  // row is added to say that the limit was passed.
  database.push_back({"JA2QZZ", "", ""});
  std::sort(database.begin(), database.end(), byCall);
  const PartialSearchResult more = SearchPartial("JA1QZZ", database, {}, {});
  EXPECT_EQ(count(more.rows, "+"), 51);
  ASSERT_EQ(count(more.rows, "+#"), 1);
  EXPECT_EQ(more.rows[1].call, kPartialSimilarOverflowText);  // before the similar calls
}

TEST(PartialSearch, ListByExchangeAndSelectionMoves) {
  const std::vector<CQsoData> log{Qso("JA1ABC", kBand7, kModeCW, "59913M"), Qso("JA2XYZ", kBand14, kModeCW, "59914"),
                                  Qso("JA3AAA", kBand7, kModeSSB, "5910")};
  PartialSearchSettings s;
  s.currentBand = kBand7;
  s.currentMode = kModeCW;
  struct Case { const char* text; ModeCode mode; std::vector<Shown> want; };
  // The text is compared with the start of the received exchange and must go beyond the report.
  // "599" is a whole CW report and lists nothing, whereas "591" has the same length but follows a
  // two-character SSB report, so its "1" finds "5910". "JA2XYZ" has an empty mark because it was
  // worked on 14 MHz, not on the current band.
  const Case cases[] = {
      {"5991", kModeCW, {{" *", "JA1ABC"}, {"", "JA2XYZ"}}},
      {"599", kModeCW, {}},
      {"591", kModeSSB, {{" *", "JA3AAA"}}},
      {"59913", kModeCW, {{" *", "JA1ABC"}}},
  };
  for (const auto& c : cases) {
    s.currentMode = c.mode;
    EXPECT_EQ(MarksAndCalls(ListPartialByExchange(c.text, log, s)), c.want) << c.text;
  }
  s.currentMode = kModeCW;
  EXPECT_EQ(ListPartialByExchange("5991", log, s)[0].number, "13M");

  // A selected value of -1 means no row is selected: the next move then goes to the first row and
  // the previous move to the last. Moves wrap at both ends, so from row 2 of 3 the next is 0. With
  // no rows both give -1.
  struct Move { int selected, count, next, prev; };
  for (const Move& m : {Move{-1, 3, 0, 2}, Move{2, 3, 0, 1}, Move{0, 3, 1, 2}, Move{1, 3, 2, 0}, Move{-1, 0, -1, -1}}) {
    EXPECT_EQ(NextPartialRow(m.selected, m.count), m.next) << m.selected << "/" << m.count;
    EXPECT_EQ(PrevPartialRow(m.selected, m.count), m.prev) << m.selected << "/" << m.count;
  }
}

TEST(PartialSearch, RowOrder) {
  std::vector<PartialRow> rows{
      {"+", "JA1ABD", "", "", "", "", ""},      {"", "JA1ABC", "", "", "", "", ""},
      {" +", "JA1ABC", "", "1.9MHz", "", "", ""}, {" +", "JA1ABC", "", "14MHz", "", "", ""},
      {" +", "JA1ABC", "", "10GHz", "", "", ""}, {" *", "JA1ABC", "", "7MHz", "", "", ""},
      {"++", "JA1ABE", "", "", "", "", ""},     {"+*", "JA1ABF", "", "", "", "", ""},
      {"+#", kPartialSimilarOverflowText, "", "", "", "", ""}, {" #", kPartialOverflowText, "", "", "", "", ""},
  };
  // Marks have a rank of their own: " #", " *", " +", none, "+#", "+*", "++", "+". Plain string
  // order would put the empty mark first. Equal marks and calls are ordered by the value of the
  // frequency, so "10GHz" follows "14MHz", which a text comparison would reverse.
  SortPartialRows(rows);
  std::vector<std::string> order;
  for (const auto& r : rows) order.push_back(r.mark + "|" + r.call + "|" + r.freq);
  EXPECT_EQ(order, (std::vector<std::string>{
                       " #| Over 200 stations|", " *|JA1ABC|7MHz", " +|JA1ABC|1.9MHz", " +|JA1ABC|14MHz",
                       " +|JA1ABC|10GHz", "|JA1ABC|", "+#| Over 50 similar stations|", "+*|JA1ABF|", "++|JA1ABE|",
                       "+|JA1ABD|"}));
}

}  // namespace
}  // namespace qbx

// The JARL log sheet, zLog text and zLog .all readers: the columns found from the blank runs,
// the time base, the zero-point option, the operator in the memo and the club list.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "app/BandCode.h"
#include "app/LogFile.h"
#include "app/ModeCode.h"
#include "fakes/ScriptedBadLines.h"
#include "logio/ReplacingImport.h"
#include "logio/ZlogImporters.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

// The points column at the end is 0, so this one line serves both settings of the zero-point
// option. It has no line ending; callers add one, or leave it off to test the last line of a text.
const char kSheetLine[] = "2024-05-03 12:34    7  CW    JA1ABC        599 100     599 200     -       0";

// Parses text as one whole file and returns the QSOs read. The bad-line box has no scripted
// answers here, so a test that expects a bad line calls ParseJarlOrZlogText itself with its own
// box.
QsoList Sheet(const std::string& text, bool zeroPoint = false, int* asked = nullptr) {
  JarlTextOptions o;
  o.zeroPointDupe = zeroPoint;
  o.presetYear = 2023;
  // The answer must differ from the preset: 2023 + 1 = 2024, so a parser that used the preset year
  // would fail the time checks. The second value, 1, stands for UTC, and asked counts the calls
  // when the caller passes a counter.
  o.askYear = [asked](ZlogYearChoice preset) {
    if (asked) ++*asked;
    return ZlogYearChoice{preset.year + 1, 1};
  };
  ScriptedBadLines box;
  QsoList out;
  ParseJarlOrZlogText(text, o, out, box);
  return out;
}

// Words are numbered from 0, so in "a b   c" word 2 is "c", with 3 blanks before it. A tab counts
// as one blank. A number one past the last word gives the trailing blanks, 2 for "a b  " and 0 for
// "a b", and a number further out gives 0.
TEST(ZlogText, CountBlanksBeforeWord) {
  struct Case {
    const char* line;
    int n;
    int blanks;
  } cases[] = {{"a b   c", 0, 0},   {"  a b   c", 0, 2}, {"a b   c", 2, 3}, {"a\t\tb", 1, 2},
               {"a b  ", 2, 2},     {"a b", 2, 0},       {"a b", 5, 0},     {"a \x82\xA0  b", 1, 3}};
  for (const Case& c : cases) EXPECT_EQ(CountBlanksBeforeWord(c.line, c.n), c.blanks) << c.line << " " << c.n;
}

// Each row reads the same clock time, 12:34, and just the base changes. UTC applies without a
// header, or when the header has UTC or GMT in either letter case; a header that names JST or no
// zone at all means local time.
TEST(ZlogText, SheetTimeBaseFromTheHeader) {
  const std::string qso = std::string(kSheetLine) + "\r\n";
  struct Case {
    const char* header;
    std::int64_t time;
  } cases[] = {{"", test::UtcAt(2024, 5, 3, 12, 34)},
               {"DATE TIME(UTC) MHz MODE CALL SENT RCVD MLT PTS\r\n", test::UtcAt(2024, 5, 3, 12, 34)},
               {"Date Time(gmt) ...\r\n", test::UtcAt(2024, 5, 3, 12, 34)},
               {"DATE TIME(JST) MHz\r\n", test::LocalAt(2024, 5, 3, 12, 34)},
               {"DATE TIME MHz\r\n", test::LocalAt(2024, 5, 3, 12, 34)},
               // LF-only files: a header ending in the word is read too
               {"DATE TIME UTC\n", test::UtcAt(2024, 5, 3, 12, 34)}};
  for (const Case& c : cases) {
    const QsoList q = Sheet(std::string(c.header) + qso);
    // This has to be an ASSERT: front() on an empty list is undefined, so the test must end here
    // if nothing was imported.
    ASSERT_EQ(q.size(), 1u) << c.header;
    EXPECT_EQ(q.front().GetTime(), c.time) << c.header;
  }
}

// The report and number may stand apart ("599 100") or joined ("599100"); both must come out as
// "599100". The reader therefore has to tell the single blank inside an exchange from the wider
// gap between columns. The later rows vary the frequency text, with G and k as units and 1.9 as a
// decimal.
TEST(ZlogText, SheetColumnsPointsAndBands) {
  struct Case {
    std::string line;
    bool zeroPoint;
    const char* sent;
    const char* rcvd;
    int mark;
    BandCode band;
  } cases[] = {
      {kSheetLine, true, "599100", "599200", 1, kBand7},
      {kSheetLine, false, "599100", "599200", 0, kBand7},
      {"2024-05-03 12:34    7  CW    JA1ABC        599 100     599 200     -      10", true, "599100", "599200", 0,
       kBand7},
      {"2024-05-03 12:34    7  CW    JA1ABC        599100      599200      -      10", true, "599100", "599200", 0,
       kBand7},
      {"2024-05-03 12:34    10.1G  CW  JA1ABC   599100      599200      -      10", true, "599100", "599200", 0,
       kBand10G},
      {"2024-05-03 12:34    24G  CW  JA1ABC   599100      599200      -      10", true, "599100", "599200", 0,
       kBand24G},
      {"2024-05-03 12:34    136k  CW  JA1ABC   599100      599200      -      10", true, "599100", "599200", 0,
       kBand136K},
      {"2024-05-03 12:34    1.9  CW  JA1ABC   599100      599200      -      10", true, "599100", "599200", 0,
       kBand1R9},
  };
  for (const Case& c : cases) {
    const QsoList q = Sheet(c.line + "\r\n", c.zeroPoint);
    ASSERT_EQ(q.size(), 1u) << c.line;
    const CQsoData& a = q.front();
    EXPECT_STREQ(a.GetCall(), "JA1ABC");
    EXPECT_EQ(a.GetMode(), kModeCW);
    EXPECT_STREQ(a.GetSent(), c.sent) << c.line;
    EXPECT_STREQ(a.GetRcvd(), c.rcvd) << c.line;
    EXPECT_EQ(a.GetDupeFlag(), c.mark) << c.line;
    // The remark goes with the mark: it is expected where 0 points and the option meet, and is
    // empty otherwise. The conditional yields a std::string, so the texts are compared, not the
    // pointers.
    EXPECT_EQ(a.GetRemarks(), c.mark == 1 ? ZeroPointRemark() : "") << c.line;
    EXPECT_EQ(a.GetBand(), c.band) << c.line;
  }
  // The last line without a line feed is imported; a line starting "<" is not a QSO.
  EXPECT_EQ(Sheet(std::string("<html>\r\n") + kSheetLine + "\r\n" + kSheetLine).size(), 2u);
}

TEST(ZlogText, SheetBadDate) {
  ScriptedBadLines box;
  // The one scripted answer, false, ends the import at the first bad line, so the good line after
  // it is not read.
  box.answers = {false};
  QsoList out;
  JarlTextOptions o;
  ParseJarlOrZlogText("2024-13-40 12:34 7 CW JA1ABC 599100      599200      -      10\r\n" + std::string(kSheetLine),
                      o, out, box);
  ASSERT_EQ(out.size(), 1u);  // "終了" after the bad line
  ASSERT_EQ(box.asked.size(), 1u);
  // The QSO kept is the bad line itself. Month 13 and day 40 are replaced by 1 January, while the
  // year 2024 and the time 12:34 stay as written.
  EXPECT_EQ(out.front().GetTime(), test::UtcAt(2024, 1, 1, 12, 34));
}

// Pads head with blanks to 56 characters so that tail starts at column 56, counted from 0. A head
// longer than that would be cut by resize.
std::string ZlogTextLine(const std::string& head, const std::string& tail) {
  std::string line = head;
  line.resize(56, ' ');
  return line + tail + "\r\n";
}

// These lines carry month, day and time but no year, so the parser has to ask for it. One answer
// must serve the whole text: two QSOs are read and the count stays at 1.
TEST(ZlogText, ZlogLinesAskTheYearOnce) {
  int asked = 0;
  const QsoList q = Sheet("mon day time  callsign      sent         rcvd  \r\n" +
                              ZlogTextLine("05 03 1234 JA1ABC      599100     599200", "7     CW   1  MEMO") +
                              ZlogTextLine("05 03 1240 JA2BBB      599100     599300", "14    SSB  0  X") +
                              "05 03 1250 JA3CCC 599100 599400\r\n",  // 56 characters or fewer: skipped
                          true, &asked);
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(q.size(), 2u);
  const CQsoData& a = q.front();
  EXPECT_STREQ(a.GetCall(), "JA1ABC");
  EXPECT_STREQ(a.GetSent(), "599100");
  EXPECT_STREQ(a.GetRcvd(), "599200");
  EXPECT_EQ(a.GetBand(), kBand7);
  EXPECT_EQ(a.GetTime(), test::UtcAt(2024, 5, 3, 12, 34));  // the dialog's year and UTC
  EXPECT_STREQ(a.GetRemarks(), "MEMO");
  EXPECT_EQ(a.GetDupeFlag(), 0);
  EXPECT_EQ(q.back().GetMode(), kModeSSB);
  EXPECT_EQ(q.back().GetDupeFlag(), 1);
  // The second line has 0 in the points column and the option is on, so it is marked. The
  // zero-point remark is added straight after the memo "X", without replacing it.
  EXPECT_EQ(q.back().GetRemarks(), "X" + ZeroPointRemark());
}

// A .all line with its fields at their columns.
std::string AllLine(const std::string& call, const std::string& memo, const std::string& mhz = "7") {
  // The 79 blanks fix where the memo begins, at column 79 counted from 0.
  std::string line(79, ' ');
  // Overwrites as many characters as it inserts, so the columns to the right do not move. A text
  // must fit before the next field, for example 13 characters for the call from 17 to 30.
  const auto put = [&](std::size_t at, const std::string& text) { line.replace(at, text.size(), text); };
  put(0, "2024/05/03");
  put(11, "12:34");
  put(17, call);
  put(30, "599 100");
  put(42, "599 200");
  put(66, mhz);
  put(71, "CW");
  return line + memo + "\r\n";
}

// The memo may hold an operator between double percent signs, a frequency in kHz in parentheses,
// and -DUPE-. "(7012)" adds 7012 / 1000 as " 7.012MHz", but "(7012x)" adds nothing. An unclosed
// "%%OPEN" names no operator and stays in the remarks. Rows two and three show the options: one
// takes "JA1XYZ TARO" whole and strips the segment, the other stops at the blank and keeps it.
TEST(ZlogAll, FieldsMemoOperatorAndOptions) {
  struct Case {
    const char* memo;
    ZlogAllOptions options;
    const char* op;
    const char* remarks;
    int mark;
  } cases[] = {
      {"%%JA1XYZ%% QSY (7012)", {}, "JA1XYZ", "QSY (7012) 7.012MHz", 0},
      {"%%JA1XYZ TARO%% QSY (7012)", {0, true, false, true}, "JA1XYZ TARO", "QSY (7012) 7.012MHz", 0},
      {"%%JA1XYZ TARO%% QSY", {0, true, true, false}, "JA1XYZ", "%%JA1XYZ TARO%% QSY", 0},
      {"%%JA1XYZ%% QSY", {0, false, true, false}, "", "%%JA1XYZ%% QSY", 0},
      {"-DUPE- (7012x)", {}, "", "-DUPE- (7012x)", 1},
      {"QSY ( no digit", {}, "", "QSY ( no digit", 0},
      {"%%OPEN QSY", {}, "", "%%OPEN QSY", 0},
      {"", {}, "", "", 0},
  };
  for (const Case& c : cases) {
    std::vector<std::string> added;
    ScriptedBadLines box;
    QsoList out;
    ParseZlogAll(AllLine("JA1ABC", c.memo), c.options, out, box, [&](const std::string& n) { added.push_back(n); });
    ASSERT_EQ(out.size(), 1u) << c.memo;
    const CQsoData& q = out.front();
    EXPECT_STREQ(q.GetCall(), "JA1ABC");
    EXPECT_STREQ(q.GetSent(), "599100");
    EXPECT_STREQ(q.GetRcvd(), "599200");
    EXPECT_EQ(q.GetBand(), kBand7);
    EXPECT_EQ(q.GetMode(), kModeCW);
    EXPECT_EQ(q.GetTime(), test::LocalAt(2024, 5, 3, 12, 34));
    EXPECT_STREQ(q.GetOperator(), c.op) << c.memo;
    EXPECT_STREQ(q.GetRemarks(), c.remarks) << c.memo;
    EXPECT_EQ(q.GetDupeFlag(), c.mark) << c.memo;
    // The callback must report an operator once when one was taken, and not at all when the field
    // stayed empty.
    EXPECT_EQ(added.size(), std::string(c.op).empty() ? 0u : 1u) << c.memo;
    EXPECT_TRUE(box.asked.empty());
  }
  // A memo of 50 characters with its frequency is cut to the remarks' 49.
  QsoList out;
  ScriptedBadLines box;
  // 43 letters and the 6 characters of "(7012)" make 49 already, so the 9 of " 7.012MHz" no longer
  // fit.
  ParseZlogAll(AllLine("JA1ABC", std::string(43, 'x') + "(7012)"), {}, out, box, {});
  EXPECT_EQ(std::string(out.front().GetRemarks()).size(), 49u);
  // Lines of 70 characters or fewer are skipped; UTC from the options.
  out.clear();
  // The first option is 1 here and selects UTC; the table rows that give it as 0 expect local
  // time.
  ParseZlogAll(std::string(68, 'x') + "\r\n" + AllLine("JA1ABC", ""), {1, false, false, false}, out, box, {});
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out.front().GetTime(), test::UtcAt(2024, 5, 3, 12, 34));
}

// Keys 1 and 3 are taken before the calls, which leaves a gap at 2. The new name must fill that
// gap rather than follow the last key, and the result is true just when a name was written.
TEST(ZlogAll, OperatorGoesToTheFirstFreeClubKey) {
  TempFolder dir;
  IniStore ini(dir.File("quelbrix.ini"));
  ini.WriteString("CLUB", OperatorKey(1), "JA1AAA");
  ini.WriteString("CLUB", OperatorKey(3), "JA1XYZ");
  EXPECT_FALSE(AddOperatorToClubList(ini, ""));
  EXPECT_FALSE(AddOperatorToClubList(ini, "JA1XYZ"));  // already listed
  EXPECT_TRUE(AddOperatorToClubList(ini, "JA2BBB"));
  EXPECT_EQ(ini.GetString("CLUB", "OP2", ""), "JA2BBB");
  // Keys 1 to 3 are in use by now, so filling 4 to 30 leaves none of the thirty free.
  for (int n = 4; n <= 30; ++n) ini.WriteString("CLUB", OperatorKey(n), "X" + std::to_string(n));
  EXPECT_FALSE(AddOperatorToClubList(ini, "JA9ZZZ"));  // the list is full
}

// An operator needs both percent signs at its end, so "%%A%" gives nothing, and 25 letters are cut
// to 19. Stripping keeps the blanks around a segment in mid-text, 1 + 2 = 3 before "y", but
// removes those at the start, even when the segment is unclosed.
TEST(ZlogAll, PercentHelpers) {
  EXPECT_EQ(ExtractPercentOperator("%%AB%%"), "AB");
  EXPECT_EQ(ExtractPercentOperator("%%%%"), "");
  EXPECT_EQ(ExtractPercentOperator("%%A%"), "");
  EXPECT_EQ(ExtractPercentOperator("%%" + std::string(25, 'A') + "%%"), std::string(19, 'A'));
  EXPECT_EQ(StripPercentSegment("x %%AB%%  y"), "x   y");
  EXPECT_EQ(StripPercentSegment("%%AB%%  y"), "y");
  EXPECT_EQ(StripPercentSegment("  %%AB y"), "%%AB y");
  std::string t = "\ta\tb\r\n";
  ReplaceControlCharsWithBlanks(t);
  // A tab in first place is kept; the later tab, the CR and the LF each become one blank, so the
  // length stays 6.
  EXPECT_EQ(t, "\ta b  ");
}

}  // namespace
}  // namespace qbx

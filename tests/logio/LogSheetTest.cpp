/*
 * Checks the text sheet WriteLogSheet makes of a QSO list, down to the column, in the JARL form
 * and the zLog form. The fixture's Sheet passes the log, a contest number, the options and a fake
 * scoring object to the writer, and Lines cuts the result into a heading and one line for each
 * QSO. Options and scoring live as long as the fixture, so a setting changed within a test holds
 * for its later sheets until it is put back. The last tests leave the writer out and check its
 * pieces: the multiplier column, the line buffer and the table of point rules.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fakes/FakeLogSheetScoring.h"
#include "logio/LogSheet.h"
#include "logio/LogSheetPoints.h"
#include "support/DataFile.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

CQsoData& At(QsoList& log, int n) { return *std::next(log.begin(), n); }

// The defaults give the report 599 with number 10 sent and 13 received. The fake scoring shows
// that 13 as the multiplier, so QSOs built with the defaults share one multiplier.
CQsoData Qso(const char* call, BandCode band, int hour, int minute, const char* sent = "59910",
             const char* rcvd = "59913", ModeCode mode = kModeCW) {
  CQsoData q;
  q.SetCall(call);
  q.SetBand(band);
  q.SetMode(mode);
  q.SetSent(sent);
  q.SetRcvd(rcvd);
  q.SetTime(test::LocalAt(2024, 5, 3, hour, minute));
  return q;
}

// The bands run 7, 14, 7, so log order and band order differ, and the third QSO repeats the first
// one's multiplier on the same band, which the sheet shows as a dash.
QsoList CheckLog() {
  return {Qso("JA1AAA", kBand7, 12, 0), Qso("JA2BBB", kBand14, 12, 5), Qso("JA3CCC", kBand7, 12, 10)};
}

// Cuts the text at its line feeds and leaves them out. A last line without one is reported as a
// failure and dropped; an empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    EXPECT_NE(end, std::string::npos) << "every line ends with a line feed";
    if (end == std::string::npos) break;
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// The offsets used below count from this heading: 17 is the blank before BAND, 43 the start of
// SENTNo and 67 the start of Mlt, as long as no exchange widens the columns.
const char kJarlHeading[] = "DATE (JST) TIME   BAND MODE  CALLSIGN      SENTNo      RCVDNo      Mlt    Pts";

struct LogSheetFixture : ::testing::Test {
  FakeLogSheetScoring scoring;
  LogSheetOptions options;
  std::vector<std::string> Sheet(const QsoList& log, int contest = 0) {
    return Lines(WriteLogSheet(log, contest, options, scoring));
  }
};

TEST_F(LogSheetFixture, JarlFormInLogAndBandOrder) {
  EXPECT_EQ(Sheet(CheckLog()),
            (std::vector<std::string>{kJarlHeading,
                                      "2024-05-03 12:00    7  CW    JA1AAA        599 10      599 13      13      1",
                                      "2024-05-03 12:05   14  CW    JA2BBB        599 10      599 13      13      1",
                                      "2024-05-03 12:10    7  CW    JA3CCC        599 10      599 13      -       1"}));
  options.bandOrder = 1;
  const std::vector<std::string> byBand = Sheet(CheckLog());
  ASSERT_EQ(byBand.size(), 4u);
  EXPECT_NE(byBand[1].find("JA1AAA"), std::string::npos);
  EXPECT_NE(byBand[2].find("JA3CCC"), std::string::npos);
  EXPECT_NE(byBand[3].find("JA2BBB"), std::string::npos);
}

TEST_F(LogSheetFixture, BandColumnsDupesAndWideExchanges) {
  QsoList log = {Qso("JA1AAA", kBand10G, 12, 0), Qso("JA1AAB", kBand136K, 12, 1), Qso("JA1AAC", kBand1R9, 12, 2)};
  std::vector<std::string> lines = Sheet(log);
  ASSERT_EQ(lines.size(), 4u);
  // Band order: 1.9 MHz, then 10 GHz, then 136 kHz last, but log order is kept.
  EXPECT_EQ(lines[1].substr(17, 6), "10.1G ");
  EXPECT_EQ(lines[2].substr(17, 6), " 136k ");
  EXPECT_EQ(lines[3].substr(17, 6), " 1.9  ");

  // A dupe earns nothing and brings no multiplier: the next QSO still shows it.
  log = {Qso("JA1AAA", kBand7, 12, 0), Qso("JA1AAB", kBand7, 12, 1)};
  At(log, 0).SetDupeFlag(1);
  lines = Sheet(log);
  EXPECT_EQ(lines[1].substr(67), "-       0");
  EXPECT_EQ(lines[2].substr(67), "13      1");
  // An excluded mode is treated the same.
  scoring.excludedModes = {kModeCW};
  EXPECT_EQ(Sheet({Qso("JA1AAA", kBand7, 12, 0)})[1].substr(67), "-       0");
  scoring.excludedModes.clear();

  // The longest sent exchange widens both number columns.
  log = {Qso("JA1AAA", kBand7, 12, 0), Qso("JA1AAB", kBand7, 12, 1, "599100MA12")};
  lines = Sheet(log);
  // Without its report the number 100MA12 has 7 characters. The sent and received columns grow
  // from 12 to 15 characters each, on both lines, so the multiplier starts at 73 instead of 67.
  EXPECT_EQ(lines[2].substr(43), "599 100MA12    599 13         -       1");
  EXPECT_EQ(lines[1].substr(43), "599 10         599 13         13      1");
}

TEST_F(LogSheetFixture, Options) {
  struct Case {
    const char* name;
    std::function<void(LogSheetOptions&, QsoList&)> setup;
    int contest;
    std::vector<std::string> endsOrHolds;  // expected tails of heading and first line
  };
  // Makes a setup step that changes just the remarks of the first QSO and leaves the options as
  // they are. The text is captured as a pointer, so it must outlive the case; the string literals
  // do.
  const auto remarks = [](const char* r) {
    return [r](LogSheetOptions&, QsoList& log) { At(log, 0).SetRemarks(r); };
  };
  // Noon local time is 03:00 UTC, nine hours earlier. Contest 115 ends in 13 blanks: 6 fill up the
  // received column and 7 are its empty multiplier column, with no points after them. Contest 232
  // keeps report and number together, in columns of 8 characters.
  const Case cases[] = {
      {"TX marker", remarks("TX:1"), 0, {"Pts TXS", "13      1   1"}},
      {"operator", [](LogSheetOptions& o, QsoList& log) { o.op = 1; At(log, 0).SetOperator("TARO"); }, 0,
       {"Pts", "13      1      TARO"}},
      {"operator after TX",
       [](LogSheetOptions& o, QsoList& log) { o.op = 1; At(log, 0).SetOperator("TARO"); At(log, 0).SetRemarks("TX:0"); }, 0,
       {"Pts TXS", "13      1   0  TARO"}},
      {"remarks", [](LogSheetOptions& o, QsoList& log) { o.remarks = 1; At(log, 0).SetRemarks("QSB"); }, 0,
       {"Pts", "13      1      QSB"}},
      {"remarks after operator",
       [](LogSheetOptions& o, QsoList& log) { o.remarks = 1; o.op = 1; At(log, 0).SetRemarks("QSB"); At(log, 0).SetOperator("TARO"); },
       0, {"Pts", "13      1      TARO  QSB"}},
      {"force mode", [](LogSheetOptions& o, QsoList& log) { o.forceMode = 1; o.modeText = "CW"; At(log, 0).SetMode(kModeSSB); }, 0,
       {"Pts", "    7  CW    JA1AAA"}},
      {"D-STAR", [](LogSheetOptions&, QsoList& log) { At(log, 0).SetMode(kModeDSTAR); }, 0, {"Pts", "    7  DV    JA1AAA"}},
      {"no number dash", [](LogSheetOptions& o, QsoList& log) { o.noNumberDash = 1; At(log, 0).SetSent("599"); }, 0,
       {"Pts", "JA1AAA        599  -      599 13      13      1"}},
      {"no number, no dash", [](LogSheetOptions&, QsoList& log) { At(log, 0).SetSent("599"); }, 0,
       {"Pts", "JA1AAA        599         599 13      13      1"}},
      {"SWL", [](LogSheetOptions& o, QsoList& log) { o.swl = 1; At(log, 0).SetSent("JA9XYZ"); }, 0,
       {"Pts", "JA1AAA        JA9XYZ      599 13      13      1"}},
      {"UTC", [](LogSheetOptions& o, QsoList&) { o.utc = 1; }, 0, {"DATE (UTC)", "2024-05-03 03:00 "}},
      {"contest 115", [](LogSheetOptions&, QsoList&) {}, 115, {"Pts", "599 13             "}},
      {"contest 232, no report", [](LogSheetOptions&, QsoList&) {}, 232, {"Pts", "JA1AAA        59910   59913   13       1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture's options outlive a case, so each one starts from the defaults.
    options = LogSheetOptions{};
    QsoList log = {Qso("JA1AAA", kBand7, 12, 0)};
    c.setup(options, log);
    const std::vector<std::string> lines = Sheet(log, c.contest);
    ASSERT_EQ(lines.size(), 2u);
    // For the UTC row the texts are the start of each line, not its end: the first 10 characters
    // of the heading and the first 17 of the QSO line.
    if (c.endsOrHolds[0] == "DATE (UTC)") {
      EXPECT_EQ(lines[0].substr(0, 10), "DATE (UTC)");
      EXPECT_EQ(lines[1].substr(0, 17), c.endsOrHolds[1]);
      continue;
    }
    EXPECT_TRUE(lines[0].size() >= c.endsOrHolds[0].size() &&
                lines[0].substr(lines[0].size() - c.endsOrHolds[0].size()) == c.endsOrHolds[0])
        << lines[0];
    // An expected text that begins with a blank or with JA1AAA may stand anywhere in the line; any
    // other must be the line's end.
    if (c.endsOrHolds[1].front() == ' ' || c.endsOrHolds[1].substr(0, 6) == "JA1AAA") {
      EXPECT_NE(lines[1].find(c.endsOrHolds[1]), std::string::npos) << lines[1];
    } else {
      EXPECT_TRUE(lines[1].size() >= c.endsOrHolds[1].size() &&
                  lines[1].substr(lines[1].size() - c.endsOrHolds[1].size()) == c.endsOrHolds[1])
          << "[" << lines[1] << "]";
    }
  }
}

TEST_F(LogSheetFixture, TxColumnOnlyOnMarkedLinesAndEmptyLog) {
  QsoList log = {Qso("JA1AAA", kBand7, 12, 0), Qso("JA1AAB", kBand7, 12, 1), Qso("JA1AAC", kBand7, 12, 2)};
  At(log, 0).SetRemarks("TX:1");
  At(log, 1).SetRemarks("TX:0");
  const std::vector<std::string> lines = Sheet(log);
  EXPECT_EQ(lines[1].substr(lines[1].size() - 4), "   1");
  EXPECT_EQ(lines[2].substr(lines[2].size() - 4), "   0");
  EXPECT_EQ(lines[3].substr(lines[3].size() - 3), "  1");
  EXPECT_EQ(Sheet({}), (std::vector<std::string>{kJarlHeading}));
  options.format = 0;
  EXPECT_EQ(Sheet({}).size(), 1u);
}

TEST_F(LogSheetFixture, AllBandContestShowsAMultiplierOnceOverTheLog) {
  scoring.second = [](const CQsoData& q) { return std::string(q.GetCall()).substr(0, 2); };
  QsoList log = {Qso("JA1AAA", kBand7, 12, 0), Qso("JA1AAB", kBand14, 12, 1), Qso("JA2AAC", kBand14, 12, 2, "59910", "59914")};
  const std::vector<std::string> lines = Sheet(log, 10);
  // The first QSO brings both JA and 13. The second brings the same pair on another band and gets
  // a dash, as contest 10 looks over the whole log. The third repeats JA but has the new number
  // 14, so that alone is shown.
  EXPECT_EQ(lines[1].substr(67), "JA ,13  1");
  EXPECT_EQ(lines[2].substr(67), "-       1");
  EXPECT_EQ(lines[3].substr(67), "14      1");
  // The per-band walk shows it again on the next band.
  scoring.second = nullptr;
  const std::vector<std::string> perBand = Sheet(log, 0);
  EXPECT_EQ(perBand[2].substr(67), "13      1");
}

TEST_F(LogSheetFixture, ZlogForm) {
  options.format = 0;
  std::vector<std::string> lines = Sheet(CheckLog());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "mon day time  callsign      sent         rcvd      multi   MHz mode pts memo");
  EXPECT_EQ(lines[1], "  5   3 1200 JA1AAA     59910        59913            13     7   CW 1");
  // The third QSO repeats multiplier 13 on 7 MHz. This form leaves the column blank where the JARL
  // form writes a dash; the point is still shown.
  EXPECT_EQ(lines[3], "  5   3 1210 JA3CCC     59910        59913                   7   CW 1");
  lines = Sheet({Qso("JA1AAA", kBand136K, 12, 0), Qso("JA1AAB", kBand10G, 12, 1)});
  EXPECT_NE(lines[1].find(" 0.136 "), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find(" 10000   CW"), std::string::npos) << lines[2];
  lines = Sheet(CheckLog(), 115);
  EXPECT_EQ(lines[0], "mon day time  callsign  sent         rcvd           MHz mode");
  EXPECT_EQ(lines[1], "  5   3 1200 JA1AAA     59910        59913            7   CW");
}

TEST_F(LogSheetFixture, PointsComeFromTheContestsRule) {
  std::vector<int> asked;
  scoring.rule = [&asked](int contest, const CQsoData&) {
    asked.push_back(contest);
    return ILogSheetScoring::Points{3, "HS"};
  };
  // Contest 42: the rule's points and its text beside the school code.
  scoring.second = [](const CQsoData&) { return std::string(); };
  std::vector<std::string> lines = Sheet({Qso("JA1AAA", kBand7, 12, 0)}, 42);
  EXPECT_EQ(lines[1].substr(67), "13      3");
  EXPECT_EQ(asked, (std::vector<int>{42}));
  // A contest that scores by the band's value does not ask the rule.
  asked.clear();
  scoring.pointValue = 2;
  lines = Sheet({Qso("JA1AAA", kBand7, 12, 0)}, 0);
  EXPECT_EQ(lines[1].substr(67), "13      2");
  EXPECT_TRUE(asked.empty());
}

TEST(LogSheetColumns, MultiplierColumnByContest) {
  // The run holds two first parts, P1 and P, and one second part, S. In the rows a nonzero result
  // leaves out the first parts and a nonzero status the second; extra says how many of the last
  // first parts are shown, so contest 96 gives S P1 P with 2. With both left out, the JARL form
  // has a dash and the zLog form blanks. Contest 232 fills 8 characters, the other rows 7.
  MultiplierRun run;
  run.first.Append("P1");
  run.first.Append("P");
  run.second.Append("S");
  struct Case {
    int contest, result, status, extra, format;
    std::string expected;
  };
  const Case cases[] = {
      {0, 0, 0, 1, 1, "S    P "},    {21, 0, 0, 1, 1, "P  S   "},  {28, 0, 0, 1, 1, "P   S  "},
      {51, 0, 0, 1, 1, "S    P "},   {96, 0, 0, 2, 1, "S P1 P "},  {96, 0, 1, 2, 1, "P1 P   "},
      {96, 1, 0, 0, 1, "S      "},   {201, 0, 0, 1, 1, "P S    "}, {232, 0, 0, 1, 1, "P   S   "},
      {232, 0, 1, 1, 1, "P       "}, {232, 1, 0, 0, 1, "E       "}, {42, 1, 0, 0, 1, "E      "},
      {42, 0, 0, 1, 1, "P  E   "},   {0, 1, 1, 0, 1, "-      "},   {0, 1, 1, 0, 0, "       "},
      {0, 0, 1, 1, 0, "      P"},    {115, 0, 1, 1, 1, "       "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contest);
    EXPECT_EQ(FormatMultiplierColumn(c.contest, c.result, c.status, run, "E", c.extra, c.format), c.expected);
  }
}

TEST(LogSheetColumns, BufferedLinesDropWhatWouldReach256Bytes) {
  LogSheetLineBuffer buffer(2);
  AppendLogSheetText(0, std::string(250, 'a'), &buffer, false, nullptr);
  AppendLogSheetText(0, "123456", &buffer, false, nullptr);  // 256: dropped whole
  AppendLogSheetText(0, "12345", &buffer, false, nullptr);   // 255: taken
  buffer.SetLineOf(1, 0);
  std::string out;
  buffer.AppendInLogOrder(out);
  EXPECT_EQ(out, std::string(250, 'a') + "12345");
  std::string direct;
  AppendLogSheetText(0, "x", nullptr, true, &direct);
  EXPECT_EQ(direct, "x");
}

// The points table against the rows of the log-sheet description.
TEST(LogSheetPointsTable, MatchesTheDescription) {
  std::vector<std::string> lines;
  test::ReadDataLines("logio/logsheet_points.tsv", lines);
  std::set<int> perSeen, allSeen;
  std::size_t perRows = 0, allRows = 0;
  for (const std::string& line : lines) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream in(line);
    std::string walk, kind, rule, mark, contests;
    std::getline(in, walk, '\t');
    std::getline(in, kind, '\t');
    std::getline(in, rule, '\t');
    std::getline(in, mark, '\t');
    std::getline(in, contests, '\t');
    // The word all picks the table of the contests walked over the whole log; any other word means
    // the band-by-band table.
    const bool all = walk == "all";
    (all ? allRows : perRows)++;
    std::istringstream numbers(contests);
    for (int c; numbers >> c;) {
      SCOPED_TRACE(line);
      EXPECT_TRUE((all ? allSeen : perSeen).insert(c).second) << "contest listed twice";
      const LogSheetPointsRow& row = FindLogSheetPointsRow(c, all);
      const LogSheetPointsKind k = kind == "eval"       ? LogSheetPointsKind::kEvaluator
                                   : kind == "kanagawa" ? LogSheetPointsKind::kKanagawa
                                   : kind == "fieldday" ? LogSheetPointsKind::kFieldDay
                                                        : LogSheetPointsKind::kBandValue;
      EXPECT_EQ(row.kind, k);
      // A row without a rule has a null pointer, written as - in the data file; a std::string must
      // not be built from null.
      EXPECT_EQ(row.rule ? std::string(row.rule) : std::string("-"), rule);
      const LogSheetStrip s = mark == "R" ? LogSheetStrip::kReceived : mark == "RS" ? LogSheetStrip::kBoth
                                                                                  : LogSheetStrip::kAsLogged;
      EXPECT_EQ(row.strip, s);
    }
  }
  // The lookups above check just the rows the description names; equal counts guard against extra
  // rows in either table.
  EXPECT_EQ(perRows, LogSheetPerBandRows().size());
  EXPECT_EQ(allRows, LogSheetAllBandRows().size());
  // Every contest of the band-by-band walk is listed once (the all-band contests are not).
  for (int c = 0; c < 255; ++c) {
    const bool allBand = allSeen.count(c) == 1;
    // For each number from 0 to 254 exactly one holds: it is in the band-by-band list or in the
    // all-band list.
    EXPECT_NE(perSeen.count(c) == 1, allBand) << c;
  }
}

}  // namespace
}  // namespace qbx

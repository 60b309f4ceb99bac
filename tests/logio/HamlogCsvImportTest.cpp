// The Hamlog CSV import: a line into a QSO under the options dialog's rules, the bad-line box,
// the dupe and multiplier checks per line (the indexed search against the plain walk), and
// the command on the replacing-import frame (Cancel keeps the log, the new name, the kept
// frequency check).
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/QuelbrixDoc.h"
#include "dupe/DupeSearch.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "logio/HamlogCsvImport.h"
#include "logio/HamlogV5.h"
#include "logio/LogIO.h"
#include "logio/ReplacingImport.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"
#include "support/TestTime.h"
#include "ports/NullServices.h"

namespace qbx {
namespace {

// Answers the bad-line box from a script (go on when it runs out) and keeps the texts.
class ScriptedBadLines : public ITxtFileErrorBox {
 public:
  std::vector<bool> answers;
  std::vector<std::string> asked;
  bool AskContinue(const std::string& line) override {
    // Keeps the text as the box would show it, the line followed by the message, not the bare
    // line.
    asked.push_back(BadLineText(line));
    if (answers.empty()) return true;
    const bool goOn = answers.front();
    answers.erase(answers.begin());
    return goOn;
  }
};

// Rejects a received exchange that holds "BAD"; counts its questions.
class FakeScoring : public NullScoring {
 public:
  int asked = 0;
  // Looks at the received exchange alone: -1 rejects it and 0 accepts it. The count lets a test
  // see which lines were checked at all.
  ExchangeCheck CheckExchangeDispatch(BandCode, ModeCode, const std::string&, const std::string& rcvd,
                                      const std::string&, std::int64_t) override {
    ++asked;
    ExchangeCheck c;
    c.result = rcvd.find("BAD") != std::string::npos ? -1 : 0;
    return c;
  }
};

struct Parsed {
  QsoList qsos;
  ScriptedBadLines box;
};

// A full line of fifteen fields. The tests lean on these: 1 call, 2 date, 3 time with its zone
// letter, 6 frequency, 7 mode, 13 and 14 the two remarks.
const char kLine[] = "JA1ABC,24/05/03,12:34J,599,599,7.012,CW,,,J,,,100,,0\r\n";

// Without a scoring object there is no multiplier check, so tests of the line rules are not
// disturbed by it.
void Parse(const std::string& bytes, const HamlogCsvImportOptions& o, Parsed& p, IScoring* scoring = nullptr,
           int contest = 0) {
  HamlogCsvChecks checks;
  checks.contest = contest;
  checks.scoring = scoring;
  ParseHamlogCsv(bytes, o, checks, p.box, p.qsos);
}

TEST(HamlogCsvImport, HamlogLinePlainOrQuotedGivesTheSameQso) {
  const std::string quoted =
      "\"JA1ABC\",\"24/05/03\",\"12:34J\",\"599\",\"599\",\"7.012\",\"CW\",\"\",\"\",\"J\",\"\",\"\",\"100\",\"\",\"0\"\r\n";
  for (const std::string& line : {std::string(kLine), quoted}) {
    SCOPED_TRACE(line);
    Parsed p;
    FakeScoring scoring;
    Parse(line, {}, p, &scoring);
    ASSERT_EQ(p.qsos.size(), 1u);
    const CQsoData& q = p.qsos.front();
    EXPECT_STREQ(q.GetCall(), "JA1ABC");
    EXPECT_EQ(q.GetTime(), test::LocalAt(2024, 5, 3, 12, 34));
    EXPECT_STREQ(q.GetSent(), "599");
    // With the default options the report is followed by the first word of field 13, so 599 and
    // 100 give 599100. The sent side has no such source by default and stays at 599.
    EXPECT_STREQ(q.GetRcvd(), "599100");
    EXPECT_EQ(q.GetBand(), kBand7);
    EXPECT_EQ(q.GetMode(), 0);
    // The frequency goes in front because 7.012 says more than the band does; the two remarks
    // fields follow it.
    EXPECT_STREQ(q.GetRemarks(), "7.012MHz 100");
    EXPECT_EQ(q.GetDupeFlag(), 0);
    EXPECT_STREQ(q.GetOperator(), "");
    EXPECT_TRUE(p.box.asked.empty());
  }
  // The last field of a line (no fifteenth field) loses its line end, quoted or plain.
  for (const char* line : {"JA1ABC,24/05/03,12:34,599,599,7,CW,,,,,,100,X\r\n",
                           "JA1ABC,24/05/03,12:34,599,599,7,CW,,,,,,100,\"X\"\r\n",
                           "JA1ABC,24/05/03,12:34,599,599,7,CW,,,,,,100,\"X\""}) {
    Parsed p;
    Parse(line, {}, p);
    ASSERT_EQ(p.qsos.size(), 1u);
    // Fields 13 and 14 are joined without a separator, so "100" and "X" give "100X". A line end or
    // quote left on the last field would show up here.
    EXPECT_STREQ(p.qsos.front().GetRemarks(), "100X") << line;
  }
}

// One line with a field replaced (fields counted from 1).
std::string LineWith(int field, const std::string& value) {
  // Fourteen fields, and the return adds "0" as the fifteenth. The time has no zone letter and is
  // read as local time.
  std::vector<std::string> f = {"JA1ABC", "24/05/03", "12:34", "599", "599", "7.012", "CW",
                                "1001",   "PM95",     "J",     "Taro", "QTH", "100", "200 300"};
  // The field number must be from 1 to 14; the closing "0" can't be replaced this way.
  f[field - 1] = value;
  std::string line;
  for (const std::string& s : f) line += s + ",";
  return line + "0\r\n";
}

TEST(HamlogCsvImport, LineRules) {
  struct Case {
    const char* name;
    std::string bytes;
    HamlogCsvImportOptions options;
    std::int64_t time = 0;           // 0: not looked at
    const char* rcvd = nullptr;      // nullptr: not looked at
    const char* sent = nullptr;
    const char* remarks = nullptr;
    const char* remarksEnd = nullptr;
  };
  HamlogCsvImportOptions o;
  // Changes a copy of the options, so each row starts from the defaults and a change in one does
  // not reach the next.
  auto with = [](HamlogCsvImportOptions x, auto change) {
    change(x);
    return x;
  };
  // The report 599 stands before each exchange, and the source picks the word after it. Source 4
  // takes the second word of field 14, so "200 m300" gives 599M300. Source 2 wants a second word
  // in field 13 and finds none in "100", which leaves 599. Source 0 takes the whole name with its
  // space and small letters. Two-digit years change century between 70 (2070) and 98 (1998). The
  // frequencies 7 and 3.5 add no note, while 3.51 does.
  const std::vector<Case> cases = {
      {"UTC letter", LineWith(3, "03:34U"), o, test::LocalAt(2024, 5, 3, 12, 34)},
      {"year 98", LineWith(2, "98/05/03"), o, test::LocalAt(1998, 5, 3, 12, 34)},
      {"year 70", LineWith(2, "70/05/03"), o, test::LocalAt(2070, 5, 3, 12, 34)},
      {"year 2024", LineWith(2, "2024/05/03"), o, test::LocalAt(2024, 5, 3, 12, 34)},
      {"source 2, one word", LineWith(13, "100"), with(o, [](auto& x) { x.rcvdSource = 2; }), 0, "599"},
      {"full-width space", LineWith(13, J("No　100")), o, 0, "599NO100"},
      {"upper off", LineWith(13, "no100"), with(o, [](auto& x) { x.rcvdUpper = false; }), 0, "599no100"},
      {"source 0 name", LineWith(11, "Taro San"), with(o, [](auto& x) { x.rcvdSource = 0; }), 0, "599Taro San"},
      {"source 4", LineWith(14, "200 m300"), with(o, [](auto& x) { x.rcvdSource = 4; }),
       0, "599M300"},
      {"source 5 code", LineWith(8, "1001 x"), with(o, [](auto& x) { x.rcvdSource = 5; }), 0, "5991001"},
      {"source 6", LineWith(13, "100"), with(o, [](auto& x) { x.rcvdSource = 6; }), 0, "599"},
      {"sent fixed", LineWith(13, "100"), with(o, [](auto& x) { x.fixedSent = "25M"; }), 0, nullptr, "59925M"},
      {"sent remarks2 second", LineWith(14, "a b\"c"), with(o, [](auto& x) { x.sentSource = 4; }), 0, nullptr,
       "599B"},
      {"frequency 7", LineWith(6, "7"), o, 0, nullptr, nullptr, "100200 300"},
      {"frequency 3.5", LineWith(6, "3.5"), o, 0, nullptr, nullptr, "100200 300"},
      {"frequency 3.51", LineWith(6, "3.51"), o, 0, nullptr, nullptr, "3.51MHz 100200 300"},
      {"frequency check off", LineWith(6, "7.012"), with(o, [](auto& x) { x.frequencyRemark = false; }), 0,
       nullptr, nullptr, "100200 300"},
      {"RTTY 45", LineWith(7, "RTTY45"), o, 0, nullptr, nullptr, nullptr, "45bps"},
      {"quotes in remarks", LineWith(13, "\"100\"") , o, 0, nullptr, nullptr, "7.012MHz 100200 300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Parsed p;
    Parse(c.bytes, c.options, p);
    ASSERT_EQ(p.qsos.size(), 1u);
    const CQsoData& q = p.qsos.front();
    // None of these lines may count as bad, however unusual the field is.
    EXPECT_TRUE(p.box.asked.empty());
    if (c.time != 0) EXPECT_EQ(q.GetTime(), c.time);
    if (c.rcvd) EXPECT_STREQ(q.GetRcvd(), c.rcvd);
    if (c.sent) EXPECT_STREQ(q.GetSent(), c.sent);
    if (c.remarks) EXPECT_STREQ(q.GetRemarks(), c.remarks);
    if (c.remarksEnd) {
      const std::string r = q.GetRemarks();
      // Compares the end of the remarks only, since what stands before the speed is not the point
      // of that case.
      EXPECT_EQ(r.substr(r.size() - std::string(c.remarksEnd).size()), c.remarksEnd) << r;
    }
  }
}

// The U of the first line also holds for the second, which has no letter, so 12:00 is UTC there.
// The small j switches back to local time, and 13:00 after it stays local.
TEST(HamlogCsvImport, ZoneLetterHoldsForTheLinesAfterIt) {
  Parsed p;
  Parse(LineWith(3, "03:34U") + LineWith(3, "12:00") + LineWith(3, "12:00j") + LineWith(3, "13:00"), {}, p);
  ASSERT_EQ(p.qsos.size(), 4u);
  std::vector<std::int64_t> times;
  for (const CQsoData& q : p.qsos) times.push_back(q.GetTime());
  EXPECT_EQ(times, (std::vector<std::int64_t>{test::UtcAt(2024, 5, 3, 3, 34), test::UtcAt(2024, 5, 3, 12, 0),
                                              test::LocalAt(2024, 5, 3, 12, 0), test::LocalAt(2024, 5, 3, 13, 0)}));
}

// Local times on the days the clocks change (and the days around them) in a zone with summer
// time: every line gets the instant the zone's rules give for its date and time.
TEST(HamlogCsvImport, LocalTimesAcrossASummerTimeChange) {
  // Changes the time zone of the whole process and puts it back in the destructor, so a failed
  // ASSERT that leaves the test early does not pass the zone on to later tests.
  struct Zone {
    explicit Zone(const char* zone) {
      const char* old = std::getenv("TZ");
      had = old != nullptr;
      // The old value is copied because setenv may invalidate the pointer that getenv gave.
      if (had) before = old;
      setenv("TZ", zone, 1);
      // Makes the C library read TZ again.
      tzset();
    }
    ~Zone() {
      // A variable that was not set before is removed again; an empty TZ would not mean the same.
      if (had) setenv("TZ", before.c_str(), 1);
      else unsetenv("TZ");
      tzset();
    }
    std::string before;
    bool had = false;
  } berlin("Europe/Berlin");
  std::string text;
  std::vector<TimeFields> expected;
  // In 2024 this zone changes its clocks on 31 March and 27 October. The days are out of order on
  // purpose of coverage: the lines jump across the change and back, so an offset carried over from
  // the line before would show up.
  for (const int month : {3, 10})
    for (const int day : {30, 31, 26, 27, 1})
      for (int hour = 0; hour < 24; ++hour)
        for (const int minute : {0, 30, 59}) {
          // A formatted line has fewer than 60 characters, so it fits whole; a cut one would lose
          // its line end and run into the next.
          char line[96];
          std::snprintf(line, sizeof line, "JA1ABC,24/%02d/%02d,%02d:%02dJ,599,599,7.012,CW,,,J,,,100,,0\r\n",
                        month, day, hour, minute);
          text += line;
          TimeFields f;
          f.year = 2024;
          f.month = month;
          f.day = day;
          f.hour = hour;
          f.minute = minute;
          expected.push_back(f);
        }
  Parsed p;
  Parse(text, {}, p);
  ASSERT_EQ(p.qsos.size(), expected.size());
  auto q = p.qsos.begin();
  for (const TimeFields& f : expected) {
    // Each line is compared with a conversion of its own fields alone. That includes the hour that
    // is left out in March and the one that comes twice in October, where the import has to settle
    // on the same instant as LocalFieldsToInstant.
    EXPECT_EQ((q++)->GetTime(), LocalFieldsToInstant(f)) << f.month << "/" << f.day << " " << f.hour << ":" << f.minute;
  }
}

TEST(HamlogCsvImport, BadLinesAskAndAreKept) {
  const std::string bad = LineWith(2, "24/13/03");
  {
    Parsed p;
    Parse(bad + LineWith(1, "JA2XYZ"), {}, p);
    ASSERT_EQ(p.box.asked, std::vector<std::string>{bad + J("の行が不正です")});
    ASSERT_EQ(p.qsos.size(), 2u);
    // The impossible month 13 is replaced by 1 and the rest of the date is kept, so the QSO is in
    // the log at 3 January.
    EXPECT_EQ(p.qsos.front().GetTime(), test::LocalAt(2024, 1, 3, 12, 34));
  }
  {
    Parsed p;
    // The operator stops at the first box: the bad line itself is still stored, the good one after
    // it is not read.
    p.box.answers = {false};
    Parse(bad + LineWith(1, "JA2XYZ"), {}, p);
    ASSERT_EQ(p.qsos.size(), 1u) << "終了 keeps the bad line and stops";
  }
  // Day, hour and minute out of range; a year the time cannot hold; a line without commas.
  struct Case {
    std::string line;
    std::int64_t time;
  };
  // Only the part that is out of range is reset: day 32 becomes 1, hour 24 and minute 60 become 0.
  // A year that can't be held becomes 2000, with month, day and time unchanged.
  const std::vector<Case> cases = {
      {LineWith(2, "24/05/32"), test::LocalAt(2024, 5, 1, 12, 34)},
      {LineWith(3, "24:10"), test::LocalAt(2024, 5, 3, 0, 10)},
      {LineWith(3, "12:60"), test::LocalAt(2024, 5, 3, 12, 0)},
      {LineWith(2, "1850/05/03"), test::LocalAt(2000, 5, 3, 12, 34)},
      {LineWith(2, "3050/05/03"), test::LocalAt(2000, 5, 3, 12, 34)},
  };
  for (const Case& c : cases) {
    Parsed p;
    Parse(c.line, {}, p);
    ASSERT_EQ(p.box.asked.size(), 1u) << c.line;
    EXPECT_EQ(p.qsos.front().GetTime(), c.time) << c.line;
  }
  Parsed p;
  Parse("JA1ABC\r\n\r\n", {}, p);
  ASSERT_EQ(p.qsos.size(), 1u) << "an empty line is no QSO";
  EXPECT_STREQ(p.qsos.front().GetCall(), "JA1ABC");
  // The line with a call alone is asked about once, and the empty line after it raises no
  // question.
  EXPECT_EQ(p.box.asked.size(), 1u);
}

TEST(HamlogCsvImport, DupeAndMultiplierMarks) {
  FakeScoring scoring;
  Parsed p;
  Parse(std::string(kLine) + kLine + LineWith(13, "BAD1") + LineWith(6, "14.020"), {}, p, &scoring);
  ASSERT_EQ(p.qsos.size(), 4u);
  auto it = p.qsos.begin();
  EXPECT_EQ(it->GetDupeFlag(), 0);
  ++it;
  EXPECT_EQ(it->GetDupeFlag(), 1);
  EXPECT_STREQ(it->GetRemarks(), "7.012MHz 100") << "a dupe has no multiplier note";
  ++it;
  EXPECT_EQ(it->GetDupeFlag(), 1);  // same call, band and mode again
  ++it;
  EXPECT_EQ(it->GetDupeFlag(), 0);  // another band
  EXPECT_EQ(scoring.asked, 2) << "dupes are not checked for a multiplier";

  Parsed bad;
  Parse(LineWith(13, "BAD1"), {}, bad, &scoring);
  // A rejected multiplier sets the same flag as a dupe; here the note at the end of the remarks
  // tells the two apart.
  EXPECT_EQ(bad.qsos.front().GetDupeFlag(), 1);
  EXPECT_EQ(std::string(bad.qsos.front().GetRemarks()), "7.012MHz BAD1200 300" + J(" マルチが不正です！"));
}

// The indexed search's answers equal the walk's over the lines imported before each one.
TEST(HamlogCsvImport, DupeMarksEqualTheWalk) {
  // The fixed seed gives the same lines in each run, so a failure can be repeated.
  std::mt19937 random(57);
  const char* calls[] = {"JA1ABC", "JA1ABC/1", "JR2XYZ", "7K1AAA", "JA1ABC/QRP", "JH3BBB", "jh3bbb"};
  const char* freqs[] = {"7.012", "14.020", "3.51", "21"};
  const char* modes[] = {"CW", "SSB", "FM", "RTTY"};
  std::string bytes;
  for (int i = 0; i < 400; ++i) {
    // Few calls, three days and four frequencies make repeats frequent in 400 lines. The calls
    // differ by suffix or by case alone to try the comparison of calls. Elements in braces are
    // evaluated from left to right, which keeps the order of the random draws fixed.
    std::vector<std::string> f = {calls[random() % 7], "24/05/0" + std::to_string(1 + random() % 3),
                                  std::to_string(random() % 24) + ":00", "599", "599", freqs[random() % 4],
                                  modes[random() % 4], "", "", "", "", "", std::to_string(100 + random() % 5), ""};
    for (const std::string& s : f) bytes += s + ",";
    bytes += "\r\n";
  }
  for (int contest : {0, 14, 50, 121, 246}) {
    for (int once : {0, 1}) {
      // Joins both loop values in one number: 501 is contest 50 with the two settings on.
      SCOPED_TRACE(contest * 10 + once);
      Parsed p;
      HamlogCsvChecks checks;
      checks.contest = contest;
      checks.settings.dupeModeOnce = once;
      checks.settings.dupeOnlySameday = once;
      ParseHamlogCsv(bytes, {}, checks, p.box, p.qsos);
      // Grows one QSO at a time, so at each step it holds just the lines the import had seen by
      // then.
      QsoList before;
      int dupes = 0;
      for (const CQsoData& q : p.qsos) {
        DupeQuery query;
        const std::string call = q.GetCall();
        const std::string rcvd = q.GetRcvd();
        query.call = call;
        query.band = q.GetBand();
        query.mode = q.GetMode();
        query.contest = contest;
        query.rcvd = rcvd;
        query.time = q.GetTime();
        // The walk returns end() when it finds nothing; anything else is an earlier QSO that makes
        // this one a dupe.
        const bool dupe = FindQsoWalk(before, query, checks.settings, before.end(), false) != before.end();
        ASSERT_EQ(q.GetDupeFlag(), dupe ? 1 : 0) << before.size();
        dupes += dupe ? 1 : 0;
        // Has to come after the search, or each QSO would find itself.
        before.push_back(q);
      }
      // Without a single dupe the comparison above would prove nothing.
      EXPECT_GT(dupes, 0);
    }
  }
}

TEST(HamlogCsvImport, Helpers) {
  // A dot is what makes a text count as a frequency, even on its own. The negatives below hold the
  // exceptions: plain band names such as 3.5 and 1.9, and 1.9MHz.
  for (const char* yes : {"7.012", "14.0", "3.51", "."}) EXPECT_EQ(IsRealFrequencyText(yes), 1) << yes;
  for (const char* no : {"", "7", "21", "3.5", "3.8", "1.8", "1.9", "1.9MHz", "7,012"})
    EXPECT_EQ(IsRealFrequencyText(no), 0) << no;
  std::string text = J("No　100　");
  // The result is the new length in bytes: the text has 9, each of the two full-width spaces takes
  // 2, and 5 are left.
  EXPECT_EQ(RemoveFullWidthSpaces(text), 5);
  EXPECT_EQ(text, "No100");
  // "@" after the trail byte 0x81 of another character is no ideographic space.
  std::string kanji = "\x88\x81@A";
  EXPECT_EQ(RemoveFullWidthSpaces(kanji), 4);
  std::string empty;
  EXPECT_EQ(RemoveFullWidthSpaces(empty), 0);
  // Words are counted from 0, so 1 asks for the second. The quotes around the field do not become
  // part of the word, and a word that is not there gives an empty text.
  EXPECT_EQ(HamlogNumberWord("\"ab cd\"", 1, true), "CD");
  EXPECT_EQ(HamlogNumberWord("ab", 1, true), "");
  // The byte 0x61 would be a small a on its own, but here it is the second half of a character;
  // turning it into a capital would change that character.
  EXPECT_EQ(HamlogNumberWord("\t x\x88\x61y", 0, true), "X\x88\x61Y") << "a trail byte stays";
  // Only a dot in the file name starts an extension. The one in the folder b.c must stay, also
  // when the name itself has none.
  EXPECT_EQ(HamlogCsvImportedLogPath("/a/b.c/log.csv"), "/a/b.c/log.LG8");
  EXPECT_EQ(HamlogCsvImportedLogPath("/a/b.c/log"), "/a/b.c/log.LG8");
  EXPECT_EQ(HamlogCsvImportedLogPath("/a/log.txt"), "/a/log.LG8");
}

// A log written as Hamlog CSV (V5) with the exchanges in Remarks 1 and no reports there comes
// back with every call, time, band, mode and exchange.
TEST(HamlogCsvImport, RoundTripThroughTheV5Writer) {
  // The QSOs cycle through twelve bands and four modes, so 50 of them use each one. As 4 divides
  // 12, a band meets the same mode each time; this is no test of all pairs.
  const BandCode bands[] = {kBand1R9, kBand3R5, kBand7, kBand10, kBand14, kBand18, kBand21,
                            kBand24,  kBand28,  kBand50, kBand144, kBand430};
  const ModeCode modes[] = {0, 2, 3, 1};  // CW, SSB, FM, RTTY
  QsoList log;
  for (int i = 0; i < 50; ++i) {
    CQsoData q;
    q.SetCall("JA" + std::to_string(i + 1) + "ABC");
    q.SetBand(bands[i % 12]);
    const ModeCode mode = modes[i % 4];
    q.SetMode(mode);
    const bool phone = mode == 2 || mode == 3;
    char sent[16], rcvd[16];
    // The number follows a report of two digits for phone and three otherwise. QSO 0 is CW and
    // gets 599001 sent and 599101 received, so a mix-up of the two would be noticed.
    std::snprintf(sent, sizeof sent, "%s%03d", phone ? "59" : "599", i + 1);
    std::snprintf(rcvd, sizeof rcvd, "%s%03d", phone ? "59" : "599", i + 101);
    q.SetSent(sent);
    q.SetRcvd(rcvd);
    // RTTY QSOs carry their speed in the remarks. The comparison at the end leaves the remarks
    // out.
    if (mode == 1) q.SetRemarks("50bps");
    q.SetTime(test::LocalAt(2024, 5, 3, i % 24, (i * 7) % 60));
    log.push_back(q);
  }
  HamlogV5Options o;
  o.dialog.rem1Sent = true;
  o.dialog.rem1Rcvd = true;
  o.dialog.delRst = 1;
  std::string file;
  for (const CQsoData& q : log) file += HamlogV5Record(o, q, {}, nullptr);

  HamlogCsvImportOptions in;
  // The sources have to match the order in which the writer puts the exchanges into Remarks 1: the
  // first word is the one sent, the second the one received. The reports come from their own
  // fields.
  in.sentSource = 1;
  in.rcvdSource = 2;
  Parsed p;
  Parse(file, in, p);
  ASSERT_EQ(p.qsos.size(), log.size()) << file;
  auto back = p.qsos.begin();
  for (const CQsoData& q : log) {
    SCOPED_TRACE(q.GetCall());
    EXPECT_STREQ(back->GetCall(), q.GetCall());
    EXPECT_EQ(back->GetTime(), q.GetTime());
    EXPECT_EQ(back->GetBand(), q.GetBand());
    EXPECT_EQ(back->GetMode(), q.GetMode());
    EXPECT_STREQ(back->GetSent(), q.GetSent());
    EXPECT_STREQ(back->GetRcvd(), q.GetRcvd());
    ++back;
  }
  EXPECT_TRUE(p.box.asked.empty());
}

// Plays the options dialog of the import: keeps what it was opened with and, on OK, hands back the
// scripted answer. On cancel the caller's options are left as they were.
class ScriptedTxtOpen : public IHamlogTxtOpenDialog {
 public:
  bool ok = true;
  HamlogCsvImportOptions answer;
  std::vector<HamlogCsvImportOptions> presets;
  bool Run(HamlogCsvImportOptions& options) override {
    // Taken before the answer overwrites the options, so the tests can check what the operator
    // would have seen.
    presets.push_back(options);
    if (ok) options = answer;
    return ok;
  }
};

struct HamlogCsvCommandFixture : ::testing::Test {
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  FakeLogHost host;
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  ManualClock clock{1709629620};
  CQuelbrixDoc doc{host, ini, box, dialog, clock, dir.path()};
  ScriptedTxtOpen options;
  ScriptedBadLines badLines;
  FakeScoring scoring;
  LogIO logio{LogIOContext{doc, ini, dialog, box, [] {}, [] { return false; }, [](const std::string&) {}}};

  void SetUp() override {
    // The import takes its bad-line box from the links of the text logs. The options dialog and
    // the checks come with the second call, where a callback makes the checks when they are asked
    // for.
    logio.SetTextLogLinks({nullptr, &badLines, [] { return 0; }, {}, {}, {}});
    logio.SetHamlogCsvImportLinks({&options, [this] {
                                     HamlogCsvChecks c;
                                     c.scoring = &scoring;
                                     return c;
                                   }});
    // Starts each test with a log of one known QSO, so it can be told whether the import replaced
    // it.
    doc.CurrentQso() = CQsoData();
    doc.CurrentQso().SetCall("JA1OLD");
    doc.CurrentQso().SetTime(test::LocalAt(2024, 5, 3, 12, 34));
    doc.AddCurrentQso();
    doc.SetPathName(dir.File("old.LG8"), false);
    // Cleared last, after the QSO and the name are set, so that a modified flag seen later comes
    // from the command.
    doc.SetModifiedFlag(false);
  }
  // Compares the beginning of the text only, because a reason in brackets may follow the number.
  bool Shown(const char* text) const {
    for (const auto& s : box.shown())
      if (s.text.rfind(J(text), 0) == 0) return true;
    return false;
  }
};

TEST_F(HamlogCsvCommandFixture, CancelAndUnreadableFileLeaveTheLogAndItsName) {
  ASSERT_TRUE(WriteFileAtomic(dir.File("x.csv"), kLine));
  options.ok = false;
  dialog.Answer(dir.File("x.csv"));
  // Noted before the command, so the test looks only at what the command adds.
  const int replaced = host.replaced;
  ASSERT_TRUE(logio.OnCommand(logio_cmd::kImportHamlogCsv));
  // The dialog was opened, so it is the Cancel in it that kept the log, not an earlier end of the
  // command.
  ASSERT_EQ(options.presets.size(), 1u);
  ASSERT_EQ(doc.GetQsoList().size(), 1u);
  EXPECT_STREQ(doc.GetQsoList().front().GetCall(), "JA1OLD");
  EXPECT_EQ(doc.GetPathName(), dir.File("old.LG8"));
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(host.replaced, replaced);
  EXPECT_FALSE(ini.HasKey("Hamlog", "DataImportFreq")) << "kept after an import that ran only";

  dialog.Answer(dir.File("missing.csv"));
  logio.OnCommand(logio_cmd::kImportHamlogCsv);
  EXPECT_TRUE(Shown("fileが開けません33"));
  EXPECT_EQ(options.presets.size(), 1u) << "no options for a file that can't be read";
  EXPECT_EQ(doc.GetQsoList().size(), 1u);
  EXPECT_EQ(doc.GetPathName(), dir.File("old.LG8"));
}

TEST_F(HamlogCsvCommandFixture, OkReplacesTheLogAndKeepsTheFrequencyCheck) {
  ASSERT_TRUE(WriteFileAtomic(dir.File("x.csv"), std::string(kLine) + LineWith(1, "JR2XYZ")));
  // Stored as off, so that the preset below can be told from the default, which is on.
  ini.WriteInt("Hamlog", "DataImportFreq", 0);
  options.answer.frequencyRemark = true;
  options.answer.rcvdSource = 3;
  dialog.Answer(dir.File("x.csv"));
  logio.OnCommand(logio_cmd::kImportHamlogCsv);
  ASSERT_EQ(options.presets.size(), 1u);
  EXPECT_FALSE(options.presets[0].frequencyRemark);
  // The sources open at their defaults, 1 and 0; the frequency check is the option that comes from
  // the ini here.
  EXPECT_EQ(options.presets[0].rcvdSource, 1);
  EXPECT_EQ(options.presets[0].sentSource, 0);
  ASSERT_EQ(doc.GetQsoList().size(), 2u);
  EXPECT_STREQ(doc.GetQsoList().front().GetCall(), "JA1ABC");
  // Source 3 is the first word of field 14, so "200 300" gives 599200. The default source would
  // have given 599100.
  EXPECT_STREQ(doc.GetQsoList().back().GetRcvd(), "599200");
  // The log is named after the imported file with its own extension, so saving it does not write
  // over x.csv.
  EXPECT_EQ(doc.GetPathName(), dir.File("x.LG8"));
  EXPECT_EQ(ini.GetInt("Hamlog", "DataImportFreq", -1), 1);
  EXPECT_EQ(ini.GetString("Fpath", "InHamlog"), dir.path() + "/");
  EXPECT_EQ(dialog.requests.back().filter,
            "Hamlog CSV Log Files(*.txt/csv)|*.txt;*.csv|Hamlog CSV Files(*.csv)|*.csv|"
            "Hamlog TXT Files(*.txt)|*.txt|All Files(*.*)|*.*||");
}

}  // namespace
}  // namespace qbx

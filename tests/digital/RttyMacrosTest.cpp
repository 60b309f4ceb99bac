/*
 * Checks how macro text becomes a message: what each $ code yields from the boxes, the clock and
 * the earlier QSO, and where a bad exchange or the length limit ends the text. Each test builds a
 * view with Boxes, changes the fields it is about and compares the text Expand returns. Tests of
 * the result's flags call ExpandRttyMacros directly. The last tests cover the time helpers,
 * FormatWorkedBeforeEnglish and NormalizeTimeWord, against a fixed time, so no result depends on
 * the real clock.
 */
#include "digital/RttyMacros.h"

#include <gtest/gtest.h>

#include "app/ContestIds.h"
#include "app/QsoData.h"
#include "digital/RttyMessages.h"
#include "platform/IniStore.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

// Fields not set here keep the view's own defaults, and the tests lean on that, for example for
// the greeting hours and the check flag. The mode counts too, since it decides how many report
// characters $m and $y skip.
RttyMacroView Boxes(std::string call, std::string rcvd, std::string sent, ModeCode mode = kModeRTTY) {
  RttyMacroView v;
  v.call = std::move(call);
  v.rcvd = std::move(rcvd);
  v.sent = std::move(sent);
  v.mode = mode;
  v.ownCall = "QQ1QQQ";
  return v;
}

// Returns the text alone and drops the flags. With the default qtcMode of 0, $q yields nothing.
std::string Expand(std::string_view text, const RttyMacroView& v, int qtcMode = 0, int qtcNumber = 0) {
  return ExpandRttyMacros(text, v, qtcMode, qtcNumber).text;
}

TEST(RttyMacrosTest, DefaultMessagesExpandFromTheBoxes) {
  IniStore ini;  // no keys: the senders' defaults
  RttyMacroView v = Boxes("QQ9ZZ", "599", "599012");
  EXPECT_EQ(Expand(ReadRttyMessage(ini, RttyMessage::kCq), v), "CQ TEST DE QQ1QQQ QQ1QQQ CQ \\");
  const std::string ur = ReadRttyMessage(ini, RttyMessage::kUr);
  struct Case { int spacing; const char* want; };
  // The spacing parts the report from the number in the full exchange: 599012 stays whole with 0,
  // gets a blank with 1 and a hyphen with 2. The separate 012 after it never changes.
  for (const Case& c : {Case{0, "QQ9ZZ UR 599012 012 BK \\"}, Case{1, "QQ9ZZ UR 599 012 012 BK \\"},
                        Case{2, "QQ9ZZ UR 599-012 012 BK \\"}}) {
    v.rstSpacing = c.spacing;
    EXPECT_EQ(Expand(ur, v), c.want) << c.spacing;
  }
  // "599" alone is not parted.
  v.sent = "599";
  v.rstSpacing = 1;
  EXPECT_EQ(Expand("$u", v), "599");
}

TEST(RttyMacrosTest, CodesOfTheBoxes) {
  struct Case {
    const char* text;
    const char* call;
    const char* rcvd;
    const char* sent;
    ModeCode mode;
    bool noReport;
    const char* want;
  };
  // $m and $y drop the report by length: two characters in SSB and FM, three in RTTY, CW and
  // kModeDSTAR. So 5905 gives 05 in FM but 5 in kModeDSTAR, and a box with only the report gives
  // nothing. With noReport the whole box counts as the exchange. An unknown code vanishes with its
  // letter, as does a lone $ at the end, while $u passes the box on whole.
  const Case cases[] = {
      {"$c", "QQ9ZZ abc", "", "", kModeRTTY, false, "QQ9ZZ"},
      {"$c", "QQ9ZZQQ9ZZQQ9ZZQQ9ZZ", "", "", kModeRTTY, false, "QQ9ZZQQ9ZZQQ9ZZQQ9"},  // read to 18
      {"AB$xCD", "", "", "", kModeRTTY, false, "ABCD"},
      {"A$CB$1C$ D$", "", "", "", kModeRTTY, false, "ABCD"},
      {"$m", "", "", "59012", kModeSSB, false, "012"},
      {"$m", "", "", "599012", kModeCW, false, "012"},
      {"$m", "", "", "59012", kModeSSB, true, "59012"},
      {"$m", "", "", "", kModeRTTY, false, ""},
      {"$m", "", "", "599", kModeRTTY, false, ""},
      {"$y", "", "5905", "", kModeFM, false, "05"},
      {"$y", "", "5905", "", kModeDSTAR, false, "5"},
      {"$y", "", "599", "", kModeCW, false, ""},
      {"$u", "", "", "599 12 ABC", kModeRTTY, false, "599 12 ABC"},
      {"$r$n", "", "", "", kModeRTTY, false, "\r\n"},
      {"$p", "QQ9ZZ", "", "", kModeRTTY, false, "QQ9ZZ"},
  };
  for (const Case& c : cases) {
    RttyMacroView v = Boxes(c.call, c.rcvd, c.sent, c.mode);
    v.noReportContest = c.noReport;
    EXPECT_EQ(Expand(c.text, v), c.want) << c.text << " " << c.call << c.rcvd << c.sent;
  }
}

TEST(RttyMacrosTest, QtcNumberOwnCallAndTheLog) {
  RttyMacroView v = Boxes("", "", "");
  // The own call is read up to the first blank, so the X is dropped.
  v.ownCall = "QQ1QQQ/1 X";
  // The number goes out only when the QTC mode is on; with mode 0 the same 7 is ignored.
  EXPECT_EQ(Expand("$q", v, 1, 7), "7");
  EXPECT_EQ(Expand("$q", v, 0, 7), "");
  EXPECT_EQ(Expand("$i", v), "QQ1QQQ/1");
  EXPECT_EQ(Expand("$l|$p", v), "|");
  v.lastLogCall = "QQ2AB";
  EXPECT_EQ(Expand("$l|$p", v), "QQ2AB|");  // $p takes the log's call only with the check flag 0
  // The Call box is still empty here, which is what lets $p fall back to the log's call; a filled
  // box would be used instead.
  v.callCheckFlag = 0;
  EXPECT_EQ(Expand("$p", v), "QQ2AB");
}

TEST(RttyMacrosTest, EarlierQsoCodes) {
  CQsoData q;
  q.SetCall("QQ8YY");
  q.SetBand(kBand14);
  q.SetMode(kModeRTTY);
  q.SetSent("599012 X");
  // $f takes the frequency from the remarks and shows three decimals, and $o adds the speed found
  // there to the mode, giving RTTY75.
  q.SetRemarks("14.0832MHz 75bps");
  q.SetTime(test::UtcAt(2024, 3, 14, 23, 50));
  RttyMacroView v = Boxes("", "", "");
  v.nowUtc = test::UtcAt(2024, 3, 15, 1, 0);
  // The view holds a pointer, so q must outlive it, and the later change of the remarks shows in
  // the next expansion. The time is a separate copy that has to be set by itself.
  v.lastDupeQso = &q;
  v.lastDupeTime = q.GetTime();
  // No worked-before line: the codes of the earlier QSO yield nothing (but $t reads the time copy).
  EXPECT_EQ(Expand("$b$d$f$o$s", v), "");
  v.workedBeforeLine = "QQ8YY 14MHz RTTY";
  EXPECT_EQ(Expand("$b|$d|$f|$o|$s", v), "20m|QQ8YY|14.083MHz|RTTY75|599012");
  // Without a frequency in the remarks, $f falls back to the band.
  q.SetRemarks("");
  EXPECT_EQ(Expand("$f", v), "14MHz");
  EXPECT_EQ(Expand("$t", v), "23:50Z YESTERDAY");
  v.lastDupeTime = 0;
  EXPECT_EQ(Expand("$t", v), "");
}

TEST(RttyMacrosTest, WorkedBeforeDayTexts) {
  // Days are counted by UTC date, not by elapsed hours: 23:50 is only 20 minutes before this time
  // but already reads YESTERDAY. A later date gives a negative count, and time 0 means no QSO and
  // gives an empty text.
  const std::int64_t now = test::UtcAt(2024, 3, 15, 0, 10);
  EXPECT_EQ(FormatWorkedBeforeEnglish(test::UtcAt(2024, 3, 15, 0, 5), now), "00:05Z TODAY");
  EXPECT_EQ(FormatWorkedBeforeEnglish(test::UtcAt(2024, 3, 14, 23, 50), now), "23:50Z YESTERDAY");
  EXPECT_EQ(FormatWorkedBeforeEnglish(test::UtcAt(2024, 3, 13, 9, 5), now), "09:05Z THE DAY BEFORE YESTERDAY");
  EXPECT_EQ(FormatWorkedBeforeEnglish(test::UtcAt(2024, 3, 5, 9, 5), now), "09:05Z 10 DAYS AGO");
  EXPECT_EQ(FormatWorkedBeforeEnglish(test::UtcAt(2024, 3, 16, 9, 5), now), "09:05Z -1 DAYS AGO");
  EXPECT_EQ(FormatWorkedBeforeEnglish(0, now), "");
}

TEST(RttyMacrosTest, GreetingByLocalHour) {
  RttyMacroView v = Boxes("", "", "");
  struct Case { int hour; const char* want; };
  // The hours on both sides of each default limit: GM ends at 12 and GA at 18.
  for (const Case& c : {Case{0, "GM"}, Case{11, "GM"}, Case{12, "GA"}, Case{17, "GA"}, Case{18, "GE"}, Case{23, "GE"}}) {
    v.localHour = c.hour;
    EXPECT_EQ(Expand("$g", v), c.want) << c.hour;
  }
  v.gm = 5;  // before GM it is still evening
  v.localHour = 4;
  EXPECT_EQ(Expand("$g", v), "GE");
}

TEST(RttyMacrosTest, BadExchangeEndsTheMessageWithItsEndMark) {
  RttyMacroView v = Boxes("QQ9ZZ", "599", "599012");
  v.exchangeInvalid = [] { return true; };
  // The invalid exchange replaces the rest of the message: $c and TU are not sent, but the closing
  // $$ still puts its end mark after the NR? text.
  RttyExpansion e = ExpandRttyMacros("$e$c TU $$", v, 0, 0);
  EXPECT_EQ(e.text, "NR? NR? \\");
  EXPECT_TRUE(e.exchangeInvalid);
  // Without an end mark in the message none is added.
  EXPECT_EQ(Expand("$e$c TU", v), "NR? NR? ");
  // The codes after it still set the sent-exchange mark in the time-exchange contests.
  v.contest = kContestBartgHfRtty;
  EXPECT_TRUE(ExpandRttyMacros("$e $u", v, 0, 0).sentExchangeMark);
  v.exchangeInvalid = [] { return false; };
  v.contest = 0;
  EXPECT_EQ(Expand("$e$c TU $$", v), "QQ9ZZ TU \\");
  // The $e text goes out as it is, codes and all.
  v.exchangeInvalid = [] { return true; };
  v.deText = "AGN $c ";
  EXPECT_EQ(Expand("$e", v), "AGN $c ");
}

TEST(RttyMacrosTest, LongExpansionIsCutKeepingTheEndMark) {
  RttyMacroView v = Boxes(std::string(18, 'A'), "", "");
  // 290 and the ten digits make 300 characters before the end mark.
  const std::string body(290, 'X');
  // 300 characters ending in "$$": 255 characters, the last one the end mark.
  std::string e = Expand(body + "0123456789$$", v);
  ASSERT_EQ(e.size(), 255u);
  EXPECT_EQ(e.back(), '\\');
  EXPECT_EQ(e.substr(0, 254), std::string(254 - 0, 'X').substr(0, 254));
  // Without "$$": the first 255 characters, no end mark added.
  e = Expand(body + "0123456789", v);
  EXPECT_EQ(e, (body + "0123456789").substr(0, 255));
  // The end mark that falls exactly on byte 256 is kept too.
  e = Expand(std::string(255, 'Y') + "$$", v);
  ASSERT_EQ(e.size(), 255u);
  EXPECT_EQ(e.back(), '\\');
  // A value is appended whole before the cut; the walk stops at 256.
  e = Expand(std::string(250, 'Y') + "$c$c$$", v);
  EXPECT_EQ(e.size(), 255u);
  EXPECT_EQ(e.back(), '\\');
  // A message that fits keeps its end mark where it stands.
  EXPECT_EQ(Expand("AB$$CD", v), "AB\\CD");
}

TEST(RttyMacrosTest, CutNeverSplitsADoubleByteCharacter) {
  RttyMacroView v = Boxes("", "", "");
  std::string text(254, 'A');
  // A cut at 255 bytes would keep the lead byte and lose its trail byte, so the whole character
  // goes and 254 bytes remain.
  text += "\x82\xA0";  // one double-byte character at bytes 254-255
  text += "BBBB";
  const std::string e = Expand(text, v);
  EXPECT_EQ(e, std::string(254, 'A'));
}

TEST(RttyMacrosTest, TimeExchangeContestsMarkTheSentBox) {
  struct Case { int contest; const char* text; bool mark; };
  // The mark needs both a time-exchange contest and a code that sends the exchange, $m or $u;
  // either one alone leaves it off.
  const Case cases[] = {
      {kContestBartgHfRtty, "$m", true},       {kContestDrcgLongDistance, "$u", true},
      {kContestBartgHfRtty, "$c TU", false},   {kContestCqWwRttyDx, "$u $m", false},
  };
  for (const Case& c : cases) {
    RttyMacroView v = Boxes("QQ9ZZ", "", "5990012");
    v.contest = c.contest;
    EXPECT_EQ(ExpandRttyMacros(c.text, v, 0, 0).sentExchangeMark, c.mark) << c.contest << c.text;
  }
}

TEST(RttyMacrosTest, NormalizeTimeWord) {
  const std::int64_t now = test::UtcAt(2024, 3, 15, 9, 5);
  struct Case { const char* in; const char* out; int result; };
  // Digits are gathered up to four and padded with zeros on the left, so 930 becomes 0930 and
  // A1B2C3D0 becomes 1230. Two digits beside a letter are too few (A12), though a bare 7 passes.
  // CTIME stands for the current UTC time and must be in capitals. A result of 0 also empties the
  // word.
  const Case cases[] = {
      {"CTIME", "0905", 1}, {"ABC", "", 0},     {"12345", "1234", 1}, {"7", "0007", 1},
      {"930", "0930", 1},   {"1200", "1200", 1}, {"A1B2C3D0", "1230", 1}, {"A12", "", 0},
      {"A123", "0123", 1},  {"", "", 0},        {"12:345", "1234", 1}, {"ctime", "", 0},
  };
  for (const Case& c : cases) {
    std::string w = c.in;
    EXPECT_EQ(NormalizeTimeWord(w, now), c.result) << c.in;
    EXPECT_EQ(w, c.out) << c.in;
  }
}

}  // namespace
}  // namespace qbx

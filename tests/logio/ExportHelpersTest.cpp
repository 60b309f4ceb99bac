/*
 * Table tests for the small text and log functions the exports share: taking reports, frequencies
 * and speeds out of free text, separating letters from numbers, spotting a repeated QTC line,
 * classing a log by band and mode, and putting the operator's name into a template. Output strings
 * are mostly filled with junk before the call, so an expected empty result proves that the
 * function cleared them. Many rows stand at a limit, such as a buffer size or the first half of a
 * double-byte character, and fix what happens there.
 */
#include <gtest/gtest.h>

#include <string>

#include "logio/ExportHelpers.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

TEST(ExportHelpers, SplitSignedReport) {
  struct Case { const char* text; const char* report; const char* rest; };
  // The report is a sign and two digits, with blanks between them skipped: "- 1 0QM" gives -10 and
  // QM. Without a sign the report is empty and the text goes to the rest, of which four characters
  // are kept, so PM95AB becomes PM95.
  const Case cases[] = {
      {"-10 PM95AB", "-10", "PM95"}, {"+05", "+05", ""},   {"- 1 0QM", "-10", "QM"},
      {"", "", ""},                  {"PM95", "", "PM95"}, {"-05 R", "-05", "R"},
  };
  for (const auto& c : cases) {
    // Neither string is empty beforehand, so the rows that expect empty parts show that both are
    // written.
    std::string report = "x", rest = "y";
    SplitSignedReport(c.text, report, rest);
    EXPECT_EQ(report, c.report) << c.text;
    EXPECT_EQ(rest, c.rest) << c.text;
  }
}

TEST(ExportHelpers, InsertBlankBeforeLetters) {
  struct Case { std::string text; std::string want; };
  // A blank goes in wherever a letter follows a digit, twice in 5A5B. When nothing was split, DX
  // is appended. A text of 61 characters is still taken; one of 62 is treated as empty and leaves
  // only the DX.
  const Case cases[] = {
      {"05MA", "05 MA"},
      {"05", "05 DX"},
      {"", " DX"},
      {"5A5B", "5 A5 B"},
      {"MA", "MA DX"},
      {std::string(61, '1'), std::string(61, '1') + " DX"},
      {std::string(62, '1'), " DX"},
      // A double-byte character counts as a byte up to '9': a letter after it is split off.
      {J("東") + "A", J("東") + " A"},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    InsertBlankBeforeLetters(text);
    EXPECT_EQ(text, c.want) << c.text;
  }
}

TEST(ExportHelpers, FrequencyAndSpeedFromRemarks) {
  struct Freq { const char* remark; const char* want; int length; };
  // The number must touch "MHz" and have a decimal point, so "14.025 MHz" and "7MHz" give nothing.
  // It may stand at the very start of the remark. The return value is the length of the number, 0
  // for none.
  const Freq freqs[] = {
      {" 14.025MHz", "14.025", 6}, {" 14.025 MHz", "", 0}, {"7MHz", "", 0},
      {" 7.012MHz 3.5MHz", "3.5", 3}, {"1.9MHz", "1.9", 3}, {"  MHz", "", 0},
      // The rightmost "MHz" decides, also when no number stands before it.
      {" 7.012MHz MHz", "", 0},
  };
  for (const auto& f : freqs) {
    std::string out = "old";
    EXPECT_EQ(FreqFromRemark(out, f.remark), f.length) << f.remark;
    EXPECT_EQ(out, f.want) << f.remark;
  }
  struct Speed { const char* remark; double want; };
  // 63 at the start of the remark is read, but a single digit there gives 0, the same as no
  // number.
  const Speed speeds[] = {
      {" 14.070MHz 31.25bps", 31.25}, {"63bps", 63}, {"bps", 0}, {"3bps", 0}, {" x bps", 0},
  };
  for (const auto& s : speeds) EXPECT_DOUBLE_EQ(SpeedFromRemark(s.remark), s.want) << s.remark;
}

TEST(ExportHelpers, NewQtcLineRemembersTheLast) {
  // The ninth to eleventh words, 1150, DL2XYZ and 005, are what is remembered.
  const std::string line = "QTC: 14000 CW 2024-08-10 1200 OWN 1/10 DL1ABC 1150 DL2XYZ 005 1";
  LastQtcLine last;
  EXPECT_EQ(IsNewQtcLine(last, line), 1);
  EXPECT_EQ(last.time, "1150");
  EXPECT_EQ(last.call, "DL2XYZ");
  EXPECT_EQ(last.number, "005");
  // The same line again is not new, which lets a caller drop repeats that follow each other.
  EXPECT_EQ(IsNewQtcLine(last, line), 0);
  EXPECT_EQ(IsNewQtcLine(last, "QTC: 14000 CW 2024-08-10 1200 OWN 1/10 DL1ABC 1150 DL2XYZ 006 2\r\n"), 1);
  EXPECT_EQ(last.number, "006");
  // A short line has empty words: new once, then the same.
  EXPECT_EQ(IsNewQtcLine(last, "QTC:"), 1);
  EXPECT_EQ(IsNewQtcLine(last, "QTC:"), 0);
  // Long words are kept at their sizes.
  IsNewQtcLine(last, "1 2 3 4 5 6 7 8 " + std::string(20, 'T') + " " + std::string(25, 'C') + " " + std::string(40, 'N'));
  EXPECT_EQ(last.time.size(), 15u);
  EXPECT_EQ(last.call.size(), 19u);
  EXPECT_EQ(last.number.size(), 29u);
}

// Builds a log of band and mode pairs. The numbers in zeroPoint are positions counted from 0 that
// get the dupe flag; one past the end has no effect.
QsoList LogOf(std::initializer_list<std::pair<BandCode, ModeCode>> qsos, std::initializer_list<int> zeroPoint = {}) {
  QsoList log;
  int i = 0;
  for (const auto& [band, mode] : qsos) {
    CQsoData q;
    q.SetBand(band);
    q.SetMode(mode);
    for (int z : zeroPoint)
      if (z == i) q.SetDupeFlag(1);
    log.push_back(q);
    ++i;
  }
  return log;
}

TEST(ExportHelpers, LogBandAndModeCategory) {
  struct Case { const char* name; QsoList log; int band; int mode; };
  // Marked QSOs are skipped, and when none is left both results are -1. Band 0 stands for several
  // bands, and also for 10 MHz alone. Returning to the first band does not undo it: 7, 14, 7 is
  // still 0. For the mode, CW alone is 0, FM 2 and the FT8, JT65, PSK and FSK mixtures 4, while
  // AM, D-STAR and CW with RTTY give 5.
  const Case cases[] = {
      {"all on 7 MHz", LogOf({{kBand7, kModeCW}, {kBand7, kModeCW}}), 3, 0},
      {"7 and 14 MHz", LogOf({{kBand7, kModeCW}, {kBand14, kModeCW}}), 0, 0},
      {"only 10 MHz", LogOf({{kBand10, kModeCW}}), 0, 0},
      {"only marked QSOs", LogOf({{kBand7, kModeCW}, {kBand14, kModeSSB}}, {0, 1}), -1, -1},
      {"empty log", LogOf({}), -1, -1},
      {"a marked QSO on another band", LogOf({{kBand14, kModeCW}, {kBand7, kModeSSB}, {kBand14, kModeCW}}, {1}), 4, 0},
      {"1200 MHz", LogOf({{kBand1200, kModeFM}}), 13, 2},
      {"CW and RTTY", LogOf({{kBand14, kModeCW}, {kBand14, kModeRTTY}}), 4, 5},
      {"FT8 and JT65", LogOf({{kBand14, kModeFT8}, {kBand14, kModeJT65}}), 4, 4},
      {"PSK and FSK", LogOf({{kBand14, kModePSK}, {kBand14, kModeFSK}}), 4, 4},
      {"only FM", LogOf({{kBand144, kModeFM}, {kBand144, kModeFM}}), 9, 2},
      {"only AM", LogOf({{kBand50, kModeAM}}), 8, 5},
      {"D-STAR", LogOf({{kBand430, kModeDSTAR}}), 11, 5},
      {"back to the first band", LogOf({{kBand7, kModeCW}, {kBand14, kModeCW}, {kBand7, kModeCW}}), 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetLogBandCategory(c.log), c.band) << c.name;
    EXPECT_EQ(GetLogModeCategory(c.log), c.mode) << c.name;
  }
}

TEST(ExportHelpers, ExpandOperatorMacro) {
  struct Case { std::string templ; std::string name; std::string want; int result; };
  // Only the first macro is replaced, so "$op$op" keeps its second one. The result is 1 when a
  // macro was found and 0 when the template was copied as it is.
  const Case cases[] = {
      {"op $op", "TARO", "op TARO", 1},
      {"no macro", "TARO", "no macro", 0},
      {J("ＱＳＬ $op"), "TARO", J("ＱＳＬ TARO"), 1},
      {"", "TARO", "", 0},
      {"$op$op", "A", "A$op", 1},
      {"$o", "A", "$o", 0},
      // A lead byte takes the next byte with it: no "$op" starts at that byte.
      {"\x95$op", "TARO", "\x95$op", 0},
      {"\x95$$op", "TARO", "\x95$TARO", 1},
  };
  for (const auto& c : cases) {
    std::string out = "old";
    EXPECT_EQ(ExpandOperatorMacro(c.templ, c.name, out), c.result) << c.templ;
    EXPECT_EQ(out, c.want) << c.templ;
  }
  std::string out;
  // The text is cut to 99 bytes, macro or not.
  EXPECT_EQ(ExpandOperatorMacro(std::string(120, 'a'), "TARO", out), 0);
  EXPECT_EQ(out, std::string(99, 'a'));
  // The macro lies wholly behind the cut, yet the result is 1: it reports that the macro was
  // found, not that the name is visible.
  EXPECT_EQ(ExpandOperatorMacro(std::string(100, 'a') + "$op", "TARO", out), 1);
  EXPECT_EQ(out, std::string(99, 'a'));
  // Byte 99 would be the first byte of a double-byte character: 98 bytes are kept.
  const std::string kanji = J("全");
  EXPECT_EQ(ExpandOperatorMacro(std::string(98, 'a') + kanji + "bbbbbbbbbbbbbbbbbbbb", "", out), 0);
  EXPECT_EQ(out, std::string(98, 'a'));
  // The cut is measured on the expanded text: TARO and 95 letters fill the 99 bytes exactly, so
  // the double-byte character falls away whole and no letter is lost.
  EXPECT_EQ(ExpandOperatorMacro("$op" + std::string(95, 'a') + kanji + "b", "TARO", out), 1);
  EXPECT_EQ(out, "TARO" + std::string(95, 'a'));
}

}  // namespace
}  // namespace qbx

// The Hamlog K3, Hamlog TXT and LOGCSW lines: the exact lines of a QSO and the call, code,
// report, QSL and time rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "logio/HamlogOldFormats.h"
#include "logio/HamlogQsl.h"
#include "platform/Cp932.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

// Builds single QSOs and compares the lines that the K3, TXT and LOGCSW formats make of them. A
// case usually changes an option, makes the line anew and picks a column by index, so options pile
// up within a test and a later case depends on what earlier ones set or reset. Columns splits the
// quoted formats, while the fixed-width TXT line is compared by position. Indexes count from 0 and
// differ between K3 and LOGCSW.
CQsoData Qso(const char* call, ModeCode mode, BandCode band, std::int64_t time, const char* sent, const char* rcvd,
             const std::string& remarks = "") {
  CQsoData q;
  q.SetCall(call);
  q.SetMode(mode);
  q.SetBand(band);
  q.SetTime(time);
  q.SetSent(sent);
  q.SetRcvd(rcvd);
  q.SetRemarks(remarks);
  return q;
}

const std::int64_t kMay3 = test::LocalAt(2024, 5, 3, 12, 34);

std::vector<std::string> Columns(std::string line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t close = line.find("\"", at + 1);
    out.push_back(line.substr(at + 1, close - at - 1));
    // In "a","b" the first close is 2 and the next start is 4, the second opening quote. A comma
    // after the last column leaves at on the end of the text, so it adds no column. The split
    // holds only while no value contains a quote.
    at = close + 2;  // past the quote and the comma
  }
  return out;
}

TEST(HamlogK3, LineAndRules) {
  HamlogOldFormatOptions o;
  const CQsoData q = Qso("JA1ABC/1", kModeCW, kBand7, kMay3, "599100", "599200");
  EXPECT_EQ(HamlogK3Line(o, q),
            "\"JA1ABC\",\"1\",\"\",\"\",\"7\",\"CW\",\"\",\"J\",\"\",\"\",\"240503\",\"1234J\",\"599\",\"599\",\"\","
            "\"\",\" \"\r\n");
  // The report is cut by mode: 5910 on SSB gives 59, 599100 on CW gives 599. The area before the
  // slash lands in the same column as the 1 of JA1ABC/1.
  std::vector<std::string> c = Columns(HamlogK3Line(o, Qso("KH0/JA1ABC", kModeSSB, kBand14, kMay3, "5910", "5920")));
  EXPECT_EQ(c[0], "JA1ABC");
  EXPECT_EQ(c[1], "KH0");
  EXPECT_EQ(c[12], "59");
  // No-report contest with 599 added.
  o.contest = 93;
  // Only the first of the two report columns is filled here; LOGCSW below fills both.
  o.dialog.add599NoRst = 1;
  c = Columns(HamlogK3Line(o, q));
  EXPECT_EQ(c[12], "599");
  EXPECT_EQ(c[13], "");
  // NO QSL in the remark.
  o.contest = 0;
  c = Columns(HamlogK3Line(o, Qso("JA1ABC", kModeCW, kBand7, kMay3, "599", "599", "NO QSL")));
  EXPECT_EQ(c[7], "N");
  // The remark column ends with a blank, also when it is otherwise empty.
  EXPECT_EQ(c[16], "NO QSL ");
  o.noQslN = 0;
  EXPECT_EQ(Columns(HamlogK3Line(o, Qso("JA1ABC", kModeCW, kBand7, kMay3, "599", "599", "NO QSL")))[7], "J");
  // QSL radio N: J only for a QSL request.
  o.dialog.qslSel = 1;
  EXPECT_EQ(Columns(HamlogK3Line(o, Qso("JA1ABC", kModeCW, kBand7, kMay3, "599", "599", "QSL via JARL")))[7], "J");
  EXPECT_EQ(Columns(HamlogK3Line(o, Qso("JA1ABC", kModeCW, kBand7, kMay3, "599", "599")))[7], "N");
  // Templates with the operator, remarks left out.
  o.dialog.qslSel = 0;
  o.dialog.rem1 = "op $op";
  o.dialog.rem2 = "R2";
  o.dialog.remIn = 0;
  CQsoData withOp = Qso("JA1ABC", kModeCW, kBand7, kMay3, "599", "599", "rem");
  withOp.SetOperator("JH1OP");
  c = Columns(HamlogK3Line(o, withOp));
  EXPECT_EQ(c[15], "op JH1OP");
  EXPECT_EQ(c[16], "R2 ");
  // Years from 2100 keep two digits.
  EXPECT_EQ(Columns(HamlogK3Line(o, Qso("JA1ABC", kModeCW, kBand7, test::LocalAt(2101, 1, 2, 3, 4), "599", "599")))[10],
            "010102");
  EXPECT_EQ(Columns(HamlogK3Line(o, Qso("JA1ABC", kModeCW, kBand7, test::LocalAt(1997, 1, 2, 3, 4), "599", "599")))[10],
            "970102");
}

TEST(HamlogK3, CodeColumnAndFrequencies) {
  HamlogOldFormatOptions o;
  o.contest = 4;
  EXPECT_EQ(Columns(HamlogK3Line(o, Qso("JA1ABC", kModeCW, kBand7, kMay3, "599", "59910010M")))[2], "10010");
  // The same received number gives 10010 in 2024 and 10 in 1997: the code depends on the date of
  // the QSO, not on the contest alone.
  EXPECT_EQ(Columns(HamlogK3Line(o, Qso("JA1ABC", kModeCW, kBand7, test::LocalAt(1997, 5, 3), "599", "59910010M")))[2],
            "10");
  o.contest = 140;  // not a code contest of these formats
  EXPECT_EQ(Columns(HamlogK3Line(o, Qso("JA1ABC", kModeCW, kBand7, kMay3, "599", "599100")))[2], "");
  o.contest = 0;
  EXPECT_EQ(Columns(HamlogK3Line(o, Qso("JA1ABC", kModeCW, kBand10G, kMay3, "599", "599")))[4], "10000");
  EXPECT_EQ(Columns(HamlogK3Line(o, Qso("JA1ABC", kModeCW, kBand136K, kMay3, "599", "599")))[4], "0.136");
  o.show18 = true;
  EXPECT_EQ(Columns(HamlogK3Line(o, Qso("JA1ABC", kModeCW, kBand1R9, kMay3, "599", "599")))[4], "1.8");
}

TEST(HamlogTxt, LineOfTheExample) {
  HamlogOldFormatOptions o;
  const std::string line = HamlogTxtLine(o, Qso("JA1ABC", kModeCW, kBand7, kMay3, "599", "599100"));
  const std::string expected = "JA1ABC" + std::string(16, ' ') + "7" + std::string(6, ' ') + "CW " +
                               std::string(12, ' ') + "J  2405031234J599599" + std::string(136, ' ') + "\r\n";
  EXPECT_EQ(line, expected);
  // 64 characters up to the reports, 136 blanks and CR LF make 202.
  EXPECT_EQ(line.size(), 202u);
  // A longer text pushes the rest to the right; the remarks follow the template and a blank.
  o.dialog.rem2 = "R2";
  const std::string pushed = HamlogTxtLine(o, Qso("JA1ABC/100", kModeCW, kBand7, kMay3, "599", "599", "rem"));
  EXPECT_EQ(pushed.substr(0, 13), "JA1ABC 100   ");
  // Counted from the end, since the front has moved: 54 characters of remarks, here 6 and 48
  // blanks, then CR LF.
  EXPECT_EQ(pushed.substr(pushed.size() - 56), "R2 rem" + std::string(48, ' ') + "\r\n");
}

TEST(Logcsw, LineAndRules) {
  HamlogOldFormatOptions o;
  // The frequency in the remark replaces that of the band: 7.012 instead of 7. The remark column
  // keeps the text behind the blank that follows the empty template, hence two blanks.
  const CQsoData q = Qso("JA1ABC/1", kModeCW, kBand7, kMay3, "599100", "599200", " 7.012MHz");
  const std::string line = LogcswLine(o, q);
  EXPECT_EQ(line,
            "\"\",\"JA1ABC\",\"1\",\"\",\"\",\"\",\"\",\"\",\"599\",\"599\",\"7.012\",\"CW\",\"\",\"2024-05-03\","
            "\"12:34\",\"\",\"J\",\"\",\"\",\"\",\"  7.012MHz\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"J\",\"\","
            "\"\",\"\",\"\",\r\n");
  EXPECT_EQ(Columns(line).size(), 34u);
  // UTC.
  o.dialog.timeSel = 1;
  // 0:30 local is 15:30 of the day before in UTC, so date, time and letter have to change
  // together.
  std::vector<std::string> c =
      Columns(LogcswLine(o, Qso("JA1ABC", kModeCW, kBand7, test::LocalAt(2024, 5, 3, 0, 30), "599", "599")));
  EXPECT_EQ(c[13], "2024-05-02");
  EXPECT_EQ(c[14], "15:30");
  EXPECT_EQ(c[16], "U");
  // Forced mode on every line, reports of 3 characters.
  o.dialog.timeSel = 0;
  o.dialog.forceMode = true;
  o.dialog.forcedMode = "DATA";
  c = Columns(LogcswLine(o, Qso("JA1ABC", kModeSSB, kBand7, kMay3, "599100", "599")));
  EXPECT_EQ(c[11], "DATA");
  EXPECT_EQ(c[8], "599");
  o.dialog.forceMode = false;
  // No-report contest: both reports.
  o.contest = 93;
  o.dialog.add599NoRst = 1;
  c = Columns(LogcswLine(o, Qso("JA1ABC", kModeCW, kBand7, kMay3, "100", "200")));
  EXPECT_EQ(c[8], "599");
  EXPECT_EQ(c[9], "599");
  o.contest = 0;
  // Notes, comment and portable information cut to 54 bytes, never inside a character.
  std::string kanji;
  for (int i = 0; i < 40; ++i) kanji += J("あ");
  o.dialog.rem2 = std::string(20, 'n');
  o.dialog.rem2Sent = o.dialog.rem2Rcvd = true;
  o.dialog.rem1 = "c";
  o.dialog.rem1Sent = true;
  o.dialog.place = "x" + kanji;
  c = Columns(LogcswLine(o, Qso("JA1ABC", kModeCW, kBand7, kMay3, "599100", "599200", std::string(40, 'r'))));
  // 20 + 1 + 6 + 1 + 6 + 1 + 19 = 54 bytes, so 19 of the 40 r remain.
  EXPECT_EQ(c[20], std::string(20, 'n') + " 599100 599200 " + std::string(19, 'r'));
  // 1 plus 26 two-byte characters is 53; a 54th byte would be half of the next one.
  EXPECT_EQ(c[21], "x" + kanji.substr(0, 52));
  EXPECT_EQ(c[33], "c 599100");
  // The code column by hand.
  o.dialog.codeFromRcvd = true;
  o.dialog.codeCut = 4;
  EXPECT_EQ(Columns(LogcswLine(o, Qso("JA1ABC", kModeCW, kBand7, kMay3, "599", "599JA11001")))[3], "1001");
  o.dialog.codeCut = 5;
  // codeMin4 is still on: the two digits 12 are too few and the column stays empty, while 1001
  // above passes.
  EXPECT_EQ(Columns(LogcswLine(o, Qso("JA1ABC", kModeCW, kBand7, kMay3, "599", "599A12B")))[3], "");
  o.dialog.codeMin4 = false;
  EXPECT_EQ(Columns(LogcswLine(o, Qso("JA1ABC", kModeCW, kBand7, kMay3, "599", "599A12B")))[3], "12");
}

TEST(Logcsw, CallPartsAndQsl) {
  struct Case {
    const char* call;
    LogcswCallParts parts;
  };
  // An area goes to the first part whichever side of the slash it is on, as KH6 in W1AW/KH6; 1, MM
  // and M stay behind the call.
  for (const Case& c : std::vector<Case>{{"JA1ABC", {"", "JA1ABC", ""}},
                                         {"JA1ABC/1", {"", "JA1ABC", "1"}},
                                         {"KH0/JA1ABC", {"KH0", "JA1ABC", ""}},
                                         {"W1AW/KH6", {"KH6", "W1AW", ""}},
                                         {"JA1ABC/MM", {"", "JA1ABC", "MM"}},
                                         {"JA1ABC/M", {"", "JA1ABC", "M"}}})
    EXPECT_EQ(SplitLogcswCall(c.call), c.parts) << c.call;
  std::string before, after;
  EXPECT_EQ(SplitCallAtSlash(before, after, "JA1ABC/1"), 1);
  EXPECT_EQ(before + "|" + after, "JA1ABC|1");
  // Two slashes give 0, yet both parts are set; the second ends at the next slash, so P appears in
  // neither.
  EXPECT_EQ(SplitCallAtSlash(before, after, "KH0/JA1ABC/P"), 0);
  EXPECT_EQ(before + "|" + after, "KH0|JA1ABC");
  EXPECT_EQ(SplitCallAtSlash(before, after, "/X"), 1);
  // NoQSL.txt is asked with the call column.
  const NoQslList list = NoQslList::FromText("JA1ABC\r\n");
  HamlogOldFormatOptions o;
  o.findNoQslStation = 1;
  o.noQsl = &list;
  // The list holds JA1ABC without the area, so LOGCSW finds it by its call column, while K3 leaves
  // the same QSO at J.
  EXPECT_EQ(Columns(LogcswLine(o, Qso("KH0/JA1ABC", kModeCW, kBand7, kMay3, "599", "599")))[29], "N");
  EXPECT_EQ(Columns(HamlogK3Line(o, Qso("KH0/JA1ABC", kModeCW, kBand7, kMay3, "599", "599")))[7], "J");
}

}  // namespace
}  // namespace qbx

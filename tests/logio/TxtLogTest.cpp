// The TXT log, the check list and the list of stations without grid locator.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "logio/TxtLog.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

// Checks the three text lists made from a QSO list: the TXT log, the check list and the stations
// without locator. The functions take the log and their options and return text, so expected lines
// are compared directly and no file is needed. This helper supplies a complete CW QSO whose call,
// band or time a test varies.
CQsoData Qso(const char* call, BandCode band = kBand7, std::int64_t time = test::LocalAt(2024, 5, 3, 12, 34)) {
  CQsoData q;
  q.SetCall(call);
  q.SetBand(band);
  q.SetMode(kModeCW);
  q.SetTime(time);
  q.SetSent("599100");
  q.SetRcvd("599200");
  return q;
}

TEST(TxtLog, LinesFollowTheColumns) {
  CQsoData q = Qso("JA1ABC");
  q.SetOperator("TARO");
  q.SetRemarks(" 7.012MHz");
  TxtLogOptions o;
  o.comment = "TEST";
  // The whole log puts a blank before the date and a line feed after each line; TxtLogLine returns
  // the line without them. The remark brings its own blank, hence two after TEST.
  EXPECT_EQ(TxtLogOf({q}, o),
            " 2024/5/3 12:34 JA1ABC        7       CW     599100      599200      TARO        TEST  7.012MHz\n");

  CQsoData plain = Qso("JA1ABC", kBand10G);
  o.comment.clear();
  o.zeroPadDate = true;
  EXPECT_EQ(TxtLogLine(plain, o), "2024/05/03 12:34 JA1ABC        10000   CW     599100      599200                   ");

  struct { BandCode band; bool show18; const char* text; } bands[] = {
      {kBand136K, false, "0.136"}, {kBand1R9, true, "1.8"}, {kBand1R9, false, "1.9"}, {kBand248G, false, "248000"},
      {kBand1200, false, "1200"}, {kBand3R5, false, "3.5"}};
  // Bands are written in MHz, so 248 GHz gives 248000. The flag chooses between 1.8 and 1.9 for
  // the same band code.
  for (const auto& b : bands) EXPECT_EQ(TxtLogBandText(b.band, b.show18), b.text);
  o.zeroPadDate = false;
  EXPECT_NE(TxtLogLine(Qso("X", kBand136K), o).find(" 0.136   CW"), std::string::npos);

  // A long comment is cut to 20; a long sent exchange pushes the later columns.
  o.comment = std::string(25, 'C');
  EXPECT_NE(TxtLogLine(plain, o).find(std::string(20, 'C') + " "), std::string::npos);
  EXPECT_EQ(TxtLogLine(plain, o).find(std::string(21, 'C')), std::string::npos);
  CQsoData longSent = Qso("JA1ABC");
  longSent.SetSent("599100123456789");
  o.comment.clear();
  const std::string normal = TxtLogLine(Qso("JA1ABC"), o);
  const std::string pushed = TxtLogLine(longSent, o);
  // The sent exchange has 15 characters in a column of 12, so what follows moves by 3.
  EXPECT_EQ(pushed.find("599200"), normal.find("599200") + 3);

  o.utc = true;
  // Local 12:34 is 03:34 UTC, nine hours less.
  EXPECT_EQ(TxtLogLine(Qso("JA1ABC"), o).substr(0, 15), "2024/5/3 03:34 ");
  EXPECT_EQ(TxtLogOf({}, o), "");
}

TEST(TxtLog, CheckListSortsByCallAndKeepsEqualCallsTogether) {
  EXPECT_EQ(CheckListOf({}, false, false), "Worked    0 stations\n\n");
  const QsoList one = {Qso("JA1ABC"), Qso("JA2XYZ")};
  const std::string list = CheckListOf(one, false, false);
  EXPECT_EQ(list.substr(0, 22), "Worked    2 stations\n\n");
  EXPECT_NE(list.find("   1  5/ 3 1234 JA1ABC      7MHz    CW   599100       599200      \n"), std::string::npos) << list;
  EXPECT_NE(CheckListOf(one, true, false).find("   1  5/ 3 0334 JA1ABC"), std::string::npos);

  const QsoList log = {Qso("JA2B", kBand7), Qso("JA1A"), Qso("JA2B", kBand14)};
  const std::vector<std::string> lines = SplitLines(CheckListOf(log, false, false));
  // Heading, empty line and three QSOs.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2].substr(0, 5), "   1 ");
  EXPECT_NE(lines[2].find("JA1A "), std::string::npos);
  EXPECT_NE(lines[3].find("JA2B "), std::string::npos);
  EXPECT_EQ(lines[3].substr(0, 5), "   2 ");
  EXPECT_NE(lines[4].find("JA2B "), std::string::npos);
}

TEST(TxtLog, StationsWithoutLocatorOncePerCallUpTo2048) {
  const std::set<std::string> store = {"JA3KNOWN"};
  const auto known = [&](std::string_view call) { return store.count(std::string(call)) != 0; };
  const QsoList log = {Qso("JA1AAA"), Qso("JA1ABC/1"), Qso("JA3KNOWN"), Qso("JA1AAA"), Qso("JA1AAA"), Qso("K")};
  const std::vector<std::string> lines = SplitLines(StationsWithoutGlOf(log, known, false));
  // JA1AAA appears once for its three QSOs, and K is listed too. JA3KNOWN is in the store, and
  // JA1ABC/1 is left out although the store lacks it.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(0, 24), " 2024/5/3 12:34 JA1AAA  ");
  EXPECT_EQ(lines[1].substr(0, 18), " 2024/5/3 12:34 K ");
  EXPECT_EQ(StationsWithoutGlOf({}, known, false), "");

  QsoList big;
  // Counting from 100000 makes 2049 different calls, one more than the list takes.
  for (int i = 0; i < 2049; ++i) big.push_back(Qso(("JA" + std::to_string(100000 + i)).c_str()));
  // Without a lookup function no call counts as known.
  EXPECT_EQ(SplitLines(StationsWithoutGlOf(big, nullptr, false)).size(), 2048u);

  std::vector<std::string> list = {"JA1A", "JA2B"};
  EXPECT_EQ(IsCallInList("JA2B", list, 2), 1);
  // The last argument limits how many entries are searched: JA2B is second, so a count of 1 misses
  // it.
  EXPECT_EQ(IsCallInList("JA2B", list, 1), 0);
  std::string padded = "AB";
  PadWithBlanks(padded, 4);
  EXPECT_EQ(padded, "AB  ");
  // A width below the present length must not cut the text.
  PadWithBlanks(padded, 2);
  EXPECT_EQ(padded, "AB  ");
}

}  // namespace
}  // namespace qbx

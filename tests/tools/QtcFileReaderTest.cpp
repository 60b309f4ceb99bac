#include "tools/QtcFileReader.h"

#include <gtest/gtest.h>

#include "support/ScopedZone.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

const std::string kSent1 =
    "QTC: 14025 CW 2024-08-10 1234 DL1ABC        012/10     My_CallSign__ 1002 K1ABC          123 58";
const std::string kSent2 =
    "QTC: 14025 CW 2024-08-10 1234 DL1ABC        012/10     My_CallSign__ 1003 K2ABC          124 59";
const std::string kSent3 =
    "QTC: 14025 CW 2024-08-10 1235 DL1ABC        012/10     My_CallSign__ 1004 K3ABC          125 00";
const std::string kReceived =
    "QTC: 14025 RY 2024-11-09 1235 My_CallSign__ 005/10     DL1ABC        0915 OH2XYZ          45 00";

std::int64_t Utc(int y, int mo, int d, int h, int mi, int s) { return test::UtcAt(y, mo, d, h, mi) + s; }

TEST(QtcFileReader, LinesOfAnyEndingAndLength) {
  std::vector<std::string> seen;
  const std::string longWord(5000, 'x');
  ForEachQtcFileLine("a\r\nb\nc\r\r\n" + longWord, [&](std::string_view l) { seen.emplace_back(l); });
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", longWord}));
}

TEST(QtcFileReader, ReceivedCounts) {
  const std::string file = kSent1 + "\r\n" + kReceived + "\r\n" + kSent2 + "\r\n";
  EXPECT_EQ(CountReceivedQtcLinesIn(file), 1);
  // A received line from DL1ABC and sent lines to DL1ABC: only the received one counts.
  EXPECT_EQ(CountQtcReceivedFromIn(file, "DL1ABC"), 1);
  EXPECT_EQ(CountQtcReceivedFromIn(file, "DL1AB"), 0);
  EXPECT_EQ(CountQtcReceivedFromIn(file, "My_CallSign__"), 0);
  EXPECT_EQ(CountReceivedQtcLinesIn(""), 0);
  EXPECT_EQ(CountReceivedQtcLinesIn("QTC: x\nQTC:\n\n   \n"), 0);
}

TEST(QtcFileReader, LineTimes) {
  EXPECT_EQ(QtcLineTime(kSent1), Utc(2024, 8, 10, 12, 34, 58));
  EXPECT_EQ(QtcLineTime(kReceived), Utc(2024, 11, 9, 12, 35, 0));
  const char* bad[] = {
      "QTC: 14025    2024-08-10 1234 DL1ABC        012/10     My_CallSign__ 1002 K1ABC          123 58",  // 11 words
      "QTC: 14025 CW 2024-13-10 1234 DL1ABC 012/10 My_CallSign__ 1002 K1ABC 123 58",
      "QTC: 14025 CW 2024-04-31 1234 DL1ABC 012/10 My_CallSign__ 1002 K1ABC 123 58",
      "QTC: 14025 CW 2024-08-10 2460 DL1ABC 012/10 My_CallSign__ 1002 K1ABC 123 58",
      "QTC: 14025 CW 2024/08/10 1234 DL1ABC 012/10 My_CallSign__ 1002 K1ABC 123 58",
      "QTC: 14025 CW 2024-08-10 1234 DL1ABC 012/10 My_CallSign__ 1002 K1ABC 123 5x",
      "",
  };
  for (const char* line : bad) EXPECT_FALSE(QtcLineTime(line).has_value()) << line;
}

TEST(QtcFileReader, ReadLineAfterPreparesTheLine) {
  const std::string file = kSent1 + "\r\n" + kSent2 + "\r\n" + kSent3 + "\r\n";
  std::string line;
  EXPECT_EQ(ReadQtcLineAfter(file, 0, line, "JA1ZZZ"), Utc(2024, 8, 10, 12, 34, 58));
  EXPECT_EQ(line, "QTC: 14025 CW 2024-08-10 1234 DL1ABC        012/10     JA1ZZZ        1002 K1ABC          123\n");
  // "after" equal to a line's own time gives the next line.
  EXPECT_EQ(ReadQtcLineAfter(file, Utc(2024, 8, 10, 12, 34, 58), line, "JA1ZZZ"), Utc(2024, 8, 10, 12, 34, 59));
  EXPECT_EQ(line, "QTC: 14025 CW 2024-08-10 1234 DL1ABC        012/10     JA1ZZZ        1003 K2ABC          124\n");
  EXPECT_EQ(ReadQtcLineAfter(file, Utc(2024, 8, 10, 12, 35, 0), line, "JA1ZZZ"), 0);
  EXPECT_EQ(line, "");
  // A received line: the placeholder is the receiver.
  ReadQtcLineAfter(kReceived, 0, line, "JA1ZZZ");
  EXPECT_EQ(line, "QTC: 14025 RY 2024-11-09 1235 JA1ZZZ        005/10     DL1ABC        0915 OH2XYZ          45\n");
  EXPECT_EQ(ReadQtcLineAfter("", 0, line, "JA1ZZZ"), 0);
}

TEST(QtcFileReader, EndingsAndZonesGiveTheSameLines) {
  const std::string crlf = kSent1 + "\r\n" + kSent2 + "\r\n" + kSent3 + "\r\n";
  const std::string lf = kSent1 + "\n" + kSent2 + "\n" + kSent3;  // last line without its end
  std::vector<CabrilloQtcLine> tokyo, berlin;
  {
    ScopedZone zone("Asia/Tokyo");
    tokyo = QtcLinesInTimeOrder(crlf, "JA1ZZZ");
  }
  {
    // Summer time in Berlin on 10 August: the UTC fields stay UTC.
    ScopedZone zone("Europe/Berlin");
    berlin = QtcLinesInTimeOrder(lf, "JA1ZZZ");
  }
  ASSERT_EQ(tokyo.size(), 3u);
  ASSERT_EQ(berlin.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(tokyo[i].time, berlin[i].time);
    EXPECT_EQ(tokyo[i].text, berlin[i].text);
  }
  EXPECT_EQ(tokyo[0].time, Utc(2024, 8, 10, 12, 34, 58));
}

TEST(QtcFileReader, OnePassEqualsTheRepeatedSearch) {
  // Out of order and invalid lines: the one pass takes what the repeated search takes.
  const std::string file = kSent2 + "\n" + kSent1 + "\ngarbage\n" + kSent3 + "\n" + kSent1 + "\n" + kReceived + "\n";
  std::vector<CabrilloQtcLine> repeated;
  std::string line;
  for (std::int64_t t = ReadQtcLineAfter(file, 0, line, "JA1ZZZ"); t != 0; t = ReadQtcLineAfter(file, t, line, "JA1ZZZ"))
    repeated.push_back({t, line});
  const std::vector<CabrilloQtcLine> once = QtcLinesInTimeOrder(file, "JA1ZZZ");
  ASSERT_EQ(once.size(), repeated.size());
  for (std::size_t i = 0; i < once.size(); ++i) {
    EXPECT_EQ(once[i].time, repeated[i].time);
    EXPECT_EQ(once[i].text, repeated[i].text);
  }
  EXPECT_EQ(once.size(), 3u);  // kSent2, kSent3, kReceived
}

}  // namespace
}  // namespace qbx

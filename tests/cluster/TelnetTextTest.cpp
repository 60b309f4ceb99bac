/*
 * Checks the stages that received telnet text goes through: a filter that drops control bytes and
 * telnet commands and counts bells, a breaker that keeps shown lines short, an assembler that
 * hands on whole lines, and an output buffer trimmed from the top. Filter, breaker and assembler
 * carry state from one piece to the next, so the tests split input at awkward places and call
 * Reset() where a new connection would begin. None of the stages may split a double-byte CP932
 * character.
 */
#include "cluster/TelnetText.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qbx {
namespace {

TEST(TelnetTextTest, FilterTable) {
  // Literals are split after a hex escape when a hex digit follows, because "\x07B" would be read
  // as one escape. A BS removes a whole double-byte character but leaves the first character of
  // the chunk: ABC and four BS give A. The case with a NUL passes its length, since a plain
  // literal would end there.
  struct Case {
    std::string chunk;
    std::string out;
    int bells;
  } cases[] = {
      {"A\x07" "B", "AB", 1},
      {"A\tB", "A B", 0},
      {"A\x0c" "B", "A\r\nB", 0},
      // CP932 text stays: a double-byte character, a half-width kana; a lead byte without its
      // trail, 0x80 and 0xA0 go, as do telnet commands (IAC and its verb, option, subnegotiation).
      {"A\xff" "B\x82\xa0" "C", "AB\x82\xa0" "C", 0},
      {"\x93\xfa\x96\x7b \xb1\xb2", "\x93\xfa\x96\x7b \xb1\xb2", 0},
      {"A\x82 B\x80\xa0\xfd" "C\x82", "A BC", 0},
      {"AB\x82\xa0\x08", "AB", 0},
      {"\xff\xfa\x18\x01\xff\xf0ok\xff\xff!", "ok!", 0},
      {"\x08" "AB", "AB", 0},
      {"A\x08" "B", "AB", 0},
      {"AB\x08" "C", "AC", 0},
      {"ABC\x08\x08\x08\x08", "A", 0},
      {"A\r\nB\x01\x1b\x7f", "A\r\nB\x7f", 0},
      {std::string("A\0B", 3), "AB", 0},
      {"\xff\xfb\x01" "login:", "login:", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.chunk));
    int bells = 0;
    EXPECT_EQ(FilterTelnetText(c.chunk, bells), c.out);
    EXPECT_EQ(bells, c.bells);
  }
}

// A double-byte character or a telnet command split by a chunk edge comes through whole.
TEST(TelnetTextTest, TheFilterCarriesCharactersAndCommandsAcrossChunks) {
  TelnetTextFilter filter;
  int bells = 0;
  EXPECT_EQ(filter.Filter("JA1ABC de JA2XYZ: \x82", bells), "JA1ABC de JA2XYZ: ");
  // The lead byte held back from the first call comes out here with its trail. The final 0xFF is
  // held in turn and swallowed with the two bytes that start the next call.
  EXPECT_EQ(filter.Filter("\xa0\x82\xa2\xff", bells), "\x82\xa0\x82\xa2");
  EXPECT_EQ(filter.Filter("\xfb\x01\x82", bells), "");
  filter.Reset();  // a new connection: no lead byte waits
  // Without the Reset the waiting 0x82 would pair with this 0xA0; alone, the 0xA0 is dropped.
  EXPECT_EQ(filter.Filter("\xa0ok", bells), "ok");
}

// A line without a line end is broken for the view every 1024 bytes, never inside a double-byte
// character; the bytes stay, and a line end starts the count again.
TEST(TelnetTextTest, TheBreakerKeepsEveryShownLineShort) {
  TelnetLineBreaker breaker;
  const std::string line(64 * 1024, 'x');
  std::string shown;
  for (std::size_t at = 0; at < line.size(); at += kTelnetChunkBytes) shown += breaker.Break(line.substr(at, kTelnetChunkBytes));
  std::size_t longest = 0, run = 0;
  std::string unbroken;
  // Splits the shown text at CR LF to measure its longest line and gathers the other bytes. The
  // input has no line ends, so each one found was put in by the breaker, and without them the text
  // must equal the input.
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown.compare(i, 2, "\r\n") == 0) {
      longest = std::max(longest, run);
      run = 0;
      ++i;
      continue;
    }
    ++run;
    unbroken += shown[i];
  }
  // The last line has no CR LF after it, so its length is counted here.
  longest = std::max(longest, run);
  EXPECT_EQ(longest, kTelnetShownLineMax);
  EXPECT_EQ(unbroken, line);

  breaker.Reset();
  // After 1023 bytes the double-byte character would end at 1025, so the break goes before its
  // lead byte.
  EXPECT_EQ(breaker.Break(std::string(1023, 'y') + "\x82\xa0z"), std::string(1023, 'y') + "\r\n\x82\xa0z");
  // Three bytes already stand on the current line. The line end sets the count to zero, so 1024
  // more fit, and no break is added until another byte comes.
  EXPECT_EQ(breaker.Break("\r\n" + std::string(1024, 'w')), "\r\n" + std::string(1024, 'w'));
}

// One assembler takes all the pieces, so a line begun in one piece can end in a later one.
std::vector<std::string> FeedAll(const std::vector<std::string>& pieces) {
  TelnetLineAssembler assembler;
  std::vector<std::string> lines;
  for (const std::string& piece : pieces) assembler.Feed(piece, lines);
  return lines;
}

TEST(TelnetTextTest, AssemblerHandsEachWholeLineOnce) {
  const std::string spot1 = "DX de QQ1AB: 7005.0 QQ8YY CW 1230Z";
  const std::string spot2 = "DX de QQ1AB: 7006.0 QQ7XX CW 1231Z";
  // A cut is made at 255 bytes, or one earlier if that would split a character: 254 x and a
  // double-byte character make 256, and only the 254 are handed on.
  const std::string line300(300, 'x');
  struct Case {
    const char* name;
    std::vector<std::string> pieces;
    std::vector<std::string> lines;
  } cases[] = {
      {"split over three pieces", {"DX de QQ1ABC", ": 14025.0 QQ9ZZ  CW", " 599  1234Z\r\n"},
       {"DX de QQ1ABC: 14025.0 QQ9ZZ  CW 599  1234Z"}},
      {"two in one piece", {spot1 + "\r\n" + spot2 + "\r\n"}, {spot1, spot2}},
      {"32 characters shown only", {std::string(32, 'a') + "\r\n"}, {}},
      {"33 characters handed", {std::string(33, 'a') + "\r\n"}, {std::string(33, 'a')}},
      {"300 characters cut to 255", {line300 + "\n"}, {std::string(255, 'x')}},
      {"never cut inside a double-byte character", {std::string(254, 'x') + "\x82\xa0" + "\n"},
       {std::string(254, 'x')}},
      {"CR and LF in two pieces", {spot1 + "\r", "\n" + spot2 + "\r\n"}, {spot1, spot2}},
      {"lone CR ends a line", {spot1 + "\r" + spot2 + "\r"}, {spot1, spot2}},
      {"LF alone", {spot1 + "\n\n" + spot2 + "\n"}, {spot1, spot2}},
      {"partial line not handed", {spot1 + "\r\n" + spot2}, {spot1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FeedAll(c.pieces), c.lines);
  }
}

TEST(TelnetTextTest, ResetDropsThePartialLine) {
  TelnetLineAssembler assembler;
  std::vector<std::string> lines;
  assembler.Feed(std::string(40, 'a') + "\r", lines);
  assembler.Feed(std::string(20, 'b'), lines);
  assembler.Reset();
  // The LF that comes first after Reset() hands on nothing, and the 40 c form a line of their own.
  assembler.Feed("\n" + std::string(40, 'c') + "\n", lines);
  EXPECT_EQ(lines, (std::vector<std::string>{std::string(40, 'a'), std::string(40, 'c')}));
}

TEST(TelnetTextTest, OutputIsTrimmedFromTheTopAndKeepsTheEnd) {
  TelnetOutput output;
  std::string all;
  for (int i = 0; all.size() < 40000; ++i) {
    std::string piece = "line " + std::to_string(i) + "\r\n";
    all += piece;
    output.Append(piece);
    ASSERT_LE(output.text().size(), kTelnetOutputLimit);
  }
  EXPECT_LE(output.text().size(), kTelnetOutputLimit);
  EXPECT_GT(output.text().size(), kTelnetOutputLimit - 2 * kTelnetOutputTrim);
  // Whatever was trimmed, the rest must be the unbroken end of everything appended.
  EXPECT_EQ(all.substr(all.size() - output.text().size()), output.text());
}

// Trimming never leaves half a double-byte character at the top.
TEST(TelnetTextTest, TrimmingKeepsDoubleByteCharactersWhole) {
  TelnetOutput output;
  // The single x puts every pair at an odd offset, so a trim by an even number of bytes would land
  // in the middle of a character. Append returns 0 until it trims, which ends the loop at the
  // first trim; the text must then start with a lead byte and have an even length.
  output.Append("x");
  std::string pairs;
  for (int i = 0; i < 100; ++i) pairs += "\x82\xa0";
  while (output.Append(pairs) == 0) {
  }
  ASSERT_FALSE(output.text().empty());
  EXPECT_EQ(output.text()[0], '\x82');
  EXPECT_EQ(output.text().size() % 2, 0u);
}

}  // namespace
}  // namespace qbx

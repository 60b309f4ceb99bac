/*
 * Checks how a fixed set of message texts is written to and read from a file with one text per
 * line. Reading fills an array the caller already holds: the first 21 entries are always replaced,
 * while the last two keep their old text if the file is too short to contain them. That is why the
 * tests fill the array with recognisable text before reading.
 */
#include "digital/RyFile.h"

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Numbers start at 1 like the file's lines, so a leftover text tells which line it came from.
RyTexts Filled(const std::string& stem) {
  RyTexts t;
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = stem + std::to_string(i + 1);
  return t;
}

std::string Lines(int n, const char* eol = "\r\n") {
  std::string s;
  for (int i = 1; i <= n; ++i) s += "L" + std::to_string(i) + eol;
  return s;
}

TEST(RyFileTest, ShortFilesEmptyTheFirst21ButKeepNowAndDe) {
  struct Case { std::string bytes; int filled; };
  const Case cases[] = {
      {Lines(21), 21}, {Lines(5), 5}, {Lines(5, "\n"), 5}, {"L1\r\nL2", 2}, {"", 0}, {Lines(23), 23},
  };
  for (const Case& c : cases) {
    RyTexts t = Filled("old");
    ParseRyFile(c.bytes, t);
    for (int i = 0; i < 21; ++i)
      EXPECT_EQ(t[i], i < c.filled ? "L" + std::to_string(i + 1) : "") << c.filled << " line " << i + 1;
    EXPECT_EQ(t[kRyNowLine], c.filled >= 22 ? "L22" : "old22");
    EXPECT_EQ(t[kRyDeLine], c.filled >= 23 ? "L23" : "old23");
  }
}

TEST(RyFileTest, LongLineKeeps127BytesAndItsPlace) {
  std::string bytes = std::string(300, 'A') + "\r\nSECOND\r\n";
  RyTexts t = Filled("old");
  ParseRyFile(bytes, t);
  EXPECT_EQ(t[0], std::string(127, 'A'));
  // The 173 bytes cut from the first line do not spill into the second entry.
  EXPECT_EQ(t[1], "SECOND");
  // A double-byte character across byte 127 is left out whole.
  bytes = std::string(126, 'A') + "\x82\xA0" + "ZZ\r\n";
  // \x82 would be byte 127 and \xA0 byte 128, so the text ends at 126, and the ZZ behind them does
  // not move up.
  ParseRyFile(bytes, t);
  EXPECT_EQ(t[0], std::string(126, 'A'));
}

TEST(RyFileTest, SaveThenOpenGivesBackEveryText) {
  TempFolder dir;
  RyTexts t = Filled("$c UR $u \x83\x65\x83\x58\x83\x67 ");  // CP932 text too
  t[kRyDeLine] = "NR? NR? ";
  const std::string path = dir.File("msg.ry");
  ASSERT_TRUE(WriteRyFile(path, t));
  const auto bytes = ReadWholeFile(path);
  ASSERT_TRUE(bytes);
  // Ten bytes are the eight of the text, its trailing blank included, and the two of the line end.
  EXPECT_EQ(bytes->substr(bytes->size() - 10), "NR? NR? \r\n");
  RyTexts back = Filled("x");
  ASSERT_TRUE(ReadRyFile(path, back));
  EXPECT_EQ(back, t);
}

TEST(RyFileTest, WrittenLinesAreCutAndNeverBroken) {
  RyTexts t;
  t[0] = std::string(200, 'B');
  t[1] = "A\r\nB";
  const std::string bytes = FormatRyFile(t);
  RyTexts back;
  ParseRyFile(bytes, back);
  EXPECT_EQ(back[0], std::string(127, 'B'));
  // A line end kept inside a text would push B into the next entry and shift all that follow.
  EXPECT_EQ(back[1], "AB");
  EXPECT_EQ(back[2], "");
}

TEST(RyFileTest, UnreadableFileChangesNothing) {
  TempFolder dir;
  RyTexts t = Filled("old");
  EXPECT_FALSE(ReadRyFile(dir.File("missing.ry"), t));
  EXPECT_EQ(t, Filled("old"));
  // A write into a missing folder fails and leaves nothing behind.
  EXPECT_FALSE(WriteRyFile(dir.File("no/such/x.ry"), t));
}

}  // namespace
}  // namespace qbx

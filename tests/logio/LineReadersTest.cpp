/*
 * Pins down two ways of reading lines from bytes, which differ in what they keep and in what their
 * result means. ReadFileLine returns 1 for each piece, line end included, and 0 once nothing is
 * left. ReadFileLineByChar drops the LF but keeps a CR, and gives 0 together with the last line,
 * so a caller must use the text before it stops on the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "logio/LineReaders.h"

namespace qbx {
namespace {

TEST(LineReaders, ReadFileLineKeepsTheLineEnd) {
  FileBytes file{"A\r\nBB\nCCC"};
  std::string out;
  const char* want[] = {"A\r\n", "BB\n", "CCC"};
  for (const char* w : want) {
    ASSERT_EQ(ReadFileLine(&file, out, 1025), 1) << w;
    EXPECT_EQ(out, w);
  }
  EXPECT_EQ(ReadFileLine(&file, out, 1025), 0);
  EXPECT_EQ(out, "CCC") << "the output is left as it was at the end";
  // A line longer than the output comes in pieces of size - 1 bytes.
  FileBytes longLine{"ABCDEFG\n"};
  ASSERT_EQ(ReadFileLine(&longLine, out, 4), 1);
  EXPECT_EQ(out, "ABC");
  ASSERT_EQ(ReadFileLine(&longLine, out, 4), 1);
  EXPECT_EQ(out, "DEF");
  ASSERT_EQ(ReadFileLine(&longLine, out, 4), 1);
  EXPECT_EQ(out, "G\n");
  // Without a file the output is cleared, unlike at the end of the data.
  EXPECT_EQ(ReadFileLine(nullptr, out, 4), 0);
  EXPECT_EQ(out, "");
}

TEST(LineReaders, ReadFileLineByCharReturnsTheLastLineWithZero) {
  struct Case {
    const char* name;
    std::string data;
    std::vector<std::pair<std::string, int>> reads;
  };
  // The character after 1024 others is consumed and dropped: here it is Y, so the next read starts
  // at ZZZZZ. Where it is the LF, the line simply ends and no empty line follows.
  const std::string long1030 = std::string(1024, 'x') + "YZZZZZ";
  const Case cases[] = {
      {"mixed line ends", "A\r\nBB\nCCC", {{"A\r", 1}, {"BB", 1}, {"CCC", 0}, {"", 0}}},
      {"final newline", "A\n", {{"A", 1}, {"", 0}}},
      {"empty file", "", {{"", 0}}},
      {"empty lines", "\n\n", {{"", 1}, {"", 1}, {"", 0}}},
      {"1030 characters: the 1025th dropped", long1030 + "\nB", {{std::string(1024, 'x'), 1}, {"ZZZZZ", 1}, {"B", 0}}},
      {"1024 characters then LF", std::string(1024, 'x') + "\nB", {{std::string(1024, 'x'), 1}, {"B", 0}}},
      {"1024 characters at the end", std::string(1024, 'x'), {{std::string(1024, 'x'), 0}}},
  };
  for (const auto& c : cases) {
    FileBytes file{c.data};
    for (const auto& [want, result] : c.reads) {
      std::string out = "old";
      EXPECT_EQ(ReadFileLineByChar(&file, out), result) << c.name << " / " << want.substr(0, 8);
      EXPECT_EQ(out, want) << c.name;
    }
  }
  std::string out = "old";
  EXPECT_EQ(ReadFileLineByChar(nullptr, out), 0);
  EXPECT_EQ(out, "");
}

}  // namespace
}  // namespace qbx

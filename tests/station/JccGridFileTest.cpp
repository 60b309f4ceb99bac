// The JCC/JCG grid file's lines: CRLF and LF, a last line without a line end, short lines
// skipped, and codes matched without their trailing letter.
#include <gtest/gtest.h>

#include "station/JccGridFile.h"

namespace qbx {
namespace {

TEST(JccGridFileTest, LinesAndMatches) {
  const std::string bytes = "0101 Sapporo QN03\r\n\r\nbad line\r\n1009A Kamo PM95\n  1304  Ota   PM95x";
  const std::vector<JccGridEntry> e = ParseJccGridFile(bytes);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].code, "0101");
  EXPECT_EQ(e[0].grid, "QN03");
  EXPECT_EQ(e[1].name, "Kamo");
  EXPECT_EQ(e[2].grid, "PM95x");
  struct Case {
    const char* number;
    const char* grid;  // nullptr: not found
  } cases[] = {{"0101", "QN03"}, {"1009", "PM95"}, {"1009A", nullptr}, {"1304", "PM95x"}, {"13", nullptr}};
  for (const Case& c : cases) {
    const std::optional<std::string> g = FindJccGrid(bytes, c.number);
    if (c.grid) EXPECT_EQ(g, std::optional<std::string>(c.grid)) << c.number;
    else EXPECT_FALSE(g.has_value()) << c.number;
  }
  EXPECT_EQ(WithoutTrailingLetter("591009H"), "591009");
  EXPECT_EQ(WithoutTrailingLetter("591009"), "591009");
  EXPECT_EQ(WithoutTrailingLetter(""), "");
}

}  // namespace
}  // namespace qbx

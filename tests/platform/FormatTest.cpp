// printf-style formatting into a string: short texts, texts longer than the first buffer, and
// CP932 bytes passed through unchanged.
#include <gtest/gtest.h>

#include <string>

#include "platform/Format.h"

namespace qbx {
namespace {

TEST(FormatBytes, ShortLongAndDoubleByteTexts) {
  EXPECT_EQ(FormatBytes("%-6s|%3d|%05.1f", "JA1", 7, 3.5), "JA1   |  7|003.5");
  EXPECT_EQ(FormatBytes("%s", ""), "");
  const std::string wide(300, 'x');
  EXPECT_EQ(FormatBytes("<%s>%lld", wide.c_str(), 1234567890123LL), "<" + wide + ">1234567890123");
  EXPECT_EQ(FormatBytes("%s!", "\x93\x8c\x8b\x9e"), "\x93\x8c\x8b\x9e!");
}

}  // namespace
}  // namespace qbx

/*
 * Checks how three version numbers become text, first with fixed numbers, then with those the
 * build defines.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/Version.h"

namespace qbx {
namespace {

TEST(ProgramVersion, FormatsMajorMinorAndThirdNumber) {
  struct Case { int major, minor, patch; const char* want; };
  // The third number follows the second without a dot, so 1, 12 and 10 give "1.1210".
  const Case cases[] = {{4, 6, 4, "4.64"}, {2, 3, 1, "2.31"}, {0, 1, 0, "0.10"}, {1, 12, 10, "1.1210"}};
  for (const auto& c : cases) EXPECT_EQ(FormatProgramVersion(c.major, c.minor, c.patch), c.want);
}

TEST(ProgramVersion, FollowsTheProjectVersion) {
  int major = -1, minor = -1, patch = -1;
  ASSERT_EQ(std::sscanf(QBX_PROJECT_VERSION, "%d.%d.%d", &major, &minor, &patch), 3) << QBX_PROJECT_VERSION;
  EXPECT_EQ(GetProgramVersion(), FormatProgramVersion(major, minor, patch));
  // The title shows major and minor alone.
  EXPECT_EQ(std::string(ProgramVersion()), "Quelbrix " + std::to_string(major) + "." + std::to_string(minor));
}

}  // namespace
}  // namespace qbx

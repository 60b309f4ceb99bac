/*
 * Checks that a remark counts as QTC-only just when its marker is complete and begins at offset 40
 * or earlier.
 */
#include <gtest/gtest.h>

#include <string>

#include "contest/QtcRemark.h"

namespace qbx {
namespace {

// An earlier "[QTC]" hides the marker behind it.
TEST(QtcRemark, QtcOnlyMarkerNearTheStart) {
  struct Case { std::string remark; int want; };
  const Case cases[] = {
      {"[QTC_only]", 1},
      {"x[QTC]x[QTC_only]", 0},
      {std::string(40, ' ') + "[QTC_only]", 1},
      {std::string(41, ' ') + "[QTC_only]", 0},
      {"[QTC_onl", 0},
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(IsQtcOnlyRemark(c.remark), c.want) << c.remark;
}

}  // namespace
}  // namespace qbx

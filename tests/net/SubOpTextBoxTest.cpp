#include <gtest/gtest.h>

#include "net/SubOpTextBox.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

TEST(SubOpTextBox, TextsRunOnAndKeepTheirHighlight) {
  SubOpTextBox box;
  box.Append(J("了解です "));
  box.Append(J("了解です "));
  box.Append("QRX", true);
  box.Append("", true);
  EXPECT_EQ(box.Text(), J("了解です 了解です QRX"));
  ASSERT_EQ(box.Runs().size(), 2u);
  EXPECT_FALSE(box.Runs()[0].highlight);
  EXPECT_TRUE(box.Runs()[1].highlight);
  EXPECT_EQ(box.Characters(), 13u);
}

TEST(SubOpTextBox, NearTheLimitThe512FirstCharactersGoAsOftenAsNeeded) {
  SubOpTextBox box;
  // Double-byte characters count as one: 32,255 characters is as full as the box gets.
  const std::string wide = J("あ");
  std::string full;
  for (int i = 0; i < 32255; ++i) full += wide;
  box.Append(full);
  EXPECT_EQ(box.Characters(), 32255u);
  box.Append("x", true);
  EXPECT_EQ(box.Characters(), 32256u - 512u);
  EXPECT_EQ(box.Runs().back().text, "x");
  // One long text may need several cuts; the box never passes the limit.
  box.Append(std::string(9999, 'y'));
  EXPECT_LE(box.Characters() + SubOpTextBox::kTrim, SubOpTextBox::kLimit);
  EXPECT_EQ(box.Text().substr(box.Text().size() - 9999), std::string(9999, 'y'));
  EXPECT_EQ(box.Text().size() % 2, 0u) << "no double-byte character cut in half";
}

TEST(SubOpTextBox, ClearEmptiesAndMovesTheVersion) {
  SubOpTextBox box;
  box.Append("abc");
  const auto v = box.Version();
  box.Clear();
  EXPECT_EQ(box.Text(), "");
  EXPECT_EQ(box.Characters(), 0u);
  EXPECT_NE(box.Version(), v);
}

}  // namespace
}  // namespace qbx

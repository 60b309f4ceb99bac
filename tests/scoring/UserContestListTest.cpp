// The line kinds of the user-defined contest files and the YBDXPI station list.
#include <gtest/gtest.h>

#include "FakeListFileHost.h"
#include "platform/Cp932.h"
#include "scoring/UserContestList.h"

namespace qbx {
namespace {

TEST(UserContestList, PointsFileLineKindsUpToTheEndMark) {
  std::string text = "1?? Kanto 2\r\n$ JA1ZZZ 10\r\n& 12345678 3\r\n" + J("101 東京都千代田区麹町一丁目の長い名前 5") +
                     "\r\n%END 0 0\r\n99 After 1\r\n%P 1 2\r\n";
  // Each line goes in at the front, so the order is reversed: A39 ends up first, A0 last, and the
  // '&' line already in the text comes after all of them.
  for (int i = 0; i < 40; ++i) text.insert(0, "& A" + std::to_string(i) + " 1\r\n");
  const UserPointsList list = ParseUserPointsList(text);
  ASSERT_EQ(list.codes.size(), 2u);
  EXPECT_EQ(list.codes[0].code, "1??");
  EXPECT_EQ(list.codes[0].name, "Kanto");
  EXPECT_EQ(list.codes[0].points, 2);
  EXPECT_EQ(list.codes[1].points, 5);
  // Cut to whole double-byte characters within 40 bytes.
  EXPECT_LE(list.codes[1].name.size(), kUserListNameMax);
  EXPECT_EQ(list.codes[1].name.size() % 2, 0u);
  // Seven double-byte characters take 14 bytes in CP932.
  EXPECT_EQ(list.codes[1].name.substr(0, 14), J("東京都千代田区"));
  ASSERT_EQ(list.stations.size(), 1u);
  EXPECT_EQ(list.stations[0].code, "JA1ZZZ");
  EXPECT_EQ(list.stations[0].points, 10);
  ASSERT_EQ(list.alternatives.size(), kUserAltCodeCount);  // the '&' line of the file is the 41st
  EXPECT_EQ(list.alternatives[0].code, "A39");

  const std::vector<UserListEntry> pairs = ParseUserPairsList("01 Sapporo\n02 X\n");
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[1].name, "X");
}

TEST(UserContestList, YbdxpiListLinesLoseTheirLastCharacterOrTrailingBlanks) {
  FakeListFileHost host;
  MultiListFiles files(host);
  // The miss must not be remembered: the same MultiListFiles object has to find the list once it
  // is written below.
  EXPECT_EQ(IsYbdxpiListed(files, "YB1ABC"), 0);  // missing: silent
  EXPECT_TRUE(host.box.shown().empty());
  host.Write("YBDXPI_List.MD", "<list>\r\nYB1ABC,\r\nYB2XYZ  \r\nYB3QQ\r\nX\r\n");
  struct Case { const char* call; int listed; };
  // "YB3QQ" has no separator, so it loses a real letter and is found as "YB3Q" only. The
  // one-letter line "X" must not make an empty call count as listed.
  for (const Case& c : {Case{"YB1ABC", 1}, Case{"YB2XYZ", 1}, Case{"YB3Q", 1}, Case{"YB3QQ", 0}, Case{"<list", 0},
                        Case{"", 0}}) {
    EXPECT_EQ(IsYbdxpiListed(files, c.call), c.listed) << c.call;
  }
}

}  // namespace
}  // namespace qbx

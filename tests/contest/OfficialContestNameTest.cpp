#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contest/OfficialContestName.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

using Names = std::vector<std::string>;

struct Lookup {
  int result;
  Names names;
};

Lookup Find(const TempFolder& folder, int contest, std::string_view userPath = "") {
  Lookup r;
  r.names = {"stale"};
  r.result = LookupOfficialContestName(folder.path(), contest, userPath, r.names);
  return r;
}

TEST(OfficialContestName, SeveralLinesGiveCandidatesInFileOrder) {
  TempFolder folder;
  folder.Write("cname.txt", "17 A\r\n7\tCQ WW\r\n17\t  B name\n");
  const Lookup r = Find(folder, 17);
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.names, (Names{"A", "B name"}));
  EXPECT_EQ(Find(folder, 7).names, Names{"CQ WW"});
  const Lookup none = Find(folder, 8);
  EXPECT_EQ(none.result, 0);
  EXPECT_TRUE(none.names.empty());
}

TEST(OfficialContestName, FileNameMatchesCaseInsensitively) {
  TempFolder folder;
  folder.Write("CName.TXT", "10 " + J("ＷＰＸコンテスト") + "\n");
  EXPECT_EQ(Find(folder, 10).names, Names{J("ＷＰＸコンテスト")});
}

TEST(OfficialContestName, MissingFile) {
  TempFolder folder;
  EXPECT_EQ(Find(folder, 17).result, 0);
  const Lookup user = Find(folder, 14, "/x/abc.md");
  EXPECT_EQ(user.result, 1);
  EXPECT_EQ(user.names, Names{"abc"});
  EXPECT_EQ(Find(folder, 16, "").result, 0);
}

TEST(OfficialContestName, UserContests) {
  TempFolder folder;
  folder.Write("cname.txt", "14 Never\n016 X\n16 Y\nABC.md Wrong case\nabc.md\nabc.md Abc Cup\n");
  // No line for the file: its title is the one candidate.
  const Lookup plain = Find(folder, 14, "C:\\contests\\xyz.md");
  EXPECT_EQ(plain.result, 1);
  EXPECT_EQ(plain.names, Names{"xyz"});
  // A matching line with a name; the one without a name is passed over.
  EXPECT_EQ(Find(folder, 16, "/data/abc.md").names, Names{"Abc Cup"});
  // Lines numbered 14 or 16 never yield, written with a leading zero or not.
  const Lookup none = Find(folder, 16, "");
  EXPECT_EQ(none.result, 0);
  EXPECT_TRUE(none.names.empty());
  // A built-in contest does not look at file lines.
  EXPECT_EQ(Find(folder, 17, "/data/abc.md").result, 0);
}

TEST(OfficialContestName, UserContestFromSettings) {
  TempFolder folder;
  folder.Write("cname.txt", "17 A\n");
  IniStore ini(folder.File("quelbrix.ini"));
  ini.WriteString("CurrentData", "MultiUSERTEST", "/some/folder/abc.md");
  Names names;
  EXPECT_EQ(LookupOfficialContestName(folder.path(), 14, ini, names), 1);
  EXPECT_EQ(names, Names{"abc"});
}

TEST(OfficialContestName, LimitsOfNamesAndCount) {
  TempFolder folder;
  std::string text;
  for (int i = 0; i < 20; ++i) text += "17 N" + std::to_string(i) + "\n";
  const std::string kanji = J("漢");  // 2 bytes
  text += "18 " + std::string(62, 'x') + kanji + "tail\n";
  text += "18 " + std::string(63, 'y') + "z\n";
  text += "18\n";  // a number without a name names nothing
  folder.Write("cname.txt", text);

  const Lookup many = Find(folder, 17);
  ASSERT_EQ(many.names.size(), 16u);
  EXPECT_EQ(many.names.front(), "N0");
  EXPECT_EQ(many.names.back(), "N15");

  const Lookup cut = Find(folder, 18);
  ASSERT_EQ(cut.names.size(), 2u);
  EXPECT_EQ(cut.names[0], std::string(62, 'x'));  // never half a character
  EXPECT_EQ(cut.names[1], std::string(63, 'y'));
}

}  // namespace
}  // namespace qbx

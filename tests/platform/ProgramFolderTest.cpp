#include <gtest/gtest.h>

#include <unistd.h>

#include "platform/Files.h"
#include "platform/ProgramFolder.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

TEST(ProgramFolder, FirstStartCopiesMissingFilesWithoutOverwriting) {
  TempFolder dir;
  const std::string home = dir.File("home/quelbrix"), res = dir.File("res");
  ASSERT_TRUE(MakeFolder(res + "/sub"));
  ASSERT_TRUE(WriteFileAtomic(res + "/cty.dat", "shipped"));
  ASSERT_TRUE(WriteFileAtomic(res + "/quelbrix.ini", "shipped ini"));
  ASSERT_TRUE(WriteFileAtomic(res + "/sub/list.md", "nested"));
  ScopedEnv h("QUELBRIX_HOME", home.c_str());
  ScopedEnv r("QUELBRIX_RES", res.c_str());
  EXPECT_EQ(ProgramFolder(), home);
  EXPECT_EQ(ResourceFolder(), res);

  ASSERT_TRUE(MakeFolder(home));
  ASSERT_TRUE(WriteFileAtomic(home + "/quelbrix.ini", "operator's own"));
  ASSERT_TRUE(EnsureProgramFolder());
  EXPECT_EQ(ReadWholeFile(home + "/cty.dat"), "shipped");
  EXPECT_EQ(ReadWholeFile(home + "/quelbrix.ini"), "operator's own");
  EXPECT_EQ(ReadWholeFile(home + "/sub/list.md"), "nested");

  ASSERT_TRUE(WriteFileAtomic(home + "/cty.dat", "updated by the operator"));
  ASSERT_TRUE(EnsureProgramFolder());
  EXPECT_EQ(ReadWholeFile(home + "/cty.dat"), "updated by the operator");
}

// Links in the shipped folder: one to a file of the folder is copied as that file; one out of
// the folder, one to a folder (a loop among them) and one that leads nowhere are left out, and
// the start ends. A tree deeper than the copy goes is copied only that far.
TEST(ProgramFolder, ShippedLinksStayInsideAndTheCopyIsBounded) {
  TempFolder dir;
  const std::string home = dir.File("home"), res = dir.File("res");
  ASSERT_TRUE(MakeFolder(res + "/sub"));
  ASSERT_TRUE(WriteFileAtomic(res + "/cty.dat", "shipped"));
  ASSERT_TRUE(WriteFileAtomic(dir.File("secret"), "not shipped"));
  struct Link {
    const char* name;
    std::string target;
  } links[] = {{"alias.dat", "cty.dat"},          {"sub/up.dat", "../cty.dat"}, {"out.dat", dir.File("secret")},
               {"loop", "."},                     {"sub/back", ".."},           {"outside", dir.path()},
               {"dangling.dat", "missing.dat"}};
  for (const Link& l : links) ASSERT_EQ(::symlink(l.target.c_str(), (res + "/" + l.name).c_str()), 0) << l.name;
  std::string deep = res;
  for (int i = 0; i < 12; ++i) {
    deep += "/d";
    ASSERT_TRUE(MakeFolder(deep));
  }
  ASSERT_TRUE(WriteFileAtomic(deep + "/bottom.dat", "deep"));
  ScopedEnv h("QUELBRIX_HOME", home.c_str());
  ScopedEnv r("QUELBRIX_RES", res.c_str());

  EXPECT_FALSE(EnsureProgramFolder());  // the deep tree was cut
  EXPECT_EQ(ReadWholeFile(home + "/cty.dat"), "shipped");
  EXPECT_EQ(ReadWholeFile(home + "/alias.dat"), "shipped");
  EXPECT_EQ(ReadWholeFile(home + "/sub/up.dat"), "shipped");
  for (const char* left : {"out.dat", "loop", "sub/back", "outside", "dangling.dat"})
    EXPECT_FALSE(FileExists(home + "/" + left) || IsDirectory(home + "/" + left)) << left;
  EXPECT_TRUE(IsDirectory(home + "/d/d/d/d/d/d/d/d"));
  EXPECT_FALSE(FileExists(deep.replace(0, res.size(), home) + "/bottom.dat"));
}

TEST(ProgramFolder, Defaults) {
  ScopedEnv h("QUELBRIX_HOME", nullptr);
  ScopedEnv r("QUELBRIX_RES", nullptr);
  ScopedEnv home("HOME", "/home/op");
  EXPECT_EQ(ProgramFolder(), "/home/op/.local/share/quelbrix");
  const std::string res = ResourceFolder();
  EXPECT_EQ(FileNameOf(res), "res");
}

}  // namespace
}  // namespace qbx

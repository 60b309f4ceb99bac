#include <gtest/gtest.h>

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

// A grid-locator file added to the store: upper case, skipped lines, the last line of a call,
// the merge rules and the message; an unreadable file still rewrites the user's file.
#include <gtest/gtest.h>

#include "dupe/GridLocatorStore.h"
#include "logio/GlFileImport.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

class GlFileImportTest : public ::testing::Test {
 protected:
  void Import(const std::string& text) {
    ASSERT_TRUE(WriteFileAtomic(folder.File("in.gl"), text));
    ImportGlFile(store, folder.File("in.gl"), box, [this] { ++beeps; });
  }
  std::string Locator(const char* call) {
    std::string out;
    store.LookupGridLocator("X", out, call);
    return out;
  }
  std::string Mine() { return ReadWholeFile(folder.File("quelbrMy.gl")).value_or("<none>"); }

  TempFolder folder;
  ScriptedMessageBox box;
  GridLocatorStore store{folder.path(), box};
  int beeps = 0;
};

TEST_F(GlFileImportTest, LinesAreCheckedAndTheLastOfACallWins) {
  Import("ja1abc pm95\r\nDL1ABC JO50V\r\n PM95\r\nW1AW FN31\r\nW1AW FN41PR\nK1ABC\tFN42 extra");
  EXPECT_EQ(Locator("JA1ABC"), "PM95");
  EXPECT_EQ(Locator("DL1ABC"), "");  // five characters: skipped
  EXPECT_EQ(Locator("W1AW"), "FN41PR");
  EXPECT_EQ(Locator("K1ABC"), "FN42");
  EXPECT_EQ(store.Count(), 3u);
  EXPECT_EQ(Mine(), "JA1ABC\tPM95\r\nK1ABC\tFN42\r\nW1AW\tFN41PR\r\n");
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("3個のGrid Locatorデータを追加しました"));

  // Again with a square over a six-character locator and a new locator of a square.
  box.Clear();
  Import("W1AW FN42\r\nJA1ABC PM95QX\r\n");
  EXPECT_EQ(Locator("W1AW"), "FN41PR");
  EXPECT_EQ(Locator("JA1ABC"), "PM95QX");
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("新しいGrid Locatorデータはありません\r\n1個のデータを上書きしました"));
}

TEST_F(GlFileImportTest, AnUnreadableFileStillRewritesTheUsersFile) {
  store.SetRows({{"JA1ABC", "PM95"}});
  ImportGlFile(store, folder.File("missing.gl"), box, [this] { ++beeps; });
  EXPECT_EQ(beeps, 1);
  ASSERT_EQ(box.shown().size(), 2u);
  EXPECT_EQ(box.shown()[0].text, J("file quelbr.glが開けませんでした"));
  EXPECT_EQ(box.shown()[1].text, J("新しいGrid Locatorデータはありません"));
  EXPECT_EQ(Mine(), "JA1ABC\tPM95\r\n");
}

TEST_F(GlFileImportTest, TheFolderOfAFileReadIsKeptForTheNextDialog) {
  IniStore ini;
  ini.SetPath(folder.File("q.ini"));
  ImportGlFile(store, folder.File("missing.gl"), box, nullptr, &ini);
  EXPECT_EQ(ReadPathSetting(ini, "Fpath", "InGL"), "");
  ASSERT_TRUE(WriteFileAtomic(folder.File("in.gl"), "JA1ABC PM95\r\n"));
  ImportGlFile(store, folder.File("in.gl"), box, nullptr, &ini);
  EXPECT_EQ(ReadPathSetting(ini, "Fpath", "InGL"), folder.path() + "/");
}

}  // namespace
}  // namespace qbx

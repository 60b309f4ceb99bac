/*
 * Tests the search for settings files in a folder, the dialog that offers the newest four, and how
 * the answer becomes a settings path. FindRecentIniFiles fills the lists, IniChoiceDialogModel
 * presents them, and ChooseIniFile runs a callback in place of the dialog and rewrites the path
 * passed to it when an offered file is picked. Every fixture test works in its own temporary
 * folder, which has to be filled before the search.
 */
#include "app/IniChoice.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

class IniChoiceTest : public ::testing::Test {
 protected:
  // The time is set after the write, because writing would renew it, and the search ranks by it.
  void Make(const std::string& name, std::int64_t mtime) {
    WriteFileAtomic(dir.File(name), "[CurrentData]\r\n");
    struct utimbuf times{static_cast<time_t>(mtime), static_cast<time_t>(mtime)};
    utime(dir.File(name).c_str(), &times);
  }
  TempFolder dir;
};

TEST_F(IniChoiceTest, OnlyExcludedFilesGiveNoDialog) {
  Make("mmtty.ini", 1700000000);
  Make("usbif4cw.ini", 1700000100);
  Make("quelbrix1.ini", 1700000200);
  Make("quelbrix.ini", 1700000300);
  RecentIniFiles files;
  EXPECT_FALSE(FindRecentIniFiles(dir.path(), files));
  // The standard file's time goes into slot 0 even when there is nothing to offer.
  EXPECT_EQ(files.times[0], 1700000300);

  std::string settings = dir.File("quelbrix.ini");
  int dialogs = 0;
  EXPECT_EQ(ChooseIniFile(dir.path(), [&](IniChoiceDialogModel&) { ++dialogs; return 1; }, settings),
            -1);
  EXPECT_EQ(dialogs, 0);
  EXPECT_EQ(settings, dir.File("quelbrix.ini"));
}

TEST_F(IniChoiceTest, FourNewestOfSixAreOfferedNewestFirst) {
  const char* names[] = {"a.ini", "b.ini", "c.ini", "d.ini", "e.ini", "f.ini"};
  // The files are a minute apart, so f.ini is newest at +300 seconds, and a.ini and b.ini fall off
  // the list of four.
  for (int i = 0; i < 6; ++i) Make(names[i], 1700000000 + i * 60);
  // This time would put the file first if its name were not excluded.
  Make("ExtFsk.INI", 1800000000);
  MakeFolder(dir.File("folder.ini"));
  RecentIniFiles files;
  ASSERT_TRUE(FindRecentIniFiles(dir.path(), files));
  EXPECT_EQ(files.names, (std::array<std::string, 4>{"f.ini", "e.ini", "d.ini", "c.ini"}));
  // Slot 0 belongs to the standard file, so times[1] goes with names[0].
  EXPECT_EQ(files.times[1], 1700000300);
  EXPECT_EQ(files.times[0], 0);  // no standard file

  std::string settings = dir.File("quelbrix.ini");
  std::string onFirstButton;
  int result = ChooseIniFile(
      dir.path(),
      [&](IniChoiceDialogModel& m) {
        onFirstButton = m.Caption(1);
        return m.PressChoice(1);
      },
      settings);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(onFirstButton, "f.ini");
  EXPECT_EQ(settings, dir.File("f.ini"));
}

TEST_F(IniChoiceTest, ChoiceBuildsTheNameWithALowerCaseExtension) {
  Make("TEST.INI", 1700000000);
  std::string settings;
  EXPECT_EQ(ChooseIniFile(dir.path(), [](IniChoiceDialogModel& m) { return m.PressChoice(1); },
                          settings),
            1);
  // Without this check, size() - 8 would wrap around on a shorter path and substr would throw.
  ASSERT_GE(settings.size(), 8u);
  EXPECT_EQ(settings.substr(settings.size() - 8), "TEST.ini");
}

TEST_F(IniChoiceTest, EnterEscStandardButtonAndEmptyButtonsKeepTheStandardFile) {
  Make("one.ini", 1700000000);
  struct Case { const char* what; std::function<int(IniChoiceDialogModel&)> dialog; int result; };
  const Case cases[] = {
      {"Enter", [](IniChoiceDialogModel&) { return IniChoiceDialogModel::kEnterResult; }, 0},
      {"Esc", [](IniChoiceDialogModel&) { return IniChoiceDialogModel::kCancelResult; }, 0},
      {"standard", [](IniChoiceDialogModel& m) { return m.PressChoice(0); }, -1},
      {"empty button", [](IniChoiceDialogModel& m) { return m.PressChoice(3); }, 0},
  };
  for (const Case& c : cases) {
    std::string settings = dir.File("quelbrix.ini");
    EXPECT_EQ(ChooseIniFile(dir.path(), c.dialog, settings), c.result) << c.what;
    EXPECT_EQ(settings, dir.File("quelbrix.ini")) << c.what;
  }
}

TEST_F(IniChoiceTest, DeleteAsksAndBringsTheListBack) {
  Make("keep.ini", 1700000000);
  Make("drop.ini", 1700000100);
  ScriptedMessageBox box;
  RecentIniFiles files;
  ASSERT_TRUE(FindRecentIniFiles(dir.path(), files));
  IniChoiceDialogModel model(dir.path(), files);

  EXPECT_FALSE(model.ContextMenuOn(0));  // the standard file has no menu
  EXPECT_EQ(model.DeleteIniFile(box), -1);
  EXPECT_TRUE(box.shown().empty());

  ASSERT_TRUE(model.ContextMenuOn(1));
  box.Answer(IDNO);
  // Yes and No return the same result, so the file itself has to show which happened. The file
  // picked by ContextMenuOn is kept after a No, and the second call deletes it without a new pick.
  EXPECT_EQ(model.DeleteIniFile(box), IniChoiceDialogModel::kDeleteResult);
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text,
            "drop.ini" + J("を本当に削除していいですか？\r\nログファイル(LG8)は削除しません。"));
  RecentIniFiles again;
  FindRecentIniFiles(dir.path(), again);
  EXPECT_EQ(again.names, files.names);

  box.Answer(IDYES);
  EXPECT_EQ(model.DeleteIniFile(box), IniChoiceDialogModel::kDeleteResult);
  EXPECT_FALSE(FileExists(dir.File("drop.ini")));
  EXPECT_TRUE(FileExists(dir.File("keep.ini")));
}

TEST(IniChoiceText, TimeTextIsLocal) {
  // TZ=Asia/Tokyo: 2023-11-14 22:13:20 UTC is 2023-11-15 07:13 local.
  EXPECT_EQ(IniTimeText(1700000000), "2023/11/15 07:13");
  // Zero stands for no file, as in times[0], and gives no text instead of a date in 1970.
  EXPECT_EQ(IniTimeText(0), "");
}

}  // namespace
}  // namespace qbx

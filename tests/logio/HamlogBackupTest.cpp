// The backup of Hamlog's database files and its dialog's folder.
#include <gtest/gtest.h>

#include "logio/HamlogBackup.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsLoad.h"
#include "support/TempFolder.h"
#include "support/TestTime.h"
#include "windows/CommonDialogs.h"

namespace qbx {
namespace {

// Plays the operator in the folder dialog: notes what was preset, fills in the scripted choice and
// folder, and returns the scripted button.
struct ScriptedBackupDialog : IHamlogBackupDialog {
  int result = IDOK;
  // As the cases further down show, 0 asks for the backup and 1 leaves without one, even with OK.
  int choice = 0;
  std::string folder;  // what the operator leaves in the box ("": as preset)
  std::string preset;
  int runs = 0;
  int Run(HamlogBackupValues& values) override {
    ++runs;
    // Has to be taken before the folder is overwritten, or the test would see its own answer as
    // the preset.
    preset = values.folder;
    values.choice = choice;
    if (!folder.empty()) values.folder = folder;
    return result;
  }
};

// Keeps the source (hamlog) and the target (program) in separate folders. The clock stands still
// at 12:34 on 3 May 2024, which gives the folder name 202405031234.
struct BackupFixture {
  TempFolder program, hamlog;
  ManualClock clock{test::LocalAt(2024, 5, 3, 12, 34)};
  ScriptedMessageBox box;
  // The context points at the clock and box of this fixture, so it must not outlive it.
  HamlogBackupContext Context() { return {program.path(), &clock, &box}; }
  std::string Stamped() const { return program.File("HamlogBackup/202405031234"); }
};

// The extension is matched without regard to case: a.hdb and B.HDB are copied under their own
// names, notes.txt is not, and the message counts 2.
TEST(HamlogBackup, CopiesEveryHdbFileIntoAStampedFolder) {
  BackupFixture f;
  f.hamlog.Write("a.hdb", "A");
  f.hamlog.Write("B.HDB", "B");
  f.hamlog.Write("notes.txt", "x");
  BackupHamlogFiles(f.Context(), f.hamlog.path());
  EXPECT_EQ(ReadWholeFile(f.Stamped() + "/a.hdb").value_or(""), "A");
  EXPECT_EQ(ReadWholeFile(f.Stamped() + "/B.HDB").value_or(""), "B");
  EXPECT_FALSE(FileExists(f.Stamped() + "/notes.txt"));
  ASSERT_EQ(f.box.shown().size(), 1u);
  EXPECT_EQ(f.box.shown()[0].text, J("2個のHAMLOG hdbファイルを\r\n") + PathForMessage(f.Stamped() + "/") +
                                       J("\r\nにバックアップしました。"));
  // The mask keeps the icon bits of the flags only, so the buttons do not matter to the
  // comparison.
  EXPECT_EQ(f.box.shown()[0].flags & 0xF0u, static_cast<unsigned>(MB_ICONEXCLAMATION));

  // Again within the same minute: the folder exists, nothing is copied over it.
  f.hamlog.Write("a.hdb", "A2");
  // The clock has not moved, so the same stamp comes up again. The existing folder counts as a
  // failure, and the changed "A2" must not reach the first copy.
  BackupHamlogFiles(f.Context(), f.hamlog.path());
  ASSERT_EQ(f.box.shown().size(), 2u);
  EXPECT_EQ(f.box.shown()[1].text,
            J("フォルダー") + PathForMessage(f.Stamped() + "/") + J("の作成に失敗しました。"));
  EXPECT_EQ(f.box.shown()[1].flags & 0xF0u, static_cast<unsigned>(MB_ICONERROR));
  EXPECT_EQ(ReadWholeFile(f.Stamped() + "/a.hdb").value_or(""), "A");
}

TEST(HamlogBackup, NoHdbFile) {
  BackupFixture f;
  BackupHamlogFiles(f.Context(), f.hamlog.path());
  ASSERT_EQ(f.box.shown().size(), 1u);
  EXPECT_EQ(f.box.shown()[0].text, J("HAMLOG hdbファイルが見つかりませんでした"));
  // The search comes before any folder is made, so a run without files leaves not even the parent
  // folder behind.
  EXPECT_FALSE(FileExists(f.program.File("HamlogBackup")));
}

// Of the three cases only OK with choice 0 copies and stores the folder. OK with choice 1 and
// Cancel leave the ini without the key, although the dialog had changed the folder.
TEST(HamlogBackup, CommandSavesTheFolderOnlyAfterOkWithBackup) {
  struct Case {
    int result, choice;
    bool runs;
  } cases[] = {{IDOK, 0, true}, {IDOK, 1, false}, {IDCANCEL, 0, false}};
  for (const Case& c : cases) {
    BackupFixture f;
    f.hamlog.Write("hamlog.hdb", "H");
    IniStore ini(f.program.File("quelbrix.ini"));
    ScriptedBackupDialog dialog;
    dialog.result = c.result;
    dialog.choice = c.choice;
    dialog.folder = f.hamlog.path();
    OnHamlogBackup(f.Context(), ini, dialog);
    EXPECT_TRUE(dialog.preset.ends_with("/hamlog"));  // the default folder
    EXPECT_EQ(FileExists(f.Stamped() + "/hamlog.hdb"), c.runs);
    EXPECT_EQ(ini.HasKey("Hamlog", "Folder"), c.runs);
    if (c.runs) {
      EXPECT_EQ(ReadPathSetting(ini, "Hamlog", "Folder"), f.hamlog.path());
    }
  }
}

// Only the folder picker is scripted; the other dialogs return fixed answers because the interface
// demands them.
struct PickerDialogs : ICommonDialogs {
  int answer = 1;
  std::string picked, initial;
  int kind = -1;
  int YesNo(YesNoRequest&) override { return kYesNoClosed; }
  int InputGeneral(const std::string&, const std::string&, std::string&) override { return 2; }
  int EditBoxGeneral(const std::string&, std::string&) override { return 2; }
  int BrowseForFolder(const std::string& initialFolder, std::string& path, int promptKind) override {
    initial = initialFolder;
    kind = promptKind;
    // An answer other than 1 empties the path, so a caller that took it over without looking at
    // the answer would lose its folder.
    path = answer == 1 ? picked : std::string();
    return answer;
  }
};

TEST(HamlogBackup, FolderPicker) {
  PickerDialogs dialogs;
  HamlogBackupValues values{0, "/home/op/hamlog"};
  // Cancel comes first: the folder has to survive the emptied path, and it must also have been
  // offered as the starting point. Only the second round, with answer 1, may replace it.
  dialogs.answer = 2;
  BrowseForHamlogFolder(dialogs, values);
  EXPECT_EQ(values.folder, "/home/op/hamlog");
  EXPECT_EQ(dialogs.initial, "/home/op/hamlog");
  // The picker gets a number for its prompt, so the test looks up the text that belongs to it.
  EXPECT_EQ(BrowseForFolderPrompt(dialogs.kind), J("HAMLOGのﾌｫﾙﾀﾞを選択してください"));
  dialogs.answer = 1;
  dialogs.picked = "/mnt/hamlog";
  BrowseForHamlogFolder(dialogs, values);
  EXPECT_EQ(values.folder, "/mnt/hamlog");
}

}  // namespace
}  // namespace qbx

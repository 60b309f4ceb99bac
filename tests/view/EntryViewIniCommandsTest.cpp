/*
 * Exercises the settings-file commands together with the steps that run at exit. The save and
 * backup commands copy the current settings file under a typed or stamped name. The restore
 * command only records a choice in an IniRestoreRequest and asks the program to close; at exit the
 * rotation renames the snapshots and updates the request, and the restore then copies the chosen
 * file over the settings. Rotation therefore has to come before the restore. The fixture shares
 * one request between the commands and the exit functions, as that path needs.
 */
#include <gtest/gtest.h>

#include <deque>

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "support/TempFolder.h"
#include "support/TestTime.h"
#include "view/EntryViewIniCommands.h"
#include "view/ViewShutdownIniBackups.h"

namespace qbx::test {
namespace {

// Answers the file-name dialog from a script (nothing: cancel) and the restore dialog by
// pressing a snapshot button or picking a combo entry.
struct ScriptedIniDialogs : IIniCommandDialogs {
  std::deque<std::optional<std::string>> names;
  std::function<std::optional<std::string>(IniRestoreChoice&)> restore;
  // A queued nullopt cancels just as an empty queue does, so a table row can spell out a cancelled
  // dialog.
  std::optional<std::string> AskFileName() override {
    if (names.empty()) return std::nullopt;
    auto n = names.front();
    names.pop_front();
    return n;
  }
  // The script works on the choice object the command built, so pressing its buttons runs the real
  // path logic. With no script set the dialog counts as cancelled.
  std::optional<std::string> ChooseRestore(IniRestoreChoice& choice) override {
    return restore ? restore(choice) : std::nullopt;
  }
};

struct IniCommandsFixture : ::testing::Test {
  TempFolder dir;
  std::string settings = dir.File("quelbrix.ini");
  ManualClock clock{LocalAt(2024, 3, 5, 12, 34)};
  ScriptedMessageBox box;
  ScriptedIniDialogs dialogs;
  IniRestoreRequest restore;
  int logCopies = 0;
  int closes = 0;
  // The settings path is passed as a function and read when needed, so a test can switch to
  // another settings file after construction. The last two callbacks only count, which lets tests
  // see that the log-named copy or the close was asked for.
  EntryViewIniCommands commands{{dir.path(), [this] { return settings; }, clock, box, dialogs, restore,
                                 [this] { ++logCopies; }, [this] { ++closes; }}};
  std::string backups = dir.File("Backup");

  void SetUp() override { ASSERT_TRUE(WriteFileAtomic(settings, "[CurrentData]\r\nMode=0\r\n")); }
};

// The extension test is case-sensitive and wants a name in front of it: "ghi.INI" becomes
// "ghi.INI.ini" and a bare ".ini" becomes ".ini.ini". An empty name and a cancelled dialog write
// nothing.
TEST_F(IniCommandsFixture, TypedNamesGetTheIniExtension) {
  struct Case {
    int command;
    std::optional<std::string> typed;
    const char* written;  // relative to the program folder; "" = nothing written
  };
  const Case cases[] = {
      {ini_cmd::kSaveForStartup, "abc", "abc.ini"},
      {ini_cmd::kSaveForStartup, "def.ini", "def.ini"},
      {ini_cmd::kSaveForStartup, "ghi.INI", "ghi.INI.ini"},
      {ini_cmd::kSaveForStartup, ".ini", ".ini.ini"},
      {ini_cmd::kSaveForStartup, "", ""},
      {ini_cmd::kSaveForStartup, std::nullopt, ""},
      {ini_cmd::kBackupAs, "abc", "Backup/abc.ini"},  // Backup created when missing
      {ini_cmd::kBackupAs, J("東京"), "Backup/東京.ini"},
  };
  for (const Case& c : cases) {
    const std::size_t before = ListFolder(dir.path()).size();
    dialogs.names = {c.typed};
    // An enabled command counts as handled even when the operator cancels.
    EXPECT_TRUE(commands.OnCommand(c.command));
    if (*c.written) {
      EXPECT_EQ(ReadWholeFile(dir.File(c.written)), "[CurrentData]\r\nMode=0\r\n") << c.written;
      DeleteFileAt(dir.File(c.written));
    } else {
      EXPECT_EQ(ListFolder(dir.path()).size(), before) << c.typed.value_or("(cancel)");
    }
  }
}

TEST_F(IniCommandsFixture, StampedBackupAndEnabledCommandsByInstance) {
  settings = dir.File("contest.ini");
  ASSERT_TRUE(WriteFileAtomic(settings, "contest"));
  // With a chosen settings file only the copy named after the log is enabled.
  for (int cmd : {ini_cmd::kSaveForStartup, ini_cmd::kBackupStamped, ini_cmd::kBackupAs, ini_cmd::kRestore})
    EXPECT_FALSE(commands.IsEnabled(cmd)) << cmd;
  EXPECT_TRUE(commands.OnCommand(ini_cmd::kSaveFromLogName));
  EXPECT_EQ(logCopies, 1);
  // OnCommand refuses what IsEnabled refuses, and does so before the Backup folder is created.
  EXPECT_FALSE(commands.OnCommand(ini_cmd::kBackupStamped));
  EXPECT_FALSE(FileExists(backups));
  // The stamped name keeps the word "quelbrix" whatever file it copies.
  EXPECT_EQ(BackupIniStamped(dir.path(), settings, clock.NowUtc()), JoinPath(backups, "202403051234quelbrix.ini"));
  EXPECT_EQ(ReadWholeFile(JoinPath(backups, "202403051234quelbrix.ini")), "contest");

  // Enabling goes by the file name alone, as quelbrix1.ini does not exist in this folder.
  for (const char* name : {"quelbrix.ini", "quelbrix1.ini"}) {
    settings = dir.File(name);
    for (int cmd : {ini_cmd::kSaveForStartup, ini_cmd::kSaveFromLogName, ini_cmd::kBackupStamped,
                    ini_cmd::kBackupAs, ini_cmd::kRestore})
      EXPECT_TRUE(commands.IsEnabled(cmd)) << name << " " << cmd;
  }
  settings = dir.File("quelbrix.ini");
  EXPECT_TRUE(commands.OnCommand(ini_cmd::kBackupStamped));
  // The clock has not moved, so this backup has the same name as the one made above and replaces
  // its "contest" content.
  EXPECT_EQ(ReadWholeFile(JoinPath(backups, "202403051234quelbrix.ini")), "[CurrentData]\r\nMode=0\r\n");
}

TEST_F(IniCommandsFixture, CommandBackupsAndTheExitSteps) {
  EXPECT_TRUE(commands.OnCommand(ini_cmd::kBackupStamped));
  dialogs.names = {std::string("abc")};
  EXPECT_TRUE(commands.OnCommand(ini_cmd::kBackupAs));
  // The stamped backup of March suppresses the exit backup of March.
  BackupIniOnExit(dir.path(), settings, LocalAt(2024, 3, 20, 18, 0));
  // The pattern leaves abc.ini out of the count. One match means the exit on 20 March added
  // nothing beside the stamp of 5 March, while the exit on 1 April below makes a new file.
  EXPECT_EQ(ListFolder(backups, "*quelbrix.ini").size(), 1u);
  BackupIniOnExit(dir.path(), settings, LocalAt(2024, 4, 1, 9, 0));
  EXPECT_TRUE(FileExists(JoinPath(backups, "202404010900quelbrix.ini")));
  // The named backup is left alone by the rotation and offered in the combo.
  RotateIniBackups(dir.path(), settings, restore);
  // The second pass makes the rotation move a snapshot it wrote itself, not just create the first
  // one.
  RotateIniBackups(dir.path(), settings, restore);
  EXPECT_EQ(ReadWholeFile(JoinPath(backups, "abc.ini")), "[CurrentData]\r\nMode=0\r\n");
  IniRestoreChoice choice(dir.path(), settings);
  // The rotation's own snapshots are missing from this list because they belong to the buttons.
  EXPECT_EQ(choice.otherBackups(),
            (std::vector<std::string>{"202403051234quelbrix.ini", "202404010900quelbrix.ini", "abc.ini"}));
}

// The value counts only as exactly 14 digits up to the end of the line: 13 digits, 15 digits or a
// trailing letter give an empty text. The first valid line wins, so an empty CloseTime is passed
// over and the 2025 one is never reached. A section header is not required, and a missing file
// reads as no time.
TEST(IniRestoreChoiceTest, ReadCloseTime) {
  TempFolder dir;
  struct Case {
    const char* content;
    const char* expected;
  };
  const Case cases[] = {
      {"[CurrentData]\r\nCloseTime=20240305123456\r\n", "2024/03/05/ 12:34:56"},
      {"CloseTime=20240305123456", "2024/03/05/ 12:34:56"},  // last line without newline
      {"CloseTime=2024030512345\r\n", ""},
      {"CloseTime=2024030512345X\r\n", ""},
      {"CloseTime=202403051234567\r\n", ""},
      {"CloseTime=\r\nCloseTime=20240305123456\r\nCloseTime=20250101000000\r\n", "2024/03/05/ 12:34:56"},
      {"[CurrentData]\r\nMode=0\r\n", ""},
  };
  for (const Case& c : cases) {
    dir.Write("a.ini", c.content);
    EXPECT_EQ(ReadCloseTime(dir.File("a.ini")), c.expected) << c.content;
  }
  EXPECT_EQ(ReadCloseTime(dir.File("missing.ini")), "");
}

TEST(IniRestoreChoiceTest, ButtonsComboAndPath) {
  TempFolder dir;
  MakeFolder(dir.File("Backup"));
  dir.Write("Backup/quelbrixbk.ini", "CloseTime=20240305123456\r\n");
  dir.Write("Backup/quelbrixbk-3.ini", "[CurrentData]\r\n");
  dir.Write("Backup/quelbrix1bk-9.ini", "x");
  dir.Write("Backup/202403051234quelbrix.ini", "x");
  dir.Write("Backup/contest.ini", "x");
  dir.Write("Backup/mybk.ini", "x");
  dir.Write("Backup/notes.txt", "x");

  IniRestoreChoice choice(dir.path(), dir.File("quelbrix.ini"));
  // The caption index is the snapshot number: quelbrixbk.ini is 0 and quelbrixbk-3.ini is 3. A
  // snapshot without a close time still shows its name after a blank, while a missing one has an
  // empty caption.
  EXPECT_EQ(choice.captions()[0], "2024/03/05/ 12:34:56 (quelbrixbk.ini)");
  EXPECT_EQ(choice.captions()[3], " (quelbrixbk-3.ini)");
  EXPECT_EQ(choice.captions()[1], "");
  // Snapshots of either instance stay out of the combo, and so does a file without the .ini
  // extension. mybk.ini is listed, since ending in "bk" alone does not make a snapshot.
  EXPECT_EQ(choice.otherBackups(),
            (std::vector<std::string>{"202403051234quelbrix.ini", "contest.ini", "mybk.ini"}));

  // The steps run in order on one choice object, so each starts from the path the last one left.
  // The button of a missing snapshot clears the path, a combo index picks from otherBackups, and
  // -1 leaves the path alone.
  struct Step {
    char kind;  // 'b' snapshot button, 'c' combo close-up
    int index;
    const char* path;  // relative to the program folder, "" = empty
  };
  const Step steps[] = {
      {'b', 0, "Backup/quelbrixbk.ini"}, {'b', 1, ""},         {'c', 2, "Backup/mybk.ini"},
      {'b', 3, "Backup/quelbrixbk-3.ini"}, {'c', -1, "Backup/quelbrixbk-3.ini"},
  };
  for (const Step& s : steps) {
    if (s.kind == 'b') choice.OnSnapshotButton(s.index);
    else choice.OnListCloseUp(s.index);
    EXPECT_EQ(choice.path(), *s.path ? dir.File(s.path) : std::string()) << s.kind << s.index;
  }

  // The second instance is offered its own snapshots; an empty combo changes nothing.
  TempFolder other;
  IniRestoreChoice second(other.path(), other.File("quelbrix1.ini"));
  EXPECT_TRUE(second.otherBackups().empty());
  second.OnListCloseUp(0);
  EXPECT_EQ(second.path(), "");
  IniRestoreChoice secondHere(dir.path(), dir.File("quelbrix1.ini"));
  EXPECT_EQ(secondHere.captions()[9], " (quelbrix1bk-9.ini)");
  EXPECT_EQ(secondHere.captions()[0], "");
}

TEST_F(IniCommandsFixture, RestoreSetsTheRequestWhichFollowsTheRotation) {
  MakeFolder(backups);
  dir.Write("Backup/quelbrixbk.ini", "[CurrentData]\r\nMode=2\r\nCloseTime=20240305123456\r\n");
  // A leftover request from an earlier choice must not survive a cancelled dialog, or the exit
  // would restore a file nobody picked this time.
  restore = {1, "stale"};
  // Cancel clears the request.
  EXPECT_TRUE(commands.OnCommand(ini_cmd::kRestore));
  EXPECT_EQ(restore.flag, 0);
  EXPECT_EQ(closes, 0);

  dialogs.restore = [](IniRestoreChoice& c) {
    c.OnSnapshotButton(0);
    return std::optional<std::string>(c.path());
  };
  EXPECT_TRUE(commands.OnCommand(ini_cmd::kRestore));
  // The command itself copies nothing. It sets the flag, tells the operator to restart and asks
  // for the close; the settings change only in the exit steps below.
  EXPECT_EQ(restore.flag, 1);
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("QUELBRIXを再起動してください"));
  EXPECT_EQ(closes, 1);

  // The exit: the snapshot moves to -1 and the request with it; the restore copies it.
  RotateIniBackups(dir.path(), settings, restore);
  EXPECT_EQ(restore.path, JoinPath(backups, "quelbrixbk-1.ini"));
  EXPECT_TRUE(RestoreIniAtExit(restore, settings));
  EXPECT_EQ(ReadWholeFile(settings), "[CurrentData]\r\nMode=2\r\nCloseTime=20240305123456\r\n");
  // Because the rotation ran first, the Mode=0 settings that the restore overwrote live on as the
  // newest snapshot.
  EXPECT_EQ(ReadWholeFile(JoinPath(backups, "quelbrixbk.ini")), "[CurrentData]\r\nMode=0\r\n");

  // A path of 8 characters or fewer is no choice.
  restore = {};
  box.Clear();
  // "/a.ini" has 6 characters, so the request stays unset and no restart message appears.
  dialogs.restore = [](IniRestoreChoice&) { return std::optional<std::string>("/a.ini"); };
  commands.OnCommand(ini_cmd::kRestore);
  EXPECT_EQ(restore.flag, 0);
  EXPECT_TRUE(box.shown().empty());
}

}  // namespace
}  // namespace qbx::test

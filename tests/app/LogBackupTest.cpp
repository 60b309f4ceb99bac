/*
 * Exercises three kinds of log backup: the rotating temp copies, the dated files written on exit,
 * and the latest-data file. Tests build LogBackup on the fixture's document, settings, clock and
 * queue, so a setting or time changed midway takes effect at the next call. A failed copy is
 * reported through the queue and becomes visible when Pump runs. The rotation steps are also
 * called directly, with short strings in place of log bytes, to check what is on disk after a
 * failure or between two steps.
 */
#include <gtest/gtest.h>

#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <vector>
#include <string>

#include "app/LogBackup.h"
#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/FileRecovery.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

constexpr std::int64_t kNow = 1709629620;  // 2024-03-05 18:07:00 JST

// The order of the members matters: C++ initialises them as declared, and doc is built from the
// ones above it. Destruction runs in reverse, so doc goes before the objects it was given.
struct BackupFixture : ::testing::Test {
  TempFolder dir;
  IniStore settings{dir.File("quelbrix.ini")};
  FakeLogHost host;
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  ManualClock clock{kNow};
  TestMessageQueue queue;
  CQuelbrixDoc doc{host, settings, box, dialog, clock, dir.path()};

  void Add(int n) {
    CQsoData q;
    q.SetCall(("JA1A" + std::to_string(n)).c_str());
    q.SetTime(kNow + n);
    doc.AppendQso(q);
  }
  // An unreadable file counts as 0 bytes, which no LogSize result equals, since the smallest is
  // 706.
  std::size_t SizeOf(const std::string& path) { return ReadWholeFile(path).value_or("").size(); }
  // An empty log takes 706 bytes. The first QSO adds a 14-byte class tag and a 168-byte record,
  // and later ones add a 2-byte tag and 168 bytes, so two QSOs give 706 + 182 + 170 = 1058. The
  // size therefore tells how many QSOs a copy holds.
  static std::size_t LogSize(std::size_t qsos) { return qsos == 0 ? 706 : 706 + 14 + 168 + 170 * (qsos - 1); }
  void Touch(const std::string& path, std::int64_t mtime) {
    // The temporary stream closes at the end of this statement. Were it still open, its later
    // flush would overwrite the time set below.
    std::ofstream(path) << "x";
    struct timeval times[2] = {{static_cast<time_t>(mtime), 0}, {static_cast<time_t>(mtime), 0}};
    ::utimes(path.c_str(), times);
  }
};

TEST_F(BackupFixture, ElevenRotationsKeepTenCopies) {
  LogBackup backup(doc, clock, queue, dir.path());
  for (int i = 1; i <= 11; ++i) {
    Add(i);
    backup.StartBackupThread();  // each copy holds the log as it was when started
  }
  // The copies are made in the background, so the folder must not be examined before the work is
  // finished.
  backup.WaitIdle();
  // The newest copy holds all 11 QSOs, temp-1 holds 10 and temp-9 holds 2. The copy with one QSO
  // has been rotated out.
  EXPECT_EQ(SizeOf(dir.File("temp.lg8")), LogSize(11));
  for (int n = 1; n <= 9; ++n)
    EXPECT_EQ(SizeOf(dir.File("temp-" + std::to_string(n) + ".lg8")), LogSize(11 - n)) << n;
  EXPECT_FALSE(FileExists(dir.File("temp-10.lg8")));
  EXPECT_EQ(ListFolder(dir.path(), "temp*").size(), 10u);
  // Zero messages means that no copy reported a failure.
  EXPECT_EQ(queue.Pump(), 0);
}

TEST_F(BackupFixture, AFailedCopyIsShownOnTheGuiThread) {
  LogBackup backup(doc, clock, queue, dir.File("no/such/folder"));
  Add(1);
  backup.RotateTempLog();
  EXPECT_TRUE(box.shown().empty());  // nothing shown from the worker
  // Pump returns the number of messages it handled; the box and the beep belong to that one
  // message.
  EXPECT_EQ(queue.Pump(), 1);
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(Cp932ToUtf8(box.shown()[0].text), "temporary fileが開けません (フォルダーまたはファイルが見つかりません)");
  EXPECT_EQ(host.beeps, 1);
}

TEST_F(BackupFixture, TooLongALogGetsNoCopy) {
  LogBackup backup(doc, clock, queue, dir.path());
  Add(1);
  // The list is filled directly up to kMaxLogQsos + 1, one more than a log file can count.
  CQsoData q = doc.GetQsoList().front();
  while (doc.GetQsoList().size() <= kMaxLogQsos) doc.GetQsoList().push_back(q);
  backup.RotateTempLog();
  EXPECT_FALSE(FileExists(dir.File("temp.lg8")));
  // The box is there without a Pump, so this refusal does not take the queue's path.
  EXPECT_EQ(box.shown().size(), 1u);
}

TEST_F(BackupFixture, ExitBackupOfAnUntitledLog) {
  LogBackup backup(doc, clock, queue, dir.path());
  // Having nothing to back up counts as success.
  EXPECT_TRUE(backup.BackupLogOnExit());
  EXPECT_FALSE(FileExists(dir.File("Backup")));  // empty log: nothing
  Add(1);
  EXPECT_TRUE(backup.BackupLogOnExit());
  EXPECT_EQ(SizeOf(dir.File("Backup/quelbr_20240305180700.lg8")), LogSize(1));
  settings.WriteInt("CurrentData", "BackupFileMode", 0);
  // One second later the backup would get a new name. Without the step, a backup written despite
  // mode 0 would replace the first and the count would still be 1.
  clock.AdvanceMs(1000);
  backup.BackupLogOnExit();
  EXPECT_EQ(ListFolder(dir.File("Backup")).size(), 1u);
}

TEST_F(BackupFixture, OldBackupsAreRemovedByAge) {
  LogBackup backup(doc, clock, queue, dir.path());
  MakeFolder(dir.File("Backup"));
  const std::int64_t day = 86400;
  // The age limit is inclusive: 59 days and 23 hours is kept, exactly 60 days is removed. The text
  // file is older still but stays, because the clean-up goes by extension.
  Touch(dir.File("Backup/young.lg8"), kNow - 59 * day - 23 * 3600);
  Touch(dir.File("Backup/old.lg8"), kNow - 60 * day);
  Touch(dir.File("Backup/old.txt"), kNow - 90 * day);
  Add(1);
  ASSERT_TRUE(backup.BackupLogOnExit());
  EXPECT_TRUE(FileExists(dir.File("Backup/young.lg8")));
  EXPECT_FALSE(FileExists(dir.File("Backup/old.lg8")));
  EXPECT_TRUE(FileExists(dir.File("Backup/old.txt")));

  // DELDAY 1 removes every backup a day old, never the one just written; 0 is outside the
  // page's 1-999 and reads as 60 days, so a stray 0 does not wipe the folder.
  const std::string first = dir.File("Backup/quelbr_20240305180700.lg8");
  // The manual clock does not drive the file system, so the first backup is aged by hand to just
  // one day.
  struct timeval times[2] = {{static_cast<time_t>(kNow - day), 0}, {static_cast<time_t>(kNow - day), 0}};
  ASSERT_EQ(::utimes(first.c_str(), times), 0);
  settings.WriteInt("CurrentData", "DELDAY", 0);
  clock.AdvanceMs(1000);
  ASSERT_TRUE(backup.BackupLogOnExit());
  // The three are young.lg8, the aged first backup and the one just written at 18:07:01.
  EXPECT_EQ(ListFolder(dir.File("Backup"), "*.lg8").size(), 3u);
  settings.WriteInt("CurrentData", "DELDAY", 1);
  clock.AdvanceMs(1000);
  ASSERT_TRUE(backup.BackupLogOnExit());
  // A limit of one day takes young.lg8 and the first backup, leaving those of 18:07:01 and
  // 18:07:02.
  EXPECT_EQ(ListFolder(dir.File("Backup"), "*.lg8").size(), 2u);
  EXPECT_FALSE(FileExists(first));
  EXPECT_TRUE(FileExists(dir.File("Backup/quelbr_20240305180702.lg8")));
}

TEST_F(BackupFixture, AssignedBackupFolderIsNeverCleaned) {
  LogBackup backup(doc, clock, queue, dir.path());
  MakeFolder(dir.File("elsewhere/Backup"));
  Touch(dir.File("elsewhere/Backup/ancient.lg8"), kNow - 400 * 86400);
  settings.WriteInt("CurrentData", "BACKUPPATH_ASSIGN", 1);
  // The assigned path is the parent: the backups go into a Backup folder below it.
  settings.WriteString("CurrentData", "BACKUPPATH", dir.File("elsewhere") + "/");
  doc.SetPathName(dir.File("field.lg8"), false);
  Add(1);
  ASSERT_TRUE(backup.BackupLogOnExit());
  EXPECT_TRUE(FileExists(dir.File("elsewhere/Backup/field_20240305180700.lg8")));
  EXPECT_TRUE(FileExists(dir.File("elsewhere/Backup/ancient.lg8")));
}

TEST_F(BackupFixture, LatestDataPathFollowsTheSettingsFile) {
  LogBackup backup(doc, clock, queue, dir.path());
  struct Case { const char* ini; const char* latest; };
  const Case cases[] = {{"quelbrix.ini", "latestdata.lg8"},
                        {"QUELBRIX1.INI", "latestdata1.lg8"},
                        {"contest.ini", "latestdata_contest.lg8"}};
  for (const auto& c : cases) {
    // The path is worked out from the current settings name at each call, and letter case does not
    // matter for the standard names. The loop leaves contest.ini in use, which the checks below
    // rely on.
    settings.SetPath(dir.File(c.ini));
    EXPECT_EQ(backup.GetLatestDataPath(), dir.File(c.latest)) << c.ini;
  }
  Add(1);
  // Success is also returned when the option is off and nothing is written.
  EXPECT_TRUE(backup.SaveLatestData());
  EXPECT_FALSE(FileExists(dir.File("latestdata_contest.lg8")));  // QSOdata24h is off
  settings.WriteInt("CurrentData", "QSOdata24h", 1);
  EXPECT_TRUE(backup.SaveLatestData());
  EXPECT_EQ(SizeOf(dir.File("latestdata_contest.lg8")), LogSize(1));
}

// The ten copies of a folder by name (missing ones as nullopt), and the folder's file names.
std::vector<std::optional<std::string>> CopiesIn(const TempFolder& dir, const char* series = "temp") {
  std::vector<std::optional<std::string>> all;
  for (int n = 0; n <= 9; ++n) all.push_back(ReadWholeFile(dir.File(LogBackup::TempCopyName(series, n))));
  return all;
}
std::vector<std::string> NamesIn(const TempFolder& dir) {
  std::vector<std::string> names;
  for (const DirEntry& e : ListFolder(dir.path(), "*")) names.push_back(e.name);
  // Sorting lets two listings compare equal whatever order the folder is read in.
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(BackupFixture, AFailedWriteLeavesEveryCopyAsItWasAndIsReportedEachTime) {
  // Ten rotations fill the series: "copy 9" is in temp.lg8 and "copy 0" in temp-9.lg8. An empty
  // return text means success.
  for (int i = 0; i < 10; ++i) ASSERT_EQ(LogBackup::RotateFiles(dir.path(), "copy " + std::to_string(i)), "");
  const auto before = CopiesIn(dir);
  const auto namesBefore = NamesIn(dir);
  struct Case { const char* what; LogBackup::CopyWriter writer; };
  const Case cases[] = {
      {"nothing written (no space for the file)", [](const std::string&, std::string_view) { return false; }},
      {"half written, then the disk is full",
       [](const std::string& path, std::string_view data) {
         // Half a file is left on disk before the failure is returned, so RotateFiles has to
         // remove it itself.
         WriteNewFile(path, data.substr(0, data.size() / 2));
         return false;
       }},
  };
  for (const Case& c : cases) {
    // Repeating matters: if the copies were shifted before the write succeeded, each failed
    // attempt would push out one more good copy.
    for (int attempt = 0; attempt < 3; ++attempt)
      EXPECT_EQ(Cp932ToUtf8(LogBackup::RotateFiles(dir.path(), "new copy", "temp", c.writer)),
                "temporary fileが開けません")
          << c.what;
    EXPECT_EQ(CopiesIn(dir), before) << c.what;
    EXPECT_EQ(NamesIn(dir), namesBefore) << c.what << ": no copy lost, nothing left behind";
  }
}

TEST_F(BackupFixture, AKillBetweenTheWriteAndTheRenameLeavesTheNewestCopyInPlace) {
  for (int i = 0; i < 10; ++i) ASSERT_EQ(LogBackup::RotateFiles(dir.path(), "copy " + std::to_string(i)), "");
  // A rotation has three steps: the new copy is written in full under another name, the older ones
  // are shifted, and the new one is renamed into place. Doing the write first means that a failure
  // there costs no existing copy.
  const std::optional<std::string> staged = LogBackup::StageTempCopy(dir.path(), "temp", "copy 10");
  ASSERT_TRUE(staged.has_value());
  LogBackup::ShiftTempCopies(dir.path(), "temp");
  // Killed here: the newest copy is still the previous one, and it was moved on as well.
  EXPECT_EQ(ReadWholeFile(dir.File("temp.lg8")), "copy 9");
  EXPECT_EQ(ReadWholeFile(dir.File("temp-1.lg8")), "copy 9");
  EXPECT_EQ(ReadWholeFile(dir.File("temp-9.lg8")), "copy 1");
  EXPECT_EQ(ReadWholeFile(*staged), "copy 10");  // whole, for the next start to find
  // The staged name carries the id of the process that wrote it, so a leftover can be traced to
  // its writer.
  EXPECT_EQ(LeftoverWriterPid(FileNameOf(*staged)), static_cast<long>(::getpid()));

  ASSERT_TRUE(LogBackup::PublishTempCopy(dir.path(), "temp", *staged));
  EXPECT_EQ(ReadWholeFile(dir.File("temp.lg8")), "copy 10");
  EXPECT_EQ(ReadWholeFile(dir.File("temp-1.lg8")), "copy 9");  // a name of its own now
  // The rename used up the staged name, so just the ten copies remain.
  EXPECT_EQ(NamesIn(dir).size(), 10u);
}

TEST_F(BackupFixture, TheSecondInstanceRotatesItsOwnSeries) {
  LogBackup first(doc, clock, queue, dir.path());
  IniStore secondSettings{dir.File("quelbrix1.ini")};
  CQuelbrixDoc secondDoc{host, secondSettings, box, dialog, clock, dir.path()};
  LogBackup second(secondDoc, clock, queue, dir.path());
  EXPECT_EQ(first.Series(), "temp");
  EXPECT_EQ(second.Series(), "temp1");
  EXPECT_EQ(second.TempCopyPath(3), dir.File("temp1-3.lg8"));

  Add(1);
  first.RotateTempLog();
  const auto firstCopy = ReadWholeFile(dir.File("temp.lg8"));
  CQsoData q;
  q.SetCall("JA2B");
  // Eleven rotations overflow a series of ten, so any mix-up of names would reach the first
  // instance's copy.
  for (int i = 0; i < 11; ++i) {
    secondDoc.AppendQso(q);
    second.RotateTempLog();
  }
  EXPECT_EQ(ReadWholeFile(dir.File("temp.lg8")), firstCopy);
  // The pattern does not match temp1-1.lg8, so a hit would mean that the first series had been
  // shifted.
  EXPECT_EQ(ListFolder(dir.path(), "temp-*").size(), 0u);
  EXPECT_EQ(SizeOf(dir.File("temp1.lg8")), LogSize(11));
  EXPECT_EQ(SizeOf(dir.File("temp1-9.lg8")), LogSize(2));
  EXPECT_EQ(queue.Pump(), 0);
}

}  // namespace
}  // namespace qbx

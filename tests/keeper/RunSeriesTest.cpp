// The series locks of live runs: what a start may take, what it must leave to a run that lives
// though its lock file was removed or cannot be opened, and a run's two starts side by side.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>

#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "keeper/LogBackup.h"
#include "keeper/LogJournal.h"
#include "keeper/RunSeries.h"
#include "platform/AppendLog.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

std::uint64_t InodeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? static_cast<std::uint64_t>(st.st_ino) : 0;
}

// A live run of series temp: its lock and its journal's writer, which has written.
struct LiveRun {
  explicit LiveRun(const TempFolder& dir)
      : series(RunSeries::TryLock(dir.path(), "temp")), journal(dir.File("journal_temp.jnl")) {
    EXPECT_TRUE(series);
    EXPECT_TRUE(journal.Append("the run's frames"));
  }
  std::unique_ptr<RunSeries> series;
  AppendLog journal;
};

// Whether a start may take the series temp, after what another (live or ended) run left.
TEST(RunSeries, ASeriesIsTakenOnlyWhenNoLiveRunCanHoldIt) {
  struct Case {
    const char* what;
    // Leaves the folder as the other run would; what it returns lives until the try is over.
    std::function<std::shared_ptr<void>(const TempFolder&)> other;
    bool taken;
  };
  const Case cases[] = {
      {"nothing there", [](const TempFolder&) { return nullptr; }, true},
      {"a live run's lock",
       [](const TempFolder& dir) { return std::shared_ptr<void>(RunSeries::TryLock(dir.path(), "temp")); }, false},
      {"a lock file that cannot be opened",
       [](const TempFolder& dir) {
         ::symlink(dir.File("no-such-folder/x").c_str(), dir.File(".temp.lock").c_str());
         return nullptr;
       },
       false},
      {"a live run whose lock file was removed",
       [](const TempFolder& dir) {
         auto run = std::make_shared<LiveRun>(dir);
         ::unlink(dir.File(".temp.lock").c_str());
         return std::shared_ptr<void>(run);
       },
       false},
      {"a live run whose lock file another file replaced",
       [](const TempFolder& dir) {
         auto run = std::make_shared<LiveRun>(dir);
         dir.Write("new.lock", "");
         ::rename(dir.File("new.lock").c_str(), dir.File(".temp.lock").c_str());
         return std::shared_ptr<void>(run);
       },
       false},
      {"a killed run's journal",
       [](const TempFolder& dir) {
         { LiveRun ended(dir); }
         ::unlink(dir.File(".temp.lock").c_str());
         return nullptr;
       },
       true},
  };
  for (const Case& c : cases) {
    TempFolder dir;
    const std::shared_ptr<void> other = c.other(dir);
    EXPECT_EQ(RunSeries::TryLock(dir.path(), "temp") != nullptr, c.taken) << c.what;
    // A live run's journal is left to it, and another series is claimed.
    const std::unique_ptr<RunSeries> claimed = RunSeries::Claim(dir.path(), "temp");
    ASSERT_TRUE(claimed) << c.what;
    EXPECT_EQ(claimed->Name(), c.taken && !FileExists(dir.File("journal_temp.jnl")) ? "temp" : "temp1") << c.what;
  }
}

// A run whose lock file was removed or replaced takes the lock at the path again, so that the
// series stays its own even where it has no journal to tell that it lives.
TEST(RunSeries, ARunTakesItsLockFileBackWhenItIsRemovedOrReplaced) {
  const std::function<void(const TempFolder&)> changes[] = {
      [](const TempFolder& dir) { ::unlink(dir.File(".temp.lock").c_str()); },
      [](const TempFolder& dir) {
        dir.Write("new.lock", "");
        ::rename(dir.File("new.lock").c_str(), dir.File(".temp.lock").c_str());
      },
  };
  for (const auto& change : changes) {
    TempFolder dir;
    const std::unique_ptr<RunSeries> run = RunSeries::TryLock(dir.path(), "temp");
    ASSERT_TRUE(run);
    EXPECT_TRUE(run->KeepHold());
    change(dir);
    EXPECT_TRUE(RunSeries::TryLock(dir.path(), "temp")) << "the path leads to no lock";
    EXPECT_TRUE(run->KeepHold());
    EXPECT_FALSE(RunSeries::TryLock(dir.path(), "temp"));
    EXPECT_TRUE(run->KeepHold());
  }
  // Another process holds the file now at the path (a start checking it): tried again later.
  TempFolder dir;
  const std::unique_ptr<RunSeries> run = RunSeries::TryLock(dir.path(), "temp");
  ::unlink(dir.File(".temp.lock").c_str());
  {
    const std::unique_ptr<RunSeries> checking = RunSeries::TryLock(dir.path(), "temp");
    ASSERT_TRUE(checking);
    EXPECT_FALSE(run->KeepHold());
  }
  EXPECT_TRUE(run->KeepHold());
  EXPECT_FALSE(RunSeries::TryLock(dir.path(), "temp"));
}

// Two runs of the program on one folder, the first one's lock file removed while it logs: the
// second start leaves its journal alone and says nothing of it, both go on in their own series,
// and once the first run ends without closing, the next start recovers it.
struct TwoRunsFixture : ::testing::Test {
  struct Run {
    explicit Run(const TempFolder& dir, const std::string& settingsName)
        : settings(dir.File(settingsName)), doc(host, settings, box, dialog, clock, dir.path()) {}
    IniStore settings;
    FakeLogHost host;
    ScriptedMessageBox box;
    ScriptedFileDialog dialog;
    ManualClock clock{1709629620};
    TestMessageQueue queue;
    CQuelbrixDoc doc;
    std::unique_ptr<LogBackup> backup;
    LogBackup::StartRecovery Start(const std::string& folder) {
      backup = std::make_unique<LogBackup>(doc, clock, queue, folder);
      return backup->RecoverAtStart();
    }
    void Log(const char* call) {
      CQsoData q;
      q.SetCall(call);
      q.SetTime(clock.NowUtc() + static_cast<int>(doc.GetQsoList().size()));
      doc.AppendQso(q);
      EXPECT_TRUE(backup->JournalNewQsos()) << call;
    }
  };
  TempFolder dir;
};

TEST_F(TwoRunsFixture, ALiveRunWhoseLockFileWasRemovedIsNotTakenForAKilledOne) {
  Run first(dir, "quelbrix.ini");
  first.Start(dir.path());
  ASSERT_EQ(first.backup->Series(), "temp");
  first.Log("JA1AAA");
  const std::string journal = dir.File("journal_temp.jnl");
  const std::uint64_t inode = InodeOf(journal);
  ASSERT_EQ(::unlink(dir.File(".temp.lock").c_str()), 0);

  Run second(dir, "quelbrix.ini");
  const LogBackup::StartRecovery start = second.Start(dir.path());
  EXPECT_EQ(start.runs, 0);
  EXPECT_TRUE(start.notes.empty());
  EXPECT_TRUE(start.kept.empty());
  EXPECT_EQ(second.backup->Series(), "temp1");
  EXPECT_EQ(InodeOf(journal), inode);
  second.Log("JA2BBB");
  first.Log("JA1AAB");
  EXPECT_EQ(ReadJournal(ReadWholeFile(journal).value_or("")).size(), 2u);
  EXPECT_EQ(ReadJournal(ReadWholeFile(dir.File("journal_temp1.jnl")).value_or("")).size(), 1u);
  second.backup->RotateTempLog();  // a copy holds its QSO: its exit is clean
  second.backup->Close();

  // The first run ends with its changes in no copy: its journal stays, and now that nothing
  // holds it, the next start recovers it.
  first.backup.reset();
  ASSERT_TRUE(FileExists(journal));
  Run third(dir, "quelbrix.ini");
  const LogBackup::StartRecovery after = third.Start(dir.path());
  EXPECT_EQ(after.runs, 1);
  ASSERT_EQ(after.kept.size(), 1u);
  EXPECT_EQ(after.kept[0].qsos, 2);
}

}  // namespace
}  // namespace qbx

// The start after a run that was killed (a crash, a power cut) and after a clean exit, over
// files built in the test with set modification times: no log file is written with fewer
// QSOs than it had, no QSO of a crash copy is rotated away, and a clean start behaves as
// before.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "app/LogFile.h"
#include "app/LogJournal.h"
#include "app/LogRecordBytes.h"
#include "app/RunMark.h"
#include "platform/Cp932.h"
#include "platform/FileRecovery.h"
#include "support/SavedLog.h"
#include "view/CrashRecovery.h"
#include "view/ViewStartupFixture.h"

namespace qbx::test {
namespace {

// Seconds of the files' modification times (the manual clock is kept apart from them).
void SetModified(const std::string& path, std::int64_t seconds) {
  const timespec times[2] = {{static_cast<time_t>(seconds), 0}, {static_cast<time_t>(seconds), 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

QsoList Qsos(const std::string& prefix, int n, std::int64_t start) {
  QsoList qsos;
  for (int i = 0; i < n; ++i) {
    CQsoData q;
    q.SetCall(prefix + std::to_string(i));
    q.SetTime(start + i * 60);
    q.SetBand(2);
    q.SetRcvd("599 10");
    qsos.push_back(q);
  }
  return qsos;
}
QsoList Joined(QsoList a, const QsoList& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(ChooseReopenSource, ACopyIsNeverOpenedUnderTheNameOfANewerLog) {
  using R = ReopenSource;
  constexpr std::optional<std::int64_t> none;
  struct Case { std::optional<std::int64_t> latest, named, crash; R source; };
  const Case cases[] = {
      {100, 90, none, R::kLatestData},  // the clean exit's copy is the newest
      {100, 90, 50, R::kLatestData},    // the crash copy is older still
      {100, 100, none, R::kNamedLog},   // as new as the copy: the whole log file wins
      {100, 300, 300, R::kNamedLog},    // saved after each QSO by the killed run
      {100, 90, 300, R::kCrashCopy},    // only the temporary copy holds the killed run's QSOs
      {100, 90, 100, R::kLatestData},
      {none, 90, 300, R::kNamedLog},
      {none, none, 300, R::kCrashCopy},
      {none, none, none, R::kLatestData},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChooseReopenSource(c.latest, c.named, c.crash), c.source)
        << c.latest.value_or(-1) << " " << c.named.value_or(-1) << " " << c.crash.value_or(-1);
}

class StartupRecovery : public ViewStartupFixture {
 protected:
  std::string File(const std::string& name) const { return folder.File(name); }
  void WriteLog(const std::string& name, const QsoList& qsos, std::int64_t modified) {
    ASSERT_TRUE(WriteFileAtomic(File(name), *BuildLogFile(qsos, LogHeader{}, '8')));
    SetModified(File(name), modified);
  }
  // Every QSO of every log file of the folder and its Backup folder, by call and time.
  std::set<std::string> QsosOnDisk() const {
    std::set<std::string> all;
    for (const std::string& dir : {folder.path(), folder.File("Backup")})
      for (const DirEntry& e : ListFolder(dir, "*.lg8"))
        if (const auto qsos = SavedQsos(JoinPath(dir, e.name)))
          for (const CQsoData& q : *qsos) all.insert(std::string(q.GetCall()) + "@" + std::to_string(q.GetTime()));
    return all;
  }
};

// The previous run on contest.lg8 logged 5 QSOs after the 3 of the clean exit before it:
// killed, or ended cleanly itself.
TEST_F(StartupRecovery, NoLogFileShrinksAndNoCrashCopyIsRotatedAway) {
  struct Case {
    bool killed;
    int qsoData24h;
    int qsoDataSave;
    bool crashCopyNewer;  // the killed run wrote temporary copies (else it logged nothing)
    const char* opened;   // the log the start opens
    int openedQsos;
    bool modified;
    bool crashCopyKept;   // moved to the Backup folder
  };
  const Case cases[] = {
      // The killed run saved each QSO: the named log is newer than the latest-data copy.
      {true, 1, 1, true, "contest.lg8", 8, false, false},
      // Only the crash copy holds the 5: it opens under the temporary-copy rule.
      {true, 1, 0, true, "qbx_temp.lg8", 8, true, false},
      {true, 1, 1, false, "contest.lg8", 3, false, false},
      {true, 1, 0, false, "contest.lg8", 3, false, false},
      // No reload: a new log, and the crash copy goes to the Backup folder.
      {true, 0, 1, true, "quelbr.lg8", 0, false, true},
      {true, 0, 0, true, "quelbr.lg8", 0, false, true},
      {true, 0, 0, false, "quelbr.lg8", 0, false, false},
      // Clean ends, as before: the latest-data copy under the name the exit wrote.
      {false, 1, 1, true, "contest.lg8", 8, false, false},
      {false, 1, 0, true, "contest.lg8", 8, true, false},
      {false, 1, 0, false, "contest.lg8", 8, true, false},
      {false, 0, 1, true, "quelbr.lg8", 0, false, false},
      {false, 0, 0, false, "quelbr.lg8", 0, false, false},
  };
  const std::int64_t day = 1719990000;  // file times: the killed run started at day + 200
  for (const Case& c : cases) {
    const std::string what = std::string(c.killed ? "killed" : "clean") + " 24h=" + std::to_string(c.qsoData24h) +
                             " save=" + std::to_string(c.qsoDataSave) + (c.crashCopyNewer ? " copy" : "");
    SCOPED_TRACE(what);
    for (const DirEntry& e : ListFolder(folder.path(), "*"))  // a fresh program folder
      std::filesystem::remove_all(folder.File(e.name));
    ini.Reload();
    box.Clear();
    state = ViewStartupState{};
    doc.OnNewDocument();

    const QsoList first3 = Qsos("JA1A", 3, 1720000000);
    const QsoList all8 = Joined(first3, Qsos("JA2B", 5, 1720001000));
    const bool logged = !c.killed || c.crashCopyNewer;
    // The clean exit before: the log saved, the latest-data copy and the reopen data.
    WriteLog("contest.lg8", first3, day + 90);
    WriteLog("latestdata.lg8", first3, day + 100);
    WriteLog("temp.lg8", Qsos("JA1A", 2, 1720000000), day + 50);
    // The run after it.
    if (logged) {
      WriteLog("temp.lg8", all8, day + 300);
      if (c.qsoDataSave == 1) WriteLog("contest.lg8", all8, day + 300);
    }
    if (c.killed) {
      ASSERT_TRUE(RunMark(RunMark::PathFor(folder.path(), ini.Path())).Set());
      SetModified(RunMark::PathFor(folder.path(), ini.Path()), day + 200);
    } else {
      WriteLog("latestdata.lg8", all8, day + 400);
    }
    ini.WriteInt("CurrentData", "QSOdata24h", c.qsoData24h);
    ini.WriteInt("CurrentData", "QSOdataSave", c.qsoDataSave);
    ini.WriteString("CurrentData", "CloseTime", "20240703174640");
    ini.WriteString("CurrentData", "CloseFname", Utf8ToCp932(File("contest.lg8")));
    ini.WriteInt("CurrentData", "CloseDocMod", c.killed || c.qsoDataSave == 1 ? 0 : 1);
    const int namedBefore = QsosIn(File("contest.lg8"));
    const std::set<std::string> before = QsosOnDisk();

    StartView();
    EXPECT_EQ(doc.GetPathName(), File(c.opened));
    EXPECT_EQ(doc.GetQsoList().size(), static_cast<std::size_t>(c.openedQsos));
    EXPECT_EQ(doc.IsModified(), c.modified);
    const auto kept = ListFolder(folder.File("Backup"), "*_crash_*.lg8");
    EXPECT_EQ(kept.size(), c.crashCopyKept ? 1u : 0u);
    if (c.crashCopyKept && kept.size() == 1) {
      EXPECT_EQ(QsosIn(folder.File("Backup/" + kept[0].name)), 8);
      ASSERT_EQ(box.shown().size(), 1u);
      EXPECT_NE(box.shown()[0].text.find(Utf8ToCp932(kept[0].name)), std::string::npos);
      EXPECT_NE(box.shown()[0].text.find(J("QSO 8件")), std::string::npos);
    }
    if (!c.killed) {
      EXPECT_TRUE(box.shown().empty());
    }
    EXPECT_LE(box.shown().size(), 1u);  // one message says it all

    // The next QSO, saved as the settings say, and ten more temporary copies.
    doc.AppendQso(Qsos("JA3C", 1, 1720009000).front());
    if (c.qsoDataSave == 1) {
      EXPECT_TRUE(doc.SaveLogNow(true));
    }
    for (int i = 0; i < 10; ++i) backup.RotateTempLog();
    EXPECT_GE(QsosIn(File("contest.lg8")), namedBefore) << "the named log lost QSOs";
    const std::set<std::string> after = QsosOnDisk();
    for (const std::string& qso : before) EXPECT_TRUE(after.count(qso)) << qso << " is on no disk file";
  }
}

TEST_F(StartupRecovery, LeftoversOfKilledWritesAreRemovedOrKeptAsCrashCopies) {
  // A process that has ended, and one that runs (this one's parent).
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string dead = std::to_string(gone);
  const std::string alive = std::to_string(::getppid());
  const std::string whole = *BuildLogFile(Qsos("JA4D", 4, 1720000000), LogHeader{}, '8');
  struct Case { std::string name; std::string bytes; const char* expect; };
  const Case cases[] = {
      {"quelbrix.ini.~" + dead + "-3-77.tmp", "[CurrentData]\r\n", "removed"},
      {"field.lg8.~" + dead + "-0-12.tmp", whole, "kept"},
      {"temp.lg8.~" + dead + "-1-13.tmp", *BuildLogFile(Qsos("JA5E", 4, 1720000000), LogHeader{}, '8'), "kept"},
      // The same QSOs as a copy kept before it: nothing to keep twice.
      {"temp.lg8.~" + dead + "-5-17.tmp", whole, "removed"},
      {"field.lg8.~" + dead + "-2-14.tmp", whole.substr(0, whole.size() / 2), "removed"},  // half written
      {"field.lg8.~" + alive + "-0-15.tmp", whole, "stays"},  // still being written
      {"notes.~" + dead + ".tmp", "x", "stays"},               // not one of ours
  };
  for (const Case& c : cases) folder.Write(c.name, c.bytes);
  // The opened log already holds the QSOs of a fourth leftover: nothing to keep there.
  AddQsos(2);
  folder.Write("quelbr.lg8.~" + dead + "-4-16.tmp", *BuildLogFile(doc.GetQsoList(), LogHeader{}, '8'));

  StartView(/*logOnCommandLine=*/true);
  for (const Case& c : cases) {
    const bool there = FileExists(folder.File(c.name));
    EXPECT_EQ(there, std::string(c.expect) == "stays") << c.name;
  }
  EXPECT_FALSE(FileExists(folder.File("quelbr.lg8.~" + dead + "-4-16.tmp")));
  // Both whole logs kept in the same minute, under names of their own, and told once.
  const auto kept = ListFolder(folder.File("Backup"), "quelbr_crash_20240703-1846*.lg8");
  ASSERT_EQ(kept.size(), 2u);
  for (const DirEntry& e : kept) EXPECT_EQ(QsosIn(folder.File("Backup/" + e.name)), 4) << e.name;
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_NE(box.shown()[0].text.find(J("QSO 4件")), std::string::npos);
}

// The killed run journaled QSOs after its newest copy was handed to the worker (killed before
// that copy, or any, was in place): the next start adds them to the killed run's newest copy,
// or, when the run wrote none, keeps the opened log with them in the Backup folder.
TEST_F(StartupRecovery, TheKilledRunsJournalCompletesItsCopyOrIsKeptWithTheOpenedLog) {
  const std::int64_t day = 1719990000;  // the killed run started at day + 200
  const QsoList first2 = Qsos("JA1A", 2, 1720000000);
  const QsoList next2 = Qsos("JA2B", 2, 1720001000);
  auto frames = [](const QsoList& qsos) {
    std::string bytes;
    for (const CQsoData& q : qsos) bytes += JournalFrame(LogRecordBytes::RecordOf(q));
    return bytes;
  };
  struct Case {
    const char* what;
    bool killed;
    bool copyOfKilledRun;  // temp.lg8 written by the killed run (else by an earlier one)
    std::string journal;
    int copyAfter;         // QSOs in temp.lg8 after the start (-1: moved to the Backup folder)
    int keptQsos;          // QSOs of the one copy kept in the Backup folder (0: none kept)
    const char* lastKept;  // its last QSO
  };
  const std::string torn = frames(next2).substr(0, frames(next2).size() - 5);
  const Case cases[] = {
      {"the copy lacks the journal's last QSOs", true, true, frames(Joined(first2, next2)), -1, 4, "JA2B1"},
      {"the journal's QSOs are all in the copy", true, true, frames(first2), -1, 2, "JA1A1"},
      {"an empty journal", true, true, "", -1, 2, "JA1A1"},
      {"the run wrote no copy", true, false, frames(next2), 1, 3, "JA2B1"},
      {"a frame cut short counts only the whole ones", true, false, torn, 1, 2, "JA2B0"},
      {"a clean end leaves the journal alone", false, true, frames(next2), 2, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const DirEntry& e : ListFolder(folder.path(), "*")) std::filesystem::remove_all(folder.File(e.name));
    ini.Reload();
    box.Clear();
    state = ViewStartupState{};
    doc.OnNewDocument();
    // The opened log (a new one) gets one QSO of its own before the recovery looks.
    AddQsos(1, 1710000000);
    if (c.copyOfKilledRun)
      WriteLog("temp.lg8", first2, day + 300);
    else
      WriteLog("temp.lg8", Qsos("JA9Z", 1, 1700000000), day + 50);
    folder.Write(JournalName("temp"), c.journal);
    if (c.killed) {
      ASSERT_TRUE(RunMark(RunMark::PathFor(folder.path(), ini.Path())).Set());
      SetModified(RunMark::PathFor(folder.path(), ini.Path()), day + 200);
    }

    StartView(/*logOnCommandLine=*/true);
    EXPECT_EQ(QsosIn(File("temp.lg8")), c.copyAfter);
    EXPECT_EQ(FileExists(backup.JournalPath()), !c.killed);
    const auto kept = ListFolder(folder.File("Backup"), "*_crash_*.lg8");
    ASSERT_EQ(kept.size(), c.keptQsos ? 1u : 0u);
    if (c.keptQsos) {
      const auto keptQsos = SavedQsos(folder.File("Backup/" + kept[0].name));
      ASSERT_TRUE(keptQsos.has_value());
      EXPECT_EQ(static_cast<int>(keptQsos->size()), c.keptQsos);
      EXPECT_STREQ(keptQsos->back().GetCall(), c.lastKept);
      ASSERT_EQ(box.shown().size(), 1u);
      EXPECT_NE(box.shown()[0].text.find(Utf8ToCp932(kept[0].name)), std::string::npos);
    }
  }
}

// Starts killed one after another (no clean end between them): whatever the first killed run
// left in its copies is found by every start of the series, opened or kept in one crash copy
// per log that each start tells of.
class StartupRecoverySeries : public StartupRecovery {
 protected:
  // The files of a run killed after logging: its newest copy, and its mark.
  void KilledRunLogged(const QsoList& copy) {
    WriteLog("temp.lg8", copy, kDay + 300);
    ASSERT_TRUE(RunMark(RunMark::PathFor(folder.path(), ini.Path())).Set());
    SetModified(RunMark::PathFor(folder.path(), ini.Path()), kDay + 200);
  }
  // The start again after a kill: a new process, the files as they are.
  void StartAfterKill() {
    ini.Reload();
    box.Clear();
    state = ViewStartupState{};
    doc.OnNewDocument();
    StartView();
  }
  std::string Told() const { return box.shown().size() == 1 ? box.shown()[0].text : std::string(); }
  static constexpr std::int64_t kDay = 1719990000;
};

TEST_F(StartupRecoverySeries, ACopyReopenedOnlyInMemoryIsReopenedAgainAfterTheNextKill) {
  // The clean exit before: three QSOs, saved and in the latest-data copy.
  const QsoList first3 = Qsos("JA1A", 3, 1720000000);
  const QsoList all8 = Joined(first3, Qsos("JA2B", 5, 1720001000));
  WriteLog("contest.lg8", first3, kDay + 90);
  WriteLog("latestdata.lg8", first3, kDay + 100);
  ini.WriteInt("CurrentData", "QSOdata24h", 1);
  ini.WriteString("CurrentData", "CloseTime", "20240703174640");
  ini.WriteString("CurrentData", "CloseFname", Utf8ToCp932(File("contest.lg8")));
  KilledRunLogged(all8);

  // Each start reopens the copy and is killed while idle (it writes no copy of its own).
  for (int start = 1; start <= 3; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    StartAfterKill();
    EXPECT_EQ(doc.GetPathName(), File("qbx_temp.lg8"));
    EXPECT_EQ(doc.GetQsoList().size(), 8u);
    EXPECT_NE(Told().find(Utf8ToCp932(File("temp.lg8"))), std::string::npos) << Told();
  }
  // The last one logs on: ten copies later the eight are still in its log and its copy.
  doc.AppendQso(Qsos("JA3C", 1, 1720009000).front());
  for (int i = 0; i < 10; ++i) backup.RotateTempLog();
  EXPECT_EQ(QsosIn(File("temp.lg8")), 9);
}

TEST_F(StartupRecoverySeries, AStartThatOpensALogOlderThanTheNewestCopySaysSo) {
  // The newest copy (of a run before the killed one) holds five QSOs the latest-data copy
  // of an earlier exit lacks; the killed run wrote no copy.
  const QsoList first3 = Qsos("JA1A", 3, 1720000000);
  WriteLog("latestdata.lg8", first3, kDay + 100);
  WriteLog("temp.lg8", Joined(first3, Qsos("JA2B", 5, 1720001000)), kDay + 150);
  ini.WriteInt("CurrentData", "QSOdata24h", 1);
  ini.WriteString("CurrentData", "CloseTime", "20240703174640");
  ini.WriteString("CurrentData", "CloseFname", Utf8ToCp932(File("contest.lg8")));
  ASSERT_TRUE(RunMark(RunMark::PathFor(folder.path(), ini.Path())).Set());
  SetModified(RunMark::PathFor(folder.path(), ini.Path()), kDay + 200);

  StartAfterKill();
  EXPECT_EQ(doc.GetQsoList().size(), 3u);
  EXPECT_NE(Cp932ToUtf8(Told()).find("一時コピー " + File("temp.lg8") + " より古いログを開きました"), std::string::npos)
      << Cp932ToUtf8(Told());
}

TEST_F(StartupRecoverySeries, EachKillAddsToTheOneCrashCopyOfTheLogThatEveryStartTellsOf) {
  ini.WriteInt("CurrentData", "QSOdata24h", 0);  // every start opens a new log
  KilledRunLogged(Qsos("JA2B", 5, 1720001000));
  const auto crashCopies = [&] { return ListFolder(folder.File("Backup"), "*_crash_*.lg8"); };

  StartAfterKill();
  ASSERT_EQ(crashCopies().size(), 1u);
  const std::string kept = folder.File("Backup/" + crashCopies()[0].name);
  EXPECT_NE(Told().find(J("QSO 5件")), std::string::npos);

  // This run logs three QSOs into its own copies and is killed.
  for (const CQsoData& q : Qsos("JA3C", 3, 1720002000)) {
    doc.AppendQso(q);
    backup.RotateTempLog();
  }
  StartAfterKill();
  ASSERT_EQ(crashCopies().size(), 1u);
  EXPECT_EQ(QsosIn(kept), 8);
  EXPECT_NE(Told().find(Utf8ToCp932(kept)), std::string::npos) << Told();
  EXPECT_NE(Told().find(J("QSO 8件")), std::string::npos) << Told();

  // Killed again before the operator read the message: the next start tells it once more.
  StartAfterKill();
  EXPECT_EQ(crashCopies().size(), 1u);
  EXPECT_NE(Told().find(Utf8ToCp932(kept)), std::string::npos) << Told();

  // A clean end closes the series: the start after it has nothing to tell.
  ShutDownView();
  StartAfterKill();
  EXPECT_TRUE(box.shown().empty());
  EXPECT_EQ(QsosIn(kept), 8);
}

// The killed run's journal as the next start finds it: only a plain file is read (never a
// FIFO, a link or a folder: those stay as they are and are named), damaged bytes are passed
// over and told, and a journal of another log is kept under that log's name, never mixed
// with the opened log.
TEST_F(StartupRecoverySeries, TheKilledRunsJournalIsReadWhenPlainAndKeptUnderItsOwnLog) {
  const std::string other = File("other.lg8");
  auto frames = [](const QsoList& qsos) {
    std::string bytes;
    for (const CQsoData& q : qsos) bytes += JournalFrame(LogRecordBytes::RecordOf(q));
    return bytes;
  };
  const QsoList two = Qsos("JA2B", 2, 1720001000);
  enum Kind { kPlain, kFifo, kLinkToZero, kLinkToFile, kFolder };
  struct Case {
    const char* what;
    Kind kind;
    std::string bytes;
    bool killedRunsCopy;  // temp.lg8 of the killed run holds the first QSO
    const char* told;     // in the message (UTF-8), or empty
    const char* keptAs;   // the one crash copy kept, or empty
    int keptQsos;
  };
  const std::string damaged = frames(Qsos("JA2B", 1, 1720001000)) + "garbage!" + frames(Qsos("JA2B", 2, 1720001000)).substr(frames(Qsos("JA2B", 1, 1720001000)).size());
  const Case cases[] = {
      {"a FIFO", kFifo, "", false, "を読まずに残しました (通常のファイルではありません)", "", 0},
      {"a link to /dev/zero", kLinkToZero, "", false, "を読まずに残しました", "", 0},
      {"a link to another file", kLinkToFile, frames(two), false, "を読まずに残しました", "", 0},
      {"a folder", kFolder, "", false, "を読まずに残しました", "", 0},
      {"damaged bytes between frames", kPlain, damaged, false, "の壊れた部分 8バイトを読み飛ばしました", "quelbr_crash_", 3},
      {"another log's journal, no copy", kPlain, JournalIdentityFrame(other) + frames(two), false, "", "other_crash_", 2},
      {"another log's journal and its copy", kPlain, JournalIdentityFrame(other) + frames(two), true, "", "other_crash_", 2},
      {"the opened log's own journal", kPlain, JournalIdentityFrame(File("quelbr.lg8")) + frames(two), false, "", "quelbr_crash_", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const DirEntry& e : ListFolder(folder.path(), "*")) std::filesystem::remove_all(folder.File(e.name));
    const std::string journal = backup.JournalPath();
    switch (c.kind) {
      case kPlain: folder.Write(JournalName("temp"), c.bytes); break;
      case kFifo: ASSERT_EQ(::mkfifo(journal.c_str(), 0644), 0); break;
      case kLinkToZero: std::filesystem::create_symlink("/dev/zero", journal); break;
      case kLinkToFile:
        folder.Write("elsewhere.jnl", c.bytes);
        std::filesystem::create_symlink(File("elsewhere.jnl"), journal);
        break;
      case kFolder: std::filesystem::create_directory(journal); break;
    }
    if (c.killedRunsCopy) WriteLog("temp.lg8", Qsos("JA2B", 1, 1720001000), kDay + 300);
    ASSERT_TRUE(RunMark(RunMark::PathFor(folder.path(), ini.Path())).Set());
    SetModified(RunMark::PathFor(folder.path(), ini.Path()), kDay + 200);
    const std::int64_t openedOwn = 1;  // the opened (new) log's own QSO
    ini.Reload();
    box.Clear();
    state = ViewStartupState{};
    doc.OnNewDocument();
    AddQsos(static_cast<int>(openedOwn), 1710000000);
    StartView(/*logOnCommandLine=*/true);

    const std::string text = box.shown().empty() ? std::string() : Cp932ToUtf8(box.shown()[0].text);
    if (*c.told) EXPECT_NE(text.find(c.told), std::string::npos) << text;
    if (c.kind != kPlain) {
      EXPECT_NE(text.find(journal), std::string::npos) << text;
      EXPECT_EQ(std::filesystem::symlink_status(journal).type(),
                c.kind == kFifo ? std::filesystem::file_type::fifo
                : c.kind == kFolder ? std::filesystem::file_type::directory
                                    : std::filesystem::file_type::symlink);
      if (c.kind == kLinkToFile) EXPECT_EQ(ReadWholeFile(File("elsewhere.jnl")), c.bytes);
    } else {
      EXPECT_FALSE(FileExists(journal));
    }
    const auto kept = ListFolder(folder.File("Backup"), "*_crash_*.lg8");
    ASSERT_EQ(kept.size(), *c.keptAs ? 1u : 0u);
    if (*c.keptAs) {
      EXPECT_EQ(kept[0].name.rfind(c.keptAs, 0), 0u) << kept[0].name;
      const auto keptQsos = SavedQsos(folder.File("Backup/" + kept[0].name));
      ASSERT_TRUE(keptQsos.has_value());
      EXPECT_EQ(static_cast<int>(keptQsos->size()), c.keptQsos);
      EXPECT_NE(text.find(kept[0].name), std::string::npos) << text;
    }
  }
}

TEST_F(StartupRecovery, TheRunMarkTellsAKilledRunFromACleanEnd) {
  StartView();
  EXPECT_EQ(state.previousRunKilled, 0);
  const std::string mark = RunMark::PathFor(folder.path(), ini.Path());
  EXPECT_EQ(mark, folder.File(".quelbrix.running"));
  EXPECT_TRUE(FileExists(mark));
  ShutDownView();
  EXPECT_FALSE(FileExists(mark));

  // Started again and killed (no shut-down): the next start knows, and a second instance's
  // settings file has a mark of its own.
  state = ViewStartupState{};
  StartView();
  EXPECT_EQ(state.previousRunKilled, 0);
  EXPECT_FALSE(RunMark(RunMark::PathFor(folder.path(), folder.File("quelbrix1.ini"))).LeftByPreviousRun());
  state = ViewStartupState{};
  StartView();
  EXPECT_EQ(state.previousRunKilled, 1);
}

}  // namespace
}  // namespace qbx::test

// The keeper's recovery on the files a run leaves, built in the test: the program folder as a
// kill left it is a copy of the running keeper's folder, taken while it still runs.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <map>
#include <tuple>
#include <string>
#include <vector>

#include "app/LogFile.h"
#include "app/LogRecordBytes.h"
#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "keeper/CrashRecovery.h"
#include "keeper/LogBackup.h"
#include "keeper/LogJournal.h"
#include "platform/Clock.h"
#include "platform/FileRecovery.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/SavedLog.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

constexpr std::int64_t kNow = 1709629620;  // 2024-03-05 18:07:00 JST

// One program folder with its document and keeper.
struct Station {
  explicit Station(const std::string& folder)
      : settings(JoinPath(folder, "quelbrix.ini")), doc(host, settings, box, dialog, clock, folder), backup(doc, clock, queue, folder) {}
  FakeLogHost host;
  IniStore settings;
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  ManualClock clock{kNow};
  TestMessageQueue queue;
  CQuelbrixDoc doc;
  LogBackup backup;

  void Log(const char* call, const char* rcvd = "59913") {
    CQsoData q;
    q.SetCall(call);
    q.SetRcvd(rcvd);
    q.SetTime(kNow + static_cast<std::int64_t>(doc.GetQsoList().size()));
    doc.AppendQso(q);
    backup.JournalNewQsos();
  }
  void TakeBack() {
    doc.GetQsoList().pop_back();
    doc.SetModifiedFlag(true);
  }
};

std::vector<std::string> Calls(const std::optional<QsoList>& qsos) {
  std::vector<std::string> calls;
  if (qsos)
    for (const CQsoData& q : *qsos) calls.push_back(std::string(q.GetCall()) + "/" + q.GetRcvd());
  return calls;
}

struct KeeperRecovery : ::testing::Test {
  TempFolder live;     // where the running station writes
  TempFolder after;    // the same folder as a kill leaves it
  void WriteLog(const std::string& folder, const char* name, const std::vector<const char*>& calls) {
    QsoList qsos;
    for (const char* c : calls) {
      qsos.emplace_back();
      qsos.back().SetCall(c);
      qsos.back().SetRcvd("59913");
    }
    ASSERT_TRUE(WriteFileAtomic(JoinPath(folder, name), *BuildLogFile(qsos, LogHeader{}, '8')));
  }
  // The files of the live folder as they are now, with the paths inside the journal pointing
  // to the copy's folder (the logs are named by path).
  void Kill() {
    namespace fs = std::filesystem;
    for (const auto& e : fs::directory_iterator(live.path())) {
      if (!e.is_regular_file()) continue;
      std::string bytes = *ReadWholeFile(e.path().string());
      if (e.path().extension() == ".jnl") {
        // Identity frames carry the live folder's paths: a journal is rebuilt from its parts.
        const JournalContents read = ReadJournalContents(bytes);
        bytes.clear();
        for (const JournalSegment& s : read.segments) {
          std::string log = s.logPath;
          if (log.rfind(live.path(), 0) == 0) log = after.path() + log.substr(live.path().size());
          bytes += JournalIdentityFrame(log);
          if (s.base) bytes += JournalBaseFrame(*s.base);
          for (const JournalSplice& c : s.changes) bytes += JournalSpliceFrame(c.at, c.removed, c.inserted, *c.after);
        }
      }
      ASSERT_TRUE(WriteFileAtomic(JoinPath(after.path(), e.path().filename().string()), bytes));
    }
  }
  std::vector<std::string> CrashCopies() const {
    std::vector<std::string> names;
    for (const DirEntry& e : ListFolder(after.File("Backup"), "*_crash_*.lg8")) names.push_back(e.name);
    std::sort(names.begin(), names.end());
    return names;
  }
};

// Full disk for the copies, room for the journal: a QSO taken back and logged again corrected,
// one logged and taken back for good, one edited in the list; the log comes back with each QSO
// in its last version, none twice, the one taken back not at all.
TEST_F(KeeperRecovery, EditsTakeBacksAndDeletionsReplayInOrder) {
  WriteLog(live.path(), "a.lg8", {"JA0PRE"});
  Station s(live.path());
  ASSERT_TRUE(s.doc.LoadLogFile(live.File("a.lg8"), false));
  s.backup.RecoverAtStart();
  s.backup.SetWriteFault([](bool journal, int) { return journal ? 0 : ENOSPC; });
  s.Log("JA1ABC", "59915");
  s.TakeBack();
  s.Log("JA1ABC", "59916");
  s.Log("JA1DEL");
  s.TakeBack();
  s.Log("JA1EDT", "59901");
  s.doc.GetQsoList().back().SetRcvd("59902");
  s.doc.SetModifiedFlag(true);
  s.backup.StartBackupThread();
  s.backup.WaitIdle();
  Kill();

  Station next(after.path());
  const LogBackup::StartRecovery start = next.backup.RecoverAtStart();
  ASSERT_EQ(CrashCopies().size(), 1u);
  EXPECT_EQ(CrashCopies()[0], "a_crash_20240305-1807.lg8");
  EXPECT_EQ(Calls(SavedQsos(after.File("Backup/" + CrashCopies()[0]))),
            (std::vector<std::string>{"JA0PRE/59913", "JA1ABC/59916", "JA1EDT/59902"}));
  ASSERT_EQ(start.kept.size(), 1u);
  EXPECT_EQ(start.kept[0].lacking, 2);
}

// The journal failing: a QSO logged in log a waits; log b is opened; the disk frees up and a
// QSO is logged in b. Each log's changes come back under its own name, none in the other's.
TEST_F(KeeperRecovery, WaitingChangesStayWithTheLogTheyWereMadeIn) {
  WriteLog(live.path(), "a.lg8", {"JA0PRE"});
  WriteLog(live.path(), "b.lg8", {"JH0PRE"});
  std::atomic<bool> full{true};  // read by the copies' worker too; outlives the keeper
  Station s(live.path());
  ASSERT_TRUE(s.doc.LoadLogFile(live.File("a.lg8"), false));
  s.backup.RecoverAtStart();
  s.backup.SetWriteFault([&](bool, int) { return full ? ENOSPC : 0; });
  s.Log("JA1AAA");
  s.backup.WaitIdle();
  EXPECT_EQ(s.backup.QsosNotOnDisk(), 1u);
  ASSERT_TRUE(s.doc.LoadLogFile(live.File("b.lg8"), false));
  full = false;
  s.Log("JH1BBB");
  EXPECT_EQ(s.backup.QsosNotOnDisk(), 0u);
  Kill();

  Station next(after.path());
  const LogBackup::StartRecovery start = next.backup.RecoverAtStart();
  const std::vector<std::string> kept = CrashCopies();
  std::string said;
  for (const std::string& note : start.notes) said += note + "\n";
  ASSERT_EQ(kept.size(), 2u) << said << ::testing::PrintToString(kept);
  EXPECT_EQ(Calls(SavedQsos(after.File("Backup/" + kept[0]))), (std::vector<std::string>{"JA0PRE/59913", "JA1AAA/59913"}));
  EXPECT_EQ(kept[0].rfind("a_crash_", 0), 0u);
  EXPECT_EQ(Calls(SavedQsos(after.File("Backup/" + kept[1]))), (std::vector<std::string>{"JH0PRE/59913", "JH1BBB/59913"}));
  EXPECT_EQ(kept[1].rfind("b_crash_", 0), 0u);
}

// A QSO of log a in the journal; log b opened (a not saved); then the journal starts anew from
// a copy of b. When no copy held a's QSO (the copies failing), a's segment stays in the
// journal and a kill brings the QSO back under a's name; when a copy of a holds it (written
// while b was being opened), the journal starts anew without it (the QSO is in the copies).
struct KeeperRecoveryLeft : KeeperRecovery, ::testing::WithParamInterface<bool> {};

TEST_P(KeeperRecoveryLeft, AChangeOfALogLeftOutlivesTheJournalsNewStartTillACopyHoldsIt) {
  const bool copyOfA = GetParam();  // a's copy was written before b was opened
  WriteLog(live.path(), "a.lg8", {"JA0PRE"});
  WriteLog(live.path(), "b.lg8", {"JH0PRE"});
  std::atomic<bool> copiesFail{!copyOfA};  // read by the copies' worker; outlives the keeper
  Station s(live.path());
  ASSERT_TRUE(s.doc.LoadLogFile(live.File("a.lg8"), false));
  s.backup.RecoverAtStart();
  s.backup.SetWriteFault([&](bool journal, int) { return !journal && copiesFail ? ENOSPC : 0; });
  // a's copy is held at its write until b is open: b is opened while the copy is under way.
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  s.backup.SetStepHook([released](LogBackup::Step step, int rotation) {
    if (step == LogBackup::Step::kStaged && rotation == 1) released.wait();
  });
  s.Log("JA1AAA");
  s.backup.StartBackupThread();
  if (!copyOfA) s.backup.WaitIdle();  // failed at once
  ASSERT_TRUE(s.doc.LoadLogFile(live.File("b.lg8"), false));
  release.set_value();
  s.backup.WaitIdle();
  copiesFail = false;
  s.Log("JH1BBB");
  s.backup.RotateTempLog();
  ASSERT_EQ(QsosIn(live.File("temp.lg8")), 2);  // b's copy, which the journal started anew from
  const JournalContents journal = ReadJournalContents(ReadWholeFile(s.backup.JournalPath()).value_or(""));
  EXPECT_EQ(journal.segments.size(), copyOfA ? 1u : 2u);
  Kill();

  Station next(after.path());
  next.backup.RecoverAtStart();
  std::map<std::string, std::vector<std::string>> byLog;
  for (const std::string& name : CrashCopies()) byLog[name.substr(0, 1)] = Calls(SavedQsos(after.File("Backup/" + name)));
  const std::vector<std::string> aComesBack =
      copyOfA ? std::vector<std::string>{} : std::vector<std::string>{"JA0PRE/59913", "JA1AAA/59913"};
  EXPECT_EQ(byLog["a"], aComesBack);
  EXPECT_EQ(byLog["b"], (std::vector<std::string>{"JH0PRE/59913", "JH1BBB/59913"}));
}

INSTANTIATE_TEST_SUITE_P(CopyOfA, KeeperRecoveryLeft, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Written" : "Failed"; });

// A clean exit that could put its last change in neither the journal nor a copy keeps the
// journal; the next start reads it as a killed run's and says so.
TEST_F(KeeperRecovery, ACleanExitThatCouldNotCopyEverythingLeavesItsJournalToTheNextStart) {
  WriteLog(live.path(), "a.lg8", {"JA0PRE"});
  {
    Station s(live.path());
    ASSERT_TRUE(s.doc.LoadLogFile(live.File("a.lg8"), false));
    s.backup.RecoverAtStart();
    s.Log("JA1AAA");                                                // in the journal
    s.backup.SetWriteFault([](bool journal, int) { return journal ? 0 : ENOSPC; });  // no copy fits
    s.backup.Close();
  }
  EXPECT_TRUE(FileExists(live.File("journal_temp.jnl")));
  Station next(live.path());
  const LogBackup::StartRecovery start = next.backup.RecoverAtStart();
  EXPECT_EQ(start.runs, 1);
  ASSERT_EQ(start.kept.size(), 1u);
  EXPECT_EQ(Calls(SavedQsos(start.kept[0].path)), (std::vector<std::string>{"JA0PRE/59913", "JA1AAA/59913"}));
}

// What a journal names is data: a log name that is no file name gives the default stem; a
// second crash copy in the same minute takes a name of its own and never replaces the first.
TEST_F(KeeperRecovery, CrashCopiesTakeSafeNamesOfTheirOwn) {
  const struct {
    std::string logPath;
    std::string stem;
  } cases[] = {
      {"/logs/field.lg8", "field"}, {"", "quelbr"}, {std::string("/x/evil\0.lg8", 12), "quelbr"},
      {"/x/../..", "quelbr"},        {"/x/.hidden.lg8", "quelbr"}, {"C:\\\\logs\\\\a|b.lg8", "quelbr"},
  };
  for (const auto& c : cases) EXPECT_EQ(CrashCopyStem(c.logPath), c.stem) << c.logPath;

  TempFolder folder;
  const TimeFields now = LocalFields(kNow);
  const auto first = WriteCrashCopy(folder.path(), "field", now, "one");
  const auto second = WriteCrashCopy(folder.path(), "field", now, "two");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(FileNameOf(*first), "field_crash_20240305-1807.lg8");
  EXPECT_EQ(FileNameOf(*second), "field_crash_20240305-1807-2.lg8");
  EXPECT_EQ(ReadWholeFile(*first), "one");
  EXPECT_EQ(ReadWholeFile(*second), "two");
  EXPECT_TRUE(ListFolder(folder.path(), "*.tmp").empty());
}

// A damaged journal whose base claims more QSOs than a log can hold (no file holds it): the
// recovery does not try to make room for them, says so, and keeps the QSO the journal holds.
TEST_F(KeeperRecovery, ABaseLargerThanAnyLogIsReadWithoutIt) {
  WriteLog(after.path(), "a.lg8", {"JA0PRE"});
  QsoList one(1);
  one.front().SetCall("JA1NEW");
  one.front().SetRcvd("59913");
  const std::string journal = JournalIdentityFrame(after.File("a.lg8")) + JournalBaseFrame(LogStateId{0xFFFFFFFFu, 1}) +
                              JournalSpliceFrame(0, 0, RecordsOf(one), LogStateId{1, 2});
  ASSERT_TRUE(WriteFileAtomic(after.File(JournalName("temp")), journal));
  const SeriesRecovery recovered = RecoverSeries({after.path(), after.File("Backup"), LocalFields(kNow)}, "temp");
  std::string said;
  for (const std::string& note : recovered.notes) said += note + "\n";
  EXPECT_NE(said.find("4294967295件"), std::string::npos) << said;
  ASSERT_EQ(recovered.kept.size(), 1u) << said;
  EXPECT_EQ(Calls(SavedQsos(recovered.kept[0].path)), std::vector<std::string>{"JA1NEW/59913"});
}

// The files of a killed run recovered a second time: a start killed during its recovery or
// before it told (the same journal, or carried into the next run's journal), a killed run that
// had reopened the crash copy and changed nothing; file times that say something else. No second
// copy of the same state is made: the copy that holds it is found by its contents and named
// again, and it is the file that holds the log as the run left it.
struct Again {
  const char* what;
  bool carried;   // the journal carried at the head of the next run's, which reopened the copy
  bool reopened;  // the next run's own journal: the copy reopened as a.lg8, nothing changed
  bool journalDatedForward;
  bool logDatedForward;
};
void PrintTo(const Again& a, std::ostream* os) { *os << a.what; }
struct KeeperRecoveryAgain : KeeperRecovery, ::testing::WithParamInterface<Again> {};

void DateForward(const std::string& path, std::int64_t seconds) {
  const std::filesystem::file_time_type t = std::filesystem::last_write_time(path);
  std::filesystem::last_write_time(path, t + std::chrono::seconds(seconds));
}

TEST_P(KeeperRecoveryAgain, NoSecondCopyOfTheSameStateWhateverTheTimes) {
  const Again& c = GetParam();
  WriteLog(live.path(), "a.lg8", {"JA0PRE"});
  Station s(live.path());
  ASSERT_TRUE(s.doc.LoadLogFile(live.File("a.lg8"), false));
  s.backup.RecoverAtStart();
  s.backup.SetWriteFault([](bool journal, int) { return journal ? 0 : ENOSPC; });  // only the journal holds them
  s.Log("JA1AAA");
  s.Log("JA1BBB");
  Kill();
  const std::string journal = after.File("journal_temp.jnl");
  RecoveryPlaces places{after.path(), after.File("Backup"), LocalFields(kNow)};
  const SeriesRecovery first = RecoverSeries(places, "temp");
  ASSERT_EQ(CrashCopies().size(), 1u);
  const std::string copy = after.File("Backup/" + CrashCopies()[0]);
  EXPECT_EQ(Calls(SavedQsos(copy)), (std::vector<std::string>{"JA0PRE/59913", "JA1AAA/59913", "JA1BBB/59913"}));
  ASSERT_EQ(first.logs.size(), 1u);
  EXPECT_EQ(first.logs[0].holder, copy);

  if (c.carried || c.reopened) {
    const std::string reopened =
        JournalIdentityFrame(after.File("a.lg8")) + JournalBaseFrame(StateOfRecords(RecordsOf(*SavedQsos(copy))));
    ASSERT_TRUE(WriteFileAtomic(journal, (c.carried ? *ReadWholeFile(journal) : std::string()) + reopened));
  }
  if (c.journalDatedForward) DateForward(journal, 600);
  if (c.logDatedForward) DateForward(after.File("a.lg8"), 600);
  const SeriesRecovery again = RecoverSeries(places, "temp");
  std::string said;
  for (const std::string& note : again.notes) said += note + "\n";
  EXPECT_EQ(CrashCopies().size(), 1u) << said;
  EXPECT_TRUE(again.done);
  ASSERT_EQ(again.logs.size(), 1u) << said;
  EXPECT_EQ(again.logs[0].holder, copy);
  EXPECT_FALSE(again.logs[0].partial);
  EXPECT_EQ(again.logs[0].qsos, 3);
  EXPECT_NE(said.find("前に保存したコピーのままです: " + copy), std::string::npos) << said;
  EXPECT_EQ(std::count_if(again.kept.begin(), again.kept.end(), [&](const KeptCrashCopy& k) { return k.path == copy; }), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeeperRecoveryAgain,
    ::testing::Values(Again{"TheSameJournal", false, false, false, false},
                      Again{"TheJournalWrittenSince", false, false, true, false},
                      Again{"TheLogDatedForward", false, false, false, true},
                      Again{"CarriedIntoARunThatReopenedTheCopy", true, false, true, true},
                      Again{"ARunThatReopenedTheCopyUnchanged", false, true, true, true}),
    [](const auto& info) { return std::string(info.param.what); });

// A segment with no change (a start killed before it reopened the log leaves one for the empty
// document; a log opened and left as it was) makes no copy and says nothing; the log's own file
// is the log as the run left it, and an empty document no file holds is no log to tell of.
TEST_F(KeeperRecovery, ASegmentWithNoChangeMakesNoCopyAndSaysNothing) {
  WriteLog(after.path(), "a.lg8", {"JA0PRE"});
  WriteLog(after.path(), "quelbr.lg8", {"JA9OLD", "JA9OLD2"});  // the default log, not the empty document
  QsoList pre(1);
  pre.front().SetCall("JA0PRE");
  pre.front().SetRcvd("59913");
  QsoList more = pre;
  more.emplace_back();
  more.back().SetCall("JA1AAA");
  more.back().SetRcvd("59913");
  const std::string emptyDocument = JournalIdentityFrame("") + JournalBaseFrame(StateOfRecords({}));
  const std::string aOpened = JournalIdentityFrame(after.File("a.lg8")) + JournalBaseFrame(StateOfRecords(RecordsOf(pre)));
  const std::string aChanged = aOpened + JournalSpliceFrame(1, 0, {RecordsOf(more).back()}, StateOfRecords(RecordsOf(more)));
  const struct {
    const char* what;
    std::string journal;
    std::vector<std::vector<std::string>> copies;
    std::vector<std::string> logs;  // holders
  } cases[] = {
      {"the empty document of a start killed before it reopened", emptyDocument, {}, {}},
      {"a log opened, nothing done", aOpened, {}, {"a.lg8"}},
      {"a killed run's journal carried, then the empty document",
       aChanged + emptyDocument,
       {{"JA0PRE/59913", "JA1AAA/59913"}},
       {"a_crash_20240305-1807.lg8"}},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(after.File("Backup"));
    ASSERT_TRUE(WriteFileAtomic(after.File(JournalName("temp")), c.journal));
    const SeriesRecovery r = RecoverSeries({after.path(), after.File("Backup"), LocalFields(kNow)}, "temp");
    std::vector<std::vector<std::string>> copies;
    for (const std::string& name : CrashCopies()) copies.push_back(Calls(SavedQsos(after.File("Backup/" + name))));
    EXPECT_EQ(copies, c.copies) << c.what;
    EXPECT_EQ(r.notes.size(), c.copies.size()) << c.what << ": " << ::testing::PrintToString(r.notes);
    std::vector<std::string> holders;
    for (const RecoveredLog& log : r.logs) holders.push_back(FileNameOf(log.holder));
    EXPECT_EQ(holders, c.logs) << c.what;
    EXPECT_TRUE(r.done) << c.what;
  }
}

// Log a changed and left unsaved, log b opened, then log a opened again from its file (the
// operator answered No to saving it); killed. The changes of the first visit, which no file of
// a holds, are kept; the file holding a as the run last had it is named for it; a recovery run
// again makes no copy twice.
struct Return {
  const char* what;
  std::vector<const char*> onReturn;  // logged after a is opened again
  std::vector<std::string> last;      // a as the run last had it
};
void PrintTo(const Return& r, std::ostream* os) { *os << r.what; }
struct KeeperRecoveryReturn : KeeperRecovery, ::testing::WithParamInterface<Return> {};

TEST_P(KeeperRecoveryReturn, ALogOpenedAgainComesBackAsTheRunLastHadIt) {
  const Return& c = GetParam();
  WriteLog(live.path(), "a.lg8", {"JA0PRE"});
  WriteLog(live.path(), "b.lg8", {"JH0PRE"});
  {
    Station s(live.path());
    ASSERT_TRUE(s.doc.LoadLogFile(live.File("a.lg8"), false));
    s.backup.RecoverAtStart();
    s.Log("JA1AAA");
    s.backup.RotateTempLog();
    ASSERT_TRUE(s.doc.LoadLogFile(live.File("b.lg8"), false));
    ASSERT_TRUE(s.doc.LoadLogFile(live.File("a.lg8"), false));
    for (const char* call : c.onReturn) s.Log(call);
    s.backup.WaitIdle();
    Kill();
  }
  RecoveryPlaces places{after.path(), after.File("Backup"), LocalFields(kNow)};
  auto check = [&](const SeriesRecovery& r) {
    EXPECT_TRUE(r.done);
    std::vector<std::vector<std::string>> kept;
    for (const KeptCrashCopy& k : r.kept) kept.push_back(Calls(SavedQsos(k.path)));
    EXPECT_NE(std::find(kept.begin(), kept.end(), std::vector<std::string>{"JA0PRE/59913", "JA1AAA/59913"}), kept.end());
    ASSERT_FALSE(r.logs.empty());
    EXPECT_EQ(r.logs.back().logPath, after.File("a.lg8"));
    EXPECT_EQ(Calls(SavedQsos(r.logs.back().holder)), c.last);
  };
  check(RecoverSeries(places, "temp"));
  const std::size_t copies = CrashCopies().size();
  check(RecoverSeries(places, "temp"));
  EXPECT_EQ(CrashCopies().size(), copies);
}

INSTANTIATE_TEST_SUITE_P(
    Returns, KeeperRecoveryReturn,
    ::testing::Values(Return{"NothingLogged", {}, {"JA0PRE/59913"}},
                      Return{"OneQsoLogged", {"JA1BBB"}, {"JA0PRE/59913", "JA1BBB/59913"}}),
    [](const auto& info) { return std::string(info.param.what); });

// What killed writers left: a log of the operator's half saved (kept when it holds QSOs its
// file lacks, also when its name starts like a temporary copy's), a temporary copy half staged
// (its run's journal brings it back), and copies staged in the backup folder (made again from
// the journal): none stays for ever, no running writer's file is touched.
TEST_F(KeeperRecovery, WhatKilledWritersLeftIsKeptOrRemovedByWhatItIs) {
  const pid_t dead = ::fork();
  if (dead == 0) ::_exit(0);
  ASSERT_GT(dead, 0);
  ::waitpid(dead, nullptr, 0);
  const std::string tag = ".~" + std::to_string(dead) + "-0-1.tmp";
  const std::string running = ".~" + std::to_string(::getppid()) + "-0-1.tmp";
  ASSERT_TRUE(MakeFolder(after.File("Backup")));
  WriteLog(after.path(), "temple.lg8", {"JA1OWN"});
  WriteLog(after.path(), std::string("temple.lg8" + tag).c_str(), {"JA1OWN", "JA1NEW"});
  WriteLog(after.path(), std::string("temp-3.lg8" + tag).c_str(), {"JA1TMP"});
  WriteLog(after.File("Backup"), std::string("field_crash_20240305-1807.lg8" + tag).c_str(), {"JA1HALF"});
  WriteLog(after.File("Backup"), std::string("field_crash_20240305-1808.lg8" + running).c_str(), {"JA1LIVE"});
  RecoveryPlaces places{after.path(), after.File("Backup"), LocalFields(1709629620)};
  std::vector<KeptCrashCopy> kept;
  RecoverLeftoverWrites(places, kept);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(FileNameOf(kept[0].path).rfind("temple_crash_", 0), 0u) << kept[0].path;
  EXPECT_EQ(QsosIn(kept[0].path), 2);
  std::vector<std::string> left;
  for (const std::string& folder : {after.path(), after.File("Backup")})
    for (const DirEntry& e : ListFolder(folder, "*.tmp")) left.push_back(e.name);
  EXPECT_EQ(left, std::vector<std::string>{"field_crash_20240305-1808.lg8" + running});
}

// A killed save's leftover kept as a crash copy is listed in the series' made-copies list
// before the copy is made: a start killed before it removed the leftover takes that copy again
// instead of making another, and the next recovery of the series names it when the start that
// made it was killed before it told of it.
TEST_F(KeeperRecovery, ALeftoverKeptAsACopyIsListedBeforeItIsMade) {
  const pid_t dead = ::fork();
  if (dead == 0) ::_exit(0);
  ASSERT_GT(dead, 0);
  ::waitpid(dead, nullptr, 0);
  const std::string leftover = "b.lg8.~" + std::to_string(dead) + "-0-1.tmp";
  WriteLog(after.path(), "b.lg8", {"JA1OWN"});
  RecoveryPlaces places{after.path(), after.File("Backup"), LocalFields(kNow)};
  std::vector<std::string> made;
  for (int start = 0; start < 2; ++start) {
    WriteLog(after.path(), leftover.c_str(), {"JA1OWN", "JA1NEW"});
    std::vector<KeptCrashCopy> kept;
    RecoverLeftoverWrites(places, kept, {"temp"});
    ASSERT_EQ(kept.size(), 1u) << start;
    made.push_back(kept[0].path);
  }
  EXPECT_EQ(made[0], made[1]);
  EXPECT_EQ(CrashCopies().size(), 1u);
  const std::vector<std::string> own = {LogRecordBytes::RecordOf(SavedQsos(after.File("b.lg8"))->front())};
  ASSERT_TRUE(WriteFileAtomic(after.File(JournalName("temp")),
                              JournalIdentityFrame(after.File("b.lg8")) + JournalBaseFrame(StateOfRecords(own))));
  const SeriesRecovery r = RecoverSeries(places, "temp");
  std::string said;
  for (const std::string& note : r.notes) said += note + "\n";
  EXPECT_NE(said.find(made[0]), std::string::npos) << said;
}

// A journal append fails, the copy it starts works, and the run is killed before the journal
// starts anew from that copy: the copy's newer QSO is in no file that keeps it (temp.lg8 rotates
// away), so the start keeps it as a crash copy and says so.
TEST_F(KeeperRecovery, TheNewerCopyAFailedJournalLeftIsKeptAndSaid) {
  WriteLog(live.path(), "a.lg8", {"JA0PRE"});
  std::atomic<bool> journalFull{false};  // read by the copies' worker; both outlive the keeper
  std::atomic<bool> killed{false};
  Station s(live.path());
  ASSERT_TRUE(s.doc.LoadLogFile(live.File("a.lg8"), false));
  s.backup.RecoverAtStart();
  s.Log("JA1AAA");
  s.backup.SetWriteFault([&](bool journal, int) { return journal && journalFull ? ENOSPC : 0; });
  s.backup.SetStepHook([&](LogBackup::Step step, int) {
    if (step != LogBackup::Step::kPublished || killed) return;
    killed = true;
    Kill();
  });
  journalFull = true;
  s.Log("JA1NEW");
  s.backup.WaitIdle();
  ASSERT_TRUE(killed);
  ASSERT_EQ(QsosIn(after.File("temp.lg8")), 3);

  Station next(after.path());
  const LogBackup::StartRecovery start = next.backup.RecoverAtStart();
  std::string said;
  for (const std::string& note : start.notes) said += note + "\n";
  std::vector<std::string> newer;
  for (const KeptCrashCopy& k : start.kept)
    if (FileNameOf(k.path).rfind("temp_crash_", 0) == 0) newer.push_back(k.path);
  ASSERT_EQ(newer.size(), 1u) << said;
  EXPECT_EQ(Calls(SavedQsos(newer[0])), (std::vector<std::string>{"JA0PRE/59913", "JA1AAA/59913", "JA1NEW/59913"}));
  EXPECT_NE(said.find(newer[0]), std::string::npos) << said;
}

// A .lg5 log opened and then saved under its .lg8 name: its segment's base is in the .lg5 file,
// so a kill after a new QSO keeps the whole log, not the new QSO alone.
TEST_F(KeeperRecovery, ALogRenamedBySaveIsReplayedFromItsFormerFile) {
  QsoList old(2);
  old.front().SetCall("JA1OLD");
  old.back().SetCall("JA2OLD");
  ASSERT_TRUE(WriteFileAtomic(after.File("x.lg5"), *BuildLogFile(old, LogHeader{}, '5')));
  const std::optional<std::string> bytes = ReadWholeFile(after.File("x.lg5"));
  ParsedLog read;
  ASSERT_EQ(ParseLogFile(*bytes, '5', read), LogParseResult::kOk);
  std::vector<std::string> records = RecordsOf(read.qsos);
  std::string journal = JournalIdentityFrame(after.File("x.lg5")) + JournalBaseFrame(StateOfRecords(records)) +
                        JournalIdentityFrame(after.File("x.lg8"));
  CQsoData added;
  added.SetCall("JA3NEW");
  records.push_back(LogRecordBytes::RecordOf(added));
  journal += JournalSpliceFrame(2, 0, {records.back()}, StateOfRecords(records));
  ASSERT_TRUE(WriteFileAtomic(after.File(JournalName("temp")), journal));
  const SeriesRecovery r = RecoverSeries({after.path(), after.File("Backup"), LocalFields(1709629620)}, "temp");
  ASSERT_EQ(r.kept.size(), 1u);
  EXPECT_FALSE(r.kept[0].partial);
  EXPECT_EQ(FileNameOf(r.kept[0].path).rfind("x_crash_", 0), 0u);
  EXPECT_EQ(QsosIn(r.kept[0].path), 3);
}

}  // namespace
}  // namespace qbx

#include <gtest/gtest.h>

#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <iterator>
#include <mutex>
#include <fstream>
#include <optional>
#include <vector>
#include <string>

#include "keeper/LogBackup.h"
#include "app/LogFile.h"
#include "keeper/LogJournal.h"
#include "app/LogRecordBytes.h"
#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/FileRecovery.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/SavedLog.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

constexpr std::int64_t kNow = 1709629620;  // 2024-03-05 18:07:00 JST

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
  std::size_t SizeOf(const std::string& path) { return ReadWholeFile(path).value_or("").size(); }
  // Reads the bytes as the log file bench.lg8.
  void Load(const std::string& bytes) {
    ASSERT_TRUE(WriteFileAtomic(dir.File("bench.lg8"), bytes));
    ASSERT_TRUE(doc.LoadLogFile(dir.File("bench.lg8"), false));
  }
  static QsoList TwoQsos() {
    QsoList qsos(2);
    qsos.front().SetCall("JA1ZZZ");
    qsos.back().SetCall("JA2ZZZ");
    qsos.back().SetTime(kNow);
    return qsos;
  }
  // Two records whose text fields end in other bytes than NUL (the reader cuts them there).
  static std::string FullFieldsLog() {
    std::string bytes = *BuildLogFile(TwoQsos(), LogHeader{}, '8');
    for (std::size_t record : {std::size_t{2 + 14}, std::size_t{2 + 14 + 168 + 2}})
      for (std::size_t end : {19, 49, 79, 115, 167}) bytes[record + end] = 'X';
    return bytes;
  }
  // The second record with its time in the old 32-bit form (no time marker).
  static std::string ShortTimeLog() {
    std::string bytes = *BuildLogFile(TwoQsos(), LogHeader{}, '8');
    const std::size_t marker = 2 + 14 + 168 + 2 + 84;
    bytes.erase(marker, 4);            // the marker
    bytes.erase(marker + 4, 4);        // the time's upper half
    return bytes;
  }
  // QSOs in the n-th copy (0: the newest).
  std::size_t QsosOfCopy(int n) {
    ParsedLog parsed;
    const auto bytes = ReadWholeFile(dir.File(LogBackup::TempCopyName("temp", n)));
    return bytes && ParseLogFile(*bytes, '8', parsed) == LogParseResult::kOk ? parsed.qsos.size() : 0;
  }
  static std::size_t LogSize(std::size_t qsos) { return qsos == 0 ? 706 : 706 + 14 + 168 + 170 * (qsos - 1); }
  void Touch(const std::string& path, std::int64_t mtime) {
    std::ofstream(path) << "x";
    struct timeval times[2] = {{static_cast<time_t>(mtime), 0}, {static_cast<time_t>(mtime), 0}};
    ::utimes(path.c_str(), times);
  }
};

TEST_F(BackupFixture, ElevenRotationsKeepTenCopies) {
  LogBackup backup(doc, clock, queue, dir.path());
  backup.RecoverAtStart();
  for (int i = 1; i <= 11; ++i) {
    Add(i);
    backup.StartBackupThread();  // each copy holds the log as it was when started
  }
  backup.WaitIdle();
  EXPECT_EQ(SizeOf(dir.File("temp.lg8")), LogSize(11));
  for (int n = 1; n <= 9; ++n)
    EXPECT_EQ(SizeOf(dir.File("temp-" + std::to_string(n) + ".lg8")), LogSize(11 - n)) << n;
  EXPECT_FALSE(FileExists(dir.File("temp-10.lg8")));
  EXPECT_EQ(ListFolder(dir.path(), "temp*").size(), 10u);
  EXPECT_EQ(queue.Pump(), 0);
}

// The copies are built from the records the document keeps between them: after appends, edits,
// removals, a sort and a list changed behind its back, each copy is the whole log file as a
// save writes it.
TEST_F(BackupFixture, EachCopyIsTheWholeLogWhateverChangedBetween) {
  LogBackup backup(doc, clock, queue, dir.path());
  backup.RecoverAtStart();
  QsoList& log = doc.GetQsoList();
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"the first QSO", [&] { Add(1); }},
      {"two more", [&] { Add(2); Add(3); }},
      {"an edit", [&] { std::next(log.begin())->SetRemarks("edited"); doc.SetModifiedFlag(true); }},
      {"an append after the edit", [&] { Add(4); }},
      {"the first removed", [&] { log.pop_front(); doc.SetModifiedFlag(true); }},
      {"sorted by call, newest first", [&] { log.reverse(); doc.SetModifiedFlag(true); }},
      {"added behind the document's back", [&] { log.push_back(log.front()); }},
      {"a new log", [&] { doc.OnNewDocument(); }},
      {"a QSO of the new log", [&] { Add(5); }},
      {"a log read whose texts fill their fields to the last byte", [&] { Load(FullFieldsLog()); }},
      {"a QSO of the log read", [&] { Add(6); }},
      {"a log read with a record of 32-bit time", [&] { Load(ShortTimeLog()); }},
      {"a QSO of that log", [&] { Add(7); }},
  };
  for (const Step& step : steps) {
    step.change();
    backup.RotateTempLog();
    const std::optional<std::string> copy = ReadWholeFile(dir.File("temp.lg8"));
    ASSERT_TRUE(copy.has_value()) << step.what;
    ParsedLog parsed;
    ASSERT_EQ(ParseLogFile(*copy, '8', parsed), LogParseResult::kOk) << step.what;
    EXPECT_EQ(parsed.qsos, log) << step.what;
    EXPECT_EQ(*copy, *BuildLogFile(log, parsed.header, '8')) << step.what;
    EXPECT_EQ(*copy, *doc.BuildFileBytes('8')) << step.what;
  }
}

// A copy waiting for the worker is the log as it was when the copy was started, while later QSOs
// fill the kept records past a block's room and an edit has the records built anew.
TEST_F(BackupFixture, AWaitingCopyKeepsItsLogWhileTheRecordsGrowAndAreRebuilt) {
  LogBackup backup(doc, clock, queue, dir.path());
  backup.RecoverAtStart();
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  backup.SetStepHook([&](LogBackup::Step step, int rotation) {
    if (step == LogBackup::Step::kPublished && rotation == 1) released.wait();
  });
  Add(0);
  backup.StartBackupThread();  // held at its end: the later copies wait
  const std::size_t recordsPerBlock = LogRecordBytes::kBlockBytes / 170 + 1;
  std::vector<std::string> started;  // the log file when each later copy was started
  const std::function<void()> changes[] = {
      [&] { for (std::size_t i = 1; i <= recordsPerBlock; ++i) Add(static_cast<int>(i)); },
      [&] { Add(-1); },
      [&] { doc.GetQsoList().front().SetRemarks("edited"); doc.SetModifiedFlag(true); Add(-2); },
  };
  for (const auto& change : changes) {
    change();
    backup.StartBackupThread();
    started.push_back(*doc.BuildFileBytes('8'));
  }
  release.set_value();
  backup.WaitIdle();
  for (std::size_t n = 0; n < started.size(); ++n)
    EXPECT_EQ(ReadWholeFile(dir.File(LogBackup::TempCopyName("temp", static_cast<int>(n)))),
              started[started.size() - 1 - n]) << n;
}

// The journal holds each QSO's record from its rotation's start until a copy that holds it is
// in place, and is emptied only when no newer record waits for its copy.
TEST_F(BackupFixture, TheJournalHoldsEachQsoUntilACopyHoldsIt) {
  LogBackup backup(doc, clock, queue, dir.path());
  backup.RecoverAtStart();
  EXPECT_EQ(backup.JournalPath(), dir.File("journal_temp.jnl"));
  std::mutex lock;
  std::vector<std::string> seen;  // "<step> <rotation>: <calls in the journal>"
  std::promise<void> secondStarted;
  std::shared_future<void> second = secondStarted.get_future().share();
  backup.SetStepHook([&](LogBackup::Step step, int rotation) {
    if (step == LogBackup::Step::kStaged && rotation == 1) second.wait();  // the second QSO comes meanwhile
    std::string calls;
    for (const CQsoData& q : ReadJournal(ReadWholeFile(backup.JournalPath()).value_or(""))) calls += std::string(" ") + q.GetCall();
    static const char* const kNames[] = {"journaled", "staged", "shifted", "published", "cleared"};
    std::lock_guard<std::mutex> guard(lock);
    seen.push_back(std::string(kNames[static_cast<int>(step)]) + " " + std::to_string(rotation) + ":" + calls);
  });
  Add(1);
  backup.StartBackupThread();
  Add(2);
  backup.StartBackupThread();
  secondStarted.set_value();
  backup.WaitIdle();
  const std::vector<std::string> expected = {
      "journaled 1: JA1A1",       "journaled 2: JA1A1 JA1A2", "staged 1: JA1A1 JA1A2",  "shifted 1: JA1A1 JA1A2",
      "published 1: JA1A1 JA1A2",  // the second QSO is not in this copy: the journal stays
      "staged 2: JA1A1 JA1A2",     "shifted 2: JA1A1 JA1A2",  "published 2: JA1A1 JA1A2", "cleared 2:",
  };
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(QsosOfCopy(0), 2u);

  // An edit is journaled as it happens; once a copy holds it the journal starts anew from it.
  backup.SetStepHook({});
  doc.GetQsoList().front().SetRemarks("edited");
  doc.SetModifiedFlag(true);
  EXPECT_EQ(ReadJournalContents(ReadWholeFile(backup.JournalPath()).value_or("")).segments.back().changes.size(), 1u);
  backup.RotateTempLog();
  const JournalContents after = ReadJournalContents(ReadWholeFile(backup.JournalPath()).value_or(""));
  ASSERT_EQ(after.segments.size(), 1u);
  EXPECT_TRUE(after.segments[0].changes.empty());
  EXPECT_EQ(after.segments[0].base, StateOfRecords(RecordsOf(doc.GetQsoList())));
}

TEST_F(BackupFixture, TheJournalGoesWithACleanEndAndAKilledRunsJournalStaysUntilRead) {
  // A journal left by a killed run: a backup that writes none leaves it for the start-up.
  dir.Write("journal_temp.jnl", JournalFrame(std::string(168, 'x')));
  { LogBackup idle(doc, clock, queue, dir.path()); }
  EXPECT_TRUE(FileExists(dir.File("journal_temp.jnl")));
  {
    LogBackup backup(doc, clock, queue, dir.path());
    backup.RecoverAtStart();
    backup.RecoveryTold();
    Add(1);
    backup.RotateTempLog();
    // The killed run's journal was read at the start; this run's holds no change once copied.
    EXPECT_TRUE(ReadJournal(ReadWholeFile(dir.File("journal_temp.jnl")).value_or("")).empty());
  }
  EXPECT_FALSE(FileExists(dir.File("journal_temp.jnl")));
}

// A start ended before the operator was told of what it recovered (killed at its first box, or
// closed at once): the killed run's journal is still there for the next start, at the head of
// this run's own, whatever this run copied meanwhile; once told, it goes.
TEST_F(BackupFixture, WhatAStartRecoveredStaysTillTheOperatorWasTold) {
  const std::string record = LogRecordBytes::RecordOf(TwoQsos().front());
  dir.Write("journal_temp.jnl", JournalIdentityFrame(dir.File("field.lg8")) + JournalBaseFrame(StateOfRecords({})) +
                                    JournalSpliceFrame(0, 0, {record}, StateOfRecords({record})));
  const auto callsOfFirstSegment = [&] {
    const JournalContents c = ReadJournalContents(ReadWholeFile(dir.File("journal_temp.jnl")).value_or(""));
    std::vector<std::string> calls;
    if (!c.segments.empty())
      for (const JournalSplice& change : c.segments.front().changes)
        for (const std::string& r : change.inserted) calls.push_back(QsoOfRecord(r)->GetCall());
    return calls;
  };
  std::string firstCopy;
  {
    LogBackup start(doc, clock, queue, dir.path());
    EXPECT_EQ(start.RecoverAtStart().runs, 1);
    EXPECT_EQ(start.Series(), "temp");  // the run goes on in its own series
    Add(1);
    start.RotateTempLog();
    EXPECT_EQ(callsOfFirstSegment(), std::vector<std::string>{"JA1ZZZ"});
    firstCopy = ReadWholeFile(start.TempCopyPath(0)).value_or("");
  }  // closed without telling
  EXPECT_EQ(callsOfFirstSegment(), std::vector<std::string>{"JA1ZZZ"});

  const auto copiesHolding = [&](const char* call) {
    std::vector<std::string> found;
    for (const DirEntry& e : ListFolder(dir.File("Backup"), "*_crash_*.lg8"))
      for (const CQsoData& q : SavedQsos(dir.File("Backup/" + e.name)).value_or(QsoList{}))
        if (std::string(q.GetCall()) == call) found.push_back(dir.File("Backup/" + e.name));
    return found;
  };
  const std::vector<std::string> first = copiesHolding("JA1ZZZ");
  ASSERT_EQ(first.size(), 1u);

  LogBackup next(doc, clock, queue, dir.path());
  const LogBackup::StartRecovery again = next.RecoverAtStart();
  EXPECT_EQ(again.runs, 1);
  // The killed run's copy is found again and named again, not made a second time.
  EXPECT_EQ(copiesHolding("JA1ZZZ"), first);
  EXPECT_TRUE(std::any_of(again.kept.begin(), again.kept.end(),
                          [&](const KeptCrashCopy& kept) { return kept.path == first.front(); }));
  next.RecoveryTold();
  EXPECT_TRUE(callsOfFirstSegment().empty());
  Add(2);
  next.Close();
  EXPECT_FALSE(FileExists(dir.File("journal_temp.jnl")));
  // Told once: a later start names nothing again.
  EXPECT_TRUE(ListFolder(dir.path(), "journal_temp.jnl*").empty());
  LogBackup later(doc, clock, queue, dir.path());
  EXPECT_TRUE(later.RecoverAtStart().kept.empty());
}

// The log a start reloads after a killed run is chosen by what the files hold, never by their
// times (a clock set back after a power cut): the crash copy of the log when the start kept
// one, else the log's own file only when it holds QSOs the latest-data copy lacks.
TEST_F(BackupFixture, TheLogToReopenIsChosenByContentNotByFileTimes) {
  const std::string named = dir.File("field.lg8"), latest = dir.File("latestdata.lg8");
  QsoList three(3), five(5);
  int n = 0;
  for (CQsoData& q : three) q.SetCall(("JA1B" + std::to_string(++n)).c_str());
  n = 0;
  for (CQsoData& q : five) q.SetCall(("JA1B" + std::to_string(++n)).c_str());
  const auto write = [&](const std::string& path, const QsoList& qsos, std::int64_t secondsAhead) {
    ASSERT_TRUE(WriteFileAtomic(path, *BuildLogFile(qsos, LogHeader{}, '8')));
    const timeval times[2] = {{time(nullptr) + secondsAhead, 0}, {time(nullptr) + secondsAhead, 0}};
    ASSERT_EQ(::utimes(path.c_str(), times), 0);
  };
  // The killed run: the log's three QSOs, then two more that only its journal holds.
  const auto killedRun = [&] {
    std::string journal = JournalIdentityFrame(named) + JournalBaseFrame(StateOfRecords(RecordsOf(three)));
    std::vector<std::string> records = RecordsOf(three);
    for (auto it = std::next(five.begin(), 3); it != five.end(); ++it) {
      const std::string r = LogRecordBytes::RecordOf(*it);
      records.push_back(r);
      journal += JournalSpliceFrame(static_cast<std::uint32_t>(records.size() - 1), 0, {r}, StateOfRecords(records));
    }
    dir.Write("journal_temp.jnl", journal);
  };
  const struct {
    const char* what;
    bool killed;
    int namedQsos, latestQsos;
    ReopenSource expected;
  } cases[] = {
      {"a crash copy kept, the log's file newer", true, 3, 3, ReopenSource::kCrashCopy},
      {"no run killed: the latest data", false, 5, 3, ReopenSource::kLatestData},
      {"killed, the log's file fuller", true, 5, 3, ReopenSource::kNamedLog},
      {"killed, the latest data as full, older", true, 3, 3, ReopenSource::kLatestData},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    dir.Write("journal_temp.jnl", "");
    ::unlink(dir.File("journal_temp.jnl").c_str());
    for (const DirEntry& e : ListFolder(dir.File("Backup"), "*.lg8")) ::unlink(dir.File("Backup/" + e.name).c_str());
    write(named, c.namedQsos == 5 ? five : three, 600);
    write(latest, c.latestQsos == 5 ? five : three, 0);
    if (c.killed && c.expected == ReopenSource::kCrashCopy) {
      killedRun();
    } else if (c.killed) {
      // A killed run that changed nothing: only its mark.
      dir.Write("journal_temp.jnl", JournalIdentityFrame(named) + JournalBaseFrame(StateOfRecords(RecordsOf(three))));
    }
    LogBackup backup(doc, clock, queue, dir.path());
    backup.RecoverAtStart();
    const LogBackup::ReopenChoice choice = backup.ChooseReopen(named, latest);
    EXPECT_EQ(choice.source, c.expected);
    if (c.expected == ReopenSource::kCrashCopy) EXPECT_EQ(QsosIn(choice.path), 5);
    backup.RecoveryTold();
  }
}

// FSMode only says whether a copy follows each QSO: the journal takes every append either way,
// before the append returns, and a clean end copies what no copy held, so the journal goes.
TEST_F(BackupFixture, EveryAppendIsJournaledWhetherACopyFollowsEachQsoOrNot) {
  for (const bool copyEachQso : {false, true}) {
    SCOPED_TRACE(copyEachQso);
    TempFolder folder;
    CQuelbrixDoc log{host, settings, box, dialog, clock, folder.path()};
    {
      LogBackup backup(log, clock, queue, folder.path());
      backup.SetCopyEachQso([copyEachQso] { return copyEachQso; });
      backup.RecoverAtStart();
      CQsoData q;
      q.SetCall("JA1FSM");
      log.AppendQso(q);
      EXPECT_EQ(ReadJournal(ReadWholeFile(backup.JournalPath()).value_or("")).size(), 1u);
      backup.QsoLogged();
      backup.WaitIdle();
      EXPECT_EQ(FileExists(backup.TempCopyPath(0)), copyEachQso);
      backup.Close();
    }
    EXPECT_FALSE(FileExists(folder.File("journal_temp.jnl")));
    EXPECT_EQ(QsosIn(folder.File("temp.lg8")), 1);
  }
}

// Whole-log changes (a re-check, a sort, an import) of a large log write the whole log to the
// journal each time: past a few MiB a copy starts and the journal starts anew from it, whether
// copies follow each QSO or not.
TEST_F(BackupFixture, AJournalGrownLargeStartsACopyAndANewJournal) {
  LogBackup backup(doc, clock, queue, dir.path());
  backup.SetCopyEachQso([] { return false; });
  backup.RecoverAtStart();
  QsoList big(12000);
  int n = 0;
  for (CQsoData& q : big) q.SetCall(("JA" + std::to_string(++n)).c_str());
  ASSERT_TRUE(doc.ReplaceLog(big, dir.File("big.lg8")));
  for (int round = 0; round < 8; ++round) {
    for (CQsoData& q : doc.GetQsoList()) q.SetRemarks(("round " + std::to_string(round)).c_str());
    doc.SetModifiedFlag(true);
    backup.WaitIdle();
    EXPECT_LT(SizeOf(backup.JournalPath()), 2 * static_cast<std::size_t>(LogBackup::kJournalCopyBytes)) << round;
  }
  EXPECT_EQ(QsosIn(backup.TempCopyPath(0)), 12000);
}

// A QSO whose journal append fails (a full disk) is told as soon as the GUI thread is free,
// waits in memory and goes into the journal with the next QSO; nothing is said again while it
// waits, and nothing when it is on the disk before the notice is shown.
TEST_F(BackupFixture, AQsoTheJournalCouldNotTakeWaitsForTheNextAppend) {
  // The disk is full; later the journal fits, the copies don't (read by the copies' worker too,
  // and by the keeper's end).
  std::atomic<bool> roomForTheJournal{false};
  LogBackup backup(doc, clock, queue, dir.path());
  backup.RecoverAtStart();
  backup.SetWriteFault([&](bool journal, int) { return journal && roomForTheJournal ? 0 : ENOSPC; });
  std::vector<std::string> journaled;  // the calls in the journal at each journaled step
  backup.SetStepHook([&](LogBackup::Step step, int) {
    if (step != LogBackup::Step::kJournaled) return;
    std::string calls;
    for (const CQsoData& q : ReadJournal(ReadWholeFile(backup.JournalPath()).value_or(""))) calls += std::string(" ") + q.GetCall();
    journaled.push_back(calls);
  });
  Add(1);
  EXPECT_FALSE(backup.JournalNewQsos());
  EXPECT_EQ(backup.QsosNotOnDisk(), 1u);
  backup.WaitIdle();  // the copy started for it fails too: one message says both
  EXPECT_EQ(queue.Pump(), 1);
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(Cp932ToUtf8(box.shown()[0].text),
            "ジャーナル " + backup.JournalPath() +
                " に書き込めません (ディスクがいっぱいです。空き容量を確かめてください)\r"
                "temporary fileが開けません (空き容量がありません)\rディスクに保存されていないQSOが 1 件あります。"
                "次のQSOの登録で再び書き込みます。");
  EXPECT_EQ(backup.QsosNotOnDisk(), 1u);
  EXPECT_FALSE(FileExists(dir.File("temp.lg8")));

  roomForTheJournal = true;  // the next QSO takes the waiting one along
  Add(2);
  EXPECT_TRUE(backup.JournalNewQsos());
  EXPECT_EQ(backup.QsosNotOnDisk(), 0u);
  EXPECT_EQ(journaled, std::vector<std::string>{" JA1A1 JA1A2"});

  // Full again for one append only: on the disk with the retry before the notice comes up.
  roomForTheJournal = false;
  Add(3);
  EXPECT_FALSE(backup.JournalNewQsos());
  roomForTheJournal = true;
  EXPECT_TRUE(backup.JournalNewQsos());
  backup.WaitIdle();
  queue.Pump();
  EXPECT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(journaled.back(), " JA1A1 JA1A2 JA1A3");
}

// The journal failing (a full disk) when another log is opened: nothing waits, so nothing is
// said, but a copy of the log open now is made at once, so that a killed run's recovery knows
// which log the run went on with. A change of the log left that waits for the journal stays
// waiting though the copy of the new log works: it goes to the journal with the next append.
TEST_F(BackupFixture, ALogOpenedWhileTheJournalFailsIsToldOfByACopy) {
  ASSERT_TRUE(WriteFileAtomic(dir.File("b.lg8"), *BuildLogFile(TwoQsos(), LogHeader{}, '8')));
  ASSERT_TRUE(WriteFileAtomic(dir.File("c.lg8"), *BuildLogFile(QsoList(1), LogHeader{}, '8')));
  std::atomic<bool> journalFull{true}, copiesFail{false};  // outlive the keeper that reads them
  LogBackup backup(doc, clock, queue, dir.path());
  backup.RecoverAtStart();
  backup.SetWriteFault([&](bool journal, int) { return (journal ? journalFull.load() : copiesFail.load()) ? ENOSPC : 0; });
  backup.SetStepHook([&](LogBackup::Step step, int) {
    if (step == LogBackup::Step::kPublished) journalFull = false;  // room again before the journal restarts
  });
  ASSERT_TRUE(doc.LoadLogFile(dir.File("b.lg8"), false));
  backup.WaitIdle();
  EXPECT_EQ(QsosOfCopy(0), 2u);
  EXPECT_EQ(backup.QsosNotOnDisk(), 0u);
  EXPECT_EQ(queue.Pump(), 0);

  // A QSO of b on no disk, then c opened: the copy of c does not stand for b's QSO.
  journalFull = true;
  copiesFail = true;
  Add(1);
  EXPECT_FALSE(backup.JournalNewQsos());
  backup.WaitIdle();
  copiesFail = false;
  ASSERT_TRUE(doc.LoadLogFile(dir.File("c.lg8"), false));
  backup.WaitIdle();
  EXPECT_EQ(QsosOfCopy(0), 1u);
  EXPECT_EQ(backup.QsosNotOnDisk(), 1u);
  Add(2);
  EXPECT_TRUE(backup.JournalNewQsos());
  const JournalContents journal = ReadJournalContents(ReadWholeFile(backup.JournalPath()).value_or(""));
  bool underB = false;
  for (const JournalSegment& segment : journal.segments)
    for (const JournalSplice& change : segment.changes)
      for (const std::string& record : change.inserted)
        if (const auto q = QsoOfRecord(record); q && std::string(q->GetCall()) == "JA1A1")
          underB = underB || segment.logPath == dir.File("b.lg8");
  EXPECT_TRUE(underB);
}

// Something else than a file at the journal's path (a folder here) is left as it is and named
// at the start; the run takes a series of its own, so no QSO goes without a journal.
TEST_F(BackupFixture, AJournalPathThatIsNoFileIsNamedAndTheRunTakesAnotherSeries) {
  ASSERT_TRUE(MakeFolder(dir.File("journal_temp.jnl")));
  LogBackup backup(doc, clock, queue, dir.path());
  const LogBackup::StartRecovery start = backup.RecoverAtStart();
  ASSERT_EQ(start.notes.size(), 1u);
  EXPECT_NE(start.notes[0].find(dir.File("journal_temp.jnl") + " を読まずに残しました"), std::string::npos);
  EXPECT_EQ(backup.Series(), "temp1");
  Add(1);
  EXPECT_TRUE(backup.JournalNewQsos());
  backup.RotateTempLog();
  EXPECT_EQ(queue.Pump(), 0);  // nothing more to say
  EXPECT_TRUE(IsDirectory(dir.File("journal_temp.jnl")));
  EXPECT_EQ(QsosIn(dir.File("temp1.lg8")), 1);
}

// Every series held by live runs: this run writes into none of them (their copies and journals
// are theirs) and says so at the start.
TEST_F(BackupFixture, ARunThatFindsEverySeriesHeldWritesIntoNone) {
  std::vector<std::unique_ptr<RunSeries>> held;
  for (const std::string& name : RunSeries::Names()) held.push_back(RunSeries::TryLock(dir.path(), name));
  ASSERT_TRUE(WriteFileAtomic(dir.File("temp.lg8"), "another run's copy"));
  LogBackup backup(doc, clock, queue, dir.path());
  const LogBackup::StartRecovery start = backup.RecoverAtStart();
  EXPECT_TRUE(start.notes.empty());
  ASSERT_EQ(start.runNotes.size(), 1u);
  EXPECT_NE(start.runNotes[0].find("すべて使用中"), std::string::npos);
  Add(1);
  backup.RotateTempLog();
  EXPECT_EQ(ReadWholeFile(dir.File("temp.lg8")), "another run's copy");
  EXPECT_FALSE(FileExists(dir.File("journal_temp.jnl")));
}

// The journal names the log its QSOs belong to, from its first frame; a log saved under
// another name is named again.
TEST_F(BackupFixture, TheJournalNamesItsLog) {
  LogBackup backup(doc, clock, queue, dir.path());
  backup.RecoverAtStart();
  doc.SetPathName(dir.File("a.lg8"), false);
  std::vector<std::string> seen;
  backup.SetStepHook([&](LogBackup::Step step, int) {
    if (step != LogBackup::Step::kJournaled) return;
    const JournalContents read = ReadJournalContents(ReadWholeFile(backup.JournalPath()).value_or(""));
    seen.push_back(read.logPath + " " + std::to_string(read.qsos.size()));
  });
  backup.SetWriteFault([](bool journal, int) { return journal ? 0 : ENOSPC; });  // the journal is kept
  Add(1);
  backup.RotateTempLog();
  doc.SetPathName(dir.File("b.lg8"), false);
  Add(2);
  backup.RotateTempLog();
  Add(3);
  backup.RotateTempLog();
  EXPECT_EQ(seen, (std::vector<std::string>{dir.File("a.lg8") + " 1", dir.File("b.lg8") + " 2", dir.File("b.lg8") + " 3"}));
}

TEST_F(BackupFixture, AFailedCopyIsShownOnTheGuiThread) {
  LogBackup backup(doc, clock, queue, dir.File("no/such/folder"));
  backup.RecoverAtStart();
  Add(1);
  backup.RotateTempLog();
  EXPECT_TRUE(box.shown().empty());  // nothing shown from the worker
  // The journal in that folder failed first: the QSO is on no disk, said once with both causes.
  EXPECT_EQ(queue.Pump(), 1);
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_NE(Cp932ToUtf8(box.shown()[0].text).find("temporary fileが開けません (フォルダーまたはファイルが見つかりません)"),
            std::string::npos);
  EXPECT_EQ(host.beeps, 1);
}

TEST_F(BackupFixture, TooLongALogGetsNoCopy) {
  LogBackup backup(doc, clock, queue, dir.path());
  backup.RecoverAtStart();
  Add(1);
  CQsoData q = doc.GetQsoList().front();
  while (doc.GetQsoList().size() <= kMaxLogQsos) doc.GetQsoList().push_back(q);
  backup.RotateTempLog();
  EXPECT_FALSE(FileExists(dir.File("temp.lg8")));
  EXPECT_EQ(box.shown().size(), 1u);
}

TEST_F(BackupFixture, ExitBackupOfAnUntitledLog) {
  LogBackup backup(doc, clock, queue, dir.path());
  backup.RecoverAtStart();
  EXPECT_TRUE(backup.BackupLogOnExit());
  EXPECT_FALSE(FileExists(dir.File("Backup")));  // empty log: nothing
  Add(1);
  EXPECT_TRUE(backup.BackupLogOnExit());
  EXPECT_EQ(SizeOf(dir.File("Backup/quelbr_20240305180700.lg8")), LogSize(1));
  settings.WriteInt("CurrentData", "BackupFileMode", 0);
  clock.AdvanceMs(1000);
  backup.BackupLogOnExit();
  EXPECT_EQ(ListFolder(dir.File("Backup")).size(), 1u);
}

TEST_F(BackupFixture, OldExitBackupsAreRemovedByAgeAndNothingElse) {
  LogBackup backup(doc, clock, queue, dir.path());
  backup.RecoverAtStart();
  MakeFolder(dir.File("Backup"));
  const std::int64_t day = 86400;
  // Only the names the exit backup writes (<title>_<14 digits>.lg8) age away.
  struct Case { const char* name; std::int64_t age; bool stays; };
  const Case cases[] = {
      {"field_20240105180700.lg8", 59 * day + 23 * 3600, true},  // not 60 days old yet
      {"field_20240104180700.lg8", 60 * day, false},
      {"my_log_20231201120000.lg8", 90 * day, false},  // a title with '_' of its own
      {"old.lg8", 60 * day, true},                     // a log the operator saved there
      {"field_2023.lg8", 400 * day, true},
      {"field20231201120000.lg8", 400 * day, true},
      {"field_2023120112000x.lg8", 400 * day, true},
      {"field_crash_20231201-1200.lg8", 400 * day, true},
      {"old.txt", 90 * day, true},
  };
  for (const Case& c : cases) Touch(dir.File(std::string("Backup/") + c.name), kNow - c.age);
  Add(1);
  ASSERT_TRUE(backup.BackupLogOnExit());
  for (const Case& c : cases) EXPECT_EQ(FileExists(dir.File(std::string("Backup/") + c.name)), c.stays) << c.name;
  const std::size_t others = ListFolder(dir.File("Backup"), "*.lg8").size() - 1;

  // DELDAY 1 removes every exit backup a day old, never the one just written; 0 is outside the
  // page's 1-999 and reads as 60 days, so a stray 0 does not wipe the folder.
  const std::string first = dir.File("Backup/quelbr_20240305180700.lg8");
  ASSERT_TRUE(FileExists(first));
  struct timeval times[2] = {{static_cast<time_t>(kNow - day), 0}, {static_cast<time_t>(kNow - day), 0}};
  ASSERT_EQ(::utimes(first.c_str(), times), 0);
  settings.WriteInt("CurrentData", "DELDAY", 0);
  clock.AdvanceMs(1000);
  ASSERT_TRUE(backup.BackupLogOnExit());
  EXPECT_EQ(ListFolder(dir.File("Backup"), "*.lg8").size(), others + 2);
  settings.WriteInt("CurrentData", "DELDAY", 1);
  clock.AdvanceMs(1000);
  ASSERT_TRUE(backup.BackupLogOnExit());
  EXPECT_FALSE(FileExists(first));
  EXPECT_FALSE(FileExists(dir.File("Backup/field_20240105180700.lg8")));
  EXPECT_TRUE(FileExists(dir.File("Backup/quelbr_20240305180702.lg8")));
  EXPECT_TRUE(FileExists(dir.File("Backup/old.lg8")));
  // The young exit backup went as well; the two newer ones stay.
  EXPECT_EQ(ListFolder(dir.File("Backup"), "*.lg8").size(), others - 1 + 2);
}

TEST_F(BackupFixture, AssignedBackupFolderIsNeverCleaned) {
  LogBackup backup(doc, clock, queue, dir.path());
  backup.RecoverAtStart();
  MakeFolder(dir.File("elsewhere/Backup"));
  Touch(dir.File("elsewhere/Backup/ancient.lg8"), kNow - 400 * 86400);
  settings.WriteInt("CurrentData", "BACKUPPATH_ASSIGN", 1);
  settings.WriteString("CurrentData", "BACKUPPATH", dir.File("elsewhere") + "/");
  doc.SetPathName(dir.File("field.lg8"), false);
  Add(1);
  ASSERT_TRUE(backup.BackupLogOnExit());
  EXPECT_TRUE(FileExists(dir.File("elsewhere/Backup/field_20240305180700.lg8")));
  EXPECT_TRUE(FileExists(dir.File("elsewhere/Backup/ancient.lg8")));
}

TEST_F(BackupFixture, LatestDataPathFollowsTheSettingsFile) {
  LogBackup backup(doc, clock, queue, dir.path());
  backup.RecoverAtStart();
  struct Case { const char* ini; const char* latest; };
  const Case cases[] = {{"quelbrix.ini", "latestdata.lg8"},
                        {"QUELBRIX1.INI", "latestdata1.lg8"},
                        {"contest.ini", "latestdata_contest.lg8"}};
  for (const auto& c : cases) {
    settings.SetPath(dir.File(c.ini));
    EXPECT_EQ(backup.GetLatestDataPath(), dir.File(c.latest)) << c.ini;
  }
  Add(1);
  EXPECT_TRUE(backup.SaveLatestData());
  EXPECT_FALSE(FileExists(dir.File("latestdata_contest.lg8")));  // QSOdata24h is off
  settings.WriteInt("CurrentData", "QSOdata24h", 1);
  EXPECT_TRUE(backup.SaveLatestData());
  EXPECT_EQ(SizeOf(dir.File("latestdata_contest.lg8")), LogSize(1));
}

// A settings backup restored at exit speaks of another log than latest data holds: the keeper
// removes its own instance's latest data, nothing else.
TEST_F(BackupFixture, ARestoredSettingsFileDropsThisInstancesLatestDataOnly) {
  LogBackup backup(doc, clock, queue, dir.path());
  backup.RecoverAtStart();
  backup.SettingsFileRestored();  // none there: nothing to do
  settings.WriteInt("CurrentData", "QSOdata24h", 1);
  Add(1);
  backup.RotateTempLog();
  ASSERT_TRUE(backup.SaveLatestData());
  ASSERT_TRUE(WriteFileAtomic(dir.File("latestdata1.lg8"), *ReadWholeFile(dir.File("latestdata.lg8"))));

  backup.SettingsFileRestored();

  EXPECT_FALSE(FileExists(dir.File("latestdata.lg8")));
  EXPECT_TRUE(FileExists(dir.File("latestdata1.lg8")));  // the second instance's
  EXPECT_EQ(SizeOf(dir.File("temp.lg8")), LogSize(1));
  EXPECT_TRUE(FileExists(backup.JournalPath()));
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
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(BackupFixture, AFailedWriteLeavesEveryCopyAsItWasAndIsReportedEachTime) {
  for (int i = 0; i < 10; ++i) ASSERT_EQ(LogBackup::RotateFiles(dir.path(), "copy " + std::to_string(i)), "");
  const auto before = CopiesIn(dir);
  const auto namesBefore = NamesIn(dir);
  struct Case { const char* what; LogBackup::CopyWriter writer; };
  const Case cases[] = {
      {"nothing written (no space for the file)", [](const std::string&, std::string_view) { return false; }},
      {"half written, then the disk is full",
       [](const std::string& path, std::string_view data) {
         WriteNewFile(path, data.substr(0, data.size() / 2));
         return false;
       }},
  };
  for (const Case& c : cases) {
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
  const std::optional<std::string> staged = LogBackup::StageTempCopy(dir.path(), "temp", "copy 10");
  ASSERT_TRUE(staged.has_value());
  LogBackup::ShiftTempCopies(dir.path(), "temp");
  // Killed here: the newest copy is still the previous one, and it was moved on as well.
  EXPECT_EQ(ReadWholeFile(dir.File("temp.lg8")), "copy 9");
  EXPECT_EQ(ReadWholeFile(dir.File("temp-1.lg8")), "copy 9");
  EXPECT_EQ(ReadWholeFile(dir.File("temp-9.lg8")), "copy 1");
  EXPECT_EQ(ReadWholeFile(*staged), "copy 10");  // whole, for the next start to find
  EXPECT_EQ(LeftoverWriterPid(FileNameOf(*staged)), static_cast<long>(::getpid()));

  ASSERT_TRUE(LogBackup::PublishTempCopy(dir.path(), "temp", *staged));
  EXPECT_EQ(ReadWholeFile(dir.File("temp.lg8")), "copy 10");
  EXPECT_EQ(ReadWholeFile(dir.File("temp-1.lg8")), "copy 9");  // a name of its own now
  EXPECT_EQ(NamesIn(dir).size(), 10u);
}

TEST_F(BackupFixture, TheSecondInstanceRotatesItsOwnSeries) {
  LogBackup first(doc, clock, queue, dir.path());
  IniStore secondSettings{dir.File("quelbrix1.ini")};
  CQuelbrixDoc secondDoc{host, secondSettings, box, dialog, clock, dir.path()};
  LogBackup second(secondDoc, clock, queue, dir.path());
  first.RecoverAtStart();
  second.RecoverAtStart();
  EXPECT_EQ(first.Series(), "temp");
  EXPECT_EQ(second.Series(), "temp1");
  EXPECT_EQ(second.TempCopyPath(3), dir.File("temp1-3.lg8"));

  Add(1);
  first.RotateTempLog();
  const auto firstCopy = ReadWholeFile(dir.File("temp.lg8"));
  CQsoData q;
  q.SetCall("JA2B");
  for (int i = 0; i < 11; ++i) {
    secondDoc.AppendQso(q);
    second.RotateTempLog();
  }
  EXPECT_EQ(ReadWholeFile(dir.File("temp.lg8")), firstCopy);
  EXPECT_EQ(ListFolder(dir.path(), "temp-*").size(), 0u);
  EXPECT_EQ(SizeOf(dir.File("temp1.lg8")), LogSize(11));
  EXPECT_EQ(SizeOf(dir.File("temp1-9.lg8")), LogSize(2));
  EXPECT_EQ(queue.Pump(), 0);
}

}  // namespace
}  // namespace qbx

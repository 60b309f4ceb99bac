// The recovery of journals built frame by frame in the test, one of their frames damaged as a
// flipped bit on the disk would damage it: what can be placed by the states the frames carry
// comes back in place, what cannot is kept apart and said, no log gets another log's QSOs, and
// journals made to hold the start (thousands of segments, megabytes of one frame repeated)
// make a bounded number of files and a short note.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/LogFile.h"
#include "app/LogRecordBytes.h"
#include "keeper/CrashRecovery.h"
#include "keeper/LogJournal.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "support/SavedLog.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

constexpr std::int64_t kNow = 1709629620;  // 2024-03-05 18:07:00 JST

std::string Record(const std::string& call, const char* rcvd = "59913") {
  CQsoData q;
  q.SetCall(call.c_str());
  q.SetRcvd(rcvd);
  return LogRecordBytes::RecordOf(q);
}

std::string CallOf(const std::string& record) {
  const std::optional<CQsoData> q = QsoOfRecord(record);
  return q ? std::string(q->GetCall()) + "/" + q->GetRcvd() : "?";
}

std::vector<std::string> Calls(const std::optional<QsoList>& qsos) {
  std::vector<std::string> calls;
  if (qsos)
    for (const CQsoData& q : *qsos) calls.push_back(std::string(q.GetCall()) + "/" + q.GetRcvd());
  return calls;
}

// A run's journal, frame by frame, written as the keeper writes it: each change with the state
// it leaves the log in.
struct RunJournal {
  std::vector<std::string> frames;
  std::vector<std::string> log;  // the log as the run has it

  void Open(const std::string& path, std::vector<std::string> records) {
    log = std::move(records);
    frames.push_back(JournalIdentityFrame(path));
    frames.push_back(JournalBaseFrame(StateOfRecords(log)));
  }
  void SaveAs(const std::string& path) { frames.push_back(JournalIdentityFrame(path)); }
  void Splice(std::size_t at, std::size_t removed, const std::vector<std::string>& inserted) {
    log.erase(log.begin() + static_cast<std::ptrdiff_t>(at), log.begin() + static_cast<std::ptrdiff_t>(at + removed));
    log.insert(log.begin() + static_cast<std::ptrdiff_t>(at), inserted.begin(), inserted.end());
    frames.push_back(JournalSpliceFrame(static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(removed), inserted,
                                        StateOfRecords(log)));
  }
  void Log(const std::string& call) { Splice(log.size(), 0, {Record(call)}); }
  void TakeBack() { Splice(log.size() - 1, 1, {}); }
  void Edit(std::size_t at, const char* rcvd) {
    Splice(at, 1, {Record(CallOf(log[at]).substr(0, CallOf(log[at]).find('/')), rcvd)});
  }
  // A bit of the frame's bytes flipped, as the disk damaged it.
  void DamageLast() { frames.back()[frames.back().size() / 2] ^= 0x20; }
  std::string Bytes() const {
    std::string bytes;
    for (const std::string& f : frames) bytes += f;
    return bytes;
  }
};

struct DamagedJournal : ::testing::Test {
  TempFolder folder;
  RecoveryPlaces Places() const { return {folder.path(), folder.File("Backup"), LocalFields(kNow)}; }
  void WriteLog(const char* name, const std::vector<std::string>& calls) {
    QsoList qsos;
    for (const std::string& c : calls) {
      qsos.emplace_back();
      qsos.back().SetCall(c.c_str());
      qsos.back().SetRcvd("59913");
    }
    ASSERT_TRUE(WriteFileAtomic(folder.File(name), *BuildLogFile(qsos, LogHeader{}, '8')));
  }
  std::vector<std::string> Records(const std::vector<std::string>& calls) {
    std::vector<std::string> records;
    for (const std::string& c : calls) records.push_back(Record(c));
    return records;
  }
  SeriesRecovery Recover(const std::string& journal) {
    EXPECT_TRUE(WriteFileAtomic(folder.File(JournalName("temp")), journal));
    return RecoverSeries(Places(), "temp");
  }
  // The crash copies by name, each with its QSOs.
  std::map<std::string, std::vector<std::string>> CrashCopies() const {
    std::map<std::string, std::vector<std::string>> copies;
    for (const std::string& where : {folder.File("Backup"), folder.path()})
      for (const DirEntry& e : ListFolder(where, "*_crash_*.lg8"))
        copies[e.name] = Calls(SavedQsos(JoinPath(where, e.name)));
    return copies;
  }
  static std::string Said(const SeriesRecovery& r) {
    std::string said;
    for (const std::string& note : r.notes) said += note + "\n";
    return said;
  }
};

// One log, a few changes, one of them damaged (the copies failing, so only the journal holds
// them). What follows the damaged change is placed where its state shows it goes; the log comes
// back as the run had it without the damaged change, never with a change put on a state it was
// not made for; when the damaged change cannot be worked out from the states, the log comes back
// in a whole file as the run had it just before the damaged change (every intact change before
// it placed), what was placed after it is a partial copy, the note says a change could not be
// placed and the journal stays.
struct Damage {
  const char* what;
  std::function<void(RunJournal&)> run;  // after a.lg8 [JA0PRE] is opened
  std::vector<std::string> back;         // the log as it comes back: a whole crash copy of a
  std::vector<std::string> partial;      // a copy of a told of as partial: placed after the damage
  std::vector<std::string> apart;        // QSOs of changes that could not be placed, kept apart
  std::vector<std::string> unknown;      // a copy under the series' name: a log of unknown name
  bool placed;                           // every change placed (the journal may go)
};
void PrintTo(const Damage& d, std::ostream* os) { *os << d.what; }
struct DamagedJournalChanges : DamagedJournal, ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedJournalChanges, WhatTheStatesPlaceComesBackInPlaceAndTheRestApart) {
  const Damage& c = GetParam();
  WriteLog("a.lg8", {"JA0PRE"});
  RunJournal run;
  run.Open(folder.File("a.lg8"), Records({"JA0PRE"}));
  c.run(run);
  const SeriesRecovery r = Recover(run.Bytes());
  const std::string said = Said(r);
  std::vector<std::string> whole, partial, apart, unknown;
  for (const KeptCrashCopy& kept : r.kept) {
    const std::string name = FileNameOf(kept.path);
    const std::vector<std::string> calls = Calls(SavedQsos(kept.path));
    if (name.rfind("temp_crash_", 0) == 0) {
      unknown = calls;
    } else {
      ASSERT_EQ(name.rfind("a_crash_", 0), 0u) << name;
      EXPECT_TRUE(whole.empty() || kept.partial) << name << "\n" << said;
      (!kept.partial ? whole : calls.size() > 0 && calls.front() == "JA0PRE/59913" ? partial : apart) = calls;
    }
  }
  EXPECT_EQ(CrashCopies().size(), r.kept.size()) << "a crash copy not told of\n" << said;
  EXPECT_EQ(whole, c.back) << said;
  EXPECT_EQ(partial, c.partial) << said;
  EXPECT_EQ(apart, c.apart) << said;
  EXPECT_EQ(unknown, c.unknown) << said;
  // What could not be placed stays in a copy of the journal itself; the journal may go.
  EXPECT_TRUE(r.done) << said;
  EXPECT_EQ(ListFolder(folder.File("Backup"), "temp_crash_*.jnl").size(), c.placed ? 0u : 1u) << said;
  EXPECT_EQ(said.find("を置けませんでした") != std::string::npos, !c.placed) << said;
  EXPECT_NE(said.find("読み飛ばしました"), std::string::npos) << said;
  ASSERT_FALSE(r.logs.empty());
  EXPECT_EQ(r.logs.front().logPath, folder.File("a.lg8"));
  // The start reopens the log from the whole file the recovery names.
  EXPECT_FALSE(r.logs.front().partial) << said;
  EXPECT_EQ(Calls(SavedQsos(r.logs.front().holder)), c.back) << said;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedJournalChanges,
    ::testing::Values(Damage{"TheSecondOfFourQsos",
                             [](RunJournal& r) {
                               r.Log("JA1AAA");
                               r.Log("JA1BBB");
                               r.DamageLast();
                               r.Log("JA1CCC");
                               r.Log("JA1DDD");
                             },
                             {"JA0PRE/59913", "JA1AAA/59913"},
                             {"JA0PRE/59913", "JA1AAA/59913", "JA1CCC/59913", "JA1DDD/59913"},
                             {},
                             {},
                             false},
                      Damage{"ATakeBackFollowedByAQso",  // the state of the next change shows what was taken back
                             [](RunJournal& r) {
                               r.Log("JA1AAA");
                               r.Log("JA1BBB");
                               r.TakeBack();
                               r.DamageLast();
                               r.Log("JA1CCC");
                             },
                             {"JA0PRE/59913", "JA1AAA/59913", "JA1CCC/59913"},
                             {},
                             {},
                             {},
                             true},
                      Damage{"ADeletionInTheMiddleFollowedByAQso",
                             [](RunJournal& r) {
                               r.Log("JA1AAA");
                               r.Log("JA1BBB");
                               r.Log("JA1CCC");
                               r.Splice(2, 1, {});  // JA1BBB deleted from the list
                               r.DamageLast();
                               r.Log("JA1DDD");
                             },
                             {"JA0PRE/59913", "JA1AAA/59913", "JA1CCC/59913", "JA1DDD/59913"},
                             {},
                             {},
                             {},
                             true},
                      Damage{"ATakeBackAsTheLastChange",  // nothing after it tells: it comes back, and the note says so
                             [](RunJournal& r) {
                               r.Log("JA1AAA");
                               r.Log("JA1BBB");
                               r.TakeBack();
                               r.DamageLast();
                             },
                             {"JA0PRE/59913", "JA1AAA/59913", "JA1BBB/59913"},
                             {},
                             {},
                             {},
                             false},
                      Damage{"AnEditThenNewQsosTheirEditsAndTakeBacks",
                             [](RunJournal& r) {
                               r.Log("JA1AAA");
                               r.Log("JA1BBB");
                               r.Edit(1, "59901");
                               r.DamageLast();
                               r.Log("JA1CCC");
                               r.Edit(3, "59902");
                               r.Log("JA1DDD");
                               r.Log("JA1EEE");
                               r.TakeBack();
                             },
                             {"JA0PRE/59913", "JA1AAA/59913", "JA1BBB/59913"},
                             {"JA0PRE/59913", "JA1AAA/59913", "JA1BBB/59913", "JA1CCC/59902", "JA1DDD/59913"},
                             {},
                             {},
                             false},
                      Damage{"AnEditOfAnEarlierQsoAfterIt",  // its place among the records before is not known
                             [](RunJournal& r) {
                               r.Log("JA1AAA");
                               r.Log("JA1BBB");
                               r.DamageLast();
                               r.Edit(1, "59904");
                               r.Log("JA1CCC");
                             },
                             {"JA0PRE/59913", "JA1AAA/59913"},
                             {"JA0PRE/59913", "JA1AAA/59913", "JA1CCC/59913"},
                             {"JA1AAA/59904"},
                             {},
                             false},
                      Damage{"AnEditAndATakeBackBeforeItThenAnEditOfAnEarlierQso",  // both placed, the log back before it
                             [](RunJournal& r) {
                               r.Log("JA1AAA");
                               r.Log("JA1BBB");
                               r.Edit(1, "59901");
                               r.TakeBack();
                               r.Log("JA1CCC");
                               r.DamageLast();
                               r.Edit(1, "59904");
                               r.Log("JA1DDD");
                             },
                             {"JA0PRE/59913", "JA1AAA/59901"},
                             {"JA0PRE/59913", "JA1AAA/59901", "JA1DDD/59913"},
                             {"JA1AAA/59904"},
                             {},
                             false},
                      Damage{"ALaterChangeOfTheWholeLog",  // a sort: the log is known again
                             [](RunJournal& r) {
                               r.Log("JA1BBB");
                               r.Log("JA1AAA");
                               r.DamageLast();
                               r.Log("JA1CCC");
                               std::vector<std::string> sorted = r.log;
                               std::sort(sorted.begin(), sorted.end());
                               r.Splice(0, r.log.size(), sorted);
                             },
                             {"JA0PRE/59913", "JA1AAA/59913", "JA1BBB/59913", "JA1CCC/59913"},
                             {},
                             {},
                             {},
                             true},
                      Damage{"TheBaseFrame",  // the first change shows it was made for the log's file
               [](RunJournal& r) {
                 r.frames[1][r.frames[1].size() / 2] ^= 0x20;
                 r.Log("JA1AAA");
                 r.Log("JA1BBB");
               },
               {"JA0PRE/59913", "JA1AAA/59913", "JA1BBB/59913"},
               {},
               {},
               {},
               true},
        Damage{"BytesThatMayHaveHeldAnotherLogsFrames",  // zeros over two frames
                             [](RunJournal& r) {
                               r.Log("JA1AAA");
                               r.Log("JA1BBB");
                               const std::size_t two = r.frames.back().size() * 2;
                               r.frames.back().assign(two, '\0');
                               r.Log("JA1CCC");
                               r.Log("JA1DDD");
                             },
                             {"JA0PRE/59913", "JA1AAA/59913"},
                             {},
                             {},
                             {"JA1CCC/59913", "JA1DDD/59913"},
                             false}),
    [](const auto& info) { return std::string(info.param.what); });

// A damaged identity frame: the segment after it is a log of unknown name, kept under the
// series' name, never under the log of the segment before it.
TEST_F(DamagedJournal, ASegmentWhoseIdentityIsDamagedIsALogOfUnknownName) {
  WriteLog("a.lg8", {"JA0PRE"});
  WriteLog("b.lg8", {"JH0PRE"});
  struct Case {
    const char* what;
    bool saveAs;  // the damaged identity renamed a (a Save As), else it opened b
    std::vector<std::string> a;
    std::vector<std::string> unknown;
    // The run's temporary copy and the latest-data copy hold the unknown log's last state: they
    // are overwritten or rotated away, so they keep nothing.
    bool inCopies = false;
  };
  const Case cases[] = {
      {"another log opened", false, {"JA0PRE/59913", "JA1AAA/59913"}, {"JH0PRE/59913", "JH1BBB/59913"}},
      {"the log saved as another", true, {}, {"JA0PRE/59913", "JA1AAA/59913", "JH1BBB/59913"}},
      {"another log opened, its last state in the temporary copies only", false,
       {"JA0PRE/59913", "JA1AAA/59913"}, {"JH0PRE/59913", "JH1BBB/59913"}, true},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(folder.File("Backup"));
    for (const char* copy : {"temp.lg8", "latestdata.lg8"}) {
      std::filesystem::remove(folder.File(copy));
      if (c.inCopies) WriteLog(copy, {"JH0PRE", "JH1BBB"});
    }
    RunJournal run;
    run.Open(folder.File("a.lg8"), Records({"JA0PRE"}));
    run.Log("JA1AAA");
    if (c.saveAs) {
      run.SaveAs(folder.File("b.lg8"));
    } else {
      run.Open(folder.File("b.lg8"), Records({"JH0PRE"}));
      run.frames.pop_back();  // (the base goes after the damaged identity)
    }
    run.DamageLast();
    if (!c.saveAs) run.frames.push_back(JournalBaseFrame(StateOfRecords(Records({"JH0PRE"}))));
    run.Log("JH1BBB");
    const SeriesRecovery r = Recover(run.Bytes());
    std::vector<std::string> a, unknown;
    for (const auto& [name, calls] : CrashCopies()) {
      if (name.rfind("a_crash_", 0) == 0)
        a = calls;
      else if (name.rfind("temp_crash_", 0) == 0)
        unknown = calls;
      else
        ADD_FAILURE() << c.what << ": " << name;
    }
    EXPECT_EQ(a, c.a) << c.what << "\n" << Said(r);
    EXPECT_EQ(unknown, c.unknown) << c.what << "\n" << Said(r);
    ASSERT_FALSE(r.logs.empty()) << c.what;
    EXPECT_TRUE(r.logs.back().unknown) << c.what;
    EXPECT_EQ(r.logs.back().logPath, "temp") << c.what;
    EXPECT_EQ(FileNameOf(r.logs.back().holder).rfind("temp_crash_", 0), 0u) << c.what;
  }
}

// A start killed after its recovery made a crash copy and before it told of it: the next start
// names that copy again even when it comes to other copies itself (the journal damaged since).
TEST_F(DamagedJournal, ACopyAKilledStartMadeIsNamedByTheNextStart) {
  WriteLog("a.lg8", {"JA0PRE"});
  RunJournal run;
  run.Open(folder.File("a.lg8"), Records({"JA0PRE"}));
  run.Log("JA1AAA");
  run.Log("JA1BBB");
  const SeriesRecovery killed = Recover(run.Bytes());
  ASSERT_EQ(killed.kept.size(), 1u) << Said(killed);
  const std::string first = killed.kept.front().path;
  run.DamageLast();
  const SeriesRecovery next = Recover(run.Bytes());
  bool named = false;
  for (const KeptCrashCopy& kept : next.kept) named = named || (kept.path == first && !kept.partial);
  EXPECT_TRUE(named) << first << "\n" << Said(next);
  EXPECT_EQ(CrashCopies().size(), next.kept.size()) << Said(next);
}

// Journals made to hold the start, or a run of starts killed one after another: the recovery
// reads them in time linear in their size (the benchmark measures it), makes a bounded number
// of files and says in a few lines what it set aside.
TEST_F(DamagedJournal, JournalsOfThousandsOfSegmentsOrRepeatedFramesMakeFewFilesAndAShortNote) {
  WriteLog("a.lg8", {"JA0PRE"});
  struct Case {
    const char* what;
    std::function<std::string()> journal;
    std::vector<std::string> last;  // the log as the run left it
    bool done;
  };
  const std::string a = folder.File("a.lg8");
  const Case cases[] = {
      {"4,000 one-QSO segments",
       [&] {
         std::string bytes;
         for (int i = 0; i < 4000; ++i) {
           RunJournal run;
           run.Open(a, Records({"JA0PRE"}));
           run.Log("JA1N" + std::to_string(i));
           bytes += run.Bytes();
         }
         return bytes;
       },
       {"JA0PRE/59913", "JA1N3999/59913"},
       false},
      {"60 MB of one identity frame repeated, then three good frames",
       [&] {
         const std::string identity = JournalIdentityFrame(a);
         std::string bytes;
         bytes.reserve((std::size_t{60} << 20) + 1000);
         while (bytes.size() < (std::size_t{60} << 20)) bytes += identity;
         RunJournal run;
         run.Open(a, Records({"JA0PRE"}));
         run.Log("JA1AAA");
         return bytes + run.Bytes();
       },
       {"JA0PRE/59913", "JA1AAA/59913"},
       true},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(folder.File("Backup"));
    const SeriesRecovery r = Recover(c.journal());
    const std::string said = Said(r);
    EXPECT_LE(CrashCopies().size(), kMaxNewCrashCopies) << c.what;
    EXPECT_LT(said.size(), 16u * 1024) << c.what;
    // Done: every part is in a file, the journal's parts set aside in a copy of the journal.
    EXPECT_TRUE(r.done) << c.what << "\n" << said.substr(0, 2000);
    EXPECT_EQ(ListFolder(folder.File("Backup"), "temp_crash_*.jnl").size(), c.done ? 0u : 1u) << c.what;
    ASSERT_FALSE(r.logs.empty()) << c.what;
    EXPECT_EQ(Calls(SavedQsos(r.logs.back().holder)), c.last) << c.what;
  }
}

// A start killed after it kept a damaged journal's own copy and before it told of it carries
// the journal on at the head of its own; each next start takes that copy again (it holds all
// that stays) and names it, instead of making one more copy each time.
TEST_F(DamagedJournal, AJournalCopyAKilledStartMadeIsTakenAgainNotMadeOnceMore) {
  WriteLog("a.lg8", {"JA0PRE"});
  RunJournal run;
  run.Open(folder.File("a.lg8"), Records({"JA0PRE"}));
  run.Log("JA1AAA");
  run.Edit(0, "59901");
  run.DamageLast();
  run.Log("JA1BBB");
  std::string journal = run.Bytes();
  std::string first;
  for (int start = 0; start < 3; ++start) {
    const SeriesRecovery r = Recover(journal);
    const std::vector<DirEntry> copies = ListFolder(folder.File("Backup"), "temp_crash_*.jnl");
    ASSERT_EQ(copies.size(), 1u) << start << "\n" << Said(r);
    if (first.empty()) first = JoinPath(folder.File("Backup"), copies[0].name);
    EXPECT_TRUE(r.done) << start;
    EXPECT_NE(Said(r).find(first), std::string::npos) << start << "\n" << Said(r);
    // The start is killed before it told; its own segment follows the journal it carried.
    RunJournal carried;
    carried.Open(folder.File("a.lg8"), Records({"JA0PRE"}));
    journal += carried.Bytes();
  }
}

// A recovery on a full disk that cannot make its copy never names a copy of the same minute
// that a start which was not interrupted made and told of as one a killed start left.
TEST_F(DamagedJournal, ACopyThatCouldNotBeMadeNamesNoOtherCopyOfTheSameMinute) {
  WriteLog("a.lg8", {"JA0PRE"});
  RunJournal run;
  run.Open(folder.File("a.lg8"), Records({"JA0PRE"}));
  run.Log("JA1AAA");
  const SeriesRecovery told = Recover(run.Bytes());
  ASSERT_EQ(told.kept.size(), 1u) << Said(told);
  std::filesystem::remove(folder.File(MadeCopiesListName("temp")));  // the operator was told
  RunJournal next;  // the next run, killed in the same minute
  next.Open(folder.File("a.lg8"), Records({"JA0PRE"}));
  for (int i = 0; i < 1000; ++i) next.Log("JA2N" + std::to_string(i));
  ASSERT_TRUE(WriteFileAtomic(folder.File(JournalName("temp")), next.Bytes()));
  // Its start on a full disk: no file grows past 8 KiB (the list of copies fits, a copy not).
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    ::close(out[0]);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full{8192, 8192};
    ::setrlimit(RLIMIT_FSIZE, &full);
    const std::string said = Said(RecoverSeries(Places(), "temp"));
    (void)!::write(out[1], said.data(), said.size());
    ::_exit(0);
  }
  ::close(out[1]);
  std::string said;
  char buffer[4096];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(n));
  ::close(out[0]);
  ::waitpid(child, nullptr, 0);
  EXPECT_NE(said.find("件がジャーナル"), std::string::npos) << said;  // its QSOs stay in the journal
  EXPECT_EQ(said.find(told.kept[0].path), std::string::npos) << said;
}

// A journal of more logs than one recovery makes copies for: the copies go to the newest
// segments, the run's last log first; what is set aside is said to be where it is, the
// journal's own copy, since the journal goes.
TEST_F(DamagedJournal, OverTheBoundTheNewestLogsGetTheCopiesAndTheRestIsSaidWhereItIs) {
  constexpr int kLogs = 300;
  std::string bytes;
  for (int i = 0; i < kLogs; ++i) {
    RunJournal run;
    run.Open(folder.File("l" + std::to_string(i) + ".lg8"), {});
    run.Log("JA1N" + std::to_string(i));
    bytes += run.Bytes();
  }
  const SeriesRecovery r = Recover(bytes);
  const std::string said = Said(r);
  std::vector<int> copied;
  for (const auto& [name, calls] : CrashCopies()) {
    copied.push_back(std::stoi(name.substr(1, name.find('_') - 1)));
    EXPECT_EQ(calls, std::vector<std::string>{"JA1N" + std::to_string(copied.back()) + "/59913"}) << name;
  }
  std::sort(copied.begin(), copied.end());
  ASSERT_EQ(copied.size(), kMaxNewCrashCopies) << said.substr(0, 2000);
  EXPECT_EQ(copied.front(), kLogs - static_cast<int>(kMaxNewCrashCopies));
  EXPECT_EQ(copied.back(), kLogs - 1);
  ASSERT_FALSE(r.logs.empty());
  EXPECT_EQ(Calls(SavedQsos(r.logs.back().holder)), std::vector<std::string>{"JA1N299/59913"});
  EXPECT_TRUE(r.done);
  const std::vector<DirEntry> journalCopies = ListFolder(folder.File("Backup"), "temp_crash_*.jnl");
  ASSERT_EQ(journalCopies.size(), 1u);
  const std::string journalCopy = JoinPath(folder.File("Backup"), journalCopies[0].name);
  EXPECT_EQ(ReadWholeFile(journalCopy), bytes);
  EXPECT_EQ(said.find("ジャーナルに残しました"), std::string::npos) << said;
  EXPECT_NE(said.find("ほかはジャーナルのコピー " + journalCopy + " に残しました"), std::string::npos) << said;
  EXPECT_NE(said.find("コピーにせずジャーナルのコピー " + journalCopy + " に残しました"), std::string::npos) << said;
}

}  // namespace
}  // namespace qbx

// The built program killed without warning: started on a named log (no display, a program
// folder of its own), three QSOs typed into the entry form by its key hook, killed with
// SIGKILL once the third temporary copy is on disk; then started again on the same folder
// through the same composition root, in this process.
#include "program/ProgramCrashFixture.h"

#include <gtest/gtest.h>

#include <ctime>

namespace qbx {
namespace {

using namespace crash_test;
using namespace test_keys;


TEST_F(ProgramCrash, TheCrashCopyOutlivesElevenQsosAndTheMessageNamesIt) {
  LogThreeAndKill(/*qsoDataSave=*/0);
  const std::string crashCopy = *ReadWholeFile(Temp(0));
  EXPECT_EQ(QsosIn(named), 0);  // the named log was never saved
  EXPECT_EQ(QsosIn(Temp(2)), 1);  // the first QSO's copy

  Restart();
  ASSERT_EQ(program->Doc().GetPathName(), named);
  program->Backup().WaitIdle();
  const auto kept = ListFolder(folder.File("Backup"), "field_crash_*.lg8");
  ASSERT_EQ(kept.size(), 1u);
  const std::string keptPath = folder.File("Backup/" + kept[0].name);
  EXPECT_EQ(MessagesNaming(keptPath), 1);

  // Eleven QSOs: the rotation goes round, the three QSOs of the killed run stay.
  const char* calls[] = {"JH1AAA", "JH1AAB", "JH1AAC", "JH1AAD", "JH1AAE", "JH1AAF",
                         "JH1AAG", "JH1AAH", "JH1AAI", "JH1AAJ", "JH1AAK"};
  for (const char* call : calls) {
    LogQso(call);
    program->Backup().WaitIdle();
  }
  EXPECT_EQ(QsosIn(Temp(0)), 11);
  EXPECT_EQ(QsosIn(Temp(9)), 2);
  EXPECT_EQ(ReadWholeFile(keptPath), crashCopy);
  const auto saved = SavedQsos(keptPath);
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->size(), 3u);
  EXPECT_STREQ(saved->front().GetCall(), "JA1AAA");
}

TEST_F(ProgramCrash, AfterAKilledRunTheNewerNamedLogIsReopenedNotTheOlderLatestData) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nFrequency=2\r\nQSOdata24h=1\r\nQSOdataSave=1\r\n");
  // A clean run on the named log: three QSOs, closed.
  StartProgram(named);
  for (const char* call : {"JA1AAA", "JA1AAB", "JA1AAC"}) LogQso(call);
  ASSERT_TRUE(program->Frame().close());
  StopProgram();
  ASSERT_EQ(QsosIn(named), 3);
  ASSERT_EQ(QsosIn(folder.File("latestdata.lg8")), 3);

  // Started without a file (the three come back under the log's name), five more, killed.
  const pid_t pid = Exec("", Keys("JA2BB", 5));
  ASSERT_NE(pid, -1);
  EXPECT_TRUE(WaitFor([&] { return QsosIn(named) == 8; }));
  Kill(pid);
  ASSERT_EQ(QsosIn(named), 8);

  // Started without a file again: the named log itself, not the copy of the clean exit.
  box.Clear();
  StartProgram();
  EXPECT_EQ(program->Doc().GetPathName(), named);
  EXPECT_EQ(program->Doc().GetQsoList().size(), 8u);
  EXPECT_EQ(MessagesNaming(named), 1);
  LogQso("JA3CCC");
  EXPECT_EQ(QsosIn(named), 9);
}

TEST_F(ProgramCrash, TwoInstancesKeepTheirOwnCopiesAndTheSecondComesBackWhileTheFirstRuns) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nFrequency=2\r\nMultiRun=1\r\n");
  const std::string second = folder.File("temp1.lg8");
  const pid_t first = Exec("", Keys("JA1AA", 3));
  ASSERT_NE(first, -1);
  ASSERT_TRUE(WaitFor([&] { return QsosIn(Temp(0)) == 3; }));
  const pid_t other = Exec("", Keys("JH2BB", 13));
  ASSERT_NE(other, -1);
  ASSERT_TRUE(WaitFor([&] { return QsosIn(second) >= 1; }));
  Kill(first);
  std::vector<std::optional<std::string>> firstCopies;
  for (int n = 0; n <= 9; ++n) firstCopies.push_back(ReadWholeFile(Temp(n)));
  // The second instance logs on: ten and more QSOs move none of the first instance's copies.
  EXPECT_TRUE(WaitFor([&] { return QsosIn(second) == 13; }));
  for (int n = 0; n <= 9; ++n) EXPECT_EQ(ReadWholeFile(Temp(n)), firstCopies[static_cast<std::size_t>(n)]) << n;
  EXPECT_EQ(QsosIn(Temp(0)), 3);
  EXPECT_EQ(QsosIn(folder.File("temp1-9.lg8")), 4);
  Kill(other);

  // The first instance again; then the second, killed before, starts again beside it. Each
  // keeps its killed run's copy in the Backup folder (and waits at the message that says so).
  ASSERT_NE(Exec("", ""), -1);
  EXPECT_TRUE(WaitFor([&] {
    for (const DirEntry& e : ListFolder(folder.File("Backup"), "*_crash_*.lg8"))
      if (QsosIn(folder.File("Backup/" + e.name)) == 3) return true;
    return false;
  }));
  ASSERT_NE(Exec("", ""), -1);
  const std::string marker = folder.File("quelbrix1_d.tmp");
  EXPECT_TRUE(WaitFor([&] {
    const int fd = ::open(marker.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return held;
  })) << "the second instance did not start again";
  EXPECT_TRUE(WaitFor([&] {
    for (const DirEntry& e : ListFolder(folder.File("Backup"), "*_crash_*.lg8"))
      if (QsosIn(folder.File("Backup/" + e.name)) == 13) return true;
    return false;
  }));
}

// The program killed at each step of a rotation of the temporary copies (its own SIGKILL when
// the rotation of the last QSO typed gets there): at the next start every QSO typed is in the
// opened log or in a copy kept in the Backup folder.
struct KillPoint {
  const char* step;
  int qsos;  // typed; the rotation of the last one is killed
};

class ProgramCrashInCopy : public ProgramCrash, public ::testing::WithParamInterface<KillPoint> {};

TEST_P(ProgramCrashInCopy, EveryTypedQsoIsFoundAtTheNextStart) {
  const KillPoint point = GetParam();
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nQSOdata24h=0\r\nFrequency=2\r\nQSOdataSave=0\r\n");
  const pid_t pid = Exec(named, Keys("JA1AA", point.qsos), std::string(point.step) + ":" + std::to_string(point.qsos));
  ASSERT_NE(pid, -1);
  const int status = WaitForEnd(pid);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the program did not reach " << point.step;

  Restart();
  program->Backup().WaitIdle();
  const std::vector<std::string> found = CallsFound();
  for (int i = 0; i < point.qsos; ++i) {
    const std::string call = "JA1AA" + std::string(1, static_cast<char>('A' + i));
    EXPECT_NE(std::find(found.begin(), found.end(), call), found.end()) << call << " lost";
  }
  // The journal was read: the next kill finds only its own run's QSOs in it.
  EXPECT_TRUE(ReadJournal(ReadWholeFile(program->Backup().JournalPath()).value_or("")).empty());
}

INSTANTIATE_TEST_SUITE_P(Steps, ProgramCrashInCopy,
                         ::testing::Values(KillPoint{"journaled", 1}, KillPoint{"staged", 1}, KillPoint{"published", 1},
                                           KillPoint{"journaled", 3}, KillPoint{"staged", 3}, KillPoint{"shifted", 3},
                                           KillPoint{"published", 3}, KillPoint{"cleared", 3}),
                         [](const auto& info) { return std::string(info.param.step) + std::to_string(info.param.qsos); });

TEST_F(ProgramCrash, SavingAfterEachQsoKeepsTheNamedLogWhole) {
  LogThreeAndKill(/*qsoDataSave=*/1);
  const auto saved = SavedQsos(named);
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->size(), 3u);
  EXPECT_STREQ(saved->back().GetCall(), "JA3CCC");
  Restart();
  EXPECT_EQ(program->Doc().GetQsoList().size(), 3u);
}

// The operator's sequence: a clean exit with the latest-data reload on; a run that logs five
// QSOs and is killed; a start that reopens them from the temporary copy and is killed while
// idle (a second power cut, nothing typed). The start after that still has the five.
TEST_F(ProgramCrash, AStartKilledWhileItHeldTheReopenedCopyLeavesItToTheNextStart) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nFrequency=2\r\nQSOdata24h=1\r\nQSOdataSave=0\r\n");
  StartProgram(named);
  ASSERT_TRUE(program->Frame().close());
  StopProgram();

  const pid_t logging = Exec("", Keys("JA2BB", 5));
  ASSERT_NE(logging, -1);
  ASSERT_TRUE(WaitFor([&] { return QsosIn(Temp(0)) == 5; }));
  Kill(logging);

  answerMessages = true;
  output = folder.File("idle.out");
  const pid_t idle = Exec("", "");
  ASSERT_NE(idle, -1);
  ASSERT_TRUE(WaitFor([&] { return Printed().find("keys typed") != std::string::npos; })) << Printed();
  Kill(idle);
  EXPECT_NE(Printed().find("_crash_"), std::string::npos) << Printed();  // it reopened the crash copy

  box.Clear();
  StartProgram();
  EXPECT_EQ(program->Doc().GetQsoList().size(), 5u);
  // The one crash copy holds the five, once each: the idle run changed nothing, so its recovery
  // names that copy again rather than keeping a second.
  const auto copies = CrashCopies(folder.File("Backup"));
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies.begin()->second.size(), 5u);
  // Ten QSOs later, the copies gone round, the five are in the log and its newest copy.
  for (int i = 0; i < 10; ++i) {
    LogQso(QString("JH1AA") + QChar('A' + i));
    program->Backup().WaitIdle();
  }
  EXPECT_EQ(QsosIn(Temp(0)), 15);
}

// Log A's run killed once its first QSO was journaled, before any copy of it; the next start
// opens log B. A's QSO is kept in a crash copy named after A that holds nothing of B's.
TEST_F(ProgramCrash, AnotherLogsJournalIsKeptUnderThatLogsNameAndAlone) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nFrequency=2\r\nQSOdata24h=0\r\nQSOdataSave=0\r\n");
  const pid_t pid = Exec(named, Keys("JA1AA", 1), "journaled:1");
  ASSERT_NE(pid, -1);
  const int status = WaitForEnd(pid);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  ASSERT_FALSE(FileExists(Temp(0)));

  const std::string logB = folder.File("other.lg8");
  QsoList ofB(1);
  ofB.front().SetCall("JH9ZZZ");
  ofB.front().SetTime(1720000000);
  ASSERT_TRUE(WriteFileAtomic(logB, *BuildLogFile(ofB, LogHeader{}, '8')));
  StartProgram(logB);
  EXPECT_EQ(program->Doc().GetQsoList().size(), 1u);
  const auto kept = ListFolder(folder.File("Backup"), "*_crash_*.lg8");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].name.rfind("field_crash_", 0), 0u) << kept[0].name;
  const auto saved = SavedQsos(folder.File("Backup/" + kept[0].name));
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->size(), 1u);
  EXPECT_STREQ(saved->front().GetCall(), "JA1AAA");
  EXPECT_EQ(MessagesNaming(folder.File("Backup/" + kept[0].name)), 1);
}

// A run killed while idle, its journal then replaced by something that is no plain file: the
// next start neither blocks on it nor removes it, and names it.
TEST_F(ProgramCrash, AJournalThatIsNoPlainFileIsLeftAloneAndNamed) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nFrequency=2\r\nQSOdata24h=0\r\nQSOdataSave=0\r\n");
  const std::string journal = folder.File(JournalName("temp"));
  ASSERT_TRUE(WriteFileAtomic(folder.File("elsewhere.jnl"), "not a journal"));
  const struct {
    const char* what;
    std::function<int()> make;
  } cases[] = {
      {"a FIFO", [&] { return ::mkfifo(journal.c_str(), 0644); }},
      {"a link to /dev/zero", [&] { return ::symlink("/dev/zero", journal.c_str()); }},
      {"a link to another file", [&] { return ::symlink(folder.File("elsewhere.jnl").c_str(), journal.c_str()); }},
  };
  answerMessages = true;
  output = folder.File("idle.out");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const pid_t idle = Exec(named, "");
    ASSERT_NE(idle, -1);
    ASSERT_TRUE(WaitFor([&] { return Printed().find("keys typed") != std::string::npos; }));
    Kill(idle);
    ::unlink(journal.c_str());
    ASSERT_EQ(c.make(), 0);

    box.Clear();
    StartProgram(named);
    EXPECT_EQ(RecoveryLeftUnread(journal), 1);
    StopProgram();
    struct stat st {};
    ASSERT_EQ(::lstat(journal.c_str(), &st), 0) << "the journal was removed";
    EXPECT_FALSE(S_ISREG(st.st_mode));
    EXPECT_EQ(ReadWholeFile(folder.File("elsewhere.jnl")), "not a journal");
  }
}

// A series of starts without a file, each killed at a random moment: during the start-up (and
// the recovery it runs), while idle, while typing, or at a step of a copy's rotation; some take
// a QSO back for good (Ctrl+/, F3), some are started under another name (settings qbx.ini),
// some end cleanly, and some run as two instances killed together. What a killed run had on
// the disk (the log it opened and the QSOs it typed that reached a copy or the journal) is
// judged at the next start that gets through its start-up: when that start opens the same log,
// in the log it opens or a crash copy named since the kill; else in a file a start named, the
// log's own file or a latest-data copy (which a later start reopens). No file holds a QSO
// twice; a QSO taken back before the kill comes back nowhere the recovery writes; every crash
// copy on the disk was named by a start, and is still there at the end. Each kind of moment
// comes up at least once, one start is killed at its first box (certainly before it was
// through), a full disk at least once; the figures printed at the end must show all of it.
// The seed is printed: a failure repeats with it.
struct KillSeries {
  int qsoData24h;
  unsigned seed;
  bool iniSel = false;  // every start names a log, and the settings file is the log's own
};

class ProgramRepeatedKills : public ProgramCrash, public ::testing::WithParamInterface<KillSeries> {
 protected:
  static constexpr int kRuns = 12;

  // Calls that are each typed once: JA1AAA, JA1AAB, ...
  static std::string Call(int n) {
    std::string call = "JA1";
    for (int div : {676, 26, 1}) call += static_cast<char>('A' + n / div % 26);
    return call;
  }
  // Adds the calls of every log file in the program folder and its Backup folder and of the
  // journal; returns the calls a file holds twice.
  std::vector<std::string> ReadCallsOnDisk(std::set<std::string>& calls) const {
    std::vector<std::string> doubled;
    auto add = [&](const QsoList& qsos, const std::string& where) {
      std::map<std::string, int> count;
      for (const CQsoData& q : qsos) {
        calls.insert(q.GetCall());
        if (++count[q.GetCall()] == 2) doubled.push_back(where + ": " + q.GetCall());
      }
    };
    for (const std::string& dir : {folder.path(), folder.File("Backup")})
      for (const DirEntry& e : ListFolder(dir, "*.lg8"))
        if (const auto qsos = SavedQsos(JoinPath(dir, e.name))) add(*qsos, e.name);
    for (const DirEntry& e : ListFolder(folder.path(), "journal_*.jnl"))
      if (const auto journal = ReadWholeFile(folder.File(e.name))) add(ReadJournal(*journal), e.name);
    return doubled;
  }

  // What a start showed the operator: the log it opened (none when it was killed before) and
  // the messages.
  struct StartSeen {
    std::optional<OpenedLog> opened;
    std::vector<std::string> messages;
  };
  // What the killed runs had on the disk, by the log's path (two instances killed together may
  // both have had a log of that name: the next start reopens one of them, loose), and the files
  // the starts named: ever, and since the last kill that left something to judge.
  struct Owed {
    std::set<std::string> calls;
    bool loose = false;
  };
  std::map<std::string, Owed> owed;
  std::set<std::string> namedEver, namedSinceKill;
  int strictJudged = 0, looseJudged = 0;

  static std::set<std::string> CallsOfFiles(const std::set<std::string>& paths) {
    std::set<std::string> calls;
    for (const std::string& path : paths)
      for (const std::string& call : CallsIn(path)) calls.insert(call);
    return calls;
  }
  // Takes what the starts of a run showed: the files named, and the judgement of what the
  // killed runs before left, once a start got through its start-up. Returns what was lost.
  std::vector<std::string> Judge(const std::vector<StartSeen>& starts, const std::string& when) {
    for (const StartSeen& start : starts)
      for (const std::string& message : start.messages)
        for (const std::string& path : LogFilesNamedIn(message)) {
          namedEver.insert(path);
          namedSinceKill.insert(path);
        }
    bool through = false, allThrough = true;
    for (const StartSeen& start : starts) {
      through = through || start.opened.has_value();
      allThrough = allThrough && start.opened.has_value();
    }
    if (!through) return {};
    std::vector<std::string> lost;
    // Two instances started together: the one that was killed before it got through may have
    // held the killed run's journal (the other one could not recover it); what is missing is
    // then owed to the next start.
    std::map<std::string, Owed> stillOwed;
    for (const auto& [path, had] : owed) {
      std::set<std::string> kept;
      bool sameLog = false;
      for (const StartSeen& start : starts)
        if (start.opened && start.opened->path == path && !had.loose) {
          sameLog = true;
          kept.insert(start.opened->calls.begin(), start.opened->calls.end());
        }
      if (sameLog) {
        // The log reopened under its own name is what the operator goes on with (and saves
        // over its file): the file itself keeps nothing here.
        ++strictJudged;
        std::set<std::string> files = namedSinceKill;
        files.erase(path);
        for (const std::string& call : CallsOfFiles(files)) kept.insert(call);
      } else {
        ++looseJudged;
        std::set<std::string> files = namedEver;
        for (const char* log : {"quelbr.lg8", "field.lg8", "other.lg8"}) files.insert(folder.File(log));
        for (const DirEntry& e : ListFolder(folder.path(), "latestdata*.lg8")) files.insert(folder.File(e.name));
        kept = CallsOfFiles(files);
      }
      for (const std::string& call : had.calls) {
        if (kept.count(call)) continue;
        if (!allThrough) {
          stillOwed[path].calls.insert(call);
          stillOwed[path].loose = true;
        } else {
          lost.push_back(when + ": " + call + " of " + FileNameOf(path) + (sameLog ? " (reopened)" : ""));
        }
      }
    }
    owed = std::move(stillOwed);
    namedSinceKill.clear();
    return lost;
  }
};

TEST_P(ProgramRepeatedKills, NoQsoThatReachedTheDiskIsLostOrDoubled) {
  const KillSeries series = GetParam();
  std::cout << "kill series seed " << series.seed << " (QSOdata24h=" << series.qsoData24h
            << (series.iniSel ? ", IniSel=1" : "") << ")\n";
  SCOPED_TRACE("seed " + std::to_string(series.seed));
  const std::string settings = "[CurrentData]\r\nSpaceKeyMode=1\r\nFrequency=2\r\nQSOdataSave=0\r\nMultiRun=1\r\nQSOdata24h=" +
                               std::to_string(series.qsoData24h) + "\r\n";
  WriteSettings(settings + (series.iniSel ? "IniSel=1\r\n" : ""));
  // Another log, and (IniSel) each log's own settings file.
  const std::string other = folder.File("other.lg8");
  ASSERT_TRUE(WriteFileAtomic(other, *BuildLogFile(QsoList{}, LogHeader{}, '8')));
  if (series.iniSel)
    for (const char* ini : {"field.ini", "other.ini"}) ASSERT_TRUE(WriteFileAtomic(folder.File(ini), settings));
  StartProgram();  // one clean exit first
  ASSERT_TRUE(program->Frame().close());
  StopProgram();

  std::mt19937 random(series.seed);
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  answerMessages = true;
  output = folder.File("run.out");
  const std::string secondOut = folder.File("run2.out");
  const char* steps[] = {"journaled", "staged", "shifted", "published", "cleared"};
  std::vector<std::string> doubled, lost;
  int typed = 0;
  ASSERT_TRUE(CopyFileTo(folder.File("quelbrix.ini"), folder.File("qbx.ini"), false));
  const std::string link = folder.File("qbx");
  ASSERT_EQ(::symlink(kProgram.c_str(), link.c_str()), 0);
  std::set<std::string> takenBack;  // typed, then taken back for good before a kill
  std::map<int, int> moments;       // how often each moment came up
  int fullDisk = 0;                 // runs that met a full disk
  int startupKills = 0;             // runs killed before their start-up was through
  enum Moment { kStartup, kIdle, kTyping, kRotation, kTakeBack, kCleanExit, kTwo };
  // The first seven runs take each moment once, in an order of the seed's; the rest at random.
  std::vector<Moment> order = {kStartup, kIdle, kTyping, kRotation, kTakeBack, kCleanExit, kTwo};
  for (std::size_t i = order.size(); i-- > 1;) std::swap(order[i], order[static_cast<std::size_t>(below(static_cast<int>(i) + 1))]);
  bool boxKillDone = false;  // a start killed at its first box
  for (int run = 0; run < kRuns; ++run) {
    const auto moment = run < static_cast<int>(order.size()) ? order[static_cast<std::size_t>(run)] : static_cast<Moment>(below(7));
    ++moments[moment];
    std::string keys;
    std::vector<std::string> calls;  // typed by the first instance
    const int qsos = moment == kIdle ? 0 : 1 + below(4);
    for (int i = 0; i < qsos; ++i) {
      calls.push_back(Call(typed++));
      keys += calls.back() + " 59913\n";
    }
    std::string gone;
    if (moment == kTakeBack) {
      gone = Call(typed++);
      keys += gone + " 59913\n{^/}{F3}";
    }
    const std::string killAt =
        moment == kRotation ? std::string(steps[below(5)]) + ":" + std::to_string(1 + below(qsos)) : std::string();
    const std::optional<std::int64_t> copyBefore = FileModifiedNs(Temp(0));
    const std::optional<std::int64_t> secondBefore = FileModifiedNs(folder.File("temp1.lg8"));
    programAs = below(2) ? link : std::string();
    extraEnv.clear();
    answerNo = false;
    if (moment == kCleanExit) {
      extraEnv = {{"QUELBRIX_QUIT_AFTER_MS", std::to_string(1500 + 400 * qsos)}};
      answerNo = below(2) == 1;  // "save?" No
    }
    // A third of the runs meet a full disk for their first writes (a take-back that never
    // reaches the disk may come back, as nothing could keep it).
    if (moment != kTakeBack && (below(3) == 0 || (fullDisk == 0 && moment == kIdle))) {
      extraEnv.emplace_back("QUELBRIX_TEST_FULL_JOURNAL", std::to_string(1 + below(3)));
      extraEnv.emplace_back("QUELBRIX_TEST_FULL_COPIES", std::to_string(1 + below(3)));
      ++fullDisk;
    }
    // A log on the command line: always with IniSel (the settings file follows it), else now
    // and then.
    const std::string log = series.iniSel || below(4) == 0 ? (below(2) ? ProgramCrash::named : other) : std::string();
    // The first start-up kill is at the start's first box, left waiting (a keying port that
    // cannot open shows it after the recovery, before the log is reopened): certainly before
    // the start-up was through.
    const bool boxKill = moment == kStartup && !boxKillDone;
    std::map<std::string, std::string> settingsBefore;
    if (boxKill) {
      boxKillDone = true;
      for (const char* name : {"quelbrix.ini", "qbx.ini", "field.ini", "other.ini"})
        if (const std::optional<std::string> text = ReadWholeFile(folder.File(name))) {
          settingsBefore[name] = *text;
          IniStore port(folder.File(name));
          port.WriteInt("CW", "CW_PORT", 1);
          port.WriteInt("CW", "COM", 9);
        }
      answerMessages = false;
      waitAtMessages = true;
    }
    (void)::truncate(secondOut.c_str(), 0);
    const pid_t pid = Exec(log, keys, killAt);
    answerMessages = true;
    waitAtMessages = false;
    ASSERT_NE(pid, -1);
    std::vector<std::string> secondCalls;  // typed by the second instance
    if (moment == kTwo) {
      // A second instance beside it (the settings allow two), both cut off together.
      std::string other;
      for (int i = 0; i < 2; ++i) {
        secondCalls.push_back(Call(typed++));
        other += secondCalls.back() + " 59913\n";
      }
      const std::string firstOut = output;
      output = secondOut;
      const pid_t second = Exec("", other);
      output = firstOut;
      ASSERT_NE(second, -1);
    }
    int status = 0;
    bool reaped = false;
    auto ended = [&] { return reaped = reaped || ::waitpid(pid, &status, WNOHANG) == pid; };
    auto keysTyped = [&] { return Printed().find("keys typed") != std::string::npos; };
    switch (moment) {
      case kStartup:  // within the start-up, its recovery or the first keys
        if (boxKill)
          EXPECT_TRUE(WaitFor([&] { return Printed().find("quelbrix: message: ") != std::string::npos; })) << Printed();
        std::this_thread::sleep_for(std::chrono::milliseconds(boxKill ? below(300) : below(1500)));
        break;
      case kIdle:
        EXPECT_TRUE(WaitFor(keysTyped)) << Printed();
        break;
      case kTyping:  // once the first QSO is in a copy (or all are typed), before or after the last
        EXPECT_TRUE(WaitFor([&] { return FileModifiedNs(Temp(0)) != copyBefore || keysTyped(); }));
        std::this_thread::sleep_for(std::chrono::milliseconds(below(400 * qsos)));
        break;
      case kTwo: {  // once either instance (whichever took which series) has a copy
        EXPECT_TRUE(WaitFor([&] {
          return FileModifiedNs(Temp(0)) != copyBefore || FileModifiedNs(folder.File("temp1.lg8")) != secondBefore ||
                 keysTyped();
        }));
        std::this_thread::sleep_for(std::chrono::milliseconds(below(400 * qsos)));
        while (running.size() > 1) Kill(running.back());
        break;
      }
      case kTakeBack:  // once every key is in, the take-back included
        EXPECT_TRUE(WaitFor(keysTyped)) << Printed();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        takenBack.insert(gone);
        break;
      case kCleanExit:
        EXPECT_TRUE(WaitFor(ended)) << Printed();
        break;
      case kRotation:  // it kills itself at that step
        EXPECT_TRUE(WaitFor([&] { return ended() || keysTyped(); })) << killAt;
        break;
    }
    if (std::find(running.begin(), running.end(), pid) != running.end()) {
      if (ended())
        running.erase(std::remove(running.begin(), running.end(), pid), running.end());
      else
        Kill(pid);
    }
    for (const auto& [name, text] : settingsBefore) ASSERT_TRUE(WriteFileAtomic(folder.File(name), text));
    std::set<std::string> onDisk;
    for (const std::string& d : ReadCallsOnDisk(onDisk)) doubled.push_back("run " + std::to_string(run) + " " + d);

    // What the starts showed; then what this run, if killed, leaves to the next start.
    std::vector<StartSeen> starts;
    std::vector<std::vector<std::string>> typedBy;
    for (const std::string& out : {output, secondOut}) {
      const std::string printed = ReadWholeFile(out).value_or("");
      // Either of two instances killed before it printed anything is a start that did not get
      // through (it may have held the killed run's journal).
      if (printed.empty() && moment != kTwo) continue;
      starts.push_back({OpenedIn(printed), MessagesIn(printed)});
      typedBy.push_back(out == output ? calls : secondCalls);
    }
    for (const std::string& l : Judge(starts, "run " + std::to_string(run))) lost.push_back(l);
    bool through = false;
    for (std::size_t i = 0; i < starts.size(); ++i) {
      if (!starts[i].opened) continue;
      through = true;
      if (moment == kCleanExit) continue;  // the operator's own: saved or not
      Owed& had = owed[starts[i].opened->path];
      had.loose = had.loose || starts.size() > 1;
      had.calls.insert(starts[i].opened->calls.begin(), starts[i].opened->calls.end());
      for (const std::string& call : typedBy[i])
        if (onDisk.count(call)) had.calls.insert(call);
      had.calls.erase(gone);
    }
    startupKills += through ? 0 : 1;
    if (boxKill) EXPECT_FALSE(through) << "the start killed at its first box got through its start-up";
    // One line a run: a failure reads with the seed.
    const char* names[] = {"start-up", "idle", "typing", "rotation", "take-back", "clean exit", "two"};
    std::cout << "run " << run << ": " << names[moment] << (programAs.empty() ? "" : " as qbx")
              << (log.empty() ? "" : " on " + FileNameOf(log)) << (killAt.empty() ? "" : " kill at " + killAt);
    for (const StartSeen& start : starts) {
      std::cout << (start.opened ? "; opened " + FileNameOf(start.opened->path) + " " + std::to_string(start.opened->qsos)
                                 : std::string("; not through"));
      for (const std::string& message : start.messages)
        for (const std::string& path : LogFilesNamedIn(message))
          if (path.find("_crash_") != std::string::npos) std::cout << ", named " << FileNameOf(path) << " (" << CallsIn(path).size() << ")";
    }
    std::cout << "; typed";
    for (const std::string& call : calls) std::cout << " " << call << (onDisk.count(call) ? "" : "(-)");
    for (const std::string& call : secondCalls) std::cout << " " << call << (onDisk.count(call) ? "" : "(-)");
    std::cout << "\n";
  }

  // The last start, in this process, logs ten QSOs: the copies go round once.
  box.Clear();
  StartProgram();
  {
    StartSeen last{OpenedLog{program->Doc().GetQsoList().size(), program->Doc().GetPathName(), OpenCalls()},
                   MessagesShown()};
    for (const std::string& l : Judge({last}, "the last start")) lost.push_back(l);
  }
  for (int i = 0; i < 10; ++i) {
    LogQso(QString::fromStdString(Call(typed++)));
    program->Backup().WaitIdle();
  }
  std::map<std::string, int> inLog;
  for (const CQsoData& q : program->Doc().GetQsoList())
    if (++inLog[q.GetCall()] == 2) doubled.push_back(std::string("opened log: ") + q.GetCall());
  std::set<std::string> unused;
  for (const std::string& d : ReadCallsOnDisk(unused)) doubled.push_back("at the end " + d);
  // Taken back for good: in no crash copy and not in the log the last start opened.
  std::set<std::string> kept;
  for (const CQsoData& q : program->Doc().GetQsoList()) kept.insert(q.GetCall());
  for (const std::string& copy : AllCrashCopies())
    for (const std::string& call : CallsIn(copy)) kept.insert(call);
  for (const std::string& call : takenBack) EXPECT_FALSE(kept.count(call)) << call << " was taken back and came back";
  int crashCopiesNamed = 0;
  for (const std::string& path : namedEver)
    if (path.find("_crash_") != std::string::npos) {
      ++crashCopiesNamed;
      EXPECT_TRUE(FileExists(path)) << path << " was named and is gone";
    }
  for (const std::string& copy : AllCrashCopies()) EXPECT_TRUE(namedEver.count(copy)) << copy << " was never named";
  std::cout << "runs " << kRuns << " (start-up " << moments[0] << ", idle " << moments[1] << ", typing " << moments[2]
            << ", rotation " << moments[3] << ", take-back " << moments[4] << ", clean exit " << moments[5]
            << ", two instances " << moments[6] << "; full disk " << fullDisk << "; killed before the start-up was through "
            << startupKills << "), judged at a start that reopened the log " << strictJudged << ", at another "
            << looseJudged << ", crash copies named " << crashCopiesNamed << "\n";
  // What the series claims to have gone through.
  for (int m = kStartup; m <= kTwo; ++m) EXPECT_GT(moments[m], 0) << "moment " << m;
  EXPECT_GT(fullDisk, 0);
  EXPECT_GT(startupKills, 0);
  EXPECT_GT(strictJudged + looseJudged, 0) << "no killed run left anything to judge";
  EXPECT_GT(crashCopiesNamed, 0);
  EXPECT_TRUE(lost.empty()) << lost.size() << " QSOs of killed runs lost, e.g. " << lost.front();
  EXPECT_TRUE(doubled.empty()) << doubled.size() << " doubled, e.g. " << doubled.front();
}

INSTANTIATE_TEST_SUITE_P(Series, ProgramRepeatedKills,
                         ::testing::Values(KillSeries{1, 20261217}, KillSeries{1, 4051}, KillSeries{0, 20261217},
                                           KillSeries{0, 4051}, KillSeries{0, 777, true}),
                         [](const auto& info) {
                           return "reload" + std::to_string(info.param.qsoData24h) + "_seed" +
                                  std::to_string(info.param.seed) + (info.param.iniSel ? "_iniSel" : "");
                         });

// A full disk: the first journal append of the QSO fails, the one at the start of its copy
// (the next chance) takes it. Killed right then, the next start has the QSO, from the journal
// that names the log.
TEST_F(ProgramCrash, AQsoTheFullDiskKeptOutOfTheJournalIsThereAfterTheRetry) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nQSOdata24h=0\r\nFrequency=2\r\nQSOdataSave=0\r\n");
  answerMessages = true;  // the start says at once that it cannot write its journal
  ::setenv("QUELBRIX_TEST_FULL_JOURNAL", "1", 1);
  // The first append (the run's first segment, at the start) fails; the QSO's append then
  // works. Killed once the first copy is in place, before the journal starts anew from it.
  const pid_t pid = Exec(named, Keys("JA1AA", 1), "published:1");
  ::unsetenv("QUELBRIX_TEST_FULL_JOURNAL");
  ASSERT_NE(pid, -1);
  const int status = WaitForEnd(pid);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "no copy was made";
  const JournalContents journal = ReadJournalContents(ReadWholeFile(folder.File("journal_temp.jnl")).value_or(""));
  EXPECT_EQ(journal.logPath, named);

  Restart();
  program->Backup().WaitIdle();
  const std::vector<std::string> found = CallsFound();
  EXPECT_NE(std::find(found.begin(), found.end(), "JA1AAA"), found.end());
}

// In the running program: a QSO the journal can't take is said at once, and goes to the disk
// with the next one.
TEST_F(ProgramCrash, AQsoTheJournalCannotTakeIsSaidAndWrittenWithTheNext) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nQSOdata24h=0\r\nFrequency=2\r\nQSOdataSave=0\r\n");
  Restart();
  std::atomic<bool> full{true};  // read by the copies' worker too
  program->Backup().SetWriteFault([&](bool, int) { return full ? ENOSPC : 0; });
  box.Clear();
  LogQso("JA1AAA");
  program->Backup().WaitIdle();  // its copy fails too
  QApplication::processEvents();
  EXPECT_EQ(program->Doc().GetQsoList().size(), 1u);  // kept in memory
  int told = 0;
  for (const auto& shown : box.shown())
    told += shown.text.find(J("ディスクに保存されていないQSOが 1 件")) != std::string::npos ? 1 : 0;
  EXPECT_EQ(told, 1);
  full = false;
  LogQso("JA1AAB");
  program->Backup().WaitIdle();
  EXPECT_EQ(program->Backup().QsosNotOnDisk(), 0u);
  EXPECT_EQ(QsosIn(Temp(0)), 2);
}

// Ctrl+S is the next chance too: the save puts the waiting QSO into the log file and, the
// space freed, into the journal, so a kill after it loses nothing.
TEST_F(ProgramCrash, AQsoTheJournalCouldNotTakeIsJournaledAtTheNextSave) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nQSOdata24h=0\r\nFrequency=2\r\nQSOdataSave=0\r\n");
  Restart();
  std::atomic<bool> full{true};  // read by the copies' worker too
  program->Backup().SetWriteFault([&](bool, int) { return full ? ENOSPC : 0; });
  LogQso("JA1AAA");
  program->Backup().WaitIdle();
  QApplication::processEvents();
  ASSERT_EQ(program->Backup().QsosNotOnDisk(), 1u);
  full = false;
  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(program->Backup().QsosNotOnDisk(), 0u);
  const auto journal = ReadWholeFile(program->Backup().JournalPath());
  ASSERT_TRUE(journal.has_value());
  EXPECT_EQ(ReadJournal(*journal).size(), 1u);
}

// A journal that is a link (here to another log) is left as it is, the link and the file it
// leads to, and the start says so; the QSOs go to the copies.
TEST_F(ProgramCrash, AJournalThatIsALinkIsLeftAloneAndSaidAtTheStart) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nQSOdata24h=0\r\nFrequency=2\r\nQSOdataSave=0\r\n");
  const std::string other = folder.File("other.lg8");
  ASSERT_TRUE(WriteFileAtomic(other, "another log"));
  const std::string journal = folder.File("journal_temp.jnl");
  ASSERT_EQ(::symlink(other.c_str(), journal.c_str()), 0);
  Restart();
  // Named by the recovery (it is never read), and the run takes a series of its own.
  EXPECT_EQ(RecoveryLeftUnread(journal), 1);
  EXPECT_EQ(program->Backup().Series(), "temp1");
  LogQso("JA1AAA");
  program->Backup().WaitIdle();
  EXPECT_EQ(QsosIn(folder.File("temp1.lg8")), 1);
  StopProgram();
  EXPECT_EQ(ReadWholeFile(other), "another log");
  struct stat st {};
  ASSERT_EQ(::lstat(journal.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

// The operator typing fast (a key every 6 ms, about twelve QSOs a second) when the program is
// killed, 0.1 to 1.6 s into the typing, with the latest-data reload off and on, and with and
// without a temporary copy after each QSO (FSMode): every QSO that showed in the list before
// the kill is kept by the next start, in the log it opens or in a crash copy it names. A
// rotating copy (temp.lg8 ..) keeps nothing: it is moved on and overwritten by the runs after.
// The seed is printed.
struct TypingSettings {
  int latestData;  // QSOdata24h
  int fsMode;      // FSMode
};

class ProgramKillWhileTyping : public ProgramCrash, public ::testing::WithParamInterface<TypingSettings> {
 protected:
  // The calls a start kept: those of the log it opened and of every crash copy it named.
  static std::set<std::string> KeptBy(const std::vector<std::string>& opened, const std::vector<std::string>& messages) {
    std::set<std::string> kept(opened.begin(), opened.end());
    for (const std::string& message : messages)
      for (const std::string& path : LogFilesNamedIn(message))
        if (path.find("_crash_") != std::string::npos)
          for (const std::string& call : CallsIn(path)) kept.insert(call);
    return kept;
  }
};

TEST_P(ProgramKillWhileTyping, EveryQsoThatShowedBeforeTheKillIsKeptByTheNextStart) {
  const int latestData = GetParam().latestData;
  const unsigned seed = 20261218u + static_cast<unsigned>(latestData);
  std::printf("seed %u\n", seed);
  std::mt19937 rng(seed);
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nFrequency=2\r\nQSOdataSave=0\r\nQSOdata24h=" +
                std::to_string(latestData) + "\r\nFSMode=" + std::to_string(GetParam().fsMode) + "\r\n");
  auto call = [](int n) {
    std::string c = "JA1";
    for (int div : {676, 26, 1}) c += static_cast<char>('A' + n / div % 26);
    return c;
  };
  answerMessages = true;
  output = folder.File("typing.out");
  extraEnv = {{"QUELBRIX_TEST_KEY_MS", "6"}};
  constexpr int kRuns = 8, kQsos = 30;
  int shownInAll = 0;
  long long longestGap = 0;
  std::vector<ShownQso> shownBefore;  // by the run killed last
  // The QSOs the killed run showed that the start after it did not keep.
  auto judge = [&](int run, const std::set<std::string>& kept) {
    std::vector<std::string> lost;
    for (const ShownQso& q : shownBefore)
      if (!kept.count(q.call)) lost.push_back(q.call);
    EXPECT_EQ(lost, std::vector<std::string>{}) << "run " << run - 1 << ": " << lost.size() << " of "
                                                << shownBefore.size()
                                                << " QSOs that showed are neither in the log the next start opened "
                                                   "nor in a crash copy it named";
  };
  for (int run = 0; run < kRuns; ++run) {
    std::string keys;
    for (int i = 0; i < kQsos; ++i) keys += call(run * kQsos + i) + " 59913\n";
    const pid_t pid = Exec(run == 0 ? named : "", keys);
    ASSERT_NE(pid, -1);
    ASSERT_TRUE(WaitFor([&] { return Printed().find("quelbrix: enter ") != std::string::npos; })) << Printed();
    // Through its start-up: what it opened and named judges the run killed before it.
    {
      const std::string printed = Printed();
      const std::optional<OpenedLog> opened = OpenedIn(printed);
      ASSERT_TRUE(opened) << printed;
      judge(run, KeptBy(opened->calls, MessagesIn(printed)));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100 + rng() % 1500));
    Kill(pid);

    // Every QSO the killed run showed (printed as its row came up, before the kill).
    shownBefore = ShownIn(Printed());
    long long previous = 0;
    for (const ShownQso& q : shownBefore) {
      if (previous) longestGap = std::max(longestGap, q.at - previous);
      previous = q.at;
    }
    shownInAll += static_cast<int>(shownBefore.size());
  }
  // The last run is judged by a start in this process.
  box.Clear();
  StartProgram();
  judge(kRuns, KeptBy(OpenCalls(), MessagesShown()));
  EXPECT_GT(shownInAll, 0);
  std::printf("QSOdata24h %d, FSMode %d: %d QSOs showed before the kills; longest gap between them %lld ms\n",
              latestData, GetParam().fsMode, shownInAll, longestGap / 1'000'000);
}

INSTANTIATE_TEST_SUITE_P(Settings, ProgramKillWhileTyping,
                         ::testing::Values(TypingSettings{0, 1}, TypingSettings{1, 1}, TypingSettings{0, 0},
                                           TypingSettings{1, 0}),
                         [](const auto& info) {
                           return "QSOdata24h" + std::to_string(info.param.latestData) + "_FSMode" +
                                  std::to_string(info.param.fsMode);
                         });


// A run is found by its lock, not by its settings file: started with the log's own settings
// file (chosen at start, IniSel), killed with its QSOs in the copies; the next start on the
// program's settings file keeps them, named after their log, before its own QSOs go round.
TEST_F(ProgramCrash, ARunIsRecoveredWhicheverSettingsFileTheNextStartTakes) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nQSOdata24h=0\r\nFrequency=2\r\nIniSel=1\r\n");
  ASSERT_TRUE(WriteFileAtomic(folder.File("field.ini"), "[CurrentData]\r\nSpaceKeyMode=1\r\nQSOdata24h=0\r\nFrequency=2\r\n"));
  const pid_t pid = Exec(named, Keys("JA1AA", 2));
  ASSERT_NE(pid, -1);
  ASSERT_TRUE(WaitFor([&] { return QsosIn(Temp(0)) == 2; }));
  Kill(pid);

  StartProgram(folder.File("other.lg8"));
  const auto kept = CrashCopies(folder.File("Backup"));
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept.begin()->first.rfind("field_crash_", 0), 0u);
  EXPECT_EQ(kept.begin()->second, (std::vector<std::string>{"JA1AAA", "JA1AAB"}));
  EXPECT_EQ(MessagesNaming(folder.File("Backup/" + kept.begin()->first)), 1);
  for (int i = 0; i < 11; ++i) {
    LogQso(QString("JH1AA") + QChar('A' + i));
    program->Backup().WaitIdle();
  }
  EXPECT_EQ(CrashCopies(folder.File("Backup")), kept);
}

// Two instances of the program under another name (a link "qbx": settings qbx.ini and
// qbx1.ini), each on its own log, killed together: the next start keeps each run's QSOs in a
// crash copy named after that run's own log, none mixed into the other.
TEST_F(ProgramCrash, TwoInstancesKilledTogetherKeepEachLogApart) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nQSOdata24h=0\r\nFrequency=2\r\nMultiRun=1\r\n");
  ASSERT_TRUE(CopyFileTo(folder.File("quelbrix.ini"), folder.File("qbx.ini"), false));
  for (const char* log : {"run.lg8", "mult.lg8"})
    ASSERT_TRUE(WriteFileAtomic(folder.File(log), *BuildLogFile(QsoList{}, LogHeader{}, '8')));
  programAs = folder.File("qbx");
  ASSERT_EQ(::symlink(kProgram.c_str(), programAs.c_str()), 0);
  ASSERT_NE(Exec(folder.File("run.lg8"), Keys("JA1AA", 3)), -1);
  ASSERT_TRUE(WaitFor([&] { return QsosIn(Temp(0)) == 3; }));
  ASSERT_NE(Exec(folder.File("mult.lg8"), Keys("JH2BB", 2)), -1);
  ASSERT_TRUE(WaitFor([&] { return QsosIn(folder.File("temp1.lg8")) == 2; }));
  while (!running.empty()) Kill(running.back());  // one power cut

  StartProgram(named);
  const auto kept = CrashCopies(folder.File("Backup"));
  ASSERT_EQ(kept.size(), 2u);
  for (const auto& [name, calls] : kept) {
    const bool run = name.rfind("run_crash_", 0) == 0;
    EXPECT_TRUE(run || name.rfind("mult_crash_", 0) == 0) << name;
    const std::vector<std::string> expected =
        run ? std::vector<std::string>{"JA1AAA", "JA1AAB", "JA1AAC"} : std::vector<std::string>{"JH2BBA", "JH2BBB"};
    EXPECT_EQ(calls, expected) << name;
  }
}

// Taken back, corrected and logged again; logged, taken back and cleared: on a disk where the
// journal's small appends fit and no copy does, the kill brings back each QSO in its last
// version only.
TEST_F(ProgramCrash, ATakeBackOrADeletionNeverComesBackAfterAKill) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nQSOdata24h=0\r\nFrequency=2\r\nQSOdataSave=0\r\n");
  extraEnv = {{"QUELBRIX_TEST_FULL_COPIES", "1000"}};
  answerMessages = true;
  output = folder.File("run.out");
  const pid_t pid = Exec(named, "JA0PRE 59913\nJA1ABC 59915\n{^/}{F3}JA1ABC 59916\nJA1DEL 59913\n{^/}{F3}");
  ASSERT_NE(pid, -1);
  ASSERT_TRUE(WaitFor([&] { return Printed().find("keys typed") != std::string::npos; })) << Printed();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(FileExists(Temp(0)));  // no copy was written
  Kill(pid);

  Restart();
  const auto kept = CrashCopies(folder.File("Backup"));
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept.begin()->second, (std::vector<std::string>{"JA0PRE", "JA1ABC"}));
  const auto qsos = SavedQsos(folder.File("Backup/" + kept.begin()->first));
  ASSERT_TRUE(qsos);
  EXPECT_NE(std::string(qsos->back().GetRcvd()).find("16"), std::string::npos) << qsos->back().GetRcvd();
}

// A start that cannot write its journal (a full disk) says so at once; the QSOs logged once
// the disk has room are found after a kill all the same.
TEST_F(ProgramCrash, AStartThatCannotMarkItselfSaysSoAndItsQsosAreFoundLater) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nQSOdata24h=0\r\nFrequency=2\r\nQSOdataSave=0\r\n");
  extraEnv = {{"QUELBRIX_TEST_FULL_JOURNAL", "1"}};
  answerMessages = true;
  output = folder.File("run.out");
  const pid_t pid = Exec(named, Keys("JA1AA", 2));
  ASSERT_NE(pid, -1);
  ASSERT_TRUE(WaitFor([&] { return QsosIn(Temp(0)) == 2; }));
  Kill(pid);
  EXPECT_NE(Printed().find("に書き込めません"), std::string::npos) << Printed();

  Restart();
  const auto kept = CrashCopies(folder.File("Backup"));
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept.begin()->second, (std::vector<std::string>{"JA1AAA", "JA1AAB"}));
}

// A backup folder that cannot be made: the killed run's QSOs are kept in the program folder,
// and the message names the file and says why.
TEST_F(ProgramCrash, ACrashCopyThatCannotGoToTheBackupFolderStaysInTheProgramFolder) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nQSOdata24h=0\r\nFrequency=2\r\nQSOdataSave=0\r\n"
                "BACKUPPATH_ASSIGN=1\r\nBACKUPPATH=/proc/no-such-folder\r\n");
  const pid_t pid = Exec(named, Keys("JA1AA", 2));
  ASSERT_NE(pid, -1);
  ASSERT_TRUE(WaitFor([&] { return QsosIn(Temp(0)) == 2; }));
  Kill(pid);

  Restart();
  const auto kept = CrashCopies(folder.path());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept.begin()->second, (std::vector<std::string>{"JA1AAA", "JA1AAB"}));
  EXPECT_EQ(MessagesNaming(folder.File(kept.begin()->first)), 1);
  EXPECT_EQ(MessagesNaming(J("プログラムフォルダに保存しました")), 1);
  for (int i = 0; i < 11; ++i) {
    LogQso(QString("JH1AA") + QChar('A' + i));
    program->Backup().WaitIdle();
  }
  EXPECT_EQ(CrashCopies(folder.path()), kept);
}

// A crash copy outlives every clean-up of old backups: the exit of the run whose start told of
// it, and the exit of a later run that never named it, both after the copy is older than
// DELDAY.
TEST_F(ProgramCrash, ACrashCopyTheStartToldOfOutlivesTheExitsCleanUp) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nQSOdata24h=0\r\nFrequency=2\r\nQSOdataSave=0\r\n"
                "BackupFileMode=1\r\nDELDAY=1\r\n");
  const pid_t pid = Exec(named, Keys("JA1AA", 2));
  ASSERT_NE(pid, -1);
  ASSERT_TRUE(WaitFor([&] { return QsosIn(Temp(0)) == 2; }));
  Kill(pid);

  const auto twoDaysOld = [&](const std::string& name) {
    const std::string path = folder.File("Backup/" + name);
    const struct timespec times[2] = {{::time(nullptr) - 2 * 86400, 0}, {::time(nullptr) - 2 * 86400, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
  };
  Restart();
  const auto kept = CrashCopies(folder.File("Backup"));
  ASSERT_EQ(kept.size(), 1u);
  twoDaysOld(kept.begin()->first);
  // An exit backup two days old goes at the same exit: the clean-up ran.
  ASSERT_TRUE(WriteFileAtomic(folder.File("Backup/field_20240301120000.lg8"), *ReadWholeFile(named)));
  twoDaysOld("field_20240301120000.lg8");
  LogQso("JA3CCC");
  box.Answer(IDNO);  // not saved
  ASSERT_TRUE(program->Frame().close());
  StopProgram();
  EXPECT_FALSE(FileExists(folder.File("Backup/field_20240301120000.lg8")));
  EXPECT_EQ(CrashCopies(folder.File("Backup")), kept);

  // Two days later a run that did not tell of the copy logs one QSO and ends.
  twoDaysOld(kept.begin()->first);
  box.Clear();
  Restart();
  EXPECT_EQ(MessagesNaming(folder.File("Backup/" + kept.begin()->first)), 0);
  LogQso("JA4DDD");
  box.Answer(IDNO);
  ASSERT_TRUE(program->Frame().close());
  StopProgram();
  EXPECT_EQ(CrashCopies(folder.File("Backup")), kept);
}

// A journal far larger than its records could be is set aside unread and named at every start
// until it is put away; the runs take a series of their own meanwhile.
TEST_F(ProgramCrash, AnOversizedJournalIsNamedAtEveryStartAndNeverRead) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nQSOdata24h=0\r\nFrequency=2\r\nQSOdataSave=0\r\n");
  const std::string journal = folder.File("journal_temp.jnl");
  ASSERT_TRUE(WriteFileAtomic(journal, JournalIdentityFrame("x")));
  ASSERT_EQ(::truncate(journal.c_str(), (std::int64_t{64} << 20) + 1), 0);
  for (int start = 0; start < 2; ++start) {
    box.Clear();
    Restart();
    EXPECT_EQ(MessagesNaming(journal + J(" は大きすぎるため読まずに残しました")), 1) << start;
    EXPECT_EQ(program->Backup().Series(), "temp1");
    StopProgram();
  }
}

// A clean exit whose last QSO reached the journal but no copy (the disk full for whole files),
// the save answered No: the journal stays, and the next start keeps the QSO and says where.
TEST_F(ProgramCrash, ACleanExitKeepsWhatNoCopyHoldsForTheNextStart) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nQSOdata24h=1\r\nFrequency=2\r\nQSOdataSave=0\r\n");
  Restart();
  program->Backup().SetWriteFault([](bool journal, int) { return journal ? 0 : ENOSPC; });
  LogQso("JA1AAA");
  program->Backup().WaitIdle();
  ExitUnsavedAndFindJa1aaaAtTheNextStart();
}

// The journal failing, a QSO logged in log A waits in memory; log B is opened (A not saved);
// the disk frees up, a QSO is logged in B; no copy fits, and the program ends. The next start
// keeps each log's QSOs under that log's own name, none in the other's.
TEST_F(ProgramCrash, WaitingQsosAreKeptUnderTheLogTheyWereLoggedIn) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nQSOdata24h=0\r\nFrequency=2\r\nQSOdataSave=0\r\n");
  QsoList ofB(1);
  ofB.front().SetCall("JH0PRE");
  ofB.front().SetTime(1720000000);
  const std::string logB = folder.File("b.lg8");
  ASSERT_TRUE(WriteFileAtomic(logB, *BuildLogFile(ofB, LogHeader{}, '8')));
  Restart();
  std::atomic<bool> journalFull{true};  // read by the copies' worker too
  program->Backup().SetWriteFault([&](bool journal, int) { return journal && !journalFull ? 0 : ENOSPC; });
  LogQso("JA1AAA");
  program->Backup().WaitIdle();
  QApplication::processEvents();
  ASSERT_EQ(program->Backup().QsosNotOnDisk(), 1u);
  box.Answer(IDNO);  // "save?" No
  ASSERT_TRUE(program->Doc().OnOpenDocument(logB));
  journalFull = false;
  LogQso("JH1BBB");
  program->Backup().WaitIdle();
  EXPECT_EQ(program->Backup().QsosNotOnDisk(), 0u);
  box.Answer(IDNO);
  program->Frame().close();
  StopProgram();

  box.Clear();
  Restart();
  std::map<std::string, std::vector<std::string>> byLog;
  for (const auto& [name, calls] : CrashCopies(folder.File("Backup"))) byLog[name.substr(0, name.find("_crash_"))] = calls;
  EXPECT_EQ(byLog["field"], std::vector<std::string>{"JA1AAA"});
  EXPECT_EQ(byLog["b"], (std::vector<std::string>{"JH0PRE", "JH1BBB"}));
  EXPECT_EQ(byLog.size(), 2u);
}


// The take-back case on a disk that is really full: the journal's small appends fit in its
// last page, no copy does. The start after the kill finds the disk still full: it keeps the
// journal and names it; once there is room, the next start keeps each QSO in its last version
// only.
TEST_F(ProgramCrashOnASmallDisk, ATakeBackOrADeletionNeverComesBackAfterAKill) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nQSOdata24h=0\r\nFrequency=2\r\nQSOdataSave=0\r\n");
  QsoList saved(1);  // the log's file holds one QSO already
  saved.front().SetCall("JA0OLD");
  saved.front().SetTime(1720000000);
  ASSERT_TRUE(WriteFileAtomic(named, *BuildLogFile(saved, LogHeader{}, '8')));
  extraEnv = {{"QUELBRIX_TEST_KEY_MS", "120"}};
  answerMessages = true;
  const pid_t pid = Exec(named, "JA0PRE 59913\nJA1ABC 59915\n{^/}{F3}JA1ABC 59916\nJA1DEL 59913\n{^/}{F3}");
  ASSERT_NE(pid, -1);
  // JA0PRE reaches a copy and the journal starts again; then the disk fills up.
  ASSERT_TRUE(WaitFor([&] { return QsosIn(Temp(0)) == 2; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  FillTheDisk();
  ASSERT_TRUE(WaitFor([&] { return Printed().find("keys typed") != std::string::npos; })) << Printed();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(QsosIn(Temp(0)), 2);  // no later copy fitted
  EXPECT_FALSE(SaidNaming("ディスクに保存されていない")) << Printed();  // each change is in the journal
  Kill(pid);

  // Still full: nothing can be copied; the journal stays, named with the two QSOs the log's
  // file lacks.
  Restart();
  EXPECT_TRUE(CrashCopies(folder.File("Backup")).empty());
  EXPECT_EQ(MessagesNaming(J("保存されていないQSO 2件がジャーナル ") + PathForMessage(folder.File("journal_temp.jnl"))), 1);
  StopProgram();

  FreeTheDisk();
  box.Clear();
  Restart();
  const auto kept = CrashCopies(folder.File("Backup"));
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept.begin()->second, (std::vector<std::string>{"JA0OLD", "JA0PRE", "JA1ABC"}));
  const auto qsos = SavedQsos(folder.File("Backup/" + kept.begin()->first));
  ASSERT_TRUE(qsos);
  EXPECT_NE(std::string(qsos->back().GetRcvd()).find("16"), std::string::npos) << qsos->back().GetRcvd();
  EXPECT_EQ(MessagesNaming(folder.File("Backup/" + kept.begin()->first)), 1);
}

// A start on a disk with not one page free cannot mark itself or start its journal: it says so
// at once. The operator frees space and logs; the run keeps trying, and after a kill the next
// start finds the QSOs.
TEST_F(ProgramCrashOnASmallDisk, AStartOnAFullDiskSaysSoAndItsQsosAreFoundAfterAKill) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nQSOdata24h=0\r\nFrequency=2\r\nQSOdataSave=0\r\n");
  FillTheDisk();
  extraEnv = {{"QUELBRIX_TEST_KEY_MS", "120"}};
  answerMessages = true;
  const pid_t pid = Exec(named, Keys("JA1AA", 2));
  ASSERT_NE(pid, -1);
  ASSERT_TRUE(WaitFor([&] { return SaidNaming("quelbrix: message:"); })) << Printed();
  EXPECT_TRUE(SaidNaming("journal_temp.jnl に書き込めません (ディスクがいっぱいです")) << Printed();
  EXPECT_FALSE(SaidNaming("正常に終了しませんでした")) << Printed();  // no run before this one
  FreeTheDisk();
  ASSERT_TRUE(WaitFor([&] { return QsosIn(Temp(0)) == 2; })) << Printed();
  Kill(pid);

  Restart();
  const auto kept = CrashCopies(folder.File("Backup"));
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept.begin()->second, (std::vector<std::string>{"JA1AAA", "JA1AAB"}));
}

// The clean exit on a disk that is really full: the QSO reached the journal's last page, no
// copy, no latest data, no backup; "save?" No. The next start, with room again, keeps it.
TEST_F(ProgramCrashOnASmallDisk, ACleanExitKeepsWhatNoCopyHoldsForTheNextStart) {
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nQSOdata24h=1\r\nFrequency=2\r\nQSOdataSave=0\r\n");
  Restart();
  program->Backup().WaitIdle();
  FillTheDisk();
  LogQso("JA1AAA");
  program->Backup().WaitIdle();
  EXPECT_EQ(program->Backup().QsosNotOnDisk(), 0u);  // in the journal
  ExitUnsavedAndFindJa1aaaAtTheNextStart([this] { FreeTheDisk(); });
}

}  // namespace
}  // namespace qbx

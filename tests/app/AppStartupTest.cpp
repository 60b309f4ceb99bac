/*
 * Tests how a program start picks its settings file and whether it may run beside others, then the
 * OS keys and the USB keyer probe. The fixture gives each test its own folder and a message box
 * that records texts. Start() stands for one program start in this process, and its lock lasts as
 * long as the returned Instance. Where a start must die by a signal or meet an unwritable folder,
 * a forked child makes it and reports through a pipe.
 */
#include "app/AppStartup.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/AppStartupOs.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// quelbrix.ini gives 0 and quelbrix1.ini gives 1, whatever the case and the folder. Other names
// give 2, and quelbrix2.ini is one of these: its digit is not read as an index.
TEST(SettingsFileName, InstanceIndexByFixedNames) {
  struct Case { const char* path; int index; };
  const Case cases[] = {
      {"/home/op/quelbrix.ini", 0}, {"QUELBRIX1.INI", 1}, {"/x/contest.ini", 2},
      {"/x/quelbrix2.ini", 2},      {"Quelbrix.Ini", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(GetInstanceIndex(c.path), c.index) << c.path;
}

// The program's base name decides the first settings file, so a program called quelbrix1 starts on
// quelbrix1.ini. For a log, the base name is kept but the folder is the program's, not the log's:
// /logs/ja1.lg8 leads to /p/ja1.ini.
TEST(SettingsFileName, NamesFollowTheProgramName) {
  SettingsFileNames std = SettingsFileNamesFor("/p", "/usr/bin/quelbrix");
  EXPECT_EQ(std.first, "/p/quelbrix.ini");
  EXPECT_EQ(std.second, "/p/quelbrix1.ini");
  EXPECT_EQ(std.marker, "/p/quelbrix1_d.tmp");
  EXPECT_EQ(SettingsFileNamesFor("/p", "./quelbrix1").first, "/p/quelbrix1.ini");
  SettingsFileNames other = SettingsFileNamesFor("/p", "/opt/contest");
  EXPECT_EQ(other.first, "/p/contest.ini");
  EXPECT_EQ(GetInstanceIndex(other.first), 2);
  EXPECT_EQ(SettingsFileForLog("/p", "/logs/ja1.lg8"), "/p/ja1.ini");
}

// On a case-sensitive file system quelbrix.ini and QUELBRIX.INI are two files. The name on disk
// must win, or the start would pass over the operator's existing settings.
TEST(SettingsFileName, ExistingFileInOtherCaseIsTaken) {
  TempFolder dir;
  WriteFileAtomic(dir.File("QUELBRIX.INI"), "[CurrentData]\r\n");
  EXPECT_EQ(SettingsFileNamesFor(dir.path(), "quelbrix").first, dir.File("QUELBRIX.INI"));
}

// Both members are shared by all starts in a test: the same folder makes the starts compete for
// the same locks, and the one box collects the messages of all of them.
class StartupTest : public ::testing::Test {
 protected:
  StartupRequest Request(std::string commandLine = {}) const {
    return StartupRequest{dir.path(), "/usr/bin/quelbrix", std::move(commandLine), {}};
  }
  void WriteFirst(const std::string& text) { WriteFileAtomic(dir.File("quelbrix.ini"), text); }
  // One start of the program: the lock lives as long as the returned holder.
  struct Instance {
    // Held by pointer, so the lock keeps its address when the Instance is moved, as startup was
    // given a reference to it. A test can also end the lock alone with reset().
    std::unique_ptr<InstanceLock> lock;
    std::unique_ptr<AppStartup> startup;
    StartupDecision decision;
  };
  Instance Start(IniChoiceDialogRunner dialog = {}, std::string commandLine = {}) {
    Instance i;
    i.lock = std::make_unique<InstanceLock>(dir.path());
    i.startup = std::make_unique<AppStartup>(box, *i.lock, std::move(dialog));
    i.decision = i.startup->Decide(Request(std::move(commandLine)));
    return i;
  }

  TempFolder dir;
  ScriptedMessageBox box;
};

TEST_F(StartupTest, FirstInstanceUsesTheStandardFileAndHoldsTheLock) {
  Instance first = Start();
  EXPECT_EQ(first.decision.outcome, StartupOutcome::kFirstInstance);
  EXPECT_EQ(first.decision.settingsPath, dir.File("quelbrix.ini"));
  EXPECT_TRUE(first.lock->Held());
  EXPECT_TRUE(box.shown().empty());
  // A second lock object on the same folder sees the first although both live in one process. The
  // other tests depend on this when they call Start() twice.
  InstanceLock probe(dir.path());
  EXPECT_TRUE(probe.AnotherInstanceRuns());
  first.lock.reset();
  EXPECT_FALSE(probe.AnotherInstanceRuns());
}

TEST_F(StartupTest, SecondStartWithoutMultiRunIsRefused) {
  WriteFirst("[CurrentData]\r\nMultiRun=0\r\n");
  Instance first = Start();
  Instance second = Start();
  EXPECT_EQ(second.decision.outcome, StartupOutcome::kRefused);
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("２重起動はできません"));
  // A refused start must not keep the lock, or it would block later starts once the first has
  // ended.
  EXPECT_FALSE(second.lock->Held());
}

// A live instance is seen though its lock file was removed (a clean-up of dot files), replaced,
// or cannot be opened by the next start (another user's); once it ends, the next start is the
// first again.
TEST_F(StartupTest, ALiveInstanceIsSeenWhateverBecameOfItsLockFile) {
  WriteFirst("[CurrentData]\r\nMultiRun=0\r\n");
  const std::string lockFile = dir.File(".QuelbrixByQQ1QQQ.lock");
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // Each change hits the lock file while the first instance runs. The last one leaves a symlink
  // into a folder that does not exist, so opening the file by its name fails, even with creation
  // allowed.
  const Case cases[] = {
      {"removed", [&] { ::unlink(lockFile.c_str()); }},
      {"replaced",
       [&] {
         WriteFileAtomic(dir.File("other"), "");
         ::rename(dir.File("other").c_str(), lockFile.c_str());
       }},
      {"not to be opened",
       [&] {
         ::unlink(lockFile.c_str());
         ::symlink(dir.File("no-such-folder/x").c_str(), lockFile.c_str());
       }},
  };
  for (const Case& c : cases) {
    box.Clear();
    Instance first = Start();
    ASSERT_EQ(first.decision.outcome, StartupOutcome::kFirstInstance) << c.what;
    c.change();
    // The temporary Instance ends with this statement, so its lock cannot disturb the steps that
    // follow.
    EXPECT_EQ(Start().decision.outcome, StartupOutcome::kRefused) << c.what;
    // Ends the first instance. The next start must then be first again, which shows that the
    // refusal came from the live instance and not from what is left on disk.
    first.lock.reset();
    EXPECT_EQ(Start().decision.outcome, StartupOutcome::kFirstInstance) << c.what;
    ::unlink(lockFile.c_str());
  }
}

// Lock files are readable by all, so that another user's start can take them.
TEST_F(StartupTest, LockFilesAreReadableByAll) {
  // The mask is fixed so that the expected mode does not depend on the environment: 0666 without
  // 022 is 0644. It applies to the whole process and is restored before an assertion can leave the
  // test.
  const mode_t mask = ::umask(022);
  Instance first = Start();
  ::umask(mask);
  struct stat st {};
  ASSERT_EQ(::stat(dir.File(".QuelbrixByQQ1QQQ.lock").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

// Follows one folder through a whole series of starts: first, second, a refused third, a replaced
// second, and finally a fresh first. The order matters, since each step relies on the files and
// locks the earlier ones left.
TEST_F(StartupTest, MultiRunAllowsOneSecondInstanceOnItsOwnSeededFile) {
  WriteFirst("[CurrentData]\r\nMultiRun=1\r\nIniSel=1\r\n[CW]\r\nCQ=CQ TEST\r\n");
  int dialogs = 0;
  auto dialog = [&](IniChoiceDialogModel&) { ++dialogs; return 0; };
  // A further settings file in the folder, so that IniSel=1 would have something to choose from.
  // The dialog count must stay 0 all the same.
  WriteFileAtomic(dir.File("contest.ini"), "");
  Instance first = Start(dialog);
  EXPECT_EQ(dialogs, 0);  // MultiRun 1: no choice is offered
  Instance second = Start(dialog);
  EXPECT_EQ(second.decision.outcome, StartupOutcome::kSecondInstance);
  EXPECT_EQ(second.decision.settingsPath, dir.File("quelbrix1.ini"));
  // The CQ text stood only in the first instance's file, so finding it here shows that the new
  // file was filled from that one.
  EXPECT_EQ(IniStore(dir.File("quelbrix1.ini")).GetString("CW", "CQ"), "CQ TEST");
  EXPECT_TRUE(FileExists(dir.File("quelbrix1_d.tmp")));
  EXPECT_TRUE(box.shown().empty());

  Instance third = Start(dialog);
  EXPECT_EQ(third.decision.outcome, StartupOutcome::kRefused);
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("これ以上QUELBRIXを起動できません"));

  // The marker is held only while the second instance lives: once it has ended a second
  // instance starts again beside the first, and a third start is still refused. The next first
  // start removes the marker.
  second = Instance{};
  // The refused start is dropped too, so the first instance alone remains when the next start is
  // made.
  third = Instance{};
  Instance again = Start(dialog);
  EXPECT_EQ(again.decision.outcome, StartupOutcome::kSecondInstance);
  EXPECT_EQ(Start(dialog).decision.outcome, StartupOutcome::kRefused);
  // Both instances have to end before the next start can be the first one.
  first = Instance{};
  again = Instance{};
  Instance fresh = Start(dialog);
  EXPECT_EQ(fresh.decision.outcome, StartupOutcome::kFirstInstance);
  EXPECT_FALSE(FileExists(dir.File("quelbrix1_d.tmp")));
}

// Runs one start in a child process (optionally where the folder can't be written: a user
// namespace of its own makes the test folder's owner a stranger, so its permission bits hold
// even for root) and reports its outcome and the texts it showed; the child stays alive, as
// a running instance, until the returned holder ends.
struct ChildStart {
  pid_t pid = -1;
  char outcome = '?';  // '1' first, '2' second, 'R' refused, 'N' no user namespace
  std::string texts;   // the CP932 texts shown, separated by '\n'
  ~ChildStart() {
    // The test for a positive pid matters: it is -1 before a fork or after a failed one, and
    // kill(-1, ...) would signal every process the user may signal. waitpid then reaps the child,
    // so it is really gone when the destructor returns.
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
};

// The child sends a 32-bit length followed by the report: one outcome letter, then the texts. For
// example, "R" plus a message and its newline. Returns null when no pipe can be made; if no report
// arrives, outcome stays '?', which fails the callers' checks.
std::unique_ptr<ChildStart> StartInChild(const std::string& folder, bool readOnlyFolder) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return nullptr;
  auto started = std::make_unique<ChildStart>();
  started->pid = fork();
  if (started->pid == 0) {
    close(pipeFds[0]);
    auto send = [&](const std::string& report) {
      const std::uint32_t size = static_cast<std::uint32_t>(report.size());
      (void)!write(pipeFds[1], &size, sizeof size);
      (void)!write(pipeFds[1], report.data(), report.size());
    };
    // When the namespace is refused the child reports "N" and waits like any other, so the holder
    // ends it in the same way.
    if (readOnlyFolder && unshare(CLONE_NEWUSER) != 0) {
      send("N");
      for (;;) pause();
    }
    // The child makes its own box, because after the fork nothing it records in memory reaches the
    // parent. The texts have to travel in the report.
    ScriptedMessageBox box;
    InstanceLock lock(folder);
    AppStartup startup(box, lock);
    const StartupDecision d = startup.Decide(StartupRequest{folder, "/usr/bin/quelbrix", {}, {}});
    std::string report = d.outcome == StartupOutcome::kFirstInstance    ? "1"
                         : d.outcome == StartupOutcome::kSecondInstance ? "2"
                                                                        : "R";
    for (const auto& shown : box.shown()) report += shown.text + "\n";
    send(report);
    for (;;) pause();  // runs, holding what it took, until killed
  }
  // With the parent's write end closed, read() returns 0 if the child dies early. Left open, it
  // would make the parent wait forever.
  close(pipeFds[1]);
  std::uint32_t size = 0;
  if (read(pipeFds[0], &size, sizeof size) == static_cast<ssize_t>(sizeof size) && size > 0) {
    std::string report(size, '\0');
    std::size_t got = 0;
    // A pipe read may deliver fewer bytes than asked for, so reading goes on until the announced
    // size is reached, or stops at an error or end of data.
    while (got < size) {
      const ssize_t n = read(pipeFds[0], report.data() + got, size - got);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    started->outcome = report[0];
    started->texts = report.substr(1);
  }
  close(pipeFds[0]);
  return started;
}

// The second instance gets no chance to clean up. The second round then has to succeed beside the
// same first instance, on whatever files the killed one left.
TEST_F(StartupTest, AKilledSecondInstanceCanBeStartedAgainWhileTheFirstRuns) {
  WriteFirst("[CurrentData]\r\nMultiRun=1\r\n");
  Instance first = Start();
  for (int round = 0; round < 2; ++round) {
    std::unique_ptr<ChildStart> second = StartInChild(dir.path(), false);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->outcome, '2') << "round " << round;
    EXPECT_EQ(Start().decision.outcome, StartupOutcome::kRefused);  // a third one
    second.reset();  // killed with SIGKILL
  }
}

// The probe is replaced by one that returns a set problem text, so no real permissions are
// involved. An empty text means the folder can be written and must show nothing. Otherwise one
// message must name both the folder and the problem, and the start still goes ahead.
TEST_F(StartupTest, AProgramFolderThatCantBeWrittenIsReportedOnce) {
  struct Case { const char* what; std::string problem; std::size_t texts; };
  const Case cases[] = {{"writable", "", 0u}, {"read-only", "Read-only file system", 1u}};
  for (const Case& c : cases) {
    InstanceLock lock(dir.path());
    AppStartup startup(box, lock);
    int probes = 0;
    startup.SetFolderProbe([&](const std::string& folder) {
      ++probes;
      EXPECT_EQ(folder, dir.path());
      return c.problem;
    });
    box.Clear();
    EXPECT_EQ(startup.Decide(Request()).outcome, StartupOutcome::kFirstInstance) << c.what;
    EXPECT_EQ(probes, 1) << c.what;
    ASSERT_EQ(box.shown().size(), c.texts) << c.what;
    if (c.texts) {
      EXPECT_NE(box.shown()[0].text.find(J("書き込めません")), std::string::npos);
      EXPECT_NE(box.shown()[0].text.find(dir.path()), std::string::npos);
      EXPECT_NE(box.shown()[0].text.find(c.problem), std::string::npos);
    }
  }
}

// Real permissions this time, once without lock files and once with files left from earlier. Both
// starts run as children that cannot write the folder, and the second must still notice the first.
TEST_F(StartupTest, OnAReadOnlyProgramFolderTheSecondStartIsStillRefused) {
  struct Case { const char* what; bool lockFileMadeEarlier; };
  const Case cases[] = {{"the folder was never written", false},
                        {"the lock files stay from when it could be", true}};
  for (const Case& c : cases) {
    TempFolder folder;
    ASSERT_TRUE(WriteFileAtomic(folder.File("quelbrix.ini"), "[CurrentData]\r\nMultiRun=0\r\n"));
    // Taking both the instance lock and the startup lock leaves their files behind. Mode 0644
    // makes them readable for the children, to whom the folder's owner is a stranger.
    if (c.lockFileMadeEarlier) {
      InstanceLock earlier(folder.path());
      ASSERT_FALSE(earlier.AnotherInstanceRuns());
      ASSERT_TRUE(earlier.EnterStartup());
      for (const char* name : {".QuelbrixByQQ1QQQ.lock", ".QuelbrixByQQ1QQQ.start"})
        ASSERT_EQ(chmod(folder.File(name).c_str(), 0644), 0);
    }
    // Read and search stay allowed but nothing can be created, so this has to come after the files
    // are made.
    ASSERT_EQ(chmod(folder.path().c_str(), 0555), 0);
    std::unique_ptr<ChildStart> first = StartInChild(folder.path(), true);
    ASSERT_TRUE(first);
    if (first->outcome == 'N') GTEST_SKIP() << "no user namespaces here";
    EXPECT_EQ(first->outcome, '1') << c.what;
    // Each text in the report ends with a newline, so the number of newlines is the number of
    // messages shown.
    EXPECT_EQ(std::count(first->texts.begin(), first->texts.end(), '\n'), 1) << c.what << ": said once";
    EXPECT_NE(first->texts.find(J("プログラムフォルダに書き込めません")), std::string::npos) << c.what;

    std::unique_ptr<ChildStart> second = StartInChild(folder.path(), true);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->outcome, 'R') << c.what;
    EXPECT_NE(second->texts.find(J("２重起動はできません")), std::string::npos) << c.what;
    first.reset();
    second.reset();
    // Removing entries needs write permission on the folder, so it is given back before the folder
    // goes out of scope.
    chmod(folder.path().c_str(), 0700);
  }
}

// The second file is filled from the first only when it does not exist yet. CQ=B must survive,
// though the first file says CQ=A.
TEST_F(StartupTest, ExistingSecondFileIsNotOverwritten) {
  WriteFirst("[CurrentData]\r\nMultiRun=1\r\n[CW]\r\nCQ=A\r\n");
  WriteFileAtomic(dir.File("quelbrix1.ini"), "[CW]\r\nCQ=B\r\n");
  Instance first = Start();
  Instance second = Start();
  EXPECT_EQ(IniStore(second.decision.settingsPath).GetString("CW", "CQ"), "B");
}

// A child holds the first place and is killed without clean-up. The refusal in between proves that
// its lock counted while it lived, and the last start that the lock ended with it.
TEST_F(StartupTest, InstanceKilledWithSigkillLeavesNoRunningMark) {
  WriteFirst("[CurrentData]\r\nMultiRun=0\r\n");
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    InstanceLock lock(dir.path());
    AppStartup startup(box, lock);
    StartupDecision d = startup.Decide(Request());
    char c = d.outcome == StartupOutcome::kFirstInstance ? '1' : '0';
    (void)!write(ready[1], &c, 1);
    for (;;) pause();
  }
  // An ASSERT returns from the test at once, so the child is ended by a destructor and cannot be
  // left pausing forever.
  struct KillAtEnd {
    pid_t pid;
    ~KillAtEnd() {
      if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
      }
    }
  } guard{child};
  char c = 0;
  // Waits for the child's decision. Without this the parent's start could run before the child has
  // taken the lock.
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  EXPECT_EQ(c, '1');
  {
    Instance refused = Start();
    EXPECT_EQ(refused.decision.outcome, StartupOutcome::kRefused);
  }
  kill(child, SIGKILL);
  // Returns once the child has ended, and its open files with it, so the next start cannot meet a
  // lock that is still held.
  waitpid(child, nullptr, 0);
  // The child is already reaped and its pid may be given to another process, so the guard must no
  // longer signal it.
  guard.pid = 0;
  close(ready[0]);
  close(ready[1]);
  Instance next = Start();
  EXPECT_EQ(next.decision.outcome, StartupOutcome::kFirstInstance);
}

TEST_F(StartupTest, IniSelOffersTheChoiceOrTakesTheLogsSettingsFile) {
  WriteFirst("[CurrentData]\r\nIniSel=1\r\n");
  WriteFileAtomic(dir.File("ja1zzz.ini"), "");
  {
    // With a log on the command line its settings file is taken without a dialog.
    int dialogs = 0;
    // The log's name matches ja1zzz.ini although its case differs.
    Instance i = Start([&](IniChoiceDialogModel&) { ++dialogs; return 0; }, "/logs/JA1ZZZ.lg8");
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(i.decision.settingsPath, dir.File("ja1zzz.ini"));
  }
  {
    // There is no other.ini in the folder, so the start falls back to the standard file.
    Instance i = Start({}, "/logs/other.lg8");
    EXPECT_EQ(i.decision.settingsPath, dir.File("quelbrix.ini"));
  }
  {
    // Without one, the dialog is shown again while it reports a delete.
    int dialogs = 0;
    Instance i = Start([&](IniChoiceDialogModel& m) {
      // Runs 1 and 2 report a delete and run 3 picks choice 1, so the count ends at 3.
      return ++dialogs < 3 ? IniChoiceDialogModel::kDeleteResult : m.PressChoice(1);
    });
    EXPECT_EQ(dialogs, 3);
    EXPECT_EQ(i.decision.settingsPath, dir.File("ja1zzz.ini"));
  }
}

// Version 6.1.76 is spread over separate number keys and also joined into one OSName text.
TEST(StartupOs, OsKeysTellACurrentSystem) {
  TempFolder dir;
  IniStore ini(dir.File("quelbrix.ini"));
  OsVersionInfo os{6, 1, 76, "6.1.76-amd64", true};
  EXPECT_EQ(DetectWindowsVersion(ini, os), 1);
  EXPECT_GT(ini.GetInt("OS", "OSV", 0), 24);
  EXPECT_EQ(ini.GetInt("OS", "MajorVersion", 0), 6);
  EXPECT_EQ(ini.GetInt("OS", "BuildNumber", 0), 76);
  EXPECT_EQ(ini.GetString("OS", "OSName"), "Linux 6.1.76-amd64 64bit");
  // The values are on disk when the call returns.
  IniStore onDisk(dir.File("quelbrix.ini"));
  // A second store reads the file afresh, so values held only in the first store's memory would
  // not be found.
  EXPECT_EQ(onDisk.GetInt("OS", "OSV", 0), kLinuxOsCode);
  EXPECT_EQ(onDisk.GetString("OS", "OSName"), "Linux 6.1.76-amd64 64bit");
}

// The probe is expected to run only for CW_PORT 2. With the key missing or set to 3 the call
// returns true and leaves the probe uncalled, so the count is checked before the port is changed
// to 2. There a failed probe gives false and one message, and a successful one gives true.
TEST(StartupOs, UsbKeyerProbeWarnsOnlyOnTheUsbKeyingPath) {
  TempFolder dir;
  IniStore ini(dir.File("quelbrix.ini"));
  ScriptedMessageBox box;
  int probes = 0;
  auto missing = [&] { ++probes; return false; };
  EXPECT_TRUE(RunUsbKeyerProbe(ini, box, missing));
  ini.WriteInt("CW", "CW_PORT", 3);
  EXPECT_TRUE(RunUsbKeyerProbe(ini, box, missing));
  EXPECT_EQ(probes, 0);
  EXPECT_TRUE(box.shown().empty());
  ini.WriteInt("CW", "CW_PORT", 2);
  EXPECT_FALSE(RunUsbKeyerProbe(ini, box, missing));
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, "USBIF4CW.DLL Load Error");
  EXPECT_TRUE(RunUsbKeyerProbe(ini, box, [] { return true; }));
}

}  // namespace
}  // namespace qbx

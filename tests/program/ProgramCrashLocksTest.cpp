// Two runs of the built program on one program folder, the first one's series lock no longer
// telling the second that it lives: its lock file removed while it logs (a clean-up of dot
// files), or one the second run cannot open (another user's). The second start takes the first
// for a live run all the same: it says nothing of a run that ended badly, copies and deletes
// nothing of it, and the first run's later QSOs reach its journal; once it is killed, the next
// start finds them.
#include "program/ProgramCrashFixture.h"

#include <gtest/gtest.h>

#include <grp.h>

namespace qbx {
namespace {

using namespace crash_test;

constexpr uid_t kOtherUser = 65534;  // nobody

class ProgramCrashLocks : public ProgramCrash {
 protected:
  // The built program as Exec starts it, answering every message and printing to out; as root
  // with otherUser, as another user (who may write the program folder but open none of the
  // first user's private files).
  pid_t ExecAs(bool otherUser, const std::string& out, const std::string& keys) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::setenv("QUELBRIX_HOME", folder.path().c_str(), 1);
      ::setenv("HOME", folder.path().c_str(), 1);
      ::unsetenv("QUELBRIX_TEST_KILL_AT");
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
      ::setenv("QUELBRIX_TEST_KEYS", keys.c_str(), 1);
      ::unsetenv("QUELBRIX_QUIT_AFTER_MS");
      ::setenv("QUELBRIX_TEST_ANSWER_MESSAGES", "1", 1);
      for (const auto& [name, value] : extraEnv) ::setenv(name.c_str(), value.c_str(), 1);
      const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
      if (fd >= 0) ::dup2(fd, STDOUT_FILENO);
      if (otherUser && (::setgroups(0, nullptr) != 0 || ::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0))
        ::_exit(126);
      ::execl(kProgram.c_str(), kProgram.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    if (pid > 0) running.push_back(pid);
    return pid;
  }
  std::size_t Journaled(const std::string& journal) const {
    return ReadJournal(ReadWholeFile(journal).value_or("")).size();
  }
  static std::uint64_t InodeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<std::uint64_t>(st.st_ino) : 0;
  }

  TempFolder outside;  // what the runs print
};

struct LockLoss {
  const char* name;
  bool removed;  // the lock file removed; else it is another user's the second run cannot open
};

class ProgramCrashLockLost : public ProgramCrashLocks, public ::testing::WithParamInterface<LockLoss> {};

TEST_P(ProgramCrashLockLost, ASecondStartLeavesTheLiveRunAlone) {
  const LockLoss loss = GetParam();
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nQSOdata24h=0\r\nFrequency=2\r\nQSOdataSave=0\r\nMultiRun=1\r\n");
  const std::string journal = folder.File("journal_temp.jnl");
  const std::string lock = folder.File(".temp.lock");

  // The first run: its copies all fail, so that its QSOs are in its journal alone; keys slow
  // enough that it can be stopped between two QSOs.
  answerMessages = true;
  extraEnv = {{"QUELBRIX_TEST_FULL_COPIES", "1000"}, {"QUELBRIX_TEST_KEY_MS", "100"}};
  output = outside.File("first.out");
  const pid_t first = Exec(named, Keys("JA1AA", 4));
  ASSERT_NE(first, -1);
  ASSERT_TRUE(WaitFor([&] { return Journaled(journal) == 2; })) << Printed();
  ASSERT_EQ(::kill(first, SIGSTOP), 0);
  const std::uint64_t inode = InodeOf(journal);

  const bool asRoot = ::geteuid() == 0;
  if (loss.removed) {
    ASSERT_EQ(::unlink(lock.c_str()), 0);
  } else {
    // A lock file the second run cannot open: as root, the second run is another user, who may
    // write the folder but not open the first user's 0600 lock file; else no one may open it.
    ASSERT_EQ(::chmod(lock.c_str(), asRoot ? 0600 : 0), 0);
    if (asRoot) ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
  }

  // The second run starts beside it and ends by itself once its window showed.
  extraEnv = {{"QUELBRIX_QUIT_AFTER_MS", "1000"}};
  const std::string secondOut = outside.File("second.out");
  const pid_t second = ExecAs(!loss.removed && asRoot, secondOut, "");
  ASSERT_NE(second, -1);
  const int status = WaitForEnd(second);
  const std::string said = ReadWholeFile(secondOut).value_or("");
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << "\n" << said;
  EXPECT_NE(said.find("quelbrix: main window shown"), std::string::npos) << said;
  EXPECT_EQ(said.find("正常に終了しませんでした"), std::string::npos) << said;
  EXPECT_TRUE(CrashCopies(folder.File("Backup")).empty());
  EXPECT_TRUE(CrashCopies(folder.path()).empty());
  EXPECT_EQ(InodeOf(journal), inode) << "the live run's journal was removed or replaced";
  EXPECT_EQ(Journaled(journal), 2u);

  // The first run goes on: its next QSOs reach its journal.
  ASSERT_EQ(::kill(first, SIGCONT), 0);
  EXPECT_TRUE(WaitFor([&] { return Journaled(journal) == 4; })) << Journaled(journal);
  EXPECT_EQ(InodeOf(journal), inode);
  Kill(first);
  if (!loss.removed) ::chmod(lock.c_str(), 0644);

  // Killed now: the next start finds all four.
  Restart();
  const std::vector<std::string> found = CallsFound();
  for (const char* call : {"JA1AAA", "JA1AAB", "JA1AAC", "JA1AAD"})
    EXPECT_NE(std::find(found.begin(), found.end(), call), found.end()) << call << " lost";
}

INSTANTIATE_TEST_SUITE_P(Locks, ProgramCrashLockLost,
                         ::testing::Values(LockLoss{"LockFileRemoved", true}, LockLoss{"LockFileOfAnotherUser", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qbx

// The built program, started as the operator starts it: no display (offscreen), a fresh
// program folder, the entry view in the main window, closed by its test hook.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "app/InstanceLock.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

const std::string kProgram = std::string(QBX_TEST_BINARY_DIR) + "/../src/quelbrix";

struct Started {
  pid_t pid = -1;
  int out = -1;  // the program's standard output
};

Started Start(const std::string& home, int quitAfterMs) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    setenv("QUELBRIX_HOME", home.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QUELBRIX_QUIT_AFTER_MS", std::to_string(quitAfterMs).c_str(), 1);
    execl(kProgram.c_str(), kProgram.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeFds[1]);
  return {pid, pipeFds[0]};
}

// Waits for the program's end; its exit code, its output in out.
int Finish(const Started& s, std::string& out) {
  char buffer[512];
  ssize_t n;
  while ((n = read(s.out, buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<std::size_t>(n));
  close(s.out);
  int status = 0;
  waitpid(s.pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class ProgramRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!FileExists(kProgram)) GTEST_SKIP() << "the program is not built: " << kProgram;
  }
  TempFolder home;
};

TEST_F(ProgramRunTest, FreshFolderStartsShowsTheWindowAndLeavesNoLock) {
  std::string out;
  EXPECT_EQ(Finish(Start(home.path(), 300), out), 0);
  EXPECT_NE(out.find("main window shown"), std::string::npos) << out;
  ASSERT_TRUE(FileExists(home.File("quelbrix.ini")));
  IniStore ini(home.File("quelbrix.ini"));
  EXPECT_GT(ini.GetInt("OS", "OSV", 0), 24);
  // The frame closed normally and wrote its rectangle: the entry form's size, at least the
  // classic 554 x 441 (the offscreen screen is 800 x 600).
  EXPECT_GE(ini.GetInt("Settings", "mainright", -1) - ini.GetInt("Settings", "mainleft", 0), 554);
  EXPECT_GE(ini.GetInt("Settings", "mainbottom", -1) - ini.GetInt("Settings", "maintop", 0), 441);
  EXPECT_EQ(ini.GetInt("CurrentData", "CloseDocMod", -1), 0);  // nothing to save in a new log
  InstanceLock probe(home.path());
  EXPECT_FALSE(probe.AnotherInstanceRuns());
}

TEST_F(ProgramRunTest, KilledInstanceLeavesNothingThatRefusesTheNextStart) {
  Started running = Start(home.path(), 60000);
  ASSERT_GT(running.pid, 0);
  // Wait (bounded: a sanitizer build on a busy machine can take many seconds to start) until
  // the instance holds its lock.
  InstanceLock probe(home.path());
  bool up = false;
  for (int i = 0; i < 1200 && !up; ++i) {
    up = FileExists(home.File(".QuelbrixByQQ1QQQ.lock")) && probe.AnotherInstanceRuns();
    if (!up) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_TRUE(up);
  kill(running.pid, SIGKILL);
  std::string ignored;
  EXPECT_EQ(Finish(running, ignored), 128 + SIGKILL);
  EXPECT_FALSE(probe.AnotherInstanceRuns());

  std::string out;
  EXPECT_EQ(Finish(Start(home.path(), 300), out), 0);
  EXPECT_NE(out.find("main window shown"), std::string::npos) << out;
}

}  // namespace
}  // namespace qbx

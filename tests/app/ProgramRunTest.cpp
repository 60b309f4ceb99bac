// The built program, started as the operator starts it: no display (offscreen), a fresh
// program folder, the entry view in the main window, closed by its test hook.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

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

// extraEnv: NAME=value texts added to the program's environment.
Started Start(const std::string& home, int quitAfterMs, const std::string& program = kProgram,
              const std::vector<std::string>& extraEnv = {}) {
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
    unsetenv("QUELBRIX_RES");
    for (const std::string& e : extraEnv) putenv(const_cast<char*>(e.c_str()));
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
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

// A copy of the program finds its modules only beside itself (or in the installed folder the
// build was configured with), never in a lib/quelbrix/ beside its bin/ (which anyone may make
// when the copy lies in /tmp/x/); its shipped data comes from share/quelbrix/ beside its bin/.
// A module it cannot or may not load says why.
TEST_F(ProgramRunTest, ACopyLoadsModulesOnlyFromBesideItself) {
  TempFolder place;
  // The data (the program asks about missing tables at start) comes from share/quelbrix/.
  ASSERT_TRUE(MakeFolder(place.File("bin")) && MakeFolder(place.File("lib/quelbrix")) && MakeFolder(place.File("share")));
  ASSERT_EQ(::symlink(QBX_RES_DIR, place.File("share/quelbrix").c_str()), 0);
  const std::string program = place.File("bin/quelbrix");
  if (::link(kProgram.c_str(), program.c_str()) != 0) ASSERT_TRUE(CopyFileTo(kProgram, program, false));
  ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
  const std::string built = FolderOf(kProgram);
  auto install = [&](const char* folder, const char* module) {
    return ::symlink(JoinPath(built, module).c_str(), place.File(std::string(folder) + module).c_str()) == 0;
  };
  const std::string bin = place.File("bin");
  struct Row {
    const char* name;
    std::function<bool()> arrange;  // added to what the rows before arranged
    std::vector<std::string> lines;
  } rows[] = {
      {"the bare program", [] { return true; },
       {"module quelbrix_net.so refused: quelbrix_net.so が見つかりません",
        "module quelbrix_media.so refused: quelbrix_media.so が見つかりません"}},
      {"lib/quelbrix/ beside bin/ is not looked in",
       [&] { return install("lib/quelbrix/", "quelbrix_net.so") && install("lib/quelbrix/", "quelbrix_media.so"); },
       {"module quelbrix_net.so refused: quelbrix_net.so が見つかりません",
        "module quelbrix_media.so refused: quelbrix_media.so が見つかりません"}},
      {"modules beside the program",
       [&] { return install("bin/", "quelbrix_net.so") && install("bin/", "quelbrix_media.so"); },
       {"module quelbrix_net.so loaded from " + place.File("bin/quelbrix_net.so"),
        "module quelbrix_media.so loaded from " + place.File("bin/quelbrix_media.so")}},
      {"a broken module beside the program says why",
       [&] {
         ::unlink(place.File("bin/quelbrix_net.so").c_str());
         place.Write("bin/quelbrix_net.so", "not a module");
         return true;
       },
       {"module quelbrix_net.so refused: " + place.File("bin/quelbrix_net.so") + " を読み込めません: ",
        "module quelbrix_media.so loaded from " + place.File("bin/quelbrix_media.so")}},
      {"a folder anyone may write is refused",
       [&] { return ::chmod(bin.c_str(), 0777) == 0; },
       {"module quelbrix_media.so refused: " + place.File("bin/quelbrix_media.so") + " を読み込めません: " + bin +
        " はだれでも書き込めます"}},
  };
  for (Row& r : rows) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(r.arrange());
    TempFolder runHome;
    std::string out;
    EXPECT_EQ(Finish(Start(runHome.path(), 300, program, {"QUELBRIX_MODULE_REPORT=1"}), out), 0);
    EXPECT_NE(out.find("main window shown"), std::string::npos) << out;
    for (const std::string& line : r.lines) EXPECT_NE(out.find("quelbrix: " + line), std::string::npos) << out;
    EXPECT_TRUE(FileExists(runHome.File("DXCC.md")));  // from share/quelbrix/
  }
}

}  // namespace
}  // namespace qbx

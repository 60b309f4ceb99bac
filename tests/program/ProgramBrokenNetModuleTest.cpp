// The built program with a broken network module beside it (a file that is no library): the
// module report names the file and why, and with the UDP contact output on, the first QSO
// logged says why it cannot be sent, in one message box, once; the second says nothing more.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/Files.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

const std::string kProgram = std::string(QBX_TEST_BINARY_DIR) + "/../src/quelbrix";

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Polls (every 10 ms, at most two minutes: a sanitizer build on a busy machine starts slowly).
bool WaitFor(const std::function<bool()>& condition) {
  for (int i = 0; i < 12000; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return condition();
}

TEST(ProgramBrokenNetModule, UdpOutputSaysWhyOnce) {
  if (!FileExists(kProgram)) GTEST_SKIP() << "the program is not built: " << kProgram;
  TempFolder place, home;
  ASSERT_TRUE(MakeFolder(place.File("bin")));
  const std::string program = place.File("bin/quelbrix");
  ASSERT_TRUE(CopyFileTo(kProgram, program, false));
  ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
  place.Write("bin/quelbrix_net.so", "not a module");
  ASSERT_TRUE(WriteFileAtomic(home.File("quelbrix.ini"),
                              "[CurrentData]\r\nSpaceKeyMode=1\r\nFrequency=2\r\nQSOdata24h=0\r\nQSOdataSave=0\r\n"
                              "[UDPout]\r\nEnable=1\r\nPort=52099\r\nAdr=127.0.0.1\r\n"));
  ASSERT_TRUE(WriteFileAtomic(home.File("dxcc.md"), ""));
  const std::string output = home.File("run.out");

  const pid_t pid = ::fork();
  ASSERT_NE(pid, -1);
  if (pid == 0) {
    ::setenv("QUELBRIX_HOME", home.path().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("QUELBRIX_MODULE_REPORT", "1", 1);
    ::setenv("QUELBRIX_TEST_ANSWER_MESSAGES", "1", 1);
    ::setenv("QUELBRIX_TEST_KEYS", "JA1AAA 59913\nJA1AAB 59913\n", 1);
    ::unsetenv("QUELBRIX_QUIT_AFTER_MS");
    ::unsetenv("QUELBRIX_RES");
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out >= 0) ::dup2(out, STDOUT_FILENO);
    ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  auto printed = [&] { return ReadWholeFile(output).value_or(""); };
  const bool typed = WaitFor([&] { return printed().find("quelbrix: keys typed") != std::string::npos; });
  // Time for a second box, were one to come after the last QSO.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  const std::string out = printed();
  ASSERT_TRUE(typed) << out;

  const std::string refusal = "quelbrix_net.so を読み込めません: ";
  EXPECT_NE(out.find("quelbrix: module quelbrix_net.so refused: " + place.File("bin/") + refusal), std::string::npos)
      << out;
  EXPECT_EQ(Count(out, "quelbrix: message: UDP出力を送れません: " + place.File("bin/") + refusal), 1u) << out;
  // Nothing else said it: the report's line and the one box.
  EXPECT_EQ(Count(out, refusal), 2u) << out;
}

}  // namespace
}  // namespace qbx

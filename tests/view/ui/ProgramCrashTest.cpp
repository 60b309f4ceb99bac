// The built program killed without warning: started on a named log (no display, a program
// folder of its own), three QSOs typed into the entry form by its key hook, killed with
// SIGKILL once the third temporary copy is on disk; then started again on the same folder
// through the same composition root, in this process.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include <QApplication>

#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/SavedLog.h"
#include "support/TestKeys.h"
#include "view/ui/ProgramFixture.h"

namespace qbx {
namespace {

using namespace test_keys;

const std::string kProgram = std::string(QBX_TEST_BINARY_DIR) + "/../src/quelbrix";

class ProgramCrash : public ProgramFixture {
 protected:
  void SetUp() override {
    if (!FileExists(kProgram)) GTEST_SKIP() << "the program is not built: " << kProgram;
    named = folder.File("field.lg8");
    ASSERT_TRUE(WriteFileAtomic(folder.File("dxcc.md"), ""));
    ASSERT_TRUE(WriteFileAtomic(named, *BuildLogFile(QsoList{}, LogHeader{}, '8')));
  }

  std::string Temp(int n) const { return folder.File(n ? "temp-" + std::to_string(n) + ".lg8" : "temp.lg8"); }

  // Runs the built program on the named log with the settings given (FSMode is left at its
  // default 1), types three QSOs and kills it once temp.lg8 (and with QSOdataSave 1 the named
  // log) holds all three. Every read of a copy meanwhile must be a whole log file.
  void LogThreeAndKill(int qsoDataSave) {
    ASSERT_TRUE(WriteFileAtomic(folder.File("quelbrix.ini"),
                                "[CurrentData]\r\nSpaceKeyMode=1\r\nQSOdata24h=0\r\nFrequency=2\r\nQSOdataSave=" +
                                    std::to_string(qsoDataSave) + "\r\n"));
    const pid_t pid = ::fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
      ::setenv("QUELBRIX_HOME", folder.path().c_str(), 1);
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
      ::setenv("QUELBRIX_TEST_KEYS", "JA1AAA 59913\nJA2BBB 59913\nJA3CCC 59913\n", 1);
      ::unsetenv("QUELBRIX_QUIT_AFTER_MS");
      const int null = ::open("/dev/null", O_WRONLY);
      if (null >= 0) ::dup2(null, STDOUT_FILENO);
      ::execl(kProgram.c_str(), kProgram.c_str(), named.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    int seen = -1;
    bool partial = false;
    auto done = [&] { return seen == 3 && (qsoDataSave == 0 || QsosIn(named) == 3); };
    for (int i = 0; i < 6000 && !done(); ++i) {
      // A copy read while it is moved on to temp-1.lg8 is not there: only what was read counts.
      if (const auto bytes = ReadWholeFile(Temp(0))) {
        const auto qsos = QsosOfLogBytes(*bytes);
        if (qsos) seen = static_cast<int>(qsos->size());
        partial = partial || !qsos;
      }
      if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_EQ(seen, 3);
    EXPECT_FALSE(partial) << "a temporary copy was seen half written";
  }

  // The program again, in this process, on the named log.
  void Restart() { StartProgram(named); }

  std::vector<std::optional<std::string>> Copies() const {
    std::vector<std::optional<std::string>> all;
    for (int n = 0; n <= 9; ++n) all.push_back(ReadWholeFile(Temp(n)));
    return all;
  }

  std::string named;
};

TEST_F(ProgramCrash, TemporaryCopyHoldsTheThreeQsosAndRotatesOnAfterTheRestart) {
  LogThreeAndKill(/*qsoDataSave=*/0);
  const std::string crashCopy = *ReadWholeFile(Temp(0));
  EXPECT_EQ(QsosIn(named), 0);  // the named log was never saved
  EXPECT_EQ(QsosIn(Temp(2)), 1);  // the first QSO's copy

  const auto beforeStart = Copies();
  Restart();
  ASSERT_EQ(program->Doc().GetPathName(), named);
  program->Backup().WaitIdle();
  EXPECT_EQ(Copies(), beforeStart) << "the start wrote a temporary copy";

  // Each change of the log moves the crash copy one further, up to temp-9.lg8.
  const char* calls[] = {"JH1AAA", "JH1AAB", "JH1AAC", "JH1AAD", "JH1AAE", "JH1AAF", "JH1AAG", "JH1AAH", "JH1AAI"};
  for (int n = 1; n <= 9; ++n) {
    LogQso(calls[n - 1]);
    program->Backup().WaitIdle();
    EXPECT_EQ(ReadWholeFile(Temp(n)), crashCopy) << "after change " << n;
  }
  EXPECT_EQ(QsosIn(Temp(0)), 9);
}

TEST_F(ProgramCrash, SavingAfterEachQsoKeepsTheNamedLogWhole) {
  LogThreeAndKill(/*qsoDataSave=*/1);
  const auto saved = SavedQsos(named);
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->size(), 3u);
  EXPECT_STREQ(saved->back().GetCall(), "JA3CCC");
  Restart();
  EXPECT_EQ(program->Doc().GetQsoList().size(), 3u);
}

}  // namespace
}  // namespace qbx

// The built program killed without warning, and started again in this process: the fixture
// the crash tests share (the program started as a child process on a program folder of its
// own, typing keys given, killed with SIGKILL; the program again in this process).
#pragma once

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include <QApplication>

#include "platform/FileRecovery.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/SavedLog.h"
#include "support/TestKeys.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"
#include "keeper/LogBackup.h"
#include "app/LogFile.h"
#include "keeper/LogJournal.h"
#include "app/QsoList.h"
#include "app/QuelbrixDoc.h"


namespace qbx {
namespace crash_test {

using namespace test_keys;

inline const std::string kProgram = std::string(QBX_TEST_BINARY_DIR) + "/../src/quelbrix";

// The crash copies in the Backup folder (or where given) and the calls each holds.
inline std::map<std::string, std::vector<std::string>> CrashCopies(const std::string& where) {
  std::map<std::string, std::vector<std::string>> found;
  for (const DirEntry& e : ListFolder(where, "*_crash_*.lg8"))
    if (const auto qsos = SavedQsos(JoinPath(where, e.name)))
      for (const CQsoData& q : *qsos) found[e.name].push_back(q.GetCall());
  return found;
}


// What a program started by the fixture printed (UTF-8): the log its start-up left open (none
// when it did not get that far), the QSOs as their rows showed, the messages.
struct OpenedLog {
  std::size_t qsos = 0;
  std::string path;
  std::vector<std::string> calls;  // up to a thousand QSOs
};
inline std::optional<OpenedLog> OpenedIn(const std::string& printed) {
  for (const std::string& line : SplitLines(printed)) {
    if (line.rfind("quelbrix: opened ", 0) != 0) continue;
    OpenedLog opened;
    std::size_t at = 17;
    opened.qsos = static_cast<std::size_t>(std::strtoull(line.c_str() + at, nullptr, 10));
    at = line.find(' ', at) + 1;
    const std::size_t colon = line.find(": ", at) == std::string::npos ? line.size() - 1 : line.find(": ", at);
    opened.path = line.substr(at, colon - at);
    for (std::size_t c = colon + 1; c < line.size();) {
      while (c < line.size() && line[c] == ' ') ++c;
      const std::size_t end = std::min(line.find(' ', c), line.size());
      if (end > c) opened.calls.push_back(line.substr(c, end - c));
      c = end;
    }
    return opened;
  }
  return std::nullopt;
}
struct ShownQso {
  std::string call;
  long long at = 0;  // the monotonic clock, ns
};
inline std::vector<ShownQso> ShownIn(const std::string& printed) {
  std::vector<ShownQso> shown;
  for (const std::string& line : SplitLines(printed)) {
    if (line.rfind("quelbrix: shown ", 0) != 0) continue;
    const std::size_t space = line.find(' ', 16);
    if (space == std::string::npos) continue;
    shown.push_back({line.substr(16, space - 16), std::atoll(line.c_str() + space + 1)});
  }
  return shown;
}
inline std::vector<std::string> MessagesIn(const std::string& printed) {
  std::vector<std::string> messages;
  for (const std::string& line : SplitLines(printed))
    if (line.rfind("quelbrix: message: ", 0) == 0) messages.push_back(line.substr(19));
  return messages;
}
// The log files (*.lg8, whole paths) a message names.
inline std::set<std::string> LogFilesNamedIn(const std::string& message) {
  std::set<std::string> named;
  for (std::size_t end = message.find(".lg8"); end != std::string::npos; end = message.find(".lg8", end + 1)) {
    const std::size_t space = message.find_last_of(" \r\n", end);
    const std::size_t start = space == std::string::npos ? 0 : space + 1;
    if (message[start] == '/') named.insert(message.substr(start, end + 4 - start));
  }
  return named;
}
inline std::vector<std::string> CallsOf(const QsoList& qsos) {
  std::vector<std::string> calls;
  for (const CQsoData& q : qsos) calls.push_back(q.GetCall());
  return calls;
}
// A file's size; -1 when it is not there.
inline std::int64_t FileBytes(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? static_cast<std::int64_t>(st.st_size) : -1;
}
// The calls of a log file (none when it is missing or not a whole log).
inline std::vector<std::string> CallsIn(const std::string& path) {
  const auto qsos = SavedQsos(path);
  return qsos ? CallsOf(*qsos) : std::vector<std::string>{};
}
// A log file of QSOs with these calls, one a minute.
inline bool WriteLogOf(const std::string& path, const std::vector<std::string>& calls) {
  QsoList qsos;
  std::int64_t t = 1720000000;
  for (const std::string& call : calls) {
    CQsoData q;
    q.SetCall(call);
    q.SetSent("59913");
    q.SetRcvd("59914");
    q.SetTime(t += 60);
    qsos.push_back(q);
  }
  return WriteLogFile(path, qsos);
}

class ProgramCrash : public ProgramFixture {
 protected:
  void SetUp() override {
    if (!FileExists(kProgram)) GTEST_SKIP() << "the program is not built: " << kProgram;
    named = folder.File("field.lg8");
    ASSERT_TRUE(WriteFileAtomic(folder.File("dxcc.md"), ""));
    ASSERT_TRUE(WriteFileAtomic(named, *BuildLogFile(QsoList{}, LogHeader{}, '8')));
  }

  std::string Temp(int n) const { return folder.File(n ? "temp-" + std::to_string(n) + ".lg8" : "temp.lg8"); }

  // The built program on the program folder, typing the keys given; killed at the end of the
  // test at the latest.
  // killAt: where the program ends itself with SIGKILL ("<step>:<rotation>"), or empty.
  pid_t Exec(const std::string& commandLine, const std::string& keys, const std::string& killAt = {}) {
    // Emptied before the child runs: what the last run printed is not read as this one's.
    if (!output.empty()) (void)::truncate(output.c_str(), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::setenv("QUELBRIX_HOME", folder.path().c_str(), 1);
      if (killAt.empty())
        ::unsetenv("QUELBRIX_TEST_KILL_AT");
      else
        ::setenv("QUELBRIX_TEST_KILL_AT", killAt.c_str(), 1);
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
      ::setenv("QUELBRIX_TEST_KEYS", keys.c_str(), 1);
      ::unsetenv("QUELBRIX_QUIT_AFTER_MS");
      if (answerMessages)
        ::setenv("QUELBRIX_TEST_ANSWER_MESSAGES", answerNo ? "no" : "1", 1);
      else if (waitAtMessages)
        ::setenv("QUELBRIX_TEST_ANSWER_MESSAGES", "wait", 1);
      else if (slowAnswerMs > 0)
        ::setenv("QUELBRIX_TEST_ANSWER_MESSAGES", ("slow:" + std::to_string(slowAnswerMs)).c_str(), 1);
      else
        ::unsetenv("QUELBRIX_TEST_ANSWER_MESSAGES");
      const int out = output.empty() ? ::open("/dev/null", O_WRONLY)
                                     : ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      if (out >= 0) ::dup2(out, STDOUT_FILENO);
      for (const auto& [name, value] : extraEnv) ::setenv(name.c_str(), value.c_str(), 1);
      const std::string path = programAs.empty() ? kProgram : programAs;
      if (commandLine.empty())
        ::execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
      else
        ::execl(path.c_str(), path.c_str(), commandLine.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    if (pid > 0) running.push_back(pid);
    return pid;
  }
  // The wait status once the program ended by itself; -1 (it is killed) after a minute.
  int WaitForEnd(pid_t pid) {
    int status = 0;
    const bool ended = WaitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; });
    if (!ended) {
      Kill(pid);
      return -1;
    }
    running.erase(std::remove(running.begin(), running.end(), pid), running.end());
    return status;
  }
  // SIGKILL, as a crash or a power cut ends a program; returns the wait status.
  int Kill(pid_t pid) {
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    running.erase(std::remove(running.begin(), running.end(), pid), running.end());
    return status;
  }
  void TearDown() override {
    while (!running.empty()) Kill(running.back());
    ProgramFixture::TearDown();
  }
  // Polls (every 5 ms, at most a minute) until the condition holds.
  static bool WaitFor(const std::function<bool()>& condition) {
    for (int i = 0; i < 12000; ++i) {
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
  }
  // The one message that names the file (CP932 text).
  int MessagesNaming(const std::string& path) const {
    int n = 0;
    for (const auto& shown : box.shown()) n += shown.text.find(path) != std::string::npos ? 1 : 0;
    return n;
  }
  // The messages in which the start's recovery names a journal it left unread (the run's own
  // word about a journal it cannot use is another message).
  int RecoveryLeftUnread(const std::string& journal) const {
    int n = 0;
    for (const auto& shown : box.shown())
      n += shown.text.find(PathForMessage(journal) + J(" を読まずに残しました")) != std::string::npos ? 1 : 0;
    return n;
  }
  static std::string Keys(const char* prefix, int qsos) {
    std::string keys;
    for (int i = 0; i < qsos; ++i) keys += std::string(prefix) + static_cast<char>('A' + i) + " 59913\n";
    return keys;
  }

  std::vector<pid_t> running;
  // The program's path as started (empty: the built program itself; a link gives it another
  // name, and so another settings file).
  std::string programAs;
  // More environment for what Exec starts.
  std::vector<std::pair<std::string, std::string>> extraEnv;
  // What Exec starts answers every message box with OK (else it waits at the first one); with
  // answerNo a question with No so.
  bool answerMessages = false;
  bool answerNo = false;
  // Without answerMessages: what Exec starts prints each message box's text and leaves it
  // waiting, as an operator away from the keyboard would.
  bool waitAtMessages = false;
  // Without either: what Exec starts prints each message box's text and answers it with OK this
  // many ms later (an operator slow to answer).
  int slowAnswerMs = 0;
  // Where the program started by Exec prints (empty: nowhere).
  std::string output;
  // What the program printed so far.
  std::string Printed() const { return ReadWholeFile(output).value_or(""); }

  // The calls of the opened log and of every kept copy.
  std::vector<std::string> CallsFound() const {
    std::vector<std::string> calls;
    for (const CQsoData& q : program->Doc().GetQsoList()) calls.push_back(q.GetCall());
    for (const DirEntry& e : ListFolder(folder.File("Backup"), "*.lg8"))
      if (const auto kept = SavedQsos(folder.File("Backup/" + e.name)))
        for (const CQsoData& q : *kept) calls.push_back(q.GetCall());
    return calls;
  }

  // Runs the built program on the named log with the settings given (FSMode is left at its
  // default 1), types three QSOs and kills it once temp.lg8 (and with QSOdataSave 1 the named
  // log) holds all three. Every read of a copy meanwhile must be a whole log file.
  void LogThreeAndKill(int qsoDataSave) {
    ASSERT_TRUE(WriteFileAtomic(folder.File("quelbrix.ini"),
                                "[CurrentData]\r\nSpaceKeyMode=1\r\nQSOdata24h=0\r\nFrequency=2\r\nQSOdataSave=" +
                                    std::to_string(qsoDataSave) + "\r\n"));
    const pid_t pid = Exec(named, "JA1AAA 59913\nJA2BBB 59913\nJA3CCC 59913\n");
    ASSERT_NE(pid, -1);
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
    const int status = Kill(pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_EQ(seen, 3);
    EXPECT_FALSE(partial) << "a temporary copy was seen half written";
  }

  // The program again, in this process, on the named log.
  void Restart() { StartProgram(named); }

  // The program in this process closed with "save?" answered No, its JA1AAA on no copy: the
  // journal stays, and the next start (after between) keeps JA1AAA in one crash copy it names.
  void ExitUnsavedAndFindJa1aaaAtTheNextStart(const std::function<void()>& between = {}) {
    box.Answer(IDNO);
    program->Frame().close();
    StopProgram();
    EXPECT_FALSE(ReadJournal(ReadWholeFile(folder.File("journal_temp.jnl")).value_or("")).empty());
    if (between) between();
    box.Clear();
    Restart();
    const auto kept = CrashCopies(folder.File("Backup"));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.begin()->second, std::vector<std::string>{"JA1AAA"});
    EXPECT_EQ(MessagesNaming(folder.File("Backup/" + kept.begin()->first)), 1);
  }

  // The crash copies in the program folder and the Backup folder, whole paths.
  std::vector<std::string> AllCrashCopies() const {
    std::vector<std::string> all;
    for (const std::string& where : {folder.path(), folder.File("Backup")})
      for (const DirEntry& e : ListFolder(where, "*_crash_*.lg8")) all.push_back(JoinPath(where, e.name));
    return all;
  }
  // The messages the program in this process showed, as UTF-8.
  std::vector<std::string> MessagesShown() const {
    std::vector<std::string> texts;
    for (const auto& shown : box.shown()) texts.push_back(Cp932ToUtf8(shown.text));
    return texts;
  }
  // Whether a message the program in this process showed holds the text (UTF-8).
  bool ShowedText(const std::string& text) const {
    for (const std::string& message : MessagesShown())
      if (message.find(text) != std::string::npos) return true;
    return false;
  }
  // The calls of the log the program in this process has open.
  std::vector<std::string> OpenCalls() const { return CallsOf(program->Doc().GetQsoList()); }

  std::vector<std::optional<std::string>> Copies() const {
    std::vector<std::optional<std::string>> all;
    for (int n = 0; n <= 9; ++n) all.push_back(ReadWholeFile(Temp(n)));
    return all;
  }

  std::string named;
};

// A real small file system (tmpfs) mounted on the program folder, where the machine lets the
// tests mount one: the full disk is the kernel's, with its pages, not a write hook's.
class ProgramCrashOnASmallDisk : public ProgramCrash {
 protected:
  void SetUp() override {
    ProgramCrash::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (::mount("tmpfs", folder.path().c_str(), "tmpfs", 0, "size=4m,mode=0700") != 0)
      GTEST_SKIP() << "no small file system can be mounted here: " << std::strerror(errno);
    mounted = true;
    ASSERT_TRUE(WriteFileAtomic(folder.File("dxcc.md"), ""));
    ASSERT_TRUE(WriteFileAtomic(named, *BuildLogFile(QsoList{}, LogHeader{}, '8')));
    output = outside.File("run.out");  // the program's print goes on when the disk is full
  }
  ~ProgramCrashOnASmallDisk() override {
    if (mounted) ::umount2(folder.path().c_str(), MNT_DETACH);
  }
  // Fills the file system until not one more page fits (what is left is room in the last
  // pages of the files already there).
  void FillTheDisk() {
    const int fd = ::open(folder.File("filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    const std::string chunk(4096, 'x');
    while (::write(fd, chunk.data(), chunk.size()) > 0) {
    }
    ::close(fd);
  }
  void FreeTheDisk() { ASSERT_EQ(::unlink(folder.File("filler").c_str()), 0); }
  // Whether a message the program printed holds the text (UTF-8).
  bool SaidNaming(const std::string& text) const { return Printed().find(text) != std::string::npos; }

  TempFolder outside;
  bool mounted = false;
};

}  // namespace crash_test
}  // namespace qbx

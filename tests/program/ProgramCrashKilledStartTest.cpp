// A start killed before it reopened the log, with the latest-data reload on: the keying port
// that cannot open holds the start at its first message box, where the power goes. The next
// start goes on with the log as the operator left it, and a save never writes an emptier log
// over it; what the killed start had recovered is kept too.
#include "program/ProgramCrashFixture.h"

#include <gtest/gtest.h>

namespace qbx {
namespace {

using namespace crash_test;
using namespace test_keys;

class ProgramCrashKilledStart : public ProgramCrash {
 protected:
  void SetUp() override {
    ProgramCrash::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // A serial keying port that is not there: every start shows its box first.
    WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nFrequency=2\r\nQSOdata24h=1\r\nQSOdataSave=0\r\n"
                  "[CW]\r\nCW_PORT=1\r\nCOM=9\r\n");
    output = folder.File("run.out");
  }
  std::string DefaultLog() const { return folder.File("quelbr.lg8"); }

  // A clean run without a file: JA1RUN logged, saved at the exit ("save?" Yes).
  void SaveJa1runAndExit() {
    StartProgram();
    LogQso("JA1RUN");
    box.Answer(IDYES);
    ASSERT_TRUE(program->Frame().close());
    StopProgram();
    ASSERT_EQ(CallsIn(DefaultLog()), std::vector<std::string>{"JA1RUN"});
    ASSERT_EQ(QsosIn(folder.File("latestdata.lg8")), 1);
  }
  // A start without a file, killed while its first box (the keying port's, or the recovery's
  // when it comes first) waits.
  void KillAStartAtItsFirstBox() {
    answerMessages = false;
    waitAtMessages = true;
    const pid_t pid = Exec("", "");
    ASSERT_NE(pid, -1);
    ASSERT_TRUE(WaitFor([&] { return Printed().find("quelbrix: message: ") != std::string::npos; })) << Printed();
    EXPECT_EQ(OpenedIn(Printed()), std::nullopt) << "the start got past its first box: " << Printed();
    Kill(pid);
  }
  // The calls that are neither in the log the program in this process opened nor in a crash
  // copy one of its messages names.
  std::vector<std::string> NotKept(const std::vector<std::string>& calls) const {
    std::set<std::string> kept;
    for (const std::string& call : OpenCalls()) kept.insert(call);
    for (const std::string& message : MessagesShown())
      for (const std::string& named : LogFilesNamedIn(message))
        if (named.find("_crash_") != std::string::npos)
          for (const std::string& call : CallsIn(named))
            kept.insert(call);
    std::vector<std::string> missing;
    for (const std::string& call : calls)
      if (!kept.count(call)) missing.push_back(call);
    return missing;
  }
  std::string Shown() const {
    std::string all;
    for (const std::string& message : MessagesShown()) all += message + "\n";
    return all;
  }
};

TEST_F(ProgramCrashKilledStart, TheNextStartOpensTheSavedLogAndASaveKeepsIt) {
  SaveJa1runAndExit();
  KillAStartAtItsFirstBox();

  box.Clear();
  StartProgram();
  EXPECT_EQ(OpenCalls(), std::vector<std::string>{"JA1RUN"}) << Shown();
  EXPECT_EQ(program->Doc().GetPathName(), DefaultLog());
  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(CallsIn(DefaultLog()), std::vector<std::string>{"JA1RUN"});
  box.Answer(IDYES);
  ASSERT_TRUE(program->Frame().close());
  StopProgram();
  EXPECT_EQ(CallsIn(DefaultLog()), std::vector<std::string>{"JA1RUN"});
  EXPECT_EQ(CallsIn(folder.File("latestdata.lg8")), std::vector<std::string>{"JA1RUN"});
}

// The killed start had recovered a killed run's three QSOs (and said so in a box still to
// come) when it was killed: the start after it has them in the log it opens or in a crash copy
// it names.
TEST_F(ProgramCrashKilledStart, WhatTheKilledStartRecoveredComesBackAtTheNextStart) {
  SaveJa1runAndExit();
  answerMessages = true;
  const pid_t logging = Exec("", Keys("JA2KL", 3));
  ASSERT_NE(logging, -1);
  ASSERT_TRUE(WaitFor([&] { return QsosIn(Temp(0)) == 4; })) << Printed();
  Kill(logging);
  KillAStartAtItsFirstBox();

  box.Clear();
  StartProgram();
  EXPECT_EQ(NotKept({"JA1RUN", "JA2KLA", "JA2KLB", "JA2KLC"}), std::vector<std::string>{})
      << "opened " << program->Doc().GetQsoList().size() << " QSOs; shown:\n" << Shown();
  // Every crash copy on the disk was named to the operator by this start.
  std::set<std::string> named;
  for (const std::string& message : MessagesShown())
    for (const std::string& path : LogFilesNamedIn(message)) named.insert(path);
  for (const std::string& copy : AllCrashCopies()) EXPECT_TRUE(named.count(copy)) << copy << " was never named";
}

// Three starts in a row killed 0 to 3 s after they began, each answering its boxes at once or
// (the operator away) leaving its first box waiting: killed in the recovery, at a box, in the
// reopen or idle after it. One of them (which, the seed says) is killed once its first box
// shows, left waiting: after its recovery, certainly before it reopened the log or told of
// anything. The start after them opens a log that holds every QSO that was on the disk before.
// The seed is printed.
class ProgramCrashKilledStarts : public ProgramCrashKilledStart, public ::testing::WithParamInterface<unsigned> {};

TEST_P(ProgramCrashKilledStarts, TheWorkingLogKeepsEveryQsoThatWasOnTheDisk) {
  const unsigned seed = GetParam();
  std::printf("start-up kills seed %u\n", seed);
  std::mt19937 random(seed);
  SaveJa1runAndExit();
  answerMessages = true;
  const pid_t logging = Exec("", Keys("JA2KL", 4));
  ASSERT_NE(logging, -1);
  ASSERT_TRUE(WaitFor([&] { return QsosIn(Temp(0)) == 5; })) << Printed();
  Kill(logging);
  std::set<std::string> onDisk;
  for (const std::string& where : {folder.path(), folder.File("Backup")})
    for (const DirEntry& e : ListFolder(where, "*.lg8"))
      for (const std::string& call : CallsIn(JoinPath(where, e.name)))
        onDisk.insert(call);
  for (const DirEntry& e : ListFolder(folder.path(), "journal_*.jnl"))
    for (const std::string& call : CallsOf(ReadJournal(ReadWholeFile(folder.File(e.name)).value_or(""))))
      onDisk.insert(call);
  ASSERT_EQ(onDisk.size(), 5u);

  std::string moments;
  const int atTheBox = static_cast<int>(random() % 3);
  for (int start = 0; start < 3; ++start) {
    const int ms = static_cast<int>(random() % 3001);
    answerMessages = random() % 2 == 0 && start != atTheBox;
    waitAtMessages = !answerMessages;
    const pid_t pid = Exec("", "");
    ASSERT_NE(pid, -1);
    if (start == atTheBox) {
      ASSERT_TRUE(WaitFor([&] { return !MessagesIn(Printed()).empty(); })) << Printed();
      std::this_thread::sleep_for(std::chrono::milliseconds(ms / 10));
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    Kill(pid);
    const std::optional<OpenedLog> opened = OpenedIn(Printed());
    if (start == atTheBox) {
      // Its one box is the keying port's, which comes before the reopen and the recovery's note.
      const std::vector<std::string> boxes = MessagesIn(Printed());
      EXPECT_FALSE(opened) << "the start left waiting at its first box got through: " << Printed();
      EXPECT_TRUE(boxes.size() == 1 && boxes[0].find("Serial CW") != std::string::npos) << Printed();
    }
    moments += " " + std::string(start == atTheBox ? "first box + " : "") + std::to_string(start == atTheBox ? ms / 10 : ms) +
               " ms (" + (answerMessages ? "" : "left waiting, ") +
               (opened ? "opened " + std::to_string(opened->qsos) : std::to_string(MessagesIn(Printed()).size()) + " boxes") +
               ")";
  }
  std::printf("killed at%s\n", moments.c_str());

  box.Clear();
  StartProgram();
  const std::vector<std::string> opened = OpenCalls();
  std::vector<std::string> lacking;
  for (const std::string& call : onDisk)
    if (std::find(opened.begin(), opened.end(), call) == opened.end()) lacking.push_back(call);
  EXPECT_EQ(lacking, std::vector<std::string>{}) << "kills at" << moments << "; shown:\n" << Shown();
}

INSTANTIATE_TEST_SUITE_P(Seeds, ProgramCrashKilledStarts, ::testing::Values(20261219u, 7u, 99u));

}  // namespace
}  // namespace qbx

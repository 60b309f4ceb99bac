// The log the operator goes on with after a kill, with the latest-data reload on
// ([CurrentData] QSOdata24h=1): the killed run's last log as the run left it, under its exact
// name, whatever the settings file's CloseTime and CloseFname say of the last clean exit; of
// two instances killed together the one that changed it; a start with a log on the command line
// leaves it owed to the next start; and nothing from outside reaches a log before that log is
// open. Each run here is the real program, killed with SIGKILL.
#include "program/ProgramCrashFixture.h"
#include "program/ProgramWsjtxPeer.h"

#include <gtest/gtest.h>

#include <regex>

namespace qbx {
namespace {

using namespace crash_test;
using namespace test_keys;

class ProgramCrashStartLog : public ProgramCrash {
 protected:
  void SetUp() override {
    ProgramCrash::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    WriteSettings(kSettings);
    output = folder.File("run.out");
  }
  static constexpr char kSettings[] =
      "[CurrentData]\r\nSpaceKeyMode=1\r\nFrequency=2\r\nQSOdata24h=1\r\nQSOdataSave=0\r\n";
  std::string DefaultLog() const { return folder.File("quelbr.lg8"); }

  // A clean run (on the log given, else without one): the calls logged, saved at the exit.
  void LogAndExitCleanly(const std::vector<std::string>& calls, const std::string& log = {}) {
    StartProgram(log);
    for (const std::string& call : calls) LogQso(QString::fromStdString(call));
    box.Answer(IDYES);
    ASSERT_TRUE(program->Frame().close());
    StopProgram();
    box.Clear();
  }
  // The real program (on the log given), typing QSOs with these calls, killed once each showed.
  void LogAndKill(const std::vector<std::string>& calls, const std::string& log = {}) {
    answerMessages = true;
    std::string keys;
    for (const std::string& call : calls) keys += call + " 59913\n";
    const pid_t pid = Exec(log, keys);
    ASSERT_NE(pid, -1);
    ASSERT_TRUE(WaitFor([&] { return ShownIn(Printed()).size() == calls.size(); })) << Printed();
    Kill(pid);
  }
  // [CurrentData] CloseTime of the settings file set back by so many hours.
  void AgeTheLastCleanExit(int hours) {
    const std::string path = folder.File("quelbrix.ini");
    std::string text = ReadWholeFile(path).value_or("");
    const std::regex closeTime("CloseTime=[0-9]{14}");
    ASSERT_TRUE(std::regex_search(text, closeTime)) << text;
    const TimeFields f = LocalFields(::time(nullptr) - hours * 3600);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "CloseTime=%04d%02d%02d%02d%02d%02d", f.year, f.month, f.day, f.hour, f.minute,
                  f.second);
    text = std::regex_replace(text, closeTime, stamp);
    ASSERT_TRUE(WriteFileAtomic(path, text));
  }
  // Exits the program in this process, answering "save?" Yes.
  void SaveAndExit() {
    box.Answer(IDYES);
    ASSERT_TRUE(program->Frame().close());
    StopProgram();
  }
  std::string Shown() const {
    std::string all;
    for (const std::string& message : MessagesShown()) all += message + "\n";
    return all;
  }
};

// A run killed more than 24 hours after the last clean exit (a 48-hour contest in one run):
// the next start goes on with its log, and the exit saves every QSO into it.
TEST_F(ProgramCrashStartLog, ARunKilledADayAfterTheLastCleanExitIsReopened) {
  LogAndExitCleanly({"JA0OLD"});
  LogAndKill({"JA1LONG", "JA1LONH"});
  AgeTheLastCleanExit(25);

  StartProgram();
  EXPECT_EQ(OpenCalls(), (std::vector<std::string>{"JA0OLD", "JA1LONG", "JA1LONH"})) << Shown();
  EXPECT_EQ(program->Doc().GetPathName(), DefaultLog());
  LogQso("JA2NEW");
  SaveAndExit();
  EXPECT_EQ(CallsIn(DefaultLog()), (std::vector<std::string>{"JA0OLD", "JA1LONG", "JA1LONH", "JA2NEW"}));
}

// Two instances of the same log killed together (a power cut): the one that logged is reopened,
// not the one that changed nothing, whichever started last.
TEST_F(ProgramCrashStartLog, OfTwoInstancesKilledTogetherTheOneThatLoggedIsReopened) {
  WriteSettings(std::string(kSettings) + "MultiRun=1\r\n");
  LogAndExitCleanly({"JA1RUN"});
  answerMessages = true;
  const pid_t logging = Exec("", "JA2BBA 59913\nJA2BBB 59913\n");
  ASSERT_NE(logging, -1);
  ASSERT_TRUE(WaitFor([&] { return ShownIn(Printed()).size() == 2; })) << Printed();
  const std::string idleOut = folder.File("idle.out");
  output = idleOut;
  const pid_t idle = Exec("", "");
  ASSERT_NE(idle, -1);
  ASSERT_TRUE(WaitFor([&] { return OpenedIn(Printed()).has_value(); })) << Printed();
  ASSERT_EQ(OpenedIn(Printed())->calls, std::vector<std::string>{"JA1RUN"});
  ASSERT_TRUE(FileExists(folder.File("journal_temp1.jnl")));
  Kill(idle);
  Kill(logging);

  StartProgram();
  EXPECT_EQ(OpenCalls(), (std::vector<std::string>{"JA1RUN", "JA2BBA", "JA2BBB"})) << Shown();
  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(CallsIn(DefaultLog()), (std::vector<std::string>{"JA1RUN", "JA2BBA", "JA2BBB"}));
}

// A start with a log on the command line (a double-click on a file) after a kill recovers the
// killed run but goes on with the named log; killed too, it passes the killed run's log on: the
// next plain start reopens it with every QSO, and names the second log's crash copy.
TEST_F(ProgramCrashStartLog, AStartWithALogOnTheCommandLineLeavesTheKilledLogOwed) {
  LogAndExitCleanly({"JA0CLN"});
  LogAndKill({"JA1FVA", "JA1FVB", "JA1FVC"});
  const std::string other = folder.File("b.lg8");
  ASSERT_TRUE(WriteLogOf(other, {}));
  LogAndKill({"JA3BBA"}, other);

  StartProgram();
  EXPECT_EQ(OpenCalls(), (std::vector<std::string>{"JA0CLN", "JA1FVA", "JA1FVB", "JA1FVC"})) << Shown();
  EXPECT_EQ(program->Doc().GetPathName(), DefaultLog());
  bool otherNamed = false;
  for (const std::string& message : MessagesShown())
    for (const std::string& named : LogFilesNamedIn(message))
      otherNamed = otherNamed || CallsIn(named) == std::vector<std::string>{"JA3BBA"};
  EXPECT_TRUE(otherNamed) << Shown();
  SaveAndExit();
  EXPECT_EQ(CallsIn(DefaultLog()), (std::vector<std::string>{"JA0CLN", "JA1FVA", "JA1FVB", "JA1FVC"}));

  // Reopened and told: the next start after a clean exit goes back to the last clean exit's log.
  EXPECT_FALSE(FileExists(folder.File("reopen.owed")));
}

// The killed run worked on another log than the one of the last clean exit: that one is
// reopened, not CloseFname's.
TEST_F(ProgramCrashStartLog, TheLogTheKilledRunWorkedOnIsReopenedNotTheLastCleanExits) {
  const std::string a = folder.File("a.lg8");
  const std::string b = folder.File("b.lg8");
  ASSERT_TRUE(WriteLogOf(a, {}));
  ASSERT_TRUE(WriteLogOf(b, {"JA0BBB"}));
  LogAndExitCleanly({"JA0AAA"}, a);
  LogAndKill({"JA1BBC"}, b);

  StartProgram();
  EXPECT_EQ(program->Doc().GetPathName(), b) << Shown();
  EXPECT_EQ(OpenCalls(), (std::vector<std::string>{"JA0BBB", "JA1BBC"}));
  LogQso("JA2BBD");
  SaveAndExit();
  EXPECT_EQ(CallsIn(b), (std::vector<std::string>{"JA0BBB", "JA1BBC", "JA2BBD"}));
  EXPECT_EQ(CallsIn(a), std::vector<std::string>{"JA0AAA"});
}

// A log whose name the settings file cannot keep (outside CP932, or longer than its 259
// bytes) comes back under its exact name, after a clean exit and after a kill.
TEST_F(ProgramCrashStartLog, ALogWhoseNameTheSettingsFileCannotKeepComesBackUnderItsName) {
  std::string deep = folder.path();
  for (int i = 0; i < 6; ++i) deep = JoinPath(deep, std::string(48, static_cast<char>('a' + i)));
  ASSERT_TRUE(MakeFolder(deep));
  for (const std::string& log : {folder.File("été.lg8"), JoinPath(deep, "long.lg8")}) {
    SCOPED_TRACE(log);
    ASSERT_TRUE(WriteLogOf(log, {}));
    LogAndExitCleanly({"JA6ETE"}, log);
    StartProgram();
    EXPECT_EQ(program->Doc().GetPathName(), log) << Shown();
    EXPECT_EQ(OpenCalls(), std::vector<std::string>{"JA6ETE"});
    SaveAndExit();
    box.Clear();

    LogAndKill({"JA6KIL"});
    StartProgram();
    EXPECT_EQ(program->Doc().GetPathName(), log) << Shown();
    EXPECT_EQ(OpenCalls(), (std::vector<std::string>{"JA6ETE", "JA6KIL"}));
    SaveAndExit();
    EXPECT_EQ(CallsIn(log), (std::vector<std::string>{"JA6ETE", "JA6KIL"}));
    box.Clear();
  }
}

// WSJT-X logs a QSO while the start's first box (a keying port that cannot open) waits: it
// waits too, and goes into the log the start reopens, which the exit saves.
TEST_F(ProgramCrashStartLog, AQsoFromWsjtxWhileAStartBoxWaitsGoesIntoTheReopenedLog) {
  const int port = test::FreeUdpPort();
  ASSERT_NE(port, 0);
  WriteSettings(std::string(kSettings) + "Mode=0\r\n[CW]\r\nCW_PORT=1\r\nCOM=9\r\n" +
                "[ADIFin]\r\nWSJTX_datain_auto=1\r\nWSJTX_datain_autosel=0\r\nWSJTX_datain_ip=127.0.0.1\r\n"
                "WSJTX_datain_port=" + std::to_string(port) + "\r\n");
  LogAndExitCleanly({"JA0OLD"});
  ASSERT_EQ(CallsIn(DefaultLog()), std::vector<std::string>{"JA0OLD"});
  slowAnswerMs = 1500;
  const pid_t pid = Exec("", "");
  ASSERT_NE(pid, -1);
  ASSERT_TRUE(WaitFor([&] { return !MessagesIn(Printed()).empty(); })) << Printed();
  ASSERT_EQ(OpenedIn(Printed()), std::nullopt) << "the start got past its box: " << Printed();
  test::WsjtxSender wsjtx(port);
  wsjtx.Send(test::WsjtxHeartbeat());
  test::WsjtxQso q;
  q.call = "JA1WSA";
  wsjtx.Send(test::WsjtxLoggedAdif(q));
  const auto journaled = [&] {
    const std::vector<std::string> calls =
        CallsOf(ReadJournal(ReadWholeFile(folder.File("journal_temp.jnl")).value_or("")));
    return std::find(calls.begin(), calls.end(), "JA1WSA") != calls.end();
  };
  ASSERT_TRUE(WaitFor(journaled)) << Printed();
  ASSERT_TRUE(WaitFor([&] { return OpenedIn(Printed()).has_value(); })) << Printed();
  Kill(pid);

  StartProgram();
  EXPECT_EQ(OpenCalls(), (std::vector<std::string>{"JA0OLD", "JA1WSA"})) << Shown();
  SaveAndExit();
  EXPECT_EQ(CallsIn(DefaultLog()), (std::vector<std::string>{"JA0OLD", "JA1WSA"}));
}

}  // namespace
}  // namespace qbx

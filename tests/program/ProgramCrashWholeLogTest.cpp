// Changes of the whole log at once (the menu's dupe re-checks, the sort by time) in the real
// program: a big log re-checked again and again keeps its journal small, and a kill after them
// is recovered at the next start; a clean exit after such a change, not saved, is no crash.
#include "program/ProgramCrashFixture.h"

#include <gtest/gtest.h>

#include "app/BandCode.h"
#include "app/MenuCommandIds.h"
#include "app/ModeCode.h"
#include "view/MainFrameLogic.h"

namespace qbx {
namespace {

using namespace crash_test;

constexpr char kSettings[] = "[CurrentData]\r\nSpaceKeyMode=1\r\nFrequency=2\r\nQSOdata24h=0\r\nQSOdataSave=0\r\n"
                             "Multi=0\r\nAutoTimeSel=0\r\nDupeUTC=0\r\n";

// A log of pairs: each station worked twice on 7 MHz CW, a minute apart, neither marked as a
// dupe; with reversed, the QSOs stand in the file last first.
QsoList Pairs(int stations, bool reversed = false) {
  QsoList log;
  for (int n = 0; n < stations; ++n) {
    std::string call = "JA" + std::to_string(n % 10);
    for (int div : {676, 26, 1}) call += static_cast<char>('A' + n / 10 / div % 26);
    for (int i = 0; i < 2; ++i) {
      CQsoData q;
      q.SetCall(call);
      q.SetBand(kBand7);
      q.SetMode(kModeCW);
      q.SetSent("59913");
      q.SetRcvd("59914");
      q.SetTime(1700000000 + (2 * n + i) * 60);
      if (reversed)
        log.push_front(q);
      else
        log.push_back(q);
    }
  }
  return log;
}

// Which QSO of each pair is marked as a dupe: "2" the second of every pair, "1" the first of
// every pair, "-" none, "?" anything else.
std::string DupeMarks(const QsoList& log) {
  int first = 0, second = 0, pairs = 0;
  bool odd = false;
  for (const CQsoData& q : log) {
    (odd ? second : first) += q.GetDupeFlag() == 1 ? 1 : 0;
    pairs += odd ? 1 : 0;
    odd = !odd;
  }
  if (first == 0 && second == pairs) return "2";
  if (second == 0 && first == pairs) return "1";
  if (first == 0 && second == 0) return "-";
  return "?";
}

class ProgramCrashWholeLog : public ProgramCrash {};

// A big log opened from the command line, re-checked for dupes again and again (each time the
// other QSO of every pair becomes the dupe, so every record changes): the journal never grows
// far past a few MB (a copy starts it anew), and after a kill the next start recovers the run
// and points to a file that holds the last re-check's marks.
TEST_F(ProgramCrashWholeLog, RepeatedRechecksOfABigLogKeepTheJournalSmallAndAKillIsRecovered) {
  WriteSettings(kSettings);
  // 20,000 QSOs: each re-check changes some 3.4 MB of records, six of them some 20 MB.
  constexpr int kStations = 10000;
  const std::string big = folder.File("big.lg8");
  ASSERT_TRUE(WriteLogFile(big, Pairs(kStations)));
  answerMessages = true;
  output = folder.File("run.out");
  std::string keys;
  for (int i = 0; i < 3; ++i)
    keys += "{cmd:" + std::to_string(dupe_cmd::kRecheckFirst) + "}{cmd:" + std::to_string(dupe_cmd::kRecheckLast) + "}";
  const pid_t pid = Exec(big, keys);
  ASSERT_NE(pid, -1);
  std::int64_t largest = 0;
  const std::string journal = folder.File("journal_temp.jnl");
  ASSERT_TRUE(WaitFor([&] {
    largest = std::max(largest, FileBytes(journal));
    return Printed().find("keys typed") != std::string::npos;
  })) << Printed();
  // A copy the last change started is let finish.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  largest = std::max(largest, FileBytes(journal));
  Kill(pid);
  std::printf("journal at most %lld bytes, %lld at the kill\n", static_cast<long long>(largest),
              static_cast<long long>(FileBytes(journal)));
  EXPECT_LT(largest, std::int64_t{16} << 20) << "the journal grew without a copy";

  StartProgram(big);
  EXPECT_FALSE(ShowedText("大きすぎるため読まずに残しました"));
  // The last re-check (the last QSO of each pair valid) is in the log opened or a file named.
  std::vector<std::string> holders;
  if (DupeMarks(program->Doc().GetQsoList()) == "1") holders.push_back("the opened log");
  for (const std::string& message : MessagesShown())
    for (const std::string& named : LogFilesNamedIn(message))
      if (const auto qsos = SavedQsos(named); qsos && qsos->size() == 2u * kStations && DupeMarks(*qsos) == "1")
        holders.push_back(named);
  EXPECT_FALSE(holders.empty()) << "opened " << program->Doc().GetQsoList().size() << " QSOs marked "
                                << DupeMarks(program->Doc().GetQsoList());
}

// A clean exit whose last change was a whole-log one that started no copy, "save?" answered
// No: the next start finds no killed run, says nothing of one and keeps no crash copy.
struct DiscardedChange {
  const char* name;
  int command;
  bool reversed;  // the log's QSOs last first (the sort changes them)
};

class ProgramCrashDiscardedChange : public ProgramCrash, public ::testing::WithParamInterface<DiscardedChange> {};

TEST_P(ProgramCrashDiscardedChange, ACleanExitThatDidNotSaveItIsNoCrash) {
  const DiscardedChange change = GetParam();
  WriteSettings(kSettings);
  const std::string log = folder.File("pairs.lg8");
  ASSERT_TRUE(WriteLogFile(log, Pairs(3, change.reversed)));
  answerMessages = true;
  answerNo = true;  // "save?" No (the re-check's notice has OK only)
  output = folder.File("run.out");
  extraEnv = {{"QUELBRIX_QUIT_AFTER_MS", "3000"}};
  // A QSO first (its copy is written), then the whole-log change.
  const pid_t pid = Exec(log, "JA1XYZ 59913\n{cmd:" + std::to_string(change.command) + "}");
  ASSERT_NE(pid, -1);
  const int status = WaitForEnd(pid);
  ASSERT_TRUE(WIFEXITED(status)) << Printed();
  const std::string printed = Printed();
  ASSERT_LT(printed.find("keys typed"), printed.find("main window shown")) << printed;
  EXPECT_EQ(CallsIn(log).size(), 6u);  // not saved

  StartProgram(log);
  EXPECT_FALSE(ShowedText("正常に終了しませんでした"));
  EXPECT_EQ(AllCrashCopies(), std::vector<std::string>{});
  EXPECT_EQ(program->Doc().GetQsoList().size(), 6u);
}

INSTANTIATE_TEST_SUITE_P(Changes, ProgramCrashDiscardedChange,
                         ::testing::Values(DiscardedChange{"Recheck", dupe_cmd::kRecheckFirst, false},
                                           DiscardedChange{"Sort", frame_cmd::kSortLogByTime, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qbx

// Which log the start goes on with: the killed run's last log over the last clean exit's, the
// instance that changed over one that did not, an owed log over a later kill of another log,
// and what a start leaves owed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LogFile.h"
#include "keeper/StartLog.h"
#include "platform/Files.h"
#include "support/SavedLog.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

QsoList Qsos(const std::vector<std::string>& calls) {
  QsoList qsos;
  std::int64_t t = 1720000000;
  for (const std::string& call : calls) {
    CQsoData q;
    q.SetCall(call.c_str());
    q.SetTime(t += 60);
    qsos.push_back(q);
  }
  return qsos;
}

class StartLogFixture : public ::testing::Test {
 protected:
  // A log file of the calls; its state.
  LogStateId Log(const std::string& name, const std::vector<std::string>& calls) {
    const QsoList qsos = Qsos(calls);
    EXPECT_TRUE(WriteLogFile(dir.File(name), qsos));
    return StateOfRecords(RecordsOf(qsos));
  }
  // A killed run whose last log was name, left in the state held by holder.
  KilledRun Killed(const std::string& series, const std::string& name, const std::string& holder,
                   const std::vector<std::string>& calls, bool changed, std::int64_t writtenNs) {
    KilledRun run;
    run.series = series;
    run.last.logPath = dir.File(name);
    run.last.holder = dir.File(holder);
    run.last.state = Log(holder, calls);
    run.last.qsos = static_cast<std::int64_t>(calls.size());
    run.changed = changed;
    run.journalNs = writtenNs;
    return run;
  }
  StartLogFacts Facts() const {
    StartLogFacts facts;
    facts.programFolder = dir.path();
    facts.latestData = dir.File("latestdata.lg8");
    return facts;
  }

  TempFolder dir;
};

TEST_F(StartLogFixture, TheKilledRunsLastLogIsReopenedWhateverTheCleanExitSays) {
  Log("quelbr.lg8", {"JA0OLD"});
  Log("latestdata.lg8", {"JA0OLD"});
  StartLogFacts facts = Facts();
  facts.killed.push_back(Killed("temp", "quelbr.lg8", "quelbr_crash_1.lg8", {"JA0OLD", "JA1LONG"}, true, 10));
  const struct {
    const char* what;
    bool recent;
    std::string closeName;
  } cases[] = {
      {"the clean exit 25 hours back", false, dir.File("quelbr.lg8")},
      {"the clean exit recent, of another log", true, dir.File("a.lg8")},
      {"no clean exit at all", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartLogQuestion q;
    q.reopenLogs = true;
    q.cleanExitRecent = c.recent;
    q.closeName = c.closeName;
    std::optional<OwedLog> owe;
    const StartLogAnswer a = DecideStartLog(facts, q, owe);
    EXPECT_TRUE(a.reopen);
    EXPECT_EQ(a.source, ReopenSource::kCrashCopy);
    EXPECT_EQ(a.load, dir.File("quelbr_crash_1.lg8"));
    EXPECT_EQ(a.name, dir.File("quelbr.lg8"));
    EXPECT_TRUE(a.modified);
    EXPECT_FALSE(owe);
  }
}

TEST_F(StartLogFixture, OfTwoKilledInstancesTheOneThatChangedALogWins) {
  Log("quelbr.lg8", {"JA1RUN"});
  const struct {
    const char* what;
    bool aChanged, bChanged;
    std::int64_t aNs, bNs;
    const char* expected;
  } cases[] = {
      {"only A changed, B written later", true, false, 10, 20, "quelbr_crash_a.lg8"},
      {"both changed, B written later", true, true, 10, 20, "quelbr_crash_b.lg8"},
      {"both changed, A written later", true, true, 30, 20, "quelbr_crash_a.lg8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartLogFacts facts = Facts();
    facts.killed.push_back(Killed("temp", "quelbr.lg8", "quelbr_crash_a.lg8", {"JA1RUN", "JA2BBA"}, c.aChanged, c.aNs));
    facts.killed.push_back(Killed("temp1", "quelbr.lg8", "quelbr_crash_b.lg8", {"JA1RUN", "JA2BBB"}, c.bChanged, c.bNs));
    StartLogQuestion q;
    q.reopenLogs = true;
    std::optional<OwedLog> owe;
    EXPECT_EQ(DecideStartLog(facts, q, owe).load, dir.File(c.expected));
  }
}

TEST_F(StartLogFixture, AStartThatDoesNotReopenOwesTheKilledLogToTheNext) {
  Log("b.lg8", {});
  StartLogFacts facts = Facts();
  facts.killed.push_back(Killed("temp", "quelbr.lg8", "quelbr_crash_1.lg8", {"JA0CLN", "JA1FVA"}, true, 10));
  StartLogQuestion q;
  q.reopenLogs = true;
  q.logOnCommandLine = true;
  std::optional<OwedLog> owe;
  EXPECT_FALSE(DecideStartLog(facts, q, owe).reopen);
  ASSERT_TRUE(owe);
  EXPECT_EQ(owe->logPath, dir.File("quelbr.lg8"));
  EXPECT_EQ(owe->holder, dir.File("quelbr_crash_1.lg8"));
  ASSERT_TRUE(WriteOwedLog(dir.path(), *owe));
  ASSERT_EQ(ReadOwedLog(dir.path())->state, owe->state);

  // The next start: the command-line start was killed on b.lg8 in turn.
  StartLogFacts next = Facts();
  next.owed = ReadOwedLog(dir.path());
  next.killed.push_back(Killed("temp", "b.lg8", "b_crash_1.lg8", {"JA3BBA"}, true, 20));
  const struct {
    const char* what;
    bool commandLine, reopenLogs;
    bool reopen;
    const char* load;
    bool stillOwed;
  } cases[] = {
      {"a plain start reopens the owed log", false, true, true, "quelbr_crash_1.lg8", false},
      {"another command-line start keeps it owed", true, true, false, "", true},
      {"a start that reopens nothing drops it", false, false, false, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartLogQuestion ask;
    ask.logOnCommandLine = c.commandLine;
    ask.reopenLogs = c.reopenLogs;
    std::optional<OwedLog> left;
    const StartLogAnswer a = DecideStartLog(next, ask, left);
    EXPECT_EQ(a.reopen, c.reopen);
    if (c.reopen) EXPECT_EQ(a.load, dir.File(c.load));
    EXPECT_EQ(left.has_value(), c.stillOwed);
    if (left) EXPECT_EQ(left->logPath, dir.File("quelbr.lg8"));
  }

  // A kill of the owed log itself since: the newer state wins.
  StartLogFacts same = Facts();
  same.owed = ReadOwedLog(dir.path());
  same.killed.push_back(Killed("temp", "quelbr.lg8", "quelbr_crash_2.lg8", {"JA0CLN", "JA1FVA", "JA1FVB"}, true, 30));
  StartLogQuestion plain;
  plain.reopenLogs = true;
  std::optional<OwedLog> left;
  EXPECT_EQ(DecideStartLog(same, plain, left).load, dir.File("quelbr_crash_2.lg8"));

  // An owed copy that no longer holds the state: the log's own file.
  Log("quelbr.lg8", {"JA0CLN"});
  Log("quelbr_crash_1.lg8", {"JA9XXX"});
  StartLogFacts changed = Facts();
  changed.owed = ReadOwedLog(dir.path());
  const StartLogAnswer a = DecideStartLog(changed, plain, left);
  EXPECT_EQ(a.load, dir.File("quelbr.lg8"));
  EXPECT_EQ(a.source, ReopenSource::kNamedLog);
}

TEST_F(StartLogFixture, AfterACleanExitTheLogComesBackUnderTheExactNameKeptBesideTheLatestData) {
  const std::string exact = dir.File("été.lg8");
  ASSERT_TRUE(WriteLogFile(exact, Qsos({"JA6ETE"})));
  Log("latestdata.lg8", {"JA6ETE"});
  StartLogQuestion q;
  q.reopenLogs = true;
  q.cleanExitRecent = true;
  q.closeName = dir.File("?t?.lg8");  // what the settings file kept of it
  std::optional<OwedLog> owe;
  EXPECT_EQ(DecideStartLog(Facts(), q, owe).name, q.closeName) << "no exact name kept";
  ASSERT_TRUE(WriteFileAtomic(LatestDataNamePath(dir.File("latestdata.lg8")), exact));
  const StartLogAnswer a = DecideStartLog(Facts(), q, owe);
  EXPECT_EQ(a.name, exact);
  EXPECT_EQ(a.source, ReopenSource::kLatestData);
  EXPECT_TRUE(a.note.empty());
  // The exact name of another exit than the settings file's: not taken.
  q.closeName = dir.File("other.lg8");
  EXPECT_EQ(DecideStartLog(Facts(), q, owe).name, q.closeName);

  // A second instance's first start: no latest-data copy of its own yet; nothing was killed,
  // so nothing is said.
  ::unlink(dir.File("latestdata.lg8").c_str());
  q.closeName = exact;
  const StartLogAnswer first = DecideStartLog(Facts(), q, owe);
  EXPECT_EQ(first.source, ReopenSource::kNamedLog);
  EXPECT_EQ(first.note, "");
}

}  // namespace
}  // namespace qbx

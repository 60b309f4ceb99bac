// The merge of another log file: parsed whole, appended in file order, then the log marked
// modified, the view's first update and the sort by time; a file that can't be read or is
// cut short appends nothing and leaves the modified mark as it was.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "logio/LogMerge.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/QsoCalls.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

CQsoData Qso(const std::string& call, std::int64_t time) {
  CQsoData q;
  q.SetCall(call);
  q.SetBand(kBand7);
  q.SetMode(kModeCW);
  q.SetSent("599100");
  q.SetRcvd("599200");
  q.SetTime(time);
  return q;
}

using test::CallsOf;

// Members are built in the order they stand. The INI file needs the temporary folder, and the
// document is made from the five members above it and the folder's path, so it must come after
// them.
struct LogMergeTest : ::testing::Test {
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  FakeLogHost host;
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  ManualClock clock{1709629620};
  CQuelbrixDoc doc{host, ini, box, dialog, clock, dir.path()};
  std::vector<std::string> steps;

  LogMergeEnv Env() {
    LogMergeEnv e;
    e.doc = &doc;
    e.dialog = &dialog;
    e.box = &box;
    e.beep = [this] { host.WarningBeep(); };
    // The size is taken at the moment of the call, so the recorded text shows whether the other
    // log's records were already in the list when the view was updated.
    e.initialUpdate = [this] { steps.push_back("update " + std::to_string(doc.GetQsoList().size())); };
    e.sortByTime = [this] {
      QsoList& log = doc.GetQsoList();
      log.sort([](const CQsoData& a, const CQsoData& b) { return a.GetTime() < b.GetTime(); });
      steps.push_back("sort");
    };
    return e;
  }
  // Writes the QSOs to the same name on each call, so a second call in one test replaces the first
  // file. The returned path is what the scripted dialog hands to the merge.
  std::string WriteOtherLog(const QsoList& qsos) {
    const std::string path = dir.File("other.lg8");
    EXPECT_TRUE(WriteFileAtomic(path, *BuildLogFile(qsos, LogHeader{}, '8')));
    return path;
  }
};

TEST_F(LogMergeTest, AppendsTheOtherLogThenUpdatesAndSortsByTime) {
  doc.AppendQso(Qso("JA1AAA", 1000));
  doc.AppendQso(Qso("JA1CCC", 3000));
  // Cleared after the appends, so the modified mark checked at the end must come from the merge.
  doc.SetModifiedFlag(false);
  dialog.Answer(WriteOtherLog({Qso("JA1DDD", 4000), Qso("JA1BBB", 2000), Qso("JA1EEE", 500)}));
  EXPECT_EQ(MergeLogFile(Env()), LogMergeOutcome::kMerged);
  ASSERT_EQ(dialog.requests.size(), 1u);
  EXPECT_FALSE(dialog.requests[0].save);
  EXPECT_EQ(Cp932ToUtf8(dialog.requests[0].title), "読み込んで結合するファイルを指定してください");
  EXPECT_EQ(dialog.requests[0].filter, "Log Files(*.lg8)|*.lg8||");
  EXPECT_EQ(dialog.requests[0].proposedName, "*.lg8");
  // Two records of the document plus three of the file make 5, counted before the sort ran.
  EXPECT_EQ(steps, (std::vector<std::string>{"update 5", "sort"}));
  EXPECT_EQ(CallsOf(doc.GetQsoList()), (std::vector<std::string>{"JA1EEE", "JA1AAA", "JA1BBB", "JA1CCC", "JA1DDD"}));
  // Third by time is JA1BBB (2000), a record of the file, so its received number has gone through
  // writing and parsing.
  EXPECT_EQ(std::next(doc.GetQsoList().begin(), 2)->GetRcvd(), std::string("599200"));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_TRUE(box.shown().empty());
}

TEST_F(LogMergeTest, UnreadableOrCutFileAppendsNothing) {
  const std::string good = WriteOtherLog({Qso("JA1DDD", 4000), Qso("JA1BBB", 2000)});
  const std::string bytes = *ReadWholeFile(good);
  const std::string cut = dir.File("cut.lg8");
  ASSERT_TRUE(WriteFileAtomic(cut, bytes.substr(0, bytes.size() / 2)));
  const std::string empty = dir.File("empty.lg8");
  ASSERT_TRUE(WriteFileAtomic(empty, ""));
  for (const std::string& path : {dir.File("missing.lg8"), cut, empty}) {
    // Each path starts from the same one-record, unmodified document, so a record leaked by one
    // failure can't hide in the next check.
    doc.GetQsoList().clear();
    doc.AppendQso(Qso("JA1AAA", 1000));
    doc.SetModifiedFlag(false);
    box.Clear();
    steps.clear();
    // The host's beep counter runs on over the loop, so each pass compares with its own starting
    // value.
    const int beeps = host.beeps;
    dialog.Answer(path);
    EXPECT_EQ(MergeLogFile(Env()), LogMergeOutcome::kFailed) << path;
    EXPECT_EQ(CallsOf(doc.GetQsoList()), (std::vector<std::string>{"JA1AAA"})) << path;
    EXPECT_FALSE(doc.IsModified()) << path;
    EXPECT_TRUE(steps.empty()) << path;
    ASSERT_EQ(box.shown().size(), 1u) << path;
    EXPECT_EQ(Cp932ToUtf8(box.shown()[0].text), "fileが開けません");
    EXPECT_EQ(host.beeps, beeps + 1);
  }
  // Cancel: nothing at all.
  steps.clear();
  box.Clear();
  dialog.Answer(std::nullopt);
  EXPECT_EQ(MergeLogFile(Env()), LogMergeOutcome::kCancelled);
  EXPECT_TRUE(steps.empty());
  EXPECT_TRUE(box.shown().empty());
}

}  // namespace
}  // namespace qbx

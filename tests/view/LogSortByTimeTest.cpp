#include <gtest/gtest.h>

#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "view/LogSortByTime.h"
#include "view/QsoListModel.h"
#include "view/QsoListTestLog.h"

namespace qbx {
namespace {

using test::MakeQso;

constexpr std::int64_t kT0 = 1710039600;

struct RecordingSortView : ILogSortByTimeView {
  std::vector<std::string> calls;
  void BeginLogChange() override { calls.push_back("begin"); }
  void EndLogChange() override { calls.push_back("end"); }
  void RerunInitialUpdate() override { calls.push_back("initialUpdate"); }
  void ResetEntryAfterLogSort() override { calls.push_back("resetEntry"); }
  void ShowQsoCount(const std::string& text) override { calls.push_back("count " + Cp932ToUtf8(text)); }
  void ScrollQsoListToEnd() override { calls.push_back("scrollEnd"); }
  void WriteMultiCaption() override { calls.push_back("caption"); }
};

class LogSortByTimeTest : public ::testing::Test {
 protected:
  FakeLogHost host;
  IniStore ini;
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  ManualClock clock;
  CQuelbrixDoc doc{host, ini, box, dialog, clock, "/nonexistent"};
  QsoListModel list;
  RecordingSortView view;

  void Load(std::initializer_list<CQsoData> qsos) {
    for (const auto& q : qsos) doc.GetQsoList().push_back(q);
    list.FillQsoList(doc.GetQsoList(), {});
  }
  std::vector<std::string> LogCalls() const {
    std::vector<std::string> out;
    for (const auto& q : doc.GetQsoList()) out.push_back(q.GetCall());
    return out;
  }
  std::vector<std::string> ListColumn(int c) const {
    std::vector<std::string> out;
    for (int r = 0; r < list.RowCount(); ++r) out.push_back(list.Row(r).cells[static_cast<std::size_t>(c)]);
    return out;
  }
};

TEST_F(LogSortByTimeTest, TwoQsosInReverseOrderSwapInLogAndListAndTheLogIsModifiedNotSaved) {
  Load({MakeQso("LATER", kT0 + 60), MakeQso("EARLY", kT0)});
  list.OnQsoListColumnClick(3);  // sorted by call before the command
  ASSERT_FALSE(doc.IsModified());

  ASSERT_TRUE(OnSortLogByTime(doc, list, {}, view));

  EXPECT_EQ(LogCalls(), (std::vector<std::string>{"EARLY", "LATER"}));
  EXPECT_EQ(ListColumn(3), (std::vector<std::string>{"EARLY", "LATER"}));
  EXPECT_EQ(ListColumn(0), (std::vector<std::string>{"1", "2"}));
  EXPECT_TRUE(list.ListInLogOrder());
  EXPECT_EQ(list.SortColumn(), 0);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_TRUE(doc.GetPathName().empty());
  EXPECT_EQ(host.cacheClears, 1);
  EXPECT_EQ(host.cachedCalls, (std::vector<std::string>{"EARLY", "LATER"}));
  EXPECT_EQ(view.calls, (std::vector<std::string>{"begin", "initialUpdate", "resetEntry", "count 2局",
                                                   "scrollEnd", "caption", "end"}));
}

TEST_F(LogSortByTimeTest, RecordsMoveVerbatimAndEqualTimesKeepTheirOrder) {
  const CQsoData fromFile = test::QsoReadFromFile(MakeQso("JA1FILE", kT0 + 30), "5 913");
  ASSERT_STREQ(fromFile.GetSent(), "5 913");
  Load({MakeQso("SAME1", kT0 + 30), fromFile, MakeQso("FIRST", kT0), MakeQso("SAME2", kT0 + 30)});

  ASSERT_TRUE(OnSortLogByTime(doc, list, {}, view));

  EXPECT_EQ(LogCalls(), (std::vector<std::string>{"FIRST", "SAME1", "JA1FILE", "SAME2"}));
  EXPECT_STREQ(std::next(doc.GetQsoList().begin(), 2)->GetSent(), "5 913");
  EXPECT_EQ(ListColumn(7)[2], "5 913");
}

TEST_F(LogSortByTimeTest, FewerThanTwoRowsDoNothingAndAFullCacheStopsTheRefill) {
  Load({MakeQso("ONLY", kT0)});
  EXPECT_FALSE(OnSortLogByTime(doc, list, {}, view));
  EXPECT_TRUE(view.calls.empty());
  EXPECT_FALSE(doc.IsModified());

  host.cacheOn = false;
  doc.GetQsoList().push_back(MakeQso("NEXT", kT0 - 1));
  list.FillQsoList(doc.GetQsoList(), {});
  ASSERT_TRUE(OnSortLogByTime(doc, list, {}, view));
  EXPECT_EQ(host.cacheClears, 1);
  EXPECT_TRUE(host.cachedCalls.empty());
  EXPECT_EQ(LogCalls(), (std::vector<std::string>{"NEXT", "ONLY"}));
}

}  // namespace
}  // namespace qbx

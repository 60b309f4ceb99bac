/*
 * Tests the command that puts the log into time order and brings the QSO list into line with it.
 * Most tests run it on a bare log and list, with a view that writes down each call, so the order
 * of the screen updates is checked along with the result. The journal test uses a real document
 * and backup keeper, and reads the journal file from inside the list's reset notice to see which
 * was updated first.
 */
#include <gtest/gtest.h>

#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "keeper/LogBackup.h"
#include "keeper/LogJournal.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"
#include "view/LogSortByTime.h"
#include "view/QsoListModel.h"
#include "view/QsoListTestLog.h"

namespace qbx {
namespace {

using test::MakeQso;

constexpr std::int64_t kT0 = 1710039600;

// Keeps the calls in one sequence, so a test can compare their order and not only their presence.
// The count text is turned from CP932 into UTF-8 so that it matches the literals here.
struct RecordingSortView : ILogSortByTimeView {
  std::vector<std::string> calls;
  void BeginLogChange() override { calls.push_back("begin"); }
  void EndLogChange() override { calls.push_back("end"); }
  void RebuildQsoCache() override { calls.push_back("cache"); }
  void MarkLogModified() override { calls.push_back("modified"); }
  void RerunInitialUpdate() override { calls.push_back("initialUpdate"); }
  void ResetEntryAfterLogSort() override { calls.push_back("resetEntry"); }
  void ShowQsoCount(const std::string& text) override { calls.push_back("count " + Cp932ToUtf8(text)); }
  void ScrollQsoListToEnd() override { calls.push_back("scrollEnd"); }
  void WriteMultiCaption() override { calls.push_back("caption"); }
};

class LogSortByTimeTest : public ::testing::Test {
 protected:
  QsoList log;
  QsoListModel list;
  RecordingSortView view;

  void Load(std::initializer_list<CQsoData> qsos) {
    for (const auto& q : qsos) log.push_back(q);
    list.FillQsoList(log, {});
  }
  std::vector<std::string> LogCalls() const {
    std::vector<std::string> out;
    for (const auto& q : log) out.push_back(q.GetCall());
    return out;
  }
  std::vector<std::string> ListColumn(int c) const {
    std::vector<std::string> out;
    for (int r = 0; r < list.RowCount(); ++r) out.push_back(list.Row(r).cells[static_cast<std::size_t>(c)]);
    return out;
  }
};

TEST_F(LogSortByTimeTest, TwoQsosInReverseOrderSwapInLogAndList) {
  Load({MakeQso("LATER", kT0 + 60), MakeQso("EARLY", kT0)});
  list.OnQsoListColumnClick(3);  // sorted by call before the command

  ASSERT_TRUE(OnSortLogByTime(log, list, {}, view));

  EXPECT_EQ(LogCalls(), (std::vector<std::string>{"EARLY", "LATER"}));
  EXPECT_EQ(ListColumn(3), (std::vector<std::string>{"EARLY", "LATER"}));
  EXPECT_EQ(ListColumn(0), (std::vector<std::string>{"1", "2"}));
  // The click had sorted the list by column 3; the command must drop that order and return to the
  // log's own.
  EXPECT_TRUE(list.ListInLogOrder());
  EXPECT_EQ(list.SortColumn(), 0);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"begin", "modified", "cache", "initialUpdate", "resetEntry",
                                                   "count 2局", "scrollEnd", "caption", "end"}));
}

TEST_F(LogSortByTimeTest, RecordsMoveVerbatimAndEqualTimesKeepTheirOrder) {
  const CQsoData fromFile = test::QsoReadFromFile(MakeQso("JA1FILE", kT0 + 30), "5 913");
  ASSERT_STREQ(fromFile.GetSent(), "5 913");
  Load({MakeQso("SAME1", kT0 + 30), fromFile, MakeQso("FIRST", kT0), MakeQso("SAME2", kT0 + 30)});
  // The address is taken before the sort. If the record still has it afterwards, the record was
  // relinked within the log and not copied.
  const CQsoData* fileRecord = &*std::next(log.begin());

  ASSERT_TRUE(OnSortLogByTime(log, list, {}, view));

  EXPECT_EQ(LogCalls(), (std::vector<std::string>{"FIRST", "SAME1", "JA1FILE", "SAME2"}));
  EXPECT_EQ(&*std::next(log.begin(), 2), fileRecord);  // the same record, moved
  EXPECT_STREQ(fileRecord->GetSent(), "5 913");
  EXPECT_EQ(ListColumn(7)[2], "5 913");
}

// The sort on the real document and keeper: whenever the list shows rows, the journal already
// holds the log in the order they show.
struct SortJournalFixture : ::testing::Test, IQsoListListener {
  TempFolder dir;
  IniStore settings{dir.File("quelbrix.ini")};
  FakeLogHost host;
  ScriptedMessageBox box;
  ScriptedFileDialog fileDialog;
  ManualClock clock{kT0};
  TestMessageQueue queue;
  CQuelbrixDoc doc{host, settings, box, fileDialog, clock, dir.path()};
  LogBackup backup{doc, clock, queue, dir.path()};
  QsoListModel list;
  std::vector<std::string> shown;  // at each reset of the list: its calls, and whether journaled

  // Only the modified mark goes on to the real document; the other view calls are just recorded.
  struct DocumentSide : RecordingSortView {
    CQuelbrixDoc& doc;
    explicit DocumentSide(CQuelbrixDoc& d) : doc(d) {}
    void MarkLogModified() override { doc.SetModifiedFlag(true); }
  };

  // Gives the log state the journal file ends in: the state after the last change of the last
  // segment, or else that segment's base. A journal without segments gives an empty id.
  LogStateId Journaled() const {
    const JournalContents read = ReadJournalContents(ReadWholeFile(backup.JournalPath()).value_or(""));
    if (read.segments.empty()) return {};
    const JournalSegment& last = read.segments.back();
    if (!last.changes.empty() && last.changes.back().after) return *last.changes.back().after;
    return last.base.value_or(LogStateId{});
  }
  // Runs during the list's reset, so the journal is read at the moment the rows change. A check
  // after the command would not show which came first.
  void OnQsoRowsReset() override {
    std::string rows;
    for (int r = 0; r < list.RowCount(); ++r) rows += list.Row(r).cells[3] + " ";
    const bool journaled = Journaled() == StateOfRecords(RecordsOf(doc.GetQsoList()));
    shown.push_back(rows + (journaled ? "journaled" : "NOT journaled"));
  }
  void OnQsoRowAppended(int) override {}
};

TEST_F(SortJournalFixture, TheJournalHoldsTheNewOrderBeforeTheListShowsIt) {
  // Recovery runs before the first append, and the listener is attached after the first fill, so
  // that only the sort's own resets are kept.
  backup.RecoverAtStart();
  for (const CQsoData& q : {MakeQso("LATER", kT0 + 60), MakeQso("EARLY", kT0)}) doc.AppendQso(q);
  list.FillQsoList(doc.GetQsoList(), {});
  list.SetListener(this);
  DocumentSide side(doc);

  ASSERT_TRUE(OnSortLogByTime(doc.GetQsoList(), list, {}, side));

  // The sort resets the list twice: first with no rows, which leaves the bare word, then with the
  // sorted rows. The journal already has the new order at both.
  EXPECT_EQ(shown, (std::vector<std::string>{"journaled", "EARLY LATER journaled"}));
  EXPECT_TRUE(doc.IsModified());
}

// The command returns false and does not even begin a change on the view.
TEST_F(LogSortByTimeTest, FewerThanTwoRowsDoNothing) {
  Load({MakeQso("ONLY", kT0)});
  EXPECT_FALSE(OnSortLogByTime(log, list, {}, view));
  EXPECT_TRUE(view.calls.empty());
}

}  // namespace
}  // namespace qbx

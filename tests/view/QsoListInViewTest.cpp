// The QSO list inside the entry view: registration while sorted, take-back, the sort by time.
#include "EntryViewFixture.h"
#include "view/QsoListTestLog.h"

namespace qbx {
namespace {

class QsoListInViewTest : public EntryViewTest {
 protected:
  void SetUp() override {
    settings.remFreq = 0;
    settings.band = kBand7;
    Make();
  }
  // The first Enter follows the call; the second, after the received number, completes the QSO, so
  // each use adds one record to the log.
  void Log(const std::string& call, const std::string& rcvd) {
    Type(kCtlCallBox, call);
    view->OnEnterKey({});
    Type(kCtlNumberBox, rcvd);
    view->OnEnterKey({});
  }
  std::vector<std::string> Column(int c) {
    std::vector<std::string> out;
    const QsoListModel& m = view->List().Model();
    for (int r = 0; r < m.RowCount(); ++r) out.push_back(m.Row(r).cells[static_cast<std::size_t>(c)]);
    return out;
  }
};

TEST_F(QsoListInViewTest, RegisteringWhileSortedByCallRestoresLogOrderWithTheNewQsoLast) {
  Log("JA9ZZZ", "599 10");
  Log("JA1AAA", "599 20");
  view->List().Model().OnQsoListColumnClick(3);
  // Confirms that the list has left log order; otherwise the restored order below would prove
  // nothing.
  ASSERT_EQ(Column(3), (std::vector<std::string>{"JA1AAA", "JA9ZZZ"}));

  Log("JA5MMM", "599 30");
  ASSERT_EQ(doc.log.size(), 3u);
  // Sorted by call, JA5MMM would stand between the other two; log order puts it last.
  EXPECT_EQ(Column(3), (std::vector<std::string>{"JA9ZZZ", "JA1AAA", "JA5MMM"}));
  EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "2", "3"}));

  // Ctrl+/ takes the last QSO back: its row goes, wherever it stands.
  view->List().Model().OnQsoListColumnClick(3);  // Call again: descending
  // Call is still the remembered sort column after log order was restored, so another click
  // inverts it. The newest QSO now stands in the middle row.
  ASSERT_EQ(Column(3), (std::vector<std::string>{"JA9ZZZ", "JA5MMM", "JA1AAA"}));
  view->Registration().TakeBackLastQso();
  EXPECT_EQ(Column(3), (std::vector<std::string>{"JA9ZZZ", "JA1AAA"}));
}

TEST_F(QsoListInViewTest, SortLogByTimeReordersLogAndListAndLeavesTheLogModifiedUnsaved) {
  doc.log.push_back(Qso("LATER", kBand7, kModeCW, 1700000060));
  // Appended second but 60 seconds earlier, so the sort has to swap the two. Its unusual sent text
  // shows below that the record keeps its contents when moved.
  doc.log.push_back(test::QsoReadFromFile(Qso("EARLY", kBand7, kModeCW, 1700000000), "5 913"));
  view->List().FillQsoList();
  // Cleared after the setup, so that the flag found set below comes from the sort.
  doc.modified = false;
  const int savesBefore = doc.saves;

  view->List().OnSortLogByTime();

  EXPECT_STREQ(doc.log.front().GetCall(), "EARLY");
  EXPECT_STREQ(doc.log.front().GetSent(), "5 913");
  EXPECT_EQ(Column(3), (std::vector<std::string>{"EARLY", "LATER"}));
  // Numbers follow the new log order; had they moved with their records, they would read 2, 1.
  EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "2"}));
  ASSERT_EQ(view->List().Model().RowCount(), 2);
  EXPECT_EQ(view->List().Model().Row(0).cells[3], "EARLY");
  EXPECT_TRUE(doc.modified);
  EXPECT_EQ(doc.saves, savesBefore);
}

}  // namespace
}  // namespace qbx

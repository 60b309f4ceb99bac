/*
 * Checks the QSO list's view and row model together, reading the rows back through the view's own
 * model. Contacts go into a log, the log fills the row model, and the view is built over that
 * model. Each test then changes the rows or the view and looks at what a given row, column or
 * selection shows. The log and the row model are updated by separate calls, so a test that changes
 * a contact in the log also tells the model.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

#include <QFont>
#include <QHeaderView>

#include "view/QsoListTestLog.h"
#include "view/ui/QsoListView.h"

namespace qbx {
namespace {

TEST(QsoListView, ShowsTheModelAndSortsOnAHeaderClickKeepingTheSelection) {
  QsoList log;
  // The bands are chosen so that band code order (2, 3, 1) differs from log order, so a click that
  // sorted nothing would fail the checks below.
  log.push_back(test::MakeQso("JA9ZZZ", 1710039600, kBand136K));
  log.push_back(test::MakeQso("JA1AAA", 1710039660, kBand7));
  log.push_back(test::MakeQso("JA5MMM", 1710039720, kBand248G));
  QsoListModel rows;
  rows.FillQsoList(log, {});
  QsoListView view(rows, nullptr);
  int refocused = 0;
  view.SetAfterHeaderClick([&] { ++refocused; });

  QAbstractItemModel* m = view.model();
  ASSERT_EQ(m->rowCount(), 3);
  ASSERT_EQ(m->columnCount(), 11);
  EXPECT_EQ(m->headerData(4, Qt::Horizontal).toString(), "Freq.  ");
  EXPECT_EQ(m->data(m->index(0, 3)).toString(), "JA9ZZZ");
  EXPECT_TRUE(m->data(m->index(0, 4), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);

  // QSO numbers count from 1 in log order, so 1 is JA9ZZZ. The sort moves it from row 0 to row 2,
  // and the selection must follow the number, not the row.
  view.SelectQsoNumbers({1});
  view.OnQsoListColumnClick(4);  // by band code: 7 MHz, 248 GHz, 136 kHz
  EXPECT_EQ(m->data(m->index(0, 3)).toString(), "JA1AAA");
  EXPECT_EQ(m->data(m->index(2, 3)).toString(), "JA9ZZZ");
  EXPECT_EQ(view.FirstSelectedQsoNumber(), 1);
  EXPECT_EQ(view.SelectedQsoNumbers(), std::vector<int>{1});
  EXPECT_EQ(refocused, 1);

  log.push_back(test::MakeQso("JA2NEW", 1710039780));
  rows.AddQsoToList(log.back(), {});
  EXPECT_EQ(m->rowCount(), 4);
  // The list is still sorted by band here, so the new contact's row is certain only after log
  // order is restored: number 4 at row 3.
  rows.RestoreLogOrder();
  EXPECT_EQ(m->data(m->index(3, 3)).toString(), "JA2NEW");

  view.OnSelectAllQsos();
  EXPECT_EQ(view.SelectedQsoNumbers().size(), 4u);
  view.OnDeselectAllQsos();
  // 0 stands for no selection, which is free because numbers start at 1.
  EXPECT_EQ(view.FirstSelectedQsoNumber(), 0);
}

TEST(QsoListView, StripesFollowTheDisplayedRows) {
  QsoList log;
  for (int i = 0; i < 4; ++i) log.push_back(test::MakeQso("JA1AA", 1710039600 + i));
  QsoListModel rows;
  rows.FillQsoList(log, {});
  QsoListView view(rows, nullptr);
  QsoListColours c;
  c.striped = true;
  c.stripe = 0x0000FF;  // red in the 0x00BBGGRR order
  view.SetColours(c);
  QAbstractItemModel* m = view.model();
  // Counting from row 0, the odd rows take the stripe; the others give no brush at all.
  EXPECT_FALSE(m->data(m->index(0, 0), Qt::BackgroundRole).isValid());
  EXPECT_EQ(m->data(m->index(1, 0), Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 0, 0));
  EXPECT_EQ(m->data(m->index(3, 5), Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 0, 0));
}

// The columns fit their widest text after each kind of change of the rows (and a new font),
// the widths measured before it kept only where they still hold.
TEST(QsoListView, ColumnsFitTheRowsAfterEachChange) {
  const std::string longRemark(40, 'W');
  struct Case {
    const char* name;
    std::function<void(QsoList&, QsoListModel&, QsoListView&)> change;
    bool wide;  // the remarks column is to hold the long remark afterwards
  };
  const Case cases[] = {
      {"append", [&](QsoList& log, QsoListModel& rows, QsoListView&) {
         CQsoData q = test::MakeQso("JA2NEW", 1710039780);
         q.SetRemarks(longRemark);
         log.push_back(q);
         rows.AddQsoToList(q, {});
       }, true},
      {"edit", [&](QsoList& log, QsoListModel& rows, QsoListView&) {
         std::next(log.begin())->SetRemarks(longRemark);
         rows.UpdateQsoByNumber(2, *std::next(log.begin()));
       }, true},
      {"take-back", [&](QsoList& log, QsoListModel& rows, QsoListView& view) {
         CQsoData q = test::MakeQso("JA2NEW", 1710039780);
         q.SetRemarks(longRemark);
         rows.AddQsoToList(q, {});
         // Measures while the long remark is present, so the removal has to narrow a column
         // already widened. The contact never enters the log, only the rows, as number 4.
         view.AutoSizeListColumns();
         rows.RemoveRowByNumber(4);
       }, false},
      {"refill", [&](QsoList& log, QsoListModel& rows, QsoListView&) {
         log.front().SetRemarks(longRemark);
         rows.FillQsoList(log, {});
       }, true},
      {"font", [&](QsoList& log, QsoListModel& rows, QsoListView& view) {
         log.front().SetRemarks(longRemark);
         rows.UpdateQsoByNumber(1, log.front());
         // Fits the long remark in the old font first, so that width is out of date once the font
         // is three times larger.
         view.AutoSizeListColumns();
         QFont big = view.font();
         big.setPointSize(big.pointSize() * 3);
         view.setFont(big);
       }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QsoList log;
    for (int i = 0; i < 3; ++i) log.push_back(test::MakeQso("JA1AA", 1710039600 + i));
    QsoListModel rows;
    rows.FillQsoList(log, {});
    QsoListView view(rows, nullptr);
    view.AutoSizeListColumns();
    // Column 10, the last of the 11, holds the remarks. Its width with no long remark is the
    // baseline for both outcomes.
    const int narrow = view.columnWidth(10);
    c.change(log, rows, view);
    view.AutoSizeListColumns();
    QAbstractItemModel* m = view.model();
    int widest = 0;
    for (int r = 0; r < m->rowCount(); ++r) widest = std::max(widest, view.sizeHintForIndex(m->index(r, 10)).width());
    // This catches a stale width in the font case, where the old one would still exceed the
    // baseline.
    EXPECT_GE(view.columnWidth(10), widest);
    if (c.wide) EXPECT_GT(view.columnWidth(10), narrow);
    else EXPECT_EQ(view.columnWidth(10), narrow);
  }
}

}  // namespace
}  // namespace qbx

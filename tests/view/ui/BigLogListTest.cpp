// A big log in the program's QSO list: every row there once the log is open, the header sort
// on it keeping the selection, the columns wide enough for every row (not only those on
// screen), the QSO just logged shown whole, and the QSO cache sized for it.
#include <QApplication>
#include <QHeaderView>
#include <QRect>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/LogFile.h"
#include "app/QuelbrixDoc.h"
#include "platform/Files.h"
#include "support/TestKeys.h"
#include "view/EntryControls.h"
#include "program/ProgramFixture.h"
#include "view/ui/QsoListView.h"
#include "view/ui/EntryForm.h"
#include "app/BandCode.h"
#include "app/QsoList.h"

namespace qbx {
namespace {

// Distinct six-character calls: "JA", a digit and three letters.
std::string DistinctCall(int n) {
  std::string call = "JA" + std::to_string(n % 10);
  n /= 10;
  for (int k = 0; k < 3; ++k, n /= 26) call += static_cast<char>('A' + n % 26);
  return call;
}

class BigLogList : public ProgramFixture {
 protected:
  // Starts the program on a log of distinct calls on 7 MHz, the i-th QSO at time(i).
  template <typename Time>
  void StartOnBigLog(int qsoCount, Time time) {
    QsoList qsos;
    for (int i = 0; i < qsoCount; ++i) {
      CQsoData q;
      q.SetCall(DistinctCall(i));
      q.SetBand(kBand7);
      q.SetTime(time(i));
      qsos.push_back(q);
    }
    const std::string log = folder.File("big.lg8");
    ASSERT_TRUE(WriteFileAtomic(log, *BuildLogFile(qsos, LogHeader{}, '8')));
    StartProgram(log);
  }
};

TEST_F(BigLogList, A65000QsoLogShowsEveryRowAndSortsByCallKeepingTheSelectedQso) {
  constexpr int kQsos = 65000;
  WriteSettings("[CurrentData]\r\nQSOdata24h=0\r\n");
  // Calls in no alphabetical order: the n-th QSO gets call number (n * 7919 + 12345) mod 65000.
  std::vector<std::string> calls;
  QsoList qsos;
  for (int i = 0; i < kQsos; ++i) {
    int n = static_cast<int>((static_cast<long long>(i) * 7919 + 12345) % kQsos);
    std::string call = "JA" + std::to_string(n % 10);
    n /= 10;
    for (int k = 0; k < 3; ++k, n /= 26) call += static_cast<char>('A' + n % 26);
    CQsoData q;
    q.SetCall(call);
    q.SetBand(kBand7);
    q.SetTime(1700000000 + 10 * static_cast<std::int64_t>(i));
    qsos.push_back(q);
    calls.push_back(call);
  }
  const std::string log = folder.File("big.lg8");
  ASSERT_TRUE(WriteFileAtomic(log, *BuildLogFile(qsos, LogHeader{}, '8')));
  StartProgram(log);

  auto* list = program->Form().findChild<QsoListView*>("ctl495");
  ASSERT_NE(list, nullptr);
  QAbstractItemModel* m = list->model();
  ASSERT_EQ(m->rowCount(), kQsos);
  EXPECT_EQ(m->index(kQsos - 1, 3).data().toString().toStdString(), calls.back());
  EXPECT_EQ(m->index(kQsos - 1, 0).data().toString(), QString::number(kQsos));

  const int selected = 40000;
  list->SelectQsoNumbers({selected});
  emit list->horizontalHeader()->sectionClicked(3);
  QApplication::processEvents();

  EXPECT_EQ(m->index(0, 3).data().toString().toStdString(), *std::min_element(calls.begin(), calls.end()));
  ASSERT_EQ(list->SelectedQsoNumbers(), std::vector<int>{selected});
  const QModelIndexList rows = list->selectionModel()->selectedRows();
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(m->index(rows.front().row(), 3).data().toString().toStdString(), calls[selected - 1]);
  EXPECT_EQ(m->rowCount(), kQsos);
}

TEST_F(BigLogList, A65535QsoLogOfDifferentCallsOpensWithoutACacheWarning) {
  constexpr int kQsos = 65535;
  WriteSettings("");
  ASSERT_NO_FATAL_FAILURE(StartOnBigLog(kQsos, [](int i) { return 1700000000 + 10 * static_cast<std::int64_t>(i); }));
  EXPECT_TRUE(box.shown().empty()) << box.shown()[0].text;
  ASSERT_EQ(program->Doc().GetQsoList().size(), static_cast<std::size_t>(kQsos));
}

// Columns narrowed by an earlier session on a small log: the open widens No. for the log's
// count and Date for its longest date, which only rows far off screen hold (the list's fonts
// come after its rows); a logged QSO fits every column to its widest row and its header.
TEST_F(BigLogList, ColumnsFitTheWidestRowOfTheWholeLogAndTheirHeaders) {
  constexpr int kQsos = 20000;
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\n[Column]\r\nLine=12\r\nDate=12\r\nDupe=12\r\n");
  // The first hundred on 28 December ("12/28"), the rest from 5 January ("1/5" ... "1/7").
  ASSERT_NO_FATAL_FAILURE(StartOnBigLog(kQsos, [](int i) {
    return (i < 100 ? 1703725200 : 1704416400) + 10 * static_cast<std::int64_t>(i);
  }));
  auto* list = program->Form().findChild<QsoListView*>("ctl495");
  ASSERT_NE(list, nullptr);
  QAbstractItemModel* m = list->model();
  ASSERT_EQ(m->rowCount(), kQsos);
  ASSERT_EQ(m->index(0, 1).data().toString(), "12/28");
  ASSERT_EQ(m->index(kQsos - 1, 1).data().toString(), "1/7");
  auto fits = [&](int row, int column) {
    return list->columnWidth(column) >= list->sizeHintForIndex(m->index(row, column)).width();
  };
  EXPECT_TRUE(fits(kQsos - 1, 0)) << list->columnWidth(0);
  EXPECT_TRUE(fits(0, 1)) << list->columnWidth(1);

  ASSERT_EQ(QApplication::focusWidget(), program->Form().Control(kCtlCallBox));
  test_keys::Type("JA9ZZZ 59913");
  test_keys::Key(Qt::Key_Return);
  ASSERT_EQ(m->rowCount(), kQsos + 1);
  EXPECT_TRUE(fits(kQsos, 0)) << list->columnWidth(0);
  EXPECT_TRUE(fits(0, 1)) << list->columnWidth(1);
  for (int c = 0; c < m->columnCount(); ++c)
    EXPECT_GE(list->columnWidth(c), list->horizontalHeader()->sectionSizeHint(c)) << "column " << c;
}

// The QSO just logged on a big log shows whole at the bottom of the list, after the first and
// after the sixth QSO, as the last row does when the log opens.
TEST_F(BigLogList, TheQsoJustLoggedShowsWholeAtTheBottom) {
  constexpr int kQsos = 60000;
  WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\n");
  ASSERT_NO_FATAL_FAILURE(StartOnBigLog(kQsos, [](int i) { return 1700000000 + 10 * static_cast<std::int64_t>(i); }));
  auto* list = program->Form().findChild<QsoListView*>("ctl495");
  ASSERT_NE(list, nullptr);
  QAbstractItemModel* m = list->model();
  // The last row's place against the list's visible area (top and bottom).
  auto lastRowPlace = [&] {
    const QRect row = list->visualRect(m->index(m->rowCount() - 1, 0));
    return std::to_string(row.top()) + ".." + std::to_string(row.bottom()) + " in 0.." +
           std::to_string(list->viewport()->height() - 1);
  };
  auto lastRowWhole = [&] {
    const QRect row = list->visualRect(m->index(m->rowCount() - 1, 0));
    return row.height() > 0 && row.top() >= 0 && row.bottom() < list->viewport()->height();
  };
  ASSERT_EQ(m->rowCount(), kQsos);
  EXPECT_TRUE(lastRowWhole()) << "at start: " << lastRowPlace();

  const char* calls[] = {"7K1AAA", "7K1AAB", "7K1AAC", "7K1AAD", "7K1AAE", "7K1AAF"};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(calls[i]);
    ASSERT_EQ(QApplication::focusWidget(), program->Form().Control(kCtlCallBox));
    test_keys::LogQso(QString::fromLatin1(calls[i]));
    ASSERT_EQ(m->rowCount(), kQsos + i + 1);
    ASSERT_EQ(m->index(m->rowCount() - 1, 3).data().toString().toStdString(), calls[i]);
    EXPECT_TRUE(lastRowWhole()) << lastRowPlace();
  }
}

}  // namespace
}  // namespace qbx

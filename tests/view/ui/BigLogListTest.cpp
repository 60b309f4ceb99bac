// A big log in the program's QSO list: every row there once the log is open, and the header
// sort on it keeping the selection.
#include <QApplication>
#include <QHeaderView>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/LogFile.h"
#include "platform/Files.h"
#include "view/ui/ProgramFixture.h"
#include "view/ui/QsoListView.h"
#include "view/ui/EntryForm.h"
#include "app/BandCode.h"
#include "app/QsoList.h"

namespace qbx {
namespace {

class BigLogList : public ProgramFixture {};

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

}  // namespace
}  // namespace qbx

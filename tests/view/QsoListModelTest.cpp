#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"
#include "view/QsoListModel.h"
#include "view/QsoListModelMenu.h"
#include "view/QsoListTestLog.h"

namespace qbx {
namespace {

using test::MakeQso;

// 2024-03-10 03:00:00 UTC (12:00 JST).
constexpr std::int64_t kT0 = 1710039600;

std::vector<std::string> Column(const QsoListModel& m, int column) {
  std::vector<std::string> out;
  for (int r = 0; r < m.RowCount(); ++r) out.push_back(m.Row(r).cells[static_cast<std::size_t>(column)]);
  return out;
}

TEST(QsoListModel, RowsShowTheRecordTextsInTheElevenColumns) {
  QsoList log;
  CQsoData q = MakeQso("JA1ABC", kT0, kBand136K, kModeSSB, "59 13", "59 10M");
  q.SetOperator("OP1");
  q.SetRemarks("QSL");
  q.SetDupeFlag(1);
  log.push_back(q);
  log.push_back(MakeQso("JA2XYZ", kT0 + 60, kBand1R9));

  QsoListModel m;
  m.FillQsoList(log, {.utc = false, .yearDisp = 0, .show18 = true});
  ASSERT_EQ(m.RowCount(), 2);
  const auto& c = m.Row(0).cells;
  EXPECT_EQ(c[0], "1");
  EXPECT_EQ(c[1], "3/10");
  EXPECT_EQ(c[2], "1200");
  EXPECT_EQ(c[3], "JA1ABC");
  EXPECT_EQ(c[4], "136kHz");
  EXPECT_EQ(c[5], "SSB");
  EXPECT_EQ(c[6], "59 10M");
  EXPECT_EQ(c[7], "59 13");
  EXPECT_EQ(c[8], "OP1");
  EXPECT_EQ(c[9], "*");
  EXPECT_EQ(c[10], "QSL");
  EXPECT_EQ(m.Row(1).cells[4], "1.8MHz");
  EXPECT_EQ(m.Row(1).cells[9], "");

  m.FillQsoList(log, {.utc = true, .yearDisp = 2, .show18 = false});
  EXPECT_EQ(m.Row(0).cells[1], "2024/3/10");
  EXPECT_EQ(m.Row(0).cells[2], "0300");
  EXPECT_EQ(m.QsoNumberOfRow(1), 2);
  EXPECT_EQ(m.QsoNumberOfRow(2), 0);

  EXPECT_EQ(std::string(QsoListColumns()[4].header), "Freq.  ");
  EXPECT_TRUE(QsoListColumns()[4].alignRight);
}

TEST(QsoListModel, FreqSortsByBandCodeSo136kHzFollows248GHz) {
  QsoList log;
  for (BandCode b : {kBand136K, kBand248G, kBand7, kBand1R9, kBand50})
    log.push_back(MakeQso("JA1AA", kT0, b));
  QsoListModel m;
  m.FillQsoList(log, {});
  m.OnQsoListColumnClick(4);
  EXPECT_EQ(Column(m, 4), (std::vector<std::string>{"1.9MHz", "7MHz", "50MHz", "248GHz", "136kHz"}));
  EXPECT_FALSE(m.ListInLogOrder());
}

TEST(QsoListModel, NumberColumnSortsNumericallyAndASecondClickInverts) {
  QsoList log;
  for (int i = 0; i < 12; ++i) log.push_back(MakeQso("JA1AA", kT0 + i));
  QsoListModel m;
  m.FillQsoList(log, {});
  m.OnQsoListColumnClick(0);  // the column sorted last: inverted
  EXPECT_FALSE(m.ListInLogOrder());
  EXPECT_EQ(Column(m, 0).front(), "12");
  EXPECT_EQ(Column(m, 0).back(), "1");
  m.OnQsoListColumnClick(0);
  EXPECT_TRUE(m.ListInLogOrder());
  EXPECT_EQ(Column(m, 0), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));

  // Keys stay numeric up to five digits.
  QsoListRow a, b;
  a.cells[0] = "9999";
  b.cells[0] = "99999";
  EXPECT_LT(m.CompareQsoRows(a, b, 0), 0);
}

TEST(QsoListModel, DateSortIgnoresTheYearWithYearKindZero) {
  QsoList log;
  log.push_back(MakeQso("DEC23", 1703980800));  // 2023-12-31 09:00 JST
  log.push_back(MakeQso("JAN24", 1704067200));  // 2024-01-01 09:00 JST
  log.push_back(MakeQso("FEB23", 1675990800));  // 2023-02-10 10:00 JST
  QsoListModel m;
  m.FillQsoList(log, {.yearDisp = 0});
  m.OnQsoListColumnClick(1);
  EXPECT_EQ(Column(m, 3), (std::vector<std::string>{"JAN24", "FEB23", "DEC23"}));
  m.FillQsoList(log, {.yearDisp = 1});  // the fill re-applies the remembered sort
  EXPECT_EQ(Column(m, 3), (std::vector<std::string>{"FEB23", "DEC23", "JAN24"}));
  m.FillQsoList(log, {.yearDisp = 2});
  EXPECT_EQ(Column(m, 3), (std::vector<std::string>{"FEB23", "DEC23", "JAN24"}));

  EXPECT_EQ(QsoListModel::MakeDateSortKey("12/31", 0), "1231");
  EXPECT_EQ(QsoListModel::MakeDateSortKey("24/1/2", 1), "00240102");
  EXPECT_EQ(QsoListModel::MakeDateSortKey("2024/1/2", 2), "20240102");
}

TEST(QsoListModel, AnotherColumnKeepsItsDirectionAndEqualKeysKeepTheirOrder) {
  QsoList log;
  log.push_back(MakeQso("JA2B", kT0));
  log.push_back(MakeQso("JA1A", kT0 + 60));
  log.push_back(MakeQso("JA2B", kT0 + 120));
  QsoListModel m;
  m.FillQsoList(log, {});
  m.OnQsoListColumnClick(3);
  EXPECT_EQ(Column(m, 0), (std::vector<std::string>{"2", "1", "3"}));
  m.OnQsoListColumnClick(3);  // inverted
  EXPECT_EQ(Column(m, 0), (std::vector<std::string>{"1", "3", "2"}));
  m.OnQsoListColumnClick(2);  // first time: ascending
  EXPECT_EQ(Column(m, 0), (std::vector<std::string>{"1", "2", "3"}));
  m.OnQsoListColumnClick(3);  // back to Call: the direction it had (descending)
  EXPECT_EQ(Column(m, 3), (std::vector<std::string>{"JA2B", "JA2B", "JA1A"}));
  EXPECT_FALSE(m.OnQsoListColumnClick(11));
  EXPECT_EQ(m.SortColumn(), 3);
}

TEST(QsoListModel, RegisteringWhileSortedByCallRestoresLogOrderWithTheNewQsoLast) {
  QsoList log;
  log.push_back(MakeQso("JA9Z", kT0));
  log.push_back(MakeQso("JA1A", kT0 + 60));
  QsoListModel m;
  m.FillQsoList(log, {});
  m.OnQsoListColumnClick(3);
  ASSERT_FALSE(m.ListInLogOrder());
  ASSERT_EQ(Column(m, 3), (std::vector<std::string>{"JA1A", "JA9Z"}));

  // What registration does after appending the record to the log.
  log.push_back(MakeQso("JA5M", kT0 + 120));
  m.AddQsoToList(log.back(), {});
  EXPECT_EQ(Column(m, 0).back(), "3");
  if (!m.ListInLogOrder()) m.RestoreLogOrder();
  EXPECT_EQ(Column(m, 3), (std::vector<std::string>{"JA9Z", "JA1A", "JA5M"}));
  EXPECT_EQ(Column(m, 0), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_FALSE(m.ListInLogOrder());  // registration leaves the flag as it was
}

// Rows refer to the log's records: a record about to leave the log is handed over first, and
// every row showing it keeps showing it (sorted or not) until the next fill, however the row
// came to show it. Without the hand-over the rows would read a freed record.
TEST(QsoListModel, RowsOfARecordLeavingTheLogShowItUntilTheNextFill) {
  enum class Came { kFill, kLoggedAppend, kUpdate };
  const struct {
    const char* what;
    Came came;
    std::vector<std::string> shown;     // column 3, sorted by call, before and after the removal
    std::vector<std::string> refilled;  // column 3 after the next fill
  } cases[] = {
      {"filled (and changed in the log)", Came::kFill, {"JA5M", "JA9Z"}, {"JA7Q", "JA9Z"}},
      {"appended from the log", Came::kLoggedAppend, {"JA1A", "JA5M", "JA9Z"}, {"JA1A", "JA7Q", "JA9Z"}},
      {"updated", Came::kUpdate, {"JA5M", "JA9Z"}, {"JA7Q", "JA9Z"}},
  };
  const auto allCells = [](const QsoListModel& m) {
    std::vector<std::string> out;
    for (int r = 0; r < m.RowCount(); ++r)
      for (const std::string& cell : m.Row(r).cells) out.push_back(cell);
    return out;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QsoList log;
    log.push_back(MakeQso("JA9Z", kT0));
    log.push_back(MakeQso("JA1A", kT0 + 60));
    QsoListModel m;
    m.FillQsoList(log, {});
    if (c.came == Came::kLoggedAppend) {
      log.push_back(MakeQso("JA5M", kT0 + 120));
      m.AddLoggedQsoToList(log.back(), {});
    } else {
      log.back().SetCall("JA5M");  // a filled row refers to the record: it shows the change
      if (c.came == Came::kUpdate) m.UpdateQsoByNumber(2, log.back());
    }
    m.OnQsoListColumnClick(3);
    ASSERT_EQ(Column(m, 3), c.shown);
    const std::vector<std::string> before = allCells(m);
    const QsoPos gone = std::prev(log.end());
    m.DetachQso(*gone);
    log.erase(gone);
    log.push_back(MakeQso("JA7Q", kT0 + 180));  // may take the freed record's memory
    EXPECT_EQ(allCells(m), before);
    m.FillQsoList(log, {});
    EXPECT_EQ(Column(m, 3), c.refilled);
  }
}

// Rows that show a record of their own (a QSO not logged, an update) keep it through later
// updates and removals of their own and of other rows.
TEST(QsoListModel, RowsWithRecordsOfTheirOwnKeepThemThroughUpdatesAndRemovals) {
  QsoList log;
  log.push_back(MakeQso("JA9Z", kT0));
  QsoListModel m;
  m.FillQsoList(log, {});
  m.AddQsoToList(MakeQso("JA1A", kT0 + 60), {});
  m.AddQsoToList(MakeQso("JA2B", kT0 + 120), {});
  m.AddQsoToList(MakeQso("JA3C", kT0 + 180), {});
  ASSERT_TRUE(m.UpdateQsoByNumber(2, MakeQso("JA1AA", kT0 + 60)));
  ASSERT_TRUE(m.UpdateQsoByNumber(2, MakeQso("JA1AAA", kT0 + 60)));
  ASSERT_TRUE(m.UpdateQsoByNumber(1, MakeQso("JA9ZZ", kT0)));
  EXPECT_EQ(Column(m, 3), (std::vector<std::string>{"JA9ZZ", "JA1AAA", "JA2B", "JA3C"}));
  ASSERT_TRUE(m.RemoveRowByNumber(3));
  log.clear();  // the updated row shows its own copy, not the log's record
  EXPECT_EQ(Column(m, 3), (std::vector<std::string>{"JA9ZZ", "JA1AAA", "JA3C"}));
  EXPECT_EQ(Column(m, 0), (std::vector<std::string>{"1", "2", "4"}));
  m.OnQsoListColumnClick(3);
  EXPECT_EQ(Column(m, 3), (std::vector<std::string>{"JA1AAA", "JA3C", "JA9ZZ"}));
}

// The number and the place of each row through sorts that leave the log order and come back
// to it, appends, a removal and a refill.
TEST(QsoListModel, NumbersAndOrderHoldThroughSortsAppendsRemovalAndRefill) {
  QsoList log;
  for (const char* call : {"JA3C", "JA1A", "JA2B"}) log.push_back(MakeQso(call, kT0));
  QsoListModel m;
  m.FillQsoList(log, {});
  using Texts = std::vector<std::string>;
  EXPECT_EQ(Column(m, 0), (Texts{"1", "2", "3"}));
  m.OnQsoListColumnClick(3);  // by call
  EXPECT_EQ(Column(m, 0), (Texts{"2", "3", "1"}));
  EXPECT_EQ(m.WidestRow(0), 2);  // number 3 (one digit like the others: the first in log order)
  m.AddQsoToList(MakeQso("JA0Z", kT0 + 60), {});  // shown last whatever the sort
  EXPECT_EQ(Column(m, 3), (Texts{"JA1A", "JA2B", "JA3C", "JA0Z"}));
  m.OnQsoListColumnClick(0);  // back to the numbers, upwards
  EXPECT_EQ(Column(m, 0), (Texts{"1", "2", "3", "4"}));
  EXPECT_EQ(m.QsoNumberOfRow(3), 4);
  ASSERT_TRUE(m.RemoveRowByNumber(2));
  m.AddQsoToList(MakeQso("JA5E", kT0 + 120), {});
  EXPECT_EQ(Column(m, 0), (Texts{"1", "3", "4", "4"}));
  EXPECT_EQ(Column(m, 3), (Texts{"JA3C", "JA2B", "JA0Z", "JA5E"}));
  m.OnQsoListColumnClick(0);  // downwards
  EXPECT_EQ(Column(m, 3), (Texts{"JA0Z", "JA5E", "JA2B", "JA3C"}));
  m.ResetSortState();
  m.FillQsoList(log, {});
  EXPECT_EQ(Column(m, 0), (Texts{"1", "2", "3"}));
  EXPECT_EQ(Column(m, 3), (Texts{"JA3C", "JA1A", "JA2B"}));
  EXPECT_EQ(m.WidestRow(3), 0);
}

TEST(QsoListModel, EmptyLogFillsAnEmptyList) {
  QsoListModel m;
  m.FillQsoList({}, {});
  EXPECT_EQ(m.RowCount(), 0);
  m.OnQsoListColumnClick(5);
  EXPECT_EQ(m.RowCount(), 0);
}

TEST(QsoListModel, StripesFallOnEverySecondDisplayedRow) {
  QsoListColours c;
  EXPECT_EQ(QsoListRowColour(1, c), std::nullopt);
  c.striped = true;
  c.stripe = 0x123456;
  EXPECT_EQ(QsoListRowColour(0, c), std::nullopt);
  EXPECT_EQ(QsoListRowColour(1, c), 0x123456u);
  EXPECT_EQ(QsoListRowColour(3, c), 0x123456u);
  c.useSystem = false;
  c.dialog = 0xABCDEF;
  EXPECT_EQ(QsoListRowColour(2, c), 0xABCDEFu);
}

TEST(QsoListModel, ColumnWidthsComeFromAndGoBackToTheColumnSection) {
  TempFolder dir;
  IniStore ini(dir.File("q.ini"));
  ini.WriteInt("Column", "Call", 120);
  QsoListModel m;
  m.LoadColumnWidths(ini);
  EXPECT_EQ(m.ColumnWidth(3), 120);
  EXPECT_EQ(m.ColumnWidth(0), 55);
  m.SetColumnWidth(8, 40);
  m.SaveColumnWidths(ini);
  EXPECT_EQ(ini.GetInt("Column", "OpName", 0), 40);
  EXPECT_EQ(ini.GetInt("Column", "Line", 0), 55);
}

class RecordingMenuTarget : public IQsoListMenuTarget {
 public:
  std::vector<std::string> calls;
  void OnQsoListDoubleClick() override { calls.push_back("edit1"); }
  void OnEditSeveralQsos() override { calls.push_back("editN"); }
  void OnMarkSelectedAsDupe() override { calls.push_back("dupe"); }
  void OnOtherBandMultiCheck() override { calls.push_back("multi"); }
  void FocusCallBox() override { calls.push_back("focus"); }
  void OnSpotSelectedQso() override { calls.push_back("spot"); }
  void PlayQsoRecording() override { calls.push_back("play"); }
  void StopQsoPlayback() override { calls.push_back("stop"); }
  void OnQsoListFont() override { calls.push_back("font"); }
  void OnSubOpMemo() override { calls.push_back("memo"); }
};

TEST(QsoListMenu, EveryItemReachesItsOperation) {
  RecordingMenuTarget t;
  for (const auto& item : QsoListMenuItems()) {
    if (item.command != 0) {
      EXPECT_TRUE(DispatchQsoListMenu(item.command, t)) << item.command;
    }
  }
  EXPECT_EQ(t.calls, (std::vector<std::string>{"edit1", "editN", "dupe", "multi", "focus", "focus", "spot",
                                                "play", "stop", "font", "memo"}));
  EXPECT_FALSE(DispatchQsoListMenu(12345, t));
}

}  // namespace
}  // namespace qbx

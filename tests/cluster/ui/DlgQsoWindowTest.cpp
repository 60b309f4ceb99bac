// The frequency-list window on the offscreen platform: its rows follow the list without a
// rebuild per spot, hidden columns, a click that takes the row, the header sort, the popup's
// items and the keys, and the empty rows while minimised.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>

#include "cluster/FreqListComponent.h"
#include "cluster/ui/DlgQsoWindow.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// The tests run CDlgQsoWindow over a real FreqListComponent, with its services replaced by lambdas
// that append to seen. Spots enter through AddSpot and show up in the table's model; clicks and
// keys come back through the services or move the list's selection. The fixture also adds the
// rig's VFO row, so two spots make three rows. Row numbers depend on the sorting, so a test asks
// RowOfEntry where a spot stands. A window is destroyed before the fixture, whose list it listens
// to.
struct Fixture {
  TempFolder dir;
  IniStore ini;
  std::int64_t now = 1'700'000'000;
  FreqListComponent list{[this] { return now; }, FreqListSettings{}};
  std::vector<std::string> seen;
  Fixture() {
    // The file is written before the ini gets its path, so AutoSort is already off when a window
    // is made.
    dir.Write("q.ini", "[RIGCTL]\r\nAutoSort=0\r\n");
    ini.SetPath(dir.File("q.ini"));
    FreqListLinks links;
    links.listOpen = [] { return 1; };
    links.take = [this](const SpotTake& t) { seen.push_back("take " + t.call); };
    list.SetLinks(std::move(links));
    // No file called "none" is written to the folder, so the list starts without stored entries.
    list.StartList(1, dir.File("none"));
    list.UpdateVfoRow("14.000000", "CW", "", 1);
  }
  QsoWindowServices Services() {
    QsoWindowServices s;
    s.ini = &ini;
    // The take runs inside the call instead of later, so "post take" and the take itself follow
    // each other without an event loop.
    s.postTake = [this] {
      seen.push_back("post take");
      list.TakeFreqListSelection();
    };
    // Rig 2 has an empty caption, which the popup test needs for an item without brackets.
    s.rigCaption = [](int rig) { return rig == 1 ? std::string("IC-7300") : std::string(); };
    s.enter = [this] { seen.push_back("enter"); };
    s.escape = [this] { seen.push_back("escape"); };
    s.partialRow = [this](bool down) { seen.push_back(down ? "partial down" : "partial up"); };
    s.f3 = [this](bool ctrl) { seen.push_back(ctrl ? "ctrl f3" : "f3"); };
    s.remarkJarl = [this] { seen.push_back("jarl"); };
    s.presetFrequency = [this] { seen.push_back("preset"); };
    return s;
  }
  void Spot(const std::string& call, const std::string& mhz) {
    FreqListSpot s;
    s.call = call;
    s.freqText = mhz;
    s.modeText = "CW";
    s.rig = 1;
    s.session = 0;
    // Remark and spotter go in separately; the Rem column joins them with " by ".
    s.remark = "CW 25 dB 28 WPM CQ";
    s.spotter = "QQ1ABC";
    list.AddSpot(s);
  }
};

ChildWindowRequest Request() {
  ChildWindowRequest r;
  r.slot = &ChildWindowSlotOf(ChildWindowId::kFreqList);
  r.prefix = "qsowin";
  // The keys are made from the slot, so the slot has to be set first.
  r.keys = ChildWindowPositionKeys(*r.slot, 0);
  return r;
}

QString Cell(QTableView* t, int row, int col) { return t->model()->index(row, col).data().toString(); }

TEST(DlgQsoWindow, RowsFollowTheListAndAClickTakesTheRow) {
  Fixture f;
  // Declared before the window, so the counter outlives the model signal that refers to it.
  int resets = 0;
  CDlgQsoWindow window(nullptr, Request(), f.list, f.Services());
  QTableView* t = window.Table();
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("周波数リスト"));
  ASSERT_EQ(t->model()->rowCount(), 1);
  EXPECT_TRUE(t->isColumnHidden(kFreqListColIndex));
  EXPECT_TRUE(t->isColumnHidden(kFreqListColTelnet));
  EXPECT_EQ(t->model()->headerData(1, Qt::Horizontal).toString(), "Freq.");

  // Connected after construction, so a reset while the window is being built does not count.
  QObject::connect(t->model(), &QAbstractItemModel::modelReset, [&resets] { ++resets; });
  f.Spot("QQ9ZZ", "14.025");
  ASSERT_EQ(t->model()->rowCount(), 2);
  EXPECT_EQ(resets, 0);  // appended, not rebuilt
  const int row = f.list.Model().RowOfEntry(1);
  EXPECT_EQ(Cell(t, row, kFreqListColCall), "QQ9ZZ");
  EXPECT_EQ(Cell(t, row, kFreqListColMode), "CW");
  EXPECT_EQ(Cell(t, row, kFreqListColRem), "CW 25 dB 28 WPM CQ by QQ1ABC");

  window.OnClickRow(row);
  EXPECT_EQ(f.seen, (std::vector<std::string>{"post take", "take QQ9ZZ"}));
  // The take leaves no row selected in the view.
  EXPECT_TRUE(t->selectionModel()->selectedRows().isEmpty());
}

// Fitted while the list holds only the rig's row, the columns are already wide enough for the
// calls, frequencies and modes to come (the Call column fitted "******" and cut "HA8WWW").
TEST(DlgQsoWindow, FittedColumnsHoldTheWidestValuesToCome) {
  Fixture f;
  CDlgQsoWindow window(nullptr, Request(), f.list, f.Services());
  QTableView* t = window.Table();
  f.list.RebuildFreqList(1, 0);  // shows the VFO row: the columns are fitted
  ASSERT_EQ(t->model()->rowCount(), 1);
  const QFontMetrics metrics(t->font());
  struct Case {
    int column;
    const char* text;
  };
  for (const Case& c : {Case{kFreqListColCall, "HA8WWW"}, Case{kFreqListColCall, "JA1WWW/QRP"},
                        Case{kFreqListColCall, "VK9/JA1WWW"}, Case{kFreqListColFreq, "249999.999"},
                        Case{kFreqListColMode, "MSK144"}}) {
    // Strictly wider than the text, so some room is left beside it in the cell.
    EXPECT_GT(t->columnWidth(c.column), metrics.horizontalAdvance(QString::fromUtf8(c.text))) << c.text;
  }
}

TEST(DlgQsoWindow, HeaderClickSortsAndKeysReachTheView) {
  Fixture f;
  f.Spot("QQ8YY", "7.010");
  f.Spot("QQ9ZZ", "21.010");
  CDlgQsoWindow window(nullptr, Request(), f.list, f.Services());
  QTableView* t = window.Table();
  window.OnColumnClick(kFreqListColFreq);
  // Ascending by frequency: 7.010, the VFO row at 14.000, then 21.010, which puts the spots in
  // rows 0 and 2.
  EXPECT_EQ(Cell(t, 0, kFreqListColCall), "QQ8YY");
  EXPECT_EQ(Cell(t, 2, kFreqListColCall), "QQ9ZZ");

  // The keys go to the table, which has the focus in use, and sendEvent returns when they have
  // been handled.
  const auto key = [t](int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, k, m);
    QApplication::sendEvent(t, &e);
  };
  // With nothing selected, Ctrl+Down starts at the first row; Ctrl+Up from there goes round to the
  // last.
  key(Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(f.list.Model().SelectedRow(), 0);
  EXPECT_EQ(t->selectionModel()->selectedRows().value(0).row(), 0);
  key(Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(f.list.Model().SelectedRow(), 2);  // wraps
  key(Qt::Key_Return);
  key(Qt::Key_Escape);
  key(Qt::Key_Down);
  key(Qt::Key_F3);
  key(Qt::Key_F3, Qt::ShiftModifier);
  key(Qt::Key_F9, Qt::ControlModifier);
  // The Ctrl+arrow keys leave no entry, since they move the selection in the list; the plain arrow
  // goes to partialRow.
  EXPECT_EQ(f.seen, (std::vector<std::string>{"enter", "escape", "partial down", "f3", "jarl", "preset"}));
}

TEST(DlgQsoWindow, PopupItemsAndCommands) {
  Fixture f;
  f.Spot("QQ9ZZ", "14.025");
  CDlgQsoWindow window(nullptr, Request(), f.list, f.Services());
  const auto items = window.PopupItems();
  ASSERT_EQ(items.size(), 17u);
  EXPECT_EQ(items[12].text, "Rig1(IC-7300)初期化");
  EXPECT_EQ(items[13].text, "Rig2初期化");
  // The delete command works on the selected row, so the spot is selected first. The VFO row is
  // what remains.
  f.list.Model().SelectRow(f.list.Model().RowOfEntry(1));
  window.OnPopupCommand(freqlist_popup::kDeleteRow);
  EXPECT_EQ(f.list.Table().Count(), 1);
  EXPECT_EQ(window.Table()->model()->rowCount(), 1);
}

TEST(DlgQsoWindow, MinimisedKeepsNoRowsAndDestroyWritesWidths) {
  Fixture f;
  f.Spot("QQ9ZZ", "14.025");
  ChildWindowRequest r = Request();
  // Must be set before construction, as the window gets its request there.
  r.minimised = true;
  {
    // The inner scope ends the window before the checks below, because its destructor stores the
    // column widths.
    CDlgQsoWindow window(nullptr, r, f.list, f.Services());
    EXPECT_EQ(window.Table()->model()->rowCount(), 0);
    window.Table()->setColumnWidth(kFreqListColCall, 123);
  }
  EXPECT_EQ(ReadIntSetting(f.ini, "QColumn", "Call"), 123);
  // A listener left behind would have the list calling a destroyed window.
  EXPECT_EQ(f.list.Model().Listener(), nullptr);
  CDlgQsoWindow again(nullptr, Request(), f.list, f.Services());
  // The list kept both entries throughout; only the minimised view was empty.
  EXPECT_EQ(again.Table()->model()->rowCount(), 2);
}

}  // namespace
}  // namespace qbx

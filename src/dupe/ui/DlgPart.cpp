/*
 * Shows the rows held by a PartialWindowState in a small tool window and turns a click on a row
 * into a pick. The state owns the rows, the selection and the title; RowsChanged, SelectionChanged
 * and TitleChanged copy them into the widgets, while TakeRow sends a choice back and starts the
 * call check. The window tries not to hold the keyboard and hands it back through links_.refocus
 * after a pick, a move or a close. Column widths are read at construction and written by
 * ReportDestroyed, which also detaches from the state.
 */
#include "dupe/ui/DlgPart.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "settings/ui/WindowFonts.h"
#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "settings/catalogue/SettingsLoad.h"
#include "windows/ChildWindows.h"
#include "windows/ui/SizeMoveEnd.h"
#include "windows/ui/WindowPlacementQt.h"

namespace qbx {
namespace {

// With [PartColor] User 1 the selected row is drawn on PckBack in its mark's text colour
// instead of the system's selection colours.
class PartialRowDelegate : public QStyledItemDelegate {
 public:
  PartialRowDelegate(const CDlgPart& owner, QObject* parent) : QStyledItemDelegate(parent), owner_(owner) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!(option->state & QStyle::State_Selected) || !owner_.Colours().user) return;
    // With the selected flag gone the style draws the row as an ordinary one, so the text keeps
    // the foreground that RowsChanged gave the item and only the background is replaced.
    option->state &= ~QStyle::State_Selected;
    option->backgroundBrush = QBrush(QColorOfColorRef(owner_.Colours().pckBack));
  }

 private:
  const CDlgPart& owner_;
};

}  // namespace

CDlgPart::CDlgPart(PartialWindowState& state, PartialWindowLinks links)
    : ReportingChildWindow(nullptr, Qt::Tool | Qt::WindowDoesNotAcceptFocus), state_(state), links_(std::move(links)) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  list_ = new QTreeWidget(this);
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setFocusPolicy(Qt::ClickFocus);
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  list_->setItemDelegate(new PartialRowDelegate(*this, list_));
  // The filter sees the list's keys and focus changes before the list does; eventFilter relies on
  // this.
  list_->installEventFilter(this);
  layout->addWidget(list_);
  new SizeMoveEnd(this, [this] { OnExitSizeMove(); });

  // links_.ini must be set when the window is built, because fonts, colours and widths are read
  // through it here.
  const IniStore& ini = *links_.ini;
  QStringList titles;
  for (const PartialColumn& c : PartialColumns()) titles << QString::fromUtf8(c.title);
  list_->setHeaderLabels(titles);
  list_->header()->setStretchLastSection(false);
  list_->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  const PartialColumnWidths widths = ReadPartialColumnWidths(ini);
  // A negative stored width is raised to 0.
  for (int i = 0; i < kPartialColumnCount; ++i) list_->header()->resizeSection(i, std::max(0, widths[static_cast<std::size_t>(i)]));

  // The Part family: its face mapped to an installed font, its pixel height times the factor.
  const double scale = links_.fontScale ? links_.fontScale() : 1.0;
  list_->setFont(WindowFont(ini, "Part", scale));

  colours_ = PartialWindowColours::Read(ini);
  QPalette palette = list_->palette();
  palette.setColor(QPalette::Base, QColorOfColorRef(colours_.window));
  palette.setColor(QPalette::Text, QColorOfColorRef(colours_.windowText));
  list_->setPalette(palette);
  SetHeader(ReadIntSetting(ini, "Partial", "Headder") == 1);

  QObject::connect(list_, &QTreeWidget::itemClicked, this,
                   [this](QTreeWidgetItem* item, int) { TakeRow(list_->indexOfTopLevelItem(item)); });
  QObject::connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu* menu = BuildPopupMenu();
    // popup() returns at once, so the menu has to outlive this handler and deletes itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(list_->viewport()->mapToGlobal(at));
  });
  state_.Attach(this);
  // Shows what the state already holds, as the list starts out empty.
  RowsChanged();
}

CDlgPart::~CDlgPart() { ReportDestroyed(); }

// Runs from closeEvent and again from the destructor; reported_ lets only the first call through,
// so widths and placement are saved once. It reads the header and the window rectangle, so it has
// to run while the child widgets still exist, which holds in the destructor's body.
void CDlgPart::ReportDestroyed() {
  if (reported_) return;
  reported_ = true;
  state_.Detach(this);
  if (links_.ini) {
    PartialColumnWidths widths{};
    for (int i = 0; i < kPartialColumnCount; ++i) widths[static_cast<std::size_t>(i)] = list_->header()->sectionSize(i);
    WritePartialColumnWidths(*links_.ini, widths);
  }
  if (links_.windows) links_.windows->OnChildWindowDestroyed(ChildWindowId::kPart, 0, WindowRectOf(this), isMinimized());
}

void CDlgPart::closeEvent(QCloseEvent* event) {
  if (links_.closed) links_.closed();
  if (links_.windows) links_.windows->OnChildWindowClosed(ChildWindowId::kPart, 0);
  event->accept();
  ReportDestroyed();
  // Deletion waits for the event loop because this handler is still running on the object. The
  // state was detached just above, before that wait begins.
  deleteLater();
  if (links_.refocus) links_.refocus();
}

void CDlgPart::RowsChanged() {
  // While syncing_ is set, eventFilter does not take a focus change of the list for the operator
  // choosing a row.
  syncing_ = true;
  list_->clear();
  QList<QTreeWidgetItem*> items;
  const std::vector<PartialRow>& rows = state_.Rows();
  items.reserve(static_cast<qsizetype>(rows.size()));
  for (const PartialRow& r : rows) {
    auto* item = new QTreeWidgetItem(QStringList{FromCp932(r.mark), FromCp932(r.call), FromCp932(r.number),
                                                 FromCp932(r.freq), FromCp932(r.mode), FromCp932(r.dateTime),
                                                 FromCp932(r.remark)});
    // Rows get their unselected colours here; the highlight is added at drawing time, so a new
    // selection needs no recolouring of items.
    const PartialRowColour c = PartialRowColourOf(r.mark, false, colours_);
    for (int i = 0; i < kPartialColumnCount; ++i) {
      item->setForeground(i, QColorOfColorRef(c.text));
      item->setBackground(i, QColorOfColorRef(c.back));
    }
    items.push_back(item);
  }
  list_->addTopLevelItems(items);
  syncing_ = false;
  // Clearing the list dropped its selection, so it is set again from the state once the new items
  // are in.
  SelectionChanged();
  TitleChanged();
}

void CDlgPart::SelectionChanged() {
  syncing_ = true;
  const int row = state_.SelectedRow();
  // topLevelItem gives null for a row past the end, so such a row clears the selection just as a
  // negative one does.
  if (QTreeWidgetItem* item = row >= 0 ? list_->topLevelItem(row) : nullptr) {
    list_->setCurrentItem(item);
    list_->scrollToItem(item);
  } else {
    list_->clearSelection();
  }
  syncing_ = false;
}

void CDlgPart::FitColumns() {
  // The call's column is never narrower than its title; the others follow their contents alone.
  const QAbstractItemView& view = *list_;
  for (int i = 0; i < kPartialColumnCount; ++i) {
    if (i == 1) list_->resizeColumnToContents(i);
    else list_->setColumnWidth(i, view.sizeHintForColumn(i));
  }
}

void CDlgPart::TitleChanged() { setWindowTitle(QString::fromUtf8(state_.Title())); }

// The colour of a row including its selection, unlike the item colours set in RowsChanged; a row
// outside the list gives a default PartialRowColour.
PartialRowColour CDlgPart::RowColour(int row) const {
  const std::vector<PartialRow>& rows = state_.Rows();
  if (row < 0 || row >= static_cast<int>(rows.size())) return {};
  return PartialRowColourOf(rows[static_cast<std::size_t>(row)].mark, row == state_.SelectedRow(), colours_);
}

// The row is picked before checkCall runs, so the check finds the state already updated, and the
// focus goes back last. Rows outside the list are ignored, which covers the -1 of an item that is
// not in the list.
void CDlgPart::TakeRow(int row) {
  if (row < 0 || row >= static_cast<int>(state_.Rows().size())) return;
  state_.PickRow(row);
  list_->viewport()->update();
  if (links_.checkCall) links_.checkCall();
  if (links_.refocus) links_.refocus();
}

void CDlgPart::OnExitSizeMove() {
  if (links_.refocus) links_.refocus();
}

void CDlgPart::SetHeader(bool shown) {
  header_ = shown;
  list_->setHeaderHidden(!shown);
}

// Copies the owner's popup links and replaces two of them, so that the header's state comes from
// this window and a change is both shown and stored. The new state function calls the owner's one
// through its own copy, outer. Both functions capture this, so the result must not be used after
// the window is gone.
PartialPopupLinks CDlgPart::PopupLinks() {
  PartialPopupLinks l = links_.popup;
  const auto outer = links_.popup.state;
  l.state = [this, outer] {
    PartialMenuState s = outer ? outer() : PartialMenuState{};
    s.header = header_;
    return s;
  };
  l.setHeader = [this](bool shown) {
    SetHeader(shown);
    // The key's spelling has to match the one the constructor reads, or the choice would be lost
    // at the next opening.
    if (links_.ini) WriteIntSetting(*links_.ini, "Partial", "Headder", shown ? 1 : 0);
  };
  return l;
}

std::vector<PartialMenuItem> CDlgPart::PopupModel() const {
  PartialMenuState s = links_.popup.state ? links_.popup.state() : PartialMenuState{};
  // The header flag is overwritten as in PopupLinks, so the tick shown agrees with the state the
  // command will see.
  s.header = header_;
  return PartialPopupMenu(s);
}

QMenu* CDlgPart::BuildPopupMenu() {
  auto* menu = new QMenu(this);
  for (const PartialMenuItem& item : PopupModel()) {
    // Command 0 stands for a separator line.
    if (item.command == 0) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(QString::fromUtf8(item.text));
    action->setData(item.command);
    action->setEnabled(item.enabled);
    // Only ticked items are made checkable. The toggle Qt makes on a click does not matter, since
    // a new menu is built for the next opening.
    action->setCheckable(item.checked);
    action->setChecked(item.checked);
    // Copied by value because the item list is gone by the time the action is triggered.
    const int command = item.command;
    QObject::connect(action, &QAction::triggered, this, [this, command] { RunPopupCommand(command); });
  }
  return menu;
}

void CDlgPart::RunPopupCommand(int command) { RunPartialPopupCommand(command, PopupLinks()); }

bool CDlgPart::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_) {
    // Accepting ShortcutOverride stops Qt from trying the key as a shortcut; it then arrives as a
    // KeyPress, which is swallowed here too.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      // The window is never closed or confirmed by a key.
      if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        event->accept();
        return true;
      }
    }
    // Focus that arrives without the mouse takes the selected row again. Mouse focus is left out
    // because itemClicked reports the clicked row itself; handling both would first take the row
    // selected before the click.
    if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason &&
        !syncing_) {
      if (state_.SelectedRow() >= 0) TakeRow(state_.SelectedRow());
    }
  }
  return ReportingChildWindow::eventFilter(watched, event);
}

}  // namespace qbx

/*
 * Puts a Qt table over the rows of a FreqListModel and carries events both ways. Row changes come
 * in through the table model, which is registered as the list's listener; clicks, header clicks,
 * menu choices and keys go out to the list or to the service links, an unset link being skipped.
 * The list has one listener at a time, so a window acts on showing or hiding the list only while
 * its own model holds that place. Teardown runs once, from the close event or the destructor, and
 * leaves the table model detached from the list.
 */
#include "cluster/ui/DlgQsoWindow.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QVBoxLayout>
#include <algorithm>

#include "cluster/FreqListComponent.h"
#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/ui/WindowFonts.h"

namespace qbx {

// ---------------------------------------------------------------- the Qt model

FreqListTableModel::FreqListTableModel(FreqListModel& rows, QObject* parent) : QAbstractTableModel(parent), rows_(rows) {
  // Takes the list's single listener place, so a model made earlier stops hearing changes from
  // here on.
  rows_.SetListener(this);
}

FreqListTableModel::~FreqListTableModel() { Detach(); }

// Can be called again without effect, as happens when the window has detached the model before the
// model's own destructor runs.
void FreqListTableModel::Detach() {
  if (detached_) return;
  // The reset brackets the change of detached_, so the view drops its rows and then reads a row
  // count of 0.
  beginResetModel();
  // A window made again after this one (which goes later) listens already.
  if (rows_.Listener() == this) rows_.SetListener(nullptr);
  detached_ = true;
  endResetModel();
}

// A valid parent gives 0 because the table is flat: no cell has children. Once detached, rows_ is
// not touched at all.
int FreqListTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || detached_ ? 0 : rows_.RowCount();
}

int FreqListTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kFreqListColumnCount;
}

QVariant FreqListTableModel::data(const QModelIndex& index, int role) const {
  // detached_ is tested before rows_ is used, since the list may be gone by then; an index past
  // the current end yields an empty value.
  if (!index.isValid() || detached_ || index.row() >= rows_.RowCount()) return {};
  const FreqListRow& row = rows_.Row(index.row());
  switch (role) {
    case Qt::DisplayRole: return QString::fromStdString(row.text[static_cast<std::size_t>(index.column())]);
    case Qt::TextAlignmentRole:
      return FreqListColumns()[static_cast<std::size_t>(index.column())].rightAligned
                 ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                 : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole: {
      const FreqListRowColour c = FreqListRowColourOf(row, rows_.VfoRowMhz(), rows_.View());
      // An empty QVariant leaves the text in the colour of the table's palette.
      return c.hasText ? QVariant(QColorOfColorRef(c.text)) : QVariant();
    }
    case Qt::BackgroundRole:
      return QColorOfColorRef(FreqListRowColourOf(row, rows_.VfoRowMhz(), rows_.View()).back);
    default: return {};
  }
}

QVariant FreqListTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kFreqListColumnCount)
    return {};
  return QString::fromUtf8(FreqListColumns()[static_cast<std::size_t>(section)].header);
}

// Nothing is held here, so an empty reset is enough: the view asks rowCount and data again and
// loses its selection.
void FreqListTableModel::FreqListRowsReset() {
  beginResetModel();
  endResetModel();
}

void FreqListTableModel::FreqListRowInserted(int row) {
  beginInsertRows(QModelIndex(), row, row);
  endInsertRows();
}

// A row's colours depend on the whole row, so the range runs from the first column to the last.
void FreqListTableModel::FreqListRowChanged(int row) {
  emit dataChanged(index(row, 0), index(row, kFreqListColumnCount - 1));
}

// Unlike a reset, the layout signals leave the view its selection. No index is remapped, so a
// selection stays at its row number, not with the text that was there.
void FreqListTableModel::FreqListRowsReordered() {
  emit layoutAboutToBeChanged();
  emit layoutChanged();
}

// ---------------------------------------------------------------- the window

CDlgQsoWindow::CDlgQsoWindow(ChildWindows* windows, const ChildWindowRequest& request, FreqListComponent& list,
                             QsoWindowServices services)
    : ReportingChildWindow(nullptr, Qt::Tool),
      windows_(windows),
      list_(list),
      s_(std::move(services)),
      number_(request.number) {
  setObjectName(QStringLiteral("dlg209"));
  setWindowTitle(QString::fromUtf8("周波数リスト"));
  // Closing only hides the window; the object lives on until its owner deletes it, which is why
  // closeEvent reports the destruction itself.
  setAttribute(Qt::WA_DeleteOnClose, false);
  // Must come before the table is set up: the background colour below is taken from this view.
  if (s_.ini) list_.Model().SetView(FreqListView::Read(*s_.ini));

  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("c911"));
  // From here the list reports to this window's table model and no longer to that of a previous
  // window.
  model_ = new FreqListTableModel(list_.Model(), this);
  table_->setModel(model_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setSortingEnabled(false);
  table_->setWordWrap(false);
  table_->verticalHeader()->hide();
  table_->setContextMenuPolicy(Qt::CustomContextMenu);
  table_->horizontalHeader()->setSectionsClickable(true);
  if (s_.ini) {
    table_->setFont(WindowFont(*s_.ini, "QsoWindow", s_.scaleY));
    const FreqListColumnWidths widths = ReadFreqListColumnWidths(*s_.ini);
    for (int c = 0; c < kFreqListColumnCount; ++c) table_->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
  }
  table_->setColumnHidden(kFreqListColIndex, true);
  table_->setColumnHidden(kFreqListColTelnet, true);
  // Row height follows the font, so this stays after setFont: a font 14 pixels high gives rows of
  // 18.
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
  QPalette p = table_->palette();
  p.setColor(QPalette::Base, QColorOfColorRef(list_.Model().View().window));
  table_->setPalette(p);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(table_);
  // Lets OnKey see each key press before the table uses it for its own navigation.
  table_->installEventFilter(this);

  connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, &CDlgQsoWindow::OnColumnClick);
  connect(table_, &QTableView::clicked, this, [this](const QModelIndex& index) { OnClickRow(index.row()); });
  // Only a selected row counts (the focus alone makes a current row without selecting it).
  connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    // A selection the list itself asked for must not be sent back to it as if the user had made
    // it.
    if (syncing_) return;
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    list_.Model().SelectRow(rows.isEmpty() ? -1 : rows.first().row());
  });
  connect(table_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    // The position is in viewport coordinates, and rowAt gives -1 below the last row; the menu
    // then opens with the selection left as it was.
    const int row = table_->rowAt(pos.y());
    if (row >= 0) {
      table_->selectRow(row);
      list_.Model().SelectRow(row);
    }
    activateWindow();
    QMenu menu(this);
    for (const FreqListPopupItem& item : PopupItems()) {
      QAction* a = menu.addAction(QString::fromStdString(item.text));
      a->setData(item.command);
    }
    if (QAction* chosen = menu.exec(table_->viewport()->mapToGlobal(pos))) OnPopupCommand(chosen->data().toInt());
  });
  // syncing_ is held over the whole change because the table emits selectionChanged from inside
  // these calls. A negative row means that nothing is selected.
  model_->SetSelectionMoved([this](int row) {
    syncing_ = true;
    if (row < 0) {
      table_->clearSelection();
    } else {
      table_->selectRow(row);
      table_->scrollTo(model_->index(row, 0));
    }
    syncing_ = false;
  });
  model_->SetShowRow([this](int row) {
    FitColumns();
    table_->scrollTo(model_->index(row, 0));
  });
  // Comes last, when the model and both callbacks are in place, so that what the list reports on
  // being shown reaches the table.
  list_.FreqListShown(!request.minimised);
}

// The report has to run here, while the table still exists to give its column widths; after a
// close it does nothing.
CDlgQsoWindow::~CDlgQsoWindow() { ReportDestroyed(); }

// Runs once, guarded by reported_. The widths are read first, then the list and the child-window
// bookkeeping are told.
void CDlgQsoWindow::ReportDestroyed() {
  if (reported_) return;
  reported_ = true;
  if (s_.ini) {
    FreqListColumnWidths widths{};
    // A hidden column is stored as 1, as Qt reports 0 for its width; a shown column 60 pixels wide
    // is stored as 60.
    for (int c = 0; c < kFreqListColumnCount; ++c)
      widths[static_cast<std::size_t>(c)] = table_->isColumnHidden(c) ? 1 : table_->columnWidth(c);
    WriteFreqListColumnWidths(*s_.ini, widths);
  }
  // Has to precede Detach, which gives up the listener place this test looks at. If a newer window
  // listens, the list stays shown for it.
  if (list_.Model().Listener() == model_) list_.FreqListShown(false);
  // The list may go before this window is deleted: the table lets go of it now.
  model_->Detach();
  if (windows_) windows_->OnChildWindowDestroyed(ChildWindowId::kFreqList, number_, WindowRectOf(this), isMinimized());
}

// The bookkeeping hears of the close before the destruction, and windows_ may be null once the
// view has let go of the window.
void CDlgQsoWindow::closeEvent(QCloseEvent* event) {
  if (windows_) windows_->OnChildWindowClosed(ChildWindowId::kFreqList, number_);
  event->accept();
  ReportDestroyed();
}

void CDlgQsoWindow::changeEvent(QEvent* event) {
  ReportingChildWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || reported_ || list_.Model().Listener() != model_) return;
  // Minimised the list keeps no rows; back from minimised the marks and rows come anew.
  list_.FreqListShown(!isMinimized());
}

// Called on each move and resize, so it skips the events that come while the window is hidden,
// minimised or already reported; only a real place on screen is stored.
void CDlgQsoWindow::SavePlace() {
  if (isVisible() && !isMinimized() && s_.ini && !reported_) WriteChildWindowRect(*s_.ini, "qsowin", WindowRectOf(this), true);
}

void CDlgQsoWindow::moveEvent(QMoveEvent* event) {
  ReportingChildWindow::moveEvent(event);
  SavePlace();
}

void CDlgQsoWindow::resizeEvent(QResizeEvent* event) {
  ReportingChildWindow::resizeEvent(event);
  SavePlace();
}

void CDlgQsoWindow::PostRowCall(int row) {
  if (s_.postRowCall) s_.postRowCall(row);
}

// postTake carries no row number, so the row is made the list's selection before it is called. A
// row outside the list only repaints the table.
void CDlgQsoWindow::OnClickRow(int row) {
  table_->viewport()->update();
  if (row < 0 || row >= list_.Model().RowCount()) return;
  list_.Model().SelectRow(row);
  if (s_.postTake) s_.postTake();
}

std::vector<FreqListPopupItem> CDlgQsoWindow::PopupItems() const {
  return FreqListPopupItems(s_.rigCaption ? s_.rigCaption(1) : std::string(),
                            s_.rigCaption ? s_.rigCaption(2) : std::string());
}

void CDlgQsoWindow::OnPopupCommand(int command) { RunFreqListPopupCommand(list_, command, s_.popup); }

void CDlgQsoWindow::OnColumnClick(int column) { list_.Model().HeaderClicked(column); }

void CDlgQsoWindow::FitColumns() {
  // Qt fits a column to the wider of its shown texts and its header; a column whose widest
  // value is known is kept wide enough for that too (rows to come fit as they arrive).
  const QFontMetrics metrics(table_->font());
  // Room around the text: with a focus margin of 2 this is 2 * (2 + 1) + 6 = 12 pixels.
  const int padding = 2 * (table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 1) + 6;
  // Columns not named here keep the width they have.
  for (int c : {0, 1, 2, 3, 4, 6, 7, 8, 10}) {
    // Fitting would widen the remarks column again, so a width of 0 or 1 is left alone.
    if (c == kFreqListColRem && table_->columnWidth(c) <= 1) continue;  // remarks off
    table_->resizeColumnToContents(c);
    int widest = 0;
    for (const std::string& text : FreqListWidestTexts(c, list_.Model().View()))
      widest = std::max(widest, metrics.horizontalAdvance(FromCp932(text)) + padding);
    // Only ever widens. If the shown rows fit in 70 pixels but the widest known text needs 80 plus
    // 12 of padding, the column becomes 92.
    if (widest > table_->columnWidth(c)) table_->setColumnWidth(c, widest);
  }
}

bool CDlgQsoWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == table_ && event->type() == QEvent::KeyPress && OnKey(static_cast<QKeyEvent*>(event))) return true;
  return ReportingChildWindow::eventFilter(watched, event);
}

// True means the key is used up and the table never sees it. That holds for a key with an unset
// link too, so plain Up and Down do not move the table's own row.
bool CDlgQsoWindow::OnKey(QKeyEvent* key) {
  const bool ctrl = key->modifiers() & Qt::ControlModifier;
  const bool shift = key->modifiers() & Qt::ShiftModifier;
  const auto run = [](const std::function<void()>& f) {
    if (f) f();
    return true;
  };
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return run(s_.enter);
    case Qt::Key_Escape: return run(s_.escape);
    case Qt::Key_Up:
      if (ctrl) list_.SelectPrevFreqListRow();
      else if (s_.partialRow) s_.partialRow(false);
      return true;
    case Qt::Key_Down:
      if (ctrl) list_.SelectNextFreqListRow();
      else if (s_.partialRow) s_.partialRow(true);
      return true;
    case Qt::Key_F3:
      // Shift is looked at first, so Ctrl+Shift+F3 also takes this way.
      if (shift) return run(s_.remarkJarl);
      if (s_.f3) s_.f3(ctrl);
      return true;
    case Qt::Key_F9:
      // F9 without Ctrl goes on to the table.
      if (!ctrl) return false;
      return run(s_.presetFrequency);
    default: return false;
  }
}

}  // namespace qbx

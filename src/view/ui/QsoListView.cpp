/*
 * Shows a QsoListModel as a Qt table. The table model hands its rows, texts and stripe colours to
 * the view and registers as its listener, so resets, appends and width requests reach the view
 * through signals or callbacks. The view measures column widths only when asked, caches them, and
 * stores column resizes back in the row model. Across a sort the selection is carried as QSO
 * numbers, not as row positions.
 */
#include "view/ui/QsoListView.h"

#include <algorithm>
#include <unordered_set>

#include <QBrush>
#include <QColor>
#include <QContextMenuEvent>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>

#include "platform/ui/PlainHeaderView.h"
#include "platform/ui/QtConvert.h"

namespace qbx {

QsoListTableModel::QsoListTableModel(QsoListModel& rows, QObject* parent) : QAbstractTableModel(parent), rows_(rows) {
  rows_.SetListener(this);
}

// Unregisters from the row model, which must therefore outlive this object; no later notification
// can then reach a destroyed listener.
QsoListTableModel::~QsoListTableModel() { rows_.SetListener(nullptr); }

int QsoListTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_.RowCount(); }

int QsoListTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kQsoListColumns; }

QVariant QsoListTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_.RowCount()) return {};
  switch (role) {
    case Qt::DisplayRole:
      return FromCp932(rows_.Cell(index.row(), index.column()));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignVCenter |
                                 (QsoListColumns()[static_cast<std::size_t>(index.column())].alignRight ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::BackgroundRole:
      if (auto colour = QsoListRowColour(index.row(), colours_)) return QBrush(QColorOfColorRef(*colour));
      return {};
    default:
      return {};
  }
}

QVariant QsoListTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kQsoListColumns) return {};
  if (role == Qt::DisplayRole) return QString::fromLatin1(QsoListColumns()[static_cast<std::size_t>(section)].header);
  return {};
}

void QsoListTableModel::SetColours(const QsoListColours& colours) {
  colours_ = colours;
  // Naming the background role alone lets the view keep its measured widths, since a colour
  // changes no text. An empty list is skipped because it has no last row to name.
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, kQsoListColumns - 1), {Qt::BackgroundRole});
}

void QsoListTableModel::OnQsoRowsReset() {
  beginResetModel();
  endResetModel();
}

void QsoListTableModel::OnQsoRowAppended(int row) {
  // The row is in the model already: announce it as inserted.
  beginInsertRows(QModelIndex(), row, row);
  endInsertRows();
}

QsoListView::QsoListView(QsoListModel& rows, IQsoListMenuTarget* menuTarget, QWidget* parent)
    : QTableView(parent), rows_(rows), model_(new QsoListTableModel(rows, this)), menuTarget_(menuTarget) {
  setObjectName("ctl495");
  // Headers measured in their own font (the list never highlights a header section).
  setHorizontalHeader(new PlainHeaderView(Qt::Horizontal, this));
  setVerticalHeader(new PlainHeaderView(Qt::Vertical, this));
  setModel(model_);
  model_->SetAutoSize([this] { AutoSizeListColumns(); });
  model_->SetWiden([this] { WidenListColumnsToContents(); });
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWordWrap(false);
  setShowGrid(false);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  horizontalHeader()->setSectionsClickable(true);
  // The stored widths go in before sectionResized is connected, so loading them writes nothing
  // back; later resizes, by mouse or by code, are stored.
  for (int c = 0; c < kQsoListColumns; ++c) setColumnWidth(c, rows_.ColumnWidth(c));
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { OnQsoListColumnClick(c); });
  connect(horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int c, int, int width) { rows_.SetColumnWidth(c, width); });
  connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex&) {
    if (menuTarget_) menuTarget_->OnQsoListDoubleClick();
  });
  // Rows changed other than by an append are measured again.
  connect(model_, &QAbstractItemModel::modelReset, this, [this] { ForgetContentsWidths(); });
  connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] { ForgetContentsWidths(); });
  connect(model_, &QAbstractItemModel::layoutChanged, this, [this] { ForgetContentsWidths(); });
  // An append leaves the cache valid: with 10 rows measured, a row inserted at 10 is simply
  // measured later, while one inserted at 3 drops the cache.
  connect(model_, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int) {
    if (first < measuredRows_) ForgetContentsWidths();
  });
  connect(model_, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
            // Only a change of the background role alone keeps the widths; an empty role list,
            // which in Qt means that all roles may have changed, drops them.
            if (roles != QList<int>{Qt::BackgroundRole}) ForgetContentsWidths();
          });
  // A log listed before the list was made.
  WidenListColumnsToContents();
}

int QsoListView::FirstSelectedRow() const {
  int first = -1;
  for (const QModelIndex& i : selectionModel()->selectedRows())
    if (first < 0 || i.row() < first) first = i.row();
  return first;
}

int QsoListView::FirstSelectedQsoNumber() const {
  const int first = FirstSelectedRow();
  return first < 0 ? 0 : rows_.QsoNumberOfRow(first);
}

// Sorts by row, not by number, so the result follows the list from top to bottom: rows 5 and 2
// holding QSOs 7 and 40 give 40, 7.
std::vector<int> QsoListView::SelectedQsoNumbers() const {
  std::vector<int> rowsSel;
  for (const QModelIndex& i : selectionModel()->selectedRows()) rowsSel.push_back(i.row());
  std::sort(rowsSel.begin(), rowsSel.end());
  std::vector<int> out;
  for (int r : rowsSel) out.push_back(rows_.QsoNumberOfRow(r));
  return out;
}

// Replaces the selection; numbers not in the list are ignored, and an empty vector just clears it.
// The ranges span the full width because selectedRows() reports only rows with every column
// selected.
void QsoListView::SelectQsoNumbers(const std::vector<int>& numbers) {
  selectionModel()->clearSelection();
  if (numbers.empty()) return;
  const std::unordered_set<int> wanted(numbers.begin(), numbers.end());
  QItemSelection sel;
  for (int r = 0; r < rows_.RowCount(); ++r)
    if (wanted.count(rows_.QsoNumberOfRow(r))) sel.select(model_->index(r, 0), model_->index(r, kQsoListColumns - 1));
  selectionModel()->select(sel, QItemSelectionModel::Select);
}

void QsoListView::OnSelectAllQsos() { selectAll(); }

void QsoListView::OnDeselectAllQsos() { clearSelection(); }

// An empty list gives row -1, which ScrollToRow turns away.
void QsoListView::ScrollToLastRow() { ScrollToRow(rows_.RowCount() - 1); }

void QsoListView::ScrollToRow(int row) {
  if (row < 0 || row >= rows_.RowCount()) return;
  // Rows just added are laid out in a later turn of the event loop: the scroll range is
  // brought up to them first, or a row past the old range would stay cut at the bottom edge.
  executeDelayedItemsLayout();
  scrollTo(model_->index(row, 0), QAbstractItemView::EnsureVisible);
}

void QsoListView::MeasureContents() {
  const int rows = rows_.RowCount();
  const int grid = showGrid() ? 1 : 0;
  // More rows measured than present means the cache covers rows that are gone, so it is rebuilt
  // just like a forgotten one (-1).
  if (measuredRows_ < 0 || measuredRows_ > rows) {
    // Every row counts, not only those on screen: the widest text of the whole list (the
    // model knows its row) and the rows on screen and near them.
    for (int c = 0; c < kQsoListColumns; ++c) {
      // sizeHintForColumn already includes the grid line; sizeHintForIndex does not, hence the
      // added grid below.
      int width = sizeHintForColumn(c);
      if (const int row = rows_.WidestRow(c); row >= 0)
        width = std::max(width, sizeHintForIndex(model_->index(row, c)).width() + grid);
      contentsWidths_[static_cast<std::size_t>(c)] = width;
    }
  } else {
    // Only rows past the measured ones are visited: with 100 measured and 101 present, just row
    // 100. Widths can only grow here.
    for (int r = measuredRows_; r < rows; ++r)
      for (int c = 0; c < kQsoListColumns; ++c) {
        int& width = contentsWidths_[static_cast<std::size_t>(c)];
        width = std::max(width, sizeHintForIndex(model_->index(r, c)).width() + grid);
      }
  }
  // Set last, so that the call for the next column finds nothing left to measure.
  measuredRows_ = rows;
}

int QsoListView::ContentsWidth(int column) {
  MeasureContents();
  return contentsWidths_[static_cast<std::size_t>(column)];
}

void QsoListView::AutoSizeListColumns() {
  // The header is never cut.
  for (int c = 0; c < kQsoListColumns; ++c) {
    const int width = std::max(ContentsWidth(c), horizontalHeader()->sectionSizeHint(c));
    if (width > 0) setColumnWidth(c, width);
  }
}

// The cache is dropped before widening, or the widths of the old font would be reused. A style
// change only drops it; the columns are measured again at the next request.
void QsoListView::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) ForgetContentsWidths();
  if (event->type() == QEvent::FontChange) WidenListColumnsToContents();
}

void QsoListView::WidenListColumnsToContents() {
  for (int c = 0; c < kQsoListColumns; ++c) {
    const int width = ContentsWidth(c);
    if (width > columnWidth(c)) setColumnWidth(c, width);
  }
}

// Takes the selection as numbers before the sort, because rows move in it. It is restored only
// when the model returns true; the callback runs either way.
void QsoListView::OnQsoListColumnClick(int column) {
  const std::vector<int> selected = SelectedQsoNumbers();
  if (rows_.OnQsoListColumnClick(column)) {
    SelectQsoNumbers(selected);
    if (const int first = FirstSelectedRow(); first >= 0) scrollTo(model_->index(first, 0), QAbstractItemView::EnsureVisible);
  }
  if (afterHeaderClick_) afterHeaderClick_();
}

void QsoListView::contextMenuEvent(QContextMenuEvent* event) {
  if (!menuTarget_) return;
  QMenu menu(this);
  for (const QsoListMenuItem& item : QsoListMenuItems()) {
    // Command 0 marks a separator; other items carry their command in the action's data, read back
    // after exec().
    if (item.command == 0) {
      menu.addSeparator();
      continue;
    }
    QAction* action = menu.addAction(QString::fromStdString(item.text));
    action->setData(item.command);
  }
  window()->activateWindow();
  // exec() returns null when the menu is dismissed, and then nothing is dispatched.
  if (QAction* chosen = menu.exec(event->globalPos())) DispatchQsoListMenu(chosen->data().toInt(), *menuTarget_);
}

}  // namespace qbx

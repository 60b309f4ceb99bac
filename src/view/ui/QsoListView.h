// The QSO list on screen: a table over the entry view's QsoListModel (the model holds the
// rows and the sort; this class only shows them), with header-click sorting that keeps the
// selection, stripes, the right-click menu and column widths kept in the model.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include <QAbstractTableModel>
#include <QTableView>

#include "view/QsoListModel.h"
#include "view/QsoListModelMenu.h"

namespace qbx {

class QsoListTableModel : public QAbstractTableModel, public IQsoListListener {
  Q_OBJECT
 public:
  explicit QsoListTableModel(QsoListModel& rows, QObject* parent = nullptr);
  ~QsoListTableModel() override;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  void SetColours(const QsoListColours& colours);

  // IQsoListListener
  void OnQsoRowsReset() override;
  void OnQsoRowAppended(int row) override;
  void OnAutoSizeColumns() override {
    if (autoSize_) autoSize_();
  }
  void SetAutoSize(std::function<void()> f) { autoSize_ = std::move(f); }
  void OnWidenColumnsToContents() override {
    if (widen_) widen_();
  }
  void SetWiden(std::function<void()> f) { widen_ = std::move(f); }

 private:
  QsoListModel& rows_;
  QsoListColours colours_;
  std::function<void()> autoSize_;
  std::function<void()> widen_;
};

class QsoListView : public QTableView {
  Q_OBJECT
 public:
  // menuTarget may be null (no right-click menu).
  QsoListView(QsoListModel& rows, IQsoListMenuTarget* menuTarget, QWidget* parent = nullptr);

  QsoListTableModel& TableModel() { return *model_; }
  void SetColours(const QsoListColours& colours) { model_->SetColours(colours); }
  // Called after a header click (the entry view puts the focus back in the Call box).
  void SetAfterHeaderClick(std::function<void()> f) { afterHeaderClick_ = std::move(f); }

  // The QSO number (column 0) of the first selected row; 0 when nothing is selected.
  int FirstSelectedQsoNumber() const;
  std::vector<int> SelectedQsoNumbers() const;
  void SelectQsoNumbers(const std::vector<int>& numbers);
  void OnSelectAllQsos();
  void OnDeselectAllQsos();
  void ScrollToLastRow();
  // The row shown at this place (0 top) into view; a row outside the list does nothing.
  void ScrollToRow(int row);
  // Each column to the widest of its texts in every row (not only those on screen) and its
  // header.
  void AutoSizeListColumns();
  // A column narrower than the widest of its texts in every row widens to it (a log just
  // listed); the others keep their widths.
  void WidenListColumnsToContents();
  // The header click of a column (what a mouse click on the header does).
  void OnQsoListColumnClick(int column);

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  // A new font (the list's fonts are applied after a log is listed) widens the columns its
  // texts no longer fit.
  void changeEvent(QEvent* event) override;

 private:
  // The topmost selected row; -1 when nothing is selected.
  int FirstSelectedRow() const;
  // The width the widest text of the column takes, in every row (0 for an empty list).
  int ContentsWidth(int column);
  // Brings the measured widths up to the rows there: a whole measure after a change of the
  // rows, the fonts or the style, else only the rows appended since.
  void MeasureContents();
  // Forgets the measured widths (the next ContentsWidth measures every column again).
  void ForgetContentsWidths() { measuredRows_ = -1; }

  QsoListModel& rows_;
  QsoListTableModel* model_;
  IQsoListMenuTarget* menuTarget_;
  std::function<void()> afterHeaderClick_;
  // The widest text of each column in the rows measured, and how many rows (the first ones)
  // that is; -1 when nothing is measured. An appended QSO measures its own row only.
  std::array<int, kQsoListColumns> contentsWidths_{};
  int measuredRows_ = -1;
};

}  // namespace qbx

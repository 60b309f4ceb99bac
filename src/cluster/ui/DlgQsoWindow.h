// The frequency-list window ("周波数リスト"): a table over the list's rows (FreqListModel holds the rows,
// their order and colours; this window only shows them and hears their changes), the header-click
// sort, a click that takes the row, its right-click menu and the window's keys. It tells the view's
// child-window bookkeeping when it is closed and destroyed; minimised it keeps no rows and rebuilds
// them when restored.
#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <functional>
#include <string>

#include "app/MenuCommandIds.h"
#include "cluster/FreqListModel.h"
#include "cluster/FreqListPopup.h"
#include "windows/ChildWindows.h"
#include "windows/ui/ChildWindowQt.h"

namespace qbx {

class FreqListComponent;
class IniStore;

// The menu commands of the window: open it (enabled only while rig control is on) and put it
// back to its first place.

struct QsoWindowServices {
  IniStore* ini = nullptr;
  double scaleY = 1.0;
  // WM_FREQLIST_TAKE and WM_FREQLIST_ROW_CALL posted to the view.
  std::function<void()> postTake;
  std::function<void(int row)> postRowCall;
  // The popup's commands outside the list and the rigs' captions.
  FreqListPopupLinks popup;
  std::function<std::string(int rig)> rigCaption;
  // The window's keys: the entry form's Enter, Esc, F3 (with Ctrl held or not), Shift+F3,
  // Up / Down in the partial-check list, Ctrl+F9.
  std::function<void()> enter;
  std::function<void()> escape;
  std::function<void(bool ctrl)> f3;
  std::function<void()> remarkJarl;
  std::function<void(bool down)> partialRow;
  std::function<void()> presetFrequency;
};

class FreqListTableModel : public QAbstractTableModel, public IFreqListModelListener {
  Q_OBJECT
 public:
  explicit FreqListTableModel(FreqListModel& rows, QObject* parent = nullptr);
  ~FreqListTableModel() override;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  void FreqListRowsReset() override;
  void FreqListRowInserted(int row) override;
  void FreqListRowChanged(int row) override;
  void FreqListRowsReordered() override;
  void FreqListSelectionMoved(int row) override {
    if (selectionMoved_) selectionMoved_(row);
  }
  void FreqListShowRow(int row) override {
    if (showRow_) showRow_(row);
  }
  // The table shows no rows and no longer hears the list (its window is going).
  void Detach();
  void SetSelectionMoved(std::function<void(int)> f) { selectionMoved_ = std::move(f); }
  void SetShowRow(std::function<void(int)> f) { showRow_ = std::move(f); }

 private:
  FreqListModel& rows_;
  bool detached_ = false;
  std::function<void(int)> selectionMoved_;
  std::function<void(int)> showRow_;
};

class CDlgQsoWindow : public ReportingChildWindow {
  Q_OBJECT
 public:
  CDlgQsoWindow(ChildWindows* windows, const ChildWindowRequest& request, FreqListComponent& list,
                QsoWindowServices services);
  // The links the program handed the window.
  const QsoWindowServices& Services() const { return s_; }
  ~CDlgQsoWindow() override;

  void ReportDestroyed() override;
  void Detach() override { windows_ = nullptr; }

  QTableView* Table() const { return table_; }
  FreqListTableModel& TableModel() { return *model_; }
  // WM_FREQLIST_ROW_CALL for a row (the automatic call copy).
  void PostRowCall(int row);
  // What a click on a row does: the row selected, then taken.
  void OnClickRow(int row);
  // The popup menu's items as shown now, and a command of it run.
  std::vector<FreqListPopupItem> PopupItems() const;
  void OnPopupCommand(int command);
  // The header click of a column.
  void OnColumnClick(int column);
  // Columns fitted to their texts (0, 7, 8 to content; 1-4, 6, 10 to content or header).
  void FitColumns();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SavePlace();
  bool OnKey(QKeyEvent* key);

  ChildWindows* windows_;
  FreqListComponent& list_;
  QsoWindowServices s_;
  int number_;
  bool reported_ = false;
  bool syncing_ = false;
  QTableView* table_;
  FreqListTableModel* model_;
};

}  // namespace qbx

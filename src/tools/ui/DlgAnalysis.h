// One analysis window on Qt: the table of its kind in a grid without headers, rebuilt from a
// fresh count on opening, on "再計算", on its toggles and on its refresh message; the pop-up
// with the font, text copy, image copy, frequency, CSV and the two toggles; the window's
// close and destroy reported to the view's child windows as every child window does.
#pragma once

#include <QFont>
#include <functional>
#include <optional>

#include "tools/AnalysisWindows.h"
#include "windows/ui/ChildWindowQt.h"

class QMenu;
class QTableWidget;

namespace qbx {

class IFileDialog;
class IMessageBox;

struct AnalysisWindowServices {
  IAnalysisHost* host = nullptr;
  IFileDialog* files = nullptr;
  IMessageBox* box = nullptr;
  std::function<void()> warningBeep;
  // The family AnalysysBand's font, read at each creation.
  std::function<QFont()> font;
  // "フォント": the view's analysis font command (it re-creates the open windows).
  std::function<void()> fontCommand;
  // The frequency choice (the modal dialog when not set): the chosen index, nothing on Cancel.
  std::function<std::optional<int>(int value, QWidget* parent)> freqDialog;
  // The window is gone (destroyed by the view or closed by the operator).
  std::function<void(AnalysisKind, const QWidget*)> gone;
};

class DlgAnalysis : public ReportingChildWindow {
 public:
  DlgAnalysis(AnalysisKind kind, AnalysisWindowServices services, ChildWindows* windows,
              const ChildWindowRequest& request);
  ~DlgAnalysis() override;

  AnalysisKind Kind() const { return kind_; }
  // A fresh count and the list built from it.
  void ShowTable();
  int Rebuilds() const { return rebuilds_; }
  // The services the program handed the window.
  const AnalysisWindowServices& Services() const { return s_; }
  const AnalysisGrid& Grid() const { return grid_; }
  QTableWidget* List() const { return list_; }
  // The pop-up as it shows now (checks and greyed items); the caller owns it.
  QMenu* BuildPopupMenu();
  void OnCommand(int command);

  void ReportDestroyed() override;
  void Detach() override { windows_ = nullptr; }
  // The program's side goes: the window reads and tells nothing more.
  void DetachServices() { s_ = {}; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void FillList();
  void OnCopyText();
  void OnCopyImage();
  void OnCsvOut();
  void OnFreqSelect();

  AnalysisKind kind_;
  AnalysisWindowServices s_;
  ChildWindows* windows_;
  ChildWindowId slot_;
  QTableWidget* list_;
  AnalysisGrid grid_;
  int rebuilds_ = 0;
  bool reported_ = false;
};

// The child-window slot of a kind, and the kind of a slot.
ChildWindowId AnalysisSlot(AnalysisKind kind);
std::optional<AnalysisKind> AnalysisKindOfSlot(ChildWindowId id);

}  // namespace qbx

// The partial-check window (CDlgPart): the list of suggestions of the partial-check search
// beside the entry form, with the database's size and file in its title, a colour per row
// mark, the popup menu of loads, filters and search options, and the column header that can
// be hidden. It never takes the keyboard from the entry form: it shows without activation,
// and a click on a row hands the call to the view and the focus back to the form. Enter and
// Escape never close it. Closing it tells the partial check; destroying it stores its place
// (not while minimised) and its column widths.
#pragma once

#include <QStyledItemDelegate>
#include <functional>

#include "dupe/PartialWindowModel.h"
#include "windows/ui/ChildWindowQt.h"

class QMenu;
class QTreeWidget;

namespace qbx {

class ChildWindows;
class IniStore;

struct PartialWindowLinks {
  IniStore* ini = nullptr;
  ChildWindows* windows = nullptr;      // told of the close and the destruction
  std::function<void()> closed;         // the partial check's open flag goes to 0
  std::function<void()> checkCall;      // posts WM_CHECK_CALL to the view
  std::function<void()> refocus;        // the entry form's current box takes the focus
  std::function<double()> fontScale;    // the view's font scale
  PartialPopupLinks popup;              // the header is the window's own
};

class CDlgPart : public ReportingChildWindow, public IPartialListView {
 public:
  CDlgPart(PartialWindowState& state, PartialWindowLinks links);
  // The links the program handed the window.
  const PartialWindowLinks& Links() const { return links_; }
  ~CDlgPart() override;

  // ---- IPartialListView ----
  void RowsChanged() override;
  void SelectionChanged() override;
  void TitleChanged() override;
  void FitColumns() override;

  // ---- ReportingChildWindow ----
  void ReportDestroyed() override;
  void Detach() override { links_.windows = nullptr; }

  QTreeWidget* List() const { return list_; }
  bool HeaderShown() const { return header_; }
  const PartialWindowColours& Colours() const { return colours_; }
  // The colours row is drawn in now.
  PartialRowColour RowColour(int row) const;
  // The popup's items as they are now, and the menu built from them (the caller owns it).
  std::vector<PartialMenuItem> PopupModel() const;
  QMenu* BuildPopupMenu();
  void RunPopupCommand(int command);
  // The operator took a row (a click, or the list got the focus with a row selected).
  void TakeRow(int row);
  // The end of a move or resize: the focus goes back to the entry form.
  void OnExitSizeMove();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetHeader(bool shown);
  PartialPopupLinks PopupLinks();

  PartialWindowState& state_;
  PartialWindowLinks links_;
  QTreeWidget* list_ = nullptr;
  PartialWindowColours colours_;
  bool header_ = true;
  bool reported_ = false;
  bool syncing_ = false;
};

}  // namespace qbx

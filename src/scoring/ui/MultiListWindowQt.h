// The frame every multiplier check-list window has on Qt: placed from its position keys
// (fitted under [Settings] WindowAutoFit) and storing them when closed or destroyed unless
// minimised; the multiplier font and colours; the background of the list windows; the
// vertical scroll bar, one line per wheel message; the right-click popup with the font,
// colour and spacing commands; close clears MultiWindowsShown; destroy empties every slot
// that holds the window; the end of a move or resize gives the focus back to the entry form.
// A window only draws the paint model its class computes.
#pragma once

#include <QTimer>
#include <QWidget>
#include <optional>
#include <string>

#include "scoring/windows/ListWindowFrame.h"
#include "scoring/windows/MultiWindowHost.h"
#include "scoring/windows/MultiWindowSlots.h"
#include "scoring/windows/UserTestWindowModel.h"
#include "windows/ui/SizeMoveEnd.h"

class QMenu;
class QScrollBar;

namespace qbx {

class MultiListWindowQt : public QWidget, public IMultiListWindow {
  Q_OBJECT

 public:
  MultiListWindowQt(IMultiWindowHost& host, ListWindowKeys keys);
  ~MultiListWindowQt() override;

  // ---- IMultiListWindow ----
  bool IsWindowVisible() const override { return isVisible(); }
  void DestroyWindow() override;
  void Invalidate() override { update(); }

  // Reads the look, shows the window and places it at its stored rectangle; call once.
  void Create();

  // The model of the current state (what the next paint draws).
  PaintModel CurrentModel();
  ListGeometry Geometry() const;
  const ListScrollState& Scroll() const { return scroll_; }
  ScrollBarState Bar() const { return bar_; }
  const MultiWindowLook& Look() const { return look_; }
  int LineHeight() const { return look_.height > 0 ? look_.height : 10; }
  // A scroll bar message, as the bar or a test sends it.
  void VScroll(ScrollCode code, int thumb = 0);
  // The resize count again (after a change of the pitch or of the list).
  void Recount();
  // The user ended moving or sizing the window.
  void OnExitSizeMove();
  // The right-click popup (the caller owns it): the font and colour commands and the
  // window's own.
  QMenu* BuildPopupMenu();
  // What the view shows the window (contest, band, mode, worked state, list path).
  MultiWindowView View() const;
  // The spacing command of the popup.
  virtual void OnSpacingChange() {}

 protected:
  virtual PaintModel Model(const ListGeometry& geo) = 0;
  virtual int ContentHeight(const ListGeometry& geo) = 0;
  // The window's list file (UTF-8); empty for a window without one.
  virtual std::string ListPath() const { return {}; }
  // The text (UTF-8) shown once per opening when the list cannot be read; nullptr: none.
  virtual const char* MissingListText() const { return nullptr; }
  // Says once, when the window opens, which of its lists cannot be read.
  virtual void ReportMissingLists();
  // The window's own popup commands after the font and colour ones.
  virtual void AddPopupCommands(QMenu* menu) { (void)menu; }
  // A window without a scroll bar (it neither scrolls nor takes the wheel).
  void SetNoScrolling();
  ListScrollState& ScrollState() { return scroll_; }
  // The list file as the host reads it (nullopt when missing).
  virtual std::optional<std::string> ReadList() { return host_.ReadListFile(ListPath()); }

  IMultiWindowHost& host() { return host_; }
  IMultiWindowHost& host() const { return host_; }

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void SetBar(const ScrollBarState& bar);
  void OnBarAction(int action);
  // Stores the place (unless minimised) and empties the slots, once.
  void ReportDestroyed();

  IMultiWindowHost& host_;
  ListWindowKeys keys_;
  MultiWindowLook look_;
  ListScrollState scroll_;
  ScrollBarState bar_;
  QScrollBar* scrollBar_ = nullptr;
  SizeMoveEnd* exitSizeMove_ = nullptr;
  bool settingBar_ = false;
  bool reported_ = false;
  bool scrolls_ = true;
};

// The generic multiplier check list (CDlgUserTest) on the contest's list file or the
// user-defined file: the list path is taken from the slots' MultiListPath when it is made.
class DlgUserTest : public MultiListWindowQt {
  Q_OBJECT

 public:
  static constexpr ListWindowKeys kKeys{"usertest", WinRect{0, 0, 216, 288}};
  explicit DlgUserTest(IMultiWindowHost& host);

  std::string ListPath() const override { return listPath_; }
  int Pitch() const { return pitch_; }
  int PitchOffset() const { return pitchOffset_; }
  // Runs the spacing dialog; on OK rereads the pitch (contest 14) or the offset and repaints.
  void OnSpacingChange() override;

 protected:
  PaintModel Model(const ListGeometry& geo) override;
  int ContentHeight(const ListGeometry& geo) override;
  // The modal spacing dialog; true on OK (a test answers it).
  virtual bool RunSpacingDialog(int contest);
  void AddPopupCommands(QMenu* menu) override;

 private:
  std::string listPath_;
  int pitch_ = 0;
  int pitchOffset_ = 0;
};

// The opener's steps for the generic list window: the window in UserTestWindow is destroyed,
// a new one is made on MultiListPath, stored in the slot, placed and shown.
DlgUserTest* OpenUserTestWindow(IMultiWindowHost& host);

}  // namespace qbx

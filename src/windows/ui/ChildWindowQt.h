// The child windows on Qt: placing a window from its stored rectangle (kept on screen when
// [Settings] WindowAutoFit is 1; WindowRectOf reads it back) and the window factory. Windows
// of subsystems that have no Qt window yet are shown as a small placeholder window that keeps
// its place and tells the view when it is closed or destroyed. Also moving a frameless window
// by dragging it, and placing controls by their design units.
#pragma once

#include <QMouseEvent>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

#include "windows/ChildWindows.h"
#include "windows/ui/WindowPlacementQt.h"

namespace qbx {

class IniStore;

// Moves (and, when resizable, sizes) the window to the stored rectangle, fitted to the screen
// when autoFit is set. Frame coordinates, as the position keys hold them.
void PlaceChildWindow(QWidget* window, const WinRect& stored, bool resizable, bool autoFit);

// Moving a frameless window by dragging a part of it with the left button.
class WindowDrag {
 public:
  // A press on the handle starts a drag; true when the press was taken.
  bool Press(QWidget* window, const QMouseEvent& event, bool onHandle);
  // True while a drag moves the window.
  bool Move(QWidget* window, const QMouseEvent& event);
  // True when a drag ended.
  bool Release();

 private:
  bool dragging_ = false;
  QPoint offset_;
};

// Places a control of a window drawn at `designWidth` x `designHeight` units, now `size`
// pixels: its design rectangle scaled to the window (width and height at least 1 pixel).
void PlaceInDesign(QWidget* control, const DesignSize& size, int designWidth, int designHeight, int x, int y,
                   int width, int height);

// A window that tells the view of its close and destroy; the handle the view keeps reports the
// destroy when the view destroys it and detaches it when the slot lets it go.
class IReportingChildWindow {
 public:
  virtual ~IReportingChildWindow() = default;
  virtual void ReportDestroyed() = 0;
  virtual void Detach() = 0;
};

// A subsystem's own window that reports as the placeholder does.
class ReportingChildWindow : public QWidget, public IReportingChildWindow {
 public:
  using QWidget::QWidget;
};

// A window of a subsystem that has none of its own yet.
class ChildPlaceholderWindow : public ReportingChildWindow {
 public:
  ChildPlaceholderWindow(ChildWindows* windows, const ChildWindowRequest& request);
  ~ChildPlaceholderWindow() override;
  // The view destroys the window: the destroy report goes out now, once.
  void ReportDestroyed() override;
  // The view's slot let go of the window: no more reports.
  void Detach() override { windows_ = nullptr; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  ChildWindows* windows_;
  ChildWindowId id_;
  int number_;
  bool reported_ = false;
};

// The factory. A creator of a real window may be registered per slot; the others get the
// placeholder. WindowAutoFit is read at each creation: through the reader the program sets
// (the settings catalogue's), else from the file with the catalogue's default 1.
class QtChildWindowFactory : public IChildWindowFactory {
 public:
  using Creator = std::function<QWidget*(const ChildWindowRequest&)>;
  explicit QtChildWindowFactory(const IniStore& ini) : ini_(ini) {}
  // The view's child windows, told of closes and destroys (set once both exist).
  void SetWindows(ChildWindows* windows) { windows_ = windows; }
  void SetCreator(ChildWindowId id, Creator creator);
  void SetAutoFitReader(std::function<bool()> autoFit) { autoFit_ = std::move(autoFit); }

  std::unique_ptr<IChildWindow> CreateChildWindow(const ChildWindowRequest& request) override;

 private:
  const IniStore& ini_;
  ChildWindows* windows_ = nullptr;
  std::map<ChildWindowId, Creator> creators_;
  std::function<bool()> autoFit_;
};

}  // namespace qbx

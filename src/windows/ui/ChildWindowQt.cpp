/*
 * Puts child windows on screen with Qt and reports their end to ChildWindows. The factory takes a
 * registered creator's widget or else a placeholder, shows and places it, and returns a handle
 * that the view keeps in a slot. A placeholder's end is reported through the handle's
 * DestroyWindow, the operator's close or its own destructor, whichever comes first. The remaining
 * helpers let a window be dragged by a handle and scale its controls.
 */
#include "windows/ui/ChildWindowQt.h"

#include <algorithm>

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/IniStore.h"

namespace qbx {
namespace {

// The handle the view keeps in a slot; the widget goes with deleteLater, never from inside
// one of its own event handlers.
class QtChildWindowHandle : public IChildWindow {
 public:
  explicit QtChildWindowHandle(QWidget* widget) : widget_(widget) {}
  ~QtChildWindowHandle() override {
    if (!widget_) return;
    if (auto* placeholder = dynamic_cast<IReportingChildWindow*>(widget_.data())) placeholder->Detach();
    widget_->hide();
    widget_->deleteLater();
  }
  void DestroyWindow() override {
    if (!widget_) return;
    // Reported before hide() and the deferred deletion, while the widget still has its place to
    // store. Clearing the pointer afterwards leaves the handle's destructor nothing to do.
    if (auto* placeholder = dynamic_cast<IReportingChildWindow*>(widget_.data())) placeholder->ReportDestroyed();
    widget_->hide();
    widget_->deleteLater();
    widget_.clear();
  }

 private:
  // Turns null by itself when Qt deletes the widget first.
  QPointer<QWidget> widget_;
};

}  // namespace

void PlaceChildWindow(QWidget* window, const WinRect& stored, bool resizable, bool autoFit) {
  if (!window) return;
  const QSize own = window->frameGeometry().size();
  const WinRect r = FitChildWindowRect(stored, resizable, own.width(), own.height(), autoFit, CurrentScreenArea());
  const QPoint origin = ScreenOrigin();
  window->move(r.left + origin.x(), r.top + origin.y());
  if (resizable) {
    // The fitted rectangle includes the frame, but resize() takes the inner size: 400 wide with 16
    // of frame gives 384.
    const QSize margins = window->frameGeometry().size() - window->size();
    window->resize(std::max(1, r.Width() - margins.width()), std::max(1, r.Height() - margins.height()));
  }
}

ChildPlaceholderWindow::ChildPlaceholderWindow(ChildWindows* windows, const ChildWindowRequest& request)
    : ReportingChildWindow(nullptr, Qt::Tool), windows_(windows), id_(request.slot->id), number_(request.number) {
  setWindowTitle(QString::fromStdString(request.prefix));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QString::fromStdString(request.prefix), this));
  setEnabled(request.enabled);
  if (!request.slot->resizable) {
    const QSize design = sizeHint();
    const DesignSize size = ScaledDesignSize(design.width(), design.height(), request.scaleX, request.scaleY);
    setFixedSize(size.width, size.height);
  }
}

ChildPlaceholderWindow::~ChildPlaceholderWindow() { ReportDestroyed(); }

void ChildPlaceholderWindow::ReportDestroyed() {
  if (reported_) return;
  // Set before the call, so that a nested or later report, such as the destructor's, returns at
  // once and the place is stored once.
  reported_ = true;
  if (windows_) windows_->OnChildWindowDestroyed(id_, number_, WindowRectOf(this), isMinimized());
}

void ChildPlaceholderWindow::closeEvent(QCloseEvent* event) {
  if (windows_) windows_->OnChildWindowClosed(id_, number_);
  event->accept();
  // The window is gone for the operator: it stores its place now.
  ReportDestroyed();
}

void QtChildWindowFactory::SetCreator(ChildWindowId id, Creator creator) { creators_[id] = std::move(creator); }

std::unique_ptr<IChildWindow> QtChildWindowFactory::CreateChildWindow(const ChildWindowRequest& request) {
  QWidget* widget = nullptr;
  if (auto it = creators_.find(request.slot->id); it != creators_.end()) widget = it->second(request);
  if (!widget) widget = new ChildPlaceholderWindow(windows_, request);
  auto handle = std::make_unique<QtChildWindowHandle>(widget);
  // A callback, when set, overrides the settings file; a missing key there counts as 1, so fitting
  // is on.
  const bool autoFit = autoFit_ ? autoFit_() : ini_.GetInt("Settings", "WindowAutoFit", 1) == 1;
  if (request.minimised) {
    widget->setAttribute(Qt::WA_ShowWithoutActivating);
    PlaceChildWindow(widget, request.rect, request.slot->resizable, autoFit);
    widget->showMinimized();
  } else {
    widget->show();
    // Placed after show(), because the frame's size is not known earlier.
    PlaceChildWindow(widget, request.rect, request.slot->resizable, autoFit);
  }
  return handle;
}

bool WindowDrag::Press(QWidget* window, const QMouseEvent& event, bool onHandle) {
  if (event.button() != Qt::LeftButton || !onHandle) return false;
  dragging_ = true;
  // The pointer's distance from the frame's corner: pressed at 510,305 on a window at 500,300 it
  // is 10,5, and moving to 610,405 puts the window at 600,400.
  offset_ = event.globalPosition().toPoint() - window->frameGeometry().topLeft();
  return true;
}

bool WindowDrag::Move(QWidget* window, const QMouseEvent& event) {
  if (!dragging_) return false;
  window->move(event.globalPosition().toPoint() - offset_);
  return true;
}

bool WindowDrag::Release() {
  if (!dragging_) return false;
  dragging_ = false;
  return true;
}

void PlaceInDesign(QWidget* control, const DesignSize& size, int designWidth, int designHeight, int x, int y,
                   int width, int height) {
  // Multiplies before dividing to keep the fraction: x 10 in a design 200 wide, shown 300 wide,
  // lands at 15. The design sizes must not be 0.
  control->setGeometry(x * size.width / designWidth, y * size.height / designHeight,
                       std::max(1, width * size.width / designWidth), std::max(1, height * size.height / designHeight));
}

}  // namespace qbx

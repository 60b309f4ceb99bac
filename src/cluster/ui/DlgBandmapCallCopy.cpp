/*
 * Runs a frameless bar that mirrors a shared CopyBar: the bar's change callback refills the two
 * read-only boxes and the call box's colour. Size flows the other way, with each layout scaling
 * the boxes from the design size and storing the window's size in the settings. Keys reach one
 * handler both from the window and, by an event filter, from the boxes. Closing or destroying the
 * window ends the link to the bar exactly once.
 */
#include "cluster/ui/DlgBandmapCallCopy.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

#include "cluster/CopyBar.h"
#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/ui/WindowFonts.h"
#include "windows/ChildWindows.h"
#include "windows/ui/WindowPlacementQt.h"

namespace qbx {

namespace {

constexpr const char* kSizeX = "BandmapCallCopysizex";
constexpr const char* kSizeY = "BandmapCallCopysizey";

// A missing link or a factor that is not positive counts as 1, so the minimum size never collapses
// to zero.
double Factor(const std::function<double()>& f) {
  const double v = f ? f() : 1.0;
  return v > 0 ? v : 1.0;
}

}  // namespace

CopyBarLayout LayOutCopyBar(int width, int height) {
  const double x = static_cast<double>(width) / kCopyBarDesignWidth;
  const double y = static_cast<double>(height) / kCopyBarDesignHeight;
  const auto rect = [&](int l, int t, int r, int b) {
    const int left = static_cast<int>(l * x), top = static_cast<int>(t * y);
    // A QRect made from two points includes its lower right corner, hence the -1. At the design
    // width the call box covers x 10 to 279, 270 pixels; at width 940 it covers 20 to 559, 540
    // pixels.
    return QRect(QPoint(left, top), QPoint(static_cast<int>(r * x) - 1, static_cast<int>(b * y) - 1));
  };
  return {rect(10, 2, 280, 38), rect(285, 2, 435, 38), rect(440, 2, 465, 22)};
}

bool IsCopyBarDragPoint(int x, int y, int width) {
  const double fx = static_cast<double>(width) / kCopyBarDesignWidth;
  // The margin grows with the window but never falls below 20 pixels: width 235 gives max(10, 5) +
  // 10 = 20, width 940 gives 20 + 10 = 30.
  const int margin = std::max(10, static_cast<int>(10 * fx)) + 10;
  return x < margin || y < 10;
}

CDlgBandmapCallCopy::CDlgBandmapCallCopy(ChildWindows* windows, std::shared_ptr<CopyBar> bar, CopyBarWindowLinks links)
    : ReportingChildWindow(nullptr, Qt::Tool | Qt::FramelessWindowHint), windows_(windows), bar_(std::move(bar)),
      links_(std::move(links)) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setWindowTitle(QStringLiteral("BandmapCallCopy"));
  call_ = new QLineEdit(this);
  frequency_ = new QLineEdit(this);
  for (QLineEdit* box : {call_, frequency_}) {
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    // A focused box gets the keys before the window does, so Esc and the others must be caught on
    // their way to it.
    box->installEventFilter(this);
  }
  call_->setAutoFillBackground(true);
  close_ = new QPushButton(QStringLiteral("X"), this);
  close_->setFocusPolicy(Qt::NoFocus);
  QObject::connect(close_, &QPushButton::clicked, this, [this] { close(); });

  setMinimumSize(static_cast<int>(Factor(links_.screenScaleX) * 100), static_cast<int>(Factor(links_.screenScaleY) * 30));
  int w = kCopyBarDesignWidth, h = kCopyBarDesignHeight;
  if (links_.ini) {
    w = ReadIntSetting(*links_.ini, "Settings", kSizeX);
    h = ReadIntSetting(*links_.ini, "Settings", kSizeY);
  }
  // One unusable stored side discards both, so the bar never opens with a mixture of stored and
  // design size.
  if (w <= 0 || h <= 0) {
    w = kCopyBarDesignWidth;
    h = kCopyBarDesignHeight;
  }
  resize(std::max(w, minimumWidth()), std::max(h, minimumHeight()));
  bar_->Open();
  bar_->onChanged = [this] { ShowContents(); };
  // Resize events lay out, and so store the size, only from here on, after the stored size has
  // been read and applied.
  sizing_ = true;
  LayOut();
  ShowContents();
  if (links_.focusCallBox) links_.focusCallBox();
}

CDlgBandmapCallCopy::~CDlgBandmapCallCopy() { ReportDestroyed(); }

// Reached from both closeEvent and the destructor; the flag lets only the first call through. The
// callback captures this window while the bar is shared and may outlive it, so it is cleared
// before the bar is closed.
void CDlgBandmapCallCopy::ReportDestroyed() {
  if (reported_) return;
  reported_ = true;
  sizing_ = false;
  bar_->onChanged = nullptr;
  bar_->Close();
  if (windows_) windows_->OnChildWindowDestroyed(ChildWindowId::kBandmapCall, 0, WindowRectOf(this), isMinimized());
}

// A spot's colour goes first when its link is set. Without one the system base colour applies,
// also when either of the other two links is missing.
QColor CDlgBandmapCallCopy::CallBoxColour() const {
  if (bar_->Contents().hasSpot && links_.newMultiColour) return QColorOfColorRef(links_.newMultiColour());
  const bool system = !links_.systemColours || links_.systemColours();
  if (system || !links_.dialogColour) return palette().color(QPalette::Base);
  return QColorOfColorRef(links_.dialogColour());
}

void CDlgBandmapCallCopy::ShowContents() {
  const CopyBarContents& c = bar_->Contents();
  call_->setText(FromCp932(c.call));
  frequency_->setText(FromCp932(c.frequency));
  QPalette pal = call_->palette();
  pal.setColor(QPalette::Base, CallBoxColour());
  call_->setPalette(pal);
  // Paints at once instead of waiting for the event loop to come round.
  call_->repaint();
  frequency_->repaint();
}

void CDlgBandmapCallCopy::LayOut() {
  const CopyBarLayout l = LayOutCopyBar(width(), height());
  call_->setGeometry(l.call);
  frequency_->setGeometry(l.frequency);
  close_->setGeometry(l.close);
  if (links_.ini) font_ = WindowFont(*links_.ini, "CWmon", 1.0);
  // The text takes 95 % of the box height: at the design size 36 * 19 / 20 = 34 pixels. A pixel
  // size must be above zero, hence the lower bound for a very flat window.
  font_.setPixelSize(std::max(1, l.call.height() * 19 / 20));
  call_->setFont(font_);
  frequency_->setFont(font_);
  // A minimized window's size is not one to reopen with, so it is not stored.
  if (links_.ini && !isMinimized()) {
    links_.ini->WriteInt("Settings", kSizeX, width());
    links_.ini->WriteInt("Settings", kSizeY, height());
  }
}

void CDlgBandmapCallCopy::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (sizing_) LayOut();
  update();
}

// The view hears of the close first, then of the destruction, although the widget itself is only
// hidden here. The later destructor call finds the report already made.
void CDlgBandmapCallCopy::closeEvent(QCloseEvent* event) {
  if (windows_) windows_->OnChildWindowClosed(ChildWindowId::kBandmapCall, 0);
  event->accept();
  ReportDestroyed();
  hide();
}

void CDlgBandmapCallCopy::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (drag_.Press(this, *event, IsCopyBarDragPoint(p.x(), p.y(), width()))) return;
  QWidget::mousePressEvent(event);
}

void CDlgBandmapCallCopy::mouseMoveEvent(QMouseEvent* event) {
  if (drag_.Move(this, *event)) return;
  QWidget::mouseMoveEvent(event);
}

void CDlgBandmapCallCopy::mouseReleaseEvent(QMouseEvent* event) {
  if (drag_.Release()) {
    if (links_.refocus) links_.refocus();
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

// True means the key is used up. Enter is swallowed without any action, and the Windows key
// without Ctrl is left to the default handling.
bool CDlgBandmapCallCopy::HandleKey(int key, Qt::KeyboardModifiers modifiers) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return true;
    case Qt::Key_Escape:
      if (links_.stopAllSending) links_.stopAllSending();
      return true;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
      if (modifiers & Qt::ControlModifier) {
        bar_->TakeCopiedBandmapCall(0);
        return true;
      }
      return false;
    default: return false;
  }
}

void CDlgBandmapCallCopy::keyPressEvent(QKeyEvent* event) {
  if (!HandleKey(event->key(), event->modifiers())) QWidget::keyPressEvent(event);
}

// Returning true keeps a handled key from the box; all other events go on to it as usual.
bool CDlgBandmapCallCopy::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (HandleKey(key->key(), key->modifiers())) return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace qbx

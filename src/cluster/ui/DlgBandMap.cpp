#include "cluster/ui/DlgBandMap.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "settings/ui/WindowFonts.h"
#include "windows/ChildWindows.h"
#include "windows/ui/WindowPlacementQt.h"

namespace qbx {

namespace {

// The design rectangles of the controls down the right edge (top and height at 96 dots per
// inch): the eight buttons, the "AT" box and the two halves of the spin control.
constexpr int kButtonTop[8] = {2, 24, 46, 72, 94, 120, 146, 168};
constexpr int kButtonHeight = 20;
constexpr int kAutoTop = 194;
constexpr int kSpinTop = 216;
constexpr int kSpinHeight = 14;

const char* const kButtonText[8] = {"大", "小", "戻", "↑", "↓", "?", "B", "M"};

double Scale(const std::function<double()>& f) {
  const double v = f ? f() : 1.0;
  return v > 0 ? v : 1.0;
}

}  // namespace

CDlgBandMap::CDlgBandMap(std::shared_ptr<BandMapWindows> maps, int index, BandMapWindowLinks links)
    : ReportingChildWindow(nullptr, Qt::Tool), maps_(std::move(maps)), index_(index), links_(std::move(links)) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_OpaquePaintEvent);
  BandMapWindow& w = maps_->Create(index_);
  serial_ = w.serial;
  // A refresh or a rig-frequency repaint schedules one paint of this window.
  w.painter = [this] { update(); };

  const double scaleY = Scale(links_.screenScaleY);
  const char* family = index_ == 0 ? "BandMap" : "BandMapSub";
  if (links_.ini) {
    font_ = WindowFont(*links_.ini, family, scaleY);
    headerFont_ = index_ == 0 ? WindowCompanionFont(*links_.ini, family, 13, scaleY) : font_;
  }
  charHeight_ = std::max(1, static_cast<int>(QFontInfo(font_).pixelSize() / scaleY));
  w.colours.windowText = ColorRefOfQColor(palette().color(QPalette::WindowText));

  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i] = new QPushButton(QString::fromUtf8(kButtonText[i]), this);
    buttons_[i]->setFocusPolicy(Qt::NoFocus);
  }
  // "B" and "M" serve the Sub windows' own band and mode.
  buttons_[6]->setEnabled(index_ != 0);
  buttons_[7]->setEnabled(index_ != 0);
  auto_ = new QCheckBox(QStringLiteral("AT"), this);
  auto_->setFocusPolicy(Qt::NoFocus);
  auto_->setChecked(w.autoBandModeSel);
  auto_->setEnabled(index_ == kBandMapOtherRigWindow);
  QObject::connect(auto_, &QCheckBox::toggled, this, [this](bool on) {
    if (BandMapWindow* s = State()) maps_->SetAutoBandModeSel(*s, on);
  });
  spinUp_ = new QToolButton(this);
  spinUp_->setArrowType(Qt::UpArrow);
  spinDown_ = new QToolButton(this);
  spinDown_->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {spinUp_, spinDown_}) b->setFocusPolicy(Qt::NoFocus);

  setWindowTitle(index_ == 0 ? QStringLiteral("Band Map Main") : QStringLiteral("Band Map Sub%1").arg(index_));
  resize(128, 384);
  LayOutButtons();
}

CDlgBandMap::~CDlgBandMap() {
  ReportDestroyed();
  maps_->Destroy(index_, serial_);
}

const BandMapLayoutResult* CDlgBandMap::Layout() const {
  const BandMapWindow* w = State();
  return w ? &w->layout : nullptr;
}

void CDlgBandMap::ReportDestroyed() {
  if (reported_) return;
  reported_ = true;
  if (BandMapWindow* w = State()) maps_->SaveWindowKeys(*w);
  if (links_.windows) links_.windows->OnChildWindowDestroyed(ChildWindowId::kBandMap, index_, WindowRectOf(this), isMinimized());
}

void CDlgBandMap::LayOutButtons() {
  const double sx = Scale(links_.screenScaleX);
  const double sy = Scale(links_.screenScaleY);
  const int cx = width();
  const int left = static_cast<int>(cx - sx * 20);
  const auto place = [&](QWidget* widget, int designTop, int designHeight, bool shown, int from) {
    const int top = static_cast<int>(designTop * sy);
    if (shown) {
      widget->setGeometry(from, top, std::max(1, cx - 3 - from), std::max(1, static_cast<int>(designHeight * sy)));
    } else {
      widget->setGeometry(cx - 6, top, 1, 1);
    }
  };
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const bool shown = i < 6 || index_ != 0;
    place(buttons_[i], kButtonTop[i], kButtonHeight, shown, left);
  }
  place(auto_, kAutoTop, kButtonHeight, index_ == kBandMapOtherRigWindow, static_cast<int>(cx - sx * 40));
  place(spinUp_, kSpinTop, kSpinHeight, true, left);
  place(spinDown_, kSpinTop + kSpinHeight, kSpinHeight, true, left);
}

void CDlgBandMap::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool system = !links_.systemColours || links_.systemColours();
  painter.fillRect(rect(), system || !links_.dialogColour ? palette().color(QPalette::Window)
                                                          : QColorOfColorRef(links_.dialogColour()));
  BandMapWindow* w = State();
  if (!w) return;
  const BandMapLayoutResult& layout = maps_->Paint(*w, width(), height(), charHeight_);
  for (const BandMapPrimitive& p : layout.primitives) {
    switch (p.kind) {
      case BandMapPrimitive::Kind::kLine:
        painter.setPen(QPen(QColorOfColorRef(p.colour), p.penWidth));
        painter.drawLine(p.x[0], p.y[0], p.x[1], p.y[1]);
        break;
      case BandMapPrimitive::Kind::kTriangle: {
        const QColor c = QColorOfColorRef(p.colour);
        painter.setPen(QPen(c, 1));
        painter.setBrush(c);
        painter.drawPolygon(QPolygon({QPoint(p.x[0], p.y[0]), QPoint(p.x[1], p.y[1]), QPoint(p.x[2], p.y[2])}));
        painter.setBrush(Qt::NoBrush);
        break;
      }
      case BandMapPrimitive::Kind::kText: {
        const QFont& font = p.font == BandMapFont::kHeader ? headerFont_ : font_;
        painter.setFont(font);
        const QFontMetrics metrics(font);
        const QString text = FromCp932(p.text);
        if (p.opaque) {
          painter.fillRect(QRect(p.x[0], p.y[0], metrics.horizontalAdvance(text), metrics.height()),
                           QColorOfColorRef(p.background));
        }
        painter.setPen(QColorOfColorRef(p.colour));
        painter.drawText(QPoint(p.x[0], p.y[0] + metrics.ascent()), text);
        break;
      }
    }
  }
}

void CDlgBandMap::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (size() == lastSize_) return;
  lastSize_ = size();
  LayOutButtons();
  maps_->RefreshBandMaps(index_);
}

void CDlgBandMap::closeEvent(QCloseEvent* event) {
  if (links_.windows) links_.windows->OnChildWindowClosed(ChildWindowId::kBandMap, index_);
  event->accept();
  // The window is gone for the operator: it stores its place now; it stays hidden until the
  // view replaces it.
  ReportDestroyed();
  if (links_.refocus) links_.refocus();
}

}  // namespace qbx

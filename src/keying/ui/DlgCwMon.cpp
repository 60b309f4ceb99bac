/*
 * Shows a CwMonitorLine in a frameless window. The window lends the line two callbacks, one
 * measuring text in the current font and one displaying it, and reports the box width after each
 * layout. Resizing runs Layout, which places the widgets, rereads the font settings and stores the
 * size. Closing only hides the window, so the line stays attached until ReportDestroyed.
 */
#include "keying/ui/DlgCwMon.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <algorithm>

#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

CDlgCwMon::CDlgCwMon(ChildWindows* windows, const ChildWindowRequest& request, CwMonitorLine& line, IniStore& ini,
                     std::uint32_t background)
    : ReportingChildWindow(nullptr, Qt::Tool | Qt::FramelessWindowHint), windows_(windows), line_(line), ini_(ini) {
  (void)request;
  close_ = new QPushButton("X", this);
  text_ = new QLineEdit(this);
  text_->setReadOnly(true);
  text_->setFocusPolicy(Qt::NoFocus);
  // COLORREF: 0x00BBGGRR.
  text_->setStyleSheet(QString("QLineEdit { background: rgb(%1,%2,%3); }")
                           .arg(background & 0xFF)
                           .arg((background >> 8) & 0xFF)
                           .arg((background >> 16) & 0xFF));
  connect(close_, &QPushButton::clicked, this, [this] { close(); });
  // Stored sizes below 20, including 0, are raised to 20 so that the window stays reachable.
  resize(std::max(20, ReadIntSetting(ini_, "Settings", "CWmonwsizex")),
         std::max(20, ReadIntSetting(ini_, "Settings", "CWmonwsizey")));
  // A hidden widget gets its resize event only when shown, so the first layout is run by hand; the
  // font and box width are then set before the line is attached.
  Layout();
  line_.Attach({[this](const std::string& t) { return QFontMetrics(text_->font()).horizontalAdvance(FromCp932(t)); },
                [this](const std::string& t) { text_->setText(FromCp932(t)); }});
}

CDlgCwMon::~CDlgCwMon() { ReportDestroyed(); }

void CDlgCwMon::ReportDestroyed() {
  if (reported_) return;
  reported_ = true;
  // The callbacks capture this window, so they must be withdrawn before it goes away.
  line_.Detach();
  if (windows_) windows_->OnChildWindowDestroyed(ChildWindowId::kCwMon, 0, WindowRectOf(this), isMinimized());
}

// The layout scales with the window against its design size of 500 × 80.
void CDlgCwMon::Layout() {
  const int w = width(), h = height();
  // At 500 × 80 the button is 10 by 25 and the text box starts at 17, 478 wide and 75 high; at
  // 1000 × 160 right is 30 and bottom 50.
  const int right = std::max(15, 15 * w / 500);
  const int bottom = std::max(25, 25 * h / 80);
  close_->setGeometry(5, 0, right - 5, bottom);
  text_->setGeometry(right + 2, 0, std::max(0, w - 5 - (right + 2)), std::max(0, h - 5));
  QFont font = text_->font();
  font.setFamily(FromCp932(ReadTextSetting(ini_, "Font", "FontCWmon")));
  font.setItalic(ReadIntSetting(ini_, "Font", "ItalicCWmon") != 0);
  font.setWeight(static_cast<QFont::Weight>(std::clamp(ReadIntSetting(ini_, "Font", "WeightCWmon"), 100, 900)));
  // A size chosen with the font command, else the text fills the box's height.
  const int points = ReadIntSetting(ini_, "Font", "SizeCWmon");
  if (points > 0) font.setPointSize(points);
  else font.setPixelSize(std::max(1, text_->height() * 19 / 20));
  text_->setFont(font);
  line_.SetBoxWidth(text_->width());
  // A minimized window must not overwrite the stored size.
  if (!isMinimized()) {
    WriteIntSetting(ini_, "Settings", "CWmonwsizex", w);
    WriteIntSetting(ini_, "Settings", "CWmonwsizey", h);
  }
}

void CDlgCwMon::resizeEvent(QResizeEvent* event) {
  ReportingChildWindow::resizeEvent(event);
  Layout();
}

// Closing hides the window; it goes on collecting the text.
void CDlgCwMon::closeEvent(QCloseEvent* event) {
  if (windows_) windows_->OnChildWindowClosed(ChildWindowId::kCwMon, 0);
  event->ignore();
  hide();
}

void CDlgCwMon::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  const int column = std::max(15, 15 * width() / 500) + 10;
  dragging_ = event->button() == Qt::LeftButton && (p.x() < column || p.y() < 10);
  // The offset from the frame's corner keeps the grabbed point under the pointer: pressed at (310,
  // 205) with the window at (300, 200) it is (10, 5), and moving to (350, 225) puts the window at
  // (340, 220).
  dragFrom_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void CDlgCwMon::mouseMoveEvent(QMouseEvent* event) {
  // The button state is tested on each move because dragging_ stays set after the release.
  if (dragging_ && (event->buttons() & Qt::LeftButton)) move(event->globalPosition().toPoint() - dragFrom_);
}

}  // namespace qbx

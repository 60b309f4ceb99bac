/*
 * Draws two meter windows from a small state that SetValue and SetPower fill. Both setters only
 * change the state and ask for a repaint; paintEvent then gets the geometry from Plan() and draws
 * the scaled face first and the marks and texts over it. The picture names have to be taken before
 * anything asks for a picture's size, and the analog window also keeps a needle table that depends
 * on its width. Closing and destruction both end in ReportDestroyed, which reports once.
 */
#include "station/ui/DlgSmeter.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSizeGrip>

#include "platform/ui/QtConvert.h"
#include "station/ui/SmeterFaces.h"

namespace qbx {

namespace {

// Red sits in the lowest byte and blue in the third, so 250 * 65536 = 16384000 is a pure blue.
constexpr std::uint32_t kEllipseColour = 16384000;  // RGB 0, 0, 250
constexpr std::uint32_t kValueColour = 657930;      // RGB 10, 10, 10
constexpr int kMinimumSide = 50;

// A text with its top left at (x, y), on a transparent background.
void DrawTextAt(QPainter& p, int x, int y, const std::string& cp932) {
  // The huge rectangle serves only as an anchor, so a long text is neither wrapped nor cut at its
  // edge.
  p.drawText(QRect(x, y, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, FromCp932(cp932));
}

// Any rig other than 2 maps to index 0, which keeps the index inside the two-element picture
// array.
int RigIndex(int rig) { return rig == 2 ? 1 : 0; }

}  // namespace

// ---------------------------------------------------------------- analog meter

CDlgSmeterA::CDlgSmeterA(ChildWindows* windows, SmeterFaces& meters, const ChildWindowRequest& request)
    : ReportingChildWindow(nullptr, Qt::Tool), windows_(windows), meters_(meters) {
  (void)request;
  setObjectName(QStringLiteral("dlg323"));
  setWindowTitle(QStringLiteral("S meter"));
  setMinimumSize(kMinimumSide, kMinimumSide);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  setFont(meters_.Font());
  // The names come before BuildNeedleTable, which looks up the picture sizes by them.
  TakePictureNames();
  state_.test = false;
  state_.multi = false;
  ready_ = true;
  BuildNeedleTable();
  SetValue(0);
}

CDlgSmeterA::~CDlgSmeterA() { ReportDestroyed(); }

// Runs from closeEvent and again from the destructor; reported_ lets only the first call through.
// The report reads the window's rectangle, so it has to happen while the widget still exists.
// After Detach() the pointer is null and nothing is sent.
void CDlgSmeterA::ReportDestroyed() {
  ready_ = false;
  if (reported_) return;
  reported_ = true;
  if (windows_) windows_->OnChildWindowDestroyed(ChildWindowId::kSmeterA, 0, WindowRectOf(this), isMinimized());
}

void CDlgSmeterA::TakePictureNames() {
  pictures_[0] = meters_.Settings(1).analogPicture;
  pictures_[1] = meters_.Settings(2).analogPicture;
}

// One table covers both rigs, so a change of rig needs no rebuild. A change of width or of the
// picture names does: TakePictureNames alone leaves the table built on the former picture sizes.
void CDlgSmeterA::BuildNeedleTable() {
  tableWidth_ = width();
  qbx::BuildNeedleTable(table_, meters_.Settings(1), meters_.PictureSizeOf(pictures_[0]), meters_.Settings(2),
                        meters_.PictureSizeOf(pictures_[1]), width());
}

// The value is worked out with the settings of the rig the meters follow at this moment; a later
// change of rig does not convert it again here.
void CDlgSmeterA::SetValue(int value) {
  SetAnalogValue(state_, meters_.Settings(meters_.MeterRig()), value);
  update();
}

void CDlgSmeterA::SetPower(int watts) {
  state_.powerText = SmeterPowerText(watts);
  update();
}

AnalogPaintPlan CDlgSmeterA::Plan() {
  // A size set while hidden reaches resizeEvent only when shown: the table follows it here.
  if (tableWidth_ != width()) BuildNeedleTable();
  // The rig's own settings and those of rig 1 both go into the plan, while the picture size is
  // that of the rig shown.
  const int rig = meters_.MeterRig();
  return PlanAnalogPaint(state_, rig, meters_.Settings(rig), meters_.Settings(1), table_,
                         meters_.PictureSizeOf(pictures_[RigIndex(rig)]), width());
}

void CDlgSmeterA::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The background is filled first because either return below leaves the window without a face.
  p.fillRect(rect(), palette().window());
  const int rig = meters_.MeterRig();
  const AnalogPaintPlan plan = Plan();
  if (!plan.picture) return;
  const QImage* picture = meters_.Pictures().Scaled(pictures_[RigIndex(rig)], plan.shown.width, plan.shown.height);
  if (!picture) return;
  p.drawImage(QPoint(0, 0), *picture);
  const QColor needle = QColorOfColorRef(meters_.NeedleColour());
  p.setRenderHint(QPainter::Antialiasing, false);
  // The width is held at 1 or more, since a plan for a small window may round it down to 0.
  p.setPen(QPen(needle, std::max(1, plan.needleWidth), Qt::SolidLine, Qt::RoundCap));
  for (const NeedleLine& line : plan.needles) {
    if (line == NeedleLine{}) continue;  // the empty line of a value beyond the table
    p.drawLine(line.tipX, line.tipY, line.footX, line.footY);
  }
  if (plan.ellipse) {
    p.setPen(QPen(QColorOfColorRef(kEllipseColour), std::max(1, plan.ellipseWidth)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRect(plan.ellipseBox.left, plan.ellipseBox.top, plan.ellipseBox.width, plan.ellipseBox.height));
  }
  if (plan.power.shown) {
    QFont big = font();
    // pixelSize() is -1 for a font set in points; the height of its metrics then stands in.
    const int height = big.pixelSize() > 0 ? big.pixelSize() : QFontMetrics(big).height();
    // The power text is 1.4 times as high in whole pixels: 12 gives 168 / 10 = 16.
    big.setPixelSize(std::max(1, height * 14 / 10));
    p.setFont(big);
    p.setPen(QColorOfColorRef(kEllipseColour));
    DrawTextAt(p, plan.power.x, plan.power.y, state_.powerText);
    // The value text below uses the window's normal font again.
    p.setFont(font());
  }
  if (plan.value.shown) {
    p.setPen(QColorOfColorRef(kValueColour));
    DrawTextAt(p, plan.value.x, plan.value.y, state_.valueText);
  }
}

void CDlgSmeterA::resizeEvent(QResizeEvent* event) {
  ReportingChildWindow::resizeEvent(event);
  BuildNeedleTable();
  update();
}

// The close is announced before the destruction, and the destructor later finds the report already
// made.
void CDlgSmeterA::closeEvent(QCloseEvent* event) {
  if (windows_) windows_->OnChildWindowClosed(ChildWindowId::kSmeterA, 0);
  event->accept();
  ReportDestroyed();
}

// ---------------------------------------------------------------- vertical meter

CDlgSmeterV::CDlgSmeterV(ChildWindows* windows, SmeterFaces& meters, const ChildWindowRequest& request)
    : ReportingChildWindow(nullptr, Qt::Tool | Qt::FramelessWindowHint), windows_(windows), meters_(meters) {
  (void)request;
  setObjectName(QStringLiteral("dlg322"));
  setMinimumSize(kMinimumSide, kMinimumSide);
  close_ = new QPushButton(QStringLiteral("X"), this);
  close_->setObjectName(QStringLiteral("ctl1761"));
  close_->setGeometry(0, 0, 18, 18);
  // Without a focus policy the button does not take the keyboard focus when clicked.
  close_->setFocusPolicy(Qt::NoFocus);
  connect(close_, &QPushButton::clicked, this, [this] { close(); });
  // The frame has no border to pull: the corner grip sizes the window.
  auto* grip = new QSizeGrip(this);
  grip->setObjectName(QStringLiteral("grip"));
  grip->resize(12, 12);
  TakePictureNames();
  state_.multi = false;
  ready_ = true;
  SetValue(0);
}

CDlgSmeterV::~CDlgSmeterV() { ReportDestroyed(); }

void CDlgSmeterV::ReportDestroyed() {
  ready_ = false;
  if (reported_) return;
  reported_ = true;
  if (windows_) windows_->OnChildWindowDestroyed(ChildWindowId::kSmeterV, 0, WindowRectOf(this), isMinimized());
}

void CDlgSmeterV::TakePictureNames() {
  pictures_[0] = meters_.Settings(1).barPicture;
  pictures_[1] = meters_.Settings(2).barPicture;
}

// As in the analog meter, the settings of the current rig apply at the time of the call.
void CDlgSmeterV::SetValue(int value) {
  SetBarValue(state_, meters_.Settings(meters_.MeterRig()), value);
  update();
}

void CDlgSmeterV::SetPower(int watts) {
  state_.powerText = SmeterPowerText(watts);
  update();
}

// The bar depends on both width and height and is computed afresh each time, so there is no table
// to keep in step.
BarPaintPlan CDlgSmeterV::Plan() {
  const int rig = meters_.MeterRig();
  return PlanBarPaint(state_, meters_.Settings(rig), meters_.PictureSizeOf(pictures_[RigIndex(rig)]), width(),
                      height(), meters_.KeepBarProportions());
}

void CDlgSmeterV::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  const BarPaintPlan plan = Plan();
  if (!plan.picture) return;
  const QImage* picture = meters_.Pictures().Scaled(pictures_[RigIndex(meters_.MeterRig())], plan.width, plan.height);
  if (!picture) return;
  p.drawImage(QPoint(0, 0), *picture);
  p.setPen(QPen(QColorOfColorRef(meters_.NeedleColour()), std::max(1, plan.penWidth), Qt::SolidLine, Qt::FlatCap));
  // Each bar leaves 5 pixels free on both sides: a plan width of 60 gives a line from x = 5 to x =
  // 55.
  for (int y : plan.bars) p.drawLine(5, y, plan.width - 5, y);
  if (plan.power.shown) {
    p.setPen(QColorOfColorRef(kEllipseColour));
    DrawTextAt(p, plan.power.x, plan.power.y, state_.powerText);
  }
  if (plan.value.shown) {
    p.setPen(QColorOfColorRef(kValueColour));
    DrawTextAt(p, plan.value.x, plan.value.y, state_.valueText);
  }
}

void CDlgSmeterV::resizeEvent(QResizeEvent* event) {
  ReportingChildWindow::resizeEvent(event);
  // The grip stays in the bottom right corner: in a 200 by 300 window the 12 pixel grip goes to
  // (188, 288).
  if (auto* grip = findChild<QSizeGrip*>(QStringLiteral("grip"))) grip->move(width() - grip->width(), height() - grip->height());
  update();
}

// "X" and the window's close: the shown mark is cleared and the window goes.
void CDlgSmeterV::closeEvent(QCloseEvent* event) {
  if (windows_) windows_->OnChildWindowClosed(ChildWindowId::kSmeterV, 0);
  event->accept();
  ReportDestroyed();
}

// The top 20 pixels serve as the caption.
void CDlgSmeterV::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // A press at y = 19 starts a drag and one at y = 20 does not; a press of another button ends a
  // running drag.
  dragging_ = event->button() == Qt::LeftButton && p.y() < 20;
  // The offset is kept in screen coordinates, which do not shift as the window moves. With the
  // window at (100, 100) and a press at (130, 110) it is (30, 10); a cursor at (150, 140) then
  // puts the window at (120, 130).
  dragFrom_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void CDlgSmeterV::mouseMoveEvent(QMouseEvent* event) {
  // The held button is tested too, so a release that never reached the window does not leave it
  // stuck to the cursor.
  if (dragging_ && (event->buttons() & Qt::LeftButton)) move(event->globalPosition().toPoint() - dragFrom_);
}

void CDlgSmeterV::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

}  // namespace qbx

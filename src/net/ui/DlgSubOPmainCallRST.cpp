/*
 * Shows the sub operator's last call and report as two buttons and turns clicks on them into calls
 * on the entry form through the callbacks in links_. The link owns both texts: ShowTexts pulls
 * them in, while OnCall and OnMyRst push changes back and update the button themselves. Position
 * and size go to the ini file as the bar is moved or resized. ready_ keeps the move and resize
 * handlers idle until construction is complete, and Detach empties links_, after which the null
 * tests before each use leave the bar with nothing to call.
 */
#include "net/ui/DlgSubOPmainCallRST.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "net/SubOpCallBar.h"
#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/ui/WindowFonts.h"
#include "windows/ChildWindows.h"
#include "windows/ui/WindowPlacementQt.h"

namespace qbx {

namespace {

constexpr const char* kPrefix = "SubOPcallRST";

// A missing callback or a result that is not positive counts as 1.0, so the minimum size computed
// from it cannot collapse to zero.
double Factor(const std::function<double()>& f) {
  const double v = f ? f() : 1.0;
  return v > 0 ? v : 1.0;
}

// BarRect's right and bottom lie just outside the area, while QRect built from two points includes
// both corners. Left 10 and right 110 must therefore become 10 and 109 to keep a width of 100.
QRect ToQRect(const BarRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

}  // namespace

CDlgSubOPmainCallRST::CDlgSubOPmainCallRST(SubOpCallBarLinks links)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), links_(std::move(links)) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setWindowTitle(QStringLiteral("SubOPcallRST"));
  call_ = new QPushButton(this);
  call_->setObjectName(QStringLiteral("button1868"));
  myRst_ = new QPushButton(QStringLiteral("MyRST"), this);
  myRst_->setObjectName(QStringLiteral("button1869"));
  up_ = new QToolButton(this);
  up_->setArrowType(Qt::UpArrow);
  down_ = new QToolButton(this);
  down_->setArrowType(Qt::DownArrow);
  for (QWidget* w : {static_cast<QWidget*>(call_), static_cast<QWidget*>(myRst_), static_cast<QWidget*>(up_),
                     static_cast<QWidget*>(down_)}) {
    // Without focus of their own, the buttons can be clicked while the keyboard stays with the box
    // the operator is typing in.
    w->setFocusPolicy(Qt::NoFocus);
    w->installEventFilter(this);
  }
  QObject::connect(call_, &QPushButton::clicked, this, [this] { OnCall(); });
  QObject::connect(myRst_, &QPushButton::clicked, this, [this] { OnMyRst(); });
  QObject::connect(up_, &QToolButton::clicked, this, [this] { Step(true); });
  QObject::connect(down_, &QToolButton::clicked, this, [this] { Step(false); });

  // A screen scale of 1.5 in both directions gives a minimum of 150 by 45 pixels. The resize below
  // respects it even when the stored size is smaller.
  setMinimumSize(static_cast<int>(Factor(links_.screenScaleX) * 100), static_cast<int>(Factor(links_.screenScaleY) * 30));
  int w = kCallBarDesignWidth, h = kCallBarDesignHeight;
  WinRect place{10, 10, 490, 62};
  if (links_.ini) {
    w = links_.ini->GetInt("Settings", "SubOPcallRSTsizex", kCallBarDesignWidth);
    h = links_.ini->GetInt("Settings", "SubOPcallRSTsizey", kCallBarDesignHeight);
    place = ReadChildWindowRect(*links_.ini, kPrefix, place, true);
    opacity_ = ReadCallBarOpacity(*links_.ini);
  }
  // One bad dimension discards both, so a stored 0 by 60 falls back to the full design size and
  // not to a mix of the two.
  if (w <= 0 || h <= 0 || w > 10000 || h > 10000) {
    w = kCallBarDesignWidth;
    h = kCallBarDesignHeight;
  }
  // Qt takes opacity as 0.0 to 1.0, so the default of 200 becomes about 0.78.
  setWindowOpacity(opacity_ / 255.0);
  // Only the left and top of the stored rectangle are used; the size comes from its own two keys.
  move(place.left + ScreenOrigin().x(), place.top + ScreenOrigin().y());
  resize(std::max(w, minimumWidth()), std::max(h, minimumHeight()));
  // The link's texts are reset before ShowTexts reads them back, so a new bar starts with no call
  // and the default report for the current mode.
  if (links_.setBarCall) links_.setBarCall("");
  if (links_.setBarMyRst) links_.setBarMyRst(DefaultMyRst(links_.phoneMode && links_.phoneMode()));
  ready_ = true;
  LayOut();
  ShowTexts();
}

CDlgSubOPmainCallRST::~CDlgSubOPmainCallRST() {
  if (links_.ini) StorePlace();
  ready_ = false;
}

// The place must be stored before links_ is emptied, because StorePlace needs the ini pointer. The
// destructor then finds no ini and does not store again.
void CDlgSubOPmainCallRST::Detach() {
  if (links_.ini) StorePlace();
  links_ = {};
  ready_ = false;
}

void CDlgSubOPmainCallRST::StorePlace() {
  if (isMinimized() || !links_.ini) return;
  WriteChildWindowRect(*links_.ini, kPrefix, WindowRectOf(this), true);
}

void CDlgSubOPmainCallRST::ShowTexts() {
  if (links_.barCall) call_->setText(FromCp932(links_.barCall()));
  if (links_.barMyRst) myRst_->setText(FromCp932(links_.barMyRst()));
  call_->repaint();
  myRst_->repaint();
}

void CDlgSubOPmainCallRST::LayOut() {
  const CallBarLayout l = LayOutCallBar(width(), height());
  call_->setGeometry(ToQRect(l.call));
  myRst_->setGeometry(ToQRect(l.myRst));
  const QRect updown = ToQRect(l.opacity);
  // The lower button takes the odd pixel: a height of 31 splits into 15 and 16, leaving no gap.
  const int half = std::max(1, updown.height() / 2);
  up_->setGeometry(updown.left(), updown.top(), updown.width(), half);
  down_->setGeometry(updown.left(), updown.top() + half, updown.width(), std::max(1, updown.height() - half));
  if (links_.ini) {
    font_ = WindowFont(*links_.ini, "SubOPcallRST", 1.0);
    font_.setItalic(ReadIntSetting(*links_.ini, "Font", "ItalicSubOPserverCall") != 0);
    font_.setWeight(static_cast<QFont::Weight>(std::clamp(ReadIntSetting(*links_.ini, "Font", "WeightSubOPserverCall"), 100, 900)));
  }
  // This follows the block above because WindowFont replaces the whole font. The pixel size comes
  // from the layout, so the text grows with the bar.
  font_.setPixelSize(l.fontHeight);
  call_->setFont(font_);
  myRst_->setFont(font_);
  // A minimised bar keeps the last normal size in the ini file.
  if (links_.ini && !isMinimized()) {
    WriteIntSetting(*links_.ini, "Settings", "SubOPcallRSTsizex", width());
    WriteIntSetting(*links_.ini, "Settings", "SubOPcallRSTsizey", height());
  }
}

void CDlgSubOPmainCallRST::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (ready_) LayOut();
}

void CDlgSubOPmainCallRST::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (ready_) StorePlace();
}

void CDlgSubOPmainCallRST::Step(bool up) {
  if (!links_.ini) return;
  opacity_ = StepCallBarOpacity(*links_.ini, opacity_, up);
  setWindowOpacity(opacity_ / 255.0);
}

// The caption on the button decides what happens. When a call is taken, the link's copy is cleared
// along with the button, as the next ShowTexts would otherwise bring the call back.
void CDlgSubOPmainCallRST::OnCall() {
  const BarClick c = ClickBarCall(ToCp932(call_->text()));
  if (c.setBox) {
    if (links_.setCallBox) links_.setCallBox(c.text);
    if (links_.setBarCall) links_.setBarCall("");
    call_->setText({});
    if (links_.focusNumberBox) links_.focusNumberBox();
  } else if (links_.focusCallBox) {
    links_.focusCallBox();
  }
}

// The new caption goes to both the link and the button so that they agree. The number box gets the
// focus whether or not a report was taken, unlike OnCall, which may go to the Call box.
void CDlgSubOPmainCallRST::OnMyRst() {
  const BarClick c = ClickBarMyRst(ToCp932(myRst_->text()), links_.phoneMode && links_.phoneMode());
  if (c.setBox) {
    if (links_.setRcvdBox) links_.setRcvdBox(c.text);
    if (links_.setBarMyRst) links_.setBarMyRst(c.newCaption);
    myRst_->setText(FromCp932(c.newCaption));
  }
  if (links_.focusNumberBox) links_.focusNumberBox();
}

// True means the key is consumed. Escape is consumed even when no stop callback is set.
bool CDlgSubOPmainCallRST::HandleKey(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return true;
    case Qt::Key_Escape:
      if (links_.stopAllSending) links_.stopAllSending();
      return true;
    default: return false;
  }
}

void CDlgSubOPmainCallRST::keyPressEvent(QKeyEvent* event) {
  if (!HandleKey(event->key())) QWidget::keyPressEvent(event);
}

bool CDlgSubOPmainCallRST::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(event)->key())) return true;
  return QWidget::eventFilter(watched, event);
}

void CDlgSubOPmainCallRST::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (drag_.Press(this, *event, IsCallBarDragPoint(p.x(), p.y(), width()))) return;
  QWidget::mousePressEvent(event);
}

void CDlgSubOPmainCallRST::mouseMoveEvent(QMouseEvent* event) {
  if (drag_.Move(this, *event)) return;
  QWidget::mouseMoveEvent(event);
}

void CDlgSubOPmainCallRST::mouseReleaseEvent(QMouseEvent* event) {
  // A release that ends a drag stops here and gives the focus back to the program through refocus;
  // other releases get the default handling.
  if (drag_.Release()) {
    if (links_.refocus) links_.refocus();
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

}  // namespace qbx

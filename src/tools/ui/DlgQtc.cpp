/*
 * Turns button clicks and key presses into calls on a QtcSendSession, which answers through the
 * IQtcWindowDisplay overrides that fill the list, boxes and captions. The window owns the session
 * but also registers it with the traffic object, so it is taken out there before the window goes.
 * Keys pass an event filter first, so HandleKey sees them whichever control has the focus. Size
 * and fonts come from the ini settings, and a resize lays the controls out again and stores the
 * new size.
 */
#include "tools/ui/DlgQtc.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpinBox>
#include <QTimer>

#include "platform/Choosers.h"
#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "ports/IKeyer.h"
#include "settings/appearance/FontFamilies.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/ui/WindowFonts.h"
#include "tools/QtcTraffic.h"

namespace qbx {

namespace {

// The design of the controls in a client of 256 x 300: top, left, right, bottom; a negative
// top or bottom counts from the client's bottom edge.
struct DesignRect {
  int top, left, right, bottom;
};

// Positive values scale with the client; a negative top or bottom is a plain pixel distance from
// the lower edge. In a client of 512 x 600 the count box {10, 87, 125, 25} gets x 174, y 20, width
// 76 and height 30, and the send button's -26 and -2 give y 574 to 598. Width and height stay at 1
// or more.
QRect Scaled(const DesignRect& d, int w, int h) {
  const auto y = [h](int v) { return v < 0 ? h + v : v * h / 300; };
  const int left = d.left * w / 256, right = d.right * w / 256;
  const int top = y(d.top), bottom = y(d.bottom);
  return QRect(left, top, std::max(1, right - left), std::max(1, bottom - top));
}

}  // namespace

CDlgQTC::CDlgQTC(QtcWindowLinks links)
    : ReportingChildWindow(nullptr, Qt::Window),
      links_(std::move(links)),
      pause_(links_.pause ? *links_.pause : static_cast<ITimerService&>(ownPause_)) {
  setWindowTitle("QTC");
  countLabel_ = new QLabel(QString::fromUtf8("送信QTC数"), this);
  count_ = new QSpinBox(this);
  count_->setRange(0, kQtcGroupMax);
  resendNumber_ = new QPushButton(QString::fromUtf8("Nr再送(N)"), this);
  resendTime_ = new QPushButton(QString::fromUtf8("Time再送(T)"), this);
  resendCall_ = new QPushButton(QString::fromUtf8("Call再送(C)"), this);
  status_ = new QLineEdit(this);
  status_->setReadOnly(true);
  nextLabel_ = new QLabel(QString::fromUtf8("次送信"), this);
  next_ = new QLineEdit(this);
  next_->setReadOnly(true);
  list_ = new QListWidget(this);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  send_ = new QPushButton(QString::fromUtf8("送信(Enter)"), this);
  back_ = new QPushButton(QString::fromUtf8("戻る(BS)"), this);
  font_ = new QPushButton("Font", this);

  session_ = std::make_unique<QtcSendSession>(
      QtcSessionLinks{links_.traffic, links_.keyer, links_.repaintScore, &pause_, links_.stopAllSending},
      static_cast<IQtcWindowDisplay&>(*this));
  // The handler captures this window, and a timer service from the links may outlive it, so the
  // destructor clears the handler again.
  pause_.SetHandler([this](int) { session_->OnPauseOver(); });
  links_.traffic->SetSession(session_.get());

  connect(send_, &QPushButton::clicked, this, [this] { session_->OnSendNext(); });
  connect(back_, &QPushButton::clicked, this, [this] { session_->OnBack(); });
  connect(resendNumber_, &QPushButton::clicked, this, [this] { session_->OnResendNumber(); });
  connect(resendTime_, &QPushButton::clicked, this, [this] { session_->OnResendTime(); });
  connect(resendCall_, &QPushButton::clicked, this, [this] { session_->OnResendCall(); });
  connect(font_, &QPushButton::clicked, this, [this] { OnFontButton(); });
  // QSpinBox emits valueChanged for setValue as well as for the user's steps; settingCount_ keeps
  // a count set by the session from coming back to it as a change.
  connect(count_, &QSpinBox::valueChanged, this, [this](int value) {
    if (!settingCount_) session_->OnCountChange(value);
  });
  // Keys reach the window before any of its controls.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

  const int w = std::max(1, ReadIntSetting(*links_.ini, "Settings", "QTCwsizex"));
  const int h = std::max(1, ReadIntSetting(*links_.ini, "Settings", "QTCwsizey"));
  resize(w, h);
  ApplyQtcFonts();
  // LayoutControls returns at once until this is set, so it neither places controls nor stores a
  // size before the saved size and the fonts are in.
  laidOut_ = true;
  LayoutControls();
}

CDlgQTC::~CDlgQTC() {
  // A pause still running ends with the window.
  pause_.KillTimer(kQtcPauseTimer);
  pause_.SetHandler(nullptr);
  ReportDestroyed();
  if (links_.traffic && links_.traffic->Session() == session_.get()) links_.traffic->SetSession(nullptr);
}

// Reached from closeEvent and again from the destructor; reported_ lets the first call through, so
// the window list hears of the end once.
void CDlgQTC::ReportDestroyed() {
  if (reported_) return;
  reported_ = true;
  // A session that another window has registered since is left in place.
  if (links_.traffic && links_.traffic->Session() == session_.get()) links_.traffic->SetSession(nullptr);
  if (links_.windows) links_.windows->OnChildWindowDestroyed(ChildWindowId::kQtc, 0, WindowRectOf(this), isMinimized());
}

void CDlgQTC::closeEvent(QCloseEvent* event) {
  if (links_.windows) links_.windows->OnChildWindowClosed(ChildWindowId::kQtc, 0);
  event->accept();
  ReportDestroyed();
  deleteLater();
}

// ---------------- what the session shows ----------------

void CDlgQTC::ShowRows(const std::vector<std::string>& texts) {
  list_->clear();
  for (const std::string& t : texts) list_->addItem(FromCp932(t));
}

void CDlgQTC::SelectRow(int row) {
  if (row < 0 || row >= list_->count()) return;
  list_->setCurrentRow(row);
  list_->scrollToItem(list_->item(row));
}

void CDlgQTC::SetNextText(const std::string& text) { next_->setText(FromCp932(text.substr(0, 64))); }
void CDlgQTC::SetTitle(const std::string& text) { setWindowTitle(FromCp932(text)); }
void CDlgQTC::SetSendButtonText(const std::string& text) { send_->setText(FromCp932(text)); }

// setValue emits its signal before it returns, so the flag needs to hold just around that call.
// The spin box limits the value to the range 0 to kQtcGroupMax.
void CDlgQTC::SetCount(int value) {
  settingCount_ = true;
  count_->setValue(value);
  settingCount_ = false;
}

void CDlgQTC::SetCountEnabled(bool enabled) { count_->setEnabled(enabled); }

void CDlgQTC::SetResendCaptions(const std::string& number, const std::string& call, const std::string& time) {
  resendNumber_->setText(FromCp932(number));
  resendCall_->setText(FromCp932(call));
  resendTime_->setText(FromCp932(time));
}

void CDlgQTC::SetStatus(const std::string& text) { status_->setText(FromCp932(text)); }
void CDlgQTC::FocusSendButton() { send_->setFocus(); }

void CDlgQTC::CloseWindow() {
  // The entry form gets the focus first. The timer below is tied to this window and is dropped if
  // the window is destroyed before it fires.
  if (links_.focusEntry) links_.focusEntry();
  // Closed once the command that finished the group has returned.
  QTimer::singleShot(0, this, [this] { close(); });
}

// ---------------- keys ----------------

bool CDlgQTC::HandleKey(int key, Qt::KeyboardModifiers modifiers) {
  const bool ctrl = (modifiers & Qt::ControlModifier) != 0;
  // True means the key is used up and the focused control does not get it. N, T and C act with or
  // without a modifier, and Up and Down change the group size even when the list has the focus.
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: session_->OnSendNext(); return true;
    case Qt::Key_Backspace: session_->OnBack(); return true;
    case Qt::Key_Escape: session_->Escape(); return true;
    case Qt::Key_Up: session_->IncrementQtcCount(); return true;
    case Qt::Key_Down: session_->DecrementQtcCount(); return true;
    case Qt::Key_N: session_->OnResendNumber(); return true;
    case Qt::Key_T: session_->OnResendTime(); return true;
    case Qt::Key_C: session_->OnResendCall(); return true;
    // D, H and Y are taken even without Ctrl, where they do nothing, so the letter does not go on
    // to a control.
    case Qt::Key_D:
      if (ctrl) links_.keyer->OnCwSpeedToggle();
      return true;
    case Qt::Key_H:
      if (ctrl) links_.keyer->OnCwFaster();
      return true;
    case Qt::Key_Y:
      if (ctrl) links_.keyer->OnCwSlower();
      return true;
    default: return false;
  }
}

// A key that HandleKey turns down goes on to its control; if that ignores it too, Qt passes it up
// to keyPressEvent, where HandleKey turns it down again.
bool CDlgQTC::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (HandleKey(key->key(), key->modifiers())) return true;
  }
  return ReportingChildWindow::eventFilter(watched, event);
}

void CDlgQTC::keyPressEvent(QKeyEvent* event) {
  if (HandleKey(event->key(), event->modifiers())) return;
  ReportingChildWindow::keyPressEvent(event);
}

// ---------------- fonts and layout ----------------

void CDlgQTC::ApplyQtcFonts() {
  const QFont qtc = WindowFont(*links_.ini, "QTC", links_.scaleY);
  for (QWidget* w : {static_cast<QWidget*>(list_), static_cast<QWidget*>(next_), static_cast<QWidget*>(count_)})
    w->setFont(qtc);
  // The companion: the status box's font at the QTC size, not scaled.
  QFont companion = status_->font();
  // Qt accepts pixel sizes above 0, so a stored 0 or less becomes 1.
  companion.setPixelSize(std::max(1, ReadIntSetting(*links_.ini, "Font", "SizeQTC")));
  for (QWidget* w : {static_cast<QWidget*>(status_), static_cast<QWidget*>(countLabel_),
                     static_cast<QWidget*>(nextLabel_)})
    w->setFont(companion);
  update();
}

void CDlgQTC::OnFontButton() {
  if (links_.fontChooser)
    if (const FontFamilyRow* row = FontFamilyOf("QTC")) RunFontCommand(*links_.ini, *links_.fontChooser, *row);
  ApplyQtcFonts();
}

void CDlgQTC::LayoutControls() {
  if (!laidOut_) return;
  const int w = width(), h = height();
  const std::pair<QWidget*, DesignRect> design[] = {
      {countLabel_, {10, 10, 82, 25}},    {count_, {10, 87, 125, 25}},       {resendNumber_, {10, 158, 246, 25}},
      {resendTime_, {27, 68, 156, 42}},   {resendCall_, {27, 158, 246, 42}}, {status_, {50, 10, 246, 71}},
      {next_, {73, 60, 246, 96}},         {nextLabel_, {77, 10, 58, 94}},    {list_, {99, 10, 246, -5}},
      {send_, {-26, 10, 98, -2}},         {back_, {-26, 107, 195, -2}},      {font_, {-26, 212, 246, -2}},
  };
  for (const auto& [control, d] : design) control->setGeometry(Scaled(d, w, h));
  // A minimised window's size is not stored, so the next opening gets the last normal one.
  if (!isMinimized()) {
    WriteIntSetting(*links_.ini, "Settings", "QTCwsizex", w);
    WriteIntSetting(*links_.ini, "Settings", "QTCwsizey", h);
  }
}

void CDlgQTC::resizeEvent(QResizeEvent* event) {
  ReportingChildWindow::resizeEvent(event);
  LayoutControls();
}

}  // namespace qbx

/*
 * Builds the console window, passes clicks, edits and keys to So2rConsole and paints the console's
 * answers back into the widgets. Colours, fonts, pickers and other outside services come through
 * So2rWindowLinks, whose functions may be empty and are tested before use. Keys typed in a child
 * widget pass through eventFilter to HandleKey before the widget sees them. The constructor
 * creates the controls, lays them out, registers the window with the console and only then opens
 * it and shows its state. ReportDestroyed undoes this once, stopping the timers before it closes
 * the console's side.
 */
#include "station/ui/DlgSo2r.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QResizeEvent>

#include "platform/Cp932.h"
#include "platform/ui/QtConvert.h"

namespace qbx {
namespace {

// The id is the key in controls_ and the number in the object name; the rectangle is in design
// pixels, before scaling.
struct DesignRect {
  int id, x, y, w, h;
};

// The controls on the design client of 440 × 248.
constexpr DesignRect kDesign[] = {
    {1633, 8, 8, 200, 44},
    {1636, 8, 58, 70, 22},   {1637, 8, 82, 70, 22},   {1638, 8, 106, 70, 22},  {1639, 8, 130, 70, 22},
    {1694, 82, 60, 126, 20}, {1695, 82, 84, 126, 20}, {1696, 82, 108, 126, 20}, {1697, 82, 132, 126, 20},
    {1681, 216, 4, 216, 100},
    {1640, 224, 22, 200, 22},
    {1642, 224, 48, 64, 22}, {1643, 292, 48, 64, 22}, {1644, 360, 48, 64, 22},
    {1641, 224, 74, 200, 22},
    {1682, 216, 106, 216, 46},
    {1960, 224, 122, 40, 22}, {1153, 264, 122, 16, 22}, {1683, 282, 124, 16, 18},
    {1901, 300, 122, 30, 22}, {1154, 330, 122, 16, 22}, {1684, 348, 124, 16, 18}, {1902, 366, 122, 62, 22},
    {1679, 8, 156, 424, 86},
    {1680, 16, 174, 30, 22}, {1645, 48, 172, 150, 28}, {1647, 202, 172, 70, 28}, {1648, 276, 172, 60, 28},
    {1646, 16, 206, 320, 28},
    {1605, 342, 172, 82, 62},
};

// Indexed by the SO2R mode, 0 to 3, in step with kModeTexts and the buttons.
const char* const kModeTips[4] = {
    "選択されたRigを聞く(SO1R)", "CQ送出中は、非選択リグを聞く\n受信時は選択リグを聞く",
    "CQ送出中は、非選択リグを聞く\nRig1, Rig2交互にCQ送出", "CQ送出中は、非選択リグを聞く\n受信時はRig1,Rig2をステレオで聞く"};
const char* const kModeTexts[4] = {"SO1R", "Rx: TX rig", "CQ Rig1/Rig2", "Rx: stereo"};

}  // namespace

// Enters the widget under its id, by which Layout() and Control() find it. An id missing from
// kDesign gets no geometry from Layout(). The map does not own the widget; its Qt parent does. The
// concrete type is returned so that the caller can keep a typed pointer.
template <typename W>
W* CDlgSO2R::Add(int id, W* widget) {
  widget->setObjectName(QStringLiteral("ctl%1").arg(id));
  controls_[id] = widget;
  return widget;
}

CDlgSO2R::CDlgSO2R(ChildWindows* windows, So2rConsole& console, So2rWindowLinks links,
                   const ChildWindowRequest& request, bool autoSelect, int clientWidth, int clientHeight)
    : ReportingChildWindow(nullptr, Qt::Tool), windows_(windows), console_(console), links_(std::move(links)) {
  setObjectName(QStringLiteral("dlg300"));
  setWindowTitle(QStringLiteral("SO2R Console"));
  txRig_ = Add(1633, new QPushButton(this));
  txRig_->setToolTip(U("Rig切替"));
  for (int i = 0; i < 4; ++i) {
    // Buttons 1636 to 1639 and labels 1694 to 1697 run in step with modes 0 to 3.
    modes_[static_cast<std::size_t>(i)] = Add(1636 + i, new QPushButton(U("モード") + QString::number(i), this));
    modes_[static_cast<std::size_t>(i)]->setToolTip(U(kModeTips[i]));
    Add(1694 + i, new QLabel(U(kModeTexts[i]), this));
  }
  phoneGroup_ = Add(1681, new QGroupBox(U("Headphone選択"), this));
  side_ = Add(1640, new QLineEdit(this));
  side_->setReadOnly(true);
  const char* phoneTexts[3] = {"Rig1", "Rig2", "ステレオ"};
  const char* phoneTips[3] = {"Rig1を聞く", "Rig2を聞く", "Rig1とRig2を左右で聞く"};
  for (int i = 0; i < 3; ++i) {
    phones_[static_cast<std::size_t>(i)] = Add(1642 + i, new QPushButton(U(phoneTexts[i]), this));
    phones_[static_cast<std::size_t>(i)]->setToolTip(U(phoneTips[i]));
  }
  mix_ = Add(1641, new QPushButton(U("左右Mix"), this));
  mix_->setToolTip(U("左右の音をMixingする"));
  Add(1682, new QGroupBox(U("CQ繰返し"), this));
  interval_ = Add(1960, new QLineEdit(this));
  count_ = Add(1901, new QLineEdit(this));
  countdown_ = Add(1902, new QLineEdit(this));
  countdown_->setReadOnly(true);
  for (auto [id, text] : {std::pair{1683, "秒"}, std::pair{1684, "回"}}) Add(id, new QLabel(U(text), this));
  // Id 1153 steps the interval and 1154 the count; each is a bare widget holding two arrow buttons
  // that Layout() sizes.
  for (int id : {1153, 1154}) {
    auto* spin = Add(id, new QWidget(this));
    auto* up = new QToolButton(spin);
    up->setObjectName(QStringLiteral("up"));
    up->setArrowType(Qt::UpArrow);
    auto* down = new QToolButton(spin);
    down->setObjectName(QStringLiteral("down"));
    down->setArrowType(Qt::DownArrow);
    // A spin's delta below 1 counts up.
    connect(up, &QToolButton::clicked, this, [this, id] { id == 1153 ? console_.SpinInterval(-1) : console_.SpinCount(-1); });
    connect(down, &QToolButton::clicked, this, [this, id] { id == 1153 ? console_.SpinInterval(1) : console_.SpinCount(1); });
  }
  Add(1679, new QGroupBox(QStringLiteral("Sub Band Dupe Check"), this));
  callLabel_ = Add(1680, new QLabel(QStringLiteral("Call"), this));
  callLabel_->setToolTip(U("Callを入力してSub bandのDupe check"));
  call_ = Add(1645, new QLineEdit(this));
  band_ = Add(1647, new QLineEdit(this));
  band_->setToolTip(U("Sub bandのバンド選択"));
  mode_ = Add(1648, new QLineEdit(this));
  mode_->setToolTip(U("Sub bandのモード選択"));
  for (QLineEdit* e : {band_, mode_}) e->installEventFilter(this);
  result_ = Add(1646, new QLineEdit(this));
  result_->setReadOnly(true);
  auto* handOver = Add(1605, new QPushButton(U("ﾒｲﾝへ転送\n(Ctrl+Enter)"), this));
  handOver->setToolTip(U("Callをメイン画面のCallへ転送"));
  // This reaches the children that exist by now, including the arrow buttons; a widget added later
  // would need the filter installed separately for its keys to reach HandleKey.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  // The push buttons take no focus, so a click leaves the cursor in the box where the operator was
  // typing.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setFocusPolicy(Qt::NoFocus);

  connect(txRig_, &QPushButton::clicked, this, [this] { console_.ClickTxRig(); });
  for (int i = 0; i < 4; ++i)
    connect(modes_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { console_.ClickMode(i); });
  // The console numbers the headphone choices from 1, so the button at index 0 sends 1 and the
  // stereo button sends 3.
  for (int i = 0; i < 3; ++i)
    connect(phones_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { console_.ClickHeadphone(i + 1); });
  connect(mix_, &QPushButton::clicked, this, [this] { console_.ClickMix(); });
  connect(handOver, &QPushButton::clicked, this, [this] { console_.TransferCallToMain(); });
  // textEdited fires for typing but not for setText, so writing the text back does not call this
  // again. The console may alter what was typed; the box is rewritten only when it differs,
  // because setText moves the cursor to the end.
  connect(call_, &QLineEdit::textEdited, this, [this](const QString& text) {
    console_.EditCall(ToCp932(text));
    const std::string now = console_.Call();
    if (FromCp932(now) != text) call_->setText(FromCp932(now));
    if (links_.fillPartial) links_.fillPartial(now);
  });
  // The count is applied at each keystroke. An emptied box is left empty, so the operator can
  // delete the old number before typing a new one.
  connect(count_, &QLineEdit::textEdited, this, [this](const QString& text) {
    const std::string shown = console_.ApplyCqCount(ToCp932(text));
    if (!shown.empty() && !text.isEmpty()) count_->setText(FromCp932(shown));
  });
  // This serves the loss of focus. Enter is taken by the event filter before the box sees it, and
  // HandleKey calls TakeCqEdits itself.
  connect(interval_, &QLineEdit::editingFinished, this, [this] { TakeCqEdits(); });

  // Timer 0: the blink of the TX-rig button; timer 39: the countdown.
  connect(&blink_, &QTimer::timeout, this, [this] {
    // The timer runs on while nothing is sent; its ticks just do nothing then.
    if (!console_.Transmitting()) return;
    console_.Blink();
    ShowAll();
  });
  blink_.start(301);
  connect(&tick_, &QTimer::timeout, this, [this] {
    const QString text = FromCp932(links_.countdown ? links_.countdown() : std::string());
    // The box is polled ten times a second and written only when the text has changed.
    if (countdown_->text() != text) countdown_->setText(text);
  });
  tick_.start(100);

  // A width or height of 0 or less falls back to the design size, each on its own.
  resize(clientWidth > 0 ? clientWidth : kSo2rDesignWidth, clientHeight > 0 ? clientHeight : kSo2rDesignHeight);
  // Until this is set Layout() returns at once, so no resize can lay out a half-built window.
  // Layout() is called directly because a hidden widget gets its resize event only when shown.
  laidOut_ = true;
  Layout();
  // The console has to know its window before Open() runs, so that anything it shows while opening
  // has a target.
  console_.SetWindow(this);
  const std::string warning = console_.Open(request.band, request.mode, autoSelect);
  ShowCqRepeat();
  ShowAll();
  if (!warning.empty() && links_.warn) {
    // After the window is up, from the event loop.
    QTimer::singleShot(0, this, [this, warning] { links_.warn(warning); });
  }
}

CDlgSO2R::~CDlgSO2R() { ReportDestroyed(); }

// Called from closeEvent and from the destructor, with reported_ letting only the first through.
// The timers stop first, so no tick reaches the console after Close().
void CDlgSO2R::ReportDestroyed() {
  if (reported_) return;
  reported_ = true;
  blink_.stop();
  tick_.stop();
  console_.Close(this);
  if (windows_) windows_->OnChildWindowDestroyed(ChildWindowId::kSo2r, 0, WindowRectOf(this), isMinimized());
}

void CDlgSO2R::closeEvent(QCloseEvent* event) {
  if (windows_) windows_->OnChildWindowClosed(ChildWindowId::kSo2r, 0);
  event->accept();
  ReportDestroyed();
}

// Gives null for an unknown id, which Layout() relies on to skip missing controls.
QWidget* CDlgSO2R::Control(int id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}

// White stands in when no colour link is set.
std::uint32_t CDlgSO2R::Colour(So2rColour which) const {
  return links_.colour ? links_.colour(static_cast<int>(which)) : 0xFFFFFFu;
}

// Replaces the widget's whole style sheet, so both colours have to be given each time.
void CDlgSO2R::Paint(QWidget* w, std::uint32_t background, std::uint32_t text) {
  w->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                       .arg(QColorOfColorRef(background).name(), QColorOfColorRef(text).name()));
}

void CDlgSO2R::ShowAll() {
  // A nested call made while the widgets are being set is dropped. The flag is cleared only at the
  // end, so an early return added in between would stop all later refreshes.
  if (showing_) return;
  showing_ = true;
  constexpr std::uint32_t kWhite = 0xFFFFFFu, kRed = 0x0000FFu;
  txRig_->setText(FromCp932(console_.TxRigText()));
  const int rig = console_.TxRigColour();
  // The text turns red in one blink phase while transmitting and is white otherwise; red is the
  // low byte, hence 0x0000FF.
  const std::uint32_t textColour = console_.Transmitting() && console_.BlinkPhase() ? kRed : kWhite;
  if (rig == 1 || rig == 2) {
    Paint(txRig_, Colour(rig == 1 ? So2rColour::kRig1 : So2rColour::kRig2), textColour);
  } else {
    txRig_->setStyleSheet(QString());
  }
  // A negative mode is shown as mode 0, so one button is marked in that case too.
  const int mode = console_.So2rMode() < 0 ? 0 : console_.So2rMode();
  for (int i = 0; i < 4; ++i) {
    QPushButton* b = modes_[static_cast<std::size_t>(i)];
    if (i == mode) {
      b->setStyleSheet(QStringLiteral("background-color: %1;").arg(QColorOfColorRef(Colour(So2rColour::kBtnSel)).name()));
    } else {
      b->setStyleSheet(QString());
    }
  }
  side_->setText(FromCp932(console_.HeadphoneSideText()));
  const int side = console_.HeadphoneSide();
  // The side counts from 0, unlike the button numbers sent by ClickHeadphone: 0 is rig 1, 1 is rig
  // 2 and anything else takes the stereo colour.
  Paint(side_, Colour(side == 0 ? So2rColour::kRig1 : side == 1 ? So2rColour::kRig2 : So2rColour::kStereo), kWhite);
  const bool port = console_.HeadphonePort();
  // Without a headphone port the group, the side box and the three buttons are greyed; the mix
  // button follows its own condition below.
  for (QWidget* w : {static_cast<QWidget*>(phoneGroup_), static_cast<QWidget*>(side_)}) w->setEnabled(port);
  for (QPushButton* b : phones_) b->setEnabled(port);
  mix_->setText(FromCp932(console_.MixButtonText()));
  mix_->setEnabled(console_.MixButtonEnabled());
  if (console_.MixOn()) {
    Paint(mix_, Colour(So2rColour::kBtnSel), kWhite);
  } else {
    mix_->setStyleSheet(QString());
  }
  // Without a text link the bare number is shown.
  band_->setText(FromCp932(links_.bandText ? links_.bandText(console_.Band()) : std::to_string(console_.Band())));
  mode_->setText(FromCp932(links_.modeText ? links_.modeText(console_.Mode()) : std::to_string(console_.Mode())));
  ShowCheck();
  RepaintRunLabel();
  showing_ = false;
}

void CDlgSO2R::ShowCheck() {
  const QString call = FromCp932(console_.Call());
  // An unchanged call is not written again, which keeps the cursor in place while the operator
  // types.
  if (call_->text() != call) call_->setText(call);
  result_->setText(FromCp932(console_.Result()));
  if (console_.DupeFlag()) {
    result_->setStyleSheet(QStringLiteral("background-color: %1;").arg(QColorOfColorRef(Colour(So2rColour::kDupe)).name()));
  } else {
    result_->setStyleSheet(QString());
  }
  call_->setStyleSheet(QStringLiteral("background-color: %1;").arg(QColorOfColorRef(Colour(So2rColour::kCallBox)).name()));
}

void CDlgSO2R::ShowCqRepeat() {
  count_->setText(FromCp932(console_.CountText()));
  interval_->setText(FromCp932(console_.IntervalText()));
}

void CDlgSO2R::RepaintRunLabel() {
  const bool green = links_.runModeCw && links_.runModeCw();
  callLabel_->setStyleSheet(green ? QStringLiteral("color: rgb(0, 250, 0);") : QString());
}

void CDlgSO2R::FocusCall() {
  // The window is activated first, as keyboard input goes to the active window; end(false) then
  // puts the cursor behind the text without selecting it, so typing appends.
  activateWindow();
  call_->setFocus();
  call_->end(false);
}

// Hands both CQ boxes to the console and shows its version of each. An empty answer leaves the box
// as typed.
void CDlgSO2R::TakeCqEdits() {
  const std::string count = console_.ApplyCqCount(ToCp932(count_->text()));
  if (!count.empty()) count_->setText(FromCp932(count));
  const std::string interval = console_.ApplyCqInterval(ToCp932(interval_->text()));
  if (!interval.empty()) interval_->setText(FromCp932(interval));
}

// The width scales in both directions, the height only when the window is lower than the design.
// At 660 by 300 the first button (8, 8, 200, 44) goes to x = 12, y = 60 with size 300 by 44, as sx
// is 1.5 and extra is 52. At height 124 sy is 0.5, giving y = 4 and a height of 22.
void CDlgSO2R::Layout() {
  if (!laidOut_) return;
  const int cw = width(), ch = height();
  const double sx = cw / static_cast<double>(kSo2rDesignWidth);
  const double sy = ch / static_cast<double>(kSo2rDesignHeight);
  const int extra = ch - kSo2rDesignHeight;
  for (const DesignRect& d : kDesign) {
    QWidget* w = Control(d.id);
    if (!w) continue;
    const int x = static_cast<int>(d.x * sx), wd = static_cast<int>(d.w * sx);
    int y = d.y, h = d.h;
    if (ch < kSo2rDesignHeight) {
      y = static_cast<int>(d.y * sy);
      h = static_cast<int>(d.h * sy);
    } else {
      y = d.y + extra;  // taller: the controls keep their heights and move down
    }
    w->setGeometry(x, y, std::max(1, wd), std::max(1, h));
    if (d.id == 1153 || d.id == 1154) {
      auto* up = w->findChild<QToolButton*>(QStringLiteral("up"));
      auto* down = w->findChild<QToolButton*>(QStringLiteral("down"));
      if (up) up->setGeometry(0, 0, w->width(), w->height() / 2);
      // The lower arrow takes the odd pixel: a height of 21 splits into 10 and 11.
      if (down) down->setGeometry(0, w->height() / 2, w->width(), w->height() - w->height() / 2);
    }
  }
  // The fonts are fetched again on each layout, so a changed font shows after the next resize.
  if (links_.dispFont) {
    const QFont f = links_.dispFont();
    for (QLineEdit* e : {call_, band_, mode_}) e->setFont(f);
  }
  if (links_.dupeFont) result_->setFont(links_.dupeFont());
  // A minimized window's size is not stored, which keeps the last usable size for the next
  // opening.
  if (!isMinimized() && links_.storeClientSize) links_.storeClientSize(cw, ch);
}

void CDlgSO2R::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Layout();
}

// True means the key is used up and the focused widget never sees it; false lets it go on as
// normal input.
bool CDlgSO2R::HandleKey(int key, Qt::KeyboardModifiers modifiers) {
  const bool ctrl = modifiers & Qt::ControlModifier;
  const bool alt = modifiers & Qt::AltModifier;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Ctrl is tested before Alt, so Enter with both hands the call over.
      if (ctrl) {
        console_.TransferCallToMain();
      } else if (alt) {
        console_.CheckAndCopyToMain();
      } else {
        // Plain Enter first settles the CQ boxes, then puts the call chosen in the partial list
        // into the console, so that the dupe check runs on the chosen call and not on the typed
        // fragment.
        TakeCqEdits();
        const std::string chosen = links_.selectedPartialCall ? links_.selectedPartialCall() : std::string();
        if (!chosen.empty()) console_.EditCall(chosen);
        console_.CheckSubDupe();
      }
      return true;
    case Qt::Key_Escape:
      console_.ClearCheck();
      if (links_.stopAllSending) links_.stopAllSending();
      return true;
    case Qt::Key_F3:
      console_.ClearCheck();
      return true;
    case Qt::Key_Muhenkan:
    case Qt::Key_Henkan: {
      // Each of the two keys clears the check only when the setting names it, 4 for Muhenkan and 5
      // for Henkan. Otherwise it passes on to the input box.
      const int cancel = links_.cancelKey ? links_.cancelKey() : 0;
      if ((key == Qt::Key_Muhenkan && cancel == 4) || (key == Qt::Key_Henkan && cancel == 5)) {
        console_.ClearCheck();
        return true;
      }
      return false;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (links_.partialRow) links_.partialRow(key == Qt::Key_Up ? -1 : 1);
      return true;
    case Qt::Key_R:
      // A plain R has to pass through, since it is a letter of the call being typed; the same
      // holds for T below.
      if (!ctrl) return false;
      // With rig control off Ctrl+R does nothing but is still used up.
      if (links_.rigControlOn && links_.rigControlOn() && links_.toggleRunMode) {
        links_.toggleRunMode();
        RepaintRunLabel();
      }
      return true;
    case Qt::Key_T:
      if (!ctrl) return false;
      if (links_.rigControlOn && links_.rigControlOn()) console_.ClickTxRig();
      return true;
    default:
      return false;
  }
}

bool CDlgSO2R::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (HandleKey(key->key(), key->modifiers())) return true;
  }
  if (event->type() == QEvent::FocusIn && (watched == band_ || watched == mode_)) {
    // The band and mode boxes open their pickers; the focus goes back to the call box first.
    const bool isBand = watched == band_;
    // The picker waits for the event loop so that the focus change can finish first. With the
    // focus moved to the call box, closing the picker does not bring it back to this box and open
    // the picker again. A negative result means cancelled and changes nothing.
    QTimer::singleShot(0, this, [this, isBand] {
      call_->setFocus();
      if (isBand && links_.pickBand) {
        const int band = links_.pickBand(this, console_.Band());
        if (band >= 0) console_.ShowBandMode(band, 0xFFFF);
      } else if (!isBand && links_.pickMode) {
        const int mode = links_.pickMode(this, console_.Mode());
        if (mode >= 0) console_.ShowBandMode(0xFFFF, mode);
      }
    });
    // The box still handles its own focus event; only the picker is added.
    return false;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace qbx

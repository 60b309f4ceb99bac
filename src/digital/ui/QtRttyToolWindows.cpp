/*
 * Builds the two small RTTY helper windows, a pad of four message buttons with an S&P box and a
 * list of five callsigns. Clicks and keys leave through the optional callbacks in actions_, while
 * captions, colours and sizes are read again from the IniStore when they are needed. Both
 * constructors create the controls, place and size the window, and only then set ready_, because
 * the resize and move handlers lay out and store only while it is set. Later resizes and moves
 * write the size and place back under the window's prefix.
 */
#include "digital/ui/QtRttyWindows.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>

#include "digital/DigitalComponent.h"
#include "digital/RttySettings.h"
#include "digital/RttyWindowLayout.h"
#include "digital/ui/QtRttyWindowFont.h"
#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "windows/ChildWindows.h"
#include "windows/ui/ChildWindowQt.h"
#include "windows/ui/WindowPlacementQt.h"
#include "digital/ui/QtRttyShortHands.h"

namespace qbx {

namespace {

using rtty_ui::Q;

using rtty_ui::Call;

// The 4-button window and the Now-Call list share their keys (Enter swallowed, Esc stops the
// transmitter, F10 sends message 6) and store their size and place under their own prefix.
bool HandleToolWindowKey(QKeyEvent* e, const RttyWindowActions& actions) {
  // True means consumed, and the callers pass only a false result on to QWidget. F10 is consumed
  // even when no sendMessage callback is set.
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return true;
    case Qt::Key_Escape: Call(actions.stopTx); return true;
    case Qt::Key_F10:
      if (actions.sendMessage) actions.sendMessage(6);
      return true;
    default: return false;
  }
}

// A minimised window is skipped, so the last normal size stays stored.
void StoreToolWindowSize(IniStore& ini, const QWidget& w, const std::string& prefix) {
  if (w.isMinimized()) return;
  ini.WriteInt("Settings", prefix + "sizex", w.width());
  ini.WriteInt("Settings", prefix + "sizey", w.height());
}

// Moves that arrive while the window is hidden must not replace the stored place either, hence the
// visibility test.
void StoreToolWindowPlace(IniStore& ini, const QWidget& w, const std::string& prefix) {
  if (!w.isMinimized() && w.isVisible()) WriteChildWindowRect(ini, prefix, WindowRectOf(&w), true);
}

}  // namespace

// ------------------------------------------------------------------ the 4-button window

DlgRTTYbtn::DlgRTTYbtn(IniStore& ini, RttyWindowActions& actions, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), ini_(ini), actions_(actions) {
  // Without a focus policy a click does not pull the keyboard focus onto a button. Left and right
  // clicks meet in Click, told apart by the flag.
  for (int i = 0; i < 4; ++i) {
    auto* b = new RttyPushButton(this);
    b->setFocusPolicy(Qt::NoFocus);
    buttons_[static_cast<std::size_t>(i)] = b;
    connect(b, &QPushButton::clicked, this, [this, i] { Click(i, false); });
    b->onRight = [this, i] { Click(i, true); };
  }
  spBox_ = new QCheckBox("S&&P", this);
  spBox_->setFocusPolicy(Qt::NoFocus);
  // QCheckBox emits clicked for user action only, so the setChecked call inside SetSpMode does not
  // come back here.
  connect(spBox_, &QCheckBox::clicked, this, [this](bool checked) {
    if (!checked) Call(actions_.clearWorkedBefore);
    SetSpMode(checked ? 1 : 0);
    Call(actions_.refocus);
  });
  settings_ = new QPushButton("S", this);
  settings_->setFocusPolicy(Qt::NoFocus);
  settings_->setToolTip(U("設定"));
  connect(settings_, &QPushButton::clicked, this, [this] { OnSettings(); });
  const WinRect stored = ReadChildWindowRect(ini_, "RYbt", {10, 10, 75, 154}, true);
  const RttySettings settings = LoadRttySettings(ini_);
  PlaceChildWindow(this, stored, true, settings.windowAutoFit == 1);
  // Qt wants 0.0 to 1.0, so a stored 204 gives 0.8. The floating-point divisor keeps this from
  // becoming an integer division.
  setWindowOpacity(settings.buttonOpacity / 255.0);
  setMinimumSize(1, 30);
  QFont f = RttyWindowFont(ini_, "RY4Button");
  for (auto* b : buttons_) b->setFont(f);
  spBox_->setFont(f);
  // Has to follow PlaceChildWindow, so that the size from the settings wins over that of the
  // stored rectangle.
  resize(settings.buttonsWidth, settings.buttonsHeight);
  SetSpMode(1);
  // The resize above was ignored while ready_ was unset, so the first layout is asked for
  // explicitly.
  ready_ = true;
  Relayout();
  show();
}

// Clearing ready_ first stops the handlers from laying out or storing during teardown; the final
// place is then written directly.
DlgRTTYbtn::~DlgRTTYbtn() {
  ready_ = false;
  if (!isMinimized() && isVisible()) WriteChildWindowRect(ini_, "RYbt", WindowRectOf(this), true);
}

// Anything but 1 counts as 0. Captions, tips and the title are rebuilt on each call, so calling it
// with the current sp_ refreshes the faces after a settings change.
void DlgRTTYbtn::SetSpMode(int sp) {
  sp_ = sp == 1 ? 1 : 0;
  spBox_->setChecked(sp_ == 1);
  const RttySettings settings = LoadRttySettings(ini_);
  const RttyButtonFaces f = RttyButtonFacesOf(ini_, sp_, settings.qtcOption);
  setWindowTitle(Q(f.title));
  for (int i = 0; i < 4; ++i) {
    buttons_[static_cast<std::size_t>(i)]->setText(Q(f.captions[static_cast<std::size_t>(i)]));
    if (settings.buttonTooltip == 1) buttons_[static_cast<std::size_t>(i)]->setToolTip(Q(f.tips[static_cast<std::size_t>(i)]));
    else buttons_[static_cast<std::size_t>(i)]->setToolTip({});
  }
  topGreen_ = f.topGreen;
  // Starting from the application palette removes an earlier green when the new faces do not ask
  // for it.
  QPalette pal = QApplication::palette();
  if (topGreen_) pal.setColor(QPalette::Button, QColor(0, 250, 0));
  buttons_[0]->setAutoFillBackground(topGreen_);
  buttons_[0]->setPalette(pal);
}

// RttyPadClick picks the action from the button, the click side, the S&P mode, the QTC option and
// the current entry box, and the switch only carries it out. A missing currentBox callback counts
// as box 0.
void DlgRTTYbtn::Click(int button, bool right) {
  const int qtc = LoadRttySettings(ini_).qtcOption;
  const int box = actions_.currentBox ? actions_.currentBox() : 0;
  using A = RttyPadAction;
  const A a = RttyPadClick(button, right, sp_, qtc, box);
  auto bt = [this](int n) {
    if (actions_.sendButtonText) actions_.sendButtonText(n);
  };
  switch (a) {
    case A::kSendBt1: bt(1); break;
    case A::kSendBt2: bt(2); break;
    case A::kSendBt3: bt(3); break;
    case A::kSendBt4: bt(4); break;
    case A::kSendBt5: bt(5); break;
    case A::kSendBt6: bt(6); break;
    case A::kSendBt8: bt(8); break;
    case A::kSequence:
      if (actions_.sequence) actions_.sequence(0, 0, "");
      break;
    case A::kSequenceQtc:
      if (actions_.sequence) actions_.sequence(1, 0, "");
      break;
    case A::kSendCallQ:
      if (actions_.sendMessage) actions_.sendMessage(11);
      break;
    case A::kSendNr:
      if (actions_.sendMessage) actions_.sendMessage(5);
      break;
    case A::kRegister:
      if (actions_.registerQso) actions_.registerQso(0);
      break;
    case A::kRegisterForced:
      if (actions_.registerQso) actions_.registerQso(1);
      break;
    case A::kCancel: Call(actions_.cancelEntry); break;
    case A::kStopTx: Call(actions_.stopTx); break;
    case A::kNone: break;
  }
  // Only left clicks on the first three buttons give the focus back here; the fourth button and
  // right clicks leave it alone.
  if (!right && button != 3) Call(actions_.refocus);
}

// The dialog edits the copy s, which is stored only when the dialog returns true. Opacity and
// faces are then taken from the settings just written, and the focus goes back in either case.
void DlgRTTYbtn::OnSettings() {
  RttyButtonSettings s = ReadRttyButtonSettings(ini_, LoadRttySettings(ini_).qtcOption);
  auto font = [this] {
    if (actions_.chooseFont) actions_.chooseFont("RY4Button");
  };
  if (RunRttyButtonSettingsDialog(s, this, nullptr, font)) {
    WriteRttyButtonSettings(ini_, s);
    setWindowOpacity(LoadRttySettings(ini_).buttonOpacity / 255.0);
    SetSpMode(sp_);
  }
  Call(actions_.refocus);
}

void DlgRTTYbtn::Relayout() {
  if (!ready_) return;
  const auto rects = LayoutRttyButtonWindow(width(), height());
  auto put = [&](QWidget* w, int id) {
    const WinRect& r = rects.at(id);
    w->setGeometry(r.left, r.top, r.Width(), r.Height());
  };
  // Relies on the four button ids following kRbTop without a gap.
  for (int i = 0; i < 4; ++i) put(buttons_[static_cast<std::size_t>(i)], kRbTop + i);
  put(spBox_, kRbSpBox);
  put(settings_, kRbSettings);
  StoreToolWindowSize(ini_, *this, "RYbt");
}

void DlgRTTYbtn::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Relayout();
}

void DlgRTTYbtn::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  // Without the ready_ test the placing done by the constructor would already be written back.
  if (ready_) StoreToolWindowPlace(ini_, *this, "RYbt");
}

void DlgRTTYbtn::keyPressEvent(QKeyEvent* e) {
  if (!HandleToolWindowKey(e, actions_)) QWidget::keyPressEvent(e);
}

// ------------------------------------------------------------------ the Now-Call list

DlgRTTYCallList::DlgRTTYCallList(IniStore& ini, DigitalComponent& digital, RttyWindowActions& actions, QWidget* parent)
    : QWidget(parent, Qt::Tool), ini_(ini), digital_(digital), actions_(actions) {
  setWindowTitle("Call List");
  for (int i = 0; i < 5; ++i) {
    auto* b = new RttyPushButton(this);
    b->setFocusPolicy(Qt::NoFocus);
    places_[static_cast<std::size_t>(i)] = b;
    // The index i is the place in the call list: a left click takes that call, a right click
    // removes it.
    connect(b, &QPushButton::clicked, this, [this, i] {
      if (actions_.takeListCall) actions_.takeListCall(i);
    });
    b->onRight = [this, i] {
      if (actions_.removeListCall) actions_.removeListCall(i);
    };
  }
  // Kept so that Recolor can return a button from the dupe colour to the usual one.
  normal_ = QApplication::palette().color(QPalette::ButtonText);
  const WinRect stored = ReadChildWindowRect(ini_, "RYCall", {10, 10, 151, 139}, true);
  const RttySettings settings = LoadRttySettings(ini_);
  PlaceChildWindow(this, stored, true, settings.windowAutoFit == 1);
  setMinimumSize(1, 30);
  resize(settings.callListWidth, settings.callListHeight);
  ready_ = true;
  Relayout();
  Recolor();
  show();
}

DlgRTTYCallList::~DlgRTTYCallList() {
  ready_ = false;
  if (!isMinimized() && isVisible()) WriteChildWindowRect(ini_, "RYCall", WindowRectOf(this), true);
}

// The buttons hold copies of the calls, so a change in the call list shows only after another call
// of this method. Marked places get the dupe colour, the others normal_.
void DlgRTTYCallList::Recolor() {
  const QColor dupe = QColorOfColorRef(LoadRttySettings(ini_).dupeColour);
  for (int i = 0; i < 5; ++i) {
    const NowCallList::Place& place = digital_.CallList().At(i);
    RttyPushButton* b = places_[static_cast<std::size_t>(i)];
    b->setText(Q(place.call));
    QPalette pal = b->palette();
    pal.setColor(QPalette::ButtonText, place.marked ? dupe : normal_);
    b->setPalette(pal);
  }
  update();
}

// Answers from the button's palette, so it gives the colour set by the last Recolor rather than
// the list's present state.
QColor DlgRTTYCallList::PlaceColour(int i) const {
  return places_[static_cast<std::size_t>(i)]->palette().color(QPalette::ButtonText);
}

void DlgRTTYCallList::Relayout() {
  if (!ready_) return;
  const auto rects = LayoutRttyCallList(width(), height());
  for (int i = 0; i < 5; ++i) {
    const WinRect& r = rects.at(kRcPlace1 + i);
    places_[static_cast<std::size_t>(i)]->setGeometry(r.left, r.top, r.Width(), r.Height());
  }
  QFont f = RttyWindowFont(ini_, "RYCall");
  // The first place's height sets the font size for all five. QFont needs a pixel size above zero,
  // hence the lower limit in a very flat window.
  f.setPixelSize(std::max(1, RttyCallListFontHeight(rects.at(kRcPlace1).Height())));
  for (auto* b : places_) b->setFont(f);
  StoreToolWindowSize(ini_, *this, "RYCall");
}

void DlgRTTYCallList::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Relayout();
}

void DlgRTTYCallList::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  if (ready_) StoreToolWindowPlace(ini_, *this, "RYCall");
}

void DlgRTTYCallList::keyPressEvent(QKeyEvent* e) {
  if (!HandleToolWindowKey(e, actions_)) QWidget::keyPressEvent(e);
}

}  // namespace qbx

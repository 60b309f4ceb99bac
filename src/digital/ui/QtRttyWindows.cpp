/*
 * Runs the RTTY terminal window and creates it and its companion windows through a factory.
 * Incoming text enters by AppendToPane, and FormatWordBeforeEnd then colours the word just
 * completed; clicks, keys and focus changes go out through the optional callbacks in actions_. The
 * KeySendTogether setting decides whether typed text is sent key by key or collected and sent in
 * one piece. The controls are kept by id in controls_, which joins the button table, the handlers
 * and the layout, so the constructor fills it before wiring and sets laidOut_ only near its end.
 */
#include "digital/ui/QtRttyWindows.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include "digital/DigitalComponent.h"
#include "digital/RttyTerminal.h"
#include "digital/RttyMessages.h"
#include "digital/RttySettings.h"
#include "digital/RttyWindowLayout.h"
#include "digital/RttyWords.h"
#include "digital/RyFile.h"
#include "digital/RyMessageFileCommands.h"
#include "digital/ui/QtRttyWindowFont.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "settings/appearance/FontFamilies.h"
#include "windows/ChildWindows.h"
#include "windows/ui/ChildWindowQt.h"
#include "windows/ui/WindowPlacementQt.h"
#include "digital/ui/QtRttyShortHands.h"

namespace qbx {

namespace {

using rtty_ui::Q;

using rtty_ui::Call;

// Sends a key of the RTTY windows' common table; true when it was one.
bool CommonRttyKey(QKeyEvent* e, RttyWindowActions& a) {
  // The form keys return the callback's own answer, so a refused key goes on to Qt. Function keys,
  // Esc and Insert count as handled even when no callback is set or the modifiers make them do
  // nothing.
  const bool ctrl = e->modifiers() & Qt::ControlModifier;
  const bool shift = e->modifiers() & Qt::ShiftModifier;
  auto send = [&](int sender) {
    if (a.sendMessage) a.sendMessage(sender);
    return true;
  };
  const bool alt = e->modifiers() & Qt::AltModifier;
  auto formKey = [&](RttyFormKey key) { return a.formKey && a.formKey(key); };
  switch (e->key()) {
    case Qt::Key_Tab:
      // Tab with a modifier is left to Qt.
      if (ctrl || alt || shift) return false;
      return formKey(RttyFormKey::kTab);
    case Qt::Key_Home: return formKey(RttyFormKey::kHome);
    case Qt::Key_yen:
    case Qt::Key_Backslash: return formKey(RttyFormKey::kYen);
    case Qt::Key_Muhenkan: return formKey(alt ? RttyFormKey::kAltNonConvert : RttyFormKey::kNonConvert);
    case Qt::Key_PageDown: return formKey(RttyFormKey::kPageDown);
    case Qt::Key_Slash:
      if (ctrl) return formKey(RttyFormKey::kCtrlSlash);
      return false;
    case Qt::Key_Escape: Call(a.stopTx); return true;
    case Qt::Key_F1:
      if (a.registerQso) a.registerQso(0);
      return true;
    case Qt::Key_F4:
    case Qt::Key_F5:
      // Ctrl calls cqRepeat and sends nothing here. Without Ctrl the repeat is ended first, and
      // message 1 then goes out once.
      if (ctrl) return Call(a.cqRepeat), true;
      Call(a.endCqRepeat);
      return send(1);
    case Qt::Key_F6: return send(2);
    case Qt::Key_F7: return send(3);
    case Qt::Key_F8: return send(4);
    case Qt::Key_F9: return send(5);
    case Qt::Key_F10: return send(6);
    case Qt::Key_F11:
      // Ctrl is tested first, so Ctrl+Shift+F11 still sends message 9, while Shift+F11 is
      // swallowed without sending. F12 works the same way with 10 and 8.
      if (ctrl) return send(9);
      if (!shift) return send(7);
      return true;
    case Qt::Key_F12:
      if (ctrl) return send(10);
      if (!shift) return send(8);
      return true;
    case Qt::Key_Insert:
      if (!ctrl && !shift) Call(a.takeCandidate);
      return true;
    default: return false;
  }
}

}  // namespace

// ------------------------------------------------------------------ the terminal

namespace {

// One row for each push button; the id is its key in controls_ and in the computed layout.
struct ButtonDef {
  int id;
  const char* caption;  // UTF-8
  const char* tip;      // UTF-8, "" for one set from the settings
};

// The captions of the ten message buttons are only starting values that SetCaptions replaces from
// the settings. Line breaks inside a caption stack its letters on a narrow button.
constexpr ButtonDef kButtons[] = {
    {kRtCq, "CQ", ""},         {kRtUr, "UR", ""},         {kRtDe, "DE", ""},
    {kRtB4, "B4", ""},         {kRtNr, "NR?", ""},        {kRtTu, "TU", ""},
    {kRtM1, "M1", ""},         {kRtM2, "M2", ""},         {kRtM3, "M3", ""},
    {kRtM4, "M4", ""},         {kRtStop, "Stop", "送信停止"},
    {kRtNq, "NQ", "No QTC"},   {kRtQtcRcv, "Q受", "QTC受信"}, {kRtQtcSend, "Q送", "QTC送信"},
    {kRtHome, "☆", ""},       {kRtRegister, "登録", "QSOデータ登録\r\n右クリック：強制登録"},
    {kRtCancel, "入力取消", "メイン画面のCallとMyRSTを消去"}, {kRtSettings, "設定", "設定値変更"},
    {kRtSerialMinus, "-1", "送信ナンバーを-1する\r\n右クリック：+1する"},
    {kRtCut1, "<", "Call先頭を1文字消去\r\n右クリック：戻す"},
    {kRtCut2, ">", "Call後ろを1文字消去\r\n右クリック：戻す"},
    {kRtCutRcvd, ">", "MyRST後ろを1文字消去\r\n右クリック：戻す"},
    {kRtCqRepeat, "CQ", "CQ 繰り返し"},
    {kRtClearRx, "C\nL\nR", "受信枠の文字を消す"},
    {kRtCopy, "C\nO\nP\nY", ""},
    {kRtPause, "P", "自動スクロール停止"},
    {kRtClearEcho, "C\nL\nR", "送信枠の文字を消す"},
    {kRtClearTyping, "C\nL\nR", "手動送信枠の文字を消す\r\n右クリック：一括/逐次送信切替"},
    {kRtSendTyped, "T", "メッセージを一括送信"},
};

// Sender numbers of the ten message buttons.
constexpr std::pair<int, int> kMessageButtons[] = {{kRtCq, 1}, {kRtUr, 2}, {kRtDe, 3}, {kRtB4, 4}, {kRtNr, 5},
                                                   {kRtTu, 6}, {kRtM1, 7}, {kRtM2, 8}, {kRtM3, 9}, {kRtM4, 10}};

}  // namespace

DlgMMTTY::DlgMMTTY(IniStore& ini, RttyWindowActions& actions) : QWidget(nullptr), ini_(ini), actions_(actions) {
  setWindowTitle("RTTY");
  // Closing must not delete the window, because its owner holds it by unique_ptr.
  setAttribute(Qt::WA_DeleteOnClose, false);
  // Wraps an action so that the focus is handed back after it has run.
  auto refocusAfter = [this](std::function<void()> f) {
    return [this, f] {
      if (f) f();
      Call(actions_.refocus);
    };
  };
  // Must run before any wiring, since Button(id) looks the buttons up in controls_ and gives null
  // for an id not yet entered.
  for (const ButtonDef& b : kButtons) {
    auto* button = new RttyPushButton(U(b.caption), this);
    button->setFocusPolicy(Qt::NoFocus);
    if (b.tip[0] != '\0') button->setToolTip(U(b.tip));
    controls_[b.id] = button;
  }
  // The init capture copies sender into the lambda, as structured bindings cannot be captured
  // directly before C++20.
  for (const auto& [id, sender] : kMessageButtons)
    connect(Button(id), &QPushButton::clicked, this, [this, sender = sender] {
      if (actions_.sendMessage) actions_.sendMessage(sender);
    });
  auto on = [this](int id, std::function<void()> f) { connect(Button(id), &QPushButton::clicked, this, std::move(f)); };
  // The cast holds because each button in controls_ was created as an RttyPushButton by the loop
  // above.
  auto right = [this](int id, std::function<void()> f) { static_cast<RttyPushButton*>(Button(id))->onRight = std::move(f); };
  on(kRtStop, [this] { Call(actions_.stopTx); });
  on(kRtRegister, [this] { if (actions_.registerQso) actions_.registerQso(0); });
  right(kRtRegister, [this] { if (actions_.registerQso) actions_.registerQso(1); });
  on(kRtCancel, [this] { Call(actions_.cancelEntry); });
  on(kRtSettings, [this] { Call(actions_.settings); });
  on(kRtSerialMinus, [this] { if (actions_.stepSentNumber) actions_.stepSentNumber(0); });
  right(kRtSerialMinus, [this] { if (actions_.stepSentNumber) actions_.stepSentNumber(1); });
  on(kRtHome, [this] { Call(actions_.homeBand); });
  // Sends the text only while the contest number is 164; otherwise the click does nothing.
  on(kRtNq, [this] {
    if (actions_.contest && actions_.contest() == 164 && actions_.sendText)
      actions_.sendText(LoadRttySettings(ini_).noQtc);
  });
  on(kRtQtcRcv, [this] { Call(actions_.openQtcReceive); });
  on(kRtQtcSend, [this] { Call(actions_.openQtcSend); });
  // Builds a handler for one entry box: front picks the end to cut at, and restore puts a
  // character back instead of removing one.
  auto cut = [this](int box, bool front, bool restore) {
    return [this, box, front, restore] {
      if (actions_.cutChar) actions_.cutChar(box, front, restore);
      Call(actions_.refocus);
    };
  };
  on(kRtCut1, cut(0, true, false));
  right(kRtCut1, cut(0, true, true));
  on(kRtCut2, cut(0, false, false));
  right(kRtCut2, cut(0, false, true));
  on(kRtCutRcvd, cut(1, false, false));
  right(kRtCutRcvd, cut(1, false, true));
  on(kRtCqRepeat, [this] { Call(actions_.cqRepeat); });
  // rx_, echo_ and typing_ do not exist yet at this point. The lambdas read them through this when
  // clicked, by which time they have been created.
  on(kRtClearRx, refocusAfter([this] { rx_->clear(); }));
  on(kRtClearEcho, refocusAfter([this] { echo_->clear(); }));
  on(kRtClearTyping, refocusAfter([this] { typing_->clear(); }));
  // Flips the setting between 0 and 1. The T button is usable only in the collecting mode, so its
  // state has to change along with the setting.
  right(kRtClearTyping, [this] {
    const int together = 1 - LoadRttySettings(ini_).keySendTogether;
    ini_.WriteInt("RTTY", "KeySendTogether", together);
    Button(kRtSendTyped)->setEnabled(together == 1);
  });
  on(kRtCopy, refocusAfter([this] { Call(actions_.copy); }));
  // Only asks for the change; paused_ and the button face follow when SetScrollPaused is called.
  on(kRtPause, refocusAfter([this] {
    if (actions_.setScrollPaused) actions_.setScrollPaused(!paused_);
  }));
  // Nothing is sent in key-by-key mode, where the text has already gone out, or from an empty box.
  // The \"$$\" is added after the cut to 1023, so a long text cannot lose it.
  on(kRtSendTyped, refocusAfter([this] {
    if (LoadRttySettings(ini_).keySendTogether != 1 || typing_->toPlainText().isEmpty()) return;
    const std::string text = CutCp932(ToCp932(typing_->toPlainText()), 1023) + "$$";
    if (actions_.sendText) actions_.sendText(text);
    typing_->clear();
  }));

  status_ = new QLineEdit(this);
  status_->setReadOnly(true);
  status_->setFocusPolicy(Qt::NoFocus);
  controls_[kRtStatus] = status_;
  // This order fixes the box numbers used by SetMirror, SetCurrentMirror and eventFilter: 0 call,
  // 1 received, 2 sent.
  const int mirrorIds[3] = {kRtCallMirror, kRtRcvdMirror, kRtSentMirror};
  for (int i = 0; i < 3; ++i) {
    mirrors_[static_cast<std::size_t>(i)] = new QLineEdit(this);
    mirrors_[static_cast<std::size_t>(i)]->setReadOnly(true);
    mirrors_[static_cast<std::size_t>(i)]->installEventFilter(this);
    controls_[mirrorIds[i]] = mirrors_[static_cast<std::size_t>(i)];
  }
  fontSpin_ = new QSpinBox(this);
  fontSpin_->setRange(6, 72);
  fontSpin_->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  fontSpin_->setToolTip(U("フォント拡大・縮小"));
  controls_[kRtFontSpin] = fontSpin_;
  rx_ = new RttyReceivePane(actions_, this);
  controls_[kRtRxPane] = rx_;
  echo_ = new QPlainTextEdit(this);
  echo_->setReadOnly(true);
  controls_[kRtEchoPane] = echo_;
  typing_ = new QPlainTextEdit(this);
  typing_->setToolTip(U("ここをクリックすると、キーボードで送信"));
  typing_->installEventFilter(this);
  controls_[kRtTypingBox] = typing_;
  auto* bar1 = new RttySplitterBar(this);
  // The drag distances add up over the window's life, and Relayout turns the sums into new pane
  // heights.
  bar1->released = [this](int dy) {
    offset1_ += dy;
    Relayout();
  };
  controls_[kRtBar1] = bar1;
  auto* bar2 = new RttySplitterBar(this);
  bar2->released = [this](int dy) {
    offset2_ += dy;
    Relayout();
  };
  controls_[kRtBar2] = bar2;

  // Needs the panes and mirrors created above, since it sets the font on each of them.
  ApplyFonts();
  // Set before the signal is connected, so that showing the stored size does not write it back or
  // start a layout.
  fontSpin_->setValue(LoadRttySettings(ini_).callFontSize);
  connect(fontSpin_, &QSpinBox::valueChanged, this, [this](int v) {
    ini_.WriteInt("RTTY", "CallFontSize", v);
    ApplyFonts();
    Relayout();
  });
  SetCaptions();

  const WinRect stored = ReadChildWindowRect(ini_, "mmtty", {0, 0, kRttyDesignWidth, kRttyDesignHeight}, true);
  const RttySettings settings = LoadRttySettings(ini_);
  PlaceChildWindow(this, stored, true, settings.windowAutoFit == 1);
  // The size settings override the size of the stored rectangle, so this follows PlaceChildWindow.
  resize(settings.terminalWidth, settings.terminalHeight);
  // Until now resize and move events were ignored, which kept the placing above from being stored;
  // hence the explicit Relayout.
  laidOut_ = true;
  Relayout();
  show();
}

DlgMMTTY::~DlgMMTTY() {
  laidOut_ = false;
  SavePlace();
}

// Gives null for an unknown id and also for a control that is not a push button, such as a pane or
// a mirror.
QPushButton* DlgMMTTY::Button(int id) const {
  const auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : qobject_cast<QPushButton*>(it->second);
}

// Skips a minimised or hidden window, so the last normal place stays stored.
void DlgMMTTY::SavePlace() {
  if (isMinimized() || !isVisible()) return;
  WriteChildWindowRect(ini_, "mmtty", WindowRectOf(this), true);
}

// Derives the fonts from the MMTTY family without its italic: the receive pane uses it as it is,
// the two sending panes may be reduced, and the mirrors take their own size.
void DlgMMTTY::ApplyFonts() {
  const RttySettings settings = LoadRttySettings(ini_);
  QFont pane = RttyWindowFont(ini_, "MMTTY");
  pane.setItalic(false);
  rx_->setFont(pane);
  QFont tx = pane;
  // Integer arithmetic: 20 pixels become 18, and 15 become 13. A font without a pixel size reports
  // -1 and is left as it is.
  if (settings.txFontReduce == 1 && pane.pixelSize() > 0) tx.setPixelSize(pane.pixelSize() * 9 / 10);
  echo_->setFont(tx);
  typing_->setFont(tx);
  QFont call = pane;
  call.setPixelSize(std::max(1, settings.callFontSize));
  for (QLineEdit* m : mirrors_) m->setFont(call);
}

// Reads captions and messages afresh, so it can be called again after a settings change. Each
// message button shows its message text as the tip.
void DlgMMTTY::SetCaptions() {
  const std::pair<int, RttyMessage> captions[] = {
      {kRtCq, RttyMessage::kCq}, {kRtUr, RttyMessage::kUr}, {kRtDe, RttyMessage::kMy}, {kRtB4, RttyMessage::kB4},
      {kRtTu, RttyMessage::kTu}, {kRtNr, RttyMessage::kNr}, {kRtM1, RttyMessage::kM1}, {kRtM2, RttyMessage::kM2},
      {kRtM3, RttyMessage::kM3}, {kRtM4, RttyMessage::kM4}};
  for (const auto& [id, message] : captions) {
    Button(id)->setText(Q(ReadRttyCaption(ini_, message)));
    std::string tip = ReadRttyMessage(ini_, message);
    if (id == kRtCq) tip += J("\r\nCQ時NET OFFにする事");
    Button(id)->setToolTip(Q(tip));
  }
  const RttySettings settings = LoadRttySettings(ini_);
  Button(kRtCopy)->setToolTip(settings.copyNotepad == 1 ? U("受信文字をクリップボードにコピーして、メモ帳を起動")
                                                                     : U("受信文字をクリップボードにコピーする"));
  Button(kRtHome)->setToolTip(U("%1の設定周波数に移る").arg(settings.homeBand));
  Button(kRtSendTyped)->setEnabled(settings.keySendTogether == 1);
}

// Computes the rectangles from the client size, the DPI, the call font size and the bar offsets,
// then moves the controls that have a matching id. Ids without a control are skipped, and negative
// widths or heights become 0.
void DlgMMTTY::Relayout() {
  if (!laidOut_) return;
  RttyLayoutInput in;
  in.clientWidth = width();
  in.clientHeight = height();
  in.dpiY = std::max(1, logicalDpiY());
  const RttySettings settings = LoadRttySettings(ini_);
  in.callFontSize = settings.callFontSize;
  in.offset1 = offset1_;
  in.offset2 = offset2_;
  in.rxTopDisp = settings.rxTopDisp == 1;
  for (const auto& [id, r] : LayoutRttyWindow(in)) {
    const auto it = controls_.find(id);
    if (it != controls_.end()) it->second->setGeometry(r.left, r.top, std::max(0, r.Width()), std::max(0, r.Height()));
  }
  QFont statusFont = RttyWindowFont(ini_, "MMTTY");
  // Uses the height the loop above has just given the status line, so it has to come after it.
  statusFont.setPixelSize(std::max(1, status_->height() - 2));
  status_->setFont(statusFont);
  if (!isMinimized()) {
    ini_.WriteInt("Settings", "MMTTYwsizex", width());
    ini_.WriteInt("Settings", "MMTTYwsizey", height());
  }
}

void DlgMMTTY::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Relayout();
}

void DlgMMTTY::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  if (laidOut_) SavePlace();
}

void DlgMMTTY::closeEvent(QCloseEvent* e) {
  // The callback is copied and the timer is tied to qApp, so the call does not depend on this
  // window still existing.
  e->ignore();
  // The view destroys the window: not from within its own event.
  QTimer::singleShot(0, qApp, [close = actions_.close] {
    if (close) close();
  });
}

// Key presses in the typing box go to HandleKey first, and a true result keeps them from the
// editor. In key-by-key mode gaining the focus starts the transmitter; losing it calls stopTx in
// both modes.
bool DlgMMTTY::eventFilter(QObject* watched, QEvent* e) {
  if (watched == typing_) {
    if (e->type() == QEvent::KeyPress) return HandleKey(static_cast<QKeyEvent*>(e), true);
    if (e->type() == QEvent::FocusIn && LoadRttySettings(ini_).keySendTogether == 0) Call(actions_.startTx);
    if (e->type() == QEvent::FocusOut) Call(actions_.stopTx);
    return false;
  }
  for (int i = 0; i < 3; ++i) {
    if (watched == mirrors_[static_cast<std::size_t>(i)] && e->type() == QEvent::FocusIn) {
      // A mirror passes its focus on to the entry box. The call waits for the event loop so that
      // the running focus change can finish; mirror 1 leads to box 1, mirrors 0 and 2 to box 0.
      QTimer::singleShot(0, this, [this, i] {
        if (actions_.focusBox) actions_.focusBox(i == 1 ? 1 : 0);
      });
      return false;
    }
  }
  return QWidget::eventFilter(watched, e);
}

// Tab reaches the window as a focus move from whichever control has the focus.
bool DlgMMTTY::focusNextPrevChild(bool next) {
  // Only forward moves are offered to the form; backward ones, and those it refuses, take Qt's
  // usual path.
  if (next && actions_.formKey && actions_.formKey(RttyFormKey::kTab)) return true;
  return QWidget::focusNextPrevChild(next);
}

void DlgMMTTY::keyPressEvent(QKeyEvent* e) {
  if (!HandleKey(e, false)) QWidget::keyPressEvent(e);
}

// Serves both the typing box and the window itself. A false result lets the receiver treat the key
// in its own way, which is how text gets into the box in the collecting mode.
bool DlgMMTTY::HandleKey(QKeyEvent* e, bool inTypingBox) {
  const bool together = LoadRttySettings(ini_).keySendTogether == 1;
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // Key by key, Enter adds a line break to the box and sends CR LF. Elsewhere, and in the
    // collecting mode, it is swallowed without effect.
    if (inTypingBox && !together) {
      typing_->moveCursor(QTextCursor::End);
      typing_->insertPlainText("\n");
      if (actions_.sendTyped) actions_.sendTyped("\r\n");
    }
    return true;
  }
  if (CommonRttyKey(e, actions_)) return true;
  const QString text = e->text();
  // A printable key is turned to upper case, added at the end of the box and sent at once, so
  // \"a\" appears and goes out as \"A\". Moving to the end first keeps the box in sending order
  // wherever the cursor stood.
  if (!together && !text.isEmpty() && text.at(0).isPrint() && !(e->modifiers() & Qt::ControlModifier)) {
    const QString upper = text.toUpper();
    typing_->moveCursor(QTextCursor::End);
    typing_->insertPlainText(upper);
    if (actions_.sendTyped) actions_.sendTyped(ToCp932(upper));
    return true;
  }
  return false;
}

std::size_t DlgMMTTY::PaneLength(RttyPane pane) const {
  const QTextDocument* d = pane == RttyPane::kRx ? rx_->document() : echo_->document();
  // Qt counts the closing paragraph separator as a character, so an empty document reports 1 and
  // gives length 0 here.
  return static_cast<std::size_t>(std::max(0, d->characterCount() - 1));
}

std::string DlgMMTTY::PaneText(RttyPane pane) const {
  return ToCp932(pane == RttyPane::kRx ? rx_->toPlainText() : echo_->toPlainText());
}

void DlgMMTTY::AppendToPane(RttyPane pane, const std::string& text) {
  // Kept for each pane between calls, because a CR and its LF may arrive in separate calls. The CR
  // breaks the line at once and the LF right after it is dropped, so \"A\\r\\nB\" shows one break;
  // an LF alone still breaks the line.
  bool& lastCr = pane == RttyPane::kRx ? rxLastCr_ : echoLastCr_;
  QString shown;
  for (const QChar c : Q(text)) {
    if (c == '\r') {
      shown += '\n';
      lastCr = true;
      continue;
    }
    if (c == '\n' && lastCr) {
      lastCr = false;
      continue;
    }
    lastCr = false;
    shown += c;
  }
  if (shown.isEmpty()) return;
  QTextDocument* doc = pane == RttyPane::kRx ? rx_->document() : echo_->document();
  QTextCursor c(doc);
  c.movePosition(QTextCursor::End);
  // An explicit format keeps the colours of a highlighted word from running on into the new text.
  QTextCharFormat plain;
  plain.setForeground(QColorOfColorRef(colours_.text));
  c.setCharFormat(plain);
  c.insertText(shown);
  QScrollBar* bar = pane == RttyPane::kRx ? rx_->verticalScrollBar() : echo_->verticalScrollBar();
  // The echo pane always follows its end, the receive pane only while scrolling is not paused.
  if (pane == RttyPane::kEcho || !paused_) bar->setValue(bar->maximum());
}

void DlgMMTTY::ClearPane(RttyPane pane) {
  if (pane == RttyPane::kRx) rx_->clear();
  else echo_->clear();
}

void DlgMMTTY::RemovePaneFront(RttyPane pane, std::size_t count) {
  QTextDocument* doc = pane == RttyPane::kRx ? rx_->document() : echo_->document();
  QTextCursor c(doc);
  c.setPosition(0);
  // The count is limited to the pane's length, so asking for 500 out of 300 characters empties the
  // pane.
  c.setPosition(static_cast<int>(std::min<std::size_t>(count, PaneLength(pane))), QTextCursor::KeepAnchor);
  c.removeSelectedText();
}

// Formats the word that stands just before the last character of the receive pane. With \"CQ JA1
// \" and length 3 the pane holds 7 characters, so end is 6, start is 3 and \"JA1\" is changed. A
// length of 0, or one reaching before the start of the text, changes nothing.
void DlgMMTTY::FormatWordBeforeEnd(std::size_t length, const RttyWordFormat& format) {
  const int end = static_cast<int>(PaneLength(RttyPane::kRx)) - 1;
  const int start = end - static_cast<int>(length);
  if (start < 0 || end <= start) return;
  QTextCursor c(rx_->document());
  c.setPosition(start);
  c.setPosition(end, QTextCursor::KeepAnchor);
  QTextCharFormat f;
  if (format.tall) {
    f.setForeground(QApplication::palette().color(QPalette::Text));
    f.setBackground(QColorOfColorRef(actions_.wordColour ? actions_.wordColour(static_cast<int>(RttyWordColour::kNewMulti)) : 0));
    QFont font = rx_->font();
    // Enlarges by a tenth, so 20 pixels become 22.
    if (font.pixelSize() > 0) font.setPixelSize(font.pixelSize() * 11 / 10);
    f.setFont(font);
  } else {
    f.setForeground(QColorOfColorRef(actions_.wordColour ? actions_.wordColour(static_cast<int>(format.colour)) : 0));
  }
  // Weight and underline must come after setFont, which would otherwise overwrite them with those
  // of the pane's font.
  f.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
  f.setFontUnderline(format.underline);
  c.mergeCharFormat(f);
}

void DlgMMTTY::SetMirror(int box, const std::string& text) {
  if (box < 0 || box > 2) return;
  mirrors_[static_cast<std::size_t>(box)]->setText(Q(text));
}

// Highlights one mirror and gives the others the button colour; a number outside 0 to 2 leaves
// none highlighted.
void DlgMMTTY::SetCurrentMirror(int box) {
  const QColor current = QColorOfColorRef(LoadRttySettings(ini_).currentBoxColour);
  for (int i = 0; i < 3; ++i) {
    QPalette pal = mirrors_[static_cast<std::size_t>(i)]->palette();
    pal.setColor(QPalette::Base, i == box ? current : palette().color(QPalette::Button));
    mirrors_[static_cast<std::size_t>(i)]->setPalette(pal);
  }
}

void DlgMMTTY::SetStatus(const std::string& text) { status_->setText(Q(text)); }
std::string DlgMMTTY::Status() const { return ToCp932(status_->text()); }
void DlgMMTTY::SetCqRepeatCaption(const std::string& text) { Button(kRtCqRepeat)->setText(Q(text)); }

void DlgMMTTY::EnableQtcButtons(bool enable) {
  for (const int id : {kRtNq, kRtQtcRcv, kRtQtcSend}) Button(id)->setEnabled(enable);
}

void DlgMMTTY::ApplyColours(const RttyWindowColours& colours) {
  // Kept because AppendToPane colours later text from it. Text already in the panes carries its
  // own foreground and does not change with the palette.
  colours_ = colours;
  const QColor back = colours.systemBackground ? QApplication::palette().color(QPalette::Base)
                                               : QColorOfColorRef(colours.background);
  for (QWidget* w : {static_cast<QWidget*>(rx_), static_cast<QWidget*>(echo_), static_cast<QWidget*>(typing_)}) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, back);
    pal.setColor(QPalette::Text, QColorOfColorRef(colours.text));
    w->setPalette(pal);
  }
}

// Carries out the pause and sets the button to show the opposite action. Ending a pause jumps to
// the newest text, which may have been added out of sight.
void DlgMMTTY::SetScrollPaused(bool paused) {
  paused_ = paused;
  Button(kRtPause)->setText(paused ? "||" : "P");
  Button(kRtPause)->setToolTip(paused ? U("自動スクロール開始") : U("自動スクロール停止"));
  if (!paused) rx_->verticalScrollBar()->setValue(rx_->verticalScrollBar()->maximum());
}

// The layout is redone as well because the call font size is one of its inputs.
void DlgMMTTY::ReloadSettings() {
  SetCaptions();
  ApplyFonts();
  Relayout();
}

// ------------------------------------------------------------------ the factory

QtRttyWindowFactory::QtRttyWindowFactory(IniStore& ini, DigitalComponent& digital, RttyWindowActions actions)
    : ini_(ini), digital_(digital), actions_(std::move(actions)) {}

std::unique_ptr<IRttyTerminalWindow> QtRttyWindowFactory::CreateTerminal() {
  auto w = std::make_unique<DlgMMTTY>(ini_, actions_);
  current_ = w.get();
  // A terminal opened again takes over the pause state held by terminal_.
  if (terminal_) w->SetScrollPaused(terminal_->ScrollPaused());
  return w;
}

// The cast gives null if the terminal is not a QWidget, and the new window then has no parent.
// With a parent, Qt would also delete it as a child, so the returned window must be destroyed
// before the terminal.
std::unique_ptr<IRttyButtonWindow> QtRttyWindowFactory::CreateButtonWindow(IRttyTerminalWindow& terminal) {
  return std::make_unique<DlgRTTYbtn>(ini_, actions_, dynamic_cast<QWidget*>(&terminal));
}

// The same ownership rule holds as for the button window: release it before the terminal that is
// its parent.
std::unique_ptr<IRttyCallListWindow> QtRttyWindowFactory::CreateCallList(IRttyTerminalWindow& terminal) {
  return std::make_unique<DlgRTTYCallList>(ini_, digital_, actions_, dynamic_cast<QWidget*>(&terminal));
}

// Uses the terminal created last as the dialog's parent, and lets the dialog open the font chooser
// for the terminal's own family.
bool QtRttyWindowFactory::RunSettingsDialog(RttySettingsForm& form, const FileCommandEnv& files) {
  return RunRttySettingsDialog(form, files, current_.data(), nullptr, [this] {
    if (actions_.chooseFont) actions_.chooseFont("MMTTY");
  });
}

}  // namespace qbx

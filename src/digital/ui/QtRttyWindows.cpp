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
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "settings/appearance/FontFamilies.h"
#include "windows/ChildWindows.h"
#include "windows/ui/ChildWindowQt.h"
#include "windows/ui/WindowPlacementQt.h"

namespace qbx {

namespace {

QString Q(std::string_view cp932) { return FromCp932(cp932); }
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// A window's font family as its [Font] keys give it (the size in pixels; none for a family
// without a size key).
QFont FamilyFont(const IniStore& ini, const char* family) {
  const FontFamilyRow* row = FontFamilyOf(family);
  if (row == nullptr) return QFont();
  const ChooserFont stored = ReadFontFamily(ini, *row);
  QFont f(Q(stored.face));
  if (stored.height > 0) f.setPixelSize(stored.height);
  f.setItalic(stored.italic != 0);
  f.setWeight(static_cast<QFont::Weight>(std::clamp(stored.weight, 100, 900)));
  return f;
}

void Call(const std::function<void()>& f) {
  if (f) f();
}

// The 4-button window and the Now-Call list share their keys (Enter swallowed, Esc stops the
// transmitter, F10 sends message 6) and store their size and place under their own prefix.
bool HandleToolWindowKey(QKeyEvent* e, const RttyWindowActions& actions) {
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

void StoreToolWindowSize(IniStore& ini, const QWidget& w, const std::string& prefix) {
  if (w.isMinimized()) return;
  ini.WriteInt("Settings", prefix + "sizex", w.width());
  ini.WriteInt("Settings", prefix + "sizey", w.height());
}

void StoreToolWindowPlace(IniStore& ini, const QWidget& w, const std::string& prefix) {
  if (!w.isMinimized() && w.isVisible()) WriteChildWindowRect(ini, prefix, WindowRectOf(&w), true);
}

// Sends a key of the RTTY windows' common table; true when it was one.
bool CommonRttyKey(QKeyEvent* e, RttyWindowActions& a) {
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
      if (ctrl) return Call(a.cqRepeat), true;
      Call(a.endCqRepeat);
      return send(1);
    case Qt::Key_F6: return send(2);
    case Qt::Key_F7: return send(3);
    case Qt::Key_F8: return send(4);
    case Qt::Key_F9: return send(5);
    case Qt::Key_F10: return send(6);
    case Qt::Key_F11:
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

// ------------------------------------------------------------------ small controls

void RttyPushButton::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton && onRight) {
    onRight();
    return;
  }
  QPushButton::mousePressEvent(e);
}

RttyReceivePane::RttyReceivePane(RttyWindowActions& actions, QWidget* parent) : QTextEdit(parent), actions_(actions) {
  setReadOnly(true);
  setUndoRedoEnabled(false);
  setLineWrapMode(QTextEdit::WidgetWidth);
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this](int action) {
    if (action == QAbstractSlider::SliderSingleStepSub || action == QAbstractSlider::SliderMove ||
        action == QAbstractSlider::SliderPageStepSub) {
      if (actions_.paneMessage) actions_.paneMessage(kRttyPaneScrolled);
    }
  });
}

void RttyReceivePane::mousePressEvent(QMouseEvent* e) {
  const QPoint pt = e->position().toPoint();
  switch (e->button()) {
    case Qt::LeftButton: {
      if (pt.x() <= 0 || pt.y() <= 0) return;
      const QTextCursor c = cursorForPosition(pt);
      const QString line = c.block().text();
      const std::string lineBytes = ToCp932(line.left(511));
      // The character just left of the click point.
      const long pos = c.positionInBlock() - 1;
      const QRect end = cursorRect(QTextCursor(document()->lastBlock()));
      const bool pastText = pt.y() > end.bottom() + 1;
      const std::string word = pastText ? std::string() : PickRttyWord(lineBytes, pos);
      if (actions_.picked) actions_.picked(word, lineBytes);
      return;  // the click does not move the caret
    }
    case Qt::RightButton: {
      if (pt.x() <= 0 || pt.y() <= 0) return;
      QTextCursor c = cursorForPosition(pt);
      const QString line = c.block().text();
      std::string bytes = ToCp932(line);
      const std::size_t index = static_cast<std::size_t>(std::max(0, c.positionInBlock()));
      const std::string before = bytes;
      if (!SwapLettersFiguresAt(bytes, index) || bytes == before) return;
      std::size_t first = 0;
      while (first < bytes.size() && bytes[first] == before[first]) ++first;
      std::size_t last = bytes.size();
      while (last > first && bytes[last - 1] == before[last - 1]) --last;
      QTextCursor r(document());
      r.setPosition(c.block().position() + static_cast<int>(first));
      r.setPosition(c.block().position() + static_cast<int>(last), QTextCursor::KeepAnchor);
      r.insertText(Q(std::string_view(bytes).substr(first, last - first)));
      return;
    }
    case Qt::MiddleButton:
      if (actions_.paneMessage) actions_.paneMessage(kRttyPaneMiddleClick);
      break;
    case Qt::BackButton:
      if (actions_.paneMessage) actions_.paneMessage(kRttyPaneXButton1);
      break;
    case Qt::ForwardButton:
      if (actions_.paneMessage) actions_.paneMessage(kRttyPaneXButton2);
      break;
    default: break;
  }
  QTextEdit::mousePressEvent(e);
}

void RttyReceivePane::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton) return;
  QTextEdit::mouseReleaseEvent(e);
}

RttySplitterBar::RttySplitterBar(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::HLine);
  setCursor(Qt::SizeVerCursor);
}

void RttySplitterBar::mouseReleaseEvent(QMouseEvent* e) {
  if (released) released(static_cast<int>(e->position().y()));
}

// ------------------------------------------------------------------ the terminal

namespace {

struct ButtonDef {
  int id;
  const char* caption;  // UTF-8
  const char* tip;      // UTF-8, "" for one set from the settings
};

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
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto refocusAfter = [this](std::function<void()> f) {
    return [this, f] {
      if (f) f();
      Call(actions_.refocus);
    };
  };
  for (const ButtonDef& b : kButtons) {
    auto* button = new RttyPushButton(U(b.caption), this);
    button->setFocusPolicy(Qt::NoFocus);
    if (b.tip[0] != '\0') button->setToolTip(U(b.tip));
    controls_[b.id] = button;
  }
  for (const auto& [id, sender] : kMessageButtons)
    connect(Button(id), &QPushButton::clicked, this, [this, sender = sender] {
      if (actions_.sendMessage) actions_.sendMessage(sender);
    });
  auto on = [this](int id, std::function<void()> f) { connect(Button(id), &QPushButton::clicked, this, std::move(f)); };
  auto right = [this](int id, std::function<void()> f) { static_cast<RttyPushButton*>(Button(id))->onRight = std::move(f); };
  on(kRtStop, [this] { Call(actions_.stopTx); });
  on(kRtRegister, [this] { if (actions_.registerQso) actions_.registerQso(0); });
  right(kRtRegister, [this] { if (actions_.registerQso) actions_.registerQso(1); });
  on(kRtCancel, [this] { Call(actions_.cancelEntry); });
  on(kRtSettings, [this] { Call(actions_.settings); });
  on(kRtSerialMinus, [this] { if (actions_.stepSentNumber) actions_.stepSentNumber(0); });
  right(kRtSerialMinus, [this] { if (actions_.stepSentNumber) actions_.stepSentNumber(1); });
  on(kRtHome, [this] { Call(actions_.homeBand); });
  on(kRtNq, [this] {
    if (actions_.contest && actions_.contest() == 164 && actions_.sendText)
      actions_.sendText(LoadRttySettings(ini_).noQtc);
  });
  on(kRtQtcRcv, [this] { Call(actions_.openQtcReceive); });
  on(kRtQtcSend, [this] { Call(actions_.openQtcSend); });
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
  on(kRtClearRx, refocusAfter([this] { rx_->clear(); }));
  on(kRtClearEcho, refocusAfter([this] { echo_->clear(); }));
  on(kRtClearTyping, refocusAfter([this] { typing_->clear(); }));
  right(kRtClearTyping, [this] {
    const int together = 1 - LoadRttySettings(ini_).keySendTogether;
    ini_.WriteInt("RTTY", "KeySendTogether", together);
    Button(kRtSendTyped)->setEnabled(together == 1);
  });
  on(kRtCopy, refocusAfter([this] { Call(actions_.copy); }));
  on(kRtPause, refocusAfter([this] {
    if (actions_.setScrollPaused) actions_.setScrollPaused(!paused_);
  }));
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

  ApplyFonts();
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
  resize(settings.terminalWidth, settings.terminalHeight);
  laidOut_ = true;
  Relayout();
  show();
}

DlgMMTTY::~DlgMMTTY() {
  laidOut_ = false;
  SavePlace();
}

QPushButton* DlgMMTTY::Button(int id) const {
  const auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : qobject_cast<QPushButton*>(it->second);
}

void DlgMMTTY::SavePlace() {
  if (isMinimized() || !isVisible()) return;
  WriteChildWindowRect(ini_, "mmtty", WindowRectOf(this), true);
}

void DlgMMTTY::ApplyFonts() {
  const RttySettings settings = LoadRttySettings(ini_);
  QFont pane = FamilyFont(ini_, "MMTTY");
  pane.setItalic(false);
  rx_->setFont(pane);
  QFont tx = pane;
  if (settings.txFontReduce == 1 && pane.pixelSize() > 0) tx.setPixelSize(pane.pixelSize() * 9 / 10);
  echo_->setFont(tx);
  typing_->setFont(tx);
  QFont call = pane;
  call.setPixelSize(std::max(1, settings.callFontSize));
  for (QLineEdit* m : mirrors_) m->setFont(call);
}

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
  QFont statusFont = FamilyFont(ini_, "MMTTY");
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
  e->ignore();
  // The view destroys the window: not from within its own event.
  QTimer::singleShot(0, qApp, [close = actions_.close] {
    if (close) close();
  });
}

bool DlgMMTTY::eventFilter(QObject* watched, QEvent* e) {
  if (watched == typing_) {
    if (e->type() == QEvent::KeyPress) return HandleKey(static_cast<QKeyEvent*>(e), true);
    if (e->type() == QEvent::FocusIn && LoadRttySettings(ini_).keySendTogether == 0) Call(actions_.startTx);
    if (e->type() == QEvent::FocusOut) Call(actions_.stopTx);
    return false;
  }
  for (int i = 0; i < 3; ++i) {
    if (watched == mirrors_[static_cast<std::size_t>(i)] && e->type() == QEvent::FocusIn) {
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
  if (next && actions_.formKey && actions_.formKey(RttyFormKey::kTab)) return true;
  return QWidget::focusNextPrevChild(next);
}

void DlgMMTTY::keyPressEvent(QKeyEvent* e) {
  if (!HandleKey(e, false)) QWidget::keyPressEvent(e);
}

bool DlgMMTTY::HandleKey(QKeyEvent* e, bool inTypingBox) {
  const bool together = LoadRttySettings(ini_).keySendTogether == 1;
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    if (inTypingBox && !together) {
      typing_->moveCursor(QTextCursor::End);
      typing_->insertPlainText("\n");
      if (actions_.sendTyped) actions_.sendTyped("\r\n");
    }
    return true;
  }
  if (CommonRttyKey(e, actions_)) return true;
  const QString text = e->text();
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
  return static_cast<std::size_t>(std::max(0, d->characterCount() - 1));
}

std::string DlgMMTTY::PaneText(RttyPane pane) const {
  return ToCp932(pane == RttyPane::kRx ? rx_->toPlainText() : echo_->toPlainText());
}

void DlgMMTTY::AppendToPane(RttyPane pane, const std::string& text) {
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
  QTextCharFormat plain;
  plain.setForeground(QColorOfColorRef(colours_.text));
  c.setCharFormat(plain);
  c.insertText(shown);
  QScrollBar* bar = pane == RttyPane::kRx ? rx_->verticalScrollBar() : echo_->verticalScrollBar();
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
  c.setPosition(static_cast<int>(std::min<std::size_t>(count, PaneLength(pane))), QTextCursor::KeepAnchor);
  c.removeSelectedText();
}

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
    if (font.pixelSize() > 0) font.setPixelSize(font.pixelSize() * 11 / 10);
    f.setFont(font);
  } else {
    f.setForeground(QColorOfColorRef(actions_.wordColour ? actions_.wordColour(static_cast<int>(format.colour)) : 0));
  }
  f.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
  f.setFontUnderline(format.underline);
  c.mergeCharFormat(f);
}

void DlgMMTTY::SetMirror(int box, const std::string& text) {
  if (box < 0 || box > 2) return;
  mirrors_[static_cast<std::size_t>(box)]->setText(Q(text));
}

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

void DlgMMTTY::SetScrollPaused(bool paused) {
  paused_ = paused;
  Button(kRtPause)->setText(paused ? "||" : "P");
  Button(kRtPause)->setToolTip(paused ? U("自動スクロール開始") : U("自動スクロール停止"));
  if (!paused) rx_->verticalScrollBar()->setValue(rx_->verticalScrollBar()->maximum());
}

void DlgMMTTY::ReloadSettings() {
  SetCaptions();
  ApplyFonts();
  Relayout();
}

// ------------------------------------------------------------------ the 4-button window

DlgRTTYbtn::DlgRTTYbtn(IniStore& ini, RttyWindowActions& actions, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), ini_(ini), actions_(actions) {
  for (int i = 0; i < 4; ++i) {
    auto* b = new RttyPushButton(this);
    b->setFocusPolicy(Qt::NoFocus);
    buttons_[static_cast<std::size_t>(i)] = b;
    connect(b, &QPushButton::clicked, this, [this, i] { Click(i, false); });
    b->onRight = [this, i] { Click(i, true); };
  }
  spBox_ = new QCheckBox("S&&P", this);
  spBox_->setFocusPolicy(Qt::NoFocus);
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
  setWindowOpacity(settings.buttonOpacity / 255.0);
  setMinimumSize(1, 30);
  QFont f = FamilyFont(ini_, "RY4Button");
  for (auto* b : buttons_) b->setFont(f);
  spBox_->setFont(f);
  resize(settings.buttonsWidth, settings.buttonsHeight);
  SetSpMode(1);
  ready_ = true;
  Relayout();
  show();
}

DlgRTTYbtn::~DlgRTTYbtn() {
  ready_ = false;
  if (!isMinimized() && isVisible()) WriteChildWindowRect(ini_, "RYbt", WindowRectOf(this), true);
}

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
  QPalette pal = QApplication::palette();
  if (topGreen_) pal.setColor(QPalette::Button, QColor(0, 250, 0));
  buttons_[0]->setAutoFillBackground(topGreen_);
  buttons_[0]->setPalette(pal);
}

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
  if (!right && button != 3) Call(actions_.refocus);
}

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
    connect(b, &QPushButton::clicked, this, [this, i] {
      if (actions_.takeListCall) actions_.takeListCall(i);
    });
    b->onRight = [this, i] {
      if (actions_.removeListCall) actions_.removeListCall(i);
    };
  }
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
  QFont f = FamilyFont(ini_, "RYCall");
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

// ------------------------------------------------------------------ the factory

QtRttyWindowFactory::QtRttyWindowFactory(IniStore& ini, DigitalComponent& digital, RttyWindowActions actions)
    : ini_(ini), digital_(digital), actions_(std::move(actions)) {}

std::unique_ptr<IRttyTerminalWindow> QtRttyWindowFactory::CreateTerminal() {
  auto w = std::make_unique<DlgMMTTY>(ini_, actions_);
  current_ = w.get();
  if (terminal_) w->SetScrollPaused(terminal_->ScrollPaused());
  return w;
}

std::unique_ptr<IRttyButtonWindow> QtRttyWindowFactory::CreateButtonWindow(IRttyTerminalWindow& terminal) {
  return std::make_unique<DlgRTTYbtn>(ini_, actions_, dynamic_cast<QWidget*>(&terminal));
}

std::unique_ptr<IRttyCallListWindow> QtRttyWindowFactory::CreateCallList(IRttyTerminalWindow& terminal) {
  return std::make_unique<DlgRTTYCallList>(ini_, digital_, actions_, dynamic_cast<QWidget*>(&terminal));
}

bool QtRttyWindowFactory::RunSettingsDialog(RttySettingsForm& form, const FileCommandEnv& files) {
  return RunRttySettingsDialog(form, files, current_.data(), nullptr, [this] {
    if (actions_.chooseFont) actions_.chooseFont("MMTTY");
  });
}

}  // namespace qbx

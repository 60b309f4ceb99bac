/*
 * Sends one group of QTC lines over RTTY and registers it. OpenGroup fills group_, and ShowGroup
 * copies it into the header and line boxes; edits in the boxes go straight back into group_, so
 * the send buttons and the registration use what is on the screen. A successful registration
 * closes the window, and closing reports once to the owner before the deferred deletion.
 */
#include "tools/ui/DlgQtcSend.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "tools/RttyQtcSettingsForm.h"
#include "windows/ChildWindows.h"
#include "windows/ui/ChildWindowQt.h"

namespace qbx {

namespace {

// With a group of ten the last line box starts at 95 + 9 * 22 = 293 and ends at 313, just above
// the bottom buttons at 316, so a taller row or a longer group needs a new layout.
constexpr int kQtcSendDesignWidth = 247;
constexpr int kQtcSendDesignHeight = 343;

// Both strings are settings keys: text names the phrase that is sent and shown as the tooltip,
// caption the button's face.
struct Phrase {
  int control;
  const char* text;
  const char* caption;
};
constexpr Phrase kPhrases[] = {{kQtcsPhraseQrv, "SQTC_QRV", "SQTC_QRV_BT"},
                               {kQtcsPhraseQsl, "SQTC_QSL", "SQTC_QSL_BT"},
                               {kQtcsPhraseTnx, "SQTC_TNX", "SQTC_TNX_BT"},
                               {kQtcsPhraseYes, "SQTC_YES", "SQTC_YES_BT"}};

}  // namespace

// The handler does not call itself, since setText emits textChanged but not textEdited. setText
// puts the cursor at the end, so it is put back: typing l after the D of D1ABC gives DL1ABC with
// the cursor still at 2, not at 6.
void ForceUpperCase(QLineEdit* box) {
  QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
    const QString upper = text.toUpper();
    if (upper == text) return;
    const int at = box->cursorPosition();
    box->setText(upper);
    box->setCursorPosition(at);
  });
}

CDlgQTCSend::CDlgQTCSend(RttyQtcWindowLinks links) : ReportingChildWindow(nullptr, Qt::Window), links_(std::move(links)) {
  setWindowTitle(U("QTC送信"));
  const DesignSize size = ScaledDesignSize(kQtcSendDesignWidth, kQtcSendDesignHeight, links_.scaleX, links_.scaleY);
  setFixedSize(size.width, size.height);
  const auto at = [size](QWidget* w, int x, int y, int width, int height) {
    PlaceInDesign(w, size, kQtcSendDesignWidth, kQtcSendDesignHeight, x, y, width, height);
  };
  const auto button = [this, &at](int control, const QString& text, int x, int y, int w, int h) {
    auto* b = new QPushButton(text, this);
    b->setAutoDefault(false);
    at(b, x, y, w, h);
    buttons_[control] = b;
    return b;
  };

  status_ = new QPlainTextEdit(this);
  status_->setReadOnly(true);
  at(status_, 5, 4, 237, 38);
  header_ = new QLineEdit(this);
  ForceUpperCase(header_);
  at(header_, 5, 46, 237, 20);
  // textChanged also fires for setText, so the upper-case text from ForceUpperCase reaches group_
  // too.
  connect(header_, &QLineEdit::textChanged, this, [this](const QString& t) { group_.SetHeader(ToCp932(t)); });
  // Four is the length of kPhrases; the buttons stand at x = 5, 65, 125 and 185, blank until
  // ReloadTexts names them.
  for (int i = 0; i < 4; ++i) {
    const Phrase& p = kPhrases[i];
    connect(button(p.control, {}, 5 + i * 60, 70, 57, 20), &QPushButton::clicked, this,
            [this, c = p.control] { OnPhrase(c); });
  }
  for (int i = 0; i < kQtcGroupMax; ++i) {
    auto* box = new QLineEdit(this);
    ForceUpperCase(box);
    at(box, 5, 95 + i * 22, 175, 20);
    lines_[static_cast<std::size_t>(i)] = box;
    connect(box, &QLineEdit::textChanged, this, [this, i](const QString& t) { group_.SetLine(i + 1, ToCp932(t)); });
    connect(button(kQtcsSendLine1 + i, QString("Send %1").arg(i + 1), 185, 95 + i * 22, 57, 20), &QPushButton::clicked,
            this, [this, i] { OnSendLine(i + 1); });
  }
  connect(button(kQtcsSendGroup, "Send Grp", 5, 316, 57, 22), &QPushButton::clicked, this, [this] { OnSendGroup(); });
  connect(button(kQtcsSendAll, "Send All", 65, 316, 57, 22), &QPushButton::clicked, this, [this] { OnSendAll(); });
  connect(button(kQtcsRegister, U("QTC登録"), 125, 316, 57, 22), &QPushButton::clicked, this,
          [this] { OnRegister(); });
  connect(button(kQtcsClose, U("閉じる"), 185, 316, 57, 22), &QPushButton::clicked, this, [this] { close(); });

  static const char* const kTips[] = {"1番目", "2番目", "3番目", "4番目", "5番目",
                                      "6番目", "7番目", "8番目", "9番目", "10番目"};
  Button(kQtcsClose)->setToolTip(U("画面を閉じる"));
  Button(kQtcsSendAll)->setToolTip(U("全QTCデータ送信"));
  // kTips has ten entries, so kQtcGroupMax must not go above 10.
  for (int i = 0; i < kQtcGroupMax; ++i)
    Button(kQtcsSendLine1 + i)->setToolTip(U(kTips[i]) + U("のQTCデータ送信"));
  Button(kQtcsRegister)->setToolTip(U("送信済みQTCデータの登録"));
  Button(kQtcsSendGroup)->setToolTip(U("QTC Group番号送信"));
  // Comes after the buttons are made, because it looks the phrase buttons up in buttons_.
  ReloadTexts();
  // Keys reach the window before any of its controls.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

CDlgQTCSend::~CDlgQTCSend() { ReportDestroyed(); }

// Both closeEvent and the destructor come here; reported_ makes the later call do nothing, so the
// owner's closed callback runs once.
void CDlgQTCSend::ReportDestroyed() {
  if (reported_) return;
  reported_ = true;
  if (links_.closed) links_.closed();
  if (links_.windows) links_.windows->OnChildWindowDestroyed(ChildWindowId::kQtcSend, 0, WindowRectOf(this), isMinimized());
}

void CDlgQTCSend::closeEvent(QCloseEvent* event) {
  if (links_.windows) links_.windows->OnChildWindowClosed(ChildWindowId::kQtcSend, 0);
  event->accept();
  ReportDestroyed();
  deleteLater();
}

void CDlgQTCSend::moveEvent(QMoveEvent* event) {
  ReportingChildWindow::moveEvent(event);
  // The position of a hidden or minimised window is not stored, so the saved one is a place where
  // the user saw it.
  if (!isVisible() || isMinimized() || !links_.qtc.ini) return;
  const ChildWindowSlot& slot = ChildWindowSlotOf(ChildWindowId::kQtcSend);
  WriteChildWindowRect(*links_.qtc.ini, ChildWindowPositionKeys(slot, 0), WindowRectOf(this), false);
}

QLineEdit* CDlgQTCSend::LineBox(int box) const {
  return box >= 1 && box <= kQtcGroupMax ? lines_[static_cast<std::size_t>(box - 1)] : nullptr;
}

QPushButton* CDlgQTCSend::Button(int control) const {
  const auto it = buttons_.find(control);
  return it == buttons_.end() ? nullptr : it->second;
}

void CDlgQTCSend::ReloadTexts() {
  for (const Phrase& p : kPhrases) {
    QPushButton* b = Button(p.control);
    b->setText(FromCp932(ReadRttyQtcText(*links_.qtc.ini, p.caption)));
    b->setToolTip(FromCp932(ReadRttyQtcText(*links_.qtc.ini, p.text)));
  }
}

void CDlgQTCSend::OpenGroup() {
  const RttyQtcSendOpening o = OpenRttyQtcSendGroup(links_.qtc, group_);
  // Kept for the group and single-line sends; Send All builds its text without it.
  doubleSend_ = o.doubleSend;
  setWindowTitle(FromCp932(o.title));
  status_->setPlainText(FromCp932(o.status));
  ShowGroup();
  if (links_.qtc.focusEntry) links_.qtc.focusEntry();
}

void CDlgQTCSend::ShowGroup() {
  // The boxes follow the group (their change handlers write the same texts back).
  const RttyQtcSendGroup shown = group_;
  // Read from the copy: setText can run a handler that writes into group_, and that must not alter
  // what is still to be shown.
  header_->setText(FromCp932(shown.Header()));
  for (int i = 1; i <= kQtcGroupMax; ++i) LineBox(i)->setText(FromCp932(shown.Line(i)));
}

void CDlgQTCSend::OnSendGroup() { SendRttyQtcText(links_.qtc, group_.SendGroupText(doubleSend_)); }

void CDlgQTCSend::OnSendLine(int box) { SendRttyQtcText(links_.qtc, group_.SendLineText(box, doubleSend_)); }

void CDlgQTCSend::OnSendAll() { SendRttyQtcText(links_.qtc, group_.SendAllText()); }

void CDlgQTCSend::OnPhrase(int control) {
  for (const Phrase& p : kPhrases)
    if (p.control == control) SendRttyQtcPhrase(links_.qtc, p.text);
}

void CDlgQTCSend::OnRegister() {
  // If the registration is refused, the window stays open.
  if (RegisterRttyQtcSendGroup(links_.qtc, group_)) Finish();
}

void CDlgQTCSend::Finish() {
  // Closed once the button's command has returned.
  QTimer::singleShot(0, this, [this] { close(); });
}

// Escape is used up even when no stopTx is set, so it does not close the window.
bool CDlgQTCSend::HandleKey(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return true;  // neither sends nor closes
    case Qt::Key_Escape:
      if (links_.qtc.stopTx) links_.qtc.stopTx();
      return true;
    default: return false;
  }
}

// Returning true keeps the key from the control, so Enter in a line box has no effect.
bool CDlgQTCSend::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(event)->key())) return true;
  return ReportingChildWindow::eventFilter(watched, event);
}

void CDlgQTCSend::keyPressEvent(QKeyEvent* event) {
  if (HandleKey(event->key())) return;
  ReportingChildWindow::keyPressEvent(event);
}

}  // namespace qbx

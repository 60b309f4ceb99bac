/*
 * Shows the QTC lines being received and lets the operator correct them, ask for repeats and
 * register them. The data lives in rows_: captured lines enter through OnQtcCapture and ShowRows
 * copies them to the boxes, while typing goes from a box into rows_. Recolour then paints the
 * boxes and repeat buttons from the flags and the row pointer. That pointer says where the next
 * capture goes, 0 for the header and 1 upwards for the rows; replies move it and the focus
 * follows, and focusing the header or a time box moves it too.
 */
#include "tools/ui/DlgQtcReceive.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <iterator>

#include "platform/ui/QtConvert.h"
#include "settings/catalogue/SettingsLoad.h"
#include "tools/RttyQtcSettingsForm.h"
#include "windows/ChildWindows.h"
#include "windows/ui/ChildWindowQt.h"

namespace qbx {

namespace {

// Positions in the constructor are in this 252 x 343 grid. Row 10 starts at 63 + 9 * 22 = 261 and
// is 20 high, so it ends at 281, above the reply buttons at 286.
constexpr int kDesignWidth = 252;
constexpr int kDesignHeight = 343;
// Remembers on the button itself whether it shows the error colour; a button where it was not set
// yet reads as false, the normal face.
constexpr const char* kFaceProperty = "qtcFace";

// text and caption are settings keys, the first for the tooltip, the second for the button's face.
// A table row sets either caption or fixed, not both.
struct Reply {
  int control;
  RttyQtcReply reply;
  const char* text;
  const char* caption;  // nullptr: a fixed caption
  const char* fixed;
};
// The order has to match replyAt in the constructor, which is read with the same index.
constexpr Reply kReplies[] = {
    {kQtcrQrv, RttyQtcReply::kQrv, "RQTC_QRV", "RQTC_QRV_BT", nullptr},
    {kQtcrReady, RttyQtcReply::kReady, "RQTC_RDY", "RQTC_RDY_BT", nullptr},
    {kQtcrAllAgain, RttyQtcReply::kAllAgain, "RQTC_SENDA", nullptr, "All AGN"},
    {kQtcr73, RttyQtcReply::k73, "RQTC_73", "RQTC_73_BT", nullptr},
    {kQtcrGroupAgain, RttyQtcReply::kGroupAgain, "RQTC_SENDGRP", nullptr, "GRP AGN"},
};

QColor SettingColour(const IniStore& ini, std::string_view section, std::string_view key) {
  return QColorOfColorRef(static_cast<std::uint32_t>(ReadIntSetting(ini, section, key)));
}

}  // namespace

CDlgQTCReceive::CDlgQTCReceive(RttyQtcWindowLinks links)
    : ReportingChildWindow(nullptr, Qt::Window), links_(std::move(links)) {
  rows_ = std::make_unique<RttyQtcReceiveRows>(links_.qtc.isInvalidCall);
  setWindowTitle(U("QTC受信"));
  const DesignSize size = ScaledDesignSize(kDesignWidth, kDesignHeight, links_.scaleX, links_.scaleY);
  setFixedSize(size.width, size.height);
  const auto at = [size](QWidget* w, int x, int y, int width, int height) {
    PlaceInDesign(w, size, kDesignWidth, kDesignHeight, x, y, width, height);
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
  at(status_, 5, 4, 242, 32);
  header_ = new QLineEdit(this);
  ForceUpperCase(header_);
  at(header_, 5, 39, 150, 20);
  // textEdited comes from typing but not from setText, so ShowRows can fill the boxes without
  // writing back into rows_.
  connect(header_, &QLineEdit::textEdited, this, [this](const QString& t) {
    rows_->SetHeader(ToCp932(t));
    Recolour();
  });
  for (int i = 0; i < kQtcReceiveRows; ++i) {
    // rows_ counts from 1, the arrays and control ids from i = 0. For i = 2 that is row 3 at y =
    // 107 with button id 1322 + 2 = 1324; ten rows end at id 1331, just below kQtcrRegister.
    const int row = i + 1, y = 63 + i * 22;
    const int xs[] = {5, 48, 141}, ws[] = {40, 90, 45};
    for (int kind = 0; kind < 3; ++kind) {
      auto* box = new QLineEdit(this);
      if (kind == 1) ForceUpperCase(box);
      at(box, xs[kind], y, ws[kind], 20);
      boxes_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(i)] = box;
      connect(box, &QLineEdit::textEdited, this, [this, kind, row, box] {
        // Read from the box, not from the signal's argument: for a call box the handler of
        // ForceUpperCase was connected first and may have replaced the text by now.
        const std::string text = ToCp932(box->text());
        if (kind == 0) rows_->SetTime(row, text);
        else if (kind == 1) rows_->SetCall(row, text);
        else rows_->SetNumber(row, text);
        Recolour();
      });
    }
    connect(button(kQtcrRowAgain1 + i, QString("AGN %1").arg(row), 189, y, 58, 20), &QPushButton::clicked, this,
            [this, i] { OnReply(kQtcrRowAgain1 + i); });
  }
  const int replyAt[][2] = {{5, 286}, {66, 286}, {127, 286}, {188, 286}, {160, 39}};
  for (std::size_t i = 0; i < std::size(kReplies); ++i) {
    const Reply& r = kReplies[i];
    const int w = r.control == kQtcrGroupAgain ? 87 : 58;
    connect(button(r.control, r.fixed ? QString(r.fixed) : QString(), replyAt[i][0], replyAt[i][1], w, 22),
            &QPushButton::clicked, this, [this, c = r.control] { OnReply(c); });
  }
  connect(button(kQtcrRegister, U("QTC登録"), 5, 314, 78, 24), &QPushButton::clicked, this, [this] { OnRegister(); });
  connect(button(kQtcrClear, U("消去"), 86, 314, 78, 24), &QPushButton::clicked, this, [this] { OnClear(); });
  connect(button(kQtcrClose, U("閉じる"), 167, 314, 80, 24), &QPushButton::clicked, this, [this] { close(); });
  Button(kQtcrClose)->setToolTip(U("画面を閉じる"));
  Button(kQtcrRegister)->setToolTip(U("受信QTCデータの登録"));
  Button(kQtcrClear)->setToolTip(U("画面のデータを消去する"));

  // Needed before ReloadTexts, whose Recolour uses it. Later calls of ReloadTexts read the
  // highlight colour again but not this one.
  error_ = SettingColour(*links_.qtc.ini, "RTTYColor", "QTCErr");
  ReloadTexts();
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

CDlgQTCReceive::~CDlgQTCReceive() { ReportDestroyed(); }

// closeEvent gets here first when the window is closed, the destructor when it is deleted
// directly; a second call does nothing, so the closed callback runs once.
void CDlgQTCReceive::ReportDestroyed() {
  if (reported_) return;
  reported_ = true;
  if (links_.closed) links_.closed();
  if (links_.windows)
    links_.windows->OnChildWindowDestroyed(ChildWindowId::kQtcReceive, 0, WindowRectOf(this), isMinimized());
}

void CDlgQTCReceive::closeEvent(QCloseEvent* event) {
  if (links_.windows) links_.windows->OnChildWindowClosed(ChildWindowId::kQtcReceive, 0);
  event->accept();
  ReportDestroyed();
  deleteLater();
}

void CDlgQTCReceive::moveEvent(QMoveEvent* event) {
  ReportingChildWindow::moveEvent(event);
  if (!isVisible() || isMinimized() || !links_.qtc.ini) return;
  const ChildWindowSlot& slot = ChildWindowSlotOf(ChildWindowId::kQtcReceive);
  WriteChildWindowRect(*links_.qtc.ini, ChildWindowPositionKeys(slot, 0), WindowRectOf(this), false);
}

QLineEdit* CDlgQTCReceive::Box(int kind, int row) const {
  if (kind < 0 || kind > 2 || row < 1 || row > kQtcReceiveRows) return nullptr;
  return boxes_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(row - 1)];
}

QPushButton* CDlgQTCReceive::Button(int control) const {
  const auto it = buttons_.find(control);
  return it == buttons_.end() ? nullptr : it->second;
}

void CDlgQTCReceive::ReloadTexts() {
  const IniStore& ini = *links_.qtc.ini;
  highlight_ = SettingColour(ini, "QSOWinColor", "QTC");
  for (const Reply& r : kReplies) {
    QPushButton* b = Button(r.control);
    if (r.caption) b->setText(FromCp932(ReadRttyQtcText(ini, r.caption)));
    b->setToolTip(FromCp932(ReadRttyQtcText(ini, r.text)));
  }
  const QString again = FromCp932(ReadRttyQtcText(ini, "RQTC_SEND"));
  for (int i = 0; i < kQtcReceiveRows; ++i) Button(kQtcrRowAgain1 + i)->setToolTip(again);
  Recolour();
}

// Rows already held are kept and shown again; just the pointer goes back to the header. It is set
// before ShowRows, which colours by it.
void CDlgQTCReceive::Start() {
  const RttyQtcReceiveOpening o = OpenRttyQtcReceive(links_.qtc);
  setWindowTitle(FromCp932(o.title));
  status_->setPlainText(FromCp932(o.status));
  rows_->SetRowPointer(0);
  ShowRows();
  header_->setFocus();
}

void CDlgQTCReceive::OnQtcCapture(const std::string& line) {
  rows_->OnCapture(line);
  ShowRows();
  FocusPointer();
}

void CDlgQTCReceive::ShowRows() {
  header_->setText(FromCp932(rows_->Header()));
  for (int row = 1; row <= kQtcReceiveRows; ++row) {
    const QtcLineFields& f = rows_->Row(row);
    TimeBox(row)->setText(FromCp932(f.time));
    CallBox(row)->setText(FromCp932(f.call));
    NumberBox(row)->setText(FromCp932(f.number));
  }
  Recolour();
}

void CDlgQTCReceive::FocusPointer() {
  // The focus handlers set the row pointer to the box's row: it is already there.
  const int p = rows_->RowPointer();
  if (p == 0) header_->setFocus();
  else TimeBox(p)->setFocus();
}

// The stylesheet is touched just when the state changes, since Recolour comes here on every edit.
void CDlgQTCReceive::SetFace(QPushButton* button, bool error) {
  if (button->property(kFaceProperty).toBool() == error) return;
  button->setProperty(kFaceProperty, error);
  button->setStyleSheet(error ? QString("background-color: %1").arg(error_.name()) : QString());
}

QColor CDlgQTCReceive::ButtonColour(int control) const {
  const QPushButton* b = Button(control);
  return b && b->property(kFaceProperty).toBool() ? error_ : palette().color(QPalette::Button);
}

QColor CDlgQTCReceive::BoxColour(const QLineEdit* box) const { return box->palette().color(QPalette::Base); }

void CDlgQTCReceive::Recolour() {
  const QColor normal = palette().color(QPalette::Base);
  const auto paint = [](QLineEdit* box, const QColor& c) {
    QPalette pal = box->palette();
    if (pal.color(QPalette::Base) == c) return;
    pal.setColor(QPalette::Base, c);
    box->setPalette(pal);
  };
  const int pointer = rows_->RowPointer();
  paint(header_, pointer == 0 ? highlight_ : rows_->HeaderFlagged() ? error_ : normal);
  SetFace(Button(kQtcrGroupAgain), rows_->HeaderFlagged());
  for (int row = 1; row <= kQtcReceiveRows; ++row) {
    const bool flags[] = {rows_->TimeFlagged(row), rows_->CallFlagged(row), rows_->NumberFlagged(row)};
    for (int kind = 0; kind < 3; ++kind) {
      QColor c = flags[kind] ? error_ : normal;
      // The pointer's highlight wins over the error colour. With the pointer on row 3 and its time
      // and number both flagged, the time box is highlighted and the number box takes the error
      // colour.
      if (kind == 0 && row == pointer) c = highlight_;
      paint(Box(kind, row), c);
    }
    SetFace(Button(kQtcrRowAgain1 + row - 1), rows_->RowFlagged(row));
  }
}

void CDlgQTCReceive::OnReply(int control) {
  int after = -1;
  if (control >= kQtcrRowAgain1 && control < kQtcrRowAgain1 + kQtcReceiveRows) {
    after = SendRttyQtcReply(links_.qtc, RttyQtcReply::kRowAgain, control - kQtcrRowAgain1 + 1);
  } else {
    bool known = false;
    for (const Reply& r : kReplies)
      if (r.control == control) {
        after = SendRttyQtcReply(links_.qtc, r.reply);
        known = true;
      }
    if (!known) return;
  }
  // A negative result moves the focus to the register button and leaves the pointer alone; any
  // other is the row pointer for the next capture.
  if (after < 0) {
    Button(kQtcrRegister)->setFocus();
    return;
  }
  // The pointer is moved before the focus, so the FocusIn branch of eventFilter finds nothing to
  // change; that is why Recolour is called here.
  rows_->SetRowPointer(after);
  FocusPointer();
  Recolour();
}

void CDlgQTCReceive::OnClear() {
  rows_->Clear();
  ShowRows();
  header_->setFocus();
}

void CDlgQTCReceive::OnRegister() {
  // A refused registration leaves the window open.
  if (!RegisterRttyQtcReceived(links_.qtc, *rows_)) return;
  QTimer::singleShot(0, this, [this] { close(); });
}

// Return and Enter are swallowed so that they press no button; Escape stops sending and leaves the
// window open.
bool CDlgQTCReceive::HandleKey(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return true;
    case Qt::Key_Escape:
      if (links_.qtc.stopTx) links_.qtc.stopTx();
      return true;
    default: return false;
  }
}

bool CDlgQTCReceive::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(event)->key())) return true;
  // The focus event is just watched and still reaches the control. A call or number box leaves the
  // local pointer at -1, so a correction there does not redirect the next capture.
  if (event->type() == QEvent::FocusIn) {
    // A click into the header or a row's time box directs the next capture there.
    int pointer = -1;
    if (watched == header_) pointer = 0;
    for (int row = 1; row <= kQtcReceiveRows; ++row)
      if (watched == TimeBox(row)) pointer = row;
    if (pointer >= 0 && pointer != rows_->RowPointer()) {
      rows_->SetRowPointer(pointer);
      Recolour();
    }
  }
  return ReportingChildWindow::eventFilter(watched, event);
}

void CDlgQTCReceive::keyPressEvent(QKeyEvent* event) {
  if (HandleKey(event->key())) return;
  ReportingChildWindow::keyPressEvent(event);
}

}  // namespace qbx

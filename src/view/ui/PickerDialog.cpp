/*
 * Builds a fixed-size grid of push buttons from a computed layout and reports the one pressed.
 * PickerDialog makes the buttons and sends each click to the virtual OnPicked or OnCancelButton.
 * The derived dialogs keep the button's code and end with its control id as the dialog result.
 * CModeDlg also reads typed characters, which take the same OnPicked path as a click.
 */
#include "view/ui/PickerDialog.h"

#include <QCursor>
#include <QKeyEvent>
#include <QPushButton>

#include "platform/ui/QtConvert.h"

namespace qbx {

namespace {

QRect RectOf(const PickerRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

QString ColourCss(std::uint32_t colorRef) { return QColorOfColorRef(colorRef).name(); }

}  // namespace

PickerDialog::PickerDialog(PickerLayout layout, int cancelControl, std::uint32_t selectedColour, QWidget* parent)
    : QDialog(parent), layout_(std::move(layout)) {
  // Buttons are made in layout order: that is the Tab order.
  for (int i = 0; i < static_cast<int>(layout_.buttons.size()); ++i) {
    const PickerSlot& slot = layout_.buttons[static_cast<std::size_t>(i)];
    auto* b = new QPushButton(FromCp932(slot.caption), this);
    b->setObjectName(QString("ctl%1").arg(slot.button->control));
    b->setGeometry(RectOf(slot.rect));
    QString css;
    if (slot.marked) css += "color: #0000fa;";
    if (i == layout_.current) css += "background-color: " + ColourCss(selectedColour) + ";";
    if (!css.isEmpty()) b->setStyleSheet("QPushButton {" + css + "}");
    // The click handler keeps this pointer and not the slot, so the PickerButton it points to must
    // live as long as the dialog.
    const PickerButton* button = slot.button;
    connect(b, &QPushButton::clicked, this, [this, button] { OnPicked(*button); });
    buttons_[button->control] = b;
  }
  auto* cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
  cancel->setObjectName(QString("ctl%1").arg(cancelControl));
  cancel->setGeometry(RectOf(layout_.cancel));
  connect(cancel, &QPushButton::clicked, this, [this] { OnCancelButton(); });
  buttons_[cancelControl] = cancel;
  setFixedSize(layout_.size.width, layout_.size.height);
  // Done after the loop because it looks the button up in buttons_; with current at -1 no button
  // is given the focus here.
  if (layout_.current >= 0) buttons_[layout_.buttons[static_cast<std::size_t>(layout_.current)].button->control]->setFocus();
}

QPushButton* PickerDialog::Button(int control) const {
  const auto it = buttons_.find(control);
  return it == buttons_.end() ? nullptr : it->second;
}

CFreqDlg::CFreqDlg(IniStore& ini, const FreqPickerInput& in, std::uint32_t selectedColour, QWidget* parent)
    : PickerDialog(LayoutFreqPicker(ini, in), kFreqPickerCancel, selectedColour, parent), band_(in.band) {
  setWindowTitle("Frequency Select");
}

void CFreqDlg::OnPicked(const PickerButton& button) {
  band_ = button.code;
  done(button.control);
}

CModeDlg::CModeDlg(IniStore& ini, int mode, double scale, std::uint32_t selectedColour, QWidget* parent)
    : PickerDialog(LayoutModePicker(ini, mode, scale), kModePickerCancel, selectedColour, parent),
      ini_(ini),
      mode_(mode) {
  setWindowTitle("MODE");
  // Key presses go first to the focused button, so the filter sits on each of them, Cancel
  // included; the base constructor has made them all by now.
  for (QPushButton* b : findChildren<QPushButton*>()) b->installEventFilter(this);
  move(QCursor::pos() - QPoint(width() / 2, height() / 2));
}

void CModeDlg::OnPicked(const PickerButton& button) {
  mode_ = button.code;
  done(button.control);
}

bool CModeDlg::TakeCharacter(QKeyEvent* event) {
  const QString text = event->text();
  if (text.size() != 1) return false;
  const QChar c = text.front();
  // Space, Enter, Tab and Esc keep their dialog meaning.
  if (c.unicode() <= 0x20 || c.unicode() == 0x7F) return false;
  // A character from 0x80 up, such as kana, is taken without a lookup, since the shortcut is
  // compared as a single char.
  if (c.unicode() < 0x80)
    if (const PickerButton* b = ModePickerShortcut(ini_, static_cast<char>(c.unicode()))) OnPicked(*b);
  return true;
}

bool CModeDlg::eventFilter(QObject* watched, QEvent* event) {
  // Returning true keeps the key from the button. Other events and the dialog keys go on to the
  // base class.
  if (event->type() == QEvent::KeyPress && TakeCharacter(static_cast<QKeyEvent*>(event))) return true;
  return QDialog::eventFilter(watched, event);
}

void CModeDlg::keyPressEvent(QKeyEvent* event) {
  if (TakeCharacter(event)) return;
  QDialog::keyPressEvent(event);
}

}  // namespace qbx

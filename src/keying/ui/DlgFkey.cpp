/*
 * Builds a bar of label boxes whose contents live in the FKEY section of the settings. A user's
 * edit is written straight to its key, so there is no save step. Fonts and colours are also kept
 * in the settings: the buttons change them there and ApplyLook reads them back onto the boxes.
 * Layout computes the geometry from the window size, but waits for ready_, which the constructor
 * sets once the widgets exist.
 */
#include "keying/ui/DlgFkey.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <algorithm>

#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/ui/QtChoosers.h"
#include "platform/ui/QtConvert.h"
#include "settings/appearance/FontFamilies.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/ui/WindowFonts.h"

namespace qbx {

namespace {

// Counted in CP932 bytes, not characters: 63 ASCII letters fill it, but only 31 double-byte
// characters fit.
constexpr std::size_t kLabelBytes = 63;

// Indexes count from 0 and keys from 1: index 0 is NOR1, index 11 is NOR12.
std::string PlainKey(int i) { return "NOR" + std::to_string(i + 1); }
std::string CtrlKey(int i) { return "CTR" + std::to_string(i + 1); }
// Ctrl+F1 and Ctrl+F3 have no label.
bool CtrlHasLabel(int i) { return i != 0 && i != 2; }

// The lowest byte is red, as in a COLORREF: 0x0000FF gives (255, 0, 0).
QColor FromColorRef(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

CDlgFkey::CDlgFkey(ChildWindows* windows, const ChildWindowRequest& request, IniStore& ini, double displayScale,
                   std::function<void()> fontCommand, IColourChooser* colours)
    : ReportingChildWindow(nullptr, Qt::Tool),
      windows_(windows),
      ini_(ini),
      scale_(displayScale > 0 ? displayScale : 1.0),
      editMode_(request.editMode),
      fontCommand_(std::move(fontCommand)),
      colours_(colours) {
  setWindowTitle("Function Keys");
  // Makes a box bound to one settings key, or an unbound one for an empty key. textEdited fires
  // for the user's edits but not for setText, so filling a box writes nothing back.
  auto label = [this](const std::string& key) {
    auto* edit = new QLineEdit(this);
    if (!key.empty()) {
      edit->setText(FromCp932(ReadTextSetting(ini_, "FKEY", key)));
      connect(edit, &QLineEdit::textEdited, this, [this, key, edit](const QString& text) {
        WriteTextSetting(ini_, "FKEY", key, CutCp932(ToCp932(text), kLabelBytes));
        (void)edit;
      });
    }
    return edit;
  };
  for (int i = 0; i < 12; ++i) {
    names_[static_cast<std::size_t>(i)] = new QLineEdit(QString("F%1").arg(i + 1), this);
    names_[static_cast<std::size_t>(i)]->setReadOnly(true);
    plain_[static_cast<std::size_t>(i)] = label(PlainKey(i));
    ctrl_[static_cast<std::size_t>(i)] = label(CtrlHasLabel(i) ? CtrlKey(i) : std::string());
    if (!CtrlHasLabel(i)) ctrl_[static_cast<std::size_t>(i)]->setEnabled(false);
  }
  others_ = label("OTHERS");
  font_ = new QPushButton(QString::fromUtf8("ﾌｫﾝﾄ"), this);
  upper_ = new QPushButton(QString::fromUtf8("色上"), this);
  lower_ = new QPushButton(QString::fromUtf8("色下"), this);
  connect(upper_, &QPushButton::clicked, this, [this] { PickColour("Fkey1"); });
  connect(lower_, &QPushButton::clicked, this, [this] { PickColour("Fkey2"); });
  // A supplied command replaces the bar's own font handling altogether, and ApplyLook is then not
  // called from here.
  connect(font_, &QPushButton::clicked, this, [this] {
    if (fontCommand_) {
      fontCommand_();
      return;
    }
    // The family's keys: the pixel height and the stored face name.
    QtFontChooser chooser([this] { return this; });
    if (RunFontCommand(ini_, chooser, *FontFamilyOf("Fkey"))) ApplyLook();
  });
  // Only edit mode lets the F1 and F3 labels and the buttons work.
  const bool edit = editMode_ == 1;
  plain_[0]->setReadOnly(!edit);
  plain_[2]->setReadOnly(!edit);
  for (QPushButton* b : {font_, upper_, lower_}) b->setEnabled(edit);
  // Disabling the window disables its children too, whatever was set for them above.
  setEnabled(request.enabled);
  ApplyLook();
  // Resize events that come before this point are ignored by Layout, so the first layout follows
  // by hand.
  ready_ = true;
  Layout();
}

CDlgFkey::~CDlgFkey() { ReportDestroyed(); }

// Runs once: after a close has reported, the destructor's call does nothing. The edit mode saved
// is the one the bar was opened with.
void CDlgFkey::ReportDestroyed() {
  if (reported_) return;
  reported_ = true;
  ini_.WriteInt("FKEY", "EDIT_MODE", editMode_);
  if (windows_) windows_->OnChildWindowDestroyed(ChildWindowId::kFkey, 0, WindowRectOf(this), isMinimized());
}

// Unlike the two CW windows, this one accepts the close and reports its destruction at once, while
// its position can still be read.
void CDlgFkey::closeEvent(QCloseEvent* event) {
  if (windows_) windows_->OnChildWindowClosed(ChildWindowId::kFkey, 0);
  event->accept();
  ReportDestroyed();
}

// Enter and Esc do nothing in the bar.
void CDlgFkey::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  ReportingChildWindow::keyPressEvent(event);
}

// Rereads everything from the settings, so a caller stores a change first and then calls this.
// Fkey1 colours the plain and Ctrl labels, Fkey2 the free line; the key names get the font alone.
void CDlgFkey::ApplyLook() {
  const QFont font = WindowFont(ini_, "Fkey", scale_);
  const QString upper = FromColorRef(ReadIntSetting(ini_, "TextColor", "Fkey1")).name();
  const QString lower = FromColorRef(ReadIntSetting(ini_, "TextColor", "Fkey2")).name();
  for (int i = 0; i < 12; ++i) {
    names_[static_cast<std::size_t>(i)]->setFont(font);
    for (QLineEdit* e : {plain_[static_cast<std::size_t>(i)], ctrl_[static_cast<std::size_t>(i)]}) {
      e->setFont(font);
      e->setStyleSheet(QString("QLineEdit { color: %1; }").arg(upper));
    }
  }
  others_->setFont(font);
  others_->setStyleSheet(QString("QLineEdit { color: %1; }").arg(lower));
}

void CDlgFkey::PickColour(const char* key) {
  const int old = ReadIntSetting(ini_, "TextColor", key);
  // The sixteen custom colours start white on each call and are not kept afterwards.
  std::array<std::uint32_t, 16> custom;
  custom.fill(0xFFFFFF);
  QtColourChooser screen([this] { return this; });
  IColourChooser& chooser = colours_ ? *colours_ : screen;
  const std::optional<std::uint32_t> picked = chooser.ChooseColour(static_cast<std::uint32_t>(old), custom);
  // A cancelled choice leaves both the setting and the look as they were.
  if (!picked) return;
  WriteIntSetting(ini_, "TextColor", key, static_cast<int>(*picked));
  ApplyLook();
}

// Three groups of four cells with half a gap between groups; three rows and a bottom band
// with the free line and the three buttons.
void CDlgFkey::Layout() {
  if (!ready_) return;
  const int a = width(), b = height();
  const int g = a / 20;
  const int w = (a - g) / 12;
  for (int i = 0; i < 12; ++i) {
    // Multiplying before dividing keeps rounding from adding up along the row. With a = 1200, g is
    // 60 and w is 95: cell 3 ends at 380, cell 4 starts at 30 + 380 = 410, and cell 11 ends at
    // 1200.
    const int left = (i / 4) * g / 2 + i * (a - g) / 12;
    names_[static_cast<std::size_t>(i)]->setGeometry(left, 0, w, b / 4);
    // Heights are differences of the row edges, so no pixel is lost: b = 83 gives rows of 20, 21
    // and 21 and a band of 21.
    plain_[static_cast<std::size_t>(i)]->setGeometry(left, b / 4, w, 2 * b / 4 - b / 4);
    ctrl_[static_cast<std::size_t>(i)]->setGeometry(left, 2 * b / 4, w, 3 * b / 4 - 2 * b / 4);
  }
  const int top = 3 * b / 4, h = b - top;
  const int linesEnd = a - a / 6;
  others_->setGeometry(0, top, linesEnd, h);
  // With a = 1200 the free line ends at 1000 and the buttons start at 1001, 1067 and 1134, one
  // pixel apart; the last takes what is left of the width.
  upper_->setGeometry(linesEnd + 1, top, a / 18 - 1, h);
  lower_->setGeometry(linesEnd + a / 18 + 1, top, a / 9 - a / 18 - 1, h);
  font_->setGeometry(linesEnd + a / 9 + 1, top, a - (linesEnd + a / 9 + 1), h);
}

void CDlgFkey::resizeEvent(QResizeEvent* event) {
  ReportingChildWindow::resizeEvent(event);
  Layout();
}

}  // namespace qbx

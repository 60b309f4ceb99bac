/*
 * Feeds typed keys to a KeyboardCwInput while showing them in a text box. An event filter on the
 * box sees each key press first, passes printable ASCII, Enter, Backspace and Esc to the input,
 * and decides whether the box still handles the key. The check box sets the input's line mode and
 * is kept in the settings. Closing hides the window and leaves the input open; ReportDestroyed
 * closes it, saves the check box and tells the window list.
 */
#include "keying/ui/DlgCwKey.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>

#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

CDlgCwKey::CDlgCwKey(ChildWindows* windows, const ChildWindowRequest& request, const CwKeyWindowServices& services)
    : ReportingChildWindow(nullptr, Qt::Tool), windows_(windows), s_(services), input_(*services.keyer) {
  (void)request;
  setWindowTitle(U("キー入力でCW送信"));
  text_ = new QPlainTextEdit(this);
  text_->setObjectName("text678");
  text_->installEventFilter(this);
  text_->setAttribute(Qt::WA_InputMethodEnabled, false);
  clear_ = new QPushButton(U("画面クリア"), this);
  stop_ = new QPushButton(U("送信中止"), this);
  enter_ = new QCheckBox(U("Enter keyで送信"), this);
  auto* grid = new QGridLayout(this);
  grid->addWidget(text_, 0, 0, 1, 3);
  grid->addWidget(enter_, 1, 0);
  grid->addWidget(clear_, 1, 1);
  grid->addWidget(stop_, 1, 2);
  // At scale 1.0 this gives 373 - 26 = 347 by 265 - 76 = 189 pixels.
  setFixedSize(static_cast<int>(373 * s_.scaleX) - 26, static_cast<int>(265 * s_.scaleY) - 76);

  // Set before the toggled signal is connected, so loading the setting moves no focus; line mode
  // is therefore passed on by hand below.
  enter_->setChecked(s_.ini && ReadIntSetting(*s_.ini, "Settings", "cwkeyEnter") == 1);
  input_.SetLineMode(enter_->isChecked());
  input_.Open();
  connect(enter_, &QCheckBox::toggled, this, [this](bool on) {
    input_.SetLineMode(on);
    FocusText();
  });
  connect(clear_, &QPushButton::clicked, this, [this] {
    text_->clear();
    FocusText();
  });
  connect(stop_, &QPushButton::clicked, this, [this] {
    input_.Stop();
    FocusText();
  });
}

CDlgCwKey::~CDlgCwKey() { ReportDestroyed(); }

// Runs once, whether called from outside or by the destructor. The destructor body runs before Qt
// deletes the child widgets, so enter_ can still be read here.
void CDlgCwKey::ReportDestroyed() {
  if (reported_) return;
  reported_ = true;
  input_.Close();
  if (s_.ini) WriteIntSetting(*s_.ini, "Settings", "cwkeyEnter", enter_->isChecked() ? 1 : 0);
  if (windows_) windows_->OnChildWindowDestroyed(ChildWindowId::kCwKey, 0, WindowRectOf(this), isMinimized());
}

// Closing with the close box only hides the window: what is queued goes on being keyed.
void CDlgCwKey::closeEvent(QCloseEvent* event) {
  if (windows_) windows_->OnChildWindowClosed(ChildWindowId::kCwKey, 0);
  event->ignore();
  hide();
}

void CDlgCwKey::FocusText() {
  activateWindow();
  text_->setFocus();
  text_->moveCursor(QTextCursor::End);
}

// Returning true keeps the key from the text box; false lets the box handle it as well.
bool CDlgCwKey::eventFilter(QObject* watched, QEvent* event) {
  if (watched != text_ || event->type() != QEvent::KeyPress) return ReportingChildWindow::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  const bool ctrl = key->modifiers() & Qt::ControlModifier;
  if (key->key() == Qt::Key_Escape) {
    input_.Stop();
    return true;
  }
  if (ctrl) {
    switch (key->key()) {
      case Qt::Key_D:
        s_.keyer->OnCwSpeedToggle();
        if (s_.repaintToolBar) s_.repaintToolBar();
        return true;
      case Qt::Key_K:
        if (s_.backToForm) s_.backToForm();
        return true;
      case Qt::Key_T:
        if (s_.cycleRig) s_.cycleRig();
        return true;
      // Other shortcuts go on to the box; text pasted with Ctrl+V appears there without passing
      // through input_.
      default: return false;
    }
  }
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    input_.Enter();
    return false;  // the text box starts a new line
  }
  if (key->key() == Qt::Key_Backspace) {
    input_.Backspace();
    return false;
  }
  const QString typed = key->text();
  if (typed.size() == 1 && typed[0].unicode() >= 0x20 && typed[0].unicode() <= 0x7E) {
    const char c = static_cast<char>(typed[0].unicode());
    input_.TypeChar(static_cast<unsigned char>(c));
    // Inserted directly and the key swallowed, otherwise the box would add the character a second
    // time.
    text_->insertPlainText(typed.toUpper());  // the box shows upper case
    return true;
  }
  return false;
}

}  // namespace qbx

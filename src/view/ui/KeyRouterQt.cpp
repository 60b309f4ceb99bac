/*
 * Translates Qt key events into the router's own events and offers them to it. KeyEventFromQt
 * joins the virtual key, the modifiers and the kind of message; RouteQtKey first offers the key
 * itself and then, if that was not taken, the character it typed. The keyboard layout is passed in
 * by the caller and matters only for a few punctuation keys.
 */
#include "view/ui/KeyRouterQt.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLocale>

namespace qbx {

// The input method's locale replaces the system's when a GUI application exists; without one the
// cast gives null and the system locale stays.
KeyboardLayout DetectKeyboardLayout() {
  QLocale locale = QLocale::system();
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    if (QInputMethod* im = app->inputMethod()) locale = im->locale();
  return locale.language() == QLocale::Japanese ? KeyboardLayout::Jp : KeyboardLayout::Us;
}

int VirtualKeyFromQt(int k, KeyboardLayout layout) {
  // Letters and digits have virtual-key numbers equal to their ASCII codes, so Key_C gives 'C'.
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return VK_F1 + (k - Qt::Key_F1);
  const bool jp = layout == KeyboardLayout::Jp;
  switch (k) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Meta:
    case Qt::Key_Super_L: return VK_LWIN;
    case Qt::Key_Muhenkan: return VK_NONCONVERT;
    case Qt::Key_Henkan: return VK_CONVERT;
    // The yen / backslash key (and the JP "ろ" key, which also types a backslash).
    case Qt::Key_Backslash:
    case Qt::Key_yen:
    case Qt::Key_Bar: return VK_OEM_5;
    case Qt::Key_Slash:
    case Qt::Key_Question: return VK_OEM_2;
    case Qt::Key_Comma:
    case Qt::Key_Less: return VK_OEM_COMMA;
    case Qt::Key_Period:
    case Qt::Key_Greater: return VK_OEM_PERIOD;
    case Qt::Key_Minus: return VK_OEM_MINUS;
    // US: ";:" is VK_OEM_1 and "=+" VK_OEM_PLUS. JP: ":*" is VK_OEM_1 and ";+" VK_OEM_PLUS.
    case Qt::Key_Colon: return VK_OEM_1;
    // On a US keyboard the asterisk has no virtual key here; with 0, RouteQtKey skips the key down
    // and offers just the character.
    case Qt::Key_Asterisk: return jp ? VK_OEM_1 : 0;
    case Qt::Key_Semicolon: return jp ? VK_OEM_PLUS : VK_OEM_1;
    case Qt::Key_Equal: return jp ? VK_OEM_MINUS : VK_OEM_PLUS;  // JP: Shift+"-"
    case Qt::Key_Plus: return VK_OEM_PLUS;
    default: return 0;
  }
}

int ModifiersFromQt(int m) {
  int out = 0;
  if (m & Qt::ShiftModifier) out |= kModShift;
  if (m & Qt::ControlModifier) out |= kModCtrl;
  if (m & Qt::AltModifier) out |= kModAlt;
  return out;
}

std::optional<KeyEvent> KeyEventFromQt(const QKeyEvent& e, KeyboardLayout layout) {
  const int vk = VirtualKeyFromQt(e.key(), layout);
  int mods = ModifiersFromQt(static_cast<int>(e.modifiers()));
  // Qt reports Shift+Tab as a key of its own, which maps to VK_TAB; the shift bit is what still
  // tells it from a plain Tab.
  if (e.key() == Qt::Key_Backtab) mods |= kModShift;
  KeyEvent out;
  out.vk = vk;
  out.modifiers = mods;
  if (e.type() == QEvent::KeyRelease) {
    if (e.isAutoRepeat()) return std::nullopt;  // a held key repeats: no release until it is let go
    out.message = KeyMessage::KeyUp;
    return out;
  }
  if (e.type() != QEvent::KeyPress) return std::nullopt;
  const bool alt = (mods & kModAlt) != 0, ctrl = (mods & kModCtrl) != 0;
  // Alt together with Ctrl stays an ordinary key down, while F10 is a system key even without Alt.
  out.message = (alt && !ctrl) || vk == VK_F10 ? KeyMessage::SysKeyDown : KeyMessage::KeyDown;
  return out;
}

bool RouteQtKey(const QKeyEvent& e, KeyboardLayout layout, const std::function<bool(const KeyEvent&)>& route) {
  const std::optional<KeyEvent> ev = KeyEventFromQt(e, layout);
  if (!ev) return false;
  if (ev->message == KeyMessage::KeyUp) return route(*ev);
  if (ev->vk != 0 && route(*ev)) return true;
  // The character the key types (Ctrl and Alt combinations type none).
  const QString text = e.text();
  // Text of two UTF-16 units, such as a surrogate pair, is dropped as well as empty text.
  if (text.size() != 1 || (ev->modifiers & (kModCtrl | kModAlt)) != 0) return false;
  const QChar ch = text.at(0);
  // Enter, Tab, Escape and Delete can carry control characters as their text; they count as keys,
  // not as typed characters.
  if (ch.unicode() < 0x20 || ch.unicode() == 0x7F) return false;
  return route(KeyEvent{KeyMessage::Char, 0, ev->modifiers, 0, static_cast<char32_t>(ch.unicode())});
}

bool RouteQtKey(const QKeyEvent& e, KeyboardLayout layout, const KeyState& state, IKeyTarget& target) {
  return RouteQtKey(e, layout, [&](const KeyEvent& ev) { return RouteKey(ev, state, target); });
}

}  // namespace qbx

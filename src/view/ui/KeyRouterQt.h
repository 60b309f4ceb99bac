// Qt key events to the entry form's key router: Qt key codes become the virtual-key numbers
// the router knows, with the keys whose label depends on the keyboard (";", ":", "=", "+")
// mapped by the layout so that the same physical keys act on a Japanese and a US keyboard.
// 無変換 and 変換 arrive as Qt::Key_Muhenkan and Qt::Key_Henkan.
#pragma once

#include <functional>
#include <optional>

#include "view/KeyRouter.h"

class QKeyEvent;

namespace qbx {

enum class KeyboardLayout { Us, Jp };

// Japanese when the input method's or the system's locale is Japanese.
KeyboardLayout DetectKeyboardLayout();

// The virtual key of a Qt key code; 0 when the router has no use for it.
int VirtualKeyFromQt(int qtKey, KeyboardLayout layout);
int ModifiersFromQt(int qtModifiers);

// The router's message for a Qt key press or release; nullopt for keys it ignores (a
// modifier alone, the release of an auto-repeated key).
std::optional<KeyEvent> KeyEventFromQt(const QKeyEvent& event, KeyboardLayout layout);

// A press goes to the router as a key down (a system key with Alt or for F10); when it is
// not consumed and types a character, that character goes to the router as a typed character.
// A release goes as a key up. True when the router consumed the event.
// route: the router as the caller reaches it (the entry form keys' PreTranslateKey).
bool RouteQtKey(const QKeyEvent& event, KeyboardLayout layout, const std::function<bool(const KeyEvent&)>& route);
bool RouteQtKey(const QKeyEvent& event, KeyboardLayout layout, const KeyState& state, IKeyTarget& target);

}  // namespace qbx

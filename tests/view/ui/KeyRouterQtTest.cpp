/*
 * Checks the way a Qt key event takes to the program's key handling, one stage per test.
 * VirtualKeyFromQt turns a Qt key and a keyboard layout into a Windows virtual key, KeyEventFromQt
 * adds the kind of message and the modifiers, and RouteQtKey runs the resulting actions on a
 * target and tells whether the key was consumed. The last test passes one KeyState and one target
 * through several keys, so it clears the recorded actions in between.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "view/ui/KeyRouterQt.h"

namespace qbx {
namespace {

TEST(KeyRouterQt, LabelledKeysMapByLayoutSoTheSamePhysicalKeysAct) {
  struct Case { int qtKey; KeyboardLayout layout; int vk; };
  // The same Qt key may give different codes: the semicolon is VK_OEM_1 on the US layout but
  // VK_OEM_PLUS on the Japanese one. The shifted label of a key gives the same code as the plain
  // one, and a bare Shift gives 0.
  const Case cases[] = {
      {Qt::Key_Semicolon, KeyboardLayout::Us, VK_OEM_1},
      {Qt::Key_Colon, KeyboardLayout::Us, VK_OEM_1},
      {Qt::Key_Equal, KeyboardLayout::Us, VK_OEM_PLUS},
      {Qt::Key_Plus, KeyboardLayout::Us, VK_OEM_PLUS},
      {Qt::Key_Colon, KeyboardLayout::Jp, VK_OEM_1},
      {Qt::Key_Asterisk, KeyboardLayout::Jp, VK_OEM_1},
      {Qt::Key_Semicolon, KeyboardLayout::Jp, VK_OEM_PLUS},
      {Qt::Key_Plus, KeyboardLayout::Jp, VK_OEM_PLUS},
      {Qt::Key_Slash, KeyboardLayout::Jp, VK_OEM_2},
      {Qt::Key_yen, KeyboardLayout::Jp, VK_OEM_5},
      {Qt::Key_Backslash, KeyboardLayout::Us, VK_OEM_5},
      {Qt::Key_Muhenkan, KeyboardLayout::Jp, VK_NONCONVERT},
      {Qt::Key_Henkan, KeyboardLayout::Jp, VK_CONVERT},
      {Qt::Key_Backtab, KeyboardLayout::Us, VK_TAB},
      {Qt::Key_Enter, KeyboardLayout::Us, VK_RETURN},
      {Qt::Key_F10, KeyboardLayout::Us, VK_F10},
      {Qt::Key_Q, KeyboardLayout::Us, 'Q'},
      {Qt::Key_1, KeyboardLayout::Us, '1'},
      {Qt::Key_Shift, KeyboardLayout::Us, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(VirtualKeyFromQt(c.qtKey, c.layout), c.vk) << std::hex << c.qtKey;
}

TEST(KeyRouterQt, PressesBecomeKeyDownsOrSystemKeysAndRepeatedReleasesAreDropped) {
  QKeyEvent altR(QEvent::KeyPress, Qt::Key_R, Qt::AltModifier);
  auto e = KeyEventFromQt(altR, KeyboardLayout::Us);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->message, KeyMessage::SysKeyDown);
  EXPECT_EQ(e->modifiers, kModAlt);

  // F10 counts as a system key even without Alt, as it does in Windows.
  QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
  e = KeyEventFromQt(f10, KeyboardLayout::Us);
  EXPECT_EQ(e->message, KeyMessage::SysKeyDown);
  EXPECT_EQ(e->modifiers, kModCtrl | kModShift);

  // Qt reports Shift+Tab as a key of its own, so Shift is put back although the event carries no
  // modifier.
  QKeyEvent backtab(QEvent::KeyPress, Qt::Key_Backtab, Qt::NoModifier);
  e = KeyEventFromQt(backtab, KeyboardLayout::Us);
  EXPECT_EQ(e->message, KeyMessage::KeyDown);
  EXPECT_EQ(e->modifiers, kModShift);

  // The last argument marks the release as an auto-repeat; such a release gives no event, a real
  // one gives KeyUp.
  QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_Muhenkan, Qt::NoModifier, QString(), true);
  EXPECT_FALSE(KeyEventFromQt(repeatUp, KeyboardLayout::Jp));
  QKeyEvent up(QEvent::KeyRelease, Qt::Key_Muhenkan, Qt::NoModifier);
  e = KeyEventFromQt(up, KeyboardLayout::Jp);
  EXPECT_EQ(e->message, KeyMessage::KeyUp);
  EXPECT_EQ(e->vk, VK_NONCONVERT);
}

class CountingTarget : public IKeyTarget {
 public:
  std::vector<KeyAction> actions;
  KeyReply Run(const KeyCommand& c) override {
    actions.push_back(c.action);
    return {};
  }
  bool Has(KeyAction a) const { return std::find(actions.begin(), actions.end(), a) != actions.end(); }
};

TEST(KeyRouterQt, UnconsumedPressesTypeTheirCharacter) {
  KeyState st;
  st.initialUpdatePending = true;
  CountingTarget t;
  QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  // False means the key was not consumed and may go on to type its character.
  EXPECT_FALSE(RouteQtKey(a, KeyboardLayout::Us, st, t));
  EXPECT_TRUE(t.Has(KeyAction::StopCqRepeat));  // the typed character ended any CQ repeat

  t.actions.clear();
  st.settings.spaceKeyMode = 2;
  QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
  EXPECT_TRUE(RouteQtKey(space, KeyboardLayout::Us, st, t));
  EXPECT_TRUE(t.Has(KeyAction::SetCallBoxCaretAtEnd));

  t.actions.clear();
  // Ctrl+U carries a control character as its text; that must not count as typing, so the CQ
  // repeat is left running.
  QKeyEvent ctrlU(QEvent::KeyPress, Qt::Key_U, Qt::ControlModifier, QString(QChar(0x15)));
  EXPECT_TRUE(RouteQtKey(ctrlU, KeyboardLayout::Us, st, t));
  EXPECT_FALSE(t.Has(KeyAction::StopCqRepeat));
}

}  // namespace
}  // namespace qbx

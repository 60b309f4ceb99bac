/*
 * Presses single keys through RouteKey and checks two results: whether the key was consumed and
 * which commands the router gave its target. The target is a fake that records each command, keeps
 * the text of three boxes and answers from scripted replies. It doesn't write back to KeyState, so
 * a test that needs the effect of an earlier command, such as the PTT being on, sets that field
 * itself before the next press. Settings, state and box texts last through a test, so later
 * presses build on earlier ones.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/Cp932.h"
#include "view/KeyRouter.h"

namespace qbx {
namespace {

using A = KeyAction;

// The entry view as a recording: box texts that the commands change, scripted answers.
class FakeKeyTarget : public IKeyTarget {
 public:
  // The read commands return these and the set and clear commands change them, so a text left by
  // one press is what the next press reads.
  std::string call, sent, rcvd;
  std::map<std::string, int> abbreviations;  // FindCwAbbreviation
  // Scripted answers for actions without a case of their own in Run. An entry for a box read or
  // for the abbreviation look-up would not be used.
  std::map<A, KeyReply> replies;
  std::vector<KeyCommand> commands;

  // Records the command before answering it, so reads and look-ups are in commands too, in the
  // order the router made them.
  KeyReply Run(const KeyCommand& c) override {
    commands.push_back(c);
    switch (c.action) {
      case A::ReadCallBox: return {0, call};
      case A::ReadSentBox: return {0, sent};
      case A::ReadRcvdBox: return {0, rcvd};
      case A::SetCallBox:
      // The caret isn't modelled; only the recorded action tells the two ways of setting the Call
      // box apart.
      case A::SetCallBoxCaretAtEnd: call = c.text; return {};
      case A::ClearCallBox: call.clear(); return {};
      case A::SetSentBox: sent = c.text; return {};
      case A::FindCwAbbreviation: {
        auto it = abbreviations.find(c.text);
        // -1 stands for no such abbreviation, so index 0 remains a valid find.
        return {it == abbreviations.end() ? -1 : it->second, {}};
      }
      default: {
        auto it = replies.find(c.action);
        // An action without a scripted reply gets a default KeyReply, so a test needs to script
        // only the answers that matter to it.
        return it == replies.end() ? KeyReply{} : it->second;
      }
    }
  }

  // The operations, without the reads, the look-up and the every-key steps.
  std::vector<std::string> Trace() const {
    std::vector<std::string> out;
    for (const auto& c : commands) {
      switch (c.action) {
        case A::ReadCallBox: case A::ReadSentBox: case A::ReadRcvdBox: case A::RegisterModeTooltip:
        case A::RelayToTooltip: case A::CloseImeSaveState: case A::FindCwAbbreviation:
          // Inside the switch, continue acts on the loop: the command is skipped and nothing is
          // added to the trace.
          continue;
        default:
          out.push_back(KeyActionName(c.action));
      }
    }
    return out;
  }
  // Gives the first command with this action, or null if there was none; a second one of the same
  // kind in a press is not seen. The pointer leads into commands and is valid only until the next
  // Press clears them.
  const KeyCommand* Find(A a) const {
    for (const auto& c : commands)
      if (c.action == a) return &c;
    return nullptr;
  }
};

using Trace = std::vector<std::string>;

KeyEvent Down(int vk, int mods = 0) { return {KeyMessage::KeyDown, vk, mods, 0, 0}; }
// Windows reports F10 as a system key even without Alt, so the F10 tests use this with their own
// modifiers in place of the Alt default.
KeyEvent SysDown(int vk, int mods = kModAlt) { return {KeyMessage::SysKeyDown, vk, mods, 0, 0}; }
KeyEvent Up(int vk) { return {KeyMessage::KeyUp, vk, 0, 0, 0}; }
// The character goes in the last field and the key code stays 0. The field before it is for the
// real key behind VK_PROCESSKEY.
KeyEvent Typed(char32_t ch) { return {KeyMessage::Char, 0, 0, 0, ch}; }

class KeyRouterTest : public ::testing::Test {
 protected:
  KeyState st;
  FakeKeyTarget t;
  KeyRouterTest() { st.initialUpdatePending = true; }  // no tooltip steps unless a test wants them

  // Only the commands are cleared, so Trace and Find speak of this one key, while box texts,
  // replies and state carry over.
  bool Press(const KeyEvent& e) {
    t.commands.clear();
    return RouteKey(e, st, t);
  }
};

// ---- Tab order ----
struct TabCase {
  bool shift;
  int box;
  KeyFocus focus;
  Trace expected;
};

// The box index alone doesn't settle the move: with box 2, Tab goes to the remarks box from the
// sent box but to the Call box from the remarks box. That is why each case gives the focus as
// well.
TEST_F(KeyRouterTest, TabMovesBetweenTheBoxesInBothDirections) {
  const TabCase cases[] = {
      {false, 0, KeyFocus::CallBox, {"FocusNumberBox"}},
      {false, 1, KeyFocus::RcvdBox, {"FocusSentBoxAtEnd", "SetCurrentBox"}},
      {false, 2, KeyFocus::SentBox, {"FocusRemarksBoxAtEnd"}},
      {false, 2, KeyFocus::RemarksBox, {"FocusCallBox"}},  // from the remarks box to the Call box
      {false, 0, KeyFocus::Other, {"FocusCallBox"}},
      {true, 2, KeyFocus::RemarksBox, {"FocusSentBoxAtEnd", "SetCurrentBox"}},
      {true, 0, KeyFocus::CallBox, {"FocusRemarksBoxAtEnd"}},  // Shift+Tab from the Call box
      {true, 1, KeyFocus::Other, {"FocusCallBox"}},
      {true, 2, KeyFocus::SentBox, {"FocusNumberBox"}},
      {true, 0, KeyFocus::Other, {"FocusCallBox"}},
  };
  for (const auto& c : cases) {
    st.currentBox = c.box;
    st.focus = c.focus;
    EXPECT_TRUE(Press(Down(VK_TAB, c.shift ? kModShift : 0)));
    EXPECT_EQ(t.Trace(), c.expected) << "shift " << c.shift << " box " << c.box;
  }
  // Trace shows names without arguments, so the new box index needs its own check: Tab from box 1
  // must make box 2 current.
  st.currentBox = 1;
  st.focus = KeyFocus::RcvdBox;
  Press(Down(VK_TAB));
  EXPECT_EQ(t.Find(A::SetCurrentBox)->arg, 2);
}

// The settings pile up and show the priority: undo wins over copying the call, and cancel, set
// last, wins over both. While a taken-back QSO is pending, the same undo key registers it again.
TEST_F(KeyRouterTest, TabAssignmentsComeBeforeTheFocusMove) {
  st.settings.tabUndoMode = 1;
  st.settings.copyCallKey = 1;
  EXPECT_TRUE(Press(Down(VK_TAB)));
  EXPECT_EQ(t.Trace(), Trace{"TakeBackLastQso"});
  st.takenBackPending = 1;
  Press(Down(VK_TAB));
  EXPECT_EQ(t.Trace(), Trace{"ReRegisterTakenBackQso"});
  st.settings.tabCanMode = 1;
  Press(Down(VK_TAB));
  EXPECT_EQ(t.Trace(), Trace{"OnCancelButton"});
}

// ---- function keys ----
struct FnCase {
  KeyEvent event;
  bool consumed;
  Trace expected;
};

// An empty trace has two meanings here, told apart by the consumed flag: true means the key is
// swallowed without effect, false means it is passed on for others to handle.
TEST_F(KeyRouterTest, FunctionKeysTakeTheFirstRowWhoseModifierIsHeld) {
  const int cs = kModCtrl | kModShift;
  const FnCase cases[] = {
      {Down(VK_F5), true, {"StopCqRepeat", "OnSendCq"}},
      {Down(VK_F5, kModCtrl), true, {"OnCqRepeat"}},
      {Down(VK_F5, kModShift), true, {"OnRemarkMobile"}},
      {Down(VK_F5, cs), true, {"OnRemarkMobile"}},  // Ctrl+Shift+F5 acts as Shift+F5
      {Down(VK_F6), true, {"StopCqRepeat", "SendUr"}},
      {Down(VK_F6, kModCtrl), true, {"StopCqRepeat", "SendCw5"}},
      {Down(VK_F7, cs), true, {"OnRemarkMultiQuery"}},
      {Down(VK_F8, kModShift), true, {}},  // Shift+F8: nothing, consumed
      {Down(VK_F8, cs), true, {"StopCqRepeat", "SendCw7"}},
      {Down(VK_F8), true, {"StopCqRepeat", "OnSendB4"}},
      {Down(VK_F9, kModCtrl), true, {"GoToPresetFrequency"}},
      {Down(VK_F9, kModShift), true, {"SendUserRigCommand"}},
      {Down(VK_F11), true, {"StopCqRepeat", "OnSendCw1"}},
      {Down(VK_F11, kModCtrl), true, {"StopCqRepeat", "OnSendCw3"}},
      {Down(VK_F12), true, {"StopCqRepeat", "OnSendCw2"}},
      {Down(VK_F12, kModCtrl), true, {"StopCqRepeat", "OnSendCw4"}},
      {Down(VK_F3, kModShift), true, {"OnRemarkJarl"}},
      {Down(VK_F3), true, {"ClearAndStopSending"}},
      {Down(VK_F4), false, {}},  // the accelerator's CQ button
      {Down(VK_F1, cs), true, {"OnRegisterButton"}},
      {Down(VK_ESCAPE), true, {"StopAllSending"}},
      {SysDown(VK_F10, 0), true, {"StopCqRepeat", "OnSendTu"}},
      {SysDown(VK_F10, kModShift), true, {"SendUserRigCommand"}},
      {SysDown(VK_F10, kModCtrl), true, {"StopCqRepeat", "SendCw8"}},
      {SysDown(VK_F10, cs), true, {}},  // Ctrl+Shift+F10: nothing, consumed
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Press(c.event), c.consumed) << "vk " << c.event.vk << " mods " << c.event.modifiers;
    EXPECT_EQ(t.Trace(), c.expected) << "vk " << c.event.vk << " mods " << c.event.modifiers;
  }
}

// needCtrlF3 stays 1 throughout. escCwStopMode 0 lets plain F3 through again despite it, and 2
// makes even Ctrl+F3 pass on.
TEST_F(KeyRouterTest, F3NeedsCtrlOnlyWhenTheSettingsSaySo) {
  st.settings.needCtrlF3 = 1;
  EXPECT_FALSE(Press(Down(VK_F3)));
  EXPECT_TRUE(Press(Down(VK_F3, kModCtrl)));
  st.settings.escCwStopMode = 0;
  EXPECT_TRUE(Press(Down(VK_F3)));
  st.settings.escCwStopMode = 2;
  EXPECT_FALSE(Press(Down(VK_F3, kModCtrl)));
}

TEST_F(KeyRouterTest, F2TakesAVoiceMemoUnlessOneIsPlaying) {
  st.settings.recOnOff = 1;
  // The reply to TakeSoundMemo is the length in seconds, so 12 must turn up in the notice. View
  // timer 10 is then set for 5000 ms.
  t.replies[A::TakeSoundMemo] = {12, {}};
  EXPECT_TRUE(Press(Down(VK_F2)));
  EXPECT_EQ(t.Trace(), (Trace{"TakeSoundMemo", "ShowNotice", "SetViewTimer", "FocusCallBox"}));
  EXPECT_EQ(Cp932ToUtf8(t.Find(A::ShowNotice)->text), "12秒の音声メモを取りました");
  EXPECT_EQ(t.Find(A::SetViewTimer)->arg, 10);
  EXPECT_EQ(t.Find(A::SetViewTimer)->arg2, 5000);

  // While a memo plays, TakeSoundMemo must not be called at all; the notice changes and a beep is
  // added.
  st.memoPlaying = 1;
  Press(Down(VK_F2));
  EXPECT_EQ(t.Trace(), (Trace{"ShowNotice", "WarningBeep", "SetViewTimer", "FocusCallBox"}));
  EXPECT_EQ(Cp932ToUtf8(t.Find(A::ShowNotice)->text), "再生中なので音声メモは取れません");

  // The argument isn't the setting itself: ctrlF2Time 7 has to arrive as 15.
  st.settings.ctrlF2Time = 7;
  Press(Down(VK_F2, kModCtrl));
  EXPECT_EQ(t.Find(A::PlaySoundMemo)->arg, 15);
  // With recording off, F2 is still consumed but does nothing.
  st.settings.recOnOff = 0;
  EXPECT_TRUE(Press(Down(VK_F2)));
  EXPECT_TRUE(t.Trace().empty());
}

// ---- Ctrl and Alt letters ----
TEST_F(KeyRouterTest, CtrlRowsTestOnlyCtrlSoCtrlShiftLetterActsAsCtrlLetter) {
  // The braces around kModCtrl make both list elements int, as the loop's initializer list needs a
  // single type.
  for (int mods : {int{kModCtrl}, kModCtrl | kModShift}) {
    EXPECT_TRUE(Press(Down('U', mods)));
    EXPECT_EQ(t.Trace(), (Trace{"SetSpEnterMode", "UpdateMainFrameTitle"}));
    EXPECT_EQ(t.Find(A::SetSpEnterMode)->arg, 1);
    EXPECT_TRUE(Press(Down(VK_OEM_2, mods)));
    EXPECT_EQ(t.Trace(), Trace{"TakeBackLastQso"});
    EXPECT_TRUE(Press(Down('H', mods)));
    EXPECT_EQ(t.Trace(), Trace{"OnCwFaster"});
  }
  EXPECT_FALSE(Press(Down('U')));  // typed
  EXPECT_TRUE(t.Trace().empty());
  EXPECT_FALSE(Press(Down('S', kModCtrl)));  // the accelerators' save
  EXPECT_FALSE(Press(Down('P', kModCtrl)));  // rig control off
  EXPECT_FALSE(Press(Down('T', kModCtrl)));
  EXPECT_FALSE(Press(Down('Q', kModCtrl)));  // not contest 141
  EXPECT_FALSE(Press(Down('W', kModCtrl)));  // no band map
  // Once the band map exists, Ctrl+W is consumed although it gives no traced operation.
  st.bandMap0Exists = true;
  EXPECT_TRUE(Press(Down('W', kModCtrl)));
  EXPECT_TRUE(t.Trace().empty());
  // With this value Ctrl+X is not the PTT key and passes on; the default settings let it toggle
  // the PTT, as the hot key test shows.
  st.settings.pttKeyCtrlX = 1;
  EXPECT_FALSE(Press(Down('X', kModCtrl)));
}

// The return value is false although the key did its work, so a caller can't take false to mean
// that nothing happened.
TEST_F(KeyRouterTest, CtrlRTogglesRunModeAndPassesTheKeyOn) {
  st.vfoFreqMhz = 7.0123;
  st.settings.runCwWpmDef = 1;
  st.settings.wpmDef = 30;
  st.so2rExists = true;
  EXPECT_FALSE(Press(Down('R', kModCtrl)));
  EXPECT_EQ(t.Trace(), (Trace{"SetRunMode", "SetCwSpeed", "UpdateMainFrameTitle", "UpdateRttyCqButton",
                              "InvalidateRunBox", "InvalidateSo2rRunControl"}));
  EXPECT_EQ(t.Find(A::SetRunMode)->arg, 1);
  EXPECT_DOUBLE_EQ(t.Find(A::SetRunMode)->value, 7.0123);
  EXPECT_EQ(t.Find(A::SetCwSpeed)->arg, 30);
  // Set by hand, as SetRunMode doesn't reach KeyState. On the way out of run mode the speed is
  // left alone, even though runCwWpmDef is still 1.
  st.runMode = 1;
  EXPECT_FALSE(Press(Down('R', kModCtrl)));
  EXPECT_EQ(t.Find(A::SetRunMode)->arg, 0);
  EXPECT_EQ(t.Find(A::SetCwSpeed), nullptr);
}

// Each family is flipped by its own flag, not set to a common state: the first was off and gets
// timer 7 at 1000 ms, while pollIcom was 1, so timer 9 is killed.
TEST_F(KeyRouterTest, CtrlPTogglesThePollingOfEveryFamilyThatIsRead) {
  st.settings.rigOn = 1;
  st.settings.yaesuGet = 1;
  st.settings.icomGet = 1;
  st.pollIcom = 1;
  EXPECT_TRUE(Press(Down('P', kModCtrl)));
  EXPECT_EQ(t.Trace(), (Trace{"SetPollingFlag", "SetViewTimer", "SetPollingFlag", "KillViewTimer",
                              "ReopenLostRigPorts", "UpdateMainFrameTitle"}));
  EXPECT_EQ(t.Find(A::SetViewTimer)->arg, 7);
  EXPECT_EQ(t.Find(A::SetViewTimer)->arg2, 1000);
  EXPECT_EQ(t.Find(A::KillViewTimer)->arg, 9);
}

// Only the second character is stepped and the rest is kept: "579 13" goes down to "569 13". A
// text too short to have one, or a letter in that place, is left as it is.
TEST_F(KeyRouterTest, ReportDigitKeysStepWithinTheirRangeAndAlwaysPassOn) {
  struct Case { int vk; std::string before, after; };
  const Case cases[] = {
      {VK_OEM_1, "519", "519"},    // 1 is the floor
      {VK_OEM_PLUS, "599", "599"}, // 9 is the ceiling
      {VK_OEM_1, "579 13", "569 13"},
      {VK_OEM_PLUS, "579", "589"},
      {VK_OEM_PLUS, "5", "5"},
      {VK_OEM_1, "5A9", "5A9"},
  };
  for (const auto& c : cases) {
    t.sent = c.before;
    EXPECT_FALSE(Press(Down(c.vk, kModCtrl)));
    EXPECT_EQ(t.sent, c.after) << c.before;
    // The box must not be written when the text doesn't change, so a set command is expected only
    // where before and after differ.
    EXPECT_EQ(t.Find(A::SetSentBox) != nullptr, c.before != c.after) << c.before;
  }
}

TEST_F(KeyRouterTest, AltRowsAndAltEnterOnTheSubDupeWindow) {
  EXPECT_TRUE(Press(SysDown(VK_OEM_1)));
  EXPECT_EQ(t.Find(A::StepReceivedNumber)->arg, 0);
  EXPECT_TRUE(Press(SysDown(VK_OEM_PLUS)));
  EXPECT_EQ(t.Find(A::StepReceivedNumber)->arg, 1);
  EXPECT_TRUE(Press(SysDown('1')));
  EXPECT_EQ(t.Find(A::StepSentNumber)->arg, 1);
  EXPECT_TRUE(Press(SysDown('P')));
  EXPECT_EQ(t.Trace(), Trace{"OnRemarkQrp"});
  EXPECT_FALSE(Press(SysDown('Z')));
  // A system key without the Alt modifier must not match an Alt row.
  EXPECT_FALSE(Press(SysDown('P', 0)));

  st.subDupeExists = true;
  t.call = "JA1ABC";
  // A reply of 0 from the dupe check lets the entry boxes be cleared for the next call.
  t.replies[A::SubDupeCheckDupe] = {0, {}};
  EXPECT_TRUE(Press(SysDown(VK_RETURN)));
  EXPECT_EQ(t.Trace(), (Trace{"SetSubDupeCall", "SubDupeCheckDupe", "ClearCallBox", "ResetNumberBox",
                              "EnsureSentReportPrefix", "ClearRemarksBox", "FocusCallBox"}));
  // The press before really emptied the fake's Call box, so this one differs in two ways: there is
  // no call to copy, and the check now answers 1.
  t.replies[A::SubDupeCheckDupe] = {1, {}};
  Press(SysDown(VK_RETURN));
  EXPECT_EQ(t.Trace(), Trace{"SubDupeCheckDupe"});  // empty Call box: nothing copied or cleared
}

// ---- assignable keys and the PTT ----
TEST_F(KeyRouterTest, HomeNamedByCancelAndPttCancelsAndNeverKeysThePtt) {
  st.settings.tabCanMode = 3;
  st.settings.pttKeyCtrlX = 1;
  EXPECT_TRUE(Press(Down(VK_HOME)));
  EXPECT_EQ(t.Trace(), Trace{"OnCancelButton"});
  st.pttOn = 1;
  EXPECT_TRUE(Press(Down(VK_HOME)));
  EXPECT_EQ(t.Trace(), Trace{"OnCancelButton"});
}

TEST_F(KeyRouterTest, AssignableKeysTryTheSettingsInOrder) {
  struct Case { KeySettings s; int vk; bool consumed; Trace expected; };
  // Starts from the default settings each time, so a case names just the fields it changes and
  // nothing leaks in from the case before.
  auto with = [](auto f) { KeySettings s; f(s); return s; };
  const Case cases[] = {
      {with([](KeySettings& s) { s.rtsKey = 2; s.tabUndoMode = 2; }), VK_OEM_5, true, {"ToggleRigOutRts"}},
      {with([](KeySettings& s) { s.tabUndoMode = 4; s.copyCallKey = 4; }), VK_NONCONVERT, true, {"TakeBackLastQso"}},
      {with([](KeySettings& s) { s.copyCallKey = 3; }), VK_HOME, true, {"TakeCopiedBandmapCall"}},
      {with([](KeySettings& s) { s.tabCanMode = 5; }), VK_CONVERT, true, {"OnCancelButton"}},
      {with([](KeySettings& s) { s.tabUndoMode = 4; }), VK_CONVERT, false, {}},  // 変換 has only cancel and PTT
      {KeySettings{}, VK_HOME, false, {}},
  };
  for (const auto& c : cases) {
    st.settings = c.s;
    EXPECT_EQ(Press(Down(c.vk)), c.consumed) << c.vk;
    EXPECT_EQ(t.Trace(), c.expected) << c.vk;
  }
  // The input method's key carries the real key.
  st.settings = KeySettings{};
  // tabCanMode 5 is 変換, so the key hidden behind VK_PROCESSKEY is matched like a direct press,
  // while an ordinary letter behind it passes on.
  st.settings.tabCanMode = 5;
  EXPECT_TRUE(Press({KeyMessage::KeyDown, VK_PROCESSKEY, 0, VK_CONVERT, 0}));
  EXPECT_EQ(t.Trace(), Trace{"OnCancelButton"});
  EXPECT_FALSE(Press({KeyMessage::KeyDown, VK_PROCESSKEY, 0, 'A', 0}));
}

// The order mirrors itself: the pins are configured before the PTT is keyed, and on release the
// PTT is dropped before the pin setting is restored from pttCtl.
TEST_F(KeyRouterTest, PttHotKeyTogglesWithTheWinKeyerAndTheGuardTimer) {
  st.settings.cwPort = 3;
  // In minutes: 2 * 60 * 1000 gives the 120000 ms expected for guard timer 15.
  st.settings.homeKeyTimer = 2;
  EXPECT_TRUE(Press(Down('X', kModCtrl)));
  EXPECT_EQ(t.Trace(), (Trace{"SetKeyerOwnerForPttKey", "SetWinKeyerPttCtl", "WinKeyerSetPinConfig",
                              "WinKeyerSetPtt", "KeyerPttOn", "SetViewTimer"}));
  EXPECT_EQ(t.Find(A::SetViewTimer)->arg, 15);
  EXPECT_EQ(t.Find(A::SetViewTimer)->arg2, 120000);
  st.pttOn = 1;
  st.winKeyerPttCtl = 0;
  st.settings.pttCtl = 1;
  EXPECT_TRUE(Press(Down('X', kModCtrl)));
  EXPECT_EQ(t.Trace(), (Trace{"SetKeyerOwnerForPttKey", "WinKeyerSetPtt", "SetWinKeyerPttCtl",
                              "WinKeyerSetPinConfig", "StartPttTail"}));
  EXPECT_EQ(t.Find(A::WinKeyerSetPtt)->arg, 1);
  EXPECT_EQ(t.Find(A::SetWinKeyerPttCtl)->arg, 1);
}

// With pttKeyContOn the key down switches on and the key up switches off. Repeated key downs while
// the PTT is on are swallowed, otherwise a held key would key it again and again.
TEST_F(KeyRouterTest, HeldPttKeyIsOnOnlyWhileHeld) {
  st.settings.pttKeyCtrlX = 3;
  st.settings.pttKeyContOn = 1;
  EXPECT_TRUE(Press(Down(VK_NONCONVERT)));
  EXPECT_EQ(t.Trace(), (Trace{"SetKeyerOwnerForPttKey", "KeyerPttOn", "SetViewTimer"}));
  st.pttOn = 1;
  EXPECT_TRUE(Press(Down(VK_NONCONVERT)));  // key repeat
  EXPECT_TRUE(t.Trace().empty());
  EXPECT_FALSE(Press(Up(VK_NONCONVERT)));
  EXPECT_EQ(t.Trace(), (Trace{"SetKeyerOwnerForPttKey", "StartPttTail"}));
  // pttOn is still 1, so in toggle mode this key down releases the PTT, and the key up that
  // follows has nothing to do.
  st.settings.pttKeyContOn = 0;
  EXPECT_TRUE(Press(Down(VK_NONCONVERT)));  // toggles
  EXPECT_EQ(t.Trace(), (Trace{"SetKeyerOwnerForPttKey", "StartPttTail"}));
  EXPECT_FALSE(Press(Up(VK_NONCONVERT)));
  EXPECT_TRUE(t.Trace().empty());
}

// ---- Enter ----
TEST_F(KeyRouterTest, RunModeCwEnterSteersTheCqButtonByTheCallBox) {
  st.runMode = 1;
  st.settings.jMode = 1;
  struct Case { std::string call; int rbs; Trace expected; };
  const Case cases[] = {
      {"J", 1, {"SetRunButtonState", "OnCqButton"}},  // "J" counts as empty: UR -> CQ
      {"", 1, {"SetRunButtonState", "OnCqButton"}},
      {"J", 0, {"OnCqButton"}},                          // and stays CQ
      {"JA1ABC", 0, {"SetRunButtonState", "OnCqButton"}},
      {"JA1ABC", 1, {"OnCqButton"}},
      {".7025", 0, {"SetRunButtonState", "OnCqButton"}},  // not a frequency
      {"7025.", 0, {"SetRunButtonState", "OnCqButton"}},
  };
  for (const auto& c : cases) {
    t.call = c.call;
    st.runButtonState = c.rbs;
    EXPECT_TRUE(Press(Down(VK_RETURN)));
    EXPECT_EQ(t.Trace(), c.expected) << c.call << " " << c.rbs;
    if (const KeyCommand* set = t.Find(A::SetRunButtonState)) {
      // A change goes to the other of the two states, so 1 must become 0 and 0 must become 1.
      EXPECT_EQ(set->arg, c.rbs == 1 ? 0 : 1);
    }
  }
}

// Without rig control the router sets the frequency text and the band itself. The first argument
// of SetBand is the new band, the second the one left behind.
TEST_F(KeyRouterTest, RunModeCwEnterTakesAFrequency) {
  st.runMode = 1;
  st.band = kBand14;
  t.call = "7.025";
  EXPECT_TRUE(Press(Down(VK_RETURN)));
  EXPECT_EQ(t.Trace(), (Trace{"ClearCallBox", "SetRigFrequencyText", "SetBand", "FocusCallBox"}));
  EXPECT_EQ(t.Find(A::SetRigFrequencyText)->text, "7.025");
  EXPECT_EQ(t.Find(A::SetBand)->arg, kBand7);
  EXPECT_EQ(t.Find(A::SetBand)->arg2, kBand14);
  EXPECT_TRUE(t.call.empty());

  // The part after the slash is a mode, so ChangeMode joins in with the new and the old mode. The
  // slash form sets the band as well.
  t.call = "21.2/SSB";
  Press(Down(VK_RETURN));
  EXPECT_EQ(t.Find(A::SetBand)->arg, kBand21);
  EXPECT_EQ(t.Find(A::ChangeMode)->arg, kModeSSB);
  EXPECT_EQ(t.Find(A::ChangeMode)->arg2, kModeCW);

  // Taken as a frequency, but it lies in no band, so the text is set and SetBand is left out.
  t.call = "0";
  Press(Down(VK_RETURN));
  EXPECT_EQ(t.Trace(), (Trace{"ClearCallBox", "SetRigFrequencyText", "FocusCallBox"}));

  t.call = "99999999";  // no band: frequency text only
  Press(Down(VK_RETURN));
  EXPECT_EQ(t.Trace(), (Trace{"ClearCallBox", "SetRigFrequencyText", "FocusCallBox"}));

  // With rig control on, one QsyRig replaces the text and band steps and carries frequency and
  // mode as separate texts.
  st.settings.rigOn = 1;
  t.call = "7.025/CW";
  Press(Down(VK_RETURN));
  EXPECT_EQ(t.Trace(), (Trace{"ClearCallBox", "QsyRig", "FocusCallBox"}));
  EXPECT_EQ(t.Find(A::QsyRig)->text, "7.025");
  EXPECT_EQ(t.Find(A::QsyRig)->text2, "CW");

  // With frequency input off, the same text counts as a call: the button goes from 0 to 1 and is
  // pressed.
  st.settings.freqInputEnable = 0;
  t.call = "7.025";
  Press(Down(VK_RETURN));
  EXPECT_EQ(t.Trace(), (Trace{"SetRunButtonState", "OnCqButton"}));
  t.call = "7.025/XX";  // an unknown mode: a call
  st.settings.freqInputEnable = 1;
  Press(Down(VK_RETURN));
  EXPECT_EQ(t.Trace(), (Trace{"SetRunButtonState", "OnCqButton"}));
}

TEST_F(KeyRouterTest, RunModeCwEnterPicksAndSendsAbbreviations) {
  st.runMode = 1;
  // The selected partial row is copied into the Call box first, and the look-up then finds "TU"
  // there as number 4. Trace leaves the look-up out, so it doesn't show between the two steps.
  st.partialOpen = st.partialHasSelection = true;
  st.partialSelectedCall = "TU";
  t.abbreviations["TU"] = 4;
  EXPECT_TRUE(Press(Down(VK_RETURN)));
  EXPECT_EQ(t.Trace(), (Trace{"SetCallBox", "ClearCallBox", "SendCwAbbreviation"}));
  EXPECT_EQ(t.Find(A::SendCwAbbreviation)->arg, 4);

  st.runButtonState = 2;  // DE: no abbreviations
  t.call = "TU";
  st.partialOpen = false;
  Press(Down(VK_RETURN));
  EXPECT_EQ(t.Trace(), Trace{"OnCqButton"});
}

// The CW run branch needs plain Enter, CW and run mode together. Failing one of them, Enter goes
// to OnEnterKey with its modifiers, except in an SSB run with an empty Call box, which plays the
// CQ message.
TEST_F(KeyRouterTest, EnterOutsideTheCwRunGoesToTheEnterKeyOrThePhoneCq) {
  st.runMode = 1;
  EXPECT_TRUE(Press(Down(VK_RETURN, kModCtrl)));
  EXPECT_EQ(t.Trace(), Trace{"OnEnterKey"});
  EXPECT_EQ(t.Find(A::OnEnterKey)->arg, kModCtrl);

  st.mode = kModeSSB;
  st.settings.rigOn = 1;
  // This setting, here together with rigOn, brings in the SetCqFreqMarker step after the voice
  // message.
  st.settings.enableCqFreq = 1;
  EXPECT_TRUE(Press(Down(VK_RETURN)));
  EXPECT_EQ(t.Trace(), (Trace{"PlayVoiceMessage", "PlayRigVoiceMemory", "SetCqFreqMarker", "FocusCallBox"}));
  t.call = "JA1ABC";
  Press(Down(VK_RETURN));
  EXPECT_EQ(t.Trace(), Trace{"OnEnterKey"});
  st.mode = kModeRTTY;
  t.call.clear();
  Press(Down(VK_RETURN));
  EXPECT_EQ(t.Trace(), Trace{"OnEnterKey"});
  st.runMode = 0;
  st.mode = kModeCW;
  Press(Down(VK_RETURN));
  EXPECT_EQ(t.Trace(), Trace{"OnEnterKey"});
}

// ---- QTC ----
TEST_F(KeyRouterTest, QtcKeyPreparesLinesForThePartner) {
  st.contest = 141;
  st.pendingWorkedCall = "DL1AA";
  t.replies[A::GetLastQsoCall] = {0, "DL1AA"};
  // A partner can take 10 lines in all, so 3 already sent leave 10 - 3 = 7. The list is filled
  // with 7, and the 10 prepared lines are cut to 7.
  t.replies[A::CountQtcSentTo] = {3, {}};
  t.replies[A::GetPreparedQtcLines] = {10, {}};
  EXPECT_TRUE(Press(Down('Q', kModCtrl)));
  EXPECT_EQ(t.Find(A::SetCallBox)->text, "DL1AA");
  EXPECT_EQ(t.Find(A::RegisterFlaggedQso)->arg, 1);
  EXPECT_EQ(t.Find(A::FillQtcList)->arg, 7);
  EXPECT_EQ(t.Find(A::SetPreparedQtcLines)->arg, 7);
  EXPECT_EQ(t.Find(A::TakeBackQtcOnlyQso), nullptr);
  EXPECT_EQ(Cp932ToUtf8(t.Find(A::SetQtcMessage)->text), "DL1AAへ3 QTC済");

  // The typed call stays in the box, yet the messages below still name DL1AA, since the partner
  // comes from GetLastQsoCall.
  t.call = "OK1XX";
  // All 10 are used up, so 0 lines are asked for. With none prepared, the QSO made only for the
  // QTC is taken back.
  t.replies[A::CountQtcSentTo] = {10, {}};
  t.replies[A::GetPreparedQtcLines] = {0, {}};
  Press(Down('Q', kModCtrl));
  EXPECT_EQ(t.Find(A::SetCallBox), nullptr);  // the Call box was not empty
  EXPECT_EQ(t.Find(A::FillQtcList)->arg, 0);
  EXPECT_EQ(t.Find(A::SetPreparedQtcLines)->arg, 0);
  EXPECT_EQ(Cp932ToUtf8(t.Find(A::SetQtcSendButtonText)->text), "終了");
  EXPECT_NE(t.Find(A::TakeBackQtcOnlyQso), nullptr);
  EXPECT_EQ(Cp932ToUtf8(t.Find(A::SetQtcMessage)->text), "DL1AAへ10 QTC済のためQTCできません");

  // Nothing sent yet, so the full 10 are asked for although just 4 come back as prepared.
  t.replies[A::CountQtcSentTo] = {0, {}};
  t.replies[A::GetPreparedQtcLines] = {4, {}};
  Press(Down('Q', kModCtrl));
  EXPECT_EQ(t.Find(A::FillQtcList)->arg, 10);
  EXPECT_EQ(Cp932ToUtf8(t.Find(A::SetQtcMessage)->text), "DL1AAへ初めてのQTC");
  t.replies[A::GetLastQsoCall] = {0, ""};
  Press(Down('Q', kModCtrl));
  EXPECT_EQ(Cp932ToUtf8(t.Find(A::SetQtcMessage)->text), "QTC先がありません");
}

// ---- typed characters, key up, every message ----
TEST_F(KeyRouterTest, TypedCharactersEndTheCqRepeatAndSpaceFollowsItsMode) {
  EXPECT_FALSE(Press(Typed(U'A')));
  EXPECT_EQ(t.Trace(), Trace{"StopCqRepeat"});
  // With stopWhileCq, typing during a CQ repeat also aborts the sending under way, not just the
  // repeat. The rig's voice memory is stopped by playing number -1.
  st.cqRepeatOn = 1;
  st.settings.stopWhileCq = 1;
  st.settings.cq12Enable = 1;
  st.altCqConsoleExists = true;
  Press(Typed(U'A'));
  EXPECT_EQ(t.Trace(), (Trace{"OnAbortSending", "StopVoiceMessage", "PlayRigVoiceMemory", "StopCqRepeat",
                              "SetAltCqButtonsStopped"}));
  EXPECT_EQ(t.Find(A::PlayRigVoiceMemory)->arg, -1);

  // A fresh KeyState also drops what the fixture's constructor set, so the pending flag must be
  // set again to keep tooltip steps away.
  st = KeyState{};
  st.initialUpdatePending = true;
  EXPECT_FALSE(Press(Typed(U' ')));  // an ordinary character
  // In mode 1 the Call box decides: empty moves to the number box, filled runs the dupe check.
  st.settings.spaceKeyMode = 1;
  EXPECT_TRUE(Press(Typed(U' ')));
  EXPECT_EQ(t.Trace(), (Trace{"StopCqRepeat", "FocusNumberBox"}));
  t.call = "JA1ABC";
  EXPECT_TRUE(Press(Typed(U' ')));
  EXPECT_EQ(t.Trace(), (Trace{"StopCqRepeat", "CheckDupeAndShow"}));
  // Outside the Call box, space leads back to it, and the run settings below also reset the
  // button. In the remarks box it stays an ordinary space.
  st.currentBox = 1;
  st.runMode = 1;
  st.runButtonState = 2;
  st.settings.runReturnF6 = 1;
  EXPECT_TRUE(Press(Typed(U' ')));
  EXPECT_EQ(t.Trace(), (Trace{"StopCqRepeat", "FocusCallBox", "SetRunButtonState"}));
  st.focus = KeyFocus::RemarksBox;
  EXPECT_FALSE(Press(Typed(U' ')));

  // Mode 2 types a slash in place of the space. The focus still says RemarksBox from the step
  // before, so here currentBox 0 is enough.
  st.settings.spaceKeyMode = 2;
  st.currentBox = 0;
  t.call = "JA1ABC";
  EXPECT_TRUE(Press(Typed(U' ')));
  EXPECT_EQ(t.call, "JA1ABC/");
}

// Looks at commands directly because Trace hides both tooltip steps. The second line of the text
// belongs to CW, and with tooltipMain 0 the relay is dropped while the registration stays, even
// for a key up.
TEST_F(KeyRouterTest, EveryMessageRegistersTheModeTooltipOnceTheViewIsReady) {
  st.initialUpdatePending = false;
  Press(Typed(U'x'));
  // Stops the test here if the commands are missing, as the indexing below would read past the
  // end.
  ASSERT_GE(t.commands.size(), 2u);
  EXPECT_EQ(t.commands[0].action, A::RegisterModeTooltip);
  EXPECT_EQ(Cp932ToUtf8(t.commands[0].text), "モード変更\r\n右ｸﾘｯｸ:CWのrun速度設定");
  EXPECT_EQ(t.commands[1].action, A::RelayToTooltip);
  st.mode = kModeSSB;
  st.settings.tooltipMain = 0;
  Press(Up('A'));
  ASSERT_EQ(t.commands.size(), 1u);
  EXPECT_EQ(Cp932ToUtf8(t.commands[0].text), "モード変更");
}

// By default the input method is closed only with box 0 current; myImeMode 0 extends this to box
// 1.
TEST_F(KeyRouterTest, KeyDownClosesTheInputMethodInTheCallBox) {
  Press(Down('A'));
  EXPECT_NE(t.Find(A::CloseImeSaveState), nullptr);
  st.currentBox = 1;
  Press(Down('A'));
  EXPECT_EQ(t.Find(A::CloseImeSaveState), nullptr);
  st.settings.myImeMode = 0;
  Press(Down('A'));
  EXPECT_NE(t.Find(A::CloseImeSaveState), nullptr);
}

TEST_F(KeyRouterTest, ArrowsAndInsert) {
  EXPECT_TRUE(Press(Down(VK_DOWN)));
  EXPECT_EQ(t.Find(A::SelectNextPartialRow)->arg, 1);
  EXPECT_TRUE(Press(Down(VK_UP, kModShift)));
  EXPECT_EQ(t.Find(A::StepRigFrequency)->arg, 1);
  EXPECT_TRUE(Press(Down(VK_UP, kModCtrl)));
  EXPECT_EQ(t.Trace(), Trace{"SelectPrevFreqListRow"});
  EXPECT_FALSE(Press(Down(VK_INSERT)));
  // Insert passes on until this flag is set and the mode fits; with Shift held it passes on even
  // then.
  st.mmttyRunning = 1;
  st.mode = kModePSK;
  EXPECT_TRUE(Press(Down(VK_INSERT)));
  EXPECT_EQ(t.Trace(), Trace{"TakeRttyCallCandidate"});
  EXPECT_FALSE(Press(Down(VK_INSERT, kModShift)));
}

}  // namespace
}  // namespace qbx

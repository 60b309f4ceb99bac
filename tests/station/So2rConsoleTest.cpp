// The SO2R console's logic: the CQ-repeat boxes, the texts it shows, the opening warning, the
// headphone controls on a fake port, the sub-band check with its hand-over, SwapTxRig and the
// countdown.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Cp932.h"
#include "station/RigSelectLines.h"
#include "station/So2rConsole.h"
#include "station/StationFixture.h"

namespace qbx {
namespace {

// The sub-band check as the program's sub-dupe check does it: a dupe resets the call box ("J"
// in J mode) and shows the earlier QSO.
class FakeSubCheck : public ISo2rSubCheck {
 public:
  // Records the call before anything changes it, so a test can see exactly what was checked even
  // after a dupe has reset the box. An empty call clears the result and returns 1 like a new call;
  // only a dupe returns 0.
  int CheckDupe() override {
    checked.push_back(call);
    if (call.empty()) {
      result.clear();
      flag = false;
      return 1;
    }
    if (call == dupeCall) {
      result = "JA1AAA 14MHz CW 1200";
      flag = true;
      ResetCall();
      return 0;
    }
    result = "OK! No QSO before.";
    flag = false;
    return 1;
  }
  // Unlike an empty check, this also resets the call box, which leaves "J" in it in J mode.
  void ClearResult() override {
    result.clear();
    flag = false;
    ResetCall();
  }
  void ResetCall() override { call = jMode ? "J" : ""; }
  void EditCall(const std::string& text) override { call = text; }
  // A negative band or mode leaves the stored one as it was, so either can be changed alone.
  void SetBandMode(int b, int m) override {
    if (b >= 0) band = b;
    if (m >= 0) mode = m;
  }
  const std::string& Call() const override { return call; }
  const std::string& Result() const override { return result; }
  bool ResultFlag() const override { return flag; }
  int Band() const override { return band; }
  int Mode() const override { return mode; }

  std::string call, result, dupeCall = "JA1AAA";
  std::vector<std::string> checked;
  bool flag = false, jMode = false;
  int band = 0, mode = 0;
};

// Wires a real So2rConsole to lambdas that write their calls into log, so a test can compare the
// order of its actions as one list. The lambdas capture this and lines holds on to its neighbours,
// so the struct must stay where it was built. The members passed to lines are declared before it
// because members are initialised in order of declaration.
struct Console {
  test::StationIni s;
  test::FakePortFactory ports;
  ActiveRig active;
  So2rConsole console;
  RigSelectLines lines;
  FakeSubCheck check;
  std::vector<std::string> log;
  int count = 10, tenths = 50;
  int entryBand = 4, entryMode = 0;
  bool run = false;

  explicit Console(const std::string& settings)
      : s(settings), lines(s.ini, ports, active, console, {[] { return true; }, [] {}, [](int) {}}) {
    So2rConsole::Links l;
    l.activeRig = [this] { return active.Get(); };
    l.rigCaption = [](int rig) { return "IC-" + std::to_string(rig); };
    l.selectRig = [this](int rig) {
      active.Set(rig);
      log.push_back("rig " + std::to_string(rig));
    };
    // From rig 1 this goes to 2, and from any other rig to 1, so it never reaches rig 3.
    l.cycleActiveRig = [this] {
      active.Set(active.Get() == 1 ? 2 : 1);
      log.push_back("cycle");
    };
    l.entryBand = [this] { return entryBand; };
    l.entryMode = [this] { return entryMode; };
    // Closes the loop back into the console: a notification sent by SwapTxRig comes back as
    // ShowBandMode, and that is how the swap test sees a new Band() and Mode().
    l.notifyBandModeChange = [this](int b, int m) {
      log.push_back("notify " + std::to_string(b) + " " + std::to_string(m));
      console.ShowBandMode(b, m);
    };
    l.runMode = [this] { return run; };
    // Clears run as well as logging, so a later question to runMode gets the new state.
    l.endRunMode = [this] {
      run = false;
      log.push_back("run off");
    };
    l.rebuildTitle = [this] { log.push_back("title"); };
    l.setEntryCall = [this](const std::string& c) { log.push_back("call " + c); };
    l.stopCqRepeat = [this] { log.push_back("stop cq"); };
    l.focusNumberBox = [this] { log.push_back("focus number"); };
    l.focusEntryCall = [this] { log.push_back("focus call"); };
    l.cqCount = [this] { return count; };
    l.cqIntervalTenths = [this] { return tenths; };
    l.storeCqCount = [this](int n) { count = n; };
    l.storeCqIntervalTenths = [this](int n) { tenths = n; };
    console.SetLinks(std::move(l));
    console.SetLines(&lines);
    console.SetSubCheck(&check);
  }
};

TEST(So2rConsole, CountAndIntervalBoxesKeepTheirRanges) {
  struct Case {
    const char* text;
    int value;
    const char* rewritten;  // "" when the box stays as typed
  };
  // A value above the range is stored and rewritten as 99, while a typed 99 is left alone. At the
  // lower end even a correct "1" is handed back as a rewrite, and text that is no number counts as
  // 1.
  const Case counts[] = {{"0", 1, "1"}, {"1", 1, "1"}, {"2", 2, ""}, {"150", 99, "99"}, {"abc", 1, "1"}, {"99", 99, ""}};
  for (const Case& c : counts) {
    // Each case gets a new fixture starting at 10 and 50 tenths, neither of which is an expected
    // value, so a match proves that the call stored it.
    Console t("");
    EXPECT_EQ(t.console.ApplyCqCount(c.text), c.rewritten) << c.text;
    EXPECT_EQ(t.count, c.value) << c.text;
  }
  // Seconds are typed and tenths are stored: "2.5" becomes 25. The range is 5 to 600 tenths, so
  // "75" is stored as 600 and shown as "60.0", and an empty box gives the lower limit.
  const Case intervals[] = {{"2.5", 25, ""}, {"0.1", 5, "0.5"}, {"75", 600, "60.0"}, {"60", 600, ""}, {"", 5, "0.5"}};
  for (const Case& c : intervals) {
    Console t("");
    EXPECT_EQ(t.console.ApplyCqInterval(c.text), c.rewritten) << c.text;
    EXPECT_EQ(t.tenths, c.value) << c.text;
  }
}

TEST(So2rConsole, SpinsStepAndStopAtTheLimits) {
  Console t("");
  t.tenths = 600;
  t.console.SpinInterval(0);  // a delta below 1 counts up
  EXPECT_EQ(t.tenths, 600);
  EXPECT_EQ(t.console.IntervalText(), "60.0");
  // A delta of 1 counts down by one tenth, from 600 to 599. The count box uses the same direction,
  // so the -1 below tries to go above 99 and the 1 tries to go below 1.
  t.console.SpinInterval(1);
  EXPECT_EQ(t.console.IntervalText(), "59.9");
  t.count = 99;
  t.console.SpinCount(-1);
  EXPECT_EQ(t.count, 99);
  t.count = 1;
  t.console.SpinCount(1);
  EXPECT_EQ(t.count, 1);
  EXPECT_EQ(t.console.CountText(), "1");
}

TEST(So2rConsole, OpeningWarnsOnceWithBothTextsJoined) {
  Console t("[RIGCTL]\r\nAUTO=1\r\n");
  // No headphone port is set and AUTO is on, so both reasons apply; the port text comes first and
  // a CR LF joins the two.
  const std::string both = t.console.Open(3, 0, true);
  EXPECT_EQ(both, J("ヘッドフォン切替のCOMポートが無効です") + "\r\n" +
                      J("SO2Rを行うときはリグコントロール設定画面で\r\n「リグを自動選択する」のチェックを外してください"));
  EXPECT_EQ(So2rOpeningWarning(true, false), "");
  EXPECT_EQ(So2rOpeningWarning(false, false), J("ヘッドフォン切替のCOMポートが無効です"));
}

TEST(So2rConsole, TextsOfTheTxRigAndHeadphoneSide) {
  EXPECT_EQ(So2rTxRigText(1, "IC-7300", false), J("選択TXリグ： Rig 1\r\n( IC-7300 )"));
  EXPECT_EQ(So2rTxRigText(2, "", true), J("選択TXリグ： Rig 2\r\n(  ) CQ送信中"));
  // Side 0 stands for rig 1 and shows its name; side 2 stands for both rigs and ignores the name
  // passed.
  EXPECT_EQ(So2rHeadphoneSideText(0, "FT-1000"), "  Rig 1 ( FT-1000 )");
  EXPECT_EQ(So2rHeadphoneSideText(2, "x"), "Rig 1+2");
}

TEST(So2rConsole, MixButtonByPortAndDsr) {
  {
    Console t("");
    EXPECT_FALSE(t.console.MixButtonEnabled());
  }
  for (bool dsr : {false, true}) {
    Console t("[HEADPHONE]\r\nCOM=4\r\n");
    auto port = t.ports.Add("COM4");
    // DSR is set before the port is opened, so the console finds it in place whenever it reads the
    // line. With DSR on, the button is disabled, carries another text, and a click leaves the mix
    // off.
    port->dsr = dsr;
    ASSERT_TRUE(t.lines.OpenHeadphonePort());
    t.console.Open(0, 0, false);
    EXPECT_EQ(t.console.MixButtonEnabled(), !dsr);
    EXPECT_EQ(t.console.MixButtonText(), dsr ? J("このボタン無効") : J("左右Mix"));
    t.console.ClickMix();
    EXPECT_EQ(t.console.MixOn(), !dsr);
  }
}

// A closed console reports -1 but remembers the mode chosen. The click on 7 must not replace that
// memory, so mode 2 is back after the second opening.
TEST(So2rConsole, ModeCountsOnlyWhileOpen) {
  Console t("");
  t.console.Open(0, 0, false);
  t.console.ClickMode(2);
  EXPECT_EQ(t.console.So2rMode(), 2);
  t.console.Close();
  EXPECT_FALSE(t.console.IsOpen());
  EXPECT_EQ(t.console.So2rMode(), -1);
  t.console.ClickMode(7);  // no such mode
  t.console.Open(0, 0, false);
  EXPECT_EQ(t.console.So2rMode(), 2);
}

TEST(So2rConsole, DupeShowsTheEarlierQsoAndResetsTheCallBox) {
  for (bool jMode : {false, true}) {
    Console t("");
    t.check.jMode = jMode;
    t.console.Open(5, 0, false);
    t.console.EditCall("JA1AAA");
    EXPECT_EQ(t.console.CheckSubDupe(), 0);
    EXPECT_TRUE(t.console.DupeFlag());
    EXPECT_EQ(t.console.Result(), "JA1AAA 14MHz CW 1200");
    // The dupe resets only the call box; the flag and the earlier QSO stay until the next check,
    // which clears the flag for a new call.
    EXPECT_EQ(t.console.Call(), jMode ? "J" : "");
    t.console.EditCall("JA2BBB");
    EXPECT_EQ(t.console.CheckSubDupe(), 1);
    EXPECT_FALSE(t.console.DupeFlag());
  }
}

TEST(So2rConsole, CheckTakesAtMost19Characters) {
  Console t("");
  t.console.EditCall(std::string(30, 'W'));
  t.console.CheckSubDupe();
  // The fake stores the call as it stood when CheckDupe ran, so the cut from 30 to 19 characters
  // must have been made by then.
  EXPECT_EQ(t.check.checked.back(), std::string(19, 'W'));
}

TEST(So2rConsole, HandOverWithAnEmptyBoxOnlyResetsIt) {
  Console t("");
  t.active.Set(1);
  t.console.Open(0, 0, false);
  t.console.TransferCallToMain();
  EXPECT_TRUE(t.log.empty());
  EXPECT_EQ(t.active.Get(), 1);
}

TEST(So2rConsole, HandOverPutsTheCallInTheEntryFormAndSwitchesTheRig) {
  Console t("");
  t.active.Set(1);
  // Run mode is on beforehand so that the log can show it being ended.
  t.run = true;
  t.console.Open(0, 0, false);
  t.console.EditCall("K1ABC");
  t.console.TransferCallToMain();
  // The call is in the entry form before the rig changes, and the focus moves last. The title is
  // rebuilt twice, once after run mode ends and once after the CQ repeat stops. The call box ends
  // up empty, so a second hand-over would have nothing to pass on.
  EXPECT_EQ(t.log, (std::vector<std::string>{"call K1ABC", "cycle", "run off", "title", "stop cq", "title",
                                             "focus number"}));
  EXPECT_EQ(t.active.Get(), 2);
  EXPECT_EQ(t.console.Call(), "");
}

TEST(So2rConsole, AltEnterCopiesOnlyANewCall) {
  Console t("");
  t.console.Open(0, 0, false);
  t.console.EditCall("JA1AAA");
  t.console.CheckAndCopyToMain();
  // JA1AAA is the fake's dupe, so no call is copied; the focus goes to the entry form all the
  // same.
  EXPECT_EQ(t.log, std::vector<std::string>{"focus call"});
  t.log.clear();
  t.console.EditCall("W1AW");
  t.console.CheckAndCopyToMain();
  EXPECT_EQ(t.log, (std::vector<std::string>{"call W1AW", "focus call"}));
}

TEST(So2rConsole, SwapTxRigAlternatesAndShowsTheRigLeft) {
  Console t("");
  t.active.Set(1);
  t.console.Open(0, 0, false);
  t.console.ClickMode(2);
  t.entryBand = 4;
  t.entryMode = 1;
  // Selects rig 2 first and then sends the entry form's band and mode, 4 and 1, which belong to
  // the rig being left. The second swap goes back to rig 1 and sends 6 and 0 in the same way.
  t.console.SwapTxRig();
  EXPECT_EQ(t.active.Get(), 2);
  EXPECT_EQ(t.console.Band(), 4);
  EXPECT_EQ(t.console.Mode(), 1);
  t.entryBand = 6;
  t.entryMode = 0;
  t.console.SwapTxRig();
  EXPECT_EQ(t.active.Get(), 1);
  EXPECT_EQ(t.log, (std::vector<std::string>{"rig 2", "notify 4 1", "rig 1", "notify 6 0"}));
  EXPECT_EQ(t.console.Band(), 6);
}

// Counts the focus requests; the other window calls do nothing, as no test here looks at them.
class RecordingConsoleWindow : public ISo2rConsoleWindow {
 public:
  void ShowAll() override {}
  void ShowCheck() override {}
  void ShowCqRepeat() override {}
  void RepaintRunLabel() override {}
  void FocusCall() override { ++focused; }
  int focused = 0;
};

TEST(So2rConsole, AMessageStartFocusesTheCallBoxOnlyInAnSo2rModeWithItsSetting) {
  for (bool focusOnCq : {false, true}) {
    for (int mode = 0; mode < 4; ++mode) {
      Console t("");
      RecordingConsoleWindow window;
      // Only focusOnCq is filled in here, so this test must stay away from steps that need the
      // fixture's other links.
      So2rConsole::Links l;
      l.focusOnCq = [focusOnCq] { return focusOnCq; };
      t.console.SetLinks(l);
      t.console.SetWindow(&window);
      t.console.Open(0, 0, false);
      t.console.ClickMode(mode);
      t.console.NotifyMessageStarted();
      // Modes 1 to 3 take the focus if the setting is on; mode 0 does not, whatever the setting.
      EXPECT_EQ(window.focused, focusOnCq && mode > 0 ? 1 : 0) << mode;
      t.console.Close(&window);
      t.console.NotifyMessageStarted();
      // Where the first message moved the focus, a count of 2 would mean that a closed console
      // still takes it.
      EXPECT_LE(window.focused, 1);
    }
  }
}

TEST(So2rConsole, CountdownShowsTheSecondsToTheNextCq) {
  // The pause began at 10000 and lasts 5000 ms, so the next CQ is due at 15000; at 12500 there are
  // 2500 ms left, shown as 2.5. At the due time itself the text is empty, as it is with the repeat
  // off or a count of -1.
  EXPECT_EQ(So2rCountdownText(true, 3, 10000, 5000, 12500), "2.5 " + J("秒"));
  EXPECT_EQ(So2rCountdownText(true, 3, 10000, 5000, 15000), "");
  EXPECT_EQ(So2rCountdownText(false, 3, 10000, 5000, 12500), "");
  EXPECT_EQ(So2rCountdownText(true, -1, 10000, 5000, 12500), "");
}

TEST(So2rConsole, ARigVoiceMemoryCqWaitsForItsPlayTime) {
  struct Case {
    bool phone;
    int rig;
    bool voice1, voice2;
    int expected;
  };
  // The play time counts only in phone and only if the rig in use has its own voice flag set: rig
  // 2 gets 0 from rig 1's flag. Rig 3 has no flag, so it gets 0 even with both set.
  for (const Case& c : {Case{true, 1, true, false, 50}, Case{true, 2, true, false, 0}, Case{true, 2, false, true, 50},
                        Case{false, 1, true, true, 0}, Case{true, 3, true, true, 0}}) {
    EXPECT_EQ(CqRepeatVoiceTenths(c.phone, c.rig, c.voice1, c.voice2, 50), c.expected) << c.phone << c.rig;
  }
  // The console counts down the interval and the memory's play time.
  const std::int64_t pause = (30 + CqRepeatVoiceTenths(true, 1, true, false, 50)) * 100;
  // The pause is (30 + 50) tenths × 100 = 8000 ms, so the CQ is due at 18000, and at 15000 there
  // are 3.0 seconds left.
  EXPECT_EQ(So2rCountdownText(true, 2, 10000, pause, 15000), "3.0 " + J("秒"));
}

}  // namespace
}  // namespace qbx

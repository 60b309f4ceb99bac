// The entry view with the software keyer: the speed keys, Esc and F5 reach the keyer; the
// speed box, the title and the "速" button show the keyer's speed; the PTT key reads the
// keyer's PTT flag; the view's timers reach the keyer.
#include <sstream>

#include "EntryViewFixture.h"
#include "fakes/RecordingStation.h"
#include "keying/KeyerRig.h"
#include "view/EntryViewHosts.h"
#include "view/FrameTitle.h"

namespace qbx {
namespace {

class EntryKeyerTest : public EntryViewTest {
 protected:
  void MakeWithKeyer() {
    keyer = rig.keyer.get();
    Make();
    keyerView = std::make_unique<EntryKeyerView>(*view);
    rig.keyer->SetView(keyerView.get());
    frame = std::make_unique<EntryFrameView>(*view);
  }
  void SetUp() override {
    settings.mode = kModeCW;
    settings.cwWpm = 1;
    MakeWithKeyer();
    view->State().mode = kModeCW;
  }
  void TearDown() override { rig.keyer->SetView(nullptr); }
  bool Key(int vk, int mods = 0) {
    return view->Keys().PreTranslateKey({KeyMessage::KeyDown, vk, mods, 0, 0}, KeyFocus::CallBox);
  }
  std::string Title() const {
    return ComposeFrameTitle(frame->TitleState(), [](int) { return std::string(); });
  }

  KeyerRig rig;
  std::unique_ptr<EntryKeyerView> keyerView;
  std::unique_ptr<EntryFrameView> frame;
};

struct SpeedKeyCase {
  const char* name;
  int vk;
  int dotMs;
  int baseDotMs;
  const char* speedBox;
  bool baseSpeedButton;
};

class EntrySpeedKeys : public EntryKeyerTest, public ::testing::WithParamInterface<SpeedKeyCase> {};

TEST_P(EntrySpeedKeys, CtrlKeyChangesTheKeyerAndShowsItsSpeed) {
  const SpeedKeyCase& c = GetParam();
  EXPECT_TRUE(Key(c.vk, kModCtrl));
  EXPECT_EQ(rig.keyer->DotMs(), c.dotMs);
  EXPECT_EQ(rig.keyer->BaseDotMs(), c.baseDotMs);
  EXPECT_EQ(win.texts[kCtlMode], c.speedBox);
  EXPECT_EQ(frame->SpeedToggle(), c.baseSpeedButton);
  EXPECT_NE(Title().find(std::to_string(1200 / c.dotMs) + "WPM"), std::string::npos) << Title();
}

INSTANTIATE_TEST_SUITE_P(Keys, EntrySpeedKeys,
                         ::testing::Values(SpeedKeyCase{"CtrlH", 'H', 48, 48, "CW 25", true},
                                           SpeedKeyCase{"CtrlY", 'Y', 52, 52, "CW 23", true},
                                           SpeedKeyCase{"CtrlD", 'D', 71, 50, "CW 16", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntryKeyerTest, SpeedBoxShowsCwAndTheWpmInTheTwoColoursOnlyInCwWithCwWpm) {
  // At start: 50 ms is 24 WPM, "CW" in the Freq colour, the number in the WPM colour.
  EXPECT_EQ(win.texts[kCtlMode], "CW 24");
  ASSERT_EQ(win.twoColours.count(kCtlMode), 1u);
  EXPECT_EQ(win.twoColours[kCtlMode].firstChars, 2);
  EXPECT_EQ(win.twoColours[kCtlMode].first, 0xFF1414u);
  EXPECT_EQ(win.twoColours[kCtlMode].rest, 0x408080u);
  EXPECT_NE(Title().find("24WPM"), std::string::npos);

  view->ChangeMode(kModeSSB, kModeCW, 0);
  EXPECT_EQ(win.texts[kCtlMode], "SSB");
  EXPECT_EQ(win.twoColours.count(kCtlMode), 0u);
  rig.keyer->SetCwSpeed(30);  // not in CW: the box keeps the mode
  EXPECT_EQ(win.texts[kCtlMode], "SSB");

  view->ChangeMode(kModeCW, kModeSSB, 0);
  EXPECT_EQ(win.texts[kCtlMode], "CW 30");

  view->Settings().cwWpm = 0;
  view->ShowModeText();
  EXPECT_EQ(win.texts[kCtlMode], "CW");
  EXPECT_EQ(win.twoColours.count(kCtlMode), 0u);
}

TEST_F(EntryKeyerTest, F5SendsTheCqMessageInCwOnlyAndEscStopsIt) {
  EXPECT_TRUE(Key(VK_F5));
  EXPECT_EQ(rig.keyer->IsSending(), 1);
  rig.Run(100);
  EXPECT_EQ(rig.path.Trace(), "K+0 P+0");  // C: a dash, 157 ms
  EXPECT_TRUE(Key(VK_ESCAPE));
  EXPECT_EQ(rig.keyer->IsSending(), 0);
  rig.Run(5000);
  // Esc releases PTT at once; the stop button's abort runs the tail.
  EXPECT_EQ(rig.path.Trace(), "K+0 P+0 K-100 P-100");

  view->ChangeMode(kModeSSB, kModeCW, 0);
  rig.path.Start();
  EXPECT_TRUE(Key(VK_F5));
  EXPECT_EQ(rig.keyer->IsSending(), 0);
  rig.Run(5000);
  EXPECT_EQ(rig.path.Trace(), "");
}

TEST_F(EntryKeyerTest, ThePttKeyReadsTheKeyersFlagAndTheGuardTimerReleasesIt) {
  EXPECT_EQ(view->Keys().MakeKeyState(KeyFocus::CallBox).pttOn, 0);
  view->TimerTarget();  // the view's timers reach the keyer as the keys do
  rig.keyer->KeyerPttOn();
  EXPECT_EQ(view->Keys().MakeKeyState(KeyFocus::CallBox).pttOn, 1);
  view->TimerTarget().Run(TimerCommand{TimerAction::StartPttTail, 0, ""});
  EXPECT_EQ(view->Keys().MakeKeyState(KeyFocus::CallBox).pttOn, 0);
  rig.Run(100);
  EXPECT_EQ(rig.path.Trace(), "P+0 P-20");
}

TEST_F(EntryKeyerTest, ARightClickOnTheSpeedBoxSetsTheRunSpeedInCwOnly) {
  ini.WriteInt("CW", "WPM_DEF", 30);
  view->ChangeMode(kModeSSB, kModeCW, 0);
  view->Sending().OnSpeedBoxRightClick();
  EXPECT_EQ(rig.keyer->BaseDotMs(), 50);
  view->ChangeMode(kModeCW, kModeSSB, 0);
  view->Sending().OnSpeedBoxRightClick();
  EXPECT_EQ(rig.keyer->BaseDotMs(), 40);
  EXPECT_EQ(win.texts[kCtlMode], "CW 30");
}

TEST_F(EntryKeyerTest, CtrlXTogglesPttWithItsGuardTimer) {
  view->SetTimerService(&rig.viewTimers);
  EXPECT_TRUE(Key('X', kModCtrl));
  EXPECT_EQ(rig.keyer->PttActive(), 1);
  EXPECT_TRUE(rig.viewTimers.IsRunning(kViewTimerPttGuard));
  EXPECT_EQ(rig.viewTimers.NextDue(), 5 * 60000);  // HOMEKEYTIMER 5 minutes
  rig.Run(1000);
  EXPECT_TRUE(Key('X', kModCtrl));
  EXPECT_EQ(rig.keyer->PttActive(), 0);
  EXPECT_FALSE(rig.viewTimers.IsRunning(kViewTimerPttGuard));
  rig.Run(100);
  EXPECT_EQ(rig.path.Trace(), "P+0 P-1020");
  view->SetTimerService(nullptr);
}

TEST_F(EntryKeyerTest, MacrosReadTheBoxesTheOwnCallAndTheHourWhenTheMessageStarts) {
  // A WinKeyer is handed the expanded text as it is.
  CwKeyerSettings s = PlainKeyerSettings();
  s.cwPort = kCwPortWinKeyer;
  CwKeyer winKeyer(CwKeyerServices{rig.timers, rig.viewTimers, rig.queue, rig.box, rig.path}, s);
  winKeyer.SetView(keyerView.get());
  ini.WriteString("MYLOC", "CALL", "JA1ZZZ");
  Type(kCtlCallBox, "JA1.BC");
  Type(kCtlSentBox, "599007");
  view->State().serialMode = 1;
  winKeyer.StartCwSend("$c $g $u DE $i", 1);
  // 07:13 in Tokyo: "GM".
  EXPECT_EQ(rig.path.calls.back(), "WinKeyerSendText(JA1?BC` GM 5NN007 DE JA1ZZZ^,5)");
  winKeyer.SetView(nullptr);
}

TEST_F(EntryKeyerTest, TheTuneTimerAndTheRunModeSpeedReachTheKeyer) {
  rig.keyer->StartCwSend("TTT", 1);
  rig.Run(100);
  view->TimerTarget().Run(TimerCommand{TimerAction::OnAbortSending, 0, ""});
  EXPECT_EQ(rig.keyer->IsSending(), 0);
  view->TimerTarget().Run(TimerCommand{TimerAction::SetCwSpeed, 30, ""});
  EXPECT_EQ(rig.keyer->BaseDotMs(), 40);
}


// The run sequence through the view with the software keyer: the CQ button, a call, the
// button, the exchange, the button; each step waits for the keyer's "message ended" notice.
class EntryRunTest : public EntryKeyerTest {
 protected:
  void SetUp() override {
    CwKeyerSettings s = PlainKeyerSettings();
    s.cqMessage = "T";
    s.messages.texts[kCwSlotCq] = "T";
    s.messages.texts[kCwSlotUr] = "I";
    s.messages.texts[kCwSlotMy] = "M";
    s.messages.texts[kCwSlotNr] = "E";
    s.messages.texts[kCwSlotCw1] = "S";
    s.useMessages = true;
    s.abbreviations.keys = {"?", "Z", "L", "L?"};
    s.abbreviations.texts = {"?", "I", "M", "MI"};
    s.abbreviations.enabled = abbreviationsOn;
    s.cwPort = cwPort;
    rig.Make(s);
    EntryKeyerTest::SetUp();
    view->SetTimerService(&rig.viewTimers);
    view->State().runMode = 1;
  }
  void TearDown() override {
    view->SetTimerService(nullptr);
    EntryKeyerTest::TearDown();
  }
  int abbreviationsOn = 1;
  int cwPort = kCwPortSerial;
  // The elements keyed so far: '.' and '-' by length, a blank after a long silence.
  std::string Elements() const {
    std::string out;
    long down = -1, lastUp = -1;
    std::istringstream in(rig.path.Trace());
    for (std::string tok; in >> tok;) {
      if (tok.size() < 3 || tok[0] != 'K') continue;
      const long t = std::stol(tok.substr(2));
      if (tok[1] == '+') {
        if (lastUp >= 0 && t - lastUp > 400) out += ' ';
        down = t;
      } else if (down >= 0) {
        out += t - down >= 100 ? '-' : '.';
        lastUp = t;
        down = -1;
      }
    }
    return out;
  }
};

TEST_F(EntryRunTest, CqCallExchangeLogsOneQso) {
  view->Running().OnCqButton();
  EXPECT_EQ(win.texts[kCtlCq], "UR");
  rig.Run(3000);
  Type(kCtlCallBox, "JA1ABC");
  view->Running().OnCqButton();
  EXPECT_EQ(win.texts[kCtlCq], "UR");  // the UR message is still being keyed
  rig.clock.AdvanceMs(1);
  view->Running().OnCqButton();  // a second press while the step waits sends nothing
  rig.Run(3000);
  EXPECT_EQ(win.texts[kCtlCq], "DE");
  Type(kCtlNumberBox, "599 13");
  view->Running().OnCqButton();
  rig.Run(3000);
  EXPECT_EQ(Elements(), "- .. --");
  EXPECT_EQ(win.texts[kCtlCq], "UR");
  ASSERT_EQ(doc.Log().size(), 1u);
  EXPECT_EQ(std::string(doc.Log().back().GetCall()), "JA1ABC");
}

// The CW CQ switches the headphones to transmit and tells the SO2R console as it starts.
class EntryRunSo2rTest : public EntryRunTest {
 protected:
  void SetUp() override {
    station = &recording;
    EntryRunTest::SetUp();
  }
  test::RecordingStation recording;
};

TEST_F(EntryRunSo2rTest, TheCwCqTellsTheHeadphonesAndTheSo2rConsole) {
  view->Running().OnCqButton();
  EXPECT_EQ(recording.headphoneTx, (std::vector<int>{1}));
  EXPECT_EQ(recording.so2rNotices, 1);
}

TEST_F(EntryRunTest, PlainKeyDoesNothingWhileTheKeyerSendsAndTheToolbarIsTheSameKey) {
  view->Running().OnCqButton();
  rig.Run(10);
  EXPECT_TRUE(Key(VK_F11));
  rig.Run(3000);
  EXPECT_EQ(Elements(), "-");
  EXPECT_TRUE(view->Sending().OnSendingCommand(32786));  // the toolbar's CW1
  rig.Run(3000);
  EXPECT_EQ(Elements(), "- ...");
  EXPECT_FALSE(view->Sending().OnSendingCommand(57600));
}

TEST_F(EntryRunTest, CqRepeatCallsAfterThePauseUntilTheCountRunsOut) {
  ini.WriteInt("CurrentData", "CQREPEATN", 3);
  ini.WriteInt("CurrentData", "CQREPEAT10", 50);
  ViewTimerState timerState;
  ViewTimers timers(rig.viewTimers, rig.clock, rig.queue, box, view->State(), view->TenMinuteTimer(), timerState,
                    view->TimerTarget());
  view->Running().SetCqRepeatState(&timerState.cqRepeat);
  EXPECT_TRUE(Key(VK_F5, kModCtrl));
  EXPECT_EQ(view->Keys().MakeKeyState(KeyFocus::CallBox).cqRepeatOn, 1);
  for (int i = 0; i < 600; ++i) rig.Run(100);  // the notices are delivered as time goes on
  EXPECT_EQ(Elements(), "- - -");
  EXPECT_EQ(timerState.cqRepeat.on, 0);
  EXPECT_EQ(win.texts[kCtlCq], "CQ");
  view->Running().SetCqRepeatState(nullptr);
  rig.viewTimers.SetHandler(nullptr);
}

// A run-mode Enter on a key of the abbreviation table sends its text (the Call box is taken);
// while a message is being keyed it sends nothing.
TEST_F(EntryRunTest, AbbreviationKeysSendTheirTextOnlyWhileTheKeyerIsIdle) {
  Type(kCtlCallBox, "Z");
  EXPECT_TRUE(Key(VK_RETURN));
  rig.Run(3000);
  EXPECT_EQ(Elements(), "..");
  EXPECT_EQ(view->BoxText(kCtlCallBox), "");
  view->Sending().OnSendingCommand(1000);
  rig.Run(10);
  Type(kCtlCallBox, "L?");
  EXPECT_TRUE(Key(VK_RETURN));
  rig.Run(3000);
  EXPECT_EQ(Elements(), ".. -");
}

class EntryRunNoAbbreviationsTest : public EntryRunTest {
 protected:
  void SetUp() override {
    abbreviationsOn = 0;
    EntryRunTest::SetUp();
  }
};

TEST_F(EntryRunNoAbbreviationsTest, ZAndEnterIsACallWhenAbbreviationsAreOff) {
  Type(kCtlCallBox, "Z");
  EXPECT_TRUE(Key(VK_RETURN));
  rig.Run(3000);
  EXPECT_EQ(Elements(), "");
  EXPECT_EQ(view->BoxText(kCtlCallBox), "Z");
  EXPECT_EQ(win.texts[kCtlCq], "UR");
}

// A WinKeyer takes each message whole, so the keyer's text is empty at once: F11 during the CQ
// cuts it (the buffer emptied) and hands over CW1 with the first-element extension.
class EntryRunWinKeyerTest : public EntryRunTest {
 protected:
  void SetUp() override {
    cwPort = kCwPortWinKeyer;
    EntryRunTest::SetUp();
  }
};

TEST_F(EntryRunWinKeyerTest, F11DuringTheCqCutsItAndSendsCw1) {
  EXPECT_TRUE(Key(VK_F5));
  rig.Run(10);
  EXPECT_TRUE(Key(VK_F11));
  const std::vector<std::string> want = {"WinKeyerClearBuffer", "WinKeyerSendText(T^,5)", "WinKeyerClearBuffer",
                                         "WinKeyerSendText(S^,5)"};
  EXPECT_EQ(rig.path.calls, want);
  EXPECT_TRUE(view->Sending().OnSendingCommand(32786));  // the toolbar's CW1 does the same
  EXPECT_EQ(rig.path.calls.back(), "WinKeyerSendText(S^,5)");
  EXPECT_EQ(rig.path.calls.size(), 6u);
}

}  // namespace
}  // namespace qbx

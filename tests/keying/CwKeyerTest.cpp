// The software keyer on a virtual clock: element timing to the millisecond, the speed
// changes a text carries, the PTT lead and tail, abort (with the stale timer of the old
// message), the speed commands and where they go, tune, the WinKeyer hand-off and a timer
// that cannot be armed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "keying/CwSpeed.h"
#include "keying/KeyerRig.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

// ---------------- element timing ----------------

struct TimingCase {
  const char* name;
  std::string text;
  std::string trace;
};

class KeyerTiming : public ::testing::TestWithParam<TimingCase> {};

// Speed 50, Pitch 5, SPC 3, 1ST_EXT 5, no lead, tail 10 × 20 ms: a dot 50 (+5 first), a dash
// 152 (+5 first), 50 between elements, 150 between letters, 350 between words.
TEST_P(KeyerTiming, KeysEachElementToTheMillisecond) {
  KeyerRig rig;
  EXPECT_EQ(rig.Keyed(GetParam().text), GetParam().trace);
  EXPECT_EQ(rig.keyer->IsSending(), 0);
  EXPECT_EQ(rig.timers.Armed(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, KeyerTiming,
    ::testing::Values(
        TimingCase{"WordSpaceAndTail", "E E", "K+0 P+0 K-55 K+405 K-455 P-805"},
        TimingCase{"DashWithPitchAndExtension", "T", "K+0 P+0 K-157 P-507"},
        TimingCase{"OneLetter", "E", "K+0 P+0 K-55 P-405"},
        // '#' has no code: one letter space, which takes the first-element extension along.
        TimingCase{"CharacterWithoutCodeIsALetterSpace", "#E", "K+100 P+100 K-150 P-500"},
        // ''' fast (35 ms) for the rest, a second ''' back to 50; each toggle takes 1 ms.
        TimingCase{"FastToggle", "'EE'E", "K+101 P+101 K-136 K+241 K-276 K+452 K-502 P-852"},
        // '&' slow (50 × 100 / 70 = 71 ms), a second '&' back to 50.
        TimingCase{"SlowToggle", "&E&E", "K+101 P+101 K-172 K+528 K-578 P-928"},
        TimingCase{"ShortPause", "_E", "K+105 P+105 K-155 P-505"},
        // Half-width katakana by its CP932 byte: ﾀ is dash dot.
        TimingCase{"WabunByte", "\xC0", "K+0 P+0 K-157 K+207 K-257 P-607"},
        // An end marker inside a message is dropped: one message, one end.
        TimingCase{"EndMarkerInsideTheText", "E^E", "K+0 P+0 K-55 K+205 K-255 P-605"},
        // The prosign AR as one letter: dot dash dot dash dot.
        TimingCase{"Prosign", "$jAR", "K+0 P+0 K-55 K+105 K-257 K+307 K-357 K+407 K-559 K+609 K-659 P-1009"},
        // Macros expand: the own call is empty here, an unknown macro vanishes.
        TimingCase{"MacrosExpand", "$z$iE", "K+0 P+0 K-55 P-405"},
        TimingCase{"EmptyTextSendsNothing", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyerToggles, AnUnpairedToggleIsUndoneAtTheEndOfTheMessage) {
  for (const char* text : {"'E", "&E", "'&E"}) {
    SCOPED_TRACE(text);
    KeyerRig rig;
    rig.Keyed(text);
    EXPECT_EQ(rig.keyer->DotMs(), 50);
    EXPECT_EQ(rig.Keyed("E"), "K+0 P+0 K-55 P-405");
  }
}

TEST(KeyerText, ALongTextIsCutTo254CharactersAndItsEnd) {
  KeyerRig rig;
  rig.keyer->StartCwSend(std::string(400, 'E'), 1);
  rig.Run(254 * 200 - 1);  // each E: dot, gap, letter space = 200 ms (+5 the first)
  EXPECT_EQ(rig.keyer->IsSending(), 1);
  rig.Run(10);
  EXPECT_EQ(rig.keyer->IsSending(), 0);
  const std::string trace = rig.path.Trace();
  EXPECT_EQ(std::count(trace.begin(), trace.end(), '+'), 254 + 1);  // the key downs and PTT on
}

TEST(KeyerNotices, TheMessageEndAndThePttReleaseReachTheViewOnTheGuiThread) {
  KeyerRig rig;
  rig.keyer->StartCwSend("E", 1);
  rig.timers.Advance(300);
  EXPECT_EQ(rig.view.notes, "");  // posted, not yet delivered
  rig.queue.Pump();
  EXPECT_EQ(rig.view.notes, "ended ");
  rig.Run(200);
  EXPECT_EQ(rig.view.notes, "ended released ");
}

// ---------------- PTT ----------------

struct PttCase {
  const char* name;
  std::function<void(CwKeyerSettings&)> settings;
  std::function<void(KeyerRig&)> play;
  std::string trace;
};

class KeyerPtt : public ::testing::TestWithParam<PttCase> {};

TEST_P(KeyerPtt, PttFollowsTheLeadTheTailAndPttCtl) {
  CwKeyerSettings s = PlainKeyerSettings();
  if (GetParam().settings) GetParam().settings(s);
  KeyerRig rig(s);
  GetParam().play(rig);
  rig.Run(5000);
  EXPECT_EQ(rig.path.Trace(), GetParam().trace);
  EXPECT_EQ(rig.keyer->PttActive(), 0);
}

void SendE(KeyerRig& rig) { rig.keyer->StartCwSend("E", 1); }

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyerPtt,
    ::testing::Values(
        // TXDELAY 5: PTT, 50 ms, then the first element without its extension.
        PttCase{"LeadOfTxDelay", [](CwKeyerSettings& s) { s.txDelay = 5; }, SendE, "P+0 K+50 K-100 P-450"},
        // A message sent 100 ms into the tail keeps PTT on; its own tail releases it.
        PttCase{"NewMessageInsideTheTail", nullptr,
                [](KeyerRig& rig) {
                  SendE(rig);
                  rig.Run(305);
                  SendE(rig);
                },
                "K+0 P+0 K-55 K+305 K-360 P-710"},
        PttCase{"PttCtlOffChangesNoPtt", [](CwKeyerSettings& s) { s.pttCtl = 0; },
                [](KeyerRig& rig) { rig.keyer->StartCwSend("E E", 1); }, "K+0 K-55 K+405 K-455"},
        PttCase{"NoLeadWithoutPttControl",
                [](CwKeyerSettings& s) {
                  s.pttCtl = 0;
                  s.txDelay = 5;
                },
                SendE, "K+0 K-55"},
        // The PTT key: on, then one tail tick after the release.
        PttCase{"PttKey", nullptr,
                [](KeyerRig& rig) {
                  rig.keyer->KeyerPttOn();
                  EXPECT_EQ(rig.keyer->PttActive(), 1);
                  rig.Run(1000);
                  rig.keyer->StartPttTail();
                  EXPECT_EQ(rig.keyer->PttActive(), 0);
                },
                "P+0 P-1020"},
        PttCase{"PttKeyWithPttCtlOff", [](CwKeyerSettings& s) { s.pttCtl = 0; },
                [](KeyerRig& rig) {
                  rig.keyer->KeyerPttOn();
                  rig.Run(1000);
                  rig.keyer->StartPttTail();
                },
                ""},
        // The PTT key released while a message runs: the message's own tail releases PTT.
        PttCase{"PttKeyReleasedDuringAMessage", nullptr,
                [](KeyerRig& rig) {
                  rig.keyer->KeyerPttOn();
                  SendE(rig);
                  rig.Run(20);
                  rig.keyer->StartPttTail();
                },
                "P+0 K+0 K-55 P-405"},
        PttCase{"UsbOutputKeyingRigTwoIsNoPtt",
                [](CwKeyerSettings& s) {
                  s.cwPort = kCwPortUsb;
                  s.usbifPttRig2 = 1;
                },
                SendE, "K+0 K-55"},
        PttCase{"NoKeyingPath", [](CwKeyerSettings& s) { s.cwPort = kCwPortNone; }, SendE, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------- abort ----------------

struct AbortCase {
  const char* name;
  bool lateCancels;  // the cancelled timer has already left for its callback
};

class KeyerAbort : public ::testing::TestWithParam<AbortCase> {};

TEST_P(KeyerAbort, EscDuringADashKeysUpAtOnceAndReleasesPttAfterTheTail) {
  KeyerRig rig;
  rig.timers.LateCancels(GetParam().lateCancels);
  rig.keyer->StartCwSend("TTT", 1);
  rig.Run(100);
  rig.keyer->OnAbortSending();
  EXPECT_EQ(rig.path.Trace(), "K+0 P+0 K-100");
  rig.Run(5000);
  EXPECT_EQ(rig.path.Trace(), "K+0 P+0 K-100 P-300");
}

TEST_P(KeyerAbort, AMessageStartedRightAfterEscIsKeyedWholeAndAloneWithItsOwnTiming) {
  KeyerRig rig;
  rig.timers.LateCancels(GetParam().lateCancels);
  rig.keyer->StartCwSend("TTT", 1);
  rig.Run(100);
  rig.keyer->OnAbortSending();
  rig.Run(10);
  EXPECT_EQ(rig.keyer->IsSending(), 0);
  rig.keyer->StartCwSend("E E", 1);
  rig.Run(5000);
  // "E E" of the timing table, 110 ms later; PTT stays on from the first message.
  EXPECT_EQ(rig.path.Trace(), "K+0 P+0 K-100 K+110 K-165 K+515 K-565 P-915");
}

TEST_P(KeyerAbort, EscRestoresTheSpeedOfAToggleInTheText) {
  KeyerRig rig;
  rig.timers.LateCancels(GetParam().lateCancels);
  rig.keyer->StartCwSend("&EEEE", 1);
  rig.Run(300);
  EXPECT_EQ(rig.keyer->DotMs(), 71);
  rig.keyer->OnAbortSending();
  EXPECT_EQ(rig.keyer->DotMs(), 50);
}

INSTANTIATE_TEST_SUITE_P(Races, KeyerAbort,
                         ::testing::Values(AbortCase{"CancelInTime", false}, AbortCase{"CancelTooLate", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------- speed ----------------

enum class SpeedOp { Set, Faster, Slower };

struct SpeedCase {
  const char* name;
  int startDot;
  int pwmStep;
  SpeedOp op;
  int wpm;
  int dot;  // base dot afterwards
};

class KeyerSpeed : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(KeyerSpeed, TheBaseDotStaysBetween20And100) {
  const SpeedCase& c = GetParam();
  CwKeyerSettings s = PlainKeyerSettings();
  s.speed = c.startDot;
  s.secondSpeed = FastDotOf(c.startDot, 70);
  s.thirdSpeed = SlowDotOf(c.startDot, 70);
  s.pwmStep = c.pwmStep;
  KeyerRig rig(s);
  switch (c.op) {
    case SpeedOp::Set: rig.keyer->SetCwSpeed(c.wpm); break;
    case SpeedOp::Faster: rig.keyer->OnCwFaster(); break;
    case SpeedOp::Slower: rig.keyer->OnCwSlower(); break;
  }
  const CwKeyerSnapshot k = rig.keyer->Snapshot();
  EXPECT_EQ(k.baseDotMs, c.dot);
  EXPECT_EQ(k.dotMs, c.dot);
  EXPECT_EQ(k.fastDotMs, c.dot * 70 / 100);
  EXPECT_EQ(k.slowDotMs, c.dot * 100 / 70);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, KeyerSpeed,
    ::testing::Values(SpeedCase{"Wpm4ChangesNothing", 50, 1, SpeedOp::Set, 4, 50},
                      SpeedCase{"Wpm200ChangesNothing", 50, 1, SpeedOp::Set, 200, 50},
                      SpeedCase{"Wpm5Gives100", 50, 1, SpeedOp::Set, 5, 100},
                      SpeedCase{"Wpm24Gives50", 71, 1, SpeedOp::Set, 24, 50},
                      SpeedCase{"Wpm199Gives20", 50, 1, SpeedOp::Set, 199, 20},
                      SpeedCase{"SlowerAt100Stays", 100, 1, SpeedOp::Slower, 0, 100},
                      SpeedCase{"FasterAt20Stays", 20, 1, SpeedOp::Faster, 0, 20},
                      SpeedCase{"FasterOneStep", 50, 1, SpeedOp::Faster, 0, 48},
                      SpeedCase{"SlowerOneStep", 48, 1, SpeedOp::Slower, 0, 50},
                      // A step as large as the speed: the slowest dot, not a division by 0.
                      SpeedCase{"SlowerByTheWholeSpeed", 50, 30, SpeedOp::Slower, 0, 100},
                      SpeedCase{"SlowerByExactlyTheSpeed", 50, 24, SpeedOp::Slower, 0, 100},
                      SpeedCase{"SlowerByNothingStillSlowsByOneMs", 50, 0, SpeedOp::Slower, 0, 51},
                      SpeedCase{"FasterByANegativeStepBeyondZero", 50, -30, SpeedOp::Faster, 0, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyerSpeedCommands, FasterTwiceFrom50GivesAnd46AndKeysWithIt) {
  KeyerRig rig;
  rig.keyer->OnCwFaster();
  rig.keyer->OnCwFaster();
  EXPECT_EQ(rig.keyer->BaseDotMs(), 46);
  EXPECT_EQ(rig.Keyed("E"), "K+0 P+0 K-51 P-389");
}

TEST(KeyerSpeedCommands, TheToggleSwitchesBetweenBaseAndSlowAndAnewSpeedKeepsTheSlowSide) {
  KeyerRig rig;
  rig.keyer->OnCwSpeedToggle();
  EXPECT_EQ(rig.keyer->DotMs(), 71);
  EXPECT_EQ(rig.keyer->SpeedToggleState(), 0);
  rig.keyer->SetCwSpeed(30);  // base 40, slow 57
  EXPECT_EQ(rig.keyer->BaseDotMs(), 40);
  EXPECT_EQ(rig.keyer->DotMs(), 57);
  // On the slow side a fast toggle in the text brings the base speed.
  rig.path.Start();
  rig.keyer->StartCwSend("'E", 1);
  rig.Run(5000);
  EXPECT_EQ(rig.path.Trace(), "K+115 P+115 K-155 P-475");
  EXPECT_EQ(rig.keyer->DotMs(), 57);
  rig.keyer->OnCwSpeedToggle();
  EXPECT_EQ(rig.keyer->DotMs(), 40);
  EXPECT_EQ(rig.keyer->SpeedToggleState(), 1);
}

struct PropagationCase {
  const char* name;
  int port;
  int low, high, amdKey, spdchg;
  int wpm;                 // SetCwSpeed
  std::vector<int> speeds;  // handed to the path
  std::string view;
};

class KeyerSpeedPropagation : public ::testing::TestWithParam<PropagationCase> {};

TEST_P(KeyerSpeedPropagation, TheSpeedReachesThePathTheRigTheTitleAndTheSpeedBox) {
  const PropagationCase& c = GetParam();
  CwKeyerSettings s = PlainKeyerSettings();
  s.cwPort = c.port;
  s.winkeySpeedL = c.low;
  s.winkeySpeedH = c.high;
  s.amdKey = c.amdKey;
  s.winkeySpdchg = c.spdchg;
  KeyerRig rig(s);
  rig.keyer->SetCwSpeed(c.wpm);
  EXPECT_EQ(rig.path.speeds, c.speeds);
  EXPECT_EQ(rig.view.notes, c.view);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, KeyerSpeedPropagation,
    ::testing::Values(PropagationCase{"Serial", kCwPortSerial, 12, 60, 0, 0, 24, {}, "rig24 title speedbox "},
                      PropagationCase{"Usb", kCwPortUsb, 12, 60, 0, 0, 24, {24}, "rig24 title speedbox "},
                      PropagationCase{"UsbAboveItsHighest", kCwPortUsb, 12, 40, 0, 0, 60, {40}, "rig60 title speedbox "},
                      PropagationCase{"UsbBelowItsLowest", kCwPortUsb, 15, 60, 0, 0, 5, {15}, "rig12 title speedbox "},
                      PropagationCase{"UsbTakingNoSpeed", kCwPortUsb, 12, 60, 1, 0, 24, {}, "rig24 title speedbox "},
                      PropagationCase{"WinKeyer", kCwPortWinKeyer, 12, 60, 0, 0, 30, {30}, "rig30 title speedbox "},
                      PropagationCase{"WinKeyerOnItsOwnPot", kCwPortWinKeyer, 12, 60, 0, 1, 30, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------- tune, WinKeyer, failures, side tone ----------------

TEST(KeyerTune, PttFirstTheKeyAfterHalfASecondUntilTheTuneTimerAborts) {
  KeyerRig rig;
  rig.keyer->StartTune(3);
  EXPECT_EQ(rig.path.Trace(), "P+0");
  EXPECT_TRUE(rig.viewTimers.IsRunning(kViewTimerTune));
  rig.Run(3500);
  EXPECT_EQ(rig.path.Trace(), "P+0 K+500");
  rig.keyer->OnAbortSending();  // what view timer 8 runs
  rig.Run(5000);
  EXPECT_EQ(rig.path.Trace(), "P+0 K+500 K-3500 P-3700");
}

TEST(KeyerTune, EscDuringTheLeadNeverKeys) {
  KeyerRig rig;
  rig.keyer->StartTune(3);
  rig.Run(200);
  rig.keyer->OnAbortSending();
  rig.Run(5000);
  EXPECT_EQ(rig.path.Trace(), "P+0 P-400");
}

TEST(KeyerTune, NothingWithoutAKeyingPath) {
  CwKeyerSettings s = PlainKeyerSettings();
  s.cwPort = kCwPortNone;
  KeyerRig rig(s);
  rig.keyer->StartTune(3);
  EXPECT_FALSE(rig.viewTimers.IsRunning(kViewTimerTune));
  EXPECT_EQ(rig.timers.Armed(), 0u);
}

TEST(KeyerWinKeyer, TheTextIsHandedOverWithTheExtensionAndTheKeyerIsFreeAtOnce) {
  CwKeyerSettings s = PlainKeyerSettings();
  s.cwPort = kCwPortWinKeyer;
  KeyerRig rig(s);
  rig.keyer->StartCwSend("CQ", 1);
  rig.keyer->StartCwSend("TEST", 0);
  EXPECT_EQ(rig.path.calls, (std::vector<std::string>{"WinKeyerClearBuffer", "WinKeyerSendText(CQ^,5)",
                                                      "WinKeyerClearBuffer", "WinKeyerSendText(TEST^,0)"}));
  EXPECT_EQ(rig.keyer->IsSending(), 0);
  EXPECT_EQ(rig.timers.Armed(), 0u);
}

TEST(KeyerWinKeyer, StoppingClearsTheBufferAndSelectsTheActiveRigsOutput) {
  CwKeyerSettings s = PlainKeyerSettings();
  s.cwPort = kCwPortWinKeyer;
  KeyerRig rig(s);
  rig.keyer->StartCwSend("CQ", 1);
  rig.path.calls.clear();
  rig.keyer->EndCwSend();
  EXPECT_EQ(rig.path.calls, (std::vector<std::string>{"WinKeyerClearBuffer", "WinKeyerSelectOutput"}));
}

TEST(KeyerFailure, ATimerThatCannotBeArmedEndsTheMessageAndSaysSo) {
  KeyerRig rig;
  rig.timers.FailArming(true);
  rig.keyer->StartCwSend("E", 1);
  EXPECT_EQ(rig.keyer->IsSending(), 0);
  EXPECT_EQ(rig.path.Trace(), "");
  rig.queue.Pump();
  ASSERT_EQ(rig.box.shown().size(), 1u);
  EXPECT_EQ(rig.box.shown()[0].text, J("ﾀｲﾏｰが使えません"));
  EXPECT_EQ(rig.box.shown()[0].flags, MB_OK | MB_ICONEXCLAMATION);
  // The next message keys once timers work again.
  rig.timers.FailArming(false);
  EXPECT_EQ(rig.Keyed("E"), "K+0 P+0 K-55 P-405");
}

class RecordingSideTone : public ISideTone {
 public:
  void Start() override { notes += "on "; }
  void StopAndRewind() override { notes += "off "; }
  std::string notes;
};

TEST(KeyerSideTone, SoundsWithTheKeyOnlyWithBeep) {
  for (int beep : {1, 0}) {
    SCOPED_TRACE(beep);
    ManualClock clock;
    ManualOneShotTimers timers{clock};
    ManualTimerService viewTimers{clock};
    TestMessageQueue queue;
    ScriptedMessageBox box;
    RecordingKeyPath path{clock};
    RecordingSideTone tone;
    CwKeyerSettings s = PlainKeyerSettings();
    s.beep = beep;
    CwKeyer keyer(CwKeyerServices{timers, viewTimers, queue, box, path, &tone}, s);
    keyer.StartCwSend("EI", 1);
    timers.Advance(5000);
    EXPECT_EQ(tone.notes, beep == 1 ? "on off on off on off " : "");
  }
}


// ---------------- message keys ----------------

CwKeyerSettings WithMessages() {
  CwKeyerSettings s = PlainKeyerSettings();
  s.useMessages = true;
  for (std::size_t n = 0; n < s.messages.texts.size(); ++n) s.messages.texts[n] = "E";
  s.messages.texts[kCwSlotUr] = "T";
  s.messages.texts[kCwSlotCw5] = "TE";
  s.messages.texts[kCwSlotB4] = "$d";
  s.messages.texts[kCwSlotTu] = "$o(E)";
  return s;
}

TEST(KeyerNotices, EveryMessageButTheCqTellsItsStart) {
  KeyerRig rig(WithMessages());
  rig.keyer->SendMessageSlot(1);
  EXPECT_EQ(rig.view.started, 1);
  rig.Run(5000);
  rig.keyer->OnSendCq();  // its own sequence tells the CQ's start
  rig.Run(5000);
  rig.keyer->StartCwSend("", 1);  // nothing to key: no start
  EXPECT_EQ(rig.view.started, 1);
  rig.keyer->StartCwSend("TEST", 1);
  EXPECT_EQ(rig.view.started, 2);
}

TEST(KeyerMessageKeys, EachSlotKeysItsMessageOnlyWhileNothingElseIsSent) {
  KeyerRig rig(WithMessages());
  const std::string ur = rig.Keyed("T");
  const std::string cw5 = rig.Keyed("TE");
  rig.path.Start();
  rig.keyer->SendMessageSlot(1);
  rig.Run(100);
  rig.keyer->SendMessageSlot(8);  // still sending: nothing
  rig.Run(5000);
  EXPECT_EQ(rig.path.Trace(), ur);
  rig.path.Start();
  rig.keyer->SendMessageSlot(8);  // the S&P table's slot 8 is CW5
  rig.Run(5000);
  EXPECT_EQ(rig.path.Trace(), cw5);
  for (int slot : {-1, 14}) {
    rig.path.Start();
    rig.keyer->SendMessageSlot(slot);
    rig.Run(5000);
    EXPECT_EQ(rig.path.Trace(), "") << slot;
  }
  rig.view.macro.mode = kModeSSB;
  rig.path.Start();
  rig.keyer->SendMessageSlot(1);
  rig.Run(5000);
  EXPECT_EQ(rig.path.Trace(), "");
}

TEST(KeyerMessageKeys, TheWorkedBeforeFlagLivesFromB4ToTuAndF3ClearsIt) {
  KeyerRig rig(WithMessages());
  const std::string e = rig.Keyed("E");
  rig.view.macro.workedBeforeCall = "E QSO";
  // B4 sends the worked-before call; the TU after it sends nothing and clears the flag.
  rig.keyer->SendMessageSlot(3);
  rig.Run(5000);
  EXPECT_EQ(rig.keyer->MacroState().workedBeforeSent, 1);
  rig.path.Start();
  rig.keyer->SendMessageSlot(5);
  rig.Run(5000);
  EXPECT_EQ(rig.path.Trace(), "");
  EXPECT_EQ(rig.keyer->MacroState().workedBeforeSent, 0);
  rig.path.Start();
  rig.keyer->SendMessageSlot(5);
  rig.Run(5000);
  EXPECT_EQ(rig.path.Trace(), e);
  // After F3 the TU is sent again.
  rig.keyer->SendMessageSlot(3);
  rig.Run(5000);
  rig.keyer->ClearWorkedBeforeSent();
  EXPECT_EQ(rig.keyer->MacroState().workedBeforeSent, 0);
  rig.path.Start();
  rig.keyer->SendMessageSlot(5);
  rig.Run(5000);
  EXPECT_EQ(rig.path.Trace(), e);
}

TEST(KeyerQtcLine, KeysTheLineWithItsZerosCutOnlyInCwAndWhenIdle) {
  CwKeyerSettings s = PlainKeyerSettings();
  s.macros.zeroCode = 1;
  KeyerRig rig(s);
  const std::string cut = rig.Keyed("T E");
  rig.path.Start();
  rig.keyer->SendCwWithCutZeros("0 E");
  rig.Run(5000);
  EXPECT_EQ(rig.path.Trace(), cut);
  const std::string e = rig.Keyed("E");
  rig.path.Start();
  rig.keyer->StartCwSend("E", 1);
  rig.keyer->SendCwWithCutZeros("0 E");  // busy: nothing more
  rig.Run(5000);
  EXPECT_EQ(rig.path.Trace(), e);
  rig.view.macro.mode = kModeSSB;
  rig.path.Start();
  rig.keyer->SendCwWithCutZeros("0");
  rig.Run(5000);
  EXPECT_EQ(rig.path.Trace(), "");
}

}  // namespace
}  // namespace qbx

#include "fakes/FakeSerialPort.h"
#include "platform/IniStore.h"
#include "station/AntennaSwitches.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// A message asked for while an antenna switch settles starts when the delay is over; a stop
// meanwhile drops it.
TEST(KeyerAntennaGate, AMessageWaitsForTheAntennaSwitchToSettle) {
  TempFolder dir;
  dir.Write("q.ini", "[AntSW]\r\nEnable0=1\r\ncomp0=5\r\nDelay0=300\r\n");
  IniStore ini(dir.File("q.ini"));
  test::FakePortFactory ports;
  ports.Add("COM5");
  KeyerRig rig;
  ManualTimerService antTimers{rig.clock};
  NullAntennaSwitchWindows windows;
  AntennaSwitches antennas(ini, ports, rig.box, antTimers, windows, {[] { return false; }, [] { return 1; }, [] { return 4; }});
  rig.keyer->SetTransmitGate(&antennas);
  antennas.LoadAntennaSwitchSettings(0);  // switches now: settles at 300
  rig.keyer->StartCwSend("E", 1);
  antTimers.Advance(299);
  rig.Run(0);
  EXPECT_EQ(rig.path.Trace(), "");
  antTimers.Advance(1);
  rig.Run(5000);
  EXPECT_EQ(rig.path.Trace(), "K+300 P+300 K-355 P-705");

  // Asked again during a new delay, then stopped: nothing is keyed.
  rig.path.Start();
  antennas.SelectAntennasForBand(6);
  rig.keyer->StartCwSend("E", 1);
  rig.keyer->OnAbortSending();
  antTimers.Advance(300);
  rig.Run(5000);
  EXPECT_EQ(rig.path.Trace().find("K+"), std::string::npos) << rig.path.Trace();
}

}  // namespace
}  // namespace qbx

// The CQ button's run sequence, the CQ call's wait for the keyer, CQ repeat on the manual
// clock and the stop keys, against a keyer that records what it was asked to send.
#include "keying/RunSequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/WindowServices.h"
#include "ports/NullServices.h"

namespace qbx {
namespace {

// Sends take a while: busy until Finish(); a send while busy does nothing.
class RecordingKeyer : public NullKeyer {
 public:
  void StartCwSend(const std::string& text, int) override { Send(text); }
  void OnSendCq() override { Send("CQ"); }
  // Names in slot order; a slot outside 0 to 5 is logged as "CW".
  void SendMessageSlot(int slot) override {
    static const char* names[] = {"CQ", "UR", "MY", "B4", "NR", "TU"};
    Send(slot >= 0 && slot < 6 ? names[slot] : "CW");
  }
  void SendCallQuery() override { Send("CALL?"); }
  // Frees the keyer without telling the sequence, so a parked step is not run by an abort; a test
  // that wants the late notice calls OnKeyerIdle itself.
  void OnAbortSending() override {
    busy = false;
    log.push_back("abort");
  }
  int IsSending() const override { return busy ? 1 : 0; }
  int IsVoicePlaying() const override { return voice ? 1 : 0; }
  void ReleaseKeyerPtt() override { log.push_back("ptt-off"); }
  // A message that comes while busy is dropped without a trace, so the log holds only what was
  // really accepted.
  void Send(const std::string& what) {
    if (busy) return;
    busy = true;
    // The closing message's $q repeats the call when the sequence has it unconfirmed.
    log.push_back(what == "MY" && seq && seq->CallConfirmed() == 0 ? "MY+call" : what);
  }
  bool busy = false, voice = false;
  std::vector<std::string> log;
  // Not owned. Rig sets it after construction, because the sequence is itself built from this
  // keyer and cannot exist before it.
  const RunSequence* seq = nullptr;
};

// The entry window as plain fields: a test sets the boxes and flags, presses a key and reads back
// what the sequence changed. CQ sound, memory, marker and RTTY calls go to events in the order
// they come, while CW messages go to the keyer's log.
struct FakeView : IRunSequenceView {
  bool IsCw() const override { return cw; }
  bool IsPhone() const override { return phone; }
  // Marks the voice as playing, so the sequence has something to wait for; the test ends it by
  // clearing voice and calling OnKeyerIdle.
  void PlayVoiceCq() override {
    events.push_back("voice 0");
    if (keyer) keyer->voice = true;
  }
  void PlayRigVoiceMemory(int slot) override { events.push_back("memory " + std::to_string(slot)); }
  void SetCqFreqMarker() override { events.push_back("marker"); }
  bool IsDigital() const override { return digital; }
  void SendRttyCq() override { events.push_back("rtty cq"); }
  std::string Events() const {
    std::string s;
    for (const auto& e : events) s += (s.empty() ? "" : ", ") + e;
    return s;
  }
  bool RunMode() const override { return runMode; }
  std::string CallBox() const override { return call; }
  std::string RcvdBox() const override { return rcvd; }
  bool WorkedBeforePending() const override { return workedBefore; }
  int CheckExchange() override { return exchangeCheck; }
  int RunButtonState() const override { return state; }
  void SetRunButtonState(int s) override { state = s; }
  void FocusCallBox() override { focus = "call"; }
  void FocusNumberBox() override { focus = "number"; }
  void RefocusCurrentBox() override {}
  // Stands for finding the call in the log: with dupe set, WorkedBeforePending answers true from
  // here on, which is what turns a UR into UR and MY when dupeRecMode is on.
  void CheckDupeAndShow(int, int, int, int) override {
    if (dupe) workedBefore = true;
  }
  // The dupe check runs before the message and only for fromKey 0, so its result is known by the
  // time the UR has ended.
  void SendUr(int fromKey) override {
    if (fromKey == 0) CheckDupeAndShow(0, 1, 0, 1);
    if (keyer) keyer->SendMessageSlot(1);
  }
  void ClearWorkedBefore() override { workedBefore = false; }
  void WriteFrequencyRemarks() override { remarks = "7.012"; }
  void RegisterQso() override { logged.push_back(call); }
  void UpdateMainFrameTitle() override { ++titles; }
  // Leaves workedBefore alone, so a test that finds it cleared after a cancel knows that the
  // sequence cleared it through ClearWorkedBefore.
  void OnCancelButton() override {
    call.clear();
    rcvd.clear();
    ++cancels;
  }
  void BringMainWindowToFront() override { ++fronts; }

  bool cw = true, phone = false, digital = false, runMode = true, workedBefore = false, dupe = false;
  std::vector<std::string> events;
  std::string call, rcvd, focus, remarks;
  int exchangeCheck = 0, state = 0, titles = 0, cancels = 0, fronts = 0;
  std::vector<std::string> logged;
  RecordingKeyer* keyer = nullptr;
};

// A sequence with its fakes on a manual clock. seq is declared last because it is built from the
// members above it; the constructor then closes the loop by giving the view and the sequence's
// keyer their pointers back.
struct Rig {
  Rig() {
    view.keyer = &keyer;
    keyer.seq = &seq;
  }
  // The keyer ends what it sends and tells the sequence.
  void Idle() {
    // Cleared before the notice, because the parked step may send the next message at once and a
    // busy keyer would drop it.
    keyer.busy = false;
    seq.OnKeyerIdle();
  }
  std::string Sent() const {
    std::string s;
    for (const auto& m : keyer.log) s += (s.empty() ? "" : " ") + m;
    return s;
  }
  ManualClock clock;
  ManualTimerService timers{clock};
  CqRepeatState cq;
  FakeView view;
  RecordingKeyer keyer;
  RunSequence seq{view, keyer, timers, clock, cq};
};

// One press of the CQ button from a given state and Call box.
struct PressCase {
  const char* name;
  int state;
  const char* runningCall;  // typed and sent in an earlier UR step ("" none)
  const char* call;
  const char* rcvd;
  // What CheckExchange answers: 0 for a complete exchange, -1 for an incomplete one.
  int exchangeCheck;
  // runMode and dupe set up the view, dupeRecMode and remFreq the settings.
  int runMode, dupeRecMode, dupe, remFreq;
  const char* sent;     // what the keyer sent, the keyer idle after each message
  int stateAfter;
  int loggedCount;
};

class RunPress : public ::testing::TestWithParam<PressCase> {};

// Plays one press in two stages. A row with a runningCall first goes through a real UR step, so
// that the sequence remembers which call it has answered; the log is then cleared and the row's
// own state and boxes are set for the press under test.
TEST_P(RunPress, SendsAndMoves) {
  const PressCase& c = GetParam();
  Rig rig;
  RunSequenceSettings set;
  set.dupeRecMode = c.dupeRecMode;
  set.remFreq = c.remFreq;
  rig.seq.SetSettings(set);
  rig.view.runMode = c.runMode != 0;
  rig.view.dupe = c.dupe != 0;
  if (*c.runningCall) {
    rig.view.state = 1;
    rig.view.call = c.runningCall;
    rig.seq.OnCqButton();
    rig.Idle();
    rig.keyer.log.clear();
    ASSERT_EQ(rig.view.state, 2);
  }
  rig.view.state = c.state;
  rig.view.call = c.call;
  rig.view.rcvd = c.rcvd;
  rig.view.exchangeCheck = c.exchangeCheck;
  rig.seq.OnCqButton();
  // Ending a message can start another: in the dupe row the first notice ends UR and starts MY,
  // the second ends MY. The limit of three keeps a sequence that never stops sending from hanging
  // the test.
  for (int i = 0; i < 3 && rig.keyer.busy; ++i) rig.Idle();
  EXPECT_EQ(rig.Sent(), c.sent);
  EXPECT_EQ(rig.view.state, c.stateAfter);
  EXPECT_EQ(static_cast<int>(rig.view.logged.size()), c.loggedCount);
  EXPECT_FALSE(rig.seq.Waiting());
}

// State 0 sends CQ, 1 expects a call and 2 expects the exchange. For example,
// CorrectedCallCompleteRepeatsCallInMy has sent UR to JA1ABC and now finds JA1ABD in the box: the
// call counts as unconfirmed, so MY carries it again, the QSO is logged and the state returns to
// 1. A dot marks a box as incomplete, which is why "599 1." asks NR even though CheckExchange
// gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunPress,
    ::testing::Values(
        PressCase{"CqFromCq", 0, "", "", "", 0, 1, 0, 0, 1, "CQ", 1, 0},
        PressCase{"EmptyCallNotRunModeCallsCqAgain", 1, "", "", "", 0, 0, 0, 0, 1, "CQ", 1, 0},
        PressCase{"EmptyCallInRunModeDoesNothing", 1, "", "", "", 0, 1, 0, 0, 1, "", 1, 0},
        PressCase{"SingleDotAsks", 1, "", ".", "", 0, 1, 0, 0, 1, "?", 1, 0},
        PressCase{"DotInCallSendsOnlyTheCall", 1, "", "JA1.BC", "", 0, 1, 0, 0, 1, "$c", 1, 0},
        PressCase{"CallGetsUr", 1, "", "JA1ABC", "", 0, 1, 0, 0, 1, "UR", 2, 0},
        PressCase{"DupeWithDupeRecModeGetsMyAndNoQso", 1, "", "JA1ABC", "", 0, 1, 1, 1, 1, "UR MY", 1, 0},
        PressCase{"CorrectedCallWithDotGetsUrAgain", 2, "JA1ABC", "JA1.BD", "", 0, 1, 0, 0, 1, "UR", 2, 0},
        PressCase{"CorrectedCallCompleteRepeatsCallInMy", 2, "JA1ABC", "JA1ABD", "599 13", 0, 1, 0, 0, 1,
                  "MY+call", 1, 1},
        PressCase{"IncompleteExchangeAsksNr", 2, "JA1ABC", "JA1ABC", "599", -1, 1, 0, 0, 1, "NR", 2, 0},
        PressCase{"DotInNumberAsksNr", 2, "JA1ABC", "JA1ABC", "599 1.", 0, 1, 0, 0, 1, "NR", 2, 0},
        PressCase{"CompleteExchangeLogs", 2, "JA1ABC", "JA1ABC", "599 13", 0, 1, 0, 0, 1, "MY", 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunSequence, SameCallInMyWithoutCorrectionAndRemarksFrequency) {
  Rig rig;
  rig.view.state = 1;
  rig.view.call = "JA1ABC";
  rig.seq.OnCqButton();
  rig.Idle();
  rig.view.rcvd = "599 13";
  rig.seq.OnCqButton();
  EXPECT_EQ(rig.view.remarks, "7.012");
  EXPECT_EQ(rig.seq.CallConfirmed(), 1);
  EXPECT_EQ(rig.view.focus, "call");

  RunSequenceSettings set;
  // Without remFreq the remarks stay empty, but the QSO is logged all the same.
  set.remFreq = 0;
  Rig off;
  off.seq.SetSettings(set);
  off.view.state = 2;
  off.view.call = "JA1ABC";
  off.view.rcvd = "599 13";
  off.seq.OnCqButton();
  EXPECT_EQ(off.view.remarks, "");
  EXPECT_EQ(off.view.logged.size(), 1u);
}

// The move to state 2 is parked until the keyer is idle, and it must run exactly once however many
// presses or idle notices follow.
TEST(RunSequence, UrWaitsForTheKeyerAndASecondPressCompletesOnce) {
  Rig rig;
  rig.view.state = 1;
  rig.view.call = "JA1ABC";
  rig.seq.OnCqButton();
  EXPECT_TRUE(rig.seq.Waiting());
  EXPECT_EQ(rig.view.state, 1);  // still UR while the message is keyed
  rig.clock.AdvanceMs(1);
  rig.seq.OnCqButton();  // the keyer is busy: nothing more is sent
  EXPECT_EQ(rig.Sent(), "UR");
  rig.Idle();
  EXPECT_EQ(rig.view.state, 2);
  EXPECT_EQ(rig.view.focus, "number");
  rig.seq.OnKeyerIdle();  // a later idle notice finds nothing parked
  EXPECT_EQ(rig.view.state, 2);
  EXPECT_EQ(rig.Sent(), "UR");
}

TEST(RunSequence, CallCorrectedWhileUrIsKeyedIsNotConfirmed) {
  Rig rig;
  rig.view.state = 1;
  rig.view.call = "JA1ABC";
  rig.seq.OnCqButton();
  // The box changes while the UR for JA1ABC is on the air. The parked step compares the call at
  // the end of the message, so the call is unconfirmed, yet the state still moves to 2.
  rig.view.call = "JA1AB.";
  rig.Idle();
  EXPECT_EQ(rig.seq.CallConfirmed(), 0);
  EXPECT_EQ(rig.view.state, 2);
}

TEST(RunSequence, EscDropsTheWaitingStep) {
  Rig rig;
  rig.view.state = 1;
  rig.view.call = "JA1ABC";
  rig.seq.OnCqButton();
  rig.seq.StopAllSending();
  EXPECT_FALSE(rig.seq.Waiting());
  // The notice that arrives after Esc must find nothing parked; otherwise the state would move to
  // 2 for a UR that was cut off.
  rig.seq.OnKeyerIdle();
  EXPECT_EQ(rig.view.state, 1);
  EXPECT_EQ(rig.Sent(), "UR abort ptt-off");
}

TEST(RunSequence, FocusAfterCqWhenTheCqHasEnded) {
  Rig rig;
  RunSequenceSettings set;
  set.focusAfterCq = 1;
  rig.seq.SetSettings(set);
  rig.seq.OnCqButton();
  // Moves the focus away, so that finding it on the call box later proves that the end of the CQ
  // put it there.
  rig.view.focus = "number";
  EXPECT_EQ(rig.view.fronts, 0);
  rig.Idle();
  EXPECT_EQ(rig.view.fronts, 1);
  EXPECT_EQ(rig.view.focus, "call");
}

// CQ repeat: the landed timer-5 step is played by the test (kill, count down, call).
struct RepeatRig : Rig {
  // calls is the total number of CQs including the first; pause is in tenths of a second, so 50
  // means 5 s. The timer handler does the main window's part: after three calls were asked for,
  // the first leaves 2, and the timer counts 1 and 0 before the second and third.
  explicit RepeatRig(int calls, int pause = 50) {
    RunSequenceSettings set;
    set.cqRepeatN = calls;
    set.cqRepeat10 = pause;
    seq.SetSettings(set);
    timers.SetHandler([this](int id) {
      if (id != kCqRepeatTimerId) return;
      // Killed before the call, so that a pause armed during OnSendCq would not be taken away
      // again.
      timers.KillTimer(kCqRepeatTimerId);
      --cq.repeatsLeft;
      seq.OnSendCq();
      // Repeat is switched off only once the count has fallen below 0, after OnSendCq has seen
      // that count.
      if (cq.repeatsLeft < 0) cq.on = 0;
    });
  }
  // Keys each CQ for 2 s and records when it started.
  void RunFor(std::int64_t ms) {
    // Steps of 100 ms, so the start times are exact only to that grid. The first CQ is sent by
    // OnCqRepeat before this loop runs, so a test that needs its end sets starts and endAt by
    // hand.
    for (std::int64_t t = 0; t < ms; t += 100) {
      const std::size_t before = keyer.log.size();
      timers.Advance(100);
      // A longer log is the only sign of a new message, since a dropped one leaves no entry.
      if (keyer.log.size() > before) {
        starts.push_back(clock.NowMs());
        endAt = clock.NowMs() + 2000;
      }
      if (keyer.busy && clock.NowMs() >= endAt) Idle();
    }
  }
  std::vector<std::int64_t> starts;
  std::int64_t endAt = 0;
};

TEST(CqRepeat, CountPauseAndStop) {
  {
    RepeatRig rig(1);
    rig.seq.OnCqRepeat();
    rig.starts.push_back(0);
    rig.endAt = 2000;
    rig.RunFor(30000);
    EXPECT_EQ(rig.Sent(), "CQ");
    EXPECT_EQ(rig.cq.on, 0);
    EXPECT_EQ(rig.view.state, 1);
  }
  {
    RepeatRig rig(3, 50);
    rig.seq.OnCqRepeat();
    rig.starts.push_back(0);
    rig.endAt = 2000;
    rig.RunFor(60000);
    EXPECT_EQ(rig.Sent(), "CQ CQ CQ");
    // Each call starts 5 s after the previous one ended (2 s of keying).
    ASSERT_EQ(rig.starts.size(), 3u);
    // 2 s of keying and 5 s of pause: 0 + 2000 + 5000 = 7000, and the next call follows at 14000.
    EXPECT_EQ(rig.starts[1], 7000);
    EXPECT_EQ(rig.starts[2], 14000);
    EXPECT_EQ(rig.cq.on, 0);
    EXPECT_FALSE(rig.timers.IsRunning(kCqRepeatTimerId));
  }
  {
    RepeatRig rig(0);
    rig.seq.OnCqRepeat();
    rig.RunFor(20000);
    // A count of 0 does not even send the first call.
    EXPECT_EQ(rig.Sent(), "");
    EXPECT_EQ(rig.cq.on, 1);  // on, with nothing to send, until stopped
    EXPECT_FALSE(rig.timers.IsRunning(kCqRepeatTimerId));
  }
}

TEST(CqRepeat, ArmedAtTheEndOfTheCall) {
  RepeatRig rig(5, 30);
  rig.clock.AdvanceMs(1000);
  rig.seq.OnCqRepeat();
  // The pause is not armed while the CQ is still being keyed.
  EXPECT_FALSE(rig.timers.IsRunning(kCqRepeatTimerId));
  rig.clock.AdvanceMs(1500);
  rig.Idle();
  EXPECT_TRUE(rig.timers.IsRunning(kCqRepeatTimerId));
  // The CQ began at 1000 and ended 1500 ms later; the pause of 3 s then falls due at 2500 + 3000 =
  // 5500.
  EXPECT_EQ(rig.cq.armedAtMs, 2500);
  EXPECT_EQ(rig.cq.pause, 30);
  EXPECT_EQ(rig.timers.NextDue(), 5500);
}

TEST(CqRepeat, SecondStartOnlySetsTheCaption) {
  RepeatRig rig(5);
  rig.seq.OnCqRepeat();
  rig.view.state = 2;
  rig.seq.OnCqRepeat();
  EXPECT_EQ(rig.view.state, 1);
  EXPECT_EQ(rig.Sent(), "CQ");
  // Still the five calls less the first. The keyer is busy here and would drop another CQ, so the
  // log alone could not show that the second start took nothing off the count.
  EXPECT_EQ(rig.cq.repeatsLeft, 4);
}

// Every stop path: repeat off, no pause armed, no further call.
TEST(CqRepeat, StopPaths) {
  struct Stop {
    const char* name;
    void (*act)(RepeatRig&);
    int escCwStopMode;
    const char* sent;
  };
  // escCwStopMode swaps the two keys: with 1 Esc stops the keyer and F3 cancels the entry, with 0
  // it is the other way round. Repeat ends in each row, and the abort goes out even though the
  // keyer is idle in the pause. Only Esc and F3 release the PTT as well; the stop button does not,
  // and a typed character leaves the keyer alone.
  const Stop stops[] = {
      {"TypedCharacterInPause", [](RepeatRig& r) { r.seq.StopCqRepeat(); }, 1, "CQ"},
      {"Esc", [](RepeatRig& r) { r.seq.StopAllSending(); }, 1, "CQ abort ptt-off"},
      {"EscAsCancel", [](RepeatRig& r) { r.seq.StopAllSending(); }, 0, "CQ"},
      {"F3", [](RepeatRig& r) { r.seq.ClearAndStopSending(); }, 1, "CQ"},
      {"F3Stops", [](RepeatRig& r) { r.seq.ClearAndStopSending(); }, 0, "CQ abort ptt-off"},
      {"StopButton", [](RepeatRig& r) { r.seq.OnAbortSending(); }, 1, "CQ abort"},
  };
  for (const Stop& s : stops) {
    SCOPED_TRACE(s.name);
    RepeatRig rig(5);
    RunSequenceSettings set = rig.seq.Settings();
    set.escCwStopMode = s.escCwStopMode;
    rig.seq.SetSettings(set);
    rig.seq.OnCqRepeat();
    // Ends the first CQ, so each stop acts in the middle of the pause.
    rig.Idle();
    ASSERT_TRUE(rig.timers.IsRunning(kCqRepeatTimerId));
    s.act(rig);
    EXPECT_EQ(rig.cq.on, 0);
    EXPECT_FALSE(rig.timers.IsRunning(kCqRepeatTimerId));
    // Four times the 5 s pause, long enough for a timer that survived the stop to show up as
    // another CQ.
    rig.RunFor(20000);
    EXPECT_EQ(rig.Sent(), s.sent);
  }
}

// A switch of the active rig stops sending and CQ repeat only where each rig has its own
// serial CW port.
TEST(CqRepeat, RigSwitchStopsOnlyWithPerRigSerialPorts) {
  // The three values must all fit before a rig switch stops anything: the first row has them all,
  // and each later row changes one.
  struct Case {
    int cwPort, serialTx2, rigOn;
    bool stops;
  } cases[] = {
      {1, 1, 1, true},
      {1, 0, 1, false},
      {1, 1, 0, false},
      {3, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cwPort << c.serialTx2 << c.rigOn);
    RepeatRig rig(5);
    RunSequenceSettings set = rig.seq.Settings();
    set.cwPort = c.cwPort;
    set.serialTx2 = c.serialTx2;
    set.rigOn = c.rigOn;
    rig.seq.SetSettings(set);
    rig.seq.OnCqRepeat();
    rig.seq.StopCwOnRigSwitch();
    EXPECT_EQ(rig.cq.on, c.stops ? 0 : 1);
    EXPECT_EQ(rig.Sent(), c.stops ? "CQ abort ptt-off" : "CQ");
    // A stop sets the count to -1; without one it stays at 4, the five calls less the first.
    EXPECT_EQ(rig.cq.repeatsLeft, c.stops ? -1 : 4);
    // The end of the CQ arms the pause only if repeat is still on, so the timer shows whether the
    // switch left it running.
    rig.Idle();
    EXPECT_EQ(rig.timers.IsRunning(kCqRepeatTimerId), !c.stops);
  }
}

// In phone the pause runs from the end of the voice message, as the voice keyer tells it.
TEST(CqRepeat, PhonePauseRunsFromTheEndOfTheVoiceMessage) {
  RepeatRig rig(3, 20);
  rig.view.cw = false;
  rig.view.phone = true;
  rig.seq.OnCqRepeat();
  // A phone CQ leaves the run button's state where it was; only the CW call moves it to 1.
  EXPECT_EQ(rig.view.state, 0);
  EXPECT_FALSE(rig.timers.IsRunning(kCqRepeatTimerId));
  rig.clock.AdvanceMs(3000);
  // Idle() clears busy but not voice, so the end of a voice message is played by hand.
  rig.keyer.voice = false;
  rig.seq.OnKeyerIdle();
  EXPECT_EQ(rig.cq.armedAtMs, 3000);
  // 3000 plus 20 tenths of a second.
  EXPECT_EQ(rig.timers.NextDue(), 5000);
}

TEST(StopKeys, EscAndF3ByEscCwStopMode) {
  // Esc: with mode 1 the keyer stops; with mode 0 the entry is cancelled instead.
  {
    Rig rig;
    rig.view.call = "JA1ABC";
    // Sent straight to the keyer, so it is busy while the sequence itself has nothing parked.
    rig.keyer.Send("UR");
    rig.seq.StopAllSending();
    EXPECT_EQ(rig.Sent(), "UR abort ptt-off");
    EXPECT_EQ(rig.view.call, "JA1ABC");
    EXPECT_EQ(rig.cq.repeatsLeft, -1);
  }
  {
    Rig rig;
    RunSequenceSettings set;
    set.escCwStopMode = 0;
    rig.seq.SetSettings(set);
    rig.view.call = "JA1ABC";
    rig.keyer.Send("UR");
    rig.seq.StopAllSending();
    EXPECT_EQ(rig.Sent(), "UR");
    // Mode 0 makes Esc a cancel: the message goes on and the view clears the boxes.
    EXPECT_EQ(rig.view.cancels, 1);
  }
  // F3: mode 0 stops the message and keeps the boxes; mode 1 cancels and lets it go on.
  {
    Rig rig;
    RunSequenceSettings set;
    set.escCwStopMode = 0;
    rig.seq.SetSettings(set);
    rig.view.call = "JA1ABC";
    rig.view.workedBefore = true;
    rig.keyer.Send("UR");
    rig.seq.ClearAndStopSending();
    EXPECT_EQ(rig.Sent(), "UR abort ptt-off");
    // With mode 0 F3 stops the keyer instead of cancelling, so the call stays in its box; only the
    // worked-before mark goes.
    EXPECT_EQ(rig.view.call, "JA1ABC");
    EXPECT_FALSE(rig.view.workedBefore);
  }
  {
    Rig rig;
    rig.view.call = "JA1ABC";
    rig.view.workedBefore = true;
    rig.keyer.Send("UR");
    rig.seq.ClearAndStopSending();
    EXPECT_EQ(rig.Sent(), "UR");
    EXPECT_TRUE(rig.keyer.busy);
    EXPECT_EQ(rig.view.cancels, 1);
    // The view's cancel does not touch this flag, so the sequence must have cleared it.
    EXPECT_FALSE(rig.view.workedBefore);
  }
}

// The CQ marks its frequency in run mode with rig control when EnableCQfreq is on and
// alternate CQ is off: after the CQ in CW and phone, before it in the digital modes.
TEST(RunSequence, CqMarksItsFrequencyInRunModeOnly) {
  enum Mode { kCw, kPhone, kDigital };
  const struct Case {
    const char* name;
    Mode mode;
    int rigOn, runMode, enableCqFreq, cq12Enable;
    const char* events;
  } cases[] = {
      {"Cw", kCw, 1, 1, 1, 0, "marker"},
      {"CwNoRigControl", kCw, 0, 1, 1, 0, ""},
      {"CwSearchAndPounce", kCw, 1, 0, 1, 0, ""},
      {"CwMarkerOff", kCw, 1, 1, 0, 0, ""},
      {"CwAlternateCq", kCw, 1, 1, 1, 1, ""},
      {"Phone", kPhone, 1, 1, 1, 0, "voice 0, marker, memory 0"},
      {"PhoneMarkerOff", kPhone, 1, 1, 0, 0, "voice 0, memory 0"},
      {"Digital", kDigital, 1, 1, 1, 0, "marker, rtty cq"},
      {"DigitalAlternateCq", kDigital, 1, 1, 1, 1, "rtty cq"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    RunSequenceSettings set;
    set.rigOn = c.rigOn;
    set.enableCqFreq = c.enableCqFreq;
    set.cq12Enable = c.cq12Enable;
    rig.seq.SetSettings(set);
    rig.view.runMode = c.runMode != 0;
    rig.view.cw = c.mode == kCw;
    rig.view.phone = c.mode == kPhone;
    rig.view.digital = c.mode == kDigital;
    rig.seq.OnSendCq();
    // The CW message goes to the keyer's log and not to events, so the CW rows show only whether
    // the marker is set; its place relative to the CQ is checked by the phone and digital rows.
    EXPECT_EQ(rig.view.Events(), c.events);
    EXPECT_EQ(rig.Sent(), c.mode == kCw ? "CQ" : "");
  }
}

// Phone: the rig's voice memory of the CQ goes with the voice file, also on each call of CQ
// repeat; Esc and F3 stop it as they stop the voice message, unless they only cancel the entry.
TEST(RunSequence, PhoneCqPlaysTheRigsMemoryAndTheStopKeysStopIt) {
  {
    RepeatRig rig(2, 10);
    rig.view.cw = false;
    rig.view.phone = true;
    rig.seq.OnCqRepeat();
    EXPECT_EQ(rig.view.Events(), "voice 0, memory 0");
    rig.keyer.voice = false;
    rig.seq.OnKeyerIdle();
    // A pause of 10 is 1000 ms, so this step fires the repeat timer once and the second call plays
    // both sounds again.
    rig.timers.Advance(1000);
    EXPECT_EQ(rig.view.Events(), "voice 0, memory 0, voice 0, memory 0");
  }
  // Slot -1 is the request to stop the rig's memory. It goes out with the key that stops sending
  // in the given mode, and not with the one that only cancels.
  const struct Stop {
    const char* name;
    void (*act)(RunSequence&);
    int escCwStopMode;
    const char* events;
  } stops[] = {
      {"Esc", [](RunSequence& s) { s.StopAllSending(); }, 1, "memory -1"},
      {"EscAsCancel", [](RunSequence& s) { s.StopAllSending(); }, 0, ""},
      {"F3Stops", [](RunSequence& s) { s.ClearAndStopSending(); }, 0, "memory -1"},
      {"F3AsCancel", [](RunSequence& s) { s.ClearAndStopSending(); }, 1, ""},
  };
  for (const Stop& st : stops) {
    SCOPED_TRACE(st.name);
    Rig rig;
    rig.view.cw = false;
    rig.view.phone = true;
    RunSequenceSettings set;
    set.escCwStopMode = st.escCwStopMode;
    rig.seq.SetSettings(set);
    st.act(rig.seq);
    EXPECT_EQ(rig.view.Events(), st.events);
  }
}

TEST(RunSequence, NonCwCqButtonDoesNothing) {
  Rig rig;
  // Phone and digital are off as well, so the button finds no mode to act in and leaves the state
  // alone.
  rig.view.cw = false;
  rig.seq.OnCqButton();
  EXPECT_EQ(rig.Sent(), "");
  EXPECT_EQ(rig.view.state, 0);
}

}  // namespace
}  // namespace qbx

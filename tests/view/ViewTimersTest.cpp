/*
 * Drives ViewTimers on a hand-moved clock and checks both the commands it gives its target and the
 * state it changes. A fake target records what it is asked and answers from plain fields, so a
 * test sets state, fires a timer through OnTimer, a step method or Advance, and then reads the
 * record. The record keeps growing, so tests with several phases clear it or count differences.
 * The fixtures derived from ViewTimersTest begin in the middle of a CQ repeat or a run. The last
 * tests use the entry view's own target and read the results from its boxes and state.
 */
#include <gtest/gtest.h>

#include "EntryViewFixture.h"

#include <map>
#include <string>

#include "cluster/SkimmerScan.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "view/EntryView.h"
#include "view/KeyRouter.h"
#include "view/ViewStartupEntryForm.h"
#include "view/ViewTimers.h"

namespace qbx {
namespace {

using A = TimerAction;

// Stands in for the view. Run records a command before answering it, so reads are counted too, and
// an empty record proves that not even a read was made.
class FakeTimerTarget : public IViewTimerTarget {
 public:
  std::string sent;
  double vfoMhz = 7.0;
  int vfoRig = 1;
  int so2rMode = -1;
  double cqFreq = 0;
  int cq2Marker = 1;
  // Answers for actions without a case of their own in Run. An entry for an action that has a
  // case, such as GetVfoRow, has no effect, and an action without an entry gets an empty reply.
  std::map<A, TimerReply> replies;
  std::vector<TimerCommand> commands;

  TimerReply Run(const TimerCommand& c) override {
    commands.push_back(c);
    switch (c.action) {
      case A::ReadSentBox: return {0, 0, 0, sent};
      // The text is kept so that the next ReadSentBox returns it, as a real box would. The
      // sent-time test depends on this from one step to the next.
      case A::WriteSentBoxNow: sent = c.text; return {};
      case A::GetVfoRow: return {vfoRig, vfoMhz, 0, {}};
      case A::GetSo2rMode: return {so2rMode, 0, 0, {}};
      case A::GetCqFreq: return {0, cqFreq, 0, {}};
      case A::FindCq2Marker: return {cq2Marker, 0, 0, {}};
      default: {
        auto it = replies.find(c.action);
        return it == replies.end() ? TimerReply{} : it->second;
      }
    }
  }
  int Count(A a) const {
    int n = 0;
    for (const auto& c : commands) n += c.action == a;
    return n;
  }
  std::vector<int> Args(A a) const {
    std::vector<int> out;
    for (const auto& c : commands)
      if (c.action == a) out.push_back(c.arg);
    return out;
  }
  std::string LastText(A a) const {
    for (auto it = commands.rbegin(); it != commands.rend(); ++it)
      if (it->action == a) return it->text;
    return "<none>";
  }
};

// 2024-03-10 12:03:07 UTC (21:03:07 in Tokyo).
constexpr std::int64_t kNoon = 1710072187;

class ViewTimersTest : public ::testing::Test {
 protected:
  ManualClock clock{kNoon};
  ManualTimerService timers{clock};
  TestMessageQueue queue;
  ScriptedMessageBox box;
  EntryState entry;
  TenMinuteTimerState ten;
  ViewTimerState st;
  FakeTimerTarget t;
  // Declared after everything it is built from, because members are constructed in declaration
  // order. It works on these same objects, so a test can change st, ten or entry between steps.
  ViewTimers vt{timers, clock, queue, box, entry, ten, st, t};
  std::vector<unsigned> posted;

  ViewTimersTest() {
    // Keeps just the message number. Posted messages arrive here when the queue is pumped, which
    // RigMonitorTest::Tick does.
    queue.SetHandler(0, [this](const PostedMessage& m) { posted.push_back(m.message); });
  }
};

// ---- clock ----
TEST_F(ViewTimersTest, ClockShowsLocalOrUtcTime) {
  st.settings.dupeUtc = 1;
  vt.OnTimer(kTimerClock);
  EXPECT_EQ(t.LastText(A::SetClockText), "12:03:07z");
  st.settings.dupeUtc = 0;
  vt.OnTimer(kTimerClock);
  EXPECT_EQ(t.LastText(A::SetClockText), "21:03:07");

  vt.StartViewTimers();
  // Without the clear, a text left from the direct calls above could be taken for the one written
  // by the running timer.
  t.commands.clear();
  timers.Advance(1000);
  EXPECT_EQ(t.LastText(A::SetClockText), "21:03:08");
}

TEST_F(ViewTimersTest, TenMinuteCountStepsDownOncePerTickAndStopsAtZero) {
  struct Case { int m, s, m2, s2; bool repaint; };
  // Minutes and seconds before and after one step, then whether a repaint is expected. 3:00
  // borrows a minute and becomes 2:59; 0:01 reaches 0:00 and still repaints; 0:00 stays put and
  // does not.
  const Case cases[] = {{3, 0, 2, 59, true}, {0, 0, 0, 0, false}, {0, 1, 0, 0, true}, {1, 30, 1, 29, true},
                       // More than ten minutes (a QSO in the future): 0 at the first minute wrap only.
                       {12, 0, 0, 59, true}, {11, 30, 11, 29, true}};
  for (const auto& c : cases) {
    ten.minutes = c.m;
    ten.seconds = c.s;
    t.commands.clear();
    vt.ClockStep();
    EXPECT_EQ(ten.minutes, c.m2) << c.m << ":" << c.s;
    EXPECT_EQ(ten.seconds, c.s2) << c.m << ":" << c.s;
    EXPECT_EQ(t.Count(A::InvalidateTenMinuteWindow), c.repaint ? 1 : 0);
  }
}

TEST_F(ViewTimersTest, SentExchangeCarriesTheUtcTimeInContests89And158Only) {
  entry.contest = 89;
  t.sent = "599";
  vt.ClockStep();
  EXPECT_EQ(t.sent, "599 1203");
  t.commands.clear();
  clock.AdvanceMs(1000);
  vt.ClockStep();  // same minute, long enough: left alone
  EXPECT_EQ(t.Count(A::WriteSentBoxNow), 0);
  t.sent = "599 9999 X";
  // The clock stood at 12:03:08, so this lands on 12:04:08 and the time becomes 1204. Both "9999"
  // and "X" go, since everything after the first blank is replaced.
  clock.AdvanceMs(60000);
  vt.ClockStep();  // the minute turned: the text after the first blank is replaced
  EXPECT_EQ(t.sent, "599 1204");

  entry.contest = 158;
  // With the freeze set, even a contest that carries the time leaves a box without one as it is.
  st.sentTimeFreeze = 1;
  t.sent = "599";
  vt.ClockStep();
  EXPECT_EQ(t.sent, "599");

  st.sentTimeFreeze = 0;
  for (int contest : {0, 88, 90, 157, 159}) {
    entry.contest = contest;
    // No minute equals -1, so an unchanged box cannot be explained by this minute having been
    // written already; the contest number alone must be the reason.
    st.sentMinuteLastWritten = -1;
    vt.ClockStep();
    EXPECT_EQ(t.sent, "599") << contest;
  }
}

TEST_F(ViewTimersTest, SkimmerScanTicksAfterItsPitch) {
  st.skimmerScanRunning[2] = 1;
  st.settings.skimmerScanMode[2] = 1;
  st.settings.skimmerScanTpitch[2] = 2;
  st.skimmerScanRunning[3] = 1;  // mode 0: never
  st.settings.skimmerScanTpitch[3] = 0;
  // A pitch of 2 gives one tick in three steps, so six steps tick twice, with the index 2 as
  // argument. Index 3 has pitch 0 and would tick often if its mode did not hold it back.
  for (int i = 0; i < 6; ++i) vt.ClockStep();
  EXPECT_EQ(t.Args(A::SkimmerScanTick), (std::vector<int>{2, 2}));
}

// The scan's own switch-on and settings drive the clock step: a step every interval + 1 s,
// the first 2 s after switching on; a session without a stored interval waits 30 s.
TEST_F(ViewTimersTest, SkimmerScanPacingFollowsTheScanSettings) {
  struct Case { const char* interval; std::vector<int> steps; };
  // The seconds at which a tick is due. An interval of 5 means a gap of 6: 2, 8, 14 and on to 62,
  // the last within the 64 seconds run. An interval of 30 means a gap of 31: 2, 33, 64.
  const Case cases[] = {{nullptr, {2, 33, 64}}, {"30", {2, 33, 64}}, {"5", {2, 8, 14, 20, 26, 32, 38, 44, 50, 56, 62}}};
  for (const Case& c : cases) {
    TempFolder folder;
    // A new folder for each case, so the nullptr case finds no interval stored by another one.
    IniStore ini{folder.File("quelbrix.ini")};
    ini.WriteInt("TelnetSetting", "SKimmerScanMode0", 1);
    if (c.interval) ini.WriteString("TelnetSetting", "SKimmerScanTpitch0", c.interval);
    // Assigned in place because vt keeps working on this object; it also clears the second
    // counters left by the case before.
    st = ViewTimerState{};
    st.settings = ViewTimerSettings::Read(ini);
    EXPECT_EQ(st.settings.skimmerScanTpitch[0], c.interval ? std::atoi(c.interval) : 30);
    SkimmerScanLinks links;
    links.ini = &ini;
    // The scan gets pointers to the very fields ClockStep reads. Switching the scan on therefore
    // changes the pacing without any call to vt.
    links.clock = {&st.skimmerScanRunning, &st.skimmerScanSeconds, &st.settings.skimmerScanMode,
                   &st.settings.skimmerScanTpitch};
    SkimmerScan scan(std::move(links));
    scan.LoadSkimmerScanSettings();
    ASSERT_TRUE(scan.SwitchSkimmerScan(0, true));
    std::vector<int> at;
    for (int second = 1; second <= 64; ++second) {
      t.commands.clear();
      vt.ClockStep();
      if (t.Count(A::SkimmerScanTick) > 0) at.push_back(second);
    }
    EXPECT_EQ(at, c.steps) << (c.interval ? c.interval : "none");
  }
}

// ---- CQ repeat ----
class CqRepeatTest : public ViewTimersTest {
 protected:
  // Counts the first CQ as well, which no timer step sends, so the total is one more than the
  // repeat count.
  int cqs = 0;
  // What the keyer does: a CQ goes out and, when it ends while CQ repeat is on, timer 5 is set.
  void SendCqAndEnd() {
    ++cqs;
    if (st.cqRepeat.on) timers.SetTimer(kTimerCqRepeat, 3000);
  }
  // Starts with one less than the repeat count and lets each step take one off. For 3 it goes 2,
  // 1, 0, -1: three steps that send a CQ, plus the first CQ, make four. The step that reaches -1
  // switches the repeat off, so SendCqAndEnd does not set the timer again.
  void RunCqRepeat(int cqRepeatN) {
    st.cqRepeat = CqRepeatState{1, cqRepeatN - 1, 0, 1};
    SendCqAndEnd();
    // The bound of 50 ends the loop should the repeat never stop by itself.
    for (int guard = 0; guard < 50 && timers.IsRunning(kTimerCqRepeat); ++guard) {
      const int before = t.Count(A::OnSendCq);
      timers.Advance(3000);
      if (t.Count(A::OnSendCq) > before) SendCqAndEnd();
    }
  }
};

TEST_F(CqRepeatTest, RepeatCountThreeSendsFourCqsThenStops) {
  RunCqRepeat(3);
  EXPECT_EQ(cqs, 4);
  EXPECT_EQ(st.cqRepeat.on, 0);
  EXPECT_EQ(st.cqRepeat.repeatsLeft, -1);
  EXPECT_EQ(t.LastText(A::SetCqButtonCaption), "CQ");
  EXPECT_EQ(entry.runButtonState, 0);
  EXPECT_FALSE(timers.IsRunning(kTimerCqRepeat));
  EXPECT_EQ(t.Count(A::SwitchToAltCqRig), 0);  // alternate CQ is off
}

TEST_F(CqRepeatTest, EachStepShowsUrOnCwUntilTheLast) {
  // With 5 repeats left, none of the three steps below is the last one, so the captions differ
  // because of the mode and not because the repeat ends.
  st.cqRepeat = CqRepeatState{1, 5, 0, 1};
  vt.CqRepeatStep();
  EXPECT_EQ(entry.runButtonState, 1);
  EXPECT_EQ(t.LastText(A::SetCqButtonCaption), "UR");
  EXPECT_EQ(st.cqRepeat.on, 1);
  entry.mode = kModeRTTY;
  st.mmttyRunning = 1;
  vt.CqRepeatStep();
  EXPECT_EQ(st.digitalRunButtonState, 1);
  EXPECT_EQ(t.LastText(A::SetCqButtonCaption), "URd");
  entry.mode = kModeSSB;
  vt.CqRepeatStep();
  EXPECT_EQ(entry.runButtonState, 0);
  EXPECT_EQ(t.LastText(A::SetCqButtonCaption), "CQ");
}

TEST_F(CqRepeatTest, AlternateCqChoosesTheSidesByTheCounts) {
  st.settings.rigOn = 1;
  st.settings.cq12Enable = 1;
  st.settings.cq1Num = 2;
  st.settings.cq2Num = 1;
  RunCqRepeat(7);  // six steps with repeats left >= 0, then the last
  // Counts of 2 and 1 make a cycle of three passes, 1, 1, 2, which six steps go through twice. The
  // seventh step ends the repeat and neither switches sides nor moves the pass counter.
  EXPECT_EQ(t.Args(A::SwitchToAltCqRig), (std::vector<int>{1, 1, 2, 1, 1, 2}));
  EXPECT_EQ(st.cqRepeat.passCounter, 6);

  t.commands.clear();
  t.cq2Marker = 0;  // the "CQ2 Freq" row is missing: side 2 is skipped, the counter still moves
  // Pass counter 2 is the third place in the cycle, where side 2 is due.
  st.cqRepeat = CqRepeatState{1, 5, 2, 1};
  vt.CqRepeatStep();
  EXPECT_EQ(t.Count(A::SwitchToAltCqRig), 0);
  EXPECT_EQ(st.cqRepeat.passCounter, 3);

  // Pass 3 starts the cycle again on side 1, so the missing CQ2 row is not what prevents this
  // switch.
  t.so2rMode = 1;  // an SO2R console in mode 1 owns the rigs
  vt.CqRepeatStep();
  EXPECT_EQ(t.Count(A::SwitchToAltCqRig), 0);
}

TEST_F(CqRepeatTest, AlternateCqWithBothCountsZeroStaysOnSideOne) {
  // With both counts zero there is no cycle to follow. A repeat count of 4 gives three steps
  // before the last, and all three must choose side 1.
  st.settings.rigOn = 1;
  st.settings.cq12Enable = 1;
  st.settings.cq1Num = 0;
  st.settings.cq2Num = 0;
  RunCqRepeat(4);
  EXPECT_EQ(t.Args(A::SwitchToAltCqRig), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(st.cqRepeat.currentSide, 1);
}

TEST_F(CqRepeatTest, So2rModeTwoSwapsTheTransmitRig) {
  st.settings.rigOn = 1;
  // The alternate CQ setting stays off here, so the swap comes from mode 2 alone.
  t.so2rMode = 2;
  st.cqRepeat = CqRepeatState{1, 2, 0, 1};
  vt.CqRepeatStep();
  EXPECT_EQ(t.Count(A::So2rSwapTxRig), 1);
}

// ---- rig restarts (timers 13 and 14, started by the CTS watch) ----
TEST_F(ViewTimersTest, RigCtsTimersRestartTheirRigOnceAndEnd) {
  const std::pair<int, A> cases[] = {{kTimerRig1Cts, A::OnRig1CtsTimer}, {kTimerRig2Cts, A::OnRig2CtsTimer}};
  for (const auto& [id, action] : cases) {
    timers.SetTimer(id, 1501);
    timers.Advance(1501);
    EXPECT_EQ(t.Count(action), 1) << id;
    EXPECT_FALSE(timers.IsRunning(id)) << id;
    // Long enough for three more periods of 1501 ms; a timer left running would bring the count to
    // 4.
    timers.Advance(5000);
    EXPECT_EQ(t.Count(action), 1) << id;
  }
}

// ---- rig-frequency monitor ----
class RigMonitorTest : public ViewTimersTest {
 protected:
  // Begins in run mode on 7.0 MHz with a CQ repeat under way, so a test can see all of it end
  // together. Tick does not move the clock, so the CQ timer can disappear only by being killed.
  RigMonitorTest() {
    st.settings.rigOn = 1;
    active.Set(1);
    st.activeRig = &active;
    entry.runMode = 1;
    st.runFreqMhz = 7.0;
    st.cqRepeat = CqRepeatState{1, 4, 0, 1};
    timers.SetTimer(kTimerCqRepeat, 3000);
  }
  void Tick(double mhz) {
    t.vfoMhz = mhz;
    vt.OnTimer(kTimerRigMonitor);
    queue.Pump();
  }
  ActiveRig active;
};

TEST_F(RigMonitorTest, ASmallMoveKeepsRunModeAndALargerOneEndsIt) {
  Tick(7.00004);
  EXPECT_EQ(entry.runMode, 1);
  EXPECT_EQ(st.cqRepeat.on, 1);
  EXPECT_TRUE(timers.IsRunning(kTimerCqRepeat));
  EXPECT_TRUE(posted.empty());
  // A small move also becomes the new reference. The next move is measured from 7.00004 and not
  // from 7.0, so a slow drift does not add up to the end of run mode.
  EXPECT_DOUBLE_EQ(st.runFreqMhz, 7.00004);

  Tick(7.0001);  // 0.00006 from the last run frequency
  EXPECT_EQ(entry.runMode, 0);
  EXPECT_EQ(st.cqRepeat.on, 0);
  EXPECT_EQ(st.cqRepeat.repeatsLeft, -1);
  EXPECT_FALSE(timers.IsRunning(kTimerCqRepeat));
  EXPECT_EQ(t.Count(A::UpdateMainFrameTitle), 1);
  EXPECT_EQ(t.Count(A::InvalidateRunBox), 1);
  EXPECT_EQ(posted, (std::vector<unsigned>{WM_USER + 11}));
  EXPECT_DOUBLE_EQ(st.runFreqMhz, 7.0001);
}

TEST_F(RigMonitorTest, RigTwoActiveTakesRigTwosRow) {
  active.Set(2);
  t.vfoRig = 1;
  // 14.0 is far from the run frequency of 7.0 and would end run mode if this row counted; it
  // belongs to rig 1 while rig 2 is active.
  Tick(14.0);
  EXPECT_EQ(entry.runMode, 1);
  t.vfoRig = 2;
  Tick(14.0);
  EXPECT_EQ(entry.runMode, 0);
}

TEST_F(RigMonitorTest, OnlyTheActiveRigsRowCounts) {
  t.vfoRig = 2;
  Tick(14.0);
  EXPECT_EQ(entry.runMode, 1);
  active.Set(3);
  t.vfoRig = 3;
  Tick(14.0);
  EXPECT_EQ(entry.runMode, 1);  // TX3enable is 0
  st.settings.tx3Enable = 1;
  Tick(14.0);
  EXPECT_EQ(entry.runMode, 0);
  // With rigOn at 0 the monitor must stop before it even asks for the VFO row, which the recorded
  // commands would show.
  st.settings.rigOn = 0;
  t.commands.clear();
  Tick(21.0);
  EXPECT_TRUE(t.commands.empty());
}

TEST_F(RigMonitorTest, ReturningToTheCqFrequencySwitchesRunModeOn) {
  st.settings.enableCqFreq = 1;
  st.settings.runCwWpmDef = 1;
  st.settings.wpmDef = 28;
  t.cqFreq = 7.0;
  // 0.002 MHz is more than the run frequency may move, and also too far from the CQ frequency to
  // switch run mode straight back on.
  Tick(7.002);  // tuned away: run mode ends
  ASSERT_EQ(entry.runMode, 0);
  Tick(7.0002);  // within 0.0003 of the CQ frequency
  EXPECT_EQ(entry.runMode, 1);
  EXPECT_DOUBLE_EQ(st.runFreqMhz, 7.0002);
  EXPECT_EQ(t.Args(A::SetCwSpeed), (std::vector<int>{28}));

  entry.runMode = 0;
  t.cqFreq = 0.1;  // a CQ frequency of 0.1 MHz or less never does
  // The rig is 0.0001 MHz from the CQ frequency, well within 0.0003, so the lower limit of 0.1 MHz
  // is what keeps run mode off.
  Tick(0.1001);
  EXPECT_EQ(entry.runMode, 0);
}

TEST_F(RigMonitorTest, CopyBarCallsAreDroppedWhenTheRigMovesAway) {
  t.replies[A::GetCopyBar] = {1, 7.0, 7.0304, {}};
  Tick(7.0302);
  EXPECT_EQ(t.Args(A::ClearCopiedBandmapCall), (std::vector<int>{0}));
  t.so2rMode = 2;  // stops after the copy bar
  // The first tick ended run mode, so it is set again. In SO2R mode 2 the run check is not
  // reached, and the move to 7.1 leaves it on.
  entry.runMode = 1;
  Tick(7.1);
  EXPECT_EQ(entry.runMode, 1);
}

// ---- the other timers ----
TEST_F(ViewTimersTest, OneShotTimersKillThemselvesAndIdsWithoutActionDoNothing) {
  for (int id : {8, 10, 19, 35, 36, 40}) timers.SetTimer(id, 1000);
  st.jrcReplyWait = 1;
  st.yaesuReadWait = 1;
  t.replies[A::MinimiseLookupWindow] = {1, 0, 0, {}};
  timers.Advance(1000);
  for (int id : {8, 10, 19, 35, 36, 40}) EXPECT_FALSE(timers.IsRunning(id)) << id;
  EXPECT_EQ(st.jrcReplyWait, 0);
  EXPECT_EQ(st.yaesuReadWait, 0);
  EXPECT_EQ(t.Count(A::OnAbortSending), 1);
  EXPECT_EQ(t.Count(A::ClearNotice), 1);
  EXPECT_TRUE(box.shown().empty());

  // A reply of 0 means the window was not found, which brings up the message box; the reply of 1
  // above did not.
  t.replies[A::MinimiseLookupWindow] = {0, 0, 0, {}};
  vt.OnTimer(kTimerLookupMinimise);
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(Cp932ToUtf8(box.shown()[0].text), "Tessmarkが見つかりません");

  t.commands.clear();
  for (int id : {2, 3, 4, 23, 30, 34, 39, 41}) vt.OnTimer(id);
  EXPECT_TRUE(t.commands.empty());
}

TEST_F(ViewTimersTest, PollingTimersActOnlyWhileTheirFamilyPolls) {
  vt.OnTimer(kTimerPollYaesu);
  vt.OnTimer(kTimerPollKenwood);
  EXPECT_EQ(t.Count(A::PollYaesuRigs) + t.Count(A::PollKenwoodRigs), 0);
  st.pollYaesu = 1;
  st.pollKenwood = 1;
  vt.OnTimer(kTimerPollYaesu);
  vt.OnTimer(kTimerPollKenwood);
  EXPECT_EQ(t.Count(A::PollYaesuRigs), 1);
  EXPECT_EQ(t.Count(A::PollKenwoodRigs), 1);
}

// The periods the view reads from the settings file keep to their ranges: a value that
// would overflow the milliseconds takes the default.
TEST_F(ViewTimersTest, PeriodsReadFromTheSettingsFileKeepToTheirRanges) {
  // The first value overflows an int once multiplied by 1000. The home key and WSJT-X periods fall
  // back to their defaults, 5 and 30, while the rig polling periods go to the nearer end of their
  // range: 600 for the large value, 1 for the others.
  for (const char* value : {"2147483647", "-2147483648", "0"}) {
    SCOPED_TRACE(value);
    TempFolder folder;
    IniStore ini{folder.File("quelbrix.ini")};
    ini.WriteString("ADIFin", "WSJTX_datain_auto", "1");
    ini.WriteString("ADIFin", "WSJTX_datain_autosel", "1");
    ini.WriteString("ADIFin", "WSJTX_datain_time", value);
    ini.WriteString("CW", "HOMEKEYTIMER", value);
    for (const char* key : {"YaesuTime", "IcomTime", "TentecTime", "KenwoodTime"}) ini.WriteString("RIGCTL", key, value);
    const KeySettings keys = ReadKeySettings(ini);
    EXPECT_EQ(keys.homeKeyTimer, 5);
    // The rig polling periods keep to the rig dialog's range, 1-600.
    const int poll = std::string(value) == "2147483647" ? 600 : 1;
    EXPECT_EQ((std::vector<int>{keys.yaesuTime, keys.icomTime, keys.tentecTime, keys.kenwoodTime}),
              (std::vector<int>{poll, poll, poll, poll}));
    st.settings = ViewTimerSettings::Read(ini);
    EXPECT_EQ(st.settings.wsjtxTime, 30);
    vt.StartWsjtxPoll();
    ASSERT_TRUE(timers.NextDue());
    EXPECT_EQ(*timers.NextDue() - clock.NowMs(), 30000);
    // Removed so that NextDue in the next case cannot report this case's timer.
    timers.KillTimer(kTimerWsjtxPoll);
  }
}

TEST_F(ViewTimersTest, WsjtxFilePollImportsWithTheReportChoice) {
  st.settings.wsjtxAuto = 1;
  st.settings.wsjtxAutoSel = 1;
  st.settings.wsjtxTime = 15;
  vt.StartWsjtxPoll();
  EXPECT_TRUE(timers.IsRunning(kTimerWsjtxPoll));
  t.replies[A::HasWsjtxLogChanged] = {1, 0, 0, {}};
  for (int sel : {0, 1, 2, 7}) {
    st.settings.wsjtxRstSel = sel;
    vt.OnTimer(kTimerWsjtxPoll);
  }
  // Choices 0, 1 and 2 give 0, 3 and 6; the out-of-range 7 is treated like 1.
  EXPECT_EQ(t.Args(A::ImportLastWsjtxQso), (std::vector<int>{0, 3, 6, 3}));
  t.replies[A::HasWsjtxLogChanged] = {0, 0, 0, {}};
  vt.OnTimer(kTimerWsjtxPoll);
  EXPECT_EQ(t.Count(A::ImportLastWsjtxQso), 4);
  st.settings.wsjtxAutoSel = 0;
  // The poll timer is still running at this point, so starting with the automatic choice off has
  // to kill it and not merely skip setting it.
  vt.StartWsjtxPoll();
  EXPECT_FALSE(timers.IsRunning(kTimerWsjtxPoll));
}

TEST_F(ViewTimersTest, ShutDownKillsTheLongRunningTimers) {
  vt.StartViewTimers();
  for (int id : {5, 7, 22}) timers.SetTimer(id, 1000);
  timers.SetTimer(kTimerCopiedCall, 501);
  vt.KillViewTimersAtShutdown();
  for (int id : {1, 5, 7, 22, 37}) EXPECT_FALSE(timers.IsRunning(id)) << id;
  // Shutdown does not clear the whole timer service: the copied-call timer is left alone.
  EXPECT_TRUE(timers.IsRunning(kTimerCopiedCall));
}

}  // namespace
}  // namespace qbx

// ---- the timers on the entry view ----

namespace qbx {
namespace {

class ViewTimersInViewTest : public EntryViewTest {
 protected:
  void SetUp() override { Make(); }
};

TEST_F(ViewTimersInViewTest, ClockAndSentTimeReachTheForm) {
  ManualClock utc{kNoon};
  ManualTimerService timers{utc};
  TestMessageQueue queue;
  ViewTimerState st;
  st.settings.dupeUtc = 1;
  // Built on the view's own state and ten-minute count, so a tick changes what the view itself
  // reads.
  ViewTimers vt(timers, utc, queue, box, view->State(), view->TenMinuteTimer(), st, view->TimerTarget());
  view->State().contest = 89;
  Type(kCtlSentBox, "599");
  view->TenMinuteTimer() = {3, 0, "7MHz"};
  vt.StartViewTimers();
  // One tick does all three jobs: the clock moves to 12:03:08, the sent box gains 1203 and the
  // count goes from 3:00 to 2:59.
  timers.Advance(1000);
  EXPECT_EQ(win.texts[kCtlEndTimerField], "12:03:08z");
  EXPECT_EQ(view->BoxText(kCtlSentBox), "599 1203");
  EXPECT_EQ(view->TenMinuteTimer().minutes, 2);
  EXPECT_EQ(view->TenMinuteTimer().seconds, 59);

  // No repeats are left, so the next step takes the count to -1 and ends the repeat.
  st.cqRepeat = CqRepeatState{1, 0, 0, 1};
  vt.CqRepeatStep();  // the last CQ of the repeat
  EXPECT_EQ(view->CqCaption(), "CQ");
  EXPECT_EQ(st.cqRepeat.on, 0);
}

TEST_F(ViewTimersInViewTest, TenMinuteWindowRepaintsOnTheTickAndTheInitialUpdateClearsIt) {
  ManualClock utc{kNoon};
  ManualTimerService timers{utc};
  TestMessageQueue queue;
  ViewTimerState st;
  int repaints = 0;
  EntryViewLinks& links = view->Links();
  links.repaintTenMinuteWindow = [&] { ++repaints; };
  ViewTimers vt(timers, utc, queue, box, view->State(), view->TenMinuteTimer(), st, view->TimerTarget());
  view->TenMinuteTimer() = {0, 1, "7MHz"};
  vt.ClockStep();
  vt.ClockStep();  // stopped at 0:00: no repaint
  EXPECT_EQ(repaints, 1);

  view->TenMinuteTimer() = {5, 0, "7MHz"};
  EntryViewStartupForm form(*view, ini, nullptr);
  // Clears the count from 5:00 together with its band text and asks for one repaint, which makes
  // two in all.
  form.ResetTransientEntryState();
  EXPECT_EQ(view->TenMinuteTimer().minutes, 0);
  EXPECT_EQ(view->TenMinuteTimer().seconds, 0);
  EXPECT_EQ(view->TenMinuteTimer().bandText, "");
  EXPECT_EQ(repaints, 2);
}

}  // namespace
}  // namespace qbx

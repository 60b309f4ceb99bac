// Rig replies reaching the entry view: the reporting rig's band and mode become the view's,
// the JRC latch runs on the view's timer 19, error boxes are shown.
#include <gtest/gtest.h>

#include "EntryViewFixture.h"

#include <string>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "rig/RigReplyDispatcher.h"
#include "support/ByteString.h"
#include "view/ViewRigReplyTarget.h"
#include "view/ViewTimers.h"
#include "fakes/RecordingStation.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {
namespace {

int FirstModel(const RigModelTable& t, RigFamily family, const std::string& name = {}) {
  for (int i = 1; i < t.Count(); ++i) {
    const RigModel* m = t.Model(i);
    if (m && m->family == family && (name.empty() || m->name == name)) return i;
  }
  return -1;
}

using test::Bytes;

class ViewRigReplyTest : public EntryViewTest {
 protected:
  void SetUp() override {
    activeRig = &rig;
    Make();
    viewTimers = std::make_unique<ViewTimers>(timers, clock, queue, box, view->State(), view->TenMinuteTimer(),
                                              timerState, view->TimerTarget());
    target = std::make_unique<ViewRigReplyTarget>(*view, rig, timerState, timers, box, [this] { return modeChange; });
    sink = std::make_unique<RigReplyDispatcher>(models, *target);
  }
  void Use(RigFamily family, const std::string& name = {}) {
    const int model = FirstModel(models, family, name);
    ASSERT_GT(model, 0);
    sink->Configure(RigReplySettings{}, {model, {}, models.Model(model)->address, 3}, {});
  }

  ActiveRig rig;
  ManualTimerService timers{clock};
  TestMessageQueue queue;
  ViewTimerState timerState;
  std::unique_ptr<ViewTimers> viewTimers;
  RigModelTable models;
  int modeChange = 1;
  std::unique_ptr<ViewRigReplyTarget> target;
  std::unique_ptr<RigReplyDispatcher> sink;
};

TEST_F(ViewRigReplyTest, IcomTransceiveReportsMoveBandAndMode) {
  rig.Set(1);
  Use(RigFamily::kIcom, "IC-7300");
  view->State().band = kBand14;
  view->State().mode = kModeSSB;
  sink->OnRigFrame(1, RigFamily::kIcom, 0, Bytes({0x00, 0x94, 0x00, 0x00, 0x50, 0x02, 0x07, 0x00, 0xFD}));
  EXPECT_EQ(view->State().band, kBand7);
  EXPECT_EQ(sink->Readout().FreqText, "7.025000");
  sink->OnRigFrame(1, RigFamily::kIcom, 0, Bytes({0x00, 0x94, 0x01, 0x03, 0xFD}));
  EXPECT_EQ(view->State().mode, kModeCW);
  // MODECHANGE 0: the rig's mode is published but the view keeps its own.
  modeChange = 0;
  sink->OnRigFrame(1, RigFamily::kIcom, 0, Bytes({0x00, 0x94, 0x01, 0x05, 0xFD}));
  EXPECT_EQ(sink->Readout().ModeText, "FM");
  EXPECT_EQ(view->State().mode, kModeCW);
  // A frequency field that is not BCD changes nothing.
  sink->OnRigFrame(1, RigFamily::kIcom, 0, Bytes({0x00, 0x94, 0x00, 0x00, 0x50, 0x02, 0xA7, 0x00, 0xFD}));
  EXPECT_EQ(view->State().band, kBand7);
}

// The rig's mode reports go through the form's one mode change: a sent box that already holds
// CW's report in SSB is left alone on the way to CW, and converted once on the way back.
TEST_F(ViewRigReplyTest, RigModeReportsConvertTheReportsOnce) {
  rig.Set(1);
  Use(RigFamily::kIcom, "IC-7300");
  view->State().band = kBand14;
  view->State().mode = kModeSSB;
  view->SetBoxText(kCtlSentBox, "599 25");
  view->SetBoxText(kCtlNumberBox, "59");
  sink->OnRigFrame(1, RigFamily::kIcom, 0, Bytes({0x00, 0x94, 0x01, 0x03, 0xFD}));  // CW
  ASSERT_EQ(view->State().mode, kModeCW);
  EXPECT_EQ(view->BoxText(kCtlSentBox), "599 25");
  EXPECT_EQ(view->BoxText(kCtlNumberBox), "599");
  sink->OnRigFrame(1, RigFamily::kIcom, 0, Bytes({0x00, 0x94, 0x01, 0x01, 0xFD}));  // USB
  ASSERT_EQ(view->State().mode, kModeSSB);
  EXPECT_EQ(view->BoxText(kCtlSentBox), "59 25");
  EXPECT_EQ(view->BoxText(kCtlNumberBox), "59");
}

// A move to 7 MHz CW under way: a Kenwood "IF;" answer of the old frequency and mode (asked
// before the rig moved) leaves the form; one of the new band passes; the end of the move
// makes its band and mode current; a replaced move's end does nothing.
TEST_F(ViewRigReplyTest, AMoveUnderWayHoldsItsBandAndModeAgainstOldReports) {
  rig.Set(1);
  Use(RigFamily::kKenwood, "Kenwood");
  view->State().band = kBand14;
  view->State().mode = kModeSSB;
  const std::string old14 = "IF00014025000     +00000000002000000000;";
  const std::string new7 = "IF00007010000     +00000000003000000000;";
  const int move = target->BeginRigMove(kBand7, kModeCW);
  target->SetCurrentBand(kBand7);  // the move's own band change
  view->ChangeMode(kModeCW, kModeSSB, 0);
  sink->OnRigFrame(1, RigFamily::kKenwood, 0, old14);
  EXPECT_EQ(view->State().band, kBand7);
  EXPECT_EQ(view->State().mode, kModeCW);
  EXPECT_EQ(sink->Readout().FreqText, "14.025000");  // published all the same
  sink->OnRigFrame(1, RigFamily::kKenwood, 0, new7);
  EXPECT_EQ(view->State().band, kBand7);
  target->EndRigMove(move);
  sink->OnRigFrame(1, RigFamily::kKenwood, 0, old14);  // after the move the rig is believed
  EXPECT_EQ(view->State().band, kBand14);
  EXPECT_EQ(view->State().mode, kModeSSB);

  // The end applies the move's band and mode; a move replaced by a later one ends nothing.
  const int first = target->BeginRigMove(kBand21, kModeCW);
  const int second = target->BeginRigMove(kBand28, -1);
  target->EndRigMove(first);
  EXPECT_EQ(view->State().band, kBand14);
  sink->OnRigFrame(1, RigFamily::kKenwood, 0, new7);
  EXPECT_EQ(view->State().band, kBand14);  // still held for 28 MHz
  EXPECT_EQ(view->State().mode, kModeCW);  // the mode is not held
  target->EndRigMove(second);
  EXPECT_EQ(view->State().band, kBand28);
  EXPECT_EQ(view->State().mode, kModeCW);
}

TEST_F(ViewRigReplyTest, JrcStatusLatchEndsWithTimer19) {
  rig.Set(1);
  Use(RigFamily::kJrc);
  view->State().band = kBand14;
  sink->OnRigFrame(1, RigFamily::kJrc, 0, "IA02070250000\r");
  EXPECT_EQ(view->State().band, kBand7);
  EXPECT_EQ(timerState.jrcReplyWait, 1);
  sink->OnRigFrame(1, RigFamily::kJrc, 0, "IA02140250000\r");
  EXPECT_EQ(view->State().band, kBand7);  // within 250 ms
  clock.AdvanceMs(251);
  timers.Advance(251);
  EXPECT_EQ(timerState.jrcReplyWait, 0);
  sink->OnRigFrame(1, RigFamily::kJrc, 0, "IA02140250000\r");
  EXPECT_EQ(view->State().band, kBand14);
}

TEST_F(ViewRigReplyTest, ErrorBoxesUnderTheSwitch) {
  rig.Set(1);
  Use(RigFamily::kTenTec);
  sink->OnRigFrame(1, RigFamily::kTenTec, 0, "Z?\r");
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, "TENTEC rig error data received!! [Z?]");
  EXPECT_EQ(box.shown()[0].caption, "Error");
}

TEST_F(ViewRigReplyTest, QsyTakesTheBandPlansModeAndLeavesWhatNoCodeStandsFor) {
  // No cluster component: the band plan's default ranges.
  EXPECT_EQ(target->SpotModeText(14.025), "CW");
  EXPECT_EQ(target->SpotModeText(14.080), "RTTY");
  EXPECT_EQ(target->SpotModeText(14.200), "SSB");
  EXPECT_EQ(target->SpotModeText(145.0), "FM");
  EXPECT_EQ(target->SpotModeText(999999.0), "SSB");  // no band there
  view->State().band = kBand7;
  view->State().mode = kModeSSB;
  target->ChangeMode(kModeUnknown);
  target->ChangeBand(kBandCount);
  EXPECT_EQ(view->State().mode, kModeSSB);
  EXPECT_EQ(view->State().band, kBand7);
  target->ChangeMode(kModeCW);
  target->ChangeBand(kBand14);
  EXPECT_EQ(view->State().mode, kModeCW);
  EXPECT_EQ(view->State().band, kBand14);
  target->SelectRig(2);
  EXPECT_EQ(rig.Get(), 2);
  target->SelectNoRig();
  EXPECT_EQ(rig.Get(), 0);
}

TEST_F(ViewRigReplyTest, RigVoiceCqArmsTheHeadphoneTimerAndTheRepeatAfterTheCq) {
  ViewSettings settings = DefaultViewSettings();
  settings.entry.currentData.CQVOICETIME = 30;  // 3 s
  target->SetQsyServices(nullptr, nullptr, &settings);
  const std::int64_t start = clock.NowMs();
  target->StartRigVoiceCq();
  EXPECT_TRUE(timers.IsRunning(kTimerHeadphone));
  EXPECT_FALSE(timers.IsRunning(kTimerCqRepeat));
  EXPECT_EQ(timers.NextDue(), start + 3000);
  timers.Advance(3000);
  EXPECT_FALSE(timers.IsRunning(kTimerHeadphone));  // fired once and killed

  timerState.cqRepeat.on = 1;
  timerState.cqRepeat.pause = 50;
  const std::int64_t again = clock.NowMs();
  target->StartRigVoiceCq();
  timers.KillTimer(kTimerHeadphone);
  EXPECT_TRUE(timers.IsRunning(kTimerCqRepeat));
  EXPECT_EQ(timers.NextDue(), again + (50 + 30) * 100);
}

// The headphones go to transmit with the voice CQ and back when timer 36 runs out.
class ViewRigHeadphoneTest : public ViewRigReplyTest {
 protected:
  void SetUp() override {
    recStation = std::make_unique<test::RecordingStation>(&rig);
    station = recStation.get();
    ViewRigReplyTest::SetUp();
  }
  std::unique_ptr<test::RecordingStation> recStation;
};

TEST_F(ViewRigHeadphoneTest, VoiceCqSwitchesTheHeadphonesAndTimer36SwitchesThemBack) {
  ViewSettings settings = DefaultViewSettings();
  settings.entry.currentData.CQVOICETIME = 20;
  target->SetQsyServices(recStation.get(), nullptr, &settings);
  target->StartRigVoiceCq();
  EXPECT_EQ(recStation->headphoneTx, (std::vector<int>{1}));
  timers.Advance(2000);
  EXPECT_EQ(recStation->headphoneTx, (std::vector<int>{1, 0}));
  EXPECT_FALSE(timers.IsRunning(kTimerHeadphone));
}

TEST_F(ViewRigReplyTest, PresetOutputsFollowTheAssignedRigAndYaesuPollPauses) {
  struct Keyer : NullKeyer {
    void WinKeyerSelectOutput() override { outputs.push_back(rig->Get()); }
    ActiveRig* rig = nullptr;
    std::vector<int> outputs;
  } keyer;
  keyer.rig = &rig;
  test::RecordingStation station(&rig);
  ViewSettings settings = DefaultViewSettings();
  settings.station.rigctl.YaesuTime = 7;
  std::vector<int> titles;
  view->Links().frameTitleRefresh = [&] { titles.push_back(rig.Get()); };
  target->SetQsyServices(&station, nullptr, &settings);
  target->SetKeyer(&keyer);
  rig.Set(1);
  target->AssignActiveRig(2);
  EXPECT_TRUE(station.selected.empty());  // a plain assignment, no rig selection
  target->RefreshActiveRigOutputs();
  EXPECT_EQ(titles, std::vector<int>{2});
  EXPECT_EQ(keyer.outputs, std::vector<int>{2});
  EXPECT_EQ(station.rigSelectOutputs, std::vector<int>{2});
  EXPECT_EQ(station.headphoneLines, std::vector<int>{2});

  EXPECT_FALSE(target->StopYaesuPolling());
  timerState.pollYaesu = 1;
  timers.SetTimer(kTimerPollYaesu, 1000);
  EXPECT_TRUE(target->StopYaesuPolling());
  EXPECT_EQ(timerState.pollYaesu, 0);
  EXPECT_FALSE(timers.IsRunning(kTimerPollYaesu));
  const std::int64_t start = clock.NowMs();
  target->RestartYaesuPolling();
  EXPECT_EQ(timerState.pollYaesu, 1);
  EXPECT_EQ(timers.NextDue(), start + 700);
}

// The second-radio windows follow the rig that is not the active one: a rig's "none" (-1 or
// 0xFFFF) leaves that value, and the Ctrl+T step hands over the entry form's band and mode.
TEST_F(ViewRigReplyTest, OtherRigBandAndModeReachTheSubDupeWindow) {
  struct SubDupe : ISubDupeWindow {
    bool Exists() const override { return true; }
    void SetCall(const std::string&) override {}
    int CheckDupe() override { return 1; }
    void NotifyBandModeChange(int band, int mode) override { calls.push_back({band, mode}); }
    std::vector<std::pair<int, int>> calls;
  } sub;
  view->Links().subDupe = &sub;
  view->State().band = kBand14;
  view->State().mode = kModeSSB;
  target->NotifyBandModeChange(OtherRigChange{kBand7, -1, 7.01, 2});
  target->NotifyBandModeChange(OtherRigChange{-1, kModeCW, -1, 2});
  target->NotifyOtherRigBandMode(0xFFFF, kModeRTTY, -1.0, -1);
  static_cast<IRigViewHost&>(*target).NotifyBandModeChange();
  EXPECT_EQ(sub.calls, (std::vector<std::pair<int, int>>{
                           {kBand7, 0xFFFF}, {0xFFFF, kModeCW}, {0xFFFF, kModeRTTY}, {kBand14, kModeSSB}}));
  view->Links().subDupe = nullptr;
}

}  // namespace
}  // namespace qbx

namespace qbx {
namespace {

// The active rig's S value and power go to the S-meter windows.
TEST_F(ViewRigReplyTest, SmeterValuesReachTheMeters) {
  struct Meters : NullSmeterDisplay {
    std::vector<std::string> calls;
    void UpdateSmeters(int value, int test) override {
      calls.push_back("meters " + std::to_string(value) + " " + std::to_string(test));
    }
    void UpdateSmeterPower(int watts) override { calls.push_back("power " + std::to_string(watts)); }
  } meters;
  rig.Set(1);
  RigReplySettings s;
  s.SmeterA = 1;
  const int model = FirstModel(models, RigFamily::kKenwood);
  ASSERT_GT(model, 0);
  sink->Configure(s, {model, {}, models.Model(model)->address, 3}, {});
  sink->OnRigFrame(1, RigFamily::kKenwood, 0, "SM00015;");  // no meters yet: dropped
  target->SetSmeters(&meters);
  sink->OnRigFrame(1, RigFamily::kKenwood, 0, "SM00015;");
  sink->OnRigFrame(1, RigFamily::kKenwood, 0, "PC050;");
  EXPECT_EQ(meters.calls, (std::vector<std::string>{"meters 15 0", "power 50"}));
}

}  // namespace
}  // namespace qbx

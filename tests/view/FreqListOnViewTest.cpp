// The frequency list on the entry view: its timers (expiry, freshness, the rig-frequency
// monitor's CQ-frequency rule) through the view's timer target, the CQ marker and the key
// state's VFO frequency.
#include <gtest/gtest.h>

#include "EntryViewFixture.h"

#include "cluster/FreqListComponent.h"
#include "keying/AltCqSwitch.h"
#include "ports/ActiveRig.h"
#include "view/ViewTimers.h"

namespace qbx {
namespace {

struct NoRigs : IAltCqRigs {
  bool RigControlOn() const override { return true; }
  int So2rMode() const override { return -1; }
  std::string RigModel(int) const override { return {}; }
  void SetActiveRig(int) override {}
  void SetRigFrequency(double) override {}
  void SetRigMode(ModeCode, BandCode) override {}
  void AfterSwitch() override {}
};

class FreqListOnView : public EntryViewTest {
 protected:
  void SetUp() override {
    active.Set(1);
    activeRig = &active;
    cluster = &list;
    Make();
    view->State().rigControl = 1;
    view->Links().freqList = &list;
    view->Running().SetAltCqSwitch(&altCq);
    FreqListLinks links;
    links.cqFrequency = [this] { return view->Running().CqFrequency(); };
    links.setCqFrequency = [this](double mhz) { view->Running().SetCqFrequency(mhz); };
    links.altCq = &altCq;
    list.SetLinks(std::move(links));
    list.SetSettings(FreqListSettings{100, 30, 1, 1, 10, 0, 1, 1});
    list.StartList(1, folder.File("none"));
    st.settings.rigOn = 1;
    st.settings.enableCqFreq = 1;
    st.activeRig = &active;
    vt = std::make_unique<ViewTimers>(timers, clock, queue, box, view->State(), view->TenMinuteTimer(), st,
                                      view->TimerTarget());
    // As rig start-up sets them.
    timers.SetTimer(kTimerFreqListExpire, 110000);
    timers.SetTimer(kTimerFreqListAge, 59000);
  }
  int Spot(const std::string& call, const std::string& mhz, const std::string& own = "") {
    FreqListAdd a;
    a.call = call;
    a.freqText = mhz;
    a.modeText = "CW";
    a.rig = 1;
    a.extra = own;
    list.AddToFreqList(a);
    return list.Table().Count();
  }
  int Find(const std::string& call) const {
    for (int i = 0; i < list.Table().Count(); ++i)
      if (list.Table().Entry(i).call == call) return i;
    return -1;
  }
  void MonitorTick(double rowMhz) {
    list.UpdateVfoRow(std::to_string(rowMhz), "CW", "", 1);
    vt->OnTimer(kTimerRigMonitor);
  }

  FreqListComponent list{[this] { return clock.NowUtc(); }, FreqListSettings{}};
  ActiveRig active;
  ManualTimerService timers{clock};
  NoRigs rigs;
  ManualTimerService altTimers{clock};
  AltCqSwitch altCq{rigs, altTimers};
  TestMessageQueue queue;
  ViewTimerState st;
  std::unique_ptr<ViewTimers> vt;
};

TEST_F(FreqListOnView, Timer6ExpiresOldSpotsAtItsNextTickAndTimer38AgesFreshMarks) {
  Spot("QQ9ZZ", "14.025");
  Spot("", "7.010");  // a frequency without a station never expires
  Spot("CQ1 Freq", "3.520");
  altCq.SetSide(1, AltCqSide{1, 3.520, kBand3R5, kModeCW});
  timers.Advance(10 * 60 * 1000);  // ten minutes: still fresh
  EXPECT_EQ(list.Table().Entry(Find("QQ9ZZ")).fresh, 1);
  timers.Advance(59 * 1000);  // the next tick of timer 38 after ten minutes
  EXPECT_EQ(list.Table().Entry(Find("QQ9ZZ")).fresh, 0);

  // 1800 s old at 1800 s; the tick at 1760 s keeps them, the one at 1870 s takes them.
  timers.Advance((1800 - 659) * 1000);
  EXPECT_EQ(list.Table().Count(), 4);
  timers.Advance(69 * 1000);
  EXPECT_EQ(list.Table().Count(), 4);
  timers.Advance(1000);
  ASSERT_EQ(list.Table().Count(), 2);
  EXPECT_EQ(list.Table().Entry(0).call, "******");
  EXPECT_EQ(list.Table().Entry(1).call, "");
  EXPECT_EQ(altCq.FindCqMarker(1), 0);
}

TEST_F(FreqListOnView, FreshnessOffNeverAgesAndWorkedSpotsGoAtOnceWithNoDupeOnly) {
  st.settings.freshness = 0;
  Spot("QQ9ZZ", "14.025");
  timers.Advance(20 * 60 * 1000);
  EXPECT_EQ(list.Table().Entry(1).fresh, 1);
  list.SetSettings(FreqListSettings{100, 30, 1, 1, 10, 1, 1, 1});
  list.Table().MutableEntry(1).worked = 1;
  Spot("QQ8YY", "7.010");
  list.Table().MutableEntry(2).worked = 1;
  timers.Advance(110 * 1000);
  EXPECT_EQ(list.Table().Count(), 1);
}

TEST_F(FreqListOnView, ExtendingAnEntryKeepsItAnotherHour) {
  Spot("QQ9ZZ", "14.025");
  timers.Advance(29 * 60 * 1000);
  list.Table().Extend(1, 3600);  // "1時間延長"
  timers.Advance(60 * 60 * 1000);
  EXPECT_EQ(list.Table().Count(), 2);
  timers.Advance(10 * 60 * 1000);
  EXPECT_EQ(list.Table().Count(), 1);
}

TEST_F(FreqListOnView, AForeignSpotTakesTheCqFrequencyUnlessTheRigSitsThere) {
  list.UpdateVfoRow("14.025000", "CW", "", 1);
  view->Running().SetCqFreqMarker();
  Spot("CQ Freq", "14.025000");  // what the rig's AddRigFreqToFreqList adds there
  ASSERT_DOUBLE_EQ(view->Running().CqFrequency(), 14.025);

  // The own call refreshes the marker.
  Spot("QQ1OWN", "14.02505", "QQ1OWN");
  EXPECT_EQ(Find("QQ1OWN"), -1);
  EXPECT_DOUBLE_EQ(view->Running().CqFrequency(), 14.025);
  // A foreign station while the rig is elsewhere: the CQ frequency goes, the row is taken.
  const int marker = Find("CQ Freq");
  Spot("QQ9ZZ", "14.02505", "QQ1OWN");
  EXPECT_DOUBLE_EQ(view->Running().CqFrequency(), 0);
  EXPECT_EQ(Find("QQ9ZZ"), marker);

  // Again, with the rig back on the CQ frequency as the monitor finds it.
  view->Running().SetCqFreqMarker();
  Spot("CQ Freq", "14.025000");
  view->State().runMode = 0;
  MonitorTick(14.0252);
  EXPECT_EQ(view->State().runMode, 1);
  EXPECT_EQ(list.RigOnCqFrequency(), 1);
  Spot("QQ9ZZ", "14.02505", "QQ1OWN");
  EXPECT_EQ(Find("QQ9ZZ"), -1);
  EXPECT_NE(Find("CQ Freq"), -1);
  EXPECT_DOUBLE_EQ(view->Running().CqFrequency(), 14.025);

  // The rig moves away: the flag goes at the next tick, whatever RunModeOffRigChg says.
  st.settings.runModeOffRigChg = 0;
  MonitorTick(14.02524);  // within 0.00005 of where it was set
  EXPECT_EQ(list.RigOnCqFrequency(), 1);
  MonitorTick(14.0262);
  EXPECT_EQ(list.RigOnCqFrequency(), 0);
  EXPECT_EQ(view->State().runMode, 1);
}

TEST_F(FreqListOnView, TheKeyStateAndTheMonitorReadTheVfoRow) {
  list.UpdateVfoRow("7.012000", "CW", "", 1);
  EXPECT_DOUBLE_EQ(view->Keys().MakeKeyState(KeyFocus{}).vfoFreqMhz, 7.012);
  const TimerReply row = view->TimerTarget().Run(TimerCommand{TimerAction::GetVfoRow, 0, {}});
  EXPECT_DOUBLE_EQ(row.mhz, 7.012);
  EXPECT_EQ(row.value, 1);
}

}  // namespace
}  // namespace qbx

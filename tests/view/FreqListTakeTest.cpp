// Taking a frequency-list row or a band-map spot into the rig and the entry form: the shared
// rig steps on the view's timer, the station, worked-before and marker rows, a take that
// supersedes a waiting one, the keys that select and take a row, and the automatic call copy
// with timer 16.
#include <algorithm>

#include "EntryViewFixture.h"
#include "cluster/FreqListComponent.h"
#include "view/ViewMessages.h"
#include "view/ViewTimers.h"

namespace qbx {
namespace {

// Drives takes on a manual clock against a recording station. A take leaves its later rig steps to
// timers, so a test calls Advance to reach them, then reads rec.calls for what the rig and cluster
// were told and the view for what the form shows.
class FreqListTakeTest : public EntryViewTest {
 protected:
  void SetUp() override {
    settings.band = kBand14;
    settings.mode = kModeCW;
    settings.rigControl = 1;
    Build();
    Log("QQ8YY", kBand14, kModeCW);
  }
  // Makes a new view, so a test that changes settings calls it again afterwards. ViewTimers comes
  // after Make because it takes the new view's state and timer target. OnLogEdited lets the new
  // dupe check see contacts already in the log, and clearing rec.calls last drops whatever the
  // set-up recorded.
  void Build() {
    station = &rec.station;
    Make();
    dupe->OnLogEdited();
    view->State().rigControl = 1;
    view->Links().queue = &queue;
    view->SetTimerService(&timers);
    view->Links().freqList = &vfo;
    timerView = std::make_unique<ViewTimers>(timers, clock, queue, box, view->State(), view->TenMinuteTimer(),
                                             timerState, view->TimerTarget());
    rec.calls.clear();
  }
  void Log(const char* call, BandCode band, ModeCode mode) {
    doc.AppendQso(Qso(call, band, mode, 1699990000));
    dupe->OnLogEdited();
  }
  // An ordinary spot on rig 1. Tests change single fields to get other kinds of row, such as
  // source for a band-map spot or entry 0 for the "******" row.
  static SpotTake Row(const char* call, double mhz, int mode = kModeCW, const char* exchange = "599") {
    SpotTake t;
    t.entry = 2;
    t.rig = 1;
    t.mode = mode;
    t.mhz = mhz;
    t.call = call;
    t.exchange = exchange;
    t.remark = "CW 25 dB 28 WPM CQ by QQ1ABC";
    return t;
  }
  void Advance(int ms) { timers.Advance(ms); }
  // Index of the first recorded call with exactly this text, or rec.calls.size() if there is none.
  // Has relies on that end value, and a comparison of two positions means something only once both
  // calls are known to be there.
  std::size_t At(const std::string& call) const {
    return static_cast<std::size_t>(std::find(rec.calls.begin(), rec.calls.end(), call) - rec.calls.begin());
  }
  bool Has(const std::string& call) const { return At(call) < rec.calls.size(); }
  // Searches from the newest call backwards. The added "(" makes the name match whole, so "SetRig"
  // does not find "SetRigMode(...)". Empty if the name was not recorded.
  std::string LastOf(const std::string& name) const {
    for (auto it = rec.calls.rbegin(); it != rec.calls.rend(); ++it)
      if (it->rfind(name + "(", 0) == 0) return *it;
    return {};
  }
  static std::string RigMode(ModeCode mode, BandCode band) {
    return "SetRigMode(" + std::to_string(mode) + "," + std::to_string(band) + ")";
  }

  ManualTimerService timers{clock};
  TestMessageQueue queue;
  ViewTimerState timerState;
  std::unique_ptr<ViewTimers> timerView;
  VfoRowOnlyFreqList vfo;
};

// The steps of a list take: rig and mode at once, the frequency at 200 ms, then at 300 ms the
// read-back and the form. Advancing 199 + 1 and 99 + 1 pins both limits to the millisecond.
TEST_F(FreqListTakeTest, StationNotWorkedTunesThenFillsTheForm) {
  rec.cluster.spotWpm = 28;
  view->Takes().TakeSpot(Row("QQ9ZZ", 14.025));
  EXPECT_TRUE(Has("SelectRig1()"));
  EXPECT_TRUE(Has(RigMode(kModeCW, kBand14)));
  // The form stays empty until the last step, 300 ms after the take.
  EXPECT_EQ(view->BoxText(kCtlCallBox), "");
  Advance(199);
  EXPECT_FALSE(CalledName(rec.calls, "SetRigFrequency"));
  Advance(1);
  EXPECT_TRUE(Has("SetRigFrequency(14.025)"));
  Advance(99);
  EXPECT_FALSE(CalledName(rec.calls, "ReadRigFrequency"));
  Advance(1);
  const std::vector<std::string> order = {"ReadRigFrequency()", "RereadFt817Frequency()",
                                          "UpdateVfoRow( 14.025000,CW,0,1)", "SetCwSpeed(28)",
                                          "ShowVfoRowInFreqList()"};
  for (std::size_t i = 0; i + 1 < order.size(); ++i) {
    SCOPED_TRACE(order[i]);
    ASSERT_TRUE(Has(order[i]));
    EXPECT_LT(At(order[i]), At(order[i + 1]));
  }
  EXPECT_EQ(view->BoxText(kCtlCallBox), "QQ9ZZ");
  EXPECT_EQ(view->BoxText(kCtlNumberBox), "599");
  EXPECT_EQ(view->StatusText(), CEntryView::kNoQsoBefore);
  EXPECT_EQ(win.focus, kCtlNumberBox);
  // The step timer must stop after the last step, or it would keep ticking with no take waiting.
  EXPECT_FALSE(timers.IsRunning(kTimerTelnetRig));
}

TEST_F(FreqListTakeTest, WorkedStationMarkerAndModelessRows) {
  struct Case {
    const char* call;
    int mode;
    const char* callBox;  // after the take
    bool dupe;
  };
  // QQ8YY is in the log from SetUp on the same band and mode, so its take empties the call box,
  // shows the dupe and beeps once. The two marker rows tune the rig but leave the typed QQ1AA
  // alone. Mode 0xFFFF means the row has no mode: SetRigMode is skipped, yet the station still
  // fills the form.
  const Case cases[] = {{"QQ8YY", kModeCW, "", true},
                        {"******", kModeCW, "QQ1AA", false},
                        {"CQ Freq", kModeCW, "QQ1AA", false},
                        {"QQ9ZZ", 0xFFFF, "QQ9ZZ", false}};
  settings.dupeRecMode = 1;
  settings.beepMode = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    Build();
    view->SetBoxText(kCtlCallBox, "QQ1AA");
    // Reset for each case, so that a beep from an earlier one is not counted.
    win.beeps = 0;
    view->Takes().TakeSpot(Row(c.call, 14.030, c.mode));
    Advance(300);
    EXPECT_TRUE(Has("SetRigFrequency(14.03)"));
    EXPECT_EQ(CalledName(rec.calls, "SetRigMode"), c.mode != 0xFFFF);
    EXPECT_EQ(view->BoxText(kCtlCallBox), c.callBox);
    EXPECT_EQ(view->StatusShowsDupe(), c.dupe ? 1 : 0);
    EXPECT_EQ(win.beeps, c.dupe ? 1 : 0);
    if (c.dupe) EXPECT_EQ(view->WorkedBeforeText(), view->StatusText());
    if (std::string(c.call) != "QQ9ZZ") EXPECT_EQ(win.focus, kCtlCallBox);
  }
}

// A band-map take runs the other way round from a list take: the form is filled at once, the
// frequency follows after ReadWait and the read-back 100 ms later. It sets no CW speed and does
// not scroll the list to the VFO row.
TEST_F(FreqListTakeTest, BandMapSpot) {
  view->State().spEnterMode = 1;
  rec.cluster.rigOnCq = 1;
  view->Takes().TakeSpot([] {
    SpotTake t;
    t.source = SpotTake::Source::BandMap;
    t.rig = 1;
    t.mode = kModeCW;
    t.mhz = 14.025;
    t.call = "QQ9ZZ";
    t.exchange = "599";
    return t;
  }());
  // The form first, then the rig; RigOnCqFrequency cleared.
  EXPECT_TRUE(Has("SetRigOnCqFrequency(0)"));
  EXPECT_EQ(view->BoxText(kCtlCallBox), "QQ9ZZ");
  EXPECT_EQ(view->BoxText(kCtlNumberBox), "599");
  EXPECT_FALSE(CalledName(rec.calls, "SetRigFrequency"));
  Advance(100);  // [RIGCTL] ReadWait, 100 by default
  EXPECT_TRUE(Has("SetRigFrequency(14.025)"));
  Advance(100);
  EXPECT_TRUE(Has("ReadRigFrequency()"));
  EXPECT_EQ(view->StatusText(), CEntryView::kNoQsoBefore);
  EXPECT_EQ(win.focus, kCtlCallBox);  // SendEnterSP 1 and not on the CQ frequency
  EXPECT_FALSE(CalledName(rec.calls, "SetCwSpeed"));
  EXPECT_FALSE(CalledName(rec.calls, "ShowVfoRowInFreqList"));

  Build();
  // mhz keeps its default here: without a frequency the tuning step is left out, but the rig is
  // still read.
  SpotTake zero;
  zero.source = SpotTake::Source::BandMap;
  zero.rig = 1;
  zero.mode = kModeCW;
  zero.call = "QQ9ZZ";
  view->Takes().TakeSpot(zero);
  Advance(200);
  EXPECT_TRUE(Has("ReadRigFrequency()"));
  EXPECT_FALSE(CalledName(rec.calls, "SetRigFrequency"));
}

TEST_F(FreqListTakeTest, BandMapWaitFollowsReadWait) {
  settings.readWait = 250;
  Build();
  SpotTake t = Row("QQ9ZZ", 14.025);
  t.source = SpotTake::Source::BandMap;
  view->Takes().TakeSpot(t);
  Advance(249);
  EXPECT_FALSE(CalledName(rec.calls, "SetRigFrequency"));
  Advance(1);
  EXPECT_TRUE(Has("SetRigFrequency(14.025)"));
}

// The first take would tune at 200 ms. A second one at 50 ms must replace it, so 14.025 never
// reaches the rig even though the clock runs far past that point.
TEST_F(FreqListTakeTest, ALaterTakeOrClickSupersedesAWaitingOne) {
  view->Takes().TakeSpot(Row("QQ9ZZ", 14.025));
  Advance(50);
  view->Takes().TakeSpot(Row("QQ7XX", 21.010));
  Advance(1000);
  EXPECT_FALSE(Has("SetRigFrequency(14.025)"));
  EXPECT_EQ(LastOf("SetRigFrequency"), "SetRigFrequency(21.01)");
  EXPECT_EQ(view->BoxText(kCtlCallBox), "QQ7XX");

  Build();
  view->Takes().TakeSpot(Row("QQ9ZZ", 14.025));
  Advance(50);
  rec.cluster.spot = SpotLine{1, "QQ7XX", "21.010", "comment"};
  rec.cluster.spotMode = "CW";
  view->Takes().OnTelnetLineClick(0, "line");
  Advance(1000);
  EXPECT_FALSE(Has("SetRigFrequency(14.025)"));
  // The click hands on the spot line's text, hence "21.010"; the list take above passes a number,
  // recorded as "21.01".
  EXPECT_EQ(LastOf("SetRigFrequency"), "SetRigFrequency(21.010)");
  EXPECT_EQ(view->BoxText(kCtlCallBox), "QQ7XX");
}

TEST_F(FreqListTakeTest, AutomaticCallCopyAndTimer16) {
  settings.autoCall = 1;
  settings.autoCallNoJa = 1;
  settings.jMode = 1;
  Build();
  view->State().jMode = 1;
  view->Takes().SetEntityPrefixLookup([](const std::string& call) { return call.rfind("JA", 0) == 0 ? "JA" : "QQ"; });
  // The VFO must stand on the row's frequency for the copied call to stay. The first 501 ms leave
  // QQ7XX in the box; after the move to 21.011 the next check puts back the "J" of jMode and stops
  // the timer.
  vfo.SetVfoRowFrequency(21.010);
  SpotTake qq7 = Row("QQ7XX", 21.010, kModeCW, "");
  view->Takes().TakeRowCall(qq7);
  EXPECT_EQ(view->BoxText(kCtlCallBox), "QQ7XX");
  EXPECT_TRUE(timers.IsRunning(kTimerCopiedCall));
  Advance(501);
  EXPECT_EQ(view->BoxText(kCtlCallBox), "QQ7XX");
  vfo.SetVfoRowFrequency(21.011);
  Advance(501);
  EXPECT_EQ(view->BoxText(kCtlCallBox), "J");
  EXPECT_FALSE(timers.IsRunning(kTimerCopiedCall));

  struct Case {
    const char* call;
    int entry;
    int worked;
    const char* expected;
  };
  // A worked station and the entry 0 marker leave the box as it was. JA1ZZZ has the prefix JA,
  // which autoCallNoJa keeps out, and the box is emptied.
  for (const Case c : {Case{"QQ6WW", 2, 1, "QQ1AA"}, Case{"******", 0, 0, "QQ1AA"}, Case{"JA1ZZZ", 2, 0, ""}}) {
    SCOPED_TRACE(c.call);
    view->SetBoxText(kCtlCallBox, "QQ1AA");
    SpotTake t = Row(c.call, 7.010);
    t.entry = c.entry;
    t.worked = c.worked;
    view->Takes().TakeRowCall(t);
    EXPECT_EQ(view->BoxText(kCtlCallBox), c.expected);
  }
  // AUTOCALL 0: nothing.
  settings.autoCall = 0;
  // With jMode off too, the new box has no "J" in it and must still be empty after the call.
  settings.jMode = 0;
  Build();
  view->Takes().TakeRowCall(qq7);
  EXPECT_EQ(view->BoxText(kCtlCallBox), "");
}

// The program's list: a row selected with the keys and taken with Enter, through the list's
// own selection.
TEST_F(FreqListTakeTest, KeysSelectAndTakeARow) {
  FreqListComponent list{[this] { return clock.NowUtc(); }, FreqListSettings{}};
  // Set before Build so that the new view is made with the real list. The take link then closes
  // the circle: a key in the view moves the list's selection, and Enter makes the list hand the
  // row back to TakeSpot.
  cluster = &list;
  Build();
  FreqListLinks links;
  links.listOpen = [] { return 1; };
  links.take = [this](const SpotTake& t) { view->Takes().TakeSpot(t); };
  list.SetLinks(std::move(links));
  list.StartList(1, folder.File("none"));
  list.FreqListShown(true);
  FreqListSpot s;
  s.call = "QQ9ZZ";
  s.freqText = "14.025";
  s.modeText = "CW";
  s.rig = 1;
  s.exchange = "599";
  list.AddSpot(s);
  ASSERT_EQ(list.Model().RowCount(), 2);

  view->OnBoxFocused(kCtlCallBox);
  // The appended spot stands below the VFO row until the next rebuild.
  view->Keys().PreTranslateKey({KeyMessage::KeyDown, VK_DOWN, kModCtrl, 0, 0}, KeyFocus::CallBox);
  EXPECT_EQ(list.Model().SelectedRow(), 0);
  view->Keys().PreTranslateKey({KeyMessage::KeyDown, VK_DOWN, kModCtrl, 0, 0}, KeyFocus::CallBox);
  EXPECT_EQ(list.Model().SelectedRow(), 1);
  EXPECT_EQ(list.HasFreqListSelection(), 1);
  view->Keys().PreTranslateKey({KeyMessage::KeyDown, VK_RETURN, 0, 0, 0}, KeyFocus::CallBox);
  // The selection is dropped at Enter, before the rig steps have run; the form follows at 300 ms.
  EXPECT_EQ(list.HasFreqListSelection(), 0);
  Advance(300);
  EXPECT_EQ(view->BoxText(kCtlCallBox), "QQ9ZZ");
  EXPECT_EQ(view->BoxText(kCtlNumberBox), "599");
  EXPECT_EQ(view->StatusText(), CEntryView::kNoQsoBefore);
  // The list is a local of this test and would otherwise be destroyed while the fixture's view
  // still points to it.
  view.reset();  // before the list it takes from
}

TEST_F(FreqListTakeTest, QsoListSpotCommandReachesTheCluster) {
  view->List().OnSpotSelectedQso();
  EXPECT_TRUE(Has("OnSpotSelectedQso()"));
}

}  // namespace
}  // namespace qbx

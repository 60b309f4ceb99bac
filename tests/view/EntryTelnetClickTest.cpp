// A clicked telnet line taken into the entry (rig control off and on, NORIGSET, spots that give
// no band or mode, worked-before calls, the keyer speed from the comment), the right mouse
// button on the form and the view's message table.
#include <algorithm>

#include "EntryViewFixture.h"
#include "contest/UserContestLoad.h"
#include "view/ViewMessages.h"
#include "view/ViewTimers.h"

namespace qbx {
namespace {

// Feeds made-up spots to the view and follows what it does through three records: rec.calls for
// the station, posted for window messages, and titles for refreshes of the frame title. Time
// passes only when a test advances the timers, so the waits between the rig steps can be checked
// to the millisecond.
class EntryTelnetClickTest : public EntryViewTest {
 protected:
  void SetUp() override {
    settings.band = kBand7;
    settings.mode = kModeCW;
    Build();
  }
  // Sets up the view and everything tied to it. A test calls it again after changing settings. The
  // station is set before Make(), while the links, the timer service and the ViewTimers object
  // come after it, because they are attached to the new view or hold references into its state.
  void Build() {
    station = &rec.station;
    Make();
    view->Links().queue = &queue;
    view->SetTimerService(&timers);
    view->Links().frameTitleRefresh = [this] { ++titles; };
    // Messages are only noted here and not passed to the view, so a posted title refresh does not
    // raise titles until a test puts in another handler.
    queue.SetHandler(kEntryViewWindow, [this](const PostedMessage& m) { posted.push_back(m.message); });
    timerView = std::make_unique<ViewTimers>(timers, clock, queue, box, view->State(), view->TenMinuteTimer(),
                                             timerState, view->TimerTarget());
    // Drops the calls made while the view was being set up, so the tests see only those they
    // cause.
    rec.calls.clear();
  }
  // Prepares the answer the cluster gives to the next line that is parsed. The text of the clicked
  // line does not matter, which is why the tests simply pass "line".
  void Spot(const char* call, const char* mhz, const char* mode, int result = 1) {
    rec.cluster.spot = SpotLine{result, call, mhz, "comment"};
    rec.cluster.spotMode = mode;
  }
  void Log(const char* call, BandCode band, ModeCode mode) {
    // The QSO goes straight into the log without being registered, so the dupe check has to be
    // told about it before it can find the call.
    doc.AppendQso(Qso(call, band, mode, 1699990000));
    dupe->OnLogEdited();
  }
  // A call that was never made gives the size of the list, one past the last index, and so counts
  // as later than any call that was made. Has() is built on this. When comparing two positions,
  // check first that the later call is there.
  std::size_t At(const std::string& call) const {
    return static_cast<std::size_t>(std::find(rec.calls.begin(), rec.calls.end(), call) - rec.calls.begin());
  }
  bool Has(const std::string& call) const { return At(call) < rec.calls.size(); }

  ManualTimerService timers{clock};
  TestMessageQueue queue;
  ViewTimerState timerState;
  std::unique_ptr<ViewTimers> timerView;
  std::vector<unsigned> posted;
  int titles = 0;
};

TEST_F(EntryTelnetClickTest, RigOffTakesBandModeAndCall) {
  Spot("JA1ABC", "21.025", "SSB");
  // The column, 3, and the text travel in the message and reach the parser together.
  EXPECT_EQ(view->OnWindowMessage(PostedMessage{kEntryViewWindow, WM_TELNET_LINE_CLICK, 3, 0, "line"}), 1);
  EXPECT_TRUE(Has("ParseSpotLine(line,3)"));
  EXPECT_EQ(view->State().band, kBand21);
  EXPECT_EQ(win.texts[kCtlBand], "21MHz");
  // The entry named "Frequency" holds the band code, not a frequency.
  EXPECT_EQ(ini.GetInt("CurrentData", "Frequency", -1), kBand21);
  EXPECT_EQ(view->State().mode, kModeSSB);
  // The title refresh is posted, not done on the spot, so it arrives only once the queue is
  // pumped.
  queue.Pump();
  EXPECT_EQ(posted, (std::vector<unsigned>{WM_REFRESH_FRAME_TITLE}));
  EXPECT_EQ(view->BoxText(kCtlCallBox), "JA1ABC");
  EXPECT_EQ(view->StatusText(), CEntryView::kNoQsoBefore);
  EXPECT_EQ(win.focus, kCtlNumberBox);
  EXPECT_FALSE(CalledName(rec.calls, "SetRigMode"));
  EXPECT_FALSE(CalledName(rec.calls, "SetCwSpeed"));  // SSB
}

TEST_F(EntryTelnetClickTest, WorkedBeforeCall) {
  struct Case { int dupeRecMode; int jMode; const char* call; };
  // A worked-before call stays in the box when dupeRecMode is 0. With 1 it is removed, and what is
  // left is the empty box's normal content: nothing, or "J" when jMode is on.
  const Case cases[] = {{0, 0, "JA1ABC"}, {1, 0, ""}, {1, 1, "J"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dupeRecMode * 10 + c.jMode);
    settings.dupeRecMode = c.dupeRecMode;
    settings.jMode = c.jMode;
    settings.beepMode = 1;
    doc.log.clear();
    Build();
    view->State().jMode = c.jMode;
    Log("JA1ABC", kBand21, kModeSSB);
    Spot("JA1ABC", "21.025", "SSB");
    view->SetBoxText(kCtlNumberBox, "5913");
    view->Takes().OnTelnetLineClick(0, "line");
    EXPECT_EQ(view->BoxText(kCtlCallBox), c.call);
    // The exchange typed for the previous station is dropped and only the phone report is left.
    EXPECT_EQ(view->BoxText(kCtlNumberBox), "59");
    EXPECT_EQ(view->StatusShowsDupe(), 1);
    EXPECT_FALSE(view->StatusText().empty());
    EXPECT_EQ(view->WorkedBeforeText(), view->StatusText());
    EXPECT_EQ(win.beeps, 1);
    // A worked-before call keeps the focus in the call box, where a new one would move it to the
    // exchange.
    EXPECT_EQ(win.focus, kCtlCallBox);
    // Each case expects exactly one beep, so the count starts again from 0.
    win.beeps = 0;
  }
}

TEST_F(EntryTelnetClickTest, KeyerSpeedFromTheComment) {
  struct Case { int remSet, cwWpmSet, wpm; const char* mode; const char* expected; };
  // The speed is sent only if remSet and cwWpmSet are both on and the spot is CW. A -1 from the
  // comment is not filtered out but passed on as it is.
  const Case cases[] = {{1, 1, 25, "CW", "SetCwSpeed(25)"},
                        {1, 1, -1, "CW", "SetCwSpeed(-1)"},
                        {0, 1, 25, "CW", nullptr},
                        {1, 0, 25, "CW", nullptr},
                        {1, 1, 25, "SSB", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + std::to_string(c.remSet) + std::to_string(c.cwWpmSet));
    settings.remSet = c.remSet;
    settings.cwWpmSet = c.cwWpmSet;
    Build();
    Spot("JA1ABC", "7.010", c.mode);
    rec.cluster.spotWpm = c.wpm;
    view->Takes().OnTelnetLineClick(0, "line");
    if (c.expected) EXPECT_TRUE(Has(c.expected));
    else EXPECT_FALSE(CalledName(rec.calls, "SetCwSpeed"));
  }
}

TEST_F(EntryTelnetClickTest, RigStepsWaitForTheTimers) {
  settings.rigControl = 1;
  // Both tables are looked up by the spot's band and mode, not by the 7 MHz CW the view starts on:
  // rig 2 is selected at once, and antenna 3 at the last step.
  settings.rigf[kBand21][kModeSSB] = 2;
  settings.antf[kBand21][kModeSSB] = 3;
  Build();
  Spot("JA1ABC", "21.025", "SSB");
  view->Takes().OnTelnetLineClick(0, "line");
  EXPECT_TRUE(Has("SelectRig2()"));
  EXPECT_LT(At("SelectRig2()"), At("SetRigMode(2,6)"));
  EXPECT_EQ(view->State().mode, kModeSSB);  // ChangeMode at once
  EXPECT_FALSE(CalledName(rec.calls, "SetRigFrequency"));
  // The call is held back until the rig has finished, so the box is still empty here.
  EXPECT_EQ(view->BoxText(kCtlCallBox), "");

  // The frequency is due 200 ms after the click. Stopping at 199 and then adding 1 pins the wait
  // from both sides.
  timers.Advance(199);
  EXPECT_FALSE(CalledName(rec.calls, "SetRigFrequency"));
  timers.Advance(1);
  EXPECT_TRUE(Has("SetRigFrequency(21.025)"));
  EXPECT_TRUE(Has("SetCurrentBand(6)"));
  EXPECT_FALSE(CalledName(rec.calls, "ReadRigFrequency"));

  // The second wait is 100 ms, so the rig is read back 300 ms after the click.
  timers.Advance(99);
  EXPECT_FALSE(CalledName(rec.calls, "ReadRigFrequency"));
  timers.Advance(1);
  const std::vector<std::string> order = {"ReadRigFrequency()", "RereadFt817Frequency()", "SelectJrcAntenna(3)",
                                          "UpdateVfoRow(21.025,SSB,3,2)", "ShowVfoRowInFreqList()"};
  for (std::size_t i = 0; i + 1 < order.size(); ++i) {
    SCOPED_TRACE(order[i]);
    // Needed ahead of the comparison, because a missing call would otherwise count as a late one.
    ASSERT_TRUE(Has(order[i]));
    EXPECT_LT(At(order[i]), At(order[i + 1]));
  }
  EXPECT_EQ(view->BoxText(kCtlCallBox), "JA1ABC");
  EXPECT_EQ(view->StatusText(), CEntryView::kNoQsoBefore);
  EXPECT_FALSE(timers.IsRunning(kTimerTelnetRig));
  EXPECT_TRUE(posted.empty());
}

TEST_F(EntryTelnetClickTest, ALaterClickReplacesAWaitingOne) {
  settings.rigControl = 1;
  Build();
  Spot("JA1ABC", "21.025", "SSB");
  view->Takes().OnTelnetLineClick(0, "first");
  // The first click is only halfway through its 200 ms wait, so its frequency has not been sent
  // when the second arrives.
  timers.Advance(100);
  Spot("JA2XYZ", "14.010", "CW");
  view->Takes().OnTelnetLineClick(0, "second");
  timers.Advance(1000);
  EXPECT_FALSE(Has("SetRigFrequency(21.025)"));
  EXPECT_TRUE(Has("SetRigFrequency(14.010)"));
  // Exactly one row update: the first click is dropped as a whole, not merely overtaken, and its
  // later steps do not run either.
  EXPECT_EQ(std::count_if(rec.calls.begin(), rec.calls.end(),
                          [](const std::string& c) { return c.rfind("UpdateVfoRow(", 0) == 0; }),
            1);
  EXPECT_EQ(view->BoxText(kCtlCallBox), "JA2XYZ");
}

TEST_F(EntryTelnetClickTest, OnlyTheCallIsTaken) {
  struct Case { const char* name; int noRigSet; const char* mhz; const char* mode; int result; const char* call; };
  // In these cases the rig, band and mode are left alone. 300000 MHz belongs to no band and SSTV
  // gives no mode, so only the call is used. With noRigSet on, the call is taken even when the
  // line gave no spot (result 0); without it, the same result takes nothing.
  const Case cases[] = {
      {"NORIGSET", 1, "21.025", "SSB", 1, "JA1ABC"},
      {"NORIGSET, no spot", 1, "", "", 0, "JA1ABC"},
      {"300 GHz", 0, "300000", "SSB", 1, "JA1ABC"},
      {"SSTV", 0, "21.340", "SSTV", 1, "JA1ABC"},
      {"no spot", 0, "21.025", "SSB", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings.rigControl = 1;
    settings.noRigSet = c.noRigSet;
    Build();
    rec.cluster.freqListOpen = 1;
    Spot("JA1ABC", c.mhz, c.mode, c.result);
    view->Takes().OnTelnetLineClick(0, "line");
    // Longer than both waits together, so a rig step that had been started by mistake would have
    // shown up by now.
    timers.Advance(1000);
    EXPECT_EQ(view->State().band, kBand7);
    EXPECT_EQ(view->State().mode, kModeCW);
    for (const char* name : {"SelectRig1", "SelectNoRig", "SetRigMode", "SetRigFrequency", "SetCurrentBand", "UpdateVfoRow"})
      EXPECT_FALSE(CalledName(rec.calls, name)) << name;
    EXPECT_EQ(view->BoxText(kCtlCallBox), c.call);
    const bool taken = *c.call != 0;
    EXPECT_EQ(Has("UpdateSpotWorkedStatus()") && Has("RebuildFreqList()"), taken);
    // The focus moves to the exchange only if a call was taken.
    EXPECT_EQ(win.focus, taken ? kCtlNumberBox : kCtlCallBox);
  }
}

TEST_F(EntryTelnetClickTest, RightClickTable) {
  settings.remFreq = 0;
  settings.remBps = 0;
  Build();
  int chooser = 0;
  EntryViewLinks& links = view->Links();
  links.userContestChooser = [&] { ++chooser; };

  Log("JA1ABC", kBand7, kModeCW);
  Type(kCtlCallBox, "JA1ABC");
  box.Clear();
  // The right button on the register button acts as Shift+Enter: the worked-before call is logged
  // at once, without a question, and carries the zero-point mark and the forced remark.
  view->OnContextMenu(kCtlRegister);
  ASSERT_EQ(doc.log.size(), 2u);
  EXPECT_EQ(doc.log.back().GetDupeFlag(), 1);
  EXPECT_EQ(std::string(doc.log.back().GetRemarks()), J("Shift強制"));
  EXPECT_TRUE(box.shown().empty());

  rec.calls.clear();
  view->State().currentBox = kBoxNumber;
  view->OnContextMenu(kCtlMode);
  // On the mode box the right button sets the keyer speed, but only in CW. In SSB nothing is sent,
  // yet the focus still goes back to the box the operator was in.
  EXPECT_EQ(rec.calls, (CallLog{"SetCwSpeed(24)"}));
  EXPECT_EQ(win.focus, kCtlNumberBox);
  view->State().mode = kModeSSB;
  rec.calls.clear();
  win.focus = 0;
  view->OnContextMenu(kCtlMode);
  EXPECT_TRUE(rec.calls.empty());
  EXPECT_EQ(win.focus, kCtlNumberBox);

  view->OnContextMenu(kCtlOperator);
  view->OnContextMenu(kCtlContestName);
  // The two clicks leave by different roads: the operator names go to the station and show up in
  // rec.calls, while the contest chooser is a link the view holds.
  EXPECT_EQ(rec.calls, (CallLog{"OnClubOperatorNames()"}));
  EXPECT_EQ(chooser, 1);

  rec.calls.clear();
  win.focus = 0;
  const std::size_t logged = doc.log.size();
  // The int{} conversions give the list a single element type, which the loop needs. These
  // controls have no right-click action, so not even the focus may move.
  for (int ctl : {int{kCtlCallBox}, int{kCtlCount}, int{kCtlStatus}, 0}) view->OnContextMenu(ctl);
  EXPECT_TRUE(rec.calls.empty());
  EXPECT_EQ(win.focus, 0);
  EXPECT_EQ(doc.log.size(), logged);
}

TEST_F(EntryTelnetClickTest, MessagesReachTheirHandlers) {
  std::vector<std::string> links;
  EntryViewLinks& l = view->Links();
  l.loadUserContest = [&](std::int64_t w) { links.push_back("load" + std::to_string(w)); };
  l.addPartialFile = [&] { links.push_back("addPartial"); };
  l.toggleDupeUtc = [&] { links.push_back("dupeUtc"); };
  struct Case { unsigned message; std::int64_t wParam, lParam; const char* call; const char* link; int result; };
  // Each row names either a recorded station call or a link, and the whole record is compared, so
  // a message that set off something more would fail. The load message uses wParam, including a
  // negative one, while the row call takes its row from lParam. 0x8004 appears as 32772.
  const Case cases[] = {
      {WM_LOAD_USER_CONTEST, 1, 0, nullptr, "load1", 0},
      {WM_LOAD_USER_CONTEST, -1, 0, nullptr, "load-1", 0},
      {WM_RTTY_CLOSE, 0, 0, "OnCloseRttyWindows()", nullptr, 0},
      {WM_FREQLIST_TAKE, 0, 0, "TakeFreqListSelection()", nullptr, 0},
      {WM_ADD_PARTIAL_FILE, 0, 0, nullptr, "addPartial", 1},
      {WM_TOGGLE_DUPE_UTC, 0, 0, nullptr, "dupeUtc", 1},
      {WM_FREQLIST_ROW_CALL, 0, 7, "TakeFreqListRowCall(7)", nullptr, 0},
      {WM_MMVARI_RXCHAR, 0x8004, 1, "OnMmvariMessage(32772,1)", nullptr, 0},
      {WM_RTTY_PANE_SCROLL, 0, 0, "OnRttyPaneMessage(1051)", nullptr, 0},
      {WM_RTTY_PANE_XBUTTON2, 0, 0, "OnRttyPaneMessage(1054)", nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    rec.calls.clear();
    links.clear();
    EXPECT_EQ(view->OnWindowMessage(PostedMessage{kEntryViewWindow, c.message, c.wParam, c.lParam, {}}), c.result);
    if (c.call) EXPECT_EQ(rec.calls, (CallLog{c.call}));
    if (c.link) EXPECT_EQ(links, (std::vector<std::string>{c.link}));
  }
  EXPECT_EQ(view->OnWindowMessage(PostedMessage{kEntryViewWindow, WM_REFRESH_FRAME_TITLE, 0, 0, {}}), 1);
  // This first refresh goes directly into the view; the second, below, comes through the queue.
  EXPECT_EQ(titles, 1);
  // The view timers' post reaches the frame's title through the handler.
  queue.SetHandler(kEntryViewWindow, [this](const PostedMessage& m) { view->OnWindowMessage(m); });
  queue.Post(PostedMessage{kEntryViewWindow, WM_REFRESH_FRAME_TITLE, 0, 0, {}});
  queue.Pump();
  EXPECT_EQ(titles, 2);
}

TEST_F(EntryTelnetClickTest, PickMessageGoesToTheQtcCaptureFirst) {
  for (const int capturing : {0, 1}) {
    SCOPED_TRACE(capturing);
    rec.calls.clear();
    rec.digital.qtcCapturing = capturing;
    EXPECT_EQ(view->OnWindowMessage(PostedMessage{kEntryViewWindow, WM_RTTY_PICK_CALL, 0, 0, {}}), 0);
    // The capture is asked in both cases. Only if it does not take the message does the view go on
    // to pick the call, so one click is never used twice.
    const CallLog want = capturing ? CallLog{"PostQtcCapture()"} : CallLog{"PostQtcCapture()", "OnRttyPickCall()"};
    EXPECT_EQ(rec.calls, want);
  }
}

// These small boxes work like buttons: gaining the focus starts their action, and the focus goes
// on to the call box so that typing continues there.
TEST_F(EntryTelnetClickTest, SmallBoxesActWhenFocused) {
  int endTimer = 0, partial = 0, sentNumbers = 0;
  EntryViewLinks& l = view->Links();
  l.showEndTimer = [&] { ++endTimer; };
  l.openPartialFile = [&] { ++partial; };
  l.setSentNumbers = [&] { ++sentNumbers; };
  for (int ctl : {kCtlEndTimerField, kCtlPartialFileBox, kCtlSentNumberBox, kCtlRemarkSetBox}) {
    // Cleared each time, so that the call box's focus cannot be left over from the box before.
    win.focus = 0;
    view->OnBoxFocused(ctl);
    EXPECT_EQ(win.focus, kCtlCallBox) << ctl;
  }
  EXPECT_EQ(endTimer + partial + sentNumbers, 3);
  // The fourth box has no link among the three counted above; its action goes to the station
  // instead.
  EXPECT_EQ(rec.calls, (CallLog{"OnRemarkButtonSettings()"}));
}

}  // namespace
}  // namespace qbx

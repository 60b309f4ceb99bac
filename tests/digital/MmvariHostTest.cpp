/*
 * Drives the MMVARI host through its opening, button presses, engine events and timers, and checks
 * what reaches the modem, the waterfall view, the window and the rest of the program. The fixture
 * builds a host on recording fakes and a temporary ini file, and connects its links to lambdas
 * that record calls or return fixture fields. A test usually opens the host, clears the logs,
 * triggers one action and compares the logs in order. Settings come from the ini file, so a test
 * can write a key before the action that reads it.
 */
#include "digital/MmvariHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "fakes/RecordingMmvariControl.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "ports/NullServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// The host gets this id together with the timer service, and the notice test's handler compares
// against it.
constexpr int kNoticeTimer = 21;

// Boxes, captions and up-down positions keep their latest value per id, so tests read them as
// state. The filter, the display buttons and the menu go into an ordered list instead.
struct RecordingHostWindow : IMmvariHostWindow {
  void SetModeButton(int index, const std::string& caption, bool selected) override {
    captions[index] = caption;
    if (selected) selectedMode = index;
  }
  void CheckBpf(int bpf) override { ops.push_back("bpf " + std::to_string(bpf)); }
  void SetDisplayButtons(bool fft, bool wf) override {
    ops.push_back(std::string("display ") + (fft ? "FFT" : "-") + (wf ? "WF" : "-"));
  }
  void SetBoxText(int id, const std::string& text) override { boxes[id] = text; }
  void EnableBox(int id, bool enabled) override { this->enabled[id] = enabled; }
  void SetUpDown(int id, int position) override { updown[id] = position; }
  void SetToneCheck(bool checked) override { tone = checked; }
  int TrackWaterfallMenu() override {
    ops.push_back("menu");
    // The test picks the menu command beforehand; 0 stands for a menu closed without a choice.
    return menuAnswer;
  }
  std::map<int, std::string> captions, boxes;
  std::map<int, bool> enabled;
  std::map<int, int> updown;
  std::vector<std::string> ops;
  int selectedMode = -1;
  bool tone = false;
  int menuAnswer = 0;
};

// Keyer and rig share one list, and the fixture's sendToView adds "view" to it as well, so the
// order between the three can be compared.
struct PttCalls : NullKeyer, NullRigControl {
  void KeyerPttOn() override { calls.push_back("KeyerPttOn"); }
  void StartPttTail() override { calls.push_back("StartPttTail"); }
  void SetRigPtt(int on, unsigned parameter) override {
    calls.push_back("SetRigPtt(" + std::to_string(on) + "," + std::to_string(parameter) + ")");
  }
  std::vector<std::string> calls;
};

class MmvariHostTest : public ::testing::Test {
 protected:
  MmvariHostTest() : ini_(folder_.File("quelbrix.ini")) {
    // A nonzero handle makes the engine count as present. The same number comes back in decimal,
    // 4660, where the host passes the handle on to the view and the level meter.
    modem_.props[{mmvari::kHandle, kMmvariNotIndexed}] = std::int32_t{0x1234};
    MakeHost();
  }

  // Can be called again in mid-test to get a fresh host on the same ini file and fakes, as after a
  // restart. The links read the fixture's fields when they are called, so changing qsyAnswer_ or
  // pttSettings_ later takes effect without a new host.
  void MakeHost() {
    // Without this, the assignment below would build the new host while the old one was still
    // attached to the same modem, view and buttons.
    host_.reset();
    std::array<IMmvariButton*, kMmvariButtonCount> b{};
    for (int i = 0; i < kMmvariButtonCount; ++i) b[i] = &buttons_[i];
    host_ = std::make_unique<MmvariHost>(ini_, box_, modem_, view_, level_, b, window_);
    MmvariHostLinks l;
    l.changeMode = [this](ModeCode m) { modes_.push_back(m); };
    l.setSpeed = [this](double s) { speed_ = s; };
    l.sendToView = [this](std::int64_t w, std::int64_t p, const std::string& text) {
      sent_.push_back(std::to_string(w) + "," + std::to_string(p) + "," + text);
      ptt_.calls.push_back("view");
    };
    l.ptt.keyer = &ptt_;
    l.ptt.rig = &ptt_;
    l.pttSettings = [this] { return pttSettings_; };
    l.qsyByOffset = [this](int offset) {
      qsy_.push_back(offset);
      return qsyAnswer_;
    };
    l.ownCall = [] { return std::string("JA1ZZZ"); };
    l.toneDisplay = [this] { return tone_; };
    l.setToneDisplay = [this](int t) { tone_ = t; };
    l.callDisp = [this] { return callDisp_; };
    l.runSettingsDialog = [this] { return settingsOk_; };
    l.restartScan = [this] { restarts_++; };
    l.extraRxText = [this](int ch, const std::string& t) { extra_.push_back(std::to_string(ch) + ":" + t); };
    l.extraRxCarrier = [this](int ch, int hz) { extra_.push_back(std::to_string(ch) + "@" + std::to_string(hz)); };
    host_->SetLinks(l);
    host_->SetNoticeTimer(&timers_, kNoticeTimer);
  }

  // The modem's writes apart from those of the extra channels 1-24.
  std::vector<std::string> MainOps() const {
    std::vector<std::string> out;
    for (const std::string& op : modem_.ops) {
      const auto open = op.find('[');
      // Writes without an index pass. With one, the three characters from the bracket must be
      // "[0]", so "[10]" is dropped because it gives "[10". p98 passes with any index, which is
      // why the default list holds p98[1] too.
      if (open != std::string::npos && op.compare(open, 3, "[0]") != 0 && op.rfind("p98[", 0) != 0) continue;
      out.push_back(op);
    }
    return out;
  }
  // Counts the writes that begin with the prefix, channel 0 included. Pass the bracket as well, as
  // in "p89[", so that a longer property number cannot match.
  int ChannelWrites(const std::string& prefix) const {
    int n = 0;
    for (const std::string& op : modem_.ops) n += op.rfind(prefix, 0) == 0;
    return n;
  }
  // Clears the modem, view, sent-message and PTT logs only. Window boxes, button logs, modes_ and
  // speed_ still hold what the opening left, so tests on those compare the last entry or expect
  // the opening's value.
  void OpenClean() {
    host_->Open();
    modem_.ops.clear();
    view_.ops.clear();
    sent_.clear();
    ptt_.calls.clear();
  }

  TempFolder folder_;
  IniStore ini_;
  ScriptedMessageBox box_;
  ManualClock clock_;
  ManualTimerService timers_{clock_};
  RecordingMmvariModem modem_;
  RecordingMmvariView view_;
  RecordingMmvariLevel level_;
  std::array<RecordingMmvariButton, kMmvariButtonCount> buttons_;
  RecordingHostWindow window_;
  PttCalls ptt_;
  MmttyLinkSettings pttSettings_;
  std::unique_ptr<MmvariHost> host_;
  std::vector<ModeCode> modes_;
  std::vector<std::string> sent_, extra_;
  std::vector<int> qsy_;
  double speed_ = -1;
  int qsyAnswer_ = 1, tone_ = 0, callDisp_ = 1, restarts_ = 0;
  bool settingsOk_ = true;
};

TEST_F(MmvariHostTest, FirstOpeningWithNoKeysAppliesTheDefaultsInOrder) {
  // No key has been written to the ini file yet, so each value below is a default. The sequence is
  // part of the check: engine start, sound cards, mode and modem settings, then NET and the
  // carriers.
  host_->Open();
  EXPECT_EQ(MainOps(), (std::vector<std::string>{
                           "p88[0]:=1", "p4:=true",                       // started
                           "p22:=-1,-1", "p23:=0",                        // sound cards
                           "p81[0]:=rtty-L", "p82[0]:=45.450000", "p54:=false", "p89[0]:=1", "p29:=50", "p30:=12",
                           "p36:=NONE", "p37:=false", "p11:=false", "p12:=false", "p98[0]:=1", "p98[1]:=1",
                           "p103[0]:=0", "p38:=1", "p26:=16384", "p15:=11025.000000", "p18:=0.000000", "p5:=true",
                           "p3:=25000",                                   // the mode
                           "p21:=0", "p8:=true", "p83[0]:=1750", "p2:=1750"}));
  // The list above shows these two properties for channel 0 alone, but they are written once for
  // each channel.
  EXPECT_EQ(ChannelWrites("p89["), kMmvariChannels);
  EXPECT_EQ(ChannelWrites("p103["), kMmvariChannels);
  // The first 3000 belongs to starting the engine. The last two writes apply the default width, 3,
  // whose left edge is 0.
  EXPECT_EQ(view_.ops, (std::vector<std::string>{"p4:=3000", "p8:=0", "p4:=3000", "p3:=0"}));
  EXPECT_EQ(window_.selectedMode, 0);
  EXPECT_EQ(window_.captions[4], "RTTY75");
  EXPECT_EQ(window_.boxes[mmvari_ctl::kEngineModeBox], "rtty-L");
  EXPECT_EQ(window_.ops, (std::vector<std::string>{"bpf 0", "display FFT-"}));
  EXPECT_FALSE(window_.enabled[mmvari_ctl::kTxBox]);  // NET on: the transmit carrier follows
  EXPECT_EQ(window_.updown[mmvari_ctl::kRxUpDown], 1750);
  EXPECT_EQ(window_.updown[mmvari_ctl::kTxUpDown], 1750);
  EXPECT_EQ(buttons_[kMmvariAfc].ops, (std::vector<std::string>{"p5:=true"}));
  EXPECT_EQ(buttons_[kMmvariNet].ops, (std::vector<std::string>{"p5:=true"}));
  EXPECT_EQ(buttons_[kMmvariWidth500 + 3].ops, (std::vector<std::string>{"p5:=true"}));
  EXPECT_EQ(buttons_[kMmvariWidth500].ops, (std::vector<std::string>{"p5:=false"}));
  EXPECT_EQ(modes_, (std::vector<ModeCode>{kModeRTTY}));
  // The same message number carries the transmit state in a later test, so the opening reports
  // "not transmitting".
  EXPECT_EQ(sent_, (std::vector<std::string>{"32772,0,"}));
  EXPECT_EQ(speed_, 0);
  EXPECT_TRUE(host_->Running());
  EXPECT_EQ(host_->BaseCarrier(), 2210);
  EXPECT_EQ(host_->FrequencyDisplay(), 2);
}

TEST_F(MmvariHostTest, WithoutTheEngineTheWindowSaysSoAndStaysIdle) {
  // The host already exists here; changing the handle still works because it is looked at during
  // Open.
  modem_.props[{mmvari::kHandle, kMmvariNotIndexed}] = std::int32_t{0};
  host_->Open();
  ASSERT_EQ(box_.shown().size(), 1u);
  EXPECT_EQ(box_.shown()[0].text, J("MMVARI.OCXが見つかりません"));
  EXPECT_TRUE(modem_.ops.empty());
  EXPECT_FALSE(host_->Running());
  // These calls have to be harmless on a host that is not running: neither modem nor view may get
  // a write.
  host_->TransmitText("CQ", 1);
  host_->SetRigFrequency(14.08);
  EXPECT_TRUE(modem_.ops.empty());
  EXPECT_TRUE(view_.ops.empty());
}

// Stored indexes 9 and -1 lie outside the mode table and both fall back to entry 0, 45.45 baud
// RTTY; 3 and 5 are used as stored.
TEST_F(MmvariHostTest, StoredModesAndAnIndexOutsideTheTable) {
  struct Case {
    int stored;
    const char* engine;
    const char* baud;
    ModeCode mode;
  } cases[] = {{9, "rtty-L", "45.450000", kModeRTTY}, {-1, "rtty-L", "45.450000", kModeRTTY},
               {3, "bpsk", "125.000000", kModePSK},   {5, "qpsk-L", "62.500000", kModeQPSK}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    ini_.WriteInt("MMVARI", "MODE", c.stored);
    modem_.ops.clear();
    modes_.clear();
    MakeHost();
    host_->Open();
    // Positions 4 and 5 follow the two start writes and the two sound card writes, so they are the
    // engine mode and the baud rate.
    EXPECT_EQ(MainOps()[4], std::string("p81[0]:=") + c.engine);
    EXPECT_EQ(MainOps()[5], std::string("p82[0]:=") + c.baud);
    EXPECT_EQ(modes_, std::vector<ModeCode>{c.mode});
    EXPECT_EQ(window_.selectedMode, host_->ModeIndex());
  }
  // A stored speed that is not a number is 0; a mode button stores its index.
  ini_.WriteString("MMVARI", "SPEED_PSK31", "fast");
  modem_.ops.clear();
  host_->OnModeButton(1);
  // A mode button writes the engine mode first and the speed second. The key was changed after the
  // opening, so the speed must be read when the mode is chosen.
  EXPECT_EQ(MainOps()[1], "p82[0]:=0.000000");
  EXPECT_EQ(ini_.GetInt("MMVARI", "MODE", -1), 1);
}

// Each case expects the carrier in the middle: left = carrier - size / 2, but not below 0. Where
// that passes 3000, the left edge becomes 3000 - size. Size 1000 at 3600 would give 3100, so it
// becomes 2000; size 2000 stays at 3000 for carrier 4000 and falls to 1000 for 4001. Size 3000
// starts at 0.
TEST_F(MmvariHostTest, WidthLeftEdgeFollowsTheReceiveCarrier) {
  struct Case {
    int width, carrier, left, size, pressed;
  } cases[] = {
      {1, 300, 0, 1000, 1},   {1, 3000, 2500, 1000, 1}, {1, 3400, 2900, 1000, 1}, {1, 3600, 2000, 1000, 1},
      {0, 3200, 2950, 500, 0}, {0, 3300, 2500, 500, 0},   {2, 4000, 3000, 2000, 2}, {2, 4001, 1000, 2000, 2},
      {3, 3600, 0, 3000, 3},
  };
  OpenClean();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " at " << c.carrier);
    // Puts the carrier straight into the modem's property, so the button press has to read the
    // current value from there.
    modem_.props[{mmvari::kRxCarrier, 0}] = std::int32_t{c.carrier};
    view_.ops.clear();
    host_->OnButton(kMmvariWidth500 + c.width);
    EXPECT_EQ(view_.ops, (std::vector<std::string>{"p4:=" + std::to_string(c.size), "p3:=" + std::to_string(c.left)}));
    EXPECT_EQ(buttons_[kMmvariWidth500 + c.pressed].ops.back(), "p5:=true");
    EXPECT_EQ(ini_.GetInt("MMVARI", "FFTWIDTH", -1), c.width);
  }
  view_.ops.clear();
  host_->ApplyFftWidth(4);  // no such width
  EXPECT_TRUE(view_.ops.empty());
}

TEST_F(MmvariHostTest, SpeedOnlyFromTheMainChannel) {
  OpenClean();
  // The event carries the channel and then the speed. Channel 3 must leave the box unwritten and
  // the speed at the 0 set by the opening.
  modem_.Fire(mmvari::kEventSpeed, {std::int32_t{3}, 62.5});
  EXPECT_EQ(window_.boxes.count(mmvari_ctl::kSpeedBox), 0u);
  EXPECT_EQ(speed_, 0);
  modem_.Fire(mmvari::kEventSpeed, {std::int32_t{0}, 45.45});
  EXPECT_EQ(window_.boxes[mmvari_ctl::kSpeedBox], " 45.45bps");
  EXPECT_DOUBLE_EQ(speed_, 45.45);
  // Closing reports speed 0, so the rest of the program does not keep the 45.45 of a closed modem.
  host_->Close();
  EXPECT_EQ(speed_, 0);
}

// The first error of an opening gets a box and a later one is swallowed, even with another code. A
// new host may show one again. Code 9 has no text of its own and gets the one for undefined
// errors.
TEST_F(MmvariHostTest, OneErrorBoxPerOpening) {
  host_->Open();
  modem_.Fire(mmvari::kEventError, {std::int32_t{3}});
  modem_.Fire(mmvari::kEventError, {std::int32_t{1}});
  ASSERT_EQ(box_.shown().size(), 1u);
  EXPECT_EQ(box_.shown()[0].text, J("サウンドカードがオープンできなかった"));
  host_->Close();
  MakeHost();
  host_->Open();
  modem_.Fire(mmvari::kEventError, {std::int32_t{9}});
  ASSERT_EQ(box_.shown().size(), 2u);
  EXPECT_EQ(box_.shown()[1].text, J("未定義のエラーが発生"));
}

// Route 1 keys through the keyer and ends with its PTT tail, route 2 uses the rig, and route 0
// keys nothing. The view hears of the change first in all cases. For route 2, switching on passes
// the configured parameter, here 3, and switching off passes 0.
TEST_F(MmvariHostTest, TransmitStateGoesToTheViewThenKeysPttByRoute) {
  struct Case {
    int route, state;
    std::vector<std::string> calls;
  } cases[] = {
      {1, 1, {"view", "KeyerPttOn"}},      {1, 0, {"view", "StartPttTail"}},
      {2, 1, {"view", "SetRigPtt(1,3)"}},  {2, 0, {"view", "SetRigPtt(0,0)"}},
      {0, 1, {"view"}},
  };
  OpenClean();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "route " << c.route << " state " << c.state);
    // Changed while the host is open: the route is fetched when the transmit event arrives.
    pttSettings_.pttCw = c.route;
    pttSettings_.pttKenwood = 3;
    ptt_.calls.clear();
    sent_.clear();
    modem_.Fire(mmvari::kEventTxState, {std::int32_t{c.state}});
    EXPECT_EQ(ptt_.calls, c.calls);
    EXPECT_EQ(sent_, std::vector<std::string>{"32772," + std::to_string(c.state) + ","});
  }
}

TEST_F(MmvariHostTest, ReceivedTextCarriersAndModeReports) {
  OpenClean();
  const std::string kanji = J("あ");
  // The last byte of main channel text is cut off, so "ABC" arrives as "AB". In "A" plus a
  // two-byte character, cutting one byte would split the character, so all of it goes and "A" is
  // left.
  modem_.Fire(mmvari::kEventRxText, {std::int32_t{0}, std::string("ABC"), std::int32_t{0}});
  modem_.Fire(mmvari::kEventRxText, {std::int32_t{0}, kanji + "X", std::int32_t{0}});
  modem_.Fire(mmvari::kEventRxText, {std::int32_t{0}, "A" + kanji, std::int32_t{0}});  // never half a character
  // Extra channels get their text uncut. Channel 25 is past the last one and is dropped.
  modem_.Fire(mmvari::kEventRxText, {std::int32_t{7}, std::string("K"), std::int32_t{0}});
  modem_.Fire(mmvari::kEventRxText, {std::int32_t{25}, std::string("Q"), std::int32_t{0}});
  EXPECT_EQ(sent_, (std::vector<std::string>{"32771,0,AB", "32771,0," + kanji, "32771,0,A"}));
  modem_.Fire(mmvari::kEventRxCarrier, {std::int32_t{0}, std::int32_t{1500}});
  modem_.Fire(mmvari::kEventRxCarrier, {std::int32_t{4}, std::int32_t{1200}});
  modem_.Fire(mmvari::kEventTxCarrier, {std::int32_t{2000}});
  EXPECT_EQ(window_.boxes[mmvari_ctl::kRxBox], "1500");
  EXPECT_EQ(window_.boxes[mmvari_ctl::kTxBox], "2000");
  EXPECT_EQ(extra_, (std::vector<std::string>{"7:K", "4@1200"}));
  // With NET off the transmit carrier can be set on its own, so its box opens for input; NET on
  // locks it again.
  modem_.Fire(mmvari::kEventNet, {std::int32_t{0}});
  EXPECT_TRUE(window_.enabled[mmvari_ctl::kTxBox]);
  modem_.Fire(mmvari::kEventNet, {std::int32_t{1}});
  EXPECT_FALSE(window_.enabled[mmvari_ctl::kTxBox]);

  // The event's own string is empty: the name is read from the modem, and the box takes 64 of its
  // 70 characters.
  modem_.props[{mmvari::kEngineMode, 0}] = std::string(70, 'm');
  modem_.Fire(mmvari::kEventMode, {std::int32_t{2}, std::int32_t{0}, std::string()});
  EXPECT_EQ(window_.boxes[mmvari_ctl::kEngineModeBox], "rtty-L");  // not the main channel
  modem_.Fire(mmvari::kEventMode, {std::int32_t{0}, std::int32_t{0}, std::string()});
  EXPECT_EQ(window_.boxes[mmvari_ctl::kEngineModeBox], std::string(64, 'm'));
  EXPECT_EQ(modem_.ops.back(), "m67(0)");

  // This event refreshes the S/N box from property 87 of channel 0 and hands the engine handle,
  // 0x1234 or 4660, to the view and the level meter.
  modem_.props[{87, 0}] = std::int32_t{-3};
  modem_.Fire(2, {std::int32_t{0}, std::int32_t{0}});
  EXPECT_EQ(window_.boxes[mmvari_ctl::kSnBox], "S/N:-3dB");
  EXPECT_EQ(view_.ops.back(), "m24(4660)");
  EXPECT_EQ(level_.ops.back(), "m11(4660,0)");
}

// The view's click event carries the frequency. The host marks it through p12, runs the menu,
// carries out the command and then sets p12 back to 0, even for cancel. The two CW commands share
// one sequence and differ in the text: the station's own call, or "@".
TEST_F(MmvariHostTest, WaterfallMenuAtTheClickedFrequency) {
  struct Case {
    int command;
    std::vector<std::string> ops;
  } cases[] = {
      {mmvari_menu::kCwCall, {"p2:=1234", "p41:=20", "m63(JA1ZZZ)", "m61(2)", "m61(3)"}},
      {mmvari_menu::kCwAt, {"p2:=1234", "p41:=20", "m63(@)", "m61(2)", "m61(3)"}},
      {mmvari_menu::kRxHere, {"p83[0]:=1234"}},
      {mmvari_menu::kTxHere, {"p2:=1234"}},
      {mmvari_menu::kNotchHere, {"m74(1234)"}},
      {mmvari_menu::kNotchClear, {"m75(-1)"}},
      {mmvari_menu::kCancel, {}},
  };
  OpenClean();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    modem_.ops.clear();
    view_.ops.clear();
    window_.menuAnswer = c.command;
    view_.Fire(4, {std::int32_t{1234}});
    EXPECT_EQ(modem_.ops, c.ops);
    EXPECT_EQ(view_.ops, (std::vector<std::string>{"p12:=1234", "p12:=0"}));
  }
  // The CW call leaves the transmit carrier at the clicked frequency.
  window_.menuAnswer = mmvari_menu::kCwCall;
  view_.Fire(4, {std::int32_t{900}});
  EXPECT_EQ(MmvariText(modem_.props[{2, kMmvariNotIndexed}]), "900");
  // A menu closed without a command leaves the marker.
  view_.ops.clear();
  window_.menuAnswer = 0;
  view_.Fire(4, {std::int32_t{700}});
  EXPECT_EQ(view_.ops, std::vector<std::string>{"p12:=700"});
}

TEST_F(MmvariHostTest, CarrierListsUpDownAndNet) {
  OpenClean();
  host_->OnRxListClosed(std::string("1500"));
  host_->OnTxListClosed(std::string("2210"));
  // A list closed without a choice gives no value and must not cause a write.
  host_->OnTxListClosed(std::nullopt);
  // Typed carriers are limited to 0-4000: 99999 becomes 4000, and -5 below becomes 0.
  host_->OnRxTyped("99999");
  host_->OnTxTyped("-5");
  host_->OnRxUpDown(1750);
  EXPECT_EQ(modem_.ops, (std::vector<std::string>{"p83[0]:=1500", "p2:=2210", "p83[0]:=4000", "p2:=0", "p83[0]:=1750"}));
  // Still the value chosen from the list; the typed 4000 and the 1750 from the up-down control
  // reached the modem but were not stored.
  EXPECT_EQ(ini_.GetInt("MMVARI", "CarFreq", 0), 1500);

  modem_.ops.clear();
  // NET is on after the opening, so the first press turns it off and the second turns it on again.
  host_->OnButton(kMmvariNet);
  EXPECT_EQ(ini_.GetInt("MMVARI", "NET", -1), 0);
  host_->OnButton(kMmvariNet);
  EXPECT_EQ(ini_.GetInt("MMVARI", "NET", -1), 1);
  EXPECT_EQ(modem_.ops, (std::vector<std::string>{"p8:=false", "p8:=true"}));
  EXPECT_EQ(buttons_[kMmvariNet].ops.back(), "p5:=true");

  modem_.ops.clear();
  host_->OnButton(kMmvariAfc);
  EXPECT_EQ(ini_.GetInt("MMVARI", "AFC", -1), 0);
  EXPECT_EQ(MainOps(), std::vector<std::string>{"p89[0]:=0"});  // no width while off
  EXPECT_EQ(ChannelWrites("p89["), kMmvariChannels);
}

// The offset asked of the rig is the base carrier minus the typed one: 2210 - 1500 = 710, and 2210
// - 2500 = -290. If the link answers 0, the carriers stay put, since moving them without the rig
// would lose the station. After a move both go to 2210.
TEST_F(MmvariHostTest, CarrierCorrectionOnlyWhenTheRigMoved) {
  OpenClean();
  qsyAnswer_ = 0;
  host_->OnCarrierCorrection("1500");
  EXPECT_TRUE(modem_.ops.empty());
  qsyAnswer_ = 1;
  host_->OnCarrierCorrection("2500");
  EXPECT_EQ(qsy_, (std::vector<int>{710, -290}));
  EXPECT_EQ(modem_.ops, (std::vector<std::string>{"p83[0]:=2210", "p2:=2210"}));
}

TEST_F(MmvariHostTest, RigFrequencyToneDisplayAndNotice) {
  OpenClean();
  // The scale takes whole Hz, so 14.0805 MHz becomes 14080500. The 0 and the oversized value after
  // it are ignored and leave the scale as it was.
  host_->SetRigFrequency(14.0805);
  host_->SetRigFrequency(0);
  host_->SetRigFrequency(1e9);  // beyond the scale's range
  EXPECT_EQ(view_.ops, (std::vector<std::string>{"p2:=false", "p1:=14080500"}));
  view_.ops.clear();
  // With the tone display on, the scale is based on 0, so the 7 MHz set next does not appear. The
  // choice also goes to the ini file and through the link.
  host_->OnToneCheck(true);
  host_->SetRigFrequency(7.0);
  EXPECT_EQ(view_.ops, std::vector<std::string>{"p1:=0"});
  EXPECT_EQ(tone_, 1);
  EXPECT_EQ(ini_.GetInt("MMVARI", "AFDISP", -1), 1);

  view_.ops.clear();
  // The host starts the timer, but its owner has to route the tick back as an empty notice with
  // flag 1, which clears the text.
  timers_.SetHandler([this](int id) {
    if (id == kNoticeTimer) host_->SetNoticeText("", 1);
  });
  host_->SetNoticeText("JA1ZZZ", 0);
  // The notice must survive 3001 and be gone one unit later; the timer is stopped then, so it does
  // not fire again.
  timers_.Advance(3001);
  EXPECT_EQ(view_.ops, std::vector<std::string>{"p34[0]:=JA1ZZZ"});
  timers_.Advance(1);
  EXPECT_EQ(view_.ops, (std::vector<std::string>{"p34[0]:=JA1ZZZ", "p34[0]:="}));
  EXPECT_FALSE(timers_.IsRunning(kNoticeTimer));
  // With the call display switched off, a new notice is ignored and the log stays at two entries.
  callDisp_ = 0;
  host_->SetNoticeText("JA1ZZZ", 0);
  EXPECT_EQ(view_.ops.size(), 2u);
}

TEST_F(MmvariHostTest, SettingsAppliedAfterOkOnly) {
  OpenClean();
  settingsOk_ = false;
  host_->OnSettings();
  EXPECT_TRUE(modem_.ops.empty());
  settingsOk_ = true;
  ini_.WriteString("MMVARI", "COM", "COM3");
  ini_.WriteInt("MMVARI", "SOUNDIN_SEL", 1);
  host_->OnSettings();
  const auto ops = MainOps();
  EXPECT_NE(std::find(ops.begin(), ops.end(), "p36:=COM3"), ops.end());
  // Counted from the end: the sound cards come last here, while the opening sets them right after
  // the start. The new input 1 shows up and the output stays at its default, -1.
  EXPECT_EQ(ops.end()[-2], "p22:=1,-1");
  // One restart for two calls: the dialog that was not confirmed did not touch the scan.
  EXPECT_EQ(restarts_, 1);
}

}  // namespace
}  // namespace qbx

// The RTTY engine choice: which engine each window takes from the settings, what is started
// and stopped as the windows and the settings switch, and that the sequence's waits and the
// window's sending reach the engine in use and no other.
#include "digital/RttyEngineChoice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "digital/RttySettings.h"

namespace qbx {
namespace {

using Kind = RttyEngineKind;

RttySettings WithFldigi(int fldigi) {
  RttySettings s;
  s.fldigi = fldigi;
  return s;
}

TEST(ChooseRttyEngine, WindowAndSettingsGiveTheEngine) {
  const struct {
    int window;
    int fldigi;
    Kind want;
  } cases[] = {
      {kRttyMmttyWindow, 0, Kind::kMmtty},   {kRttyMmttyWindow, 1, Kind::kFldigi},
      {kRttyMmttyWindow, 2, Kind::kMmtty},   {kRttyMmvariWindow, 0, Kind::kMmvari},
      {kRttyMmvariWindow, 1, Kind::kMmvari}, {kRttyNoWindow, 1, Kind::kNone},
      {7, 0, Kind::kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.window) + " fldigi " + std::to_string(c.fldigi));
    EXPECT_EQ(ChooseRttyEngine(c.window, WithFldigi(c.fldigi)), c.want);
  }
}

// An engine that notes its starts, stops and what reaches it in one shared log.
class NotingEngine : public IRttyEngine {
 public:
  NotingEngine(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  bool SendRttyText(const std::string& text) override {
    log_.push_back(name_ + " send " + text);
    return true;
  }
  bool SendTyped(const std::string& text) override {
    log_.push_back(name_ + " typed " + text);
    return true;
  }
  void StartTx() override { log_.push_back(name_ + " tx"); }
  bool TxIdle() const override { return !busy; }
  bool WhenTxIdle(std::function<void()>) override {
    log_.push_back(name_ + " when idle");
    return true;
  }
  RttyEngineSlot Slot() {
    return {this,
            [this] {
              log_.push_back("start " + name_);
              return true;
            },
            [this](bool wait) { log_.push_back("stop " + name_ + (wait ? " wait" : "")); }};
  }
  bool busy = false;

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

class RttyEngineChoiceTest : public ::testing::Test {
 protected:
  RttyEngineChoiceTest() {
    choice.SetSlot(Kind::kMmtty, mmtty.Slot());
    choice.SetSlot(Kind::kFldigi, fldigi.Slot());
    choice.SetSlot(Kind::kMmvari, mmvari.Slot());
  }
  std::vector<std::string> log;
  NotingEngine mmtty{"mmtty", log}, fldigi{"fldigi", log}, mmvari{"mmvari", log};
  RttyEngineChoice choice;
};

// One step: a window opens with [RTTY] Fldigi as given, or a window's engine is closed.
struct Step {
  enum { kOpen, kClose } what;
  int window;
  int fldigiOrWait;
};

TEST_F(RttyEngineChoiceTest, WindowAndSettingsSwitchesRunOneEngine) {
  const struct {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> log;
    Kind inUse;
  } cases[] = {
      // The RTTY window's switch to the multi-mode window and back, as the windows call it.
      {"fldigi window, multi-mode window, fldigi window",
       {{Step::kOpen, kRttyMmttyWindow, 1},
        {Step::kClose, kRttyMmttyWindow, 1},
        {Step::kOpen, kRttyMmvariWindow, 1},
        {Step::kClose, kRttyMmvariWindow, 0},
        {Step::kOpen, kRttyMmttyWindow, 1}},
       {"start fldigi", "stop fldigi wait", "start mmvari", "stop mmvari", "start fldigi"},
       Kind::kFldigi},
      // The settings switched while the RTTY window is open: the button again ends the engine
      // that ran before the other one starts.
      {"fldigi switched off, then on again",
       {{Step::kOpen, kRttyMmttyWindow, 1}, {Step::kOpen, kRttyMmttyWindow, 0}, {Step::kOpen, kRttyMmttyWindow, 1}},
       {"start fldigi", "stop fldigi wait", "start mmtty", "stop mmtty wait", "start fldigi"},
       Kind::kFldigi},
      // The same engine again starts anew (it ends its own run first).
      {"the same engine again", {{Step::kOpen, kRttyMmttyWindow, 0}, {Step::kOpen, kRttyMmttyWindow, 0}},
       {"start mmtty", "start mmtty"}, Kind::kMmtty},
      // Opening the multi-mode window without closing the RTTY window's engine first.
      {"multi-mode window over the fldigi window",
       {{Step::kOpen, kRttyMmttyWindow, 1}, {Step::kOpen, kRttyMmvariWindow, 1}},
       {"start fldigi", "stop fldigi wait", "start mmvari"}, Kind::kMmvari},
      // Another window's close leaves the engine in use running; its own close ends it.
      {"closes of both windows",
       {{Step::kOpen, kRttyMmvariWindow, 0},
        {Step::kClose, kRttyMmttyWindow, 0},
        {Step::kClose, kRttyMmvariWindow, 0},
        {Step::kClose, kRttyMmvariWindow, 0}},
       {"start mmvari", "stop mmvari"}, Kind::kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    RttyEngineChoice fresh;
    fresh.SetSlot(Kind::kMmtty, mmtty.Slot());
    fresh.SetSlot(Kind::kFldigi, fldigi.Slot());
    fresh.SetSlot(Kind::kMmvari, mmvari.Slot());
    for (const Step& s : c.steps) {
      if (s.what == Step::kOpen) EXPECT_TRUE(fresh.Open(s.window, WithFldigi(s.fldigiOrWait)));
      else fresh.Close(s.window, s.fldigiOrWait == 1);
    }
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(fresh.Kind(), c.inUse);
  }
}

// After fldigi's window gave way to the multi-mode window, the waits, the typed text and the
// transmit key reach the multi-mode engine only; back in the RTTY window, fldigi again.
TEST_F(RttyEngineChoiceTest, WaitsAndSendingReachTheEngineInUse) {
  ASSERT_TRUE(choice.Open(kRttyMmttyWindow, WithFldigi(1)));
  choice.Close(kRttyMmttyWindow, true);
  ASSERT_TRUE(choice.Open(kRttyMmvariWindow, WithFldigi(1)));
  fldigi.busy = true;
  EXPECT_TRUE(choice.TxIdle());
  mmvari.busy = true;
  EXPECT_FALSE(choice.TxIdle());
  log.clear();
  EXPECT_TRUE(choice.WhenTxIdle([] {}));
  EXPECT_TRUE(choice.SendTyped("TU"));
  choice.StartTx();
  EXPECT_TRUE(choice.SendRttyText("CQ"));
  EXPECT_EQ(log, (std::vector<std::string>{"mmvari when idle", "mmvari typed TU", "mmvari tx", "mmvari send CQ"}));

  choice.Close(kRttyMmvariWindow, false);
  ASSERT_TRUE(choice.Open(kRttyMmttyWindow, WithFldigi(1)));
  mmvari.busy = false;
  EXPECT_FALSE(choice.TxIdle());
  log.clear();
  EXPECT_TRUE(choice.WhenTxIdle([] {}));
  EXPECT_EQ(log, (std::vector<std::string>{"fldigi when idle"}));
}

// With every window closed nothing waits and nothing is sent.
TEST_F(RttyEngineChoiceTest, NoEngineWhileNoWindowIsOpen) {
  mmtty.busy = fldigi.busy = mmvari.busy = true;
  EXPECT_TRUE(choice.TxIdle());
  EXPECT_FALSE(choice.WhenTxIdle([] {}));
  EXPECT_FALSE(choice.SendRttyText("CQ"));
  EXPECT_FALSE(choice.SendTyped("CQ"));
  EXPECT_EQ(choice.Engine(), 0);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace qbx

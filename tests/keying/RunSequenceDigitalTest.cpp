// The run sequence in the digital modes: the CQ button hands over to the digital link's
// one-key sequence, CQ goes to the RTTY sender, CQ repeat's pause runs from the end of the
// transmission the link reports, and the stop keys stop the transmission.
#include "keying/RunSequence.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/WindowServices.h"
#include "ports/NullServices.h"

namespace qbx {
namespace {

struct DigitalView : IRunSequenceView {
  bool IsCw() const override { return false; }
  bool IsDigital() const override { return digital; }
  bool RunMode() const override { return true; }
  std::string CallBox() const override { return "JA1ABC"; }
  std::string RcvdBox() const override { return ""; }
  bool WorkedBeforePending() const override { return false; }
  int CheckExchange() override { return 0; }
  int RunButtonState() const override { return 0; }
  void SetRunButtonState(int) override {}
  void FocusCallBox() override { log.push_back("focus"); }
  void FocusNumberBox() override { log.push_back("focus"); }
  void RefocusCurrentBox() override { log.push_back("focus"); }
  void CheckDupeAndShow(int, int, int, int) override {}
  void SendUr(int) override {}
  void ClearWorkedBefore() override {}
  void WriteFrequencyRemarks() override {}
  void RegisterQso() override {}
  void UpdateMainFrameTitle() override {}
  void OnCancelButton() override { log.push_back("cancel"); }
  void SendRttyCq() override { log.push_back("rtty-cq"); }
  void StopRttyTx() override { log.push_back("rtty-stop"); }
  void UpdateRttyCqButton() override { log.push_back("rtty-button"); }
  bool RttyTransferRun() const override { return xferRun; }
  void RttyQsoSequence() override { log.push_back("rtty-qso"); }
  bool WhenRttyTxIdle(std::function<void()> idle) override {
    if (!tellsIdle) return false;
    pendingIdle = std::move(idle);
    return true;
  }
  std::string Log() const {
    std::string s;
    for (const auto& m : log) s += (s.empty() ? "" : " ") + m;
    return s;
  }
  bool digital = true, xferRun = false, tellsIdle = true;
  std::function<void()> pendingIdle;
  std::vector<std::string> log;
};

struct Rig {
  Rig() {
    RunSequenceSettings set;
    set.cqRepeat10 = 30;
    set.escCwStopMode = 1;
    seq.SetSettings(set);
  }
  ManualClock clock;
  ManualTimerService timers{clock};
  CqRepeatState cq;
  DigitalView view;
  NullKeyer keyer;
  RunSequence seq{view, keyer, timers, clock, cq};
};

TEST(RunSequenceDigital, TheCqButtonRunsTheLinksOneKeySequenceOnlyWithTransferRun) {
  for (bool xfer : {true, false}) {
    Rig r;
    r.view.xferRun = xfer;
    r.seq.OnCqButton();
    EXPECT_EQ(r.view.Log(), xfer ? "rtty-qso" : "");
  }
}

TEST(RunSequenceDigital, ACqGoesToTheRttySenderAndTheFocusStays) {
  Rig r;
  r.seq.OnSendCq();
  EXPECT_EQ(r.view.Log(), "rtty-cq");
  EXPECT_FALSE(r.view.pendingIdle);  // no repeat: nothing waits
  EXPECT_FALSE(r.timers.IsRunning(kCqRepeatTimerId));
}

// With CQ repeat on, the pause starts when the link reports the end of the transmission.
TEST(RunSequenceDigital, CqRepeatsPauseRunsFromTheEndOfTheTransmission) {
  Rig r;
  r.seq.OnCqRepeat();
  EXPECT_EQ(r.view.Log(), "rtty-cq");
  EXPECT_FALSE(r.timers.IsRunning(kCqRepeatTimerId));
  r.clock.AdvanceMs(4000);
  ASSERT_TRUE(r.view.pendingIdle);
  r.view.pendingIdle();
  EXPECT_TRUE(r.timers.IsRunning(kCqRepeatTimerId));
  EXPECT_EQ(r.cq.armedAtMs, r.clock.NowMs());
  EXPECT_EQ(r.cq.pause, 30);
}

TEST(RunSequenceDigital, ALinkThatCannotTellIdleArmsThePauseAtOnce) {
  Rig r;
  r.view.tellsIdle = false;
  r.seq.OnCqRepeat();
  EXPECT_TRUE(r.timers.IsRunning(kCqRepeatTimerId));
}

// Esc, F3 and the abort command drop the wait: a late idle notice arms nothing.
TEST(RunSequenceDigital, TheStopKeysStopTheTransmissionAndDropTheWait) {
  struct Case {
    const char* name;
    std::function<void(RunSequence&)> stop;
    const char* log;
  };
  const Case cases[] = {
      {"Esc", [](RunSequence& s) { s.StopAllSending(); }, "rtty-stop rtty-button"},
      {"abort", [](RunSequence& s) { s.OnAbortSending(); }, "rtty-stop rtty-button"},
      {"F3", [](RunSequence& s) { s.ClearAndStopSending(); }, "rtty-button cancel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig r;
    r.seq.OnCqRepeat();
    r.view.log.clear();
    c.stop(r.seq);
    EXPECT_EQ(r.view.Log(), c.log);
    EXPECT_FALSE(r.cq.on);
    ASSERT_TRUE(r.view.pendingIdle);
    r.view.pendingIdle();
    EXPECT_FALSE(r.timers.IsRunning(kCqRepeatTimerId));
  }
}

}  // namespace
}  // namespace qbx

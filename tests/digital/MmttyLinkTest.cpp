/*
 * Drives one link object against a scripted engine, process starter and message box, with time
 * that moves only when a test advances it. What the link sends piles up in the engine's posted
 * list; what the engine answers waits in its outbox until Deliver hands it to the link. The shared
 * block is the second path between them, carrying the title and the count of characters still to
 * go out. Hooks and PTT ports write into plain fields of the fixture, so a test changes a setting
 * or flag, acts, and reads the outcome there. Most tests call Connect first, because sending is
 * refused until the engine has announced its window.
 */
#include "digital/MmttyLink.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "digital/MmttyRttyEngine.h"
#include "fakes/FakeMmttyEngine.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/WindowServices.h"
#include "ports/NullServices.h"

namespace qbx {
namespace {

constexpr int kTimerId = 77;

// Serves as keyer and rig at once, and the external keyer lambdas add to the same list, so a
// comparison of calls also checks the order across all the PTT routes.
struct PttCalls : NullKeyer, NullRigControl {
  void KeyerPttOn() override { calls.push_back("KeyerPttOn"); }
  void StartPttTail() override { calls.push_back("StartPttTail"); }
  void SetRigPtt(int on, unsigned parameter) override {
    calls.push_back("SetRigPtt(" + std::to_string(on) + "," + std::to_string(parameter) + ")");
  }
  std::vector<std::string> calls;
};

class MmttyLinkTest : public ::testing::Test {
 protected:
  MmttyLinkTest() {
    timers.SetHandler([this](int id) {
      if (id == kTimerId) link.OnTimer();
    });
    MmttyLinkHooks hooks;
    hooks.showStatus = [this](const std::string& s) { status.push_back(s); };
    hooks.rttyWindow = [this] { return window; };
    hooks.receivedChar = [this](char c) { received += c; };
    hooks.settings = [this] { return settings; };
    link.SetHooks(hooks);
    RttyPttPorts ports;
    ports.keyer = &ptt;
    ports.rig = &ptt;
    ports.winKeyerPath = [this] { return winKeyer; };
    ports.winKeyerPttOn = [this] { ptt.calls.push_back("ExternalPttOn"); };
    ports.winKeyerPttOff = [this](int ctl) { ptt.calls.push_back("ExternalPttOff(" + std::to_string(ctl) + ")"); };
    link.SetPttPorts(ports);
    // With 0 no PTT route is keyed, so a test that is not about keying sees no calls unless it
    // picks a method itself.
    settings.pttCw = 0;
  }
  // Started, announced and ready.
  void Connect() {
    // The order matters: the announcement is queued by the engine and reaches the link only
    // through Deliver. The posts made during this exchange are then dropped, so tests count only
    // their own.
    link.StartMmtty();
    engine.Announce();
    engine.Deliver(link);
    engine.posted.clear();
  }
  // Members are built in this order, and each takes references to earlier ones: the timers need
  // the clock, the engine needs the shared block, and the link needs them all.
  ManualClock clock;
  ManualTimerService timers{clock};
  MemorySharedView shared;
  FakeMmttyEngine engine{shared};
  ScriptedProcessStarter starter;
  ScriptedMessageBox box;
  MmttyLink link{engine, shared, starter, timers, kTimerId, box, clock};
  PttCalls ptt;
  MmttyLinkSettings settings;
  std::vector<std::string> status;
  std::string received;
  bool window = true;
  bool winKeyer = false;
};

TEST_F(MmttyLinkTest, StartAnnounceAndReady) {
  link.StartMmtty();
  // Running means started, not answered: it is already true here although no engine window is
  // known.
  ASSERT_TRUE(link.Running());
  ASSERT_EQ(starter.started.size(), 1u);
  EXPECT_EQ(starter.started[0].program, "MMTTY.EXE");
  EXPECT_EQ(starter.started[0].args, std::vector<std::string>{"-r"});
  const std::uint8_t* data = shared.Data();
  // The name takes 20 bytes from offset 4, so its end mark is at 24. Byte 25 and the last byte
  // being 0 show that the rest of the block is cleared too.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(data + 4)), "MiniMFC/MMTTY engine");
  EXPECT_EQ(data[0], 0);
  EXPECT_EQ(data[25], 0);
  EXPECT_EQ(data[kMmttySharedBytes - 1], 0);
  EXPECT_EQ(status.back(), "Invoking MMTTY");

  // Asked before any announcement: our window goes back.
  link.OnMmttyMessage(kMmttyAsk, 0);
  ASSERT_EQ(engine.posted.size(), 1u);
  EXPECT_EQ(engine.posted[0].code, kMmttyCmdWindow);
  EXPECT_EQ(engine.posted[0].value, static_cast<std::int32_t>(FakeMmttyEngine::kOwnWindow));
  // Nothing to send to before the engine's window is known.
  engine.posted.clear();
  EXPECT_FALSE(link.SendRttyText("TEST"));
  EXPECT_TRUE(engine.posted.empty());

  engine.Announce();
  engine.Deliver(link);
  EXPECT_EQ(link.State().engineWindow, FakeMmttyEngine::kEngineWindow);
  EXPECT_EQ(status.back(), "Ready MMTTY Ver1.68");
  EXPECT_EQ(link.StatusText(), "Ready MMTTY Ver1.68");
  EXPECT_TRUE(link.SendRttyText("TEST"));
  for (const auto& p : engine.posted) EXPECT_EQ(p.window, FakeMmttyEngine::kEngineWindow);

  // A code the link does not act on returns 0 and leaves the transmit state and the status line as
  // they were.
  const MmttyLinkState before = link.State();
  const std::size_t shown = status.size();
  EXPECT_EQ(link.OnMmttyMessage(0x8009, 5), 0);
  EXPECT_EQ(link.State().txState, before.txState);
  EXPECT_EQ(status.size(), shown);
  // The speed travels in hundredths of a baud: 7500 is 75 baud.
  link.OnMmttyMessage(kMmttySpeed, 7500);
  EXPECT_EQ(link.State().speed100, 7500);
}

TEST_F(MmttyLinkTest, TitleWithoutEndIsCutAtTheBlock) {
  Connect();
  // Fills the whole title area without leaving a zero byte, so reading has to stop at the start of
  // the queue and not at an end mark.
  std::memset(shared.Data() + kMmttyTitleOffset, 'X', kMmttyQueueOffset - kMmttyTitleOffset);
  EXPECT_EQ(link.Title(), std::string(kMmttyQueueOffset - kMmttyTitleOffset, 'X'));
}

TEST_F(MmttyLinkTest, LaunchFailureAndMappingFailure) {
  starter.succeed = false;
  link.StartMmtty();
  // A failed launch still leaves the link running with the same status; what refuses the text is
  // that no engine window was announced.
  EXPECT_TRUE(link.Running());
  EXPECT_EQ(status.back(), "Invoking MMTTY");
  EXPECT_FALSE(link.SendRttyText("TEST"));
  EXPECT_TRUE(engine.posted.empty());

  link.StopMmtty(false);
  shared.failCreate = true;
  status.clear();
  link.StartMmtty();
  EXPECT_FALSE(link.Running());
  EXPECT_EQ(status.back(), "Cannot share memory with MMTTY");
  EXPECT_EQ(link.IsRttyTxIdle(), 1);
  // A block refused (another user's, or others may write it): the engine is not started and
  // the status says why.
  shared.failReason = "others may write the shared block (mode 666)";
  // The list still holds the earlier launches, so the count before and after is what shows that no
  // process was started.
  const std::size_t starts = starter.started.size();
  link.StartMmtty();
  EXPECT_FALSE(link.Running());
  EXPECT_EQ(status.back(), "Cannot share memory with MMTTY: others may write the shared block (mode 666)");
  EXPECT_EQ(starter.started.size(), starts);
}

TEST_F(MmttyLinkTest, CloseWaitsFiveSecondsThenTells) {
  Connect();
  starter.running = true;  // the engine never ends
  link.StopMmtty(true);
  EXPECT_FALSE(link.Running());  // released at once
  EXPECT_EQ(engine.closeRequests, std::vector<std::uint32_t>{FakeMmttyEngine::kEngineWindow});
  EXPECT_EQ(starter.endRequests, 1);
  EXPECT_EQ(status.back(), "Disconnected");
  // 4990 ms is one 10 ms step short of the limit; the next step reaches 5000 ms, shows the box and
  // ends the timer.
  timers.Advance(4990);
  EXPECT_TRUE(box.shown().empty());
  timers.Advance(10);
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_FALSE(timers.IsRunning(kTimerId));

  // An engine that ends in time: no box.
  box.Clear();
  Connect();
  link.StopMmtty(true);
  timers.Advance(100);
  starter.running = false;
  timers.Advance(10);
  EXPECT_FALSE(timers.IsRunning(kTimerId));
  // Goes well past the five seconds counted from the stop, so a wait that was still pending would
  // show its box here.
  timers.Advance(6000);
  EXPECT_TRUE(box.shown().empty());
}

TEST_F(MmttyLinkTest, FlowControlWaitsWhileTheQueueIsFull) {
  Connect();
  engine.SetCount(1024);
  const std::string text(3000, 'R');
  // True means the text was accepted, not sent: all 3000 characters are held while the count
  // stands at 1024.
  EXPECT_TRUE(link.SendRttyText(text));
  EXPECT_EQ(engine.CharsPosted(), "");
  EXPECT_EQ(status.back(), "Wait for the transmission flows (1024)");
  EXPECT_EQ(link.IsRttyTxIdle(), 0);
  timers.Advance(50);  // the GUI's steps run on; still waiting
  EXPECT_EQ(engine.CharsPosted(), "");

  // One below the limit is enough to resume. The count is pinned at 1023, so it does not rise with
  // each post and the whole text leaves in one step.
  engine.SetCount(1023);
  timers.Advance(10);
  // Posting goes on until the count is back at the limit: the fake counts what it gets.
  engine.forcedCount = -1;
  EXPECT_EQ(engine.CharsPosted().size(), 3000u);
  EXPECT_EQ(status.back(), "Ready MMTTY Ver1.68");

  // Waiting again whenever the count is back at 1024: the fake's own queue now.
  engine.posted.clear();
  // 1020 queued characters leave room for 4, so "0123" goes out and the rest waits. Draining 2
  // brings the count to 1022, which lets exactly "45" follow.
  engine.queue.assign(1020, 'Q');
  engine.Drain(0);
  link.SendRttyText("0123456789");
  EXPECT_EQ(engine.CharsPosted(), "0123");
  EXPECT_EQ(status.back(), "Wait for the transmission flows (1024)");
  engine.Drain(2);
  timers.Advance(10);
  EXPECT_EQ(engine.CharsPosted(), "012345");
  engine.posted.clear();

  // Cancel drops the rest.
  link.CancelSending();
  // An empty queue would let the remaining "6789" through if the link still held it.
  engine.SetCount(0);
  timers.Advance(100);
  EXPECT_TRUE(engine.posted.empty());
  EXPECT_EQ(link.IsRttyTxIdle(), 1);
  EXPECT_FALSE(timers.IsRunning(kTimerId));
}

TEST_F(MmttyLinkTest, CharactersAndTransmitSwitch) {
  Connect();
  // Empty text posts no characters, only the switch to transmit, which has the value 2; stopping
  // posts the same code with 0.
  EXPECT_TRUE(link.SendRttyText(""));
  ASSERT_EQ(engine.posted.size(), 1u);
  EXPECT_EQ(engine.posted[0].code, kMmttyCmdTx);
  EXPECT_EQ(engine.posted[0].value, 2);
  engine.Deliver(link);  // transmitting now
  engine.posted.clear();
  link.SendRttyText("A\xb1");
  ASSERT_EQ(engine.posted.size(), 2u);  // no second switch while transmitting
  EXPECT_EQ(engine.posted[0].value, 65);
  // Characters go out as signed values: 0xB1 is 177, and 177 - 256 = -79.
  EXPECT_EQ(engine.posted[1].value, -79);

  engine.SetCount(0);
  EXPECT_EQ(link.IsRttyTxIdle(), 1);
  engine.SetCount(1);
  EXPECT_EQ(link.IsRttyTxIdle(), 0);
  engine.forcedCount = -1;
  engine.queue.clear();

  int idle = 0;
  EXPECT_TRUE(link.WhenRttyTxIdle([&] { ++idle; }));
  EXPECT_EQ(idle, 0);
  link.SendRttyText("CQ\\");
  // One character out leaves the transmission unfinished, so the callback must wait; draining 10
  // takes more than is left and ends it. The backslash closes the text and is not among the
  // received characters.
  engine.Drain(1);
  engine.Deliver(link);
  EXPECT_EQ(idle, 0);
  engine.Drain(10);
  engine.Deliver(link);
  EXPECT_EQ(idle, 1);
  EXPECT_EQ(received, "CQ");
  // A second report of transmit off finds the callback already used up, since each registration
  // fires once.
  engine.outbox.push_back({kMmttyTxState, 0});
  engine.Deliver(link);
  EXPECT_EQ(idle, 1);  // once

  link.StopRttyTx();
  EXPECT_EQ(engine.posted.back().code, kMmttyCmdTx);
  EXPECT_EQ(engine.posted.back().value, 0);

  // Received characters reach the pane only while the RTTY window exists.
  window = false;
  link.OnMmttyMessage(kMmttyRxChar, 'Z');
  EXPECT_EQ(received, "CQ");
}

TEST_F(MmttyLinkTest, KeyingByPttMethod) {
  struct Case {
    int pttCw;
    bool winKeyer;
    std::vector<std::string> on, off;
  };
  // Method 1 keys the keyer, preceded by the external one when that path is on; method 2 keys the
  // rig; method 0 keys nothing, even with the external path on.
  const Case cases[] = {
      {1, true, {"ExternalPttOn", "KeyerPttOn"}, {"ExternalPttOff(0)", "StartPttTail"}},
      {1, false, {"KeyerPttOn"}, {"StartPttTail"}},
      {2, false, {"SetRigPtt(1,1)"}, {"SetRigPtt(0,0)"}},
      {0, true, {}, {}},
  };
  Connect();
  for (const Case& c : cases) {
    settings.pttCw = c.pttCw;
    settings.cwPttCtl = 0;
    winKeyer = c.winKeyer;
    ptt.calls.clear();
    link.OnMmttyMessage(kMmttyTxState, 1);
    EXPECT_EQ(ptt.calls, c.on) << c.pttCw;
    ptt.calls.clear();
    link.OnMmttyMessage(kMmttyTxState, 0);
    EXPECT_EQ(ptt.calls, c.off) << c.pttCw;
  }
  // No RTTY window: nothing keyed, the state still follows.
  window = false;
  settings.pttCw = 2;
  ptt.calls.clear();
  link.OnMmttyMessage(kMmttyTxState, 1);
  EXPECT_TRUE(ptt.calls.empty());
  EXPECT_EQ(link.State().txState, 1);
}

TEST_F(MmttyLinkTest, LeadInBeforeTransmitting) {
  Connect();
  // A delay of 5 gives 50 ms here: PTT is keyed at once, nothing is posted at 40 ms, and the
  // transmit switch follows at 50 ms. That order has the rig keyed before the engine starts
  // sending.
  settings.txDelay = 1;
  settings.pttCw = 2;
  settings.cwTxDelay = 5;
  link.SendRttyText("");
  EXPECT_EQ(ptt.calls, std::vector<std::string>{"SetRigPtt(1,1)"});
  EXPECT_TRUE(engine.posted.empty());
  timers.Advance(40);
  EXPECT_TRUE(engine.posted.empty());
  timers.Advance(10);
  ASSERT_EQ(engine.posted.size(), 1u);
  EXPECT_EQ(engine.posted[0].code, kMmttyCmdTx);
  EXPECT_EQ(engine.posted[0].value, 2);

  // Typed text: no lead-in.
  link.StopMmtty(false);
  // The fake outlives the stopped session, so its waiting messages and transmit flag are reset by
  // hand before connecting again.
  engine.outbox.clear();
  engine.transmitting = false;
  Connect();
  ptt.calls.clear();
  // The delay settings are still in force, yet the switch and the character are posted without any
  // time passing.
  link.SendRttyTyped("X");
  EXPECT_TRUE(ptt.calls.empty());
  ASSERT_EQ(engine.posted.size(), 2u);
  EXPECT_EQ(engine.posted[0].value, 2);
  EXPECT_EQ(engine.posted[1].value, 'X');
}

TEST_F(MmttyLinkTest, AsTheComponentsEngine) {
  MmttyRttyEngine rtty(link);
  // Before the link is started the adapter reports engine 0, refuses text, and turns a stop into
  // nothing posted; once connected it reports 1 and passes text on.
  EXPECT_EQ(rtty.Engine(), 0);
  EXPECT_FALSE(rtty.SendRttyText("CQ"));
  rtty.StopRttyTx();
  EXPECT_TRUE(engine.posted.empty());
  Connect();
  link.OnMmttyMessage(kMmttySpeed, 4545);
  EXPECT_EQ(rtty.Engine(), 1);
  EXPECT_EQ(rtty.MmttySpeed100(), 4545);
  EXPECT_TRUE(rtty.SendRttyText("CQ"));
  EXPECT_EQ(engine.CharsPosted(), "CQ");
}

}  // namespace
}  // namespace qbx

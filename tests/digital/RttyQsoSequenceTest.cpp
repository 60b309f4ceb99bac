#include "digital/RttyQsoSequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/WindowServices.h"

namespace qbx {
namespace {

constexpr int kTimerId = 31;

const char* Name(RttySequenceMessage m) {
  switch (m) {
    case RttySequenceMessage::kCq: return "CQ";
    case RttySequenceMessage::kUr: return "UR";
    case RttySequenceMessage::kMy: return "MY";
    case RttySequenceMessage::kB4: return "B4";
    case RttySequenceMessage::kNr: return "NR";
    case RttySequenceMessage::kNow: return "NOW";
    case RttySequenceMessage::kBt1: return "BT1";
    case RttySequenceMessage::kBt7: return "BT7";
  }
  return "?";
}

class RttyQsoSequenceTest : public ::testing::Test {
 protected:
  RttyQsoSequenceTest() {
    timers.SetHandler([this](int id) {
      if (id == kTimerId) seq.OnTimer();
    });
    RttySequenceLinks l;
    l.active = [this] { return active; };
    l.callBox = [this] { return call; };
    l.rcvdBox = [this] { return rcvd; };
    l.setCallBox = [this](const std::string& c) { call = c; };
    l.focus = [this](int box) { focused = box; };
    l.setCqButton = [this](const std::string& b) { button = b; };
    l.workedBeforeLine = [this] { return workedBefore; };
    l.clearWorkedBefore = [this] { workedBefore.clear(); };
    l.mark = [this](const std::string& c) { marked.push_back(c); };
    l.send = [this](RttySequenceMessage m) { sent.push_back(Name(m)); };
    l.exchangeValid = [this] { return !rcvd.empty() && rcvd.find('.') == std::string::npos; };
    l.registerQso = [this](int) { logged.push_back(call); };
    l.callListShown = [this] { return callList; };
    l.txIdle = [this] { return idle; };
    l.stopAllSending = [this] { ++stops; };
    l.settings = [this] { return settings; };
    seq.SetLinks(l);
  }

  ManualClock clock;
  ManualTimerService timers{clock};
  RttyQsoSequence seq{timers, kTimerId, clock};
  RttySequenceSettings settings;
  bool active = true, idle = true, callList = true;
  std::string call, rcvd, workedBefore, button;
  int focused = -1, stops = 0;
  std::vector<std::string> sent, marked, logged;
};

TEST_F(RttyQsoSequenceTest, PressesByState) {
  // CQ with an empty or "J" Call box.
  settings.jMode = 1;
  seq.SetState(1);
  call = "J";
  seq.Press(0, 0, "");
  EXPECT_EQ(sent, std::vector<std::string>{"CQ"});
  EXPECT_EQ(seq.State(), 1);
  EXPECT_EQ(button, "URd");

  // A one-letter call with no worked-before call: nothing.
  sent.clear();
  call = "Q";
  seq.Press(0, 0, "");
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(seq.State(), 1);

  // UR, then state 2 only once the engine is idle.
  call = "QQ9ZZ";
  idle = false;
  seq.Press(0, 0, "");
  EXPECT_EQ(sent, std::vector<std::string>{"UR"});
  EXPECT_EQ(marked, std::vector<std::string>{"QQ9ZZ"});
  timers.Advance(500);
  EXPECT_EQ(seq.State(), 1);
  idle = true;
  timers.Advance(100);  // the first wait ends; the second pause follows
  timers.Advance(100);
  EXPECT_EQ(seq.State(), 2);
  EXPECT_EQ(button, "DEd");
  EXPECT_FALSE(timers.IsRunning(kTimerId));

  // An exchange with a dot: NR, nothing logged.
  sent.clear();
  rcvd = "12.";
  seq.Press(0, 0, "");
  EXPECT_EQ(sent, std::vector<std::string>{"NR"});
  EXPECT_EQ(seq.State(), 2);
  EXPECT_TRUE(logged.empty());

  // The call corrected after UR, valid exchange: the corrected call is logged.
  sent.clear();
  call = "QQ9ZY";
  rcvd = "599 12";
  seq.Press(0, 0, "");
  EXPECT_EQ(logged, std::vector<std::string>{"QQ9ZY"});
  EXPECT_EQ(seq.CallCheckFlag(), 0);
  EXPECT_EQ(sent, std::vector<std::string>{"MY"});
  EXPECT_EQ(seq.State(), 1);
  EXPECT_EQ(button, "URd");
}

TEST_F(RttyQsoSequenceTest, ChainBusyAndEscape) {
  seq.SetState(2);
  call = "QQ9ZZ";
  rcvd = "599 12";
  seq.Press(0, 1, "QQ7XX");
  EXPECT_EQ(logged, std::vector<std::string>{"QQ9ZZ"});
  EXPECT_EQ(seq.State(), 2);
  EXPECT_EQ(call, "QQ7XX");
  EXPECT_EQ(sent, std::vector<std::string>{"NOW"});

  // Chained without the Now-Call list: nothing.
  sent.clear();
  callList = false;
  seq.Press(0, 1, "QQ6AA");
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(logged.size(), 1u);

  // Engine busy in state 2: ignored.
  idle = false;
  seq.Press(0, 0, "");
  EXPECT_TRUE(sent.empty());

  // Esc during the wait of state 1: all sending stops, the state stays 1.
  seq.SetState(1);
  call = "QQ5BB";
  seq.Press(0, 0, "");
  ASSERT_TRUE(seq.Waiting());
  seq.Escape();
  EXPECT_EQ(stops, 1);
  idle = true;
  timers.Advance(1000);
  EXPECT_EQ(seq.State(), 1);
}

TEST_F(RttyQsoSequenceTest, SecondPressDuringTheWaitLogsOnce) {
  seq.SetState(1);
  call = "QQ9ZZ";
  rcvd = "599 12";
  idle = false;
  seq.Press(0, 0, "");
  seq.Press(0, 0, "");  // on state 1 again: UR once more, one wait left
  idle = true;
  timers.Advance(1000);
  EXPECT_EQ(seq.State(), 2);
  seq.Press(0, 0, "");
  seq.Press(0, 0, "");  // now state 1: UR again, not a second log
  EXPECT_EQ(logged, std::vector<std::string>{"QQ9ZZ"});
  EXPECT_EQ(sent, (std::vector<std::string>{"UR", "UR", "MY", "UR"}));
}

TEST_F(RttyQsoSequenceTest, InactiveAndWorkedBefore) {
  active = false;
  seq.Press(0, 0, "");
  EXPECT_TRUE(sent.empty());
  active = true;

  // DupeRecMode 1, worked-before call pending: B4 then MY, the state stays 1.
  settings.dupeRecMode = 1;
  seq.SetState(1);
  call = "QQ9ZZ";
  workedBefore = "QQ9ZZ 14 RTTY";
  seq.Press(0, 0, "");
  EXPECT_EQ(sent, std::vector<std::string>{"B4"});
  timers.Advance(1000);
  EXPECT_EQ(sent, (std::vector<std::string>{"B4", "MY"}));
  EXPECT_EQ(seq.State(), 1);
  EXPECT_TRUE(workedBefore.empty());
}

TEST_F(RttyQsoSequenceTest, CandidateInsert) {
  seq.TakeCallCandidate("");
  EXPECT_EQ(call, "");
  seq.TakeCallCandidate("QQ3CC");  // no 4-button window
  EXPECT_EQ(call, "QQ3CC");
  EXPECT_EQ(focused, 1);
  EXPECT_TRUE(sent.empty());
}

}  // namespace
}  // namespace qbx

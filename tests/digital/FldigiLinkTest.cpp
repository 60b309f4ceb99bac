// The fldigi link against scripted replies: the calls it makes when fldigi answers, the text
// polled into the window and sent into fldigi's transmit buffer, and what happens when fldigi
// refuses, answers garbage, stalls or goes away in the middle of a call.
#include "digital/FldigiLink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "digital/FldigiRttyEngine.h"
#include "fakes/ScriptedTcpClient.h"
#include "platform/Clock.h"
#include "platform/WindowServices.h"
#include "support/FldigiReplies.h"

namespace qbx {
namespace {

constexpr int kTimer = 7;

using test::FldigiMethodsSent;
std::string HttpReply(const std::string& value, const std::string& extraHeader = "") {
  return test::FldigiHttpReply(value, extraHeader);
}
std::string StringReply(const std::string& s) { return test::FldigiStringReply(s); }
std::string Base64Reply(const std::string& bytes) { return test::FldigiBase64Reply(bytes); }

class FldigiLinkTest : public ::testing::Test {
 protected:
  FldigiLinkTest() : timers(clock), link(sockets, timers, kTimer, clock) {
    timers.SetHandler([this](int id) {
      if (id == kTimer) link.OnTimer();
    });
    FldigiLinkHooks h;
    h.receivedText = [this](const std::string& t) { received += t; };
    h.txState = [this](int s) { txStates.push_back(s); };
    h.showStatus = [this](const std::string& s) { status = s; };
    h.lost = [this](const std::string& why) { lost.push_back(why); };
    link.SetHooks(h);
  }

  ScriptedTcpConnection& Conn() { return sockets.last(); }
  // The method names of the calls sent on the latest connection since the last look.
  std::vector<std::string> NewCalls() { return FldigiMethodsSent(Conn().sent, seen_); }
  void NewConnection() { seen_ = 0; }
  // Starts the link and plays fldigi answering the version and the modem call.
  void StartReady() {
    link.Start();
    NewConnection();
    Conn().Accept();
    ASSERT_EQ(NewCalls(), std::vector<std::string>{"fldigi.version"});
    Conn().Receive(StringReply("4.1.23"));
    ASSERT_EQ(NewCalls(), std::vector<std::string>{"modem.set_by_name"});
    Conn().Receive(StringReply("BPSK31"));
    ASSERT_TRUE(link.Ready());
  }
  // One poll: the timer's tick, fldigi's text and its transmit state.
  void Poll(const std::string& text, const std::string& trx = "RX") {
    timers.Advance(kFldigiPollMs);
    ASSERT_EQ(NewCalls(), std::vector<std::string>{"main.get_trx_state"});
    Conn().Receive(StringReply(trx));
    ASSERT_EQ(NewCalls(), std::vector<std::string>{"rxtx.get_data"});
    Conn().Receive(Base64Reply(text));
  }

  ManualClock clock;
  ManualTimerService timers;
  ScriptedTcpClientFactory sockets;
  FldigiLink link;
  std::string received;
  std::vector<int> txStates;
  std::string status;
  std::vector<std::string> lost;

 private:
  std::size_t seen_ = 0;
};

TEST_F(FldigiLinkTest, AnsweringFldigiIsSetUpAndItsTextPolled) {
  FldigiSettings s;
  s.host = "192.0.2.7";
  s.port = 7400;
  s.mode = "PSK31";
  s.carrier = 1200;
  link.SetSettings(s);
  link.Start();
  EXPECT_EQ(Conn().host, "192.0.2.7");
  EXPECT_EQ(Conn().port, 7400);
  EXPECT_EQ(status, "Invoking fldigi");
  EXPECT_FALSE(link.SendText("EARLY", true));  // not ready: nothing queued
  Conn().Accept();
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"fldigi.version"});
  Conn().Receive(StringReply("4.1.23"));
  EXPECT_EQ(status, "Ready fldigi 4.1.23");
  EXPECT_NE(Conn().sent.find("<string>BPSK31</string>"), std::string::npos);  // the host's name mapped
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"modem.set_by_name"});
  Conn().Receive(StringReply("RTTY"));
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"modem.set_carrier"});
  Conn().Receive(HttpReply("<value><i4>1500</i4></value>"));

  // The first poll brings what fldigi held from before we connected: not shown.
  Poll("OLD TEXT ");
  EXPECT_EQ(received, "");
  // The rig's frequency is given to fldigi when it changes.
  FldigiLinkHooks h = link.Hooks();
  double rigHz = 14080000;
  h.rigHz = [&] { return rigHz; };
  link.SetHooks(h);
  Poll("");
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"main.set_frequency"});
  EXPECT_NE(Conn().sent.find("<double>14080000.000000</double>"), std::string::npos);
  Conn().Receive(HttpReply("<value><double>14070000</double></value>"));
  Poll("");
  EXPECT_TRUE(NewCalls().empty());
  Poll("CQ TEST JA1ZZZ\r\n");
  EXPECT_EQ(received, "CQ TEST JA1ZZZ\r\n");
  EXPECT_TRUE(lost.empty());
}

TEST_F(FldigiLinkTest, TextGoesToTheTransmitBufferAndTheTransmitStateIsFollowed) {
  StartReady();
  Poll("");
  ASSERT_TRUE(link.SendText("CQ DE JA1ZZZ ", true));
  EXPECT_EQ(link.IsTxIdle(), 0);
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"text.add_tx"});
  EXPECT_NE(Conn().sent.find("<string>CQ DE JA1ZZZ </string>"), std::string::npos);
  Conn().Receive(HttpReply("<value></value>"));
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"main.tx"});
  Conn().Receive(HttpReply("<value></value>"));
  // fldigi has not switched yet: still busy.
  Poll("");
  EXPECT_EQ(link.IsTxIdle(), 0);
  bool idleRan = false;
  ASSERT_TRUE(link.WhenTxIdle([&] { idleRan = true; }));
  Poll("CQ DE", "TX");
  EXPECT_EQ(received, "CQ DE");
  EXPECT_EQ(txStates, std::vector<int>{1});
  // While transmitting, more text is only added; its end mark returns fldigi to receive.
  ASSERT_TRUE(link.SendText("TU\\", true));
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"text.add_tx"});
  EXPECT_NE(Conn().sent.find("<string>TU^r</string>"), std::string::npos);
  Conn().Receive(HttpReply("<value></value>"));
  EXPECT_FALSE(idleRan);
  Poll(" JA1ZZZ TU\r\n", "RX");
  EXPECT_EQ(txStates, (std::vector<int>{1, 0}));
  EXPECT_TRUE(idleRan);
  EXPECT_EQ(link.IsTxIdle(), 1);
}

// fldigi returns to receive at an end mark and sends nothing of what stands after it: a burst
// of ended messages is handed over one message at a time, each with its own start.
TEST_F(FldigiLinkTest, ABurstOfEndedMessagesGoesOutOneAtATime) {
  StartReady();
  Poll("");
  auto ok = [this] { Conn().Receive(HttpReply("<value></value>")); };
  ASSERT_TRUE(link.SendText("TU\\", true));
  ASSERT_TRUE(link.SendText("NR? AGN\\R", true));
  ASSERT_TRUE(link.SendText("TU\\", true));
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"text.add_tx"});
  ok();
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"main.tx"});
  ok();
  EXPECT_NE(Conn().sent.find("<string>TU^r</string>"), std::string::npos);
  EXPECT_EQ(Conn().sent.find("NR?"), std::string::npos);  // held until fldigi is back
  for (const char* next : {"<string>NR? AGN^r</string>", "<string>RTU^r</string>"}) {
    Poll("", "TX");
    EXPECT_EQ(link.IsTxIdle(), 0);
    Poll("", "RX");  // the end mark reached
    EXPECT_EQ(NewCalls(), std::vector<std::string>{"text.add_tx"});
    EXPECT_NE(Conn().sent.find(next), std::string::npos) << next;
    ok();
    EXPECT_EQ(NewCalls(), std::vector<std::string>{"main.tx"});
    ok();
  }
  Poll("", "TX");
  Poll("", "RX");
  EXPECT_TRUE(NewCalls().empty());
  EXPECT_EQ(link.IsTxIdle(), 1);
}

TEST_F(FldigiLinkTest, AShortTextSentBetweenTwoPollsStillCountsAsEnded) {
  StartReady();
  Poll("");
  ASSERT_TRUE(link.SendText("R\\", true));
  ASSERT_TRUE(link.SendText("TU\\", true));
  for (int i = 0; i < 2; ++i) {
    NewCalls();
    Conn().Receive(HttpReply("<value></value>"));
  }
  // fldigi never seen transmitting: after a while the end counts as reached.
  for (int t = 0; t < kFldigiTxSwitchMs; t += kFldigiPollMs) Poll("");
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"text.add_tx"});
}

TEST_F(FldigiLinkTest, StopDropsTextStillWaitingAndAbortsFldigi) {
  StartReady();
  ASSERT_TRUE(link.SendText("RYRYRY", true));
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"text.add_tx"});  // main.tx waits behind it
  link.StopTx();
  Conn().Receive(HttpReply("<value></value>"));
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"main.abort"});
  Conn().Receive(HttpReply("<value></value>"));
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"text.clear_tx"});
}

TEST_F(FldigiLinkTest, ACharacterSplitBetweenTwoPollsArrivesWhole) {
  StartReady();
  Poll("");
  const std::string utf8 = "\xE3\x81\x82";  // one kana
  Poll("A" + utf8.substr(0, 2));
  EXPECT_EQ(received, "A");
  Poll(utf8.substr(2) + "B");
  EXPECT_EQ(received, "A\x82\xA0" "B");  // CP932 for the kana
}

TEST_F(FldigiLinkTest, AServerThatClosesAfterEachReplyIsCalledOnANewConnection) {
  StartReady();
  timers.Advance(kFldigiPollMs);
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"main.get_trx_state"});
  ScriptedTcpConnection& first = Conn();
  first.Receive(HttpReply("<value>RX</value>", "Connection: close\r\n"));
  first.PeerClose();
  ASSERT_EQ(sockets.connections.size(), 2u);
  NewConnection();
  Conn().Accept();
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"rxtx.get_data"});
  EXPECT_TRUE(lost.empty());
  EXPECT_TRUE(link.Ready());
}

// Every way fldigi can fail the link: it is told once, retried a few seconds later, and the
// link is ready again once fldigi answers.
struct FailureCase {
  const char* name;
  bool afterReady;  // the failure comes in the middle of a poll, not at the first call
  void (*fail)(ScriptedTcpConnection&, ManualTimerService&);
  const char* told;  // part of what the operator is told
};

class FldigiLinkFailure : public FldigiLinkTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FldigiLinkFailure, IsToldOnceAndRetried) {
  const FailureCase& c = GetParam();
  if (c.afterReady) {
    StartReady();
    timers.Advance(kFldigiPollMs);  // a poll is in flight
  } else {
    link.Start();
    NewConnection();
  }
  c.fail(Conn(), timers);
  ASSERT_EQ(lost.size(), 1u) << c.name;
  EXPECT_NE(lost[0].find(c.told), std::string::npos) << lost[0];
  EXPECT_FALSE(link.Ready());
  EXPECT_EQ(status.rfind("Disconnected", 0), 0u) << status;
  EXPECT_FALSE(link.SendText("LOST", true));
  EXPECT_TRUE(Conn().closed);

  // Retried after a pause; refused again: not told again.
  const std::size_t before = sockets.connections.size();
  timers.Advance(kFldigiRetryMs);
  ASSERT_EQ(sockets.connections.size(), before + 1);
  Conn().Refuse();
  EXPECT_EQ(lost.size(), 1u);
  // The next retry finds fldigi.
  timers.Advance(kFldigiRetryMs);
  NewConnection();
  Conn().Accept();
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"fldigi.version"});
  Conn().Receive(StringReply("4.1.23"));
  EXPECT_TRUE(link.Ready());
  EXPECT_EQ(status, "Ready fldigi 4.1.23");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FldigiLinkFailure,
    ::testing::Values(
        FailureCase{"refused", false, [](ScriptedTcpConnection& c, ManualTimerService&) { c.Refuse(); },
                    "not reachable at 127.0.0.1:7362"},
        FailureCase{"garbage", false,
                    [](ScriptedTcpConnection& c, ManualTimerService&) {
                      c.Accept();
                      c.Receive("SSH-2.0-OpenSSH_9.2\r\n\r\n");
                    },
                    "garbage reply"},
        FailureCase{"fault to the version", false,
                    [](ScriptedTcpConnection& c, ManualTimerService&) {
                      c.Accept();
                      const std::string body =
                          "<methodResponse><fault><value><struct><member><name>faultCode</name><value><i4>-1</i4>"
                          "</value></member><member><name>faultString</name><value>nope</value></member></struct>"
                          "</value></fault></methodResponse>";
                      c.Receive("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
                    },
                    "nope"},
        FailureCase{"short reply then gone", true,
                    [](ScriptedTcpConnection& c, ManualTimerService&) {
                      c.Receive("HTTP/1.1 200 OK\r\nContent-length: 300\r\n\r\n<?xml");
                      c.PeerClose();
                    },
                    "went away"},
        FailureCase{"reset mid-call", true, [](ScriptedTcpConnection& c, ManualTimerService&) { c.Break(); },
                    "went away"},
        FailureCase{"stalled", true,
                    [](ScriptedTcpConnection&, ManualTimerService& t) { t.Advance(kFldigiCallTimeoutMs); },
                    "no answer to main.get_trx_state"}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

TEST_F(FldigiLinkTest, TheEngineSendsOnlyWhileFldigiAnswers) {
  FldigiRttyEngine engine(link, {});
  EXPECT_EQ(engine.Engine(), 0);
  EXPECT_FALSE(engine.SendRttyText("CQ"));
  StartReady();
  EXPECT_EQ(engine.Engine(), 1);
  EXPECT_TRUE(engine.SendRttyText("CQ"));
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"text.add_tx"});
  link.Stop();
  EXPECT_EQ(engine.Engine(), 0);
  EXPECT_TRUE(Conn().closed);
}

}  // namespace
}  // namespace qbx

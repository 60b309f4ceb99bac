// The rig daemon's link against scripted connections: polling, one command at a time, and every
// way the daemon can fail (refused, garbage, gone mid-command, a short reply, RPRT -n).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/ScriptedTcpClient.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "rig/RigctldLink.h"

namespace qbx {
namespace {

struct Readings : IRigctldEvents {
  std::vector<std::string> seen;
  void OnRigctldFrequency(std::int64_t hz) override { seen.push_back("f " + std::to_string(hz)); }
  void OnRigctldMode(const std::string& mode) override { seen.push_back("m " + mode); }
};

class RigctldLinkTest : public ::testing::Test {
 protected:
  RigctldLinkTest() {
    link.SetEventSink(&readings);
    link.SetTroubleHandler([this](const std::string& text) { told.push_back(Cp932ToUtf8(text)); });
  }
  void Tick(int ms = RigctldLink::kPollMs) { timers.Advance(ms); }
  // Starts and accepts the first connection.
  ScriptedTcpConnection& Up() {
    link.Start("127.0.0.1", 4532);
    sockets.last().Accept();
    return sockets.last();
  }

  ScriptedTcpClientFactory sockets;
  ManualClock clock;
  ManualTimerService timers{clock};
  RigctldLink link{sockets, timers};
  Readings readings;
  std::vector<std::string> told;
};

TEST_F(RigctldLinkTest, PollsOneCommandAtATimeAndHandsOnTheReadings) {
  ScriptedTcpConnection& c = Up();
  EXPECT_EQ(c.host, "127.0.0.1");
  EXPECT_EQ(c.port, 4532);
  EXPECT_EQ(c.sent, "+f\n");
  link.SetFrequency(7.025);  // waits behind the poll
  c.Receive("get_freq:\nFrequency: 145000000\nRP");
  EXPECT_EQ(c.sent, "+f\n");
  c.Receive("RT 0\n");
  EXPECT_EQ(c.sent, "+f\n+m\n");
  c.Receive("get_mode:\nMode: FM\nPassband: 15000\nRPRT 0\n");
  EXPECT_EQ(c.sent, "+f\n+m\n+F 7025000\n");
  c.Receive("set_freq: 7025000\nRPRT 0\n");
  EXPECT_EQ(readings.seen, (std::vector<std::string>{"f 145000000", "m FM"}));
  // A tick while nothing waits polls again; a tick while a poll waits adds none.
  Tick();
  Tick();
  EXPECT_EQ(c.sent, "+f\n+m\n+F 7025000\n+f\n");
  EXPECT_TRUE(told.empty());
}

TEST_F(RigctldLinkTest, RefusedIsToldOnceAndTriedAgainUntilTheDaemonAnswers) {
  link.Start("127.0.0.1", 4532);
  sockets.last().Refuse();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("127.0.0.1:4532"), std::string::npos);
  for (int i = 0; i < 3; ++i) {
    Tick();
    ASSERT_EQ(sockets.connections.size(), static_cast<std::size_t>(i + 2));
    sockets.last().Refuse();
  }
  EXPECT_EQ(told.size(), 1u);
  Tick();
  sockets.last().Accept();
  EXPECT_EQ(sockets.last().sent, "+f\n");
  EXPECT_EQ(told.size(), 1u);  // connected is not yet answered
  sockets.last().Receive("get_freq:\nFrequency: 7000000\nRPRT 0\n");
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told.back(), "");  // working again: the line is cleared
}

// A daemon that accepts the connection and then says nothing, or nothing readable, is
// reconnected to again and again: its trouble line stays, without a blank between the
// attempts, until a good answer comes.
TEST_F(RigctldLinkTest, TroubleLineStaysThroughReconnectsUntilAGoodAnswer) {
  struct Case {
    const char* name;
    void (*fail)(ScriptedTcpConnection&, ManualTimerService&);
    const char* toldPart;
  } cases[] = {
      {"silent", [](ScriptedTcpConnection&, ManualTimerService& t) { t.Advance(RigctldLink::kReplyMs); }, "応答がありません"},
      {"garbage", [](ScriptedTcpConnection& c, ManualTimerService&) { c.Receive("Welcome!\nRPRT 0\n"); }, "応答が読めません"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    told.clear();
    k.fail(Up(), timers);
    for (int attempt = 0; attempt < 3; ++attempt) {
      Tick();
      ScriptedTcpConnection& c = sockets.last();
      ASSERT_FALSE(c.closed);
      c.Accept();
      k.fail(c, timers);
      EXPECT_TRUE(c.closed);
    }
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(k.toldPart), std::string::npos) << told[0];
    Tick();
    sockets.last().Accept();
    sockets.last().Receive("get_freq:\nFrequency: 7000000\nRPRT 0\n");
    EXPECT_EQ(told, (std::vector<std::string>{told[0], ""}));
    link.Stop();
  }
}

// The line says why the connection failed; when the network module could not be loaded, its
// reason (not only "cannot connect"), while a socket's own text stays out of it.
TEST_F(RigctldLinkTest, AFailedConnectSaysWhyAndNamesARefusedModule) {
  struct Row {
    TcpFailure failure;
    std::string reason;  // CP932
    const char* expected;
  } rows[] = {
      {TcpFailure::kHostNotFound, "Host not found", "rigctld 127.0.0.1:4532 ホストが見つかりません"},
      {TcpFailure::kConnectFailed, "Connection refused", "rigctld 127.0.0.1:4532 接続できません"},
      {TcpFailure::kModuleRefused, J("quelbrix_net.so を読み込めません: file too short"),
       "rigctld 127.0.0.1:4532 接続できません (quelbrix_net.so を読み込めません: file too short)"},
  };
  for (const Row& r : rows) {
    told.clear();
    link.Start("127.0.0.1", 4532);
    sockets.last().Refuse(r.failure, r.reason);
    EXPECT_EQ(told, std::vector<std::string>{r.expected});
    link.Stop();
  }
}

// Each way the daemon fails mid-reply ends the connection, is told once, and the next tick
// connects anew; a set command that was waiting is sent on the new connection.
TEST_F(RigctldLinkTest, EveryFailureMidCommandReconnectsAndKeepsWaitingSets) {
  struct Case {
    const char* name;
    void (*fail)(ScriptedTcpConnection&, ManualTimerService&);
    const char* toldPart;
  } cases[] = {
      {"garbage", [](ScriptedTcpConnection& c, ManualTimerService&) { c.Receive("Welcome!\nRPRT 0\n"); }, "応答が読めません"},
      {"peer closed", [](ScriptedTcpConnection& c, ManualTimerService&) { c.PeerClose(); }, "接続が切れました"},
      {"reset", [](ScriptedTcpConnection& c, ManualTimerService&) { c.Break(); }, "接続が切れました"},
      {"short reply then silence",
       [](ScriptedTcpConnection& c, ManualTimerService& t) {
         c.Receive("get_freq:\nFreq");
         t.Advance(RigctldLink::kReplyMs);
       },
       "応答がありません"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    told.clear();
    ScriptedTcpConnection& c = Up();
    link.SetPtt(true);
    k.fail(c, timers);
    EXPECT_TRUE(c.closed);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(k.toldPart), std::string::npos) << told[0];
    const std::size_t before = sockets.connections.size();
    Tick();
    ASSERT_EQ(sockets.connections.size(), before + 1);
    sockets.last().Accept();
    EXPECT_EQ(sockets.last().sent, "+T 1\n");
    link.Stop();
  }
}

TEST_F(RigctldLinkTest, ARefusedCommandIsToldEachTimeAndTheLinkGoesOn) {
  ScriptedTcpConnection& c = Up();
  c.Receive("get_freq:\nFrequency: 7000000\nRPRT 0\n");
  c.Receive("get_mode:\nMode: CW\nPassband: 500\nRPRT 0\n");
  link.SetPtt(true);
  c.Receive("set_ptt: 1\nRPRT -1\n");
  link.SetPtt(false);
  c.Receive("set_ptt: 0\nRPRT -11\n");
  EXPECT_EQ(told, (std::vector<std::string>{"rigctld: T 1 RPRT -1", "rigctld: T 0 RPRT -11"}));
  EXPECT_FALSE(c.closed);
  EXPECT_TRUE(link.Connected());
}

TEST_F(RigctldLinkTest, SetsWaitingWhileTheDaemonIsAwayAreCappedOldestFirst) {
  link.Start("127.0.0.1", 4532);
  sockets.last().Refuse();
  for (int i = 1; i <= static_cast<int>(RigctldLink::kMaxWaiting) + 2; ++i) link.SetFrequency(i);
  Tick();
  ScriptedTcpConnection& c = sockets.last();
  c.Accept();
  std::string want;
  for (int i = 3; i <= static_cast<int>(RigctldLink::kMaxWaiting) + 2; ++i) {
    want += "+F " + std::to_string(i * 1000000) + "\n";
    c.Receive("RPRT 0\n");
  }
  EXPECT_EQ(c.sent, want + "+f\n");
}

TEST_F(RigctldLinkTest, StopEndsPollingAndTheConnection) {
  ScriptedTcpConnection& c = Up();
  link.Stop();
  EXPECT_TRUE(c.closed);
  Tick();
  Tick();
  EXPECT_EQ(sockets.connections.size(), 1u);
  link.SetFrequency(7.0);
  EXPECT_EQ(c.sent, "+f\n");
}

}  // namespace
}  // namespace qbx

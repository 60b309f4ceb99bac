// The rotator daemon's link against scripted connections: the turn command, a newer bearing
// replacing a waiting one, and the daemon refusing, talking garbage, going away, staying
// silent or refusing the command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/ScriptedTcpClient.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "station/RotctldLink.h"

namespace qbx {
namespace {

// Checks the reply parser and then the link that uses it, with scripted connections and a clock
// moved by hand. Turn opens a connection when needed, sends one command at a time and holds only
// the newest bearing until the reply is in. Connection troubles are reported once through the
// handler and retried by timer, and a good answer reports an empty text to clear the line. A
// refused command is reported too, but the connection is kept.
TEST(RotctldReply, ResultOfEachBlock) {
  // The result is taken from the RPRT line and must be zero or negative; a trailing carriage
  // return is tolerated. A first line other than set_pos: spoils the block even when RPRT 0
  // follows.
  struct Row {
    std::vector<std::string> lines;
    std::optional<int> result;
  } rows[] = {
      {{"set_pos: 123.000000 0.000000", "RPRT 0"}, 0},
      {{"set_pos: 400 0", "RPRT -1"}, -1},
      {{"RPRT -8\r"}, -8},
      {{"Hello", "RPRT 0"}, std::nullopt},
      {{"RPRT"}, std::nullopt},
      {{"RPRT 1"}, std::nullopt},
      {{"RPRT -x"}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const Row& r : rows) EXPECT_EQ(ParseRotctldReply(r.lines), r.result) << (r.lines.empty() ? "" : r.lines[0]);
  EXPECT_EQ(RotctldTurnCommand(123), "+P 123 0\n");
}

class RotctldLinkTest : public ::testing::Test {
 protected:
  RotctldLinkTest() {
    link.SetEndpoint("127.0.0.1", 4533);
    // The handler's text is converted to UTF-8 so that it can be compared with the literals in the
    // tests.
    link.SetTroubleHandler([this](const std::string& text) { told.push_back(Cp932ToUtf8(text)); });
  }
  ScriptedTcpClientFactory sockets;
  ManualClock clock;
  ManualTimerService timers{clock};
  RotctldLink link{sockets, timers};
  std::vector<std::string> told;
};

TEST_F(RotctldLinkTest, TurnsOneAtATimeAndTheNewestWaitingBearingWins) {
  link.Turn(10);
  ScriptedTcpConnection& c = sockets.last();
  EXPECT_EQ(c.port, 4533);
  EXPECT_EQ(c.sent, "");
  // The first Turn has opened the connection, but nothing is sent until it is accepted, so 20 can
  // still take the place of 10.
  link.Turn(20);  // replaces 10 before anything went out
  c.Accept();
  EXPECT_EQ(c.sent, "+P 20 0\n");
  link.Turn(30);
  link.Turn(40);
  link.Turn(360);  // no bearing: ignored
  // This answer frees the link for the next command. 40 had replaced 30 while waiting, so 30 is
  // never sent.
  c.Receive("set_pos: 20 0\nRPRT 0\n");
  EXPECT_EQ(c.sent, "+P 20 0\n+P 40 0\n");
  c.Receive("set_pos: 40 0\nRPRT 0\n");
  EXPECT_EQ(sockets.connections.size(), 1u);
  EXPECT_TRUE(told.empty());
}

// All cases share one link, so each must end with an answered turn: that clears the reported
// trouble, and the next failure is told afresh.
TEST_F(RotctldLinkTest, EachFailureIsToldOnceAndTheBearingIsTriedAgain) {
  struct Case {
    const char* name;
    void (*fail)(ScriptedTcpConnection&, ManualTimerService&);
    const char* toldPart;
  } cases[] = {
      {"refused", [](ScriptedTcpConnection& c, ManualTimerService&) { c.Refuse(); }, "接続できません"},
      {"network module refused",
       [](ScriptedTcpConnection& c, ManualTimerService&) {
         c.Refuse(TcpFailure::kModuleRefused, J("quelbrix_net.so を読み込めません: invalid ELF header"));
       },
       "接続できません (quelbrix_net.so を読み込めません: invalid ELF header)"},
      {"garbage",
       [](ScriptedTcpConnection& c, ManualTimerService&) {
         c.Accept();
         c.Receive("?\nRPRT 0\n");
       },
       "応答が読めません"},
      {"gone mid-command",
       [](ScriptedTcpConnection& c, ManualTimerService&) {
         c.Accept();
         // Half a line without its end, so the close finds the reply incomplete.
         c.Receive("set_pos: 5");
         c.PeerClose();
       },
       "接続が切れました"},
      {"silent",
       [](ScriptedTcpConnection& c, ManualTimerService& t) {
         c.Accept();
         // The clock moves only here, so the reply timeout runs out without real waiting.
         t.Advance(RotctldLink::kReplyMs);
       },
       "応答がありません"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    told.clear();
    link.Turn(5);
    k.fail(sockets.last(), timers);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(k.toldPart), std::string::npos) << told[0];
    // Tried again on the retry timer, refused again: not told again.
    const std::size_t before = sockets.connections.size();
    // The retry needs no new Turn: the link still holds bearing 5 and opens one more connection by
    // itself.
    timers.Advance(RotctldLink::kRetryMs);
    ASSERT_EQ(sockets.connections.size(), before + 1);
    sockets.last().Refuse();
    EXPECT_EQ(told.size(), 1u);
    // The daemon back: the bearing goes out, and its answer clears the line.
    timers.Advance(RotctldLink::kRetryMs);
    sockets.last().Accept();
    EXPECT_EQ(sockets.last().sent, "+P 5 0\n");
    sockets.last().Receive("set_pos: 5 0\nRPRT 0\n");
    EXPECT_EQ(told.back(), "");
  }
}

TEST_F(RotctldLinkTest, ARefusedTurnIsToldAndTheConnectionStays) {
  link.Turn(90);
  sockets.last().Accept();
  sockets.last().Receive("set_pos: 90 0\nRPRT -9\n");
  EXPECT_EQ(told, std::vector<std::string>{"rotctld: P RPRT -9"});
  link.Turn(91);
  // 91 follows directly on the same connection, and the refused 90 is not sent again.
  EXPECT_EQ(sockets.last().sent, "+P 90 0\n+P 91 0\n");
  EXPECT_EQ(sockets.connections.size(), 1u);
}

}  // namespace
}  // namespace qbx

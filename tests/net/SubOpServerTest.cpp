#include <gtest/gtest.h>

#include "fakes/RecordingSubOpViews.h"
#include "fakes/ScriptedTcpListener.h"
#include "net/SubOpChannel.h"
#include "net/SubOpCodec.h"
#include "net/SubOpQsoRecord.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

using namespace std::string_literals;

CQsoData Qso(const char* call, std::int64_t time) {
  CQsoData q;
  q.SetCall(call);
  q.SetSent("599");
  q.SetRcvd("59913");
  q.SetBand(4);
  q.SetTime(time);
  return q;
}

struct ServerFixture : ::testing::Test {
  ScriptedTcpListenerFactory sockets;
  RecordingSubOpServerView view;
  ManualClock clock{1700000000};
  SubOpServer server{sockets, view, clock};

  ScriptedTcpPeer& Connect() {
    server.Init();
    EXPECT_TRUE(server.ListenSubOpServer(50001));
    sockets.last().Connect();
    return sockets.last().last();
  }
};

TEST_F(ServerFixture, AcceptGreetsTheSubOperatorAndNamesItInTheChatBox) {
  ScriptedTcpPeer& peer = Connect();
  EXPECT_TRUE(server.Connected());
  EXPECT_EQ(peer.sent, BuildSubOpText("TS", J("Main OP server SHACK1に接続しました!\r\n")));
  EXPECT_EQ(view.chat, J("Sub OPに接続しました\r\n接続元: 192.0.2.7\r\n"));
}

TEST_F(ServerFixture, ExecutorsActOnTheSubOperatorsFrames) {
  ScriptedTcpPeer& peer = Connect();
  peer.ReceiveByteByByte(BuildSubOpCallInfo(4, "JA1ABC") + BuildSubOpCallInfo(5, std::string(25, 'X')) +
                         BuildSubOpChat(true, "QRX") + BuildSubOpChat(false, "") + BuildSubOpText("MI", "59913") +
                         BuildSubOpDeleteCall(4) + BuildSubOpDeleteCall(99));
  ASSERT_EQ(server.Slots().Slots().size(), 1u);
  EXPECT_EQ(server.Slots().Caption(0), std::string(19, 'X'));
  EXPECT_EQ(view.barCall, std::string(19, 'X'));
  EXPECT_EQ(view.barMyRst, "59913");
  EXPECT_EQ(view.chatLines[2], std::make_pair("QRX"s, true));
  EXPECT_EQ(view.chatLines[3], std::make_pair(""s, false));
  EXPECT_TRUE(server.Connected());
}

TEST_F(ServerFixture, RequestAllSendsTheLogInOrderAndNothingForAnEmptyLog) {
  ScriptedTcpPeer& peer = Connect();
  peer.sent.clear();
  peer.Receive(BuildSubOpRequestAll());
  EXPECT_EQ(peer.sent, "");
  view.log.push_back(Qso("K1ABC", 100));
  view.log.push_back(Qso("K2ABC", 100));
  peer.Receive(BuildSubOpRequestAll());
  EXPECT_EQ(peer.sent, BuildSubOpQso(EncodeSubOpQsoRecord(view.log.front())) +
                           BuildSubOpQso(EncodeSubOpQsoRecord(view.log.back())));
}

TEST_F(ServerFixture, WithoutItsWindowFramesAreDroppedAndNoQsoGoesOut) {
  ScriptedTcpPeer& peer = Connect();
  peer.sent.clear();
  view.windowOpen = false;
  peer.Receive(BuildSubOpCallInfo(1, "JA1ABC") + BuildSubOpRequestAll());
  server.SendSubOpQso(Qso("K1ABC", 1));
  EXPECT_TRUE(server.Slots().Slots().empty());
  EXPECT_EQ(peer.sent, "");
  EXPECT_TRUE(server.Connected());
}

TEST_F(ServerFixture, UnconnectedSendersAreSilentOrSaySo) {
  server.SendSubOpCall("JA1ABC");
  server.SendSubOpMy("59913");
  EXPECT_EQ(view.chat, "");
  const std::string notConnected = J("QUELBRIX Sub OP Serverが接続されていません") + "\r\n";
  server.SendSubOpText("HI");
  EXPECT_EQ(view.chat, notConnected);
  server.SendSubOpQso(Qso("K1ABC", 1));
  EXPECT_EQ(view.chat, notConnected + notConnected);
}

TEST_F(ServerFixture, EntryBoxesAreMirroredCut) {
  ScriptedTcpPeer& peer = Connect();
  peer.sent.clear();
  server.SendSubOpCall(std::string(25, 'C'));
  server.SendSubOpMy(std::string(40, 'M'));
  server.SendSubOpUr("599");
  EXPECT_EQ(peer.sent, BuildSubOpText("CA", std::string(18, 'C')) + BuildSubOpText("MY", std::string(28, 'M')) +
                           BuildSubOpText("UR", "599"));
}

TEST_F(ServerFixture, FramingErrorsShowTheirTextAndCloseTheLink) {
  const std::string unknown = J("知らないコマンドを受信した");
  const std::pair<std::string, std::string> cases[] = {
      {"XX:0000", unknown},
      {"CA:0002A\0"s, unknown},
      {"TC:00a1", J("受信したデータサイズの数値が異常")},
      {"DC:0006AB0001", ""},
  };
  for (const auto& [bad, text] : cases) {
    ScriptedTcpPeer& peer = Connect();
    view.chat.clear();
    peer.Receive(BuildSubOpChat(false, "ok") + bad);
    EXPECT_TRUE(peer.closed) << bad;
    EXPECT_FALSE(server.Connected());
    EXPECT_EQ(view.chat.substr(0, 2), "ok");
    if (!text.empty()) EXPECT_EQ(view.chat.substr(2), text + "\r\n");
  }
}

TEST_F(ServerFixture, AFullSendQueueClosesTheLinkWithAMessage) {
  ScriptedTcpPeer& peer = Connect();
  peer.queued = static_cast<long long>(SubOpChannel::kSendLimit) - 100;
  peer.sent.clear();
  server.SendSubOpQso(Qso("K1ABC", 1));
  EXPECT_EQ(peer.sent, "");
  EXPECT_TRUE(peer.closed);
  EXPECT_FALSE(server.Connected());
  EXPECT_NE(view.chat.find(J("送信待ちのデータが多すぎる")), std::string::npos);
}

TEST_F(ServerFixture, ANewSubOperatorReplacesTheOldAndStartsWithAnEmptyBuffer) {
  ScriptedTcpPeer& first = Connect();
  first.Receive(BuildSubOpChat(false, "half").substr(0, 9));
  sockets.last().Connect();
  ScriptedTcpPeer& second = sockets.last().last();
  EXPECT_TRUE(first.closed);
  second.Receive(BuildSubOpChat(false, "whole"));
  EXPECT_EQ(view.chatLines.back(), std::make_pair("whole"s, false));
  EXPECT_TRUE(server.Connected());
  second.PeerClose();
  EXPECT_FALSE(server.Connected());
  EXPECT_NE(view.chat.find("Error:"), std::string::npos);
  EXPECT_EQ(server.ListeningPort(), 50001);  // listening goes on
}

TEST_F(ServerFixture, AListenThatFailsShowsTheErrorText) {
  server.ListenSubOpServer(50001);
  sockets.last().refuse = true;
  EXPECT_FALSE(server.ListenSubOpServer(50001));
  EXPECT_EQ(view.chat, "Error:address in use\r\n");
}

TEST_F(ServerFixture, TakingAndPurgingSlots) {
  ScriptedTcpPeer& peer = Connect();
  peer.Receive(BuildSubOpCallInfo(1, "JA1ABC") + BuildSubOpCallInfo(2, "JA2ABC"));
  clock.AdvanceMs(901 * 1000);
  peer.Receive(BuildSubOpCallInfo(3, "JA3ABC"));
  EXPECT_EQ(server.TakeCallSlot(1), "JA2ABC");
  server.PurgeOldCallSlots();
  ASSERT_EQ(server.Slots().Slots().size(), 1u);
  EXPECT_EQ(server.Slots().Caption(0), "JA3ABC");
}

}  // namespace
}  // namespace qbx

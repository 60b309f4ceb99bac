/*
 * Drives the main operator's server through a scripted listener, a recording view and a clock the
 * tests move by hand. Peer bytes are framed and executed into call slots, chat and replies, while
 * the time limits are judged when Tick runs, when bytes arrive or when another peer connects. Much
 * of it covers who may hold the single link: a live sub operator keeps it, and a silent or stalled
 * one loses it. The rest covers limits on what a peer can make the server do, such as frames per
 * turn, chat per second and bytes waiting to be sent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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

// The server is declared last since it is built from the other three members, which must exist
// before it and outlive it.
struct ServerFixture : ::testing::Test {
  ScriptedTcpListenerFactory sockets;
  RecordingSubOpServerView view;
  ManualClock clock{1700000000};
  SubOpServer server{sockets, view, clock};

  // Uses EXPECT_TRUE because the fatal ASSERT macros can be used only in functions returning void.
  // The greeting is already in the peer's sent string on return, so tests that compare later
  // output clear it first.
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
  // Byte-by-byte delivery makes the server assemble the frames across reads. Call 4 is added and
  // deleted again, call 5 is cut from 25 to 19 characters, and deleting the unknown id 99 changes
  // nothing and keeps the link.
  peer.ReceiveByteByByte(BuildSubOpCallInfo(4, "JA1ABC") + BuildSubOpCallInfo(5, std::string(25, 'X')) +
                         BuildSubOpChat(true, "QRX") + BuildSubOpChat(false, "") + BuildSubOpText("MI", "59913") +
                         BuildSubOpDeleteCall(4) + BuildSubOpDeleteCall(99));
  ASSERT_EQ(server.Slots().Slots().size(), 1u);
  EXPECT_EQ(server.Slots().Caption(0), std::string(19, 'X'));
  EXPECT_EQ(view.barCall, std::string(19, 'X'));
  EXPECT_EQ(view.barMyRst, "59913");
  // Entries 0 and 1 are the two lines that announced the connection, so the peer's own chat starts
  // at 2.
  EXPECT_EQ(view.chatLines[2], std::make_pair("QRX"s, true));
  EXPECT_EQ(view.chatLines[3], std::make_pair(""s, false));
  EXPECT_TRUE(server.Connected());
}

TEST_F(ServerFixture, RequestAllSendsTheLogInOrderAndNothingForAnEmptyLog) {
  ScriptedTcpPeer& peer = Connect();
  peer.sent.clear();
  peer.Receive(BuildSubOpRequestAll());
  // An empty log gets no reply at all, not even an end marker, so the sub operator cannot tell it
  // from a request that went unanswered.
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
  // The window goes away after the link is up. Incoming frames are then read and dropped, the log
  // request gets no answer, and the link stays open for when the window returns.
  view.windowOpen = false;
  peer.Receive(BuildSubOpCallInfo(1, "JA1ABC") + BuildSubOpRequestAll());
  server.SendSubOpQso(Qso("K1ABC", 1));
  EXPECT_TRUE(server.Slots().Slots().empty());
  EXPECT_EQ(peer.sent, "");
  EXPECT_TRUE(server.Connected());
}

TEST_F(ServerFixture, UnconnectedSendersAreSilentOrSaySo) {
  // Mirroring the entry boxes without a link says nothing, while a chat text or a QSO reports the
  // missing link, one line for each attempt.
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
  // The call is cut from 25 to 18 characters and the number from 40 to 28, unlike the 19 kept for
  // a call coming from the sub operator.
  EXPECT_EQ(peer.sent, BuildSubOpText("CA", std::string(18, 'C')) + BuildSubOpText("MY", std::string(28, 'M')) +
                           BuildSubOpText("UR", "599"));
}

TEST_F(ServerFixture, FramingErrorsShowTheirTextAndCloseTheLink) {
  // The second case is a well-formed CA frame, refused because the server sends that command and
  // does not accept it. The third has a letter in its length. The last has a letter in its id, and
  // its empty text means that just the closing is checked, not a message.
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
  // Leaves room for 100 bytes while a QSO frame needs 170. The frame is not sent in part: nothing
  // goes out and the link is closed.
  peer.queued = static_cast<long long>(SubOpChannel::kSendLimit) - 100;
  peer.sent.clear();
  server.SendSubOpQso(Qso("K1ABC", 1));
  EXPECT_EQ(peer.sent, "");
  EXPECT_TRUE(peer.closed);
  EXPECT_FALSE(server.Connected());
  EXPECT_NE(view.chat.find(J("送信待ちのデータが多すぎる")), std::string::npos);
}

TEST_F(ServerFixture, ASecondPeerIsRefusedWhileTheSubOperatorsLinkAnswers) {
  ScriptedTcpPeer& first = Connect();
  clock.AdvanceMs(kSubOpKeepAliveMs - 1);
  first.Receive(BuildSubOpChat(false, ""));  // the sub operator's keep-alive
  // Nearly two keep-alive periods have passed since the connect but less than one since the last
  // frame, so the link still counts as live when the second peer comes.
  clock.AdvanceMs(kSubOpKeepAliveMs - 1);
  view.chat.clear();
  sockets.last().Connect("198.51.100.9");
  ScriptedTcpPeer& second = sockets.last().last();
  EXPECT_TRUE(second.closed);
  EXPECT_EQ(second.sent, "") << "a refused peer learns nothing";
  EXPECT_FALSE(first.closed);
  EXPECT_EQ(view.chat, J("接続を拒否しました: 198.51.100.9 (a sub operator is connected)\r\n"));
  // Peers knocking fast are told once a second, with the count of the others.
  for (int i = 0; i < 5; ++i) sockets.last().Connect("198.51.100.10");
  EXPECT_EQ(view.chat, J("接続を拒否しました: 198.51.100.9 (a sub operator is connected)\r\n"));
  clock.AdvanceMs(1000);
  // The clock has now moved a full second past the last check, beyond the keep-alive limit. This
  // frame renews the link before the next peer comes; otherwise that peer would find it silent and
  // take its place.
  first.Receive(BuildSubOpChat(false, ""));
  sockets.last().Connect("198.51.100.11");
  EXPECT_EQ(view.chat, J("接続を拒否しました: 198.51.100.9 (a sub operator is connected)\r\n") +
                           J("接続を拒否しました: 198.51.100.11 (a sub operator is connected) 他5件\r\n"));
  for (const auto& peer : sockets.last().accepted) EXPECT_TRUE(peer.get() == &first || peer->closed);
  // The live link goes on as before.
  first.Receive(BuildSubOpChat(false, "still here"));
  EXPECT_EQ(view.chatLines.back(), std::make_pair("still here"s, false));
  first.sent.clear();
  server.SendSubOpCall("JA1ABC");
  EXPECT_EQ(first.sent, BuildSubOpText("CA", "JA1ABC"));
}

// Peers that knock in a burst, each leaving before a whole frame, whatever way it leaves: the
// first is named and its end told as ever, the rest are told as refusals, once a second with the
// count of those between, so that the chat box keeps a few lines; a sub operator after them is
// named as soon as its first frame arrives, before that frame's text.
TEST(SubOpServerKnocks, PeersLeavingBeforeAFrameAreToldAsRefusalsOnceASecond) {
  // Each case gives one way of leaving, the line that closes the first peer's announcement, and
  // the reason shown in brackets for those after it.
  struct Case {
    const char* name;
    std::function<void(ScriptedTcpPeer&)> leave;
    std::string end;  // the first peer's end line
    std::string why;  // the refusal's reason
  };
  const std::string garbage = J("知らないコマンドを受信した");
  const Case cases[] = {
      {"peer close", [](ScriptedTcpPeer& p) { p.PeerClose(); }, "Error:The remote host closed the connection",
       "The remote host closed the connection"},
      {"garbage", [](ScriptedTcpPeer& p) { p.Receive("GET / HTTP/1.0\r\n\r\n"); }, garbage, garbage},
      {"break", [](ScriptedTcpPeer& p) { p.Break(); }, "Error:reset", "reset"},
  };
  constexpr int kPeers = 600;  // one each 10 ms: six seconds
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedTcpListenerFactory sockets;
    RecordingSubOpServerView view;
    ManualClock clock{1700000000};
    SubOpServer server{sockets, view, clock};
    server.Init();
    ASSERT_TRUE(server.ListenSubOpServer(50001));
    for (int i = 0; i < kPeers; ++i) {
      sockets.last().Connect("198.51.100.9");
      c.leave(sockets.last().last());
      ASSERT_TRUE(sockets.last().last().closed);
      clock.AdvanceMs(10);
    }
    std::vector<std::string> lines;
    // Cuts the chat text at its line ends. The step of 2 skips the carriage return and line feed,
    // and text without an ending is not counted.
    for (std::size_t at = 0, end; (end = view.chat.find("\r\n", at)) != std::string::npos; at = end + 2)
      lines.push_back(view.chat.substr(at, end - at));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], J("Sub OPに接続しました"));
    EXPECT_EQ(lines[1], J("接続元: 198.51.100.9"));
    EXPECT_EQ(lines[2], c.end);
    // Three lines belong to the first peer. The knocks span six seconds at one refusal line a
    // second, so seven more is the ceiling.
    EXPECT_LE(lines.size(), 3u + 7u) << view.chat;
    // Every knock is accounted for but those since the last line.
    const std::string refused = J("接続を拒否しました: 198.51.100.9 (") + c.why + ")";
    const std::string others = J(" 他");
    // Starts at 1 for the first peer, which has its own lines. Each refusal line then counts
    // itself plus the number after the marker, where stoll stops at the first non-digit; a line
    // naming 99 others adds 100.
    std::int64_t told = 1;
    for (std::size_t i = 3; i < lines.size(); ++i) {
      ASSERT_EQ(lines[i].substr(0, refused.size()), refused) << lines[i];
      const std::size_t at = lines[i].find(others, refused.size());
      told += 1 + (at == std::string::npos ? 0 : std::stoll(lines[i].substr(at + others.size())));
    }
    // At one knock every 10 ms, up to a second's worth can still be waiting for the next line,
    // hence the allowance of 100.
    EXPECT_GT(told, kPeers - 100);
    EXPECT_LE(told, kPeers);

    view.chatLines.clear();
    sockets.last().Connect("192.0.2.7");
    // The peer holds the link from the moment it connects, although its name is not shown until
    // its first frame.
    EXPECT_TRUE(server.Connected());
    sockets.last().last().Receive(BuildSubOpChat(false, "QRV"));
    ASSERT_EQ(view.chatLines.size(), 3u);
    EXPECT_EQ(view.chatLines[0].first, J("Sub OPに接続しました\r\n"));
    EXPECT_EQ(view.chatLines[1].first, J("接続元: 192.0.2.7\r\n"));
    EXPECT_EQ(view.chatLines[2].first, "QRV");
  }
}

// After knocking peers, a peer that holds the link without a word is named a second after it
// came: the place it takes is seen.
TEST_F(ServerFixture, AfterKnockingPeersASilentLinkIsNamedAtTheTickASecondOn) {
  // A peer that leaves without sending a frame puts the server in the state where the next one is
  // not named at once.
  Connect().PeerClose();
  view.chat.clear();
  sockets.last().Connect("198.51.100.9");
  ScriptedTcpPeer& silent = sockets.last().last();
  server.Tick();
  EXPECT_EQ(view.chat, "");
  // Stops one millisecond short of the second, so the next step lands exactly on the limit and
  // fixes the boundary.
  clock.AdvanceMs(999);
  server.Tick();
  EXPECT_EQ(view.chat, "");
  clock.AdvanceMs(1);
  server.Tick();
  EXPECT_EQ(view.chat, J("Sub OPに接続しました\r\n接続元: 198.51.100.9\r\n"));
  EXPECT_FALSE(silent.closed);
  // Named, its end is told as any link's.
  silent.PeerClose();
  EXPECT_EQ(view.chat, J("Sub OPに接続しました\r\n接続元: 198.51.100.9\r\n") +
                           "Error:The remote host closed the connection\r\n");
}

TEST_F(ServerFixture, ASilentLinkIsDroppedAndTheNextSubOperatorStartsWithAnEmptyBuffer) {
  // Dropped by the tick, or found silent when the next peer comes before the tick.
  for (const bool byTick : {true, false}) {
    SCOPED_TRACE(byTick ? "tick" : "next peer");
    ScriptedTcpPeer& quiet = Connect();
    // Nine of the frame's 13 bytes: the 7-byte head, the highlight digit and one letter. They must
    // not be joined to the next peer's data.
    if (!byTick) quiet.Receive(BuildSubOpChat(false, "half").substr(0, 9));
    clock.AdvanceMs(kSubOpKeepAliveMs - 1);
    server.Tick();
    if (byTick) ASSERT_FALSE(quiet.closed);
    clock.AdvanceMs(1);
    view.chat.clear();
    if (byTick) {
      server.Tick();
      EXPECT_TRUE(quiet.closed);
      EXPECT_FALSE(server.Connected());
      EXPECT_EQ(view.chat, J("Sub OPから応答がないため接続を切りました\r\n"));
    }
    // In the second pass no tick has run since the limit was reached, so the server has to notice
    // the silence here, close the old link and accept the new peer in one go.
    sockets.last().Connect("192.0.2.8");
    ScriptedTcpPeer& next = sockets.last().last();
    EXPECT_TRUE(quiet.closed);
    EXPECT_FALSE(next.closed);
    EXPECT_TRUE(server.Connected());
    next.Receive(BuildSubOpChat(false, "whole"));
    EXPECT_EQ(view.chatLines.back(), std::make_pair("whole"s, false));
    // Looked for after a whole frame, so it holds whether the peer was named on connecting or at
    // its first frame.
    EXPECT_NE(view.chat.find(J("接続元: 192.0.2.8")), std::string::npos);
    next.PeerClose();
    EXPECT_FALSE(server.Connected());
    EXPECT_EQ(server.ListeningPort(), 50001);  // listening goes on
  }
}

TEST_F(ServerFixture, AFrameBegunAndNeverFinishedEndsTheLinkAtTheReadTimeOut) {
  ScriptedTcpPeer& peer = Connect();
  // A head that announces 9999 bytes, then one byte every few seconds: the link is heard from,
  // but no frame ends.
  peer.Receive("TC:9999");
  // Two steps of half the time-out less one millisecond leave the frame open for two milliseconds
  // under the limit. The single bytes do not restart that time, so the 2 ms added after the loop
  // end the link.
  for (int i = 0; i < 2; ++i) {
    clock.AdvanceMs(kSubOpReadTimeoutMs / 2 - 1);
    peer.Receive("x");
    server.Tick();
    ASSERT_FALSE(peer.closed) << i;
  }
  clock.AdvanceMs(2);
  server.Tick();
  EXPECT_TRUE(peer.closed);
  EXPECT_NE(view.chat.find(J("受信途中のデータが届かないため接続を切りました")), std::string::npos);
  // Whole frames that keep coming keep a link open however long.
  ScriptedTcpPeer& busy = Connect();
  // Ten half time-outs pass, five times the limit in total, but each unfinished frame is completed
  // after half of it. The time runs per frame begun, not per link.
  for (int i = 0; i < 10; ++i) {
    busy.Receive(BuildSubOpText("MI", "599") + "MI:0004");
    clock.AdvanceMs(kSubOpReadTimeoutMs / 2);
    busy.Receive("599\0"s);
    server.Tick();
  }
  EXPECT_FALSE(busy.closed);
}

TEST_F(ServerFixture, OnlyAllowedPeersGetInAndTheServerListensOnItsAddress) {
  SubOpServerAccess access;
  access.listenAddress = "192.0.2.1";
  access.allowed = ParseSubOpAllowList("192.0.2.7, 192.0.2.9");
  // Set before listening, because the address is handed to the listener when the listen starts.
  server.SetAccess(access);
  server.Init();
  ASSERT_TRUE(server.ListenSubOpServer(50001));
  EXPECT_EQ(sockets.last().address, "192.0.2.1");
  sockets.last().Connect("203.0.113.5");
  EXPECT_TRUE(sockets.last().last().closed);
  EXPECT_FALSE(server.Connected());
  EXPECT_EQ(view.chat, J("接続を拒否しました: 203.0.113.5 (not an allowed address)\r\n"));
  // The refused peer did not take the link, so an address from the list still gets in on the same
  // listener.
  sockets.last().Connect("192.0.2.9");
  EXPECT_FALSE(sockets.last().last().closed);
  EXPECT_TRUE(server.Connected());
}

// Separators in a row, such as a semicolon and a blank, give no empty entry, and text made of
// separators alone gives an empty list.
TEST(SubOpAllowList, AddressesSeparatedByCommasSemicolonsOrBlanks) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"", {}},
      {" , ;", {}},
      {"192.0.2.7", {"192.0.2.7"}},
      {"192.0.2.7,192.0.2.8; 192.0.2.9\t10.0.0.1 ", {"192.0.2.7", "192.0.2.8", "192.0.2.9", "10.0.0.1"}},
  };
  for (const auto& [text, list] : cases) EXPECT_EQ(ParseSubOpAllowList(text), list) << text;
}

TEST_F(ServerFixture, AFloodIsHandedOnInBoundedBatchesOneTurnEach) {
  std::vector<std::function<void()>> turns;
  // Keeps the follow-up batches in turns instead of running them, so the test decides when a turn
  // happens and can look at the state between two of them.
  server.SetLater([&](std::function<void()> next) { turns.push_back(std::move(next)); });
  ScriptedTcpPeer& peer = Connect();
  std::string flood;
  const int frames = 400;
  for (int i = 0; i < frames; ++i) flood += BuildSubOpCallInfo(i, "K" + std::to_string(i));
  std::vector<int> perTurn;
  int changesBefore = view.slotChanges;
  peer.Receive(flood);
  // The first batch is handled inside Receive itself, so it is counted before the queued turns are
  // run.
  perTurn.push_back(view.slotChanges - changesBefore);
  while (!turns.empty()) {
    ASSERT_EQ(turns.size(), 1u) << "one batch arranged at a time";
    // Moved out and the list cleared before the call, because running a batch can put the next one
    // into turns.
    auto next = std::move(turns.front());
    turns.clear();
    changesBefore = view.slotChanges;
    next();
    perTurn.push_back(view.slotChanges - changesBefore);
  }
  int handled = 0;
  for (int n : perTurn) {
    EXPECT_LE(n, static_cast<int>(kSubOpFramesPerTurn));
    handled += n;
  }
  EXPECT_EQ(handled, frames);
  // The division rounds up, so a last batch that is not full still counts as a turn.
  EXPECT_EQ(perTurn.size(), (frames + kSubOpFramesPerTurn - 1) / kSubOpFramesPerTurn);
  EXPECT_EQ(view.barCall, "K399") << "in order, the last one last";
  EXPECT_EQ(server.Backlog(), 0u);
  // Bytes that arrive while a batch waits join the queue behind it.
  std::string more;
  // Forty frames must be more than one turn handles, or nothing would be left waiting for the END
  // frame to queue behind. Raising kSubOpFramesPerTurn to 40 or more would break this part.
  for (int i = 0; i < 40; ++i) more += BuildSubOpCallInfo(i, "JA" + std::to_string(i));
  peer.Receive(more);
  ASSERT_EQ(turns.size(), 1u);
  peer.Receive(BuildSubOpText("MI", "END"));
  EXPECT_NE(view.barMyRst, "END");
  while (!turns.empty()) {
    auto next = std::move(turns.front());
    turns.clear();
    next();
  }
  EXPECT_EQ(view.barMyRst, "END");
  // A link closed with a batch waiting: the batch runs into nothing.
  peer.Receive(flood);
  ASSERT_EQ(turns.size(), 1u);
  server.CloseSubOpServerLink();
  changesBefore = view.slotChanges;
  // The queued batch outlives the link it was arranged for, so it has to cope with a link that is
  // gone and change no slot.
  turns.front()();
  EXPECT_EQ(view.slotChanges, changesBefore);
}

TEST_F(ServerFixture, ChatIsCutPerFrameAndPerSecond) {
  ScriptedTcpPeer& peer = Connect();
  view.chatLines.clear();
  view.chat.clear();
  peer.Receive(BuildSubOpChat(false, std::string(9000, 'a')));
  ASSERT_EQ(view.chatLines.size(), 1u);
  EXPECT_EQ(view.chatLines[0].first, std::string(kSubOpChatFrameBytes, 'a'));
  // A double-byte character is never split by the cut.
  view.chat.clear();
  // Moves into a new second so that the long frame before does not use up this one's share.
  clock.AdvanceMs(1000);
  peer.Receive(BuildSubOpChat(false, std::string(kSubOpChatFrameBytes - 1, 'a') + J("あ")));
  EXPECT_EQ(view.chat, std::string(kSubOpChatFrameBytes - 1, 'a'));
  // Within one second no more than the second's share shows, and the cut is told once.
  clock.AdvanceMs(1000);
  view.chat.clear();
  view.chatLines.clear();
  // Fifty frames of 100 bytes offer 5000 bytes within one second of the clock, more than that
  // second's share.
  for (int i = 0; i < 50; ++i) peer.Receive(BuildSubOpChat(false, std::string(100, 'c')));
  const std::string told = J("(チャットが多すぎるため一部を表示しません)");
  std::size_t shown = 0;
  // Sums just the lines made of the letter c, leaving out the notice. The total must equal the
  // share exactly, so the frame that crosses the limit is shown in part and not dropped whole.
  for (const auto& [text, highlight] : view.chatLines)
    if (text.find_first_not_of('c') == std::string::npos) shown += text.size();
  EXPECT_EQ(shown, kSubOpChatBytesPerSecond);
  EXPECT_NE(view.chat.find(told), std::string::npos);
  // The first and last places found are the same, so the notice appears once however many frames
  // were cut.
  EXPECT_EQ(view.chat.find(told), view.chat.rfind(told));
  // The next second has its share again.
  clock.AdvanceMs(1000);
  view.chat.clear();
  peer.Receive(BuildSubOpChat(true, "QRX"));
  EXPECT_EQ(view.chat, "QRX");
}

TEST_F(ServerFixture, AListenThatFailsShowsTheErrorText) {
  // The first listen is there to create the listener, on which the refusal for the second one can
  // then be set.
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
  // The argument is a position counted from 0 and not a call id: position 1 holds the call sent
  // with id 2. The purge then removes JA1ABC, 901 seconds old, and keeps the one that has just
  // arrived.
  EXPECT_EQ(server.TakeCallSlot(1), "JA2ABC");
  server.PurgeOldCallSlots();
  ASSERT_EQ(server.Slots().Slots().size(), 1u);
  EXPECT_EQ(server.Slots().Caption(0), "JA3ABC");
}

}  // namespace
}  // namespace qbx

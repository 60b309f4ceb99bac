/*
 * Drives the sub operator's client end to end against scripted sockets and a recording view. Bytes
 * handed to a connection's Receive pass through framing and execution and show up as changes in
 * the view, while the senders are checked by the exact bytes collected in the connection's sent
 * string. Tests that need a link call Connect first, and those that look only at later traffic
 * clear sent, because connecting already puts a request for the log there.
 */
#include <gtest/gtest.h>

#include "fakes/RecordingSubOpViews.h"
#include "fakes/ScriptedTcpClient.h"
#include "net/SubOpCodec.h"
#include "net/SubOpQsoRecord.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

using namespace std::string_literals;

CQsoData Qso(const char* call, std::int64_t time, unsigned band = 4) {
  CQsoData q;
  q.SetCall(call);
  q.SetSent("599");
  q.SetRcvd("59913");
  q.SetBand(band);
  q.SetTime(time);
  q.SetOperator("OP1");
  return q;
}

// Encodes the record and wraps it in its QS frame, giving the same bytes the client expects off
// the wire.
std::string Qs(const CQsoData& q) { return BuildSubOpQso(EncodeSubOpQsoRecord(q)); }

// The client is declared last because it is built from sockets and view: members are constructed
// in declaration order and destroyed in reverse, so both outlive it.
struct ClientFixture : ::testing::Test {
  ScriptedTcpClientFactory sockets;
  RecordingSubOpClientView view;
  SubOpClient client{sockets, view};

  // A repeated call opens a fresh connection on the same client and view, so text and log entries
  // from an earlier link are still there unless the test clears them.
  ScriptedTcpConnection& Connect() {
    client.Init();
    client.ConnectSubOpClient("192.0.2.1", 50001);
    sockets.last().Accept();
    return sockets.last();
  }
};

TEST_F(ClientFixture, AConnectSaysSoAndAsksForTheWholeLog) {
  ScriptedTcpConnection& c = Connect();
  EXPECT_EQ(c.host, "192.0.2.1");
  EXPECT_EQ(c.port, 50001);
  EXPECT_TRUE(view.connected);
  EXPECT_EQ(view.received, "QUELBRIX Main OP connected");
  EXPECT_EQ(c.sent, "RD:0000");
}

TEST_F(ClientFixture, WhileConnectedAnEmptyChatFrameTellsTheMainTheLinkAnswers) {
  client.Tick(0);  // not connected: nothing
  ScriptedTcpConnection& c = Connect();
  c.sent.clear();
  const std::string ping = BuildSubOpChat(false, "");
  client.Tick(1000);
  EXPECT_EQ(c.sent, ping);
  // The first tick after connecting pings at 1000, and the interval counts from there: one
  // millisecond short of it sends nothing, the exact interval sends the second ping.
  client.Tick(1000 + kSubOpPingMs - 1);
  EXPECT_EQ(c.sent, ping);
  client.Tick(1000 + kSubOpPingMs);
  EXPECT_EQ(c.sent, ping + ping);
  EXPECT_EQ(view.received, "QUELBRIX Main OP connected") << "nothing shown at the sub";
  client.CloseSubOpClient();
  client.Tick(1000 + 3 * kSubOpPingMs);
  EXPECT_EQ(c.sent, ping + ping);
}

TEST_F(ClientFixture, AFailedConnectShowsTheErrorText) {
  client.ConnectSubOpClient("192.0.2.1", 50001);
  sockets.last().Refuse();
  EXPECT_EQ(view.received, "Error:refused\r\n");
  EXPECT_FALSE(client.Connected());
}

TEST_F(ClientFixture, ExecutorsMirrorTheEntryFormAndShowTexts) {
  ScriptedTcpConnection& c = Connect();
  view.callBox = "OLD";
  // Five frames arrive in one read. The call box goes from OLD to JA1ABC to empty, so the empty
  // result shows that the last frame ran too and that an empty text clears the box.
  c.Receive(BuildSubOpText("CA", "JA1ABC") + BuildSubOpText("MY", "59913") + BuildSubOpText("UR", "599") +
            BuildSubOpText("TS", "HELLO") + BuildSubOpText("CA", ""));
  EXPECT_EQ(view.callBox, "");
  EXPECT_EQ(view.rcvdBox, "59913");
  EXPECT_EQ(view.sentBox, "599");
  EXPECT_NE(view.received.find("HELLO"), std::string::npos);
}

TEST_F(ClientFixture, QsoFramesOfOneReadAreLoggedAsOneRunAndKnownQsosAreSkipped) {
  ScriptedTcpConnection& c = Connect();
  const CQsoData a = Qso("K1ABC", 1000), b = Qso("K2ABC", 1000), again = Qso("K1ABC", 1000, 5);
  c.Receive(Qs(a) + Qs(b));
  EXPECT_EQ(view.batches, (std::vector<std::size_t>{2}));
  // The log grows from 2 to 3: the first frame matches a logged QSO and is skipped, the second
  // differs by its band and is kept. One run per read makes two runs.
  c.Receive(Qs(a) + Qs(again));  // the same QSO again; the same call and time on another band
  ASSERT_EQ(view.log().size(), 3u);
  EXPECT_EQ(view.memory.runs, 2);
  EXPECT_EQ(view.log().back().GetBand(), 5);
}

TEST_F(ClientFixture, ADupeIsLoggedWithItsFlagAndTheWorkedBeforeLine) {
  ScriptedTcpConnection& c = Connect();
  // The times differ, so the second is a new QSO and not a repeat of the first. Both records are
  // built alike apart from the time, so the flag of 1 comes from the client's own dupe check.
  c.Receive(Qs(Qso("K1ABC", 1000)) + Qs(Qso("K1ABC", 2000)));
  ASSERT_EQ(view.log().size(), 2u);
  EXPECT_EQ(view.log().front().GetDupeFlag(), 0);
  EXPECT_EQ(view.log().back().GetDupeFlag(), 1);
  EXPECT_EQ(view.memory.status, (std::vector<std::string>{"OK! No QSO before.", "WORKED K1ABC"}));
}

TEST_F(ClientFixture, ABadRecordIsDroppedWithAMessageAndTheLinkStays) {
  ScriptedTcpConnection& c = Connect();
  std::string bad = Qs(Qso("K1ABC", 1000));
  // The 7-byte frame head plus offset 82 in the record reaches the two band digits. The length
  // stays the same, so framing still succeeds and just the record is refused.
  bad.replace(7 + 82, 2, "99");
  c.Receive(bad + Qs(Qso("K2ABC", 1000)));
  ASSERT_EQ(view.log().size(), 1u);
  EXPECT_STREQ(view.log().front().GetCall(), "K2ABC");
  EXPECT_NE(view.received.find(J("受信したQSOデータを捨てました")), std::string::npos);
  EXPECT_TRUE(client.Connected());
}

TEST_F(ClientFixture, FramingErrorsCloseTheLinkAfterWhatCameBefore) {
  // In turn: a request that the client sends but does not accept, a QSO one byte short of its 163,
  // a text without even its closing NUL, and an unknown command.
  for (const std::string& bad : {"RD:0000"s, "QS:0162"s + std::string(162, '0'), "CA:0000"s, "ZZ:0000"s}) {
    ScriptedTcpConnection& c = Connect();
    c.Receive(BuildSubOpText("TS", "before") + bad + BuildSubOpText("TS", "after"));
    EXPECT_TRUE(c.closed) << bad;
    EXPECT_FALSE(view.connected);
    EXPECT_NE(view.received.find("before"), std::string::npos);
    EXPECT_EQ(view.received.find("after"), std::string::npos);
    view.received.clear();
  }
}

TEST_F(ClientFixture, WithoutItsWindowFramesAreDropped) {
  ScriptedTcpConnection& c = Connect();
  view.windowOpen = false;
  c.Receive(Qs(Qso("K1ABC", 1000)) + BuildSubOpText("CA", "JA1ABC"));
  EXPECT_TRUE(view.log().empty());
  EXPECT_EQ(view.callBox, "");
}

TEST_F(ClientFixture, SendersAndTheirNotConnectedTexts) {
  client.SendSubOpRequestAll();
  client.SendSubOpChat("HI");
  EXPECT_EQ(view.received, J("QUELBRIX Sub OP Serverに接続されていません\r\nサーバが接続されていません\r\n"));
  view.received.clear();
  // A call sent while down still uses up its id and says why it failed.
  EXPECT_EQ(client.SendSubOpCallInfo("JA1ABC"), 0);
  EXPECT_EQ(view.received.substr(0, 6), "Error:");
  ScriptedTcpConnection& c = Connect();
  c.sent.clear();
  // The failed call above used up id 0, so the counter is reset to make the ids below start at 0
  // again.
  client.ResetCallCounter();
  client.SendSubOpCallInfo("JA1ABC");
  client.SendSubOpCallInfo("");
  client.SendSubOpCallInfoWithId(0, std::string(25, 'Y'));
  client.DeleteSelectedCalls({1});
  client.SendSubOpMyRst("599");
  client.SetChatHighlight(true);
  client.SendSubOpChat("QRX");
  // Ids run 0 and 1, and the explicit id 0 is sent as given with its 25 characters cut to 19. The
  // chat length 5 is the highlight digit, three letters and the NUL.
  EXPECT_EQ(c.sent, BuildSubOpCallInfo(0, "JA1ABC") + BuildSubOpCallInfo(1, "") +
                        BuildSubOpCallInfo(0, std::string(19, 'Y')) + "DC:0006000001" + "MI:0004599\0"s +
                        "TC:00051QRX\0"s);
}

TEST_F(ClientFixture, AReconnectStartsWithAnEmptyBuffer) {
  ScriptedTcpConnection& first = Connect();
  // Leaves 50 bytes of a 170-byte frame in the buffer. Were they kept over the reconnect, the next
  // link's first frame would be read as the rest of this one.
  first.Receive(Qs(Qso("K1ABC", 1000)).substr(0, 50));
  first.Break();
  EXPECT_FALSE(client.Connected());
  ScriptedTcpConnection& second = Connect();
  second.Receive(Qs(Qso("K2ABC", 1000)));
  ASSERT_EQ(view.log().size(), 1u);
  EXPECT_STREQ(view.log().front().GetCall(), "K2ABC");
}

}  // namespace
}  // namespace qbx

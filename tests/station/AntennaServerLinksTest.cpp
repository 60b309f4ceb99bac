// The antenna-switch server links on scripted sockets and a manual clock: connect, commands
// whole and in order through partial sends, replies as plain text, errors and closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "fakes/ScriptedTcpClient.h"
#include "platform/Clock.h"
#include "platform/WindowServices.h"
#include "station/AntennaServerLinks.h"

namespace qbx {
namespace {

// Drives AntennaServerLinks without a network: a test connects a link, sends commands and plays
// the server's part, then checks the bytes sent, the status texts and the skimmer calls.
// LinkFixture owns the sockets, clock, timers and recorders that the links refer to. Its Connect
// starts a link and accepts it, while tests of a refused link use the scripted connection
// themselves. Bytes left over from a short send wait in the link's queue until the manual timers
// are advanced, so time moves only when a test says so.
class RecordingSkimmer : public ISkimmerScanAntenna {
 public:
  void InitSkimmerScanAntenna(int session) override { inits.push_back(session); }
  std::vector<int> inits;
};

// A socket layer whose sockets take at most `perSend` bytes each time (a slow reader).
class SlowTcpClientFactory : public ITcpClientFactory {
 public:
  // The inner client gets the same events object, so replies and errors reach the links directly;
  // the wrapper changes nothing but the size of a send.
  std::unique_ptr<ITcpClient> CreateTcpClient(ITcpClientEvents& events) override {
    auto client = inner.CreateTcpClient(events);
    return std::make_unique<Slow>(std::move(client), *this);
  }
  ScriptedTcpClientFactory inner;
  std::size_t perSend = 3;

 private:
  class Slow : public ITcpClient {
   public:
    Slow(std::unique_ptr<ITcpClient> c, SlowTcpClientFactory& f) : c_(std::move(c)), f_(f) {}
    void Connect(const std::string& host, int port) override { c_->Connect(host, port); }
    // Returns what the inner socket took of the shortened piece, so the caller sees a partial send
    // and must keep the rest. perSend is read at each call, so a test can change it at any time.
    long long Send(std::string_view bytes) override { return c_->Send(bytes.substr(0, f_.perSend)); }
    void Close() override { c_->Close(); }

   private:
    std::unique_ptr<ITcpClient> c_;
    SlowTcpClientFactory& f_;
  };
};

struct LinkFixture {
  // The order of the members matters: links holds references to those above it and writes to
  // status, so it is built last and destroyed first.
  SlowTcpClientFactory sockets;
  ManualClock clock;
  ManualTimerService timers{clock};
  RecordingSkimmer skimmer;
  std::vector<std::string> status;
  AntennaServerLinks links{sockets, timers, skimmer, {[this](const std::string& s) { status.push_back(s); }}};

  // Practically no limit, so a command goes out in one send unless a test lowers perSend.
  LinkFixture() { sockets.perSend = 1000000; }
  ScriptedTcpConnection& Connect(int a) {
    links.ConnectAntSwSocket(a);
    // last() is the newest socket, so it has to be read right after the connect that made it.
    ScriptedTcpConnection& c = sockets.inner.last();
    c.Accept();
    return c;
  }
};

TEST(AntennaServerLinks, ConnectShowsTheLinkAndPutsTheScanAntennaOut) {
  LinkFixture t;
  t.links.SetServer(0, "192.0.2.7", 6000);
  ScriptedTcpConnection& c = t.Connect(0);
  EXPECT_EQ(c.host, "192.0.2.7");
  EXPECT_EQ(c.port, 6000);
  EXPECT_TRUE(t.links.Connected(0));
  EXPECT_EQ(t.status, std::vector<std::string>{"ANT SW 0 connected"});
  EXPECT_EQ(t.skimmer.inits, std::vector<int>{0});
}

TEST(AntennaServerLinks, CommandsGoOutWholeAndInOrderThroughPartialSends) {
  LinkFixture t;
  t.sockets.perSend = 3;
  ScriptedTcpConnection& c = t.Connect(2);
  const std::vector<std::string_view> commands = {antsw_cmd::kSetRts, antsw_cmd::kClrDtr, antsw_cmd::kSetAll,
                                                  antsw_cmd::kClrAll, antsw_cmd::kSetBreak};
  std::string expected;
  for (std::string_view cmd : commands) {
    t.links.SendAntSwCommand(2, cmd);
    expected += cmd;
  }
  const std::string typed(255, 'x');
  // This is the sixth command. With one piece of three bytes sent for each, 6 * 3 = 18 bytes are
  // out before any timer runs.
  t.links.SendAntSwCommand(2, typed + "\n");
  expected += typed + "\n";
  // Each command handed one piece on at once; no command replaced another.
  EXPECT_EQ(c.sent, expected.substr(0, 18));
  // The typed text alone is 256 bytes and needs at least 86 sends. The limit of 200 steps makes a
  // queue that never empties fail the test instead of hanging it.
  for (int i = 0; i < 200 && t.links.Pending(2) > 0; ++i) t.timers.Advance(kAntennaServerRetryMs);
  EXPECT_EQ(c.sent, expected);
  // The retry timer's id is the link's index, and the timer must stop once nothing is pending.
  EXPECT_FALSE(t.timers.IsRunning(2));
}

TEST(AntennaServerLinks, NotConnectedCommandsAreRefusedAndSendNothing) {
  LinkFixture t;
  t.links.ConnectAntSwSocket(1);
  ScriptedTcpConnection& c = t.sockets.inner.last();
  t.links.SendAntSwCommand(1, antsw_cmd::kSetRts);  // still connecting
  c.Refuse();
  // One text comes from the command sent too early and one from the refused connect, in that
  // order.
  ASSERT_EQ(t.status.size(), 2u);
  EXPECT_EQ(t.status[0], "ANT SW Server error");
  EXPECT_EQ(t.status[1], "Error:refused");
  EXPECT_FALSE(t.links.Connected(1));
  EXPECT_TRUE(c.closed);
  t.links.SendAntSwCommand(1, antsw_cmd::kSetRts);
  EXPECT_EQ(t.status.back(), "ANT SW Server error");
  // A refused command is dropped, not kept for a later connection.
  EXPECT_EQ(c.sent, "");
  EXPECT_TRUE(t.skimmer.inits.empty());
  // Indexes outside 0-9 are refused the same way.
  t.links.SendAntSwCommand(10, antsw_cmd::kSetRts);
  t.links.SendAntSwCommand(-1, antsw_cmd::kSetRts);
  EXPECT_EQ(t.status.back(), "ANT SW Server error");
}

TEST(AntennaServerLinks, TheServerEndingOrBreakingTheLinkShowsAnErrorAndDropsTheQueue) {
  for (bool orderly : {true, false}) {
    LinkFixture t;
    // Two bytes at a time leave part of the command queued when the link ends, so the checks for
    // an empty queue and a stopped timer have something to prove.
    t.sockets.perSend = 2;
    ScriptedTcpConnection& c = t.Connect(0);
    t.links.SendAntSwCommand(0, antsw_cmd::kSetBreak);
    if (orderly) {
      c.PeerClose();
    } else {
      c.Break();
    }
    // rfind from position 0 tests only the prefix, as the rest of the text may differ between the
    // two endings.
    EXPECT_EQ(t.status.back().rfind("Error:", 0), 0u) << t.status.back();
    EXPECT_FALSE(t.links.Connected(0));
    EXPECT_EQ(t.links.Pending(0), 0u);
    EXPECT_FALSE(t.timers.IsRunning(0));
  }
}

TEST(AntennaServerLinks, ErrorTextsAreCutTo64Bytes) {
  LinkFixture t;
  t.links.ConnectAntSwSocket(0);
  t.sockets.inner.last().events->OnTcpConnectFailed(TcpFailure::kHostNotFound, std::string(200, 'e'));
  ASSERT_EQ(t.status.size(), 1u);
  // The limit covers the prefix too: 6 bytes of "Error:" and 58 of the message make 64.
  EXPECT_EQ(t.status[0], "Error:" + std::string(58, 'e'));
}

TEST(AntennaServerLinks, LinksAreIndependentAndCloseAlone) {
  LinkFixture t;
  t.links.SetServer(0, "192.0.2.1", 7000);
  t.links.SetServer(3, "192.0.2.3", 7003);
  ScriptedTcpConnection& c0 = t.Connect(0);
  ScriptedTcpConnection& c3 = t.Connect(3);
  EXPECT_EQ(c3.host, "192.0.2.3");
  t.links.SendAntSwCommand(0, antsw_cmd::kSetRts);
  t.links.SendAntSwCommand(3, antsw_cmd::kClrRts);
  EXPECT_EQ(c0.sent, "SETRTS\n");
  EXPECT_EQ(c3.sent, "CLRRTS\n");
  t.links.CloseAntSwSocket(0);
  EXPECT_TRUE(c0.closed);
  EXPECT_FALSE(t.links.Connected(0));
  EXPECT_TRUE(t.links.Connected(3));
  // A new connect closes the old socket first.
  t.links.ConnectAntSwSocket(3);
  EXPECT_TRUE(c3.closed);
  // The new socket has not been accepted yet, so the link counts as not connected.
  EXPECT_FALSE(t.links.Connected(3));
}

TEST(AntennaServerLinks, RepliesShowAsPlainTextInTheStatusBox) {
  LinkFixture t;
  ScriptedTcpConnection& c = t.Connect(0);
  c.Receive("OK\r\n");
  EXPECT_EQ(t.status.back(), "OK");
  // Each reply replaces the text before it: "ON" is shown next, not "RTS ON". Blanks at the end
  // are cut like line ends.
  c.Receive("RTS ");
  EXPECT_EQ(t.status.back(), "RTS");
  c.Receive("ON");
  EXPECT_EQ(t.status.back(), "ON");
  c.Receive("\r\n");  // nothing to read: the box keeps its text
  EXPECT_EQ(t.status.back(), "ON");
}

TEST(AntennaServerLinks, ReplyTextHasNoControlBytesAndKeepsToTheBox) {
  std::string noisy;
  // Every third byte is a letter and the others are control codes 0 to 31, NUL among them. The
  // text starts with A, 1, 2, A, which becomes "A  A" when each control byte turns into a space.
  for (int i = 0; i < 4095; ++i) noisy.push_back(i % 3 == 0 ? 'A' : static_cast<char>(i % 32));
  const std::string text = AntennaServerReplyText(noisy);
  EXPECT_LE(text.size(), kAntennaServerReplyBytes);
  EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x20; }));
  EXPECT_EQ(text.substr(0, 4), "A  A");
  // The length 7 is given because a plain literal would end at the NUL.
  EXPECT_EQ(AntennaServerReplyText(std::string("OK\0junk", 7)), "OK junk");
  EXPECT_EQ(AntennaServerReplyText(""), "");
  // A cut never splits a double-byte character: 254 letters and one two-byte character.
  const std::string kanji = std::string(254, 'a') + "\x88\x9f";
  // The input is 256 bytes. The last character is dropped whole, so its lead byte does not stay
  // behind as byte 255.
  EXPECT_EQ(AntennaServerReplyText(kanji), std::string(254, 'a'));
}

}  // namespace
}  // namespace qbx

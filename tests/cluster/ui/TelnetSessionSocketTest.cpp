// The telnet session over real loopback sockets: the Qt client against the fake cluster node.
#include <gtest/gtest.h>

#include <QTimer>

#include "cluster/TelnetSession.h"
#include "platform/ui/ModuleNet.h"
#include "support/EventLoopWait.h"
#include "support/FakeClusterServer.h"

namespace qbx {
namespace {

using test::FakeClusterServer;
using test::PumpUntil;

// Runs TelnetSession on real loopback connections and records what it reports. Lines, Hooks and
// Caption collect the finished lines, the messages and the window caption, while Fixture joins
// them to a session and a fake node. Client and node share the test's event loop, so nothing moves
// between them until PumpUntil or PumpFor runs it. The tests therefore start an action, pump until
// a condition holds, and then compare the records.
struct Lines : ITelnetLineSink {
  // The view is copied into a string here, so the records do not depend on the session's buffer.
  // Keying by session number keeps parallel sessions apart.
  void TakeTelnetLine(std::string_view line, int session) override { taken[session].emplace_back(line); }
  std::map<int, std::vector<std::string>> taken;
};

struct Hooks : ITelnetSessionHooks {
  void ShowTelnetMessage(const std::string& text) override { messages.push_back(text); }
  std::vector<std::string> messages;
};

struct Caption : ITelnetWindowPart {
  void SetTelnetCaption(const std::string& c) override { caption = c; }
  // Output changes are ignored because the tests read the text from the session itself.
  void TelnetOutputChanged(std::string_view, std::size_t) override {}
  std::string caption;
};

const std::string kSpot = "DX de QQ1ABC: 14025.0 QQ9ZZ  CW 599  1234Z";

struct Fixture {
  ModuleTcpClientFactory sockets;
  Lines lines;
  Hooks hooks;
  Caption window;
  FakeClusterServer server;
  // Declared last because it refers to the factory and the sinks above; it is thus destroyed
  // before them.
  TelnetSession session{0, sockets, lines, hooks};
  Fixture() {
    session.SetWindowOpen(true);
    session.AttachWindow(&window);
  }
  bool Connect() {
    session.ConnectTelnet("127.0.0.1", std::to_string(server.port()), "QQ1NODE");
    // Both ends are awaited: the client may report a connection before the node has accepted it,
    // and the tests go on to use the node's client.
    return PumpUntil([&] { return session.connected() && server.clientCount() == 1; });
  }
};

TEST(TelnetSessionSocketTest, ConnectOutcomes) {
  {
    SCOPED_TRACE("success");
    Fixture f;
    ASSERT_TRUE(f.server.listening());
    ASSERT_TRUE(f.Connect());
    EXPECT_EQ(f.session.output().text(), "Connecting to 127.0.0.1:" + std::to_string(f.server.port()) + "\r\n");
    EXPECT_EQ(f.window.caption, "Main QQ1NODE");
  }
  {
    SCOPED_TRACE("a closed port");
    Fixture f;
    int closedPort = 0;
    {
      // Listens just long enough to obtain a port number. It is destroyed at the end of this
      // block, so the connect below meets a port where this node no longer listens.
      FakeClusterServer gone;
      closedPort = gone.port();
    }
    f.session.ConnectTelnet("127.0.0.1", std::to_string(closedPort), "N");
    ASSERT_TRUE(PumpUntil([&] { return !f.session.connecting(); }));
    // A refused connection is reported through the hook, whereas the unknown name in the next case
    // goes to the output text and raises no message.
    EXPECT_EQ(f.hooks.messages, std::vector<std::string>{"Unable To Connect"});
    EXPECT_FALSE(f.session.connected());
    EXPECT_EQ(f.window.caption, "Main Telnet main");
  }
  {
    SCOPED_TRACE("a name that is not found");
    Fixture f;
    // The .invalid domain is reserved and never resolves. The lookup can be slow, so the wait
    // below is given a larger limit.
    f.session.ConnectTelnet("no-such-host.invalid", "23", "N");
    ASSERT_TRUE(PumpUntil([&] { return !f.session.connecting(); }, 30));
    EXPECT_EQ(f.session.output().text(), "\nError\n");
    EXPECT_TRUE(f.hooks.messages.empty());
    EXPECT_FALSE(f.session.connected());
  }
}

TEST(TelnetSessionSocketTest, ChunkedLinesSendEndOfStreamAndReset) {
  Fixture f;
  ASSERT_TRUE(f.Connect());
  // Ends in a bare CR; its LF is sent at the start of the following text.
  const std::string two = kSpot + "\r\n" + "DX de QQ1AB: 7005.0 QQ8YY CW 1230Z\r";
  // The first three sizes add up to two.size(), as 10 + 20 + (size - 30), so the third chunk ends
  // on the CR and the last begins with the LF. The pair must count as one line end, giving three
  // lines and no empty one.
  f.server.Play(two + "\nDX de QQ1AB: 7006.0 QQ7XX CW 1231Z\r\n", {10, 20, two.size() - 30, 1000}, 50);
  ASSERT_TRUE(PumpUntil([&] { return f.lines.taken[0].size() == 3; }));
  EXPECT_EQ(f.lines.taken[0][0], kSpot);
  EXPECT_EQ(f.lines.taken[0][2], "DX de QQ1AB: 7006.0 QQ7XX CW 1231Z");

  // The result is the number of characters sent, 5 with the CR and LF.
  EXPECT_EQ(f.session.SendTelnetText("BYE\r\n"), 5);
  ASSERT_TRUE(PumpUntil([&] { return f.server.client().received == "BYE\r\n"; }));
  EXPECT_FALSE(f.session.connected());
  EXPECT_EQ(f.window.caption, "Main Telnet main");

  // After BYE the session counts as disconnected but still reads, so this late spot becomes the
  // fourth line.
  f.server.Send(kSpot + "\r\n");
  f.server.Close();
  ASSERT_TRUE(PumpUntil([&] { return f.lines.taken[0].size() == 4; }));
  // Gives the end of the stream time to be handled; checking at once could pass before a "Read
  // Fail" had been written.
  test::PumpFor(50);
  EXPECT_EQ(f.session.output().text().find("Read Fail"), std::string::npos);
  f.session.CloseTelnetSession(true);

  Fixture g;
  ASSERT_TRUE(g.Connect());
  // Qt Network reads a reset as the end of the stream: the session stays as it is, and the
  // next connect on it works.
  g.server.Send(kSpot + "\r\n");
  ASSERT_TRUE(PumpUntil([&] { return g.lines.taken[0].size() == 1; }));
  g.server.Reset();
  test::PumpFor(50);
  EXPECT_TRUE(g.session.connected());
  g.session.ConnectTelnet("127.0.0.1", std::to_string(g.server.port()), "QQ1NODE");
  // connected() was already true before this call, so the node's count reaching 2 is what proves a
  // new connection.
  EXPECT_TRUE(PumpUntil([&] { return g.session.connected() && g.server.clientCount() == 2; }));
}

TEST(TelnetSessionSocketTest, CloseWhileTheNodeKeepsSendingReturnsAtOnce) {
  Fixture f;
  ASSERT_TRUE(f.Connect());
  QTimer flood;
  QObject::connect(&flood, &QTimer::timeout, [&] { f.server.Send(std::string(4000, 'x') + "\r\n"); });
  flood.start(1);
  // Each send is 4002 bytes, so passing 10000 takes part of a third one and the flood is well
  // under way.
  ASSERT_TRUE(PumpUntil([&] { return f.session.output().text().size() > 10000; }));
  f.session.CloseTelnetSession(true);
  // Checked without pumping in between, so the close must take effect within the call itself.
  EXPECT_FALSE(f.session.hasConnection());
  EXPECT_TRUE(PumpUntil([&] { return f.server.client().peerClosed; }));
  flood.stop();
}

// All sessions share one factory, one line sink and one hooks object, so a mix-up between them
// would show in the records.
TEST(TelnetSessionSocketTest, TenSessionsToTenNodesStayApart) {
  ModuleTcpClientFactory sockets;
  Lines lines;
  Hooks hooks;
  std::vector<std::unique_ptr<FakeClusterServer>> servers;
  std::vector<std::unique_ptr<TelnetSession>> sessions;
  for (int n = 0; n < kTelnetSessionCount; ++n) {
    servers.push_back(std::make_unique<FakeClusterServer>());
    sessions.push_back(std::make_unique<TelnetSession>(n, sockets, lines, hooks));
    sessions[n]->SetWindowOpen(true);
    sessions[n]->ConnectTelnet("127.0.0.1", std::to_string(servers[n]->port()), "N");
  }
  ASSERT_TRUE(PumpUntil([&] {
    for (int n = 0; n < kTelnetSessionCount; ++n)
      if (!sessions[n]->connected() || servers[n]->clientCount() != 1) return false;
    return true;
  }));
  // The session and the sequence number are both in the text, so a lost, repeated, reordered or
  // misdirected line fails the comparison.
  auto line = [](int n, int i) {
    return "DX de S" + std::to_string(n) + ": 14000.0 QQ" + std::to_string(i) + "X CW 599 seq " + std::to_string(i);
  };
  auto play = [&](int from, int to) {
    for (int n = 0; n < kTelnetSessionCount; ++n) {
      std::string bytes;
      for (int i = from; i < to; ++i) bytes += line(n, i) + "\r\n";
      // Session 3 takes part in the first round alone. The chunk sizes cut through lines: the
      // first line is 37 bytes with its line end, and the first chunks end at bytes 7 and 71.
      if (n != 3 || from == 0) servers[n]->Play(bytes, {7, 64, 13, 200}, 1);
    }
  };
  play(0, 50);
  ASSERT_TRUE(PumpUntil([&] {
    for (int n = 0; n < kTelnetSessionCount; ++n)
      if (lines.taken[n].size() != 50) return false;
    return true;
  }));
  // Closed halfway to show that the other sessions go on receiving undisturbed.
  sessions[3]->CloseTelnetSession(true);
  play(50, 100);
  ASSERT_TRUE(PumpUntil([&] {
    for (int n = 0; n < kTelnetSessionCount; ++n)
      if (n != 3 && lines.taken[n].size() != 100) return false;
    return true;
  }));
  for (int n = 0; n < kTelnetSessionCount; ++n) {
    SCOPED_TRACE(n);
    for (std::size_t i = 0; i < lines.taken[n].size(); ++i) ASSERT_EQ(lines.taken[n][i], line(n, static_cast<int>(i)));
    // Looks for the next session's lines in this output, with session 9 wrapping round to 0. The
    // 10 has to match kTelnetSessionCount.
    EXPECT_EQ(sessions[n]->output().text().find("DX de S" + std::to_string((n + 1) % 10) + ":"), std::string::npos);
  }
  EXPECT_EQ(lines.taken[3].size(), 50u);
}

}  // namespace
}  // namespace qbx

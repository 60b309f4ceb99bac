/*
 * Drives telnet sessions over scripted connections: a test asks for a connection, then plays the
 * far end by accepting, refusing, sending bytes, closing or breaking it. Received bytes are
 * filtered in chunks, added to the session's output, shown in the attached window and handed to
 * the line sink as whole lines, while messages, beeps and port closings go to the hooks. Recording
 * versions of sink, hooks and window keep what they were given for comparison. Intake runs only
 * while the session's window is marked open, so the tests set that before they expect lines.
 */
#include "cluster/TelnetSession.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "cluster/TelnetSessionTable.h"
#include "fakes/ScriptedTcpClient.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

// Each line is copied into a std::string, since a string_view does not own its bytes. Lines of all
// sessions share one list in order of arrival, and Of() picks out those of one session without
// changing their order.
struct RecordingLines : ITelnetLineSink {
  void TakeTelnetLine(std::string_view line, int session) override { lines.emplace_back(session, line); }
  std::vector<std::pair<int, std::string>> lines;
  std::vector<std::string> Of(int session) const {
    std::vector<std::string> out;
    for (const auto& [s, l] : lines)
      if (s == session) out.push_back(l);
    return out;
  }
};

// Both closing hooks write to the same list, so a comparison also checks that the antenna link is
// closed before the skimmer port.
struct RecordingHooks : ITelnetSessionHooks {
  void ShowTelnetMessage(const std::string& text) override { messages.push_back(text); }
  void TelnetBeep() override { ++beeps; }
  void CloseAntennaLink(int session) override { closed.push_back("antenna " + std::to_string(session)); }
  void CloseSkimmerPort(int session) override { closed.push_back("skimmer " + std::to_string(session)); }
  std::vector<std::string> messages;
  std::vector<std::string> closed;
  int beeps = 0;
};

// shown collects only the appended pieces and ignores trimming, so it holds what arrived since
// this window was attached and can differ from the session's output().text().
struct RecordingWindow : ITelnetWindowPart {
  void SetTelnetCaption(const std::string& c) override { caption = c; }
  void TelnetOutputChanged(std::string_view appended, std::size_t trimmed) override {
    (void)trimmed;
    shown += appended;
    ++changes;
  }
  std::string caption;
  std::string shown;
  int changes = 0;
};

const std::string kSpot = "DX de QQ1ABC: 14025.0 QQ9ZZ  CW 599  1234Z";

// The session is declared last because it is built from the members above it; it is also destroyed
// first, while they still exist.
struct Fixture {
  ScriptedTcpClientFactory sockets;
  RecordingLines lines;
  RecordingHooks hooks;
  RecordingWindow window;
  TelnetSession session;
  explicit Fixture(int index = 0) : session(index, sockets, lines, hooks) {
    session.SetWindowOpen(true);
    session.AttachWindow(&window);
  }
  // Accept() has to follow ConnectTelnet, which only starts the attempt. The returned connection
  // stays usable after later connects, which lets tests send late bytes on an old one.
  ScriptedTcpConnection& Connect(const std::string& node = "QQ1NODE") {
    session.ConnectTelnet("127.0.0.1", "7300", node);
    ScriptedTcpConnection& c = sockets.last();
    c.Accept();
    return c;
  }
};

TEST(TelnetSessionTest, ConnectOutcomes) {
  {
    SCOPED_TRACE("a digit host that is no address starts nothing");
    Fixture f;
    // A host that begins with a digit is taken as an address, so this one fails before any
    // connection object is made.
    f.session.ConnectTelnet("1.2.3x", "23", "N");
    EXPECT_TRUE(f.sockets.connections.empty());
    EXPECT_EQ(f.session.output().text(), "invalid host ip given");
    EXPECT_FALSE(f.session.connected());
    EXPECT_EQ(f.window.caption, "Main Telnet main");
  }
  {
    SCOPED_TRACE("name not found");
    Fixture f(4);
    f.session.ConnectTelnet("no-such-host.invalid", "23", "N");
    EXPECT_EQ(f.sockets.last().host, "no-such-host.invalid");
    EXPECT_TRUE(f.session.connecting());
    // A failed name lookup is told in the output text only, whereas a refused connection below
    // goes to the message hook.
    f.sockets.last().Refuse(TcpFailure::kHostNotFound);
    EXPECT_EQ(f.session.output().text(), "\nError\n");
    EXPECT_TRUE(f.hooks.messages.empty());
    EXPECT_FALSE(f.session.connected());
    EXPECT_FALSE(f.session.connecting());
    EXPECT_EQ(f.window.caption, "Sub4 Telnet Sub4");
    EXPECT_TRUE(f.sockets.last().closed);
  }
  {
    SCOPED_TRACE("refused");
    Fixture f;
    f.session.ConnectTelnet("127.0.0.1", "1", "N");
    f.sockets.last().Refuse();
    EXPECT_EQ(f.hooks.messages, std::vector<std::string>{"Unable To Connect"});
    EXPECT_FALSE(f.session.connected());
    EXPECT_EQ(f.window.caption, "Main Telnet main");
  }
  {
    SCOPED_TRACE("the network module refused: its reason is told");
    Fixture f;
    f.session.ConnectTelnet("127.0.0.1", "7300", "N");
    f.sockets.last().Refuse(TcpFailure::kModuleRefused, J("quelbrix_net.so が見つかりません"));
    EXPECT_EQ(f.hooks.messages, std::vector<std::string>{"Unable To Connect\n" + J("quelbrix_net.so が見つかりません")});
    EXPECT_FALSE(f.session.connected());
  }
  {
    SCOPED_TRACE("success, and nothing changes while the attempt runs");
    Fixture f;
    // The caption and the "Connecting to" text are checked after Accept(), since both belong to a
    // connection that has succeeded.
    f.session.ConnectTelnet("127.0.0.1", "7300", "QQ1NODE");
    EXPECT_FALSE(f.session.connected());
    EXPECT_EQ(f.sockets.last().port, 7300);
    f.sockets.last().Accept();
    EXPECT_TRUE(f.session.connected());
    EXPECT_EQ(f.session.output().text(), "Connecting to 127.0.0.1:7300\r\n");
    EXPECT_EQ(f.window.caption, "Main QQ1NODE");
  }
}

TEST(TelnetSessionTest, ReceivedLinesReachIntakeOnceInOrder) {
  Fixture f(2);
  ScriptedTcpConnection& c = f.Connect();
  const std::string bytes = kSpot + "\r\n";
  c.Receive(bytes.substr(0, 10));
  c.Receive(bytes.substr(10, 20));
  EXPECT_TRUE(f.lines.lines.empty());
  c.Receive(bytes.substr(30));
  // The length limits from both sides: 32 bytes are shown but not handed on, and 300 bytes are
  // handed on cut to 255. The window still gets both lines in full.
  c.Receive(std::string(32, 'z') + "\r\n" + std::string(300, 'y') + "\r\n");
  EXPECT_EQ(f.lines.Of(2), (std::vector<std::string>{kSpot, std::string(255, 'y')}));
  EXPECT_NE(f.session.output().text().find(std::string(32, 'z') + "\r\n"), std::string::npos);
  // The "Connecting to" text is missing here: it goes into output() without passing through the
  // window's appended text.
  EXPECT_EQ(f.window.shown, bytes + std::string(32, 'z') + "\r\n" + std::string(300, 'y') + "\r\n");
}

TEST(TelnetSessionTest, BytesAreFilteredInChunksOf64) {
  Fixture f;
  ScriptedTcpConnection& c = f.Connect();
  // A BS at the start of the second chunk never reaches the first chunk's text.
  c.Receive(std::string(64, 'a') + "\x08" "b\x07");
  // Filtered as one piece, the BS would have removed the last a and left 63 of them.
  EXPECT_EQ(f.session.output().text(), "Connecting to 127.0.0.1:7300\r\n" + std::string(64, 'a') + "b");
  EXPECT_EQ(f.hooks.beeps, 1);
  f.session.SetBeepMode(0);
  c.Receive("\x07");
  EXPECT_EQ(f.hooks.beeps, 1);
}

TEST(TelnetSessionTest, ByeAndQuitLogOffButKeepTheConnection) {
  // Only the upper-case words with CR LF log off. The session then counts as not connected and the
  // caption goes back, but the socket stays open and its lines still reach intake.
  for (const std::string text : {"BYE\r\n", "QUIT\r\n", "bye\r\n", "BYE", "QUIT"}) {
    SCOPED_TRACE(text);
    Fixture f;
    ScriptedTcpConnection& c = f.Connect();
    EXPECT_EQ(f.session.SendTelnetText(text), static_cast<long long>(text.size()));
    EXPECT_EQ(c.sent, text);
    const bool logsOff = text == "BYE\r\n" || text == "QUIT\r\n";
    EXPECT_EQ(f.session.connected(), !logsOff);
    EXPECT_EQ(f.window.caption, logsOff ? "Main Telnet main" : "Main QQ1NODE");
    EXPECT_FALSE(c.closed);
    c.Receive(kSpot + "\r\n");
    EXPECT_EQ(f.lines.lines.size(), 1u);
  }
}

TEST(TelnetSessionTest, EndOfStreamReadErrorAndClose) {
  Fixture f;
  ScriptedTcpConnection& c = f.Connect();
  c.Receive(kSpot + "\r\n" + kSpot + "1\r\n");
  c.PeerClose();
  EXPECT_EQ(f.lines.lines.size(), 2u);
  EXPECT_TRUE(f.session.connected());
  EXPECT_EQ(f.window.caption, "Main QQ1NODE");
  EXPECT_EQ(f.session.output().text().find("Read Fail"), std::string::npos);

  // The text is longer than 32 bytes, so it would be handed on if a line end followed. The next
  // connection starts with CR LF to prove that the close dropped it: the count goes from 2 to 3,
  // not to 4.
  c.Receive("partial line never handed on.......");
  f.session.CloseTelnetSession(true);
  EXPECT_TRUE(c.closed);
  EXPECT_FALSE(f.session.connected());
  EXPECT_FALSE(f.session.hasConnection());
  EXPECT_EQ(f.hooks.closed, (std::vector<std::string>{"antenna 0", "skimmer 0"}));
  EXPECT_EQ(f.session.SendTelnetText("x\r\n"), -1);

  ScriptedTcpConnection& again = f.Connect();
  again.Receive("\r\n" + kSpot + "\r\n");
  EXPECT_EQ(f.lines.lines.size(), 3u);
  // A read error adds its text to the output but, like the end of the stream above, leaves the
  // session connected until it is closed.
  again.Break();
  EXPECT_TRUE(f.session.output().text().ends_with("\r\nRead Fail.........!\r\n"));
  EXPECT_TRUE(f.session.connected());
}

TEST(TelnetSessionTest, ConnectOnAConnectedSessionClosesItFirst) {
  Fixture f;
  ScriptedTcpConnection& first = f.Connect("ONE");
  f.session.ConnectTelnet("127.0.0.1", "7301", "TWO");
  EXPECT_TRUE(first.closed);
  first.Receive(kSpot + "\r\n");  // late bytes of the old connection go nowhere
  f.sockets.last().Accept();
  EXPECT_TRUE(f.lines.lines.empty());
  // The caption changes when the second attempt is accepted, and it takes the node name given with
  // that attempt.
  EXPECT_EQ(f.window.caption, "Main TWO");
  EXPECT_EQ(f.sockets.connections.size(), 2u);
}

TEST(TelnetSessionTest, ClosingFromInsideIntakeIsSafe) {
  ScriptedTcpClientFactory sockets;
  RecordingHooks hooks;
  struct Closing : ITelnetLineSink {
    TelnetSession* session = nullptr;
    int taken = 0;
    void TakeTelnetLine(std::string_view, int) override {
      ++taken;
      // The close happens while the session is still working through the received bytes, so the
      // session must stop there and not touch the old connection's remainder.
      session->CloseTelnetSession(true);
    }
  } lines;
  TelnetSession session(0, sockets, lines, hooks);
  lines.session = &session;
  session.SetWindowOpen(true);
  session.ConnectTelnet("127.0.0.1", "23", "N");
  sockets.last().Accept();
  // The first line with its CR LF is 44 bytes, so it completes within the first 64-byte chunk. The
  // second line, 64 x and a spot, ends two chunks later and would be taken if the rest were still
  // processed after the close.
  sockets.last().Receive(kSpot + "\r\n" + std::string(64, 'x') + kSpot + "\r\n");
  EXPECT_EQ(lines.taken, 1);
  EXPECT_TRUE(sockets.last().closed);

  // A reconnect from inside intake: the old connection's remaining bytes go nowhere.
  struct Reconnecting : ITelnetLineSink {
    TelnetSession* session = nullptr;
    std::vector<std::string> taken;
    void TakeTelnetLine(std::string_view line, int) override {
      taken.emplace_back(line);
      // Reconnects on the first line only; a line slipping through from the old connection would
      // be counted without starting another attempt.
      if (taken.size() == 1) session->ConnectTelnet("127.0.0.1", "24", "M");
    }
  } again;
  TelnetSession second(1, sockets, again, hooks);
  again.session = &second;
  second.SetWindowOpen(true);
  second.ConnectTelnet("127.0.0.1", "23", "N");
  sockets.last().Accept();
  sockets.last().Receive(kSpot + "\r\n" + std::string(64, 'x') + kSpot + "\r\n");
  EXPECT_EQ(again.taken.size(), 1u);
  EXPECT_EQ(sockets.last().port, 24);
}

TEST(TelnetSessionTest, TextIsDroppedWhileNoWindowIsOpen) {
  Fixture f;
  ScriptedTcpConnection& c = f.Connect();
  f.session.SetWindowOpen(false);
  c.Receive(kSpot + "\r\n");
  EXPECT_TRUE(f.lines.lines.empty());
  // A replacement window shows the same text.
  f.session.SetWindowOpen(true);
  f.session.DetachWindow(&f.window);
  RecordingWindow second;
  f.session.AttachWindow(&second);
  // Only this spot appears below, in the new window and in the output: what came while the window
  // was closed was dropped, not kept for later.
  c.Receive(kSpot + "\r\n");
  EXPECT_EQ(second.shown, kSpot + "\r\n");
  EXPECT_EQ(f.session.output().text(), "Connecting to 127.0.0.1:7300\r\n" + kSpot + "\r\n");
}

TEST(TelnetSessionTest, TenSessionsInRandomChunkingsKeepTheirOwnLines) {
  ScriptedTcpClientFactory sockets;
  RecordingLines lines;
  RecordingHooks hooks;
  std::vector<std::unique_ptr<TelnetSession>> sessions;
  std::array<std::string, kTelnetSessionCount> streams;
  std::array<std::size_t, kTelnetSessionCount> sentUpTo{};
  std::vector<ScriptedTcpConnection*> conns;
  for (int n = 0; n < kTelnetSessionCount; ++n) {
    sessions.push_back(std::make_unique<TelnetSession>(n, sockets, lines, hooks));
    sessions[n]->SetWindowOpen(true);
    sessions[n]->ConnectTelnet("127.0.0.1", std::to_string(7000 + n), "N");
    sockets.last().Accept();
    conns.push_back(&sockets.last());
    const char* ends[] = {"\r\n", "\n", "\r"};
    // The line ends rotate through CR LF, LF and CR, shifted by the session number. The shortest
    // line, for i = 0, has 36 bytes, so every line is above the 32-byte limit and must be handed
    // on.
    for (int i = 0; i < 2000; ++i) {
      streams[n] += "DX de S" + std::to_string(n) + ": 14000." + std::to_string(i) + " QQ" + std::to_string(i) +
                    "X  CW 599 seq " + std::to_string(i) + ends[(i + n) % 3];
    }
  }
  // A fixed seed repeats the same chunk sizes from run to run, so a failure can be reproduced.
  std::mt19937 random(96);
  bool left = true;
  while (left) {
    left = false;
    for (int n = 0; n < kTelnetSessionCount; ++n) {
      // Session 3 is closed once, after half its bytes, while the others go on. It no longer sets
      // left, so the loop ends when the other streams are used up.
      if (n == 3 && sentUpTo[n] > streams[n].size() / 2) {
        if (sessions[3]->hasConnection()) sessions[3]->CloseTelnetSession(true);
        continue;
      }
      const std::size_t size = std::uniform_int_distribution<std::size_t>(1, 300)(random);
      // sentUpTo can pass the end of the stream, because substr shortens the last piece but the
      // full size is added. Without this check the next substr would throw.
      if (sentUpTo[n] >= streams[n].size()) continue;
      conns[n]->Receive(streams[n].substr(sentUpTo[n], size));
      sentUpTo[n] += size;
      left = true;
    }
  }
  for (int n = 0; n < kTelnetSessionCount; ++n) {
    SCOPED_TRACE(n);
    const std::vector<std::string> got = lines.Of(n);
    // Session 3 has no fixed line count, as its cut depends on the chunk sizes, so it only has to
    // exceed 900. Half its bytes hold over 1000 lines, the early ones being shorter.
    const std::size_t expected = n == 3 ? got.size() : 2000u;
    ASSERT_EQ(got.size(), expected);
    if (n == 3) EXPECT_GT(got.size(), 900u);
    for (std::size_t i = 0; i < got.size(); ++i) {
      ASSERT_NE(got[i].find("DX de S" + std::to_string(n) + ":"), std::string::npos);
      // Line i has to carry number i, which rules out a lost, doubled or swapped line.
      ASSERT_TRUE(got[i].ends_with("seq " + std::to_string(i))) << got[i];
    }
    EXPECT_EQ(sessions[n]->output().text().find("DX de S" + std::to_string((n + 1) % 10) + ":"), std::string::npos);
  }
}

TEST(TelnetSessionTest, TableCountsConnectedSessionsAndClosesAll) {
  ScriptedTcpClientFactory sockets;
  RecordingLines lines;
  RecordingHooks hooks;
  TelnetSessionTable table(sockets, lines, hooks);
  table.session(3).SetWindowOpen(true);
  table.session(3).ConnectTelnet("127.0.0.1", "23", "N");
  EXPECT_EQ(table.ConnectedCount(), 0);  // still connecting
  sockets.last().Accept();
  // Session 5 never had its window opened and still counts as connected.
  table.session(5).ConnectTelnet("127.0.0.1", "23", "N");
  sockets.last().Accept();
  EXPECT_EQ(table.ConnectedCount(), 2);
  table.session(3).SendTelnetText("BYE\r\n");
  EXPECT_EQ(table.ConnectedCount(), 1);
  // Session 3 has logged off and is no longer counted, yet its socket is open; CloseAll has to
  // close that one too.
  table.CloseAll();
  EXPECT_EQ(table.ConnectedCount(), 0);
  for (const auto& c : sockets.connections) EXPECT_TRUE(c->closed);
}

TEST(TelnetSessionTest, EthernetCheckAsksTheInterfaces) {
  struct Listed : INetworkInterfaces {
    std::vector<NetworkInterfaceState> list;
    std::vector<NetworkInterfaceState> List() override { return list; }
  } interfaces;
  // A wireless interface alone gives 0, even with both flags set; adding a wired one gives 1.
  interfaces.list = {{"wlan0", NetworkInterfaceKind::kWireless, true, true}};
  EXPECT_EQ(IsEthernetConnected(interfaces), 0);
  interfaces.list.push_back({"eth0", NetworkInterfaceKind::kEthernet, true, true});
  EXPECT_EQ(IsEthernetConnected(interfaces), 1);
}

}  // namespace
}  // namespace qbx

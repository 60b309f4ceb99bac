// The antenna-switch server links over real sockets against a server on 127.0.0.1: connect,
// the command texts byte for byte, many commands at once in order, replies, a missing server
// and a server that ends the connection, and two links on two servers.
#include <QApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ModuleNet.h"
#include "platform/ui/QtTimerService.h"
#include "station/AntennaServerLinks.h"
#include "support/EventLoopWait.h"
#include "support/FakeClusterServer.h"

namespace qbx {
namespace {

using test::FakeClusterServer;
using test::PumpUntil;

// Runs AntennaServerLinks over real local sockets and compares the bytes a fake server receives
// and the status texts that come back. Each test connects a link, sends or provokes something,
// then pumps the event loop until the result shows or five seconds pass, because nothing arrives
// while the loop stands still. This class records which link numbers asked for the scan antenna to
// be set up, which is expected only after a successful connect.
class RecordingScan : public ISkimmerScanAntenna {
 public:
  void InitSkimmerScanAntenna(int session) override { inits.push_back(session); }
  std::vector<int> inits;
};

class AntennaServerLoopback : public ::testing::Test {
 protected:
  ModuleTcpClientFactory sockets;
  QtTimerService timers;
  RecordingScan scan;
  std::vector<std::string> status;
  // Declared last because it uses the members above and its callback writes to status; it is
  // therefore also destroyed first.
  AntennaServerLinks links{sockets, timers, scan, {[this](const std::string& s) { status.push_back(s); }}};

  bool Connect(int a, FakeClusterServer& server) {
    links.SetServer(a, "127.0.0.1", server.port());
    links.ConnectAntSwSocket(a);
    // Waits for both ends, as the client and the server learn of the connection at different
    // moments and the tests go on to use server.client().
    return PumpUntil([&] { return links.Connected(a) && server.clientCount() > 0; }, 5);
  }
};

TEST_F(AntennaServerLoopback, CommandsArriveByteForByteAndInOrder) {
  FakeClusterServer server;
  ASSERT_TRUE(server.listening());
  ASSERT_TRUE(Connect(0, server));
  EXPECT_EQ(status.back(), "ANT SW 0 connected");
  EXPECT_EQ(scan.inits, std::vector<int>{0});
  links.SendAntSwCommand(0, antsw_cmd::kSetRts);
  ASSERT_TRUE(PumpUntil([&] { return server.client().received == "SETRTS\n"; }, 5)) << server.client().received;
  links.SendAntSwCommand(0, antsw_cmd::kSetAll);
  const std::string typed = std::string(255, 'k') + "\n";
  links.SendAntSwCommand(0, typed);
  // The first SETRTS is from the single command above; kSetAll then adds three lines of its own.
  std::string expected = "SETRTS\nSETRTS\nSETDTR\nSETBREAK\n" + typed;
  for (int i = 0; i < 10; ++i) {
    const std::string cmd = "CMD" + std::to_string(i) + "\n";
    links.SendAntSwCommand(0, cmd);
    expected += cmd;
  }
  // Waiting for the length and not the text lets wrong bytes reach the comparison below, which
  // shows them, instead of ending in a timeout.
  ASSERT_TRUE(PumpUntil([&] { return server.client().received.size() >= expected.size(); }, 5));
  EXPECT_EQ(server.client().received, expected);
}

TEST_F(AntennaServerLoopback, RepliesShowInTheStatusBoxEvenWhenSplit) {
  FakeClusterServer server;
  ASSERT_TRUE(Connect(0, server));
  server.Send("OK\r\n");
  ASSERT_TRUE(PumpUntil([&] { return status.back() == "OK"; }, 5));
  // The reply arrives in pieces, and RTS and ON must appear as status entries of their own,
  // without the space or the line end.
  server.Play("RTS ON\r\n", {3}, 30);
  ASSERT_TRUE(PumpUntil([&] { return status.back() == "ON"; }, 5));
  EXPECT_NE(std::find(status.begin(), status.end(), "RTS"), status.end());
  std::string noise(4095, '\0');
  // Even places take the even codes from 0 to 30, among them NUL and LF, and odd places an A. None
  // of the control codes may reach the status box.
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = i % 2 ? 'A' : static_cast<char>(i % 32);
  server.Send(noise);
  ASSERT_TRUE(PumpUntil([&] { return !status.back().empty() && status.back()[0] == 'A'; }, 5));
  for (const std::string& s : status)
    for (char c : s) EXPECT_GE(static_cast<unsigned char>(c), 0x20);
}

TEST_F(AntennaServerLoopback, NoServerShowsTheErrorAndLaterCommandsAreRefused) {
  int freePort = 0;
  {
    // Borrows a port number from a server that is gone at the end of the block, so the connect
    // finds nobody listening.
    FakeClusterServer gone;
    freePort = gone.port();
  }
  links.SetServer(2, "127.0.0.1", freePort);
  links.ConnectAntSwSocket(2);
  ASSERT_TRUE(PumpUntil([&] { return !status.empty(); }, 5));
  EXPECT_EQ(status.back().rfind("Error:", 0), 0u) << status.back();
  EXPECT_LE(status.back().size(), kAntennaServerErrorBytes);
  EXPECT_FALSE(links.Connected(2));
  // A command on a link that is down is answered with a status text of its own and not with the
  // earlier connect error.
  links.SendAntSwCommand(2, antsw_cmd::kSetRts);
  EXPECT_EQ(status.back(), "ANT SW Server error");
  EXPECT_TRUE(scan.inits.empty());
}

TEST_F(AntennaServerLoopback, TheServerEndingTheLinkTakesItDown) {
  FakeClusterServer server;
  ASSERT_TRUE(Connect(0, server));
  server.Close();
  // The link learns of the close only through the event loop, so its state must be waited for.
  ASSERT_TRUE(PumpUntil([&] { return !links.Connected(0); }, 5));
  EXPECT_EQ(status.back().rfind("Error:", 0), 0u) << status.back();
}

TEST_F(AntennaServerLoopback, TwoLinksOnTwoServersAreIndependent) {
  FakeClusterServer first, second;
  ASSERT_TRUE(Connect(0, first));
  ASSERT_TRUE(Connect(3, second));
  links.SendAntSwCommand(0, antsw_cmd::kClrRts);
  links.SendAntSwCommand(3, antsw_cmd::kClrAll);
  ASSERT_TRUE(PumpUntil([&] { return first.client().received == "CLRRTS\n" && second.client().received == "CLRRTS\nCLRDTR\nCLRBREAK\n"; }, 5));
  // Closing link 0 must reach its own server while link 3 stays up.
  links.CloseAntSwSocket(0);
  ASSERT_TRUE(PumpUntil([&] { return first.client().peerClosed; }, 5));
  EXPECT_TRUE(links.Connected(3));
  EXPECT_EQ(scan.inits, (std::vector<int>{0, 3}));
}

}  // namespace
}  // namespace qbx

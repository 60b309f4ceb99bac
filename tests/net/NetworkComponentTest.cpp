/*
 * Drives the network component through scripted sockets, a manual clock and a temporary settings
 * file, so no real connection is opened. Attach hands over the two views and a function that reads
 * the entry boxes, InitSubOp then takes in the settings, and only after that do the tests listen
 * or connect. What the component sends is read from the scripted peer or client and compared with
 * frames built by the codec.
 */
#include <gtest/gtest.h>

#include "fakes/RecordingSubOpViews.h"
#include "fakes/ScriptedTcpClient.h"
#include "fakes/ScriptedTcpListener.h"
#include "net/NetworkComponent.h"
#include "net/SubOpCodec.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// network is constructed from the listeners, clients, clock and settings, so these must stay
// declared before it; they are then also destroyed after it.
struct NetworkFixture : ::testing::Test {
  TempFolder folder;
  IniStore ini{folder.File("quelbrix.ini")};
  ScriptedTcpListenerFactory listeners;
  ScriptedTcpClientFactory clients;
  ManualClock clock;
  NetworkComponent network{listeners, clients, clock, ini};
  RecordingSubOpServerView main;
  RecordingSubOpClientView sub;
  std::string boxes[3] = {"JA1ABC", "59913", "599"};

  // The function captures the fixture and indexes boxes by the enum value, so a send picks up the
  // text the box holds when it is asked.
  void Attach() {
    network.Attach(main, sub, [this](SubOpEntryBox b) { return boxes[static_cast<int>(b)]; });
  }
};

// Without stored values both ports are 50001 and the address is localhost. A second InitSubOp
// reads the settings again, and a stored address of 40 characters is cut to 35.
TEST_F(NetworkFixture, TheLinkModuleReadsItsSettings) {
  Attach();
  network.InitSubOp();
  EXPECT_EQ(network.ServerPort(), 50001);
  EXPECT_EQ(network.ClientPort(), 50001);
  EXPECT_EQ(network.ClientAddress(), "localhost");
  ini.WriteInt("SubOP", "ServerPort", 50100);
  ini.WriteInt("SubOP", "ClientPort", 50200);
  ini.WriteString("SubOP", "ClientIP", std::string(40, 'h'));
  network.InitSubOp();
  EXPECT_EQ(network.ServerPort(), 50100);
  EXPECT_EQ(network.ClientPort(), 50200);
  EXPECT_EQ(network.ClientAddress(), std::string(35, 'h'));
  network.ConnectSubOpClient();
  EXPECT_EQ(clients.last().port, 50200);
}

TEST_F(NetworkFixture, TheServersAddressAndAllowedPeersComeFromTheSettings) {
  ini.WriteString("SubOP", "ServerAddress", " 192.0.2.1 ");
  ini.WriteString("SubOP", "ServerAllow", "192.0.2.7;192.0.2.9");
  Attach();
  network.InitSubOp();
  EXPECT_EQ(network.ServerAddress(), "192.0.2.1");
  ASSERT_TRUE(network.ListenSubOpServer());
  EXPECT_EQ(listeners.last().address, "192.0.2.1");
  listeners.last().Connect("192.0.2.8");
  EXPECT_TRUE(listeners.last().last().closed);
  listeners.last().Connect("192.0.2.9");
  EXPECT_FALSE(listeners.last().last().closed);
  // The window's edits apply at the next listen and the next peer.
  network.SetServerAddress(" 192.0.2.2 ");
  network.SetServerAllow("");
  // The listener keeps the address it was opened with, so it is closed and opened again for the
  // new one to apply.
  network.Server()->CloseSubOpServerLink();
  ASSERT_TRUE(network.ListenSubOpServer());
  EXPECT_EQ(listeners.last().address, "192.0.2.2");
  listeners.last().Connect("203.0.113.1");
  EXPECT_FALSE(listeners.last().last().closed);
}

TEST_F(NetworkFixture, TheTickDropsASilentLinkAndKeepsTheSubsLinkAlive) {
  Attach();
  network.InitSubOp();
  ASSERT_TRUE(network.ListenSubOpServer());
  listeners.last().Connect();
  ScriptedTcpPeer& peer = listeners.last().last();
  network.ConnectSubOpClient();
  clients.last().Accept();
  // Bytes sent while connecting are dropped, so the last check sees only what the tick sent.
  clients.last().sent.clear();
  clock.AdvanceMs(kSubOpKeepAliveMs);
  network.Tick();
  EXPECT_TRUE(peer.closed);
  // One tick does both jobs: it closes the server's silent peer and sends an empty chat frame on
  // the client's link as a sign of life.
  EXPECT_EQ(clients.last().sent, BuildSubOpChat(false, ""));
}

TEST_F(NetworkFixture, TheViewsCallsReachTheServerAndTheContactOutput) {
  // Before the view's side is attached nothing happens.
  network.SendSubOpCall();
  network.SendSubOpQso(CQsoData());
  EXPECT_EQ(network.IsSubOpClientOpen(), 0);
  Attach();
  network.InitSubOp();
  ASSERT_TRUE(network.ListenSubOpServer());
  listeners.last().Connect();
  ScriptedTcpPeer& peer = listeners.last().last();
  peer.sent.clear();
  network.SendSubOpCall();
  network.SendSubOpMy();
  network.SendSubOpUr();
  EXPECT_EQ(peer.sent, BuildSubOpText("CA", "JA1ABC") + BuildSubOpText("MY", "59913") + BuildSubOpText("UR", "599"));
  int sent = 0;
  network.SetContactOutput([&](const CQsoData&) { ++sent; });
  network.SendContactInfo(CQsoData());
  EXPECT_EQ(sent, 1);
  // The client counts as open only while its window is: clearing windowOpen alone turns the answer
  // to 0.
  EXPECT_EQ(network.IsSubOpClientOpen(), 1);
  sub.windowOpen = false;
  EXPECT_EQ(network.IsSubOpClientOpen(), 0);
  network.CloseSubOpLinks();
  EXPECT_TRUE(peer.closed);
  EXPECT_EQ(network.Server()->ListeningPort(), 0);
}

}  // namespace
}  // namespace qbx

#include "platform/TcpCompanionWindows.h"

#include <gtest/gtest.h>

#include <string>

#include "fakes/ScriptedTcpClient.h"

namespace qbx {
namespace {

using namespace std::string_literals;

class TcpCompanionWindowsTest : public ::testing::Test {
 protected:
  ScriptedTcpClientFactory sockets;
  TcpCompanionWindows windows{sockets};
};

// Each text goes out with its NUL while the connection is up, to its own window only.
TEST_F(TcpCompanionWindowsTest, TextsGoOutWithTheirNulToTheirOwnWindow) {
  windows.SetEndpoint("RotatorQQQ", 0, "127.0.0.1", 4001);
  windows.SetEndpoint("RotatorQQQ", 1, "127.0.0.1", 4002);
  ASSERT_EQ(sockets.connections.size(), 2u);  // both connect at once
  ScriptedTcpConnection& first = *sockets.connections[0];
  ScriptedTcpConnection& second = *sockets.connections[1];
  EXPECT_EQ(first.port, 4001);
  EXPECT_EQ(second.port, 4002);
  EXPECT_FALSE(windows.Exists("RotatorQQQ", 0));  // not yet up
  first.Accept();
  EXPECT_TRUE(windows.Exists("RotatorQQQ", 0));
  EXPECT_FALSE(windows.Exists("RotatorQQQ", 1));
  EXPECT_FALSE(windows.Exists("QRZQuelbrix", 0));  // no endpoint: never there
  EXPECT_TRUE(windows.Send("RotatorQQQ", 0, "R:22"));
  EXPECT_TRUE(windows.Send("RotatorQQQ", 0, "D:107752"));
  EXPECT_FALSE(windows.Send("RotatorQQQ", 1, "C:"));
  EXPECT_FALSE(windows.Send("QRZQuelbrix", 0, "G:FN42"));
  EXPECT_EQ(first.sent, "R:22\0D:107752\0"s);
  EXPECT_EQ(second.sent, "");
  first.Receive("anything");  // nothing is read back
  EXPECT_TRUE(windows.Exists("RotatorQQQ", 0));
  EXPECT_EQ(sockets.connections.size(), 2u);  // no attempt while one is up or under way
}

// A connection that fails or ends is started again at the next use, once, and that use sends
// nothing; the text after it goes out on the new connection.
TEST_F(TcpCompanionWindowsTest, AFailedOrEndedConnectionIsStartedAgainAtTheNextUse) {
  struct Case {
    const char* what;
    void (*end)(ScriptedTcpConnection&);
  };
  const Case cases[] = {
      {"refused", [](ScriptedTcpConnection& c) { c.Refuse(); }},
      {"no such host", [](ScriptedTcpConnection& c) { c.Refuse(TcpFailure::kHostNotFound); }},
      {"peer closed", [](ScriptedTcpConnection& c) {
         c.Accept();
         c.PeerClose();
       }},
      {"broken", [](ScriptedTcpConnection& c) {
         c.Accept();
         c.Break();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedTcpClientFactory factory;
    TcpCompanionWindows w(factory);
    w.SetEndpoint("RotatorQQQ", 0, "localhost", 4001);
    c.end(factory.last());
    EXPECT_TRUE(factory.last().closed);
    EXPECT_FALSE(w.Send("RotatorQQQ", 0, "R:1"));
    ASSERT_EQ(factory.connections.size(), 2u);
    EXPECT_EQ(factory.last().host, "localhost");
    EXPECT_FALSE(w.Send("RotatorQQQ", 0, "R:2"));  // still under way: no third attempt
    EXPECT_EQ(factory.connections.size(), 2u);
    factory.last().Accept();
    EXPECT_TRUE(w.Send("RotatorQQQ", 0, "R:3"));
    EXPECT_EQ(factory.last().sent, "R:3\0"s);
    EXPECT_EQ(factory.connections[0]->sent, "");
  }
}

// An endpoint without a host or a usable port never connects; setting a new one replaces the
// connection.
TEST_F(TcpCompanionWindowsTest, UnusableEndpointsNeverConnectAndANewOneReplacesTheOld) {
  for (auto [host, port] : {std::pair{"127.0.0.1", 0}, {"127.0.0.1", -1}, {"127.0.0.1", 65536}, {"", 4001}}) {
    windows.SetEndpoint("RotatorQQQ", 0, host, port);
    EXPECT_FALSE(windows.Exists("RotatorQQQ", 0));
    EXPECT_FALSE(windows.Send("RotatorQQQ", 0, "C:"));
  }
  EXPECT_TRUE(sockets.connections.empty());
  windows.SetEndpoint("RotatorQQQ", 0, "127.0.0.1", 4001);
  sockets.last().Accept();
  windows.SetEndpoint("RotatorQQQ", 0, "127.0.0.1", 4005);
  EXPECT_TRUE(sockets.connections[0]->closed);
  EXPECT_EQ(sockets.last().port, 4005);
  EXPECT_FALSE(windows.Exists("RotatorQQQ", 0));
}

}  // namespace
}  // namespace qbx

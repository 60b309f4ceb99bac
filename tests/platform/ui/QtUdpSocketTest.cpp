// The UDP layer on Qt Network, on the loopback address: the bind's outcome (a dotted address,
// a host name, a port in use), datagrams whole from empty to large, a send to a listener, and
// no event after the socket is closed.
#include <QUdpSocket>
#include <gtest/gtest.h>

#include "platform/ui/net/QtUdpSocket.h"
#include "support/EventLoopWait.h"

namespace qbx {
namespace {

using test::PumpUntil;

struct Events : IUdpSocketEvents {
  int bound = 0;
  std::vector<std::string> datagrams;
  std::vector<std::string> errors;
  void OnUdpBound() override { ++bound; }
  void OnUdpDatagram(std::string_view bytes) override { datagrams.emplace_back(bytes); }
  void OnUdpError(const std::string& reason) override { errors.push_back(reason); }
};

// A port on 127.0.0.1 that was free a moment ago.
int FreePort() {
  QUdpSocket probe;
  if (!probe.bind(QHostAddress::LocalHost, 0)) return 0;
  return probe.localPort();
}

void SendFrom(QUdpSocket& sender, const std::string& bytes, int port) {
  sender.writeDatagram(bytes.data(), static_cast<qint64>(bytes.size()), QHostAddress::LocalHost,
                       static_cast<quint16>(port));
}

TEST(QtUdpSocketTest, BoundSocketReceivesDatagramsWhole) {
  Events events;
  QtUdpSocket socket(events);
  const int port = FreePort();
  ASSERT_NE(port, 0);
  socket.Bind("127.0.0.1", port);
  EXPECT_EQ(events.bound, 0);  // never from inside the call
  ASSERT_TRUE(PumpUntil([&] { return events.bound == 1 || !events.errors.empty(); }, 5));
  ASSERT_EQ(events.bound, 1) << (events.errors.empty() ? "" : events.errors[0]);

  QUdpSocket sender;
  const std::vector<std::string> sent = {"<call:5>K1ABC <eor>", "", std::string(5000, 'x'),
                                         std::string("a\0b", 3)};
  for (const std::string& bytes : sent) SendFrom(sender, bytes, port);
  ASSERT_TRUE(PumpUntil([&] { return events.datagrams.size() == sent.size(); }, 5));
  EXPECT_EQ(events.datagrams, sent);
  EXPECT_TRUE(events.errors.empty());

  // Closed: nothing more arrives.
  socket.Close();
  SendFrom(sender, "late", port);
  test::PumpFor(100);
  EXPECT_EQ(events.datagrams.size(), sent.size());
}

TEST(QtUdpSocketTest, HostNameBindsAndAPortInUseFails) {
  QUdpSocket taken;
  ASSERT_TRUE(taken.bind(QHostAddress::LocalHost, 0));
  Events inUse;
  QtUdpSocket second(inUse);
  second.Bind("127.0.0.1", taken.localPort());
  ASSERT_TRUE(PumpUntil([&] { return inUse.bound > 0 || !inUse.errors.empty(); }, 5));
  EXPECT_EQ(inUse.bound, 0);
  ASSERT_EQ(inUse.errors.size(), 1u);
  EXPECT_FALSE(inUse.errors[0].empty());

  Events named;
  QtUdpSocket byName(named);
  byName.Bind("localhost", FreePort());
  ASSERT_TRUE(PumpUntil([&] { return named.bound > 0 || !named.errors.empty(); }, 5));
  EXPECT_EQ(named.bound, 1);

  Events badPort;
  QtUdpSocket noPort(badPort);
  noPort.Bind("127.0.0.1", 70000);
  ASSERT_TRUE(PumpUntil([&] { return !badPort.errors.empty(); }, 5));
  EXPECT_EQ(badPort.bound, 0);
}

TEST(QtUdpSocketTest, SendToReachesAListener) {
  QUdpSocket listener;
  ASSERT_TRUE(listener.bind(QHostAddress::LocalHost, 0));
  Events events;
  QtUdpSocket socket(events);
  EXPECT_EQ(socket.SendTo("hello", 0x7F000001, listener.localPort()), 5);
  EXPECT_EQ(socket.SendTo("x", 0x7F000001, 70000), -1);
  ASSERT_TRUE(PumpUntil([&] { return listener.hasPendingDatagrams(); }, 5));
  QByteArray got(static_cast<int>(listener.pendingDatagramSize()), '\0');
  listener.readDatagram(got.data(), got.size());
  EXPECT_EQ(got.toStdString(), "hello");
}

}  // namespace
}  // namespace qbx

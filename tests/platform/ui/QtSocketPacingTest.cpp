// Every socket end of the Qt layer (a bound UDP socket, a TCP client, a connection the TCP
// listener accepted) against a plain Qt peer on 127.0.0.1, its messages one at a time and
// while the program is busy (support/SocketPacing.h).
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/net/QtTcpClient.h"
#include "platform/ui/net/QtTcpListener.h"
#include "platform/ui/net/QtUdpSocket.h"
#include "support/EventLoopWait.h"
#include "support/SocketPacing.h"

namespace qbx {
namespace {

using test::PumpUntil;

// The socket under test receives and a plain QUdpSocket sends. UDP has no connection, so the link
// is ready as soon as the bind is reported.
class UdpLink : public test::PacedLink, IUdpSocketEvents {
 public:
  UdpLink() {
    QUdpSocket probe;
    // Port 0 lets the system choose a free port. The probe must be closed before the socket under
    // test binds the same number. If the probe fails, bound_ stays false and Ready reports it.
    if (!probe.bind(QHostAddress::LocalHost, 0)) return;
    port_ = probe.localPort();
    probe.close();
    socket_.Bind("127.0.0.1", port_);
    // The outcome of Bind comes as an event, so the loop has to run until one of the two flags is
    // set.
    PumpUntil([&] { return bound_ || failed_; }, 5);
  }
  bool Ready() const override { return bound_; }
  void PeerSends(const std::string& bytes) override {
    peer_.writeDatagram(bytes.data(), static_cast<qint64>(bytes.size()), QHostAddress::LocalHost,
                        static_cast<quint16>(port_));
  }

 private:
  void OnUdpBound() override { bound_ = true; }
  void OnUdpDatagram(std::string_view bytes) override { Arrived(bytes); }
  void OnUdpError(const std::string&) override { failed_ = true; }

  int port_ = 0;
  bool bound_ = false;
  bool failed_ = false;
  QUdpSocket peer_;
  // Declared last, so the flags its events write are initialised before it and outlive it.
  QtUdpSocket socket_{*this};
};

// What both TCP ends report alike.
class TcpEvents : public test::PacedLink {
 public:
  bool Ready() const override { return peer_ != nullptr && up_; }
  void PeerSends(const std::string& bytes) override {
    peer_->write(bytes.data(), static_cast<qint64>(bytes.size()));
    peer_->flush();  // into the kernel now, not at the peer's next turn of the event loop
  }

 protected:
  // Not owned through this pointer: it is either a socket that belongs to the QTcpServer or a
  // member of the derived class.
  QTcpSocket* peer_ = nullptr;
  bool up_ = false;
  bool ended_ = false;
};

class TcpClientLink : public TcpEvents, ITcpClientEvents {
 public:
  TcpClientLink() {
    if (!server_.listen(QHostAddress::LocalHost, 0)) return;
    client_.Connect("127.0.0.1", server_.serverPort());
    // The two ends learn of the connection separately. Waiting for the client's event alone could
    // leave nextPendingConnection with nothing to return, and then Ready stays false.
    PumpUntil([&] { return (up_ && server_.hasPendingConnections()) || ended_; }, 5);
    peer_ = server_.nextPendingConnection();
  }

 private:
  void OnTcpConnected() override { up_ = true; }
  void OnTcpConnectFailed(TcpFailure, const std::string&) override { ended_ = true; }
  void OnTcpBytes(std::string_view bytes) override { Arrived(bytes); }
  void OnTcpPeerClosed() override { ended_ = true; }
  void OnTcpReadError(const std::string&) override { ended_ = true; }

  QTcpServer server_;
  QtTcpClient client_{*this};
};

// The roles are reversed here: the plain QTcpSocket connects, and the connection taken from the
// listener is the end under test.
class TcpAcceptedLink : public TcpEvents, ITcpListenerEvents, ITcpConnectionEvents {
 public:
  TcpAcceptedLink() {
    std::string reason;
    // Port 0 again means any free port; Port() below tells the peer which one it became.
    if (!listener_.Listen(0, reason)) return;
    peer_ = &client_;
    client_.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(listener_.Port()));
    PumpUntil([&] { return incoming_ && client_.state() == QAbstractSocket::ConnectedState; }, 5);
    // Accept is given this object as the receiver of the connection's events, so its bytes reach
    // Arrived. A null result leaves up_ false.
    connection_ = listener_.Accept(*this);
    up_ = connection_ != nullptr;
  }

 private:
  void OnTcpIncoming() override { incoming_ = true; }
  void OnTcpListenError(const std::string&) override { ended_ = true; }
  void OnTcpBytes(std::string_view bytes) override { Arrived(bytes); }
  void OnTcpPeerClosed() override { ended_ = true; }
  void OnTcpReadError(const std::string&) override { ended_ = true; }

  QTcpSocket client_;
  QtTcpListener listener_{*this};
  // Declared after the listener, so it is destroyed before it.
  std::unique_ptr<ITcpConnection> connection_;
  bool incoming_ = false;
};

// A name for the failure trace and a factory, so that a check can open a fresh link of that kind
// for itself.
struct End {
  const char* name;
  test::OpenPacedLink open;
};

const End kEnds[] = {
    {"UDP", [] { return std::unique_ptr<test::PacedLink>(std::make_unique<UdpLink>()); }},
    {"TCP client", [] { return std::unique_ptr<test::PacedLink>(std::make_unique<TcpClientLink>()); }},
    {"TCP accepted connection", [] { return std::unique_ptr<test::PacedLink>(std::make_unique<TcpAcceptedLink>()); }},
};

TEST(QtSocketPacingTest, MessagesOneAtATimeAllArrive) {
  for (const End& end : kEnds) {
    SCOPED_TRACE(end.name);
    test::CheckMessagesOneAtATime(end.open);
  }
}

TEST(QtSocketPacingTest, MessagesSentWhileTheProgramIsBusyAllArrive) {
  for (const End& end : kEnds) {
    SCOPED_TRACE(end.name);
    test::CheckMessagesWhileBusy(end.open);
  }
}

}  // namespace
}  // namespace qbx

/*
 * Runs one outgoing TCP connection at a time and lists the machine's network interfaces. Connect
 * drops any earlier socket, binds the signals and starts the lookup; after that the client reports
 * either a failed connect or a connection followed by bytes and one end. connected_ tells these
 * two phases apart, ended_ stops reports after the final one, and alive_ silences calls still
 * queued when the socket is closed.
 */
#include "platform/ui/net/QtTcpClient.h"

#include <QNetworkInterface>
#include <QTcpSocket>

#include "platform/ui/net/QtEndRelease.h"
#include "platform/ui/net/QtQueued.h"
#include "platform/ui/net/QtSocketStream.h"

namespace qbx {

QtTcpClient::QtTcpClient(ITcpClientEvents& events) : events_(events), alive_(std::make_shared<bool>(true)) {}

QtTcpClient::~QtTcpClient() { Close(); }

void QtTcpClient::Connect(const std::string& host, int port) {
  Close();
  // A new flag, not the old one reset: calls queued for the previous socket hold the old one and
  // stay silent.
  alive_ = std::make_shared<bool>(true);
  connected_ = false;
  ended_ = false;
  socket_ = new QTcpSocket();
  // Queued, so that no event arrives from inside a call on the client (an error may be raised
  // within connectToHost itself).
  qt_end::OnQueued(socket_, &QTcpSocket::connected, alive_, [this] { OnConnected(); });
  qt_end::OnQueued(socket_, &QTcpSocket::readyRead, alive_, [this] { OnReadyRead(); });
  qt_end::OnQueued(socket_, &QTcpSocket::errorOccurred, alive_, [this] { OnError(); });
  // Checked before the cast to 16 bits, which would turn 70000 into 4464 and connect to the wrong
  // port.
  if (port <= 0 || port > 65535) {
    // No such port: fail through the event loop like any refused connect.
    qt_end::PostQueued(socket_, alive_, [this] {
      if (ended_) return;
      ended_ = true;
      events_.OnTcpConnectFailed(TcpFailure::kConnectFailed, "invalid port");
    });
    return;
  }
  socket_->connectToHost(QString::fromLatin1(host.data(), static_cast<qsizetype>(host.size())),
                         static_cast<quint16>(port), QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);
}

void QtTcpClient::OnConnected() {
  if (ended_) return;
  connected_ = true;
  events_.OnTcpConnected();
}

void QtTcpClient::OnReadyRead() {
  if (ended_ || !connected_) return;
  qt_stream::DeliverArrived(*socket_, events_);
}

void QtTcpClient::OnError() {
  if (ended_) return;
  // Read now, because the byte handler run below may close the client and null socket_.
  const QAbstractSocket::SocketError error = socket_->error();
  const std::string reason = socket_->errorString().toStdString();
  if (!connected_) {
    // Set before the event: the handler may call Connect again, which clears ended_, and setting
    // it afterwards would mark the new attempt as over.
    ended_ = true;
    events_.OnTcpConnectFailed(error == QAbstractSocket::HostNotFoundError ? TcpFailure::kHostNotFound
                                                                           : TcpFailure::kConnectFailed,
                               reason);
    return;
  }
  // What arrived before the end is delivered first.
  const std::shared_ptr<bool> alive = alive_;
  OnReadyRead();
  // The local copy belongs to the old socket, so this also stops when the handler has already
  // reconnected.
  if (!*alive || ended_) return;
  ended_ = true;
  qt_stream::ReportEnd(error, reason, events_);
}

// connected_ stays true after an end or Close; Queue then still gives -1, as the socket is null or
// no longer connected.
long long QtTcpClient::Send(std::string_view bytes) {
  return connected_ ? qt_stream::Queue(socket_, bytes) : -1;
}

long long QtTcpClient::QueuedBytes() const { return qt_stream::QueuedBytes(socket_); }

void QtTcpClient::Close() {
  *alive_ = false;
  qt_end::DropSocket(socket_);
}

std::vector<NetworkInterfaceState> QtNetworkInterfaces::List() {
  std::vector<NetworkInterfaceState> out;
  for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
    NetworkInterfaceState s;
    s.name = i.name().toStdString();
    switch (i.type()) {
      case QNetworkInterface::Ethernet:
        s.kind = NetworkInterfaceKind::kEthernet;
        break;
      case QNetworkInterface::Wifi:
      case QNetworkInterface::Ieee80216:
        s.kind = NetworkInterfaceKind::kWireless;
        break;
      case QNetworkInterface::Loopback:
        s.kind = NetworkInterfaceKind::kLoopback;
        break;
      // Other types keep the kind the struct starts with.
      default:
        break;
    }
    s.up = i.flags().testFlag(QNetworkInterface::IsUp);
    s.running = i.flags().testFlag(QNetworkInterface::IsRunning);
    out.push_back(std::move(s));
  }
  return out;
}

}  // namespace qbx

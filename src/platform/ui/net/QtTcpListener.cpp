/*
 * Accepts TCP clients over IPv4 and carries their traffic. The listener announces a waiting
 * client, and Accept hands out a connection object with its own socket and alive flag, so closing
 * the listener leaves accepted connections running. Each connection delivers arrived bytes, then
 * reports one end, either an orderly close by the peer or a read error.
 */
#include "platform/ui/net/QtTcpListener.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/ui/net/QtEndRelease.h"
#include "platform/ui/net/QtQueued.h"
#include "platform/ui/net/QtSocketStream.h"

namespace qbx {

QtTcpConnection::QtTcpConnection(QTcpSocket* socket, ITcpConnectionEvents& events)
    : events_(events), socket_(socket), alive_(std::make_shared<bool>(true)) {
  // Takes the socket out of the server's children, or deleting the server would delete it too.
  socket_->setParent(nullptr);
  qt_end::OnQueued(socket_, &QTcpSocket::readyRead, alive_, [this] { OnReadyRead(); });
  qt_end::OnQueued(socket_, &QTcpSocket::errorOccurred, alive_, [this] { OnError(); });
  // Bytes that arrived before the connection was taken are delivered too.
  if (socket_->bytesAvailable() > 0) {
    qt_end::PostQueued(socket_, alive_, [this] { OnReadyRead(); });
  }
}

QtTcpConnection::~QtTcpConnection() { Close(); }

void QtTcpConnection::OnReadyRead() {
  if (ended_) return;
  qt_stream::DeliverArrived(*socket_, events_);
}

void QtTcpConnection::OnError() {
  if (ended_) return;
  // Error and text are saved before the last bytes are delivered, since that handler may close the
  // connection and null socket_.
  const QAbstractSocket::SocketError error = socket_->error();
  const std::string reason = socket_->errorString().toStdString();
  const std::shared_ptr<bool> alive = alive_;
  OnReadyRead();
  // The handler may have deleted this object; only the local flag copy can be read until it proves
  // otherwise.
  if (!*alive || ended_) return;
  ended_ = true;
  qt_stream::ReportEnd(error, reason, events_);
}

long long QtTcpConnection::Send(std::string_view bytes) {
  return ended_ ? -1 : qt_stream::Queue(socket_, bytes);
}

long long QtTcpConnection::QueuedBytes() const { return qt_stream::QueuedBytes(socket_); }

// An IPv4 peer seen in IPv6-mapped form is turned back into plain dotted form; other IPv6
// addresses stay as they are. Empty once closed.
std::string QtTcpConnection::PeerAddress() const {
  if (socket_ == nullptr) return {};
  QHostAddress address = socket_->peerAddress();
  bool ok = false;
  const quint32 v4 = address.toIPv4Address(&ok);
  if (ok) address = QHostAddress(v4);
  return address.toString().toStdString();
}

void QtTcpConnection::Close() {
  *alive_ = false;
  qt_end::DropSocket(socket_);
}

QtTcpListener::QtTcpListener(ITcpListenerEvents& events) : events_(events), alive_(std::make_shared<bool>(true)) {}

QtTcpListener::~QtTcpListener() { Close(); }

bool QtTcpListener::Listen(int port, std::string& reason) { return ListenOn({}, port, reason); }

bool QtTcpListener::ListenOn(const std::string& address, int port, std::string& reason) {
  Close();
  alive_ = std::make_shared<bool>(true);
  // Port 0 is let through: the system then picks a free port, which Port() reports.
  if (port < 0 || port > 65535) {
    reason = "invalid port";
    return false;
  }
  QHostAddress on(QHostAddress::AnyIPv4);
  // An IPv6 literal parses but is refused by the protocol check; an empty address keeps the
  // any-IPv4 default.
  if (!address.empty() && (!on.setAddress(QString::fromStdString(address)) ||
                           on.protocol() != QAbstractSocket::IPv4Protocol)) {
    reason = "invalid address " + address;
    return false;
  }
  server_ = new QTcpServer();
  // Up to five clients wait for Accept; Qt takes no more until one of them is fetched.
  server_->setMaxPendingConnections(5);
  if (!server_->listen(on, static_cast<quint16>(port))) {
    reason = server_->errorString().toStdString();
    Close();
    return false;
  }
  qt_end::OnQueued(server_, &QTcpServer::newConnection, alive_, [this] { events_.OnTcpIncoming(); });
  qt_end::OnQueued(server_, &QTcpServer::acceptError, alive_, [this] {
    // The text is copied before Close nulls server_, and closing comes before the event so that
    // the handler can listen again at once.
    const std::string why = server_->errorString().toStdString();
    Close();
    events_.OnTcpListenError(why);
  });
  return true;
}

int QtTcpListener::Port() const { return server_ != nullptr && server_->isListening() ? server_->serverPort() : 0; }

std::unique_ptr<ITcpConnection> QtTcpListener::Accept(ITcpConnectionEvents& events) {
  return qt_end::TakePending<QtTcpConnection>(server_, events);
}

void QtTcpListener::Close() {
  *alive_ = false;
  qt_end::DropServer(server_);
}

}  // namespace qbx

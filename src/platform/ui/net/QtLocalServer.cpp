/*
 * Serves local-socket clients: the server listens on a name or an inherited descriptor, announces
 * waiting clients, and Accept wraps the next one in a connection object that delivers its bytes
 * and its end. Signals reach the handlers through queued calls that first check a shared alive
 * flag, which closing sets to false. A handler may therefore close or delete its own object, and
 * code that goes on after a handler checks a local copy of the flag first.
 */
#include "platform/ui/net/QtLocalServer.h"

#include <QLocalServer>
#include <QLocalSocket>

#include "platform/ui/net/QtEndRelease.h"
#include "platform/ui/net/QtQueued.h"

namespace qbx {

QtLocalConnection::QtLocalConnection(QLocalSocket* socket, ILocalConnectionEvents& events)
    : events_(events), socket_(socket), alive_(std::make_shared<bool>(true)) {
  // A pending socket is a child of its server and would be deleted with it; without a parent it
  // outlives the server.
  socket_->setParent(nullptr);
  const std::shared_ptr<bool> alive = alive_;
  qt_end::OnQueued(socket_, &QLocalSocket::readyRead, alive, [this] { OnReadyRead(); });
  qt_end::OnQueued(socket_, &QLocalSocket::disconnected, alive, [this] { OnEnd(); });
  qt_end::OnQueued(socket_, &QLocalSocket::errorOccurred, alive, [this] { OnEnd(); });
  // What arrived before the connection was taken, and an end that came before, are delivered
  // too.
  const bool gone = socket_->state() != QLocalSocket::ConnectedState;
  if (socket_->bytesAvailable() > 0 || gone) {
    // Bytes go before the end, and the flag is checked again between them because the byte handler
    // may have deleted this connection.
    QMetaObject::invokeMethod(socket_, [this, alive, gone] {
      if (*alive) OnReadyRead();
      if (*alive && gone) OnEnd();
    }, Qt::QueuedConnection);
  }
}

QtLocalConnection::~QtLocalConnection() { Abort(); }

void QtLocalConnection::OnReadyRead() {
  // Not within itself: a handler that runs the event loop would get later bytes before it
  // is done with the earlier ones. The delivery under way takes them when the handler returns.
  if (ended_ || socket_ == nullptr || delivering_) return;
  delivering_ = true;
  const std::shared_ptr<bool> alive = alive_;
  for (;;) {
    const QByteArray bytes = socket_->readAll();
    if (bytes.isEmpty()) break;
    events_.OnLocalBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // No member may be touched here, so delivering_ stays set; a dropped connection delivers
    // nothing more.
    if (!*alive) return;  // closed, maybe deleted, by the handler
    if (ended_) break;
  }
  delivering_ = false;
}

// A lost peer can raise both errorOccurred and disconnected; ended_ lets only the first of them
// report.
void QtLocalConnection::OnEnd() {
  if (ended_) return;
  const std::shared_ptr<bool> alive = alive_;
  OnReadyRead();  // what arrived before the end comes first
  if (!*alive || ended_) return;
  ended_ = true;
  events_.OnLocalEnd();
}

// Returns the count the socket took, or -1 when not connected. The flush hands over what the
// system accepts now, without waiting.
long long QtLocalConnection::Write(std::string_view bytes) {
  if (ended_ || socket_ == nullptr || socket_->state() != QLocalSocket::ConnectedState) return -1;
  const qint64 taken = socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
  socket_->flush();
  return taken;
}

bool QtLocalConnection::Connected() const {
  return !ended_ && socket_ != nullptr && socket_->state() == QLocalSocket::ConnectedState;
}

void QtLocalConnection::Abort() {
  *alive_ = false;
  qt_end::DropSocket(socket_);
}

QtLocalServer::QtLocalServer(ILocalServerEvents& events) : events_(events), alive_(std::make_shared<bool>(true)) {}

QtLocalServer::~QtLocalServer() { Close(); }

// Each start gets a new flag instead of setting the old one back to true, which would revive calls
// still queued for the previous server. The access option has to be set before listen, since it
// applies when the socket is created.
QLocalServer& QtLocalServer::Fresh() {
  Close();
  alive_ = std::make_shared<bool>(true);
  server_ = new QLocalServer();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  return *server_;
}

void QtLocalServer::Watch() {
  qt_end::OnQueued(server_, &QLocalServer::newConnection, alive_, [this] { events_.OnLocalIncoming(); });
}

bool QtLocalServer::Listen(const std::string& name, std::string& reason) {
  const QString qname = QString::fromStdString(name);
  QLocalServer& server = Fresh();
  // On Unix a socket file left by a crashed process would make listen fail with the name in use.
  QLocalServer::removeServer(qname);
  if (!server.listen(qname)) {
    reason = server.errorString().toStdString();
    Close();
    return false;
  }
  Watch();
  return true;
}

// The descriptor must already be a listening socket; on failure the server is dropped and reason
// holds Qt's text.
bool QtLocalServer::Adopt(int descriptor, std::string& reason) {
  QLocalServer& server = Fresh();
  if (!server.listen(static_cast<qintptr>(descriptor))) {
    reason = server.errorString().toStdString();
    Close();
    return false;
  }
  Watch();
  // Clients that waited before the server took the descriptor are announced too.
  qt_end::PostQueued(server_, alive_, [this] {
    if (server_->hasPendingConnections()) events_.OnLocalIncoming();
  });
  return true;
}

std::string QtLocalServer::FullPath() const {
  return server_ != nullptr && server_->isListening() ? server_->fullServerName().toStdString() : std::string();
}

std::unique_ptr<ILocalConnection> QtLocalServer::Accept(ILocalConnectionEvents& events) {
  return qt_end::TakePending<QtLocalConnection>(server_, events);
}

void QtLocalServer::Close() {
  *alive_ = false;
  qt_end::DropServer(server_);
}

}  // namespace qbx

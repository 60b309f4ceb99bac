#include "platform/ui/net/QtUdpSocket.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QUdpSocket>

#include <vector>

#include "platform/TcpClient.h"
#include "platform/ui/net/QtEndRelease.h"
#include "platform/ui/net/QtQueued.h"

namespace qbx {

namespace {

// The receive buffer: the largest IPv4 datagram fits whole, so no datagram is cut.
constexpr qint64 kReceiveBuffer = 65536;

}  // namespace

QtUdpSocket::QtUdpSocket(IUdpSocketEvents& events) : events_(events), alive_(std::make_shared<bool>(true)) {}

QtUdpSocket::~QtUdpSocket() { Close(); }

QUdpSocket& QtUdpSocket::Socket() {
  if (socket_ == nullptr) {
    if (!*alive_) alive_ = std::make_shared<bool>(true);
    socket_ = new QUdpSocket();
    const std::shared_ptr<bool> alive = alive_;
    // Direct: a UDP socket announces what arrived once and waits until it is read; a queued
    // slot runs too late, and the socket then stays silent for every later datagram. The
    // signal comes only from the event loop's wake-up, never from inside a call on this class.
    QObject::connect(socket_, &QUdpSocket::readyRead, socket_, [this, alive] {
      if (*alive) OnReadyRead();
    }, Qt::DirectConnection);
  }
  return *socket_;
}

void QtUdpSocket::Bind(const std::string& host, int port) {
  Close();
  alive_ = std::make_shared<bool>(true);
  bound_ = false;
  ended_ = false;
  Socket();
  const std::shared_ptr<bool> alive = alive_;
  if (port <= 0 || port > 65535) {
    qt_end::PostQueued(socket_, alive, [this] { Fail("invalid port"); });
    return;
  }
  if (const std::optional<unsigned> dotted = ParseDottedIpv4(host)) {
    const unsigned ipv4 = *dotted;
    qt_end::PostQueued(socket_, alive, [this, ipv4, port] { BindAddress(ipv4, port); });
    return;
  }
  lookup_ = new QObject();
  QHostInfo::lookupHost(QString::fromLatin1(host.data(), static_cast<qsizetype>(host.size())), lookup_,
                        [this, alive, port](const QHostInfo& info) {
                          if (!*alive) return;
                          lookup_->deleteLater();
                          lookup_ = nullptr;
                          for (const QHostAddress& a : info.addresses()) {
                            if (a.protocol() == QAbstractSocket::IPv4Protocol) {
                              BindAddress(a.toIPv4Address(), port);
                              return;
                            }
                          }
                          Fail(info.error() != QHostInfo::NoError ? info.errorString().toStdString()
                                                                  : "no IPv4 address");
                        });
}

void QtUdpSocket::BindAddress(unsigned ipv4, int port) {
  if (ended_) return;
  // Exclusive: a port another program holds is an error, not a second listener beside it.
  if (!Socket().bind(QHostAddress(static_cast<quint32>(ipv4)), static_cast<quint16>(port),
                     QAbstractSocket::DontShareAddress)) {
    Fail(socket_->errorString().toStdString());
    return;
  }
  bound_ = true;
  // A socket error after the bind ends the receiving.
  qt_end::OnQueued(socket_, &QUdpSocket::errorOccurred, alive_, [this] {
    if (bound_) Fail(socket_->errorString().toStdString());
  });
  events_.OnUdpBound();
}

void QtUdpSocket::OnReadyRead() {
  if (ended_ || !bound_) {
    // A sending socket reads nothing: what arrives is thrown away.
    while (socket_ != nullptr && socket_->hasPendingDatagrams()) socket_->readDatagram(nullptr, 0);
    return;
  }
  std::vector<char> buffer(kReceiveBuffer);
  const std::shared_ptr<bool> alive = alive_;
  // Everything pending, also what arrives while a handler runs the event loop (a question box):
  // the socket says nothing more until it has been read empty.
  while (*alive && !ended_ && socket_->hasPendingDatagrams()) {
    const qint64 n = socket_->readDatagram(buffer.data(), kReceiveBuffer);
    if (n < 0) return;  // nothing after all (the error, if any, arrives on its own)
    events_.OnUdpDatagram(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
  }
}

void QtUdpSocket::Fail(const std::string& reason) {
  if (ended_) return;
  ended_ = true;
  events_.OnUdpError(reason);
}

long long QtUdpSocket::SendTo(std::string_view bytes, unsigned ipv4, int port) {
  if (port <= 0 || port > 65535 || ended_) return -1;
  return Socket().writeDatagram(bytes.data(), static_cast<qint64>(bytes.size()),
                                QHostAddress(static_cast<quint32>(ipv4)), static_cast<quint16>(port));
}

void QtUdpSocket::Close() {
  *alive_ = false;
  bound_ = false;
  if (lookup_ != nullptr) {
    lookup_->deleteLater();  // ends the lookup's callback
    lookup_ = nullptr;
  }
  qt_end::DropSocket(socket_);
}

}  // namespace qbx

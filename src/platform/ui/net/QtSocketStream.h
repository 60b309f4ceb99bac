// What every connected Qt TCP end does alike, the client's and an accepted connection's: hand
// what arrived to its events, tell an orderly end from a broken one, queue bytes. Letting go of
// the socket is QtEndRelease.h.
#pragma once

#include <QTcpSocket>
#include <string>
#include <string_view>

namespace qbx::qt_stream {

template <class Events>
void DeliverArrived(QTcpSocket& socket, Events& events) {
  const QByteArray bytes = socket.readAll();
  if (!bytes.isEmpty()) events.OnTcpBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

template <class Events>
void ReportEnd(QAbstractSocket::SocketError error, const std::string& reason, Events& events) {
  if (error == QAbstractSocket::RemoteHostClosedError)
    events.OnTcpPeerClosed();
  else
    events.OnTcpReadError(reason);
}

// The count queued, or -1 when the socket is not connected.
inline long long Queue(QTcpSocket* socket, std::string_view bytes) {
  if (socket == nullptr || socket->state() != QAbstractSocket::ConnectedState) return -1;
  return socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

inline long long QueuedBytes(const QTcpSocket* socket) { return socket != nullptr ? socket->bytesToWrite() : 0; }

}  // namespace qbx::qt_stream

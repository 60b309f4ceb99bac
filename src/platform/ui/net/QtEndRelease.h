// Letting go of a Qt socket or server without waiting, as every end of the network layer does:
// cut it off its handlers, end it and free it from the event loop (it may be let go from inside
// one of its own signals). And taking a waiting connection from a server.
#pragma once

#include <memory>

namespace qbx::qt_end {

// A socket: aborted.
template <class Socket>
void DropSocket(Socket*& socket) {
  if (socket == nullptr) return;
  socket->disconnect();
  socket->abort();
  socket->deleteLater();
  socket = nullptr;
}

// A server: closed (connections already taken stay).
template <class Server>
void DropServer(Server*& server) {
  if (server == nullptr) return;
  server->disconnect();
  server->close();
  server->deleteLater();
  server = nullptr;
}

// The next waiting connection of the server with its events bound; null when none waits.
template <class Connection, class Server, class Events>
std::unique_ptr<Connection> TakePending(Server* server, Events& events) {
  if (server == nullptr) return nullptr;
  auto* socket = server->nextPendingConnection();
  if (socket == nullptr) return nullptr;
  return std::make_unique<Connection>(socket, events);
}

}  // namespace qbx::qt_end

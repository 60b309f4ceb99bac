// A cluster node on 127.0.0.1 for tests: listens on a free port, records what each client
// sends and plays scripted byte streams in chosen chunk sizes with gaps between them (timers of
// the event loop, no sleeps); it can end a connection in order or reset it. Only for tests that
// link the Qt libraries; wait for outcomes with PumpUntil (support/EventLoopWait.h).
#pragma once

#include <sys/socket.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace qbx::test {

class FakeClusterServer {
 public:
  struct Client {
    QTcpSocket* socket = nullptr;
    std::string received;
    bool peerClosed = false;  // the program closed its end
  };

  FakeClusterServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
      while (QTcpSocket* s = server_.nextPendingConnection()) {
        auto client = std::make_shared<Client>();
        client->socket = s;
        QObject::connect(s, &QTcpSocket::readyRead, s, [client] {
          const QByteArray b = client->socket->readAll();
          client->received.append(b.constData(), static_cast<std::size_t>(b.size()));
        });
        QObject::connect(s, &QTcpSocket::disconnected, s, [client] { client->peerClosed = true; });
        clients_.push_back(client);
      }
    });
  }
  ~FakeClusterServer() {
    for (auto& c : clients_) {
      if (c->socket != nullptr) c->socket->abort();
    }
  }
  FakeClusterServer(const FakeClusterServer&) = delete;
  FakeClusterServer& operator=(const FakeClusterServer&) = delete;

  bool listening() const { return server_.isListening(); }
  int port() const { return server_.serverPort(); }
  std::size_t clientCount() const { return clients_.size(); }
  Client& client(std::size_t i = 0) { return *clients_.at(i); }

  // Sends the bytes to client i at once.
  void Send(const std::string& bytes, std::size_t i = 0) {
    client(i).socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
    client(i).socket->flush();
  }
  // Sends the bytes in pieces of the given sizes (the last size repeats), gapMs apart, then
  // runs `then` (may be empty). The pieces go out from the event loop.
  void Play(const std::string& bytes, std::vector<std::size_t> sizes, int gapMs, std::size_t i = 0,
            std::function<void()> then = {}) {
    auto rest = std::make_shared<std::string>(bytes);
    auto step = std::make_shared<std::function<void()>>();
    auto sizeList = std::make_shared<std::vector<std::size_t>>(std::move(sizes));
    auto index = std::make_shared<std::size_t>(0);
    auto keep = std::weak_ptr<Client>(clients_.at(i));
    std::weak_ptr<std::function<void()>> self = step;  // the pending timer holds the step
    *step = [this, rest, self, sizeList, index, keep, gapMs, i, then] {
      if (keep.expired()) return;
      if (rest->empty()) {
        if (then) then();
        return;
      }
      std::size_t n = sizeList->empty() ? rest->size() : (*sizeList)[std::min(*index, sizeList->size() - 1)];
      ++*index;
      n = std::min(std::max<std::size_t>(n, 1), rest->size());
      Send(rest->substr(0, n), i);
      rest->erase(0, n);
      QTimer::singleShot(gapMs, &server_, [next = self.lock()] { (*next)(); });
    };
    QTimer::singleShot(0, &server_, [step] { (*step)(); });
  }
  // Ends the stream in order.
  void Close(std::size_t i = 0) { client(i).socket->disconnectFromHost(); }
  // Resets the connection (the client sees a read error).
  void Reset(std::size_t i = 0) {
    QTcpSocket* s = client(i).socket;
    const linger hard{1, 0};
    ::setsockopt(static_cast<int>(s->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    s->abort();
  }

 private:
  QTcpServer server_;
  std::vector<std::shared_ptr<Client>> clients_;
};

}  // namespace qbx::test

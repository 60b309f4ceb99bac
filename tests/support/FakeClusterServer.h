// A cluster node on 127.0.0.1 for tests: listens on a free port, records what each client
// sends and plays scripted byte streams in chosen chunk sizes with gaps between them (timers of
// the event loop, no sleeps); it can end a connection in order or reset it (support/TcpPeer.h). Made with the
// system's own sockets, watched by the event loop (the tests stay apart from the network layer
// they check). Only for tests that run a Qt event loop; wait for outcomes with PumpUntil
// (support/EventLoopWait.h).
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include "support/Loopback.h"
#include "support/TcpPeer.h"

namespace qbx::test {

class FakeClusterServer {
 public:
  using Client = TcpPeer;

  FakeClusterServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in a = LoopbackAddress(0);
    socklen_t n = sizeof a;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::listen(listener_, 16) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &n) != 0)
      return;
    port_ = ntohs(a.sin_port);
    accepting_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
    QObject::connect(accepting_.get(), &QSocketNotifier::activated, &context_, [this] { AcceptAll(); });
  }
  ~FakeClusterServer() {
    accepting_.reset();
    clients_.clear();
    if (listener_ >= 0) ::close(listener_);
  }
  FakeClusterServer(const FakeClusterServer&) = delete;
  FakeClusterServer& operator=(const FakeClusterServer&) = delete;

  bool listening() const { return port_ != 0; }
  int port() const { return port_; }
  std::size_t clientCount() const { return clients_.size(); }
  Client& client(std::size_t i = 0) { return *clients_.at(i); }
  // Called after each new client is taken.
  std::function<void()> onClient;

  // Sends the bytes to client i at once.
  void Send(const std::string& bytes, std::size_t i = 0) { client(i).Send(bytes); }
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
      QTimer::singleShot(gapMs, &context_, [next = self.lock()] { (*next)(); });
    };
    QTimer::singleShot(0, &context_, [step] { (*step)(); });
  }
  // Ends the stream in order.
  void Close(std::size_t i = 0) { client(i).Close(); }
  // Resets the connection (the client sees a read error).
  void Reset(std::size_t i = 0) { client(i).Reset(); }

 private:
  void AcceptAll() {
    for (int fd; (fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
      clients_.push_back(std::make_shared<TcpPeer>(fd));
      if (onClient) onClient();
    }
  }

  QObject context_;
  int listener_ = -1;
  int port_ = 0;
  std::unique_ptr<QSocketNotifier> accepting_;
  std::vector<std::shared_ptr<Client>> clients_;
};

}  // namespace qbx::test

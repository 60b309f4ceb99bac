// One end of a TCP connection on 127.0.0.1 for tests, made with the system's own sockets and
// watched by the event loop (the tests stay apart from the network layer they check): it
// records what arrives, queues what it sends (written as the other end takes it), and ends the
// connection in order (after what is queued) or resets it. It connects by itself or takes a
// connection a test server accepted.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <QObject>
#include <QSocketNotifier>

#include "support/Loopback.h"

namespace qbx::test {

class TcpPeer {
 public:
  TcpPeer() = default;
  // Takes a connected descriptor.
  explicit TcpPeer(int fd) { Watch(fd); }
  ~TcpPeer() {
    inSignal_ = false;
    Drop();
  }
  TcpPeer(const TcpPeer&) = delete;
  TcpPeer& operator=(const TcpPeer&) = delete;

  // Connects to the port of 127.0.0.1 (a listening server takes it at once, accepted or not).
  bool Connect(int port) {
    Drop();
    const int fd = ConnectLoopbackTcp(port);
    if (fd < 0) return false;
    Watch(fd);
    return true;
  }

  // Queues the bytes; what the system takes now goes at once.
  void Send(std::string_view bytes) {
    if (fd_ < 0 || closing_) return;
    out_.append(bytes);
    Flush();
  }
  // Ends the stream in order, once what is queued has gone.
  void Close() {
    if (fd_ < 0) return;
    closing_ = true;
    Flush();
  }
  // Resets the connection (the other end sees a read error).
  void Reset() {
    const linger hard{1, 0};
    if (fd_ >= 0) ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    Drop();
  }

  std::string received;
  bool peerClosed = false;  // the other end closed (or this end was closed)
  // Called with what arrives (after it is added to received) and at the end; either may close
  // or reset this end.
  std::function<void(std::string_view)> onBytes;
  std::function<void()> onEnd;

 private:
  void Watch(int fd) {
    fd_ = fd;
    peerClosed = false;
    closing_ = false;
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
    reading_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(reading_.get(), &QSocketNotifier::activated, reading_.get(), [this] { InSignal([this] { Read(); }); });
    writing_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Write);
    writing_->setEnabled(false);
    QObject::connect(writing_.get(), &QSocketNotifier::activated, writing_.get(), [this] { InSignal([this] { Flush(); }); });
  }
  template <class F>
  void InSignal(F f) {
    inSignal_ = true;
    f();
    inSignal_ = false;
  }
  void Read() {
    char buffer[4096];
    while (fd_ >= 0) {
      const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
      if (n > 0) {
        received.append(buffer, static_cast<std::size_t>(n));
        if (onBytes) onBytes(std::string_view(buffer, static_cast<std::size_t>(n)));
        continue;
      }
      if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
      Drop();  // ended or broken
      if (onEnd) onEnd();
      return;
    }
  }
  void Flush() {
    while (fd_ >= 0 && !out_.empty()) {
      const ssize_t n = ::send(fd_, out_.data(), out_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n > 0) {
        out_.erase(0, static_cast<std::size_t>(n));
      } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
        writing_->setEnabled(true);
        return;
      } else {
        Drop();
        return;
      }
    }
    if (fd_ < 0) return;
    writing_->setEnabled(false);
    if (closing_) {
      ::shutdown(fd_, SHUT_RDWR);
      Drop();
    }
  }
  void Drop() {
    for (std::unique_ptr<QSocketNotifier>* n : {&reading_, &writing_}) {
      if (!*n) continue;
      (*n)->setEnabled(false);
      // A notifier may be reporting now: the event loop lets it go.
      if (inSignal_) (*n).release()->deleteLater();
      n->reset();
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    out_.clear();
    peerClosed = true;
  }

  int fd_ = -1;
  std::unique_ptr<QSocketNotifier> reading_, writing_;
  std::string out_;
  bool closing_ = false;
  bool inSignal_ = false;
};

}  // namespace qbx::test

// A UDP end on 127.0.0.1 for tests, made with the system's own calls (the tests stay apart
// from the network layer they check): it binds a free port, sends datagrams, and looks at or
// takes what arrived without waiting.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/Loopback.h"

namespace qbx::test {

class UdpPeer {
 public:
  UdpPeer() : fd_(::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {}
  ~UdpPeer() {
    if (fd_ >= 0) ::close(fd_);
  }
  UdpPeer(const UdpPeer&) = delete;
  UdpPeer& operator=(const UdpPeer&) = delete;

  // Binds a free port of 127.0.0.1.
  bool Bind() {
    sockaddr_in a = LoopbackAddress(0);
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return false;
    socklen_t n = sizeof a;
    if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n) != 0) return false;
    port_ = ntohs(a.sin_port);
    return true;
  }
  int Port() const { return port_; }

  void SendTo(int port, std::string_view bytes) {
    const sockaddr_in a = LoopbackAddress(port);
    ::sendto(fd_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&a), sizeof a);
  }
  // A datagram waits (an empty one too).
  bool HasPending() const {
    char c;
    return ::recv(fd_, &c, 1, MSG_PEEK | MSG_DONTWAIT) >= 0;
  }
  // The next datagram whole; empty when none waits.
  std::string Take() {
    std::vector<char> buffer(65536);
    const ssize_t n = ::recv(fd_, buffer.data(), buffer.size(), MSG_DONTWAIT);
    return n > 0 ? std::string(buffer.data(), static_cast<std::size_t>(n)) : std::string();
  }

 private:
  int fd_;
  int port_ = 0;
};

// A free UDP port on 127.0.0.1 (free a moment ago); 0 when none could be found.
inline int FreeUdpPort() {
  UdpPeer probe;
  return probe.Bind() ? probe.Port() : 0;
}

}  // namespace qbx::test

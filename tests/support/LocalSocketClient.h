// A client of a local (Unix-domain) stream socket for tests, made with the system's own calls
// (the tests stay apart from the network layer they check): it connects, writes what it is
// given whole, and closes.
#pragma once

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <string_view>

namespace qbx::test {

class LocalSocketClient {
 public:
  LocalSocketClient() = default;
  ~LocalSocketClient() { Close(); }
  LocalSocketClient(const LocalSocketClient&) = delete;
  LocalSocketClient& operator=(const LocalSocketClient&) = delete;

  // Connects (a listening server takes the connection at once, accepted or not).
  bool Connect(const std::string& path) {
    Close();
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    if (path.size() >= sizeof a.sun_path) return false;
    std::memcpy(a.sun_path, path.data(), path.size());
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ >= 0 && ::connect(fd_, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0) return true;
    Close();
    return false;
  }
  // Writes every byte (waits while the socket's buffer is full).
  bool Write(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (n <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
  }
  int Descriptor() const { return fd_; }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

// One text on one connection, as a companion program sends it.
inline bool SendOverLocalSocket(const std::string& path, std::string_view bytes) {
  LocalSocketClient client;
  return client.Connect(path) && client.Write(bytes);
}

}  // namespace qbx::test

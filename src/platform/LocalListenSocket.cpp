/*
 * Sets up a listening Unix socket, and empties its queue of waiting connections on request. The
 * path is checked before anything on disk is touched, and a failure after the socket exists closes
 * it again.
 */
#include "platform/LocalListenSocket.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qbx {

namespace {

std::string Why(const char* step, int error) { return std::string(step) + ": " + std::strerror(error); }

}  // namespace

int ListenLocalSocket(const std::string& path, std::string& reason) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.empty()) {
    reason = "no socket path";
    return -1;
  }
  // One byte of the zeroed sun_path must stay free, so that the copied path ends in a NUL.
  if (path.size() >= sizeof address.sun_path) {
    reason = "socket path too long (" + std::to_string(path.size()) + " bytes, at most " +
             std::to_string(sizeof address.sun_path - 1) + ")";
    return -1;
  }
  // lstat, unlink and chmod stop at the first NUL and would act on a shorter path.
  if (path.find('\0') != std::string::npos) {
    reason = "socket path holds a NUL";
    return -1;
  }
  std::memcpy(address.sun_path, path.data(), path.size());

  struct stat st {};
  // lstat does not follow links, so a symbolic link is refused below even when it points to a
  // socket.
  if (::lstat(path.c_str(), &st) == 0) {
    if (!S_ISSOCK(st.st_mode)) {
      reason = "not a socket file: " + path;
      return -1;
    }
    // bind fails while the file exists, even if no process listens on it any more.
    if (::unlink(path.c_str()) != 0) {
      reason = Why("unlink", errno);
      return -1;
    }
  }
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    reason = Why("socket", errno);
    return -1;
  }
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    // The reason is built before close, which may change errno.
    reason = Why("bind", errno);
    ::close(fd);
    return -1;
  }
  // Nobody can connect before listen: the rights are cut to the user's first.
  if (::chmod(path.c_str(), 0600) != 0 || ::listen(fd, SOMAXCONN) != 0) {
    reason = Why("listen", errno);
    ::close(fd);
    ::unlink(path.c_str());
    return -1;
  }
  return fd;
}

int RefuseWaitingConnections(int descriptor) {
  int closed = 0;
  for (;;) {
    // The loop ends when accept4 fails on an empty queue, so the descriptor must be non-blocking;
    // a blocking one would wait here.
    const int client = ::accept4(descriptor, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) {
      if (errno == EINTR) continue;
      return closed;  // EAGAIN: none left; anything else: nothing more to take now
    }
    ::close(client);
    ++closed;
  }
}

}  // namespace qbx

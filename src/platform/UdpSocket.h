// The program's UDP layer: one datagram socket whose events arrive on the GUI thread, and its
// factory. The Qt implementation lives in ui/; tests hand in scripted ones.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace qbx {

// Events of one socket, delivered on the GUI thread, never from inside a call on the socket.
class IUdpSocketEvents {
 public:
  virtual ~IUdpSocketEvents() = default;
  // The bind asked for is done: datagrams to that address and port now arrive.
  virtual void OnUdpBound() = 0;
  // One datagram, whole (an empty one too).
  virtual void OnUdpDatagram(std::string_view bytes) = 0;
  // The bind failed (address in use or not this machine's, no such host) or the socket broke;
  // nothing more arrives.
  virtual void OnUdpError(const std::string& reason) = 0;
};

class IUdpSocket {
 public:
  virtual ~IUdpSocket() = default;
  // Starts binding to a local IPv4 address (dotted, or a host name looked up without
  // blocking) and a port 1-65535; returns at once. Exactly one of bound / error follows.
  virtual void Bind(const std::string& host, int port) = 0;
  // Sends one datagram to an IPv4 address (host order) and a port 1-65535 without waiting;
  // the bytes taken, or -1. A socket not bound sends from a port the system picks.
  virtual long long SendTo(std::string_view bytes, unsigned ipv4, int port) = 0;
  // Closes the socket without waiting and delivers no further events. Destroying the socket
  // does the same.
  virtual void Close() = 0;
};

class IUdpSocketFactory {
 public:
  virtual ~IUdpSocketFactory() = default;
  // The events object outlives the socket.
  virtual std::unique_ptr<IUdpSocket> CreateUdpSocket(IUdpSocketEvents& events) = 0;
};

}  // namespace qbx

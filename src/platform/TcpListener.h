// A TCP listener and the connections it accepts, asynchronous like the TCP client: events
// arrive on the GUI thread through the event loop, never from inside a call on the object;
// writes are queued and never block. The Qt implementation lives in ui/; tests hand in
// scripted ones.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace qbx {

// Events of one accepted connection.
class ITcpConnectionEvents {
 public:
  virtual ~ITcpConnectionEvents() = default;
  virtual void OnTcpBytes(std::string_view bytes) = 0;
  // The peer ended the stream in order; nothing more arrives.
  virtual void OnTcpPeerClosed() = 0;
  // The connection broke; nothing more arrives.
  virtual void OnTcpReadError(const std::string& reason) = 0;
};

class ITcpConnection {
 public:
  virtual ~ITcpConnection() = default;
  // Queues the bytes for sending without waiting; the count taken, or -1 when the connection
  // is gone.
  virtual long long Send(std::string_view bytes) = 0;
  // Bytes queued and not yet handed to the system.
  virtual long long QueuedBytes() const = 0;
  // The peer's address as text ("192.0.2.1").
  virtual std::string PeerAddress() const = 0;
  // Closes without waiting and delivers no further events; destroying does the same.
  virtual void Close() = 0;
};

class ITcpListenerEvents {
 public:
  virtual ~ITcpListenerEvents() = default;
  // A connection waits to be taken with Accept.
  virtual void OnTcpIncoming() = 0;
  // The listener failed; it no longer listens.
  virtual void OnTcpListenError(const std::string& reason) = 0;
};

class ITcpListener {
 public:
  virtual ~ITcpListener() = default;
  // Listens on every IPv4 interface; port 0 lets the system choose. False with the reason
  // when the port cannot be taken.
  virtual bool Listen(int port, std::string& reason) = 0;
  // Listens on one local IPv4 address ("192.0.2.1"; empty: every interface, as Listen). False
  // with the reason when the address is not one or the port cannot be taken there.
  virtual bool ListenOn(const std::string& address, int port, std::string& reason) = 0;
  // The port listened on, 0 when not listening.
  virtual int Port() const = 0;
  // The next waiting connection with its events bound, or null when none waits.
  virtual std::unique_ptr<ITcpConnection> Accept(ITcpConnectionEvents& events) = 0;
  // Stops listening; connections already accepted stay.
  virtual void Close() = 0;
};

class ITcpListenerFactory {
 public:
  virtual ~ITcpListenerFactory() = default;
  // The events object outlives the listener.
  virtual std::unique_ptr<ITcpListener> CreateTcpListener(ITcpListenerEvents& events) = 0;
};

}  // namespace qbx

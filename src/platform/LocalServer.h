// A local (Unix-domain) stream server and the connections it accepts, asynchronous like the
// TCP listener: events arrive on the GUI thread through the event loop, never from inside a
// call on the object; writes are queued and never block. Only the user's own processes may
// connect. The Qt implementation lives in the network module; tests hand in scripted ones.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace qbx {

class ILocalConnectionEvents {
 public:
  virtual ~ILocalConnectionEvents() = default;
  virtual void OnLocalBytes(std::string_view bytes) = 0;
  // The peer closed or the connection broke (what arrived before came first); nothing more
  // arrives.
  virtual void OnLocalEnd() = 0;
};

class ILocalConnection {
 public:
  virtual ~ILocalConnection() = default;
  // Queues the bytes and hands to the system what it takes now; the count taken, or -1 when
  // the connection is gone.
  virtual long long Write(std::string_view bytes) = 0;
  virtual bool Connected() const = 0;
  // Closes without waiting and delivers no further events; destroying does the same.
  virtual void Abort() = 0;
};

class ILocalServerEvents {
 public:
  virtual ~ILocalServerEvents() = default;
  // A connection waits to be taken with Accept.
  virtual void OnLocalIncoming() = 0;
};

class ILocalServer {
 public:
  virtual ~ILocalServer() = default;
  // Listens on a socket file: a full path, or a bare name placed in the system's folder for
  // temporary files. A stale socket file of that name is replaced. False with the reason.
  virtual bool Listen(const std::string& name, std::string& reason) = 0;
  // Takes over a descriptor already listening (ListenLocalSocket), which it then owns. False
  // with the reason; the descriptor then stays the caller's.
  virtual bool Adopt(int descriptor, std::string& reason) = 0;
  // The socket file's full path; empty when not listening.
  virtual std::string FullPath() const = 0;
  // The next waiting connection with its events bound, or null when none waits.
  virtual std::unique_ptr<ILocalConnection> Accept(ILocalConnectionEvents& events) = 0;
  // Stops listening; connections already accepted stay.
  virtual void Close() = 0;
};

class ILocalServerFactory {
 public:
  virtual ~ILocalServerFactory() = default;
  // The events object outlives the server.
  virtual std::unique_ptr<ILocalServer> CreateLocalServer(ILocalServerEvents& events) = 0;
};

}  // namespace qbx

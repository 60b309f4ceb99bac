/*
 * Wraps the network module's sockets so that creating a wrapper loads nothing. The factories
 * return wrappers that keep the caller's events reference, and the first call needing a real
 * socket has Made fetch it from the module's table and store it in made_. From then on calls are
 * passed straight through, and the module's socket reports to the caller's events object directly.
 * If the module is refused, listeners and servers return the reason at once, while the TCP client
 * and UDP socket report it later through LaterEvents.
 */
#include "platform/ui/ModuleNet.h"

#include <QTimer>

#include <functional>
#include <string>

#include "platform/ui/NetModule.h"

namespace qbx {

namespace {

// The module's object, made once; null when the module cannot be loaded (its reason in error).
template <class I, class... Events>
I* Made(std::unique_ptr<I>& made, I* (*NetModuleTable::*make)(Events&...), std::string& error, Events&... events) {
  // An object made earlier is returned without touching error. Events is empty for the network
  // interfaces and a single events interface for the sockets, so one template serves both kinds of
  // table entry.
  if (!made) {
    if (const NetModuleTable* module = NetModule(&error)) made.reset((module->*make)(events...));
  }
  return made.get();
}

// An event of a socket that could not be made, delivered through the event loop as the
// module's sockets deliver theirs; dropped once the socket is closed or gone.
class LaterEvents {
 public:
  ~LaterEvents() { Cancel(); }
  void Post(std::function<void()> event) {
    // The lambda holds its own share of the flag, so it can still read it after this object is
    // destroyed. The event itself, which may capture its owner, runs only while the flag is true.
    QTimer::singleShot(0, [alive = alive_, event = std::move(event)] {
      if (*alive) event();
    });
  }
  void Cancel() {
    *alive_ = false;
    // Events already posted keep the old flag, now false, while later posts get this new one.
    // Setting the old flag back to true would revive the events just dropped.
    alive_ = std::make_shared<bool>(true);
  }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class ModuleTcpClient : public ITcpClient {
 public:
  explicit ModuleTcpClient(ITcpClientEvents& events) : events_(events) {}

  void Connect(const std::string& host, int port) override {
    // Drops a failure still queued from an earlier attempt: two refused connects before the event
    // loop runs give one OnTcpConnectFailed, not two.
    later_.Cancel();
    std::string error;
    if (ITcpClient* c = Made(made_, &NetModuleTable::newTcpClient, error, events_)) {
      c->Connect(host, port);
      return;
    }
    // Posted rather than called, so the caller's handler never runs inside its own Connect.
    later_.Post([this, error] { events_.OnTcpConnectFailed(TcpFailure::kModuleRefused, error); });
  }
  long long Send(std::string_view bytes) override { return made_ ? made_->Send(bytes) : -1; }
  long long QueuedBytes() const override { return made_ ? made_->QueuedBytes() : 0; }
  void Close() override {
    later_.Cancel();
    // made_ is kept after closing, so a later Connect uses the same object.
    if (made_) made_->Close();
  }

 private:
  ITcpClientEvents& events_;
  std::unique_ptr<ITcpClient> made_;
  // Its destructor cancels a queued failure, whose lambda would otherwise use a destroyed client.
  LaterEvents later_;
};

class ModuleTcpListener : public ITcpListener {
 public:
  explicit ModuleTcpListener(ITcpListenerEvents& events) : events_(events) {}

  bool Listen(int port, std::string& reason) override { return ListenOn({}, port, reason); }
  bool ListenOn(const std::string& address, int port, std::string& reason) override {
    // reason is written by Made if the module is refused, otherwise it is left to the listener's
    // own ListenOn.
    ITcpListener* l = Made(made_, &NetModuleTable::newTcpListener, reason, events_);
    return l && l->ListenOn(address, port, reason);
  }
  int Port() const override { return made_ ? made_->Port() : 0; }
  std::unique_ptr<ITcpConnection> Accept(ITcpConnectionEvents& events) override {
    // Accepting never makes a listener; without an earlier listen that reached the module the
    // result is null.
    return made_ ? made_->Accept(events) : nullptr;
  }
  void Close() override {
    if (made_) made_->Close();
  }

 private:
  ITcpListenerEvents& events_;
  std::unique_ptr<ITcpListener> made_;
};

class ModuleUdpSocket : public IUdpSocket {
 public:
  explicit ModuleUdpSocket(IUdpSocketEvents& events) : events_(events) {}

  void Bind(const std::string& host, int port) override {
    later_.Cancel();
    std::string error;
    if (IUdpSocket* s = Made(made_, &NetModuleTable::newUdpSocket, error, events_)) {
      s->Bind(host, port);
      return;
    }
    later_.Post([this, error] { events_.OnUdpError(error); });
  }
  // Without the module the first send fails with its reason, as a socket that broke; later
  // sends fail without saying it again.
  long long SendTo(std::string_view bytes, unsigned ipv4, int port) override {
    std::string error;
    if (IUdpSocket* s = Made(made_, &NetModuleTable::newUdpSocket, error, events_)) return s->SendTo(bytes, ipv4, port);
    // Three refused sends return -1 each but post one event. Bind posts its own refusal without
    // setting this flag, so a refused bind and then a refused send report separately.
    if (!refusalSaid_) {
      refusalSaid_ = true;
      later_.Post([this, error] { events_.OnUdpError(error); });
    }
    return -1;
  }
  void Close() override {
    later_.Cancel();
    if (made_) made_->Close();
  }

 private:
  IUdpSocketEvents& events_;
  std::unique_ptr<IUdpSocket> made_;
  LaterEvents later_;
  bool refusalSaid_ = false;
};

class ModuleLocalServer : public ILocalServer {
 public:
  explicit ModuleLocalServer(ILocalServerEvents& events) : events_(events) {}

  bool Listen(const std::string& name, std::string& reason) override {
    ILocalServer* s = Made(made_, &NetModuleTable::newLocalServer, reason, events_);
    return s && s->Listen(name, reason);
  }
  bool Adopt(int descriptor, std::string& reason) override {
    ILocalServer* s = Made(made_, &NetModuleTable::newLocalServer, reason, events_);
    return s && s->Adopt(descriptor, reason);
  }
  std::string FullPath() const override { return made_ ? made_->FullPath() : std::string(); }
  std::unique_ptr<ILocalConnection> Accept(ILocalConnectionEvents& events) override {
    return made_ ? made_->Accept(events) : nullptr;
  }
  void Close() override {
    if (made_) made_->Close();
  }

 private:
  ILocalServerEvents& events_;
  std::unique_ptr<ILocalServer> made_;
};

}  // namespace

std::unique_ptr<ITcpClient> ModuleTcpClientFactory::CreateTcpClient(ITcpClientEvents& events) {
  return std::make_unique<ModuleTcpClient>(events);
}

std::unique_ptr<ITcpListener> ModuleTcpListenerFactory::CreateTcpListener(ITcpListenerEvents& events) {
  return std::make_unique<ModuleTcpListener>(events);
}

std::unique_ptr<IUdpSocket> ModuleUdpSocketFactory::CreateUdpSocket(IUdpSocketEvents& events) {
  return std::make_unique<ModuleUdpSocket>(events);
}

std::unique_ptr<ILocalServer> ModuleLocalServerFactory::CreateLocalServer(ILocalServerEvents& events) {
  return std::make_unique<ModuleLocalServer>(events);
}

std::vector<NetworkInterfaceState> ModuleNetworkInterfaces::List() {
  // refusal_ is written during this call, so Refused has a reason only after a List that was
  // refused.
  INetworkInterfaces* i = Made(made_, &NetModuleTable::newNetworkInterfaces, refusal_);
  return i ? i->List() : std::vector<NetworkInterfaceState>();
}

}  // namespace qbx

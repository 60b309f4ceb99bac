// The sockets of the network module, made at their first real use (a connect, a bind, a
// listen, a send, a look at the interfaces): nothing is loaded while they only stand by. When
// the module cannot be loaded each behaves as one that failed, with the module's reason: a
// connect that fails, a bind that errors, a first send that errors, a listen that returns
// false, no interfaces (and the reason in Refused).
#pragma once

#include <memory>

#include "platform/LocalServer.h"
#include "platform/TcpClient.h"
#include "platform/TcpListener.h"
#include "platform/UdpSocket.h"

namespace qbx {

class ModuleTcpClientFactory : public ITcpClientFactory {
 public:
  std::unique_ptr<ITcpClient> CreateTcpClient(ITcpClientEvents& events) override;
};

class ModuleTcpListenerFactory : public ITcpListenerFactory {
 public:
  std::unique_ptr<ITcpListener> CreateTcpListener(ITcpListenerEvents& events) override;
};

class ModuleUdpSocketFactory : public IUdpSocketFactory {
 public:
  std::unique_ptr<IUdpSocket> CreateUdpSocket(IUdpSocketEvents& events) override;
};

class ModuleLocalServerFactory : public ILocalServerFactory {
 public:
  std::unique_ptr<ILocalServer> CreateLocalServer(ILocalServerEvents& events) override;
};

class ModuleNetworkInterfaces : public INetworkInterfaces {
 public:
  std::vector<NetworkInterfaceState> List() override;
  std::string Refused() const override { return refusal_; }

 private:
  std::unique_ptr<INetworkInterfaces> made_;
  std::string refusal_;
};

}  // namespace qbx

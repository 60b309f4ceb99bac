// The TCP layer on Qt Network's asynchronous sockets: host lookup and connect run without
// blocking the GUI thread; every event arrives through the event loop.
#pragma once

#include <memory>

#include "platform/TcpClient.h"

class QTcpSocket;

namespace qbx {

class QtTcpClient : public ITcpClient {
 public:
  explicit QtTcpClient(ITcpClientEvents& events);
  ~QtTcpClient() override;
  QtTcpClient(const QtTcpClient&) = delete;
  QtTcpClient& operator=(const QtTcpClient&) = delete;

  void Connect(const std::string& host, int port) override;
  long long Send(std::string_view bytes) override;
  long long QueuedBytes() const override;
  void Close() override;

 private:
  void OnConnected();
  void OnReadyRead();
  void OnError();

  ITcpClientEvents& events_;
  QTcpSocket* socket_ = nullptr;  // deleted later: it may be closed from inside its own signal
  std::shared_ptr<bool> alive_;   // false once closed; queued signals check it first
  bool connected_ = false;
  bool ended_ = false;
};

class QtNetworkInterfaces : public INetworkInterfaces {
 public:
  std::vector<NetworkInterfaceState> List() override;
};

}  // namespace qbx

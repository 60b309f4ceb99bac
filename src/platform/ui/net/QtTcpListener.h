// The TCP listener on Qt Network's QTcpServer and its accepted QTcpSockets: every event is
// queued through the event loop; nothing waits.
#pragma once

#include <memory>

#include "platform/TcpListener.h"

class QTcpServer;
class QTcpSocket;

namespace qbx {

class QtTcpConnection : public ITcpConnection {
 public:
  // Takes the socket (already connected) and reports its events.
  QtTcpConnection(QTcpSocket* socket, ITcpConnectionEvents& events);
  ~QtTcpConnection() override;
  QtTcpConnection(const QtTcpConnection&) = delete;
  QtTcpConnection& operator=(const QtTcpConnection&) = delete;

  long long Send(std::string_view bytes) override;
  long long QueuedBytes() const override;
  std::string PeerAddress() const override;
  void Close() override;

 private:
  void OnReadyRead();
  void OnError();

  ITcpConnectionEvents& events_;
  QTcpSocket* socket_;
  std::shared_ptr<bool> alive_;
  bool ended_ = false;
};

class QtTcpListener : public ITcpListener {
 public:
  explicit QtTcpListener(ITcpListenerEvents& events);
  ~QtTcpListener() override;
  QtTcpListener(const QtTcpListener&) = delete;
  QtTcpListener& operator=(const QtTcpListener&) = delete;

  bool Listen(int port, std::string& reason) override;
  bool ListenOn(const std::string& address, int port, std::string& reason) override;
  int Port() const override;
  std::unique_ptr<ITcpConnection> Accept(ITcpConnectionEvents& events) override;
  void Close() override;

 private:
  ITcpListenerEvents& events_;
  QTcpServer* server_ = nullptr;
  std::shared_ptr<bool> alive_;
};

}  // namespace qbx

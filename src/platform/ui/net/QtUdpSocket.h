// The UDP layer on Qt Network's QUdpSocket: host lookup runs without blocking the GUI thread;
// every event arrives through the event loop.
#pragma once

#include <memory>

#include "platform/UdpSocket.h"

class QUdpSocket;
class QObject;

namespace qbx {

class QtUdpSocket : public IUdpSocket {
 public:
  explicit QtUdpSocket(IUdpSocketEvents& events);
  ~QtUdpSocket() override;
  QtUdpSocket(const QtUdpSocket&) = delete;
  QtUdpSocket& operator=(const QtUdpSocket&) = delete;

  void Bind(const std::string& host, int port) override;
  long long SendTo(std::string_view bytes, unsigned ipv4, int port) override;
  void Close() override;

 private:
  QUdpSocket& Socket();
  void BindAddress(unsigned ipv4, int port);
  void OnReadyRead();
  void Fail(const std::string& reason);

  IUdpSocketEvents& events_;
  QUdpSocket* socket_ = nullptr;  // deleted later: it may be closed from inside its own signal
  QObject* lookup_ = nullptr;     // the context of a host lookup under way
  std::shared_ptr<bool> alive_;   // false once closed; queued calls check it first
  bool bound_ = false;
  bool ended_ = false;
};

}  // namespace qbx

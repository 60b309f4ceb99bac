// The local server on Qt Network's QLocalServer and its accepted QLocalSockets: every event is
// queued through the event loop; nothing waits.
#pragma once

#include <memory>

#include "platform/LocalServer.h"

class QLocalServer;
class QLocalSocket;

namespace qbx {

class QtLocalConnection : public ILocalConnection {
 public:
  // Takes the socket (already connected) and reports its events.
  QtLocalConnection(QLocalSocket* socket, ILocalConnectionEvents& events);
  ~QtLocalConnection() override;
  QtLocalConnection(const QtLocalConnection&) = delete;
  QtLocalConnection& operator=(const QtLocalConnection&) = delete;

  long long Write(std::string_view bytes) override;
  bool Connected() const override;
  void Abort() override;

 private:
  void OnReadyRead();
  void OnEnd();

  ILocalConnectionEvents& events_;
  QLocalSocket* socket_;  // deleted later: it may be dropped from inside its own signal
  std::shared_ptr<bool> alive_;
  bool ended_ = false;
  bool delivering_ = false;  // a handler of OnLocalBytes runs
};

class QtLocalServer : public ILocalServer {
 public:
  explicit QtLocalServer(ILocalServerEvents& events);
  ~QtLocalServer() override;
  QtLocalServer(const QtLocalServer&) = delete;
  QtLocalServer& operator=(const QtLocalServer&) = delete;

  bool Listen(const std::string& name, std::string& reason) override;
  bool Adopt(int descriptor, std::string& reason) override;
  std::string FullPath() const override;
  std::unique_ptr<ILocalConnection> Accept(ILocalConnectionEvents& events) override;
  void Close() override;

 private:
  QLocalServer& Fresh();
  void Watch();

  ILocalServerEvents& events_;
  QLocalServer* server_ = nullptr;
  std::shared_ptr<bool> alive_;
};

}  // namespace qbx

// A UDP socket factory whose sockets the test drives: it records binds and sends and lets the
// test deliver the bind's outcome, datagrams and errors. The factory keeps every socket's
// record, so a test can still look at one after its owner dropped it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/UdpSocket.h"

namespace qbx {

struct ScriptedUdpDatagram {
  std::string bytes;
  unsigned ipv4 = 0;
  int port = 0;
};

struct ScriptedUdpEndpoint {
  IUdpSocketEvents* events = nullptr;
  std::string host;  // the bind asked for
  int port = -1;
  int bindCalls = 0;
  bool closed = false;  // Close() called or the socket destroyed
  std::vector<ScriptedUdpDatagram> sent;

  bool live() const { return !closed && events != nullptr; }
  void Bound() {
    if (live()) events->OnUdpBound();
  }
  void Receive(std::string_view bytes) {
    if (live()) events->OnUdpDatagram(bytes);
  }
  void Fail(const std::string& reason = "Address already in use") {
    if (live()) events->OnUdpError(reason);
  }
};

class ScriptedUdpSocketFactory : public IUdpSocketFactory {
 public:
  std::unique_ptr<IUdpSocket> CreateUdpSocket(IUdpSocketEvents& events) override {
    auto record = std::make_shared<ScriptedUdpEndpoint>();
    record->events = &events;
    sockets.push_back(record);
    return std::make_unique<Socket>(record);
  }
  // The latest socket made.
  ScriptedUdpEndpoint& last() { return *sockets.back(); }

  std::vector<std::shared_ptr<ScriptedUdpEndpoint>> sockets;

 private:
  class Socket : public IUdpSocket {
   public:
    explicit Socket(std::shared_ptr<ScriptedUdpEndpoint> r) : r_(std::move(r)) {}
    ~Socket() override { r_->closed = true; }
    void Bind(const std::string& host, int port) override {
      r_->host = host;
      r_->port = port;
      ++r_->bindCalls;
    }
    long long SendTo(std::string_view bytes, unsigned ipv4, int port) override {
      if (r_->closed) return -1;
      r_->sent.push_back({std::string(bytes), ipv4, port});
      return static_cast<long long>(bytes.size());
    }
    void Close() override { r_->closed = true; }

   private:
    std::shared_ptr<ScriptedUdpEndpoint> r_;
  };
};

}  // namespace qbx

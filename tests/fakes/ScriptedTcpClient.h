// A TCP client factory whose clients the test drives: it records connects and sends and lets
// the test deliver the outcome, bytes, an orderly end or a read error. The factory keeps every
// client's record, so a test can still look at one after its owner dropped it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TcpClient.h"

namespace qbx {

struct ScriptedTcpConnection {
  ITcpClientEvents* events = nullptr;
  std::string host;
  int port = -1;
  bool connected = false;
  bool closed = false;     // Close() called or the client destroyed
  std::string sent;        // every byte the program sent
  int connectCalls = 0;

  bool live() const { return !closed && events != nullptr; }
  void Accept() {
    connected = true;
    if (live()) events->OnTcpConnected();
  }
  void Refuse(TcpFailure failure = TcpFailure::kConnectFailed, const std::string& reason = "refused") {
    if (live()) events->OnTcpConnectFailed(failure, reason);
  }
  void Receive(std::string_view bytes) {
    if (live()) events->OnTcpBytes(bytes);
  }
  void PeerClose() {
    if (live()) events->OnTcpPeerClosed();
  }
  void Break() {
    if (live()) events->OnTcpReadError("reset");
  }
};

class ScriptedTcpClientFactory : public ITcpClientFactory {
 public:
  std::unique_ptr<ITcpClient> CreateTcpClient(ITcpClientEvents& events) override {
    auto record = std::make_shared<ScriptedTcpConnection>();
    record->events = &events;
    connections.push_back(record);
    return std::make_unique<Client>(record);
  }
  // The latest client made.
  ScriptedTcpConnection& last() { return *connections.back(); }

  std::vector<std::shared_ptr<ScriptedTcpConnection>> connections;

 private:
  class Client : public ITcpClient {
   public:
    explicit Client(std::shared_ptr<ScriptedTcpConnection> r) : r_(std::move(r)) {}
    ~Client() override { r_->closed = true; }
    void Connect(const std::string& host, int port) override {
      r_->host = host;
      r_->port = port;
      ++r_->connectCalls;
    }
    long long Send(std::string_view bytes) override {
      if (!r_->connected || r_->closed) return -1;
      r_->sent += bytes;
      return static_cast<long long>(bytes.size());
    }
    void Close() override { r_->closed = true; }

   private:
    std::shared_ptr<ScriptedTcpConnection> r_;
  };
};

}  // namespace qbx

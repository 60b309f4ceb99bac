// A TCP listener factory whose listeners and accepted connections the test drives: it records
// listens and sends, lets the test bring in a peer, deliver bytes (byte by byte if it likes),
// an orderly end or a break, and lets a connection take only part of a send.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TcpListener.h"

namespace qbx {

struct ScriptedTcpPeer {
  ITcpConnectionEvents* events = nullptr;
  std::string address = "192.0.2.7";
  std::string sent;      // every byte the program sent to this peer
  bool closed = false;   // Close() called or the connection destroyed
  long long queued = 0;  // what QueuedBytes() reports

  bool live() const { return !closed && events != nullptr; }
  void Receive(std::string_view bytes) {
    if (live()) events->OnTcpBytes(bytes);
  }
  void ReceiveByteByByte(std::string_view bytes) {
    for (char c : bytes) Receive(std::string_view(&c, 1));
  }
  void PeerClose() {
    if (live()) events->OnTcpPeerClosed();
  }
  void Break() {
    if (live()) events->OnTcpReadError("reset");
  }
};

struct ScriptedListenerRecord {
  ITcpListenerEvents* events = nullptr;
  int port = 0;           // 0: not listening
  bool refuse = false;    // the next Listen fails
  int listens = 0;
  std::string address;    // the address of the last listen (empty: every interface)
  std::deque<std::shared_ptr<ScriptedTcpPeer>> waiting;
  std::vector<std::shared_ptr<ScriptedTcpPeer>> accepted;

  // A peer connects; the listener is told.
  std::shared_ptr<ScriptedTcpPeer> Connect(const std::string& from = "192.0.2.7") {
    auto peer = std::make_shared<ScriptedTcpPeer>();
    peer->address = from;
    waiting.push_back(peer);
    if (events != nullptr && port != 0) events->OnTcpIncoming();
    return peer;
  }
  ScriptedTcpPeer& last() { return *accepted.back(); }
};

class ScriptedTcpListenerFactory : public ITcpListenerFactory {
 public:
  std::unique_ptr<ITcpListener> CreateTcpListener(ITcpListenerEvents& events) override {
    auto record = std::make_shared<ScriptedListenerRecord>();
    record->events = &events;
    listeners.push_back(record);
    return std::make_unique<Listener>(record);
  }
  ScriptedListenerRecord& last() { return *listeners.back(); }

  std::vector<std::shared_ptr<ScriptedListenerRecord>> listeners;

 private:
  class Connection : public ITcpConnection {
   public:
    explicit Connection(std::shared_ptr<ScriptedTcpPeer> p) : p_(std::move(p)) {}
    ~Connection() override { p_->closed = true; }
    long long Send(std::string_view bytes) override {
      if (p_->closed) return -1;
      p_->sent += bytes;
      return static_cast<long long>(bytes.size());
    }
    long long QueuedBytes() const override { return p_->queued; }
    std::string PeerAddress() const override { return p_->address; }
    void Close() override { p_->closed = true; }

   private:
    std::shared_ptr<ScriptedTcpPeer> p_;
  };

  class Listener : public ITcpListener {
   public:
    explicit Listener(std::shared_ptr<ScriptedListenerRecord> r) : r_(std::move(r)) {}
    ~Listener() override { r_->port = 0; }
    bool Listen(int port, std::string& reason) override { return ListenOn({}, port, reason); }
    bool ListenOn(const std::string& address, int port, std::string& reason) override {
      ++r_->listens;
      r_->address = address;
      if (r_->refuse) {
        reason = "address in use";
        r_->port = 0;
        return false;
      }
      r_->port = port == 0 ? 40000 : port;
      return true;
    }
    int Port() const override { return r_->port; }
    std::unique_ptr<ITcpConnection> Accept(ITcpConnectionEvents& events) override {
      if (r_->waiting.empty()) return nullptr;
      auto peer = r_->waiting.front();
      r_->waiting.pop_front();
      peer->events = &events;
      r_->accepted.push_back(peer);
      return std::make_unique<Connection>(peer);
    }
    void Close() override { r_->port = 0; }

   private:
    std::shared_ptr<ScriptedListenerRecord> r_;
  };
};

}  // namespace qbx

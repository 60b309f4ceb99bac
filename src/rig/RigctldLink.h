// The program's link to Hamlib's rig daemon (rigctld) over TCP: one command on the wire at a
// time, a reply time-out, a poll of frequency and mode, and the connection made again after
// the daemon went away or stalled. Everything runs on the GUI thread from the socket's and the
// timers' events; nothing waits. Trouble (no daemon, a lost connection, a reply that does not
// come) is told once and stays until the daemon answers again; a command the daemon refuses
// (RPRT -n) is told each time.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/HamlibReplyFramer.h"
#include "platform/TcpClient.h"
#include "platform/WindowServices.h"
#include "rig/RigctldReplies.h"

namespace qbx {

// Who takes what the daemon reports (the rig component).
class IRigctldEvents {
 public:
  virtual ~IRigctldEvents() = default;
  virtual void OnRigctldFrequency(std::int64_t hz) = 0;
  virtual void OnRigctldMode(const std::string& hamlibMode) = 0;
};

inline constexpr int kRigctldDefaultPort = 4532;

class RigctldLink : public ITcpClientEvents {
 public:
  // timers: a timer service of the link's own (ids 1 poll, 2 reply time-out).
  RigctldLink(ITcpClientFactory& sockets, ITimerService& timers);
  ~RigctldLink() override;
  RigctldLink(const RigctldLink&) = delete;
  RigctldLink& operator=(const RigctldLink&) = delete;

  static constexpr int kPollTimer = 1;
  static constexpr int kReplyTimer = 2;
  static constexpr int kPollMs = 500;
  static constexpr int kReplyMs = 1800;
  // Set commands waiting while the daemon is away; older ones make way for new.
  static constexpr std::size_t kMaxWaiting = 8;

  void SetEventSink(IRigctldEvents* sink) { sink_ = sink; }
  // Trouble as a line for the operator (CP932).
  void SetTroubleHandler(std::function<void(const std::string&)> handler) { trouble_ = std::move(handler); }

  // Connects to host:port and polls; Stop ends both. Start again uses the new endpoint.
  void Start(const std::string& host, int port);
  void Stop();
  bool Started() const { return started_; }
  bool Connected() const { return connected_; }

  // Queued behind what is waiting; sent when the daemon answers.
  void SetFrequency(double mhz);
  void SetMode(const std::string& hamlibMode);
  void SetVfo(int vfo);
  void SetPtt(bool transmit);
  // Asks for frequency and mode unless a poll is already waiting.
  void Poll();

  // ---- ITcpClientEvents ----
  void OnTcpConnected() override;
  void OnTcpConnectFailed(TcpFailure failure, const std::string& reason) override;
  void OnTcpBytes(std::string_view bytes) override;
  void OnTcpPeerClosed() override;
  void OnTcpReadError(const std::string& reason) override;

 private:
  void Connect();
  void Enqueue(std::string command, bool isPoll);
  void SendNext();
  // why: UTF-8 text; detail: CP932 text added in brackets (the module's reason).
  void Lost(const std::string& why, const std::string& detail = {});
  void Tell(const std::string& text);
  void OnTimer(int id);
  void Apply(const std::vector<std::string>& block);

  struct Command {
    std::string text;
    bool poll = false;
  };

  ITcpClientFactory& sockets_;
  ITimerService& timers_;
  IRigctldEvents* sink_ = nullptr;
  std::function<void(const std::string&)> trouble_;
  std::unique_ptr<ITcpClient> client_;
  std::unique_ptr<ITcpClient> retired_;  // closed, destroyed outside its own events
  std::string host_;
  int port_ = kRigctldDefaultPort;
  bool started_ = false;
  bool connecting_ = false;
  bool connected_ = false;
  bool troubleTold_ = false;
  std::deque<Command> waiting_;
  std::optional<Command> inFlight_;
  HamlibReplyFramer framer_;
};

}  // namespace qbx

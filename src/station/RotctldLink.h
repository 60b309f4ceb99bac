// The rotator turned through Hamlib's rotator daemon (rotctld) over TCP: "+P <azimuth> 0" in
// the extended form, whose reply is closed by "RPRT n". One command on the wire at a time; a
// bearing asked while one is under way waits, and a newer one replaces it. Trouble (no daemon,
// a lost connection, a reply that does not come or cannot be read) is told once until a turn
// succeeds again; a bearing still waiting is tried again on the retry timer. GUI thread only,
// nothing waits.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/HamlibReplyFramer.h"
#include "platform/TcpClient.h"
#include "platform/WindowServices.h"

namespace qbx {

inline constexpr int kRotctldDefaultPort = 4533;

// The command for a bearing (degrees, elevation 0).
std::string RotctldTurnCommand(std::uint32_t bearing);
// The result of one reply block (lines up to "RPRT n"): n, or nullopt when the block is not
// a reply (a line that is neither "name:" nor "Key: value", a missing or unreadable RPRT).
std::optional<int> ParseRotctldReply(const std::vector<std::string>& lines);

class RotctldLink : public ITcpClientEvents {
 public:
  static constexpr int kReplyTimer = 1;
  static constexpr int kRetryTimer = 2;
  static constexpr int kReplyMs = 3000;
  static constexpr int kRetryMs = 2000;

  RotctldLink(ITcpClientFactory& sockets, ITimerService& timers);
  ~RotctldLink() override;
  RotctldLink(const RotctldLink&) = delete;
  RotctldLink& operator=(const RotctldLink&) = delete;

  void SetEndpoint(const std::string& host, int port);
  // Trouble as a line for the operator (CP932); an empty line when the rotator answers again.
  void SetTroubleHandler(std::function<void(const std::string&)> handler) { trouble_ = std::move(handler); }

  // Turns the rotator to the bearing (0-359; others are ignored), connecting first when needed.
  void Turn(std::uint32_t bearing);
  bool Connected() const { return connected_; }

  // ---- ITcpClientEvents ----
  void OnTcpConnected() override;
  void OnTcpConnectFailed(TcpFailure failure, const std::string& reason) override;
  void OnTcpBytes(std::string_view bytes) override;
  void OnTcpPeerClosed() override;
  void OnTcpReadError(const std::string& reason) override;

 private:
  void Connect();
  void SendNext();
  // detail: CP932 text added in brackets (the module's reason).
  void Lost(const char* utf8Why, const std::string& detail = {});
  void Tell(const std::string& text);
  void OnTimer(int id);
  void OnBlock(const std::vector<std::string>& block);

  ITcpClientFactory& sockets_;
  ITimerService& timers_;
  std::function<void(const std::string&)> trouble_;
  std::unique_ptr<ITcpClient> client_;
  std::unique_ptr<ITcpClient> retired_;  // closed, destroyed outside its own events
  std::string host_ = "127.0.0.1";
  int port_ = kRotctldDefaultPort;
  bool connecting_ = false;
  bool connected_ = false;
  bool troubleTold_ = false;
  std::optional<std::uint32_t> waiting_;   // the bearing to send next
  std::optional<std::uint32_t> inFlight_;  // the bearing on the wire
  HamlibReplyFramer framer_;
};

}  // namespace qbx

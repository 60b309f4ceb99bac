/*
 * Passes a bearing through two slots: Turn stores it in waiting_, SendNext moves it to inFlight_
 * once the connection is up, and OnBlock empties that slot on the reply and calls SendNext again.
 * Socket failures, an expired reply timer and unreadable replies end in Lost, which puts the
 * unanswered bearing back unless a newer one waits, drops the connection and starts the retry
 * timer. That timer or the next Turn connects again.
 */
#include "station/RotctldLink.h"

#include <charconv>

#include "platform/Cp932.h"
#include "platform/Format.h"

namespace qbx {

std::string RotctldTurnCommand(std::uint32_t bearing) { return "+P " + std::to_string(bearing) + " 0\n"; }

std::optional<int> ParseRotctldReply(const std::vector<std::string>& lines) {
  if (lines.empty()) return std::nullopt;
  // Each line before the last needs a colon: "set_pos: 180 0" then "RPRT 0" gives 0, while a line
  // without one rejects the whole block.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (TrimBlanks(lines[i]).find(':') == std::string_view::npos) return std::nullopt;
  }
  const std::string_view last = TrimBlanks(lines.back());
  if (last.substr(0, 5) != "RPRT ") return std::nullopt;
  std::string_view number = TrimBlanks(last.substr(5));
  int n = 0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), n);
  // The rest of the line must be one number of 0 or below: "RPRT -1" gives -1, "RPRT 1" and "RPRT
  // 0x" give nullopt.
  if (number.empty() || ec != std::errc() || end != number.data() + number.size() || n > 0) return std::nullopt;
  return n;
}

RotctldLink::RotctldLink(ITcpClientFactory& sockets, ITimerService& timers) : sockets_(sockets), timers_(timers) {
  timers_.SetHandler([this](int id) { OnTimer(id); });
}

RotctldLink::~RotctldLink() {
  timers_.KillTimer(kReplyTimer);
  timers_.KillTimer(kRetryTimer);
  timers_.SetHandler(std::function<void(int)>());
  if (client_) client_->Close();
}

void RotctldLink::SetEndpoint(const std::string& host, int port) {
  const std::string h = host.empty() ? "127.0.0.1" : host;
  const int p = port > 0 ? port : kRotctldDefaultPort;
  if (h == host_ && p == port_) return;
  host_ = h;
  port_ = p;
  if (client_) {
    client_->Close();
    client_.reset();
  }
  connecting_ = connected_ = false;
  // The bearing on the wire is dropped here, not put back; a waiting one stays for the next
  // connection.
  inFlight_.reset();
}

void RotctldLink::Turn(std::uint32_t bearing) {
  if (bearing > 359) return;
  // With 10 on the wire, asking for 20 and then 30 leaves only 30 to send.
  waiting_ = bearing;
  if (!connected_ && !connecting_) {
    Connect();
    return;
  }
  SendNext();
}

void RotctldLink::Connect() {
  if (client_) client_->Close();
  retired_.reset();
  client_ = sockets_.CreateTcpClient(*this);
  connecting_ = true;
  connected_ = false;
  framer_.Reset();
  client_->Connect(host_, port_);
}

void RotctldLink::SendNext() {
  if (!connected_ || inFlight_ || !waiting_) return;
  inFlight_ = waiting_;
  waiting_.reset();
  if (client_->Send(RotctldTurnCommand(*inFlight_)) < 0) {
    waiting_ = inFlight_;
    Lost("接続が切れました");
    return;
  }
  timers_.SetTimer(kReplyTimer, kReplyMs);
}

void RotctldLink::OnTcpConnected() {
  connecting_ = false;
  connected_ = true;
  timers_.KillTimer(kRetryTimer);
  SendNext();
}

void RotctldLink::OnTcpConnectFailed(TcpFailure failure, const std::string& reason) {
  connecting_ = false;
  Lost(failure == TcpFailure::kHostNotFound ? "ホストが見つかりません" : "接続できません",
       failure == TcpFailure::kModuleRefused ? reason : std::string());
}

void RotctldLink::OnTcpBytes(std::string_view bytes) {
  bool garbage = false;
  const auto blocks = framer_.Feed(bytes, garbage);
  for (const auto& block : blocks) {
    // An earlier block may have ended in Lost, and the rest came over the connection it closed.
    if (!connected_) return;
    OnBlock(block);
  }
  if (garbage && connected_) Lost("応答が読めません");
}

void RotctldLink::OnBlock(const std::vector<std::string>& block) {
  timers_.KillTimer(kReplyTimer);
  const std::optional<int> result = ParseRotctldReply(block);
  if (!inFlight_ || !result) {
    Lost("応答が読めません");
    return;
  }
  // A refused turn frees the slot too, so it is not repeated and the connection stays open.
  inFlight_.reset();
  if (*result != 0) {
    Tell(J("rotctld: P RPRT ") + std::to_string(*result));
    troubleTold_ = true;
  } else if (troubleTold_) {
    troubleTold_ = false;
    Tell("");
  }
  SendNext();
}

void RotctldLink::OnTcpPeerClosed() { Lost("接続が切れました"); }
void RotctldLink::OnTcpReadError(const std::string&) { Lost("接続が切れました"); }

void RotctldLink::Lost(const char* utf8Why, const std::string& detail) {
  timers_.KillTimer(kReplyTimer);
  // The bearing that got no answer is asked again unless a newer one waits.
  if (inFlight_ && !waiting_) waiting_ = inFlight_;
  inFlight_.reset();
  if (client_) client_->Close();
  // Lost can run inside a callback of this client, so the object is kept alive until a later
  // Connect destroys it.
  retired_ = std::move(client_);
  connecting_ = connected_ = false;
  framer_.Reset();
  if (!troubleTold_) {
    troubleTold_ = true;
    Tell(J("rotctld ") + host_ + ":" + std::to_string(port_) + " " + J(utf8Why) +
         (detail.empty() ? std::string() : " (" + detail + ")"));
  }
  // With no bearing waiting there is no retry, and the link stays closed until the next Turn.
  if (waiting_) timers_.SetTimer(kRetryTimer, kRetryMs);
}

void RotctldLink::Tell(const std::string& text) {
  if (trouble_) trouble_(text);
}

void RotctldLink::OnTimer(int id) {
  if (id == kReplyTimer) {
    timers_.KillTimer(kReplyTimer);
    // SetEndpoint clears inFlight_ without stopping this timer, so a tick may find nothing to give
    // up.
    if (inFlight_) Lost("応答がありません");
    return;
  }
  if (id == kRetryTimer) {
    timers_.KillTimer(kRetryTimer);
    if (waiting_ && !connected_ && !connecting_) Connect();
  }
}

}  // namespace qbx

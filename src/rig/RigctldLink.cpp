/*
 * Runs the rigctld connection as a small state machine driven by socket and timer events. Commands
 * join waiting_, SendNext moves one at a time into inFlight_, and the framed reply reaches Apply,
 * which frees that slot, passes the values to the sink and sends the next. Failures of the
 * connection, a send or a reply meet in Lost, and the next poll tick connects again. Start must
 * come first, because commands given while stopped are dropped.
 */
#include "rig/RigctldLink.h"

#include "platform/Cp932.h"

namespace qbx {

RigctldLink::RigctldLink(ITcpClientFactory& sockets, ITimerService& timers) : sockets_(sockets), timers_(timers) {
  timers_.SetHandler([this](int id) { OnTimer(id); });
}

RigctldLink::~RigctldLink() {
  Stop();
  // The handler holds this object's pointer and the timer service may outlive the link, so it is
  // replaced with an empty one.
  timers_.SetHandler(std::function<void(int)>());
}

void RigctldLink::Start(const std::string& host, int port) {
  Stop();
  host_ = host.empty() ? "127.0.0.1" : host;
  port_ = port > 0 ? port : kRigctldDefaultPort;
  started_ = true;
  troubleTold_ = false;
  Connect();
  timers_.SetTimer(kPollTimer, kPollMs);
}

void RigctldLink::Stop() {
  started_ = false;
  timers_.KillTimer(kPollTimer);
  timers_.KillTimer(kReplyTimer);
  if (client_) client_->Close();
  client_.reset();
  // Both clients are destroyed at once here, unlike in Lost, so Stop must not be called from
  // inside a client's own event.
  retired_.reset();
  connecting_ = connected_ = false;
  waiting_.clear();
  inFlight_.reset();
  framer_.Reset();
}

void RigctldLink::Connect() {
  if (client_) client_->Close();
  retired_.reset();
  client_ = sockets_.CreateTcpClient(*this);
  // The flags are set before the call, so a failure reported from within Connect is not
  // overwritten afterwards.
  connecting_ = true;
  connected_ = false;
  framer_.Reset();
  client_->Connect(host_, port_);
}

void RigctldLink::SetFrequency(double mhz) {
  std::string command = RigctldSetFrequencyCommand(mhz);
  if (!command.empty()) Enqueue(std::move(command), false);
}

void RigctldLink::SetMode(const std::string& hamlibMode) {
  std::string command = RigctldSetModeCommand(hamlibMode);
  if (!command.empty()) Enqueue(std::move(command), false);
}

void RigctldLink::SetVfo(int vfo) { Enqueue(RigctldSetVfoCommand(vfo), false); }
void RigctldLink::SetPtt(bool transmit) { Enqueue(RigctldSetPttCommand(transmit), false); }

void RigctldLink::Poll() {
  if (!started_ || !connected_) return;
  // A frequency and mode pair must be finished before another is queued, so a slow daemon does not
  // pile up polls.
  for (const Command& c : waiting_) {
    if (c.poll) return;
  }
  if (inFlight_ && inFlight_->poll) return;
  Enqueue(RigctldGetFrequencyCommand(), true);
  Enqueue(RigctldGetModeCommand(), true);
}

void RigctldLink::Enqueue(std::string command, bool isPoll) {
  if (!started_) return;
  if (!isPoll) {
    std::size_t sets = 0;
    for (const Command& c : waiting_) sets += c.poll ? 0 : 1;
    // Only waiting set commands count towards the limit, not polls or the one in flight. With
    // eight waiting, a ninth removes the oldest.
    if (sets >= kMaxWaiting) {
      for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
        if (!it->poll) {
          waiting_.erase(it);
          break;
        }
      }
    }
  }
  waiting_.push_back(Command{std::move(command), isPoll});
  SendNext();
}

void RigctldLink::SendNext() {
  if (!connected_ || inFlight_ || waiting_.empty()) return;
  // The command takes the slot before it is sent. If the send fails, Lost clears the slot and the
  // command is not queued again.
  inFlight_ = std::move(waiting_.front());
  waiting_.pop_front();
  if (client_->Send(inFlight_->text) < 0) {
    Lost("接続が切れました");
    return;
  }
  timers_.SetTimer(kReplyTimer, kReplyMs);
}

void RigctldLink::OnTcpConnected() {
  connecting_ = false;
  connected_ = true;
  // The trouble line stays until the daemon has answered: a daemon that accepts and then says
  // nothing, or nothing readable, is no better than none.
  Poll();
  SendNext();
}

void RigctldLink::OnTcpConnectFailed(TcpFailure failure, const std::string& reason) {
  connecting_ = false;
  Lost(failure == TcpFailure::kHostNotFound ? "ホストが見つかりません" : "接続できません",
       failure == TcpFailure::kModuleRefused ? reason : std::string());
}

void RigctldLink::OnTcpBytes(std::string_view bytes) {
  bool garbage = false;
  const auto blocks = framer_.Feed(bytes, garbage);
  for (const auto& block : blocks) {
    // Apply may have ended the connection on an earlier block, and the rest of the same read is
    // then dropped.
    if (!connected_) return;
    Apply(block);
  }
  if (garbage) Lost("応答が読めません");
}

void RigctldLink::OnTcpPeerClosed() { Lost("接続が切れました"); }
void RigctldLink::OnTcpReadError(const std::string&) { Lost("接続が切れました"); }

void RigctldLink::Apply(const std::vector<std::string>& block) {
  if (!inFlight_) {
    Lost("応答が読めません");  // a reply to nothing asked
    return;
  }
  timers_.KillTimer(kReplyTimer);
  const Command done = std::move(*inFlight_);
  // The slot is freed before the sink is called, so a set command made from a callback can go out
  // at once.
  inFlight_.reset();
  const RigctldEffects e = ParseRigctldReply(block);
  if (!e.problem.empty()) {
    Lost("応答が読めません");
    return;
  }
  // A refusal also proves that the daemon answers, so the old trouble line is cleared before the
  // refusal is told.
  if (troubleTold_) {
    troubleTold_ = false;
    Tell("");  // working again: the line is cleared
  }
  if (e.result != 0) {
    // The framing characters are removed for the operator: "+F 7025000\n" is shown as "F 7025000".
    std::string what = done.text;
    if (!what.empty() && what.back() == '\n') what.pop_back();
    if (!what.empty() && what.front() == '+') what.erase(0, 1);
    Tell(J("rigctld: ") + what + " RPRT " + std::to_string(e.result));
  }
  if (sink_) {
    if (e.frequencyHz) sink_->OnRigctldFrequency(*e.frequencyHz);
    if (e.mode) sink_->OnRigctldMode(*e.mode);
  }
  SendNext();
}

void RigctldLink::Lost(const std::string& why, const std::string& detail) {
  timers_.KillTimer(kReplyTimer);
  // The client may be the one whose event is being delivered: it is closed now and destroyed
  // at the next connect.
  if (client_) client_->Close();
  retired_ = std::move(client_);
  connecting_ = connected_ = false;
  inFlight_.reset();
  framer_.Reset();
  // The polls are asked anew after the reconnect; set commands wait for it.
  for (auto it = waiting_.begin(); it != waiting_.end();) it = it->poll ? waiting_.erase(it) : it + 1;
  if (!troubleTold_) {
    troubleTold_ = true;
    Tell(J("rigctld ") + host_ + ":" + std::to_string(port_) + " " + J(why.c_str()) +
         (detail.empty() ? std::string() : " (" + detail + ")"));
  }
}

void RigctldLink::Tell(const std::string& text) {
  if (trouble_) trouble_(text);
}

void RigctldLink::OnTimer(int id) {
  if (id == kReplyTimer) {
    timers_.KillTimer(kReplyTimer);
    if (inFlight_) Lost("応答がありません");
    return;
  }
  // One timer both reconnects and polls. While a connection attempt is still open, neither
  // happens, because Poll returns when not connected.
  if (id != kPollTimer || !started_) return;
  if (!connected_ && !connecting_) {
    Connect();  // the daemon is tried again every tick until it answers
    return;
  }
  Poll();
}

}  // namespace qbx

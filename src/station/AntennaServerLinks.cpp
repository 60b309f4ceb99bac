/*
 * Keeps a fixed table of outgoing TCP links and feeds each from its own byte queue. Socket events
 * come back through a per-link adapter that adds the link's index: success marks the link
 * connected and starts the scan antenna, while a failed or lost connection goes through Fail,
 * which shows the reason and closes the link. Commands join the queue and are pushed at once; what
 * the socket leaves is retried from the timer with the link's index. A server set by SetServer
 * takes effect at the next connect.
 */
#include "station/AntennaServerLinks.h"

#include <string>

#include "platform/Cp932.h"
#include "platform/Format.h"

namespace qbx {

// Control bytes can be replaced one by one because a CP932 trail byte is 0x40 or higher and not
// 0x7F, so no double-byte character is hit. The cut comes before the trimming, so leading blanks
// count towards the limit. "\r\nOK\r\n" turns into OK with two blanks on either side, then "OK".
std::string AntennaServerReplyText(std::string_view bytes) {
  std::string text;
  text.reserve(std::min(bytes.size(), kAntennaServerReplyBytes + 1));
  for (char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    text.push_back(u < 0x20 || u == 0x7F ? ' ' : c);
    if (text.size() > kAntennaServerReplyBytes) break;  // one more byte tells the cut where a character ends
  }
  text = CutCp932(text, kAntennaServerReplyBytes);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

std::string AntennaServerErrorText(std::string_view reason) {
  std::string text = "Error:";
  text += reason;
  return CutCp932(text, kAntennaServerErrorBytes);
}

// A Link outlives its sockets: a reconnect replaces the socket and keeps host, port and events.
// events is declared ahead of socket so that it is destroyed after the socket, which was created
// with a reference to it.
struct AntennaServerLinks::Link {
  std::string host = "localhost";
  int port = 50000;
  std::unique_ptr<Events> events;
  std::unique_ptr<ITcpClient> socket;
  bool connected = false;
  std::string queue;  // whole commands in order; the head may be partly sent already
};

class AntennaServerLinks::Events : public ITcpClientEvents {
 public:
  Events(AntennaServerLinks& owner, int a) : owner_(owner), a_(a) {}
  void OnTcpConnected() override { owner_.OnConnected(a_); }
  void OnTcpConnectFailed(TcpFailure, const std::string& reason) override { owner_.Fail(a_, reason); }
  void OnTcpBytes(std::string_view bytes) override { owner_.OnBytes(a_, bytes); }
  void OnTcpPeerClosed() override { owner_.Fail(a_, "connection closed by the server"); }
  void OnTcpReadError(const std::string& reason) override { owner_.Fail(a_, reason); }

 private:
  AntennaServerLinks& owner_;
  int a_;
};

AntennaServerLinks::AntennaServerLinks(ITcpClientFactory& sockets, ITimerService& retryTimers,
                                       ISkimmerScanAntenna& skimmer, Links links)
    : sockets_(sockets), timers_(retryTimers), skimmer_(skimmer), links_(std::move(links)) {
  for (int a = 0; a < kAntennaServerLinks; ++a) {
    auto link = std::make_unique<Link>();
    link->events = std::make_unique<Events>(*this, a);
    links_table_[static_cast<std::size_t>(a)] = std::move(link);
  }
  timers_.SetHandler([this](int a) { ContinueAntSwSend(a); });
}

AntennaServerLinks::~AntennaServerLinks() {
  // Detached first, so no retry can call into an object being torn down.
  timers_.SetHandler({});
  CloseAll();
}

AntennaServerLinks::Link* AntennaServerLinks::At(int a) {
  if (a < 0 || a >= kAntennaServerLinks) return nullptr;
  return links_table_[static_cast<std::size_t>(a)].get();
}

const AntennaServerLinks::Link* AntennaServerLinks::At(int a) const {
  if (a < 0 || a >= kAntennaServerLinks) return nullptr;
  return links_table_[static_cast<std::size_t>(a)].get();
}

void AntennaServerLinks::SetServer(int a, std::string host, int port) {
  if (Link* l = At(a)) {
    l->host = std::move(host);
    l->port = port;
  }
}

bool AntennaServerLinks::Connected(int a) const {
  const Link* l = At(a);
  return l && l->connected;
}

std::size_t AntennaServerLinks::Pending(int a) const {
  const Link* l = At(a);
  return l ? l->queue.size() : 0;
}

void AntennaServerLinks::Show(const std::string& text) {
  if (links_.showStatus) links_.showStatus(text);
}

void AntennaServerLinks::ConnectAntSwSocket(int a) {
  Link* l = At(a);
  if (!l) return;
  // Closing first also drops the old queue, so commands meant for the previous connection do not
  // go out on the new one.
  CloseAntSwSocket(a);
  l->socket = sockets_.CreateTcpClient(*l->events);
  l->socket->Connect(l->host, l->port);
}

void AntennaServerLinks::CloseAntSwSocket(int a) {
  Link* l = At(a);
  if (!l) return;
  if (l->socket) l->socket->Close();
  l->socket.reset();
  l->connected = false;
  l->queue.clear();
  if (timers_.IsRunning(a)) timers_.KillTimer(a);
}

void AntennaServerLinks::CloseAll() {
  for (int a = 0; a < kAntennaServerLinks; ++a) CloseAntSwSocket(a);
}

void AntennaServerLinks::Fail(int a, std::string_view reason) {
  Show(AntennaServerErrorText(reason));
  CloseAntSwSocket(a);
}

void AntennaServerLinks::OnConnected(int a) {
  Link* l = At(a);
  if (!l || !l->socket) return;
  // Set before the scan antenna is started, because SendAntSwCommand refuses a link that is not
  // marked connected.
  l->connected = true;
  Show(FormatBytes("ANT SW %d connected", a));
  skimmer_.InitSkimmerScanAntenna(a);
}

void AntennaServerLinks::OnBytes(int a, std::string_view bytes) {
  if (!At(a)) return;
  // A piece with nothing to read (a line end arriving on its own) leaves the box as it is.
  const std::string text = AntennaServerReplyText(bytes);
  if (!text.empty()) Show(text);
}

void AntennaServerLinks::SendAntSwCommand(int a, std::string_view text) {
  Link* l = At(a);
  if (!l || !l->connected || !l->socket) {
    Show("ANT SW Server error");
    return;
  }
  l->queue.append(text);
  ContinueAntSwSend(a);
}

// Runs for each new command and from the retry timer. If the socket takes 3 of the 7 bytes of
// "SETRTS\n", "RTS\n" stays at the head and the timer is started; later commands join behind it,
// so the order holds. An empty queue or a closed link stops the timer.
void AntennaServerLinks::ContinueAntSwSend(int a) {
  Link* l = At(a);
  if (!l) return;
  if (!l->connected || !l->socket || l->queue.empty()) {
    if (timers_.IsRunning(a)) timers_.KillTimer(a);
    return;
  }
  const long long taken = l->socket->Send(l->queue);
  if (taken < 0) {
    Fail(a, "the connection is not open");
    return;
  }
  l->queue.erase(0, static_cast<std::size_t>(std::min<long long>(taken, static_cast<long long>(l->queue.size()))));
  if (l->queue.empty()) {
    if (timers_.IsRunning(a)) timers_.KillTimer(a);
  } else if (!timers_.IsRunning(a)) {
    timers_.SetTimer(a, kAntennaServerRetryMs);
  }
}

}  // namespace qbx

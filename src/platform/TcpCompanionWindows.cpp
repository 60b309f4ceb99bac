/*
 * Sends texts to companion programs over TCP, with one Link per class name and index that owns the
 * client and receives its events. Those events move the connecting and connected flags, which
 * Exists, Connected and Send read. A lost client stays closed in its Link until a later Start
 * replaces it.
 */
#include "platform/TcpCompanionWindows.h"

namespace qbx {

struct TcpCompanionWindows::Link : ITcpClientEvents {
  std::string className;
  int index = 0;
  std::string host;
  int port = 0;
  std::unique_ptr<ITcpClient> client;
  bool connecting = false;
  bool connected = false;

  bool Usable() const { return !host.empty() && port >= 1 && port <= 65535; }
  // A fresh client for every attempt. Never called from inside a client's event, so the one
  // before (closed when it was lost) can go now.
  void Start(ITcpClientFactory& sockets) {
    if (!Usable() || connecting || connected) return;
    client = sockets.CreateTcpClient(*this);
    // Stays set until an event or Lost clears it, so repeated Exists calls do not start a second
    // attempt meanwhile.
    connecting = true;
    client->Connect(host, port);
  }
  // Closed only: this may run inside the client's own event.
  void Lost() {
    connecting = false;
    connected = false;
    if (client) client->Close();
  }
  void OnTcpConnected() override {
    connecting = false;
    connected = true;
  }
  void OnTcpConnectFailed(TcpFailure, const std::string&) override { Lost(); }
  void OnTcpBytes(std::string_view) override {}  // the companions answer nothing
  void OnTcpPeerClosed() override { Lost(); }
  void OnTcpReadError(const std::string&) override { Lost(); }

};

TcpCompanionWindows::TcpCompanionWindows(ITcpClientFactory& sockets) : sockets_(sockets) {}

TcpCompanionWindows::~TcpCompanionWindows() {
  // Close ends event delivery, so no link is called while links_ is being destroyed.
  for (auto& link : links_)
    if (link->client) link->client->Close();
}

TcpCompanionWindows::Link* TcpCompanionWindows::Find(std::string_view className, int index) const {
  for (const auto& link : links_)
    if (link->className == className && link->index == index) return link.get();
  return nullptr;
}

void TcpCompanionWindows::SetEndpoint(std::string_view className, int index, std::string host, int port) {
  Link* link = Find(className, index);
  if (!link) {
    // Each Link is allocated on its own because its client holds a reference to it; growing the
    // vector must not move it.
    links_.push_back(std::make_unique<Link>());
    link = links_.back().get();
    link->className = std::string(className);
    link->index = index;
  }
  // Drops any connection to the old endpoint and clears both flags; with either still set, Start
  // would return without connecting to the new one.
  link->Lost();
  link->host = std::move(host);
  link->port = port;
  link->Start(sockets_);
}

bool TcpCompanionWindows::Exists(std::string_view className, int index) {
  Link* link = Find(className, index);
  if (!link) return false;
  if (link->connected) return true;
  link->Start(sockets_);
  return false;
}

bool TcpCompanionWindows::Connected(std::string_view className, int index) const {
  const Link* link = Find(className, index);
  return link && link->connected;
}

bool TcpCompanionWindows::Send(std::string_view className, int index, const std::string& text) {
  // A failed Send therefore starts a connection but does not keep the text. Past this line the
  // link is connected, so its client is not null.
  if (!Exists(className, index)) return false;
  Link* link = Find(className, index);
  std::string bytes = text;
  bytes.push_back('\0');
  return link->client->Send(bytes) >= 0;
}

}  // namespace qbx

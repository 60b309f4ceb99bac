// Byte streams from a Sub OP peer in arbitrary chunks, into both ends of the link with their
// executors behind them (the stations faked): no crash, no read outside the buffers; the
// buffered rest stays below one frame; the call slots never pass eight.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "net/SubOpClient.h"
#include "net/SubOpCodec.h"
#include "net/SubOpQsoLogger.h"
#include "net/SubOpServer.h"
#include "platform/Clock.h"

namespace {

using namespace qbx;

// Takes every byte at once and reports nothing queued, so the server never has to wait for a slow
// peer.
struct Peer : ITcpConnection {
  long long Send(std::string_view b) override { return static_cast<long long>(b.size()); }
  long long QueuedBytes() const override { return 0; }
  std::string PeerAddress() const override { return "192.0.2.1"; }
  void Close() override {}
};

struct Listener : ITcpListener {
  bool Listen(int port, std::string& reason) override { return ListenOn({}, port, reason); }
  bool ListenOn(const std::string&, int, std::string&) override { return true; }
  int Port() const override { return 1; }
  // One peer waits.
  std::unique_ptr<ITcpConnection> Accept(ITcpConnectionEvents& e) override {
    // Only the first call yields a connection; later ones return null, so a caller that accepts
    // until null comes to an end.
    if (!pending) return nullptr;
    pending = false;
    // Kept so that the fuzz loop can deliver bytes as if they came from the socket.
    events = &e;
    return std::make_unique<Peer>();
  }
  void Close() override {}
  ITcpConnectionEvents* events = nullptr;
  bool pending = true;
};

struct Listeners : ITcpListenerFactory {
  std::unique_ptr<ITcpListener> CreateTcpListener(ITcpListenerEvents& e) override {
    events = &e;
    auto l = std::make_unique<Listener>();
    // A plain pointer beside the returned owner: it is valid only while the server keeps the
    // listener.
    listener = l.get();
    return l;
  }
  ITcpListenerEvents* events = nullptr;
  Listener* listener = nullptr;
};

struct Client : ITcpClient {
  void Connect(const std::string&, int) override {}
  long long Send(std::string_view b) override { return static_cast<long long>(b.size()); }
  void Close() override {}
};

struct Clients : ITcpClientFactory {
  std::unique_ptr<ITcpClient> CreateTcpClient(ITcpClientEvents& e) override {
    events = &e;
    return std::make_unique<Client>();
  }
  ITcpClientEvents* events = nullptr;
};

// One object serves both ends of the link, so QSOs logged from either side land in the same log.
struct Station : ISubOpServerView, ISubOpClientView, ISubOpLogTarget {
  QsoList log;
  // Bound to this very object; a copied Station would have a logger still writing to the original.
  SubOpQsoLogger logger{*this};
  bool MainWindowOpen() override { return true; }
  void AppendChat(const std::string&, bool) override {}
  void ShowBarCall(const std::string&) override {}
  void ShowBarMyRst(const std::string&) override {}
  void CallSlotsChanged() override {}
  const QsoList& Log() override { return log; }
  std::string ComputerName() override { return "PC"; }
  bool SubWindowOpen() override { return true; }
  void AppendReceive(const std::string&) override {}
  void SetEntryBox(SubOpEntryBox, const std::string&) override {}
  // Goes through the real logger, which comes back to this class for the dupe look-up and Append.
  void LogQsos(std::vector<CQsoData> qsos) override { logger.LogSubOpQsos(qsos); }
  void ConnectedChanged(bool) override {}
  std::optional<std::string> WorkedBefore(const CQsoData&) override { return std::nullopt; }
  void ShowDupe(const std::string&) override {}
  void ShowNoQsoBefore() override {}
  bool Append(const CQsoData& q) override {
    // Bounds memory on long inputs: the record that makes 1001 is the last one taken, and further
    // ones are refused.
    if (log.size() > 1000) return false;
    log.push_back(q);
    return true;
  }
  void AfterOne(const CQsoData&) override {}
  void AfterRun() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // The first byte divides the rest into chunk lengths and stream. With size 10 and first byte 13,
  // split is 3: bytes 1 to 3 are lengths, 4 to 9 the stream.
  const std::size_t split = data[0] % size;
  const std::string_view cuts(reinterpret_cast<const char*>(data) + 1, split);
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1 + split, size - 1 - split);

  // Declared before the server and client that refer to them, so they are destroyed after both.
  Station station;
  ManualClock clock;
  Listeners listeners;
  SubOpServer server(listeners, station, clock);
  // Batches left over wait here for a later turn; some turns come between chunks.
  std::vector<std::function<void()>> later;
  server.SetLater([&later](std::function<void()> next) { later.push_back(std::move(next)); });
  auto turn = [&later] {
    std::vector<std::function<void()>> now;
    // Running a batch may queue another. The swap keeps that from changing the vector being walked
    // and leaves the new batch for the next turn.
    now.swap(later);
    for (auto& next : now) next();
  };
  server.ListenSubOpServer(1);
  // Must follow the listen call, which creates the listener and sets events; accepting then fills
  // in the listener's own events, used below.
  listeners.events->OnTcpIncoming();
  Clients clients;
  SubOpClient client(clients, station);
  client.ConnectSubOpClient("127.0.0.1", 1);
  clients.events->OnTcpConnected();

  std::size_t at = 0, cut = 0;
  while (at < bytes.size()) {
    // A length byte gives 1 to 256 bytes, so even 0 moves the loop on. The lengths repeat when
    // used up; with none, the whole stream is one chunk.
    std::size_t n = cuts.empty() ? bytes.size() : 1 + static_cast<unsigned char>(cuts[cut++ % cuts.size()]);
    n = std::min(n, bytes.size() - at);
    // Asked again for each chunk, because the one before may have ended the link.
    if (server.Connected()) listeners.listener->events->OnTcpBytes(bytes.substr(at, n));
    if (client.Connected()) clients.events->OnTcpBytes(bytes.substr(at, n));
    if (cut % 2 == 0) turn();
    at += n;
  }
  // The limit turns a batch that requeues itself forever into an abort instead of a hang.
  for (int i = 0; i < 100000 && !later.empty(); ++i) turn();
  if (!later.empty()) std::abort();  // every batch runs out
  // A backlog of a head plus the largest payload would already contain a complete frame, which
  // should have been consumed.
  if (server.Connected() && server.Backlog() >= kSubOpHeadSize + kSubOpMaxPayload) std::abort();
  if (server.Slots().Slots().size() > 8) std::abort();
  return 0;
}

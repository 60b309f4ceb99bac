// Antenna-server replies in arbitrary reads through the link to the status box: every text
// shown is printable, within the box's length and never empty.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.h"
#include "platform/WindowServices.h"
#include "station/AntennaServerLinks.h"

namespace {

class OneClient : public qbx::ITcpClientFactory {
 public:
  std::unique_ptr<qbx::ITcpClient> CreateTcpClient(qbx::ITcpClientEvents& e) override {
    events = &e;
    return std::make_unique<Client>();
  }
  qbx::ITcpClientEvents* events = nullptr;

 private:
  class Client : public qbx::ITcpClient {
   public:
    void Connect(const std::string&, int) override {}
    long long Send(std::string_view bytes) override { return static_cast<long long>(bytes.size()); }
    void Close() override {}
  };
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  OneClient sockets;
  qbx::ManualClock clock;
  qbx::ManualTimerService timers(clock);
  qbx::NullSkimmerScanAntenna scan;
  std::vector<std::string> shown;
  qbx::AntennaServerLinks links(sockets, timers, scan, {[&](const std::string& s) { shown.push_back(s); }});
  links.ConnectAntSwSocket(0);
  if (!sockets.events) std::abort();
  sockets.events->OnTcpConnected();
  shown.clear();
  // The first byte picks the read sizes; the rest arrives in pieces of 1-256 bytes.
  const std::size_t step = 1 + data[0];
  std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  while (!bytes.empty()) {
    const std::size_t n = std::min(step, bytes.size());
    sockets.events->OnTcpBytes(bytes.substr(0, n));
    bytes.remove_prefix(n);
  }
  for (const std::string& s : shown) {
    if (s.empty() || s.size() > qbx::kAntennaServerReplyBytes) std::abort();
    for (unsigned char c : s)
      if (c < 0x20 || c == 0x7F) std::abort();
  }
  return 0;
}

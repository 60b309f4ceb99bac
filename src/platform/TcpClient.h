// The program's one TCP layer: an asynchronous client whose events arrive on the GUI thread,
// its factory, and the network-interface query. The Qt implementation lives in ui/; tests hand
// in scripted ones.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qbx {

enum class TcpFailure {
  kHostNotFound,   // the name lookup found no IPv4 address
  kConnectFailed,  // refused, unreachable, timed out
  kModuleRefused,  // the network module could not be loaded: the reason (CP932) says why
};

// Events of one client, delivered on the GUI thread, never from inside a call on the client.
class ITcpClientEvents {
 public:
  virtual ~ITcpClientEvents() = default;
  virtual void OnTcpConnected() = 0;
  virtual void OnTcpConnectFailed(TcpFailure failure, const std::string& reason) = 0;
  virtual void OnTcpBytes(std::string_view bytes) = 0;
  // The peer ended the stream in order; nothing more arrives.
  virtual void OnTcpPeerClosed() = 0;
  // The connection broke (reset, network gone); nothing more arrives.
  virtual void OnTcpReadError(const std::string& reason) = 0;
};

class ITcpClient {
 public:
  virtual ~ITcpClient() = default;
  // Starts looking up the host (a dotted IPv4 address or a name, IPv4 only) and connecting;
  // returns at once. Exactly one of connected / connect failed follows.
  virtual void Connect(const std::string& host, int port) = 0;
  // Queues the bytes for sending without waiting; the count taken, or -1 when the client is
  // not connected.
  virtual long long Send(std::string_view bytes) = 0;
  // Bytes queued and not yet handed to the system.
  virtual long long QueuedBytes() const { return 0; }
  // Drops what has arrived and not been delivered, closes the connection without waiting and
  // delivers no further events. Destroying the client does the same.
  virtual void Close() = 0;
};

class ITcpClientFactory {
 public:
  virtual ~ITcpClientFactory() = default;
  // The events object outlives the client.
  virtual std::unique_ptr<ITcpClient> CreateTcpClient(ITcpClientEvents& events) = 0;
};

enum class NetworkInterfaceKind { kEthernet, kWireless, kLoopback, kOther };

struct NetworkInterfaceState {
  std::string name;
  NetworkInterfaceKind kind = NetworkInterfaceKind::kOther;
  bool up = false;
  bool running = false;
};

class INetworkInterfaces {
 public:
  virtual ~INetworkInterfaces() = default;
  // The system's interfaces; empty when they cannot be read.
  virtual std::vector<NetworkInterfaceState> List() = 0;
  // Why the last List could not read them (CP932); empty when it could, or without a reason.
  virtual std::string Refused() const { return std::string(); }
};

// True when an Ethernet interface is up and running (wireless and loopback never count).
bool AnyEthernetRunning(const std::vector<NetworkInterfaceState>& interfaces);

// A dotted IPv4 address of four decimal parts 0-255 ("192.0.2.1") as a host-order number;
// nullopt for anything else ("1.2.3x", "1.2.3", "1.2.3.256").
std::optional<unsigned> ParseDottedIpv4(std::string_view text);

}  // namespace qbx

// The ten telnet sessions of the program and what the rest of the program asks of them as a
// whole: how many are connected, closing them all at shut-down, the Ethernet check.
#pragma once

#include <array>
#include <memory>

#include "cluster/TelnetSession.h"

namespace qbx {

class TelnetSessionTable {
 public:
  TelnetSessionTable(ITcpClientFactory& sockets, ITelnetLineSink& lines, ITelnetSessionHooks& hooks);

  TelnetSession& session(int n) { return *sessions_.at(static_cast<std::size_t>(n)); }
  // Sessions with the connected flag set (the main window refuses to close while any is).
  int ConnectedCount() const;
  // Shut-down: every session closed with drain.
  void CloseAll();

 private:
  std::array<std::unique_ptr<TelnetSession>, kTelnetSessionCount> sessions_;
};

// 1 when an Ethernet interface is up and running, else 0 (wireless and loopback never count).
int IsEthernetConnected(INetworkInterfaces& interfaces);

}  // namespace qbx

/*
 * Builds the ten telnet sessions up front, each numbered by its slot and sharing one set of
 * sockets, line sink and hooks, so the count and the shut-down loop can dereference every slot
 * without a null check.
 */
#include "cluster/TelnetSessionTable.h"

namespace qbx {

TelnetSessionTable::TelnetSessionTable(ITcpClientFactory& sockets, ITelnetLineSink& lines,
                                       ITelnetSessionHooks& hooks) {
  for (int n = 0; n < kTelnetSessionCount; ++n) {
    sessions_[static_cast<std::size_t>(n)] = std::make_unique<TelnetSession>(n, sockets, lines, hooks);
  }
}

int TelnetSessionTable::ConnectedCount() const {
  int count = 0;
  for (const auto& s : sessions_) count += s->connected() ? 1 : 0;
  return count;
}

void TelnetSessionTable::CloseAll() {
  for (auto& s : sessions_) s->CloseTelnetSession(true);
}

int IsEthernetConnected(INetworkInterfaces& interfaces) { return AnyEthernetRunning(interfaces.List()) ? 1 : 0; }

}  // namespace qbx

// The network module (quelbrix_net.so): Qt Network, with the libraries it pulls in, is mapped
// only when the program first opens a socket or lists the network interfaces. The program
// does not link it; it asks the module's table for the sockets. Everything made by the
// module is deleted through its interface.
#pragma once

#include <cstdint>
#include <string>

#include "platform/SharedModule.h"

namespace qbx {

class ILocalServer;
class ILocalServerEvents;
class INetworkInterfaces;
class ITcpClient;
class ITcpClientEvents;
class ITcpListener;
class ITcpListenerEvents;
class IUdpSocket;
class IUdpSocketEvents;

// Raised whenever the table or any interface it hands out changes.
inline constexpr std::uint32_t kNetModuleVersion = 1;

struct NetModuleTable {
  ModuleTableHead head;
  // The events objects outlive what is made for them.
  ITcpClient* (*newTcpClient)(ITcpClientEvents& events);
  ITcpListener* (*newTcpListener)(ITcpListenerEvents& events);
  IUdpSocket* (*newUdpSocket)(IUdpSocketEvents& events);
  INetworkInterfaces* (*newNetworkInterfaces)();
  ILocalServer* (*newLocalServer)(ILocalServerEvents& events);
};

// The module, loaded at the first call (on the GUI thread) from the places of
// NetModulePlaces; null when it cannot be, with the reason (CP932) in error. A failure is
// kept: later calls give the same reason without looking again.
const NetModuleTable* NetModule(std::string* error = nullptr);

}  // namespace qbx

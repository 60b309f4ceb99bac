// The network module's one entry point: its table of factories.
#include "platform/LocalServer.h"
#include "platform/TcpClient.h"
#include "platform/TcpListener.h"
#include "platform/UdpSocket.h"
#include "platform/ui/NetModule.h"
#include "platform/ui/net/QtLocalServer.h"
#include "platform/ui/net/QtTcpClient.h"
#include "platform/ui/net/QtTcpListener.h"
#include "platform/ui/net/QtUdpSocket.h"

namespace qbx {
namespace {

// Filled by position, so the entries must keep the field order of NetModuleTable. The lambdas
// capture nothing and so convert to plain function pointers; each returns a new object that the
// caller has to delete.
const NetModuleTable kTable{
    {kNetModuleVersion, sizeof(NetModuleTable)},
    [](ITcpClientEvents& events) -> ITcpClient* { return new QtTcpClient(events); },
    [](ITcpListenerEvents& events) -> ITcpListener* { return new QtTcpListener(events); },
    [](IUdpSocketEvents& events) -> IUdpSocket* { return new QtUdpSocket(events); },
    []() -> INetworkInterfaces* { return new QtNetworkInterfaces; },
    [](ILocalServerEvents& events) -> ILocalServer* { return new QtLocalServer(events); },
};

}  // namespace
}  // namespace qbx

// C linkage keeps the name unmangled for a lookup by name, and the visibility attribute keeps it
// exported.
extern "C" __attribute__((visibility("default"))) const qbx::ModuleTableHead* qbx_net_module() {
  return &qbx::kTable.head;
}

// Where the network module (Qt Network behind the platform's TCP, UDP and local-socket
// interfaces) may lie: beside the running executable, then in the installed lib/quelbrix/
// (platform/SharedModule.h, ModulePlaces).
#pragma once

#include <string>
#include <vector>

namespace qbx {

inline constexpr char kNetModuleFile[] = "quelbrix_net.so";
inline constexpr char kNetModuleEntry[] = "qbx_net_module";

std::vector<std::string> NetModulePlaces();

}  // namespace qbx

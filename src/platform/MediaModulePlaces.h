// Where the sound and printing module (Qt Multimedia and Qt PrintSupport behind the platform's
// sound and printer interfaces) may lie: beside the running executable, then in the installed
// lib/quelbrix/ (platform/SharedModule.h, ModulePlaces).
#pragma once

#include <string>
#include <vector>

namespace qbx {

inline constexpr char kMediaModuleFile[] = "quelbrix_media.so";
inline constexpr char kMediaModuleEntry[] = "qbx_media_module";

std::vector<std::string> MediaModulePlaces();

}  // namespace qbx

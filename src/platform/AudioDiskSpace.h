// Free space on the file system that holds a folder.
#pragma once

#include <cstdint>
#include <string>

namespace qbx {

// Bytes available to the user on the file system of the path (UTF-8), or of its nearest
// existing parent; 0 when that cannot be asked.
std::int64_t AudioFreeDiskBytes(const std::string& path);

}  // namespace qbx

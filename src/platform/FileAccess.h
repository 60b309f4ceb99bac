// Whether a file may be changed: a file without any write permission bit is taken as
// read-only and left alone by the writers that honour it, even where the folder would let a
// replacement through.
#pragma once

#include <string>

namespace qbx {

// True when a regular file exists at the path and none of its write permission bits is set.
bool IsReadOnlyFile(const std::string& path);

}  // namespace qbx

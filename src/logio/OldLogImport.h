// The old binary log of the PC-9801 version (.lg1 with 15-byte exchanges, .lg2 with 30):
// a 2-byte count n, then the arrays of n times (4-byte seconds since 1970 UTC), calls (20
// bytes), sent and received exchanges, modes and bands (1 byte each), little-endian.
#pragma once

#include <string>
#include <string_view>

#include "app/QsoList.h"

namespace qbx {

// True when the path's extension is exactly "lg1" or "LG1" (15-byte exchanges).
bool IsLg1Path(std::string_view path);

// The QSOs of the file, appended in ascending time order; false (nothing appended) when the
// file is shorter than its count says.
bool ParseOldLog(std::string_view bytes, bool lg1, QsoList& out);
// The number of QSOs the file's first two bytes claim (0 for a file shorter than that).
std::size_t OldLogClaimedQsos(std::string_view bytes);

// The log's name after the old-log import: a final "1" or "2" becomes "8".
std::string OldLogImportedPath(const std::string& path);

}  // namespace qbx

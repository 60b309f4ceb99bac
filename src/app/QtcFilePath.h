// Where the QTC traffic of a log is kept: beside the log, under the log's name with "qtc" in
// place of its last three characters.
#pragma once

#include <string>

namespace qbx {

// The QTC file of a log path: "contest.lg8" -> "contest.qtc"; a log without a path (a new,
// unnamed log, saved as quelbr.lg8 in the log folder) has quelbr.qtc in the log folder. An
// existing file whose name differs only in letter case is taken as the QTC file.
std::string QtcFilePath(const std::string& logPath, const std::string& logFolder);

}  // namespace qbx

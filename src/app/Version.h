#pragma once

#include <string>

namespace qbx {
// The program's own version text, written into export headers and the frame title
// ("Quelbrix 0.1").
const char* ProgramVersion();
// The version the About box shows: "%d.%d%d" of major, minor and patch (2.3.1 gives "2.31").
std::string GetProgramVersion();
std::string FormatProgramVersion(int major, int minor, int patch);
// The date the program was built ("Dec 14 2026").
const char* ProgramBuildDate();
}  // namespace qbx

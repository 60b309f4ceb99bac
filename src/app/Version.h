#pragma once

#include <string>

namespace qbx {
// The program's own version text, written into export headers and the About box
// ("Quelbrix 0.1": name, major and minor number of the build).
const char* ProgramVersion();
// The version as the export headers write it: "%d.%d%d" of the major, minor and third number
// of the build (4.6.4 -> "4.64").
std::string GetProgramVersion();
std::string FormatProgramVersion(int major, int minor, int patch);
// The date the program was built ("Dec 14 2026").
const char* ProgramBuildDate();
}  // namespace qbx

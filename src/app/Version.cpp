/*
 * Turns the version numbers set at build time into display texts.
 */
#include "app/Version.h"

#include <cstdio>

// The build passes the project version (top CMakeLists.txt).
#ifndef QBX_VERSION_MAJOR
#define QBX_VERSION_MAJOR 0
#endif
#ifndef QBX_VERSION_MINOR
#define QBX_VERSION_MINOR 0
#endif
#ifndef QBX_VERSION_PATCH
#define QBX_VERSION_PATCH 0
#endif

#define QBX_STR2(x) #x
// The extra step expands x first; # applied directly would give the macro's name instead of its
// number.
#define QBX_STR(x) QBX_STR2(x)

namespace qbx {

const char* ProgramVersion() {
  return "Quelbrix " QBX_STR(QBX_VERSION_MAJOR) "." QBX_STR(QBX_VERSION_MINOR);
}

std::string FormatProgramVersion(int major, int minor, int patch) {
  // Three int values of up to 11 characters, the dot and the end mark need 35 bytes.
  char text[40];
  std::snprintf(text, sizeof text, "%d.%d%d", major, minor, patch);
  return text;
}

std::string GetProgramVersion() {
  return FormatProgramVersion(QBX_VERSION_MAJOR, QBX_VERSION_MINOR, QBX_VERSION_PATCH);
}

const char* ProgramBuildDate() { return __DATE__; }

}  // namespace qbx

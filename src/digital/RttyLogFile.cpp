#include "digital/RttyLogFile.h"

#include <cstdio>

namespace qbx {

std::string RttyLogFileName(const TimeFields& local) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "rtty%02d%02d%02d.txt", local.year, local.month, local.day);
  return buf;
}

}  // namespace qbx

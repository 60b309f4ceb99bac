#include "tools/TenMinuteTimerText.h"

#include <cstdio>

namespace qbx {

TenMinuteReading TenMinuteTimerText(int minutes, int seconds, const std::string& bandText) {
  const bool running = minutes > 0 || seconds > 0;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%2d:%02d %s", minutes, seconds, running ? bandText.c_str() : "");
  return {buf, running};
}

}  // namespace qbx

/*
 * Turns the countdown's minutes and seconds into display text and picks the wording of the two
 * menu switches from their current values, keeping no state.
 */
#include "tools/TenMinuteTimerText.h"

#include <cstdio>

namespace qbx {

TenMinuteReading TenMinuteTimerText(int minutes, int seconds, const std::string& bandText) {
  const bool running = minutes > 0 || seconds > 0;
  char buf[64];
  // 9 minutes 5 seconds give " 9:05 " and then the band; the buffer holds at most 63 bytes of it.
  std::snprintf(buf, sizeof buf, "%2d:%02d %s", minutes, seconds, running ? bandText.c_str() : "");
  return {buf, running};
}

const char* TenMinuteRuleItemText(int rule) {
  return rule == 1 ? "起点をバンド切替前の最終QSOにする" : "起点をバンド切替後の初回QSOにする(JARL規定)";
}

const char* TenMinuteWarnItemText(int warn) { return warn == 1 ? "警告をやめる" : "警告する"; }

}  // namespace qbx

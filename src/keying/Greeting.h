// The greeting of the $g macro (CW and RTTY) by the local hour and the [CW] hours GM, GA, GE.
#pragma once

namespace qbx {

// "GM" from GM up to GA, "GA" from GA up to GE, "GE" before GM and from GE on; "GE" too when
// the hour is not known (below 0).
inline const char* GreetingForHour(int hour, int gm, int ga, int ge) {
  if (hour >= 0 && gm <= hour && hour < ga) return "GM";
  if (hour >= 0 && ga <= hour && hour < ge) return "GA";
  return "GE";
}

}  // namespace qbx

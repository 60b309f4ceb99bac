/*
 * Tests the mobile suffix of a call and converts between numbers and text, without keeping state.
 */
#include "scoring/evaluators/DxRuleSupport.h"

#include <cstdio>

#include "contest/LeadingNumber.h"

namespace qbx::dx {

bool IsMaritimeMobile(std::string_view call) { return call.size() >= 3 && EndsWith(call, "/MM"); }

bool IsMobileOrMaritime(std::string_view call) {
  // "/MM" does not end in "/M", so both tests are needed.
  return IsMaritimeMobile(call) || (call.size() >= 2 && EndsWith(call, "/M"));
}

std::string TwoDigits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

int LeadingInt(std::string_view text) { return LeadingNumber(text).value_or(0); }

}  // namespace qbx::dx

// The leading decimal number of a text as the C library's atoi and "%d" read it: white space
// ("%s" white space: blank, tab, line ends, vertical tab, form feed), a sign, digits; the value
// is clamped to the int range.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace qbx {

// The number read from position pos on: its value and the position after its last digit.
struct LeadingNumberRead {
  bool ok = false;  // false: no digits there
  int value = 0;
  std::size_t end = 0;
};
LeadingNumberRead ReadLeadingNumber(std::string_view text, std::size_t pos);

// The leading number of the whole text; nullopt when there is none.
std::optional<int> LeadingNumber(std::string_view text);

}  // namespace qbx

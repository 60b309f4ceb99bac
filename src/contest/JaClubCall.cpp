/*
 * Classifies a call by its shape alone: it is reduced to its base call, the area digit is located,
 * and prefix and suffix are tested around it.
 */
#include "contest/JaClubCall.h"

#include <string>

#include "contest/BaseCall.h"

namespace qbx {

int IsJaClubOrSpecialCall(std::string_view call) {
  const std::size_t nul = call.find('\0');
  if (nul != std::string_view::npos) call = call.substr(0, nul);
  if (call.size() <= 2) return 0;
  const std::string key = GetBaseCall(call);
  if (key.size() <= 2) return 0;

  // Starts at 1 so that the leading 8 of 8J or 8N is not taken for the area digit.
  std::size_t digit = 1;
  while (digit < key.size() && !(key[digit] >= '0' && key[digit] <= '9')) ++digit;
  if (digit >= key.size()) return 0;

  if (key[0] == '8' && (key[1] == 'J' || key[1] == 'N')) return 1;
  if (key.size() == 5 && key.compare(0, 2, "JA") == 0 && digit == 2 && key.compare(3, 2, "RL") == 0)
    return 1;
  // JA1YAA has its digit at 2, so the suffix length is 6 - 2 - 1 = 3 and Y follows the digit.
  const std::size_t suffix = key.size() - digit - 1;
  if (suffix >= 3 && (key[digit + 1] == 'Y' || key[digit + 1] == 'Z')) return 1;
  return 0;
}

}  // namespace qbx

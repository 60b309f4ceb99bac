/*
 * Maps between continent codes and their table positions, and answers yes/no entity and exchange
 * tests as 1 or 0.
 */
#include "contest/EntityCodes.h"

#include <array>

#include "contest/ExchangeText.h"

namespace qbx {
namespace {

constexpr std::array<const char*, 7> kContinents = {"NA", "SA", "EU", "AF", "AS", "OC", "AN"};
constexpr std::array<std::string_view, 9> kBritishIsles = {"G",  "GD", "GI", "GJ", "GM",
                                                           "GM/s", "GU", "GW", "EI"};

}  // namespace

std::string ContinentCode(int index) {
  if (index < 0 || index >= static_cast<int>(kContinents.size())) return {};
  return kContinents[index];
}

// Matches the exact upper-case code only, so "na" gives -1.
int ContinentIndex(std::string_view text) {
  for (std::size_t i = 0; i < kContinents.size(); ++i) {
    if (text == kContinents[i]) return static_cast<int>(i);
  }
  return -1;
}

int IsBritishIslesEntity(std::string_view prefix) {
  for (std::string_view e : kBritishIsles) {
    if (prefix == e) return 1;
  }
  return 0;
}

int IsPrefecture23Exchange(std::string_view exchange, ModeCode mode) {
  // The copy is needed because the strip erases in place; in a three-character-report mode "59923"
  // becomes "23" and gives 1.
  std::string text(exchange);
  StripReportFromExchange(text, mode);
  return text.starts_with("23") ? 1 : 0;
}

}  // namespace qbx

/*
 * Picks one character of a call as its area digit; the three public functions differ only in the
 * rule AreaOf applies when no slash follows the first character. The text is cut and trimmed
 * first, then a candidate character is chosen, and one test at the end turns a candidate that is
 * not a digit into an empty text.
 */
#include "contest/CallArea.h"

#include "platform/AsciiChars.h"

namespace qbx {
namespace {

constexpr std::size_t kCallBytes = 19;

enum class NoSlashRule { kFirstDigit, kWith7K, kBeforeSuffix };

std::string AreaOf(std::string_view input, NoSlashRule rule) {
  std::string_view call = input.substr(0, kCallBytes);
  if (call.size() >= 5 && call.ends_with("/QRP")) call.remove_suffix(4);
  if (call.size() <= 1) return {};
  if (const std::size_t blank = call.find(' '); blank != std::string_view::npos) {
    call = call.substr(0, blank);
  }
  if (call.empty()) return {};

  char area = 0;
  const std::size_t slash = call.rfind('/');
  if (slash != std::string_view::npos && slash > 0) {
    if (IsAsciiDigit(call.back())) {
      area = call.back();
    } else if (IsAsciiDigit(call[slash - 1])) {
      area = call[slash - 1];
    }
  } else if (rule == NoSlashRule::kWith7K && call.size() >= 2 && call[0] == '7' &&
             call[1] >= 'K' && call[1] <= 'N') {
    area = '1';
  } else if (rule == NoSlashRule::kBeforeSuffix) {
    area = call.back();
    // Starting at 1 skips a digit that opens the prefix, as in 7K1ABC. The digit must touch a
    // letter: 8N100ABC gives 0 here, while the first-digit rule gives 1.
    for (std::size_t i = 1; i + 1 < call.size(); ++i) {
      if (SignedByte(call[i]) <= '9' && SignedByte(call[i + 1]) >= 'A') {
        area = call[i];
        break;
      }
    }
  } else {
    area = call.back();
    for (std::size_t i = 1; i < call.size(); ++i) {
      if (IsAsciiDigit(call[i])) {
        area = call[i];
        break;
      }
    }
  }
  if (!IsAsciiDigit(area)) return {};
  return std::string(1, area);
}

}  // namespace

std::string JaCallArea(std::string_view call) { return AreaOf(call, NoSlashRule::kFirstDigit); }
std::string JaCallAreaWith7K(std::string_view call) { return AreaOf(call, NoSlashRule::kWith7K); }
std::string JaCallAreaBeforeSuffix(std::string_view call) {
  return AreaOf(call, NoSlashRule::kBeforeSuffix);
}

}  // namespace qbx

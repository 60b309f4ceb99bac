/*
 * Checks a dialog's number and text fields, handing back the message to show on failure and no
 * message on success.
 */
#include "windows/FieldValidation.h"

#include <cerrno>
#include <cstdlib>

#include "platform/Cp932.h"

namespace qbx {

IntFieldResult CheckIntField(const std::string& text, int low, int high) {
  IntFieldResult r;
  const std::string range = J(std::to_string(low) + "から" + std::to_string(high) + "までの整数を入力してください。");
  // Only spaces are trimmed: " +12 " gives 12, while a tab fails the digit check.
  std::size_t from = text.find_first_not_of(' ');
  std::size_t to = text.find_last_not_of(' ');
  if (from == std::string::npos) {
    r.error = range;
    return r;
  }
  const std::string digits = text.substr(from, to - from + 1);
  std::size_t i = digits[0] == '-' || digits[0] == '+' ? 1 : 0;
  if (i == digits.size()) {
    r.error = range;
    return r;
  }
  for (; i < digits.size(); ++i) {
    if (digits[i] < '0' || digits[i] > '9') {
      r.error = range;
      return r;
    }
  }
  // Only digits follow the sign here, so strtoll reads the whole text. A successful call leaves
  // errno alone, so an older ERANGE must be cleared first.
  errno = 0;
  const long long v = std::strtoll(digits.c_str(), nullptr, 10);
  if (errno == ERANGE || v < low || v > high) {
    r.error = range;
    return r;
  }
  r.value = static_cast<int>(v);
  return r;
}

std::optional<std::string> CheckTextField(const std::string& textCp932, std::size_t maxBytes) {
  if (textCp932.size() <= maxBytes) return std::nullopt;
  return J(std::to_string(maxBytes) + "バイト以内で入力してください(全角文字は2バイトです)。");
}

}  // namespace qbx

#include "contest/BaseCall.h"

#include "contest/TextChecks.h"
#include "platform/Cp932.h"

namespace qbx {

int GetBaseCall(std::string& key, std::string_view call) {
  key.clear();
  const std::size_t nul = call.find('\0');
  if (nul != std::string_view::npos) call = call.substr(0, nul);
  if (call.empty()) return 0;

  std::string_view copy = call.substr(0, call.find(' '));
  copy = copy.substr(0, SjisSafeCutLength(copy, kBaseCallMaxLength));
  const std::size_t slash = copy.rfind('/');
  if (slash == std::string_view::npos || slash == 0) {
    key.assign(copy);
    return 1;
  }
  const std::string_view before = copy.substr(0, slash);
  const std::string_view after = copy.substr(slash + 1);
  // A trailing "/" or a portable area digit ("/1"): the part before it. Bytes are compared
  // signed, so any byte of a double-byte character counts as "not above 9" too.
  if (after.empty() || static_cast<signed char>(copy.back()) <= '9') {
    key.assign(before);
  } else if (IsAllLetters(after) == 1) {
    key.assign(before);  // /P, /QRP, /MM
  } else {
    key.assign(after);   // a prefixed form: KH6/W1AW -> W1AW
  }
  return 1;
}

std::string GetBaseCall(std::string_view call) {
  std::string key;
  GetBaseCall(key, call);
  return key;
}

}  // namespace qbx

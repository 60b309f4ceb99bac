#include "dupe/QsoCacheKey.h"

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

std::uint32_t QsoCacheHash(std::string_view key) {
  std::uint32_t h = 0;
  for (std::size_t i = 0; i < key.size(); ++i)
    h += (static_cast<std::uint32_t>(static_cast<unsigned char>(key[i])) + static_cast<std::uint32_t>(i))
         << (i & 31);
  return h;
}

int QsoCacheHomeBucket(std::string_view key, int buckets) {
  return static_cast<int>(QsoCacheHash(key) % static_cast<std::uint32_t>(buckets));
}

bool IsCacheableKey(std::string_view key) {
  for (char c : key)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace qbx

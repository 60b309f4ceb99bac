#include "scoring/WorkedMultiList.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "contest/MultiKey.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

// The key as an entry holds it: up to its first NUL, at most 23 bytes, never cut inside a
// double-byte character.
std::string_view StoredForm(std::string_view key) {
  const std::size_t nul = key.find('\0');
  if (nul != std::string_view::npos) key = key.substr(0, nul);
  return key.substr(0, SjisSafeCutLength(key, WorkedMultiList::kMaxKeyLength));
}

// A stored form without wildcards, padded with NUL to a whole entry, as three words whose
// unsigned order is the order of CompareMultiKey: the first differing byte decides, compared
// as a signed char. Each word holds 8 bytes most significant first, the sign bit of every byte
// flipped.
struct OrderWords {
  std::uint64_t w[3];
};
static_assert(WorkedMultiList::kEntrySize == 3 * 8);

OrderWords OrderWordsOf(const char* entry) {
  OrderWords o{};
  for (std::size_t i = 0; i < 3; ++i) {
    std::uint64_t x = 0;
    std::memcpy(&x, entry + 8 * i, 8);
    if constexpr (std::endian::native == std::endian::little) x = __builtin_bswap64(x);
    o.w[i] = x ^ 0x8080808080808080ull;
  }
  return o;
}

inline bool Less(const OrderWords& a, const OrderWords& b) {
  if (a.w[0] != b.w[0]) return a.w[0] < b.w[0];
  if (a.w[1] != b.w[1]) return a.w[1] < b.w[1];
  return a.w[2] < b.w[2];
}

// The order of two entries without wildcards.
bool EntryLess(const std::array<char, WorkedMultiList::kEntrySize>& a,
               const std::array<char, WorkedMultiList::kEntrySize>& b) {
  return Less(OrderWordsOf(a.data()), OrderWordsOf(b.data()));
}

std::uint64_t HashOf(const std::array<char, WorkedMultiList::kEntrySize>& key) {
  std::uint64_t w[3];
  std::memcpy(w, key.data(), sizeof w);
  std::uint64_t h = w[0] * 0x9E3779B97F4A7C15ull ^ w[1] * 0xC2B2AE3D27D4EB4Full ^ w[2] * 0x165667B19E3779F9ull;
  return h ^ (h >> 29);
}

constexpr std::size_t kKeySlots = 4096;  // a power of two, at least twice the capacity
static_assert(kKeySlots >= 2 * WorkedMultiList::kCapacity && (kKeySlots & (kKeySlots - 1)) == 0);

// New keys up to this many are put in place one by one; more are sorted and merged.
constexpr int kFewNewKeys = 8;

}  // namespace

WorkedMultiList::WorkedMultiList() : entries_(kCapacity) {
  for (auto& e : entries_) e.fill(0);
}

std::string_view WorkedMultiList::Key(int i) const {
  Settle();
  const Entry& e = entries_[static_cast<std::size_t>(i)];
  return std::string_view(e.data(), ::strnlen(e.data(), kEntrySize));
}

void WorkedMultiList::Settle() const {
  if (settled_ >= count_) return;
  const auto begin = entries_.begin();
  if (count_ - settled_ <= kFewNewKeys) {
    // One by one: where each belongs among the settled ones, the rest moved up.
    for (int n = settled_; n < count_; ++n) {
      const Entry key = entries_[static_cast<std::size_t>(n)];
      const auto at = std::lower_bound(begin, begin + n, key, EntryLess);
      std::move_backward(at, begin + n, begin + n + 1);
      *at = key;
    }
  } else {
    std::sort(begin + settled_, begin + count_, EntryLess);
    merged_.resize(static_cast<std::size_t>(count_));
    std::merge(begin, begin + settled_, begin + settled_, begin + count_, merged_.begin(), EntryLess);
    std::copy(merged_.begin(), merged_.begin() + count_, begin);
  }
  settled_ = count_;
}

bool WorkedMultiList::AddToKeySet(const Entry& key) {
  if (keySet_.empty()) keySet_.resize(kKeySlots);
  const std::size_t mask = kKeySlots - 1;
  for (std::size_t i = HashOf(key) & mask;; i = (i + 1) & mask) {
    KeySlot& slot = keySet_[i];
    if (slot.stamp != stamp_) {
      slot.key = key;
      slot.stamp = stamp_;
      return true;
    }
    if (slot.key == key) return false;
  }
}

template <typename Compare>
int WorkedMultiList::Bisect(int& index, std::string_view key, Compare compare) const {
  Settle();
  int lo = -1;
  int hi = count_;
  if (count_ == 0) {
    index = 0;
    return 0;
  }
  for (;;) {
    const int mid = lo + (hi - lo) / 2;
    // The whole entry: the bytes after a stored key are all NUL, so the compares read the
    // same key as Key(mid) gives without measuring it first.
    const Entry& e = entries_[static_cast<std::size_t>(mid)];
    const int r = compare(key, std::string_view(e.data(), kEntrySize));
    if (r == 0) {
      index = mid;
      return -1;
    }
    if (r > 0) {
      lo = mid;
    } else {
      hi = mid;
    }
    if (hi - lo == 1) {
      index = lo + 1;
      return 0;
    }
  }
}

int WorkedMultiList::FindWorkedMulti(int& index, std::string_view key) const {
  if (!key.empty() && key[0] == '*') return 0;
  return Bisect(index, StoredForm(key), CompareMultiKey);
}

int WorkedMultiList::FindWorkedMultiPattern(int& index, std::string_view pattern) const {
  if (!pattern.empty() && (pattern[0] == '*' || pattern[0] == '%')) return 0;
  return Bisect(index, pattern, MatchUserPattern);
}

int WorkedMultiList::IsWorkedMultiSuffix(int& index, std::string_view code) const {
  Settle();
  index = 0;
  for (int i = 0; i < count_; ++i) {
    const std::string_view key = Key(i);
    const std::string_view tail = key.size() > 3 ? key.substr(3) : std::string_view();
    if (CompareMultiKey(code, tail) == 0) return -1;
  }
  return 0;
}

void WorkedMultiList::AddWorkedMulti(std::string_view key) {
  key = StoredForm(key);
  if (key.empty() || key[0] == '*' || HasMultiWildcard(key)) return;
  // Neither the key nor any entry holds a wildcard (they are refused above, and this is the
  // only way in), so two keys are the same under CompareMultiKey exactly when their
  // NUL-padded entries are, and the order of the entries is the order of CompareMultiKey.
  Entry padded{};
  std::memcpy(padded.data(), key.data(), key.size());
  if (count_ >= kCapacity) return;
  if (!AddToKeySet(padded)) return;
  entries_[static_cast<std::size_t>(count_)] = padded;
  ++count_;
}

void WorkedMultiList::InsertWorkedMulti(std::string_view key, int contestNo) {
  if (contestNo == kUserContestWithPoints && !key.empty() && key[0] == '%') return;
  AddWorkedMulti(key);
}

void WorkedMultiList::Reset() {
  ClearKeys();
  secondCount_ = 0;
}

void WorkedMultiList::ClearKeys() {
  for (auto& e : entries_) e[0] = 0;
  count_ = 0;
  settled_ = 0;
  if (++stamp_ == 0) {  // after four billion emptyings: the slots' old stamps could match again
    for (KeySlot& slot : keySet_) slot.stamp = 0;
    stamp_ = 1;
  }
}

}  // namespace qbx

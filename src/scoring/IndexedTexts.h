// Texts kept in the order added, with an open-addressing index beside them so that asking
// whether a text is held costs one hash and, most often, one comparison instead of a scan.
// Used by the lists of new multipliers (a check per spot) and the run lists of a walk over
// the log (several checks per QSO). A text added again is kept again in the order but
// indexed once. Clear keeps the room for the next walk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace qbx {

class IndexedTexts {
 public:
  void Clear();
  std::size_t Size() const { return texts_.size(); }
  bool Contains(std::string_view text) const { return Find(text, Hash(text)) != kNone; }
  void Add(std::string_view text);
  const std::vector<std::string>& Texts() const { return texts_; }

  // The index's hash of a text (32 bits; also its place in the table).
  static std::uint32_t Hash(std::string_view text) {
    constexpr std::uint64_t kMul = 0xBF58476D1CE4E5B9ull;
    std::uint64_t h = 0x9E3779B97F4A7C15ull * (text.size() + 1);
    const char* p = text.data();
    std::size_t n = text.size();
    for (; n >= 8; p += 8, n -= 8) {
      std::uint64_t w;
      std::memcpy(&w, p, 8);
      h = (h ^ w) * kMul;
      h ^= h >> 29;
    }
    if (n > 0) {
      std::uint64_t w = 0;
      for (std::size_t i = 0; i < n; ++i) w |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
      h = (h ^ w) * kMul;
      h ^= h >> 29;
    }
    h *= 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>(h ^ (h >> 32));
  }

 private:
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t entry = 0;  // the text's place in texts_ plus 1; 0: free
  };
  static constexpr std::size_t kNone = ~std::size_t{0};

  // The slot holding the text, or kNone.
  std::size_t Find(std::string_view text, std::uint32_t hash) const {
    if (slots_.empty()) return kNone;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& s = slots_[i];
      if (s.entry == 0) return kNone;
      if (s.hash == hash && texts_[s.entry - 1] == text) return i;
    }
  }
  void Place(std::uint32_t hash, std::uint32_t entry);
  void Grow();

  std::vector<std::string> texts_;
  std::vector<Slot> slots_;  // a power of two in size, never more than half full
  std::size_t indexed_ = 0;
};

}  // namespace qbx

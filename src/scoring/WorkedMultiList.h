// The worked multipliers of one band: the sorted list of open-ended multiplier keys
// (entities, prefixes, districts, grid squares, days ...). Entries stay in ascending order
// under CompareMultiKey and never compare equal, because AddWorkedMulti is the only way in.
// Only the GUI thread touches it.
// A recount inserts thousands of keys before anything reads the list: a new key is appended
// and the list put in order when it is next read (every reading member does so first), and
// a key already worked is found in a hash set of the keys instead of by bisection.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/ContestIds.h"

namespace qbx {

class WorkedMultiList {
 public:
  static constexpr int kCapacity = 2000;
  static constexpr std::size_t kEntrySize = 24;
  static constexpr std::size_t kMaxKeyLength = kEntrySize - 1;
  // The user-defined contest with points: its keys beginning '%' are never registered.
  static constexpr int kUserContestWithPoints = kContestUserDefinedWithPoints;

  WorkedMultiList();

  // Bisection search: -1 found (index = its entry), 0 absent (index = where it belongs).
  // A key beginning '*' gives 0 and leaves index alone. The key may hold wildcards. Keys
  // longer than an entry are searched as they would be stored (cut to 23 bytes).
  int FindWorkedMulti(int& index, std::string_view key) const;
  // The same search with the user-contest pattern compare (pattern first, entry second); a
  // pattern beginning '*' or '%' gives 0 and leaves index alone.
  int FindWorkedMultiPattern(int& index, std::string_view pattern) const;
  // Linear scan: -1 when some entry, read from its fourth byte on, compares equal to the
  // code under CompareMultiKey; else 0. index is always set to 0.
  int IsWorkedMultiSuffix(int& index, std::string_view code) const;

  // The one insertion step. Refused, with nothing changed: an empty key, a key beginning
  // '*', a key holding '?' or '*' anywhere (a pattern would break the order), a key already
  // worked, and any key once the list is full. A longer key is cut to 23 bytes first (never
  // inside a double-byte character).
  void AddWorkedMulti(std::string_view key);
  // The registrars' form of the same step: in the user-defined contest with points a key
  // beginning '%' is refused as well.
  void InsertWorkedMulti(std::string_view key, int contestNo);

  // Empties the list (count 0, every entry's first byte 0) and the second counter.
  void Reset();
  // Empties the list only; the second counter stays (the day counters refill the list).
  void ClearKeys();

  int Count() const { return count_; }
  bool IsFull() const { return count_ >= kCapacity; }
  // Key of entry i (0 <= i < Count()).
  std::string_view Key(int i) const;

  // The second worked counter (one contest counts a second kind of multiplier there).
  int SecondMultiCount() const { return secondCount_; }
  void SetSecondMultiCount(int n) { secondCount_ = n; }

 private:
  using Entry = std::array<char, kEntrySize>;
  template <typename Compare>
  int Bisect(int& index, std::string_view key, Compare compare) const;
  // Puts the keys appended since the last reading in their places.
  void Settle() const;
  // Puts the key (NUL-padded) in the set of the list's keys; false when it was there already.
  bool AddToKeySet(const Entry& key);

  // Entries 0 .. settled_-1 are in order; settled_ .. count_-1 were appended since.
  mutable std::vector<Entry> entries_;
  mutable int settled_ = 0;
  mutable std::vector<Entry> merged_;  // room for putting a long run of new keys in place
  int count_ = 0;
  int secondCount_ = 0;
  // Open addressing, twice the capacity; a slot is in use when its stamp is the list's
  // (emptying the list moves the stamp on instead of clearing every slot).
  struct KeySlot {
    Entry key{};
    std::uint32_t stamp = 0;
  };
  std::vector<KeySlot> keySet_;  // allocated by the first insertion
  std::uint32_t stamp_ = 1;
};

}  // namespace qbx

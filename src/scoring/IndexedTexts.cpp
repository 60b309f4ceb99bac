/*
 * Stores each added text in order but places only distinct ones in the hash table, so a repeat
 * returns before the table is touched.
 */
#include "scoring/IndexedTexts.h"

#include <algorithm>

namespace qbx {

void IndexedTexts::Clear() {
  texts_.clear();
  std::fill(slots_.begin(), slots_.end(), Slot{});
  indexed_ = 0;
}

void IndexedTexts::Add(std::string_view text) {
  const std::uint32_t hash = Hash(text);
  const bool held = Find(text, hash) != kNone;
  texts_.emplace_back(text);
  if (held) return;
  // Growing before placing keeps free slots, which end each probe: with 16 slots the ninth
  // distinct text gives 18 > 16 and doubles the table.
  if ((indexed_ + 1) * 2 > slots_.size()) Grow();
  Place(hash, static_cast<std::uint32_t>(texts_.size()));
  ++indexed_;
}

void IndexedTexts::Place(std::uint32_t hash, std::uint32_t entry) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = hash & mask;
  while (slots_[i].entry != 0) i = (i + 1) & mask;
  slots_[i] = Slot{hash, entry};
}

void IndexedTexts::Grow() {
  std::vector<Slot> old(std::max<std::size_t>(16, slots_.size() * 2));
  old.swap(slots_);
  for (const Slot& s : old)
    if (s.entry != 0) Place(s.hash, s.entry);
}

}  // namespace qbx

/*
 * Keeps calls with the table line and code that answered them, in an append-only list of entries
 * found through a hash index. Add admits a call only when it is cacheable, not yet indexed and has
 * room in one of its two buckets. Find probes the same index with the same tag, so both agree on
 * where a call sits, and the bucket counts play no part in finding. Clear empties all three
 * vectors together, because index positions and counts mean nothing without the entries.
 */
#include "dupe/EntityCache.h"

#include <cstring>

namespace qbx {
namespace {

constexpr std::size_t kFirstIndexSize = 1024;

}  // namespace

std::uint32_t EntityCache::HomeBucket(std::string_view call) {
  std::uint32_t h = 0;
  // The bound of 32 keeps the shift below the width of the type, beyond which it is undefined.
  // "AB" gives 65 + (66 << 1) = 197.
  for (std::size_t i = 0; i < call.size() && i < 32; ++i)
    h += static_cast<std::uint32_t>(static_cast<unsigned char>(call[i])) << i;
  return h % kBuckets;
}

bool EntityCache::IsCacheable(std::string_view call) {
  if (call.empty() || call.size() >= kKeyBytes) return false;
  for (char c : call) {
    const auto u = static_cast<unsigned char>(c);
    if (u == 0 || u >= 0x80) return false;
  }
  return true;
}

std::uint32_t EntityCache::Tag(std::string_view call) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (char c : call) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

// The index position holding the call, or the free position where it would go.
std::size_t EntityCache::FindSlot(std::string_view call, std::uint32_t tag) const {
  const std::size_t mask = index_.size() - 1;
  // Ends only because Add keeps at least half the positions free; the index must not be empty
  // here, or the mask would wrap.
  for (std::size_t i = tag & mask;; i = (i + 1) & mask) {
    const Slot& slot = index_[i];
    if (slot.entry == 0) return i;
    if (slot.tag != tag) continue;
    const Entry& e = entries_[slot.entry - 1];
    if (e.length == call.size() && std::memcmp(e.key.data(), call.data(), call.size()) == 0) return i;
  }
}

void EntityCache::GrowIndex() {
  std::vector<Slot> old = std::move(index_);
  index_.assign(old.empty() ? kFirstIndexSize : old.size() * 2, Slot{});
  const std::size_t mask = index_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.entry == 0) continue;
    // Entries keep their numbers; only positions change, recomputed from the stored tag without
    // reading a key.
    std::size_t i = slot.tag & mask;
    while (index_[i].entry != 0) i = (i + 1) & mask;
    index_[i] = slot;
  }
}

long EntityCache::Find(std::string_view call) const {
  if (index_.empty() || !IsCacheable(call)) return -1;
  const Slot& slot = index_[FindSlot(call, Tag(call))];
  return static_cast<long>(slot.entry) - 1;
}

EntityCache::AddResult EntityCache::Add(std::string_view call, std::int32_t line, int result) {
  if (!IsCacheable(call)) return AddResult::NotCacheable;
  if (bucketFill_.empty()) bucketFill_.assign(kBuckets, 0);
  // Growth must come before FindSlot, as it moves positions. With 1024 positions the 513th call
  // gives 513 * 2 = 1026 and doubles the index.
  if ((entries_.size() + 1) * 2 > index_.size()) GrowIndex();
  const std::uint32_t tag = Tag(call);
  const std::size_t at = FindSlot(call, tag);
  if (index_[at].entry != 0) return AddResult::AlreadyCached;
  const std::uint32_t home = HomeBucket(call);
  std::uint8_t* fill = &bucketFill_[home];
  if (*fill >= kSlots) fill = &bucketFill_[(home + 1) % kBuckets];
  if (*fill >= kSlots) return AddResult::BucketsFull;
  if (entries_.size() >= kMaxEntries) return AddResult::TableFull;
  Entry e;
  std::memcpy(e.key.data(), call.data(), call.size());
  e.line = line;
  e.result = static_cast<std::int8_t>(result);
  e.length = static_cast<std::uint8_t>(call.size());
  ++*fill;
  index_[at] = Slot{static_cast<std::uint32_t>(entries_.size() + 1), tag};
  entries_.push_back(e);
  return AddResult::Stored;
}

void EntityCache::Clear() {
  bucketFill_ = {};
  index_ = {};
  entries_ = {};
}

}  // namespace qbx

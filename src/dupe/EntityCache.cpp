#include "dupe/EntityCache.h"

#include <cstring>

namespace qbx {

std::uint32_t EntityCache::HomeBucket(std::string_view call) {
  std::uint32_t h = 0;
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

const EntityCache::Slot* EntityCache::FindSlot(std::string_view call, std::uint32_t tag) const {
  const std::uint32_t home = HomeBucket(call);
  for (std::uint32_t b = 0; b < 2; ++b) {
    const std::size_t base = std::size_t{(home + b) % kBuckets} * kSlots;
    for (std::uint32_t s = 0; s < kSlots; ++s) {
      const Slot& slot = slots_[base + s];
      if (slot.entry == 0) return &slot;  // no deletions: the call is not further on
      if (slot.tag != tag) continue;
      const Entry& e = entries_[slot.entry - 1];
      if (e.length == call.size() && std::memcmp(e.key.data(), call.data(), call.size()) == 0) return &slot;
    }
  }
  return nullptr;
}

long EntityCache::Find(std::string_view call) const {
  if (!slots_ || !IsCacheable(call)) return -1;
  const Slot* slot = FindSlot(call, Tag(call));
  return slot == nullptr ? -1 : static_cast<long>(slot->entry) - 1;
}

EntityCache::AddResult EntityCache::Add(std::string_view call, std::int32_t line, int result) {
  if (!IsCacheable(call)) return AddResult::NotCacheable;
  if (!slots_) {
    slots_.reset(static_cast<Slot*>(std::calloc(kMaxEntries, sizeof(Slot))));
    if (!slots_) return AddResult::TableFull;
  }
  const std::uint32_t tag = Tag(call);
  const Slot* found = FindSlot(call, tag);
  if (found == nullptr) return AddResult::BucketsFull;
  if (found->entry != 0) return AddResult::AlreadyCached;
  if (entries_.size() >= kMaxEntries) return AddResult::TableFull;
  Entry e;
  std::memcpy(e.key.data(), call.data(), call.size());
  e.line = line;
  e.result = static_cast<std::int8_t>(result);
  e.length = static_cast<std::uint8_t>(call.size());
  slots_[static_cast<std::size_t>(found - slots_.get())] = Slot{static_cast<std::uint32_t>(entries_.size() + 1), tag};
  entries_.push_back(e);
  return AddResult::Stored;
}

void EntityCache::Clear() {
  slots_.reset();
  entries_.clear();
}

}  // namespace qbx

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

long EntityCache::Find(std::string_view call) const {
  if (slots_.empty() || !IsCacheable(call)) return -1;
  const std::uint32_t home = HomeBucket(call);
  for (std::uint32_t b = 0; b < 2; ++b) {
    const std::size_t base = std::size_t{(home + b) % kBuckets} * kSlots;
    for (std::uint32_t s = 0; s < kSlots; ++s) {
      const std::int32_t index = slots_[base + s];
      if (index < 0) return -1;
      const Entry& e = entries_[static_cast<std::size_t>(index)];
      if (std::strlen(e.key.data()) == call.size() && std::memcmp(e.key.data(), call.data(), call.size()) == 0)
        return index;
    }
  }
  return -1;
}

EntityCache::AddResult EntityCache::Add(std::string_view call, std::int32_t line, int result) {
  if (!IsCacheable(call)) return AddResult::NotCacheable;
  if (Find(call) >= 0) return AddResult::AlreadyCached;
  if (slots_.empty()) slots_.assign(kMaxEntries, -1);
  const std::uint32_t home = HomeBucket(call);
  std::int32_t* free = nullptr;
  for (std::uint32_t b = 0; b < 2 && free == nullptr; ++b) {
    const std::size_t base = std::size_t{(home + b) % kBuckets} * kSlots;
    for (std::uint32_t s = 0; s < kSlots; ++s) {
      if (slots_[base + s] < 0) {
        free = &slots_[base + s];
        break;
      }
    }
  }
  if (free == nullptr) return AddResult::BucketsFull;
  if (entries_.size() >= kMaxEntries) return AddResult::TableFull;
  Entry e;
  std::memcpy(e.key.data(), call.data(), call.size());
  e.line = line;
  e.result = static_cast<std::int8_t>(result);
  *free = static_cast<std::int32_t>(entries_.size());
  entries_.push_back(e);
  return AddResult::Stored;
}

void EntityCache::Clear() {
  slots_.clear();
  slots_.shrink_to_fit();
  entries_.clear();
}

}  // namespace qbx

// Earlier answers of the entity lookup by call: 20011 buckets of 64 slots, a call's home
// bucket followed by the next one. An entry refers to the DXCC.md line that answered and keeps
// the result code of that lookup. Not thread-safe by itself (the lookup guards it).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace qbx {

class EntityCache {
 public:
  static constexpr std::uint32_t kBuckets = 20011;
  static constexpr std::uint32_t kSlots = 64;
  static constexpr std::size_t kMaxEntries = std::size_t{kBuckets} * kSlots;  // 1,280,704
  static constexpr std::size_t kKeyBytes = 20;  // key with its terminating NUL

  struct Entry {
    std::array<char, kKeyBytes> key{};
    std::int32_t line = 0;    // index of the DXCC.md line that answered
    std::int8_t result = 0;   // result code of the lookup that read the line (0 or 1)
    std::uint8_t length = 0;  // key length in bytes
  };

  enum class AddResult { Stored, AlreadyCached, NotCacheable, BucketsFull, TableFull };

  // Home bucket: the sum of the call's bytes (unsigned) each shifted left by its position,
  // 32-bit, modulo the bucket count.
  static std::uint32_t HomeBucket(std::string_view call);
  // Only calls of 1-19 plain ASCII bytes are kept.
  static bool IsCacheable(std::string_view call);

  // Entry index, or -1 when the call is not cached.
  long Find(std::string_view call) const;
  AddResult Add(std::string_view call, std::int32_t line, int result);
  const Entry& At(long index) const { return entries_[static_cast<std::size_t>(index)]; }
  std::size_t Count() const { return entries_.size(); }
  void Clear();

 private:
  // The buckets hold nothing but how many of their slots are taken: a call is stored in its
  // home bucket while that has a free slot, else in the next one, and is never moved or
  // removed, so where it went decides only whether it fits. The calls themselves are found
  // through an open-addressed index sized to what is stored, so a small log costs little
  // memory however many buckets there are.
  struct Slot {
    std::uint32_t entry = 0;  // entry index + 1, 0 free
    std::uint32_t tag = 0;    // a second hash of the key, compared before the key itself
  };
  std::size_t FindSlot(std::string_view call, std::uint32_t tag) const;
  void GrowIndex();
  static std::uint32_t Tag(std::string_view call);

  std::vector<std::uint8_t> bucketFill_;  // kBuckets counts, allocated on first Add
  std::vector<Slot> index_;               // a power of two long, at most half full
  std::vector<Entry> entries_;
};

}  // namespace qbx

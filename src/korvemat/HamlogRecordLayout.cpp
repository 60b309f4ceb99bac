/*
 * Decodes a record block into eight strings by position. Four texts are taken from fixed places,
 * each bounded by the start of the next item, and four through an offset read from a slot. Both
 * ways end in TextAt, which keeps the read inside the block.
 */
#include <cstring>

#include "korvemat/HamlogLibrary.h"

namespace qbx::korvemat {
namespace {

constexpr std::size_t kCallAt = 0;
constexpr std::size_t kCodeAt = 37;
constexpr std::size_t kGridAt = 44;
constexpr std::size_t kQslAt = 51;
constexpr std::size_t kFrequencySlot = 825;
constexpr std::size_t kModeSlot = 829;
constexpr std::size_t kNameSlot = 833;
constexpr std::size_t kQthSlot = 837;

// The NUL-terminated text at `at`, read no further than `end`.
std::string TextAt(const unsigned char* buffer, std::size_t size, std::size_t at, std::size_t end) {
  // Done before the comparison with at, so end - at cannot wrap below zero.
  if (end > size) end = size;
  if (at >= end) return std::string();
  const char* start = reinterpret_cast<const char*>(buffer + at);
  return std::string(start, ::strnlen(start, end - at));
}

std::string TextThroughSlot(const unsigned char* buffer, std::size_t size, std::size_t slot) {
  if (slot + 4 > size) return std::string();
  std::uint32_t offset = 0;
  // Copied bytewise because slots such as 825 are not at a multiple of four.
  std::memcpy(&offset, buffer + slot, sizeof offset);
  return TextAt(buffer, size, offset, size);
}

}  // namespace

HamlogRecord RecordFromBuffer(const unsigned char* buffer, std::size_t size) {
  HamlogRecord r;
  r.call = TextAt(buffer, size, kCallAt, kCodeAt);
  // A code that fills all 7 bytes (37 to 43) without a NUL is returned whole.
  r.code = TextAt(buffer, size, kCodeAt, kGridAt);
  r.gridLocator = TextAt(buffer, size, kGridAt, kQslAt);
  r.qslMarks = TextAt(buffer, size, kQslAt, kFrequencySlot);
  r.frequency = TextThroughSlot(buffer, size, kFrequencySlot);
  r.mode = TextThroughSlot(buffer, size, kModeSlot);
  r.name = TextThroughSlot(buffer, size, kNameSlot);
  r.qth = TextThroughSlot(buffer, size, kQthSlot);
  return r;
}

}  // namespace qbx::korvemat

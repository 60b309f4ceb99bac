// The calls the band maps draw highlighted: sixteen slots, each with a lock that keeps it
// across restarts and out of reach of the popup's replace and remove, and a stamp that tells
// the oldest slot. Calls are CP932, at most 19 bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qbx {

class IniStore;

inline constexpr int kHighlightSlots = 16;
inline constexpr std::size_t kHighlightCallBytes = 19;

// The message shown when the popup tries to remove a locked call (UTF-8).
extern const char* const kHighlightLockedMessage;

enum class HighlightRemoval { kRemoved, kLocked, kAbsent };

class HighlightCallList {
 public:
  bool enabled = false;  // [BandMap] BoldCallMode 1
  std::array<std::string, kHighlightSlots> calls;
  std::array<bool, kHighlightSlots> locks{};
  std::array<std::int32_t, kHighlightSlots> stamps{};
  std::int32_t counter = 0;

  // The stored list: BoldCallMode, and every non-empty BoldCall<n> as a locked slot.
  void Load(const IniStore& ini);
  // The popup's "add": the first empty slot, else the unlocked slot with the smallest stamp
  // (the lowest slot on equal stamps); -1 when all 16 are locked or the call is empty.
  int Add(const std::string& call);
  // The popup's "remove": the first slot holding the call is emptied unless it is locked.
  HighlightRemoval Remove(const std::string& call);
  // The calls the band maps compare with.
  std::vector<std::string> Calls() const { return {calls.begin(), calls.end()}; }
};

// Slot i takes the call (cut to 19 bytes) and its lock; [BandMap] BoldCall<i> is written with
// the call when locked, else empty.
void SaveHighlightSlot(IniStore& ini, HighlightCallList& list, int slot, const std::string& call, bool lock);

}  // namespace qbx

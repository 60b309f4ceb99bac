// The worked flags of the fixed multiplier sets (1 = not worked, 0 = worked) and the JA area
// numbers that the number flags follow; with the sorted key list they make up the worked
// multipliers of one band.
#pragma once

#include <array>
#include <cstdint>

#include "scoring/WorkedMultiList.h"

namespace qbx {

// The JA multiplier numbers: 101 .. 114 (Hokkaido's subprefectures, indexes 0-13), then
// 2 .. 50 (indexes 14-62).
inline constexpr int kMultiNumberCount = 63;
constexpr std::array<std::int32_t, kMultiNumberCount> MakeMultiNumberTable() {
  std::array<std::int32_t, kMultiNumberCount> t{};
  for (int i = 0; i < 14; ++i) t[static_cast<std::size_t>(i)] = 101 + i;
  for (int i = 14; i < kMultiNumberCount; ++i) t[static_cast<std::size_t>(i)] = i - 12;
  return t;
}
inline constexpr std::array<std::int32_t, kMultiNumberCount> MultiNumberTable = MakeMultiNumberTable();
// Index of a number in MultiNumberTable, -1 when it is none of them.
int MultiNumberIndex(int number);

struct WorkedMultiFlags {
  static constexpr int kZoneCount = 40;   // CQ zones 1-40 (index zone-1), or letters, or areas
  static constexpr int kNameCount = 512;  // rows of the running contest's name table

  std::array<std::int32_t, kMultiNumberCount> numberWorked;
  std::array<std::uint8_t, kZoneCount> zoneWorked;
  std::array<std::int32_t, kNameCount> nameWorked;

  WorkedMultiFlags() { Reset(); }
  // Every flag to 1 (not worked).
  void Reset();
};

// The view's worked-multiplier state of one band.
struct WorkedMultis {
  WorkedMultiList list;
  WorkedMultiFlags flags;
  // The multiplier count of the contests whose multipliers have no key (9, 199, 248, 254).
  int keylessCount = 0;

  // Every flag to 1, the list, the second counter and the key-less count emptied;
  // MultiNumberTable is constant.
  void ResetWorkedMultis() {
    flags.Reset();
    list.Reset();
    keylessCount = 0;
  }
};

}  // namespace qbx

/*
 * Turns a JA number into its flag index by arithmetic that must match MultiNumberTable, and resets
 * one band's flags.
 */
#include "scoring/WorkedMultiFlags.h"

namespace qbx {

static_assert(MultiNumberTable[0] == 101 && MultiNumberTable[13] == 114);
static_assert(MultiNumberTable[14] == 2 && MultiNumberTable[61] == 49 && MultiNumberTable[62] == 50);

int MultiNumberIndex(int number) {
  if (number >= 101 && number <= 114) return number - 101;
  // 2 gives 14, 50 gives 62.
  if (number >= 2 && number <= 50) return number + 12;
  return -1;
}

void WorkedMultiFlags::Reset() {
  numberWorked.fill(1);
  zoneWorked.fill(1);
  nameWorked.fill(1);
}

}  // namespace qbx

// The Cabrillo contest names the dialog offers and the writer presets by contest.
#pragma once

#include <string>
#include <vector>

#include "app/ModeCode.h"

namespace qbx {

// The 152 names in table order (some twice; a name is found by its first occurrence).
const std::vector<const char*>& CabrilloContestNameTable();

// The preset of the contest (and for some contests the mode); empty when it has none.
// Also gives the JIDX and YU/JARTS/DL-DX category indices and the mode index a preset sets
// (-1: left as it is). version: 2 or 3.
struct CabrilloNamePreset {
  std::string name;
  int jidx = -1;
  int yu = -1;
  int modeIndex = -1;
};
CabrilloNamePreset CabrilloContestNamePreset(int contest, ModeCode mode, int version);

}  // namespace qbx

// Continent codes and small entity and exchange tests of the contest rules.
#pragma once

#include <string>
#include <string_view>

#include "app/ModeCode.h"

namespace qbx {

// "NA", "SA", "EU", "AF", "AS", "OC", "AN" for 0-6; empty for any other index.
std::string ContinentCode(int index);
// 0-6 for "NA" ... "AN", -1 otherwise.
int ContinentIndex(std::string_view text);
// 1 for the British Isles entities G, GD, GI, GJ, GM, GM/s, GU, GW and EI, else 0.
int IsBritishIslesEntity(std::string_view prefix);
// 1 when the exchange without its report begins with "23" (the ALL Shiga rules), else 0.
int IsPrefecture23Exchange(std::string_view exchange, ModeCode mode);

}  // namespace qbx

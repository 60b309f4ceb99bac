/*
 * Sorts an entity prefix, given or looked up, into one of two fixed lists or neither. Prefixes are
 * compared whole and case-sensitively, so a given "HK0/A" does not match "HK0/a".
 */
#include "dupe/EntityNorthAmerica.h"

#include <algorithm>
#include <array>

namespace qbx {
namespace {

constexpr std::array<std::string_view, 44> kNorthAmerica = {
    "4U1U", "6Y",   "8P",   "C6",   "CM",   "CY9",  "CY0",  "FG",   "FM",   "FP",   "FJ",
    "HH",   "HI",   "HK0/a", "HK0/m", "HP",  "HR",   "J3",   "J6",   "J7",   "J8",   "KG4",
    "KP1",  "KP2",  "KP4",  "KP5",  "OX",   "PJ7",  "TG",   "TI",   "TI9",  "V2",   "V3",
    "V4",   "VP2E", "VP2M", "VP2V", "VP5",  "VP9",  "XE",   "XF4",  "YN",   "YS",   "ZF",
};
constexpr std::array<std::string_view, 4> kUsCanada = {"K", "VE", "KL", "KH6"};

}  // namespace

int ClassifyNorthAmericaEntity(IEntityLookup& lookup, std::string_view call, bool givenPrefix,
                               std::string& prefixOut) {
  std::string prefix;
  if (givenPrefix) {
    prefix.assign(call);
  } else {
    EntityInfo info;
    // The code is ignored: a "/MM" call comes back with its prefix cleared, is in neither list and
    // ends as -1.
    lookup.LookupEntity(call, 0, info);
    prefix = info.prefix;
  }
  // Cleared only after prefix has its own copy, so call may be a view of prefixOut itself.
  prefixOut.clear();
  if (std::find(kNorthAmerica.begin(), kNorthAmerica.end(), prefix) != kNorthAmerica.end()) {
    prefixOut = prefix;
    return 1;
  }
  if (std::find(kUsCanada.begin(), kUsCanada.end(), prefix) != kUsCanada.end()) return 0;
  return -1;
}

}  // namespace qbx

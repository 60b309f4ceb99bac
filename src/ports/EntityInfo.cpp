/*
 * Fills a caller's entity record with fixed values and rewrites a prefix in place; neither
 * function keeps state.
 */
#include "ports/EntityInfo.h"

namespace qbx {

void SetEntityJapan(EntityInfo& out) {
  out.prefix = "JA";
  out.entityClass = 0;
  out.continent = "AS";
  out.cqZone = "25";
  out.ituZone = "45";
  out.name = "Japan";
}

void FoldWaePrefix(std::string& prefix, int mode) {
  if (mode == 0) {
    if (!prefix.empty() && prefix[0] == '*') prefix.erase(0, 1);
    return;
  }
  if (mode != 1) return;
  struct Fold {
    std::string_view from, to;
  };
  static constexpr Fold kFolds[] = {
      {"*4U1V", "OE"}, {"*GM/s", "GM"}, {"*IG9", "I"}, {"*IT9", "I"}, {"*JW/b", "JW"}, {"*TA1", "TA"},
  };
  for (const Fold& f : kFolds) {
    // The whole text must match, star included: "TA1" stays as it is, and a starred prefix not in
    // the table keeps its star.
    if (prefix == f.from) {
      prefix = f.to;
      return;
    }
  }
}

}  // namespace qbx

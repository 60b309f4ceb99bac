// What the DX contest rules share while they score one QSO: the entity lookup with the
// branches the rules take on it, the own station, the band's point values, the list lookups
// through the table of list files, and the small call and text tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "ports/EntityInfo.h"
#include "scoring/BandScoreTotals.h"
#include "scoring/Evaluator.h"
#include "scoring/ListFileTable.h"
#include "scoring/ScoringHost.h"

namespace qbx::dx {

// One answer of the entity lookup: the entity, its class and continent, and the lookup's
// own result (negative: the call matched nothing).
struct Entity {
  EntityInfo info;
  int result = -1;

  const std::string& prefix() const { return info.prefix; }
  const std::string& continent() const { return info.continent; }
  int cls() const { return info.entityClass; }
  bool Is(std::string_view p) const { return info.prefix == p; }
  bool IsAny(std::initializer_list<std::string_view> list) const {
    for (std::string_view p : list)
      if (info.prefix == p) return true;
    return false;
  }
  // Empty (a maritime-mobile or unmatched call) or the country file's "Unknown" entry.
  bool NoEntity() const { return info.prefix.empty() || info.prefix == "Unknown"; }
};

inline Entity Lookup(IEntityLookup& entities, std::string_view call, int fold) {
  Entity e;
  e.result = entities.LookupEntity(call, fold, e.info);
  return e;
}
inline Entity Lookup(ScoringContext& ctx, std::string_view call, int fold = 1) {
  return Lookup(ctx.Entities(), call, fold);
}

inline const EntrySettings::MyLoc& Own(ScoringContext& ctx) { return ctx.host.MyLocation(); }

// Bands 0-2 (1.9, 3.5 and 7 MHz).
inline bool LowBand(BandCode band) { return band <= kBand7; }

// The band's point values (pointValuePhone, pointValueOther); 0 for a band outside the table.
inline std::int64_t PhoneValue(const ScoringContext& ctx, BandCode band) {
  return band < kBandCount ? ctx.totals.pointValues.phone[band] : 0;
}
inline std::int64_t OtherValue(const ScoringContext& ctx, BandCode band) {
  return band < kBandCount ? ctx.totals.pointValues.other[band] : 0;
}

// The standard lookup of a list file of the table (the missing file reported with its
// label): 1 found (with the entry's name), 0 not listed, -1 missing.
inline int ListLookup(ScoringContext& ctx, std::string_view file, std::string_view code, std::string& name,
                      std::string_view reader = {}) {
  std::string key(code);
  int points = 0;
  name.clear();
  return LookupListFile(ctx.lists, file, key, name, points, reader);
}
inline int ListLookup(ScoringContext& ctx, std::string_view file, std::string_view code,
                      std::string_view reader = {}) {
  std::string name;
  return ListLookup(ctx, file, code, name, reader);
}

// Byte tests as the rules make them: bytes compared as signed values, so Shift-JIS bytes are
// never letters or digits.
inline int Signed(char c) { return static_cast<signed char>(c); }
inline bool Digit(char c) { return Signed(c) >= '0' && Signed(c) <= '9'; }
inline bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}
// A call ending "/MM" (three characters or more).
bool IsMaritimeMobile(std::string_view call);
// A call ending "/M" or "/MM".
bool IsMobileOrMaritime(std::string_view call);
// A maritime mobile station earns a fixed number of points and no multiplier: true when the
// call is one (the rule is done), false otherwise (nothing changed).
inline bool ScoredAsMaritimeMobile(const EvaluatorInput& in, EvaluatorOutput& out, std::int64_t points) {
  if (!IsMaritimeMobile(in.call)) return false;
  out.points = points;
  out.mainText.clear();
  return true;
}

// A number written with at least two digits ("%02.2d": 5 gives "05").
std::string TwoDigits(int n);
// The leading number of a text as atoi reads it (0 when there is none).
int LeadingInt(std::string_view text);

}  // namespace qbx::dx

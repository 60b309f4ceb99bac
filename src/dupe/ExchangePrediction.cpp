/*
 * Works out exchange text from the station's call: a CQ zone, an oblast or a KCJ code.
 * AppendCqZone and the two oblast functions take a box that holds only a report and append what
 * the lookup found; they can return 1 with nothing added. PredictExchangeFromEntity writes to a
 * separate text and returns 0 when it has no code; its conversion table must be loaded by the
 * caller.
 */
#include "dupe/ExchangePrediction.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "app/ContestIds.h"
#include "contest/ExchangeAutoFill.h"
#include "contest/ExchangeText.h"
#include "dupe/KcjConvTable.h"
#include "platform/AsciiChars.h"
#include "platform/Cp932.h"
#include "ports/EntityInfo.h"

namespace qbx {
namespace {

// Contest 57's continent codes; kept as a table so a correction is one row.
struct Contest57Continent {
  const char* continent;
  const char* code;
};
// The codes are not simply the continents: "AF" becomes "AN" and "AN" becomes "SA", so
// info.continent cannot be used directly.
constexpr Contest57Continent kContest57Continents[] = {
    {"AS", "AS"}, {"OC", "OC"}, {"EU", "EU"}, {"NA", "NA"}, {"SA", "SA"}, {"AF", "AN"}, {"AN", "SA"},
};

}  // namespace

// "1205" and "1205H" both give "1205"; "H" and "12AB" give 0 and an empty out.
int DigitsWithOptionalLetter(std::string_view text, std::string& out) {
  out.clear();
  std::size_t digits = 0;
  while (digits < text.size() && IsAsciiDigit(text[digits])) ++digits;
  if (digits == 0) return 0;
  if (digits == text.size() ||
      (digits + 1 == text.size() && text[digits] >= 'A' && text[digits] <= 'z')) {
    out = std::string(text.substr(0, digits));
    return 1;
  }
  return 0;
}

int AppendCqZone(IEntityLookup& entities, int contest, std::string_view call, std::string& box, ModeCode mode) {
  const std::size_t report = ExchangeReportLength(mode);
  // A box longer than the report already holds an exchange and must not be added to.
  if (box.empty() || box.size() > report) return 0;
  EntityInfo info;
  entities.LookupEntity(call, 0, info);
  std::string zone = info.cqZone;
  // In this contest K and VE stations are not given a zone, and the box stays untouched.
  if (contest == kContestCqWw160m && (info.prefix == "K" || info.prefix == "VE")) return 0;
  if (contest == kContestKcj && info.prefix == "JA") zone.clear();
  box = CutCp932(box.substr(0, std::min(box.size(), report)) + zone, 29);
  return 1;
}

namespace {

// oblastOf: the oblast of a station of one of the named entities.
template <typename Oblast>
int AppendOblast(IEntityLookup& entities, std::string_view call, std::string& box, ModeCode mode,
                 std::initializer_list<std::string_view> prefixes, Oblast oblastOf) {
  const std::size_t report = ExchangeReportLength(mode);
  if (box.empty() || box.size() > report) return 0;
  EntityInfo info;
  entities.LookupEntity(call, 0, info);
  std::string oblast;
  // The oblast is read only for a matching entity; for others the box keeps just its report and
  // the result is still 1.
  for (std::string_view p : prefixes)
    if (info.prefix == p) oblastOf(oblast);
  box = CutCp932(box.substr(0, std::min(box.size(), report)) + oblast, 29);
  return 1;
}

}  // namespace

int AppendRussianOblast(IEntityLookup& entities, const std::string& programFolder, std::string_view call,
                        std::string& box, ModeCode mode) {
  return AppendOblast(entities, call, box, mode, {"UA", "UA9"}, [&](std::string& oblast) {
    std::string second;
    ReadRussiaOblast(programFolder, call, second, oblast);
  });
}

int AppendUkrainianOblast(IEntityLookup& entities, const std::string& programFolder, std::string_view call,
                          std::string& box, ModeCode mode) {
  return AppendOblast(entities, call, box, mode, {"UR"},
                      [&](std::string& oblast) { ReadUkraineOblast(programFolder, call, oblast); });
}

// The island entities are settled first, then Japan by its number; the contest matters only for
// stations elsewhere.
int PredictExchangeFromEntity(IEntityLookup& entities, const KcjConvTable& kcj, int contest, std::string_view call,
                              std::string_view exchange, std::string& out) {
  out.clear();
  EntityInfo info;
  entities.LookupEntity(call, 1, info);
  if (info.prefix == "JD/o") {
    out = "OG";
    return 1;
  }
  if (info.prefix == "JD/m") {
    out = "MT";
    return 1;
  }
  if (info.prefix == "JA") {
    std::string digits;
    if (exchange.size() < 2 || exchange.size() > 7 || DigitsWithOptionalLetter(exchange, digits) != 1) return 0;
    // City codes are cut to their first two digits: "1205" is looked up as "12", while "101" stays
    // whole.
    const std::string cut = digits.size() >= 4 ? digits.substr(0, 2) : digits;
    const int number = std::atoi(cut.c_str());
    if ((number >= 2 && number <= 50) || (number >= 101 && number <= 114)) return kcj.LookupKcjCode(cut, out);
    // "0101" is cut to "01", which names no single KCJ area, so all its digits are looked up.
    if (number == 1) return kcj.LookupKcjCode(digits, out);  // a Hokkaido city code
    return 0;
  }
  if (contest == kContestKcjOld) {
    for (const Contest57Continent& c : kContest57Continents) {
      if (info.continent == c.continent) {
        out = c.code;
        return 1;
      }
    }
    return 0;
  }
  if (contest == kContestKcj) {
    // AppendCqZone refuses an empty box, so a report is put in front and taken off again; when no
    // zone follows it, the result is 0.
    std::string box = "599";
    AppendCqZone(entities, contest, call, box, 0);
    out = box.size() > 3 ? box.substr(3) : std::string();
    return out.empty() ? 0 : 1;
  }
  return 0;
}

}  // namespace qbx

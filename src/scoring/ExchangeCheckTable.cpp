/*
 * Finds the check function for a contest number. The contest records carry a check's name as text,
 * and the fixed list here ties each name to a function; the two are joined once, on the first row
 * lookup, into an array indexed by contest number. Later lookups only read that array. A new check
 * therefore needs an entry in the list, spelled exactly as in its contest's record, or the
 * contest's row ends up with a name and a null function.
 */
#include "scoring/ExchangeCheckTable.h"

#include <array>
#include <cstddef>

#include "app/ContestIds.h"
#include "contest/rules/ContestRecord.h"
#include "scoring/DistrictTableChecks.h"
#include "scoring/DomesticChecks.h"
#include "scoring/DomesticEntityChecks.h"
#include "scoring/DomesticKeyChecks.h"
#include "scoring/DomesticListChecks.h"
#include "scoring/DomesticRegionChecks.h"
#include "scoring/EntityListChecks.h"
#include "scoring/EntityZoneChecks.h"
#include "scoring/FieldDayChecks.h"
#include "scoring/InternationalKeyChecks.h"
#include "scoring/InternationalRuleChecks.h"
#include "scoring/JaNumberChecks.h"
#include "scoring/NationalTwoKeyChecks.h"
#include "scoring/OtherInternationalChecks.h"
#include "scoring/PrefixChecks.h"
#include "scoring/StateChecks.h"

namespace qbx {
namespace {

// The table holds one function type, taking the context and the whole CheckInput. The prefecture
// number check takes its values one by one, so this wrapper unpacks them; it and the three after
// it exist only to fit that type, and the other entries point straight at their checks.
int PrefectureNumber(CheckContext& ctx, const CheckInput& in) {
  return CheckMultiPrefectureNumber(ctx, in.contest, in.mode, in.rcvd, in.band);
}
// The sent exchange, the call and the time are not passed on, so this check cannot depend on them
// unless both its signature and this wrapper change.
int CityNumber(CheckContext& ctx, const CheckInput& in) {
  return CheckMultiCityNumber(ctx, in.contest, in.mode, in.rcvd, in.band);
}
// Contest comes before mode, and band comes last, unlike the field order in CheckInput; keep to
// the callee's order when editing.
int AllJa8(CheckContext& ctx, const CheckInput& in) {
  return CheckMultiAllJa8(ctx, in.contest, in.mode, in.rcvd, in.band);
}
// The one wrapper of the four that also passes the call. Received text and call have the same type
// in CheckInput, so exchanging the two could compile without a word and make the check read the
// call as the exchange.
int Kanham(CheckContext& ctx, const CheckInput& in) {
  return CheckMultiKanham(ctx, in.contest, in.mode, in.rcvd, in.call, in.band);
}

// One pairing of a name with its function. Several names may share a function:
// CheckMultiQrpSprintDigital runs CheckMultiJagDigital, and CheckMultiIgRyRtty runs
// CheckMultiSccRtty. A change to either shared function thus reaches the contests filed under both
// names.
struct BuiltCheck {
  // Compared character by character with the name in a contest record, case included, so renaming
  // it here means renaming it there.
  const char* name;
  ExchangeCheckFn fn;
};

// The checks by name.
constexpr BuiltCheck kBuilt[] = {
    {"CheckMultiPrefectureNumber", &PrefectureNumber},
    {"CheckMultiCityNumber", &CityNumber},
    {"CheckMultiAllJa8", &AllJa8},
    {"CheckMultiFieldDay", &CheckMultiFieldDay},
    {"CheckMultiFieldDayCity", &CheckMultiFieldDayCity},
    {"CheckMultiKanham", &Kanham},
    {"CheckMultiDxccEntity", &CheckMultiDxccEntity},
    {"CheckMultiCqWwCountry", &CheckMultiCqWwCountry},
    {"CheckMultiCqZone", &CheckMultiCqZone},
    {"CheckMultiArrlDx", &CheckMultiArrlDx},
    {"CheckMultiCqWwRtty", &CheckMultiCqWwRtty},
    {"CheckMultiCqWw160", &CheckMultiCqWw160},
    {"CheckMultiNaqp", &CheckMultiNaqp},
    {"CheckMultiRussianOblast", &CheckMultiRussianOblast},
    {"CheckMultiRsgbIota", &CheckMultiRsgbIota},
    {"CheckMultiWpxPrefix", &CheckMultiWpxPrefix},
    {"CheckMultiOceaniaDx", &CheckMultiOceaniaDx},
    {"CheckMultiSouthAmericaOld", &CheckMultiSouthAmericaOld},
    {"CheckMultiXpo", &CheckMultiXpo},
    {"CheckMultiAllMie", &CheckMultiAllMie},
    {"CheckMultiKagoshima", &CheckMultiKagoshima},
    {"CheckMultiOita", &CheckMultiOita},
    {"CheckMultiAllAsahikawa", &CheckMultiAllAsahikawa},
    {"CheckMultiA1ClubWeekly", &CheckMultiA1ClubWeekly},
    {"CheckMultiUecVus", &CheckMultiUecVus},
    {"CheckMultiAllOkayamaFt", &CheckMultiAllOkayamaFt},
    {"CheckMultiJlrsHinamatsuri", &CheckMultiJlrsHinamatsuri},
    {"CheckMultiNewcomerParty", &CheckMultiNewcomerParty},
    {"CheckMultiJlrsPartyClass", &CheckMultiJlrsPartyClass},
    {"CheckMultiAllOsaka", &CheckMultiAllOsaka},
    {"CheckMultiAllSaitama", &CheckMultiAllSaitama},
    {"CheckMultiIwateWinter", &CheckMultiIwateWinter},
    {"CheckMultiJa0Vhf", &CheckMultiJa0Vhf},
    {"CheckMultiHiroshimaWas", &CheckMultiHiroshimaWas},
    {"CheckMultiFukuoka", &CheckMultiFukuoka},
    {"CheckMultiJag", &CheckMultiJag},
    {"CheckMultiJagDigital", &CheckMultiJagDigital},
    {"CheckMultiQrpSprintDigital", &CheckMultiJagDigital},
    {"CheckMultiKansaiVhfOld", &CheckMultiKansaiVhfOld},
    {"CheckMultiIwateSnowFestival", &CheckMultiIwateSnowFestival},
    {"CheckMultiNaraVuhf", &CheckMultiNaraVuhf},
    {"CheckMultiTokaiMarathon", &CheckMultiTokaiMarathon},
    {"CheckMultiKagoshimaOld", &CheckMultiKagoshimaOld},
    {"CheckMultiCwOpen", &CheckMultiCwOpen},
    {"CheckMultiSccRtty", &CheckMultiSccRtty},
    {"CheckMultiIgRyRtty", &CheckMultiSccRtty},
    {"CheckMultiUbaPsk63Old", &CheckMultiUbaPsk63Old},
    {"CheckMultiTaraSkirmish", &CheckMultiTaraSkirmish},
    {"CheckMultiCqWwVhf", &CheckMultiCqWwVhf},
    {"CheckMultiAegeanRtty", &CheckMultiAegeanRtty},
    {"CheckMultiYota", &CheckMultiYota},
    {"CheckMultiHamSpirit", &CheckMultiHamSpirit},
    {"CheckMultiStewPerry", &CheckMultiStewPerry},
    {"CheckMultiMakrothen", &CheckMultiMakrothen},
    {"CheckMultiArrlDigital", &CheckMultiArrlDigital},
    {"CheckMultiCqm", &CheckMultiCqm},
    {"CheckMultiMarconi", &CheckMultiMarconi},
    {"CheckMultiYbDx", &CheckMultiYbDx},
    {"CheckMultiYbdxpiSsb", &CheckMultiYbdxpiSsb},
    {"CheckMultiRsgbFt4", &CheckMultiRsgbFt4},
    {"CheckMultiEpcWw", &CheckMultiEpcWw},
    {"CheckMultiDrcg", &CheckMultiDrcg},
    {"CheckMultiVoltaRtty", &CheckMultiVoltaRtty},
    {"CheckMultiPlainNumber", &CheckMultiPlainNumber},
    {"CheckMultiCwChampionship", &CheckMultiCwChampionship},
    {"CheckMultiTokyo", &CheckMultiTokyo},
    {"CheckMultiJlrsHina", &CheckMultiJlrsHina},
    {"CheckMultiPcc", &CheckMultiPcc},
    {"CheckMultiJlrsParty", &CheckMultiJlrsParty},
    {"CheckMultiKansaiVus", &CheckMultiKansaiVus},
    {"CheckMultiAllYamaguchi", &CheckMultiAllYamaguchi},    {"CheckMultiKcwa", &CheckMultiKcwa},
    {"CheckMultiAllJa0Hf", &CheckMultiAllJa0Hf},
    {"CheckMultiKyoto", &CheckMultiKyoto},
    {"CheckMultiShizuoka", &CheckMultiShizuoka},
    {"CheckMultiAllChiba", &CheckMultiAllChiba},
    {"CheckMultiAllKanagawa", &CheckMultiAllKanagawa},
    {"CheckMultiHighSchool", &CheckMultiHighSchool},
    {"CheckMultiKcj", &CheckMultiKcj},
    {"CheckMultiJa9Vu", &CheckMultiJa9Vu},
    {"CheckMultiIshikariShiribeshiOld", &CheckMultiIshikariShiribeshiOld},
    {"CheckMultiHamlandSummer", &CheckMultiHamlandSummer},
    {"CheckMultiYamanashi", &CheckMultiYamanashi},
    {"CheckMultiIburiHidaka", &CheckMultiIburiHidaka},
    {"CheckMultiAichiExpo", &CheckMultiAichiExpo},
    {"CheckMultiTelecomDay", &CheckMultiTelecomDay},
    {"CheckMultiAllYokohama", &CheckMultiAllYokohama},    {"CheckMultiUserContest", &CheckMultiUserContest},
    {"CheckMultiUserContestPoints", &CheckMultiUserContestPoints},
    {"CheckMultiA1Club", &CheckMultiA1Club},
    {"CheckMultiQrpOld", &CheckMultiQrpOld},
    {"CheckMultiBirthday", &CheckMultiBirthday},
    {"CheckMultiMiyazaki", &CheckMultiMiyazaki},
    {"CheckMultiUec", &CheckMultiUec},
    {"CheckMultiAllAsian", &CheckMultiAllAsian},
    {"CheckMultiArrl10m", &CheckMultiArrl10m},
    {"CheckMultiArrlRttyRoundup", &CheckMultiArrlRttyRoundup},
    {"CheckMultiWaeDx", &CheckMultiWaeDx},
    {"CheckMultiUkDxRtty", &CheckMultiUkDxRtty},
    {"CheckMultiSpDxRtty", &CheckMultiSpDxRtty},
    {"CheckMultiWaeRtty", &CheckMultiWaeRtty},
    {"CheckMultiRussianDigital", &CheckMultiRussianDigital},
    {"CheckMultiPolskaPsk", &CheckMultiPolskaPsk},
    {"CheckMultiCqmm", &CheckMultiCqmm},
    {"CheckMultiBataviaFt8", &CheckMultiBataviaFt8},
    {"CheckMultiOpenUkraineRtty", &CheckMultiOpenUkraineRtty},
    {"CheckMultiYbdxpiFt8", &CheckMultiYbdxpiFt8},
    {"CheckMultiEuDx", &CheckMultiEuDx},
    {"CheckMultiScryRtty", &CheckMultiScryRtty},
    {"CheckMultiJidxOverseas", &CheckMultiJidxOverseas},
    {"CheckMultiTriathlon", &CheckMultiTriathlon},
    {"CheckMultiDlDxRtty", &CheckMultiDlDxRtty},
    {"CheckMultiWwPmc", &CheckMultiWwPmc},
    {"CheckMultiDmcRtty", &CheckMultiDmcRtty},
    {"CheckMultiDigiFest", &CheckMultiDigiFest},
    {"CheckMultiHawaiiQsoParty", &CheckMultiHawaiiQsoParty},
    {"CheckMultiRsgbDx", &CheckMultiRsgbDx},
    {"CheckMultiWwDigi", &CheckMultiWwDigi},
    {"CheckMultiArrl160", &CheckMultiArrl160},
    {"CheckMultiCroatianDx", &CheckMultiCroatianDx},
    {"CheckMultiUrcDxRtty", &CheckMultiUrcDxRtty},
    {"CheckMultiFtChallenge", &CheckMultiFtChallenge},
    {"CheckMultiBcQsoParty", &CheckMultiBcQsoParty},
    {"CheckMultiFt4Ft8Dx", &CheckMultiFt4Ft8Dx},
    {"CheckMultiSeanet", &CheckMultiSeanet},
    {"CheckMultiRac", &CheckMultiRac},
    {"CheckMultiHungarianDx", &CheckMultiHungarianDx},
    {"CheckMultiRef", &CheckMultiRef},
    {"CheckMultiPortugalDay", &CheckMultiPortugalDay},
    {"CheckMultiWag", &CheckMultiWag},
    {"CheckMultiYuDxOld", &CheckMultiYuDxOld},
    {"CheckMultiUkrainianDx", &CheckMultiUkrainianDx},
    {"CheckMultiHolyland", &CheckMultiHolyland},
    {"CheckMultiUbaDx", &CheckMultiUbaDx},
    {"CheckMultiBartg", &CheckMultiBartg},
    {"CheckMultiTaraGridDip", &CheckMultiTaraGridDip},
    {"CheckMultiJarlWwRtty", &CheckMultiJarlWwRtty},
    {"CheckMultiAustralianShires", &CheckMultiAustralianShires},
    {"CheckMultiUndx", &CheckMultiUndx},
    {"CheckMultiSpDx", &CheckMultiSpDx},
    {"CheckMultiHelvetiaOld", &CheckMultiHelvetiaOld},
    {"CheckMultiVenezuela", &CheckMultiVenezuela},
    {"CheckMultiKingOfSpainOld", &CheckMultiKingOfSpainOld},
    {"CheckMultiAriDx", &CheckMultiAriDx},
    {"CheckMultiYoDx", &CheckMultiYoDx},
    {"CheckMultiScandinavian", &CheckMultiScandinavian},
    {"CheckMultiToecGrid", &CheckMultiToecGrid},
    {"CheckMultiRsgb2128", &CheckMultiRsgb2128},
    {"CheckMultiOkOmOld", &CheckMultiOkOmOld},
    {"CheckMultiLzDx", &CheckMultiLzDx},
    {"CheckMultiCroatianCw", &CheckMultiCroatianCw},
    {"CheckMultiDutchPacc", &CheckMultiDutchPacc},
    {"CheckMultiAnatolianRtty", &CheckMultiAnatolianRtty},
    {"CheckMultiDxColombia", &CheckMultiDxColombia},
    {"CheckMultiOkDxRtty", &CheckMultiOkDxRtty},
    {"CheckMultiSartg", &CheckMultiSartg},
    {"CheckMultiIaruHf", &CheckMultiIaruHf},
    {"CheckMultiEaRtty", &CheckMultiEaRtty},
    {"CheckMultiMexicoRtty", &CheckMultiMexicoRtty},
    {"CheckMultiKingOfSpain", &CheckMultiKingOfSpain},
    {"CheckMultiWapc", &CheckMultiWapc},
    {"CheckMultiOkOmDx", &CheckMultiOkOmDx},
    {"CheckMultiEpcUkraine", &CheckMultiEpcUkraine},
    {"CheckMultiRussianPsk", &CheckMultiRussianPsk},
    {"CheckMultiUkrainianDxDigi", &CheckMultiUkrainianDxDigi},
    {"CheckMultiEuropeanPsk", &CheckMultiEuropeanPsk},
    {"CheckMultiUkEiDx", &CheckMultiUkEiDx},
    {"CheckMultiUbaPsk63", &CheckMultiUbaPsk63},
    {"CheckMultiYuDxHf", &CheckMultiYuDxHf},
    {"CheckMultiHelvetia", &CheckMultiHelvetia},
};

using Rows = std::array<ExchangeCheckRow, kContestCount>;

// Builds the whole array in one pass over the records. The position in the array is the contest
// number itself, so the order of the records does not matter, except that if two records had the
// same number the later one would replace the earlier.
Rows MakeRows() {
  Rows rows{};
  // Value-initialised rows would have a null name. Filling them with "" lets a reader treat the
  // name as a text in every row, including rows that no record sets.
  rows.fill({"", nullptr});
  // Each contest's own check, from its record. The routed contests name their first check (2,
  // 11, 12, 51, 52, 139, 159: the prefecture number; 64: the Field Day check); the contests
  // with a first step name the check that follows it (7, 17, 91 the zone; 18, 43, 78, 96, 123,
  // 133, 146, 147).
  for (const ContestRecord& r : ContestRecords()) {
    // The range tests come first because a negative number cast to size_t would become a huge
    // index. An empty name means the record has no check, and its row stays as filled. The name is
    // dereferenced without a null test, so a record must use "" and not null for "none".
    if (r.id < 0 || r.id >= kContestCount || *r.exchangeCheck == '\0') continue;
    // Only the pointer to the name is stored, not a copy, so the record's text has to live as long
    // as the table. If the list lacks the name, the row keeps it beside a null function, which
    // shows which name failed to match.
    rows[static_cast<std::size_t>(r.id)] = {r.exchangeCheck, FindBuiltExchangeCheck(r.exchangeCheck)};
  }
  return rows;
}

}  // namespace

// Walks the list from the top and returns the first match, so a second entry under the same name
// would never be reached. The walk is linear, but the rows need it only while they are being
// built, once for each record that names a check.
ExchangeCheckFn FindBuiltExchangeCheck(std::string_view name) {
  for (const BuiltCheck& b : kBuilt) {
    if (name == b.name) return b.fn;
  }
  // An unknown name ends here, and so does an empty one, since no entry has an empty name. Callers
  // must test for null before calling through the result.
  return nullptr;
}

const ExchangeCheckRow& ExchangeCheckRowOf(int contest) {
  // Built on the first call and kept until the program ends, so the reference returned stays valid
  // and can be held. As a local static it does not read the contest records before a row is first
  // asked for.
  static const Rows rows = MakeRows();
  // Static as well, because it is returned by reference; a plain local would be gone when the
  // function returns.
  static const ExchangeCheckRow none{"", nullptr};
  // Position 0 exists in the array but is refused here along with negative numbers. The size is
  // cast to int so that both sides of the comparison are signed. For example, -1 and 0 stop at the
  // first test, and a number equal to the array's size stops at the second.
  if (contest < 1 || contest >= static_cast<int>(rows.size())) return none;
  return rows[static_cast<std::size_t>(contest)];
}

}  // namespace qbx

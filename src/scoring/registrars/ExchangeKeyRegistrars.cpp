// The registrars of WorkedMultiList that take their key from the received exchange (its digits,
// its words, a code or a grid), some with a check of the call or the band. Each key goes
// through the insertion step on its own.
#include <array>
#include <cstdlib>
#include <utility>

#include "app/ContestIds.h"
#include "contest/ExchangeText.h"
#include "dupe/EntityNorthAmerica.h"
#include "contest/TextChecks.h"
#include "platform/Cp932.h"
#include "scoring/CallPrefix.h"
#include "scoring/DxCommonRules.h"
#include "scoring/ScoreDispatchTable.h"
#include "scoring/JaNumberChecks.h"
#include "scoring/ScoringHost.h"
#include "scoring/WorkedMultiFlags.h"
#include "scoring/evaluators/DomesticClassRules.h"
#include "scoring/evaluators/DomesticListRules.h"
#include "scoring/evaluators/DxRuleSupport.h"
#include "scoring/evaluators/GridDistanceRules.h"
#include "scoring/evaluators/NationalDxRules.h"
#include "scoring/evaluators/OverseasKeyRules.h"
#include "scoring/evaluators/OverseasListRules.h"
#include "scoring/evaluators/UserContestRules.h"
#include "scoring/evaluators/WorldwideRules.h"
#include "scoring/registrars/RegistrarLists.h"
#include "scoring/registrars/RegistrarSupport.h"

namespace qbx::reg {

namespace {

// Works on a copy because StripReportFromExchange edits the string it is given, and in.rcvd has to
// stay as received for the other steps that read it.
std::string NoReport(const RegistrarInput& in) {
  std::string text = in.rcvd;
  StripReportFromExchange(text, in.mode);
  return text;
}

// An empty text passes too, as no character fails the test, so callers must check the length
// themselves.
bool AllDigits(std::string_view text) {
  for (char c : text)
    if (!dx::Digit(c)) return false;
  return true;
}

// 13, 120: the leading number, at least two characters.
int RegisterMultiTokyo(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string key = in.rcvd;
  // The text behind the number is cut first, so that the report is taken off a bare run of digits.
  // The length is tested last, on what remains: a remainder of one character registers nothing,
  // and the result is still 0.
  CutAfterLeadingDigits(key);
  StripReportFromExchange(key, in.mode);
  if (key.size() >= 2) Insert(ctx, in, key);
  return 0;
}

// 174, 228: exactly four digits.
int RegisterMultiFourDigits(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  const std::string key = NoReport(in);
  // The key stays text and is not turned into a number, so 0123 passes with its leading zero,
  // while 123 and 12345 are passed over without a message.
  if (key.size() == 4 && AllDigits(key)) Insert(ctx, in, key);
  return 0;
}

// 223: one to three digits.
int RegisterMultiYota(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  const std::string key = NoReport(in);
  // The test for empty is needed because AllDigits accepts an empty text. The digits go on as
  // typed: 7 and 007 are handed over as different texts.
  if (!key.empty() && key.size() <= 3 && AllDigits(key)) Insert(ctx, in, key);
  return 0;
}

// 185: the second word.
int RegisterMultiSecondWord(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string key;
  // Whatever the split leaves in key goes on to Insert; nothing is tested here.
  SecondWordOfText(NoReport(in), key);
  Insert(ctx, in, key);
  return 0;
}

// 194, 245, 247: a four-character grid square as typed.
int RegisterMultiGridSquare(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  // The report is not stripped here, so the whole exchange must be the square: PM95 passes, while
  // 599PM95, PM95UX and pm95 do not. The letters end at R because a Maidenhead field has 18
  // values, A to R.
  const std::string& t = in.rcvd;
  const auto field = [](char c) { return c >= 'A' && c <= 'R'; };
  if (t.size() == 4 && field(t[0]) && field(t[1]) && dx::Digit(t[2]) && dx::Digit(t[3])) Insert(ctx, in, t);
  return 0;
}

// 15, 99, 152, 216, 217: the area code as the name list leaves it.
int RegisterMultiJa0Vhf(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string key = in.rcvd;
  CutAfterLeadingDigits(key);
  StripReportFromExchange(key, in.mode);
  // These two contests need a second strip on top of the mode's own. It has to come before the
  // lookup, which works on the same key.
  if (in.contestNo == kContestJa0VhfUntil2005 || in.contestNo == kContestJa0Vhf2006To2012)
    StripRstFromExchange(key);
  std::string name;
  ScoringContext sc{ctx.host, ctx.lists, ctx.totals, nullptr, ctx.entities};
  // Called for what it does to key. The name is not looked at, so a '*' in it does not hold the
  // key back here, unlike in the registrars below that test it.
  LookupJa0VhfName(sc, in.contestNo, key, name);
  Insert(ctx, in, key);
  return 0;
}

// The city numbers (and the number contests' fall-back): only a number the contest's list
// holds (any number while the list is missing); -1 for one it does not.
int RegisterMultiCityNumber(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  // The contest decides here whether the old rule applies when the key is cut;
  // RegisterMultiFieldDayCity passes true in its place.
  const std::string key = CityNumberKey(ctx, in, CityOldRule(in.contestNo));
  ScoringContext sc{ctx.host, ctx.lists, ctx.totals, nullptr, ctx.entities};
  // Must come before Insert: a refused number leaves with -1 and the list untouched.
  if (IsListedCityNumber(sc, in.contestNo, key) == 0) return -1;
  Insert(ctx, in, key);
  return 0;
}

// 64 on the bands from 2.4 GHz up: the city number, for portable stations within the hours.
int RegisterMultiFieldDayCity(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  const std::string key = CityNumberKey(ctx, in, true);
  // The station is checked before the hours, so a QSO that fails both gets only the message about
  // the fixed station. Both refusals return 0, whereas RegisterMultiFieldDayNumber returns -1 and
  // 1 for the same two cases.
  if (CheckFieldDayPortable(in.call, FieldDayStateOf(ctx, in)) == -1) {
    Report(ctx, J("固定局とのQSOは無効です"), -1);
    return 0;
  }
  if (IsFieldDayTimeValid(in.time, in.contestNo, ctx.host.LoadedSettings().currentData.FdayMorning != 0) == -1) {
    Report(ctx, J("モーニング部門 6～12時以外無効"), 1);
    return 0;
  }
  Insert(ctx, in, key);
  return 0;
}

// ---- Keys from a lookup of their own ----

int RegisterMultiUserContest(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string exchange = NoReport(in);
  std::string name;
  ScoringContext sc{ctx.host, ctx.lists, ctx.totals, nullptr, ctx.entities};
  LookupUserContestMulti(ctx.lists, UserContestFilePath(sc), exchange, name);
  // A name that begins with '*' marks an entry that does not count. The name serves only for this
  // test; the key is the exchange text itself.
  if (Begins(name, '*')) return 0;
  Insert(ctx, in, exchange);
  return 0;
}

// The code comes from the exchange alone, with no list and no name, so there is no '*' test before
// Insert.
int RegisterMultiAllMie33(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string code;
  ExtractMieCode(NoReport(in), code);
  Insert(ctx, in, code);
  return 0;
}

// The lookup gives a name and a code: the name can only veto the entry through a leading '*', and
// the code is what gets registered.
int RegisterMultiKcwa(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string name, code;
  ScoringContext sc{ctx.host, ctx.lists, ctx.totals, nullptr, ctx.entities};
  LookupKcwaMulti(sc, NoReport(in), name, code);
  if (!Begins(name, '*')) Insert(ctx, in, code);
  return 0;
}

// Works like RegisterMultiKcwa, but the contest number goes into the lookup as well, so the same
// exchange may be judged by contest.
int RegisterMultiAllKanagawa(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string name, code;
  ScoringContext sc{ctx.host, ctx.lists, ctx.totals, nullptr, ctx.entities};
  LookupAllKanagawaMulti(sc, in.contestNo, NoReport(in), name, code);
  if (!Begins(name, '*')) Insert(ctx, in, code);
  return 0;
}

// 40: the province key, the points of the RAC rule.
int RegisterMultiRac(RegistrarContext& ctx, RegistrarInput& in, std::int64_t& points) {
  EvaluatorOutput out;
  // The evaluator runs first and its points are handed over whatever the province lookup says, so
  // a QSO with a '*' province keeps its points. Its result is also what this registrar returns, in
  // place of the fixed 0 of its neighbours.
  RunEvaluator(ctx, in, "ScoreQsoRac", out);
  points = out.points;
  std::string name, key;
  LookupRacProvince(ctx.lists, NoReport(in), name, key);
  if (!Begins(name, '*')) Insert(ctx, in, key);
  return out.result;
}

// 41: 1 when the lookup gave a code (the recount counts only those QSOs), else 0.
int RegisterMultiKansaiVus(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string name, code;
  // The lookup takes both sides of the exchange, so the report must come off the sent text too. It
  // is stripped on a copy to leave in.sent unchanged.
  std::string sent = in.sent;
  StripReportFromExchange(sent, in.mode);
  ScoringContext sc{ctx.host, ctx.lists, ctx.totals, nullptr, ctx.entities};
  LookupKansaiVhfMulti(sc, NoReport(in), name, code, sent);
  if (code.empty()) return 0;
  Insert(ctx, in, code);
  return 1;
}

// One extraction serves several contests; the contest number tells it how to read the exchange.
int RegisterMultiNumberCode(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string key;
  ExtractNumberCode(in.contestNo, NoReport(in), key);
  Insert(ctx, in, key);
  return 0;
}

// The province list supplies name and key; a name with a leading '*' keeps the key out of the
// worked list.
int RegisterMultiSpDx(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string name, key;
  LookupSpDxProvince(ctx.lists, NoReport(in), name, key);
  if (!Begins(name, '*')) Insert(ctx, in, key);
  return 0;
}

// Same steps as RegisterMultiSpDx, with the canton lookup in place of the province one.
int RegisterMultiHelvetiaOld(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string name, key;
  LookupHelvetiaCantonOld(ctx.lists, NoReport(in), name, key);
  if (!Begins(name, '*')) Insert(ctx, in, key);
  return 0;
}

// This lookup gives a key without a name, so no entry can be held back by a '*' here.
int RegisterMultiKingOfSpainOld(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string key;
  LookupSpainProvince(ctx.lists, NoReport(in), key);
  Insert(ctx, in, key);
  return 0;
}

// The key is made from the call and the entity data; the received exchange plays no part.
int RegisterMultiScandinavian(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string key;
  GetSacKey(ctx.Entities(), in.call, key);
  Insert(ctx, in, key);
  return 0;
}

// The district check fills key, and key is passed on without looking at any verdict; what the
// check leaves there decides what is registered.
int RegisterMultiRsgb2128(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string key;
  CheckRsgbDistrict(ctx.lists, NoReport(in), key);
  Insert(ctx, in, key);
  return 0;
}

// Like RegisterMultiRsgb2128, relies on the lookup alone to fill the key.
int RegisterMultiOkOmDxCwOld(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string key;
  LookupOkomDistrict(ctx.lists, NoReport(in), key);
  Insert(ctx, in, key);
  return 0;
}

// The mode is handed to the lookup although the report is already off the text. A '*' name is left
// out.
int RegisterMultiDutchPacc(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string name, key;
  LookupDutchProvince(ctx.lists, NoReport(in), name, key, in.mode);
  if (!Begins(name, '*')) Insert(ctx, in, key);
  return 0;
}

// 93: the grid square of the exchange's last four characters.
int RegisterMultiTaraGridDip(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  // Guards the subtraction below: size() is unsigned, so with fewer than four characters size() -
  // 4 would wrap round and substr would throw. With 599PM95 the size is 7, the offset 3 and the
  // tail PM95, which is why no report needs stripping.
  if (in.rcvd.size() <= 3) return 0;
  std::string key;
  GridSquareOfExchange(std::string_view(in.rcvd).substr(in.rcvd.size() - 4), key);
  Insert(ctx, in, key);
  return 0;
}

// The key may depend on the contest, the exchange and the station's entity together, so all of
// them go into the call.
int RegisterMultiA1Club(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string key;
  GetA1ClubMultiplier(ctx.Entities(), in.contestNo, NoReport(in), key, in.call);
  Insert(ctx, in, key);
  return 0;
}

int RegisterMultiCwChampionship(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string key;
  ExtractCwKingCode(NoReport(in), key);
  Insert(ctx, in, key);
  return 0;
}

// Here a missing name matters as well as a '*', so both are tested before the key is registered.
int RegisterMultiAustralianShires(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string name, key;
  LookupAustralianShire(ctx.lists, NoReport(in), name, key, in.mode);
  // A shire VK_shire.md does not hold (no name) is refused at entry and is no multiplier;
  // one listed with '*' does not count.
  if (!name.empty() && !Begins(name, '*')) Insert(ctx, in, key);
  return 0;
}

// One QSO can bring two multipliers. Each has its own Insert, so an already worked prefix does not
// stop a new club from counting.
int RegisterMultiUbaPsk63(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string prefix, club;
  GetUbaPsk63Keys(ctx.lists, ctx.Entities(), NoReport(in), prefix, in.call, club);
  Insert(ctx, in, prefix);
  Insert(ctx, in, club);
  return 0;
}

// 201: the day key, then the special station's mark; the points of the rule.
int RegisterMultiIwateSnowFestival(RegistrarContext& ctx, RegistrarInput& in, std::int64_t& points) {
  std::string day, special;
  int p = 0;
  // The rule reads both exchanges with their reports still on, and writes its points to an int; p
  // takes them before they go to the 64-bit output.
  IwateSnowFestivalMulti(in.call, in.time, day, special, in.rcvd, in.sent, p, in.mode);
  points = p;
  Insert(ctx, in, day);
  Insert(ctx, in, special);
  return 0;
}

// This lookup returns the key before the name, the reverse of most lookups above; swapping the two
// would compile and register the name.
int RegisterMultiArrl160(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string key, name;
  LookupArrl160Section(ctx.lists, NoReport(in), key, name);
  Insert(ctx, in, key);
  return 0;
}

// The mode goes along with the stripped text, as the grid rule asks for both.
int RegisterMultiHamSpirit(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string key;
  HamSpiritGridKey(NoReport(in), key, in.mode);
  Insert(ctx, in, key);
  return 0;
}

// Pairs each registrar with the name it is found by. The functions are local to this file, so this
// table is their only way out: a new registrar without a row here cannot be reached.
constexpr NamedRegistrar kExchangeKeyRegistrars[] = {
    {"RegisterMultiTokyo", RegisterMultiTokyo},
    {"RegisterMultiFourDigits", RegisterMultiFourDigits},
    {"RegisterMultiYota", RegisterMultiYota},
    {"RegisterMultiSecondWord", RegisterMultiSecondWord},
    {"RegisterMultiGridSquare", RegisterMultiGridSquare},
    {"RegisterMultiJa0Vhf", RegisterMultiJa0Vhf},
    {"RegisterMultiCityNumber", RegisterMultiCityNumber},
    {"RegisterMultiFieldDayCity", RegisterMultiFieldDayCity},
    {"RegisterMultiUserContest", RegisterMultiUserContest},
    {"RegisterMultiAllMie33", RegisterMultiAllMie33},
    {"RegisterMultiKcwa", RegisterMultiKcwa},
    {"RegisterMultiAllKanagawa", RegisterMultiAllKanagawa},
    {"RegisterMultiRac", RegisterMultiRac},
    {"RegisterMultiKansaiVus", RegisterMultiKansaiVus},
    {"RegisterMultiNumberCode", RegisterMultiNumberCode},
    {"RegisterMultiSpDx", RegisterMultiSpDx},
    {"RegisterMultiHelvetiaOld", RegisterMultiHelvetiaOld},
    {"RegisterMultiKingOfSpainOld", RegisterMultiKingOfSpainOld},
    {"RegisterMultiScandinavian", RegisterMultiScandinavian},
    {"RegisterMultiRsgb2128", RegisterMultiRsgb2128},
    {"RegisterMultiOkOmDxCwOld", RegisterMultiOkOmDxCwOld},
    {"RegisterMultiDutchPacc", RegisterMultiDutchPacc},
    {"RegisterMultiTaraGridDip", RegisterMultiTaraGridDip},
    {"RegisterMultiA1Club", RegisterMultiA1Club},
    {"RegisterMultiCwChampionship", RegisterMultiCwChampionship},
    {"RegisterMultiAustralianShires", RegisterMultiAustralianShires},
    {"RegisterMultiUbaPsk63", RegisterMultiUbaPsk63},
    {"RegisterMultiIwateSnowFestival", RegisterMultiIwateSnowFestival},
    {"RegisterMultiArrl160", RegisterMultiArrl160},
    {"RegisterMultiHamSpirit", RegisterMultiHamSpirit},
};

}  // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it
// without copying.
std::span<const NamedRegistrar> ExchangeKeyRegistrars() { return kExchangeKeyRegistrars; }

}  // namespace qbx::reg

/*
 * Scores QSOs of RTTY, PSK and other mostly digital contests. The usual path resolves the call to
 * an entity, derives the multiplier texts from the entity prefix, the call's area digit or a
 * province in the exchange, and turns the entity class into points through ByRttyClass. Some
 * evaluators fill their texts before rejecting an uncounted class and others after it, which
 * decides whether a QSO without points still shows a multiplier. Early returns leave fields
 * untouched, so `out` has to arrive in its default state. Nothing is stored here between calls.
 */
#include "scoring/evaluators/RttyDigitalRules.h"

#include <initializer_list>

#include "contest/CallArea.h"
#include "app/ContestIds.h"
#include "contest/ExchangeText.h"
#include "contest/TextChecks.h"
#include "dupe/EntityCallMatch.h"
#include "ports/EntityInfo.h"
#include "scoring/CallPrefix.h"
#include "scoring/DxCommonRules.h"
#include "scoring/ListFileTable.h"
#include "scoring/MultiListFiles.h"
#include "scoring/ScoringHost.h"
#include "scoring/UserContestList.h"

namespace qbx {

namespace {

// The fold flag differs between contests and goes to the entity lookup unchanged. ScoreQsoEaRtty
// passes 0 under its new rules and merges two prefixes itself.
EntityInfo LookUp(ScoringContext& ctx, std::string_view call, int fold) {
  EntityInfo e;
  ctx.Entities().LookupEntity(call, fold, e);
  return e;
}

// Whole texts are compared, so "EA" does not cover "EA6" and each entity has to be named.
bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> set) {
  for (std::string_view s : set)
    if (text == s) return true;
  return false;
}

// These are the classes ByRttyClass gives points to; evaluators use the test to stop before any
// further scoring.
bool IsCountedClass(int cls) { return cls == 0 || cls == 1 || cls == 3; }
// Relies on band codes rising with frequency; kBand7 itself counts as low.
bool IsLowBand(BandCode band) { return band <= kBand7; }

// The entity prefix followed by the call's area digit; empty when the call shows none.
std::string District(std::string_view entity, const std::string& digit) {
  // Entity "JA" with digit "1" gives "JA1". Without a digit the bare entity is not returned, so
  // callers wanting it as a fallback must add it themselves.
  return digit.empty() ? std::string() : std::string(entity) + digit;
}

// The district of a JA station, and of VK, K and VE stations (with ZL where asked); empty for
// any other entity or a call without an area digit.
std::string AreaDistrict(std::string_view entity, std::string_view call, bool withZl = false) {
  if (IsOneOf(entity, {"JA", "VK", "K", "VE"}) || (withZl && entity == "ZL"))
    return District(entity, JaCallArea(call));
  return {};
}

// Must name the same entities as AreaDistrict: callers branch on this test and then ask for the
// district.
bool IsAreaEntity(std::string_view entity, bool withZl = false) {
  return IsOneOf(entity, {"JA", "VK", "K", "VE"}) || (withZl && entity == "ZL");
}

// The exchange without its report as an RTTY QSO sends it (three characters).
std::string WithoutRttyReport(std::string text) {
  // The RTTY mode is passed whatever the QSO's own mode is, so PSK contests using this helper also
  // lose three characters.
  StripReportFromExchange(text, kModeRTTY);
  return text;
}

// The province of an exchange followed by one blank, empty when the list has none.
std::string WithBlank(const std::string& key) { return key.empty() ? std::string() : key + ' '; }

// An exchange of letters only that RussiaDigi.md lists; empty otherwise.
std::string RussianOblast(ScoringContext& ctx, const std::string& exchange, const char* reader) {
  // Serial numbers and exchanges still carrying a numeric report stop here, before the list is
  // read.
  if (IsAllLetters(exchange) != 1) return {};
  // The lookup may mask its key, so it gets a copy and the exchange is returned as received.
  std::string key = exchange, name;
  int points = 0;
  return LookupListFile(ctx.lists, "RussiaDigi.md", key, name, points, reader) == 1 ? exchange : std::string();
}

// Class 0 takes the first value, class 1 the second and class 3 the third; any other class scores
// 0, so an unresolved class needs no separate check where points alone are at stake.
std::int64_t ByRttyClass(int cls, std::int64_t asJapan, std::int64_t asAsia, std::int64_t elsewhere) {
  switch (cls) {
    case 0: return asJapan;
    case 1: return asAsia;
    case 3: return elsewhere;
    default: return 0;
  }
}

}  // namespace

void ScoreQsoEaRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const bool newRules = in.contestNo == kContestEaDxRttyPsk63;
  const EntityInfo e = LookUp(ctx, in.call, newRules ? 0 : 1);
  std::string entity = e.prefix;
  // The new rules look the call up with fold 0, so these two prefixes are merged here before they
  // become the main text.
  if (newRules && entity == "TA1") entity = "TA";
  if (newRules && entity == "IG9") entity = "I";
  out.mainText = entity;
  const bool spanish = IsOneOf(entity, {"EA", "EA6", "EA8", "EA9"});
  if (spanish) {
    std::string key;
    // The return value is not needed: an empty key leaves the second text empty through WithBlank.
    LookupSpainProvince(ctx.lists, WithoutRttyReport(in.rcvd), key);
    out.secondText = WithBlank(key);
  } else {
    out.secondText = AreaDistrict(entity, in.call);
  }
  const bool low = IsLowBand(in.band);
  if (newRules) {
    // The new rules ignore the band: 3 for a Spanish entity, 1 for other counted ones. The old
    // rules pay class 3 with 6 up to kBand7 and 2 above.
    out.points = !IsCountedClass(e.entityClass) ? 0 : spanish ? 3 : 1;
  } else {
    out.points = ByRttyClass(e.entityClass, low ? 3 : 1, low ? 3 : 1, low ? 6 : 2);
  }
}

void ScoreQsoJarlWwRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  // Tested before the entity lookup, so a maritime mobile station scores without giving any
  // multiplier.
  if (IsMaritimeMobileCall(in.call) == 1) {
    out.points = 2;
    return;
  }
  const EntityInfo e = LookUp(ctx, in.call, 1);
  if (!IsCountedClass(e.entityClass)) return;  // no points, no entity
  if (IsAreaEntity(e.prefix)) {
    // A call without an area digit counts as area 0, so a K station becomes "K0", whereas
    // AreaDistrict would give an empty text. Area entities fill the second text alone and the rest
    // the main text alone.
    const std::string digit = JaCallAreaBeforeSuffix(in.call);
    out.secondText = e.prefix + (digit.empty() ? std::string("0") : digit);
  } else {
    out.mainText = e.prefix;
  }
  out.points = ByRttyClass(e.entityClass, 2, 2, 3);
}

void ScoreQsoDrcg(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const EntityInfo e = LookUp(ctx, in.call, 1);
  // Filled before the class test, so an uncounted entity still shows. An area entity without a
  // digit leaves the text empty.
  out.mainText = IsAreaEntity(e.prefix) ? AreaDistrict(e.prefix, in.call) : e.prefix;
  if (!IsCountedClass(e.entityClass)) return;
  std::string zone = WithoutRttyReport(in.rcvd);
  const bool longDistance = in.contestNo == kContestDrcgLongDistance;
  // Long-distance exchanges may carry more after the zone: "5992512" loses its report and is then
  // cut to "25" for the points table.
  if (longDistance && zone.size() > 2) zone.resize(2);
  out.points = ctx.lists.GetDrcgRttyPoints(zone);
  // Outside the long-distance contest the table value is doubled on kBand7 and tripled on
  // kBand3R5; other bands keep it.
  if (!longDistance && in.band == kBand7) out.points *= 2;
  if (!longDistance && in.band == kBand3R5) out.points *= 3;
}

void ScoreQsoOkDxRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const EntityInfo e = LookUp(ctx, in.call, 0);
  out.mainText = e.prefix;
  // The second text is the call itself, so different OK stations give different keys.
  if (e.prefix == "OK") out.secondText = std::string(CallWord(in.call));
  // The low bands reach up to kBand10 here, one step further than IsLowBand.
  const bool low = in.band <= kBand10;
  out.points = ByRttyClass(e.entityClass, low ? 3 : 1, low ? 3 : 1, low ? 6 : 2);
}

void ScoreQsoSartg(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const EntityInfo e = LookUp(ctx, in.call, 1);
  out.mainText = e.prefix;
  // Entities outside JA, VK, K and VE leave this empty and show just their prefix.
  out.secondText = AreaDistrict(e.prefix, in.call);
  out.points = ByRttyClass(e.entityClass, 5, 10, 15);
}

// Decides by entity, except that an SP station qualifies only with call area 1 or 2: SP2 passes,
// SP5 does not. A qualifying call leaves its WPX prefix in the main text, any other clears it;
// ScoreQsoScryRtty also uses the result to choose the points.
int GetScryNordicPrefix(std::string_view entity, std::string_view call, std::string& mainText) {
  const bool nordic =
      IsOneOf(entity, {"ES", "JW", "JX", "LA", "LY", "OH", "OH0", "OJ0", "OX", "OY", "OZ", "SM", "TF", "YL"}) ||
      (entity == "SP" && IsOneOf(JaCallArea(call), {"1", "2"}));
  if (!nordic) {
    mainText.clear();
    return 0;
  }
  mainText = GetWpxCallPrefix(call, 1);
  return 1;
}

void ScoreQsoScryRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  // The received text is tested as it stands, so "1985" is taken while "5991985" is not.
  if (in.rcvd.size() == 4 && IsAllDigits(in.rcvd) == 1) out.secondText = in.rcvd;
  const EntityInfo e = LookUp(ctx, in.call, 1);
  const bool nordic = GetScryNordicPrefix(e.prefix, in.call, out.mainText) == 1;
  // Points of bands 0-1, band 2 and band 3 up.
  struct Row { int low, band7, high; };
  // Classes other than 0, 1 and 3 keep these zeros.
  Row row{0, 0, 0};
  if (e.entityClass == 0) row = {5, 6, 1};
  else if (e.entityClass == 1) row = {5, 6, 2};
  else if (e.entityClass == 3) row = nordic ? Row{8, 8, 5} : Row{15, 10, 3};
  // A class 3 station on kBand7 gives 8 if Nordic and 10 if not; on kBand14 it gives 5 or 3.
  out.points = in.band <= kBand3R5 ? row.low : in.band == kBand7 ? row.band7 : row.high;
}

void ScoreQsoSpDxRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const EntityInfo e = LookUp(ctx, in.call, 1);
  out.mainText = e.prefix;
  if (e.prefix == "SP") {
    std::string key, name;
    const std::string exchange = WithoutRttyReport(in.rcvd);
    // The two contests read provinces through different lookups; the name the older one returns is
    // dropped.
    if (in.contestNo == kContestSpDxRttyOld)
      LookupSpDxProvince(ctx.lists, exchange, name, key);
    else LookupSpDxRttyProvince(ctx.lists, exchange, key);
    out.secondText = WithBlank(key);
  }
  // A class 0 entity other than JA scores 5, the same as class 1.
  out.points = ByRttyClass(e.entityClass, e.prefix == "JA" ? 2 : 5, 5, 10);
}

void ScoreQsoPolskaPsk(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const EntityInfo e = LookUp(ctx, in.call, 1);
  out.mainText = e.prefix;
  if (e.prefix == "SP") {
    std::string key, name;
    // The report goes first because the province lookup expects the bare code; an unknown province
    // leaves the second text empty.
    LookupSpDxProvince(ctx.lists, WithoutRttyReport(in.rcvd), name, key);
    out.secondText = WithBlank(key);
  }
  out.points = ByRttyClass(e.entityClass, e.prefix == "JA" ? 1 : 2, 2, 3);
}

void ScoreQsoRussianPsk(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const EntityInfo e = LookUp(ctx, in.call, 1);
  // Set before the class test, so a listed oblast stays even when the entity scores nothing. The
  // exchange is used without removing a report.
  out.secondText = WithBlank(RussianOblast(ctx, in.rcvd, "ScoreQsoRussianPsk"));
  if (!IsCountedClass(e.entityClass)) return;
  out.mainText = e.prefix;
  const bool low = IsLowBand(in.band);
  out.points = ByRttyClass(e.entityClass, low ? 2 : 1, low ? 6 : 3, low ? 10 : 5);
}

void ScoreQsoRussianWwRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  // Handled before the lookup: 5 points and no multiplier texts.
  if (IsMaritimeMobileCall(in.call) == 1) {
    out.points = 5;
    return;
  }
  const EntityInfo e = LookUp(ctx, in.call, 0);
  out.secondText = WithBlank(RussianOblast(ctx, in.rcvd, "ScoreQsoRussianWwRtty"));
  if (!IsCountedClass(e.entityClass)) return;
  out.mainText = e.prefix;
  const std::string_view call = CallWord(in.call);
  std::int64_t elsewhere = 5;
  // This raises the class 3 value; class 1 makes its own choice in the ByRttyClass call, where UA
  // and UA9 give 10 and the rest of Asia 3.
  if (IsOneOf(e.prefix, {"UA", "UA9", "R1MV", "R1FJ"})) elsewhere = 10;
  // Russian stations in Antarctica.
  if (e.prefix == "CE9" && (call.starts_with("R1AN") || call.starts_with("RI1AN"))) elsewhere = 10;
  out.points = ByRttyClass(e.entityClass, 2, IsOneOf(e.prefix, {"UA", "UA9"}) ? 10 : 3, elsewhere);
}

void ScoreQsoRussianDigital(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const EntityInfo e = LookUp(ctx, in.call, 1);
  const std::string oblast = RussianOblast(ctx, in.rcvd, "ScoreQsoRussianDigital");
  // Oblast and entity take their suffixes from different sets, so the two must not be swapped.
  if (!oblast.empty()) out.secondText = oblast + ModeSuffix(ModeSuffixSet::kRussianDigitalOblast, in.mode);
  if (!IsCountedClass(e.entityClass)) return;
  out.mainText = e.prefix + ModeSuffix(ModeSuffixSet::kRussianDigitalEntity, in.mode);
  out.points = ByRttyClass(e.entityClass, 1, 3, 5);
  const std::string_view call = CallWord(in.call);
  // The QRP value replaces the class points and has to come before the doubling: a class 1 station
  // with /QRP on kBand7 gives 5 * 2 = 10 instead of 3 * 2 = 6.
  if (call.size() > 4 && call.ends_with("/QRP")) out.points = 5;
  if (IsLowBand(in.band)) out.points *= 2;
}

void ScoreQsoUkDxRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const EntityInfo e = LookUp(ctx, in.call, 1);
  out.mainText = e.prefix;
  if (e.prefix.empty()) {
    // An unresolved call is marked by the result, and no points are set.
    out.result = -1;
    return;
  }
  std::string exchange = in.rcvd;
  // Follows the QSO's own mode, unlike WithoutRttyReport. What remains decides: anything other
  // than digits gives 5 whatever the class.
  StripReportFromExchange(exchange, in.mode);
  // The UK and EI stations send their district, everyone else a serial number.
  out.points = IsAllDigits(exchange) != 1 ? 5 : ByRttyClass(e.entityClass, 1, 2, 3);
}

void ScoreQsoUrcDxRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const std::string exchange = WithoutRttyReport(in.rcvd);
  const std::string ownRegion = WithoutRttyReport(in.sent);
  // A region has exactly three characters once the report is gone; any other length scores
  // nothing.
  if (exchange.size() != 3) return;
  if (exchange == "MMS") {  // a maritime-mobile station
    out.points = 3;
    return;
  }
  LookupUrcRegion(ctx.lists, exchange, out.secondText, out.mainText);
  // An empty name means the region is not listed, so the key the lookup may have left is cleared
  // too.
  if (out.mainText.empty()) {
    out.secondText.clear();
    return;
  }
  // The own region gives 1 point on every band and skips the entity lookup, keeping its
  // multiplier.
  if (exchange == ownRegion) {
    out.points = 1;
    return;
  }
  const EntityInfo e = LookUp(ctx, in.call, 1);
  const BandCode b = in.band;
  // Columns are kBand1R9, kBand3R5, the bands up to below kBand28, and kBand28 upward. A class 3
  // station on kBand14 falls in column 2 and gives 4.
  const int column = b == kBand1R9 ? 0 : b == kBand3R5 ? 1 : b < kBand28 ? 2 : 3;
  static constexpr int kNear[4] = {5, 3, 2, 3};
  static constexpr int kFar[4] = {10, 6, 4, 5};
  if (e.entityClass == 0 || e.entityClass == 1) {
    out.points = kNear[column];
  } else if (e.entityClass == 3) {
    out.points = kFar[column];
  } else {
    // The texts were filled before the class was known, so an uncounted station has them taken
    // back.
    out.mainText.clear();
    out.secondText.clear();
  }
}

void ScoreQsoVoltaRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const EntityInfo e = LookUp(ctx, in.call, 1);
  out.mainText = e.prefix;
  if (IsAreaEntity(e.prefix, true)) {
    const std::string district = AreaDistrict(e.prefix, in.call, true);
    // Without an area digit the bare entity stays as main text, unlike in ScoreQsoDrcg.
    if (!district.empty()) out.mainText = district;
  }
  if (!IsCountedClass(e.entityClass)) return;
  out.points = ctx.lists.GetVoltaRttyPoints(in.rcvd);
  // Doubling needs both class 3 and an outer band: a table value of 12 becomes 24 on kBand3R5 but
  // stays 12 on kBand14.
  if (e.entityClass == 3 && (in.band <= kBand3R5 || in.band >= kBand28)) out.points *= 2;
}

void ScoreQsoMexicoRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const EntityInfo e = LookUp(ctx, in.call, 1);
  if (e.prefix == "XE") {
    std::string name, key;
    LookupMexicoState(ctx.lists, WithoutRttyReport(in.rcvd), name, key);
    // The name shows whether the state was found, so an unlisted key is not passed on. The 4
    // points are given either way.
    if (!name.empty()) out.secondText = key;
    out.points = 4;
    return;
  }
  out.mainText = e.prefix;
  out.points = ByRttyClass(e.entityClass, 2, 3, 3);
}

void ScoreQsoYbdxpiFt8(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const EntityInfo e = LookUp(ctx, in.call, 1);
  out.mainText = e.prefix;
  out.secondText = GetWpxCallPrefix(in.call, 1);
  out.points = ByRttyClass(e.entityClass, 1, 2, 3);
  // A listed call overrides the class points, including the 0 of an uncounted class.
  if (IsYbdxpiListed(ctx.lists, in.call) == 1) out.points = 5;
}

void ScoreQsoYbdxpiSsb(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const EntityInfo e = LookUp(ctx, in.call, 1);
  out.mainText = e.prefix;
  // The key carries a trailing blank here, while the FT8 contest stores the bare prefix.
  out.secondText = WithBlank(GetWpxCallPrefix(in.call, 1));
  out.points = ByRttyClass(e.entityClass, 0, 2, 3);
  if (IsYbdxpiListed(ctx.lists, in.call) == 1) out.points = 5;
}

void ScoreQsoSccRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const EntityInfo e = LookUp(ctx, in.call, 1);
  // Without this test an unresolved call would reach the last branch and score 3.
  if (e.prefix.empty() || e.prefix == "Unknown") {
    out.points = 0;
  } else if (e.prefix == "JA") {
    const std::string area = JaCallAreaWith7K(in.call);
    // A JA station in the own call area gives 1 point, and one in another area or with no readable
    // area gives 2.
    out.points = !area.empty() && area == JaCallAreaWith7K(ctx.host.MyLocation().CALL) ? 1 : 2;
  } else {
    // Uses the continent instead of the entity class, and no multiplier text is filled in this
    // contest.
    out.points = e.continent == "AS" ? 2 : 3;
  }
}

}  // namespace qbx

// The registrars of WorkedMultiList. Most store what the contest's scoring rule gives (its
// main text, its second text or both); the others take the key from the call or a lookup of
// their own (those that read the exchange are ExchangeKeyRegistrars.cpp). Each key goes through the insertion step on its
// own: a second key is stored even when the first was empty or already worked.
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

// ---- Registrars of the scoring rule's outputs ----

enum class Keys : unsigned char {
  kMain,             // the main text
  kSecond,           // the second text (the code of the list rules)
  kMainSecond,       // the main text, then the second text
  kSecondMain,       // the second text, then the main text
  kMainBlankSecond,  // the main text with one blank appended (none when empty), then the second
  kExchangeAfter,    // the exchange as the rule leaves it (masked in place)
};

enum class When : unsigned char {
  kAlways,
  kResultOne,       // only when the rule answers 1
  kNameNotStar,     // nothing when the main text (the name) begins with '*'
  kNameSet,         // nothing when the name is empty or begins with '*'
  kNameNoDollar,    // nothing when the name is empty or begins with '$' or '*'
  kSixPoints47,     // contest 47: only when the rule gives exactly 6 points
  kExchangeFour,    // nothing when the received exchange has fewer than 4 characters
};

struct OutputRow {
  std::string_view registrar;
  std::string_view evaluator;
  Keys keys;
  When when;
};

constexpr OutputRow kOutputRows[] = {
    {"RegisterMultiAllAsian", "ScoreQsoByContinent", Keys::kMain, When::kResultOne},
    {"RegisterMultiIaruHf", "ScoreQsoIaruHf", Keys::kMain, When::kAlways},
    {"RegisterMultiSeanet", "ScoreQsoSeanet", Keys::kMain, When::kAlways},
    {"RegisterMultiVenezuela", "ScoreQsoVenezuela", Keys::kMain, When::kAlways},
    {"RegisterMultiToecGrid", "ScoreQsoToecGrid", Keys::kMain, When::kAlways},
    {"RegisterMultiRef", "ScoreQsoRef", Keys::kMain, When::kAlways},
    {"RegisterMultiCroatianCw", "ScoreQsoCroatianCw", Keys::kMain, When::kAlways},
    {"RegisterMultiCqm", "ScoreQsoCqm", Keys::kMain, When::kAlways},
    {"RegisterMultiTriathlon", "ScoreQsoTriathlon", Keys::kMain, When::kAlways},
    {"RegisterMultiDrcg", "ScoreQsoDrcg", Keys::kMain, When::kAlways},
    {"RegisterMultiVoltaRtty", "ScoreQsoVoltaRtty", Keys::kMain, When::kAlways},
    {"RegisterMultiMarconi", "ScoreQsoMarconi", Keys::kMain, When::kAlways},
    {"RegisterMultiEpcWw", "ScoreQsoEpcWw", Keys::kMain, When::kAlways},
    {"RegisterMultiUrcDxRtty", "ScoreQsoUrcDxRtty", Keys::kMain, When::kAlways},
    {"RegisterMultiHungarianDx", "ScoreQsoHungarianDx", Keys::kSecond, When::kSixPoints47},
    {"RegisterMultiAriDx", "ScoreQsoAriDx", Keys::kSecond, When::kAlways},
    {"RegisterMultiYoDx", "ScoreQsoYoDx", Keys::kSecond, When::kAlways},
    {"RegisterMultiLzDx", "ScoreQsoLzDx", Keys::kSecond, When::kAlways},
    {"RegisterMultiHolyland", "ScoreQsoHolyland", Keys::kSecond, When::kAlways},
    {"RegisterMultiStewPerry", "ScoreQsoStewPerry", Keys::kSecond, When::kAlways},
    {"RegisterMultiMakrothen", "ScoreQsoMakrothen", Keys::kSecond, When::kAlways},
    {"RegisterMultiDigiFest", "ScoreQsoDigiFest", Keys::kSecond, When::kAlways},
    {"RegisterMultiRsgbDx", "ScoreQsoRsgbDx", Keys::kSecond, When::kAlways},
    {"RegisterMultiWwDigi", "ScoreQsoWwDigi", Keys::kSecond, When::kAlways},
    {"RegisterMultiArrlDigital", "ScoreQsoArrlDigital", Keys::kSecond, When::kAlways},
    {"RegisterMultiCroatianDx", "ScoreQsoCroatianDx", Keys::kSecond, When::kAlways},
    {"RegisterMultiFtChallenge", "ScoreQsoFtChallenge", Keys::kSecond, When::kExchangeFour},
    {"RegisterMultiFt4Ft8Dx", "ScoreQsoFt4Ft8Dx", Keys::kSecond, When::kAlways},
    {"RegisterMultiRsgbIota", "ScoreQsoRsgbIota", Keys::kMain, When::kAlways},
    {"RegisterMultiHamlandSummer", "ScoreQsoHamlandSummer", Keys::kMain, When::kAlways},
    {"RegisterMultiWwPmc", "ScoreQsoWwPmc", Keys::kSecond, When::kAlways},
    {"RegisterMultiOpenUkraineRtty", "ScoreQsoOpenUkraineRtty", Keys::kMain, When::kAlways},
    {"RegisterMultiAllSaitama", "ScoreQsoAllSaitama", Keys::kSecond, When::kAlways},
    {"RegisterMultiAllJa8", "ScoreQsoAllJa8", Keys::kSecond, When::kNameNotStar},
    {"RegisterMultiAllOsaka", "ScoreQsoAllOsaka", Keys::kSecond, When::kNameNotStar},
    {"RegisterMultiShizuoka", "ScoreQsoShizuoka", Keys::kSecond, When::kNameNotStar},
    {"RegisterMultiAllChiba", "ScoreQsoAllChiba", Keys::kSecond, When::kNameNotStar},
    {"RegisterMultiKcj", "ScoreQsoKcj", Keys::kSecond, When::kNameNotStar},
    {"RegisterMultiJa9Vu", "ScoreQsoJa9Vu", Keys::kSecond, When::kNameNotStar},
    {"RegisterMultiIshikariShiribeshi", "ScoreQsoIshikariShiribeshi", Keys::kSecond, When::kNameNotStar},
    {"RegisterMultiAllYamaguchi", "ScoreQsoAllYamaguchi", Keys::kSecond, When::kNameNotStar},
    {"RegisterMultiYamanashi", "ScoreQsoYamanashi", Keys::kSecond, When::kNameNotStar},
    {"RegisterMultiIburiHidaka", "ScoreQsoIburiHidaka", Keys::kSecond, When::kNameNotStar},
    {"RegisterMultiAichiExpo", "ScoreQsoAichiExpo", Keys::kSecond, When::kNameNotStar},
    {"RegisterMultiTelecomDay", "ScoreQsoTelecomDay", Keys::kSecond, When::kNameNotStar},
    {"RegisterMultiHawaiiQsoParty", "ScoreQsoHawaiiQsoParty", Keys::kSecond, When::kNameNotStar},
    {"RegisterMultiBirthday", "ScoreQsoBirthday", Keys::kSecond, When::kNameNotStar},
    {"RegisterMultiUec", "ScoreQsoUec", Keys::kSecond, When::kNameNotStar},
    {"RegisterMultiKagoshima", "ScoreQsoKagoshima", Keys::kSecond, When::kNameSet},
    {"RegisterMultiJidxOverseas", "ScoreQsoJidxOverseas", Keys::kSecond, When::kNameSet},
    {"RegisterMultiOita", "ScoreQsoOita", Keys::kSecond, When::kNameSet},
    {"RegisterMultiIwateWinter", "ScoreQsoIwateWinter", Keys::kSecond, When::kNameSet},
    {"RegisterMultiMiyazaki", "ScoreQsoMiyazaki", Keys::kSecond, When::kNameSet},
    {"RegisterMultiBcQsoParty", "ScoreQsoBcQsoParty", Keys::kSecond, When::kNameSet},
    {"RegisterMultiHiroshimaWas", "ScoreQsoHiroshimaWas", Keys::kExchangeAfter, When::kNameNotStar},
    {"RegisterMultiAllYokohama", "ScoreQsoAllYokohama", Keys::kExchangeAfter, When::kNameNoDollar},
    {"RegisterMultiBataviaFt8", "ScoreQsoBataviaFt8", Keys::kMainBlankSecond, When::kAlways},
    {"RegisterMultiYbdxpiFt8", "ScoreQsoYbdxpiFt8", Keys::kMainBlankSecond, When::kAlways},
    {"RegisterMultiYuDxOld", "ScoreQsoYuDxOld", Keys::kMainSecond, When::kAlways},
    {"RegisterMultiUbaDx", "ScoreQsoUbaDx", Keys::kMainSecond, When::kAlways},
    {"RegisterMultiDxColombia", "ScoreQsoDxColombia", Keys::kMainSecond, When::kAlways},
    {"RegisterMultiEaRtty", "ScoreQsoEaRtty", Keys::kMainSecond, When::kAlways},
    {"RegisterMultiAnatolianRtty", "ScoreQsoAnatolianRtty", Keys::kMainSecond, When::kAlways},
    {"RegisterMultiMexicoRtty", "ScoreQsoMexicoRtty", Keys::kMainSecond, When::kAlways},
    {"RegisterMultiBartg", "ScoreQsoBartg", Keys::kMainSecond, When::kAlways},
    {"RegisterMultiKingOfSpain", "ScoreQsoKingOfSpain", Keys::kMainSecond, When::kAlways},
    {"RegisterMultiJarlWwRtty", "ScoreQsoJarlWwRtty", Keys::kMainSecond, When::kAlways},
    {"RegisterMultiOkDxRtty", "ScoreQsoOkDxRtty", Keys::kMainSecond, When::kAlways},
    {"RegisterMultiSartg", "ScoreQsoSartg", Keys::kMainSecond, When::kAlways},
    {"RegisterMultiUndx", "ScoreQsoUndx", Keys::kMainSecond, When::kAlways},
    {"RegisterMultiWapc", "ScoreQsoWapc", Keys::kMainSecond, When::kAlways},
    {"RegisterMultiSpDxRtty", "ScoreQsoSpDxRtty", Keys::kMainSecond, When::kAlways},
    {"RegisterMultiDlDxRtty", "ScoreQsoDlDxRtty", Keys::kMainSecond, When::kAlways},
    {"RegisterMultiOkOmDx", "ScoreQsoOkOmDx", Keys::kMainSecond, When::kAlways},
    {"RegisterMultiDmcRtty", "ScoreQsoDmcRtty", Keys::kMainSecond, When::kAlways},
    {"RegisterMultiPolskaPsk", "ScoreQsoPolskaPsk", Keys::kMainSecond, When::kAlways},
    {"RegisterMultiEpcUkraine", "ScoreQsoEpcUkraine", Keys::kMainSecond, When::kAlways},
    {"RegisterMultiRussianPsk", "ScoreQsoRussianPsk", Keys::kMainSecond, When::kAlways},
    {"RegisterMultiUkrainianDxDigi", "ScoreQsoUkrainianDx", Keys::kMainSecond, When::kAlways},
    {"RegisterMultiEuropeanPsk", "ScoreQsoEuropeanPsk", Keys::kMainSecond, When::kAlways},
    {"RegisterMultiUkEiDx", "ScoreQsoUkEiDx", Keys::kMainSecond, When::kAlways},
    {"RegisterMultiCqmm", "ScoreQsoCqmm", Keys::kMainSecond, When::kAlways},
    {"RegisterMultiYbDx", "ScoreQsoYbDx", Keys::kMainSecond, When::kAlways},
    {"RegisterMultiYuDxHf", "ScoreQsoYuDxHf", Keys::kMainSecond, When::kAlways},
    {"RegisterMultiHelvetia", "ScoreQsoHelvetia", Keys::kMainSecond, When::kAlways},
    {"RegisterMultiEuDx", "ScoreQsoEuDx", Keys::kMainSecond, When::kAlways},
    {"RegisterMultiScryRtty", "ScoreQsoScryRtty", Keys::kSecondMain, When::kAlways},
    {"RegisterMultiYbdxpiSsb", "ScoreQsoYbdxpiSsb", Keys::kMainSecond, When::kAlways},
};

// Runs the rule and stores its outputs as the row says; the rule's points go to the caller.
int RegisterOutputs(RegistrarContext& ctx, RegistrarInput& in, std::int64_t& points, std::string_view evaluator,
                    Keys keys, When when, int band = -1) {
  EvaluatorOutput out;
  std::string exchangeAfter;
  {
    // The masking rules change the exchange in place: run them on a copy kept here.
    EvaluatorFn fn = BuiltEvaluatorOf(evaluator);
    if (!fn) return 0;
    if (keys == Keys::kExchangeAfter) {
      EvaluatorInput e;
      e.call = in.call;
      e.mode = in.mode;
      e.band = in.band;
      e.rawRcvd = in.rcvd;
      e.rawSent = in.sent;
      e.contestNo = in.contestNo;
      e.rcvd = in.rcvd;
      StripReportFromExchange(e.rcvd, in.mode);
      e.sent = in.sent;
      ScoringContext sc{ctx.host, ctx.lists, ctx.totals, nullptr, ctx.entities};
      fn(sc, e, out);
      exchangeAfter = e.rcvd;
    } else {
      RunEvaluator(ctx, in, evaluator, out, band);
    }
  }
  points = out.points;
  switch (when) {
    case When::kAlways:
      break;
    case When::kResultOne:
      if (out.result != 1) return out.result;
      break;
    case When::kNameNotStar:
      if (Begins(out.mainText, '*')) return out.result;
      break;
    case When::kNameSet:
      if (out.mainText.empty() || Begins(out.mainText, '*')) return out.result;
      break;
    case When::kNameNoDollar:
      if (out.mainText.empty() || Begins(out.mainText, '*') || Begins(out.mainText, '$')) return out.result;
      break;
    case When::kSixPoints47:
      if (in.contestNo == kContestHungarianDxOld && out.points != 6) return out.result;
      break;
    case When::kExchangeFour:
      if (in.rcvd.size() < 4) return out.result;
      break;
  }
  switch (keys) {
    case Keys::kMain:
      Insert(ctx, in, out.mainText);
      break;
    case Keys::kSecond:
      Insert(ctx, in, out.secondText);
      break;
    case Keys::kMainSecond:
      Insert(ctx, in, out.mainText);
      Insert(ctx, in, out.secondText);
      break;
    case Keys::kSecondMain:
      Insert(ctx, in, out.secondText);
      Insert(ctx, in, out.mainText);
      break;
    case Keys::kMainBlankSecond:
      if (!out.mainText.empty()) Insert(ctx, in, out.mainText + ' ');
      Insert(ctx, in, out.secondText);
      break;
    case Keys::kExchangeAfter:
      Insert(ctx, in, exchangeAfter);
      break;
  }
  return out.result;
}

template <std::size_t I>
int RegisterOutputRow(RegistrarContext& ctx, RegistrarInput& in, std::int64_t& points) {
  const OutputRow& row = kOutputRows[I];
  return RegisterOutputs(ctx, in, points, row.evaluator, row.keys, row.when);
}

// ---- Rule outputs with a contest-dependent twist ----

// The CQ WW entity (7, 91, 96, 123): only when the rule answers 1; a maritime mobile none.
int RegisterMultiCqWw(RegistrarContext& ctx, RegistrarInput& in, std::int64_t& points) {
  EvaluatorOutput out;
  RunEvaluator(ctx, in, "ScoreQsoCqWw", out);
  points = out.points;
  if (out.result != 1 || dx::IsMaritimeMobile(in.call)) return out.result;
  Insert(ctx, in, out.mainText);
  return out.result;
}

// 66 and 144: the entity or the Portuguese district; in 144 also the entity of a Portuguese
// station (the keys the check on entry looks for, never the district's name).
int RegisterMultiPortugalDay(RegistrarContext& ctx, RegistrarInput& in, std::int64_t& points) {
  ScoringContext sc{ctx.host, ctx.lists, ctx.totals, nullptr, ctx.entities};
  std::string exchange = in.rcvd;
  StripReportFromExchange(exchange, in.mode);
  const PortugalDayScore s = ScorePortugalDayQso(sc, exchange, in.call, in.contestNo);
  points = s.points;
  Insert(ctx, in, s.key);
  if (in.contestNo == kContestPortugalDayDx) Insert(ctx, in, s.secondKey);
  return 1;
}

// 75: the rule is handed band 6 whatever the QSO's band.
int RegisterMultiUkrainianDx(RegistrarContext& ctx, RegistrarInput& in, std::int64_t& points) {
  return RegisterOutputs(ctx, in, points, "ScoreQsoUkrainianDx", Keys::kMainSecond, When::kAlways, 6);
}

// 176 (Russian digital) and 238 (Russian WW RTTY).
int RegisterMultiRussianWwDigital(RegistrarContext& ctx, RegistrarInput& in, std::int64_t& points) {
  const std::string_view rule =
      in.contestNo == kContestRussianWwRtty ? "ScoreQsoRussianWwRtty" : "ScoreQsoRussianDigital";
  return RegisterOutputs(ctx, in, points, rule, Keys::kMainSecond, When::kAlways);
}

// 26, 27: the key of the call's area; a call the rule cannot place is reported.
int RegisterMultiAllJa0Hf(RegistrarContext& ctx, RegistrarInput& in, std::int64_t& points) {
  std::string exchange = in.rcvd;
  StripReportFromExchange(exchange, in.mode);
  std::string key;
  int p = 0;
  const int result = ScoreQsoAllJa0Hf(in.contestNo, exchange, key, in.call, p);
  points = p;
  if (result != 1) {
    Report(ctx, "Error! Can't find multi from " + in.call, -1);
    return result;
  }
  Insert(ctx, in, key);
  return result;
}

// 28, 29: the code and the suffix, only for a QSO worth points.
int RegisterMultiKyoto(RegistrarContext& ctx, RegistrarInput& in, std::int64_t& points) {
  std::string exchange = in.rcvd;
  StripReportFromExchange(exchange, in.mode);
  std::string name, code, suffix;
  int p = 0;
  ScoringContext sc{ctx.host, ctx.lists, ctx.totals, nullptr, ctx.entities};
  ScoreQsoKyoto(sc, in.contestNo, exchange, name, p, code, suffix, in.call);
  points = p;
  if (p <= 0) return 0;
  Insert(ctx, in, code);
  Insert(ctx, in, suffix);
  return 0;
}

// 42: the school's code; a high-school mark counts in the second counter, new code or not.
int RegisterMultiHighSchool(RegistrarContext& ctx, RegistrarInput& in, std::int64_t& points) {
  std::string exchange = in.rcvd;
  StripReportFromExchange(exchange, in.mode);
  std::string name, code, mark;
  int p = 0;
  int flag = 0;
  ScoringContext sc{ctx.host, ctx.lists, ctx.totals, nullptr, ctx.entities};
  ScoreQsoHighSchool(sc, exchange, name, code, in.mode, mark, p, in.band, in.call, flag);
  points = p;
  if (name.empty() || Begins(name, '*')) return 0;
  Insert(ctx, in, code);
  if (Begins(mark, 'H')) ctx.worked.list.SetSecondMultiCount(ctx.worked.list.SecondMultiCount() + 1);
  return 0;
}

// 16: the exchange as the user file's pattern leaves it, searched with the pattern compare.
int RegisterMultiUserContestPoints(RegistrarContext& ctx, RegistrarInput& in, std::int64_t& points) {
  std::string exchange = in.rcvd;
  StripReportFromExchange(exchange, in.mode);
  std::string name;
  int p = 0;
  ScoringContext sc{ctx.host, ctx.lists, ctx.totals, nullptr, ctx.entities};
  ScoreQsoUserContest(ctx.lists, UserContestFilePath(sc), exchange, name, p, in.call);
  points = p;
  if (name.empty() || Begins(name, '$') || Begins(name, '*') || exchange.empty()) return 0;
  int index = 0;
  if (ctx.worked.list.FindWorkedMultiPattern(index, exchange) == -1) return 0;
  Insert(ctx, in, exchange);
  return 0;
}

// 232, 249: the grid square (232 only) and the call prefix; 243 both.
int RegisterMultiJagDigital(RegistrarContext& ctx, RegistrarInput& in, std::int64_t& points) {
  EvaluatorOutput out;
  RunEvaluator(ctx, in, "ScoreQsoJagDigital", out);
  points = out.points;
  if (in.contestNo != kContestJagDigital) Insert(ctx, in, out.mainText);
  Insert(ctx, in, out.secondText);
  return out.result;
}

int RegisterMultiQrpSprintDigital(RegistrarContext& ctx, RegistrarInput& in, std::int64_t& points) {
  return RegisterMultiJagDigital(ctx, in, points);
}

// ---- Keys from the call ----

// 17, 18, 19, 43, 78, 133, 146, 147: the entity prefix.
int RegisterMultiEntity(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  if (dx::IsMaritimeMobile(in.call)) return 0;
  const dx::Entity e = dx::Lookup(ctx.Entities(), in.call, 1);
  if (e.result < 0 || e.prefix().empty()) return 0;
  int index = 0;
  if (ctx.worked.list.FindWorkedMulti(index, e.prefix()) == -1) return 0;
  switch (in.contestNo) {
    case kContestArrl10m:
      if (e.IsAny({"K", "VE", "KL", "KH6", "XE"})) return 0;
      break;
    case kContestArrlRttyRoundup:
      if (e.IsAny({"K", "VE"})) return 0;
      break;
    case kContestNaQsoParty: {
      std::string prefix;
      if (ClassifyNorthAmericaEntity(ctx.Entities(), e.prefix(), true, prefix) != 1) return 0;
      break;
    }
    default:
      break;
  }
  Insert(ctx, in, e.prefix());
  return 0;
}

// 10, 68, 86: the WPX prefix, points by the continent rule; 193: South American stations
// only, one point each.
int RegisterMultiWpx(RegistrarContext& ctx, RegistrarInput& in, std::int64_t& points) {
  if (in.contestNo == kContestSaSprint) {
    points = 1;
    if (dx::IsMaritimeMobile(in.call)) return 0;
    const dx::Entity e = dx::Lookup(ctx.Entities(), in.call, 1);
    if (e.continent() != "SA") return 0;
  } else {
    EvaluatorOutput out;
    RunEvaluator(ctx, in, "ScoreQsoByContinent", out);
    points = out.points;
  }
  Insert(ctx, in, GetWpxCallPrefix(in.call, 1));
  return 0;
}

// 36, 44, 132, 179: the WPX prefix; the points are left alone.
int RegisterMultiWpxPrefix(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  Insert(ctx, in, GetWpxCallPrefix(in.call, 1));
  return 0;
}

// 114, 137: the call prefix with the JD1 forms.
int RegisterMultiCallPrefix(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string prefix;
  GetCallPrefix(in.call, prefix, 1);
  Insert(ctx, in, prefix);
  return 0;
}

// 198, 224, 233, 239: the call prefix.
int RegisterMultiJag(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string prefix;
  GetCallPrefix(in.call, prefix, 0);
  Insert(ctx, in, prefix);
  return 0;
}

// 61, 62, 235: the call prefix; 61 only for a number above 2000, 235 only with a class letter
// on either side.
int RegisterMultiJlrsParty(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  if (in.contestNo == kContestJlrsPartyOmUntil2023) {
    std::string exchange = in.rcvd;
    StripReportFromExchange(exchange, in.mode);
    if (std::atoi(exchange.c_str()) <= 2000) return 0;
  } else if (in.contestNo == kContestJlrsParty2024To2025) {
    char own = 0, his = 0;
    JlrsClassLetters(in.rcvd, in.sent, own, his);
    if (own == 0 && his == 0) return 0;
  }
  std::string prefix;
  GetCallPrefix(in.call, prefix, 0);
  Insert(ctx, in, prefix);
  return 0;
}

// 149, 162, 226: every station worked.
int RegisterMultiCall(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  Insert(ctx, in, in.call);
  return 0;
}

// 141: the European entity.
int RegisterMultiWaeDx(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string prefix;
  if (GetEuropeanEntity(ctx.Entities(), in.call, prefix) == 1) Insert(ctx, in, prefix);
  return 0;
}

// 164: the WAE multiplier text.
int RegisterMultiWaeRtty(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string key;
  if (GetWaeMultiplier(ctx.Entities(), in.call, key) == 1) Insert(ctx, in, key);
  return 0;
}

// 252: the entity; one point with an entity, none without.
int RegisterMultiRsgbFt4(RegistrarContext& ctx, RegistrarInput& in, std::int64_t& points) {
  const dx::Entity e = dx::Lookup(ctx.Entities(), in.call, 1);
  points = e.prefix().empty() ? 0 : 1;
  Insert(ctx, in, e.prefix());
  return 0;
}

// 34: the first three characters of the call.
int RegisterMultiCallHead(RegistrarContext& ctx, RegistrarInput& in, std::int64_t&) {
  std::string key;
  if (ExtractFirstThree(in.call, key) != 1) {
    Report(ctx, "Error! Can't find multi from " + in.call, -1);
    return 0;
  }
  Insert(ctx, in, key);
  return 0;
}

// ---- Keys from the exchange ----

template <std::size_t... I>
constexpr auto OutputRowRegistrars(std::index_sequence<I...>) {
  return std::array<NamedRegistrar, sizeof...(I)>{NamedRegistrar{kOutputRows[I].registrar, &RegisterOutputRow<I>}...};
}

constexpr auto kOutputRegistrars = OutputRowRegistrars(std::make_index_sequence<std::size(kOutputRows)>());

constexpr NamedRegistrar kOwnRegistrars[] = {
    {"RegisterMultiCqWw", RegisterMultiCqWw},
    {"RegisterMultiPortugalDay", RegisterMultiPortugalDay},
    {"RegisterMultiUkrainianDx", RegisterMultiUkrainianDx},
    {"RegisterMultiRussianWwDigital", RegisterMultiRussianWwDigital},
    {"RegisterMultiAllJa0Hf", RegisterMultiAllJa0Hf},
    {"RegisterMultiKyoto", RegisterMultiKyoto},
    {"RegisterMultiHighSchool", RegisterMultiHighSchool},
    {"RegisterMultiUserContestPoints", RegisterMultiUserContestPoints},
    {"RegisterMultiJagDigital", RegisterMultiJagDigital},
    {"RegisterMultiQrpSprintDigital", RegisterMultiQrpSprintDigital},
    {"RegisterMultiEntity", RegisterMultiEntity},
    {"RegisterMultiWpx", RegisterMultiWpx},
    {"RegisterMultiWpxPrefix", RegisterMultiWpxPrefix},
    {"RegisterMultiCallPrefix", RegisterMultiCallPrefix},
    {"RegisterMultiJag", RegisterMultiJag},
    {"RegisterMultiJlrsParty", RegisterMultiJlrsParty},
    {"RegisterMultiCall", RegisterMultiCall},
    {"RegisterMultiWaeDx", RegisterMultiWaeDx},
    {"RegisterMultiWaeRtty", RegisterMultiWaeRtty},
    {"RegisterMultiRsgbFt4", RegisterMultiRsgbFt4},
    {"RegisterMultiCallHead", RegisterMultiCallHead},
};

template <std::size_t A, std::size_t B>
constexpr std::array<NamedRegistrar, A + B> Join(const std::array<NamedRegistrar, A>& a, const NamedRegistrar (&b)[B]) {
  std::array<NamedRegistrar, A + B> all{};
  for (std::size_t i = 0; i < A; ++i) all[i] = a[i];
  for (std::size_t i = 0; i < B; ++i) all[A + i] = b[i];
  return all;
}

constexpr auto kListRegistrars = Join(kOutputRegistrars, kOwnRegistrars);

}  // namespace

std::span<const NamedRegistrar> ListRegistrars() { return kListRegistrars; }

}  // namespace qbx::reg

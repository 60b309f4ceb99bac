/*
 * Turns a worked call and its exchange into points and multiplier texts for the worldwide
 * contests. A typical rule looks the call up as an entity, compares its continent, prefix or class
 * with the operator's own settings, and fills the output's main text, points and result. Where the
 * exchange carries the value, a rule strips the report from a copy, so the input stays as
 * received. The functions keep no state between calls; the TOEC rule alone also reads the log. The
 * key functions at the end take the entity lookup directly and return a status with the key.
 */
#include "scoring/evaluators/WorldwideRules.h"

#include "contest/CallArea.h"
#include "app/ContestIds.h"
#include "contest/ExchangeText.h"
#include "contest/TextChecks.h"
#include "dupe/DupeSearchCall.h"
#include "scoring/CallPrefix.h"
#include "scoring/DxCommonRules.h"
#include "scoring/MultiListFiles.h"
#include "scoring/evaluators/DxRuleSupport.h"

namespace qbx {

using dx::Entity;
using dx::Lookup;
using dx::LowBand;
using dx::Own;

namespace {

// Points by class 0, 1 and 3; any other class is worth nothing.
std::int64_t ByWorldwideClass(int cls, std::int64_t c0, std::int64_t c1, std::int64_t c3) {
  // Classes run 0, 1, 3 with no 2, so the arguments are not indexed by class.
  switch (cls) {
    case 0: return c0;
    case 1: return c1;
    case 3: return c3;
    default: return 0;
  }
}

}  // namespace

void ScoreQsoCqWw(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const Entity e = Lookup(ctx, in.call, 0);
  const auto& own = Own(ctx);
  out.mainText = e.prefix();
  switch (in.contestNo) {
    case kContestCqWwDx:
      // The continent is tested first, so the own entity matters only within it. Two different
      // North American entities give 2, two different Asian ones 1.
      if (e.continent() != own.CONTINENT) out.points = 3;
      else if (e.prefix() == own.ENTITY) out.points = 0;
      else out.points = e.continent() == "NA" ? 2 : 1;
      break;
    case kContestWwsaGacw:
      // The South American list goes before the class: a listed entity gets 5 even where its class
      // would give 3.
      out.points = ctx.lists.IsSaListedEntity(e.prefix()) == 1 ? 5 : ByWorldwideClass(e.cls(), 0, 1, 3);
      break;
    // Unlike the DX contest above, the own entity still scores 1 here.
    case kContestCqWwRttyDx: out.points = e.continent() != own.CONTINENT ? 3 : 1; break;
    default:
      out.points = ByWorldwideClass(e.cls(), 0, 1, 3);
      break;
  }
  out.result = 1;
}

void ScoreQsoByContinent(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const Entity e = Lookup(ctx, in.call, 1);
  const auto& own = Own(ctx);
  const bool low = LowBand(in.band);
  out.result = 1;
  switch (in.contestNo) {
    case kContestAllAsianDx:  // All Asian: Asia and the rest of the world score the band's two
                              // values
      if (own.CONTINENT != "AS") {
        // Seen from outside Asia only Asian stations count, with the call's WPX prefix as main
        // text; any other station gives -1 and no text.
        if (e.continent() != "AS") {
          out.points = 0;
          out.mainText.clear();
          out.result = -1;
        } else {
          out.points = dx::PhoneValue(ctx, in.band);
          out.mainText = GetWpxCallPrefix(in.call, 1);
        }
      } else if (e.prefix() == own.ENTITY) {
        // The own entity gives neither points nor a multiplier, yet the result stays 1.
        out.points = 0;
        out.mainText.clear();
      } else {
        out.mainText = e.prefix();
        out.points = e.continent() == "AS" ? dx::PhoneValue(ctx, in.band) : dx::OtherValue(ctx, in.band);
      }
      return;
    case kContestCqWwWpx:
    case kContestCqWwRttyWpx:
      out.mainText = e.prefix();
      // Another continent gives 6 on a low band and 3 elsewhere. The own entity gives 1 on every
      // band in contest 10, but 2 or 1 in the RTTY contest. Other entities of the own continent
      // give 4 or 2 in RTTY or when in North America, else 2 or 1.
      if (e.continent() != own.CONTINENT) out.points = low ? 6 : 3;
      else if (e.prefix() == own.ENTITY)
        out.points = in.contestNo == kContestCqWwWpx ? 1 : (low ? 2 : 1);
      else if (e.continent() == "NA" || in.contestNo == kContestCqWwRttyWpx)
        out.points = low ? 4 : 2;
      else out.points = low ? 2 : 1;
      return;
    case kContestAsiaPacificSprintDmcRtty:
    case kContestSaSprint:
      out.mainText = e.prefix();
      out.points = 1;
      return;
    default:
      out.mainText = e.prefix();
      out.points = ByWorldwideClass(e.cls(), 0, dx::PhoneValue(ctx, in.band), dx::OtherValue(ctx, in.band));
      return;
  }
}

void ScoreQsoIaruHf(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  std::string copy = in.rcvd;
  StripReportFromExchange(copy, in.mode);
  out.mainText.clear();
  out.points = 0;
  out.result = 1;
  // These four texts need no entity lookup, so they score even when the call is unknown.
  if (copy == "AC" || copy == "R1" || copy == "R2" || copy == "R3") {
    out.mainText = copy;
    out.points = 1;
    return;
  }
  const int zone = dx::LeadingInt(copy);
  // A number above 90 fits neither branch and leaves an empty text and 0 points with result 1.
  if (zone >= 1 && zone <= 90) {
    const Entity e = Lookup(ctx, in.call, 1);
    if (e.result < 0) {
      out.result = -1;
      return;
    }
    const auto& own = Own(ctx);
    out.mainText = dx::TwoDigits(zone);
    // The own zone is tested before the continent, so it gives 1 even when the station is on
    // another continent.
    out.points = zone == own.ITUZONE ? 1 : e.continent() == own.CONTINENT ? 3 : 5;
  } else if (zone <= 0) {
    // No zone number: a headquarters or official station sends its society's text.
    if (copy.size() >= 2 && copy != "00" && copy != "000") {
      out.mainText = copy;
      out.points = 1;
    }
  }
}

void ScoreQsoSeanet(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  out.mainText.clear();
  out.points = 0;
  if (in.contestNo == kContestSeanetOld) {
    std::string entity;
    int cls = 0;
    const int found = SearchSeanetList(ctx.lists, in.call, entity, cls);
    if (found != 1) {
      // The list search's own code is passed on, so the caller can tell its failures apart.
      out.result = found;
      return;
    }
    out.mainText = entity;
    out.points = cls == 0 ? 5 : 10;
    // A class outside 0, 1 and 3 keeps the 10 points but gives no main text.
    if (cls != 0 && cls != 1 && cls != 3) out.mainText.clear();
    out.result = 1;
    return;
  }
  const Entity e = Lookup(ctx, in.call, 1);
  out.mainText = e.prefix();
  out.points = e.prefix().empty() ? 0 : 1;
  out.result = out.points > 0 ? 1 : 0;
}

void ScoreQsoMarconi(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const Entity e = Lookup(ctx, in.call, 1);
  const auto& own = Own(ctx);
  out.mainText = e.prefix();
  out.result = 1;
  // The test for no entity comes first, because an unknown call would otherwise score by the
  // comparisons below. Only the 2014 to 2017 contest grades by distance: 5, 3 or 1.
  if (e.NoEntity()) out.points = 0;
  else if (in.contestNo != kContestMarconiMemorial2014To2017)
    out.points = 1;
  else if (e.continent() != own.CONTINENT) out.points = 5;
  else if (e.prefix() == own.ENTITY) out.points = 1;
  else out.points = 3;
}

void ScoreQsoHamSpirit(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  out.result = 1;
  if (dx::IsMaritimeMobile(in.call)) {
    out.points = 4;
    return;
  }
  const std::string& ex = in.rcvd;
  int number = 0;
  // A single digit followed by a letter is taken alone, so "5A" gives 5, while "45" goes through
  // the other branch and gives 45. The number matters only for Asian stations, where 45 scores 1
  // and the others 2.
  if (ex.size() >= 2 && dx::Digit(ex[0]) && dx::Signed(ex[1]) >= 'A') number = ex[0] - '0';
  else number = dx::LeadingInt(std::string_view(ex).substr(0, 2));
  const Entity e = Lookup(ctx, in.call, 1);
  if (e.NoEntity()) out.points = 0;
  else if (e.continent() != "AS") out.points = 3;
  else out.points = number == 45 ? 1 : 2;
}

void ScoreQsoYota(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  std::string copy = in.rcvd;
  StripReportFromExchange(copy, in.mode);
  const int age = dx::LeadingInt(copy);
  out.result = 1;
  // The steps are tested upwards, so each bound needs only its upper end: 16 gives 12 points, 17
  // gives 11 and 25 gives 10. From 26 on the age no longer counts and the continent decides.
  if (age < 12) out.points = 13;
  else if (age <= 16) out.points = 12;
  else if (age <= 21) out.points = 11;
  else if (age <= 25) out.points = 10;
  else {
    const Entity e = Lookup(ctx, in.call, 1);
    out.points = e.NoEntity() ? 0 : e.continent() == "AS" ? 1 : 2;
  }
}

void ScoreQsoPcc(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  out.result = 1;
  // An exchange that is not all digits gives 2 points whatever the entity, so the lookup is left
  // out.
  if (IsAllDigits(in.rcvd) != 1) {
    out.points = 2;
    return;
  }
  const Entity e = Lookup(ctx, in.call, 1);
  out.points = e.result < 0 ? 0 : e.Is("JA") ? 1 : 2;
}

// The result points into the log, or into the QSO the index refers to, and holds only while the
// log is unchanged. Null means no such QSO. For both routes to agree, a chain must list its QSOs
// in log order.
const CQsoData* FirstQsoOfStationOnBand(const QsoList& log, const DupeIndex* index, std::string_view call,
                                        BandCode band) {
  if (index && index->InStepWith(log)) {
    for (std::uint32_t n = index->Candidates(CallIndexKey(call)).first; n != DupeIndex::kNone;
         n = index->At(n).next) {
      const CQsoData& q = *index->At(n).pos;
      if (q.GetBand() == band && CompareCall(q.GetCall(), call) == 0) return &q;
    }
    return nullptr;
  }
  for (const CQsoData& q : log)
    if (q.GetBand() == band && CompareCall(q.GetCall(), call) == 0) return &q;
  return nullptr;
}

void ScoreQsoToecGrid(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  out.result = 1;
  const std::string& ex = in.rcvd;
  if (IsGridLocator4(ex) != 1) {
    out.points = 0;
    out.mainText.clear();
    return;
  }
  const std::string field = ex.substr(0, 2);
  out.mainText = field;
  const Entity e = Lookup(ctx, in.call, 1);
  out.points = ByWorldwideClass(e.cls(), 1, 1, 3);
  if (!dx::IsMobileOrMaritime(in.call)) return;
  // A mobile station counts once per field: its first QSO on the band tells where it was.
  out.points = 3;
  const QsoList* log = ctx.host.LoggedQsos();
  if (!log) return;
  if (const CQsoData* first = FirstQsoOfStationOnBand(*log, ctx.host.CallIndex(), in.call, in.band)) {
    std::string then = first->GetRcvd();
    // The report is stripped by the mode of the logged QSO, which may differ from the mode of the
    // current one.
    StripReportFromExchange(then, first->GetMode());
    if (then.size() > 2) then.resize(2);
    out.points = then == field ? 3 : 0;
  }
}

void ScoreQsoEuDx(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  out.result = 1;
  out.secondText.clear();
  if (dx::ScoredAsMaritimeMobile(in, out, 5)) return;
  const Entity e = Lookup(ctx, in.call, 0);
  out.mainText = e.prefix();
  // Class 0 gives 2 and class 1 gives 3; a class other than 0, 1 and 3 ends here with 0.
  if (e.cls() != 3) {
    out.points = ByWorldwideClass(e.cls(), 2, 3, 0);
    return;
  }
  // Only stations outside Asia send a region; the list is opened for them alone.
  if (dx::ListLookup(ctx, "EUDX.md", in.rcvd) == 1) {
    out.points = 10;
    out.secondText = in.rcvd;
  } else {
    out.points = 5;
  }
}

void ScoreQsoEpcWw(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  out.result = 1;
  if (dx::ScoredAsMaritimeMobile(in, out, 3)) return;
  const Entity e = Lookup(ctx, in.call, 1);
  out.mainText = e.prefix();
  const BandCode b = in.band;
  // The comparisons need band codes that rise with frequency. On 18 MHz class 1 gives 2 and class
  // 3 gives 4; on 24 MHz they give 3 and 4; above that, 3 and 5.
  out.points = ByWorldwideClass(e.cls(), 1, b <= kBand18 ? 2 : 3, b <= kBand3R5 ? 6 : b <= kBand24 ? 4 : 5);
}

void ScoreQsoEuropeanPsk(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  out.result = 1;
  out.secondText.clear();
  if (dx::ScoredAsMaritimeMobile(in, out, 3)) return;
  const Entity e = Lookup(ctx, in.call, 1);
  out.mainText = e.prefix();
  // Letters alone decide this branch, so a text of letters with another length gives 0 and never
  // falls back to the class points.
  if (IsAllLetters(in.rcvd) == 1) {
    // A European station's six-letter locator.
    if (in.rcvd.size() == 6) {
      out.points = 5;
      out.secondText = in.rcvd;
    } else {
      out.points = 0;
    }
    return;
  }
  out.points = ByWorldwideClass(e.cls(), 1, 2, 3);
}

void ScoreQsoTriathlon(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const Entity e = Lookup(ctx, in.call, 1);
  out.result = 1;
  // The mode suffix is part of the key, so one entity can count again under a mode with another
  // suffix.
  out.mainText = e.prefix() + ModeSuffix(ModeSuffixSet::kTriathlonEntity, in.mode);
  out.points = ByWorldwideClass(e.cls(), 1, 2, e.IsAny({"SV", "SV5", "SV9", "SV/a"}) ? 6 : 3);
}

void ScoreQsoRsgbFt4(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const Entity e = Lookup(ctx, in.call, 1);
  out.mainText = e.prefix();
  out.points = e.prefix().empty() ? 0 : 1;
  out.result = out.points > 0 ? 1 : 0;
}

void ScoreQsoSouthAmerica(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  std::string copy = in.rcvd;
  StripReportFromExchange(copy, in.mode);
  const Entity e = Lookup(ctx, in.call, 1);
  out.mainText = e.prefix();
  out.result = 1;
  // The exchange goes before the call: a "/MM" station sending SA gets 10 and keeps its entity
  // text.
  if (copy == "SA") out.points = 10;
  else if (dx::IsMaritimeMobile(in.call)) {
    out.points = 0;
    out.mainText.clear();
  } else {
    out.points = ByWorldwideClass(e.cls(), 1, 3, 5);
  }
}

void ScoreQsoMiyazaki(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const bool c131 = in.contestNo == kContestMiyazakiInside;
  // 131: an own sent exchange ending KJ marks a prefectural-person station.
  const bool prefecturalPerson = in.sent.size() >= 2 && dx::EndsWith(in.sent, "KJ");
  const Entity e = Lookup(ctx, in.call, 1);
  out.result = 0;
  if (e.result < 0) {
    out.result = 1;
    out.mainText.clear();
    out.points = 0;
    return;
  }
  if (!e.IsAny({"JA", "JD/o", "JD/m"})) {
    out.result = 1;
    // Stations outside Japan count only in contest 131, and only when the own station is not a
    // prefectural-person one.
    if (!c131 || prefecturalPerson) {
      out.mainText.clear();
      out.points = 0;
    } else {
      out.mainText = " ";
      out.secondText = e.continent();
      out.points = 1;
    }
    return;
  }
  std::string code = in.rcvd;
  // The suffix marks the person and is no part of the listed code, so it goes before the lookup.
  if (code.size() >= 2 && dx::EndsWith(code, "KJ")) code.resize(code.size() - 2);
  out.points = 1;
  out.secondText = code;
  std::string name;
  const int found = dx::ListLookup(ctx, "宮崎.md", code, name);
  if (found == 1) {
    out.mainText = name;
    // In contest 130 a listed code of up to three bytes gives no points, and both texts are
    // emptied.
    if (!c131 && code.size() <= 3) {
      out.secondText.clear();
      out.mainText.clear();
      out.points = 0;
    }
    return;
  }
  // An unlisted code scores nothing but stays in the second text.
  out.mainText.clear();
  out.points = 0;
}

int GetQrpOldAreaKey(IEntityLookup& entities, std::string_view call, std::string& key) {
  const Entity e = Lookup(entities, call, 1);
  key.clear();
  if (e.IsAny({"JD/o", "JD/m"})) {
    key = "JD1";
  } else if (e.Is("JA")) {
    key = JaCallArea(call);
    // 7K1ABC ends in a letter and gets "1"; 7K1ABC/3 ends in a digit and keeps the area JaCallArea
    // found.
    if (call.size() >= 2 && call[0] == '7' && call[1] >= 'K' && call[1] <= 'N' && dx::Signed(call.back()) > '9')
      key = "1";
  } else if (e.continent() == "AN") {
    key = "SA";
  } else {
    // A continent outside these six leaves the key empty, and the result is then 0.
    for (std::string_view c : {"AS", "OC", "NA", "SA", "AF", "EU"})
      if (e.continent() == c) key = e.continent();
  }
  return key.empty() ? 0 : 1;
}

int GetWaeRttyAreaKey(IEntityLookup& entities, std::string_view call, std::string& key) {
  key.clear();
  const Entity e = Lookup(entities, call, 0);
  if (dx::IsMaritimeMobile(call) || e.result < 0 || e.prefix().empty()) return 0;
  key = e.prefix();
  if (e.IsAny({"JA", "K", "VE", "VK", "ZL", "ZS", "PY"})) {
    key += JaCallArea(call);
  } else if (e.Is("UA9")) {
    // The area replaces the 9 of the prefix instead of following it, so area 9 gives "UA9", not
    // "UA99".
    key = "UA" + JaCallArea(call);
  } else if (e.Is("UA")) {
    const std::string area = JaCallArea(call);
    // A UA call with area 9 thus shares the key "UA9" with the UA9 entity; with area 3 it stays
    // "UA".
    if (area == "0" || area == "8" || area == "9") key = "UA" + area;
  }
  return 1;
}

int IsWaeEntity(IEntityLookup& entities, std::string_view call, std::string& prefix) {
  prefix.clear();
  const Entity e = Lookup(entities, call, 0);
  if (dx::IsMaritimeMobile(call) || e.result < 0 || e.prefix().empty()) return 0;
  // The unknown calls are sorted out first, so -1 means a known entity outside Europe.
  if (e.continent() != "EU") return -1;
  prefix = e.prefix();
  return 1;
}

}  // namespace qbx

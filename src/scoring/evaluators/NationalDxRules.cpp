/*
 * Scores one QSO for each of a family of national DX contests and builds two groups of multiplier
 * keys. A scorer looks the call up as an entity, then turns its class (0, 1 or 3), and in some
 * rules the band or contest number, into points. Stations of the entity being worked usually take
 * an earlier branch that gives fixed points and reads their exchange or call for a multiplier.
 * Answers go into the caller's output: points, a result code and two texts that serve as
 * multiplier keys. Nothing is kept here between calls, but the order of tests inside a scorer
 * decides which rule wins.
 */
#include "scoring/evaluators/NationalDxRules.h"

#include "app/ContestIds.h"
#include "contest/EntityCodes.h"
#include "contest/ExchangeText.h"
#include "contest/MultiKey.h"
#include "contest/TextChecks.h"
#include "scoring/CallPrefix.h"
#include "scoring/DxCommonRules.h"
#include "scoring/ListFileReaders.h"
#include "scoring/MultiListFiles.h"
#include "scoring/evaluators/DxRuleSupport.h"
#include "scoring/evaluators/WorldwideRules.h"

namespace qbx {

using dx::Entity;
using dx::Lookup;
using dx::LowBand;

namespace {

// A class other than 0, 1 and 3 earns 0, so callers need no test of their own for it. ByClass(3,
// 1, 2, 5) gives 5.
std::int64_t ByClass(int cls, std::int64_t c0, std::int64_t c1, std::int64_t c3) {
  switch (cls) {
    case 0: return c0;
    case 1: return c1;
    case 3: return c3;
    default: return 0;
  }
}

// The stripping edits its argument in place, so it runs on a copy and in.rcvd stays as it was
// received.
std::string Stripped(std::string_view exchange, ModeCode mode) {
  std::string copy(exchange);
  StripReportFromExchange(copy, mode);
  return copy;
}

// A code confirmed by a list: the code and one blank; empty when the list does not hold it.
std::string ListedCode(ScoringContext& ctx, std::string_view file, std::string_view code,
                       std::string_view reader = {}) {
  // Only a lookup result of exactly 1 counts as listed. The closing blank is part of the key, so
  // code that compares these keys has to include it.
  return dx::ListLookup(ctx, file, code, reader) == 1 ? std::string(code) + " " : std::string();
}

}  // namespace

void ScoreQsoEpcUkraine(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const Entity e = Lookup(ctx, in.call, 1);
  out.mainText = e.prefix();
  out.secondText.clear();
  out.result = 1;
  if (e.Is("UR")) {
    std::string name, key;
    // The report is stripped by the PSK rule here, whatever in.mode holds.
    LookupEpcUkraineOblast(ctx.lists, Stripped(in.rcvd, kModePSK), name, key);
    // An oblast that the list does not know still earns the 10 points; only the multiplier stays
    // empty.
    if (!name.empty()) out.secondText = key;
    out.points = 10;
    return;
  }
  out.points = ByClass(e.cls(), 1, 2, 5);
}

// The exchange is judged before the call: digits or a listed county fill both texts first, and the
// entity then decides whether they are kept, replaced or cleared. An unlisted county ends with
// result 0 and no points before the call is looked up.
void ScoreQsoHungarianDx(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const bool c214 = in.contestNo == kContestHungarianDx;
  const std::string& ex = in.rcvd;
  out.mainText.clear();
  out.secondText.clear();
  out.points = 0;
  out.result = 1;
  if (IsAllDigits(ex) == 1) {  // a serial number
    out.mainText = ex;
    out.secondText = ex;
  } else {  // a Hungarian county
    std::string name;
    if (dx::ListLookup(ctx, "HADX.md", ex, name) != 1) {
      out.result = 0;
      return;
    }
    out.mainText = name;
    out.secondText = ex + " ";
  }
  const Entity e = Lookup(ctx, in.call, c214 ? 0 : 1);
  // Only contest 214 has this rule. It must come before the class test, because a mobile at sea or
  // in the air gets a flat 2 points and no multiplier whatever entity the lookup found.
  if (c214 && (dx::IsMaritimeMobile(in.call) || IsAeronauticalMobileCall(in.call) == 1)) {
    out.points = 2;
    out.mainText.clear();
    out.secondText.clear();
    return;
  }
  // Stations outside Hungary lose the texts taken from their exchange. Contest 214 puts the entity
  // prefix in the second text instead and pays 5 for class 3 and 2 for the rest; the other contest
  // pays 3 and 1 with no multiplier.
  if (e.cls() == 0 || e.cls() == 1 || (e.cls() == 3 && !e.Is("HA"))) {
    out.points = e.cls() == 3 ? (c214 ? 5 : 3) : (c214 ? 2 : 1);
    out.mainText.clear();
    out.secondText = c214 ? e.prefix() : std::string();
  } else if (e.cls() == 3) {
    // Only a Hungarian station in class 3 gets here, so the texts set from its exchange stand.
    out.points = c214 ? 10 : 6;
  }
}

void ScoreQsoHelvetia(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const Entity e = Lookup(ctx, in.call, 1);
  out.mainText = e.prefix();
  out.secondText.clear();
  out.result = 1;
  if (e.Is("HB")) {
    std::string name, key;
    LookupHelvetiaCanton(ctx.lists, Stripped(in.rcvd, in.mode), name, key);
    // The canton key ends in a blank, the same form ListedCode gives. An unlisted canton leaves
    // the text empty but keeps the 10 points.
    if (!name.empty()) out.secondText = key + " ";
    out.points = 10;
    return;
  }
  out.points = ByClass(e.cls(), 1, 1, 3);
}

std::string DxColombiaDistrict(std::string_view call) {
  std::string copy;
  const int slash = CopyCallFindSlash(copy, call);
  if (copy.empty()) return {};
  // With a slash, a digit at the very end wins, so HK1ABC/3 gives HK3. Next comes the character
  // just before the slash, so HK3/W1AB gives HK3 too. HK1ABC/P has neither and gives an empty
  // district.
  if (slash > 0) {
    if (dx::Signed(copy.back()) <= '9') return "HK" + copy.substr(copy.size() - 1);
    if (dx::Signed(copy[static_cast<std::size_t>(slash) - 1]) <= '9')
      return "HK" + copy.substr(static_cast<std::size_t>(slash) - 1, 1);
    return {};
  }
  // The search starts at index 1 so that a prefix beginning with a digit does not give that digit:
  // 5K3ABC gives HK3. The digit must have a letter after it, and the bound keeps that look-ahead
  // inside the call.
  for (std::size_t i = 1; i + 1 < copy.size(); ++i)
    if (dx::Signed(copy[i]) <= '9' && dx::Signed(copy[i + 1]) >= 'A') return "HK" + copy.substr(i, 1);
  // No digit is followed by a letter, as in the bare call HK3, so the last character is taken. The
  // empty call has already returned above.
  return "HK" + copy.substr(copy.size() - 1);
}

void ScoreQsoDxColombia(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const Entity e = Lookup(ctx, in.call, 1);
  out.mainText = e.prefix();
  out.result = 1;
  if (e.Is("HK")) out.secondText = DxColombiaDistrict(in.call);
  else if (e.IsAny({"HK0/a", "HK0/m"})) out.secondText = "HK0";
  out.points = ByClass(e.cls(), 1, 1, 2);
}

void ScoreQsoLzDx(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const std::string& ex = in.rcvd;
  out.result = 1;
  if (IsAllDigits(ex) == 1) {
    out.mainText = ex;
    out.secondText = ex;
  } else {
    out.mainText.clear();
    out.secondText.clear();
    if (dx::ListLookup(ctx, "LZDX.md", ex) != 1) {
      out.points = 0;
      out.result = 0;
      return;
    }
    // A listed district goes into the second text only, while a serial number fills both.
    out.secondText = ex;
  }
  const Entity e = Lookup(ctx, in.call, 1);
  if (e.cls() == 0 || e.cls() == 1) out.points = 1;
  else if (e.cls() == 3) out.points = e.Is("LZ") ? 10 : 3;
  else {
    // The texts were filled from the exchange before the class was known, so they are withdrawn
    // here together with the points.
    out.points = 0;
    out.mainText.clear();
    out.secondText.clear();
  }
}

void ScoreQsoOkOmDx(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  out.result = 1;
  out.secondText.clear();
  // A true return ends the scoring with what the helper left in the output, so the result and the
  // second text have to be set before it.
  if (dx::ScoredAsMaritimeMobile(in, out, 5)) return;
  const Entity e = Lookup(ctx, in.call, 0);
  if (e.IsAny({"OK", "OM"})) {
    const std::string district = ListedCode(ctx, "OKOM.md", in.rcvd, "ScoreQsoOkOmDx");
    // Here an unlisted district costs the points as well, unlike the rules that keep their 10
    // points without a multiplier.
    if (district.empty()) {
      out.points = 0;
      out.mainText.clear();
      return;
    }
    // For OK and OM stations the district is the main text and the entity moves to the second;
    // other stations carry their entity in the main text.
    out.mainText = district;
    out.secondText = e.prefix();
    out.points = 10;
    return;
  }
  out.mainText = e.prefix();
  out.points = ByClass(e.cls(), 1, 3, 5);
}

void ScoreQsoRef(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  out.mainText.clear();
  out.points = 0;
  out.result = 1;
  // An exchange that is not two upper-case letters or digits ends here with no points and no
  // multiplier, before the call is looked up.
  if (in.rcvd.size() != 2 || IsAllUpperAlnum(in.rcvd) != 1) return;
  const Entity e = Lookup(ctx, in.call, 1);
  if (e.cls() == 1 || e.cls() == 3) {
    // The class number is itself the score: 1 or 3 points. Class 0 keeps the 0 set above.
    out.points = e.cls();
    out.mainText = in.rcvd;
  }
}

void ScoreQsoRsgbDx(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const Entity e = Lookup(ctx, in.call, 1);
  out.mainText.clear();
  out.secondText.clear();
  out.result = 1;
  if (e.IsAny({"G", "GD", "GI", "GJ", "GM", "GU", "GW"})) {
    out.secondText = GetWpxCallPrefix(in.call, 1);
    const BandCode b = in.band;
    // The tests rely on band codes rising with frequency: up to 14 MHz gives 2, then up to 21 MHz
    // gives 4, up to 28 MHz gives 6, and higher bands give 3.
    out.points = b <= kBand14 ? 2 : b <= kBand21 ? 4 : b <= kBand28 ? 6 : 3;
    return;
  }
  out.points = 1;
}

void ScoreQsoRussianDx(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const Entity e = Lookup(ctx, in.call, 1);
  const std::string ex = Stripped(in.rcvd, in.mode);
  out.mainText = e.prefix();
  out.result = 1;
  if (in.contestNo == kContestRussianRadioRtty) {
    out.points = ByClass(e.cls(), 5, 5, 10);
    return;
  }
  // This test comes before the maritime mobile one, so the fixed 5 points and the class values
  // apply only to an exchange made of digits.
  if (IsAllDigits(ex) != 1) {  // an oblast: a Russian station
    out.points = 10;
  } else if (dx::IsMaritimeMobile(in.call)) {
    out.points = 5;
    out.mainText.clear();
  } else {
    out.points = ByClass(e.cls(), 2, 3, 5);
  }
}

void ScoreQsoKingOfSpain(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const Entity e = Lookup(ctx, in.call, 0);
  const bool low = LowBand(in.band);
  const bool c92 = in.contestNo == kContestKingOfSpain2005To2012;
  out.secondText.clear();
  out.result = 1;
  if (e.IsAny({"EA", "EA6", "EA8", "EA9"})) {
    out.mainText.clear();
    std::string key;
    LookupSpainProvince(ctx.lists, Stripped(in.rcvd, in.mode), key);
    if (!key.empty()) out.secondText = key + " ";
    out.points = c92 ? (low ? 8 : 4) : 3;
    return;
  }
  // TA1 and IG9 are folded into TA and I, so they do not count as multipliers of their own.
  out.mainText = e.Is("TA1") ? std::string("TA") : e.Is("IG9") ? std::string("I") : e.prefix();
  // Only contest 92 looks at class and band: class 3 gives 6 on a low band and 3 elsewhere. In the
  // other contest a station outside Spain is worth 1.
  out.points = !c92 ? 1 : ByClass(e.cls(), low ? 3 : 1, low ? 3 : 1, low ? 6 : 3);
}

void ScoreQsoUbaDx(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  out.secondText.clear();
  out.result = 1;
  const Entity e = Lookup(ctx, in.call, 1);
  if (e.cls() == 0) {
    out.points = 1;
    out.mainText.clear();
    return;
  }
  if (e.cls() != 1 && e.cls() != 3) {
    out.points = 0;
    out.mainText.clear();
    return;
  }
  const bool home = e.Is("ON");
  if (home) out.secondText = ShortCallPrefix(in.call);
  const ListFileRow* row = FindListFile("UBA.md");
  const auto text = ctx.lists.ReadList("UBA.md", row ? ReportOf(*row) : MissingListReport::Silent());
  if (!text) {
    // Without the list neither provinces nor entities can be checked, so the class number, 1 or 3,
    // serves as the points.
    out.points = e.cls();
    return;
  }
  // The words before "EU*" are Belgian provinces, the words after it DX entities.
  const std::vector<std::string> words = ListWords(*text);
  // If "EU*" is absent, the divider ends at words.size(): all words then count as provinces and
  // the entity loop below has nothing to visit.
  std::size_t divider = 0;
  while (divider < words.size() && words[divider] != "EU*") ++divider;
  if (home) {
    std::string province = in.rcvd;
    StripLeadingNonLetters(province);
    out.points = 0;
    out.mainText.clear();
    for (std::size_t i = 0; i < divider; ++i) {
      if (CompareMultiKey(words[i], province) == 0) {
        out.points = 10;
        // "XXX" earns the 10 points when the list matches it, but it gives no multiplier.
        out.mainText = province == "XXX" ? std::string() : province;
        break;
      }
    }
    return;
  }
  // This is the value of a foreign station the list does not name; an exact match of its entity
  // prefix below raises it to 3 and gives the multiplier.
  out.points = 1;
  out.mainText.clear();
  for (std::size_t i = divider + 1; i < words.size(); ++i) {
    if (words[i] == e.prefix()) {
      out.points = 3;
      out.mainText = e.prefix();
      break;
    }
  }
}

int GetUbaPsk63Keys(MultiListFiles& lists, IEntityLookup& entities, std::string_view exchange,
                    std::string& prefix, std::string_view call, std::string& club) {
  // The prefix is set before the entity test, so it is filled for stations outside Belgium too,
  // which then return 0 with an empty club.
  prefix = GetWpxCallPrefix(call, 1);
  club.clear();
  const Entity e = Lookup(entities, call, 1);
  if (!e.Is("ON")) return 0;
  std::string key(exchange), name;
  int points = 0;
  if (LookupListFile(lists, "UBAclub.md", key, name, points) != 1) return 1;
  // The club is built from the exchange as passed in, not from key, which is only a working copy
  // for the lookup.
  club = std::string(exchange) + " ";
  return 0;
}

void ScoreQsoUkEiDx(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  out.points = 0;
  out.secondText.clear();
  out.mainText.clear();
  const Entity e = Lookup(ctx, in.call, 1);
  const bool low = LowBand(in.band);
  if (e.cls() == 3 && IsBritishIslesEntity(e.prefix()) == 1) {
    out.result = 1;
    const std::string& ex = in.rcvd;
    // A serial number followed by a two-letter district.
    if (ex.size() <= 2 || IsAllDigits(std::string_view(ex).substr(0, ex.size() - 2)) != 1) return;
    // The length test above keeps this subtraction from wrapping below zero and demands at least
    // one digit before the district: 001AB gives AB.
    const std::string district = ex.substr(ex.size() - 2);
    out.points = low ? 8 : 4;
    // The points are already set, so an unlisted district scores without a multiplier.
    out.secondText = ListedCode(ctx, "UKEI.md", district);
    return;
  }
  out.result = 0;
  if (e.cls() != 0 && e.cls() != 1 && e.cls() != 3) return;
  out.mainText = e.prefix();
  if (e.cls() == 3 && e.continent() == "EU") out.points = low ? 4 : 2;
  else out.points = low ? 2 : 1;
}

void ScoreQsoUndx(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const Entity e = Lookup(ctx, in.call, 1);
  out.mainText = e.prefix();
  out.secondText.clear();
  out.result = 1;
  if (e.Is("UN")) {
    out.secondText = ListedCode(ctx, "UNDX.md", in.rcvd);
    out.points = 10;
    return;
  }
  out.points = ByClass(e.cls(), 2, 3, 5);
}

void ScoreQsoUkrainianDx(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const bool c182 = in.contestNo == kContestUkrainianDxDigi;
  out.secondText.clear();
  out.result = 1;
  if (c182 && dx::IsMaritimeMobile(in.call)) {
    out.mainText.clear();
    out.points = 3;
  } else {
    const Entity e = Lookup(ctx, in.call, 0);
    out.mainText = e.prefix();
    if (e.Is("UR")) {
      out.secondText = ListedCode(ctx, "URDX.md", in.rcvd);
      out.points = 10;
    } else {
      out.points = ByClass(e.cls(), 1, c182 ? 1 : 2, 3);
    }
  }
  // The doubling comes last and covers both branches: on 3.5 MHz a maritime mobile gets 6 and a
  // Ukrainian station 20.
  if (c182 && in.band <= kBand3R5) out.points *= 2;
}

void ScoreQsoWapc(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const int contest = in.contestNo;
  const BandCode b = in.band;
  out.secondText.clear();
  out.result = 1;
  if (dx::IsMaritimeMobile(in.call)) {
    out.mainText.clear();
    out.points = contest == kContestWapcDxUntil2018 ? 5 : LowBand(b) ? 4 : 2;
    return;
  }
  const Entity e = Lookup(ctx, in.call, 1);
  out.mainText = e.prefix();
  // Band groups: A 1.9-3.5 MHz, B 7 MHz and 28 MHz up, C 10-24 MHz.
  const int group = b <= kBand3R5 ? 0 : (b == kBand7 || b >= kBand28) ? 1 : 2;
  // For a class 1 Chinese station in the later contests this picks from 8, 4 and 2, so 7 MHz,
  // which is group 1, gives 4.
  auto abc = [group](std::int64_t a, std::int64_t bb, std::int64_t c) { return group == 0 ? a : group == 1 ? bb : c; };
  const bool chinese = e.IsAny({"BY", "BV", "VR", "XX9", "BS7", "BV9P"});
  const bool old = contest == kContestWapcDxUntil2018;
  switch (e.cls()) {
    case 0: out.points = contest == kContestWapcDx2019 ? 0 : abc(4, 2, 1); break;
    case 1:
      out.points = chinese ? (old ? 10 : abc(8, 4, 2)) : (old ? 3 : abc(4, 2, 1));
      break;
    case 3: out.points = old ? 5 : abc(12, 6, 3); break;
    default:
      out.points = 0;
      out.mainText.clear();
      break;
  }
  // This runs for any class, whereas the higher points for a Chinese station depend on class 1.
  if (chinese) out.secondText = ListedCode(ctx, "WAPC.md", in.rcvd);
}

void ScoreQsoYbDx(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const Entity e = Lookup(ctx, in.call, 1);
  const bool jakarta = in.contestNo == kContestJakartaRtty;
  out.mainText = e.prefix();
  out.secondText.clear();
  out.result = 1;
  if (e.Is("YB")) {
    out.secondText = GetWpxCallPrefix(in.call, 1);
    out.points = jakarta ? 50 : 10;
    return;
  }
  out.points = jakarta ? ByClass(e.cls(), 3, 3, 5) : ByClass(e.cls(), 1, 2, 3);
}

void ScoreQsoYoDx(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const Entity e = Lookup(ctx, in.call, 1);
  out.mainText.clear();
  out.result = 1;
  if (e.Is("YO")) {
    // This text holds either a listed code or an entity prefix. The blank that ListedCode adds
    // keeps a code apart from a prefix with the same letters.
    out.secondText = ListedCode(ctx, "YODX.md", in.rcvd);
    out.points = 8;
    return;
  }
  out.secondText = e.prefix();
  out.points = ByClass(e.cls(), 1, 2, 4);
}

void ScoreQsoYuDxHf(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const Entity e = Lookup(ctx, in.call, 1);
  out.mainText = e.prefix();
  out.secondText.clear();
  out.result = 1;
  if (e.Is("YU")) {
    std::string name, key;
    LookupYuDistrict(ctx.lists, Stripped(in.rcvd, in.mode), name, key);
    if (!name.empty()) out.secondText = key;
    out.points = 10;
    return;
  }
  out.points = ByClass(e.cls(), 1, 2, 4);
}

void ScoreQsoVenezuela(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const Entity e = Lookup(ctx, in.call, 1);
  out.mainText = e.prefix();
  out.result = 1;
  if (e.Is("YV")) {
    out.mainText.clear();
    // The scan runs from the end, so the last digit decides: YV5ABC/1 gives YV1. A call without a
    // digit leaves the main text empty.
    for (std::size_t i = in.call.size(); i-- > 0;) {
      if (dx::Digit(in.call[i])) {
        out.mainText = std::string("YV") + in.call[i];
        break;
      }
    }
  }
  out.points = ByClass(e.cls(), 1, 3, 5);
}

void ScoreQsoYuDxOld(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const Entity e = Lookup(ctx, in.call, 1);
  out.secondText = e.Is("YU") ? ShortCallPrefix(in.call) : std::string();
  if (in.contestNo == kContestYuDx2013To2018) {
    out.mainText.clear();
    if (e.result < 0) {
      out.points = 0;
      out.result = -1;
      return;
    }
    out.points = e.Is("JA") ? 1 : e.continent() == "AS" ? 2 : 4;
    out.result = 1;
    return;
  }
  // Zones 1 to 90 give a multiplier. Zone 0 is still scored but gives none, and anything outside 0
  // to 90 is refused with result -1.
  const int zone = dx::LeadingInt(Stripped(in.rcvd, in.mode));
  if (zone > 90 || zone < 0) {
    out.mainText.clear();
    out.points = 0;
    out.result = -1;
    return;
  }
  // The contest number is changed on a copy, so the caller's input keeps its own.
  EvaluatorInput byContinent = in;
  byContinent.contestNo = -1;  // the plain case: the band's values by class
  ScoreQsoByContinent(ctx, byContinent, out);
  // This follows the call above because it replaces the points that call worked out.
  if (e.Is("JA")) out.points = 2;
  out.mainText = zone == 0 ? std::string() : dx::TwoDigits(zone);
  out.result = 1;
}

int GetSacKey(IEntityLookup& entities, std::string_view call, std::string& key) {
  key.clear();
  const Entity e = Lookup(entities, call, 1);
  if (!e.IsAny({"JW", "JX", "LA", "OH", "OH0", "OJ0", "OX", "OY", "OZ", "SM", "TF"})) return 0;
  if (e.IsAny({"OH0", "OJ0"})) {
    key = e.prefix();
    return 1;
  }
  std::string copy;
  CopyCallFindSlash(copy, call.substr(0, 19));
  // A /P or /M ending says nothing about the area, so it goes before the slash is looked for:
  // SM5ABC/P is read as SM5ABC.
  if (dx::EndsWith(copy, "/P") || dx::EndsWith(copy, "/M")) copy.resize(copy.size() - 2);
  // The last digit before `end`, or '0' when it stands at index 0 or 1 or there is none.
  auto lastDigit = [&copy](std::size_t end) {
    for (std::size_t i = end; i-- > 0;)
      if (dx::Digit(copy[i])) return i <= 1 ? '0' : copy[i];
    return '0';
  };
  char area = '0';
  const std::size_t slash = copy.rfind('/');
  if (slash == std::string::npos) {
    area = lastDigit(copy.size());
  } else if (copy.size() >= 2 && copy[copy.size() - 2] == '/' && dx::Digit(copy.back())) {
    area = copy.back();
  } else if (slash > 0 && dx::Digit(copy[slash - 1])) {
    // A digit right before the slash belongs to a leading prefix: SM7/DL1ABC gives 7, not the 1 of
    // the home call.
    area = copy[slash - 1];
  } else {
    // Only the part before the slash is searched, so SM5ABC/MM gives 5.
    area = lastDigit(slash);
  }
  // The key starts with the entity's prefix and not the letters of the call, so different call
  // prefixes of one entity and area share a key.
  key = e.prefix() + area;
  return 1;
}

}  // namespace qbx

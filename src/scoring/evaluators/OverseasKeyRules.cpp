/*
 * Scores single QSOs for a further set of contests and builds the multiplier keys some of them
 * need. The entity-based scorers look the call up and take points from its class (0, 1 or 3),
 * often with the band or contest number; several then check the exchange of a home station against
 * a list file. Others, such as the grid, birthday and club contests, work from the exchange with
 * little or no use of the call. The separate key finders clear their output strings first, so an
 * empty key means that nothing matched. No state is kept between calls, but ScoreQsoArrlDigital
 * edits the exchanges in its input.
 */
#include "scoring/evaluators/OverseasKeyRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "app/BandCode.h"
#include "contest/CallArea.h"
#include "app/ContestIds.h"
#include "contest/ExchangeSplitters.h"
#include "contest/ExchangeText.h"
#include "contest/MultiKey.h"
#include "contest/TextChecks.h"
#include "dupe/EntityCallMatch.h"
#include "platform/Cp932.h"
#include "scoring/CallPrefix.h"
#include "scoring/ListFileReaders.h"
#include "scoring/MultiListFiles.h"
#include "scoring/evaluators/DxRuleSupport.h"

namespace qbx {

using dx::Entity;
using dx::Lookup;

namespace {

// These rules count bands 0-3 (1.9 to 10 MHz) as low.
bool Low(BandCode band) { return band <= kBand10; }

// An empty optional means there is no list to search, and each caller decides what then remains of
// its score. The label is passed on for the missing-list report.
std::optional<std::string> ReadLabelled(MultiListFiles& lists, std::string_view file, std::string_view labelUtf8) {
  return lists.ReadList(file, MissingListReport::Label(J(labelUtf8)));
}

// A list code matches the key (CompareMultiKey; a code beginning '*' matches every key).
bool CodeMatches(std::string_view code, std::string_view key) { return CompareMultiKey(code, key) == 0; }

// The entity's call-area key ("K7", "JA1"), empty when the call shows no area.
std::string AreaKey(const std::string& entity, std::string_view call) {
  // Without the empty test, a call that shows no area would yield the bare entity name as if it
  // were an area.
  const std::string area = JaCallArea(call);
  return area.empty() ? std::string() : entity + area;
}

void ClearTexts(EvaluatorOutput& out) {
  out.mainText.clear();
  out.secondText.clear();
}

}  // namespace

void ScoreQsoHolyland(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  ClearTexts(out);
  out.points = 0;
  out.result = 1;
  if (dx::IsMaritimeMobile(in.call)) {
    out.points = 4;
    return;
  }
  const Entity e = Lookup(ctx, in.call, 1);
  // Only a class 1 4X station passes this branch on its way to the square check; other stations
  // are done here with their entity as the multiplier.
  if (e.cls() == 0 || e.cls() == 3 || (e.cls() == 1 && !e.Is("4X"))) {
    out.secondText = e.prefix();
    out.points = e.cls() == 0 ? 1 : e.cls() == 3 ? 4 : 2;
    return;
  }
  // From here the result stays 0 until the list confirms the square, so a malformed square, an
  // unknown area or a missing list all end as not valid.
  out.result = 0;
  if (e.cls() != 1) return;
  // An Israeli station sends its square: a letter, two digits and the area code.
  const std::string& ex = in.rcvd;
  // The length is tested first so that the indexing stays within the text. H08TA passes: a letter,
  // two digits, and TA as the area to look up.
  if (ex.size() != 5 || ex[0] < 'A' || ex[0] > 'Z' || !dx::Digit(ex[1]) || !dx::Digit(ex[2])) return;
  const std::string area = ex.substr(3);
  const auto text = ReadLabelled(ctx.lists, "HOLYLAND.md", "Holyland DXｺﾝﾃｽﾄFile ");
  if (!text) return;
  for (const ListPair& p : ListWordPairs(*text)) {
    if (CodeMatches(p.code, area)) {
      out.mainText = p.name;
      // The whole square is the key while the list's name for its area is the main text, so two
      // squares of one area stay separate.
      out.secondText = ex;
      out.points = 8;
      out.result = 1;
      return;
    }
  }
}

void ScoreQsoCroatianDx(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const std::string& ex = in.rcvd;
  ClearTexts(out);
  out.points = 0;
  out.result = 1;
  if (IsAllDigits(ex) == 1) {  // a serial number from abroad
    out.mainText = ex;
    out.secondText = ex;
  } else {  // a Croatian county
    const auto text = ReadLabelled(ctx.lists, "CROATIA.md", "Croatian DXｺﾝﾃｽﾄFile ");
    if (!text) return;
    for (const ListPair& p : ListWordPairs(*text)) {
      if (CodeMatches(p.code, ex)) {
        out.secondText = ex;
        break;
      }
    }
    // The county was not found: no points and no texts, though the result remains 1.
    if (out.secondText.empty()) return;
  }
  // The suffix has to come after the empty test above, which it would otherwise defeat. It keeps
  // one exchange apart by mode: 123 becomes 123_s on phone and 123_c in other modes.
  out.secondText += IsPhoneMode(in.mode) ? "_s" : "_c";
  const Entity e = Lookup(ctx, in.call, 1);
  const bool low = Low(in.band);
  if (e.cls() == 0 || e.cls() == 1) out.points = low ? 2 : 1;
  else if (e.cls() == 3) out.points = e.Is("9A") ? (low ? 10 : 6) : (low ? 6 : 3);
  else ClearTexts(out);
}

void ScoreQsoCroatianCw(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const Entity e = Lookup(ctx, in.call, 0);
  const bool low = Low(in.band);
  ClearTexts(out);
  out.points = 0;
  out.result = 1;
  // The exchange is not checked in this contest; only the class and the band count, and any other
  // class leaves with no points.
  if (e.cls() != 0 && e.cls() != 1 && e.cls() != 3) return;
  out.mainText = e.prefix();
  if (e.cls() == 3) out.points = e.Is("9A") ? (low ? 10 : 6) : (low ? 6 : 3);
  else out.points = low ? 2 : 1;
}

void ScoreQsoAegeanRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const Entity e = Lookup(ctx, in.call, 1);
  const bool low = Low(in.band);
  ClearTexts(out);
  out.result = 1;
  if (e.cls() == 0 || e.cls() == 1) {
    out.points = low ? 3 : 1;
  } else if (e.cls() == 3) {
    out.points = low ? 6 : 2;
    // SV5, SV9 and calls beginning SV8 count three times. The length test means that SV8 alone,
    // with nothing after it, does not qualify.
    if (e.IsAny({"SV5", "SV9"}) || (e.Is("SV") && in.call.size() >= 4 && in.call.substr(0, 3) == "SV8"))
      out.points *= 3;
  } else {
    out.points = 0;
  }
  // The doubling comes after the tripling and multiplies it: SV9ABC/QRP in class 3 on 7 MHz gives
  // 6 * 3 * 2 = 36.
  if (in.call.size() >= 5 && dx::EndsWith(in.call, "/QRP")) out.points *= 2;
}

void ScoreQsoAriDx(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const Entity e = Lookup(ctx, in.call, 1);
  ClearTexts(out);
  out.result = 1;
  // This is a reference to the second text, so each assignment to key below writes straight into
  // the output.
  std::string& key = out.secondText;
  switch (e.cls()) {
    case 0: key = e.prefix(); out.points = 0; return;
    case 1: key = e.prefix(); out.points = 1; return;
    case 3: break;
    default: out.points = 0; return;
  }
  if (!e.IsAny({"I", "IS"})) {
    key = e.prefix();
    out.points = 3;
    return;
  }
  // An Italian station sends its province: a plain word of the list, or either half of a
  // word written "RM/ROMA" (which then stands whole).
  out.points = 10;
  // The 10 points are already set, so a missing list or an unknown province costs only the
  // multiplier.
  const auto text = ReadLabelled(ctx.lists, "ARI.md", "ARI International DXｺﾝﾃｽﾄFile ");
  if (!text) return;
  const std::vector<std::string> words = ListWords(*text);
  for (const std::string& w : words) {
    if (CodeMatches(w, in.rcvd)) {
      key = in.rcvd + " ";
      break;
    }
  }
  // This pass runs even after a hit above and replaces its key. RM and ROMA both become "RM/ROMA
  // ", so the two spellings count as one multiplier.
  for (const std::string& w : words) {
    const std::size_t slash = w.rfind('/');
    // Words without a slash were handled by the first pass, and one that starts with a slash has
    // no left half to compare.
    if (slash == std::string::npos || slash == 0) continue;
    if (CodeMatches(w.substr(0, slash), in.rcvd) || CodeMatches(w.substr(slash + 1), in.rcvd)) {
      key = w + " ";
      break;
    }
  }
}

PortugalDayScore ScorePortugalDayQso(ScoringContext& ctx, std::string_view exchange, std::string_view call,
                                     int contestNo) {
  PortugalDayScore s;
  const bool c144 = contestNo == kContestPortugalDayDx;
  const Entity e = Lookup(ctx, call, 1);
  switch (e.cls()) {
    case 0: s.key = e.prefix(); s.points = c144 ? 1 : 0; return s;
    case 1: s.key = e.prefix(); s.points = c144 ? 1 : 3; return s;
    case 3: break;
    default: return s;
  }
  if (!e.IsAny({"CT", "CU", "CT3"})) {
    s.key = e.prefix();
    s.points = c144 ? 2 : 3;
    return s;
  }
  s.points = c144 ? 10 : 6;
  // Only contest 144 also keeps the entity, for stations of CT, CU and CT3.
  if (c144) s.secondKey = e.prefix();
  const auto text = ReadLabelled(ctx.lists, "portugal.md", "Portugal Day DXｺﾝﾃｽﾄFile ");
  if (!text) return s;
  for (const ListPair& p : ListWordPairs(*text)) {
    if (CodeMatches(p.code, exchange)) {
      s.name = p.name;
      // The key holds either an entity prefix or a listed exchange; the closing blank keeps the
      // two apart when their letters are the same.
      s.key = std::string(exchange) + " ";
      break;
    }
  }
  return s;
}

void ScoreQsoPortugalDay(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  PortugalDayScore s = ScorePortugalDayQso(ctx, in.rcvd, in.call, in.contestNo);
  out.points = s.points;
  // The strings are moved out of the local score, so s.name and s.key must not be read after this.
  out.mainText = std::move(s.name);
  out.secondText = std::move(s.key);
  out.result = 1;
}

void FindCqmRegion(MultiListFiles& lists, std::string_view call, std::string& key) {
  key.clear();
  const auto text = lists.ReadList("CQ-M.MD", MissingListReport::Label(J("Country check用File ")));
  if (!text) return;
  std::string copy;
  const int slash = CopyCallFindSlash(copy, call);
  struct Line {
    std::string pattern, key;
  };
  // Each line gives a pattern and, as its second word, the region key. They are split once here
  // because the search below may go through them twice.
  std::vector<Line> lines;
  for (const std::string& line : ListLines(*text)) {
    const LineFirstWord first = SplitFirstWord(line);
    lines.push_back({first.word, SplitFirstWord(first.rest).word});
  }
  // The first matching line wins, so the order of lines in the list matters. With skipWild set,
  // empty patterns and those ending in '*' are passed over.
  auto pass = [&](std::string_view text, bool skipWild) {
    for (const Line& l : lines) {
      if (skipWild && (l.pattern.empty() || l.pattern.back() == '*')) continue;
      if (MatchPrefixPattern(text, l.pattern) == 1) {
        key = l.key;
        return true;
      }
    }
    return false;
  };
  // A call like "UA3ABC/UA9" ending in a digit: the whole call against the exact patterns
  // first, then the part after the '/' against every line.
  const std::size_t s = static_cast<std::size_t>(slash);
  // The slash test comes first because s means nothing without a slash. At least two characters
  // must follow it: UA3ABC/UA9 goes on to try UA9, while UA3ABC/9 is matched as a whole.
  if (slash > 0 && copy.size() >= s + 3 && dx::Signed(copy.back()) <= '9') {
    if (!pass(copy, true)) pass(std::string_view(copy).substr(s + 1), false);
  } else {
    pass(copy, false);
  }
}

void ScoreQsoCqm(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  ClearTexts(out);
  out.result = 1;
  if (dx::IsMaritimeMobile(in.call)) {
    out.points = 3;
    return;
  }
  const Entity e = Lookup(ctx, in.call, 0);
  out.mainText = e.prefix();
  const bool russia = e.IsAny({"UA", "UA9"});
  if (russia && (e.cls() == 1 || e.cls() == 3)) {
    // The finder clears its key first, so the entity prefix set above is lost; "R" then stands for
    // a Russian call that no line matches.
    FindCqmRegion(ctx.lists, in.call, out.mainText);
    if (out.mainText.empty()) out.mainText = "R";
    out.points = 2;
    return;
  }
  switch (e.cls()) {
    case 0:
    case 1: out.points = 2; break;
    case 3:
      // The whole || expression is the condition: UA2, R1FJ and R1MV give 2 whatever continent the
      // lookup reports, as do European entities, and the rest of class 3 gives 3.
      out.points = e.IsAny({"UA2", "R1FJ", "R1MV"}) || e.continent() == "EU" ? 2 : 3;
      break;
    default: out.points = 0; break;
  }
}

void ScoreQsoCqmm(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const std::string& rcvd = in.rcvd;
  out.result = 1;
  if (rcvd.size() > 3) {
    const std::size_t n = rcvd.size();
    // SA may end the exchange or have one more character after it, so 599SA and 599SAM both
    // qualify. The length test above keeps n - 3 in range. The band is part of the key, so a
    // prefix counts anew on each band.
    if (rcvd.compare(n - 2, 2, "SA") == 0 || rcvd.compare(n - 3, 2, "SA") == 0)
      out.secondText = GetWpxCallPrefix(in.call, 1) + "_" + AdifBandText(in.band);
    else
      out.secondText.clear();
  }
  const Entity e = Lookup(ctx, in.call, 1);
  out.mainText = e.prefix();
  const bool low = Low(in.band);
  switch (e.cls()) {
    case 0: out.points = 1; break;
    case 1: out.points = low ? 4 : 2; break;
    case 3: out.points = low ? 6 : 3; break;
    default: out.points = 0; return;
  }
  // This replaces the class points and returns before the last test, so a maritime mobile does not
  // reach the 10 points.
  if (dx::IsMaritimeMobile(in.call)) {
    out.points = 3;
    return;
  }
  // A final M, Q or Y overrides the class and band values: 599SAM gives 10 points.
  if (!rcvd.empty() && (rcvd.back() == 'M' || rcvd.back() == 'Q' || rcvd.back() == 'Y')) out.points = 10;
}

void ScoreQsoBataviaFt8(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const Entity e = Lookup(ctx, in.call, 1);
  out.mainText = e.prefix();
  out.secondText = GetWpxCallPrefix(in.call, 1);
  out.result = 1;
  // Class 0 earns nothing here, and YB doubles the point only within class 3.
  out.points = e.cls() == 1 ? 1 : e.cls() == 3 ? (e.Is("YB") ? 2 : 1) : 0;
}

void ScoreQsoAnatolianRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const Entity e = Lookup(ctx, in.call, 1);
  out.mainText = e.prefix();
  out.secondText.clear();
  out.result = 1;
  switch (e.cls()) {
    case 0:
      out.points = 5;
      // AreaKey returns an empty text when the call shows no area, so the contact then counts for
      // its entity alone.
      if (e.Is("JA")) out.secondText = AreaKey("JA", in.call);
      break;
    case 1:
      out.points = 10;
      if (e.Is("TA")) out.secondText = AreaKey("TA", in.call);
      break;
    case 3:
      out.points = 15;
      if (e.IsAny({"VK", "K", "VE", "TA"})) out.secondText = AreaKey(e.prefix(), in.call);
      break;
    default: out.points = 0; break;
  }
}

void ScoreQsoBartg(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const Entity e = Lookup(ctx, in.call, 1);
  out.mainText = e.prefix();
  out.secondText.clear();
  out.result = 1;
  // The three classes are worth the same, so distance does not matter; any other class gives 0.
  out.points = e.cls() == 0 || e.cls() == 1 || e.cls() == 3 ? 1 : 0;
  if (e.cls() == 0 && e.Is("JA")) out.secondText = AreaKey("JA", in.call);
  if (e.cls() == 3 && e.IsAny({"VK", "K", "VE"})) out.secondText = AreaKey(e.prefix(), in.call);
}

// Both contests share one rule, so a change to ScoreQsoBartg changes this one as well.
void ScoreQsoDmcRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) { ScoreQsoBartg(ctx, in, out); }

void ScoreQsoDlDxRtty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const Entity e = Lookup(ctx, in.call, 1);
  out.mainText = e.prefix();
  out.secondText.clear();
  out.result = 1;
  switch (e.cls()) {
    case 0:
      out.points = 5;
      if (e.Is("JA")) out.secondText = AreaKey("JA", in.call);
      break;
    case 1: out.points = 10; break;
    case 3:
      out.points = e.Is("DL") ? 20 : 15;
      if (e.IsAny({"VK", "K", "VE"})) out.secondText = AreaKey(e.prefix(), in.call);
      break;
    default: out.points = 0; break;
  }
}

// Both arguments need two capital letters and two digits at the front, since the characters are
// used unchecked. The distance runs between the centres of the squares: PM95 is taken as latitude
// 35.5 and longitude 139.
double GridSquareDistanceKm(std::string_view a, std::string_view b) {
  constexpr double kPi = 3.141592653589793;
  auto lat = [](std::string_view g) { return (g[1] - 'A') * 10 - 90 + (g[3] - '0') + 0.5; };
  auto lon = [](std::string_view g) { return (g[0] - 'A') * 20 - 180 + (g[2] - '0') * 2 + 1.0; };
  const double r = kPi / 180;
  const double lat1 = lat(a) * r, lat2 = lat(b) * r, dlon = (lon(b) - lon(a)) * r;
  // Rounding can put the cosine of equal or antipodal squares just outside [-1, 1].
  const double c = std::clamp(std::cos(dlon) * std::cos(lat2) * std::cos(lat1) + std::sin(lat2) * std::sin(lat1), -1.0, 1.0);
  // The arc is turned back into degrees and then into kilometres; one degree comes to about 111.19
  // km.
  return std::acos(c) / r * 60 * 1.1515 * 1.609344;
}

void ScoreQsoArrlDigital(ScoringContext&, EvaluatorInput& in, EvaluatorOutput& out) {
  // The leading digits (the report) go when something else follows them.
  auto dropDigits = [](std::string& t) {
    std::size_t i = 0;
    while (i < t.size() && dx::Digit(t[i])) ++i;
    // A text of digits alone is left as it is, so it fails the square test below instead of
    // becoming empty.
    if (i < t.size()) t.erase(0, i);
  };
  // Both edits happen in the caller's input, so code that reads the exchanges afterwards sees them
  // without the leading digits.
  dropDigits(in.rcvd);
  dropDigits(in.sent);
  ClearTexts(out);
  out.points = 0;
  out.result = 1;
  // Both squares must be valid, because the distance function reads four characters of each
  // without checking.
  if (IsGridLocator4(in.rcvd) != 1 || IsGridLocator4(in.sent) != 1) return;
  const double km = GridSquareDistanceKm(in.rcvd, in.sent);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0fkm", km);
  out.mainText = buf;
  out.secondText = " ";
  // The unrounded distance counts: 500 km gives 2, 501 km gives 3 and 1200 km gives 4. The
  // separate case below 500 km is needed for equal squares, where a distance of 0 would come out
  // as 1.
  out.points = km < 500 ? 2 : static_cast<std::int64_t>(std::ceil(km / 500)) + 1;
}

void ScoreQsoCwChampionship(ScoringContext&, EvaluatorInput& in, EvaluatorOutput& out) {
  // An empty exchange has no last character to read, so a null character stands in and scores 0.
  const char last = in.rcvd.empty() ? '\0' : in.rcvd.back();
  out.points = last == 'S' ? 2 : last == 'X' ? 1 : 0;
  out.result = 1;
}

void ScoreQsoBirthday(ScoringContext&, EvaluatorInput& in, EvaluatorOutput& out) {
  out.result = 1;
  if (IsValidMonthDay(in.rcvd) != 1) {
    // Not a date: no multiplier and no points (the entry check reports it).
    out.mainText = "*";
    out.secondText.clear();
    out.points = 0;
    return;
  }
  // The multiplier is the day: 0314 gives 14. The date test above makes sure that there are
  // characters after the month.
  out.mainText = in.rcvd.substr(2);
  out.secondText = out.mainText;
  // A station with the same month and day as the own one is worth 5 points.
  out.points = in.rcvd == in.sent ? 5 : 1;
}

void ScoreQsoUec(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const std::string& ex = in.rcvd;
  ClearTexts(out);
  out.points = 0;
  out.result = 1;
  if (ex.size() < 3) return;
  int value = 0;
  std::string number;
  if (dx::EndsWith(ex, "UEC")) {
    value = 5;
    number = ex.substr(0, ex.size() - 3);
  } else {
    switch (ex.back()) {
      case 'H': value = 2; break;
      case 'I': value = 3; break;
      case 'L': value = 4; break;
      default: return;
    }
    number = ex.substr(0, ex.size() - 1);
  }
  TruncateSjis(number, 29);
  // The number is stored before the list is read, so it stays as the second text even when the
  // list is missing or does not hold it; only the points and the name depend on a match.
  out.secondText = number;
  const auto text = ReadLabelled(ctx.lists, "電通大.md", "電通大ｺﾝﾃｽﾄFile ");
  if (!text) return;
  for (const ListPair& p : ListWordPairs(*text)) {
    if (CodeMatches(p.code, number)) {
      out.mainText = p.name;
      out.points = value;
      return;
    }
  }
}

void ScoreQsoAllAsahikawa(ScoringContext&, EvaluatorInput& in, EvaluatorOutput& out) {
  out.result = 1;
  // Only the first six characters are compared, so the call also matches with a suffix, and its
  // exchange is not looked at.
  if (in.call.substr(0, 6) == "QQ8QQB") {  // the club station
    out.points = 9;
    return;
  }
  std::string t = in.rcvd;
  StripReportFromExchange(t, in.mode);
  if (t.empty()) {
    out.points = 0;
  } else if (t.starts_with("0102")) {
    // 0102 has to be tested before the wider 01 below. Alone or followed by a letter it gives 9;
    // followed by a digit it gives 6, or 9 with a final M, so 01021L gives 6.
    out.points = t.size() >= 5 && dx::Digit(t[4]) ? (t.back() == 'M' ? 9 : 6) : 9;
  } else {
    // A final M gives 9 for any number; otherwise 0103 gives 6 and 15 gives 3.
    out.points = t.back() == 'M' ? 9 : t.starts_with("01") ? 6 : 3;
  }
}

void ScoreQsoBcQsoParty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  const std::string& ex = in.rcvd;
  ClearTexts(out);
  out.points = 0;
  out.result = 1;
  if (ex.size() != 3 || IsAllLetters(ex) != 1) return;
  const auto text = ReadLabelled(ctx.lists, "BC_QSOP.md", "British Columbia QSO party File ");
  if (!text) return;
  for (const std::string& line : ListLines(*text)) {
    const LineFirstWord first = SplitFirstWord(line);
    if (!CodeMatches(first.word, ex)) continue;
    SplitListLine(line, out.mainText);
    TruncateSjis(out.mainText, 31);
    out.secondText = ex;
    if (IsPhoneMode(in.mode)) {
      // Only phone adds a suffix, so one district worked on phone and in CW yields two different
      // keys.
      out.secondText += "_s";
      out.points = 2;
    } else {
      out.points = in.mode == kModeCW ? 4 : 0;
    }
    return;
  }
}

void GetA1ClubMultiKey(IEntityLookup& entities, int contestNo, std::string_view exchange, std::string& key,
                       std::string_view call) {
  key.clear();
  // Digits only (an empty exchange counts as 0).
  if (exchange.size() > 9 || (!exchange.empty() && IsAllDigits(exchange) != 1)) return;
  // The limit of nine digits above keeps the value within the range of int, so std::stoi cannot
  // overflow.
  const int value = exchange.empty() ? 0 : std::stoi(std::string(exchange));
  char buf[32];
  if (contestNo == kContestA1ClubOld) {
    const Entity e = Lookup(entities, call, 1);
    if (e.result < 0) return;
    // In the old contest a station outside JA and its two JD entities sends a zone: 25 gives
    // Zone25, and a number outside 1 to 40 gives no key. An unknown call has already left without
    // one.
    if (!e.IsAny({"JA", "JD/o", "JD/m"})) {
      if (value >= 1 && value <= 40) {
        std::snprintf(buf, sizeof buf, "Zone%02d", value);
        key = buf;
      }
      return;
    }
  }
  // The key has two digits: 7 gives 07, an empty exchange gives 00, and 100 or more leaves the key
  // empty.
  if (value <= 99) {
    std::snprintf(buf, sizeof buf, "%02d", value);
    key = buf;
  }
}

void GetArrl160MultiKey(MultiListFiles& lists, std::string_view exchange, std::string& key, std::string& name) {
  key.clear();
  name.clear();
  const auto text = lists.ReadList("ARRL160m.md", MissingListReport::Label(J("ARRL 160m ｺﾝﾃｽﾄFile ")));
  if (!text) return;
  for (const std::string& line : ListLines(*text)) {
    const std::size_t end = line.find_first_of(" \t");
    const std::string code = line.substr(0, end);
    // An empty code comes from a blank line or one that starts with a blank or tab, and must not
    // be compared.
    if (code.empty() || !CodeMatches(code, exchange)) continue;
    name = end == std::string::npos ? std::string() : line.substr(end + 1);
    TruncateSjis(name, 127);
    // The key is the exchange itself and not the list's code, because a code beginning with '*'
    // would give the same key to different exchanges.
    key = std::string(exchange);
    return;
  }
}

}  // namespace qbx

/*
 * Scores QSOs whose multiplier is a code the other station sends, and offers the same list checks
 * to callers that need just a key. An evaluator tests the form of the exchange, confirms the code
 * against a list where the contest has one, and writes points and texts to `out`. Early returns
 * leave the remaining fields as the caller passed them, so `out` has to arrive in its default
 * state. RSGB IOTA and Open Ukraine take the key from the exchange alone, while RAC matches the
 * call against patterns. No state is kept here between calls.
 */
#include "scoring/evaluators/OverseasListRules.h"

#include "app/ContestIds.h"
#include "contest/ExchangeSplitters.h"
#include "contest/ExchangeText.h"
#include "contest/MultiKey.h"
#include "contest/TextChecks.h"
#include "dupe/EntityCallMatch.h"
#include "scoring/BandScoreTotals.h"
#include "scoring/DxCommonRules.h"
#include "scoring/ListFileReaders.h"
#include "scoring/ListFileTable.h"

namespace qbx {

namespace {

// Modes that IsPhoneMode rejects share "c", so a key with this suffix does not tell CW from the
// digital modes.
const char* PhoneOrOther(ModeCode mode) { return IsPhoneMode(mode) ? "s" : "c"; }

// A file without a table row gets the silent report, which keeps a null row from being
// dereferenced.
MissingListReport ReportFor(const char* fileName, const char* reader = "") {
  const ListFileRow* row = FindListFile(fileName, reader);
  return row ? ReportOf(*row) : MissingListReport::Silent();
}

// The standard lookup of a list as its table row says; the key as given stays unmasked.
int Lookup(MultiListFiles& files, const char* fileName, std::string_view key, std::string& name,
           const char* reader = "") {
  // LookupListFile may write the mask of the matching code into its key argument, so it works on a
  // copy. The points it returns are dropped here.
  std::string probe(key);
  int points = 0;
  const int found = LookupListFile(files, fileName, probe, name, points, reader);
  if (found != 1) name.clear();
  return found;
}

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

void ScoreQsoJidxOverseas(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  if (Lookup(ctx.lists, "JIDX_DX.md", in.rcvd, out.mainText) != 1) return;
  out.secondText = in.rcvd;
  const PointValues& values = IsPhoneMode(in.mode) ? ctx.totals.pointValues.phone : ctx.totals.pointValues.other;
  // The size test keeps a band beyond the configured table from reading past its end; such a QSO
  // scores 0.
  out.points = in.band < values.size() ? values[in.band] : 0;
}

// The band gives a base and the mode a factor: kBand1R9 in CW is 6 * 2 = 12, kBand14 in SSB is 1 *
// 1 = 1, and kBand28 in a digital mode is 3 * 5 = 15.
int HawaiiQsoPoints(BandCode band, ModeCode mode) {
  int base = 0;
  switch (band) {
    case kBand1R9: base = 6; break;
    case kBand3R5:
    case kBand28: base = 3; break;
    case kBand7:
    case kBand21: base = 2; break;
    case kBand14: base = 1; break;
    default: break;
  }
  // The range test relies on the phone modes being contiguous from kModeSSB to kModeAM.
  const int factor = mode == kModeCW ? 2 : (mode >= kModeSSB && mode <= kModeAM) ? 1 : 5;
  return base * factor;
}

void ScoreQsoHawaiiQsoParty(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  if (in.rcvd.size() != 3 || IsAllLetters(in.rcvd) != 1) return;
  // Set before the lookup, so a three-letter code that is not listed still shows as second text,
  // with no name and no points.
  out.secondText = in.rcvd;
  if (Lookup(ctx.lists, "hawaii.md", in.rcvd, out.mainText) != 1) return;
  out.points = HawaiiQsoPoints(in.band, in.mode);
}

void ScoreQsoRsgbIota(ScoringContext&, EvaluatorInput& in, EvaluatorOutput& out) {
  std::string exchange = in.rcvd;
  std::string sent = in.sent;
  // Both texts are prepared the same way because the two references are compared as plain strings
  // below.
  PadExchangeNumbers(exchange);
  PadExchangeNumbers(sent);
  const std::string own = ExtractIotaReference(sent, 0);
  const std::string reference = ExtractIotaReference(exchange, 0);
  const std::int64_t sameOrNone = in.contestNo == kContestRsgbIotaOld ? 3 : 5;
  if (reference.empty()) {  // a serial number alone: no island
    out.points = sameOrNone;
    return;
  }
  // With no reference in the sent text `own` is empty, so any received reference differs from it
  // and scores 15.
  out.points = reference != own ? 15 : sameOrNone;
  out.mainText = reference + PhoneOrOther(in.mode);
}

void ScoreQsoWwPmc(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  if (IsAllDigits(in.rcvd) == 1) {  // a station outside the club sends a serial number
    out.points = 5;
    return;
  }
  // A station sending a serial number gets 25 for a club code; a club station gets 10 for another
  // code and 5 for its own. The list check below can still take these points back.
  out.points = IsAllDigits(in.sent) == 1 ? 25 : in.rcvd != in.sent ? 10 : 5;
  if (Lookup(ctx.lists, "PMC.md", in.rcvd, out.mainText) != 1) {
    out.points = 0;
    return;
  }
  out.secondText = in.rcvd;
  // Modes outside CW and the phone range keep the bare code as key.
  if (in.mode == kModeCW) out.secondText += "_c";
  else if (in.mode >= kModeSSB && in.mode <= kModeAM) out.secondText += "_s";
}

void ScoreQsoOpenUkraineRtty(ScoringContext&, EvaluatorInput& in, EvaluatorOutput& out) {
  std::string exchange = in.rcvd;
  const auto digit = [&](std::size_t i) { return exchange[i] >= '0' && exchange[i] <= '9'; };
  // The report is removed only when three digits lead, so "599KV" in RTTY becomes "KV" and a text
  // that already starts with letters loses none of them.
  if (exchange.size() >= 3 && digit(0) && digit(1) && digit(2)) StripReportFromExchange(exchange, in.mode);
  if (exchange.size() < 2 || !IsUpper(exchange[0]) || !IsUpper(exchange[1])) return;
  out.mainText = exchange.substr(0, 2);
  out.points = 2;
}

void ScoreQsoRac(ScoringContext& ctx, EvaluatorInput& in, EvaluatorOutput& out) {
  // The result stays -1 when the list is missing or no pattern fits; `fits` is the one place that
  // sets 1.
  out.result = -1;
  const auto text = ctx.lists.ReadList("rac_2.md", ReportFor("rac_2.md"));
  if (!text) return;
  std::string call;
  const int slash = CopyCallFindSlash(call, in.call);
  // A portable call (K1ABC/VE3) is first matched whole against the plain patterns, then
  // every pattern is tried on its part after the '/'.
  const bool portable = slash > 0 && call.size() - static_cast<std::size_t>(slash) > 2 &&
                        static_cast<signed char>(call.back()) < ':';
  const std::vector<ListTriple> entries = ListWordTriples(*text);
  const auto fits = [&](std::string_view candidate, bool plainOnly) {
    for (const ListTriple& e : entries) {
      if (plainOnly && !e.code.empty() && e.code.back() == '*') continue;
      // The first fitting entry decides the points, so the order of the list matters.
      if (MatchPrefixPattern(candidate, e.code) == 1) {
        out.points = e.points;
        out.result = 1;
        return true;
      }
    }
    return false;
  };
  // For K1ABC/VE3 the slash is at 5 and four characters remain from it on, so the call counts as
  // portable and "VE3" is tried if the whole call fits no plain pattern. K1ABC/P has too short a
  // tail and is matched whole against every pattern.
  if (portable) {
    if (!fits(call, true)) fits(std::string_view(call).substr(static_cast<std::size_t>(slash) + 1), false);
  } else {
    fits(call, false);
  }
}

int LookupRacProvince(MultiListFiles& files, std::string_view exchange, std::string& name, std::string& key) {
  if (IsAllDigits(exchange) == 1) {
    name = "*";
    key.clear();
    return 0;
  }
  key = std::string(exchange.substr(0, 2));
  int points = 0;
  // Called directly rather than through Lookup, because here the key must take the mask.
  const int found = LookupListFile(files, "rac_1.md", key, name, points);
  if (found != 1) name.clear();
  return found;
}

int LookupOkomDistrict(MultiListFiles& files, std::string_view exchange, std::string& key) {
  key = WithoutLeadingDigits(exchange);
  const auto text = files.ReadList("OKOM.md", ReportFor("OKOM.md", "LookupOkomDistrict"));
  if (text) {
    for (const std::string& word : ListWords(*text)) {
      // The comparison is signed, so words ending in a byte of 0x80 or above are skipped along
      // with those ending in a digit.
      if (word.empty() || static_cast<signed char>(word.back()) <= '9') continue;
      if (CompareMultiKey(word, key) == 0) return 1;
    }
  }
  // Reached both for an unlisted district and for a missing list; the return value tells them
  // apart.
  key.clear();
  return text ? 0 : -1;
}

int CheckRsgbDistrict(MultiListFiles& files, std::string_view exchange, std::string& key) {
  key = WithoutLeadingDigits(exchange);
  std::string name;
  const int found = Lookup(files, "RSGB.md", key, name);
  if (found != 1) key.clear();
  return found;
}

int LookupHelvetiaCantonOld(MultiListFiles& files, std::string_view exchange, std::string& name, std::string& key) {
  key = WithoutLeadingDigits(exchange);
  // The reader name takes part in choosing the table row for this file.
  return Lookup(files, "HB9.md", key, name, "LookupHelvetiaCantonOld");
}

int LookupDutchProvince(MultiListFiles& files, std::string_view exchange, std::string& name, std::string& key,
                        ModeCode mode) {
  // The contest comes from the host since no parameter carries it; the other contest using this
  // lookup keeps one key for all modes.
  const bool withMode = files.host().ContestNumber() == kContestDutchPacc;
  key = std::string(exchange);
  const int found = Lookup(files, "DUTCH.md", key, name);
  if (found == 1 && withMode) key += PhoneOrOther(mode);
  return found;
}

int LookupAustralianShire(MultiListFiles& files, std::string_view exchange, std::string& name, std::string& key,
                          ModeCode mode) {
  key = std::string(exchange);
  const int found = Lookup(files, "VK_shire.md", key, name);
  // Appended after the lookup because the list is searched for the bare code. An unlisted key
  // comes back without suffix, so a filled key alone does not mean success.
  if (found == 1) key += PhoneOrOther(mode);
  return found;
}

}  // namespace qbx

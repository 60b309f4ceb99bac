/*
 * Scores QSOs whose exchange holds a code from a contest's list file. A rule typically cuts class
 * letters or suffixes from the exchange, looks the rest up and, when it is listed, derives the
 * points from the code's length, mode, band, class letter, call or list line. The lookups share
 * RuleOf, which keeps each file's reading options after the first use. A failed lookup ends with
 * an empty name, or "*" in one rule, and in the scoring rules normally with 0 points, but some
 * rules keep the code, so callers must not take a filled code as proof of a match. Several rules
 * change the exchange string they are given.
 */
#include "scoring/evaluators/DomesticListRules.h"

#include <cstdio>
#include <unordered_map>

#include "contest/BaseCall.h"
#include "app/ContestIds.h"
#include "contest/ExchangeText.h"
#include "contest/LeadingNumber.h"
#include "contest/MultiKey.h"
#include "contest/TextChecks.h"
#include "dupe/DupeSearchCall.h"
#include "platform/AsciiChars.h"
#include "scoring/BandScoreTotals.h"
#include "scoring/ListFileReaders.h"
#include "scoring/ListFileTable.h"
#include "scoring/ScoringHost.h"
#include "scoring/evaluators/SameStationOnBand.h"

namespace qbx {

namespace {

// The '\0' for an empty text equals none of the letters the callers test for, so they need no
// empty check of their own before cutting a letter.
char ListLast(std::string_view s) { return s.empty() ? '\0' : s.back(); }
// The length test must come first: with a shorter text the subtraction would wrap around and
// substr would throw.
bool ListEndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}
// substr stops at the end of a shorter text, which then simply compares unequal.
bool ListStartsWith(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }

// How a list is read and reported, as its row of the list table says (taken from the table
// once per file: the report's text is converted to CP932 only then).
struct ListRule {
  ListLookup how;
  MissingListReport onMissing;
};
// The returned reference stays valid while later files are added, because an unordered_map does
// not move its elements when it grows. The map has no lock of its own, so calls must not overlap
// between threads.
const ListRule& RuleOf(std::string_view file) {
  static std::unordered_map<std::string, ListRule> rules;
  auto it = rules.find(std::string(file));
  if (it == rules.end()) {
    ListRule rule;
    // A file without a row keeps a default-constructed rule, and that is stored too, so the table
    // is searched once per file name either way.
    if (const ListFileRow* row = FindListFile(file)) {
      if (auto how = LookupOf(*row)) rule.how = *how;
      rule.onMissing = ReportOf(*row);
    }
    it = rules.emplace(std::string(file), std::move(rule)).first;
  }
  return it->second;
}

// The standard lookup of a list as its row says: 1 found, 0 not listed, -1 missing.
int Lookup(ScoringContext& ctx, std::string_view file, std::string& key, std::string& name, int& points) {
  const ListRule& rule = RuleOf(file);
  return ctx.lists.LookupMultiList(file, rule.how, key, name, points, rule.onMissing);
}
// For lists whose line points play no part in the score; the value read is dropped.
int Lookup(ScoringContext& ctx, std::string_view file, std::string& key, std::string& name) {
  int points = 0;
  return Lookup(ctx, file, key, name, points);
}

// The standard lookup with the matched code's mask applied to the key, whatever the row says.
int LookupMasked(ScoringContext& ctx, std::string_view file, std::string& key, std::string& name) {
  const ListRule& rule = RuleOf(file);
  // The option is set on a copy because the rule is shared by later lookups of the same file,
  // which must keep the row's own setting.
  ListLookup how = rule.how;
  how.mask = true;
  int points = 0;
  return ctx.lists.LookupMultiList(file, how, key, name, points, rule.onMissing);
}

// 1 when the word is a word of the list (exact); a missing list is silent.
bool InSilentWordList(ScoringContext& ctx, const char* file, std::string_view word) {
  const auto text = ctx.lists.ReadList(file, MissingListReport::Silent());
  if (!text || word.empty()) return false;
  for (const std::string& w : ListWords(*text))
    if (w == word) return true;
  return false;
}

// Works on a copy because the report is removed in place and the callers still need the exchange
// as logged. Example: a phone exchange "5946" becomes "46".
std::string Sent(std::string_view sent, ModeCode mode) {
  std::string s(sent);
  StripReportFromExchange(s, mode);
  return s;
}

// A to J rise from 1 to 10; M counts as A, X as C and Y as E. ScoreQsoAllJa8 lets only these
// letters through, so the 0 is just a fallback.
int AllJa8LetterPoints(char c) {
  switch (c) {
    case 'A': case 'M': return 1;
    case 'B': return 2;
    case 'C': case 'X': return 3;
    case 'D': return 4;
    case 'E': case 'Y': return 5;
    case 'F': return 6;
    case 'G': return 7;
    case 'H': return 8;
    case 'I': return 9;
    case 'J': return 10;
    default: return 0;
  }
}

const char* AllJa8List(int contest) {
  switch (contest) {
    case kContestAllJa8Special2003: return "ALLJA803.md";
    case kContestAllJa8Special2013: return "ALLJA813.md";
    case kContestAllJa8Special2023: return "ALLJA823.md";
    default: return "ALLJA8.md";
  }
}

// A listed code scores 1 point when the own sent exchange begins with ownArea or the code has more
// than three characters. So with ownArea "46" a listed "4601" counts for everyone, but a listed
// "13" only for stations sending 46. A listed code that fails this loses both name and code, while
// an unlisted one keeps its code with an empty name.
int KagoshimaOrOita(ScoringContext& ctx, const char* file, std::string_view ownArea, std::string& exchange,
                    std::string& name, int& points, std::string& code, ModeCode mode, std::string_view sent) {
  name.clear();
  points = 0;
  // The KJ is cut from the caller's string, since it is not part of the listed code.
  if (ListEndsWith(exchange, "KJ")) exchange.resize(exchange.size() - 2);
  code = exchange;
  // The lookup gets a copy because it may rewrite its key; code must stay as received for the
  // length test and the output.
  std::string key = code;
  if (Lookup(ctx, file, key, name) == 1) {
    if (ListStartsWith(Sent(sent, mode), ownArea) || code.size() > 3) {
      points = 1;
    } else {
      name.clear();
      code.clear();
    }
  } else {
    name.clear();
  }
  // This reports the KJ of the own exchange, whatever the lookup and the points gave.
  return ListEndsWith(sent, "KJ") ? 1 : 0;
}

}  // namespace

// Reads the contest's point table for phone or for the other modes. The range test protects the
// array index, so a band from kBandCount up is worth 0.
int BandPointValue(const ScoringContext& ctx, ModeCode mode, BandCode band) {
  if (band >= kBandCount) return 0;
  return (IsPhoneMode(mode) ? ctx.totals.pointValues.phone : ctx.totals.pointValues.other)[band];
}

// The last character is the class letter that sets the points, and the rest is the code: a listed
// "101C" gives code "101" and 3 points. An unlisted code stays in the output with an empty name
// and 0 points.
void ScoreQsoAllJa8(ScoringContext& ctx, int contest, std::string_view exchange, std::string& name, int& points,
                    std::string& code) {
  name.clear();
  code.clear();
  points = 0;
  const std::size_t n = exchange.size();
  if (n < 2) return;
  const char last = exchange[n - 1];
  const bool classLetter = (last >= 'A' && last <= 'J') || last == 'M' || last == 'X' || last == 'Y';
  if (!classLetter) return;
  // In this contest two letters may end the exchange: "101HC" also gives code "101" and takes its
  // points from the C. The signed comparison keeps bytes above 127 from passing as letters, as
  // they are negative.
  if (contest == kContestAllJa8Special2003 && static_cast<signed char>(exchange[n - 2]) >= 'A') {
    code = std::string(exchange.substr(0, n - 2));
  } else {
    if (IsAllDigits(exchange.substr(0, n - 1)) != 1) return;
    code = std::string(exchange.substr(0, n - 1));
  }
  std::string key = code;
  if (Lookup(ctx, AllJa8List(contest), key, name) == 1) {
    points = AllJa8LetterPoints(last);
  } else {
    name.clear();
  }
}

// The exchange length decides how many characters form the code and what the QSO is worth. Four
// characters give 1 point inside and 0 outside; five to seven give 2 inside and 1 outside. Other
// lengths leave everything empty.
void ScoreQsoKyoto(ScoringContext& ctx, int contest, std::string_view exchange, std::string& name, int& points,
                   std::string& code, std::string& suffix, std::string_view call) {
  name.clear();
  code.clear();
  suffix.clear();
  points = 0;
  const std::size_t n = exchange.size();
  int formed = contest == kContestKyotoInside ? 2 : 1;
  switch (n) {
    case 4:
      code = std::string(exchange.substr(0, 2));
      formed = contest == kContestKyotoInside ? 1 : 0;
      break;
    case 5:
      code = std::string(exchange.substr(0, 3));
      break;
    case 6:
      // Six characters have two readings: "1234AB" is code "1234" with two letters dropped, while
      // "123456" is code "123" with suffix "456".
      if (IsAsciiUpper(exchange[4]) && IsAsciiUpper(exchange[5])) {
        code = std::string(exchange.substr(0, 4));
      } else {
        code = std::string(exchange.substr(0, 3));
        suffix = std::string(exchange.substr(3));
      }
      break;
    case 7:
      code = std::string(exchange.substr(0, 4));
      suffix = std::string(exchange.substr(4));
      break;
    default:
      return;
  }
  // code itself is the key here, so a mask applied by the lookup shows in the output.
  if (Lookup(ctx, "kyoto.md", code, name) != 1) {
    name.clear();
    return;
  }
  points = formed;
  // The special list raises only a QSO that already scores, so a four-character exchange outside
  // stays at 0 even for a listed call.
  if (points >= 1 && InSilentWordList(ctx, "kyoto55.md", GetBaseCall(call))) points = 5;
}

// The list is asked first, so a listed code gets 5 points even if it also looks like a grid
// locator. An unlisted locator becomes its own multiplier name for 1 point.
void ScoreQsoHiroshimaWas(ScoringContext& ctx, std::string& exchange, std::string& name, int& points) {
  points = 0;
  if (Lookup(ctx, "hiroshima.md", exchange, name) == 1) {
    points = 5;
  } else if (IsGridLocator4(exchange) == 1) {
    name = exchange;
    points = 1;
  } else {
    name.clear();
  }
}

void ScoreQsoAllOsaka(ScoringContext& ctx, std::string_view exchange, std::string& name, int& points,
                      std::string& code) {
  points = 0;
  const char last = ListLast(exchange);
  // Only a final Y or X is cut, and that needs a character to be there, so size() - 1 cannot wrap
  // around.
  code = std::string(last == 'Y' || last == 'X' ? exchange.substr(0, exchange.size() - 1) : exchange);
  std::string key = code;
  if (Lookup(ctx, "osaka.md", key, name) == 1) {
    points = last == 'Y' ? 2 : last == 'X' ? 4 : 1;
  } else {
    name.clear();
  }
}

void ScoreQsoShizuoka(ScoringContext& ctx, std::string_view exchange, std::string& name, int& points,
                      std::string& code, ModeCode mode, BandCode band, std::string_view call) {
  points = 0;
  code = std::string(exchange);
  std::string key = code;
  if (Lookup(ctx, "静岡県市町村.md", key, name) != 1) {
    name.clear();
    return;
  }
  points = BandPointValue(ctx, mode, band);
  // With a band value of 3, a call ending in /QRP gets 6.
  if (call.size() >= 5 && ListEndsWith(call, "/QRP")) points *= 2;
}

void ScoreQsoAllChiba(ScoringContext& ctx, int contest, std::string& exchange, std::string& name, int& points,
                      std::string& code, ModeCode mode) {
  points = 0;
  const char last = ListLast(exchange);
  // An empty exchange gives '\0' as last character, so pop_back is never reached on it.
  if (last == 'H' || last == 'L' || last == 'M' || last == 'P') exchange.pop_back();
  code = exchange;
  std::string key = code;
  if (Lookup(ctx, "chiba.md", key, name) != 1) {
    name.clear();
    code.clear();
    return;
  }
  const bool longCode = code.size() > 3;
  const bool phone = IsPhoneMode(mode);
  switch (contest) {
    case kContestAllChibaInside2005To2007: points = 1 + (longCode ? 1 : 0); break;
    case kContestAllChibaOutside2005To2007:
    case kContestAllChibaOutside:
      if (longCode) {
        // Outside stations score long codes only: 1 in any mode in the 2005 to 2007 contest,
        // otherwise 2 in phone and 3 in other modes. A short code is listed but gets 0 points,
        // name "*" and no code.
        points = contest == kContestAllChibaOutside2005To2007 ? 1 : phone ? 2 : 3;
      } else {
        code.clear();
        name = "*";
      }
      break;
    default:  // 32, 110
      // A four-character code in CW gives 1 + 1 + 1 = 3, a two-character code in phone 1.
      points = 1 + (longCode ? 1 : 0) + (phone ? 0 : 1);
      break;
  }
}

void ScoreQsoIshikariShiribeshi(ScoringContext& ctx, int contest, std::string_view exchange, std::string& name,
                                std::string& code, ModeCode /*mode*/, int& points) {
  code = std::string(exchange);
  std::string key = code;
  const char* file = contest == kContestIshikariShiribeshiInsideOld ? "石狩後志-管内(点数付).md"
                                                                    : "石狩後志-管外(点数付).md";
  // The points come from the matched line; they are set back to 0 on failure so that no leftover
  // value is scored.
  if (Lookup(ctx, file, key, name, points) != 1) {
    name.clear();
    points = 0;
  }
}

void ScoreQsoAllYamaguchi(ScoringContext& ctx, int contest, std::string_view exchange, std::string& name,
                          std::string& code, int& points, BandCode band) {
  points = 0;
  code = std::string(exchange);
  std::string key = code;
  if (Lookup(ctx, "山口.md", key, name) != 1) {
    name.clear();
    code.clear();
    return;
  }
  // In the two 2011 to 2017 contests these bands decide before the code does: "3301" on band 12
  // gives 5, not 2. On the other bands, and in the other contests, a code beginning with 33 gives
  // 2 and the rest 1.
  if ((contest == kContestAllYamaguchiIndividual2011To2017 ||
       contest == kContestAllYamaguchiClub2011To2017) &&
      band >= 13 && band <= 21) {
    points = 10;
  } else if ((contest == kContestAllYamaguchiIndividual2011To2017 ||
              contest == kContestAllYamaguchiClub2011To2017) &&
             band == 12) {
    points = 5;
  } else {
    points = ListStartsWith(code, "33") ? 2 : 1;
  }
}

// flag is written only for the old contest, so the caller must set it beforehand. There a
// two-character code gives 1 in phone and 2 in other modes, a longer one 3 and 4.
void ScoreQsoYamanashiPoints(ScoringContext& ctx, int contest, int& points, ModeCode mode, BandCode band,
                             std::string_view call, int& flag, std::string_view code) {
  const bool shortCode = code.size() == 2;
  if (contest != kContestYamanashiOld) {
    points = shortCode ? 1 : 3;
    return;
  }
  flag = 1;
  const bool phone = IsPhoneMode(mode);
  points = shortCode ? (phone ? 1 : 2) : (phone ? 3 : 4);
  // A phone QSO with a station already worked on the band in another mode is worth nothing.
  if (phone && WorkedInOtherModeOnBand(ctx.host.LoggedQsos(), ctx.host.CallIndex(), call, band, mode) == 1) {
    points = 0;
    flag = 0;
  }
}

void ScoreQsoYamanashi(ScoringContext& ctx, int contest, std::string_view exchange, std::string& name,
                       int& points, std::string& code, ModeCode mode, BandCode band, std::string_view call) {
  points = 0;
  code = std::string(exchange);
  std::string masked = code;
  // The mask goes into this copy: code keeps the exchange as received, while the points below
  // depend on the length of the masked form.
  if (LookupMasked(ctx, "山梨.md", masked, name) != 1) {
    name.clear();
    return;
  }
  int flag = 0;
  ScoreQsoYamanashiPoints(ctx, contest, points, mode, band, call, flag, masked);
}

void ScoreQsoIburiHidaka(ScoringContext& ctx, std::string_view exchange, std::string& name, std::string& code,
                         ModeCode /*mode*/, int& points, std::string_view sent) {
  points = 0;
  code = std::string(exchange);
  std::string key = code;
  if (Lookup(ctx, "胆振日高.md", key, name) != 1) {
    name.clear();
    return;
  }
  // A listed code with three characters or fewer on both sides gets 0 points but keeps its name.
  points = sent.size() > 3 || code.size() > 3 ? 1 : 0;
}

void ScoreQsoAichiExpo(ScoringContext& ctx, int contest, std::string_view exchange, std::string& name,
                       std::string& code, ModeCode /*mode*/, int& points, std::string_view call) {
  code = std::string(exchange);
  std::string key = code;
  int linePoints = 0;
  points = 0;
  if (Lookup(ctx, "愛_地球博記念_点数付.md", key, name, linePoints) != 1) {
    name.clear();
    return;
  }
  if (contest == kContestAiChikyuhakuOld) {
    points = linePoints;
    return;
  }
  int special = 1;
  // The call is looked up only after the code was found, so a special station with an unlisted
  // code scores 0. A call not in the station list gets 1.
  points = ctx.lists.ReadMdKeyNumber("愛地球SPstn.md", call, special) == 1 ? special : 1;
}

void ScoreQsoTelecomDay(ScoringContext& ctx, std::string_view exchange, std::string& name, int& points,
                        std::string& code) {
  points = 0;
  std::string_view e = exchange;
  // A final N doubles the value and may follow a slash: "03N" and "03/N" both look up "03" for 2
  // points, plain "03" gives 1. The N has to go before the slash can be seen at the end.
  if (ListLast(e) == 'N') {
    e.remove_suffix(1);
    if (ListLast(e) == '/') e.remove_suffix(1);
  }
  std::string key(e);
  // The digits test runs on the shortened key, so any other ending, such as a lone slash, fails
  // here and leads to name "*", no code and 0 points.
  const bool rightForm = key.size() >= 2 && key.size() <= 5 && key[0] == '0' && IsAllDigits(key) == 1;
  const char last = ListLast(exchange);
  if (rightForm && (last == 'N' || IsAsciiDigit(last)) && Lookup(ctx, "NTT.md", key, name) == 1) {
    points = last == 'N' ? 2 : 1;
    // Taken after the lookup, so the code carries any change made to the key.
    code = key;
    return;
  }
  name = "*";
  code.clear();
}

void ScoreQsoAllYokohama(ScoringContext& ctx, int contest, std::string& exchange, std::string& name, int& points,
                         std::string_view call, ModeCode mode, std::string_view sent) {
  points = 0;
  name.clear();
  bool special = false;
  bool listed = false;
  const auto text = ctx.lists.ReadList("横浜.md", RuleOf("横浜.md").onMissing);
  if (text) {
    for (const ListPair& pair : ListWordPairs(*text)) {
      // A pair whose code begins with $ holds a special station's call in place of a name. It is
      // seen only when it stands before the matching code, because the loop stops there.
      if (!pair.code.empty() && pair.code[0] == '$') {
        if (CompareCall(pair.name, call) == 0) special = true;
        continue;
      }
      if (CompareMultiKey(pair.code, exchange) == 0) {
        // The mask changes the caller's exchange, and the tests for "00" and for the length below
        // see the masked text.
        ApplyWildcardMask(pair.code, exchange);
        name = pair.name;
        listed = true;
        break;
      }
    }
  }
  const bool bothEnd00 = ListEndsWith(sent, "00") && ListEndsWith(exchange, "00");
  // The order decides: a special station gets 5 even with an unlisted code, and in the 60th
  // contest a two-letter suffix gets 3 before any length test. Other calls of that contest fall
  // through to the last branches, so a listed code normally gives 2 in phone and 3 otherwise.
  if (special) {
    points = 5;
  } else if (!listed) {
    return;
  } else if (contest == kContestAllYokohama60th && HasTwoLetterSuffix(call) == 1) {
    points = 3;
  } else if (contest == kContestAllYokohamaUntil2015) {
    points = IsPhoneMode(mode) ? 1 : 2;
  } else if (sent.size() < 3 || exchange.size() < 2) {
    points = 0;
  } else if (bothEnd00) {
    points = 1;
  } else {
    points = IsPhoneMode(mode) ? 2 : 3;
  }
  // A special station whose code is not listed counts no multiplier; neither does a QSO
  // between two stations both sending "00".
  if (!listed || bothEnd00) name.clear();
}

int ScoreQsoKagoshima(ScoringContext& ctx, std::string& exchange, std::string& name, int& points,
                      std::string& code, ModeCode mode, std::string_view sent) {
  return KagoshimaOrOita(ctx, "鹿児島.md", "46", exchange, name, points, code, mode, sent);
}

int ScoreQsoOita(ScoringContext& ctx, std::string& exchange, std::string& name, int& points, std::string& code,
                 ModeCode mode, std::string_view sent) {
  return KagoshimaOrOita(ctx, "大分.md", "44", exchange, name, points, code, mode, sent);
}

void ScoreQsoKcj(ScoringContext& ctx, int contest, std::string_view exchange, std::string& name, int& points,
                 std::string& code, ModeCode /*mode*/) {
  code = std::string(exchange);
  // Numbers are brought to at least two digits to fit the list: "1" and "001" both become "01",
  // "123" stays. A number that cannot be read becomes "00".
  if (IsAllDigits(code) == 1) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", LeadingNumber(code).value_or(0));
    code = buf;
  }
  std::string key = code;
  // The points are those of the list line, and the contest chooses between the two lists.
  if (Lookup(ctx, contest == kContestKcj ? "kcj21.md" : "kcj.md", key, name, points) != 1) {
    name.clear();
    points = 0;
  }
}

void ScoreQsoJa9Vu(ScoringContext& ctx, int contest, std::string_view exchange, std::string& name,
                   std::string& code, ModeCode mode, int& points) {
  points = 0;
  code = std::string(exchange);
  std::string key = code;
  if (Lookup(ctx, "JA9VU.md", key, name) != 1) {
    name.clear();
    return;
  }
  // For kContestJa9Vu CW gives 3 and the remaining non-phone modes 5; other contests give 5 and
  // 10. Phone is 1 in both.
  if (mode == kModeCW) {
    points = contest == kContestJa9Vu ? 3 : 5;
  } else if (IsPhoneMode(mode)) {
    points = 1;
  } else {
    points = contest == kContestJa9Vu ? 5 : 10;
  }
}

void ScoreQsoIwateWinter(ScoringContext& ctx, std::string_view exchange, std::string& name, int& points,
                         std::string& code, ModeCode mode, std::string_view /*call*/, std::string_view sent) {
  points = 0;
  code = std::string(exchange);
  // code is its own lookup key, so the test for "03" below reads it as the lookup left it.
  if (Lookup(ctx, "IWATEwinter.md", code, name) != 1) {
    name.clear();
    code.clear();
    return;
  }
  const bool ownInIwate = ListStartsWith(Sent(sent, mode), "03");
  const bool codeInIwate = ListStartsWith(code, "03");
  // Two stations in 03 give 1 point, a QSO with just one side there 2. With neither side there the
  // QSO still gives 1 point, but "*" and the empty code replace the multiplier.
  if (ownInIwate) {
    points = codeInIwate ? 1 : 2;
  } else if (codeInIwate) {
    points = 2;
  } else {
    points = 1;
    name = "*";
    code.clear();
  }
}

void ScoreQsoAllSaitama(ScoringContext& ctx, std::string_view exchange, std::string& name, int& points,
                        std::string& code, ModeCode mode) {
  points = 0;
  code = std::string(exchange);
  std::string key = code;
  if (Lookup(ctx, "Saitama.md", key, name) != 1) {
    name.clear();
    return;
  }
  // Ranges from 1 to 3: a four-character exchange in CW gives 1 + 1 + 1. Only CW earns the mode
  // point, not every non-phone mode.
  points = 1 + (exchange.size() > 3 ? 1 : 0) + (mode == kModeCW ? 1 : 0);
}

// Only phone QSOs are checked against the log, so a CW QSO after a phone one on the same band
// keeps its points. flag tells such a refused QSO from a band worth 0.
void ScoreQsoHighSchoolPoints(ScoringContext& ctx, int& points, ModeCode mode, BandCode band, std::string_view call,
                              int& flag) {
  flag = 1;
  points = BandPointValue(ctx, mode, band);
  if (IsPhoneMode(mode) &&
      WorkedInOtherModeOnBand(ctx.host.LoggedQsos(), ctx.host.CallIndex(), call, band, mode) == 1) {
    points = 0;
    flag = 0;
  }
}

void ScoreQsoHighSchool(ScoringContext& ctx, std::string_view exchange, std::string& name, std::string& code,
                        ModeCode mode, std::string& mark, int& points, BandCode band, std::string_view call,
                        int& flag) {
  name.clear();
  code.clear();
  mark.clear();
  ScoreQsoHighSchoolPoints(ctx, points, mode, band, call, flag);
  // A QSO without points names no multiplier, so the three texts stay empty.
  if (points == 0) return;
  code = std::string(exchange);
  // HS has to be tested before the single S it also ends with. "13HS" gives code "13" and a mark,
  // "13C" gives "13", "13S" stays whole, and an exchange with another ending gives no code.
  if (ListEndsWith(code, "HS")) {
    code.resize(code.size() - 2);
    mark = "HS";
  } else if (ListLast(code) == 'C') {
    code.pop_back();
  } else if (ListLast(code) != 'S') {
    code.clear();
  }
  // An empty code names no school district (a "*" line would match it).
  if (code.empty()) return;
  std::string key = code;
  if (Lookup(ctx, "都府県支庁.md", key, name) != 1) name.clear();
}

void LookupAllKanagawaMulti(ScoringContext& ctx, int contest, std::string_view exchange, std::string& name,
                            std::string& code) {
  code = std::string(exchange);
  // One trailing letter is dropped before the lookup; the signed comparison leaves bytes above 127
  // in place.
  if (!code.empty() && static_cast<signed char>(code.back()) >= 'A') code.pop_back();
  std::string key = code;
  if (Lookup(ctx, "kanagawa.md", key, name) != 1 ||
      (contest == kContestAllKanagawaOutside && code.size() <= 3)) {
    name.clear();
    code.clear();
  }
}

void LookupKcwaMulti(ScoringContext& ctx, std::string_view exchange, std::string& name, std::string& code) {
  // Only the first two characters form the code; a shorter exchange is taken whole. An unlisted
  // code is kept with an empty name.
  code = std::string(exchange.substr(0, 2));
  if (Lookup(ctx, "kcwa.md", code, name) != 1) name.clear();
}

void LookupKansaiVhfMulti(ScoringContext& ctx, std::string_view exchange, std::string& name, std::string& code,
                          std::string_view sent) {
  name.clear();
  code.clear();
  // A QSO counts for the multiplier only when at least one side sent more than three characters.
  if (exchange.size() <= 3 && sent.size() <= 3) return;
  std::string key(exchange);
  if (Lookup(ctx, "関西VHF.md", key, name) == 1) {
    code = std::string(exchange);
  } else {
    name.clear();
  }
}

int LookupJa0VhfName(ScoringContext& ctx, int contest, std::string& code, std::string& name) {
  std::string key = code;
  if (Lookup(ctx, "ja0vhf.md", key, name) != 1) {
    name.clear();
    return 0;
  }
  // The return value says that the code is listed, not that it counts: a short code in the outside
  // contest is emptied together with its name, yet 1 is returned.
  if (contest == kContestJa0VhfOutside && code.size() <= 3) {
    code.clear();
    name.clear();
  }
  return 1;
}

void LookupTokyoName(ScoringContext& ctx, std::string_view code, std::string& name) {
  std::string key(code);
  if (Lookup(ctx, "tokyo.md", key, name) != 1) name.clear();
}

void LookupJccName(ScoringContext& ctx, int contest, std::string_view code, std::string& name) {
  name.clear();
  // The list's name comes from the exchange: only two digits may name it.
  if (code.size() < 2 || !IsAsciiDigit(code[0]) || !IsAsciiDigit(code[1])) return;
  // The first two digits name the file, so "1301" is looked up in 13jccg.md.
  const std::string file = contest == kContestOitaUntil2010 && ListStartsWith(code, "44")
                               ? "oita.md"
                               : std::string(code.substr(0, 2)) + "jccg.md";
  std::string key(code);
  if (Lookup(ctx, file, key, name) != 1) name.clear();
}

// Returns 1 when listed, 0 when not and -1 when the list is missing, so callers should compare
// with 1 and not test for non-zero. Example: "4801" gives area 48 and returns 0 without opening a
// file.
int IsListedCityNumber(ScoringContext& ctx, int contest, std::string_view code) {
  if (code.size() < 2 || !IsAsciiDigit(code[0]) || !IsAsciiDigit(code[1])) return 0;
  const int area = (code[0] - '0') * 10 + (code[1] - '0');
  if (area < 1 || area > 47) return 0;  // no list holds a number outside the 47 prefectures
  const std::string file = contest == kContestOitaUntil2010 && ListStartsWith(code, "44")
                               ? "oita.md"
                               : std::string(code.substr(0, 2)) + "jccg.md";
  const ListRule& rule = RuleOf(file);
  std::string key(code);
  std::string name;
  int points = 0;
  // The row's reading options are used but not its missing-file report, so a plain check brings up
  // no message.
  return ctx.lists.LookupMultiList(file, rule.how, key, name, points, MissingListReport::Silent());
}

void GetPrefectureName(ScoringContext& ctx, int number, std::string& name) {
  name = ctx.lists.Kept("pref.md", RuleOf("pref.md").onMissing).Word(ctx.lists, number);
}

// Only forms the code; whether it is listed is left to the caller. "5ME" gives "05" and "12MEJ"
// gives "12", while a text with anything but digits before the ending leaves the code empty.
void ExtractMieCode(std::string_view exchange, std::string& code) {
  code.clear();
  std::string_view rest = exchange;
  if (ListEndsWith(rest, "ME")) {
    rest.remove_suffix(2);
  } else if (ListEndsWith(rest, "MEJ")) {
    rest.remove_suffix(3);
  }
  if (IsAllDigits(rest) != 1) return;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", LeadingNumber(rest).value_or(0));
  code = buf;
}

}  // namespace qbx

/*
 * Works out QSO points and multiplier keys for a group of contests, mostly from the first or last
 * letters, the length or the digits of the exchange, and sometimes from the call or a station list
 * read through ctx.lists. Results go out through the reference parameters, and no function keeps
 * state between calls. Where a scoring or key function returns int, 1 means the QSO was accepted
 * and 0 that its text did not fit. Several functions strip the report with NoReport first, while
 * the others judge the exchange exactly as it is passed in.
 */
#include "scoring/evaluators/DomesticClassRules.h"

#include <cstdio>

#include "contest/BaseCall.h"
#include "app/ContestIds.h"
#include "contest/ExchangeText.h"
#include "contest/LeadingNumber.h"
#include "contest/TextChecks.h"
#include "dupe/EntityCallMatch.h"
#include "platform/Clock.h"
#include "scoring/ListFileReaders.h"
#include "scoring/MultiListFiles.h"
#include "scoring/ScoringHelpers.h"

namespace qbx {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
// An empty text gives NUL, which matches no letter or digit, so callers can test the result
// without checking for empty first.
char Last(std::string_view s) { return s.empty() ? '\0' : s.back(); }
char First(std::string_view s) { return s.empty() ? '\0' : s.front(); }
bool EndsWith(std::string_view s, std::string_view tail) {
  // The length test comes first because the subtraction would wrap around for a text shorter than
  // the tail.
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}
bool StartsWith(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }

std::string NoReport(std::string_view exchange, ModeCode mode) {
  std::string e(exchange);
  StripReportFromExchange(e, mode);
  return e;
}

std::string_view UpToBlank(std::string_view call) { return call.substr(0, call.find(' ')); }

// The call's last character before its last '/' (its last character without a '/').
char LastLetterBeforeSlash(std::string_view call) {
  const std::size_t slash = call.rfind('/');
  return Last(slash == std::string_view::npos ? call : call.substr(0, slash));
}

std::string TwoDigits(std::string_view digits) {
  // A single digit gets a leading zero, so 7 and 07 give the same key; a text without a number
  // gives 00.
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", LeadingNumber(digits).value_or(0));
  return buf;
}

bool IsDigits(std::string_view s, std::size_t n) { return s.size() == n && IsAllDigits(s) == 1; }

}  // namespace

void ScoreQsoUecVus(ModeCode mode, BandCode band, int& points) {
  // The comparisons rely on the band codes rising with frequency. On CW the three steps become 2,
  // 20 and 30 points.
  points = band < kBand2400 ? 1 : band <= kBand5600 ? 10 : 15;
  if (mode == kModeCW) points *= 2;
}

void ScoreQsoHabikino(std::string_view exchange, int& points, ModeCode mode, std::string_view call) {
  // This one station is worth 30 whatever it sent, portable or not, because its base call is
  // compared.
  if (GetBaseCall(call) == "QQ3QQC") {
    points = 30;
    return;
  }
  const std::string e = NoReport(exchange, mode);
  if (e.empty()) {
    points = 1;
  } else if (Last(e) == 'M') {
    // The order of the tests decides the points: 2526M earns 20 here, not 10, and 2526 has to be
    // tried before the shorter 25, which would give it only 2.
    points = 20;
  } else if (StartsWith(e, "2526") || Last(e) == 'Y') {
    points = 10;
  } else if (StartsWith(e, "25")) {
    points = 2;
  } else {
    points = 1;
  }
}

void ScoreQsoHamlandSummer(int contest, std::string_view exchange, int& points, std::string& key,
                           std::string_view call) {
  points = 0;
  key.clear();
  const char last = Last(exchange);
  // Each contest accepts its own length of exchange; any other length leaves the points at 0 and
  // the key empty.
  if (contest == kContestHamlandSummer2005 && exchange.size() == 1) {
    points = last == 'H' || last == 'J' ? 2 : last == 'R' ? 1 : 0;
  } else if (contest == kContestHamlandSummer2006 && exchange.size() > 3) {
    points = last == 'H' || last == 'L' || last == 'M' ? 1 : last == 'P' ? 2 : 0;
  } else if (contest == kContestHamlandSummer && exchange.size() > 1) {
    points = last == 'M' ? 2 : 1;
  } else {
    return;
  }
  // The key is set even when the letter earned no points.
  key = std::string(call);
}

void ScoreQsoJlrsHina(std::string_view exchange, ModeCode mode, int& points) {
  const std::string e = NoReport(exchange, mode);
  points = e.empty() ? 1 : e == "YL" ? 10 : 0;
}

void JlrsClassLetters(std::string_view exchange, std::string_view sent, char& ownClass, char& hisClass) {
  const char own = Last(sent), his = Last(exchange);
  ownClass = own == 'Y' || own == 'M' ? own : '\0';
  hisClass = his == 'Y' || his == 'M' ? his : '\0';
}

void ScoreQsoJlrsParty(int contest, std::string_view exchange, ModeCode mode, int& points, std::string_view sent) {
  if (contest == kContestJlrsPartyOmUntil2023 || contest == kContestJlrsPartyYlUntil2023) {
    // A text without a number counts as 0, which gives no points in the OM contest and 1 in the YL
    // contest.
    const long long n = LeadingNumber(NoReport(exchange, mode)).value_or(0);
    if (contest == kContestJlrsPartyOmUntil2023) {
      // The limits themselves belong to the lower step: 2000 gives 0, 2001 and 5000 give 1, 5001
      // gives 5.
      points = n > 5000 ? 5 : n > 2000 ? 1 : 0;
    } else {
      points = n <= 2000 ? 1 : 5;
    }
    return;
  }
  char own = '\0', his = '\0';
  JlrsClassLetters(exchange, sent, own, his);
  // With an own class letter, either letter from the other station earns 5 and none earns 1.
  // Without one, M earns 5, Y earns 1 and anything else 0.
  if (own != '\0') {
    points = his != '\0' ? 5 : 1;
  } else {
    points = his == 'M' ? 5 : his == 'Y' ? 1 : 0;
  }
}

void ScoreQsoKanham(ScoringContext& ctx, int contest, std::string_view exchange, ModeCode mode, int& points,
                    std::string_view call) {
  const std::string e = NoReport(exchange, mode);
  const char last = Last(e);
  points = 0;
  if (e.size() < 2) {
    // With at most one character after the report, only a non-JA station in the current contest
    // scores here; otherwise the points stay 0.
    if (contest == kContestKanham && IsJaCall(call, 1) != 1) points = last == 'Y' ? 5 : 1;
  } else {
    bool top = false;
    // The letters that earn 5 points differ between the contests. An exchange ending in a digit
    // earns 1 and one ending in any other letter 0.
    switch (contest) {
      case kContestKanhamUntil2013: top = last == 'H' || last == 'Y' || last == 'O'; break;
      case kContestKanham2014To2018: top = last == 'S' || last == 'W' || last == 'Y'; break;
      case kContestKanham: top = last == 'Y' || last == 'N'; break;
      default: break;
    }
    points = top ? 5 : IsDigit(last) ? 1 : 0;
  }
  // Comes last so that a listed special station gets 5 points even when its exchange earned none.
  if (contest == kContestKanhamUntil2013 || contest == kContestKanham2014To2018) {
    // The list is asked for the call without anything after a blank and without its last slash
    // part: QQ3ABC/3 is looked up as QQ3ABC.
    std::string_view home = UpToBlank(call);
    const std::size_t slash = home.rfind('/');
    if (slash != std::string_view::npos) home = home.substr(0, slash);
    if (!home.empty() && ctx.lists.IsKanhamSpecialStation(home) == 1) points = 5;
  }
}

void ScoreQsoAllMie33(std::string_view exchange, int& points, std::string_view sent) {
  if (exchange.size() <= 1) {
    points = 1;
  } else if (EndsWith(exchange, "ME")) {
    points = 3;
  } else {
    // Whether the remaining exchanges count depends on the own sent exchange too.
    points = EndsInMieMark(exchange, sent) == 1 ? 1 : 0;
  }
}

void ScoreQsoOitaOld(int contest, std::string_view call, int& points) {
  points = 1;
  if (contest != kContestOitaUntil2010) return;
  // Starts at the third character, so a digit in the first two is not taken for the area digit.
  // The first digit followed by a letter ends the search: QQ6YAB has the suffix YAB and earns 2,
  // QQ6YA with its two letters stays at 1.
  for (std::size_t i = 2; i + 1 < call.size(); ++i) {
    // As a signed char, a byte above 0x7F is negative and so does not pass for a letter.
    if (!IsDigit(call[i]) || static_cast<signed char>(call[i + 1]) < 'A') continue;
    const std::string_view suffix = call.substr(i + 1);
    if (suffix.size() >= 3 && (suffix[0] == 'Y' || suffix[0] == 'Z')) points = 2;
    return;
  }
}

void ScoreQsoYearEnd(std::string_view /*exchange*/, ModeCode mode, int& points) {
  points = mode == kModeCW ? 1 : mode == kModeRTTY || mode == kModePSK ? 3 : 0;
}

void ScoreQsoQrp(int contest, std::string_view exchange, ModeCode mode, int& points) {
  const std::string e = NoReport(exchange, mode);
  points = 0;
  if (e.size() < 3) return;
  if (contest == kContestQrp) {
    points = 1;
  } else if (EndsWith(e, "PP")) {
    points = 5;
  } else if (Last(e) == 'P') {
    points = 2;
  } else if (Last(e) == 'Q') {
    points = 5;
  }
}

void ScoreQsoAllShiga(ScoringContext& ctx, std::string_view exchange, ModeCode mode, int& points,
                      std::string_view call) {
  int listed = 1;
  // A listed station takes its points from the file, and its exchange is not looked at.
  if (ctx.lists.ReadMdKeyNumber("滋賀SPstn.md", call, listed) == 1) {
    points = listed;
    return;
  }
  points = NoReport(exchange, mode).size() < 4 ? 1 : 5;
}

void ScoreQsoTokyo(ScoringContext& ctx, ModeCode mode, std::string_view exchange, std::string_view call,
                   int& points) {
  const std::size_t n = NoReport(exchange, mode).size();
  // Only the length after the report counts here: two characters give 1, three give 2, any other
  // length 0.
  points = n == 2 ? 1 : n == 3 ? 2 : 0;
  const auto guests = ctx.lists.ReadList("TokyoGuest.md", MissingListReport::Silent());
  if (!guests || call.empty()) return;
  for (const std::string& w : ListWords(*guests)) {
    // A guest station has to match a whole word of the list exactly; its 4 points replace those
    // from the length, even a 0.
    if (w == call) {
      points = 4;
      return;
    }
  }
}

void ScoreQsoXpo(ScoringContext& ctx, std::string_view call, int& points) {
  // Set before the lookup, whose result is ignored, so that 1 stands when nothing is written to
  // points.
  points = 1;
  ctx.lists.ReadMdKeyNumber("XPOstn.md", call, points);
}

void ScoreQsoJag(ScoringContext& ctx, int contest, std::string_view exchange, ModeCode mode, int& points,
                 std::string_view call) {
  int listed = 1;
  if (ctx.lists.ReadMdKeyNumber("JAG.md", call, listed) == 1) {
    points = listed;
    return;
  }
  const std::string e = NoReport(exchange, mode);
  // The same text can score differently by contest: X12M earns 2, 1, 2 and 1 in the order of the
  // cases. In the last one the X in front is tested before the M at the end.
  switch (contest) {
    case kContestJagUntil2020: points = e.empty() ? 1 : 2; break;
    case kContestJag2021To2022: points = First(e) == 'X' ? 1 : 2; break;
    case kContestJag: points = e.empty() ? 0 : Last(e) == 'M' ? 2 : 1; break;
    default:  // 239
      points = e.empty() ? 0 : First(e) == 'X' ? 1 : Last(e) == 'M' ? 2 : 0;
      break;
  }
}

int ScoreQsoJagDigital(int contest, std::string& key, int& points, std::string_view call, std::string& prefix,
                       BandCode /*band*/, std::string_view exchange) {
  points = 1;
  key.clear();
  // The prefix is filled in before the exchange is judged, so the caller has it even when 0 is
  // returned.
  GetCallPrefix(call, prefix, 0);
  if (contest == kContestJagDigital || exchange.empty()) return 1;
  // An empty exchange was accepted above with an empty key; one that is present must be a
  // four-character grid locator.
  if (IsGridLocator4(exchange) != 1) return 0;
  key = std::string(exchange);
  return 1;
}

void ScoreQsoIwateSnowFestival(std::string_view exchange, std::string_view sent, int& points, ModeCode mode) {
  const std::string e = NoReport(exchange, mode);
  const std::string s = NoReport(sent, mode);
  // Nothing after the report: no exchange was received.
  if (exchange.size() < ExchangeReportLength(mode) + 1) {
    points = 0;
    return;
  }
  const bool hisIwate = StartsWith(e, "03"), ownIwate = StartsWith(s, "03");
  // Two points need exactly one side in Iwate: 03 with 12 gives 2, while 03 with 03 and 12 with 13
  // both give 1.
  points = hisIwate != ownIwate ? 2 : 1;
}

void IwateSnowFestivalMulti(std::string_view call, std::int64_t qsoTime, std::string& dayKey, std::string& special,
                            std::string_view exchange, std::string_view sent, int& points, ModeCode mode) {
  ScoreQsoIwateSnowFestival(exchange, sent, points, mode);
  const TimeFields local = LocalFields(qsoTime);
  dayKey = std::to_string(local.month) + "/" + std::to_string(local.day);
  // The slash in the second test keeps a longer call such as QQ7QDA from matching.
  special = call == "QQ7QD" || StartsWith(call, "QQ7QD/") ? "QQ7QD" : "";
}

int ScoreQsoAllJa0Hf(int contest, std::string_view /*exchange*/, std::string& key, std::string_view call,
                     int& points) {
  key.clear();
  points = 0;
  // Guards the reads of the second and third characters below.
  if (call.size() < 4) return 0;
  const bool area0 = call[2] == '0' || EndsWith(call, "/0");
  if (contest == kContestAllJa0HfOutside) {
    if (area0) {
      points = 3;
      // The key is the call's second character and its last one before the slash: QQ0ABC/1 gives
      // QC.
      key = {call[1], LastLetterBeforeSlash(call)};
    } else {
      // A station outside area 0 still counts as a QSO, but brings no multiplier.
      points = 1;
    }
    return 1;
  }
  std::size_t i = 3;
  while (i < call.size() && IsDigit(call[i])) ++i;
  // Three characters and any digits right after them: QQ0ABC gives QQ0, QQ10AB gives QQ10.
  key = std::string(call.substr(0, i));
  points = area0 ? 3 : 1;
  return 1;
}

int NaraVuhfMulti(std::string_view exchange, std::string& key, std::string& letter, std::string_view call) {
  std::string_view e = exchange;
  // A closing N does not make a separate multiplier: 24N and 24 both give the key 24.
  if (Last(e) == 'N') e.remove_suffix(1);
  key.clear();
  letter.clear();
  if (!IsDigits(e, 2)) return 0;
  key = std::string(e);
  const char c = LastLetterBeforeSlash(call);
  if (c != '\0') letter = std::string(1, c);
  return 1;
}

int LastLetterOfCall(std::string_view /*ignored*/, std::string& key, std::string_view call) {
  key.clear();
  // Cuts at the blank before looking for the slash, so text after the call cannot supply the
  // letter.
  const char c = LastLetterBeforeSlash(UpToBlank(call));
  if (!IsUpper(c)) return 0;
  key = std::string(1, c);
  return 1;
}

void ExtractNumberCode(int contest, std::string_view exchange, std::string& key) {
  key = IsDigits(exchange, contest == kContestTelecomQsoParty ? 7 : 2) ? std::string(exchange)
                                                                       : std::string();
}

void ExtractCwKingCode(std::string_view exchange, std::string& key) {
  key.clear();
  std::string_view rest = exchange;
  // A closing S is dropped at any length, an X only from a text of three characters: 7S gives 07
  // and 12X gives 12, but 1X keeps its X and yields no key.
  if (Last(rest) == 'S' || (Last(rest) == 'X' && rest.size() == 3)) rest.remove_suffix(1);
  if (IsAllDigits(rest) == 1) key = TwoDigits(rest);
}

void ExtractFirstLetter(std::string_view exchange, std::string& key) {
  key = IsUpper(First(exchange)) ? std::string(1, exchange[0]) : std::string();
}

void SecondWordOfText(std::string_view text, std::string& key) {
  const std::vector<std::string> words = ListWords(text);
  key = words.size() >= 2 ? words[1] : std::string();
}

void ExtractUpToThreeDigits(std::string_view exchange, std::string& key) {
  key = exchange.size() <= 3 && IsAllDigits(exchange) == 1 ? std::string(exchange) : std::string();
}

int ExtractFirstThree(std::string_view exchange, std::string& key) {
  if (exchange.size() < 3) {
    key.clear();
    return 0;
  }
  // The first three characters are taken as they are, with no test for digits.
  key = std::string(exchange.substr(0, 3));
  return 1;
}

void ExtractFourDigits(std::string_view exchange, std::string& key) {
  key = IsDigits(exchange, 4) ? std::string(exchange) : std::string();
}

void GetCallPrefix(std::string_view call, std::string& prefix, int jd1) {
  const std::string_view c = UpToBlank(call);
  // Splits at the first slash, so any later slash stays in the second part.
  const std::size_t slash = c.find('/');
  if (slash == 0) {
    prefix.clear();  // no home part to take a prefix from
  } else if (slash == std::string_view::npos) {
    prefix = WpxPrefixOfCall(c);
  } else {
    const std::string_view a = c.substr(0, slash), b = c.substr(slash + 1);
    // QRP and M are operating marks, not places, and must be handled before the general rules;
    // otherwise QRP/QQ1ABC would end up with the prefix QRP0.
    if (a == "QRP") {
      prefix = WpxPrefixOfCall(b);
    } else if (b == "QRP") {
      prefix = WpxPrefixOfCall(a);
    } else if (a == "M") {
      prefix = WpxPrefixOfCall(b);
    } else if (b == "M" || (b.size() == 1 && IsDigit(b[0]))) {
      prefix = WpxPrefixOfCall(a);
    } else if (IsDigit(Last(a))) {
      prefix = std::string(a);
    } else if (!IsDigit(Last(b))) {
      // A first part without any digit gets a 0 added: PA/QQ1ABC gives PA0.
      prefix = a.find_first_of("0123456789") != std::string_view::npos ? WpxPrefixOfCall(a) : std::string(a) + "0";
    } else {
      prefix = WpxPrefixOfCall(a);
    }
  }
  // Without the jd1 option the general prefix stands; with it, a JD1 ending below replaces
  // whatever was worked out above, so QQ1ABC/JD1 gives JD1.
  if (jd1 == 0) return;
  if (prefix == "JD1" && EndsWith(c, "(OC)")) prefix = "JD1(OC)";
  if (c.size() > 7 && EndsWith(c, "/JD1(OC)")) prefix = "JD1(OC)";
  if (c.size() > 3 && EndsWith(c, "/JD1")) prefix = "JD1";
}

int CallPrefixWithJd1(std::string& prefix, std::string_view call) {
  GetCallPrefix(call, prefix, 1);
  // Returns 1 even when the prefix came out empty, as it does for a call beginning with a slash.
  return 1;
}

}  // namespace qbx

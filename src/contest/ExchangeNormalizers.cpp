/*
 * Rewrites received exchanges in place, with one table deciding which rewrite a contest gets.
 * NormalizeReceivedExchange looks up the row and calls its function; a contest without a row keeps
 * its text. Apart from the NAQP form, each rewrite keeps the report, finds the digits or code
 * behind it and rebuilds the text from those parts. The length check at the start of these
 * functions must come first, because the substr calls after it rely on the report being present.
 */
#include "contest/ExchangeNormalizers.h"

#include <array>

#include "app/ContestIds.h"
#include "contest/ExchangeText.h"
#include "contest/StateTables.h"
#include "platform/AsciiChars.h"

namespace qbx {
namespace {

// Returns the index of the first non-digit, or from itself when no digit stands there, so an empty
// run is a normal result.
std::size_t DigitsEnd(std::string_view text, std::size_t from) {
  while (from < text.size() && IsAsciiDigit(text[from])) ++from;
  return from;
}

// "%02d" of a run of digits (empty run: 0), without any overflow.
std::string TwoDigits(std::string_view digits) {
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  if (digits.empty()) return "00";
  if (digits.size() == 1) return "0" + std::string(digits);
  // Longer numbers are not cut: "0123" gives "123", while "005" gives "05".
  return std::string(digits);
}

// The whole tail must be an alias, not just its beginning. The row found by the lookup is used as
// an index into the table, so the two arguments must belong together.
void ReplaceAlias(std::string& text, std::size_t from, int (*lookup)(std::string_view, int&),
                  std::span<const char* const> table) {
  int row = 0;
  if (lookup(std::string_view(text).substr(from), row) == 1) {
    text.replace(from, std::string::npos, table[row]);
  }
}

// Gives the NAQP rewrite the signature the table needs; that exchange is split into words, so the
// mode plays no part.
void NaqpNormalizer(std::string& text, ModeCode) { NormalizeNaqpExchange(text); }

constexpr std::array<int, 13> kPadAreaContests = {
    kContestAllJa,           kContest6mAndDown,        kContestXpoKinen,
    kContestLocal,           kContestFieldDay,         kContestNenmatsu,
    kContestQrpSprint,       kContestKanhamUntil2013,  kContestAllShigaInside,
    kContestAllShigaOutside, kContestKanham2014To2018, kContestQrp,
    kContestKanham};
constexpr std::array<int, 3> kZoneContests = {kContestCqWwDx, kContestJapanIntlDx,
                                              kContestWwsaGacw};
constexpr std::array<int, 1> kWveContests = {kContestArrlIntlDx};
constexpr std::array<int, 3> kNaContests = {kContestArrl10m, kContestCqWw160m,
                                            kContestArrlRttyRoundup};
constexpr std::array<int, 1> kZoneStateContests = {kContestCqWwRttyDx};
constexpr std::array<int, 1> kNaqpContests = {kContestNaQsoParty};

// The rows hold spans onto the arrays above, so those must stay static. FindExchangeNormalizer
// takes the first row that lists a contest; a second entry elsewhere would have no effect.
const std::array<ExchangeNormalizerRow, 6> kTable = {{
    {"PadAreaNumber", PadAreaNumber, kPadAreaContests},
    {"NormalizeZoneNumber", NormalizeZoneNumber, kZoneContests},
    {"NormalizeStateAliasWve", NormalizeStateAliasWve, kWveContests},
    {"NormalizeStateAliasNa", NormalizeStateAliasNa, kNaContests},
    {"NormalizeZoneAndState", NormalizeZoneAndState, kZoneStateContests},
    {"NormalizeNaqpExchange", NaqpNormalizer, kNaqpContests},
}};

}  // namespace

void PadAreaNumber(std::string& text, ModeCode mode) {
  const std::size_t n = ExchangeReportLength(mode);
  if (text.size() < n) return;
  const std::size_t end = DigitsEnd(text, n);
  std::string_view digits = std::string_view(text).substr(n, end - n);
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  // Leading zeros are already gone, so "599007H" becomes "59907H", while "5990" and "59912H" stay
  // as typed.
  if (digits.size() != 1 || digits[0] == '0') return;  // value outside 1-9
  // The digits are a view into the text, so the new string has to be complete before it is
  // assigned.
  text = text.substr(0, n) + "0" + std::string(digits) + text.substr(end);
}

void NormalizeZoneNumber(std::string& text, ModeCode mode) {
  const std::size_t n = ExchangeReportLength(mode);
  if (text.size() < n) return;
  // Blanks between report and zone are skipped and not kept: "599 3" becomes "59903".
  std::size_t start = n;
  while (start < text.size() && text[start] == ' ') ++start;
  const std::size_t end = DigitsEnd(text, start);
  text = text.substr(0, n) + TwoDigits(std::string_view(text).substr(start, end - start));
}

void NormalizeStateAliasWve(std::string& text, ModeCode mode) {
  const std::size_t n = ExchangeReportLength(mode);
  if (text.size() < n) return;
  ReplaceAlias(text, n, LookupWveStateAlias, WveStateTable());
}

void NormalizeStateAliasNa(std::string& text, ModeCode mode) {
  const std::size_t n = ExchangeReportLength(mode);
  if (text.size() < n) return;
  ReplaceAlias(text, n, LookupNaStateAlias, NaStateTable());
}

void NormalizeZoneAndState(std::string& text, ModeCode mode) {
  const std::size_t n = ExchangeReportLength(mode);
  if (text.size() < n) return;
  const std::size_t end = DigitsEnd(text, n);
  std::string out = text.substr(0, n) + TwoDigits(std::string_view(text).substr(n, end - n));
  // The state must follow the zone directly; a blank there is below 'A', so "5995 CA" ends as
  // "59905". Bytes from 0x80 up are negative in this comparison and are dropped as well.
  if (end < text.size() && SignedByte(text[end]) >= 'A') {
    // Measured in the new text because padding can move the state: in "5995CA" it starts at 4, in
    // "59905CA" at 5.
    const std::size_t stateAt = out.size();
    out += text.substr(end);
    ReplaceAlias(out, stateAt, LookupWveStateAlias, WveStateTable());
  }
  text = out;
}

void NormalizeNaqpExchange(std::string& text) {
  std::string name, location;
  SplitExchangeWords(text, name, location);
  int row = 0;
  if (LookupNaqpStateAlias(location, row) == 1) location = NaqpStateTable()[row];
  // Rebuilding from two words also replaces a dot by a blank and drops further words: "JOE.CA X"
  // becomes "JOE CA".
  text = name + " " + location;
}

std::span<const ExchangeNormalizerRow> ExchangeNormalizerTable() { return kTable; }

const ExchangeNormalizerRow* FindExchangeNormalizer(int contestNo) {
  for (const auto& row : kTable) {
    for (int c : row.contests) {
      if (c == contestNo) return &row;
    }
  }
  return nullptr;
}

void NormalizeReceivedExchange(int contestNo, std::string& text, ModeCode mode, bool japaneseCall,
                               bool loggedDupe) {
  const ExchangeNormalizerRow* row = FindExchangeNormalizer(contestNo);
  if (row == nullptr) return;
  // Only this contest looks at the call; the others in the same row are padded for every station.
  if (contestNo == kContestKanham && !japaneseCall && !loggedDupe) return;
  row->normalize(text, mode);
}

}  // namespace qbx

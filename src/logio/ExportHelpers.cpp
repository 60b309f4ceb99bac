/*
 * Picks numbers, reports and words out of short texts and reduces a log to one band and one mode
 * category. The functions share no state; the last QTC line, which must survive between calls,
 * belongs to the caller. The frequency and speed readers rest on the same backward search for a
 * unit. The two log categories fold a per-QSO category over the log, skip QSOs whose dupe flag is
 * 1 and stop once the result can no longer change.
 */
#include "logio/ExportHelpers.h"

#include <charconv>

#include "platform/Cp932.h"

namespace qbx {

namespace {

bool IsDigitOrDot(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// The run of digits and '.' directly before the rightmost occurrence of the unit whose last
// character stands at position 4 or later; empty when there is none.
std::string_view NumberBeforeUnit(std::string_view text, std::string_view unit) {
  // Keeps the unsigned start arithmetic below from wrapping. For a three-byte unit the lowest
  // start is 2, so "14MHz" gives "14".
  if (text.size() < 5) return {};
  // Rightmost start at which the unit fits, with its last byte at position 4 or later.
  for (std::size_t start = text.size() - unit.size() + 1; start-- > 4 - (unit.size() - 1);) {
    if (text.substr(start, unit.size()) != unit) continue;
    std::size_t begin = start;
    while (begin > 0 && IsDigitOrDot(text[begin - 1])) --begin;
    // Only the rightmost unit counts: with no number directly before it the result is empty, even
    // if an earlier unit has one.
    return text.substr(begin, start - begin);
  }
  return {};
}

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

}  // namespace

// Blanks do not end the report, so digit groups run together: "599 25M" gives "59925" and "M". The
// text must not view either output, as both are cleared first.
void SplitSignedReport(std::string_view text, std::string& report, std::string& rest) {
  report.clear();
  rest.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ') continue;
    if (c == '+' || c == '-' || (c >= '0' && c <= '9')) {
      report += c;
      continue;
    }
    rest = std::string(text.substr(i, 4));
    return;
  }
}

void InsertBlankBeforeLetters(std::string& text) {
  if (text.empty() || text.size() > 61) {
    text = " DX";
    return;
  }
  std::string out;
  out.reserve(text.size() * 2);
  bool inserted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (i + 1 >= text.size()) break;
    const signed char here = static_cast<signed char>(text[i]);
    const signed char next = static_cast<signed char>(text[i + 1]);
    // A signed byte from 'A' up is 0x41-0x7F.
    if (here <= '9' && next >= 'A') {
      out += ' ';
      inserted = true;
    }
  }
  if (!inserted) out += " DX";
  text = std::move(out);
}

int FreqFromRemark(std::string& out, std::string_view remarks) {
  out = std::string(NumberBeforeUnit(remarks, "MHz"));
  return static_cast<int>(out.size());
}

double SpeedFromRemark(std::string_view remarks) {
  const std::string_view number = NumberBeforeUnit(remarks, "bps");
  if (number.empty()) return 0.0;
  // When nothing can be read, as with a lone ".", from_chars leaves the value untouched and the
  // result stays 0.
  double value = 0.0;
  // A run such as "1.2.3" reads as far as it is a number ("1.2"), as the C reader does.
  std::from_chars(number.data(), number.data() + number.size(), value);
  return value;
}

int IsNewQtcLine(LastQtcLine& last, std::string_view line) {
  std::string_view words[11];
  std::size_t count = 0, i = 0;
  while (count < 11) {
    while (i < line.size() && IsWhite(line[i])) ++i;
    if (i >= line.size()) break;
    const std::size_t begin = i;
    while (i < line.size() && !IsWhite(line[i])) ++i;
    words[count++] = line.substr(begin, i - begin);
  }
  // Words the line lacks are empty views, so a line of fewer than nine words compares as three
  // empty fields and then empties the stored ones.
  const int isNew = words[8] == last.time && words[9] == last.call && words[10] == last.number ? 0 : 1;
  last.time = std::string(words[8].substr(0, 15));
  last.call = std::string(words[9].substr(0, 19));
  last.number = std::string(words[10].substr(0, 29));
  return isNew;
}

// The results have gaps: no band yields 7, 10 or 12, so they must not be used as consecutive
// numbers.
int LogBandCategoryOf(BandCode band) {
  switch (band) {
    case kBand1R9: return 1;
    case kBand3R5: return 2;
    case kBand7: return 3;
    case kBand14: return 4;
    case kBand21: return 5;
    case kBand28: return 6;
    case kBand50: return 8;
    case kBand144: return 9;
    case kBand430: return 11;
    case kBand1200: return 13;
    default: return 0;
  }
}

int GetLogBandCategory(const QsoList& log) {
  int result = -1;
  bool first = true;
  BandCode previous = 0;
  for (const CQsoData& q : log) {
    if (q.GetDupeFlag() == 1) continue;
    if (first) {
      result = LogBandCategoryOf(q.GetBand());
      first = false;
    } else if (q.GetBand() != previous) {
      // The first change of band settles the result: 7, 7, 14 MHz goes 3, 3, 0. A first band
      // without an entry gives 0 at once too.
      result = 0;
    }
    // No later QSO makes a 0 anything else.
    if (result == 0) return 0;
    previous = q.GetBand();
  }
  return result;
}

int ModeCategoryOf(ModeCode mode) {
  switch (mode) {
    case kModeCW: return 0;
    case kModeSSB: return 1;
    case kModeFM: return 2;
    case kModeRTTY: return 3;
    case kModePSK: case kModeGMSK: case kModeMFSK: case kModeQPSK: case kModeFSK: return 4;
    // The named modes above are matched first; this range takes the remaining ones from kModeJT65
    // up as digital, and anything else counts as mixed.
    default: return mode >= kModeJT65 && mode < kModeCount ? 4 : 5;
  }
}

int GetLogModeCategory(const QsoList& log) {
  int result = -1;
  for (const CQsoData& q : log) {
    if (q.GetDupeFlag() == 1) continue;
    const int category = ModeCategoryOf(q.GetMode());
    // -1 doubles as the mark for no counted QSO yet, which works because no category is negative.
    if (result == -1) result = category;
    else if (category != result) result = 5;
    // MIXED stays MIXED.
    if (result == 5) return 5;
  }
  return result;
}

int ExpandOperatorMacro(std::string_view templ, std::string_view name, std::string& out) {
  // Cleared before the template is read, so neither the template nor the name may view this
  // string.
  out.clear();
  if (templ.empty()) return 0;
  std::size_t found = std::string_view::npos;
  for (std::size_t i = 0; i < templ.size();) {
    if (templ.substr(i, 3) == "$op") {
      found = i;
      break;
    }
    // Stepping over whole double-byte characters keeps the scan on character boundaries; a lead
    // byte at the very end counts as one byte.
    i += IsSjisLeadByte(static_cast<unsigned char>(templ[i])) && i + 1 < templ.size() ? 2 : 1;
  }
  std::string whole;
  if (found != std::string_view::npos) {
    whole.append(templ.substr(0, found)).append(name).append(templ.substr(found + 3));
  } else {
    whole = std::string(templ);
  }
  // The cut comes after the replacement, so a long name can push out the template's tail.
  out = CutCp932(whole, 99);
  return found != std::string_view::npos ? 1 : 0;
}

}  // namespace qbx

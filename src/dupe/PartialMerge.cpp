/*
 * Turns logged contacts into partial-check entries and appends those that a list read from a text
 * file does not hold yet. For each contact the chosen option cuts the received exchange down to
 * the part worth recording; option 5 leaves that choice to a rule picked by contest number. A
 * remark is built from the contact when wanted, and a key of the entry's texts decides whether it
 * is new. The list stays in file order with the additions at its end, so it is not sorted by call
 * as FindCallInSortedList needs. No state is kept between calls.
 */
#include "dupe/PartialMerge.h"

#include <algorithm>
#include <unordered_set>

#include "contest/ContestCatalogue.h"
#include "contest/ExchangeSplitters.h"
#include "contest/ExchangeText.h"
#include "contest/TextChecks.h"
#include "platform/AsciiChars.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

// The rule a contest number selects; ExtractRecordedNumber carries each one out. A rule whose
// condition is not met records an empty exchange.
enum class Recorded { Plain, Stripped, Nothing, UnlessDigits, FirstTwo, DropLetterAfterDigit, AfterDigits, Grid,
                      SecondWord, Padded, Full };

bool In(std::initializer_list<int> set, int n) { return std::find(set.begin(), set.end(), n) != set.end(); }

// Zero and numbers above 254 count as Plain, and a number in none of the lists, such as 1, falls
// through to Stripped. The lists are tried from the top, so a number entered in two of them
// follows the upper one.
Recorded RecordedKind(int n) {
  if (n == 0 || n > 254 ||
      In({11, 14, 15, 16, 19, 21, 23, 24, 28, 29, 30, 32, 34, 38, 39, 44, 45, 46, 51, 52, 54, 59, 60, 65, 66,
          73, 76, 77, 82, 83, 85, 90, 92, 94, 95, 99, 100, 102, 103, 104, 107, 108, 112, 115, 117, 119, 125,
          126, 128, 158, 198, 201, 222, 224, 233, 239, 250},
         n)) {
    return Recorded::Plain;
  }
  if (In({8, 10, 26, 27, 36, 53, 58, 61, 62, 68, 70, 74, 84, 86, 87, 89, 97, 122, 127, 132, 136, 141, 143,
          150, 151, 154, 160, 164, 171, 172, 175, 179, 180, 193, 196, 199, 200, 204, 205, 206, 223, 235, 249,
          252, 253},
         n)) {
    return Recorded::Nothing;
  }
  if (In({9, 18, 40, 43, 47, 48, 55, 56, 69, 71, 75, 79, 80, 81, 88, 129, 133, 144, 146, 147, 155, 156, 161,
          166, 169, 176, 177, 178, 181, 182, 183, 189, 190, 197, 207, 208, 209, 214, 215, 230, 238},
         n)) {
    return Recorded::UnlessDigits;
  }
  if (n == 25) return Recorded::FirstTwo;
  if (n == 42) return Recorded::DropLetterAfterDigit;
  if (In({49, 67, 210}, n)) return Recorded::AfterDigits;
  if (In({63, 93, 165, 184, 187, 194, 212, 219, 225, 227, 232, 242, 243, 245, 247, 251}, n)) return Recorded::Grid;
  if (In({78, 168}, n)) return Recorded::SecondWord;
  if (n == 145) return Recorded::Padded;
  if (n == 162) return Recorded::Full;
  return Recorded::Stripped;
}

// The received exchange without its report; whole in a contest without a report.
std::string WithoutReport(std::string_view received, ModeCode mode, bool noReport) {
  std::string text(received);
  if (!noReport) StripReportFromExchange(text, mode);
  return text;
}

// The NUL between the parts keeps "AB" with "C" apart from "A" with "BC". Keys compared with each
// other must all be built with a remark or all without one.
std::string EntryKey(const std::string& call, const std::string& exchange, const std::string* remark) {
  std::string key = call + '\0' + exchange;
  if (remark) key += '\0' + *remark;
  return key;
}

}  // namespace

int IsPlainRecordedNumberContest(int contestNo) { return RecordedKind(contestNo) == Recorded::Plain ? 1 : 0; }

int ExtractRecordedNumber(int contestNo, std::string_view /*call*/, std::string_view received, ModeCode mode,
                          std::string& out) {
  // The cut comes before the report is stripped, so the report uses up part of the 29 bytes.
  const std::string full = CutCp932(received, kPartialExchangeMax);
  std::string stripped = full;
  StripReportFromExchange(stripped, mode);
  out.clear();
  switch (RecordedKind(contestNo)) {
    case Recorded::Plain:
      // The only difference from Stripped: a contest without a report keeps the text whole, as
      // stripping could take away part of the exchange itself.
      out = IsNoReportContest(contestNo) ? full : stripped;
      break;
    case Recorded::Stripped:
      out = stripped;
      break;
    case Recorded::Nothing:
      break;
    case Recorded::UnlessDigits:
      if (IsAllDigits(stripped) != 1) out = stripped;
      break;
    case Recorded::FirstTwo:
      out = stripped.substr(0, std::min<std::size_t>(2, stripped.size()));
      break;
    case Recorded::DropLetterAfterDigit:
      out = stripped;
      // "12M" becomes "12", while "M" and "12MM" stay as they are.
      if (out.size() >= 2 && out.back() >= 'A' && out.back() <= 'Z' && IsAsciiDigit(out[out.size() - 2])) out.pop_back();
      break;
    case Recorded::AfterDigits:
      // "12AB" gives "AB"; digits alone give nothing.
      if (IsAllDigits(stripped) != 1) {
        std::size_t i = 0;
        while (i < stripped.size() && IsAsciiDigit(stripped[i])) ++i;
        out = stripped.substr(i);
      }
      break;
    case Recorded::Grid:
      // Looks at the end of the unstripped text, so a report in front does not matter.
      if (full.size() >= 4 && IsGridLocator4(std::string_view(full).substr(full.size() - 4)) == 1) {
        out = full.substr(full.size() - 4);
      }
      break;
    case Recorded::SecondWord: {
      // "12 34 56" gives "34"; a single word or blanks alone give nothing. With no blank after the
      // second word the length passed to substr is huge and substr stops at the end of the text.
      std::size_t i = stripped.find_first_not_of(' ');
      i = i == std::string::npos ? stripped.size() : stripped.find(' ', i);
      if (i != std::string::npos) {
        i = stripped.find_first_not_of(' ', i);
        if (i != std::string::npos) out = stripped.substr(i, stripped.find(' ', i) - i);
      }
      break;
    }
    case Recorded::Padded: {
      std::string padded = stripped;
      PadExchangeNumbers(padded);
      // At most the last five bytes are kept, so "001AB23" would give "1AB23".
      if (IsAllDigits(padded) != 1) out = padded.size() > 5 ? padded.substr(padded.size() - 5) : padded;
      break;
    }
    case Recorded::Full:
      out = full;
      break;
  }
  out = CutCp932(out, kPartialExchangeMax);
  return static_cast<int>(out.size());
}

// A Plain contest starts with option 1 and the automatic choice disabled, the others with option
// 5.
PartialMergeOptions DefaultMergeOptions(int contestNo, std::string_view name) {
  PartialMergeOptions o;
  o.autoDisabled = IsPlainRecordedNumberContest(contestNo) == 1;
  o.option = o.autoDisabled ? 1 : 5;
  o.remark = true;
  o.contestName = CutCp932(name, 50);
  return o;
}

// For "123M" option 1 gives "123M", 2 gives "123", 3 gives "1" and 4 gives "M". Options 3 and 4
// leave nothing of a text of three bytes or fewer, and an unknown option records nothing.
std::string RecordedExchange(const CQsoData& qso, const PartialMergeOptions& options,
                             const PartialMergeContext& context) {
  std::string a = WithoutReport(qso.GetRcvd(), qso.GetMode(), context.noReport);
  while (!a.empty() && a.back() == ' ') a.pop_back();
  std::string out;
  switch (options.option) {
    case 1: out = a; break;
    case 2: out = a.empty() ? a : a.substr(0, a.size() - 1); break;
    case 3: out = a.size() < 3 ? std::string() : a.substr(0, a.size() - 3); break;
    case 4: out = a.size() < 3 ? std::string() : a.substr(3); break;
    // Gets the exchange with its report still on, because the rules strip it themselves.
    case 5: ExtractRecordedNumber(context.contestNo, qso.GetCall(), qso.GetRcvd(), qso.GetMode(), out); break;
    default: break;
  }
  return CutCp932(out, kPartialExchangeMax);
}

std::string GeneratedRemark(const CQsoData& qso, const PartialMergeOptions& options,
                            const PartialMergeContext& context) {
  if (!options.remark) return {};
  std::string band = qso.GetBandText(context.show18);
  // Drops the last two bytes of the band text; a shorter text becomes empty instead of wrapping
  // the size below zero.
  band.resize(band.size() >= 2 ? band.size() - 2 : 0);
  std::string a = WithoutReport(qso.GetRcvd(), qso.GetMode(), context.noReport);
  while (!a.empty() && a.back() == ' ') a.pop_back();
  // The contest name stands last, so it is the first to lose bytes when the remark passes 49.
  const std::string remark = band + ' ' + qso.GetModeText() + ' ' + qso.FormatLocalDate(2) + ' ' + a + ' ' +
                             options.contestName;
  return CutCp932(remark, kPartialRemarkMax);
}

// Unlike LoadText this neither sorts nor drops repeated entries, so the file's own order survives.
PartialEntries ReadPartialFileUnsorted(std::string_view text) {
  PartialEntries entries;
  std::size_t at = 0;
  while (at < text.size() && entries.size() < kPartialCapacity) {
    std::size_t end = text.find('\n', at);
    const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    PartialEntry entry;
    if (ParsePartialLine(line, entry)) entries.push_back(std::move(entry));
    at = next;
  }
  return entries;
}

// With remarks on, the remark is part of the key: a station with the same exchange is added again
// when its remark differs, for instance in the date. With remarks off, call and exchange alone
// decide.
std::size_t MergeLogIntoEntries(PartialEntries& entries, std::span<const CQsoData> log,
                                const PartialMergeOptions& options, const PartialMergeContext& context) {
  std::unordered_set<std::string> listed;
  for (const PartialEntry& e : entries) {
    listed.insert(EntryKey(e.call, e.exchange, options.remark ? &e.remark : nullptr));
  }
  std::size_t added = 0;
  for (const CQsoData& q : log) {
    if (entries.size() >= kPartialCapacity) break;
    PartialEntry e{q.GetCall(), RecordedExchange(q, options, context), GeneratedRemark(q, options, context)};
    // The insert also records the new key, so a repeat later in the log is skipped as well.
    if (!listed.insert(EntryKey(e.call, e.exchange, options.remark ? &e.remark : nullptr)).second) continue;
    entries.push_back(std::move(e));
    ++added;
  }
  return added;
}

}  // namespace qbx

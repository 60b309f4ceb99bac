/*
 * Finds rows for a typed call or exchange by comparing masks with the database and the log.
 * SearchPartial slides the typed text over five start positions by putting dots in front of it.
 * Each pass adds database entries, then logged QSOs, and the first pass may also add calls one
 * character off. ListPartialByExchange makes a single pass over the log. Both collect rows
 * unsorted and order them at the end, and nothing is kept between calls.
 */
#include "dupe/PartialSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_set>

#include "contest/ExchangeText.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

constexpr std::size_t kEntryRowLimit = 200;
constexpr std::size_t kSimilarRowLimit = 50;

// A null flag means the search cannot be aborted. Relaxed order is enough because the flag guards
// no other data.
bool Aborted(const std::atomic<bool>* abort) {
  return abort && abort->load(std::memory_order_relaxed);
}

std::string DateTimeText(const CQsoData& q, bool utc) {
  return utc ? q.FormatUtcDate(0) + " " + q.FormatUtcHhmm()
             : q.FormatLocalDate(0) + " " + q.FormatLocalHhmm();
}

// The received exchange without its report (whole in a contest without a report).
std::string NumberWithoutReport(const CQsoData& q, bool strip) {
  std::string number = q.GetRcvd();
  if (strip) StripReportFromExchange(number, q.GetMode());
  return number;
}

PartialRow LogRow(const CQsoData& q, std::string mark, bool strip, const PartialSearchSettings& s) {
  return {std::move(mark), q.GetCall(), NumberWithoutReport(q, strip), q.GetBandText(s.show18),
          q.GetModeText(), DateTimeText(q, s.dupeUtc), {}};
}

// Column 3 as a number of MHz, cut to a whole number; 10,000,000 when empty.
long long FreqValue(const std::string& text) {
  if (text.empty()) return 10000000;
  // strtod stops at the unit: "7MHz" gives 7, and "10GHz" gives 10, then 10000.
  double value = std::strtod(text.c_str(), nullptr);
  if (text.ends_with("GHz")) value *= 1000;
  return static_cast<long long>(value);
}

// A blank sorts before '+', so database and logged rows (" ", " *", " +") come before the similar
// ones, and the " #" overflow row comes before them all.
std::string SortKey(const PartialRow& row) { return (row.mark.empty() ? std::string(" ") : row.mark) + row.call; }

}  // namespace

// Once the text has run out, t stays at its end, so dots still pass but a literal fails: JA1
// matches the mask "JA1.." but not "JA1.B".
int MatchCallMask(std::string_view text, std::string_view mask) {
  std::size_t t = 0;
  for (const char m : mask) {
    const bool ended = t >= text.size();
    if (m == ' ') {
      if (ended) return 1;
      ++t;
    } else if (m == '.') {
      if (!ended) ++t;
    } else {
      if (ended || text[t] != m) return -1;
      ++t;
    }
  }
  return 1;
}

int MatchCallMaskPortable(std::string_view text, std::string_view mask) {
  std::string copy(text);
  const std::size_t tn = text.size(), mn = mask.size();
  if (tn >= 4 && mn >= 4) {
    // The length test above keeps these indexes from the end in range. For JA1ABC and the mask
    // JA1ABC/3 the copy becomes JA1ABC/3. The rest of the mask must still line up, so JA1AB/3 does
    // not match.
    if (text[tn - 2] == '/') {
      // a portable text stays as it is
    } else if (mask[mn - 1] == '/' || mask[mn - 2] == '/') {
      copy += '/';
      copy += mask[mn - 1];
    } else if (mask[mn - 3] == '/') {
      copy += '/';
      copy += mask.substr(mn - 2);
    } else if (mask[mn - 4] == '/') {
      copy += '/';
      copy += mask.substr(mn - 3);
    }
  } else if (tn >= 2 && tn <= 3 && mn >= 2 && mn <= 3 && text[tn - 2] != '/') {
    copy += '/';
    copy += mask[mn - 2] == '/' ? mask[mn - 1] : '.';
  }
  return MatchCallMask(copy, mask);
}

int WorkedStatus(std::string_view call, std::span<const CQsoData> log, BandCode currentBand) {
  int status = 0;
  for (const CQsoData& q : log) {
    if (MatchCallMask(q.GetCall(), call) != 1) continue;
    if (q.GetBand() == currentBand) return 1;
    // Only remembered, since a later QSO may be on the current band.
    status = 2;
  }
  return status;
}

bool PartialRowLess(const PartialRow& a, const PartialRow& b) {
  const int c = SortKey(a).compare(SortKey(b));
  if (c != 0) return c < 0;
  return FreqValue(a.freq) < FreqValue(b.freq);
}

// Stable, so rows with equal mark, call and band keep the order they were added in.
void SortPartialRows(std::vector<PartialRow>& rows) { std::stable_sort(rows.begin(), rows.end(), PartialRowLess); }

PartialSearchResult SearchPartial(std::string_view typed, const PartialEntries& database,
                                  std::span<const CQsoData> log, const PartialSearchSettings& settings,
                                  const std::atomic<bool>* abort) {
  PartialSearchResult result;
  const std::string text = CutCp932(typed, kPartialCallMax);
  if (text.size() < 2) return result;
  // For a two-character text the exchange is shown with its report.
  const bool strip = !settings.noReport && text.size() > 2;
  std::vector<PartialRow>& rows = result.rows;
  std::unordered_set<std::string> listedCalls;  // column 1 of the rows so far
  auto add = [&](PartialRow row) {
    listedCalls.insert(row.call);
    rows.push_back(std::move(row));
  };
  bool overflow = false;
  std::size_t entryRows = 0;
  for (int pass = 0; pass < 5 && !overflow; ++pass) {
    if (Aborted(abort)) break;
    // Typed 1AB becomes "..1AB" in pass 2 and finds JA1ABC. The cut shortens long texts: 19
    // characters lose their last one from pass 2 on.
    const std::string mask = CutCp932(std::string(static_cast<std::size_t>(pass), '.') + text, 20);
    if (!settings.qsoOnly) {
      std::size_t seen = 0;
      for (const PartialEntry& e : database) {
        // An empty call ends the list. The flag is polled once in 4096 entries to keep the loop
        // cheap.
        if (e.call.empty() || (++seen % 4096 == 0 && Aborted(abort))) break;
        const int match = settings.fixStnDisp ? MatchCallMaskPortable(e.call, mask) : MatchCallMask(e.call, mask);
        if (match != 1) continue;
        add({"", e.call, e.exchange, "", "", "", e.remark});
        // Tested before the limit check, so the last row added counts too; entries beyond the
        // limit are not looked at.
        if (settings.enableFindPartial && e.call == text) result.exactFound = true;
        // The count runs over all passes. The 201st match is still added, then the overflow row;
        // this pass still lists its logged QSOs, but no further pass starts.
        if (++entryRows > kEntryRowLimit) {
          add({" #", kPartialOverflowText, "", "", "", "", ""});
          overflow = true;
          break;
        }
      }
    }
    for (const CQsoData& q : log) {
      if (Aborted(abort)) break;
      if (MatchCallMask(q.GetCall(), mask) != 1) continue;
      add(LogRow(q, q.GetBand() == settings.currentBand ? " *" : " +", strip, settings));
    }
    // Later passes use the same similar masks and find only calls already listed, so the
    // similar calls are searched in the first pass only.
    if (pass == 0 && settings.dispSimilar && text.size() >= 4 && !overflow && !Aborted(abort)) {
      std::size_t similar = 0;
      bool stop = false;
      for (std::size_t p = 0; p < text.size() && !stop; ++p) {
        if (text[p] == '.' || text[p] == '/') continue;
        std::string similarMask = text;
        similarMask[p] = '.';
        for (const PartialEntry& e : database) {
          if (e.call.empty()) break;
          // The mask also fits the typed call itself and calls listed above; these are skipped, as
          // are repeated database entries.
          if (MatchCallMask(e.call, similarMask) != 1 || e.call == text || listedCalls.count(e.call)) continue;
          std::string mark = "+";
          if (settings.dispSimilarQso) {
            const int worked = WorkedStatus(e.call, log, settings.currentBand);
            mark = worked == 1 ? "++" : worked == 2 ? "+*" : "+";
          }
          add({std::move(mark), e.call, e.exchange, "", "", "", e.remark});
          if (++similar > kSimilarRowLimit || Aborted(abort)) {
            if (!overflow) add({"+#", kPartialSimilarOverflowText, "", "", "", "", ""});
            // Also ends the outer loop, so calls holding the text at later positions are not
            // searched for.
            overflow = true;
            stop = true;
            break;
          }
        }
      }
    }
  }
  // Checked once more at the end, so a search aborted in any loop gives no partial list.
  if (Aborted(abort)) {
    result.rows.clear();
    result.aborted = true;
    return result;
  }
  SortPartialRows(rows);
  return result;
}

std::vector<PartialRow> ListPartialByExchange(std::string_view typed, std::span<const CQsoData> log,
                                              const PartialSearchSettings& settings) {
  std::vector<PartialRow> rows;
  const std::string text = CutCp932(typed, 30);
  // The text includes the report: three characters reach one past a phone 59, four one past a 599.
  if (!(text.size() >= 4 || (text.size() == 3 && IsPhoneMode(settings.currentMode)))) return rows;
  for (const CQsoData& q : log) {
    if (MatchCallMask(q.GetRcvd(), text) != 1) continue;
    rows.push_back(LogRow(q, q.GetBand() == settings.currentBand ? " *" : "", !settings.noReport, settings));
  }
  SortPartialRows(rows);
  return rows;
}

int NextPartialRow(int selected, int count) {
  if (count <= 0) return -1;
  // No selection and one beyond the list both go to the first row.
  return selected < 0 || selected >= count - 1 ? 0 : selected + 1;
}

int PrevPartialRow(int selected, int count) {
  if (count <= 0) return -1;
  return selected <= 0 || selected >= count ? count - 1 : selected - 1;
}

}  // namespace qbx

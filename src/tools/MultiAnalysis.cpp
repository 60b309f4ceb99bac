/*
 * Builds two tables from the log: which multipliers of the contest were obtained on each band, and
 * how many new ones came per band and hour. For the first, the contest number selects a set of
 * column labels and a matching rule, each received exchange is matched to a column, and the marks
 * become a grid. The second takes no multiplier from the QSO itself but counts words in the
 * matching line of the log sheet, so sheet and log must be in step. Both grids finish with the
 * same kind of Sum row.
 */
#include "tools/MultiAnalysis.h"

#include <algorithm>
#include <cstdlib>

#include "app/ContestIds.h"
#include "contest/ExchangeText.h"
#include "platform/Cp932.h"
#include "scoring/ListFileReaders.h"
#include "scoring/WorkedMultiFlags.h"

namespace qbx {

ObtainedMultiSet ObtainedMultiRule(int contest) {
  ObtainedMultiSet s;
  switch (contest) {
    case kContestAllJa: case kContest6mAndDown: case kContestXpoKinen: case kContestFieldDay: case kContestQrp:
      s.rule = ObtainedMultiSet::Rule::kJaNumbers;
      // The labels follow the table's order, and ObtainedMultiColumn uses MultiNumberIndex as the
      // column, so the two must agree on that order.
      for (int n : MultiNumberTable) s.labels.push_back(std::to_string(n));
      break;
    case kContestCqWwDx: case kContestJapanIntlDx: case kContestCqWwRttyDx:
      s.rule = ObtainedMultiSet::Rule::kNumbers;
      s.maxNumber = 40;
      break;
    case kContestJapanIntlDxOverseas:
      s.rule = ObtainedMultiSet::Rule::kNumbers;
      s.maxNumber = 50;
      break;
    case kContestKcwaCw:
      s.rule = ObtainedMultiSet::Rule::kListFile;
      s.listFile = "kcwa.md";
      break;
    case kContestKcjOld:
      s.rule = ObtainedMultiSet::Rule::kListFile;
      s.listFile = "kcj.md";
      s.triples = true;
      break;
    case kContestKcj:
      s.rule = ObtainedMultiSet::Rule::kListFile;
      s.listFile = "kcj21.md";
      s.triples = true;
      break;
    default: break;
  }
  // Does nothing for the other rules, whose maxNumber stays 0.
  for (int n = 1; n <= s.maxNumber; ++n) s.labels.push_back(std::to_string(n));
  return s;
}

ObtainedMultiSet LoadObtainedMultiSet(int contest,
                                      const std::function<std::optional<std::string>(std::string_view)>& readList) {
  ObtainedMultiSet s = ObtainedMultiRule(contest);
  if (s.rule != ObtainedMultiSet::Rule::kListFile || !readList) return s;
  const std::optional<std::string> text = readList(s.listFile);
  // The rule stays kListFile with no labels, so the grid has no multiplier columns but still opens
  // with "Band" rather than the apology.
  if (!text) return s;
  if (s.triples) {
    for (const ListTriple& t : ListWordTriples(*text)) s.labels.push_back(t.code);
  } else {
    for (const ListPair& p : ListWordPairs(*text)) s.labels.push_back(p.code);
  }
  return s;
}

namespace {

// The value of the text's leading digits after the cut (0 when it has none).
long LeadingNumber(std::string text) {
  CutAfterLeadingDigits(text);
  long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    v = v * 10 + (c - '0');
    // Stops long digit strings before they can overflow; the value returned is then at most
    // 10000009, and callers treat it as no match.
    if (v > 1000000) break;  // far beyond every set
  }
  return v;
}

// The last row of both multiplier grids: the sums under `columns` counted columns and the
// total; the row heads right-aligned, the counted columns of equal width and all copied.
void EndWithSumRow(AnalysisGrid& g, std::vector<std::string> sum, std::size_t columns) {
  g.rows.push_back(std::move(sum));
  // Two more than the counted columns, for the row head and the total: with 40 columns the grid
  // has 42, the counted ones at 1 to 40.
  g.align.assign(columns + 2, CellAlign::kCentre);
  g.align[0] = CellAlign::kRight;
  g.equalFrom = 1;
  g.equalTo = columns + 1;
  g.copyRows = g.rows.size();
  g.copyColumns = columns + 2;
}

}  // namespace

int ObtainedMultiColumn(const ObtainedMultiSet& set, const std::string& exchange) {
  switch (set.rule) {
    case ObtainedMultiSet::Rule::kJaNumbers: {
      const long n = LeadingNumber(exchange);
      // An oversized value is turned away before the cast to int.
      return n > 1000000 ? -1 : MultiNumberIndex(static_cast<int>(n));
    }
    case ObtainedMultiSet::Rule::kNumbers: {
      const long n = LeadingNumber(exchange);
      // Exchange "25" gives column 24. Text without leading digits reads as 0 and finds no column.
      return n >= 1 && n <= set.maxNumber ? static_cast<int>(n - 1) : -1;
    }
    case ObtainedMultiSet::Rule::kListFile: {
      // The first two bytes must equal a whole label, so a longer label never matches; of
      // duplicate labels the first one takes the mark.
      const std::string code = exchange.substr(0, 2);
      const auto it = std::find(set.labels.begin(), set.labels.end(), code);
      return it == set.labels.end() ? -1 : static_cast<int>(it - set.labels.begin());
    }
    case ObtainedMultiSet::Rule::kNone: break;
  }
  return -1;
}

ObtainedMultiTable CountObtainedMultipliers(const AnalysisCountInput& in, const ObtainedMultiSet& set,
                                            int modeFilter) {
  ObtainedMultiTable t;
  t.columns = set.labels.size();
  // Marks are capped at kObtainedMultiColumns while t.columns keeps the full number, so the grid
  // must check the marks' size before reading them.
  const std::size_t markable = std::min(t.columns, kObtainedMultiColumns);
  for (auto& band : t.marks) band.assign(markable, 0);
  if (!in.log) return t;
  for (const CQsoData& q : *in.log) {
    if (!PassesAnalysisDupeRule(in.dupeCount, q)) continue;
    std::string rcvd = CutCp932(q.GetRcvd(), 29);
    // The report has to go before the match, since the number rules read leading digits: "59925"
    // would otherwise read as 59925 instead of 25.
    StripReportFromExchange(rcvd, q.GetMode());
    const int col = ObtainedMultiColumn(set, rcvd);
    // An unknown band or exchange skips just this QSO; the count goes on with the next one.
    if (col < 0 || static_cast<std::size_t>(col) >= markable || q.GetBand() >= kBandCount) continue;
    if (modeFilter != kAnalysisAnyCode && modeFilter != q.GetMode()) continue;
    // Set rather than added to, so a multiplier worked several times on a band counts once there.
    t.marks[q.GetBand()][static_cast<std::size_t>(col)] = 1;
  }
  return t;
}

std::string ObtainedMultiTitle() { return J("QSOデータの分析(バンド別取得マルチ)"); }

AnalysisGrid ObtainedMultiGrid(const ObtainedMultiTable& t, const ObtainedMultiSet& set, bool show18) {
  AnalysisGrid g;
  g.title = ObtainedMultiTitle();
  const std::size_t n = t.columns;
  // Without a rule there are no labels either, so the head row is just this message and "Sum".
  std::vector<std::string> head{set.rule == ObtainedMultiSet::Rule::kNone
                                    ? std::string("Sorry, the analysys of this contest is not supported!")
                                    : std::string("Band")};
  for (std::size_t c = 0; c < n; ++c) head.push_back(c < set.labels.size() ? set.labels[c] : std::string());
  head.push_back("Sum");
  g.rows.push_back(std::move(head));
  std::int64_t markTotal = 0;
  std::vector<std::int64_t> columnTotals(n, 0);
  for (std::size_t b = 0; b < kBandCount; ++b) {
    const auto& marks = t.marks[b];
    std::int64_t count = 0;
    // Marks are 0 or 1, so the sum is the number of different multipliers on the band; bands with
    // none get no row.
    for (std::uint8_t m : marks) count += m;
    if (count < 1) continue;
    std::vector<std::string> row{BandText(static_cast<BandCode>(b), show18)};
    for (std::size_t c = 0; c < n; ++c) {
      const bool marked = c < marks.size() && marks[c] != 0;
      row.push_back(marked ? "*" : "");
      if (marked) ++columnTotals[c];
    }
    row.push_back(std::to_string(count));
    markTotal += count;
    g.rows.push_back(std::move(row));
  }
  std::vector<std::string> sum{"Sum"};
  for (std::int64_t v : columnTotals) sum.push_back(std::to_string(v));
  // A multiplier obtained on two bands counts twice here, as it does in its column's total.
  sum.push_back(std::to_string(markTotal));
  EndWithSumRow(g, std::move(sum), n);
  return g;
}

int CountMultiplierWords(std::string_view line) {
  // The words are looked for from offset 48, so a line that ends there or earlier has none.
  if (line.empty() || line.size() <= 48) return 0;
  const std::string_view text = line.substr(48);
  // Equals the length of the text after offset 48 less its last 14 bytes. A line of 80 bytes has
  // 32 there and keeps 18; one of 65 would keep 3, so the fallback of 8 applies. The line feed is
  // part of the length, and dropping it would shift the cut by one.
  const long keep = static_cast<long>(line.size()) - 62;
  const std::size_t k = keep < 8 || keep > 2047 ? 8 : static_cast<std::size_t>(keep);
  const std::string_view kept = text.substr(0, std::min(k, text.size()));
  int words = 0;
  char before = ' ';
  for (char ch : kept) {
    const unsigned char c = static_cast<unsigned char>(ch);
    // A word starts at a byte from 0x21 to 0x7F straight after a space, so "AB CD" counts two. The
    // initial space lets a word at the very start count.
    if (c >= 0x21 && c <= 0x7F && before == ' ') ++words;
    before = ch;
  }
  return words;
}

AnalysisHourTable CountNewMultipliers(const QsoList& log, std::string_view sheetText, int modeFilter) {
  AnalysisHourTable t(kBandCount);
  if (log.empty()) return t;
  // The lines after the heading, the line feed kept.
  std::vector<std::string_view> lines;
  std::size_t at = 0;
  bool heading = true;
  while (at < sheetText.size()) {
    const std::size_t nl = sheetText.find('\n', at);
    // A last line without a line feed runs to the end of the text.
    const std::size_t end = nl == std::string_view::npos ? sheetText.size() : nl + 1;
    if (!heading) lines.push_back(sheetText.substr(at, end - at));
    heading = false;
    at = end;
  }
  const AnalysisOrigin origin = AnalysisHourOrigin(log.front().GetTime());
  if (!origin.ok) return t;
  t.startHour = origin.startHour;
  std::size_t i = 0;
  for (const CQsoData& q : log) {
    // Lines are paired with QSOs by position alone, so the index moves on for each QSO, whatever
    // its mode or count.
    const int v = i < lines.size() ? CountMultiplierWords(lines[i]) : 0;
    ++i;
    // Added before the end test and the mode filter, so the total also takes in the QSO that ends
    // the walk and QSOs of other modes.
    t.counter += v;
    const AnalysisHourPlace place = PlaceInHours(origin, q.GetTime());
    if (place.ends || q.GetBand() >= kBandCount) break;
    if (modeFilter == kAnalysisAnyCode || modeFilter == q.GetMode())
      t.counts[q.GetBand()][static_cast<std::size_t>(place.hour)] += v;
    // The width follows the last QSO placed, even one the mode filter left out: hour index 5 gives
    // six columns.
    t.hourColumns = place.hour + 1;
  }
  return t;
}

std::string NewMultiTitle() { return J("QSOデータの分析(バンド別マルチ数)"); }

AnalysisGrid NewMultiGrid(const AnalysisHourTable& t, bool show18) {
  AnalysisGrid g;
  g.title = NewMultiTitle();
  const std::size_t hours = static_cast<std::size_t>(t.hourColumns);
  std::vector<std::string> head{"Band"};
  for (std::size_t h = 0; h < hours; ++h) head.push_back(HourLabel(t.startHour, static_cast<int>(h)));
  head.push_back("Sum");
  g.rows.push_back(std::move(head));
  for (std::size_t b = 0; b < t.counts.size(); ++b) {
    if (t.RowTotal(b) < 1) continue;
    std::vector<std::string> row{BandText(static_cast<BandCode>(b), show18)};
    for (std::size_t h = 0; h < hours; ++h) row.push_back(std::to_string(t.counts[b][h]));
    row.push_back(std::to_string(t.RowTotal(b)));
    g.rows.push_back(std::move(row));
  }
  std::vector<std::string> sum{"Sum"};
  for (std::size_t h = 0; h < hours; ++h) sum.push_back(std::to_string(t.HourTotal(static_cast<int>(h))));
  // The corner shows the walk's own counter, not the sum of the hour totals beside it.
  sum.push_back(std::to_string(t.counter));
  EndWithSumRow(g, std::move(sum), hours);
  return g;
}

}  // namespace qbx

/*
 * Counts the log's QSOs per hour by area, band or continent and lays the counts out as tables.
 * Each Count function gives WalkHours a small function that maps a QSO to a row key, and WalkHours
 * applies the dupe rule, finds the hour and adds to the table. The Grid functions then choose and
 * label the rows and leave the common layout to HourGrid. The filters come from
 * ChooseAnalysisBand, whose text also goes into the captions.
 */
#include "tools/AnalysisHourWindows.h"

#include <string>

#include "contest/CallArea.h"
#include "contest/EntityCodes.h"
#include "platform/Cp932.h"
#include "ports/EntityInfo.h"

namespace qbx {

AnalysisBandChoice ChooseAnalysisBand(int freqKey, BandCode currentBand, bool show18) {
  AnalysisBandChoice c;
  if (freqKey == 0) {
    c.text = J("全周波数");
    return c;
  }
  // Key 1 takes the current band, others are shifted by two: key 5 gives band code 3. A negative
  // key gives a negative code and falls to the branch for no band.
  const long code = freqKey == 1 ? static_cast<long>(currentBand) : static_cast<long>(freqKey) - 2;
  if (code >= 0 && code < kBandCount) {
    c.filter = static_cast<int>(code);
    c.text = BandText(static_cast<BandCode>(code), show18);
  } else {
    c.filter = -1;
    c.text = BandText(kBandNone, show18);
  }
  return c;
}

int AnalysisAreaKey(const std::string& call, bool areaJa) {
  const std::string area = areaJa ? JaCallAreaWith7K(call) : JaCallArea(call);
  // Only the first character counts. It is checked as a digit before the subtraction, so the
  // result is a valid row key or -1.
  if (area.empty() || area[0] < '0' || area[0] > '9') return -1;
  return area[0] - '0';
}

namespace {

// A filter of -1 becomes the largest unsigned value here and so equals no band code.
bool Matches(int filter, unsigned code) { return filter == kAnalysisAnyCode || static_cast<unsigned>(filter) == code; }

// The walk shared by the hour windows: the dupe rule, the origin, the end of the count and
// the hour columns. key(qso) gives the row key or -1 (not counted); ends(qso) an extra end.
template <class Key, class Ends>
void WalkHours(const AnalysisCountInput& in, AnalysisHourTable& t, Key key, Ends ends) {
  // Without a log, or without an origin below, the table stays all zero with no hour columns.
  if (!in.log || in.log->empty()) return;
  // The origin comes from the first QSO of the log even when the dupe rule leaves that QSO out of
  // the count.
  const AnalysisOrigin origin = AnalysisHourOrigin(in.log->front().GetTime());
  if (!origin.ok) return;
  t.startHour = origin.startHour;
  for (const CQsoData& q : *in.log) {
    if (!PassesAnalysisDupeRule(in.dupeCount, q)) continue;
    ++t.counter;
    const AnalysisHourPlace place = PlaceInHours(origin, q.GetTime());
    // The key is worked out before the end test, so a key function with side effects, such as the
    // continent count's, also sees the QSO that ends the walk.
    const int k = key(q);
    if (place.ends || ends(q)) return;
    if (k >= 0 && static_cast<std::size_t>(k) < t.counts.size())
      ++t.counts[static_cast<std::size_t>(k)][static_cast<std::size_t>(place.hour)];
    // Set for QSOs with key -1 too, so hours filled only by filtered-out QSOs still get a column.
    t.hourColumns = place.hour + 1;
  }
}

std::string Num(std::int64_t v) { return std::to_string(v); }

// Row 0, data rows and the Sum row of an hour window. labels/keys: the data rows.
AnalysisGrid HourGrid(const AnalysisHourTable& t, const std::string& title, const char* head,
                      const std::vector<std::pair<std::string, std::size_t>>& dataRows, std::int64_t grandTotal,
                      CellAlign labelAlign) {
  AnalysisGrid g;
  g.title = title;
  // With start hour 22 and three hour columns, the top row reads head, 22, 23, 00, Sum: five
  // cells, which is hours + 2. The equally wide range is then columns 1 to 3.
  const std::size_t hours = static_cast<std::size_t>(t.hourColumns);
  std::vector<std::string> top{head};
  for (std::size_t h = 0; h < hours; ++h) top.push_back(HourLabel(t.startHour, static_cast<int>(h)));
  top.push_back("Sum");
  g.rows.push_back(std::move(top));
  for (const auto& [label, key] : dataRows) {
    std::vector<std::string> row{label};
    for (std::size_t h = 0; h < hours; ++h) row.push_back(Num(t.counts[key][h]));
    row.push_back(Num(t.RowTotal(key)));
    g.rows.push_back(std::move(row));
  }
  std::vector<std::string> sum{"Sum"};
  for (std::size_t h = 0; h < hours; ++h) sum.push_back(Num(t.HourTotal(static_cast<int>(h))));
  sum.push_back(Num(grandTotal));
  g.rows.push_back(std::move(sum));
  g.align.assign(hours + 2, CellAlign::kCentre);
  g.align[0] = labelAlign;
  g.equalFrom = 1;
  g.equalTo = hours + 1;
  g.copyRows = g.rows.size();
  g.copyColumns = hours + 2;
  return g;
}

// Adds only the hours that have a column, so it equals the sum of the hour totals shown in the Sum
// row.
std::int64_t SumOfHourTotals(const AnalysisHourTable& t) {
  std::int64_t s = 0;
  for (int h = 0; h < t.hourColumns; ++h) s += t.HourTotal(h);
  return s;
}

}  // namespace

AnalysisHourTable CountAreaQsos(const AnalysisCountInput& in, bool areaJa, int bandFilter, int modeFilter) {
  AnalysisHourTable t(10);
  WalkHours(
      in, t,
      [&](const CQsoData& q) {
        if (!Matches(bandFilter, q.GetBand()) || !Matches(modeFilter, q.GetMode())) return -1;
        return AnalysisAreaKey(q.GetCall(), areaJa);
      },
      [](const CQsoData&) { return false; });
  return t;
}

AnalysisHourTable CountBandQsos(const AnalysisCountInput& in, int modeFilter) {
  AnalysisHourTable t(kBandCount);
  // The extra end test stops the walk at a band code with no row; the key test in WalkHours alone
  // would merely skip such a QSO.
  WalkHours(
      in, t, [&](const CQsoData& q) { return Matches(modeFilter, q.GetMode()) ? static_cast<int>(q.GetBand()) : -1; },
      [](const CQsoData& q) { return q.GetBand() >= kBandCount; });
  return t;
}

ContinentHourCount CountContinentQsos(const AnalysisCountInput& in, IEntityLookup& entities, int bandFilter,
                                      int modeFilter) {
  ContinentHourCount c;
  WalkHours(
      in, c.table,
      [&](const CQsoData& q) {
        EntityInfo info;
        entities.LookupEntity(q.GetCall(), 1, info);
        const int k = ContinentIndex(info.continent);
        // Unknown continents are counted before the filters, so this number covers all bands and
        // modes, whatever the window has chosen.
        if (k < 0) {
          // Only five lines are kept for display, while the count goes on.
          if (c.unknownLines.size() < 5) c.unknownLines.push_back(q.FormatQsoLine(false, true, in.show18));
          ++c.unknown;
          return -1;
        }
        if (!Matches(bandFilter, q.GetBand()) || !Matches(modeFilter, q.GetMode())) return -1;
        return k;
      },
      [](const CQsoData&) { return false; });
  return c;
}

std::string AreaWindowCaption(const std::string& bandText) { return J("QSOデータの分析(エリア別QSO数) ") + bandText; }
std::string ContinentWindowCaption(const std::string& bandText) { return J("QSOデータの分析(大陸別QSO数) ") + bandText; }
std::string BandWindowTitle() { return J("QSOデータの分析(バンド別QSO数)"); }

AnalysisGrid AreaGrid(const AnalysisHourTable& t, const std::string& title) {
  std::vector<std::pair<std::string, std::size_t>> rows;
  // Runs 1 to 10 and takes the remainder by 10, which puts area 0 last, after area 9.
  for (std::size_t a = 1; a <= 10; ++a) rows.emplace_back(std::to_string(a % 10), a % 10);
  return HourGrid(t, title, "Area", rows, SumOfHourTotals(t), CellAlign::kCentre);
}

AnalysisGrid BandGrid(const AnalysisHourTable& t, bool show18) {
  std::vector<std::pair<std::string, std::size_t>> rows;
  // Bands without QSOs get no row. The band code is kept as the key, so HourGrid still reads the
  // right counts.
  for (std::size_t b = 0; b < t.counts.size(); ++b)
    if (t.RowTotal(b) > 0) rows.emplace_back(BandText(static_cast<BandCode>(b), show18), b);
  // The grand total is counter, not the sum of the hours. If 50 QSOs passed and the 50th ended the
  // count, the hour columns add up to 49 and this cell shows 50.
  return HourGrid(t, BandWindowTitle(), "Band", rows, t.counter, CellAlign::kRight);
}

AnalysisGrid ContinentGrid(const ContinentHourCount& c, const std::string& title) {
  std::vector<std::pair<std::string, std::size_t>> rows;
  for (std::size_t k = 0; k < 7; ++k) rows.emplace_back(ContinentCode(static_cast<int>(k)), k);
  // HourGrid fixes copyRows and copyColumns here, before the error parts are added, and that is
  // what keeps them out of the copies.
  AnalysisGrid g = HourGrid(c.table, title, "Continent", rows, SumOfHourTotals(c.table), CellAlign::kCentre);
  if (c.unknown <= 0) return g;
  // The error column and its rows are shown, never copied.
  g.rows[0].push_back("Error");
  // Every row must have the same number of cells, so the other rows get an empty one under the new
  // heading.
  for (std::size_t r = 1; r < g.rows.size(); ++r) g.rows[r].push_back("");
  g.align.push_back(CellAlign::kLeft);
  const std::size_t width = g.rows[0].size();
  // The text goes in the last cell, under "Error", and the cells before it stay empty.
  auto errorRow = [&](std::string text) {
    std::vector<std::string> row(width);
    row.back() = std::move(text);
    g.rows.push_back(std::move(row));
  };
  errorRow(c.unknown == 1 ? std::string("The following callsign is unknown continent(Unknown Entity)")
                          : "The following " + std::to_string(c.unknown) +
                                " callsigns are unknown continent(Unknown Entity)");
  errorRow("Please revice the file DXCCWW.MD");
  for (const std::string& line : c.unknownLines) errorRow(line);
  return g;
}

}  // namespace qbx

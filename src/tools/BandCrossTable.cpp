/*
 * Walks the log once into per-band tallies and lays them out as text rows in three stacked blocks.
 * CountBandCross fills a BandCrossTable, and BandCrossGrid passes each of its arrays to AddBlock.
 * The mode tallies also serve as the band's QSO total, so they decide which bands get a row, and
 * the same bands appear in each block.
 */
#include "tools/BandCrossTable.h"

#include <vector>

#include "contest/EntityCodes.h"
#include "platform/Cp932.h"
#include "ports/EntityInfo.h"

namespace qbx {

int ModeGroupOf(ModeCode mode) {
  switch (mode) {
    case kModeCW: return 0;
    case kModeSSB: case kModeFM: case kModeAM: case kModeDSTAR: case kModeC4FM: return 1;
    case kModeRTTY: return 2;
    case kModePSK: return 3;
    case kModeFT4: return 4;
    case kModeFT8: return 5;
    default: return 6;
  }
}

// ModeGroupOf has a group for every mode, so this sum counts a band's QSOs even where continent or
// area is unknown.
std::int64_t BandCrossTable::BandTotal(std::size_t band) const {
  std::int64_t s = 0;
  for (std::int64_t v : modeGroups[band]) s += v;
  return s;
}

BandCrossTable CountBandCross(const AnalysisCountInput& in, IEntityLookup& entities, bool areaJa) {
  BandCrossTable t;
  if (!in.log) return t;
  for (const CQsoData& q : *in.log) {
    if (!PassesAnalysisDupeRule(in.dupeCount, q)) continue;
    ++t.counter;
    const BandCode band = q.GetBand();
    // The counter is already raised here, so the QSO that ends the count is in the grand total but
    // in no band.
    if (band >= kBandCount) break;
    ++t.modeGroups[band][static_cast<std::size_t>(ModeGroupOf(q.GetMode()))];
    EntityInfo info;
    entities.LookupEntity(q.GetCall(), 1, info);
    const int k = ContinentIndex(info.continent);
    // Without a known continent the QSO still counts in its band, so a row's cells can add up to
    // less than its Sum.
    if (k >= 0) ++t.continents[band][static_cast<std::size_t>(k)];
    const int area = AnalysisAreaKey(q.GetCall(), areaJa);
    // Area 0 goes last: area 1 lands in column 0, area 9 in column 8, area 0 in column 9.
    if (area >= 0) ++t.areas[band][static_cast<std::size_t>(area == 0 ? 9 : area - 1)];
  }
  return t;
}

std::string BandCrossCaption() { return J("QSOデータの分析(バンド別モード・大陸・エリア)QSO数"); }

namespace {

constexpr std::size_t kCrossColumns = 12;  // the label and eleven number columns

std::vector<std::string> Row(std::vector<std::string> cells) {
  // Every row needs the same width: the area block fills all 12 cells, the continent block uses 9
  // and gets three blanks.
  cells.resize(kCrossColumns);
  return cells;
}

template <std::size_t N>
void AddBlock(AnalysisGrid& g, const std::vector<std::string>& heads,
              const std::array<std::array<std::int64_t, N>, kBandCount>& counts, const BandCrossTable& t,
              bool show18) {
  std::vector<std::string> head{"Band"};
  for (const auto& h : heads) head.push_back(h);
  head.push_back("Sum");
  g.rows.push_back(Row(head));
  std::array<std::int64_t, N> totals{};
  for (std::size_t b = 0; b < kBandCount; ++b) {
    const std::int64_t bandTotal = t.BandTotal(b);
    if (bandTotal < 1) continue;
    std::vector<std::string> row{BandText(static_cast<BandCode>(b), show18)};
    for (std::size_t i = 0; i < N; ++i) row.push_back(std::to_string(counts[b][i]));
    row.push_back(std::to_string(bandTotal));
    g.rows.push_back(Row(row));
  }
  for (std::size_t b = 0; b < kBandCount; ++b)
    for (std::size_t i = 0; i < N; ++i) totals[i] += counts[b][i];
  std::vector<std::string> sum{"Sum"};
  for (std::int64_t v : totals) sum.push_back(std::to_string(v));
  sum.push_back(std::to_string(t.counter));
  g.rows.push_back(Row(sum));
}

}  // namespace

AnalysisGrid BandCrossGrid(const BandCrossTable& t, bool show18) {
  AnalysisGrid g;
  std::size_t bandRows = 0;
  for (std::size_t b = 0; b < kBandCount; ++b)
    if (t.BandTotal(b) > 0) ++bandRows;
  AddBlock(g, {"CW", "Phone", "RTTY", "PSK", "FT4", "FT8", "etc."}, t.modeGroups, t, show18);
  g.rows.push_back(Row({}));
  AddBlock(g, {"NA", "SA", "EU", "AF", "AS", "OC", "AN"}, t.continents, t, show18);
  g.rows.push_back(Row({}));
  AddBlock(g, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}, t.areas, t, show18);
  // A block takes a head, its band rows, a Sum row and a blank, R + 3 in all. With two band rows
  // the titles stand before rows 0, 5 and 10.
  g.blockTitles = {{0, J("QSOデータの分析(バンド毎モード別QSO数)")},
                   {bandRows + 3, J("QSOデータの分析(バンド毎大陸別QSO数)")},
                   {2 * bandRows + 6, J("QSOデータの分析(バンド毎エリア別QSO数)")}};
  g.align.assign(kCrossColumns, CellAlign::kCentre);
  g.align[0] = CellAlign::kRight;
  g.equalFrom = 1;
  g.equalTo = kCrossColumns;
  g.copyRows = g.rows.size();
  g.copyColumns = kCrossColumns;
  return g;
}

}  // namespace qbx

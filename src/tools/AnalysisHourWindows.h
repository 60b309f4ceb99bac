// The three hour windows of the analysis family: QSOs per local clock hour by call area, by
// band and by continent; their counts and the tables they show.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/QsoList.h"
#include "tools/AnalysisGrid.h"
#include "tools/AnalysisHourTable.h"

namespace qbx {

class IEntityLookup;

// The band a window's frequency key ([Settings] AnalysysAreaFreq / AnalysysContinentFreq)
// chooses: 0 every band, 1 the entry form's band, n >= 2 band code n - 2. A key that names no
// band matches no QSO and reads "?Freq.".
struct AnalysisBandChoice {
  int filter = kAnalysisAnyCode;  // kAnalysisAnyCode, a band code, or -1 (none)
  std::string text;               // CP932: "全周波数" or the band's text
};
AnalysisBandChoice ChooseAnalysisBand(int freqKey, BandCode currentBand, bool show18);

// What every count reads.
struct AnalysisCountInput {
  const QsoList* log = nullptr;
  int dupeCount = 0;  // [Settings] AnalysysDupeCount
  bool show18 = false;
};

// Call areas 0-9 (row key = digit) of the calls' area digits (7K-7N as area 1 when areaJa).
AnalysisHourTable CountAreaQsos(const AnalysisCountInput& in, bool areaJa, int bandFilter,
                                int modeFilter = kAnalysisAnyCode);
// Band codes 0-22; a band code above 22 ends the count.
AnalysisHourTable CountBandQsos(const AnalysisCountInput& in, int modeFilter = kAnalysisAnyCode);

// Continents 0-6 (NA SA EU AF AS OC AN) and the QSOs whose continent is unknown.
struct ContinentHourCount {
  AnalysisHourTable table{7};
  std::int64_t unknown = 0;
  std::vector<std::string> unknownLines;  // the first five, as the QSO list shows them
};
ContinentHourCount CountContinentQsos(const AnalysisCountInput& in, IEntityLookup& entities, int bandFilter,
                                      int modeFilter = kAnalysisAnyCode);

// The area key of a call: 0-9, or -1 when its area text begins with no digit.
int AnalysisAreaKey(const std::string& call, bool areaJa);

// Captions (CP932): "QSOデータの分析(エリア別QSO数) " / "QSOデータの分析(大陸別QSO数) " + band text, and
// the band window's fixed title.
std::string AreaWindowCaption(const std::string& bandText);
std::string ContinentWindowCaption(const std::string& bandText);
std::string BandWindowTitle();

// The tables as the windows show them (title = caption kept for the copies).
AnalysisGrid AreaGrid(const AnalysisHourTable& t, const std::string& title);
AnalysisGrid BandGrid(const AnalysisHourTable& t, bool show18);
AnalysisGrid ContinentGrid(const ContinentHourCount& c, const std::string& title);

}  // namespace qbx

// The score sheet: what the score window draws and copies and the log writers reuse. A
// heading, one row per band (contest 18: per mode), a separator, the total line, the score
// line, the value the target percentage is taken of and, for some contests, the note of the
// worked continents or bonus bands. Built from BandScoreTotals as the scoring rules left them
// and a few log-wide counts; it recounts nothing. Three choices by contest number make a
// contest's sheet: its heading, its table layout and its score formula (ScoreSheetTables.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scoring/BandScoreTotals.h"
#include "scoring/LogCounters.h"

namespace qbx {

// The log-wide counts a formula may ask for; each is asked at most once per sheet and only
// by the contests whose formula uses it.
class IScoreSheetCounts {
 public:
  virtual ~IScoreSheetCounts() = default;
  virtual std::int64_t CountQtcs() = 0;
  virtual std::int64_t CountReceivedQtcLines() = 0;
  // Distinct local (UTC) dates of the log.
  virtual std::int64_t CountOperatingDays() = 0;
  virtual std::int64_t CountOperatingDaysUtc() = 0;
  // The worked continents; names gets their abbreviations, each followed by a blank.
  virtual std::int64_t CountWorkedContinents(std::string& names) = 0;
  // The bonus bands; names gets their band texts, each followed by a blank.
  virtual std::int64_t CountBonusBands(std::string& names) = 0;
  // QSOs without the zero-point mark.
  virtual std::int64_t CountValidQsos() = 0;
};

struct ScoreSheetInput {
  int contest = 0;
  BandScoreTotals totals;
  BandCounts qsos{};     // every QSO of the band, dupes included
  BandCounts counted{};  // contest 250: the band's QSOs without the zero-point mark
  BandCounts cw{};       // contest 18: the band's CW QSOs
  BandCounts phone{};    // contest 18: the band's SSB, FM and AM QSOs
  int twice = 0;         // the point coefficient minus one
  bool show18 = false;   // the 1.8-MHz band name
};

struct ScoreSheet {
  // Heading, band rows, separator and total line (CP932, no line ends).
  std::vector<std::string> lines;
  // Totals over the rows shown: QSOs, points, first and second multiplier total.
  std::int64_t q = 0, p = 0, m = 0, m2 = 0;
  bool hasScore = false;     // contests 0 and 250 have none
  std::int64_t score = 0;
  // CR LF, the formula and "点"; empty for the contests without a score.
  std::string scoreLine;
  // The figure the target percentage is taken of (some formulas keep the fraction).
  double targetValue = 0;
  // An empty line between the total line and the score line (all layouts but contest 18's).
  bool blankAfterTotal = true;
  // The worked continents or bonus bands of the contests that show them ("" otherwise).
  std::string note;
  // The formula takes its coefficient from a count and stores the count minus one as the
  // point coefficient of the view: twice is that value.
  bool setsTwice = false;
  int twice = 0;
};

ScoreSheet BuildScoreSheet(const ScoreSheetInput& in, IScoreSheetCounts& counts);

}  // namespace qbx

// The score sheet of the running contest from the scoring component and the log: the sheet's
// inputs gathered, the log-wide counts taken from the log on demand, and the coefficient that
// some formulas store handed back to the component. Used by the score window and the writers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/QsoList.h"
#include "scoring/windows/ScoreSheet.h"

namespace qbx {

class IContestTools;
class ScoringComponent;

// The worked continents of the log: their count, and their abbreviations each followed by a
// blank in names.
using ContinentCounter = std::function<std::int64_t(std::string& names)>;

// The log-wide counts of a sheet, taken from the log when a formula asks for them. The day
// counts rebuild the component's worked list with the day keys, as the day counters do.
class LogScoreSheetCounts : public IScoreSheetCounts {
 public:
  LogScoreSheetCounts(ScoringComponent& scoring, const QsoList& log, IContestTools& tools);
  // The worked continents come from the log's entities unless a counter is given.
  void SetContinentCounter(ContinentCounter counter) { continents_ = std::move(counter); }

  std::int64_t CountQtcs() override;
  std::int64_t CountReceivedQtcLines() override;
  std::int64_t CountOperatingDays() override;
  std::int64_t CountOperatingDaysUtc() override;
  std::int64_t CountWorkedContinents(std::string& names) override;
  std::int64_t CountBonusBands(std::string& names) override;
  std::int64_t CountValidQsos() override;

 private:
  ScoringComponent& scoring_;
  const QsoList& log_;
  IContestTools& tools_;
  ContinentCounter continents_;
};

// The inputs of the running contest's sheet: the component's totals and coefficient, the
// QSOs per band (and per band in CW and phone), the band names by the 1.8-MHz setting.
ScoreSheetInput GatherScoreSheetInput(ScoringComponent& scoring, const QsoList& log);

// The sheet of the running contest; a formula's stored coefficient goes into the component.
ScoreSheet BuildScoreSheetFromLog(ScoringComponent& scoring, const QsoList& log, IContestTools& tools,
                                  const ContinentCounter& continents = {});

}  // namespace qbx

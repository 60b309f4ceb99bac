/*
 * Gathers what a contest's score sheet needs and hands it to BuildScoreSheet.
 * GatherScoreSheetInput takes the figures known beforehand, while LogScoreSheetCounts answers the
 * log-wide counts only when the build asks for them. Both draw on the same scoring component and
 * log. The build can also change the component, through the day counts and through the coefficient
 * stored at the end.
 */
#include "scoring/windows/ScoreSheetSource.h"

#include "app/ContestIds.h"
#include "scoring/LogScans.h"

#include "scoring/LogCounters.h"
#include "scoring/ScoringComponent.h"
#include "scoring/registrars/DayCounters.h"
#include "ports/IContestTools.h"

namespace qbx {

namespace {

bool Show18(ScoringComponent& scoring) {
  return scoring.Host().LoadedSettings().currentData.k1R8MHz == 1;
}

}  // namespace

LogScoreSheetCounts::LogScoreSheetCounts(ScoringComponent& scoring, const QsoList& log, IContestTools& tools)
    : scoring_(scoring), log_(log), tools_(tools) {}

std::int64_t LogScoreSheetCounts::CountQtcs() { return tools_.CountQtcs(); }

std::int64_t LogScoreSheetCounts::CountReceivedQtcLines() { return tools_.CountReceivedQtcLines(); }

std::int64_t LogScoreSheetCounts::CountOperatingDays() {
  return qbx::CountOperatingDays(log_, scoring_.Worked().list);
}

std::int64_t LogScoreSheetCounts::CountOperatingDaysUtc() {
  return qbx::CountOperatingDaysUtc(log_, scoring_.Worked().list);
}

std::int64_t LogScoreSheetCounts::CountWorkedContinents(std::string& names) {
  names.clear();
  // A supplied counter replaces the scan of the log entirely; names is already empty when it is
  // called.
  if (continents_) return continents_(names);
  return qbx::CountWorkedContinents(log_, scoring_.Host().Entities(),
                                    [this](ModeCode m, BandCode b) { return scoring_.IsExcludedByFreqModeLimit(m, b); },
                                    names);
}

std::int64_t LogScoreSheetCounts::CountBonusBands(std::string& names) {
  return qbx::CountBonusBands(log_, names, Show18(scoring_),
                              [this](ModeCode m, BandCode b) { return scoring_.IsExcludedByFreqModeLimit(m, b); });
}

std::int64_t LogScoreSheetCounts::CountValidQsos() { return qbx::CountValidQsos(log_); }

ScoreSheetInput GatherScoreSheetInput(ScoringComponent& scoring, const QsoList& log) {
  ScoreSheetInput in;
  in.contest = scoring.Host().ContestNumber();
  // Copied into the input, so the totals handed to the build stay as they were at this point.
  in.totals = scoring.Totals();
  in.twice = scoring.PointTwice();
  in.show18 = Show18(scoring);
  CountQsosPerBand(log, in.contest, in.qsos, in.counted);
  if (in.contest == kContestArrl10m) CountCwPhoneQsosPerBand(log, in.cw, in.phone);
  return in;
}

ScoreSheet BuildScoreSheetFromLog(ScoringComponent& scoring, const QsoList& log, IContestTools& tools,
                                  const ContinentCounter& continents) {
  LogScoreSheetCounts counts(scoring, log, tools);
  if (continents) counts.SetContinentCounter(continents);
  // The input is gathered in full before the build starts asking for counts.
  ScoreSheet sheet = BuildScoreSheet(GatherScoreSheetInput(scoring, log), counts);
  // The point values go back unchanged, so only the coefficient is new: a count of 3 arrives here
  // as 2, and the next gathering reads it through PointTwice.
  if (sheet.setsTwice) scoring.SetPointValues(scoring.Totals().pointValues, sheet.twice);
  return sheet;
}

}  // namespace qbx

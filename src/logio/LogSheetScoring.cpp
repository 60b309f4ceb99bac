/*
 * Serves the log sheet from the scoring component. The multiplier type, multiplier columns and
 * output limit are passed straight through, while point values and the points of a QSO are worked
 * out here. ScoreQso follows the row's kind: band-value, Kanagawa and field-day rows return from
 * the switch, and the others go on to the school rule or to an evaluator found by name. It does
 * not look at the row's strip setting, so the caller must prepare the exchanges first.
 */
#include "logio/LogSheetScoring.h"

#include "app/ContestIds.h"
#include "contest/TextChecks.h"
#include "scoring/ScoreDispatchTable.h"
#include "scoring/ScoringComponent.h"
#include "scoring/evaluators/DomesticListRules.h"

namespace qbx {

int LogSheetScoring::SelectMultiplierType(BandCode band) { return scoring_.SelectMultiplierType(band); }

int LogSheetScoring::GetQsoMultiplierColumns(const CQsoData& qso, int type, MultiplierRun& run, int& secondFlag,
                                             int& newCount) {
  return scoring_.GetQsoMultiplierColumns(qso, type, run, secondFlag, newCount);
}

int LogSheetScoring::IsExcludedByFreqModeLimit(ModeCode mode, BandCode band) {
  return scoring_.IsExcludedByFreqModeLimit(mode, band);
}

// Codes from kBandCount up earn 0, which also keeps them from indexing past the tables. Every mode
// that is not phone takes the other table.
int LogSheetScoring::PointValue(BandCode band, bool phone) {
  if (band >= kBandCount) return 0;
  const PointTables& v = scoring_.Totals().pointValues;
  return (phone ? v.phone : v.other)[band];
}

ILogSheetScoring::Points LogSheetScoring::ScoreQso(int contest, const LogSheetPointsRow& row, const CQsoData& qso,
                                                   const std::string& rcvd, const std::string& sent) {
  Points p;
  const BandCode band = qso.GetBand();
  const bool phone = IsPhoneMode(qso.GetMode());
  IScoringHost& host = scoring_.Host();
  ScoringContext ctx{host, scoring_.Lists(), scoring_.Totals(), &scoring_.Worked()};
  // A named object, so that it lasts until whichever return ends the call; an unnamed temporary
  // would be gone after this line.
  MultiListFiles::Operation once(scoring_.Lists());
  switch (row.kind) {
    case LogSheetPointsKind::kBandValue:
      p.points = PointValue(band, phone);
      return p;
    case LogSheetPointsKind::kKanagawa: {
      std::string name, code;
      // Only whether a code came back matters here: an empty one means 0 points, and the name is
      // not used.
      LookupAllKanagawaMulti(ctx, contest, rcvd, name, code);
      p.points = code.empty() ? 0 : PointValue(band, phone);
      return p;
    }
    case LogSheetPointsKind::kFieldDay: {
      FieldDayRuleState fd;
      fd.contestNo = contest;
      fd.oldRules = host.OldRuleFlag() != 0;
      fd.pointTwice = scoring_.PointTwice();
      fd.fdayFixError = host.LoadedSettings().currentData.FdayFixError != 0;
      const bool morning = host.LoadedSettings().currentData.FdayMorning != 0;
      // One -1 is enough for 0 points, and the time is not checked once the station check has
      // failed.
      const bool rejected = CheckFieldDayPortable(qso.GetCall(), fd) == -1 ||
                            IsFieldDayTimeValid(qso.GetTime(), contest, morning) == -1;
      p.points = rejected ? 0 : PointValue(band, phone);
      return p;
    }
    case LogSheetPointsKind::kEvaluator:
      break;
  }
  // This rule is called directly because its mark has to reach the multiplier column as text, so
  // it must be handled before the lookup by name.
  if (contest == kContestKoko) {
    // The school rule: its points, and the mark it gives beside the school's code.
    std::string name, code, mark;
    int points = 0, flag = 0;
    ScoreQsoHighSchool(ctx, rcvd, name, code, qso.GetMode(), mark, points, band, qso.GetCall(), flag);
    p.points = points;
    p.text = mark;
    return p;
  }
  const EvaluatorFn fn = FindBuiltEvaluator(row.rule ? row.rule : "");
  if (!fn) {
    p.points = PointValue(band, phone);  // a rule still to come: the band's value
    return p;
  }
  EvaluatorInput in;
  in.call = qso.GetCall();
  in.mode = qso.GetMode();
  in.band = band;
  // The rule gets both forms: the exchanges prepared as the row says, and further down the logged
  // ones from the QSO itself.
  in.rcvd = rcvd;
  in.sent = sent;
  in.rawRcvd = qso.GetRcvd();
  in.rawSent = qso.GetSent();
  in.contestNo = contest;
  in.registerOption = contest == kContestCqWwRttyDx || contest == kContestCqWw160m ||
                              contest == kContestArrlRttyRoundup
                          ? 2
                          : 0;
  EvaluatorOutput out;
  fn(ctx, in, out);
  p.points = out.points;
  p.text = std::move(out.mainText);
  return p;
}

}  // namespace qbx

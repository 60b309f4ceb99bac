#include "logio/LogCabrilloScoring.h"

#include <array>
#include <cstring>
#include <set>
#include <utility>

#include "contest/ExchangeText.h"
#include "platform/Clock.h"

#include "scoring/LogCounters.h"
#include "scoring/ScoringComponent.h"
#include "scoring/evaluators/OverseasListRules.h"
#include "scoring/evaluators/RttyDigitalRules.h"

namespace qbx {

namespace {

// Distinct days of every QSO of the log, keyed by month and day (no year), at most 2000.
std::int64_t CountDays(const QsoList& log, bool utc) {
  std::set<std::pair<int, int>> days;
  for (const CQsoData& q : log) {
    if (days.size() >= 2000) break;
    const TimeFields f = utc ? UtcFields(q.GetTime()) : LocalFields(q.GetTime());
    days.insert({f.month, f.day});
  }
  return static_cast<std::int64_t>(days.size());
}

}  // namespace

void LogCabrilloScoring::RecalcBandPoints(BandCode band) {
  if (scoring_) scoring_->RecalcBandPoints(band);
}

CabrilloBandTotal LogCabrilloScoring::BandTotal(BandCode band) {
  CabrilloBandTotal t;
  if (!scoring_ || band >= kBandCount) return t;
  const BandScoreTotals& s = scoring_->Totals();
  t.otherPoints = s.pointsOther[band];
  t.phonePoints = s.pointsPhone[band];
  t.multi1 = s.multiCount[band];
  t.multi2 = s.multiCount2[band];
  return t;
}

std::int64_t LogCabrilloScoring::Contest18CwMultipliers() { return scoring_ ? scoring_->Totals().multiTotalCw : 0; }

std::int64_t LogCabrilloScoring::Contest18OtherMultipliers() {
  return scoring_ ? scoring_->Totals().multiTotalPhone : 0;
}

std::int64_t LogCabrilloScoring::CountOperatingDays() { return CountDays(log_(), false); }

std::int64_t LogCabrilloScoring::CountOperatingDaysUtc() { return CountDays(log_(), true); }

std::int64_t LogCabrilloScoring::CountBonusBands() {
  std::array<bool, kBandCount> worked{};
  for (const CQsoData& q : log_()) {
    if (q.GetDupeFlag() != 0 || q.GetBand() >= kBandCount) continue;
    if (scoring_ && scoring_->IsExcludedByFreqModeLimit(q.GetMode(), q.GetBand()) != 0) continue;
    std::string number = q.GetRcvd();
    StripReportFromExchange(number, q.GetMode());
    if (number.rfind("23", 0) == 0) worked[q.GetBand()] = true;
  }
  std::int64_t n = 0;
  for (bool w : worked) n += w ? 1 : 0;
  return n;
}

std::int64_t LogCabrilloScoring::CountValidQsos() { return qbx::CountValidQsos(log_()); }

std::int64_t LogCabrilloScoring::CountQtcs() {
  std::int64_t n = 0;
  for (const CQsoData& q : log_()) n += std::strstr(q.GetRemarks(), "[QTC") != nullptr ? 1 : 0;
  return n;
}

int LogCabrilloScoring::ScoreQsoVoltaRtty(const std::string& call, BandCode band, const std::string& rcvd) {
  if (!scoring_) return 0;
  EvaluatorInput in;
  in.call = call;
  in.band = band;
  in.mode = scoring_->Host().CurrentMode();
  in.rcvd = rcvd;  // the rule takes the received exchange as typed
  in.rawRcvd = rcvd;
  in.contestNo = 168;
  EvaluatorOutput out;
  ScoringContext ctx{scoring_->Host(), scoring_->Lists(), scoring_->Totals()};
  MultiListFiles::Operation once(scoring_->Lists());
  qbx::ScoreQsoVoltaRtty(ctx, in, out);
  return static_cast<int>(out.points);
}

std::string LogCabrilloScoring::CheckRsgbDistrict(const std::string& exchange) {
  if (!scoring_) return {};
  std::string key;
  MultiListFiles::Operation once(scoring_->Lists());
  if (qbx::CheckRsgbDistrict(scoring_->Lists(), exchange, key) != 1) return {};
  return key;
}

}  // namespace qbx

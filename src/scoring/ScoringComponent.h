// The scoring rules as the entry view uses them: the running score (BandScoreTotals), the
// scoring of each logged QSO through the contest's rule, the output limit, and the point
// values of the settings file. Reaches the view only through IScoringHost. GUI thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "scoring/BandScoreTotals.h"
#include "scoring/MultiListFiles.h"
#include "scoring/ScoreDispatchTable.h"
#include "scoring/ScoringHost.h"
#include "view/services/IScoring.h"

namespace qbx {

class IniStore;

class ScoringComponent : public IScoring {
 public:
  using Evaluator = std::function<void(ScoringContext&, EvaluatorInput&, EvaluatorOutput&)>;
  // The WAE multiplier text of a call (contest 164): 1 with the text, 0 with an empty text.
  using WaeMultiplierFn = std::function<int(std::string_view call, std::string& text)>;

  ScoringComponent(IScoringHost& host, IniStore& ini);

  // ---- IScoring ----
  ScoreResult ScoreLoggedQso(ModeCode mode, BandCode band, const std::string& rcvd, const std::string& call,
                             const std::string& sent) override;
  void ClearBandScores() override { totals_.Clear(); }
  void SetPointValues(const PointTables& points, int pointTwice) override;
  // Still to come with the multiplier checks, the registration and the recount: null answers.
  ExchangeCheck CheckExchangeDispatch(BandCode, ModeCode, const std::string&, const std::string&,
                                      const std::string&, std::int64_t) override {
    return {};
  }
  // The entity text of a call by the continent rule of the running contest.
  std::string ScoreQsoByContinent(const std::string& call, BandCode band) override;
  void RegisterQsoMulti(ModeCode, BandCode, const std::string&, const std::string&, const std::string&,
                        std::int64_t) override {}
  void RecalcBandPoints(BandCode) override {}
  void MarkBandsWorkedForExchange(const std::string&, ModeCode) override {}
  void RegisterNewMultipliers() override {}
  int CheckMultiAustralianShires(ModeCode, const std::string&, BandCode) override { return 0; }

  // 1 when a QSO of this mode and band must not count: a mode above 25 or a band above 22,
  // or one switched off in [FreqModeLim]; else 0.
  int IsExcludedByFreqModeLimit(ModeCode mode, BandCode band) const;

  // [PointPhone] and [PointCW] of every band (band 0 keyed as the 1.8-MHz setting says),
  // [Point] twice and [CurrentData] TargetPoint.
  void LoadPointSettings();

  BandScoreTotals& Totals() { return totals_; }
  const BandScoreTotals& Totals() const { return totals_; }
  // The point coefficient minus one ([Point] twice).
  int PointTwice() const { return twice_; }
  // The target score of the score window, 0 = none.
  std::int64_t TargetPoint() const { return targetPoint_; }
  MultiListFiles& Lists() { return lists_; }
  // The name of a state or province in StateProvince.md (read only when the file was there at
  // the view's first update): 1 with the rest of its line, else 0 with an empty name.
  int LookupStateProvinceName(std::string_view code, std::string& name) {
    return lists_.LookupStateProvinceName(code, name, host_.StateProvinceListPresent());
  }
  int GetStateProvinceName(std::string_view code, std::string& name) { return LookupStateProvinceName(code, name); }
  IScoringHost& Host() { return host_; }

  // Test seam: the rule a contest's row calls (an empty function: the default answer).
  void SetEvaluator(int contest, Evaluator evaluator);
  // The WAE multiplier text of contest 164 (test seam; GetWaeMultiplier by default).
  void SetWaeMultiplier(WaeMultiplierFn fn) { waeMultiplier_ = std::move(fn); }

 private:
  IScoringHost& host_;
  IniStore& ini_;
  MultiListFiles lists_;
  BandScoreTotals totals_;
  int twice_ = 0;
  std::int64_t targetPoint_ = 0;
  std::array<Evaluator, kScoreContestCount> evaluators_;
  WaeMultiplierFn waeMultiplier_;
};

}  // namespace qbx

// The scoring rules as the entry view uses them: the running score (BandScoreTotals), the
// scoring of each logged QSO through the contest's rule, the output limit, and the point
// values of the settings file. Reaches the view only through IScoringHost. GUI thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dupe/EntityAnswerMemo.h"
#include "scoring/BandMultiLists.h"
#include "scoring/BandScoreTotals.h"
#include "scoring/LogByBand.h"
#include "scoring/LogScans.h"
#include "scoring/MultiplierRun.h"
#include "scoring/MultiListFiles.h"
#include "scoring/MultiNameTable.h"
#include "scoring/ScoreDispatchTable.h"
#include "scoring/Registrar.h"
#include "scoring/RegistrationTable.h"
#include "scoring/ScoringHost.h"
#include "scoring/SponsorRules.h"
#include "scoring/WorkedMultiFlags.h"
#include "ports/IScoring.h"

namespace qbx {

class IniStore;

class ScoringComponent : public IScoring {
 public:
  using Evaluator = std::function<void(ScoringContext&, EvaluatorInput&, EvaluatorOutput&)>;
  // The WAE multiplier text of a call (contest 164): 1 with the text, 0 with an empty text.
  using Registrar = std::function<int(RegistrarContext&, RegistrarInput&, std::int64_t&)>;
  using DayCounter = std::function<void(RegistrarContext&, const QsoList&)>;
  using WaeMultiplierFn = std::function<int(std::string_view call, std::string& text)>;

  ScoringComponent(IScoringHost& host, IniStore& ini);

  // ---- IScoring ----
  ScoreResult ScoreLoggedQso(ModeCode mode, BandCode band, const std::string& rcvd, const std::string& call,
                             const std::string& sent) override;
  void ClearBandScores() override { totals_.Clear(); }
  void SetPointValues(const PointTables& points, int pointTwice) override;
  // The multiplier check on entry of the running contest (status box, error flag, beep and
  // the band's multiplier count); the worked state is only read.
  ExchangeCheck CheckExchangeDispatch(BandCode band, ModeCode mode, const std::string& call, const std::string& rcvd,
                                      const std::string& sent, std::int64_t time) override;
  // The entity text of a call by the continent rule of the running contest.
  std::string ScoreQsoByContinent(const std::string& call, BandCode band) override;
  // A logged QSO's multiplier into the band's worked state (the contest's registration
  // step), then the windows repainted. Points are ScoreLoggedQso's (101 and 191 recount).
  void RegisterQsoMulti(ModeCode mode, BandCode band, const std::string& rcvd, const std::string& call,
                        const std::string& sent, std::int64_t time) override;
  // Empties the worked state and rebuilds the band from the whole log: its multipliers and
  // its phone and non-phone points (the running contest, the view's entry mode).
  void RecalcBandPoints(BandCode band) override;
  // The same for every band, the log sorted by band once for the run.
  void RecalcEveryBand(const std::function<void(BandCode)>& beforeBand,
                       const std::function<void(BandCode)>& afterBand) override;
  // The bands on which the exchange being entered was already logged (ExchangeWorkedBands,
  // read by the other-band window).
  void MarkBandsWorkedForExchange(const std::string& rcvd, ModeCode mode) override;
  int ExchangeWorkedBand(BandCode band) const override {
    return band < kBandCount ? exchangeWorkedBands_[band] : 0;
  }
  // The exchange the last marking compared (the other-band window's heading, CP932).
  const std::string& ExchangeWorkedText() const { return exchangeWorkedText_; }
  void ClearExchangeWorkedBands() {
    exchangeWorkedBands_.fill(0);
    exchangeWorkedText_.clear();
  }
  // The target score of the score window ([CurrentData] TargetPoint as last read or set).
  void SetTargetPoint(std::int64_t target) { targetPoint_ = target; }
  // The continents the log has worked: their words ("AS NA EU ") into text, their count back.
  int CountWorkedContinents(std::string& text) override;
  // ---- multiplier texts of logged QSOs and the new-multiplier lists (MultiplierLists.cpp) ----
  int SelectMultiplierType(BandCode band) override;
  MultiplierTexts GetQsoMultiplierText(const CQsoData& qso, int type, int option) override;
  NewMultiplierCheck CheckNewMultipliers(BandCode band, const MultiplierTexts& texts) override;
  // The last QSO's new texts appended to its band's list (the caller checks QsoWindowMulFlag).
  void RegisterNewMultipliers() override;
  // Every list built anew from the log, then the current band recounted and repainted.
  void RebuildMultiplierLists() override;
  void FreeBandMultiLists() override { bandMultis_.FreeAll(); }
  // One QSO of the rebuild's walk, of the running contest.
  RunStep FlagNewMultipliersInRun(const CQsoData& qso, MultiplierRun& run);
  // One QSO of the writer's walk: 1 when it added no first text; secondFlag 1 unless it added
  // a second text; newCount the first texts it added. type: the walk's current type.
  int GetQsoMultiplierColumns(const CQsoData& qso, int type, MultiplierRun& run, int& secondFlag, int& newCount);
  // The current choice (the GUI thread's): the type last selected and its band.
  int CurrentMultiplierType() const { return currentMultiplierType_; }
  BandCode MultiplierTypeBand() const { return multiplierTypeBand_; }
  const BandMultiLists& NewMultiLists() const { return bandMultis_; }
  // Contest 118's dupe question: 1 when the shire of the exchange is worked on the band.
  int CheckMultiAustralianShires(ModeCode mode, const std::string& rcvd, BandCode band) override;

  // The same recount for a contest and an entry mode given by the caller (contest selection
  // recounts for the contest just chosen, before the view takes it).
  void RecalcBandPointsFor(BandCode band, int contest, ModeCode entryMode) override;
  // The worked state of the band last recounted, plus the QSOs registered since.
  WorkedMultis& Worked() { return worked_; }
  const WorkedMultis& Worked() const { return worked_; }
  void ResetWorkedMultis() { worked_.ResetWorkedMultis(); }
  // The oblast and area names of contests 43, 146 and 147 (loaded on first use).
  MultiNameTable& Names() { return names_; }
  // The contest selection empties it for 43, 146 and 147: the next user loads the list anew.
  void ResetMultiNameTable() override { names_.Clear(); }
  // The multiplier caption of a band from the worked state just built for it: the band's
  // multiplier counts stored by the running contest's rule; the text of the multiplier box
  // is returned (empty where the rule shows none).
  std::string MultiCaptionDispatch(BandCode band) override;
  // The distance text of contests 227 and 242 from their evaluators, as the rule prepares
  // the exchanges.
  std::string GridDistanceText(int contest, ModeCode mode, const std::string& rcvd, const std::string& sent) override;
  // The electronic-log writer and printing run the state and zone rules over the QSOs of
  // every band, which clears flags of other bands: afterwards the current band is recounted
  // and its caption counts stored again. Returns the caption text.
  std::string RestoreCurrentBandAfterWalk();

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
  // Test seams: a registrar, an evaluator of the tally's points, or a day counter by name, in
  // place of the built one or the stand-in.
  void SetRegistrar(const std::string& name, Registrar fn) { registrars_[name] = std::move(fn); }
  void SetNamedEvaluator(const std::string& name, Evaluator fn) { namedEvaluators_[name] = std::move(fn); }
  void SetDayCounter(const std::string& name, DayCounter fn) { dayCounters_[name] = std::move(fn); }
  // The WAE multiplier text of contest 164 (test seam; GetWaeMultiplier by default).
  void SetWaeMultiplier(WaeMultiplierFn fn) { waeMultiplier_ = std::move(fn); }

 private:
  struct QsoView;
  struct Resolved;
  Resolved Resolve(const RegistrationRow& row, int contest);
  Registrar ResolveRegistrar(const char* name, int contest);
  Evaluator ResolveEvaluator(const char* name, int contest);
  int CallRegistrar(const Registrar& fn, const RuleCall& call, const QsoView& q, int contest, std::int64_t& points);
  std::int64_t CallEvaluator(const Evaluator& fn, const RuleCall& call, const QsoView& q, int contest);
  std::int64_t RegisterOne(const RegistrationRow& row, const Resolved& r, const QsoView& q, int contest,
                           bool logging, int* result = nullptr);
  std::int64_t PointsOf(const RegistrationRow& row, const Resolved& r, const QsoView& q, int contest,
                        std::int64_t registrarPoints);
  void Tally(const RegistrationRow& row, int contest, BandCode band, ModeCode entryMode);
  void TallyArrl10m(const RegistrationRow& row, const Resolved& r, BandCode band, ModeCode entryMode);
  void MarkWelcomeQsos(int contest);
  void RunDayCounter(const RegistrationRow& row);
  bool Counted(const CQsoData& q, int contest) const;
  // Whether a QSO of each mode and band counts in the contest (frequency/mode limit and the
  // contest's bands), worked out once for a walk over the log, and whether the sponsor's
  // station rules (busted calls, ARRL DX from outside W/VE) must be asked per QSO.
  struct CountedTable {
    std::array<std::array<bool, kBandCount>, kModeCount> modesBands{};
    int contest = 0;
    bool sponsorRules = false;
    bool entityContest = false;  // the busted-call rule applies
    bool arrlDxSide = false;     // contest 9 worked from outside W/VE
  };
  CountedTable CountedModesBands(int contest) const;
  bool Counted(const CQsoData& q, const CountedTable& table) const {
    const ModeCode mode = q.GetMode();
    const BandCode band = q.GetBand();
    if (q.GetDupeFlag() != 0 || mode >= kModeCount || band >= kBandCount || !table.modesBands[mode][band]) return false;
    return !table.sponsorRules || SponsorRulesLetCountInWalk(table, q);
  }
  // The sponsor's station rules of SponsorRulesLetCount for a QSO of a walk over the log; in a
  // run of all bands the entity answers come from the run's memo.
  bool SponsorRulesLetCountInWalk(const CountedTable& table, const CQsoData& q) const;
  bool IsBustedCallInWalk(int contest, std::string_view call) const;
  // The entity answers of the run of all bands under way, by call: the busted-call check and
  // every rule that scores a QSO ask for the same call's entity; the memo answers all but the
  // first two asks. Null outside such a run.
  IEntityLookup* RunEntities() const { return runEntities_.Active() ? &runEntities_ : nullptr; }
  mutable EntityAnswerMemo runEntities_;
  // A two-pass tally of a band: whether each of the band's QSOs counts, from the first pass,
  // and the memo's handle of the call the check asked for.
  std::vector<std::uint8_t> countedInFirstPass_;
  std::vector<std::int32_t> callInFirstPass_;
  std::int64_t BandValue(ModeCode mode, BandCode band) const;
  // While RecalcEveryBand runs: the QSOs of each band in log order (the vectors keep their
  // room from one run to the next).
  struct BandIndex {
    bool active = false;
    const QsoList* log = nullptr;
    std::size_t size = 0;
    QsosByBand qsos;
  };
  // The QSOs of a band in log order while RecalcEveryBand runs (nullptr otherwise, or when the
  // log is not the one sorted).
  const std::vector<const CQsoData*>* BandQsos(const QsoList* log, BandCode band) const;
  BandIndex bandIndex_;

  IScoringHost& host_;
  IniStore& ini_;
  MultiListFiles lists_;
  BandScoreTotals totals_;
  int twice_ = 0;
  std::int64_t targetPoint_ = 0;
  std::array<Evaluator, kContestCount> evaluators_;
  WaeMultiplierFn waeMultiplier_;
  WorkedMultis worked_;
  ExchangeWorkedBands exchangeWorkedBands_{};
  std::string exchangeWorkedText_;
  MultiNameTable names_;
  std::map<std::string, Registrar, std::less<>> registrars_;
  std::map<std::string, Evaluator, std::less<>> namedEvaluators_;
  std::map<std::string, DayCounter, std::less<>> dayCounters_;
  // The new-multiplier lists and the scratch state their look-ups run on.
  MultiplierTexts LookUpTexts(const CQsoData& qso, int type, int contest);
  BandMultiLists bandMultis_;
  int currentMultiplierType_ = 0;
  BandCode multiplierTypeBand_ = 0;
  WorkedMultis scratchWorked_;
  BandScoreTotals scratchTotals_;
  std::vector<std::string> scratchKeys_;  // the keys a look-up would have registered
  // While the rebuild walks the log: the scratch totals still equal the totals (the last
  // look-up's type never reaches them), so the next look-up need not copy them again.
  bool rebuildWalk_ = false;
  bool scratchTotalsKept_ = false;
};

}  // namespace qbx

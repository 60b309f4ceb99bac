// Multiplier registration of a logged QSO and the per-band recount: both follow the
// contest's row of the registration table. The recount walks the whole log and rebuilds the
// band's worked state and its phone and non-phone points from scratch. GUI thread only.
#include <vector>

#include "app/ContestIds.h"
#include "contest/ContestSetupTable.h"
#include "contest/EntityCodes.h"
#include "contest/ExchangeText.h"
#include "contest/TextChecks.h"
#include "scoring/SponsorRules.h"
#include "dupe/EntityCallMatch.h"
#include "scoring/LogByBand.h"
#include "scoring/ScoringComponent.h"

namespace qbx {

namespace {

// The byte limits of the working copies (a 20-byte call buffer, 32-byte exchange buffers,
// the NUL included), never inside a double-byte character.
constexpr std::size_t kCallBytes = 19;
constexpr std::size_t kExchangeBytes = 29;

constexpr BandCode kLastSplitBand = 21;  // the split members' high bands end at 248 GHz

std::string WorkingCopy(std::string_view text, std::size_t limit) {
  std::string copy(text);
  TruncateSjis(copy, limit);
  return copy;
}

// A final W counts unless an H stands right before it: "W" and "59W" pass, "59HW" and an empty
// text do not. The size test keeps the index size() - 2 off a one-byte text.
bool IsWelcomeW(std::string_view text) {
  if (text.empty() || text.back() != 'W') return false;
  return text.size() == 1 || text[text.size() - 2] != 'H';
}

// The entry modes of contest 18 and the QSO modes each side counts: CW alone, or the phone
// side's SSB, FM and AM together.
enum class Arrl10mSide { kNone, kCw, kPhone };
Arrl10mSide Arrl10mSideOf(ModeCode mode) {
  if (mode == kModeCW) return Arrl10mSide::kCw;
  if (mode == kModeSSB || mode == kModeFM || mode == kModeAM) return Arrl10mSide::kPhone;
  return Arrl10mSide::kNone;
}

// The prefecture-number rows scored by the band's value and every city-number row: a number
// the list does not hold (the registrar refuses it) is no multiplier and earns no points either.
bool UnlistedNumberScoresNothing(const RegistrationRow& row) {
  // Without this a row with no steps would pass the loop untouched and answer true whenever its
  // points are the band's value.
  if (row.steps.empty()) return false;
  bool city = false;
  for (const RuleCall& step : row.steps) {
    const std::string_view name(step.name);
    if (name == "RegisterMultiCityNumber") {
      city = true;
    } else if (name != "RegisterMultiJaNumber") {
      return false;
    }
  }
  // Reached only when each step is one of the two number registrars. A row with the city one
  // answers true whatever its points; with RegisterMultiJaNumber alone it needs kBandValue.
  return city || row.points == PointsFrom::kBandValue;
}

}  // namespace

// One QSO as handed to the registration and scoring steps, from a log record or from
// RegisterQsoMulti's arguments. The texts are views, so it must not outlive the strings behind
// them.
struct ScoringComponent::QsoView {
  std::string_view call;
  std::string_view rcvd;
  std::string_view sent;
  ModeCode mode = 0;
  BandCode band = 0;
  std::int64_t time = 0;

  static QsoView Of(const CQsoData& q) {
    return {q.GetCall(), q.GetRcvd(), q.GetSent(), q.GetMode(), q.GetBand(), q.GetTime()};
  }
};

// A row's registrars and evaluator, looked up once per registration or recount.
struct ScoringComponent::Resolved {
  // Runs parallel to row.steps, as secondPass does to row.secondPass: a name that resolves to
  // nothing keeps its place as an empty function, so one index serves both lists.
  std::vector<Registrar> steps;
  std::vector<Registrar> secondPass;
  Evaluator evaluator;
  bool callRegistrarBuilt = false;  // call-as-key rows: the registrar inserts the call itself
};

// Tries registrars_ first, so an entry there goes before the built one of the same name, and last
// the ScoreQso names wrapped as registrars. An empty function means none was found; CallRegistrar
// then registers nothing.
ScoringComponent::Registrar ScoringComponent::ResolveRegistrar(const char* name, int contest) {
  if (!name) return {};
  if (auto it = registrars_.find(std::string_view(name)); it != registrars_.end()) return it->second;
  if (RegistrarFn fn = FindBuiltRegistrar(name)) return fn;
  // The few registrars that are evaluators run with registration on: their points count.
  if (std::string_view(name).starts_with("ScoreQso")) {
    Evaluator evaluator = ResolveEvaluator(name, contest);
    if (!evaluator) return {};
    // Holds the evaluator by value but the component by pointer, so it must not outlive the
    // component. Unlike CallEvaluator it hands over worked_ and sets registerOption, so the
    // evaluator can register while it scores.
    return [this, evaluator](RegistrarContext&, RegistrarInput& in, std::int64_t& points) {
      EvaluatorInput e;
      e.call = in.call;
      e.mode = in.mode;
      e.band = in.band;
      e.rcvd = in.rcvd;
      e.sent = in.sent;
      e.rawRcvd = in.rcvd;
      e.rawSent = in.sent;
      e.contestNo = in.contestNo;
      e.registerOption = 1;
      EvaluatorOutput out;
      ScoringContext ctx{host_, lists_, totals_, &worked_, RunEntities()};
      evaluator(ctx, e, out);
      points = out.points;
      return out.result;
    };
  }
  return {};
}

ScoringComponent::Evaluator ScoringComponent::ResolveEvaluator(const char* name, int contest) {
  if (!name) return {};
  if (auto it = namedEvaluators_.find(std::string_view(name)); it != namedEvaluators_.end()) return it->second;
  // The contest's own scoring rule under the same name (it may be a test's stand-in).
  const ScoreDispatchRow* row = FindScoreDispatchRow(contest);
  if (row && row->kind == ScoreRowKind::kEvaluator && std::string_view(row->evaluator) == name)
    return evaluators_[static_cast<std::size_t>(contest)];
  if (EvaluatorFn fn = FindBuiltEvaluator(name)) return fn;
  return {};
}

ScoringComponent::Resolved ScoringComponent::Resolve(const RegistrationRow& row, int contest) {
  Resolved r;
  for (const RuleCall& c : row.steps) r.steps.push_back(ResolveRegistrar(c.name, contest));
  for (const RuleCall& c : row.secondPass) r.secondPass.push_back(ResolveRegistrar(c.name, contest));
  r.evaluator = ResolveEvaluator(row.evaluator.name, contest);
  r.callRegistrarBuilt = !r.steps.empty() && r.steps[0];
  return r;
}

// Fills in only what call.fields asks for; the rest keeps RegistrarInput's defaults, so a
// registrar that needs another field needs its bit in the table row. The registrar's own result is
// returned, of which RegisterOne and Tally single out -1.
int ScoringComponent::CallRegistrar(const Registrar& fn, const RuleCall& call, const QsoView& q, int contest,
                                    std::int64_t& points) {
  if (!fn) return 0;  // still to come: registers nothing, writes no points
  RegistrarInput in;
  in.fields = call.fields;
  in.contestNo = contest;
  // Either bit brings the text, and the NoReport one also takes the report off. The cut comes
  // first, so the limit of 29 bytes includes the report: a 35-byte exchange is shortened to at
  // most 29, then loses its report.
  if (call.fields & (qso_field::kExchange | qso_field::kExchangeNoReport)) {
    in.rcvd = WorkingCopy(q.rcvd, kExchangeBytes);
    if (call.fields & qso_field::kExchangeNoReport) StripReportFromExchange(in.rcvd, q.mode);
  }
  if (call.fields & (qso_field::kSent | qso_field::kSentNoReport)) {
    in.sent = WorkingCopy(q.sent, kExchangeBytes);
    if (call.fields & qso_field::kSentNoReport) StripReportFromExchange(in.sent, q.mode);
  }
  if (call.fields & qso_field::kCall) in.call = WorkingCopy(q.call, kCallBytes);
  if (call.fields & qso_field::kMode) in.mode = q.mode;
  if (call.fields & qso_field::kBand) in.band = q.band;
  if (call.fields & qso_field::kTime) in.time = q.time;
  RegistrarContext ctx{host_, lists_, totals_, worked_, twice_, &names_};
  ctx.entities = RunEntities();
  MultiListFiles::Operation once(lists_);
  return fn(ctx, in, points);
}

// The scoring side only: the context carries no worked list, the evaluator's return value is
// dropped and just out.points comes back. A missing evaluator scores 0.
std::int64_t ScoringComponent::CallEvaluator(const Evaluator& fn, const RuleCall& call, const QsoView& q,
                                             int contest) {
  if (!fn) return 0;
  EvaluatorInput in;
  in.contestNo = contest;
  std::string callCopy;
  if (call.fields & qso_field::kCall) {
    callCopy = WorkingCopy(q.call, kCallBytes);
    in.call = callCopy;
  }
  if (call.fields & (qso_field::kExchange | qso_field::kExchangeNoReport)) {
    in.rcvd = WorkingCopy(q.rcvd, kExchangeBytes);
    if (call.fields & qso_field::kExchangeNoReport) StripReportFromExchange(in.rcvd, q.mode);
    in.rawRcvd = q.rcvd;
  }
  if (call.fields & (qso_field::kSent | qso_field::kSentNoReport)) {
    in.sent = WorkingCopy(q.sent, kExchangeBytes);
    if (call.fields & qso_field::kSentNoReport) StripReportFromExchange(in.sent, q.mode);
    in.rawSent = q.sent;
  }
  if (call.fields & qso_field::kMode) in.mode = q.mode;
  if (call.fields & qso_field::kBand) in.band = q.band;
  EvaluatorOutput out;
  ScoringContext ctx{host_, lists_, totals_, nullptr, RunEntities()};
  MultiListFiles::Operation once(lists_);
  fn(ctx, in, out);
  return out.points;
}

// The registration step of one QSO; returns the points the (last) registrar wrote.
std::int64_t ScoringComponent::RegisterOne(const RegistrationRow& row, const Resolved& r, const QsoView& q,
                                           int contest, bool logging, int* result) {
  std::int64_t points = 0;
  int last = 0;
  // Clears the points before each registrar, so those of an earlier one do not add up: if the
  // number registrar writes 1 and the city one after it writes 2, RegisterOne returns 2.
  auto step = [&](std::size_t i) {
    points = 0;
    last = CallRegistrar(r.steps[i], row.steps[i], q, contest, points);
    if (result) *result = last;
    return last;
  };
  if (result) *result = 0;
  switch (row.rule) {
    case RegistrationRule::kUsual:
    case RegistrationRule::kEmptyCallOnLogging:
    case RegistrationRule::kBandTally:  // its logging runs the tally, which registers as usual
      if (row.tally == TallyKind::kCallAsKey && !r.callRegistrarBuilt) {
        worked_.list.AddWorkedMulti(WorkingCopy(q.call, kCallBytes));
        break;
      }
      // While logging, the registrar sees the QSO without its call; a recount passes logging as
      // false and falls to the loop below with the call in place.
      if (row.rule == RegistrationRule::kEmptyCallOnLogging && logging) {
        QsoView noCall = q;
        noCall.call = {};
        points = 0;
        CallRegistrar(r.steps[0], row.steps[0], noCall, contest, points);
        break;
      }
      for (std::size_t i = 0; i < r.steps.size(); ++i) step(i);
      break;
    case RegistrationRule::kBandSplit:
      // Step 1 serves splitBand through 21, step 0 the rest. With a splitBand of 14, bands 14 to
      // 21 take step 1, and both 0 to 13 and 22 take step 0.
      step(q.band >= row.splitBand && q.band <= kLastSplitBand ? 1 : 0);
      break;
    case RegistrationRule::kNumberThenCity:
      if (step(0) == -1) step(1);
      break;
    case RegistrationRule::kNumberAndCity:
      // The number registrar runs first in every case, as the left side of the test. An exchange
      // for which IsPrefecture23Exchange answers 1 goes to the city registrar too, even when its
      // number was accepted.
      if (step(0) == -1 || IsPrefecture23Exchange(q.rcvd, q.mode) == 1) step(1);
      break;
    case RegistrationRule::kCityOrNumber:
      step(IsPrefecture23Exchange(q.rcvd, q.mode) == 1 ? 1 : 0);
      break;
    case RegistrationRule::kJaCallOnly:
      if (IsJaCall(q.call, 1) == 1) step(0);
      break;
    case RegistrationRule::kCountZero:
      worked_.keylessCount = 0;
      break;
    case RegistrationRule::kCountOne:
      worked_.keylessCount = 1;
      break;
    case RegistrationRule::kEvaluatorCountOne:
      points = CallEvaluator(r.evaluator, row.evaluator, q, contest);
      worked_.keylessCount = 1;
      break;
    case RegistrationRule::kNothing:
      break;
  }
  return points;
}

std::int64_t ScoringComponent::BandValue(ModeCode mode, BandCode band) const {
  return (IsPhoneMode(mode) ? totals_.pointValues.phone : totals_.pointValues.other)[band];
}

std::int64_t ScoringComponent::PointsOf(const RegistrationRow& row, const Resolved& r, const QsoView& q, int contest,
                                        std::int64_t registrarPoints) {
  switch (row.points) {
    case PointsFrom::kRegistrar:
      return registrarPoints;
    case PointsFrom::kBandValue:
      return BandValue(q.mode, q.band);
    case PointsFrom::kEvaluator:
      // The count-one evaluator rows have their points from the registration step itself.
      if (row.rule == RegistrationRule::kEvaluatorCountOne) return registrarPoints;
      return CallEvaluator(r.evaluator, row.evaluator, q, contest);
    case PointsFrom::kOnePoint:
      return 1;
    case PointsFrom::kCallDigitZero: {
      const std::string_view c = q.call;
      // A 0 as the third character or a final "/0" gives 3 points, otherwise 1: "XX0YY" and
      // "XX1YY/0" score 3, "XX1YY" scores 1.
      const bool zero = (c.size() > 2 && c[2] == '0') || (c.size() >= 2 && c.ends_with("/0"));
      return zero ? 3 : 1;
    }
    case PointsFrom::kExchangeLetter:
      if (q.rcvd.empty()) return 0;
      return q.rcvd.back() == 'S' ? 2 : q.rcvd.back() == 'X' ? 1 : 0;
    case PointsFrom::kBandClass: {
      // The highest class is tested first, since a band from kBand10G up would pass the kBand2400
      // test too. CW doubles the base, so the classes give 30, 20 and 2 on CW and 15, 10 and 1
      // otherwise.
      const std::int64_t base = q.band >= kBand10G ? 15 : q.band >= kBand2400 ? 10 : 1;
      return q.mode == kModeCW ? base * 2 : base;
    }
    case PointsFrom::kSpecialStationList: {
      // Preset to 1, the score that stands when ReadMdKeyNumber writes nothing here.
      int number = 1;
      MultiListFiles::Operation once(lists_);
      lists_.ReadMdKeyNumber("XPOstn.md", WorkingCopy(q.call, kCallBytes), number);
      return number;
    }
    case PointsFrom::kNone:
      return 0;
  }
  return 0;
}

bool ScoringComponent::Counted(const CQsoData& q, int contest) const {
  return q.GetDupeFlag() == 0 && IsExcludedByFreqModeLimit(q.GetMode(), q.GetBand()) == 0 &&
         ContestUsesBand(contest, q.GetBand()) &&
         SponsorRulesLetCount(host_, contest, q.GetCall(), q.GetRcvd(), q.GetMode());
}

// Answers the mode and band tests of Counted once for a whole walk, so they need not be repeated
// for each QSO. The table starts zeroed, which leaves the bands the contest does not use at false.
ScoringComponent::CountedTable ScoringComponent::CountedModesBands(int contest) const {
  CountedTable table{};
  for (BandCode band = 0; band < kBandCount; ++band) {
    if (!ContestUsesBand(contest, band)) continue;
    for (ModeCode mode = 0; mode < kModeCount; ++mode)
      table.modesBands[mode][band] = IsExcludedByFreqModeLimit(mode, band) == 0;
  }
  table.contest = contest;
  table.entityContest = IsEntityContest(contest);
  table.arrlDxSide = contest == kContestArrlIntlDx && IsArrlDxDxSide(host_.MyLocation());
  table.sponsorRules = table.entityContest || table.arrlDxSide;
  return table;
}

bool ScoringComponent::IsBustedCallInWalk(int contest, std::string_view call) const {
  // Outside a run of all bands a call seldom comes twice: it is asked each time.
  IEntityLookup* memo = RunEntities();
  return IsBustedCall(memo ? *memo : host_.Entities(), contest, call);
}

bool ScoringComponent::SponsorRulesLetCountInWalk(const CountedTable& table, const CQsoData& q) const {
  // As SponsorRulesLetCount: the busted call first, then the DX side of contest 9.
  if (table.entityContest && IsBustedCallInWalk(table.contest, q.GetCall())) return false;
  IEntityLookup* memo = RunEntities();
  if (table.arrlDxSide && !ArrlDxStationCounts(memo ? *memo : host_.Entities(), q.GetCall(), q.GetRcvd(), q.GetMode()))
    return false;
  return true;
}

// An entry in dayCounters_ goes before the built counter of that name, and a name known to neither
// does nothing. The counter is given the whole log, not one band or one QSO.
void ScoringComponent::RunDayCounter(const RegistrationRow& row) {
  if (row.after == AfterStep::kNone) return;
  const char* name = row.after == AfterStep::kCountOperatingDays ? "CountOperatingDays" : "CountOperatingDaysUtc";
  QsoList* log = host_.LogRecords();
  if (!log) return;
  RegistrarContext ctx{host_, lists_, totals_, worked_, twice_, &names_};
  if (auto it = dayCounters_.find(std::string_view(name)); it != dayCounters_.end()) {
    it->second(ctx, *log);
  } else if (DayCounterFn fn = FindBuiltDayCounter(name)) {
    fn(ctx, *log);
  }
}

// Sets the dupe flag on counted QSOs whose sent and received texts both pass IsWelcomeW, and
// touches no points itself. A flagged QSO then fails the dupe-flag test of Counted(q, contest).
void ScoringComponent::MarkWelcomeQsos(int contest) {
  QsoList* log = host_.LogRecords();
  if (!log) return;
  int marked = 0;
  const CountedTable counted = CountedModesBands(contest);
  for (CQsoData& q : *log) {
    if (!Counted(q, counted)) continue;
    if (IsWelcomeW(q.GetSent()) && IsWelcomeW(q.GetRcvd())) {
      q.SetDupeFlag(1);
      ++marked;
    }
  }
  if (marked > 0) host_.QsosMarkedByRecount();
}

// Recounts one side of contest 18, CW or phone, and leaves the other side's points and multiplier
// total alone. Each QSO is worth its band value; the points the registrars write go to scratch and
// are dropped.
void ScoringComponent::TallyArrl10m(const RegistrationRow& row, const Resolved& r, BandCode band,
                                    ModeCode entryMode) {
  const Arrl10mSide side = Arrl10mSideOf(entryMode);
  if (side == Arrl10mSide::kNone) return;  // no side of its own: nothing changes
  // The contest is worked on 28 MHz alone: a recount of another band leaves its totals.
  if (band != kBand28) return;
  std::int64_t& points = (side == Arrl10mSide::kCw ? totals_.pointsOther : totals_.pointsPhone)[band];
  (side == Arrl10mSide::kCw ? totals_.multiTotalCw : totals_.multiTotalPhone) = 0;
  const int contest = row.contests.front();
  QsoList* log = host_.LogRecords();
  const CountedTable counted = CountedModesBands(contest);
  const std::vector<const CQsoData*>* bandQsos = BandQsos(log, band);
  // The first pass registers with steps[0], the second with the secondPass registrars over the
  // same QSOs. Both sum the points, so zeroing at the start of each keeps them single: ten QSOs of
  // 2 points give 20, not 40.
  for (int pass = 0; pass < 2; ++pass) {
    points = 0;
    if (!log) continue;
    auto visit = [&](const CQsoData& rec) {
      if (rec.GetBand() != band || !Counted(rec, counted) || Arrl10mSideOf(rec.GetMode()) != side) return;
      const QsoView q = QsoView::Of(rec);
      std::int64_t scratch = 0;
      if (pass == 0) {
        CallRegistrar(r.steps[0], row.steps[0], q, contest, scratch);
      } else {
        for (std::size_t i = 0; i < r.secondPass.size(); ++i)
          CallRegistrar(r.secondPass[i], row.secondPass[i], q, contest, scratch);
      }
      points += BandValue(q.mode, band);
    };
    if (bandQsos) {
      VisitInOrder(*bandQsos, visit);
    } else {
      for (const CQsoData& rec : *log) visit(rec);
    }
  }
}

// Recounts one band's points from the log while registering multipliers. It does not clear the
// worked list itself: RecalcBandPointsFor does so beforehand, and RegisterQsoMulti leaves the keys
// in place. Which QSOs register and which score depends on row.tally.
void ScoringComponent::Tally(const RegistrationRow& row, int contest, BandCode band, ModeCode entryMode) {
  if (row.tally == TallyKind::kNone) return;
  if (row.tally == TallyKind::kWelcomeMarks) {
    MarkWelcomeQsos(contest);
    return;
  }
  const Resolved r = Resolve(row, contest);
  if (row.tally == TallyKind::kTwoPassesEntryMode) {
    TallyArrl10m(row, r, band, entryMode);
    return;
  }
  QsoList* log = host_.LogRecords();
  const EntrySettings::CurrentData& cd = host_.LoadedSettings().currentData;
  FieldDayRuleState fieldDay;
  fieldDay.contestNo = contest;
  fieldDay.oldRules = host_.OldRuleFlag() != 0;
  fieldDay.pointTwice = twice_;
  fieldDay.fdayFixError = cd.FdayFixError != 0;

  // kTwoPasses takes the first step over all counted QSOs of the band before any secondPass
  // registrar runs. The totals are zeroed at the start of each pass, so the second pass's points
  // are the ones that stay.
  const int passes = row.tally == TallyKind::kTwoPasses ? 2 : 1;
  // Only the all-log tallies look at the QSOs of other bands.
  const bool wholeLog = row.tally == TallyKind::kAllLog || row.tally == TallyKind::kAllBandCounted ||
                        row.tally == TallyKind::kCallAsKey;
  const CountedTable countedTable = CountedModesBands(contest);
  const std::vector<const CQsoData*>* bandQsos = wholeLog ? nullptr : BandQsos(log, band);
  // The second pass takes the first one's answers: nothing a registrar does changes them.
  const bool reuseCounted = passes > 1 && bandQsos;
  // Both arrays are indexed by a QSO's place in the band's list, so they are used only when that
  // list is there. The -1 stays where no sponsor rule applies.
  if (reuseCounted) {
    countedInFirstPass_.assign(bandQsos->size(), 0);
    callInFirstPass_.assign(bandQsos->size(), -1);
  }
  bool anyCounted = false;
  for (int pass = 0; pass < passes; ++pass) {
    totals_.pointsOther[band] = 0;
    totals_.pointsPhone[band] = 0;
    if (!log) break;
    std::size_t position = 0;  // of the band's QSOs, while bandQsos is walked
    auto visit = [&](const CQsoData& rec) {
      const std::size_t at = position++;
      if (!wholeLog && rec.GetBand() != band) return;
      bool counted = false;
      if (reuseCounted && pass > 0) {
        counted = countedInFirstPass_[at] != 0;
        if (counted) runEntities_.ExpectAgain(callInFirstPass_[at]);
      } else {
        counted = Counted(rec, countedTable);
        if (reuseCounted) {
          countedInFirstPass_[at] = counted ? 1 : 0;
          if (countedTable.sponsorRules) callInFirstPass_[at] = runEntities_.LastAsked();
        }
      }
      if (!wholeLog && !counted) return;
      const QsoView q = QsoView::Of(rec);
      std::int64_t registrarPoints = 0;
      // The three whole-log tallies register ahead of the band test below, so a QSO on another
      // band can add to the worked list but not to this band's points.
      switch (row.tally) {
        case TallyKind::kAllLog:
          registrarPoints = RegisterOne(row, r, q, contest, false);
          break;
        case TallyKind::kAllBandCounted:
          if (counted) registrarPoints = RegisterOne(row, r, q, contest, false);
          break;
        case TallyKind::kCallAsKey:
          worked_.list.AddWorkedMulti(WorkingCopy(q.call, kCallBytes));
          break;
        default:
          break;
      }
      if (!counted || q.band != band) return;
      // A field-day QSO that fails the portable or the time check neither registers nor scores,
      // and does not set anyCounted, since that comes after.
      if (row.tally == TallyKind::kFieldDay &&
          (CheckFieldDayPortable(q.call, fieldDay) == -1 || IsFieldDayTimeValid(q.time, contest, cd.FdayMorning != 0) == -1))
        return;
      anyCounted = true;
      if (row.tally == TallyKind::kTwoPasses) {
        const std::vector<Registrar>& fns = pass == 0 ? r.steps : r.secondPass;
        const std::vector<RuleCall>& calls = pass == 0 ? row.steps : row.secondPass;
        const std::size_t n = pass == 0 ? std::min<std::size_t>(1, fns.size()) : fns.size();
        for (std::size_t i = 0; i < n; ++i) {
          registrarPoints = 0;
          CallRegistrar(fns[i], calls[i], q, contest, registrarPoints);
        }
      } else if (row.tally == TallyKind::kUsual || row.tally == TallyKind::kFieldDay) {
        int result = 0;
        registrarPoints = RegisterOne(row, r, q, contest, false, &result);
        // The last registrar refused the number. For the rows this function picks out, the QSO
        // then adds no points, not even its band value, though anyCounted is already set.
        if (result == -1 && UnlistedNumberScoresNothing(row)) return;
      }
      std::int64_t points = PointsOf(row, r, q, contest, registrarPoints);
      (IsPhoneMode(q.mode) ? totals_.pointsPhone : totals_.pointsOther)[band] += points;
    };
    if (bandQsos) {
      VisitInOrder(*bandQsos, visit);
    } else {
      for (const CQsoData& rec : *log) visit(rec);
    }
  }
  // The key-less counts follow the band's counted QSOs, as logging leaves them.
  if (row.rule == RegistrationRule::kCountZero) worked_.keylessCount = 0;
  // RegisterOne can only set this count to 1, so a band left with no counted QSO has to be brought
  // back to 0 here.
  if (row.rule == RegistrationRule::kCountOne || row.rule == RegistrationRule::kEvaluatorCountOne)
    worked_.keylessCount = anyCounted ? 1 : 0;
  RunDayCounter(row);
}

// Registers a logged QSO if it passes the tests a recount makes, apart from the dupe flag, which
// is not among the arguments. For rules other than kBandTally the points RegisterOne returns are
// dropped.
void ScoringComponent::RegisterQsoMulti(ModeCode mode, BandCode band, const std::string& rcvd, const std::string& call,
                                        const std::string& sent, std::int64_t time) {
  const int contest = host_.ContestNumber();
  const RegistrationRow* row = FindRegistrationRow(contest);
  if (IsExcludedByFreqModeLimit(mode, band) == 0 && ContestUsesBand(contest, band) && row &&
      SponsorRulesLetCount(host_, contest, call, rcvd, mode)) {
    MultiListFiles::Operation once(lists_);
    if (row->rule == RegistrationRule::kBandTally) {
      Tally(*row, contest, band, host_.CurrentMode());  // the band recounted, its keys kept
    } else {
      const QsoView q{call, rcvd, sent, mode, band, time};
      RegisterOne(*row, Resolve(*row, contest), q, contest, true);
      RunDayCounter(*row);
    }
  }
  host_.RefreshAllWindows();
}

void ScoringComponent::RecalcBandPoints(BandCode band) {
  RecalcBandPointsFor(band, host_.ContestNumber(), host_.CurrentMode());
}

// Null sends the caller to walk the whole log. The lists hold pointers into the log, so they serve
// only during RecalcEveryBand, for the same log at the same size. The size shows records added or
// removed but not a changed band, so a QSO's band must stay as it is during the run.
const std::vector<const CQsoData*>* ScoringComponent::BandQsos(const QsoList* log, BandCode band) const {
  const BandIndex& index = bandIndex_;
  if (!index.active || !log || index.log != log || index.size != log->size() || band >= kBandCount) return nullptr;
  return &index.qsos[band];
}

void ScoringComponent::RecalcEveryBand(const std::function<void(BandCode)>& beforeBand,
                                       const std::function<void(BandCode)>& afterBand) {
  // Each band's recount visits only that band's QSOs, so the log is sorted by band once
  // instead of walked 23 times. The QSOs are neither added nor removed meanwhile.
  BandIndex& index = bandIndex_;
  const QsoList* log = host_.LogRecords();
  index.log = log;
  index.size = log ? log->size() : 0;
  runEntities_.Begin(host_.Entities());  // the run's answers start here and serve all its bands
  if (log) SortLogByBand(*log, index.qsos);
  else
    for (auto& qsos : index.qsos) qsos.clear();
  // Ends the run on every way out, an exception from a callback included, so the record pointers
  // are not used once the log may change again.
  struct Deactivate {
    BandIndex& index;
    ScoringComponent& scoring;
    ~Deactivate() {
      index.active = false;
      scoring.runEntities_.End();
    }
  } deactivate{index, *this};
  index.active = true;
  // A band's recount empties the worked state before it rebuilds it, so afterBand is the moment to
  // read that band's multipliers; the next round may clear them.
  for (BandCode b = 0; b < kBandCount; ++b) {
    if (beforeBand) beforeBand(b);
    RecalcBandPoints(b);
    if (afterBand) afterBand(b);
  }
}

// The recount proper, for a given contest and entry mode. A contest without a registration row, or
// a band from kBandCount up, still has the worked state emptied, but the points keep their old
// values.
void ScoringComponent::RecalcBandPointsFor(BandCode band, int contest, ModeCode entryMode) {
  host_.ShowWaitCursor(true);
  const RegistrationRow* row = FindRegistrationRow(contest);
  // Contest 18 counts one side per entry mode; a mode of neither side changes nothing.
  const bool untouched = row && row->tally == TallyKind::kTwoPassesEntryMode && Arrl10mSideOf(entryMode) == Arrl10mSide::kNone;
  // An untouched recount must also skip the reset below, or the worked state would be lost with
  // nothing to rebuild it.
  if (!untouched) {
    MultiListFiles::Operation once(lists_);  // each list file is found once per recount
    EntityCacheFillHold walk(host_.Entities());
    // Has to come before Tally, which adds keys without clearing: the key of a QSO no longer in
    // the log would otherwise live on.
    worked_.ResetWorkedMultis();
    if (row && band < kBandCount) Tally(*row, contest, band, entryMode);
  }
  host_.ShowWaitCursor(false);
}

}  // namespace qbx

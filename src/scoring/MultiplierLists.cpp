// The multiplier texts of logged QSOs and the per-band lists of new multipliers: the check a
// spot or a typed station asks, the append after each QSO, the rebuild from the whole log and
// the two steps of a walk over the log.
#include <array>

#include "contest/ContestCatalogue.h"
#include "app/ContestIds.h"
#include "scoring/EntityContestLists.h"
#include "scoring/MultiListFiles.h"
#include "scoring/MultiplierTexts.h"
#include "scoring/MultiplierTypeTable.h"
#include "scoring/ScoringComponent.h"

namespace qbx {

namespace {

// The contests whose text 3 counts as a first text.
bool ThirdIsFirst(int contest) {
  return contest == kContestCqWwRttyDx || contest == kContestCqWw160m ||
         contest == kContestArrlRttyRoundup;
}

// The rebuild's room for first texts.
constexpr int kRunFirstRoom = 3000;

constexpr char kHighSchoolMark[] = "HS";

}  // namespace

int ScoringComponent::SelectMultiplierType(BandCode band) {
  multiplierTypeBand_ = band;
  const int type = MultiplierTypeOf(host_.ContestNumber(), band);
  if (type >= 0) currentMultiplierType_ = type;
  return currentMultiplierType_;
}

MultiplierTexts ScoringComponent::LookUpTexts(const CQsoData& qso, int type, int contest) {
  if (!rebuildWalk_ || !scratchTotalsKept_) scratchTotals_ = totals_;
  scratchTotalsKept_ = ExtractorLeavesTotals(type);
  RegistrarContext ctx{host_, lists_, scratchTotals_, scratchWorked_, twice_, &names_};
  scratchKeys_.clear();
  ctx.lookupKeys = &scratchKeys_;  // nothing registered, nothing reported
  MultiListFiles::Operation once(lists_);
  return ExtractMultiplierTexts(ctx, qso, type, contest);
}

MultiplierTexts ScoringComponent::GetQsoMultiplierText(const CQsoData& qso, int type, int option) {
  (void)option;  // every extractor only looks up
  if (IsMultiplierPseudoCall(qso.GetCall())) return {};
  return LookUpTexts(qso, type, host_.ContestNumber());
}

NewMultiplierCheck ScoringComponent::CheckNewMultipliers(BandCode band, const MultiplierTexts& texts) {
  const int list = IsAllBandMultiContest(host_.ContestNumber()) == 1 ? BandMultiLists::kAllBands : band;
  NewMultiplierCheck c;
  c.new1 = bandMultis_.IsNew(list, texts.text1);
  c.new2 = bandMultis_.IsNew(list, texts.text2);
  c.new3 = bandMultis_.IsNew(list, texts.text3);
  c.any = c.new1 | c.new2 | c.new3;
  return c;
}

void ScoringComponent::RegisterNewMultipliers() {
  const QsoList* log = host_.LogRecords();
  if (!log || log->empty()) return;
  const CQsoData& q = log->back();
  if (q.GetDupeFlag() != 0 || IsExcludedByFreqModeLimit(q.GetMode(), q.GetBand()) == 1) return;
  const int type = SelectMultiplierType(q.GetBand());
  const MultiplierTexts t = GetQsoMultiplierText(q, type, 0);
  const NewMultiplierCheck c = CheckNewMultipliers(q.GetBand(), t);
  if (c.any == 0) return;
  const int list = IsAllBandMultiContest(host_.ContestNumber()) == 1 ? BandMultiLists::kAllBands : q.GetBand();
  if (!bandMultis_.Started(list)) bandMultis_.Start(list);
  if (c.new1) bandMultis_.Append(list, t.text1);
  if (c.new2) bandMultis_.Append(list, t.text2);
  if (c.new3) bandMultis_.Append(list, t.text3);
}

RunStep ScoringComponent::FlagNewMultipliersInRun(const CQsoData& qso, MultiplierRun& run) {
  RunStep s;
  const int contest = host_.ContestNumber();
  const int type = SelectMultiplierType(qso.GetBand());
  s.texts = GetQsoMultiplierText(qso, type, 0);
  const MultiplierTexts& t = s.texts;
  if (RunWalkTakesSecondText(contest)) {
    if (!t.text2.empty() && !run.second.Holds(t.text2)) {
      s.secondNew = 1;
      run.second.Append(t.text2);
    }
  } else if (contest == kContestKoko) {
    s.secondNew = t.text2 == kHighSchoolMark ? 1 : 0;
  }
  if (!t.text1.empty() && !run.first.Holds(t.text1)) {
    if (run.firstLimit > 0 && run.first.Count() >= run.firstLimit) {
      s.firstDropped = true;
    } else {
      run.first.Append(t.text1);
      s.newCount = 1;
    }
  }
  if (ThirdIsFirst(contest) && !t.text3.empty() && !run.first.Holds(t.text3)) {
    run.first.Append(t.text3);
    ++s.newCount;
  }
  s.anyNew = s.newCount > 0 ? 1 : 0;
  return s;
}

int ScoringComponent::GetQsoMultiplierColumns(const CQsoData& qso, int type, MultiplierRun& run, int& secondFlag,
                                              int& newCount) {
  const int contest = host_.ContestNumber();
  const MultiplierTexts t = LookUpTexts(qso, type, contest);
  secondFlag = 1;
  newCount = 0;
  if (ColumnWalkTakesSecondText(contest)) {
    const bool evenEmpty =
        contest == kContestCqWwDx || contest == kContestJapanIntlDx || contest == kContestWwsaGacw;
    if (contest == kContestKoko) {
      if (t.text2 == kHighSchoolMark) secondFlag = 0;
    } else if ((evenEmpty || !t.text2.empty()) && !run.second.Holds(t.text2)) {
      run.second.Append(t.text2);
      secondFlag = 0;
    } else if (contest == kContestKansaiVhfOld && !t.text3.empty() && !run.second.Holds(t.text3)) {
      run.second.Append(t.text3);
      secondFlag = 0;
    }
  }
  if (!t.text1.empty() && !run.first.Holds(t.text1)) {
    run.first.Append(t.text1);
    newCount = 1;
  }
  if (ThirdIsFirst(contest) && !t.text3.empty() && !run.first.Holds(t.text3)) {
    run.first.Append(t.text3);
    ++newCount;
  }
  return newCount <= 0 ? 1 : 0;
}

void ScoringComponent::RebuildMultiplierLists() {
  bandMultis_.FreeAll();
  const int contest = host_.ContestNumber();
  const QsoList* log = host_.LogRecords();
  // Each list has its own run lists: the walk reads the log once, in log order, and hands
  // each QSO to the lists of its band (or to the list of every band).
  std::array<MultiplierRun, BandMultiLists::kListCount> runs;
  for (MultiplierRun& run : runs) run.firstLimit = kRunFirstRoom;

  // One counted QSO of the walk into list `list`: the stores in the walk's order, then every
  // text of the QSO the list does not hold yet, so that the list ends as logging QSO by QSO
  // leaves it (the walk alone misses the second texts of several contests, text 3 of 21 and
  // all but the last first text of a QSO).
  const auto take = [&](const CQsoData& q, int list, bool perBand) {
    MultiplierRun& run = runs[static_cast<std::size_t>(list)];
    const RunStep s = FlagNewMultipliersInRun(q, run);
    const bool twoFirst = perBand &&
                          (contest == kContestCqWwRttyDx || contest == kContestCqWw160m) &&
                          s.newCount >= 2;
    if (s.anyNew && s.secondNew) {
      if (perBand && contest == kContestKoko) {
        bandMultis_.Append(list, run.first.Last());
      } else {
        bandMultis_.Append(list, run.second.Last());
        if (twoFirst) bandMultis_.Append(list, run.first.Last(1));
        bandMultis_.Append(list, run.first.Last());
      }
    } else if (s.anyNew) {
      if (twoFirst) bandMultis_.Append(list, run.first.Last(1));
      bandMultis_.Append(list, run.first.Last());
    } else if (s.secondNew) {
      if (perBand && contest == kContestKoko) {
        // The mark counts once per band: a repeat would only fill the list.
        if (!bandMultis_.Holds(list, kHighSchoolMark)) bandMultis_.Append(list, kHighSchoolMark);
      } else {
        bandMultis_.Append(list, run.second.Last());
      }
    }
    if (contest == kContestKoko)
      return;  // its list holds the codes and the mark as the walk stores them
    const MultiplierTexts& t = s.texts;
    if (!s.firstDropped && bandMultis_.IsNew(list, t.text1)) bandMultis_.Append(list, t.text1);
    if (bandMultis_.IsNew(list, t.text2)) bandMultis_.Append(list, t.text2);
    if (bandMultis_.IsNew(list, t.text3)) bandMultis_.Append(list, t.text3);
  };
  const auto counted = [&](const CQsoData& q) {
    return q.GetDupeFlag() == 0 && IsExcludedByFreqModeLimit(q.GetMode(), q.GetBand()) == 0;
  };

  if (log) {
    MultiListFiles::Operation once(lists_);
    // The look-ups of the walk may share one scratch copy of the totals while their types
    // leave it alone; the copy is taken again after any other type.
    struct WalkScope {
      ScoringComponent& self;
      explicit WalkScope(ScoringComponent& s) : self(s) {
        self.rebuildWalk_ = true;
        self.scratchTotalsKept_ = false;
      }
      ~WalkScope() {
        self.rebuildWalk_ = false;
        self.scratchTotalsKept_ = false;
      }
    } walk(*this);
    if (IsAllBandMultiContest(contest) == 1) {
      bandMultis_.Start(BandMultiLists::kAllBands);
      for (const CQsoData& q : *log)
        if (counted(q)) take(q, BandMultiLists::kAllBands, false);
    } else {
      // A band's list is started by its first QSO, counted or not.
      for (const CQsoData& q : *log) {
        const BandCode band = q.GetBand();
        if (band >= kBandCount) continue;
        if (!bandMultis_.Started(band)) bandMultis_.Start(band);
        if (counted(q)) take(q, band, true);
      }
      // The current choice ends where a walk band after band leaves it: on the last band.
      for (int b = 0; b < kBandCount; ++b) SelectMultiplierType(static_cast<BandCode>(b));
    }
  }
  const BandCode current = host_.CurrentBand();
  RecalcBandPoints(current);
  MultiCaptionDispatch(current);
  host_.RefreshAllWindows();
}

}  // namespace qbx

// The multiplier texts of logged QSOs and the per-band lists of new multipliers: the check a
// spot or a typed station asks, the append after each QSO, the rebuild from the whole log and
// the two steps of a walk over the log.
#include <algorithm>
#include <array>

#include "contest/ContestCatalogue.h"
#include "scoring/LogByBand.h"
#include "scoring/MultiListFiles.h"
#include "scoring/MultiplierTexts.h"
#include "scoring/MultiplierTypeTable.h"
#include "scoring/ScoringComponent.h"

namespace qbx {

namespace {

template <std::size_t N>
bool In(const std::array<int, N>& contests, int contest) {
  return std::find(contests.begin(), contests.end(), contest) != contests.end();
}

// The contests whose text 2 the rebuild's walk compares with the second-text run list.
constexpr std::array<int, 63> kRunSecondText = {
    7,   17,  24,  28,  29,  43,  73,  79,  80,  84,  85,  87,  88,  89,  91,  92,  96,  97,  98,  100, 123,
    127, 129, 133, 144, 146, 147, 150, 154, 155, 156, 160, 161, 166, 169, 175, 176, 177, 178, 181, 183, 192,
    196, 197, 200, 205, 206, 207, 208, 209, 210, 215, 219, 225, 230, 232, 236, 237, 238, 243, 249, 252, 253};

// The contests whose text 2 the writer's walk compares.
constexpr std::array<int, 68> kColumnSecondText = {
    7,   17,  21,  24,  28,  29,  42,  43,  51,  52,  73,  75,  80,  84,  85,  87,  88,  89,  91,  92,  96,  97,  98,
    100, 123, 127, 129, 133, 144, 146, 147, 150, 154, 155, 156, 160, 161, 166, 169, 175, 176, 177, 178, 181, 182,
    183, 189, 192, 196, 197, 200, 201, 205, 206, 207, 208, 209, 210, 215, 219, 225, 230, 232, 237, 238, 243, 249, 253};

// The contests whose text 3 counts as a first text.
bool ThirdIsFirst(int contest) { return contest == 96 || contest == 123 || contest == 133; }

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
  scratchTotals_ = totals_;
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
  if (In(kRunSecondText, contest)) {
    if (!t.text2.empty() && !run.second.Holds(t.text2)) {
      s.secondNew = 1;
      run.second.Append(t.text2);
    }
  } else if (contest == 42) {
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
  if (In(kColumnSecondText, contest)) {
    const bool evenEmpty = contest == 7 || contest == 17 || contest == 91;
    if (contest == 42) {
      if (t.text2 == kHighSchoolMark) secondFlag = 0;
    } else if ((evenEmpty || !t.text2.empty()) && !run.second.Holds(t.text2)) {
      run.second.Append(t.text2);
      secondFlag = 0;
    } else if (contest == 21 && !t.text3.empty() && !run.second.Holds(t.text3)) {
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
  MultiplierRun run;
  run.firstLimit = kRunFirstRoom;

  // One counted QSO of the walk into list `list`: the stores in the walk's order, then every
  // text of the QSO the list does not hold yet, so that the list ends as logging QSO by QSO
  // leaves it (the walk alone misses the second texts of several contests, text 3 of 21 and
  // all but the last first text of a QSO).
  const auto take = [&](const CQsoData& q, int list, bool perBand) {
    const RunStep s = FlagNewMultipliersInRun(q, run);
    const bool twoFirst = perBand && (contest == 96 || contest == 123) && s.newCount >= 2;
    if (s.anyNew && s.secondNew) {
      if (perBand && contest == 42) {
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
      if (perBand && contest == 42) {
        // The mark counts once per band: a repeat would only fill the list.
        if (!bandMultis_.Holds(list, kHighSchoolMark)) bandMultis_.Append(list, kHighSchoolMark);
      } else {
        bandMultis_.Append(list, run.second.Last());
      }
    }
    if (contest == 42) return;  // its list holds the codes and the mark as the walk stores them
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
    if (IsAllBandMultiContest(contest) == 1) {
      bandMultis_.Start(BandMultiLists::kAllBands);
      run.Clear();
      for (const CQsoData& q : *log)
        if (counted(q)) take(q, BandMultiLists::kAllBands, false);
    } else {
      // One walk sorts the log by band; each band then reads its own QSOs in log order.
      SortLogByBand(*log, rebuildBands_);
      for (int b = 0; b < kBandCount; ++b) {
        const BandCode band = static_cast<BandCode>(b);
        SelectMultiplierType(band);
        run.Clear();
        const std::vector<const CQsoData*>& qsos = rebuildBands_[static_cast<std::size_t>(b)];
        if (qsos.empty()) continue;
        bandMultis_.Start(b);
        VisitInOrder(qsos, [&](const CQsoData& q) {
          if (counted(q)) take(q, b, true);
        });
      }
      for (auto& qsos : rebuildBands_) qsos.clear();
    }
  }
  const BandCode current = host_.CurrentBand();
  RecalcBandPoints(current);
  MultiCaptionDispatch(current);
  host_.RefreshAllWindows();
}

}  // namespace qbx

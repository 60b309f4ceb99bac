// The records of the JARL main contests run inside Japan.
#include "contest/rules/ContestRecord.h"
#include "contest/rules/RecordShorthand.h"

#include "app/BandCode.h"
#include "app/ContestIds.h"
#include "contest/rules/ContestPointTables.h"

namespace qbx {

using namespace record_shorthand;

// Builds the records of six contests, each tying a contest id to the way a logged QSO's multiplier
// is registered, tallied and checked. A record names its registrars and its exchange check as
// text, and scoring finds the built ones by that name, so a changed spelling here breaks the link.
// Five of the records take points from the band's value and differ mainly in registrars and band
// split. The welcome party registers nothing, takes no points and leaves its tally to mark QSOs.
std::vector<ContestRecord> JarlMainContestRecords() {
  // RegistrationSpec is filled by position: rule, steps, tally, second pass, points, evaluator,
  // after step, split band. With kBandSplit the order of the two steps matters, as the first
  // serves the bands below the split and the second those from it on. A QSO on kBand2400 in
  // kContest6mAndDown therefore goes to RegisterMultiCityNumber, and the old-rule record already
  // switches at kBand1200.
  return {
      // All JA
      {.id = kContestAllJa,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJaNumber", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .multiplierType = 1,
       .exchangeCheck = "CheckMultiPrefectureNumber",
       .setup = {.band = CapBandsAbove(kBand50, kBand50)},
       .memberships = kMemberNoWarcBands},
      // 6m and down
      {.id = kContest6mAndDown,
       .registration = RegistrationSpec{Rule::kBandSplit, {{"RegisterMultiJaNumber", F::kExchange|F::kMode}, {"RegisterMultiCityNumber", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, kBand2400},
       .exchangeCheck = "CheckMultiPrefectureNumber",
       .setup = {.band = RaiseBandsBelow(kBand50, kBand50), .points = &kPoints6mAndDown}},
      // 全市全郡
      {.id = kContestZenshiZengun,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiCityNumber", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .multiplierType = 3,
       .exchangeCheck = "CheckMultiCityNumber",
       .memberships = kMemberNoWarcBands},
      // 6m and down / Field Day (旧ﾙｰﾙ)
      {.id = kContest6mAndDownFieldDayOld,
       .registration = RegistrationSpec{Rule::kBandSplit, {{"RegisterMultiJaNumber", F::kExchange|F::kMode}, {"RegisterMultiCityNumber", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, kBand1200},
       .exchangeCheck = "CheckMultiPrefectureNumber"},
      // Field day contest
      {.id = kContestFieldDay,
       .registration = RegistrationSpec{Rule::kBandSplit, {{"RegisterMultiFieldDayNumber", F::kExchange|F::kCall|F::kMode|F::kTime}, {"RegisterMultiFieldDayCity", F::kExchange|F::kCall|F::kMode|F::kTime}}, Tally::kFieldDay, {}, Points::kBandValue, {}, After::kNone, kBand2400},
       .multiplierType = 26,
       .exchangeCheck = "CheckMultiFieldDay"},
      // ニューカマー&&HAMtteウェルカムQSOパーティ
      {.id = kContestNewcomerHamtteWelcome,
       .registration = RegistrationSpec{Rule::kNothing, {}, Tally::kWelcomeMarks, {}, Points::kNone, {}, After::kNone, 0},
       .multiplierType = 0,
       .exchangeCheck = "CheckMultiNewcomerParty",
       .setup = {.band = AlwaysBand(kBand7), .points = &kPointsZero}},
  };
}

}  // namespace qbx

// The records of the international contests (other than those held in one digital mode).
#include "contest/rules/ContestRecord.h"

#include "app/ContestIds.h"

namespace qbx {

namespace {
namespace F = qso_field;
using Rule = RegistrationRule;
using Tally = TallyKind;
using Points = PointsFrom;
using After = AfterStep;
using In = ExchangeInput;
using S = Type4Source;
}  // namespace

// Builds a table with one record per contest and returns it by value, so each call constructs a
// fresh vector and a caller's edits never reach the next one. Nothing is computed or scored here:
// a record names its registration, scoring and exchange-check routines as strings and pairs the
// registration routines with OR-ed qso_field flags. The compiler can't catch a misspelt routine
// name, so a rename must be carried into these strings by hand. Superseded rule sets keep ids of
// their own beside the current ones, and several such records differ only in id, as the three WAPC
// entries do, so changing one leaves its siblings as they were.
std::vector<ContestRecord> DxContestRecords() {
  // Initializers must follow the member order of ContestRecord, and an omitted member keeps its
  // default. Each record sets either multiplierType or type4, not both; the numbers overlap, since
  // 38 occurs in both. Points::kRegistrar and kEvaluator records also carry a scoreDispatch, and
  // for kEvaluator the evaluator repeats its routine, as YOTA does with ScoreQsoYota.
  // Points::kBandValue records omit it, except WAE RTTY, whose dispatch names GetWaeMultiplier
  // with kWaeMultiplierText. The second routine list is filled just for the two-pass tallies: CQ
  // WW DX registers RegisterMultiCqWw then RegisterMultiCqZone and lists them reversed there,
  // while ARRL 10m repeats only its state routine.
  return {
      // CQ WW DX contest
      {.id = kContestCqWwDx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiCqWw", F::kCall}, {"RegisterMultiCqZone", F::kExchange|F::kMode}}, Tally::kTwoPasses, {{"RegisterMultiCqZone", F::kExchange|F::kMode}, {"RegisterMultiCqWw", F::kCall}}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoCqWw", In::kNone, In::kNone, true},
       .multiplierType = 8,
       .exchangeCheck = "CheckMultiCqZone"},
      // All Asian DX contest
      {.id = kContestAllAsianDx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAllAsian", F::kCall|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoByContinent", In::kNone, In::kNone, true},
       .multiplierType = 9,
       .exchangeCheck = "CheckMultiAllAsian"},
      // ARRL International DX contest
      {.id = kContestArrlIntlDx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiArrlDxState", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{54, S::kUsVeState, "RegisterMultiArrlDxState"},
       .exchangeCheck = "CheckMultiArrlDx"},
      // CQ WW WPX contest
      {.id = kContestCqWwWpx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiWpx", F::kCall|F::kBand}}, Tally::kAllBandCounted, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoByContinent", In::kNone, In::kNone, true},
       .multiplierType = 7,
       .exchangeCheck = "CheckMultiWpxPrefix"},
      // Japan International DX contest
      {.id = kContestJapanIntlDx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiEntity", F::kCall}, {"RegisterMultiCqZone", F::kExchange|F::kMode}}, Tally::kTwoPasses, {{"RegisterMultiCqZone", F::kExchange|F::kMode}}, Points::kBandValue, {}, After::kNone, 0},
       .multiplierType = 5,
       .exchangeCheck = "CheckMultiCqZone"},
      // ARRL 10m contest
      {.id = kContestArrl10m,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiEntity", F::kCall}, {"RegisterMultiArrl10mState", F::kExchange|F::kMode}}, Tally::kTwoPassesEntryMode, {{"RegisterMultiArrl10mState", F::kExchange|F::kMode}}, Points::kBandValue, {}, After::kNone, 0},
       .multiplierType = 15,
       .exchangeCheck = "CheckMultiArrl10m"},
      // Marconi Memorial Contest(2013年以前旧ルール)
      {.id = kContestMarconiMemorialUntil2013,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiEntity", F::kCall}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .multiplierType = 5,
       .exchangeCheck = "CheckMultiDxccEntity"},
      // Oceania DX contest
      {.id = kContestOceaniaDx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiWpxPrefix", F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{64, S::kRegistrar, "GetWpxCallPrefix"},
       .exchangeCheck = "CheckMultiOceaniaDx"},
      // IARU HF world championship
      {.id = kContestIaruHf,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiIaruHf", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoIaruHf", In::kCopy, In::kNone, true},
       .type4 = Type4Spec{5, S::kRegistrar, "ScoreQsoIaruHf"},
       .exchangeCheck = "CheckMultiIaruHf"},
      // RSGB IOTA contest(旧ルール)
      {.id = kContestRsgbIotaOld,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiRsgbIota", F::kExchange|F::kSent|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoRsgbIota", In::kCopyNoReport, In::kCaller, false},
       .type4 = Type4Spec{6, S::kRegistrar, "ScoreQsoRsgbIota"},
       .exchangeCheck = "CheckMultiRsgbIota"},
      // SEANET contest(旧ルール)
      {.id = kContestSeanetOld,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiSeanet", F::kCall}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoSeanet", In::kNone, In::kNone, true},
       .type4 = Type4Spec{7, S::kRegistrar, "ScoreQsoSeanet"},
       .exchangeCheck = "CheckMultiSeanet"},
      // RAC Canada Day/Winter
      {.id = kContestRacCanadaDayWinter,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiRac", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoRac", In::kNone, In::kNone, false},
       .type4 = Type4Spec{65, S::kRegistrar, "LookupRacProvince"},
       .exchangeCheck = "CheckMultiRac"},
      // Russian DX contest
      {.id = kContestRussianDx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiEntity", F::kCall}, {"RegisterMultiRussianOblast", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kTwoPasses, {{"RegisterMultiRussianOblast", F::kExchange|F::kCall|F::kMode|F::kBand}}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoRussianDx", In::kCopy, In::kNone, true},
       .multiplierType = 14,
       .exchangeCheck = "CheckMultiRussianOblast"},
      // South America(旧ﾙｰﾙ)
      {.id = kContestSouthAmericaOld,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiWpxPrefix", F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoSouthAmerica", F::kExchange|F::kCall|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoSouthAmerica", In::kCopy, In::kNone, true},
       .type4 = Type4Spec{64, S::kRegistrar, "GetWpxCallPrefix"},
       .exchangeCheck = "CheckMultiSouthAmericaOld"},
      // Hungarian DX contest(旧ﾙｰﾙ)
      {.id = kContestHungarianDxOld,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiHungarianDx", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoHungarianDx", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{8, S::kRegistrar, "ScoreQsoHungarianDx"},
       .exchangeCheck = "CheckMultiHungarianDx"},
      // SP DX contest
      {.id = kContestSpDx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiSpDx", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{68, S::kRegistrar, "LookupSpDxProvince"},
       .exchangeCheck = "CheckMultiSpDx"},
      // Helvetia contest(旧ルール)
      {.id = kContestHelvetiaOld,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiHelvetiaOld", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{69, S::kRegistrar, "LookupHelvetiaCantonOld"},
       .exchangeCheck = "CheckMultiHelvetiaOld"},
      // Venezuelan Independence Day
      {.id = kContestVenezuelanIndependenceDay,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiVenezuela", F::kCall}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoVenezuela", In::kCopy, In::kNone, false},
       .type4 = Type4Spec{9, S::kRegistrar, "ScoreQsoVenezuela"},
       .exchangeCheck = "CheckMultiVenezuela"},
      // The King of Spain contest(旧ﾙｰﾙ)
      {.id = kContestKingOfSpainOld,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiKingOfSpainOld", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{70, S::kRegistrar, "LookupSpainProvince"},
       .exchangeCheck = "CheckMultiKingOfSpainOld"},
      // ARI International DX contest
      {.id = kContestAriIntlDx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAriDx", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAriDx", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{10, S::kRegistrar, "ScoreQsoAriDx"},
       .exchangeCheck = "CheckMultiAriDx"},
      // YO DX contest
      {.id = kContestYoDx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiYoDx", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoYoDx", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{11, S::kRegistrar, "ScoreQsoYoDx"},
       .exchangeCheck = "CheckMultiYoDx"},
      // Scandinavian Activity contest
      {.id = kContestScandinavianActivity,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiScandinavian", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{71, S::kRegistrar, "GetSacKey"},
       .exchangeCheck = "CheckMultiScandinavian"},
      // TOEC World Wide Grid contest
      {.id = kContestToecWwGrid,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiToecGrid", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoToecGrid", In::kCopyNoReport, In::kNone, false},
       .type4 = Type4Spec{14, S::kRegistrar, "ScoreQsoToecGrid"},
       .exchangeCheck = "CheckMultiToecGrid"},
      // REF contest
      {.id = kContestRef,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiRef", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoRef", In::kCopyNoReport, In::kNone, false},
       .type4 = Type4Spec{15, S::kRegistrar, "ScoreQsoRef"},
       .exchangeCheck = "CheckMultiRef"},
      // Portugal Day DX contest(旧ルール)
      {.id = kContestPortugalDayDxOld,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiPortugalDay", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoPortugalDay", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{16, S::kRegistrar, "ScoreQsoPortugalDay"},
       .exchangeCheck = "CheckMultiPortugalDay"},
      // RSGB 21/28MHz contest
      {.id = kContestRsgb21And28Mhz,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiRsgb2128", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{73, S::kRegistrar, "CheckRsgbDistrict"},
       .exchangeCheck = "CheckMultiRsgb2128"},
      // Asia-Pacific Sprint/DMC RTTY contest
      {.id = kContestAsiaPacificSprintDmcRtty,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiWpx", F::kCall|F::kBand}}, Tally::kAllBandCounted, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoByContinent", In::kNone, In::kNone, true},
       .multiplierType = 7,
       .exchangeCheck = "CheckMultiWpxPrefix"},
      // Worked All Germany contest
      {.id = kContestWorkedAllGermany,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiWagLetter", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{74, S::kFirstLetter, "ExtractFirstLetter"},
       .exchangeCheck = "CheckMultiWag"},
      // OK-OM DX CW contest(旧ルール)
      {.id = kContestOkOmDxCwOld,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiOkOmDxCwOld", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{76, S::kRegistrar, "LookupOkomDistrict"},
       .exchangeCheck = "CheckMultiOkOmOld"},
      // LZ DX contest
      {.id = kContestLzDx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiLzDx", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoLzDx", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{17, S::kRegistrar, "ScoreQsoLzDx"},
       .exchangeCheck = "CheckMultiLzDx"},
      // YU DX contest (旧ルール)
      {.id = kContestYuDxOldRstItu,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiYuDxOld", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoYuDxOld", In::kCopy, In::kNone, true},
       .multiplierType = 16,
       .exchangeCheck = "CheckMultiYuDxOld"},
      // Croatian CW contest
      {.id = kContestCroatianCw,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiCroatianCw", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoCroatianCw", In::kCopyNoReport, In::kNone, false},
       .type4 = Type4Spec{18, S::kRegistrar, "ScoreQsoCroatianCw"},
       .exchangeCheck = "CheckMultiCroatianCw"},
      // Ukrainian DX/CLASSIC RTTY contest
      {.id = kContestUkrainianDxClassicRtty,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiUkrainianDx", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoUkrainianDx", In::kCopyNoReport, In::kNone, false},
       .multiplierType = 38,
       .exchangeCheck = "CheckMultiUkrainianDx"},
      // North American QSO Party
      {.id = kContestNaQsoParty,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiEntity", F::kCall}, {"RegisterMultiNaqpState", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kTwoPasses, {{"RegisterMultiNaqpState", F::kExchange|F::kCall|F::kMode|F::kBand}}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{77, S::kNaqpLocation, "RegisterMultiNaqpState"},
       .exchangeCheck = "CheckMultiNaqp"},
      // World Wide Holyland Contest
      {.id = kContestHolyland,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiHolyland", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoHolyland", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{20, S::kRegistrar, "ScoreQsoHolyland"},
       .exchangeCheck = "CheckMultiHolyland"},
      // UBA DX
      {.id = kContestUbaDx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiUbaDx", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoUbaDx", In::kCopyNoReport, In::kNone, false},
       .multiplierType = 17,
       .exchangeCheck = "CheckMultiUbaDx"},
      // Dutch PACC(旧ルール)
      {.id = kContestDutchPaccOld,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiDutchPacc", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{78, S::kRegistrar, "LookupDutchProvince"},
       .exchangeCheck = "CheckMultiDutchPacc"},
      // DX Colombia International
      {.id = kContestDxColombia,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiDxColombia", F::kCall}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoDxColombia", In::kNone, In::kNone, true},
       .multiplierType = 18,
       .exchangeCheck = "CheckMultiDxColombia"},
      // WWSA GACW Contest
      {.id = kContestWwsaGacw,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiCqWw", F::kCall}, {"RegisterMultiCqZone", F::kExchange|F::kMode}}, Tally::kTwoPasses, {{"RegisterMultiCqZone", F::kExchange|F::kMode}, {"RegisterMultiCqWw", F::kCall}}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoCqWw", In::kNone, In::kNone, true},
       .multiplierType = 8,
       .exchangeCheck = "CheckMultiCqZone"},
      // The King of Spain contest(2005-12ルール)
      {.id = kContestKingOfSpain2005To2012,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiKingOfSpain", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoKingOfSpain", In::kCopy, In::kNone, true},
       .multiplierType = 19,
       .exchangeCheck = "CheckMultiKingOfSpain"},
      // YU DX contest(旧ルール)
      {.id = kContestYuDxOldItuOnly,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiYuDxOld", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoYuDxOld", In::kCopy, In::kNone, true},
       .multiplierType = 16,
       .exchangeCheck = "CheckMultiYuDxOld"},
      // The Australian Shires Contest
      {.id = kContestAustralianShires,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAustralianShires", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{82, S::kRegistrar, "LookupAustralianShire"},
       .exchangeCheck = "CheckMultiAustralianShires"},
      // CQ WW 160m contest
      {.id = kContestCqWw160m,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiCqWw", F::kCall}, {"ScoreQsoCqWw160", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoCqWw160", In::kCopy, In::kNone, true},
       .multiplierType = 24,
       .exchangeCheck = "CheckMultiCqWw160"},
      // UNDX (Kazakhstan) contest
      {.id = kContestUndx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiUndx", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoUndx", In::kCopyNoReport, In::kNone, false},
       .multiplierType = 27,
       .exchangeCheck = "CheckMultiUndx"},
      // PRO CW CONTEST(PCC)
      {.id = kContestProCw,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiWpxPrefix", F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoPcc", F::kExchange|F::kCall}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoPcc", In::kCopyNoReport, In::kNone, false},
       .type4 = Type4Spec{64, S::kRegistrar, "GetWpxCallPrefix"},
       .exchangeCheck = "CheckMultiPcc"},
      // ARRL RTTY Roundup/Ten-meter RY/TARA Melee
      {.id = kContestArrlRttyRoundup,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiEntity", F::kCall}, {"ScoreQsoArrlRttyRoundup", F::kExchange|F::kCall|F::kMode}}, Tally::kAllLog, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoArrlRttyRoundup", In::kCopy, In::kNone, true},
       .multiplierType = 28,
       .exchangeCheck = "CheckMultiArrlRttyRoundup"},
      // Worked All Europe DX Contest
      {.id = kContestWaeDx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiWaeDx", F::kCall}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{85, S::kRegistrar, "GetEuropeanEntity"},
       .exchangeCheck = "CheckMultiWaeDx"},
      // CQ-M International DX contest
      {.id = kContestCqM,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiCqm", F::kCall}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoCqm", In::kNone, In::kNone, true},
       .type4 = Type4Spec{31, S::kRegistrar, "ScoreQsoCqm"},
       .exchangeCheck = "CheckMultiCqm"},
      // Portugal Day DX contest
      {.id = kContestPortugalDayDx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiPortugalDay", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoPortugalDay", In::kCopyNoReport, In::kNone, true},
       .multiplierType = 29,
       .exchangeCheck = "CheckMultiPortugalDay"},
      // RSGB IOTA contest
      {.id = kContestRsgbIota,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiRsgbIota", F::kExchange|F::kSent|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoRsgbIota", In::kCopyNoReport, In::kCaller, false},
       .type4 = Type4Spec{6, S::kRegistrar, "ScoreQsoRsgbIota"},
       .exchangeCheck = "CheckMultiRsgbIota"},
      // CW OPEN competition(旧規約)
      {.id = kContestCwOpenOld,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiCall", F::kCall|F::kBand}}, Tally::kCallAsKey, {}, Points::kBandValue, {}, After::kNone, 0},
       .multiplierType = 31,
       .exchangeCheck = "CheckMultiCwOpen"},
      // TRIATHLON DX contest
      {.id = kContestTriathlonDx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiTriathlon", F::kCall|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoTriathlon", In::kCopy, In::kNone, false},
       .type4 = Type4Spec{33, S::kRegistrar, "ScoreQsoTriathlon"},
       .exchangeCheck = "CheckMultiTriathlon"},
      // YU DX contest(旧規約)
      {.id = kContestYuDx2013To2018,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiYuDxOld", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoYuDxOld", In::kCopy, In::kNone, true},
       .multiplierType = 16,
       .exchangeCheck = "CheckMultiYuDxOld"},
      // WAPC DX contest(旧規約)
      {.id = kContestWapcDxUntil2018,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiWapc", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoWapc", In::kCopyNoReport, In::kNone, false},
       .multiplierType = 32,
       .exchangeCheck = "CheckMultiWapc"},
      // The King of Spain contest
      {.id = kContestKingOfSpain,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiKingOfSpain", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoKingOfSpain", In::kCopy, In::kNone, true},
       .multiplierType = 19,
       .exchangeCheck = "CheckMultiKingOfSpain"},
      // CW OPEN competition
      {.id = kContestCwOpen,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiCall", F::kCall|F::kBand}}, Tally::kCallAsKey, {}, Points::kBandValue, {}, After::kNone, 0},
       .multiplierType = 31,
       .exchangeCheck = "CheckMultiCwOpen"},
      // WW PMC contest
      {.id = kContestWwPmc,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiWwPmc", F::kExchange|F::kSent|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoWwPmc", In::kCopyNoReport, In::kCopyNoReport, true},
       .multiplierType = 34,
       .exchangeCheck = "CheckMultiWwPmc"},
      // Worked All Europe DX RTTY Contest
      {.id = kContestWaeDxRtty,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiWaeRtty", F::kCall}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"GetWaeMultiplier", In::kNone, In::kNone, true, ScoreRowKind::kWaeMultiplierText},
       .type4 = Type4Spec{86, S::kRegistrar, "GetWaeMultiplier"},
       .exchangeCheck = "CheckMultiWaeRtty"},
      // Stew Perry Topband Distance Challenge
      {.id = kContestStewPerry,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiStewPerry", F::kExchange|F::kSent|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoStewPerry", In::kCopy, In::kCaller, true},
       .multiplierType = 0,
       .exchangeCheck = "CheckMultiStewPerry"},
      // OK-OM DX contest
      {.id = kContestOkOmDx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiOkOmDx", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoOkOmDx", In::kCopyNoReport, In::kNone, false},
       .multiplierType = 35,
       .exchangeCheck = "CheckMultiOkOmDx"},
      // Marconi Memorial Contest(旧規約)
      {.id = kContestMarconiMemorial2014To2017,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiMarconi", F::kCall}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoMarconi", In::kNone, In::kNone, true},
       .type4 = Type4Spec{36, S::kRegistrar, "ScoreQsoMarconi"},
       .exchangeCheck = "CheckMultiMarconi"},
      // SEANET contest
      {.id = kContestSeanet,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiSeanet", F::kCall}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoSeanet", In::kNone, In::kNone, true},
       .type4 = Type4Spec{7, S::kRegistrar, "ScoreQsoSeanet"},
       .exchangeCheck = "CheckMultiSeanet"},
      // DigiFest
      {.id = kContestDigiFest,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiDigiFest", F::kExchange|F::kSent|F::kMode}}, Tally::kAllLog, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoDigiFest", In::kCopy, In::kCaller, true},
       .type4 = Type4Spec{38, S::kRegistrar, "ScoreQsoDigiFest"},
       .exchangeCheck = "CheckMultiDigiFest"},
      // Hawaii QSO party
      {.id = kContestHawaiiQsoParty,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiHawaiiQsoParty", F::kExchange|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoHawaiiQsoParty", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{39, S::kRegistrar, "ScoreQsoHawaiiQsoParty"},
       .exchangeCheck = "CheckMultiHawaiiQsoParty"},
      // UK/EI DX contest
      {.id = kContestUkEiDx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiUkEiDx", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoUkEiDx", In::kCopyNoReport, In::kNone, true},
       .multiplierType = 38,
       .exchangeCheck = "CheckMultiUkEiDx"},
      // Dutch PACC
      {.id = kContestDutchPacc,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiDutchPacc", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{78, S::kRegistrar, "LookupDutchProvince"},
       .exchangeCheck = "CheckMultiDutchPacc"},
      // CQMM DX Contest
      {.id = kContestCqmmDx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiCqmm", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoCqmm", In::kCopy, In::kNone, true},
       .multiplierType = 40,
       .exchangeCheck = "CheckMultiCqmm"},
      // SA Sprint Contest
      {.id = kContestSaSprint,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiWpx", F::kCall|F::kBand}}, Tally::kAllBandCounted, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoByContinent", In::kNone, In::kNone, true},
       .multiplierType = 7,
       .exchangeCheck = "CheckMultiWpxPrefix"},
      // CQ World-Wide VHF Contest SSB/CW
      {.id = kContestCqWwVhf,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiGridSquare", F::kExchange|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{53, S::kRegistrar, "IsGridLocator4"},
       .exchangeCheck = "CheckMultiCqWwVhf"},
      // RSGB International DX Contest
      {.id = kContestRsgbIntlDx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiRsgbDx", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoRsgbDx", In::kCopy, In::kNone, true},
       .multiplierType = 41,
       .exchangeCheck = "CheckMultiRsgbDx"},
      // YB DX Contest
      {.id = kContestYbDx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiYbDx", F::kCall}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoYbDx", In::kNone, In::kNone, true},
       .multiplierType = 43,
       .exchangeCheck = "CheckMultiYbDx"},
      // Marconi Memorial Contest
      {.id = kContestMarconiMemorial,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiMarconi", F::kCall}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoMarconi", In::kNone, In::kNone, true},
       .type4 = Type4Spec{36, S::kRegistrar, "ScoreQsoMarconi"},
       .exchangeCheck = "CheckMultiMarconi"},
      // WAPC DX contest(旧規約)
      {.id = kContestWapcDx2019,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiWapc", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoWapc", In::kCopyNoReport, In::kNone, false},
       .multiplierType = 32,
       .exchangeCheck = "CheckMultiWapc"},
      // International YU DX HF contest
      {.id = kContestYuDx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiYuDxHf", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoYuDxHf", In::kCopy, In::kNone, true},
       .multiplierType = 45,
       .exchangeCheck = "CheckMultiYuDxHf"},
      // Helvetia contest
      {.id = kContestHelvetia,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiHelvetia", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoHelvetia", In::kCopy, In::kNone, true},
       .multiplierType = 46,
       .exchangeCheck = "CheckMultiHelvetia"},
      // ARRL 160-Meter Contest
      {.id = kContestArrl160m,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiArrl160", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{91, S::kRegistrar, "LookupArrl160Section"},
       .exchangeCheck = "CheckMultiArrl160"},
      // Hungarian DX contest
      {.id = kContestHungarianDx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiHungarianDx", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoHungarianDx", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{8, S::kRegistrar, "ScoreQsoHungarianDx"},
       .exchangeCheck = "CheckMultiHungarianDx"},
      // WAPC DX contest
      {.id = kContestWapcDx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiWapc", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoWapc", In::kCopyNoReport, In::kNone, false},
       .multiplierType = 32,
       .exchangeCheck = "CheckMultiWapc"},
      // YOTA
      {.id = kContestYota,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiYota", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoYota", F::kExchange|F::kCall|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoYota", In::kCaller, In::kNone, false},
       .type4 = Type4Spec{93, S::kRegistrar, "ExtractUpToThreeDigits"},
       .exchangeCheck = "CheckMultiYota"},
      // EU DX contest
      {.id = kContestEuDx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiEuDx", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoEuDx", In::kCopyNoReport, In::kNone, false},
       .multiplierType = 49,
       .exchangeCheck = "CheckMultiEuDx"},
      // CROATIAN DX CONTEST
      {.id = kContestCroatianDx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiCroatianDx", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoCroatianDx", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{44, S::kRegistrar, "ScoreQsoCroatianDx"},
       .exchangeCheck = "CheckMultiCroatianDx"},
      // HAM Spirit Contest
      {.id = kContestHamSpirit,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiHamSpirit", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoHamSpirit", F::kExchangeNoReport|F::kCall}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoHamSpirit", In::kCopyNoReport, In::kNone, false},
       .type4 = Type4Spec{95, S::kRegistrar, "HamSpiritGridKey"},
       .exchangeCheck = "CheckMultiHamSpirit"},
      // British Columbia QSO Party
      {.id = kContestBcQsoParty,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiBcQsoParty", F::kExchange|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoBcQsoParty", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{47, S::kRegistrar, "ScoreQsoBcQsoParty"},
       .exchangeCheck = "CheckMultiBcQsoParty"},
      // YBDXPI SSB Contest
      {.id = kContestYbdxpiSsb,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiYbdxpiSsb", F::kCall}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoYbdxpiSsb", In::kNone, In::kNone, true},
       .multiplierType = 52,
       .exchangeCheck = "CheckMultiYbdxpiSsb"},
  };
}

}  // namespace qbx

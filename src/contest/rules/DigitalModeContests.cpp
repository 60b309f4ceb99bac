// The records of the international contests held in one digital mode (RTTY, PSK, FT8/FT4).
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

// Fields left out take the defaults of ContestRecord: without a setup there is no band rule and
// one point per band, and the family is stamped later by Gather. Each record gives either
// multiplierType or type4, not both. Those without scoreDispatch use Points::kBandValue, so the
// two must be changed together; the others take points from the registrar or evaluator. The two
// kTwoPasses records name their area or oblast registrar twice, once per list, and both entries
// carry the same fields. Initialisers must follow the order in which the struct declares its
// members.
std::vector<ContestRecord> DigitalModeContestRecords() {
  return {
      // EA RTTY contest(旧ルール)
      {.id = kContestEaRttyOld,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiEaRtty", F::kExchange|F::kCall|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoEaRtty", In::kCopy, In::kNone, true},
       .multiplierType = 19,
       .exchangeCheck = "CheckMultiEaRtty"},
      // CQ WW RTTY WPX contest
      {.id = kContestCqWwRttyWpx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiWpx", F::kCall|F::kBand}}, Tally::kAllBandCounted, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoByContinent", In::kNone, In::kNone, true},
       .multiplierType = 7,
       .exchangeCheck = "CheckMultiWpxPrefix"},
      // ANATOLIAN WW RTTY contest
      {.id = kContestAnatolianRtty,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAnatolianRtty", F::kExchange|F::kCall|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAnatolianRtty", In::kCopy, In::kNone, true},
       .multiplierType = 20,
       .exchangeCheck = "CheckMultiAnatolianRtty"},
      // Mexico International RTTY contest
      {.id = kContestMexicoRtty,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiMexicoRtty", F::kExchange|F::kCall|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoMexicoRtty", In::kCopy, In::kNone, true},
       .multiplierType = 21,
       .exchangeCheck = "CheckMultiMexicoRtty"},
      // BARTG HF RTTY contest
      {.id = kContestBartgHfRtty,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiBartg", F::kExchange|F::kCall|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoBartg", In::kCopy, In::kNone, true},
       .multiplierType = 22,
       .exchangeCheck = "CheckMultiBartg"},
      // TARA Grid Dip contest
      {.id = kContestTaraGridDip,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiTaraGridDip", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{52, S::kRegistrar, "GridSquareOfExchange"},
       .exchangeCheck = "CheckMultiTaraGridDip"},
      // CQ WW RTTY DX contest
      {.id = kContestCqWwRttyDx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiCqWw", F::kCall}, {"ScoreQsoCqWwRtty", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoCqWwRtty", In::kCopy, In::kNone, true},
       .multiplierType = 23,
       .exchangeCheck = "CheckMultiCqWwRtty"},
      // JARL WW RTTY contest
      {.id = kContestJarlWwRtty,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJarlWwRtty", F::kExchange|F::kCall|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoJarlWwRtty", In::kCopy, In::kNone, true},
       .multiplierType = 20,
       .exchangeCheck = "CheckMultiJarlWwRtty"},
      // OK DX RTTY contest
      {.id = kContestOkDxRtty,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiOkDxRtty", F::kExchange|F::kCall|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoOkDxRtty", In::kCopy, In::kNone, true},
       .multiplierType = 20,
       .exchangeCheck = "CheckMultiOkDxRtty"},
      // SARTG WW RTTY contest
      {.id = kContestSartgRtty,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiSartg", F::kExchange|F::kCall|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoSartg", In::kCopy, In::kNone, true},
       .multiplierType = 25,
       .exchangeCheck = "CheckMultiSartg"},
      // Russian "Radio" WW RTTY Contest
      {.id = kContestRussianRadioRtty,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiEntity", F::kCall}, {"RegisterMultiRussianOblast", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kTwoPasses, {{"RegisterMultiRussianOblast", F::kExchange|F::kCall|F::kMode|F::kBand}}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoRussianDx", In::kCopy, In::kNone, true},
       .multiplierType = 14,
       .exchangeCheck = "CheckMultiRussianOblast"},
      // UK DX RTTY Contest
      {.id = kContestUkDxRtty,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiEntity", F::kCall}, {"RegisterMultiUkDxRttyArea", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kTwoPasses, {{"RegisterMultiUkDxRttyArea", F::kExchange|F::kCall|F::kMode|F::kBand}}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoUkDxRtty", In::kCopy, In::kNone, true},
       .multiplierType = 30,
       .exchangeCheck = "CheckMultiUkDxRtty"},
      // BARTG SPRINT Contest
      {.id = kContestBartgSprint,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiBartg", F::kExchange|F::kCall|F::kBand}}, Tally::kAllBandCounted, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoBartg", In::kCopy, In::kNone, true},
       .multiplierType = 22,
       .exchangeCheck = "CheckMultiBartg"},
      // SP DX RTTY contest(旧規約)
      {.id = kContestSpDxRttyOld,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiSpDxRtty", F::kExchange|F::kCall|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoSpDxRtty", In::kCopy, In::kNone, true},
       .multiplierType = 33,
       .exchangeCheck = "CheckMultiSpDxRtty"},
      // DRCG Long Distance contest
      {.id = kContestDrcgLongDistance,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiDrcg", F::kExchange|F::kCall|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoDrcg", In::kCopy, In::kNone, true},
       .type4 = Type4Spec{34, S::kRegistrar, "ScoreQsoDrcg"},
       .exchangeCheck = "CheckMultiDrcg"},
      // DL-DX RTTY Contest
      {.id = kContestDlDxRtty,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiDlDxRtty", F::kExchange|F::kCall|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoDlDxRtty", In::kCopy, In::kNone, true},
       .multiplierType = 20,
       .exchangeCheck = "CheckMultiDlDxRtty"},
      // VOLTA RTTY DX Contest
      {.id = kContestVoltaRtty,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiVoltaRtty", F::kExchange|F::kCall|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoVoltaRtty", In::kCopy, In::kNone, true},
       .type4 = Type4Spec{35, S::kRegistrar, "ScoreQsoVoltaRtty"},
       .exchangeCheck = "CheckMultiVoltaRtty"},
      // EA DX RTTY/EA PSK63 contest
      {.id = kContestEaDxRttyPsk63,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiEaRtty", F::kExchange|F::kCall|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoEaRtty", In::kCopy, In::kNone, true},
       .multiplierType = 19,
       .exchangeCheck = "CheckMultiEaRtty"},
      // DRCG WW RTTY contest
      {.id = kContestDrcgWwRtty,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiDrcg", F::kExchange|F::kCall|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoDrcg", In::kCopy, In::kNone, true},
       .type4 = Type4Spec{34, S::kRegistrar, "ScoreQsoDrcg"},
       .exchangeCheck = "CheckMultiDrcg"},
      // SCC RTTY CHAMPIONSHIP
      {.id = kContestSccRtty,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiFourDigits", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoSccRtty", F::kCall}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoSccRtty", In::kNone, In::kNone, false},
       .type4 = Type4Spec{87, S::kRegistrar, "ExtractFourDigits"},
       .exchangeCheck = "CheckMultiSccRtty"},
      // DMC RTTY Contest(旧規約)
      {.id = kContestDmcRttyUntil2015,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiDmcRtty", F::kExchange|F::kCall|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoDmcRtty", In::kCopy, In::kNone, true},
       .multiplierType = 36,
       .exchangeCheck = "CheckMultiDmcRtty"},
      // Russian WW Digital/MultiMode Contest
      {.id = kContestRussianWwDigital,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiRussianWwDigital", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoRussianDigital", In::kCopyNoReport, In::kNone, false},
       .multiplierType = 37,
       .exchangeCheck = "CheckMultiRussianDigital"},
      // Polska WW BPSK63 contest
      {.id = kContestPolskaBpsk63,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiPolskaPsk", F::kExchange|F::kCall|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoPolskaPsk", In::kCopy, In::kNone, true},
       .multiplierType = 33,
       .exchangeCheck = "CheckMultiPolskaPsk"},
      // EPC Ukraine DX Contest
      {.id = kContestEpcUkraineDx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiEpcUkraine", F::kExchange|F::kCall|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoEpcUkraine", In::kCopy, In::kNone, true},
       .multiplierType = 38,
       .exchangeCheck = "CheckMultiEpcUkraine"},
      // UBA PSK63 Prefix Contest(旧規約)
      {.id = kContestUbaPsk63PrefixUntil2016,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiWpxPrefix", F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{64, S::kRegistrar, "GetWpxCallPrefix"},
       .exchangeCheck = "CheckMultiUbaPsk63Old"},
      // EPC WW DX Contest
      {.id = kContestEpcWwDx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiEpcWw", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoEpcWw", In::kCopyNoReport, In::kNone, false},
       .type4 = Type4Spec{37, S::kRegistrar, "ScoreQsoEpcWw"},
       .exchangeCheck = "CheckMultiEpcWw"},
      // Russian WW PSK Contest
      {.id = kContestRussianWwPsk,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiRussianPsk", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoRussianPsk", In::kCopyNoReport, In::kNone, false},
       .multiplierType = 37,
       .exchangeCheck = "CheckMultiRussianPsk"},
      // UKRAINIAN DX DIGI CONTEST
      {.id = kContestUkrainianDxDigi,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiUkrainianDxDigi", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoUkrainianDx", In::kCopyNoReport, In::kNone, false},
       .multiplierType = 38,
       .exchangeCheck = "CheckMultiUkrainianDxDigi"},
      // European PSK DX Contest
      {.id = kContestEuropeanPskDx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiEuropeanPsk", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoEuropeanPsk", In::kCopyNoReport, In::kNone, true},
       .multiplierType = 39,
       .exchangeCheck = "CheckMultiEuropeanPsk"},
      // The Makrothen Contest
      {.id = kContestMakrothen,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiMakrothen", F::kExchange|F::kSent|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoMakrothen", In::kCopy, In::kCaller, true},
       .multiplierType = 0,
       .exchangeCheck = "CheckMultiMakrothen"},
      // TARA Skirmish Digital Prefix Contest
      {.id = kContestTaraSkirmish,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiSecondWord", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{88, S::kRegistrar, "SecondWordOfText"},
       .exchangeCheck = "CheckMultiTaraSkirmish"},
      // UBA PSK63 Prefix Contest
      {.id = kContestUbaPsk63Prefix,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiUbaPsk63", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .multiplierType = 42,
       .exchangeCheck = "CheckMultiUbaPsk63"},
      // AEGEAN RTTY CONTEST
      {.id = kContestAegeanRtty,
       .registration = RegistrationSpec{Rule::kEvaluatorCountOne, {}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoAegeanRtty", F::kExchangeNoReport|F::kCall|F::kBand}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAegeanRtty", In::kCopyNoReport, In::kNone, false},
       .type4 = Type4Spec{40, S::kRegistrar, "ScoreQsoAegeanRtty"},
       .exchangeCheck = "CheckMultiAegeanRtty"},
      // Jakarta RTTY Contest
      {.id = kContestJakartaRtty,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiYbDx", F::kCall}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoYbDx", In::kNone, In::kNone, true},
       .multiplierType = 43,
       .exchangeCheck = "CheckMultiYbDx"},
      // YB DX RTTY Contest
      {.id = kContestYbDxRtty,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiYbDx", F::kCall}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoYbDx", In::kNone, In::kNone, true},
       .multiplierType = 43,
       .exchangeCheck = "CheckMultiYbDx"},
      // SP DX RTTY contest
      {.id = kContestSpDxRtty,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiSpDxRtty", F::kExchange|F::kCall|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoSpDxRtty", In::kCopy, In::kNone, true},
       .multiplierType = 33,
       .exchangeCheck = "CheckMultiSpDxRtty"},
      // World Wide Digi DX Contest
      {.id = kContestWwDigi,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiWwDigi", F::kExchange|F::kCall|F::kSent|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoWwDigi", In::kCopy, In::kCaller, true},
       .type4 = Type4Spec{49, S::kRegistrarFour, "ScoreQsoWwDigi"},
       .exchangeCheck = "CheckMultiWwDigi"},
      // Batavia FT8 Contest
      {.id = kContestBataviaFt8,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiBataviaFt8", F::kExchange|F::kCall|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoBataviaFt8", In::kCopy, In::kNone, true},
       .multiplierType = 47,
       .exchangeCheck = "CheckMultiBataviaFt8"},
      // Open Ukraine RTTY Championship
      {.id = kContestOpenUkraineRtty,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiOpenUkraineRtty", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoOpenUkraineRtty", In::kCopy, In::kNone, true},
       .type4 = Type4Spec{42, S::kRegistrar, "ScoreQsoOpenUkraineRtty"},
       .exchangeCheck = "CheckMultiOpenUkraineRtty"},
      // YBDXPI FT8 Contest
      {.id = kContestYbdxpiFt8,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiYbdxpiFt8", F::kExchange|F::kCall|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoYbdxpiFt8", In::kCopy, In::kNone, true},
       .multiplierType = 48,
       .exchangeCheck = "CheckMultiYbdxpiFt8"},
      // ARRL International Digital Contest
      {.id = kContestArrlIntlDigital,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiArrlDigital", F::kExchange|F::kSent|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoArrlDigital", In::kCopy, In::kCaller, true},
       .multiplierType = 0,
       .exchangeCheck = "CheckMultiArrlDigital"},
      // IG-RY WORLD WIDE RTTY CONTEST
      {.id = kContestIgRyRtty,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiFourDigits", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{87, S::kRegistrar, "ExtractFourDigits"},
       .exchangeCheck = "CheckMultiIgRyRtty"},
      // URC DX RTTY contest
      {.id = kContestUrcDxRtty,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiUrcDxRtty", F::kExchange|F::kCall|F::kSent|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoUrcDxRtty", In::kCopy, In::kCaller, true},
       .type4 = Type4Spec{45, S::kRegistrar, "ScoreQsoUrcDxRtty"},
       .exchangeCheck = "CheckMultiUrcDxRtty"},
      // SCRY RTTYops WW DX RTTY Contest
      {.id = kContestScryRttyops,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiScryRtty", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoScryRtty", In::kCopyNoReport, In::kNone, true},
       .multiplierType = 51,
       .exchangeCheck = "CheckMultiScryRtty"},
      // RUSSIAN WW RTTY CONTEST
      {.id = kContestRussianWwRtty,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiRussianWwDigital", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoRussianWwRtty", In::kCopyNoReport, In::kNone, false},
       .multiplierType = 37,
       .exchangeCheck = "CheckMultiRussianDigital"},
      // FT Challenge
      {.id = kContestFtChallenge,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiFtChallenge", F::kExchange|F::kCall|F::kSent|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoFtChallenge", In::kCopy, In::kCaller, true},
       .type4 = Type4Spec{50, S::kRegistrarFour, "ScoreQsoFtChallenge"},
       .exchangeCheck = "CheckMultiFtChallenge"},
      // CQ World Wide VHF Contest Digital
      {.id = kContestCqWwVhfDigital,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiGridSquare", F::kExchange|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{53, S::kRegistrar, "IsGridLocator4"},
       .exchangeCheck = "CheckMultiCqWwVhf"},
      // FT4/FT8 DX Contest
      {.id = kContestFt4Ft8Dx,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiFt4Ft8Dx", F::kExchange|F::kCall|F::kSent|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoFt4Ft8Dx", In::kCopy, In::kCaller, true},
       .type4 = Type4Spec{51, S::kRegistrarFour, "ScoreQsoFt4Ft8Dx"},
       .exchangeCheck = "CheckMultiFt4Ft8Dx"},
      // RSGB FT4 Contest
      {.id = kContestRsgbFt4,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiRsgbFt4", F::kCall|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoRsgbFt4", In::kNone, In::kNone, true},
       .type4 = Type4Spec{48, S::kRegistrar, "ScoreQsoRsgbFt4"},
       .exchangeCheck = "CheckMultiRsgbFt4"},
  };
}

}  // namespace qbx

// The records of the other contests inside Japan: nationwide, club and special-event contests.
#include "contest/rules/ContestRecord.h"
#include "contest/rules/RecordShorthand.h"

#include "app/BandCode.h"
#include "app/ContestIds.h"
#include "app/ModeCode.h"
#include "contest/rules/ContestPointTables.h"

namespace qbx {

using namespace record_shorthand;

// Builds a fresh list of contest records on each call and hands it to the caller by value; no
// contact is scored here. A record ties one contest id to settings for registration, scoring,
// multiplier, exchange check and entry setup. Handlers appear as text names, so this code calls
// none of them and the compiler cannot catch a misspelt one. Point tables go in by address, so
// every copy of a record refers to the same table object. Contests under old and current rules
// have separate records, even where the settings match, as with kContestKcjOld and kContestKcj, so
// an edit to one leaves the other unchanged.
std::vector<ContestRecord> JaDomesticContestRecords() {
  // Designated initializers must follow the order in which ContestRecord declares its members, and
  // a member left out takes its default. Each record sets either multiplierType or type4, never
  // both. Rule::kUsual comes with one registrar and its F:: flags joined by OR; the other rules
  // have an empty registrar list. Points::kEvaluator needs a filled evaluator slot, and its name
  // matches the one in scoreDispatch, so rename both together: kContestQrp has "ScoreQsoQrp" in
  // both. kContestFcwaCwQsoParty shows the short form: Rule::kCountZero, no registrar,
  // multiplierType 0 and no exchangeCheck.
  return {
      // XPO 記念
      {.id = kContestXpoKinen,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiXpo", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kSpecialStationList, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoXpo", In::kNone, In::kNone, false},
       .multiplierType = 2,
       .exchangeCheck = "CheckMultiXpo",
       .setup = {.band = CapBandsAbove(kBand50, kBand50)}},
      // 高校コンテスト
      {.id = kContestKoko,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiHighSchool", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoHighSchoolPoints", In::kNone, In::kNone, false},
       .multiplierType = 13,
       .exchangeCheck = "CheckMultiHighSchool",
       .setup = {.band = BandRule{kBand7, kBand7, kBand430, kBand430, -1}, .dupeMode = 1, .points = &kPointsPhone1Other3},
       .memberships = kMemberColumnWalkSecondText},
      // ｴｽｶﾙｺﾞ 6m CW
      {.id = kContestEscargot6mCw,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiNumberCode", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{67, S::kRegistrar, "ExtractNumberCode"},
       .exchangeCheck = "CheckMultiPlainNumber",
       .setup = {.band = AlwaysBand(kBand50), .forcedMode = kModeCW}},
      // ﾃﾚｺﾑQSOﾊﾟｰﾃｨ
      {.id = kContestTelecomQsoParty,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiNumberCode", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{67, S::kRegistrar, "ExtractNumberCode"},
       .exchangeCheck = "CheckMultiPlainNumber"},
      // ギガヘルツ
      {.id = kContestGigahertz,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiCityNumber", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .multiplierType = 3,
       .exchangeCheck = "CheckMultiCityNumber",
       .setup = {.band = RaiseBandsBelow(kBand1200, kBand1200), .points = &kPointsGigahertz}},
      // KCJ contest (旧ルール)
      {.id = kContestKcjOld,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiKcj", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoKcj", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{12, S::kRegistrar, "ScoreQsoKcj"},
       .exchangeCheck = "CheckMultiKcj",
       .setup = {.band = CapBandsAbove(kBand50, kBand21), .forcedMode = kModeCW}},
      // JLRSﾊﾟｰﾃｨｺﾝﾃｽﾄ(OM局)(旧ﾙｰﾙ2023年以前)
      {.id = kContestJlrsPartyOmUntil2023,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJlrsParty", F::kExchange|F::kCall|F::kSent|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoJlrsParty", F::kExchange|F::kSent|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoJlrsParty", In::kCopy, In::kCaller, false},
       .type4 = Type4Spec{72, S::kRegistrar, "GetCallPrefix"},
       .exchangeCheck = "CheckMultiJlrsParty",
       .setup = {.band = CapBandsAbove(kBand430, kBand21), .serialKind = 1}},
      // JLRSﾊﾟｰﾃｨｺﾝﾃｽﾄ(YL局)(旧ﾙｰﾙ2023年以前)
      {.id = kContestJlrsPartyYlUntil2023,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJlrsParty", F::kExchange|F::kCall|F::kSent|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoJlrsParty", F::kExchange|F::kSent|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoJlrsParty", In::kCopy, In::kCaller, false},
       .type4 = Type4Spec{72, S::kRegistrar, "GetCallPrefix"},
       .exchangeCheck = "CheckMultiJlrsParty",
       .setup = {.band = CapBandsAbove(kBand430, kBand21), .serialKind = 1}},
      // A1 Club(旧ﾙｰﾙ)
      {.id = kContestA1ClubOld,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiA1Club", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{79, S::kRegistrar, "GetA1ClubMultiplier"},
       .exchangeCheck = "CheckMultiA1Club",
       .setup = {.band = AlwaysBand(kBand7), .forcedMode = kModeCW}},
      // 電信電話記念日コンテスト
      {.id = kContestDenshinDenwaKinenbi,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiTelecomDay", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoTelecomDay", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{26, S::kRegistrar, "ScoreQsoTelecomDay"},
       .exchangeCheck = "CheckMultiTelecomDay"},
      // JLRS３・３雛コンテスト(2025年以前旧ルール)
      {.id = kContestJlrsHinaUntil2025,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiCallPrefix", F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoJlrsHina", F::kExchange|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoJlrsHina", In::kCopy, In::kNone, false},
       .type4 = Type4Spec{80, S::kRegistrar, "GetCallPrefix"},
       .exchangeCheck = "CheckMultiJlrsHina",
       .setup = {.band = CapBandsAbove(kBand1200, kBand21)}},
      // 7MHz帯拡大記念QSOパーティー
      {.id = kContest7MhzExpansionQsoParty,
       .registration = RegistrationSpec{Rule::kNothing, {}, Tally::kNone, {}, Points::kNone, {}, After::kNone, 0},
       .multiplierType = 0,
       .setup = {.band = AlwaysBand(kBand7), .points = &kPointsZero}},
      // 全日本CW王座決定戦
      {.id = kContestZennihonCwOuza,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiCwChampionship", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kExchangeLetter, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoCwChampionship", In::kCopy, In::kNone, false},
       .type4 = Type4Spec{81, S::kRegistrar, "ExtractCwKingCode"},
       .exchangeCheck = "CheckMultiCwChampionship",
       .setup = {.band = AlwaysBand(kBand7), .forcedMode = kModeCW, .pointTwice = 9}},
      // FCWA CW QSOパーティー
      {.id = kContestFcwaCwQsoParty,
       .registration = RegistrationSpec{Rule::kCountZero, {}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .multiplierType = 0,
       .setup = {.band = CapBandsAbove(kBand28, kBand21)}},
      // 年末コンテスト
      {.id = kContestNenmatsu,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJaNumber", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoYearEnd", F::kExchange|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoYearEnd", In::kCopy, In::kNone, false},
       .multiplierType = 2,
       .exchangeCheck = "CheckMultiPrefectureNumber",
       .setup = {.band = CapBandsAbove(kBand24, kBand21), .dupeMode = 1}},
      // QRP/QRPpコンテスト(旧ルール)
      {.id = kContestQrpQrppOld,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiQrpAreaOld", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kCountOperatingDaysUtc, 0},
       .type4 = Type4Spec{83, S::kQrpArea, "GetQrpOldAreaKey"},
       .exchangeCheck = "CheckMultiQrpOld",
       .setup = {.band = CapBandsAbove(kBand430, kBand21), .dupeMode = 1, .points = &kPointsTokaiMarathon}},
      // QRP Sprint コンテスト
      {.id = kContestQrpSprint,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJaNumber", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoQrp", F::kExchange|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoQrp", In::kCopy, In::kNone, false},
       .multiplierType = 2,
       .exchangeCheck = "CheckMultiPrefectureNumber",
       .setup = {.band = CapBandsAbove(kBand50, kBand50), .dupeMode = 1}},
      // BIRTHDAYコンテスト
      {.id = kContestBirthday,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiBirthday", F::kExchange|F::kSent|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoBirthday", In::kCopyNoReport, In::kCopyNoReport, true},
       .type4 = Type4Spec{27, S::kRegistrar, "ScoreQsoBirthday"},
       .exchangeCheck = "CheckMultiBirthday",
       .setup = {.dupeMode = 1}},
      // A1 Club
      {.id = kContestA1Club,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiA1Club", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{79, S::kRegistrar, "GetA1ClubMultiplier"},
       .exchangeCheck = "CheckMultiA1Club",
       .setup = {.band = AlwaysBand(kBand7), .forcedMode = kModeCW}},
      // Japan International DX contest(海外局)
      {.id = kContestJapanIntlDxOverseas,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJidxOverseas", F::kExchange|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoJidxOverseas", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{30, S::kRegistrar, "ScoreQsoJidxOverseas"},
       .exchangeCheck = "CheckMultiJidxOverseas",
       .setup = {.points = &kPointsJapanIntlDxOverseas, .sent = SentExchangeRule::kOwnCqZone, .function = "WriteSentNumberAllBands"}},
      // 電通大コンテスト
      {.id = kContestDentsudai,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiUec", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoUec", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{32, S::kRegistrar, "ScoreQsoUec"},
       .exchangeCheck = "CheckMultiUec",
       .setup = {.band = CapBandsAbove(kBand1200, kBand7), .forcedMode = kModeCW}},
      // QRP コンテスト
      {.id = kContestQrp,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJaNumber", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoQrp", F::kExchange|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoQrp", In::kCopy, In::kNone, false},
       .multiplierType = 2,
       .exchangeCheck = "CheckMultiPrefectureNumber",
       .setup = {.band = CapBandsAbove(kBand50, kBand50), .dupeMode = 1}},
      // JAGコンテスト(旧規約)
      {.id = kContestJagUntil2020,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJag", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoJag", F::kExchange|F::kCall|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoJag", In::kCopy, In::kNone, false},
       .type4 = Type4Spec{89, S::kRegistrar, "GetCallPrefix"},
       .exchangeCheck = "CheckMultiJag",
       .setup = {.band = CapBandsAbove(kBand430, kBand21), .dupeMode = 1}},
      // KCJ contest
      {.id = kContestKcj,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiKcj", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoKcj", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{12, S::kRegistrar, "ScoreQsoKcj"},
       .exchangeCheck = "CheckMultiKcj",
       .setup = {.band = CapBandsAbove(kBand50, kBand21), .forcedMode = kModeCW}},
      // JAGコンテスト(旧規約)
      {.id = kContestJag2021To2022,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJag", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoJag", F::kExchange|F::kCall|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoJag", In::kCopy, In::kNone, false},
       .type4 = Type4Spec{89, S::kRegistrar, "GetCallPrefix"},
       .exchangeCheck = "CheckMultiJag",
       .setup = {.band = CapBandsAbove(kBand430, kBand21), .dupeMode = 1}},
      // A1CLUB ウィークリー・コンテスト
      {.id = kContestA1ClubWeekly,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiCall", F::kCall|F::kBand}}, Tally::kCallAsKey, {}, Points::kBandValue, {}, After::kNone, 0},
       .multiplierType = 31,
       .exchangeCheck = "CheckMultiA1ClubWeekly",
       .setup = {.band = CapBandsAbove(kBand28, kBand7), .forcedMode = kModeCW}},
      // JAGコンテスト デジタル部門(旧規約)
      {.id = kContestJagDigital2023To2025,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJagDigital", F::kExchange|F::kCall|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoJagDigital", In::kCopy, In::kNone, true},
       .multiplierType = 50,
       .exchangeCheck = "CheckMultiJagDigital",
       .setup = {.band = CapBandsAbove(kBand28, kBand21), .forcedMode = kModeFT8, .effects = kEffectGridSquare, .function = "IsGridLocator4"},
       .memberships = kMemberRunWalkSecondText | kMemberColumnWalkSecondText},
      // JAGコンテスト
      {.id = kContestJag,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJag", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoJag", F::kExchange|F::kCall|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoJag", In::kCopy, In::kNone, false},
       .type4 = Type4Spec{89, S::kRegistrar, "GetCallPrefix"},
       .exchangeCheck = "CheckMultiJag",
       .setup = {.band = CapBandsAbove(kBand430, kBand21), .dupeMode = 1}},
      // JLRSパーティコンテスト(旧規約)
      {.id = kContestJlrsParty2024To2025,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJlrsParty", F::kExchange|F::kCall|F::kSent|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoJlrsParty", F::kExchange|F::kSent|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoJlrsParty", In::kCopy, In::kCaller, false},
       .type4 = Type4Spec{94, S::kRegistrar, "ScoreQsoJlrsParty"},
       .exchangeCheck = "CheckMultiJlrsParty",
       .setup = {.band = CapBandsAbove(kBand430, kBand21)}},
      // JAGコンテスト(旧規約)
      {.id = kContestJag2024To2025,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJag", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoJag", F::kExchange|F::kCall|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoJag", In::kCopy, In::kNone, false},
       .type4 = Type4Spec{89, S::kRegistrar, "GetCallPrefix"},
       .exchangeCheck = "CheckMultiJag",
       .setup = {.band = CapBandsAbove(kBand430, kBand21), .dupeMode = 1}},
      // QRP Sprintコンテスト デジタル部門(2025年)
      {.id = kContestQrpSprintDigital2025,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiQrpSprintDigital", F::kExchange|F::kCall|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoJagDigital", In::kCopy, In::kNone, true},
       .multiplierType = 50,
       .exchangeCheck = "CheckMultiQrpSprintDigital",
       .setup = {.band = AlwaysBand(kBand7), .forcedMode = kModeFT8, .effects = kEffectGridSquare, .function = "IsGridLocator4"},
       .memberships = kMemberRunWalkSecondText | kMemberColumnWalkSecondText},
      // 電通大VUSコンテスト
      {.id = kContestDentsudaiVus,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiCityNumber", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandClass, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoUecVus", In::kNone, In::kNone, false},
       .type4 = Type4Spec{97, S::kNoReport, "noreport"},
       .exchangeCheck = "CheckMultiUecVus",
       .setup = {.band = RaiseBandsBelow(kBand144, kBand144)}},
      // JLRS３・３雛コンテスト
      {.id = kContestJlrsHina,
       .registration = RegistrationSpec{Rule::kCountOne, {}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoJlrsHina", F::kExchange|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoJlrsHina", In::kCopy, In::kNone, false},
       .type4 = Type4Spec{96, S::kEmpty, "empty"},
       .exchangeCheck = "CheckMultiJlrsHinamatsuri",
       .setup = {.band = CapBandsAbove(kBand1200, kBand21)}},
      // JAGコンテスト デジタル部門
      {.id = kContestJagDigital,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJagDigital", F::kExchange|F::kCall|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoJagDigital", In::kCopy, In::kNone, true},
       .multiplierType = 50,
       .exchangeCheck = "CheckMultiJagDigital",
       .setup = {.band = CapBandsAbove(kBand430, kBand21), .forcedMode = kModeFT8, .effects = kEffectClearBoxes},
       .memberships = kMemberRunWalkSecondText | kMemberColumnWalkSecondText},
      // JLRSパーティコンテスト
      {.id = kContestJlrsParty,
       .registration = RegistrationSpec{Rule::kCountOne, {}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoJlrsParty", F::kExchange|F::kSent|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoJlrsParty", In::kCopy, In::kCaller, false},
       .type4 = Type4Spec{96, S::kEmpty, "empty"},
       .exchangeCheck = "CheckMultiJlrsPartyClass",
       .setup = {.band = CapBandsAbove(kBand1200, kBand21)}},
  };
}

}  // namespace qbx

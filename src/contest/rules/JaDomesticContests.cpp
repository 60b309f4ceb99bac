// The records of the other contests inside Japan: local, club and special-event contests.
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

std::vector<ContestRecord> JaDomesticContestRecords() {
  return {
      // XPO 記念
      {.id = kContestXpoKinen,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiXpo", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kSpecialStationList, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoXpo", In::kNone, In::kNone, false},
       .multiplierType = 2,
       .exchangeCheck = "CheckMultiXpo"},
      // 関東UHF他(RST+市郡ﾅﾝﾊﾞｰ)
      {.id = kContestKantoUhf,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiCityNumber", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .exchangeCheck = "CheckMultiCityNumber"},
      // All JA8
      {.id = kContestAllJa8,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAllJa8", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAllJa8", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{0, S::kRegistrar, "ScoreQsoAllJa8"},
       .exchangeCheck = "CheckMultiAllJa8"},
      // ﾛｰｶﾙｺﾝﾃｽﾄ(RST+市郡/県ﾅﾝﾊﾞｰ)
      {.id = kContestLocal,
       .registration = RegistrationSpec{Rule::kNumberThenCity, {{"RegisterMultiJaNumber", F::kExchange|F::kMode}, {"RegisterMultiCityNumber", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .multiplierType = 6,
       .exchangeCheck = "CheckMultiPrefectureNumber"},
      // 東京UHF
      {.id = kContestTokyoUhf,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiTokyo", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoTokyo", F::kExchange|F::kCall|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoTokyo", In::kCopy, In::kNone, false},
       .type4 = Type4Spec{97, S::kNoReport, "noreport"},
       .exchangeCheck = "CheckMultiTokyo"},
      // JA0 VHFｺﾝﾃｽﾄ(2005年以前旧ルール)
      {.id = kContestJa0VhfUntil2005,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJa0Vhf", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kOnePoint, {}, After::kNone, 0},
       .type4 = Type4Spec{59, S::kRegistrar, "StripRstFromExchange"},
       .exchangeCheck = "CheckMultiJa0Vhf"},
      // 広島WAS
      {.id = kContestHiroshimaWas,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiHiroshimaWas", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoHiroshimaWas", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{57, S::kRegistrar, "ScoreQsoHiroshimaWas"},
       .exchangeCheck = "CheckMultiHiroshimaWas"},
      // 関西 VHF(旧ルール)
      {.id = kContestKansaiVhfOld,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiKansaiVhfOld", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .multiplierType = 10,
       .exchangeCheck = "CheckMultiKansaiVhfOld"},
      // オール大阪
      {.id = kContestAllOsaka,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAllOsaka", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAllOsaka", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{1, S::kRegistrar, "ScoreQsoAllOsaka"},
       .exchangeCheck = "CheckMultiAllOsaka"},
      // オール三重33(旧ルール)
      {.id = kContestAllMie33Old,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAllMie33", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{60, S::kRegistrar, "ExtractMieCode"},
       .exchangeCheck = "CheckMultiAllMie"},
      // 奈良VUHF
      {.id = kContestNaraVuhf,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiNaraVuhf", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .multiplierType = 11,
       .exchangeCheck = "CheckMultiNaraVuhf"},
      // KCWA CW
      {.id = kContestKcwaCw,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiKcwa", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{61, S::kRegistrar, "LookupKcwaMulti"},
       .exchangeCheck = "CheckMultiKcwa"},
      // ALL JA0 1.8,3.5,7,21/28MHz(管外局)
      {.id = kContestAllJa0HfOutside,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAllJa0Hf", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kCallDigitZero, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAllJa0Hf", In::kCopyNoReport, In::kNone, false},
       .type4 = Type4Spec{2, S::kRegistrar, "ScoreQsoAllJa0Hf"},
       .exchangeCheck = "CheckMultiAllJa0Hf"},
      // ALL JA0 1.8,3.5,7,21/28MHz(管内局)
      {.id = kContestAllJa0HfInside,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAllJa0Hf", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kCallDigitZero, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAllJa0Hf", In::kCopyNoReport, In::kNone, false},
       .type4 = Type4Spec{2, S::kRegistrar, "ScoreQsoAllJa0Hf"},
       .exchangeCheck = "CheckMultiAllJa0Hf"},
      // 京都ｺﾝﾃｽﾄ(府外局)
      {.id = kContestKyotoOutside,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiKyoto", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoKyoto", In::kCopyNoReport, In::kNone, true},
       .multiplierType = 12,
       .exchangeCheck = "CheckMultiKyoto"},
      // 京都ｺﾝﾃｽﾄ(府内局)
      {.id = kContestKyotoInside,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiKyoto", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoKyoto", In::kCopyNoReport, In::kNone, true},
       .multiplierType = 12,
       .exchangeCheck = "CheckMultiKyoto"},
      // ALL JA8 (2003年特別ﾙｰﾙ)
      {.id = kContestAllJa8Special2003,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAllJa8", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAllJa8", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{0, S::kRegistrar, "ScoreQsoAllJa8"},
       .exchangeCheck = "CheckMultiAllJa8"},
      // 静岡コンテスト
      {.id = kContestShizuoka,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiShizuoka", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoShizuoka", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{3, S::kRegistrar, "ScoreQsoShizuoka"},
       .exchangeCheck = "CheckMultiShizuoka"},
      // オール千葉(旧ルール)
      {.id = kContestAllChibaOld,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAllChiba", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAllChiba", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{4, S::kRegistrar, "ScoreQsoAllChiba"},
       .exchangeCheck = "CheckMultiAllChiba"},
      // オール神奈川(県内局)
      {.id = kContestAllKanagawaInside,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAllKanagawa", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{62, S::kRegistrar, "LookupAllKanagawaMulti"},
       .exchangeCheck = "CheckMultiAllKanagawa"},
      // 鹿児島ｺﾝﾃｽﾄ(旧ルール)
      {.id = kContestKagoshimaOld,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiCallHead", F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{63, S::kRegistrar, "ExtractFirstThree"},
       .exchangeCheck = "CheckMultiKagoshimaOld"},
      // 新潟2400ｺﾝﾃｽﾄ
      {.id = kContestNiigata2400,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiCityNumber", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .multiplierType = 3,
       .exchangeCheck = "CheckMultiCityNumber"},
      // 関西V・U・S
      {.id = kContestKansaiVus,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiKansaiVus", F::kExchange|F::kSent|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{66, S::kRegistrar, "LookupKansaiVhfMulti"},
       .exchangeCheck = "CheckMultiKansaiVus"},
      // 高校コンテスト
      {.id = kContestKoko,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiHighSchool", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoHighSchoolPoints", In::kNone, In::kNone, false},
       .multiplierType = 13,
       .exchangeCheck = "CheckMultiHighSchool"},
      // ｴｽｶﾙｺﾞ 6m CW
      {.id = kContestEscargot6mCw,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiNumberCode", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{67, S::kRegistrar, "ExtractNumberCode"},
       .exchangeCheck = "CheckMultiPlainNumber"},
      // ﾃﾚｺﾑQSOﾊﾟｰﾃｨ
      {.id = kContestTelecomQsoParty,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiNumberCode", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{67, S::kRegistrar, "ExtractNumberCode"},
       .exchangeCheck = "CheckMultiPlainNumber"},
      // ギガヘルツ
      {.id = kContestGigahertz,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiCityNumber", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .multiplierType = 3,
       .exchangeCheck = "CheckMultiCityNumber"},
      // ALL滋賀(県外局) (旧ルール)
      {.id = kContestAllShigaOutsideOld,
       .registration = RegistrationSpec{Rule::kNumberAndCity, {{"RegisterMultiJaNumber", F::kExchange|F::kMode}, {"RegisterMultiCityNumber", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoAllShiga", F::kExchange|F::kCall|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAllShiga", In::kCopy, In::kNone, false},
       .multiplierType = 6,
       .exchangeCheck = "CheckMultiPrefectureNumber"},
      // ALL滋賀(県内局) (旧ルール)
      {.id = kContestAllShigaInsideOld,
       .registration = RegistrationSpec{Rule::kNumberAndCity, {{"RegisterMultiJaNumber", F::kExchange|F::kMode}, {"RegisterMultiCityNumber", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoAllShiga", F::kExchange|F::kCall|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAllShiga", In::kCopy, In::kNone, false},
       .multiplierType = 6,
       .exchangeCheck = "CheckMultiPrefectureNumber"},
      // KCJ contest (旧ルール)
      {.id = kContestKcjOld,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiKcj", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoKcj", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{12, S::kRegistrar, "ScoreQsoKcj"},
       .exchangeCheck = "CheckMultiKcj"},
      // 大分コンテスト(旧ﾙｰﾙ2010年以前)
      {.id = kContestOitaUntil2010,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiCityNumber", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoOitaOld", F::kCall}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoOitaOld", In::kNone, In::kNone, false},
       .multiplierType = 3,
       .exchangeCheck = "CheckMultiCityNumber"},
      // JA9ｺﾝﾃｽﾄ VU (旧ルール)
      {.id = kContestJa9VuOld,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJa9Vu", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoJa9Vu", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{13, S::kRegistrar, "ScoreQsoJa9Vu"},
       .exchangeCheck = "CheckMultiJa9Vu"},
      // JLRSﾊﾟｰﾃｨｺﾝﾃｽﾄ(OM局)(旧ﾙｰﾙ2023年以前)
      {.id = kContestJlrsPartyOmUntil2023,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJlrsParty", F::kExchange|F::kCall|F::kSent|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoJlrsParty", F::kExchange|F::kSent|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoJlrsParty", In::kCopy, In::kCaller, false},
       .type4 = Type4Spec{72, S::kRegistrar, "GetCallPrefix"},
       .exchangeCheck = "CheckMultiJlrsParty"},
      // JLRSﾊﾟｰﾃｨｺﾝﾃｽﾄ(YL局)(旧ﾙｰﾙ2023年以前)
      {.id = kContestJlrsPartyYlUntil2023,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJlrsParty", F::kExchange|F::kCall|F::kSent|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoJlrsParty", F::kExchange|F::kSent|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoJlrsParty", In::kCopy, In::kCaller, false},
       .type4 = Type4Spec{72, S::kRegistrar, "GetCallPrefix"},
       .exchangeCheck = "CheckMultiJlrsParty"},
      // 東海マラソンcontest
      {.id = kContestTokaiMarathon,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiLastLetter", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kCountOperatingDays, 0},
       .type4 = Type4Spec{75, S::kLastLetter, "LastLetterOfCall"},
       .exchangeCheck = "CheckMultiTokaiMarathon"},
      // 石狩後志ｺﾝﾃｽﾄ(管外局)(旧ルール)
      {.id = kContestIshikariShiribeshiOutsideOld,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiIshikariShiribeshi", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoIshikariShiribeshi", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{19, S::kRegistrar, "ScoreQsoIshikariShiribeshi"},
       .exchangeCheck = "CheckMultiIshikariShiribeshiOld"},
      // 石狩後志ｺﾝﾃｽﾄ(管内局)(旧ルール)
      {.id = kContestIshikariShiribeshiInsideOld,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiIshikariShiribeshi", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoIshikariShiribeshi", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{19, S::kRegistrar, "ScoreQsoIshikariShiribeshi"},
       .exchangeCheck = "CheckMultiIshikariShiribeshiOld"},
      // オール山口(個人局)2005年ﾙｰﾙ
      {.id = kContestAllYamaguchiIndividual2005,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAllYamaguchi", F::kExchange|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAllYamaguchi", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{21, S::kRegistrar, "ScoreQsoAllYamaguchi"},
       .exchangeCheck = "CheckMultiAllYamaguchi"},
      // オール山口(ｸﾗﾌﾞ局)2005年ﾙｰﾙ
      {.id = kContestAllYamaguchiClub2005,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAllYamaguchi", F::kExchange|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAllYamaguchi", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{21, S::kRegistrar, "ScoreQsoAllYamaguchi"},
       .exchangeCheck = "CheckMultiAllYamaguchi"},
      // ハムランドサマー(2005年ﾙｰﾙ)
      {.id = kContestHamlandSummer2005,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiHamlandSummer", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoHamlandSummer", In::kCopyNoReport, In::kNone, false},
       .type4 = Type4Spec{22, S::kRegistrar, "ScoreQsoHamlandSummer"},
       .exchangeCheck = "CheckMultiHamlandSummer"},
      // オール千葉(県外局)2005-07ルール
      {.id = kContestAllChibaOutside2005To2007,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAllChiba", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAllChiba", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{4, S::kRegistrar, "ScoreQsoAllChiba"},
       .exchangeCheck = "CheckMultiAllChiba"},
      // オール千葉(県内局)2005-07ルール
      {.id = kContestAllChibaInside2005To2007,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAllChiba", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAllChiba", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{4, S::kRegistrar, "ScoreQsoAllChiba"},
       .exchangeCheck = "CheckMultiAllChiba"},
      // JA0 VHFｺﾝﾃｽﾄ 2006-2012ルール
      {.id = kContestJa0Vhf2006To2012,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJa0Vhf", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kOnePoint, {}, After::kNone, 0},
       .type4 = Type4Spec{59, S::kRegistrar, "StripRstFromExchange"},
       .exchangeCheck = "CheckMultiJa0Vhf"},
      // 山梨ｺﾝﾃｽﾄ(旧ルール)
      {.id = kContestYamanashiOld,
       .registration = RegistrationSpec{Rule::kBandTally, {{"RegisterMultiYamanashi", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoYamanashi", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{23, S::kRegistrar, "ScoreQsoYamanashi"},
       .exchangeCheck = "CheckMultiYamanashi"},
      // オール山口(個人局) 2006-10ﾙｰﾙ
      {.id = kContestAllYamaguchiIndividual2006To2010,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAllYamaguchi", F::kExchange|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAllYamaguchi", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{21, S::kRegistrar, "ScoreQsoAllYamaguchi"},
       .exchangeCheck = "CheckMultiAllYamaguchi"},
      // オール山口(ｸﾗﾌﾞ局) 2006-10ﾙｰﾙ
      {.id = kContestAllYamaguchiClub2006To2010,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAllYamaguchi", F::kExchange|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAllYamaguchi", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{21, S::kRegistrar, "ScoreQsoAllYamaguchi"},
       .exchangeCheck = "CheckMultiAllYamaguchi"},
      // ハムランドサマー(2006年ﾙｰﾙ)
      {.id = kContestHamlandSummer2006,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiHamlandSummer", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoHamlandSummer", In::kCopyNoReport, In::kNone, false},
       .type4 = Type4Spec{22, S::kRegistrar, "ScoreQsoHamlandSummer"},
       .exchangeCheck = "CheckMultiHamlandSummer"},
      // 胆振日高支部QSOコンテスト
      {.id = kContestIburiHidaka,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiIburiHidaka", F::kExchange|F::kSent|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoIburiHidaka", F::kExchangeNoReport|F::kSentNoReport|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoIburiHidaka", In::kCopyNoReport, In::kCopyNoReport, true},
       .type4 = Type4Spec{24, S::kRegistrar, "ScoreQsoIburiHidaka"},
       .exchangeCheck = "CheckMultiIburiHidaka"},
      // ハムランドサマー
      {.id = kContestHamlandSummer,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiHamlandSummer", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoHamlandSummer", In::kCopyNoReport, In::kNone, false},
       .type4 = Type4Spec{22, S::kRegistrar, "ScoreQsoHamlandSummer"},
       .exchangeCheck = "CheckMultiHamlandSummer"},
      // A1 Club(旧ﾙｰﾙ)
      {.id = kContestA1ClubOld,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiA1Club", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{79, S::kRegistrar, "GetA1ClubMultiplier"},
       .exchangeCheck = "CheckMultiA1Club"},
      // 愛・地球博記念コンテスト(旧ﾙｰﾙ)
      {.id = kContestAiChikyuhakuOld,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAichiExpo", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAichiExpo", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{25, S::kRegistrar, "ScoreQsoAichiExpo"},
       .exchangeCheck = "CheckMultiAichiExpo"},
      // オール千葉(県外局)
      {.id = kContestAllChibaOutside,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAllChiba", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAllChiba", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{4, S::kRegistrar, "ScoreQsoAllChiba"},
       .exchangeCheck = "CheckMultiAllChiba"},
      // オール千葉(県内局)
      {.id = kContestAllChibaInside,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAllChiba", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAllChiba", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{4, S::kRegistrar, "ScoreQsoAllChiba"},
       .exchangeCheck = "CheckMultiAllChiba"},
      // 電信電話記念日コンテスト
      {.id = kContestDenshinDenwaKinenbi,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiTelecomDay", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoTelecomDay", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{26, S::kRegistrar, "ScoreQsoTelecomDay"},
       .exchangeCheck = "CheckMultiTelecomDay"},
      // オール横浜コンテスト(60周年ﾙｰﾙ)
      {.id = kContestAllYokohama60th,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAllYokohama", F::kExchange|F::kCall|F::kSent|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAllYokohama", In::kCopyNoReport, In::kCaller, true},
       .type4 = Type4Spec{58, S::kRegistrar, "ScoreQsoAllYokohama"},
       .exchangeCheck = "CheckMultiAllYokohama"},
      // オール横浜コンテスト(2015年以前旧ルール)
      {.id = kContestAllYokohamaUntil2015,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAllYokohama", F::kExchange|F::kCall|F::kSent|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAllYokohama", In::kCopyNoReport, In::kCaller, true},
       .type4 = Type4Spec{58, S::kRegistrar, "ScoreQsoAllYokohama"},
       .exchangeCheck = "CheckMultiAllYokohama"},
      // JLRS３・３雛コンテスト(2025年以前旧ルール)
      {.id = kContestJlrsHinaUntil2025,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiCallPrefix", F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoJlrsHina", F::kExchange|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoJlrsHina", In::kCopy, In::kNone, false},
       .type4 = Type4Spec{80, S::kRegistrar, "GetCallPrefix"},
       .exchangeCheck = "CheckMultiJlrsHina"},
      // 7MHz帯拡大記念QSOパーティー
      {.id = kContest7MhzExpansionQsoParty,
       .registration = RegistrationSpec{Rule::kNothing, {}, Tally::kNone, {}, Points::kNone, {}, After::kNone, 0},
       .multiplierType = 0},
      // 愛・地球博記念コンテスト
      {.id = kContestAiChikyuhaku,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAichiExpo", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAichiExpo", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{25, S::kRegistrar, "ScoreQsoAichiExpo"},
       .exchangeCheck = "CheckMultiAichiExpo"},
      // 全日本CW王座決定戦
      {.id = kContestZennihonCwOuza,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiCwChampionship", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kExchangeLetter, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoCwChampionship", In::kCopy, In::kNone, false},
       .type4 = Type4Spec{81, S::kRegistrar, "ExtractCwKingCode"},
       .exchangeCheck = "CheckMultiCwChampionship"},
      // FCWA CW QSOパーティー
      {.id = kContestFcwaCwQsoParty,
       .registration = RegistrationSpec{Rule::kCountZero, {}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .multiplierType = 0},
      // 東京CWコンテスト
      {.id = kContestTokyoCw,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiTokyo", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoTokyo", F::kExchange|F::kCall|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoTokyo", In::kCopy, In::kNone, false},
       .type4 = Type4Spec{97, S::kNoReport, "noreport"},
       .exchangeCheck = "CheckMultiTokyo"},
      // 年末コンテスト
      {.id = kContestNenmatsu,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJaNumber", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoYearEnd", F::kExchange|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoYearEnd", In::kCopy, In::kNone, false},
       .multiplierType = 2,
       .exchangeCheck = "CheckMultiPrefectureNumber"},
      // QRP/QRPpコンテスト(旧ルール)
      {.id = kContestQrpQrppOld,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiQrpAreaOld", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kCountOperatingDaysUtc, 0},
       .type4 = Type4Spec{83, S::kQrpArea, "GetQrpOldAreaKey"},
       .exchangeCheck = "CheckMultiQrpOld"},
      // QRP Sprint コンテスト
      {.id = kContestQrpSprint,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJaNumber", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoQrp", F::kExchange|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoQrp", In::kCopy, In::kNone, false},
       .multiplierType = 2,
       .exchangeCheck = "CheckMultiPrefectureNumber"},
      // KANHAMコンテスト(旧ﾙｰﾙ)
      {.id = kContestKanhamUntil2013,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJaNumber", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoKanham", F::kExchange|F::kCall|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoKanham", In::kCopy, In::kNone, false},
       .multiplierType = 2,
       .exchangeCheck = "CheckMultiPrefectureNumber"},
      // BIRTHDAYコンテスト
      {.id = kContestBirthday,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiBirthday", F::kExchange|F::kSent|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoBirthday", In::kCopyNoReport, In::kCopyNoReport, true},
       .type4 = Type4Spec{27, S::kRegistrar, "ScoreQsoBirthday"},
       .exchangeCheck = "CheckMultiBirthday"},
      // A1 Club
      {.id = kContestA1Club,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiA1Club", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{79, S::kRegistrar, "GetA1ClubMultiplier"},
       .exchangeCheck = "CheckMultiA1Club"},
      // 宮崎コンテスト(県外局)
      {.id = kContestMiyazakiOutside,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiMiyazaki", F::kExchange|F::kCall|F::kSent|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoMiyazaki", In::kCopyNoReport, In::kCaller, true},
       .type4 = Type4Spec{28, S::kRegistrar, "ScoreQsoMiyazaki"},
       .exchangeCheck = "CheckMultiMiyazaki"},
      // 宮崎コンテスト(県内局,県人局)
      {.id = kContestMiyazakiInside,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiMiyazaki", F::kExchange|F::kCall|F::kSent|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoMiyazaki", In::kCopyNoReport, In::kCaller, true},
       .type4 = Type4Spec{28, S::kRegistrar, "ScoreQsoMiyazaki"},
       .exchangeCheck = "CheckMultiMiyazaki"},
      // オール山口(個人局) 2011-17ﾙｰﾙ
      {.id = kContestAllYamaguchiIndividual2011To2017,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAllYamaguchi", F::kExchange|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAllYamaguchi", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{21, S::kRegistrar, "ScoreQsoAllYamaguchi"},
       .exchangeCheck = "CheckMultiAllYamaguchi"},
      // オール山口(クラブ,OM局) 2011-17ﾙｰﾙ
      {.id = kContestAllYamaguchiClub2011To2017,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAllYamaguchi", F::kExchange|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAllYamaguchi", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{21, S::kRegistrar, "ScoreQsoAllYamaguchi"},
       .exchangeCheck = "CheckMultiAllYamaguchi"},
      // オール三重33
      {.id = kContestAllMie33,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAllMie33", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoAllMie33", F::kExchange|F::kSent}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAllMie33", In::kCopy, In::kCaller, false},
       .type4 = Type4Spec{60, S::kRegistrar, "ExtractMieCode"},
       .exchangeCheck = "CheckMultiAllMie"},
      // 福岡ｺﾝﾃｽﾄ
      {.id = kContestFukuoka,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiCallPrefix", F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{84, S::kRegistrar, "CallPrefixWithJd1"},
       .exchangeCheck = "CheckMultiFukuoka"},
      // 大分コンテスト(旧規約2011-2014,2017)
      {.id = kContestOita2011To2017,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiCityNumber", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .multiplierType = 3,
       .exchangeCheck = "CheckMultiCityNumber"},
      // ALL滋賀(県内局)
      {.id = kContestAllShigaInside,
       .registration = RegistrationSpec{Rule::kCityOrNumber, {{"RegisterMultiJaNumber", F::kExchange|F::kMode}, {"RegisterMultiCityNumber", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoAllShiga", F::kExchange|F::kCall|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAllShiga", In::kCopy, In::kNone, false},
       .multiplierType = 6,
       .exchangeCheck = "CheckMultiPrefectureNumber"},
      // 鹿児島コンテスト
      {.id = kContestKagoshima,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiKagoshima", F::kExchange|F::kSent|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoKagoshima", In::kCopyNoReport, In::kCaller, true},
       .type4 = Type4Spec{29, S::kRegistrar, "ScoreQsoKagoshima"},
       .exchangeCheck = "CheckMultiKagoshima"},
      // Japan International DX contest(海外局)
      {.id = kContestJapanIntlDxOverseas,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJidxOverseas", F::kExchange|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoJidxOverseas", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{30, S::kRegistrar, "ScoreQsoJidxOverseas"},
       .exchangeCheck = "CheckMultiJidxOverseas"},
      // 電通大コンテスト
      {.id = kContestDentsudai,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiUec", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoUec", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{32, S::kRegistrar, "ScoreQsoUec"},
       .exchangeCheck = "CheckMultiUec"},
      // JA0 VHFｺﾝﾃｽﾄ(旧規約)
      {.id = kContestJa0Vhf2013To2019,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJa0Vhf", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kOnePoint, {}, After::kNone, 0},
       .type4 = Type4Spec{97, S::kNoReport, "noreport"},
       .exchangeCheck = "CheckMultiJa0Vhf"},
      // ALL JA8 (2013年特別規約)
      {.id = kContestAllJa8Special2013,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAllJa8", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAllJa8", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{0, S::kRegistrar, "ScoreQsoAllJa8"},
       .exchangeCheck = "CheckMultiAllJa8"},
      // 羽曳野コンテスト
      {.id = kContestHabikino,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiCityNumber", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoHabikino", F::kExchange|F::kCall|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoHabikino", In::kCaller, In::kNone, false},
       .multiplierType = 3,
       .exchangeCheck = "CheckMultiCityNumber"},
      // ALL滋賀(県外局)
      {.id = kContestAllShigaOutside,
       .registration = RegistrationSpec{Rule::kCityOrNumber, {{"RegisterMultiJaNumber", F::kExchange|F::kMode}, {"RegisterMultiCityNumber", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoAllShiga", F::kExchange|F::kCall|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAllShiga", In::kCopy, In::kNone, false},
       .multiplierType = 6,
       .exchangeCheck = "CheckMultiPrefectureNumber"},
      // KANHAMコンテスト(旧規約)
      {.id = kContestKanham2014To2018,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJaNumber", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoKanham", F::kExchange|F::kCall|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoKanham", In::kCopy, In::kNone, false},
       .multiplierType = 2,
       .exchangeCheck = "CheckMultiPrefectureNumber"},
      // JA9ｺﾝﾃｽﾄ VU
      {.id = kContestJa9Vu,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJa9Vu", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoJa9Vu", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{13, S::kRegistrar, "ScoreQsoJa9Vu"},
       .exchangeCheck = "CheckMultiJa9Vu"},
      // オール神奈川(県外局)
      {.id = kContestAllKanagawaOutside,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAllKanagawa", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{62, S::kRegistrar, "LookupAllKanagawaMulti"},
       .exchangeCheck = "CheckMultiAllKanagawa"},
      // 山梨ｺﾝﾃｽﾄ
      {.id = kContestYamanashi,
       .registration = RegistrationSpec{Rule::kBandTally, {{"RegisterMultiYamanashi", F::kExchange|F::kCall|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoYamanashi", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{23, S::kRegistrar, "ScoreQsoYamanashi"},
       .exchangeCheck = "CheckMultiYamanashi"},
      // QRP コンテスト
      {.id = kContestQrp,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJaNumber", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoQrp", F::kExchange|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoQrp", In::kCopy, In::kNone, false},
       .multiplierType = 2,
       .exchangeCheck = "CheckMultiPrefectureNumber"},
      // JAGコンテスト(旧規約)
      {.id = kContestJagUntil2020,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJag", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoJag", F::kExchange|F::kCall|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoJag", In::kCopy, In::kNone, false},
       .type4 = Type4Spec{89, S::kRegistrar, "GetCallPrefix"},
       .exchangeCheck = "CheckMultiJag"},
      // いわて雪まつりコンテスト
      {.id = kContestIwateYukimatsuri,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiIwateSnowFestival", F::kExchange|F::kCall|F::kSent|F::kMode|F::kTime}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoIwateSnowFestival", In::kCaller, In::kCaller, false},
       .multiplierType = 44,
       .type4 = Type4Spec{90, S::kRegistrar, "IwateSnowFestivalMulti"},
       .exchangeCheck = "CheckMultiIwateSnowFestival"},
      // おいでませオール山口コンテスト
      {.id = kContestOidemaseAllYamaguchi,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAllYamaguchi", F::kExchange|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAllYamaguchi", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{21, S::kRegistrar, "ScoreQsoAllYamaguchi"},
       .exchangeCheck = "CheckMultiAllYamaguchi"},
      // オール横浜コンテスト
      {.id = kContestAllYokohama,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAllYokohama", F::kExchange|F::kCall|F::kSent|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAllYokohama", In::kCopyNoReport, In::kCaller, true},
       .type4 = Type4Spec{58, S::kRegistrar, "ScoreQsoAllYokohama"},
       .exchangeCheck = "CheckMultiAllYokohama"},
      // KANHAMコンテスト
      {.id = kContestKanham,
       .registration = RegistrationSpec{Rule::kJaCallOnly, {{"RegisterMultiJaNumber", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoKanham", F::kExchange|F::kCall|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoKanham", In::kCopy, In::kNone, false},
       .multiplierType = 2,
       .exchangeCheck = "CheckMultiKanham"},
      // JA0 VHFコンテスト(管内局)
      {.id = kContestJa0VhfInside,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJa0Vhf", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kOnePoint, {}, After::kNone, 0},
       .type4 = Type4Spec{92, S::kRegistrar, "LookupJa0VhfName"},
       .exchangeCheck = "CheckMultiJa0Vhf"},
      // JA0 VHFコンテスト(管外局)
      {.id = kContestJa0VhfOutside,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJa0Vhf", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kOnePoint, {}, After::kNone, 0},
       .type4 = Type4Spec{92, S::kRegistrar, "LookupJa0VhfName"},
       .exchangeCheck = "CheckMultiJa0Vhf"},
      // 大分コンテスト
      {.id = kContestOita,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiOita", F::kExchange|F::kSent|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoOita", In::kCopyNoReport, In::kCaller, true},
       .type4 = Type4Spec{41, S::kRegistrar, "ScoreQsoOita"},
       .exchangeCheck = "CheckMultiOita"},
      // オール旭川コンテスト
      {.id = kContestAllAsahikawa,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiCityNumber", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoAllAsahikawa", F::kExchange|F::kCall|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAllAsahikawa", In::kCaller, In::kNone, false},
       .multiplierType = 3,
       .exchangeCheck = "CheckMultiAllAsahikawa"},
      // KCJ contest
      {.id = kContestKcj,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiKcj", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoKcj", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{12, S::kRegistrar, "ScoreQsoKcj"},
       .exchangeCheck = "CheckMultiKcj"},
      // JAGコンテスト(旧規約)
      {.id = kContestJag2021To2022,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJag", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoJag", F::kExchange|F::kCall|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoJag", In::kCopy, In::kNone, false},
       .type4 = Type4Spec{89, S::kRegistrar, "GetCallPrefix"},
       .exchangeCheck = "CheckMultiJag"},
      // A1CLUB ウィークリー・コンテスト
      {.id = kContestA1ClubWeekly,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiCall", F::kCall|F::kBand}}, Tally::kCallAsKey, {}, Points::kBandValue, {}, After::kNone, 0},
       .multiplierType = 31,
       .exchangeCheck = "CheckMultiA1ClubWeekly"},
      // いわてWINTERコンテスト
      {.id = kContestIwateWinter,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiIwateWinter", F::kExchange|F::kCall|F::kSent|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoIwateWinter", In::kCopyNoReport, In::kCaller, true},
       .type4 = Type4Spec{43, S::kRegistrar, "ScoreQsoIwateWinter"},
       .exchangeCheck = "CheckMultiIwateWinter"},
      // ALL JA8 (2023年特別規約)
      {.id = kContestAllJa8Special2023,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAllJa8", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAllJa8", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{0, S::kRegistrar, "ScoreQsoAllJa8"},
       .exchangeCheck = "CheckMultiAllJa8"},
      // JAGコンテスト デジタル部門(旧規約)
      {.id = kContestJagDigital2023To2025,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJagDigital", F::kExchange|F::kCall|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoJagDigital", In::kCopy, In::kNone, true},
       .multiplierType = 50,
       .exchangeCheck = "CheckMultiJagDigital"},
      // JAGコンテスト
      {.id = kContestJag,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJag", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoJag", F::kExchange|F::kCall|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoJag", In::kCopy, In::kNone, false},
       .type4 = Type4Spec{89, S::kRegistrar, "GetCallPrefix"},
       .exchangeCheck = "CheckMultiJag"},
      // JLRSパーティコンテスト(旧規約)
      {.id = kContestJlrsParty2024To2025,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJlrsParty", F::kExchange|F::kCall|F::kSent|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoJlrsParty", F::kExchange|F::kSent|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoJlrsParty", In::kCopy, In::kCaller, false},
       .type4 = Type4Spec{94, S::kRegistrar, "ScoreQsoJlrsParty"},
       .exchangeCheck = "CheckMultiJlrsParty"},
      // JAGコンテスト(旧規約)
      {.id = kContestJag2024To2025,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJag", F::kExchange|F::kCall|F::kMode}}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoJag", F::kExchange|F::kCall|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoJag", In::kCopy, In::kNone, false},
       .type4 = Type4Spec{89, S::kRegistrar, "GetCallPrefix"},
       .exchangeCheck = "CheckMultiJag"},
      // オール埼玉コンテスト
      {.id = kContestAllSaitama,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiAllSaitama", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoAllSaitama", In::kCopyNoReport, In::kNone, true},
       .type4 = Type4Spec{46, S::kRegistrar, "ScoreQsoAllSaitama"},
       .exchangeCheck = "CheckMultiAllSaitama"},
      // QRP Sprintコンテスト デジタル部門(2025年)
      {.id = kContestQrpSprintDigital2025,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiQrpSprintDigital", F::kExchange|F::kCall|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoJagDigital", In::kCopy, In::kNone, true},
       .multiplierType = 50,
       .exchangeCheck = "CheckMultiQrpSprintDigital"},
      // 電通大VUSコンテスト
      {.id = kContestDentsudaiVus,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiCityNumber", F::kExchange|F::kMode}}, Tally::kUsual, {}, Points::kBandClass, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoUecVus", In::kNone, In::kNone, false},
       .type4 = Type4Spec{97, S::kNoReport, "noreport"},
       .exchangeCheck = "CheckMultiUecVus"},
      // オール岡山FT8/FT4コンテスト
      {.id = kContestAllOkayamaFt8Ft4,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiGridSquare", F::kExchange|F::kMode|F::kBand}}, Tally::kUsual, {}, Points::kBandValue, {}, After::kNone, 0},
       .type4 = Type4Spec{53, S::kRegistrar, "IsGridLocator4"},
       .exchangeCheck = "CheckMultiAllOkayamaFt"},
      // JLRS３・３雛コンテスト
      {.id = kContestJlrsHina,
       .registration = RegistrationSpec{Rule::kCountOne, {}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoJlrsHina", F::kExchange|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoJlrsHina", In::kCopy, In::kNone, false},
       .type4 = Type4Spec{96, S::kEmpty, "empty"},
       .exchangeCheck = "CheckMultiJlrsHinamatsuri"},
      // JAGコンテスト デジタル部門
      {.id = kContestJagDigital,
       .registration = RegistrationSpec{Rule::kUsual, {{"RegisterMultiJagDigital", F::kExchange|F::kCall|F::kBand}}, Tally::kUsual, {}, Points::kRegistrar, {}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoJagDigital", In::kCopy, In::kNone, true},
       .multiplierType = 50,
       .exchangeCheck = "CheckMultiJagDigital"},
      // JLRSパーティコンテスト
      {.id = kContestJlrsParty,
       .registration = RegistrationSpec{Rule::kCountOne, {}, Tally::kUsual, {}, Points::kEvaluator, {"ScoreQsoJlrsParty", F::kExchange|F::kSent|F::kMode}, After::kNone, 0},
       .scoreDispatch = ScoreDispatchSpec{"ScoreQsoJlrsParty", In::kCopy, In::kCaller, false},
       .type4 = Type4Spec{96, S::kEmpty, "empty"},
       .exchangeCheck = "CheckMultiJlrsPartyClass"},
  };
}

}  // namespace qbx

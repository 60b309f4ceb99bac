#include "scoring/MultiplierTypeTable.h"

#include <array>

#include "app/ContestIds.h"

namespace qbx {

namespace {

std::vector<MultiplierTypeRow> MakeTypeRows() {
  return {
      {0, {kContestNoMultiCheck, kContest7MhzExpansionQsoParty, kContestFcwaCwQsoParty, kContestStewPerry, kContestMakrothen, kContestArrlIntlDigital, kContestNewcomerHamtteWelcome}},
      {1, {kContestAllJa}},  // and 2 below 2.4 GHz, 11 below 1200 MHz
      {2, {kContestXpoKinen, kContestNenmatsu, kContestQrpSprint, kContestKanhamUntil2013, kContestKanham2014To2018, kContestQrp, kContestKanham}},
      {3, {kContestZenshiZengun, kContestNiigata2400, kContestGigahertz, kContestOitaUntil2010, kContestOita2011To2017, kContestHabikino, kContestAllAsahikawa}},  // and 2, 11 on the bands above
      {4, {}},
      {5, {kContestJapanIntlDx, kContestMarconiMemorialUntil2013}},
      {6, {kContestLocal, kContestAllShigaOutsideOld, kContestAllShigaInsideOld, kContestAllShigaInside, kContestAllShigaOutside}},
      {7, {kContestCqWwWpx, kContestAsiaPacificSprintDmcRtty, kContestCqWwRttyWpx, kContestSaSprint}},
      {8, {kContestCqWwDx, kContestWwsaGacw}},
      {9, {kContestAllAsianDx}},
      {10, {kContestKansaiVhfOld}},
      {11, {kContestNaraVuhf}},
      {12, {kContestKyotoOutside, kContestKyotoInside}},
      {13, {kContestKoko}},
      {14, {kContestRussianDx, kContestRussianRadioRtty}},
      {15, {kContestArrl10m}},
      {16, {kContestYuDxOldRstItu, kContestYuDxOldItuOnly, kContestYuDx2013To2018}},
      {17, {kContestUbaDx}},
      {18, {kContestDxColombia}},
      {19, {kContestEaRttyOld, kContestKingOfSpain2005To2012, kContestKingOfSpain, kContestEaDxRttyPsk63}},
      {20, {kContestAnatolianRtty, kContestJarlWwRtty, kContestOkDxRtty, kContestDlDxRtty}},
      {21, {kContestMexicoRtty}},
      {22, {kContestBartgHfRtty, kContestBartgSprint}},
      {23, {kContestCqWwRttyDx}},
      {24, {kContestCqWw160m}},
      {25, {kContestSartgRtty}},
      {26, {kContestFieldDay}},
      {27, {kContestUndx}},
      {28, {kContestArrlRttyRoundup}},
      {29, {kContestPortugalDayDx}},
      {30, {kContestUkDxRtty}},
      {31, {kContestCwOpenOld, kContestCwOpen, kContestA1ClubWeekly}},
      {32, {kContestWapcDxUntil2018, kContestWapcDx2019, kContestWapcDx}},
      {33, {kContestSpDxRttyOld, kContestPolskaBpsk63, kContestSpDxRtty}},
      {34, {kContestWwPmc}},
      {35, {kContestOkOmDx}},
      {36, {kContestDmcRttyUntil2015}},
      {37, {kContestRussianWwDigital, kContestRussianWwPsk, kContestRussianWwRtty}},
      {38, {kContestUkrainianDxClassicRtty, kContestEpcUkraineDx, kContestUkrainianDxDigi, kContestUkEiDx}},
      {39, {kContestEuropeanPskDx}},
      {40, {kContestCqmmDx}},
      {41, {kContestRsgbIntlDx}},
      {42, {kContestUbaPsk63Prefix}},
      {43, {kContestYbDx, kContestJakartaRtty, kContestYbDxRtty}},
      {44, {kContestIwateYukimatsuri}},
      {45, {kContestYuDx}},
      {46, {kContestHelvetia}},
      {47, {kContestBataviaFt8}},
      {48, {kContestYbdxpiFt8}},
      {49, {kContestEuDx}},
      {50, {kContestJagDigital2023To2025, kContestQrpSprintDigital2025, kContestJagDigital}},
      {51, {kContestScryRttyops}},
      {52, {kContestYbdxpiSsb}},
  };
}

std::array<signed char, kContestCount> MakeTypeIndex() {
  std::array<signed char, kContestCount> index;
  index.fill(static_cast<signed char>(kMultiplierTypeByTable));
  for (const MultiplierTypeRow& row : MultiplierTypeRows())
    for (int c : row.contests) index[static_cast<std::size_t>(c)] = static_cast<signed char>(row.type);
  return index;
}

using S = Type4Source;

std::vector<Type4Row> MakeType4Rows() {
  return {
      {{kContestAllJa8, kContestAllJa8Special2003, kContestAllJa8Special2013, kContestAllJa8Special2023}, S::kRegistrar, "ScoreQsoAllJa8"},
      {{kContestAllOsaka}, S::kRegistrar, "ScoreQsoAllOsaka"},
      {{kContestAllJa0HfOutside, kContestAllJa0HfInside}, S::kRegistrar, "ScoreQsoAllJa0Hf"},
      {{kContestShizuoka}, S::kRegistrar, "ScoreQsoShizuoka"},
      {{kContestAllChibaOld, kContestAllChibaOutside2005To2007, kContestAllChibaInside2005To2007, kContestAllChibaOutside, kContestAllChibaInside}, S::kRegistrar, "ScoreQsoAllChiba"},
      {{kContestIaruHf}, S::kRegistrar, "ScoreQsoIaruHf"},
      {{kContestRsgbIotaOld, kContestRsgbIota}, S::kRegistrar, "ScoreQsoRsgbIota"},
      {{kContestSeanetOld, kContestSeanet}, S::kRegistrar, "ScoreQsoSeanet"},
      {{kContestHungarianDxOld, kContestHungarianDx}, S::kRegistrar, "ScoreQsoHungarianDx"},
      {{kContestVenezuelanIndependenceDay}, S::kRegistrar, "ScoreQsoVenezuela"},
      {{kContestAriIntlDx}, S::kRegistrar, "ScoreQsoAriDx"},
      {{kContestYoDx}, S::kRegistrar, "ScoreQsoYoDx"},
      {{kContestKcjOld, kContestKcj}, S::kRegistrar, "ScoreQsoKcj"},
      {{kContestJa9VuOld, kContestJa9Vu}, S::kRegistrar, "ScoreQsoJa9Vu"},
      {{kContestToecWwGrid}, S::kRegistrar, "ScoreQsoToecGrid"},
      {{kContestRef}, S::kRegistrar, "ScoreQsoRef"},
      {{kContestPortugalDayDxOld}, S::kRegistrar, "ScoreQsoPortugalDay"},
      {{kContestLzDx}, S::kRegistrar, "ScoreQsoLzDx"},
      {{kContestCroatianCw}, S::kRegistrar, "ScoreQsoCroatianCw"},
      {{kContestIshikariShiribeshiOutsideOld, kContestIshikariShiribeshiInsideOld}, S::kRegistrar, "ScoreQsoIshikariShiribeshi"},
      {{kContestHolyland}, S::kRegistrar, "ScoreQsoHolyland"},
      {{kContestAllYamaguchiIndividual2005, kContestAllYamaguchiClub2005, kContestAllYamaguchiIndividual2006To2010, kContestAllYamaguchiClub2006To2010, kContestAllYamaguchiIndividual2011To2017, kContestAllYamaguchiClub2011To2017, kContestOidemaseAllYamaguchi}, S::kRegistrar, "ScoreQsoAllYamaguchi"},
      {{kContestHamlandSummer2005, kContestHamlandSummer2006, kContestHamlandSummer}, S::kRegistrar, "ScoreQsoHamlandSummer"},
      {{kContestYamanashiOld, kContestYamanashi}, S::kRegistrar, "ScoreQsoYamanashi"},
      {{kContestIburiHidaka}, S::kRegistrar, "ScoreQsoIburiHidaka"},
      {{kContestAiChikyuhakuOld, kContestAiChikyuhaku}, S::kRegistrar, "ScoreQsoAichiExpo"},
      {{kContestDenshinDenwaKinenbi}, S::kRegistrar, "ScoreQsoTelecomDay"},
      {{kContestBirthday}, S::kRegistrar, "ScoreQsoBirthday"},
      {{kContestMiyazakiOutside, kContestMiyazakiInside}, S::kRegistrar, "ScoreQsoMiyazaki"},
      {{kContestKagoshima}, S::kRegistrar, "ScoreQsoKagoshima"},
      {{kContestJapanIntlDxOverseas}, S::kRegistrar, "ScoreQsoJidxOverseas"},
      {{kContestCqM}, S::kRegistrar, "ScoreQsoCqm"},
      {{kContestDentsudai}, S::kRegistrar, "ScoreQsoUec"},
      {{kContestTriathlonDx}, S::kRegistrar, "ScoreQsoTriathlon"},
      {{kContestDrcgLongDistance, kContestDrcgWwRtty}, S::kRegistrar, "ScoreQsoDrcg"},
      {{kContestVoltaRtty}, S::kRegistrar, "ScoreQsoVoltaRtty"},
      {{kContestMarconiMemorial2014To2017, kContestMarconiMemorial}, S::kRegistrar, "ScoreQsoMarconi"},
      {{kContestEpcWwDx}, S::kRegistrar, "ScoreQsoEpcWw"},
      {{kContestDigiFest}, S::kRegistrar, "ScoreQsoDigiFest"},
      {{kContestHawaiiQsoParty}, S::kRegistrar, "ScoreQsoHawaiiQsoParty"},
      {{kContestAegeanRtty}, S::kRegistrar, "ScoreQsoAegeanRtty"},
      {{kContestOita}, S::kRegistrar, "ScoreQsoOita"},
      {{kContestOpenUkraineRtty}, S::kRegistrar, "ScoreQsoOpenUkraineRtty"},
      {{kContestIwateWinter}, S::kRegistrar, "ScoreQsoIwateWinter"},
      {{kContestCroatianDx}, S::kRegistrar, "ScoreQsoCroatianDx"},
      {{kContestUrcDxRtty}, S::kRegistrar, "ScoreQsoUrcDxRtty"},
      {{kContestAllSaitama}, S::kRegistrar, "ScoreQsoAllSaitama"},
      {{kContestBcQsoParty}, S::kRegistrar, "ScoreQsoBcQsoParty"},
      {{kContestRsgbFt4}, S::kRegistrar, "ScoreQsoRsgbFt4"},
      {{kContestWwDigi}, S::kRegistrarFour, "ScoreQsoWwDigi"},
      {{kContestFtChallenge}, S::kRegistrarFour, "ScoreQsoFtChallenge"},
      {{kContestFt4Ft8Dx}, S::kRegistrarFour, "ScoreQsoFt4Ft8Dx"},
      {{kContestTaraGridDip}, S::kRegistrar, "GridSquareOfExchange"},
      {{kContestCqWwVhf, kContestCqWwVhfDigital, kContestAllOkayamaFt8Ft4}, S::kRegistrar, "IsGridLocator4"},
      {{kContestArrlIntlDx}, S::kUsVeState, "RegisterMultiArrlDxState"},
      {{kContestUserDefined}, S::kRegistrar, "LookupUserContestMulti"},
      {{kContestUserDefinedWithPoints}, S::kRegistrar, "ScoreQsoUserContest"},
      {{kContestHiroshimaWas}, S::kRegistrar, "ScoreQsoHiroshimaWas"},
      {{kContestAllYokohama60th, kContestAllYokohamaUntil2015, kContestAllYokohama}, S::kRegistrar, "ScoreQsoAllYokohama"},
      {{kContestJa0VhfUntil2005, kContestJa0Vhf2006To2012}, S::kRegistrar, "StripRstFromExchange"},
      {{kContestAllMie33Old, kContestAllMie33}, S::kRegistrar, "ExtractMieCode"},
      {{kContestKcwaCw}, S::kRegistrar, "LookupKcwaMulti"},
      {{kContestAllKanagawaInside, kContestAllKanagawaOutside}, S::kRegistrar, "LookupAllKanagawaMulti"},
      {{kContestKagoshimaOld}, S::kRegistrar, "ExtractFirstThree"},
      {{kContestOceaniaDx, kContestSouthAmericaOld, kContestProCw, kContestUbaPsk63PrefixUntil2016}, S::kRegistrar, "GetWpxCallPrefix"},
      {{kContestRacCanadaDayWinter}, S::kRegistrar, "LookupRacProvince"},
      {{kContestKansaiVus}, S::kRegistrar, "LookupKansaiVhfMulti"},
      {{kContestEscargot6mCw, kContestTelecomQsoParty}, S::kRegistrar, "ExtractNumberCode"},
      {{kContestSpDx}, S::kRegistrar, "LookupSpDxProvince"},
      {{kContestHelvetiaOld}, S::kRegistrar, "LookupHelvetiaCantonOld"},
      {{kContestKingOfSpainOld}, S::kRegistrar, "LookupSpainProvince"},
      {{kContestScandinavianActivity}, S::kRegistrar, "GetSacKey"},
      {{kContestJlrsPartyOmUntil2023, kContestJlrsPartyYlUntil2023}, S::kRegistrar, "GetCallPrefix"},
      {{kContestRsgb21And28Mhz}, S::kRegistrar, "CheckRsgbDistrict"},
      {{kContestWorkedAllGermany}, S::kFirstLetter, "ExtractFirstLetter"},
      {{kContestTokaiMarathon}, S::kLastLetter, "LastLetterOfCall"},
      {{kContestOkOmDxCwOld}, S::kRegistrar, "LookupOkomDistrict"},
      {{kContestNaQsoParty}, S::kNaqpLocation, "RegisterMultiNaqpState"},
      {{kContestDutchPaccOld, kContestDutchPacc}, S::kRegistrar, "LookupDutchProvince"},
      {{kContestA1ClubOld, kContestA1Club}, S::kRegistrar, "GetA1ClubMultiplier"},
      {{kContestJlrsHinaUntil2025}, S::kRegistrar, "GetCallPrefix"},
      {{kContestZennihonCwOuza}, S::kRegistrar, "ExtractCwKingCode"},
      {{kContestAustralianShires}, S::kRegistrar, "LookupAustralianShire"},
      {{kContestQrpQrppOld}, S::kQrpArea, "GetQrpOldAreaKey"},
      {{kContestFukuoka}, S::kRegistrar, "CallPrefixWithJd1"},
      {{kContestWaeDx}, S::kRegistrar, "GetEuropeanEntity"},
      {{kContestWaeDxRtty}, S::kRegistrar, "GetWaeMultiplier"},
      {{kContestSccRtty, kContestIgRyRtty}, S::kRegistrar, "ExtractFourDigits"},
      {{kContestTaraSkirmish}, S::kRegistrar, "SecondWordOfText"},
      {{kContestJagUntil2020, kContestJag2021To2022, kContestJag, kContestJag2024To2025}, S::kRegistrar, "GetCallPrefix"},
      // Never reached: 201 is of type 44.
      {{kContestIwateYukimatsuri}, S::kRegistrar, "IwateSnowFestivalMulti"},
      {{kContestArrl160m}, S::kRegistrar, "LookupArrl160Section"},
      {{kContestJa0VhfInside, kContestJa0VhfOutside}, S::kRegistrar, "LookupJa0VhfName"},
      {{kContestYota}, S::kRegistrar, "ExtractUpToThreeDigits"},
      {{kContestJlrsParty2024To2025}, S::kRegistrar, "ScoreQsoJlrsParty"},
      {{kContestHamSpirit}, S::kRegistrar, "HamSpiritGridKey"},
      {{kContestJlrsHina, kContestJlrsParty}, S::kEmpty, "empty"},
      // The last row: these and every other contest without a row of its own.
      {{kContestTokyoUhf, kContestTokyoCw, kContestJa0Vhf2013To2019, kContestDentsudaiVus}, S::kNoReport, "noreport"},
  };
}

std::array<short, kContestCount> MakeType4Index() {
  std::array<short, kContestCount> index;
  const auto& rows = Type4Rows();
  index.fill(static_cast<short>(rows.size() - 1));
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (int c : rows[i].contests) index[static_cast<std::size_t>(c)] = static_cast<short>(i);
  return index;
}

}  // namespace

const std::vector<MultiplierTypeRow>& MultiplierTypeRows() {
  static const std::vector<MultiplierTypeRow> rows = MakeTypeRows();
  return rows;
}

int MultiplierTypeOf(int contest, BandCode band) {
  if (contest < 0 || contest >= kContestCount) return -1;
  if (contest == kContest6mAndDown) return band <= kBand1200 ? 1 : 3;
  if (contest == kContest6mAndDownFieldDayOld) return band < kBand1200 ? 1 : 3;
  static const std::array<signed char, kContestCount> index = MakeTypeIndex();
  return index[static_cast<std::size_t>(contest)];
}

const std::vector<Type4Row>& Type4Rows() {
  static const std::vector<Type4Row> rows = MakeType4Rows();
  return rows;
}

const Type4Row& FindType4Row(int contest) {
  static const std::array<short, kContestCount> index = MakeType4Index();
  const auto& rows = Type4Rows();
  if (contest < 0 || contest >= kContestCount) return rows.back();
  return rows[static_cast<std::size_t>(index[static_cast<std::size_t>(contest)])];
}

}  // namespace qbx

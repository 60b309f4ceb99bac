#include "scoring/ScoreDispatchTable.h"

#include <array>

#include "contest/ExchangeText.h"

namespace qbx {

namespace {

using In = ExchangeInput;

std::vector<ScoreDispatchRow> MakeRows() {
  return {
      // none / none / main text kept
      {"ScoreQsoXpo", {kContestXpoKinen}, In::kNone, In::kNone, false},
      {"ScoreQsoRac", {kContestRacCanadaDayWinter}, In::kNone, In::kNone, false},
      {"ScoreQsoHighSchoolPoints", {kContestKoko}, In::kNone, In::kNone, false},
      {"ScoreQsoOitaOld", {kContestOitaUntil2010}, In::kNone, In::kNone, false},
      {"ScoreQsoSccRtty", {kContestSccRtty}, In::kNone, In::kNone, false},
      {"ScoreQsoUecVus", {kContestDentsudaiVus}, In::kNone, In::kNone, false},
      // none / none / main text copied out
      {"ScoreQsoCqWw", {kContestCqWwDx, kContestWwsaGacw}, In::kNone, In::kNone, true},
      {"ScoreQsoByContinent", {kContestAllAsianDx, kContestCqWwWpx, kContestAsiaPacificSprintDmcRtty, kContestCqWwRttyWpx, kContestSaSprint}, In::kNone, In::kNone, true},
      {"ScoreQsoSeanet", {kContestSeanetOld, kContestSeanet}, In::kNone, In::kNone, true},
      {"ScoreQsoDxColombia", {kContestDxColombia}, In::kNone, In::kNone, true},
      {"ScoreQsoCqm", {kContestCqM}, In::kNone, In::kNone, true},
      {"ScoreQsoMarconi", {kContestMarconiMemorial2014To2017, kContestMarconiMemorial}, In::kNone, In::kNone, true},
      {"ScoreQsoYbDx", {kContestYbDx, kContestJakartaRtty, kContestYbDxRtty}, In::kNone, In::kNone, true},
      {"ScoreQsoRsgbFt4", {kContestRsgbFt4}, In::kNone, In::kNone, true},
      {"ScoreQsoYbdxpiSsb", {kContestYbdxpiSsb}, In::kNone, In::kNone, true},
      // copy, as typed / none / main text kept
      {"ScoreQsoTokyo", {kContestTokyoUhf, kContestTokyoCw}, In::kCopy, In::kNone, false},
      {"ScoreQsoAllShiga", {kContestAllShigaOutsideOld, kContestAllShigaInsideOld, kContestAllShigaInside, kContestAllShigaOutside}, In::kCopy, In::kNone, false},
      {"ScoreQsoVenezuela", {kContestVenezuelanIndependenceDay}, In::kCopy, In::kNone, false},
      {"ScoreQsoJlrsHina", {kContestJlrsHinaUntil2025, kContestJlrsHina}, In::kCopy, In::kNone, false},
      {"ScoreQsoCwChampionship", {kContestZennihonCwOuza}, In::kCopy, In::kNone, false},
      {"ScoreQsoYearEnd", {kContestNenmatsu}, In::kCopy, In::kNone, false},
      {"ScoreQsoQrp", {kContestQrpSprint, kContestQrp}, In::kCopy, In::kNone, false},
      {"ScoreQsoKanham", {kContestKanhamUntil2013, kContestKanham2014To2018, kContestKanham}, In::kCopy, In::kNone, false},
      {"ScoreQsoTriathlon", {kContestTriathlonDx}, In::kCopy, In::kNone, false},
      {"ScoreQsoJag", {kContestJagUntil2020, kContestJag2021To2022, kContestJag, kContestJag2024To2025}, In::kCopy, In::kNone, false},
      // copy, as typed / none / main text copied out
      {"ScoreQsoIaruHf", {kContestIaruHf}, In::kCopy, In::kNone, true},
      {"ScoreQsoRussianDx", {kContestRussianDx, kContestRussianRadioRtty}, In::kCopy, In::kNone, true},
      {"ScoreQsoSouthAmerica", {kContestSouthAmericaOld}, In::kCopy, In::kNone, true},
      {"ScoreQsoYuDxOld", {kContestYuDxOldRstItu, kContestYuDxOldItuOnly, kContestYuDx2013To2018}, In::kCopy, In::kNone, true},
      {"ScoreQsoEaRtty", {kContestEaRttyOld, kContestEaDxRttyPsk63}, In::kCopy, In::kNone, true},
      {"ScoreQsoAnatolianRtty", {kContestAnatolianRtty}, In::kCopy, In::kNone, true},
      {"ScoreQsoMexicoRtty", {kContestMexicoRtty}, In::kCopy, In::kNone, true},
      {"ScoreQsoBartg", {kContestBartgHfRtty, kContestBartgSprint}, In::kCopy, In::kNone, true},
      {"ScoreQsoKingOfSpain", {kContestKingOfSpain2005To2012, kContestKingOfSpain}, In::kCopy, In::kNone, true},
      {"ScoreQsoCqWwRtty", {kContestCqWwRttyDx}, In::kCopy, In::kNone, true},
      {"ScoreQsoJarlWwRtty", {kContestJarlWwRtty}, In::kCopy, In::kNone, true},
      {"ScoreQsoOkDxRtty", {kContestOkDxRtty}, In::kCopy, In::kNone, true},
      {"ScoreQsoCqWw160", {kContestCqWw160m}, In::kCopy, In::kNone, true},
      {"ScoreQsoSartg", {kContestSartgRtty}, In::kCopy, In::kNone, true},
      {"ScoreQsoArrlRttyRoundup", {kContestArrlRttyRoundup}, In::kCopy, In::kNone, true},
      {"ScoreQsoUkDxRtty", {kContestUkDxRtty}, In::kCopy, In::kNone, true},
      {"ScoreQsoSpDxRtty", {kContestSpDxRttyOld, kContestSpDxRtty}, In::kCopy, In::kNone, true},
      {"ScoreQsoDrcg", {kContestDrcgLongDistance, kContestDrcgWwRtty}, In::kCopy, In::kNone, true},
      {"ScoreQsoDlDxRtty", {kContestDlDxRtty}, In::kCopy, In::kNone, true},
      {"ScoreQsoVoltaRtty", {kContestVoltaRtty}, In::kCopy, In::kNone, true},
      {"ScoreQsoDmcRtty", {kContestDmcRttyUntil2015}, In::kCopy, In::kNone, true},
      {"ScoreQsoPolskaPsk", {kContestPolskaBpsk63}, In::kCopy, In::kNone, true},
      {"ScoreQsoEpcUkraine", {kContestEpcUkraineDx}, In::kCopy, In::kNone, true},
      {"ScoreQsoCqmm", {kContestCqmmDx}, In::kCopy, In::kNone, true},
      {"ScoreQsoRsgbDx", {kContestRsgbIntlDx}, In::kCopy, In::kNone, true},
      {"ScoreQsoYuDxHf", {kContestYuDx}, In::kCopy, In::kNone, true},
      {"ScoreQsoHelvetia", {kContestHelvetia}, In::kCopy, In::kNone, true},
      {"ScoreQsoBataviaFt8", {kContestBataviaFt8}, In::kCopy, In::kNone, true},
      {"ScoreQsoOpenUkraineRtty", {kContestOpenUkraineRtty}, In::kCopy, In::kNone, true},
      {"ScoreQsoYbdxpiFt8", {kContestYbdxpiFt8}, In::kCopy, In::kNone, true},
      {"ScoreQsoJagDigital", {kContestJagDigital2023To2025, kContestQrpSprintDigital2025, kContestJagDigital}, In::kCopy, In::kNone, true},
      // copy, as typed / caller's text / main text kept
      {"ScoreQsoJlrsParty", {kContestJlrsPartyOmUntil2023, kContestJlrsPartyYlUntil2023, kContestJlrsParty2024To2025, kContestJlrsParty}, In::kCopy, In::kCaller, false},
      {"ScoreQsoAllMie33", {kContestAllMie33}, In::kCopy, In::kCaller, false},
      // copy, as typed / caller's text / main text copied out
      {"ScoreQsoStewPerry", {kContestStewPerry}, In::kCopy, In::kCaller, true},
      {"ScoreQsoMakrothen", {kContestMakrothen}, In::kCopy, In::kCaller, true},
      {"ScoreQsoDigiFest", {kContestDigiFest}, In::kCopy, In::kCaller, true},
      {"ScoreQsoWwDigi", {kContestWwDigi}, In::kCopy, In::kCaller, true},
      {"ScoreQsoArrlDigital", {kContestArrlIntlDigital}, In::kCopy, In::kCaller, true},
      {"ScoreQsoUrcDxRtty", {kContestUrcDxRtty}, In::kCopy, In::kCaller, true},
      {"ScoreQsoFtChallenge", {kContestFtChallenge}, In::kCopy, In::kCaller, true},
      {"ScoreQsoFt4Ft8Dx", {kContestFt4Ft8Dx}, In::kCopy, In::kCaller, true},
      // copy, report removed / none / main text kept
      {"ScoreQsoAllJa0Hf", {kContestAllJa0HfOutside, kContestAllJa0HfInside}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoToecGrid", {kContestToecWwGrid}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoRef", {kContestRef}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoCroatianCw", {kContestCroatianCw}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoUkrainianDx", {kContestUkrainianDxClassicRtty, kContestUkrainianDxDigi}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoUbaDx", {kContestUbaDx}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoHamlandSummer", {kContestHamlandSummer2005, kContestHamlandSummer2006, kContestHamlandSummer}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoUndx", {kContestUndx}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoPcc", {kContestProCw}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoWapc", {kContestWapcDxUntil2018, kContestWapcDx2019, kContestWapcDx}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoOkOmDx", {kContestOkOmDx}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoRussianDigital", {kContestRussianWwDigital}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoEpcWw", {kContestEpcWwDx}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoRussianPsk", {kContestRussianWwPsk}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoAegeanRtty", {kContestAegeanRtty}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoEuDx", {kContestEuDx}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoRussianWwRtty", {kContestRussianWwRtty}, In::kCopyNoReport, In::kNone, false},
      {"ScoreQsoHamSpirit", {kContestHamSpirit}, In::kCopyNoReport, In::kNone, false},
      // copy, report removed / none / main text copied out
      {"ScoreQsoAllJa8", {kContestAllJa8, kContestAllJa8Special2003, kContestAllJa8Special2013, kContestAllJa8Special2023}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoUserContest", {kContestUserDefinedWithPoints}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoHiroshimaWas", {kContestHiroshimaWas}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoAllOsaka", {kContestAllOsaka}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoKyoto", {kContestKyotoOutside, kContestKyotoInside}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoShizuoka", {kContestShizuoka}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoAllChiba", {kContestAllChibaOld, kContestAllChibaOutside2005To2007, kContestAllChibaInside2005To2007, kContestAllChibaOutside, kContestAllChibaInside}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoHungarianDx", {kContestHungarianDxOld, kContestHungarianDx}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoAriDx", {kContestAriIntlDx}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoYoDx", {kContestYoDx}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoKcj", {kContestKcjOld, kContestKcj}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoJa9Vu", {kContestJa9VuOld, kContestJa9Vu}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoPortugalDay", {kContestPortugalDayDxOld, kContestPortugalDayDx}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoLzDx", {kContestLzDx}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoIshikariShiribeshi", {kContestIshikariShiribeshiOutsideOld, kContestIshikariShiribeshiInsideOld}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoHolyland", {kContestHolyland}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoAllYamaguchi", {kContestAllYamaguchiIndividual2005, kContestAllYamaguchiClub2005, kContestAllYamaguchiIndividual2006To2010, kContestAllYamaguchiClub2006To2010, kContestAllYamaguchiIndividual2011To2017, kContestAllYamaguchiClub2011To2017, kContestOidemaseAllYamaguchi}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoYamanashi", {kContestYamanashiOld, kContestYamanashi}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoAichiExpo", {kContestAiChikyuhakuOld, kContestAiChikyuhaku}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoTelecomDay", {kContestDenshinDenwaKinenbi}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoJidxOverseas", {kContestJapanIntlDxOverseas}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoUec", {kContestDentsudai}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoEuropeanPsk", {kContestEuropeanPskDx}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoHawaiiQsoParty", {kContestHawaiiQsoParty}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoUkEiDx", {kContestUkEiDx}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoCroatianDx", {kContestCroatianDx}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoScryRtty", {kContestScryRttyops}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoAllSaitama", {kContestAllSaitama}, In::kCopyNoReport, In::kNone, true},
      {"ScoreQsoBcQsoParty", {kContestBcQsoParty}, In::kCopyNoReport, In::kNone, true},
      // copy, report removed / caller's text / main text kept
      {"ScoreQsoRsgbIota", {kContestRsgbIotaOld, kContestRsgbIota}, In::kCopyNoReport, In::kCaller, false},
      // copy, report removed / caller's text / main text copied out
      {"ScoreQsoAllYokohama", {kContestAllYokohama60th, kContestAllYokohamaUntil2015, kContestAllYokohama}, In::kCopyNoReport, In::kCaller, true},
      {"ScoreQsoMiyazaki", {kContestMiyazakiOutside, kContestMiyazakiInside}, In::kCopyNoReport, In::kCaller, true},
      {"ScoreQsoKagoshima", {kContestKagoshima}, In::kCopyNoReport, In::kCaller, true},
      {"ScoreQsoOita", {kContestOita}, In::kCopyNoReport, In::kCaller, true},
      {"ScoreQsoIwateWinter", {kContestIwateWinter}, In::kCopyNoReport, In::kCaller, true},
      // copy, report removed / copy, report removed / main text copied out
      {"ScoreQsoIburiHidaka", {kContestIburiHidaka}, In::kCopyNoReport, In::kCopyNoReport, true},
      {"ScoreQsoBirthday", {kContestBirthday}, In::kCopyNoReport, In::kCopyNoReport, true},
      {"ScoreQsoWwPmc", {kContestWwPmc}, In::kCopyNoReport, In::kCopyNoReport, true},
      // caller's text / none / main text kept
      {"ScoreQsoHabikino", {kContestHabikino}, In::kCaller, In::kNone, false},
      {"ScoreQsoAllAsahikawa", {kContestAllAsahikawa}, In::kCaller, In::kNone, false},
      {"ScoreQsoYota", {kContestYota}, In::kCaller, In::kNone, false},
      // caller's text / caller's text / main text kept
      {"ScoreQsoIwateSnowFestival", {kContestIwateYukimatsuri}, In::kCaller, In::kCaller, false},
      // No rule of its own: the WAE multiplier text, the band's point value, the flag set.
      {"GetWaeMultiplier", {kContestWaeDxRtty}, In::kNone, In::kNone, true, ScoreRowKind::kWaeMultiplierText},
  };
}

}  // namespace

const std::vector<ScoreDispatchRow>& ScoreDispatchRows() {
  static const std::vector<ScoreDispatchRow> rows = MakeRows();
  return rows;
}

const std::vector<int>& DefaultScoreContests() {
  static const std::vector<int> numbers = [] {
    std::array<bool, kContestCount> hasRow{};
    for (const ScoreDispatchRow& row : ScoreDispatchRows())
      for (int c : row.contests) hasRow[static_cast<std::size_t>(c)] = true;
    std::vector<int> v;
    for (int c = 0; c < kContestCount; ++c)
      if (!hasRow[static_cast<std::size_t>(c)]) v.push_back(c);
    return v;
  }();
  return numbers;
}

const ScoreDispatchRow* FindScoreDispatchRow(int contest) {
  static const std::array<const ScoreDispatchRow*, kContestCount> byContest = [] {
    std::array<const ScoreDispatchRow*, kContestCount> a{};
    for (const ScoreDispatchRow& row : ScoreDispatchRows())
      for (int c : row.contests)
        if (!a[static_cast<std::size_t>(c)]) a[static_cast<std::size_t>(c)] = &row;
    return a;
  }();
  if (contest < 0 || contest >= kContestCount) return nullptr;
  return byContest[static_cast<std::size_t>(contest)];
}

void PrepareExchange(ExchangeInput how, const std::string& text, ModeCode mode, std::string& out) {
  switch (how) {
    case ExchangeInput::kNone:
      out.clear();
      break;
    case ExchangeInput::kCopy:
    case ExchangeInput::kCaller:
      out = text;
      break;
    case ExchangeInput::kCopyNoReport:
      out = text;
      StripReportFromExchange(out, mode);
      break;
  }
}

}  // namespace qbx

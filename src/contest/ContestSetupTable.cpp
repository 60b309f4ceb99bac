#include "contest/ContestSetupTable.h"

#include <string_view>

#include "contest/ContestCatalogue.h"
#include "app/ContestIds.h"

namespace qbx {

BandCode BandRule::Apply(BandCode band) const {
  if (always >= 0) return static_cast<BandCode>(always);
  if (lowest >= 0 && band < lowest) return static_cast<BandCode>(lowTo);
  if (highest >= 0 && band > highest) return static_cast<BandCode>(highTo);
  return band;
}

bool ContestUsesBand(int contest, BandCode band) {
  const bool warc = band == kBand10 || band == kBand18 || band == kBand24;
  const bool noWarc = contest == kContestAllJa || contest == kContestZenshiZengun ||
                      contest == kContestCqWwDx || contest == kContestArrlIntlDx ||
                      contest == kContestCqWwWpx;
  if (warc && noWarc) return false;
  // The band rule moves the entry form onto the contest's bands; a band it would move away
  // from (typed by hand or imported) is not one of them. 136 kHz lies outside every limited
  // range: above an upper limit in band-code order, below a lower one in frequency order.
  const BandRule& rule = ContestSetup(contest).band;
  if (rule.Empty()) return true;
  if (band == kBand136K) return false;
  return rule.Apply(band) == band;
}

PointTables UniformPointTables(int value) {
  PointTables t;
  t.phone.fill(value);
  t.other.fill(value);
  return t;
}

std::vector<int> ParseContestList(std::string_view text) {
  std::vector<int> out;
  std::size_t i = 0;
  auto number = [&]() {
    while (i < text.size() && (text[i] == ' ' || text[i] == ',')) ++i;
    int v = 0;
    bool any = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      v = v * 10 + (text[i] - '0');
      ++i;
      any = true;
    }
    return any ? v : -1;
  };
  while (i < text.size()) {
    int a = number();
    if (a < 0) break;
    int b = a;
    if (i < text.size() && text[i] == '-') {
      ++i;
      b = number();
      if (b < a) b = a;
    }
    for (int n = a; n <= b; ++n) out.push_back(n);
  }
  return out;
}

namespace {

struct BandRuleList {
  std::vector<int> contests;
  BandRule rule;
};

constexpr BandRule Above(int highest, int to) { return {-1, -1, highest, to, -1}; }
constexpr BandRule Below(int lowest, int to) { return {lowest, to, -1, -1, -1}; }
constexpr BandRule Always(int band) { return {-1, -1, -1, -1, band}; }

const BandRuleList kBandRules[] = {
    {{kContestCqWwDx, kContestAllAsianDx, kContestArrlIntlDx, kContestCqWwWpx, kContestJapanIntlDx,
      kContestMarconiMemorialUntil2013, kContestAllJa0HfOutside, kContestAllJa0HfInside,
      kContestOceaniaDx, kContestIaruHf, kContestRsgbIotaOld, kContestSeanetOld,
      kContestRacCanadaDayWinter, kContestRussianDx, kContestSouthAmericaOld,
      kContestHungarianDxOld, kContestSpDx, kContestHelvetiaOld, kContestVenezuelanIndependenceDay,
      kContestKingOfSpainOld, kContestAriIntlDx, kContestYoDx, kContestScandinavianActivity,
      kContestToecWwGrid, kContestRef, kContestPortugalDayDxOld, kContestRsgb21And28Mhz,
      kContestAsiaPacificSprintDmcRtty, kContestWorkedAllGermany, kContestOkOmDxCwOld, kContestLzDx,
      kContestYuDxOldRstItu, kContestCroatianCw, kContestUkrainianDxClassicRtty, kContestNaQsoParty,
      kContestHolyland, kContestUbaDx, kContestDutchPaccOld, kContestDxColombia, kContestEaRttyOld,
      kContestCqWwRttyWpx, kContestAnatolianRtty, kContestMexicoRtty, kContestBartgHfRtty,
      kContestWwsaGacw, kContestKingOfSpain2005To2012, kContestTaraGridDip, kContestCqWwRttyDx,
      kContestJarlWwRtty, kContestOkDxRtty, kContestYuDxOldItuOnly, kContestAustralianShires,
      kContestFcwaCwQsoParty, kContestSartgRtty, kContestUndx, kContestProCw,
      kContestArrlRttyRoundup, kContestWaeDx, kContestCqM, kContestPortugalDayDx, kContestRsgbIota,
      kContestRussianRadioRtty, kContestUkDxRtty, kContestCwOpenOld, kContestBartgSprint,
      kContestTriathlonDx, kContestYuDx2013To2018, kContestWapcDxUntil2018, kContestSpDxRttyOld,
      kContestDrcgLongDistance, kContestDlDxRtty, kContestKingOfSpain, kContestCwOpen,
      kContestWwPmc, kContestWaeDxRtty, kContestOkOmDx, kContestVoltaRtty, kContestEaDxRttyPsk63,
      kContestDrcgWwRtty, kContestMarconiMemorial2014To2017, kContestSeanet, kContestSccRtty,
      kContestDmcRttyUntil2015, kContestRussianWwDigital, kContestPolskaBpsk63,
      kContestEpcUkraineDx, kContestUbaPsk63PrefixUntil2016, kContestEpcWwDx, kContestRussianWwPsk,
      kContestUkrainianDxDigi, kContestEuropeanPskDx, kContestMakrothen, kContestTaraSkirmish,
      kContestHawaiiQsoParty, kContestUkEiDx, kContestDutchPacc, kContestCqmmDx, kContestSaSprint,
      kContestRsgbIntlDx, kContestUbaPsk63Prefix, kContestAegeanRtty, kContestYbDx,
      kContestMarconiMemorial, kContestYbDxRtty, kContestWapcDx2019, kContestYuDx, kContestSpDxRtty,
      kContestHelvetia, kContestWwDigi, kContestHungarianDx, kContestWapcDx, kContestBataviaFt8,
      kContestOpenUkraineRtty, kContestYota, kContestYbdxpiFt8, kContestIgRyRtty, kContestEuDx,
      kContestJagDigital2023To2025, kContestCroatianDx, kContestUrcDxRtty, kContestScryRttyops,
      kContestRussianWwRtty, kContestHamSpirit, kContestFtChallenge, kContestBcQsoParty,
      kContestFt4Ft8Dx, kContestRsgbFt4, kContestYbdxpiSsb},
     Above(kBand28, kBand21)},
    {{kContestAllJa, kContestXpoKinen, kContestQrpSprint, kContestQrp}, Above(kBand50, kBand50)},
    {{kContest6mAndDown, kContestJa0VhfUntil2005, kContestOitaUntil2010, kContestJa0Vhf2006To2012,
      kContestOita2011To2017, kContestJa0Vhf2013To2019, kContestCqWwVhf, kContestJa0VhfInside,
      kContestJa0VhfOutside, kContestCqWwVhfDigital}, Below(kBand50, kBand50)},
    {{kContestAllJa8}, Above(kBand1200, kBand50)},
    {{kContestTokyoUhf}, Below(kBand430, kBand430)},
    {{kContestKansaiVhfOld, kContestNaraVuhf, kContestKansaiVus, kContestJa9VuOld,
      kContestTokaiMarathon, kContestJa9Vu}, Below(kBand28, kBand50)},
    {{kContestKcwaCw}, Above(kBand7, kBand7)},
    {{kContestNiigata2400}, Below(kBand2400, kBand2400)},
    {{kContestKoko}, {kBand7, kBand7, kBand430, kBand430, -1}},
    {{kContestGigahertz}, Below(kBand1200, kBand1200)},
    {{kContestKcjOld, kContestKcj, kContestArrlIntlDigital}, Above(kBand50, kBand21)},
    {{kContestJlrsPartyOmUntil2023, kContestJlrsPartyYlUntil2023, kContestQrpQrppOld,
      kContestMiyazakiOutside, kContestMiyazakiInside, kContestJagUntil2020, kContestJag2021To2022,
      kContestJag, kContestJlrsParty2024To2025, kContestJag2024To2025, kContestJagDigital}, Above(kBand430, kBand21)},
    {{kContestIshikariShiribeshiOutsideOld, kContestIshikariShiribeshiInsideOld}, Below(kBand2400, kBand21)},
    {{kContestJlrsHinaUntil2025, kContestJlrsHina, kContestJlrsParty}, Above(kBand1200, kBand21)},
    {{kContestNenmatsu}, Above(kBand24, kBand21)},
    {{kContestKanhamUntil2013, kContestKanham2014To2018, kContestKanham}, Above(kBand430, kBand50)},
    {{kContestDentsudai}, Above(kBand1200, kBand7)},
    {{kContestA1ClubWeekly}, Above(kBand28, kBand7)},
    {{kContestDentsudaiVus}, Below(kBand144, kBand144)},
    {{kContestArrl10m, kContestAllYokohama60th, kContestAllYokohamaUntil2015, kContestAllYokohama}, Always(kBand28)},
    {{kContestEscargot6mCw, kContestHamlandSummer2005, kContestHamlandSummer2006,
      kContestHamlandSummer}, Always(kBand50)},
    {{kContestA1ClubOld, kContest7MhzExpansionQsoParty, kContestZennihonCwOuza, kContestA1Club,
      kContestIwateYukimatsuri, kContestQrpSprintDigital2025, kContestNewcomerHamtteWelcome}, Always(kBand7)},
    {{kContestCqWw160m, kContestStewPerry, kContestArrl160m}, Always(kBand1R9)},
    {{kContestJakartaRtty}, Always(kBand21)},
};

struct IntList {
  std::vector<int> contests;
  int value;
};

const IntList kForcedModes[] = {
    {{kContestMarconiMemorialUntil2013, kContestKcwaCw, kContestEscargot6mCw, kContestKcjOld,
      kContestA1ClubOld, kContestZennihonCwOuza, kContestAustralianShires, kContestCqWw160m,
      kContestA1Club, kContestMiyazakiOutside, kContestMiyazakiInside, kContestProCw,
      kContestDentsudai, kContestCwOpenOld, kContestCwOpen, kContestMarconiMemorial2014To2017,
      kContestCqmmDx, kContestMarconiMemorial, kContestYuDx, kContestArrl160m, kContestKcj,
      kContestA1ClubWeekly},
     kModeCW},
    {{kContestEaRttyOld, kContestCqWwRttyWpx, kContestAnatolianRtty, kContestMexicoRtty,
      kContestBartgHfRtty, kContestTaraGridDip, kContestCqWwRttyDx, kContestJarlWwRtty,
      kContestOkDxRtty, kContestSartgRtty, kContestRussianRadioRtty, kContestUkDxRtty,
      kContestBartgSprint, kContestSpDxRttyOld, kContestDrcgLongDistance, kContestDlDxRtty,
      kContestVoltaRtty, kContestEaDxRttyPsk63, kContestDrcgWwRtty, kContestSccRtty,
      kContestDmcRttyUntil2015, kContestRussianWwDigital, kContestMakrothen, kContestTaraSkirmish,
      kContestAegeanRtty, kContestJakartaRtty, kContestYbDxRtty, kContestSpDxRtty,
      kContestOpenUkraineRtty, kContestIgRyRtty, kContestUrcDxRtty, kContestScryRttyops,
      kContestRussianWwRtty},
     kModeRTTY},
    {{kContestYbDx, kContestYbdxpiSsb}, kModeSSB},
    {{kContestPolskaBpsk63, kContestEpcUkraineDx, kContestUbaPsk63PrefixUntil2016, kContestEpcWwDx,
      kContestRussianWwPsk, kContestUkrainianDxDigi, kContestEuropeanPskDx, kContestUbaPsk63Prefix}, kModePSK},
    {{kContestBataviaFt8, kContestYbdxpiFt8, kContestArrlIntlDigital, kContestJagDigital2023To2025,
      kContestFtChallenge, kContestQrpSprintDigital2025, kContestCqWwVhfDigital,
      kContestAllOkayamaFt8Ft4, kContestJagDigital, kContestRsgbFt4}, kModeFT8},
    {{kContestWwDigi, kContestFt4Ft8Dx}, kModeFT4},
};

const IntList kSerialKinds[] = {
    {{kContestCqWwWpx, kContestMarconiMemorialUntil2013, kContestKcwaCw, kContestAllJa0HfOutside,
      kContestAllJa0HfInside, kContestKagoshimaOld, kContestOceaniaDx, kContestRsgbIotaOld,
      kContestSeanetOld, kContestHelvetiaOld, kContestVenezuelanIndependenceDay,
      kContestScandinavianActivity, kContestJlrsPartyOmUntil2023, kContestJlrsPartyYlUntil2023,
      kContestRsgb21And28Mhz, kContestAsiaPacificSprintDmcRtty, kContestTokaiMarathon,
      kContestCroatianCw, kContestUbaDx, kContestDxColombia, kContestCqWwRttyWpx,
      kContestAnatolianRtty, kContestBartgHfRtty, kContestSartgRtty, kContestProCw, kContestWaeDx,
      kContestCqM, kContestRsgbIota, kContestCwOpenOld, kContestBartgSprint, kContestTriathlonDx,
      kContestDlDxRtty, kContestCwOpen, kContestWaeDxRtty, kContestVoltaRtty,
      kContestMarconiMemorial2014To2017, kContestSeanet, kContestDmcRttyUntil2015,
      kContestUbaPsk63PrefixUntil2016, kContestEpcWwDx, kContestUkEiDx, kContestSaSprint,
      kContestRsgbIntlDx, kContestUbaPsk63Prefix, kContestAegeanRtty, kContestYbDx,
      kContestMarconiMemorial, kContestJakartaRtty, kContestYbDxRtty, kContestHelvetia,
      kContestOpenUkraineRtty, kContestYbdxpiSsb},
     1},
    {{kContestArrl10m, kContestRacCanadaDayWinter, kContestRussianDx, kContestHungarianDxOld,
      kContestSpDx, kContestKingOfSpainOld, kContestAriIntlDx, kContestYoDx, kContestRef,
      kContestPortugalDayDxOld, kContestWorkedAllGermany, kContestOkOmDxCwOld,
      kContestUkrainianDxClassicRtty, kContestHolyland, kContestDutchPaccOld, kContestEaRttyOld,
      kContestMexicoRtty, kContestKingOfSpain2005To2012, kContestUndx, kContestArrlRttyRoundup,
      kContestPortugalDayDx, kContestUkDxRtty, kContestYuDx2013To2018, kContestWapcDxUntil2018,
      kContestSpDxRttyOld, kContestKingOfSpain, kContestOkOmDx, kContestEaDxRttyPsk63,
      kContestRussianWwDigital, kContestPolskaBpsk63, kContestEpcUkraineDx, kContestRussianWwPsk,
      kContestUkrainianDxDigi, kContestEuropeanPskDx, kContestDutchPacc, kContestWapcDx2019,
      kContestYuDx, kContestSpDxRtty, kContestHungarianDx, kContestWapcDx, kContestRussianWwRtty},
     2},
};

const IntList kDupeModes[] = {
    {{kContestArrl10m, kContestHiroshimaWas, kContestKyotoOutside, kContestKyotoInside,
      kContestShizuoka, kContestAllChibaOld, kContestIaruHf, kContestRsgbIotaOld, kContestSeanetOld,
      kContestRacCanadaDayWinter, kContestKoko, kContestVenezuelanIndependenceDay,
      kContestAriIntlDx, kContestWorkedAllGermany, kContestTokaiMarathon, kContestLzDx,
      kContestYuDxOldRstItu, kContestUkrainianDxClassicRtty, kContestHolyland, kContestDutchPaccOld,
      kContestAllYamaguchiIndividual2005, kContestAllYamaguchiClub2005,
      kContestAllChibaOutside2005To2007, kContestAllChibaInside2005To2007, kContestYuDxOldItuOnly,
      kContestYamanashiOld, kContestAllYamaguchiIndividual2006To2010,
      kContestAllYamaguchiClub2006To2010, kContestHamlandSummer, kContestAiChikyuhakuOld,
      kContestAllChibaOutside, kContestAllChibaInside, kContestAllYokohama60th,
      kContestAllYokohamaUntil2015, kContestAiChikyuhaku, kContestAustralianShires,
      kContestNenmatsu, kContestQrpQrppOld, kContestQrpSprint, kContestBirthday, kContestUndx,
      kContestAllYamaguchiIndividual2011To2017, kContestAllYamaguchiClub2011To2017,
      kContestKagoshima, kContestRsgbIota, kContestTriathlonDx, kContestHabikino, kContestWwPmc,
      kContestSeanet, kContestRussianWwDigital, kContestRussianWwPsk, kContestUkrainianDxDigi,
      kContestEuropeanPskDx, kContestDutchPacc, kContestYamanashi, kContestSaSprint, kContestQrp,
      kContestJagUntil2020, kContestOidemaseAllYamaguchi, kContestAllYokohama, kContestYuDx,
      kContestKanham, kContestOita, kContestYota, kContestJag2021To2022, kContestIwateWinter,
      kContestJag, kContestCroatianDx, kContestJag2024To2025, kContestAllSaitama, kContestHamSpirit,
      kContestBcQsoParty},
     1},
    {{kContestUserDefined, kContestUserDefinedWithPoints}, kSettingFromUserFile},
};

const IntList kPointTwice[] = {
    {{kContestZennihonCwOuza}, 9},
    {{kContestUserDefined, kContestUserDefinedWithPoints}, kSettingFromUserFile},
};

const IntList kZoneModes[] = {
    {{kContestCqWwDx, kContestJapanIntlDx, kContestRussianDx, kContestUkrainianDxClassicRtty,
      kContestCqWwRttyDx, kContestOkDxRtty, kContestCqWw160m}, 1},
    {{kContestArrlIntlDx, kContestArrl10m, kContestArrlRttyRoundup, kContestArrl160m}, 2},
    {{kContestIaruHf}, 0},
};

// Point tables, band order 1.9 3.5 7 10 14 18 21 24 28 50 144 430 1200 MHz, 2.4 5.6 10 24 47
// 75 77 135 248 GHz, 136 kHz.
constexpr PointValues Fill(int v) {
  PointValues p{};
  for (int& x : p) x = v;
  return p;
}
const PointTables kPointsZero{Fill(0), Fill(0)};
const PointTables kPoints2{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1},
                           {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1}};
const PointTables kPoints8{{3, 2, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3},
                           {9, 6, 3, 3, 3, 3, 3, 3, 6, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 9}};
const PointTables kPoints3{Fill(3), Fill(3)};
const PointTables kPoints17{
    {4, 2, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4},
    {4, 2, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4}};
const PointTables kPoints142{
    {4, 2, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4},
    {4, 2, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4}};
const PointTables kPointsPhone2Other4{Fill(2), Fill(4)};
const PointTables kPointsPhone1Other2{Fill(1), Fill(2)};
const PointTables kPointsPhone1Other3{Fill(1), Fill(3)};
const PointTables kPoints31{
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 5, 10, 20, 20, 20, 20, 20, 20, 20, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 5, 10, 20, 20, 20, 20, 20, 20, 20, 1}};
const PointTables kPoints70{
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 5, 10, 20, 20, 20, 20, 20, 20, 20, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 5, 10, 20, 20, 20, 20, 20, 20, 20, 1}};
const PointTables kPoints35{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 5, 5, 5, 5, 5, 5, 5, 5, 1},
                            {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 5, 5, 5, 5, 5, 5, 5, 5, 1}};
const PointTables kPoints50{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 5, 5, 1, 1, 1, 1, 1, 1, 1},
                            {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 5, 5, 1, 1, 1, 1, 1, 1, 1}};
const PointTables kPoints36{
    {20, 10, 5, 5, 1, 2, 2, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 20},
    {20, 10, 5, 5, 1, 2, 2, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 20}};
const PointTables kPoints58{{3, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3},
                            {3, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3}};
const PointTables kPoints194{
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1}};
const PointTables kPoints2Everywhere{Fill(2), Fill(2)};

struct PointList {
  std::vector<int> contests;
  const PointTables* points;
};
const PointList kPointLists[] = {
    {{kContestNoMultiCheck, kContest7MhzExpansionQsoParty, kContestNewcomerHamtteWelcome}, &kPointsZero},
    {{kContest6mAndDown}, &kPoints2},
    {{kContestAllAsianDx}, &kPoints8},
    {{kContestArrlIntlDx, kContestSpDx, kContestHelvetiaOld, kContestRsgb21And28Mhz,
      kContestWorkedAllGermany, kContestOkOmDxCwOld, kContestHelvetia}, &kPoints3},
    {{kContestJapanIntlDx}, &kPoints17},
    {{kContestJapanIntlDxOverseas}, &kPoints142},
    {{kContestArrl10m, kContestYuDxOldRstItu, kContestYuDxOldItuOnly}, &kPointsPhone2Other4},
    {{kContestKansaiVhfOld}, &kPointsPhone1Other2},
    {{kContestKoko}, &kPointsPhone1Other3},
    {{kContestShizuoka}, &kPoints31},
    {{kContestTokaiMarathon, kContestQrpQrppOld}, &kPoints70},
    {{kContestNiigata2400}, &kPoints35},
    {{kContestGigahertz}, &kPoints50},
    {{kContestOceaniaDx}, &kPoints36},
    {{kContestScandinavianActivity}, &kPoints58},
    {{kContestCqWwVhf, kContestCqWwVhfDigital}, &kPoints194},
    {{kContestArrl160m}, &kPoints2Everywhere},
};

struct SentList {
  std::vector<int> contests;
  SentExchangeRule rule;
};
const SentList kSentLists[] = {
    {{kContestCqWwDx, kContestJapanIntlDxOverseas}, SentExchangeRule::kOwnCqZone},
    {{kContestIaruHf}, SentExchangeRule::kOwnItuZone},
};

struct EffectList {
  std::vector<int> contests;
  std::uint32_t effect;
  const char* function;
};
const EffectList kEffects[] = {
    {{kContestArrl10m}, kEffectRecountEachMode, "RecalcBandPoints"},
    {{kContestRussianDx, kContestRussianRadioRtty, kContestUkDxRtty}, kEffectResetNameTable, "MultiNameTable"},
    {{kContestArrl160m}, kEffectSent599, nullptr},
    {{kContestCqWwVhf, kContestBataviaFt8, kContestYbdxpiFt8, kContestArrlIntlDigital,
      kContestJagDigital2023To2025, kContestQrpSprintDigital2025, kContestCqWwVhfDigital,
      kContestAllOkayamaFt8Ft4}, kEffectGridSquare, "IsGridLocator4"},
    {{kContestJagDigital, kContestRsgbFt4}, kEffectClearBoxes, nullptr},
    {{kContestUserDefined}, kEffectUserFile, "ReadUserContestPoints"},
    {{kContestUserDefinedWithPoints}, kEffectUserFile, "ReadUserContestSettings"},
};

struct BuiltTable {
  std::array<ContestSetupRow, kContestCount> rows;
  std::vector<std::string> conflicts;
};

BuiltTable Build() {
  BuiltTable t;
  for (int n = 0; n < kContestCount; ++n) t.rows[n].contest = n;
  // Marks per kind of setting, to find a number named twice.
  auto visit = [&](const char* kind, const std::vector<int>& list, auto apply) {
    for (int n : list) {
      if (n < 0 || n >= kContestCount) {
        t.conflicts.push_back(std::string(kind) + " names " + std::to_string(n));
        continue;
      }
      apply(t.rows[n]);
    }
  };
  auto once = [&](const char* kind, std::array<bool, kContestCount>& seen, const std::vector<int>& list,
                  auto apply) {
    visit(kind, list, [&](ContestSetupRow& r) {
      if (seen[r.contest]) t.conflicts.push_back(std::string(kind) + " " + std::to_string(r.contest));
      seen[r.contest] = true;
      apply(r);
    });
  };
  std::array<bool, kContestCount> band{}, mode{}, serial{}, dupe{}, points{}, twice{}, sent{},
      zone{};
  for (const auto& l : kBandRules) once("band", band, l.contests, [&](ContestSetupRow& r) { r.band = l.rule; });
  for (const auto& l : kForcedModes) once("mode", mode, l.contests, [&](ContestSetupRow& r) { r.forcedMode = l.value; });
  for (const auto& l : kSerialKinds) once("serial", serial, l.contests, [&](ContestSetupRow& r) { r.serialKind = l.value; });
  for (const auto& l : kDupeModes) once("dupe", dupe, l.contests, [&](ContestSetupRow& r) { r.dupeMode = l.value; });
  for (const auto& l : kPointLists) once("points", points, l.contests, [&](ContestSetupRow& r) { r.points = l.points; });
  for (const auto& l : kPointTwice) once("factor", twice, l.contests, [&](ContestSetupRow& r) { r.pointTwice = l.value; });
  for (const auto& l : kSentLists)
    once("sent", sent, l.contests, [&](ContestSetupRow& r) {
      r.sent = l.rule;
      r.function = "WriteSentNumberAllBands";
    });
  for (const auto& l : kZoneModes) once("zone", zone, l.contests, [&](ContestSetupRow& r) { r.zoneMode = l.value; });
  for (const auto& l : kEffects) {
    visit("effect", l.contests, [&](ContestSetupRow& r) {
      if (r.effects & l.effect) t.conflicts.push_back("effect " + std::to_string(r.contest));
      r.effects |= l.effect;
      if (l.function) {
        if (r.function) t.conflicts.push_back("function " + std::to_string(r.contest));
        r.function = l.function;
      }
    });
  }
  return t;
}

const BuiltTable& Table() {
  static const BuiltTable table = Build();
  return table;
}

}  // namespace

const ContestSetupRow& ContestSetup(int contest) {
  const auto& rows = Table().rows;
  if (contest < 0 || contest >= kContestCount) return rows[0];
  return rows[contest];
}

std::span<const ContestSetupRow> ContestSetupTable() { return Table().rows; }

std::vector<std::string> ContestSetupConflicts() { return Table().conflicts; }

}  // namespace qbx

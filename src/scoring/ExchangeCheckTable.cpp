#include "scoring/ExchangeCheckTable.h"

#include <array>
#include <cstddef>

#include "scoring/DomesticChecks.h"
#include "scoring/DomesticKeyChecks.h"
#include "scoring/DomesticListChecks.h"
#include "scoring/EntityZoneChecks.h"
#include "scoring/FieldDayChecks.h"
#include "scoring/JaNumberChecks.h"
#include "scoring/PrefixChecks.h"
#include "scoring/StateChecks.h"

namespace qbx {
namespace {

int PrefectureNumber(CheckContext& ctx, const CheckInput& in) {
  return CheckMultiPrefectureNumber(ctx, in.contest, in.mode, in.rcvd, in.band);
}
int CityNumber(CheckContext& ctx, const CheckInput& in) {
  return CheckMultiCityNumber(ctx, in.contest, in.mode, in.rcvd, in.band);
}
int AllJa8(CheckContext& ctx, const CheckInput& in) {
  return CheckMultiAllJa8(ctx, in.contest, in.mode, in.rcvd, in.band);
}
int Kanham(CheckContext& ctx, const CheckInput& in) {
  return CheckMultiKanham(ctx, in.contest, in.mode, in.rcvd, in.call, in.band);
}

struct BuiltCheck {
  const char* name;
  ExchangeCheckFn fn;
};

// The checks built so far.
constexpr BuiltCheck kBuilt[] = {
    {"CheckMultiPrefectureNumber", &PrefectureNumber},
    {"CheckMultiCityNumber", &CityNumber},
    {"CheckMultiAllJa8", &AllJa8},
    {"CheckMultiFieldDay", &CheckMultiFieldDay},
    {"CheckMultiFieldDayCity", &CheckMultiFieldDayCity},
    {"CheckMultiKanham", &Kanham},
    {"CheckMultiDxccEntity", &CheckMultiDxccEntity},
    {"CheckMultiCqWwCountry", &CheckMultiCqWwCountry},
    {"CheckMultiCqZone", &CheckMultiCqZone},
    {"CheckMultiArrlDx", &CheckMultiArrlDx},
    {"CheckMultiCqWwRtty", &CheckMultiCqWwRtty},
    {"CheckMultiCqWw160", &CheckMultiCqWw160},
    {"CheckMultiNaqp", &CheckMultiNaqp},
    {"CheckMultiRussianOblast", &CheckMultiRussianOblast},
    {"CheckMultiRsgbIota", &CheckMultiRsgbIota},
    {"CheckMultiWpxPrefix", &CheckMultiWpxPrefix},
    {"CheckMultiOceaniaDx", &CheckMultiOceaniaDx},
    {"CheckMultiSouthAmericaOld", &CheckMultiSouthAmericaOld},
    {"CheckMultiXpo", &CheckMultiXpo},
    {"CheckMultiAllMie", &CheckMultiAllMie},
    {"CheckMultiKagoshima", &CheckMultiKagoshima},
    {"CheckMultiOita", &CheckMultiOita},
    {"CheckMultiAllAsahikawa", &CheckMultiAllAsahikawa},
    {"CheckMultiA1ClubWeekly", &CheckMultiA1ClubWeekly},
    {"CheckMultiUecVus", &CheckMultiUecVus},
    {"CheckMultiAllOkayamaFt", &CheckMultiAllOkayamaFt},
    {"CheckMultiJlrsHinamatsuri", &CheckMultiJlrsHinamatsuri},
    {"CheckMultiNewcomerParty", &CheckMultiNewcomerParty},
    {"CheckMultiJlrsPartyClass", &CheckMultiJlrsPartyClass},
    {"CheckMultiAllOsaka", &CheckMultiAllOsaka},
    {"CheckMultiAllSaitama", &CheckMultiAllSaitama},
    {"CheckMultiIwateWinter", &CheckMultiIwateWinter},
    {"CheckMultiJa0Vhf", &CheckMultiJa0Vhf},
    {"CheckMultiHiroshimaWas", &CheckMultiHiroshimaWas},
    {"CheckMultiFukuoka", &CheckMultiFukuoka},
    {"CheckMultiJag", &CheckMultiJag},
    {"CheckMultiJagDigital", &CheckMultiJagDigital},
    {"CheckMultiQrpSprintDigital", &CheckMultiJagDigital},
    {"CheckMultiKansaiVhfOld", &CheckMultiKansaiVhfOld},
    {"CheckMultiIwateSnowFestival", &CheckMultiIwateSnowFestival},
    {"CheckMultiNaraVuhf", &CheckMultiNaraVuhf},
    {"CheckMultiTokaiMarathon", &CheckMultiTokaiMarathon},
    {"CheckMultiKagoshimaOld", &CheckMultiKagoshimaOld},
    {"CheckMultiPlainNumber", &CheckMultiPlainNumber},
    {"CheckMultiCwChampionship", &CheckMultiCwChampionship},
    {"CheckMultiTokyo", &CheckMultiTokyo},
    {"CheckMultiJlrsHina", &CheckMultiJlrsHina},
    {"CheckMultiPcc", &CheckMultiPcc},
    {"CheckMultiJlrsParty", &CheckMultiJlrsParty},
    {"CheckMultiKansaiVus", &CheckMultiKansaiVus},
    {"CheckMultiAllYamaguchi", &CheckMultiAllYamaguchi},
};

struct NamedRow {
  int contest;
  const char* name;
};

// Each contest's own check. The routed contests name their first check (2, 11, 12, 51, 52,
// 139, 159: the prefecture number; 64: the Field Day check); the contests with a first step
// name the check that follows it (7, 17, 91 the zone; 18, 43, 78, 96, 123, 133, 146, 147).
constexpr NamedRow kRows[] = {
    {1, "CheckMultiPrefectureNumber"},
    {2, "CheckMultiPrefectureNumber"},
    {3, "CheckMultiXpo"},
    {4, "CheckMultiCityNumber"},
    {5, "CheckMultiCityNumber"},
    {6, "CheckMultiAllJa8"},
    {7, "CheckMultiCqZone"},
    {8, "CheckMultiAllAsian"},
    {9, "CheckMultiArrlDx"},
    {10, "CheckMultiWpxPrefix"},
    {11, "CheckMultiPrefectureNumber"},
    {12, "CheckMultiPrefectureNumber"},
    {13, "CheckMultiTokyo"},
    {14, "CheckMultiUserContest"},
    {15, "CheckMultiJa0Vhf"},
    {16, "CheckMultiUserContestPoints"},
    {17, "CheckMultiCqZone"},
    {18, "CheckMultiArrl10m"},
    {19, "CheckMultiDxccEntity"},
    {20, "CheckMultiHiroshimaWas"},
    {21, "CheckMultiKansaiVhfOld"},
    {22, "CheckMultiAllOsaka"},
    {23, "CheckMultiAllMie"},
    {24, "CheckMultiNaraVuhf"},
    {25, "CheckMultiKcwa"},
    {26, "CheckMultiAllJa0Hf"},
    {27, "CheckMultiAllJa0Hf"},
    {28, "CheckMultiKyoto"},
    {29, "CheckMultiKyoto"},
    {30, "CheckMultiAllJa8"},
    {31, "CheckMultiShizuoka"},
    {32, "CheckMultiAllChiba"},
    {33, "CheckMultiAllKanagawa"},
    {34, "CheckMultiKagoshimaOld"},
    {35, "CheckMultiCityNumber"},
    {36, "CheckMultiOceaniaDx"},
    {37, "CheckMultiIaruHf"},
    {38, "CheckMultiRsgbIota"},
    {39, "CheckMultiSeanet"},
    {40, "CheckMultiRac"},
    {41, "CheckMultiKansaiVus"},
    {42, "CheckMultiHighSchool"},
    {43, "CheckMultiRussianOblast"},
    {44, "CheckMultiSouthAmericaOld"},
    {45, "CheckMultiPlainNumber"},
    {46, "CheckMultiPlainNumber"},
    {47, "CheckMultiHungarianDx"},
    {48, "CheckMultiSpDx"},
    {49, "CheckMultiHelvetiaOld"},
    {50, "CheckMultiCityNumber"},
    {51, "CheckMultiPrefectureNumber"},
    {52, "CheckMultiPrefectureNumber"},
    {53, "CheckMultiVenezuela"},
    {54, "CheckMultiKingOfSpainOld"},
    {55, "CheckMultiAriDx"},
    {56, "CheckMultiYoDx"},
    {57, "CheckMultiKcj"},
    {58, "CheckMultiScandinavian"},
    {59, "CheckMultiCityNumber"},
    {60, "CheckMultiJa9Vu"},
    {61, "CheckMultiJlrsParty"},
    {62, "CheckMultiJlrsParty"},
    {63, "CheckMultiToecGrid"},
    {64, "CheckMultiFieldDay"},
    {65, "CheckMultiRef"},
    {66, "CheckMultiPortugalDay"},
    {67, "CheckMultiRsgb2128"},
    {68, "CheckMultiWpxPrefix"},
    {69, "CheckMultiWag"},
    {70, "CheckMultiTokaiMarathon"},
    {71, "CheckMultiOkOmOld"},
    {72, "CheckMultiLzDx"},
    {73, "CheckMultiYuDxOld"},
    {74, "CheckMultiCroatianCw"},
    {75, "CheckMultiUkrainianDx"},
    {76, "CheckMultiIshikariShiribeshiOld"},
    {77, "CheckMultiIshikariShiribeshiOld"},
    {78, "CheckMultiNaqp"},
    {79, "CheckMultiHolyland"},
    {80, "CheckMultiUbaDx"},
    {81, "CheckMultiDutchPacc"},
    {82, "CheckMultiAllYamaguchi"},
    {83, "CheckMultiAllYamaguchi"},
    {84, "CheckMultiDxColombia"},
    {85, "CheckMultiEaRtty"},
    {86, "CheckMultiWpxPrefix"},
    {87, "CheckMultiAnatolianRtty"},
    {88, "CheckMultiMexicoRtty"},
    {89, "CheckMultiBartg"},
    {90, "CheckMultiHamlandSummer"},
    {91, "CheckMultiCqZone"},
    {92, "CheckMultiKingOfSpain"},
    {93, "CheckMultiTaraGridDip"},
    {94, "CheckMultiAllChiba"},
    {95, "CheckMultiAllChiba"},
    {96, "CheckMultiCqWwRtty"},
    {97, "CheckMultiJarlWwRtty"},
    {98, "CheckMultiOkDxRtty"},
    {99, "CheckMultiJa0Vhf"},
    {100, "CheckMultiYuDxOld"},
    {101, "CheckMultiYamanashi"},
    {102, "CheckMultiAllYamaguchi"},
    {103, "CheckMultiAllYamaguchi"},
    {104, "CheckMultiHamlandSummer"},
    {105, "CheckMultiIburiHidaka"},
    {106, "CheckMultiHamlandSummer"},
    {107, "CheckMultiA1Club"},
    {108, "CheckMultiAichiExpo"},
    {109, "CheckMultiAllChiba"},
    {110, "CheckMultiAllChiba"},
    {111, "CheckMultiTelecomDay"},
    {112, "CheckMultiAllYokohama"},
    {113, "CheckMultiAllYokohama"},
    {114, "CheckMultiJlrsHina"},
    {116, "CheckMultiAichiExpo"},
    {117, "CheckMultiCwChampionship"},
    {118, "CheckMultiAustralianShires"},
    {120, "CheckMultiTokyo"},
    {121, "CheckMultiPrefectureNumber"},
    {122, "CheckMultiQrpOld"},
    {123, "CheckMultiCqWw160"},
    {124, "CheckMultiPrefectureNumber"},
    {125, "CheckMultiPrefectureNumber"},
    {126, "CheckMultiBirthday"},
    {127, "CheckMultiSartg"},
    {128, "CheckMultiA1Club"},
    {129, "CheckMultiUndx"},
    {130, "CheckMultiMiyazaki"},
    {131, "CheckMultiMiyazaki"},
    {132, "CheckMultiPcc"},
    {133, "CheckMultiArrlRttyRoundup"},
    {134, "CheckMultiAllYamaguchi"},
    {135, "CheckMultiAllYamaguchi"},
    {136, "CheckMultiAllMie"},
    {137, "CheckMultiFukuoka"},
    {138, "CheckMultiCityNumber"},
    {139, "CheckMultiPrefectureNumber"},
    {140, "CheckMultiKagoshima"},
    {141, "CheckMultiWaeDx"},
    {142, "CheckMultiJidxOverseas"},
    {143, "CheckMultiCqm"},
    {144, "CheckMultiPortugalDay"},
    {145, "CheckMultiRsgbIota"},
    {146, "CheckMultiRussianOblast"},
    {147, "CheckMultiUkDxRtty"},
    {148, "CheckMultiUec"},
    {149, "CheckMultiCwOpen"},
    {150, "CheckMultiBartg"},
    {151, "CheckMultiTriathlon"},
    {152, "CheckMultiJa0Vhf"},
    {153, "CheckMultiAllJa8"},
    {154, "CheckMultiYuDxOld"},
    {155, "CheckMultiWapc"},
    {156, "CheckMultiSpDxRtty"},
    {157, "CheckMultiCityNumber"},
    {158, "CheckMultiDrcg"},
    {159, "CheckMultiPrefectureNumber"},
    {160, "CheckMultiDlDxRtty"},
    {161, "CheckMultiKingOfSpain"},
    {162, "CheckMultiCwOpen"},
    {163, "CheckMultiWwPmc"},
    {164, "CheckMultiWaeRtty"},
    {165, "CheckMultiStewPerry"},
    {166, "CheckMultiOkOmDx"},
    {167, "CheckMultiPrefectureNumber"},
    {168, "CheckMultiVoltaRtty"},
    {169, "CheckMultiEaRtty"},
    {170, "CheckMultiDrcg"},
    {171, "CheckMultiMarconi"},
    {172, "CheckMultiSeanet"},
    {173, "CheckMultiJa9Vu"},
    {174, "CheckMultiSccRtty"},
    {175, "CheckMultiDmcRtty"},
    {176, "CheckMultiRussianDigital"},
    {177, "CheckMultiPolskaPsk"},
    {178, "CheckMultiEpcUkraine"},
    {179, "CheckMultiUbaPsk63Old"},
    {180, "CheckMultiEpcWw"},
    {181, "CheckMultiRussianPsk"},
    {182, "CheckMultiUkrainianDxDigi"},
    {183, "CheckMultiEuropeanPsk"},
    {184, "CheckMultiMakrothen"},
    {185, "CheckMultiTaraSkirmish"},
    {186, "CheckMultiAllKanagawa"},
    {187, "CheckMultiDigiFest"},
    {188, "CheckMultiHawaiiQsoParty"},
    {189, "CheckMultiUkEiDx"},
    {190, "CheckMultiDutchPacc"},
    {191, "CheckMultiYamanashi"},
    {192, "CheckMultiCqmm"},
    {193, "CheckMultiWpxPrefix"},
    {194, "CheckMultiCqWwVhf"},
    {195, "CheckMultiPrefectureNumber"},
    {196, "CheckMultiRsgbDx"},
    {197, "CheckMultiUbaPsk63"},
    {198, "CheckMultiJag"},
    {199, "CheckMultiAegeanRtty"},
    {200, "CheckMultiYbDx"},
    {201, "CheckMultiIwateSnowFestival"},
    {202, "CheckMultiAllYamaguchi"},
    {203, "CheckMultiAllYokohama"},
    {204, "CheckMultiMarconi"},
    {205, "CheckMultiYbDx"},
    {206, "CheckMultiYbDx"},
    {207, "CheckMultiWapc"},
    {208, "CheckMultiYuDxHf"},
    {209, "CheckMultiSpDxRtty"},
    {210, "CheckMultiHelvetia"},
    {211, "CheckMultiKanham"},
    {212, "CheckMultiWwDigi"},
    {213, "CheckMultiArrl160"},
    {214, "CheckMultiHungarianDx"},
    {215, "CheckMultiWapc"},
    {216, "CheckMultiJa0Vhf"},
    {217, "CheckMultiJa0Vhf"},
    {218, "CheckMultiOita"},
    {219, "CheckMultiBataviaFt8"},
    {220, "CheckMultiAllAsahikawa"},
    {221, "CheckMultiKcj"},
    {222, "CheckMultiOpenUkraineRtty"},
    {223, "CheckMultiYota"},
    {224, "CheckMultiJag"},
    {225, "CheckMultiYbdxpiFt8"},
    {226, "CheckMultiA1ClubWeekly"},
    {227, "CheckMultiArrlDigital"},
    {228, "CheckMultiIgRyRtty"},
    {229, "CheckMultiIwateWinter"},
    {230, "CheckMultiEuDx"},
    {231, "CheckMultiAllJa8"},
    {232, "CheckMultiJagDigital"},
    {233, "CheckMultiJag"},
    {234, "CheckMultiCroatianDx"},
    {235, "CheckMultiJlrsParty"},
    {236, "CheckMultiUrcDxRtty"},
    {237, "CheckMultiScryRtty"},
    {238, "CheckMultiRussianDigital"},
    {239, "CheckMultiJag"},
    {240, "CheckMultiAllSaitama"},
    {241, "CheckMultiHamSpirit"},
    {242, "CheckMultiFtChallenge"},
    {243, "CheckMultiQrpSprintDigital"},
    {244, "CheckMultiBcQsoParty"},
    {245, "CheckMultiCqWwVhf"},
    {246, "CheckMultiUecVus"},
    {247, "CheckMultiAllOkayamaFt"},
    {248, "CheckMultiJlrsHinamatsuri"},
    {249, "CheckMultiJagDigital"},
    {250, "CheckMultiNewcomerParty"},
    {251, "CheckMultiFt4Ft8Dx"},
    {252, "CheckMultiRsgbFt4"},
    {253, "CheckMultiYbdxpiSsb"},
    {254, "CheckMultiJlrsPartyClass"},
};

using Rows = std::array<ExchangeCheckRow, 255>;

Rows MakeRows() {
  Rows rows{};
  rows.fill({"", nullptr});
  for (const NamedRow& r : kRows) rows[static_cast<std::size_t>(r.contest)] = {r.name, FindBuiltExchangeCheck(r.name)};
  return rows;
}

}  // namespace

ExchangeCheckFn FindBuiltExchangeCheck(std::string_view name) {
  for (const BuiltCheck& b : kBuilt) {
    if (name == b.name) return b.fn;
  }
  return nullptr;
}

const ExchangeCheckRow& ExchangeCheckRowOf(int contest) {
  static const Rows rows = MakeRows();
  static const ExchangeCheckRow none{"", nullptr};
  if (contest < 1 || contest >= static_cast<int>(rows.size())) return none;
  return rows[static_cast<std::size_t>(contest)];
}

}  // namespace qbx

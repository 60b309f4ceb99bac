// The scoring rules that are built, by the names the dispatch rows give. A rule not listed
// here still has its row: its contests earn the band's point value and give no text until
// the rule is added below.
#include <string_view>

#include "scoring/ScoreDispatchTable.h"
#include "scoring/evaluators/GridDistanceRules.h"
#include "scoring/evaluators/OverseasListRules.h"
#include "scoring/evaluators/RttyDigitalRules.h"
#include "scoring/evaluators/UserContestRules.h"
#include "scoring/evaluators/NationalDxRules.h"
#include "scoring/evaluators/OverseasKeyRules.h"
#include "scoring/evaluators/WorldwideRules.h"
#include "scoring/evaluators/DomesticEvaluators.h"
#include "scoring/registrars/StateZoneRules.h"

namespace qbx {

namespace {

// Ties the name a dispatch row gives to the function that does the scoring. The rows hold only
// text, so this table is the one place here where a name meets code: a new rule needs its header
// included above and an entry in kBuilt.
struct BuiltEvaluator {
  // Must equal the row's evaluator text to the letter, capitals included. A misspelling still
  // compiles and only shows as a lookup that finds nothing. The view does not own its text, which
  // is fine for the string literals of the table but would not be for a temporary string.
  std::string_view name;
  // A plain function pointer, so every listed rule must have exactly the signature of EvaluatorFn.
  // The function's own name is free to differ from the text: "ScoreQsoKcj" leads to domestic::Kcj,
  // and the domestic rules are all listed in that way.
  EvaluatorFn fn;
};

// Name and function of every built rule.
constexpr BuiltEvaluator kBuilt[] = {
    {"", nullptr},
    // RTTY and digital contests
    {"ScoreQsoEaRtty", ScoreQsoEaRtty},
    {"ScoreQsoJarlWwRtty", ScoreQsoJarlWwRtty},
    {"ScoreQsoDrcg", ScoreQsoDrcg},
    {"ScoreQsoOkDxRtty", ScoreQsoOkDxRtty},
    {"ScoreQsoSartg", ScoreQsoSartg},
    {"ScoreQsoScryRtty", ScoreQsoScryRtty},
    {"ScoreQsoSpDxRtty", ScoreQsoSpDxRtty},
    {"ScoreQsoPolskaPsk", ScoreQsoPolskaPsk},
    {"ScoreQsoRussianPsk", ScoreQsoRussianPsk},
    {"ScoreQsoRussianWwRtty", ScoreQsoRussianWwRtty},
    {"ScoreQsoRussianDigital", ScoreQsoRussianDigital},
    {"ScoreQsoUkDxRtty", ScoreQsoUkDxRtty},
    {"ScoreQsoUrcDxRtty", ScoreQsoUrcDxRtty},
    {"ScoreQsoVoltaRtty", ScoreQsoVoltaRtty},
    {"ScoreQsoMexicoRtty", ScoreQsoMexicoRtty},
    {"ScoreQsoYbdxpiFt8", ScoreQsoYbdxpiFt8},
    {"ScoreQsoYbdxpiSsb", ScoreQsoYbdxpiSsb},
    {"ScoreQsoSccRtty", ScoreQsoSccRtty},
    // grid-square distance contests
    {"ScoreQsoFt4Ft8Dx", ScoreQsoFt4Ft8Dx},
    {"ScoreQsoFtChallenge", ScoreQsoFtChallenge},
    {"ScoreQsoWwDigi", ScoreQsoWwDigi},
    {"ScoreQsoStewPerry", ScoreQsoStewPerry},
    {"ScoreQsoDigiFest", ScoreQsoDigiFest},
    {"ScoreQsoMakrothen", ScoreQsoMakrothen},
    // overseas contests on list files
    {"ScoreQsoJidxOverseas", ScoreQsoJidxOverseas},
    {"ScoreQsoHawaiiQsoParty", ScoreQsoHawaiiQsoParty},
    {"ScoreQsoRsgbIota", ScoreQsoRsgbIota},
    {"ScoreQsoWwPmc", ScoreQsoWwPmc},
    {"ScoreQsoOpenUkraineRtty", ScoreQsoOpenUkraineRtty},
    {"ScoreQsoRac", ScoreQsoRac},
    // user-defined contests
    {"ScoreQsoUserContest", ScoreQsoUserContest},
    // Worldwide and continental contests
    {"ScoreQsoCqWw", ScoreQsoCqWw},
    {"ScoreQsoByContinent", ScoreQsoByContinent},
    {"ScoreQsoIaruHf", ScoreQsoIaruHf},
    {"ScoreQsoSeanet", ScoreQsoSeanet},
    {"ScoreQsoMarconi", ScoreQsoMarconi},
    {"ScoreQsoHamSpirit", ScoreQsoHamSpirit},
    {"ScoreQsoYota", ScoreQsoYota},
    {"ScoreQsoPcc", ScoreQsoPcc},
    {"ScoreQsoToecGrid", ScoreQsoToecGrid},
    {"ScoreQsoEuDx", ScoreQsoEuDx},
    {"ScoreQsoEpcWw", ScoreQsoEpcWw},
    {"ScoreQsoEuropeanPsk", ScoreQsoEuropeanPsk},
    {"ScoreQsoTriathlon", ScoreQsoTriathlon},
    {"ScoreQsoRsgbFt4", ScoreQsoRsgbFt4},
    {"ScoreQsoSouthAmerica", ScoreQsoSouthAmerica},
    {"ScoreQsoMiyazaki", ScoreQsoMiyazaki},
    // National DX contests with home-country districts
    {"ScoreQsoEpcUkraine", ScoreQsoEpcUkraine},
    {"ScoreQsoHungarianDx", ScoreQsoHungarianDx},
    {"ScoreQsoHelvetia", ScoreQsoHelvetia},
    {"ScoreQsoDxColombia", ScoreQsoDxColombia},
    {"ScoreQsoLzDx", ScoreQsoLzDx},
    {"ScoreQsoOkOmDx", ScoreQsoOkOmDx},
    {"ScoreQsoRef", ScoreQsoRef},
    {"ScoreQsoRsgbDx", ScoreQsoRsgbDx},
    {"ScoreQsoRussianDx", ScoreQsoRussianDx},
    {"ScoreQsoKingOfSpain", ScoreQsoKingOfSpain},
    {"ScoreQsoUbaDx", ScoreQsoUbaDx},
    {"ScoreQsoUkEiDx", ScoreQsoUkEiDx},
    {"ScoreQsoUndx", ScoreQsoUndx},
    {"ScoreQsoUkrainianDx", ScoreQsoUkrainianDx},
    {"ScoreQsoWapc", ScoreQsoWapc},
    {"ScoreQsoYbDx", ScoreQsoYbDx},
    {"ScoreQsoYoDx", ScoreQsoYoDx},
    {"ScoreQsoYuDxHf", ScoreQsoYuDxHf},
    {"ScoreQsoVenezuela", ScoreQsoVenezuela},
    {"ScoreQsoYuDxOld", ScoreQsoYuDxOld},
    // Class, list and exchange rules of the other DX and Japanese contests
    {"ScoreQsoHolyland", ScoreQsoHolyland},
    {"ScoreQsoCroatianDx", ScoreQsoCroatianDx},
    {"ScoreQsoCroatianCw", ScoreQsoCroatianCw},
    {"ScoreQsoAegeanRtty", ScoreQsoAegeanRtty},
    {"ScoreQsoAriDx", ScoreQsoAriDx},
    {"ScoreQsoPortugalDay", ScoreQsoPortugalDay},
    {"ScoreQsoCqm", ScoreQsoCqm},
    {"ScoreQsoCqmm", ScoreQsoCqmm},
    {"ScoreQsoBataviaFt8", ScoreQsoBataviaFt8},
    {"ScoreQsoAnatolianRtty", ScoreQsoAnatolianRtty},
    {"ScoreQsoBartg", ScoreQsoBartg},
    {"ScoreQsoDmcRtty", ScoreQsoDmcRtty},
    {"ScoreQsoDlDxRtty", ScoreQsoDlDxRtty},
    {"ScoreQsoArrlDigital", ScoreQsoArrlDigital},
    {"ScoreQsoCwChampionship", ScoreQsoCwChampionship},
    {"ScoreQsoBirthday", ScoreQsoBirthday},
    {"ScoreQsoUec", ScoreQsoUec},
    {"ScoreQsoAllAsahikawa", ScoreQsoAllAsahikawa},
    {"ScoreQsoBcQsoParty", ScoreQsoBcQsoParty},
    // Japanese domestic contests
    {"ScoreQsoAllJa8", domestic::AllJa8},
    {"ScoreQsoKyoto", domestic::Kyoto},
    {"ScoreQsoHiroshimaWas", domestic::HiroshimaWas},
    {"ScoreQsoAllOsaka", domestic::AllOsaka},
    {"ScoreQsoShizuoka", domestic::Shizuoka},
    {"ScoreQsoAllChiba", domestic::AllChiba},
    {"ScoreQsoIshikariShiribeshi", domestic::IshikariShiribeshi},
    {"ScoreQsoAllYamaguchi", domestic::AllYamaguchi},
    {"ScoreQsoYamanashi", domestic::Yamanashi},
    {"ScoreQsoIburiHidaka", domestic::IburiHidaka},
    {"ScoreQsoAichiExpo", domestic::AichiExpo},
    {"ScoreQsoTelecomDay", domestic::TelecomDay},
    {"ScoreQsoAllYokohama", domestic::AllYokohama},
    {"ScoreQsoKagoshima", domestic::Kagoshima},
    {"ScoreQsoOita", domestic::Oita},
    {"ScoreQsoKcj", domestic::Kcj},
    {"ScoreQsoJa9Vu", domestic::Ja9Vu},
    {"ScoreQsoIwateWinter", domestic::IwateWinter},
    {"ScoreQsoAllSaitama", domestic::AllSaitama},
    {"ScoreQsoHighSchoolPoints", domestic::HighSchoolPoints},
    {"ScoreQsoUecVus", domestic::UecVus},
    {"ScoreQsoHabikino", domestic::Habikino},
    {"ScoreQsoHamlandSummer", domestic::HamlandSummer},
    {"ScoreQsoJlrsHina", domestic::JlrsHina},
    {"ScoreQsoJlrsParty", domestic::JlrsParty},
    {"ScoreQsoKanham", domestic::Kanham},
    {"ScoreQsoAllMie33", domestic::AllMie33},
    {"ScoreQsoOitaOld", domestic::OitaOld},
    {"ScoreQsoYearEnd", domestic::YearEnd},
    {"ScoreQsoQrp", domestic::Qrp},
    {"ScoreQsoAllShiga", domestic::AllShiga},
    {"ScoreQsoTokyo", domestic::Tokyo},
    {"ScoreQsoXpo", domestic::Xpo},
    {"ScoreQsoJag", domestic::Jag},
    {"ScoreQsoJagDigital", domestic::JagDigital},
    {"ScoreQsoIwateSnowFestival", domestic::IwateSnowFestival},
    {"ScoreQsoAllJa0Hf", domestic::AllJa0Hf},
    // rules that register their own state, province or zone
    {"ScoreQsoCqWwRtty", ScoreQsoCqWwRtty},
    {"ScoreQsoCqWw160", ScoreQsoCqWw160},
    {"ScoreQsoArrlRttyRoundup", ScoreQsoArrlRttyRoundup},
};

}  // namespace

// Walks the table from the top and returns the function of the first entry with this name. The
// order of the entries therefore carries no meaning as long as each name stands there once; of two
// entries with the same name the later would never be reached. The name must not be made from a
// null pointer, because a string_view cannot be built from one.
EvaluatorFn FindBuiltEvaluator(std::string_view name) {
  // The table opens with an entry whose name is empty and whose function is null. The test for an
  // empty name keeps a row without a rule name from matching it, so such a name runs through to
  // the end like an unknown one.
  for (const BuiltEvaluator& e : kBuilt)
    if (!name.empty() && e.name == name) return e.fn;
  // Null is an ordinary answer and not an error, so the caller has to test for it before calling
  // the result.
  return nullptr;
}

}  // namespace qbx

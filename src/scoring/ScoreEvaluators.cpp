// The scoring rules that are built, by the names the dispatch rows give. A rule not listed
// here still has its row: its contests earn the band's point value and give no text until
// the rule is added below.
#include <string_view>

#include "scoring/ScoreDispatchTable.h"
#include "scoring/evaluators/DomesticEvaluators.h"

namespace qbx {

namespace {

struct BuiltEvaluator {
  std::string_view name;
  EvaluatorFn fn;
};

// Name and function of every built rule.
constexpr BuiltEvaluator kBuilt[] = {
    {"", nullptr},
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
};

}  // namespace

EvaluatorFn FindBuiltEvaluator(std::string_view name) {
  for (const BuiltEvaluator& e : kBuilt)
    if (!name.empty() && e.name == name) return e.fn;
  return nullptr;
}

}  // namespace qbx

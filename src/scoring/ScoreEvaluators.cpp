// The scoring rules that are built, by the names the dispatch rows give. A rule not listed
// here still has its row: its contests earn the band's point value and give no text until
// the rule is added below.
#include <string_view>

#include "scoring/ScoreDispatchTable.h"
#include "scoring/evaluators/GridDistanceRules.h"
#include "scoring/evaluators/OverseasListRules.h"
#include "scoring/evaluators/RttyDigitalRules.h"
#include "scoring/evaluators/UserContestRules.h"

namespace qbx {

namespace {

struct BuiltEvaluator {
  std::string_view name;
  EvaluatorFn fn;
};

// Name and function of every built rule (none so far).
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
};

}  // namespace

EvaluatorFn FindBuiltEvaluator(std::string_view name) {
  for (const BuiltEvaluator& e : kBuilt)
    if (!name.empty() && e.name == name) return e.fn;
  return nullptr;
}

}  // namespace qbx

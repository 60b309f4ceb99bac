// The scoring rules that are built, by the names the dispatch rows give. A rule not listed
// here still has its row: its contests earn the band's point value and give no text until
// the rule is added below.
#include <string_view>

#include "scoring/ScoreDispatchTable.h"

namespace qbx {

namespace {

struct BuiltEvaluator {
  std::string_view name;
  EvaluatorFn fn;
};

// Name and function of every built rule (none so far).
constexpr BuiltEvaluator kBuilt[] = {
    {"", nullptr},
};

}  // namespace

EvaluatorFn FindBuiltEvaluator(std::string_view name) {
  for (const BuiltEvaluator& e : kBuilt)
    if (!name.empty() && e.name == name) return e.fn;
  return nullptr;
}

}  // namespace qbx

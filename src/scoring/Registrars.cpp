// The registrars that are built, by the names the registration rows give. A registrar not
// listed here still has its rows: they call a stand-in that registers nothing and writes no
// points until the registrar is added below.
#include <string_view>

#include "scoring/Registrar.h"

namespace qbx {

namespace {

struct BuiltRegistrar {
  std::string_view name;
  RegistrarFn fn;
};

// Name and function of every built registrar (none so far).
constexpr BuiltRegistrar kBuilt[] = {
    {"", nullptr},
};

struct BuiltDayCounter {
  std::string_view name;
  DayCounterFn fn;
};

// Name and function of every built day counter (none so far).
constexpr BuiltDayCounter kBuiltDayCounters[] = {
    {"", nullptr},
};

}  // namespace

DayCounterFn FindBuiltDayCounter(std::string_view name) {
  for (const BuiltDayCounter& d : kBuiltDayCounters)
    if (!name.empty() && d.name == name) return d.fn;
  return nullptr;
}

RegistrarFn FindBuiltRegistrar(std::string_view name) {
  for (const BuiltRegistrar& r : kBuilt)
    if (!name.empty() && r.name == name) return r.fn;
  return nullptr;
}

}  // namespace qbx

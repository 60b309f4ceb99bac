// The built registrars and day counters, by the names the registration rows give. A name
// that no family lists still has its rows: they call a stand-in that registers nothing and
// writes no points.
#include <string_view>

#include "scoring/Registrar.h"
#include "scoring/WorkedMultiFlags.h"
#include "scoring/registrars/DayCounters.h"
#include "scoring/registrars/RegistrarLists.h"

namespace qbx {

namespace {

struct BuiltDayCounter {
  std::string_view name;
  DayCounterFn fn;
};

void RunCountOperatingDays(RegistrarContext& ctx, const QsoList& log) { CountOperatingDays(log, ctx.worked.list); }
void RunCountOperatingDaysUtc(RegistrarContext& ctx, const QsoList& log) {
  CountOperatingDaysUtc(log, ctx.worked.list);
}

constexpr BuiltDayCounter kBuiltDayCounters[] = {
    {"CountOperatingDays", RunCountOperatingDays},
    {"CountOperatingDaysUtc", RunCountOperatingDaysUtc},
};

}  // namespace

DayCounterFn FindBuiltDayCounter(std::string_view name) {
  for (const BuiltDayCounter& d : kBuiltDayCounters)
    if (!name.empty() && d.name == name) return d.fn;
  return nullptr;
}

RegistrarFn FindBuiltRegistrar(std::string_view name) {
  if (name.empty()) return nullptr;
  for (const auto& family : {reg::ListRegistrars(), reg::ExchangeKeyRegistrars(), reg::FixedSetRegistrars()})
    for (const reg::NamedRegistrar& r : family)
      if (r.name == name) return r.fn;
  return nullptr;
}

}  // namespace qbx

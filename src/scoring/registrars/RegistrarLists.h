// The built registrars by family, each a list of names and functions; Registrars.cpp finds a
// registrar by name in all of them.
#pragma once

#include <span>
#include <string_view>

#include "scoring/Registrar.h"

namespace qbx::reg {

struct NamedRegistrar {
  std::string_view name;
  RegistrarFn fn;
};

// The registrars of WorkedMultiList: the evaluators' outputs, and the keys from the call or a
// lookup of their own; and those that take their key from the exchange.
std::span<const NamedRegistrar> ListRegistrars();
std::span<const NamedRegistrar> ExchangeKeyRegistrars();
// The registrars of the fixed multiplier sets (WorkedMultiFlags) and the evaluators that
// register their own state, province or zone.
std::span<const NamedRegistrar> FixedSetRegistrars();

}  // namespace qbx::reg

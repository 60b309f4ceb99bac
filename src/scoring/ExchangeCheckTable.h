// The check of every contest on entry, by contest number, under the check's name, and the
// checks by name. Every contest 1-254 but 115 and 119 names a check of its own.
#pragma once

#include <string_view>

#include "scoring/ExchangeCheckSteps.h"

namespace qbx {

using ExchangeCheckFn = int (*)(CheckContext& ctx, const CheckInput& in);

struct ExchangeCheckRow {
  const char* name;    // the check's name ("" for 0, 115, 119 and numbers above 254)
  ExchangeCheckFn fn;  // null only for the empty row
};

// The row of a contest (numbers outside 1-254 give the empty row).
const ExchangeCheckRow& ExchangeCheckRowOf(int contest);
// A check by its name; null when there is none of that name.
ExchangeCheckFn FindBuiltExchangeCheck(std::string_view name);

}  // namespace qbx

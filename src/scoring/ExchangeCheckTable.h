// The check of every contest on entry, by contest number, under the check's name; and the
// checks built so far. A row whose check is not among them is valid with nothing shown until
// its check comes: the list of built checks below is the one place that says which.
#pragma once

#include <string_view>

#include "scoring/ExchangeCheckSteps.h"

namespace qbx {

using ExchangeCheckFn = int (*)(CheckContext& ctx, const CheckInput& in);

struct ExchangeCheckRow {
  const char* name;    // the check's name ("" for 0, 115, 119 and numbers above 254)
  ExchangeCheckFn fn;  // null: the check is not built yet (valid, nothing shown)
};

// The row of a contest (numbers outside 1-254 give the empty row).
const ExchangeCheckRow& ExchangeCheckRowOf(int contest);
// A built check by its name; null when there is none of that name.
ExchangeCheckFn FindBuiltExchangeCheck(std::string_view name);

}  // namespace qbx

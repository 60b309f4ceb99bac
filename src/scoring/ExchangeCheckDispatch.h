// The multiplier check on entry: routes the QSO being entered to the check of the running
// contest (its row in the table keyed by contest number, or one of the special routes) and
// returns the result with the fixed- and club-station flags. GUI thread only.
#pragma once

#include <cstdint>
#include <string>

#include "scoring/ExchangeCheckSteps.h"
#include "view/services/IScoring.h"

namespace qbx {

// The check a contest's row names: the contest number is the running one.
using ExchangeCheckFn = int (*)(CheckContext& ctx, int contest, BandCode band, ModeCode mode,
                                const std::string& call, const std::string& rcvd, std::int64_t time);

struct ExchangeCheckRow {
  const char* name;    // the check's name, for reading and for the tests
  ExchangeCheckFn fn;  // null: the check is not built yet (valid, nothing shown)
};

// The row of a contest 0-254 (numbers above give the empty row).
const ExchangeCheckRow& ExchangeCheckRowOf(int contest);

ExchangeCheck DispatchExchangeCheck(CheckContext& ctx, BandCode band, ModeCode mode, const std::string& call,
                                    const std::string& rcvd, const std::string& sent, std::int64_t time);

}  // namespace qbx

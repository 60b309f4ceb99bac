// The multiplier check on entry: routes the QSO being entered to the check of the running
// contest (its row in the table keyed by contest number, or one of the special routes) and
// returns the result with the fixed- and club-station flags. GUI thread only.
#pragma once

#include <cstdint>
#include <string>

#include "scoring/ExchangeCheckSteps.h"
#include "scoring/ExchangeCheckTable.h"
#include "ports/IScoring.h"

namespace qbx {

ExchangeCheck DispatchExchangeCheck(CheckContext& ctx, BandCode band, ModeCode mode, const std::string& call,
                                    const std::string& rcvd, const std::string& sent, std::int64_t time);

}  // namespace qbx

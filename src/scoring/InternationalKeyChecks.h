// The multiplier checks on entry of international contests whose single key is read straight
// from the call or the exchange: the call itself (CW Open), a four-digit club number, a WPX
// prefix, the second word of the exchange, a grid square, an age and the HAM Spirit square.
#pragma once

#include "scoring/ExchangeCheckSteps.h"

namespace qbx {

int CheckMultiCwOpen(CheckContext& ctx, const CheckInput& in);       // 149, 162
int CheckMultiSccRtty(CheckContext& ctx, const CheckInput& in);      // 174, 228
int CheckMultiUbaPsk63Old(CheckContext& ctx, const CheckInput& in);  // 179
int CheckMultiTaraSkirmish(CheckContext& ctx, const CheckInput& in); // 185
int CheckMultiCqWwVhf(CheckContext& ctx, const CheckInput& in);      // 194, 245
int CheckMultiAegeanRtty(CheckContext& ctx, const CheckInput& in);   // 199
int CheckMultiYota(CheckContext& ctx, const CheckInput& in);         // 223
int CheckMultiHamSpirit(CheckContext& ctx, const CheckInput& in);    // 241

}  // namespace qbx

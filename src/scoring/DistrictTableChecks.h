// The multiplier checks on entry of the international contests whose multipliers are more
// than one plain key: entities with their districts, the W/VE and North American state tables,
// the UK areas, two keys with combined texts, and the European keys of the WAE contests.
#pragma once

#include "scoring/ExchangeCheckSteps.h"

namespace qbx {

int CheckMultiAllAsian(CheckContext& ctx, const CheckInput& in);          // 8
int CheckMultiArrl10m(CheckContext& ctx, const CheckInput& in);           // 18
int CheckMultiArrlRttyRoundup(CheckContext& ctx, const CheckInput& in);   // 133
int CheckMultiWaeDx(CheckContext& ctx, const CheckInput& in);             // 141
int CheckMultiUkDxRtty(CheckContext& ctx, const CheckInput& in);          // 147
int CheckMultiSpDxRtty(CheckContext& ctx, const CheckInput& in);          // 156, 209
int CheckMultiWaeRtty(CheckContext& ctx, const CheckInput& in);           // 164
int CheckMultiRussianDigital(CheckContext& ctx, const CheckInput& in);    // 176, 238
int CheckMultiPolskaPsk(CheckContext& ctx, const CheckInput& in);         // 177
int CheckMultiCqmm(CheckContext& ctx, const CheckInput& in);              // 192
int CheckMultiBataviaFt8(CheckContext& ctx, const CheckInput& in);        // 219
int CheckMultiOpenUkraineRtty(CheckContext& ctx, const CheckInput& in);   // 222
int CheckMultiYbdxpiFt8(CheckContext& ctx, const CheckInput& in);         // 225
int CheckMultiEuDx(CheckContext& ctx, const CheckInput& in);              // 230
int CheckMultiScryRtty(CheckContext& ctx, const CheckInput& in);          // 237

}  // namespace qbx

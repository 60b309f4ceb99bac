// The multiplier checks on entry of the national DX contests that give the home country's
// stations a second key (province, oblast, district, club) beside the entity, and of the IARU
// championship's zones and societies.
#pragma once

#include "scoring/ExchangeCheckSteps.h"

namespace qbx {

int CheckMultiIaruHf(CheckContext& ctx, const CheckInput& in);            // 37
int CheckMultiEaRtty(CheckContext& ctx, const CheckInput& in);            // 85, 169
int CheckMultiMexicoRtty(CheckContext& ctx, const CheckInput& in);        // 88
int CheckMultiKingOfSpain(CheckContext& ctx, const CheckInput& in);       // 92, 161
int CheckMultiWapc(CheckContext& ctx, const CheckInput& in);              // 155, 207, 215
int CheckMultiOkOmDx(CheckContext& ctx, const CheckInput& in);            // 166
int CheckMultiEpcUkraine(CheckContext& ctx, const CheckInput& in);        // 178
int CheckMultiRussianPsk(CheckContext& ctx, const CheckInput& in);        // 181
int CheckMultiUkrainianDxDigi(CheckContext& ctx, const CheckInput& in);   // 182
int CheckMultiEuropeanPsk(CheckContext& ctx, const CheckInput& in);       // 183
int CheckMultiUkEiDx(CheckContext& ctx, const CheckInput& in);            // 189
int CheckMultiUbaPsk63(CheckContext& ctx, const CheckInput& in);          // 197
int CheckMultiYuDxHf(CheckContext& ctx, const CheckInput& in);            // 208
int CheckMultiHelvetia(CheckContext& ctx, const CheckInput& in);          // 210

}  // namespace qbx

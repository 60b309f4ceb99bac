// The multiplier checks on entry of Japanese regional contests that look their exchange up in
// a list or split it into keys: All Osaka, All Saitama, Iwate winter, the JA0 VHF contests,
// Hiroshima WAS, Fukuoka, JAG and its digital sections, the old Kansai VHF rules and the Iwate
// snow festival.
#pragma once

#include "scoring/ExchangeCheckSteps.h"

namespace qbx {

int CheckMultiAllOsaka(CheckContext& ctx, const CheckInput& in);            // 22
int CheckMultiAllSaitama(CheckContext& ctx, const CheckInput& in);          // 240
int CheckMultiIwateWinter(CheckContext& ctx, const CheckInput& in);         // 229
int CheckMultiJa0Vhf(CheckContext& ctx, const CheckInput& in);              // 15, 99, 152, 216, 217
int CheckMultiHiroshimaWas(CheckContext& ctx, const CheckInput& in);        // 20
int CheckMultiFukuoka(CheckContext& ctx, const CheckInput& in);             // 137
int CheckMultiJag(CheckContext& ctx, const CheckInput& in);                 // 198, 224, 233, 239
int CheckMultiJagDigital(CheckContext& ctx, const CheckInput& in);          // 232, 249 (and 243)
int CheckMultiKansaiVhfOld(CheckContext& ctx, const CheckInput& in);        // 21
int CheckMultiIwateSnowFestival(CheckContext& ctx, const CheckInput& in);   // 201

}  // namespace qbx

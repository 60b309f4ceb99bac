// The multiplier checks on entry of the other international contests: two keys per QSO
// (Portugal Day, UNDX, JARL WW RTTY, Ukrainian DX), the letters of WAG, the keys judged by the
// points the rule gives (REF, UBA, Hungarian, YU), and the list, grid and call keys (SEANET,
// RAC, Holyland, BARTG, TARA Grid Dip, the Australian shires).
#pragma once

#include "scoring/ExchangeCheckSteps.h"

namespace qbx {

int CheckMultiSeanet(CheckContext& ctx, const CheckInput& in);             // 39, 172
int CheckMultiRac(CheckContext& ctx, const CheckInput& in);                // 40
int CheckMultiHungarianDx(CheckContext& ctx, const CheckInput& in);        // 47, 214
int CheckMultiRef(CheckContext& ctx, const CheckInput& in);                // 65
int CheckMultiPortugalDay(CheckContext& ctx, const CheckInput& in);        // 66, 144
int CheckMultiWag(CheckContext& ctx, const CheckInput& in);                // 69
int CheckMultiYuDxOld(CheckContext& ctx, const CheckInput& in);            // 73, 100, 154
int CheckMultiUkrainianDx(CheckContext& ctx, const CheckInput& in);        // 75
int CheckMultiHolyland(CheckContext& ctx, const CheckInput& in);           // 79
int CheckMultiUbaDx(CheckContext& ctx, const CheckInput& in);              // 80
int CheckMultiBartg(CheckContext& ctx, const CheckInput& in);              // 89, 150
int CheckMultiTaraGridDip(CheckContext& ctx, const CheckInput& in);        // 93
int CheckMultiJarlWwRtty(CheckContext& ctx, const CheckInput& in);         // 97
int CheckMultiAustralianShires(CheckContext& ctx, const CheckInput& in);   // 118
int CheckMultiUndx(CheckContext& ctx, const CheckInput& in);               // 129

}  // namespace qbx

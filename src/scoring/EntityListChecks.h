// The multiplier checks on entry of the national DX contests whose key is the call's entity,
// a district the rule finds in its list, or a province, canton or district code looked up in
// the contest's own list.
#pragma once

#include "scoring/ExchangeCheckSteps.h"

namespace qbx {

int CheckMultiSpDx(CheckContext& ctx, const CheckInput& in);          // 48
int CheckMultiHelvetiaOld(CheckContext& ctx, const CheckInput& in);   // 49
int CheckMultiVenezuela(CheckContext& ctx, const CheckInput& in);     // 53
int CheckMultiKingOfSpainOld(CheckContext& ctx, const CheckInput& in);  // 54
int CheckMultiAriDx(CheckContext& ctx, const CheckInput& in);         // 55
int CheckMultiYoDx(CheckContext& ctx, const CheckInput& in);          // 56
int CheckMultiScandinavian(CheckContext& ctx, const CheckInput& in);  // 58
int CheckMultiToecGrid(CheckContext& ctx, const CheckInput& in);      // 63
int CheckMultiRsgb2128(CheckContext& ctx, const CheckInput& in);      // 67
int CheckMultiOkOmOld(CheckContext& ctx, const CheckInput& in);       // 71
int CheckMultiLzDx(CheckContext& ctx, const CheckInput& in);          // 72
int CheckMultiCroatianCw(CheckContext& ctx, const CheckInput& in);    // 74
int CheckMultiDutchPacc(CheckContext& ctx, const CheckInput& in);     // 81, 190
int CheckMultiAnatolianRtty(CheckContext& ctx, const CheckInput& in);  // 87
int CheckMultiDxColombia(CheckContext& ctx, const CheckInput& in);     // 84
int CheckMultiOkDxRtty(CheckContext& ctx, const CheckInput& in);       // 98
int CheckMultiSartg(CheckContext& ctx, const CheckInput& in);          // 127

}  // namespace qbx

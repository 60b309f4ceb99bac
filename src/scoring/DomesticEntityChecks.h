// The multiplier checks on entry of the Japanese contests whose key comes from the call's
// entity or from a rule of its own: the user-defined lists, A1 Club, the old QRP/QRPp rules,
// the birthday contest, Miyazaki and the UEC contest.
#pragma once

#include "scoring/ExchangeCheckSteps.h"

namespace qbx {

int CheckMultiUserContest(CheckContext& ctx, const CheckInput& in);        // 14
int CheckMultiUserContestPoints(CheckContext& ctx, const CheckInput& in);  // 16
int CheckMultiA1Club(CheckContext& ctx, const CheckInput& in);             // 107, 128
int CheckMultiQrpOld(CheckContext& ctx, const CheckInput& in);             // 122
int CheckMultiBirthday(CheckContext& ctx, const CheckInput& in);           // 126
int CheckMultiMiyazaki(CheckContext& ctx, const CheckInput& in);           // 130, 131
int CheckMultiUec(CheckContext& ctx, const CheckInput& in);                // 148

}  // namespace qbx

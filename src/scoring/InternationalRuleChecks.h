// The multiplier checks on entry of international contests whose key comes from the
// contest's scoring rule: the grid-distance contests (Stew Perry, Makrothen, ARRL Digital)
// and the contests keyed on the call's entity or prefix (CQ-M, Marconi, the YB contests,
// RSGB FT4, YBDXPI SSB, EPC WW, DRCG and VOLTA with their call districts).
#pragma once

#include "scoring/ExchangeCheckSteps.h"

namespace qbx {

int CheckMultiStewPerry(CheckContext& ctx, const CheckInput& in);    // 165
int CheckMultiMakrothen(CheckContext& ctx, const CheckInput& in);    // 184
int CheckMultiArrlDigital(CheckContext& ctx, const CheckInput& in);  // 227
int CheckMultiCqm(CheckContext& ctx, const CheckInput& in);          // 143
int CheckMultiMarconi(CheckContext& ctx, const CheckInput& in);      // 171, 204
int CheckMultiYbDx(CheckContext& ctx, const CheckInput& in);         // 200, 205, 206
int CheckMultiYbdxpiSsb(CheckContext& ctx, const CheckInput& in);    // 253
int CheckMultiRsgbFt4(CheckContext& ctx, const CheckInput& in);      // 252
int CheckMultiEpcWw(CheckContext& ctx, const CheckInput& in);        // 180
int CheckMultiDrcg(CheckContext& ctx, const CheckInput& in);         // 158, 170
int CheckMultiVoltaRtty(CheckContext& ctx, const CheckInput& in);    // 168

// Keys from a list, a grid field or the call, by the rule's second text or its main text.
int CheckMultiJidxOverseas(CheckContext& ctx, const CheckInput& in);  // 142
int CheckMultiTriathlon(CheckContext& ctx, const CheckInput& in);     // 151
int CheckMultiDlDxRtty(CheckContext& ctx, const CheckInput& in);      // 160
int CheckMultiWwPmc(CheckContext& ctx, const CheckInput& in);         // 163
int CheckMultiDmcRtty(CheckContext& ctx, const CheckInput& in);       // 175
int CheckMultiDigiFest(CheckContext& ctx, const CheckInput& in);      // 187
int CheckMultiHawaiiQsoParty(CheckContext& ctx, const CheckInput& in);  // 188
int CheckMultiRsgbDx(CheckContext& ctx, const CheckInput& in);        // 196
int CheckMultiWwDigi(CheckContext& ctx, const CheckInput& in);        // 212
int CheckMultiArrl160(CheckContext& ctx, const CheckInput& in);       // 213
int CheckMultiCroatianDx(CheckContext& ctx, const CheckInput& in);    // 234
int CheckMultiUrcDxRtty(CheckContext& ctx, const CheckInput& in);     // 236
int CheckMultiFtChallenge(CheckContext& ctx, const CheckInput& in);   // 242
int CheckMultiBcQsoParty(CheckContext& ctx, const CheckInput& in);    // 244
int CheckMultiFt4Ft8Dx(CheckContext& ctx, const CheckInput& in);      // 251

}  // namespace qbx

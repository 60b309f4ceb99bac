// The multiplier checks on entry of Japanese contests whose key is a letter, a plain number, a
// call prefix or a code of their own list: Nara VUHF, the Tokai marathon, old Kagoshima, the
// plain-number and CW championship contests, Tokyo, JLRS and the PRO CW contest, Kansai V-U-S
// and All Yamaguchi with their refusals of two outside stations.
#pragma once

#include "scoring/ExchangeCheckSteps.h"

namespace qbx {

int CheckMultiNaraVuhf(CheckContext& ctx, const CheckInput& in);        // 24
int CheckMultiTokaiMarathon(CheckContext& ctx, const CheckInput& in);   // 70
int CheckMultiKagoshimaOld(CheckContext& ctx, const CheckInput& in);    // 34
int CheckMultiPlainNumber(CheckContext& ctx, const CheckInput& in);     // 45, 46
int CheckMultiCwChampionship(CheckContext& ctx, const CheckInput& in);  // 117
int CheckMultiTokyo(CheckContext& ctx, const CheckInput& in);           // 13, 120
int CheckMultiJlrsHina(CheckContext& ctx, const CheckInput& in);        // 114
int CheckMultiPcc(CheckContext& ctx, const CheckInput& in);             // 132
int CheckMultiJlrsParty(CheckContext& ctx, const CheckInput& in);       // 61, 62, 235
int CheckMultiKansaiVus(CheckContext& ctx, const CheckInput& in);       // 41
int CheckMultiAllYamaguchi(CheckContext& ctx, const CheckInput& in);    // 82, 83, 102, 103, 134, 135, 202

}  // namespace qbx

// The multiplier checks on entry of the Japanese regional contests that look a code up in
// their own list: KCWA, All JA0 HF, Kyoto, Shizuoka, All Chiba, All Kanagawa, the high-school
// contest, KCJ, JA9 VU, old Ishikari-Shiribeshi, Hamland summer, Yamanashi, Iburi-Hidaka, the
// Aichi Expo contests, the Telegraph and Telephone Day and All Yokohama.
#pragma once

#include "scoring/ExchangeCheckSteps.h"

namespace qbx {

int CheckMultiKcwa(CheckContext& ctx, const CheckInput& in);                   // 25
int CheckMultiAllJa0Hf(CheckContext& ctx, const CheckInput& in);               // 26, 27
int CheckMultiKyoto(CheckContext& ctx, const CheckInput& in);                  // 28, 29
int CheckMultiShizuoka(CheckContext& ctx, const CheckInput& in);               // 31
int CheckMultiAllChiba(CheckContext& ctx, const CheckInput& in);               // 32, 94, 95, 109, 110
int CheckMultiAllKanagawa(CheckContext& ctx, const CheckInput& in);            // 33, 186
int CheckMultiHighSchool(CheckContext& ctx, const CheckInput& in);             // 42
int CheckMultiKcj(CheckContext& ctx, const CheckInput& in);                    // 57, 221
int CheckMultiJa9Vu(CheckContext& ctx, const CheckInput& in);                  // 60, 173
int CheckMultiIshikariShiribeshiOld(CheckContext& ctx, const CheckInput& in);  // 76, 77
int CheckMultiHamlandSummer(CheckContext& ctx, const CheckInput& in);          // 90, 104, 106
int CheckMultiYamanashi(CheckContext& ctx, const CheckInput& in);              // 101, 191
int CheckMultiIburiHidaka(CheckContext& ctx, const CheckInput& in);            // 105
int CheckMultiAichiExpo(CheckContext& ctx, const CheckInput& in);              // 108, 116
int CheckMultiTelecomDay(CheckContext& ctx, const CheckInput& in);             // 111
int CheckMultiAllYokohama(CheckContext& ctx, const CheckInput& in);            // 112, 113, 203

}  // namespace qbx

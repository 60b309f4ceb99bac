// The multiplier checks on entry of Japanese domestic contests with rules of their own: XPO,
// All Mie, Kagoshima and Oita, All Asahikawa, the A1 Club weekly, the UEC VUS and All Okayama
// FT contests, and the class letters of the JLRS and newcomer parties.
#pragma once

#include "scoring/ExchangeCheckSteps.h"

namespace qbx {

int CheckMultiXpo(CheckContext& ctx, const CheckInput& in);                // 3
int CheckMultiAllMie(CheckContext& ctx, const CheckInput& in);             // 23, 136
int CheckMultiKagoshima(CheckContext& ctx, const CheckInput& in);          // 140
int CheckMultiOita(CheckContext& ctx, const CheckInput& in);               // 218
int CheckMultiAllAsahikawa(CheckContext& ctx, const CheckInput& in);       // 220
int CheckMultiA1ClubWeekly(CheckContext& ctx, const CheckInput& in);       // 226
int CheckMultiUecVus(CheckContext& ctx, const CheckInput& in);             // 246
int CheckMultiAllOkayamaFt(CheckContext& ctx, const CheckInput& in);       // 247
int CheckMultiJlrsHinamatsuri(CheckContext& ctx, const CheckInput& in);    // 248
int CheckMultiNewcomerParty(CheckContext& ctx, const CheckInput& in);      // 250
int CheckMultiJlrsPartyClass(CheckContext& ctx, const CheckInput& in);     // 254

}  // namespace qbx

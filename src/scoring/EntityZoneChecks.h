// The DX checks on entry whose multiplier is the call's entity, the CQ zone, a Russian
// oblast or an IOTA reference: the entity step that several contests run first, the CQ WW
// country pre-step, the zone check, the oblast and the IOTA checks.
#pragma once

#include "scoring/ExchangeCheckSteps.h"

namespace qbx {

// The call's DXCC entity (WAE folded); an unknown entity is shown but stays valid (1).
// Contest 18 counts a new entity on its CW or phone counter instead of the band's count.
int CheckMultiDxccEntity(CheckContext& ctx, const CheckInput& in);
// CQ WW family (7, 91, 96, 123): the entity key of the CQ WW rule before the zone or state.
int CheckMultiCqWwCountry(CheckContext& ctx, const CheckInput& in);
// CQ zone 1-40 after the report, by the zone flags (7, 17, 91); a worked zone shows nothing.
int CheckMultiCqZone(CheckContext& ctx, const CheckInput& in);
// 43, 146: a serial number, or an oblast of the multiplier-name table.
int CheckMultiRussianOblast(CheckContext& ctx, const CheckInput& in);
// 38, 145: a serial number, or a serial with an IOTA reference (AS007).
int CheckMultiRsgbIota(CheckContext& ctx, const CheckInput& in);

}  // namespace qbx

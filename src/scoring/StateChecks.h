// The North American state and province checks on entry: ARRL International DX (9), CQ WW
// RTTY (96) and CQ WW 160 m (123) on the W/VE table, the NA QSO Party (78) on its own table.
#pragma once

#include <span>
#include <string_view>

#include "scoring/ExchangeCheckSteps.h"

namespace qbx {

// A state text in a fixed table: an exact row (with headingsRefused, a row ending in a digit
// or '*' is refused), else the alias lookup; then the row's name flag decides.
int CheckStateText(CheckContext& ctx, BandCode band, std::string_view text, std::span<const char* const> table,
                   int (*alias)(std::string_view, int&), bool headingsRefused);

int CheckMultiArrlDx(CheckContext& ctx, const CheckInput& in);    // 9
int CheckMultiCqWwRtty(CheckContext& ctx, const CheckInput& in);  // 96
int CheckMultiCqWw160(CheckContext& ctx, const CheckInput& in);   // 123: K and VE a state, others the entity class
int CheckMultiNaqp(CheckContext& ctx, const CheckInput& in);      // 78

}  // namespace qbx

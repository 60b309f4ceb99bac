// The multiplier texts of a logged QSO by its contest's multiplier type: each text is the key
// the contest's registrar stores for the QSO (or the member whose flag it clears), looked up
// through the same rules and lookups, with nothing registered and nothing shown.
#pragma once

#include <string_view>

#include "app/QsoData.h"
#include "scoring/Registrar.h"
#include "ports/IScoring.h"

namespace qbx {

// "My", "CQ", "CQ1" and "CQ2": the pseudo calls of frequency-list and band-map rows.
bool IsMultiplierPseudoCall(std::string_view call);

// The texts of one QSO in a contest by a multiplier type (0-52; others give none). ctx is a
// look-up context: its worked state and totals are scratch copies the rules may change. The
// pseudo-call test is the caller's (GetQsoMultiplierColumns runs without it).
// True for the types whose extractors never reach the score totals of ctx (they read the QSO,
// the entity lookup, the own station, the log's first date or the list files only): a walk may
// then hand every QSO the same scratch copy of the totals instead of a fresh one.
bool ExtractorLeavesTotals(int type);

MultiplierTexts ExtractMultiplierTexts(RegistrarContext& ctx, const CQsoData& qso, int type, int contest);

}  // namespace qbx

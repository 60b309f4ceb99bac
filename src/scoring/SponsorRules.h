// What the contests' sponsors leave out of a claimed score beyond the band and output limits:
// a busted call in the contests that score by entity or continent (the country file's
// catch-all "Unknown" entry), and on the DX side of the ARRL International DX contest every
// QSO but one with a station of the 48 states, DC or Canada that sent its own state or
// province. Such a QSO scores nothing and registers nothing, on logging and in the recount,
// and the check on entry refuses it.
#pragma once

#include <string_view>

#include "app/ModeCode.h"
#include "ports/EntityInfo.h"
#include "scoring/EntityContestLists.h"
#include "settings/catalogue/ViewSettings.h"

namespace qbx {

class IScoringHost;

// A call the country file can only place under its catch-all entry, in an entity contest.
bool IsBustedCall(IEntityLookup& entities, int contest, std::string_view call);
// Contest 9 worked from outside W/VE: true for a US station (entity K) with a US state or DC,
// or a Canadian station (VE) with a province or territory; false for everything else.
bool ArrlDxStationCounts(IEntityLookup& entities, std::string_view call, std::string_view rcvd, ModeCode mode);
// Whether the own station works the DX side of contest 9 (it is neither K nor VE).
bool IsArrlDxDxSide(const EntrySettings::MyLoc& own);

// All of the rules above: false when the QSO may not count.
bool SponsorRulesLetCount(IScoringHost& host, int contest, std::string_view call, std::string_view rcvd,
                          ModeCode mode);

}  // namespace qbx

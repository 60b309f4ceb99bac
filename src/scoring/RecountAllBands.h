// The recount of every band that the JARL electronic-log writer runs before it writes the
// summary: each band's points and worked multipliers recounted and its caption counts
// stored, then the QSOs per band counted and the windows repainted.
#pragma once

#include "app/QsoList.h"
#include "scoring/LogCounters.h"

namespace qbx {

class IScoring;
class IMultiWindows;

// Bands 0-22 in turn: recount, then caption. counts gets the QSOs per band (contest 250: the
// QSOs without the zero-point mark). The entry form's band is not moved: every step is given
// its band. Afterwards the worked state is that of band 22; the caller recounts and captions
// its current band next so that the entry form's checks see that band again.
void RecountAllBands(IScoring& scoring, IMultiWindows& windows, const QsoList& log, int contest,
                     BandCounts& counts);

}  // namespace qbx

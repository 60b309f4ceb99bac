// The counters over the whole log: the operating days (contests 70 and 122 count them as
// their multipliers, in WorkedMultiList) and the bands with a prefecture-23 station
// (contest 159).
#pragma once

#include <functional>
#include <string>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/QsoList.h"
#include "scoring/WorkedMultiList.h"

namespace qbx {

// The distinct local (or UTC) dates of every QSO of the log, dupes and every band and mode
// included, as "month/day" keys (no year) in the list; its earlier keys go, its second
// counter stays. At most 2000 days. Returns the count.
int CountOperatingDays(const QsoList& log, WorkedMultiList& list);
int CountOperatingDaysUtc(const QsoList& log, WorkedMultiList& list);

// The bands (0-22) on which a counted QSO's exchange, report removed, begins "23"; the output
// gets each band's text and one blank, in band order. excluded answers the output limit of
// a mode and band (1: left out). Returns the number of bands.
int CountBonusBands(const QsoList& log, std::string& out, bool show18,
                    const std::function<int(ModeCode, BandCode)>& excluded);

}  // namespace qbx

// Whole-log walks that answer a display question rather than score: on which bands the
// exchange being entered was already logged (the other-band window), and which continents the
// log has worked (score window, Cabrillo and electronic-log writers, summary sheet).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/QsoList.h"
#include "ports/EntityInfo.h"

namespace qbx {

// Index = band code; 1 when the exchange was logged on that band in any mode.
using ExchangeWorkedBands = std::array<int, kBandCount>;

// Clears `out`, then marks the band of every unmarked QSO whose received exchange, without its
// report, matches `exchange` (as entered, report included) by the contest's comparison: the
// leading digits (prefecture and city contests) or the first two characters (25, 57, 221).
// Other contests mark nothing. `compared`, when given, gets the text compared (the window's
// heading): empty for the other contests and when the log holds no unmarked QSO.
void MarkBandsWorkedForExchange(const QsoList& log, int contest, const std::string& exchange, ModeCode mode,
                                ExchangeWorkedBands& out, std::string* compared = nullptr);

// The continents worked by the unmarked QSOs that count for output (`excluded` answers 1 for a
// mode and band switched off). Maritime-mobile calls have none; Antarctica counts as South
// America. `text` gets the words in the order AS OC NA SA AF EU, each followed by a blank;
// returns how many (0-6).
int CountWorkedContinents(const QsoList& log, IEntityLookup& entities,
                          const std::function<int(ModeCode, BandCode)>& excluded, std::string& text);

}  // namespace qbx

// The whole log judged again: the phone QSO made the dupe where the same station was worked
// later in CW on the band, and the re-check of every QSO with the dupe search, the earliest
// (or the latest) QSO of a station counting. Both change the zero-point mark and the remarks
// of the QSOs in memory; the caller saves, refreshes and tells the dupe check.
//
// A mark is released only when the QSO's remarks hold "Dupe": a QSO marked for another
// reason (an invalid multiplier, a fixed or club station, a QSO of another mode) keeps its
// mark whatever the dupe search says.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "app/QsoList.h"
#include "dupe/DupeSearchIndex.h"
#include "dupe/DupeSearchRules.h"

namespace qbx {

inline constexpr std::size_t kRemarksMax = 49;

// Where a station was worked in phone (SSB, FM, AM) and later on the same band in CW with the
// CW QSO marked as its dupe, the phone QSO becomes the dupe ("Dupe" appended) and the CW QSO
// counts (each "Dupe" of its remarks becomes four blanks). Nothing for the contests that keep
// modes apart, for dupe mode 1 or for fewer than two QSOs. The number of pairs changed.
int RemarkDupes(QsoList& log, int dupeMode, int contest);

// Every QSO checked with the dupe search at its own time: with lastValid false the earliest
// QSO of a station counts and later ones become dupes (" Dupe" appended, or a "Dupeを解除"
// of their remarks turned back into "Dupe"); with lastValid true the latest counts. A counting
// QSO marked as a dupe is released ("Dupe" becomes "Dupeを解除"). The index, when in step with
// the log, answers the searches; the answers equal the plain walk's. The number of QSOs changed.
int RecheckDupes(QsoList& log, const DupeSettings& settings, int dupeMode, int contest, bool lastValid,
                 const DupeIndex* index = nullptr);

// Every occurrence of what in the CP932 text replaced by with (double-byte characters never
// matched in their middle).
std::string ReplaceAllCp932(std::string_view text, std::string_view what, std::string_view with);
// True when the CP932 text holds what at a character boundary.
bool ContainsCp932(std::string_view text, std::string_view what);

}  // namespace qbx

// Changes to QSOs already in the log: the record, the QSO cache and the modified mark move
// together, so the list, the dupe search and the saved file stay consistent.
#pragma once

#include <optional>

#include "app/QsoList.h"

namespace qbx {

struct EntryServices;

// The QSO a list row shows by its number (1 = the first QSO of the log); nothing when the
// number lies outside the log (a list that still holds a row the log no longer has).
std::optional<QsoPos> QsoAtNumber(QsoList& log, long long number);

// Overwrites a logged QSO, then rebuilds the call index and QSO cache and marks the log modified.
void ChangeLoggedQso(EntryServices& s, QsoPos pos, const CQsoData& qso);

// Erases a logged QSO, then rebuilds the call index and QSO cache and marks the log modified;
// returns the position after it.
QsoPos RemoveLoggedQso(EntryServices& s, QsoPos pos);

}  // namespace qbx

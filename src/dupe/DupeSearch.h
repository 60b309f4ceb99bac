// The dupe search: the first earlier QSO that makes the queried one a dupe under the rule
// of the running contest (DupeSearchRules.h), walking the log from a start position.
//
// Threads: the log list and the index are changed on the GUI thread only, and the search
// runs there too. Reader threads (cluster spots, keyer macros) post their question to the
// GUI thread through the message queue or search a copy of the log of their own.
#pragma once

#include "app/QsoList.h"
#include "dupe/DupeSearchIndex.h"
#include "dupe/DupeSearchRules.h"

namespace qbx {

// The plain walk. start: the first QSO examined, or log.end() for the first QSO (forward)
// or the last (backward). Returns the position of the first match in walk order, or
// log.end() when there is none (also for an empty log). The log is not changed.
// skip: a logged QSO that is never an answer (the QSO being edited, which would otherwise
// find itself); nullptr skips nothing.
QsoPos FindQsoWalk(QsoList& log, const DupeQuery& query, const DupeSettings& settings,
                   QsoPos start, bool backward, const CQsoData* skip = nullptr);

// The same answer as FindQsoWalk. With an index in step with the log only the QSOs that
// share the call's index key are examined; otherwise (no index, or one that lost step, or a
// start position it does not know) the log is walked.
QsoPos FindQso(QsoList& log, const DupeQuery& query, const DupeSettings& settings,
               QsoPos start, bool backward, const DupeIndex* index = nullptr,
               const CQsoData* skip = nullptr);

}  // namespace qbx

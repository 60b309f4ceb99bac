/*
 * Edits and removals change the document first and then tell the dupe search, when there is one; a
 * LogChangesTogether object brackets such changes between BeginChanges and EndChanges.
 */
#include "view/LogEdit.h"

#include <iterator>

#include "ports/EntryServices.h"
#include "ports/ILogDocument.h"

namespace qbx {

LogChangesTogether::LogChangesTogether(ILogDocument& doc) : doc_(doc) { doc_.BeginChanges(); }

LogChangesTogether::~LogChangesTogether() { doc_.EndChanges(); }

void LogChangesTogether::Flush() { doc_.FlushChanges(); }

std::optional<QsoPos> QsoAtNumber(QsoList& log, long long number) {
  // With 3 QSOs in the log, number 3 steps two places on from begin, while 0 and 4 give nothing.
  if (number < 1 || static_cast<unsigned long long>(number) > log.size()) return std::nullopt;
  return std::next(log.begin(), static_cast<long>(number - 1));
}

void ChangeLoggedQso(EntryServices& s, QsoPos pos, const CQsoData& qso) {
  s.doc->ReplaceQso(pos, qso);  // marks the log modified (once: each mark has it journaled)
  if (s.dupe) s.dupe->OnLogEdited();
}

QsoPos RemoveLoggedQso(EntryServices& s, QsoPos pos) {
  QsoPos next = s.doc->RemoveQso(pos);  // marks the log modified
  if (s.dupe) s.dupe->OnLogEdited();
  return next;
}

}  // namespace qbx

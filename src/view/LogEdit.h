// Changes to QSOs already in the log: the record, the QSO cache and the modified mark move
// together, so the list, the dupe search and the saved file stay consistent.
#pragma once

#include <optional>

#include "app/QsoList.h"

namespace qbx {

struct EntryServices;
class ILogDocument;

// The changes made while it lives are one operator action: they reach the disk together when it
// ends (Flush: those made so far, before the operator is asked something).
class LogChangesTogether {
 public:
  explicit LogChangesTogether(ILogDocument& doc);
  ~LogChangesTogether();
  void Flush();
  LogChangesTogether(const LogChangesTogether&) = delete;
  LogChangesTogether& operator=(const LogChangesTogether&) = delete;

 private:
  ILogDocument& doc_;
};

// The QSO a list row shows by its number (1 = the first QSO of the log); nothing when the
// number lies outside the log (a list that still holds a row the log no longer has).
std::optional<QsoPos> QsoAtNumber(QsoList& log, long long number);

// Overwrites a logged QSO, then rebuilds the call index and QSO cache and marks the log modified.
void ChangeLoggedQso(EntryServices& s, QsoPos pos, const CQsoData& qso);

// Erases a logged QSO, then rebuilds the call index and QSO cache and marks the log modified;
// returns the position after it.
QsoPos RemoveLoggedQso(EntryServices& s, QsoPos pos);

}  // namespace qbx

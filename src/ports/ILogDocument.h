// What the entry view uses of the log document: the QSO list and the store of one QSO.
#pragma once

#include "app/QsoList.h"

namespace qbx {

class ILogDocument {
 public:
  virtual ~ILogDocument() = default;
  virtual QsoList& Log() = 0;
  // Appends a record at the end of the log; returns its position.
  virtual QsoPos AppendQso(const CQsoData& qso) = 0;
  // Erases the last QSO of the log (the log is not empty).
  virtual void RemoveLastQso() = 0;
  // Overwrites the QSO at a position of the log and marks the document modified.
  virtual void ReplaceQso(QsoPos pos, const CQsoData& qso) = 0;
  // Erases the QSO at a position of the log and marks the document modified; returns the
  // position after it.
  virtual QsoPos RemoveQso(QsoPos pos) = 0;
  // Puts the QSOs appended since on the disk (the journal of the temporary copies) now; false
  // when they are not there (the operator has been told, they wait in memory for the next try).
  virtual bool JournalNewQsos() = 0;
  // Starts a temporary copy of the log.
  virtual void StartBackup() = 0;
  // A QSO was logged: the keeper makes a temporary copy now when the settings ask for one
  // after each QSO.
  virtual void QsoLogged() { StartBackup(); }
  // Saves the log to its file now; false when the write failed (the old file is kept).
  virtual bool SaveLogNow() = 0;
  virtual void SetModified() = 0;
  // The changes between BeginChanges and EndChanges are one operator action: they go to the
  // disk together when it ends (FlushChanges: those so far, before a question to the operator).
  virtual void BeginChanges() {}
  virtual void EndChanges() {}
  virtual void FlushChanges() {}
};

}  // namespace qbx

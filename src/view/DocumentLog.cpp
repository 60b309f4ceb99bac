/*
 * Passes the view's log operations to the document and the backup worker. Edits made directly on
 * the list set the modified flag here, since the document doesn't see them.
 */
#include "view/DocumentLog.h"

#include "keeper/LogBackup.h"
#include "app/QuelbrixDoc.h"

namespace qbx {

QsoList& DocumentLog::Log() { return doc_.GetQsoList(); }

QsoPos DocumentLog::AppendQso(const CQsoData& qso) {
  doc_.AppendQso(qso);
  // Relies on the document adding the QSO at the end of the list.
  return std::prev(doc_.GetQsoList().end());
}

void DocumentLog::RemoveLastQso() {
  QsoList& log = doc_.GetQsoList();
  if (!log.empty()) log.pop_back();
  doc_.SetModifiedFlag(true);
}

void DocumentLog::ReplaceQso(QsoPos pos, const CQsoData& qso) {
  *pos = qso;
  doc_.SetModifiedFlag(true);
}

// Returns the position after the erased QSO, or end() when it was the last; pos is invalid
// afterwards.
QsoPos DocumentLog::RemoveQso(QsoPos pos) {
  QsoPos next = doc_.GetQsoList().erase(pos);
  doc_.SetModifiedFlag(true);
  return next;
}

// Without a worker this reports success.
bool DocumentLog::JournalNewQsos() { return !backup_ || backup_->JournalNewQsos(); }

void DocumentLog::StartBackup() {
  if (backup_) backup_->StartBackupThread();
}

void DocumentLog::QsoLogged() {
  if (backup_) backup_->QsoLogged();
}

bool DocumentLog::SaveLogNow() { return doc_.SaveLogNow(true); }

void DocumentLog::SetModified() { doc_.SetModifiedFlag(true); }

void DocumentLog::BeginChanges() { doc_.BeginChangeBatch(); }

void DocumentLog::EndChanges() { doc_.EndChangeBatch(); }

void DocumentLog::FlushChanges() { doc_.FlushBatchedChanges(); }

}  // namespace qbx

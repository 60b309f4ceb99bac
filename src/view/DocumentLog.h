// The entry view's log on the log document: appends, take-backs, temporary copies, saves.
#pragma once

#include "ports/ILogDocument.h"

namespace qbx {

class CQuelbrixDoc;
class LogBackup;

class DocumentLog : public ILogDocument {
 public:
  // backup: the temporary-copy worker (none: no copies are made).
  DocumentLog(CQuelbrixDoc& doc, LogBackup* backup) : doc_(doc), backup_(backup) {}

  QsoList& Log() override;
  QsoPos AppendQso(const CQsoData& qso) override;
  void RemoveLastQso() override;
  void ReplaceQso(QsoPos pos, const CQsoData& qso) override;
  QsoPos RemoveQso(QsoPos pos) override;
  bool JournalNewQsos() override;
  void StartBackup() override;
  void QsoLogged() override;
  bool SaveLogNow() override;
  void SetModified() override;
  void BeginChanges() override;
  void EndChanges() override;
  void FlushChanges() override;

 private:
  CQuelbrixDoc& doc_;
  LogBackup* backup_;
};

}  // namespace qbx

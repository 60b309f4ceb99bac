// A log document in memory that counts its temporary copies and saves; like the real one, it
// journals each append as it is made.
#pragma once

#include <functional>

#include "ports/ILogDocument.h"

namespace qbx {

class MemoryLogDocument : public ILogDocument {
 public:
  QsoList& Log() override { return log; }
  QsoPos AppendQso(const CQsoData& qso) override {
    log.push_back(qso);
    modified = true;
    JournalNewQsos();
    return std::prev(log.end());
  }
  void RemoveLastQso() override { log.pop_back(); }
  void ReplaceQso(QsoPos pos, const CQsoData& qso) override {
    *pos = qso;
    modified = true;
  }
  QsoPos RemoveQso(QsoPos pos) override {
    modified = true;
    return log.erase(pos);
  }
  bool JournalNewQsos() override {
    ++journals;
    if (onJournal) onJournal();
    return true;
  }
  void StartBackup() override { ++backups; }
  void QsoLogged() override { ++backups; }
  bool SaveLogNow() override { ++saves; return true; }
  void SetModified() override { modified = true; }

  QsoList log;
  int journals = 0;
  std::function<void()> onJournal;  // called at each journal append
  int backups = 0;
  int saves = 0;
  bool modified = false;
};

}  // namespace qbx

// The Hamlog link: korvemat on the Hamlog worker, the backup and output dialogs, the
// Hamlog-family exports and the reference data (grid locators, the partial-check list).
#pragma once

#include <memory>

#include "platform/ProcessRunner.h"

namespace qbx {

struct ProgramParts;
class ScoringWiring;
class DupeWiring;
class LogIoWiring;
class HamlogWorkerFrame;
class QtHamlogBackupDialog;
class QtHamlogOutputDialog;
class HamlogCommands;
class IHamlogGlDialog;
class IHamlogPckDialog;

class HamlogWiring {
 public:
  // The Hamlog commands with their exports and reference-data imports.
  HamlogWiring(ProgramParts& parts, LogIoWiring& logio, ScoringWiring& scoring, DupeWiring& dupeCheck);
  ~HamlogWiring();
  HamlogWiring(const HamlogWiring&) = delete;
  HamlogWiring& operator=(const HamlogWiring&) = delete;

  HamlogCommands& Hamlog() { return *hamlog_; }

 private:
  // The reference-data imports: the grid locators and the partial-check list.
  void WireReferenceData();

  ProgramParts& p_;
  ScoringWiring& scoring_;
  DupeWiring& dupeCheck_;
  LogIoWiring& logio_;
  // korvemat runs on the Hamlog worker.
  PosixProcessRunner hamlogRunner_;
  std::unique_ptr<HamlogWorkerFrame> hamlogFrame_;
  std::unique_ptr<QtHamlogBackupDialog> hamlogBackupDialog_;
  std::unique_ptr<QtHamlogOutputDialog> hamlogOutputDialog_;
  std::unique_ptr<HamlogCommands> hamlog_;
  std::unique_ptr<IHamlogGlDialog> hamlogGlDialog_;
  std::unique_ptr<IHamlogPckDialog> hamlogPckDialog_;
};

}  // namespace qbx

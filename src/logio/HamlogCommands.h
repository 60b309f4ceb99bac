// The Hamlog commands of the program: the backup of Hamlog's database files (menu 33023) and
// the dump of the Hamlog database by korvemat on the Hamlog worker, which the Hamlog CSV
// export, the locator extraction and the partial-check file build on.
#pragma once

#include <functional>
#include <string>

#include "logio/HamlogBackup.h"
#include "logio/HamlogLink.h"

namespace qbx {

class HamlogWorkerFrame;
class IClock;
class IMessageBox;
class IProcessRunner;
class IniStore;

struct HamlogCommandsContext {
  IniStore& ini;
  IMessageBox& box;
  const IClock& clock;
  std::string programFolder;
  std::string toolFolder;  // where korvemat is (beside the program)
  IProcessRunner& runner;
  HamlogWorkerFrame& frame;
};

class HamlogCommands {
 public:
  explicit HamlogCommands(HamlogCommandsContext context) : c_(std::move(context)) {}

  void SetBackupDialog(IHamlogBackupDialog* dialog) { backupDialog_ = dialog; }
  void SetToolFolder(std::string folder) { c_.toolFolder = std::move(folder); }
  // Runs a menu command of the component; false when the id is not one of its commands.
  bool OnCommand(int command);
  // OnHamlogBackup (nothing until the dialog is linked).
  void OnHamlogBackup();

  // Dumps the Hamlog database of [Hamlog] DataImportHDB into <program folder>/hldat.csv on the
  // worker; `done` runs on the GUI thread with RunHamlogTool's result once the worker's end is
  // handled. False (nothing started) while another Hamlog worker runs.
  bool StartHamlogDump(std::function<void(int result)> done);
  std::string DumpPath() const;

 private:
  HamlogCommandsContext c_;
  IHamlogBackupDialog* backupDialog_ = nullptr;
};

}  // namespace qbx

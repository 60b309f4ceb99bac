/*
 * Maps menu command ids to their handlers and runs the database dump on the worker frame. A dump
 * reads its settings on the calling thread, registers its completion callback, then starts the
 * worker; the tool's result passes from worker to callback through one shared atomic.
 */
#include "logio/HamlogCommands.h"

#include <atomic>
#include <memory>

#include "logio/HamlogWorker.h"
#include "platform/Files.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

// True means that the id belongs here, not that anything was done: the handlers' own results are
// dropped.
bool HamlogCommands::OnCommand(int command) {
  switch (command) {
    case kHamlogBackupCommand: OnHamlogBackup(); return true;
    case kHamlogCsvExportCommand: OnHamlogCsvExport(); return true;
    case kHamlogK3Command: OnExportHamlogK3(); return true;
    case kHamlogTxtCommand: OnExportHamlogTxt(); return true;
    case kLogcswMenuCommand: OnExportLogcswMenu(); return true;
    case kLogcswCommand: OnExportLogcsw(); return true;
    case kHamlogGlExtractCommand: OnHamlogGlExtract(); return true;
    case kHamlogPartialCheckCommand: OnHamlogPartialCheck(); return true;
    default: return false;
  }
}

void HamlogCommands::OnHamlogBackup() {
  if (backupDialog_ == nullptr) return;
  qbx::OnHamlogBackup({c_.programFolder, &c_.clock, &c_.box}, c_.ini, *backupDialog_);
}

std::string HamlogCommands::DumpPath() const { return JoinPath(c_.programFolder, kHamlogDumpFile); }

bool HamlogCommands::StartHamlogDump(std::function<void(int result)> done) {
  if (c_.frame.IsRunning()) return false;
  // Everything the worker needs is taken here, on the GUI thread.
  const std::string database = ReadPathSetting(c_.ini, "Hamlog", "DataImportHDB");
  const std::string output = DumpPath();
  HamlogToolContext tool{c_.programFolder, c_.toolFolder, &c_.runner, nullptr};
  // Shared by both lambdas, since they can outlive this call.
  auto result = std::make_shared<std::atomic<int>>(0);
  // Set before Start, so that a worker that ends at once still finds its callback.
  c_.frame.SetFinished([result, done = std::move(done)] {
    if (done) done(result->load());
  });
  return c_.frame.Start([tool, database, output, result](HamlogWorkerContext& worker) mutable {
    tool.host = &worker;
    result->store(RunHamlogTool(tool, database, output));
  });
}

}  // namespace qbx

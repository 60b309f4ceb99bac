// The Hamlog commands of the program: the backup of Hamlog's database files (menu 33023) and
// the dump of the Hamlog database by korvemat on the Hamlog worker, which the Hamlog CSV
// export, the locator extraction and the partial-check file build on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/QsoList.h"
#include "logio/ExportText.h"
#include "logio/HamlogBackup.h"
#include "logio/HamlogExportOptions.h"
#include "logio/HamlogLink.h"

namespace qbx {

class FileCommandGate;
class HamlogWorkerFrame;
class IClock;
class IEntityLookup;
class IFileDialog;
class IMessageBox;
class IProcessRunner;
class IniStore;

// Menu commands of the Hamlog-family exports.
inline constexpr int kHamlogCsvExportCommand = 32856;  // "HAMLOG CSVﾌｧｲﾙ出力(V5)"
inline constexpr int kHamlogK3Command = 32817;         // "HAMLOG K3ﾌｧｲﾙ出力(V4以前)"
inline constexpr int kHamlogTxtCommand = 32823;        // "HAMLOG TXTﾌｧｲﾙ出力(V4以前)"
inline constexpr int kLogcswMenuCommand = 33345;       // "LOGCSWファイル出力"
inline constexpr int kLogcswCommand = 33012;           // the same, without a menu item

// The Hamlog output dialog (dialog 134), reached through this interface so that the exports
// run without windows in tests.
class IHamlogOutputDialog {
 public:
  virtual ~IHamlogOutputDialog() = default;
  // Shows the values with the switches; true on OK (the values then hold the dialog's).
  virtual bool Run(const HamlogDialogSwitches& switches, HamlogDialogValues& values) = 0;
};

// What the exports use of the program besides the Hamlog link.
struct HamlogExportLinks {
  IFileDialog* files = nullptr;
  IEntityLookup* entities = nullptr;
  IHamlogOutputDialog* dialog = nullptr;
  std::function<void()> beep;
  std::function<const QsoList&()> log;
  std::function<std::string()> logPath;                  // UTF-8
  std::function<int()> contest;
  std::function<bool()> show18;
  std::function<std::vector<int>()> selectedRows;        // 1-based QSO numbers of the log list
  std::function<void(const std::string&)> openInViewer;  // UTF-8 path
  ExportFileWriter writer;                               // the old formats' writer (GUI thread)
  FileCommandGate* gate = nullptr;
};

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
  void SetExportLinks(HamlogExportLinks links) { links_ = std::move(links); }
  // Runs a menu command of the component; false when the id is not one of its commands.
  bool OnCommand(int command);
  // OnHamlogBackup (nothing until the dialog is linked).
  void OnHamlogBackup();

  // Dumps the Hamlog database of [Hamlog] DataImportHDB into <program folder>/hldat.csv on the
  // worker; `done` runs on the GUI thread with RunHamlogTool's result once the worker's end is
  // handled. False (nothing started) while another Hamlog worker runs.
  bool StartHamlogDump(std::function<void(int result)> done);
  std::string DumpPath() const;

  // The Hamlog CSV (V5) export: the dialog and the file dialog here, then the worker over a
  // snapshot of the QSOs (korvemat's dump refreshed first when past data is wanted); the file,
  // the viewer and the backup question once the worker has ended. False when nothing was
  // started (cancelled, or another Hamlog worker runs).
  bool OnHamlogCsvExport();
  // The older Hamlog files and LOGCSW, written on the GUI thread.
  void OnExportHamlogK3();
  void OnExportHamlogTxt();
  void OnExportLogcsw();
  void OnExportLogcswMenu() { OnExportLogcsw(); }

 private:
  HamlogCommandsContext c_;
  HamlogExportLinks links_;
  IHamlogBackupDialog* backupDialog_ = nullptr;
};

}  // namespace qbx

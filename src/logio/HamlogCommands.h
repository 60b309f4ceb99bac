// The Hamlog commands of the program: the backup of Hamlog's database files (its menu item) and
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
#include "logio/HamlogReferenceData.h"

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
inline constexpr int kHamlogGlExtractCommand = 33332;  // "HAMLOGからGLを抽出して追加"
inline constexpr int kHamlogPartialCheckCommand = 33122;  // "HAMLOGデータからパーシャルチェック作成"
// The commands HamlogCommands::OnCommand carries out.
inline constexpr int kHamlogCommands[] = {kHamlogBackupCommand, kHamlogCsvExportCommand, kHamlogK3Command,
                                          kHamlogTxtCommand,    kLogcswMenuCommand,      kLogcswCommand,
                                          kHamlogGlExtractCommand, kHamlogPartialCheckCommand};

// The options dialogs of the two reference-data commands (CDlgHamlogGL, CDlgHamlogPckSet):
// both show and change [Hamlog] DataImportHDB themselves; true on OK.
class IHamlogGlDialog {
 public:
  virtual ~IHamlogGlDialog() = default;
  virtual bool Run() = 0;
};
class IHamlogPckDialog {
 public:
  virtual ~IHamlogPckDialog() = default;
  // Shows the rules; on OK they hold the dialog's.
  virtual bool Run(HamlogPckRules& rules) = 0;
};

// What the locator extraction and the partial-check file change in the program; all run on
// the GUI thread once the worker has read the dump.
struct HamlogReferenceLinks {
  IHamlogGlDialog* glDialog = nullptr;
  IHamlogPckDialog* pckDialog = nullptr;
  // The grid-locator store: its number of entries, and the merge (the number replaced).
  std::function<std::size_t()> locatorCount;
  std::function<int(const GridLocatorRows&)> mergeLocators;
  // A Japanese station (own-country call or an entity JA, JD/o, JD/m).
  std::function<bool(std::string_view call)> isJapanese;
  // Loads the file as the new partial-check list, remembers it under [Partial] Filename and
  // shows its name; false when it can't be read.
  std::function<bool(const std::string& path)> loadPartialList;
  std::function<void()> focusCallBox;
};

// The Hamlog output dialog, reached through this interface so that the exports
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
  const HamlogExportLinks& ExportLinks() const { return links_; }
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

  // The two reference-data commands: the dialog (and the file choice) here, korvemat and the
  // dump read on the worker, the store merged or the list written and loaded here afterwards.
  // False when nothing was started.
  void SetReferenceLinks(HamlogReferenceLinks links) { reference_ = std::move(links); }
  const HamlogReferenceLinks& ReferenceLinks() const { return reference_; }
  bool OnHamlogGlExtract();
  bool OnHamlogPartialCheck();

 private:
  HamlogCommandsContext c_;
  HamlogExportLinks links_;
  IHamlogBackupDialog* backupDialog_ = nullptr;
  HamlogReferenceLinks reference_;
};

}  // namespace qbx

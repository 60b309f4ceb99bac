// The frame every file command of the log import and export follows: options loaded from the
// settings file into the options dialog and saved after OK (also when the file choice is
// cancelled), the file dialog in the command's folder under [Fpath], the proposed name (the
// log's base name, or "*.<ext>" with [CurrentData] NoDefaultFname=1), the file written in
// text mode, "fileが開けません<n>" and the system's reason with a warning beep when it can't be, the folder stored
// after a successful write, and the file shown in the viewer at the end. The command is
// marked running from its first dialog to its end.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/FileDialog.h"
#include "logio/ExportText.h"

namespace qbx {

class FileCommandGate;
class IMessageBox;
class IniStore;

// The options dialog of one export, reached through this interface so that a command runs
// without windows in tests.
class IExportOptions {
 public:
  virtual ~IExportOptions() = default;
  // Takes the stored options into the dialog.
  virtual void Load(IniStore& ini) = 0;
  // Runs the dialog; true on OK.
  virtual bool Run() = 0;
  // Stores the dialog's options.
  virtual void Save(IniStore& ini) = 0;
};

// One command: its folder key, the file dialog's title and filter, the extension and the
// number of its open-failure message.
struct FileCommandSpec {
  std::string fpathKey;    // key under [Fpath]
  std::string title;       // CP932
  std::string filter;      // "Log Files(*.txt)|*.txt|All Files(*.*)|*.*||"
  std::string ext;         // "txt"
  std::string failNumber;  // "22" -> "fileが開けません22"
  bool asIs = false;       // the text is written byte for byte (its own CR LF), not as text mode
};

// What the file commands use of the program.
struct FileCommandEnv {
  IniStore* ini = nullptr;
  IFileDialog* dialog = nullptr;
  IMessageBox* box = nullptr;
  std::function<void()> beep;
  std::function<std::string()> logPath;                  // the log's path (UTF-8)
  ExportFileWriter writer;                               // the document's writer
  std::function<void(const std::string&)> openInViewer;  // UTF-8 path
  FileCommandGate* gate = nullptr;                       // null: nothing is held
};

enum class FileCommandOutcome { kCancelled, kFailed, kWritten };

class FileCommand {
 public:
  FileCommand(const FileCommandEnv& env, FileCommandSpec spec) : env_(env), spec_(std::move(spec)) {}

  // The file dialog's request: the command's title, filter and extension, its folder and
  // the proposed name.
  FileDialogRequest Request(bool save) const;
  // The chosen path (UTF-8); nullopt when the operator cancelled.
  std::optional<std::string> AskPath(bool save);
  // The path last chosen in the file dialog (empty before).
  const std::string& ChosenPath() const { return chosen_; }
  // "fileが開けません<n>" with the warning beep; the system's reason of a failed operation (an
  // errno value) follows in brackets: "fileが開けません41 (空き容量がありません)"; none for 0.
  void ReportOpenFailure(int error = 0);
  // The same for a file that opened but is damaged: the detail (CP932) follows the number.
  void ReportDamagedFile(std::string_view detail);
  // Stores the folder of a file that was opened or written under the command's key.
  void StoreFolderOf(const std::string& path);

  // The gate that marks the command running (null: none).
  FileCommandGate* Gate() const { return env_.gate; }
  // A message of the command (CP932) in the program's box; the box's answer.
  int Show(const std::string& text, unsigned flags);
  // The warning beep.
  void Beep() const {
    if (env_.beep) env_.beep();
  }

  // The export: options (null: the command has none), file choice, the text the builder
  // makes ("\n" line ends; nullopt: nothing is written, the builder has said why), the
  // write, the folder, the viewer.
  // afterWrite runs once the file is on disk, before the options are saved.
  FileCommandOutcome RunExport(IExportOptions* options,
                               const std::function<std::optional<std::string>()>& buildText,
                               const std::function<void(const std::string& path)>& afterWrite = {});

 private:
  FileCommandEnv env_;
  FileCommandSpec spec_;
  std::string chosen_;
};

}  // namespace qbx

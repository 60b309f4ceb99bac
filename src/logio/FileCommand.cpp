/*
 * Runs an export from the options dialog to the viewer and reports failures in the program's
 * message box. RunExport drives the other methods: it asks for the path, has the caller build the
 * text, writes it and only then stores the folder. The settings, dialog and box pointers are used
 * unchecked and must be set; the callbacks and the gate may be empty.
 */
#include "logio/FileCommand.h"

#include <cerrno>
#include <memory>

#include "app/AppStartup.h"
#include "logio/FileCommandGate.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

FileDialogRequest FileCommand::Request(bool save) const {
  FileDialogRequest request;
  request.save = save;
  request.title = spec_.title;
  request.filter = spec_.filter;
  request.defaultExt = spec_.ext;
  request.overwritePrompt = save;
  request.initialFolder = ReadPathSetting(*env_.ini, "Fpath", spec_.fpathKey);
  if (ReadIntSetting(*env_.ini, "CurrentData", "NoDefaultFname") == 1) {
    request.proposedName = "*." + spec_.ext;
  } else {
    request.proposedName = FileStemOf(env_.logPath ? env_.logPath() : std::string());
  }
  return request;
}

std::optional<std::string> FileCommand::AskPath(bool save) {
  std::optional<std::string> chosen = env_.dialog->Ask(Request(save));
  // An empty path counts as a cancel, and chosen_ then keeps the path of the previous choice.
  if (!chosen || chosen->empty()) return std::nullopt;
  chosen_ = *chosen;
  return chosen;
}

void FileCommand::ReportOpenFailure(int error) {
  env_.box->Show(WithSystemReason(J("fileが開けません") + spec_.failNumber, error), kAppCaption,
                 MB_OK | MB_ICONEXCLAMATION);
  if (env_.beep) env_.beep();
}

void FileCommand::ReportDamagedFile(std::string_view detail) {
  env_.box->Show(J("fileが開けません") + spec_.failNumber + std::string(detail), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
  if (env_.beep) env_.beep();
}

int FileCommand::Show(const std::string& text, unsigned flags) { return env_.box->Show(text, kAppCaption, flags); }

void FileCommand::StoreFolderOf(const std::string& path) {
  std::string folder = FolderOf(path);
  if (!folder.empty() && folder.back() != '/') folder += '/';
  WritePathSetting(*env_.ini, "Fpath", spec_.fpathKey, folder);
}

FileCommandOutcome FileCommand::RunExport(IExportOptions* options,
                                          const std::function<std::optional<std::string>()>& buildText,
                                          const std::function<void(const std::string& path)>& afterWrite) {
  // Declared first so that it is released last: changes held back meanwhile run only after the
  // viewer call, on every way out.
  std::unique_ptr<FileCommandGate::Hold> hold;
  if (env_.gate) hold = std::make_unique<FileCommandGate::Hold>(*env_.gate);

  if (options) {
    options->Load(*env_.ini);
    // Cancelling here saves nothing, while cancelling the file dialog below still saves the
    // options.
    if (!options->Run()) return FileCommandOutcome::kCancelled;
  }
  const std::optional<std::string> path = AskPath(true);
  if (!path) {
    if (options) options->Save(*env_.ini);
    return FileCommandOutcome::kCancelled;
  }
  FileCommandOutcome outcome = FileCommandOutcome::kFailed;
  // The builder runs only once a path is chosen. Its nullopt gives kFailed without a message from
  // here.
  if (const std::optional<std::string> text = buildText()) {
    // Drops any value left by the builder, so the reason shown below comes from the write. Nothing
    // may run between a failed write and the reading of errno.
    errno = 0;
    const bool written =
        spec_.asIs ? (env_.writer && env_.writer(*path, *text)) : WriteExportText(env_.writer, *path, *text);
    if (written) {
      StoreFolderOf(*path);
      outcome = FileCommandOutcome::kWritten;
      if (afterWrite) afterWrite(*path);
    } else {
      ReportOpenFailure(errno);
    }
  }
  if (options) options->Save(*env_.ini);
  if (outcome == FileCommandOutcome::kWritten && env_.openInViewer) env_.openInViewer(*path);
  return outcome;
}

}  // namespace qbx

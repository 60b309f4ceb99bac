#include "logio/ReplacingImport.h"

#include <cerrno>
#include <memory>

#include "app/QuelbrixDoc.h"
#include "logio/FileCommandGate.h"
#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {

std::string BadLineText(std::string_view line) { return std::string(line) + J("の行が不正です"); }

std::string ImportedLogPath(const std::string& path) {
  if (path.size() < 3) return path + ".LG8";
  return path.substr(0, path.size() - 3) + "LG8";
}

FileCommandOutcome RunReplacingImport(FileCommand& command, CQuelbrixDoc& doc, const ImportParser& parse,
                                      const std::function<std::string(const std::string&)>& rename) {
  std::unique_ptr<FileCommandGate::Hold> hold;
  if (command.Gate()) hold = std::make_unique<FileCommandGate::Hold>(*command.Gate());
  if (!doc.SaveModified()) return FileCommandOutcome::kCancelled;
  const std::optional<std::string> path = command.AskPath(false);
  if (!path) return FileCommandOutcome::kCancelled;
  const std::optional<std::string> bytes = ReadWholeFile(*path);
  if (!bytes || IsDirectory(*path)) {
    // The read's reason; a folder (which may read as empty) gets the text alone.
    command.ReportOpenFailure(bytes ? 0 : errno);
    return FileCommandOutcome::kFailed;
  }
  command.StoreFolderOf(*path);
  QsoList read;
  if (!parse(*bytes, read)) return FileCommandOutcome::kCancelled;
  if (!doc.ReplaceLog(std::move(read), rename ? rename(*path) : ImportedLogPath(*path)))
    return FileCommandOutcome::kFailed;
  return FileCommandOutcome::kWritten;
}

}  // namespace qbx

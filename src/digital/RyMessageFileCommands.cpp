/*
 * Asks for a file name, then reads or writes the texts through ReadRyFile or WriteRyFile. Both
 * commands follow one order: build the spec, ask, clear errno, do the file work, then report the
 * failure or store the folder. A cancelled dialog returns false before any file work.
 */
#include "digital/RyMessageFileCommands.h"

#include <cerrno>

#include "platform/Cp932.h"

namespace qbx {

namespace {

FileCommandSpec RyFileSpec(bool save) {
  FileCommandSpec spec;
  spec.fpathKey = "RYMSG";
  spec.ext = "ry";
  if (save) {
    spec.title = J("RTTY 電文保存のファイル名を入力してください");
    spec.filter = "RTTY data file(*.ry)|*.ry|All Files(*.*)|*.*||";
    spec.failNumber = "16";
  } else {
    spec.title = J("読み込むRTTY電文ファイルを指定してください");
    spec.filter = "RTTY data file(*.ry)|*.ry|All Files(*.*)|*.*|||";
    spec.failNumber = "17";
  }
  return spec;
}

}  // namespace

bool ReadRyMessageFile(const FileCommandEnv& env, RyTexts& texts) {
  FileCommand command(env, RyFileSpec(false));
  FileDialogRequest request = command.Request(false);
  request.proposedName = "*.ry";
  request.defaultExt.clear();
  const std::optional<std::string> path = env.dialog->Ask(request);
  if (!path || path->empty()) return false;
  // Starts from the current texts because empty NOW and $e lines leave their entries alone.
  RyTexts read = texts;
  // Cleared so that an older error code is not reported as the reason.
  errno = 0;
  if (!ReadRyFile(*path, read)) {
    command.ReportOpenFailure(errno);
    return false;
  }
  command.StoreFolderOf(*path);
  texts = read;
  return true;
}

bool WriteRyMessageFile(const FileCommandEnv& env, const RyTexts& texts) {
  FileCommand command(env, RyFileSpec(true));
  const std::optional<std::string> path = command.AskPath(true);
  if (!path) return false;
  errno = 0;
  if (!WriteRyFile(*path, texts)) {
    command.ReportOpenFailure(errno);
    return false;
  }
  command.StoreFolderOf(*path);
  return true;
}

}  // namespace qbx

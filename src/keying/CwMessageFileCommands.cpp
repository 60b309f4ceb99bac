/*
 * Runs the open and save commands for message files: ask for a path, read or write the file,
 * report a failure, and remember the folder. Both take their dialog texts and failure number from
 * CwFileSpec, while the file format itself is left to the CwMessageFiles functions.
 */
#include "keying/CwMessageFileCommands.h"

#include "platform/Cp932.h"

namespace qbx {

namespace {

FileCommandSpec CwFileSpec(bool save) {
  FileCommandSpec spec;
  spec.fpathKey = "CWMSG";
  spec.ext = "cw";
  if (save) {
    spec.title = J("CWメッセージ保存のファイル名を入力してください");
    spec.filter = "CW data file(*.cw)|*.cw|All Files(*.*)|*.*||";
    spec.failNumber = "10";
  } else {
    spec.title = J("読み込むCWメッセージファイルを指定してください");
    spec.filter = "CW data file(*.cw)|*.cw|All Files(*.*)|*.*|||";
    spec.failNumber = "11";
  }
  return spec;
}

}  // namespace

bool ReadCwMessageFile(const FileCommandEnv& env, CwFileLines& fields) {
  FileCommand command(env, CwFileSpec(false));
  FileDialogRequest request = command.Request(false);
  // The open dialog starts with the wildcard as its name, and no default extension is set.
  request.proposedName = "*.cw";
  request.defaultExt.clear();
  const std::optional<std::string> path = env.dialog->Ask(request);
  if (!path || path->empty()) return false;
  // Read into a local copy, so a failed read leaves the caller's fields untouched.
  CwFileLines lines;
  if (!ReadUserCwMessageFile(*path, lines)) {
    command.ReportOpenFailure();
    return false;
  }
  command.StoreFolderOf(*path);
  fields = lines;
  return true;
}

bool WriteCwMessageFile(const FileCommandEnv& env, const CwFileLines& fields) {
  FileCommand command(env, CwFileSpec(true));
  const std::optional<std::string> path = command.AskPath(true);
  if (!path) return false;
  if (!WriteUserCwMessageFile(*path, fields)) {
    command.ReportOpenFailure();
    return false;
  }
  // Reached only after a successful write, so a failed save does not change the remembered folder.
  command.StoreFolderOf(*path);
  return true;
}

}  // namespace qbx

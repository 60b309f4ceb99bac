/*
 * Asks for a log file, parses it into a list of its own and only then appends its QSOs to the
 * document, so a bad file ends the command before the log is touched.
 */
#include "logio/LogMerge.h"

#include "app/AppStartup.h"
#include "app/FileDialog.h"
#include "app/LogFile.h"
#include "app/QuelbrixDoc.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/WindowServices.h"

namespace qbx {

LogMergeOutcome MergeLogFile(const LogMergeEnv& env) {
  FileDialogRequest request;
  request.save = false;
  request.title = J("読み込んで結合するファイルを指定してください");
  request.defaultExt = "lg8";
  request.filter = "Log Files(*.lg8)|*.lg8||";
  request.proposedName = "*.lg8";
  const std::optional<std::string> path = env.dialog->Ask(request);
  // A dismissed dialog and an empty path both count as a cancel: no message, no beep.
  if (!path || path->empty()) return LogMergeOutcome::kCancelled;

  // The whole file first: a damaged or foreign file appends nothing.
  ParsedLog other;
  const std::optional<std::string> bytes = ReadWholeFile(*path);
  if (!bytes || ParseLogFile(*bytes, LogVersionOf(*path), other) != LogParseResult::kOk) {
    env.box->Show(J("fileが開けません"), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
    if (env.beep) env.beep();
    return LogMergeOutcome::kFailed;
  }

  {
    // One action: the merged QSOs go to the disk together.
    CQuelbrixDoc::ChangeBatch together(*env.doc);
    for (const CQsoData& q : other.qsos) env.doc->AppendQso(q);
    env.doc->SetModifiedFlag(true);
  }
  // The batch has ended with its scope, so both callbacks find the whole merged log; either may be
  // unset.
  if (env.initialUpdate) env.initialUpdate();
  if (env.sortByTime) env.sortByTime();
  return LogMergeOutcome::kMerged;
}

}  // namespace qbx

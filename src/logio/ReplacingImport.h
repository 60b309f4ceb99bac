// The shared frame of the imports that replace the log: the document's save question, the
// file choice, the whole file read, its records parsed into a new list (bad lines answered in
// the bad-line box), and the log replaced by that list in one step.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/QsoList.h"
#include "logio/FileCommand.h"

namespace qbx {

class CQuelbrixDoc;

// The bad-line box ("TXT形式ファイル入力": the line followed by "の行が不正です", "続行" and
// "終了"). The Qt form is CDlgTxtFileError; tests answer from a script.
class ITxtFileErrorBox {
 public:
  virtual ~ITxtFileErrorBox() = default;
  // line: CP932, as read. True for "続行" (go on), false for "終了" (stop after this line).
  virtual bool AskContinue(const std::string& line) = 0;
};

// The box's text for a line: the line followed by "の行が不正です".
std::string BadLineText(std::string_view line);

// The log's name after an import: the file's path with its last three characters replaced
// by "LG8" (a name shorter than three characters gets ".LG8").
std::string ImportedLogPath(const std::string& path);

// Reads the file's bytes into the list; false ends the import without changing the log.
using ImportParser = std::function<bool(std::string_view bytes, QsoList& out)>;

// Save question, file choice (open), read, parse, replace. A file that can't be read gives
// the command's "fileが開けません<n>"; the log is then unchanged.
// rename: the log's new name from the file's path (ImportedLogPath when none is given).
FileCommandOutcome RunReplacingImport(FileCommand& command, CQuelbrixDoc& doc, const ImportParser& parse,
                                      const std::function<std::string(const std::string&)>& rename = {});

}  // namespace qbx

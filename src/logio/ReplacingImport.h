// The shared frame of the imports that replace the log: the document's save question, the
// file choice, the whole file read, its records parsed into a new list (bad lines answered in
// the bad-line box), and the log replaced by that list in one step.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/QsoList.h"
#include "logio/FileCommand.h"
#include "logio/ImportFields.h"

namespace qbx {

class CQuelbrixDoc;

// A bad line of an imported file, named for the operator.
struct BadLine {
  std::string text;        // CP932, as read
  std::size_t number = 0;  // the line's number from 1 (the record's when `record`); 0: unknown
  bool record = false;     // the number counts records (ADIF), not lines
  std::string call;        // the call the line holds (CP932); empty when it holds none
};

// The bad-line box ("TXT形式ファイル入力": the line followed by "の行が不正です", "続行" and
// "終了"). The Qt form is CDlgTxtFileError; tests answer from a script.
class ITxtFileErrorBox {
 public:
  virtual ~ITxtFileErrorBox() = default;
  // line: CP932, as read. True for "続行" (go on), false for "終了" (stop after this line).
  virtual bool AskContinue(const std::string& line) = 0;
  // The same for a line named by its number and call; a box that cannot name it shows the line.
  virtual bool AskContinueAt(const BadLine& bad) { return AskContinue(bad.text); }
};

// Where a bad line is (CP932): "12行目 QQ1ABC", "レコード3", or empty when its number is unknown.
std::string BadLinePlace(const BadLine& bad);

// The box's text for a line: the line followed by "の行が不正です".
std::string BadLineText(std::string_view line);

// The log's name after an import: the file's path with its last three characters replaced
// by "LG8" (a name shorter than three characters gets ".LG8").
std::string ImportedLogPath(const std::string& path);

// How far a parser read the file: when a broken record (cut short at the end of the file, or
// with a length that runs past its end) stopped it, the record's number (from 1) and the
// byte offset where it begins. The records before it are in the list.
struct ImportReading {
  bool stopped = false;
  std::size_t record = 0;
  std::size_t offset = 0;
  bool lines = false;  // the record is a line of a text file (the number counts lines)
};

// The bytes a line-based parser reads after its scan: nullopt when no line is a record (the
// import then refuses the file), else the whole lines before a cut last line, which is noted
// in the reading.
std::optional<std::string_view> WholeLinesOf(std::string_view bytes, const import::LineScan& scan,
                                             ImportReading& reading);

// Reads the file's bytes into the list; false ends the import without changing the log.
using ImportParser = std::function<bool(std::string_view bytes, QsoList& out)>;
// The same, telling where a broken record stopped the reading.
using StoppingImportParser = std::function<bool(std::string_view bytes, QsoList& out, ImportReading& reading)>;

// The refusal of a file without one readable QSO (CP932): "<name>に読み込めるQSOがありません".
std::string NoReadableQsoText(const std::string& utf8Path);
// The question before a log is replaced by a file read in part (CP932).
std::string PartlyReadText(const std::string& utf8Path, std::size_t qsos, const ImportReading& reading);
// The refusal of a file of more QSOs than a log holds (CP932).
std::string TooManyImportedText(std::size_t qsos);

// Save question, file choice (open), read, parse, replace. A file that can't be read gives
// the command's "fileが開けません<n>"; the log is then unchanged. So it is when the file gives
// no QSO (a message names the file) or more QSOs than a log holds; a file read in part asks
// first, and Cancel leaves the log as it was.
// rename: the log's new name from the file's path (ImportedLogPath when none is given).
FileCommandOutcome RunReplacingImport(FileCommand& command, CQuelbrixDoc& doc, const StoppingImportParser& parse,
                                      const std::function<std::string(const std::string&)>& rename = {});
FileCommandOutcome RunReplacingImport(FileCommand& command, CQuelbrixDoc& doc, const ImportParser& parse,
                                      const std::function<std::string(const std::string&)>& rename = {});

}  // namespace qbx

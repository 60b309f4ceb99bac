/*
 * Replaces the open log with the QSOs of a file the user picks. RunReplacingImport offers to save
 * the open log, reads and parses the file, and refuses an empty or oversized result. It asks
 * before using a partly read one; ReplaceLog comes last, so every refusal or cancel returns before
 * it. The parser reports an early stop through ImportReading, which WholeLinesOf can fill and
 * PartlyReadText turns into the question.
 */
#include "logio/ReplacingImport.h"

#include <cerrno>
#include <memory>

#include "app/LogFile.h"
#include "app/QuelbrixDoc.h"
#include "logio/FileCommandGate.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/WindowServices.h"

namespace qbx {

std::string BadLineText(std::string_view line) { return std::string(line) + J("の行が不正です"); }

std::string BadLinePlace(const BadLine& bad) {
  if (bad.number == 0) return {};
  std::string place = bad.record ? J("レコード") + std::to_string(bad.number) : std::to_string(bad.number) + J("行目");
  if (!bad.call.empty()) place += ' ' + bad.call;
  return place;
}

// The last three bytes are replaced, so "test.txt" becomes "test.LG8"; a shorter path gets the
// extension added.
std::string ImportedLogPath(const std::string& path) {
  if (path.size() < 3) return path + ".LG8";
  return path.substr(0, path.size() - 3) + "LG8";
}

// Gives nothing when the scan found no record, all bytes when it was not cut, and otherwise the
// part before the cut. The result is a view into bytes, which must outlive it.
std::optional<std::string_view> WholeLinesOf(std::string_view bytes, const import::LineScan& scan,
                                             ImportReading& reading) {
  if (scan.records == 0) return std::nullopt;
  if (!scan.cut) return bytes;
  reading.stopped = true;
  reading.record = scan.cutLine;
  reading.offset = scan.cutOffset;
  reading.lines = true;
  return bytes.substr(0, scan.cutOffset);
}

std::string NoReadableQsoText(const std::string& utf8Path) {
  return J(FileNameOf(utf8Path) + "に読み込めるQSOがありません。\r\nログは変更されていません。");
}

std::string PartlyReadText(const std::string& utf8Path, std::size_t qsos, const ImportReading& reading) {
  const std::string where = std::to_string(reading.record) + (reading.lines ? "行目" : "件目のレコード");
  // The offset counts from 0 and the message from 1, so offset 120 is shown as byte 121.
  return J(FileNameOf(utf8Path) + "は" + where + "(先頭から" + std::to_string(reading.offset + 1) +
           "バイト目)が壊れているため、そこで読み込みを止めました。\r\n" + "読み込んだ" + std::to_string(qsos) +
           "QSOでログを置き換えますか?\r\n(キャンセルするとログは変更されません)");
}

std::string TooManyImportedText(std::size_t qsos) {
  return J("QSO数が65535を超えているため(" + std::to_string(qsos) +
           ")、読み込みを中止しました。\r\nログは変更されていません。");
}

FileCommandOutcome RunReplacingImport(FileCommand& command, CQuelbrixDoc& doc, const StoppingImportParser& parse,
                                      const std::function<std::string(const std::string&)>& rename) {
  // Declared outside the if so that the gate stays held until the function returns, through all
  // the dialogs.
  std::unique_ptr<FileCommandGate::Hold> hold;
  if (command.Gate()) hold = std::make_unique<FileCommandGate::Hold>(*command.Gate());
  if (!doc.SaveModified()) return FileCommandOutcome::kCancelled;
  const std::optional<std::string> path = command.AskPath(false);
  if (!path) return FileCommandOutcome::kCancelled;
  const std::optional<std::string> bytes = ReadWholeFile(*path);
  // After a failed read IsDirectory is not called, so it cannot overwrite the errno reported
  // below.
  if (!bytes || IsDirectory(*path)) {
    // The read's reason; a folder (which may read as empty) gets the text alone.
    command.ReportOpenFailure(bytes ? 0 : errno);
    return FileCommandOutcome::kFailed;
  }
  command.StoreFolderOf(*path);
  QsoList read;
  ImportReading reading;
  if (!parse(*bytes, read, reading)) return FileCommandOutcome::kCancelled;
  // Nothing of the open log changes unless the file gives a log to put in its place.
  if (read.empty()) {
    command.Show(NoReadableQsoText(*path), MB_OK | MB_ICONEXCLAMATION);
    command.Beep();
    return FileCommandOutcome::kFailed;
  }
  // A log of exactly kMaxLogQsos still passes.
  if (read.size() > kMaxLogQsos) {
    command.Show(TooManyImportedText(read.size()), MB_OK | MB_ICONEXCLAMATION);
    command.Beep();
    return FileCommandOutcome::kFailed;
  }
  // Asked only after the count checks, so the user is never asked about a result that would be
  // refused anyway.
  if (reading.stopped &&
      command.Show(PartlyReadText(*path, read.size(), reading), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
    return FileCommandOutcome::kCancelled;
  // Without a rename function the path gets the LG8 extension.
  if (!doc.ReplaceLog(std::move(read), rename ? rename(*path) : ImportedLogPath(*path)))
    return FileCommandOutcome::kFailed;
  return FileCommandOutcome::kWritten;
}

// For parsers that do not report an early stop: the wrapper leaves ImportReading untouched.
// Capturing parse by reference is enough because the wrapper is used only during this call.
FileCommandOutcome RunReplacingImport(FileCommand& command, CQuelbrixDoc& doc, const ImportParser& parse,
                                      const std::function<std::string(const std::string&)>& rename) {
  return RunReplacingImport(
      command, doc, StoppingImportParser([&parse](std::string_view bytes, QsoList& out, ImportReading&) {
        return parse(bytes, out);
      }),
      rename);
}

}  // namespace qbx

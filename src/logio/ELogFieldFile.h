// The summary-sheet field file (.jel): the dialog's text boxes as 21 lines, saved and loaded
// by the summary-sheet dialog's buttons. Line 12 repeats the licence class; the licence date,
// power type, oath, date and options are not in the file.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "logio/ELogWriter.h"
#include "logio/FileCommand.h"

namespace qbx {

constexpr int kELogFieldLines = 21;
using ELogFieldLines = std::array<std::string, kELogFieldLines>;

// The boxes in the file's order, and back into the state (a missing line empties its box).
ELogFieldLines ELogFieldLinesOf(const ELogDialogState& s);
void ApplyELogFieldLines(const ELogFieldLines& lines, ELogDialogState& s);

// The file's text: each value cut at 127 bytes (never inside a double-byte character), "\n"
// after each.
std::string ELogFieldFileText(const ELogFieldLines& lines);

// One line from pos: bytes up to a line feed or 128 bytes, whichever comes first; the line
// feed, or the 128th byte, is dropped (the rest of a long line is the next line). A last line
// without a line feed keeps all its bytes. At the end of the bytes: empty. Takes the file's
// bytes as text mode reads them (CR LF as LF).
std::string ReadELogFieldLine(std::string_view bytes, std::size_t& pos);
ELogFieldLines ParseELogFieldFile(std::string_view fileBytes);

// The buttons: ask for the file in [Fpath] JARLELOG, write or read it ("fileが開けません10"
// and "11" with a warning beep when it can't be), store the folder. Return true when the
// boxes were saved or loaded.
bool WriteELogFieldFile(const ELogDialogState& s, const FileCommandEnv& env);
bool ReadELogFieldFile(ELogDialogState& s, const FileCommandEnv& env);

}  // namespace qbx

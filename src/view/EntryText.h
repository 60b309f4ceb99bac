// Small judgements and conversions of entry texts (call signs, exchanges, reports) that the
// entry view and its edit dialogs share.
#pragma once

#include <string>
#include <string_view>

#include "app/ModeCode.h"

namespace qbx {

// True when the text can't be a call sign: empty, 2 characters or fewer, all letters, no
// upper-case letter (so also all digits), a character below '0' other than '/', any of
// ':'..'@', '['..'`', '{'..DEL, or any byte of 128 or more.
bool IsInvalidCall(std::string_view call);

// -1 when a '.' stands within the first 20 characters of the call, else 1.
int CheckCallHasNoDot(std::string_view call);
// -1 when a '.' stands within the first 30 characters of the received exchange, else 1;
// always 1 in contest 78.
int CheckNumberHasNoDot(std::string_view rcvd, int contest);

// RST to RS: deletes the third character when it is '9' ("599 12" -> "59 12"); at most 29
// characters are kept.
void ReportRstToRs(std::string& text);
// RS to RST: inserts '9' as the third character ("59 12" -> "599 12"), cut to 29 characters.
// A text shorter than 2 characters is left alone.
void ReportRsToRst(std::string& text);

// Converts the report at the start of an exchange when a QSO's mode changes between a phone
// mode and another mode; other changes leave the text alone.
void ConvertReportForMode(ModeCode oldMode, ModeCode newMode, std::string& exchange);

// Keeps the printable ASCII characters (0x20-0x7E) of a text and drops every other byte
// (control characters, DEL, both bytes of a double-byte character). Returns 1 when anything
// was dropped, else 0.
int RemoveIllegalChars(std::string_view text, std::string& out);
// The same copier under the name the multi-QSO edit uses.
inline int CopyPrintableAscii(std::string_view text, std::string& out) {
  return RemoveIllegalChars(text, out);
}

}  // namespace qbx

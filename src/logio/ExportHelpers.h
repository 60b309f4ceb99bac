// Small text and log helpers shared by the log writers and readers: the signed report of a
// digital exchange, the blank between number and letters, frequency and rate read from the
// remarks, the QTC file's new-line test, the band and mode category of the whole log and the
// operator macro of a remark template. All work on CP932 bytes, byte by byte unless said
// otherwise. (The QTC-only remark test is contest/QtcRemark.h.)
#pragma once

#include <string>
#include <string_view>

#include "app/QsoList.h"

namespace qbx {

// Splits "-10 PM95AB" into the report "-10" (blanks skipped, '+', '-' and digits taken) and
// the rest from the first other character, cut to 4 bytes ("PM95").
void SplitSignedReport(std::string_view text, std::string& report, std::string& rest);

// "05MA" -> "05 MA": a blank after every byte up to '9' (as a signed byte, so double-byte
// characters too) that a letter or other byte from 'A' to 0x7F follows. Without any blank
// " DX" is appended; an empty text or one longer than 61 bytes becomes " DX".
void InsertBlankBeforeLetters(std::string& text);

// The number of digits and '.' standing directly before the rightmost "MHz" (its 'z' at
// position 4 or later) of the remarks; its length, or 0 with an empty output.
int FreqFromRemark(std::string& out, std::string_view remarks);
// The same number before "bps" as a value; 0 when there is none.
double SpeedFromRemark(std::string_view remarks);

// The QTC time, call and number of the line last written (words 9, 10 and 11 of a line of
// the QTC file), at most 15, 19 and 29 bytes.
struct LastQtcLine {
  std::string time;
  std::string call;
  std::string number;
};
// 1 when the line's QTC time, call or number differs from the last ones, else 0; the line's
// three words become the last ones in both cases.
int IsNewQtcLine(LastQtcLine& last, std::string_view line);

// Index in the Cabrillo dialog's band list (0 "ALL", 1 "160M" ... 13 "1.2G") of the band on
// which every counted QSO (zero-point QSOs skipped) was made; 0 for several bands or a band
// that has no entry; -1 when no QSO counts.
int GetLogBandCategory(const QsoList& log);
// The band category index of one band (0: a band no single-band category has).
int LogBandCategoryOf(BandCode band);
// Index in the dialog's mode list (0 "CW", 1 "SSB", 2 "FM", 3 "RTTY", 4 "DIGI", 5 "MIXED");
// 5 as soon as two categories meet; -1 when no QSO counts.
int GetLogModeCategory(const QsoList& log);
// The mode list entry of one mode.
int ModeCategoryOf(ModeCode mode);

// The template with its first "$op" (never inside a double-byte character) replaced by the
// name; 1 when replaced, 0 otherwise (the output is then the template). The output keeps at
// most 99 bytes and never half a double-byte character.
int ExpandOperatorMacro(std::string_view templ, std::string_view name, std::string& out);

}  // namespace qbx

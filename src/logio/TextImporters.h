// Readers of the text logs that replace the log: the TXT log and the Cabrillo file. Each
// parses the whole file into a list; a line whose date or time is out of range is a bad
// line: its values are replaced (month and day 1, hour and minute 0, a missing or too small
// year the format's default year), the bad-line box asks whether to go on, and the QSO is
// kept either way ("終了" stops after it). A line without a worked call is a bad line too,
// asked about the same way, but gives no QSO. A frequency no band covers (negative, huge,
// unreadable) gives band 0 with the remark "周波数不正".
#pragma once

#include <string>
#include <string_view>

#include "app/QsoList.h"
#include "logio/ImportFields.h"

namespace qbx {

class ITxtFileErrorBox;

// The text of the line from its eighth word on (words are runs of characters other than
// blank and tab; at most 2048 characters are looked at), without one final CR or LF; empty
// with fewer than eight words.
std::string TextFromEighthWord(std::string_view line);

// The TXT log: date (y/m/d), time (h:m, local time), call, frequency in MHz, mode, sent,
// received; the remarks from the eighth word on.
void ParseTxtLog(std::string_view bytes, QsoList& out, ITxtFileErrorBox& box);

// How much of a TXT log or Cabrillo file is whole: its record lines and a cut last line (see
// import::ScanLines). A TXT log record has a date, a time, a call, a frequency and a mode; a
// Cabrillo record is a "QSO:" line; a record line with fewer words than the one before it
// (the TXT log counts up to seven) is no whole record.
import::LineScan ScanTxtLog(std::string_view bytes);
import::LineScan ScanCabrillo(std::string_view bytes);

// A Cabrillo frequency word to band and remarks ("周波数不正" and band 0 when it can't be read).
void CabrilloFrequencyToBand(std::string_view word, BandCode& band, std::string& remarks);
// A Cabrillo mode word ("DG" is FT8, any word not known CW).
ModeCode CabrilloModeCode(std::string_view word);
// The "QSO:" lines (first word exactly "QSO:") of a Cabrillo file, UTC. The worked call is
// found from the number of words after the time: a trailing transmitter number (an odd
// count) is dropped and each side is a call and its exchange words.
void ParseCabrillo(std::string_view bytes, QsoList& out, ITxtFileErrorBox& box);

}  // namespace qbx

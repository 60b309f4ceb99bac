// The pieces the text importers share: words and lines of a file, leading numbers, the
// split of dates and times, and the range check that makes a line a bad line.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/BandCode.h"
#include "platform/Clock.h"

namespace qbx::import {

// Runs of characters other than blank, tab, CR and LF.
std::vector<std::string_view> Words(std::string_view line);
// Word i, or empty.
std::string_view Word(const std::vector<std::string_view>& words, std::size_t i);
// Lines of the file without their line ends; a last line without one counts too.
std::vector<std::string_view> Lines(std::string_view bytes);
// The digits at the start of the text as a number (0 without any).
int Number(std::string_view text);
// Checks and repairs the fields (month, day 1; hour, minute 0; a year below 1900 the format's
// default); a day past its month's end (30 February, 29 February of a common year) is bad too.
// False for a bad line.
bool CheckFields(TimeFields& f, int defaultYear);
// True when a word gives no call: a QSO would store none of it (empty, ending at once at a
// NUL or a blank, or nothing but bytes a call never holds: a lone half-width kana or lead
// byte, see CQsoData::SetCall).
bool GivesNoCall(std::string_view word);
// The band of a frequency word in MHz (the number at its start, as a "%lf" scan reads it);
// kBandNone for a value no band covers: negative, huge, not a number.
BandCode FrequencyBand(std::string_view word);
// The remarks of a QSO whose frequency has no band: "周波数不正" before them.
std::string WithBadFrequencyMark(std::string_view remarks);
// Three parts of the word split at the separator, looked for within its first 20 characters.
std::vector<std::string_view> SplitAt(std::string_view word, char separator);
// The fields of a "year/month/day" word and an "hour:minute" word (missing parts 0).
TimeFields DateTimeFields(std::string_view date, std::string_view time);

// Whether a word is a date ("y/m/d": digits and two '/') or a time ("h:m": digits and a ':',
// a last zone letter U, Z or J allowed).
bool IsDateWord(std::string_view word);
bool IsTimeWord(std::string_view word);

// How much of a line-based log file is whole: the lines that read as records, and a last line
// cut short while the file was written (it has no line end and reads as a broken record).
// kind: the line (without its line end) and the record line before it (empty for none) give
// 1 for a record, 0 for a whole line that is no record (a header), -1 for a broken record.
struct LineScan {
  std::size_t records = 0;
  bool cut = false;
  std::size_t cutLine = 0;    // number of the cut line, from 1
  std::size_t cutOffset = 0;  // where it begins; the whole lines are the bytes before it
};
LineScan ScanLines(std::string_view bytes,
                   const std::function<int(std::string_view line, std::string_view previous)>& kind);

}  // namespace qbx::import

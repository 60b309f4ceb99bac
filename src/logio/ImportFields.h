// The pieces the text importers share: words and lines of a file, leading numbers, the
// split of dates and times, and the range check that makes a line a bad line.
#pragma once

#include <string_view>
#include <vector>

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
// Checks and repairs the fields (month, day 1; hour, minute 0; a year below 1900 the
// format's default); false for a bad line.
bool CheckFields(TimeFields& f, int defaultYear);
// Three parts of the word split at the separator, looked for within its first 20 characters.
std::vector<std::string_view> SplitAt(std::string_view word, char separator);
// The fields of a "year/month/day" word and an "hour:minute" word (missing parts 0).
TimeFields DateTimeFields(std::string_view date, std::string_view time);

}  // namespace qbx::import

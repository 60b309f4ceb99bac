/*
 * Takes the bytes of a log text apart into lines, words and numbers and repairs the time fields
 * built from them. Words, Lines and SplitAt return views into the caller's bytes, so that buffer
 * must outlive the results. Unreadable dates and times are not reported while they are split: they
 * turn into 0 or empty parts, which CheckFields then finds out of range or replaces. ScanLines
 * cuts lines as Lines does, but only counts them and finds a broken end.
 */
#include "logio/ImportFields.h"

#include <algorithm>
#include <cstdlib>

#include "app/QsoData.h"
#include "platform/CalendarDays.h"
#include "platform/Cp932.h"

namespace qbx::import {

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r' || line[i] == '\n')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '\n') ++i;
    // After trailing blanks start equals the size; the test keeps an empty word from being added,
    // so "A B " gives two words.
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

bool GivesNoCall(std::string_view word) {
  CQsoData probe;
  // Asks SetCall on a throwaway QSO, so the answer follows the rule by which a real QSO stores its
  // call.
  return probe.SetCall(word) == 0;
}

std::string_view Word(const std::vector<std::string_view>& words, std::size_t i) {
  return i < words.size() ? words[i] : std::string_view();
}

std::vector<std::string_view> Lines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    // Steps over the LF, or past the end after a last line without one. "a\n\nb\n" gives "a", an
    // empty line and "b", with no fourth line.
    start = end + 1;
  }
  return lines;
}

int Number(std::string_view text) {
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
    // Stops long before an int overflows: "1234567" ends as 123456. A sign is no digit, so "-5"
    // gives 0.
    if (value > 100000) break;
  }
  return value;
}

bool CheckFields(TimeFields& f, int defaultYear) {
  bool ok = true;
  // Year and month are repaired before the day because the day check uses them: month 13 with day
  // 31 becomes 1 January's month and keeps the 31.
  if (f.year < 1900) { f.year = defaultYear; ok = false; }
  if (f.month < 1 || f.month > 12) { f.month = 1; ok = false; }
  // A day past its month's end (30 February, 31 April) would move the QSO to the next month.
  if (!IsDayOfMonth(f.year, f.month, f.day)) { f.day = 1; ok = false; }
  if (f.hour < 0 || f.hour > 23) { f.hour = 0; ok = false; }
  if (f.minute < 0 || f.minute > 59) { f.minute = 0; ok = false; }
  f.second = 0;
  return ok;
}

BandCode FrequencyBand(std::string_view word) {
  // strtod needs a NUL at the end, which a view does not promise, hence the copy of at most 64
  // bytes.
  const std::string text(word.substr(0, std::min<std::size_t>(word.size(), 64)));
  return FrequencyToBand(std::strtod(text.c_str(), nullptr));
}

std::string WithBadFrequencyMark(std::string_view remarks) {
  std::string marked = J("周波数不正");
  if (!remarks.empty()) marked += ' ' + std::string(remarks);
  return marked;
}

std::vector<std::string_view> SplitAt(std::string_view word, char separator) {
  word = word.substr(0, std::min<std::size_t>(word.size(), 20));
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // Two cuts at most: "1/2/3/4" gives "1", "2" and "3/4", and "2024/5" gets an empty third part.
  // There are exactly three parts, so DateTimeFields can index them unchecked.
  while (parts.size() < 2) {
    const std::size_t at = word.find(separator, start);
    if (at == std::string_view::npos) break;
    parts.push_back(word.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(word.substr(std::min(start, word.size())));
  while (parts.size() < 3) parts.emplace_back();
  return parts;
}

TimeFields DateTimeFields(std::string_view dateWord, std::string_view timeWord) {
  const std::vector<std::string_view> date = SplitAt(dateWord, '/');
  const std::vector<std::string_view> time = SplitAt(timeWord, ':');
  TimeFields f;
  f.year = Number(date[0]);
  f.month = Number(date[1]);
  f.day = Number(date[2]);
  f.hour = Number(time[0]);
  // Number stops at the first other character, so the zone letter of "12:34Z" does no harm and the
  // minute is 34.
  f.minute = Number(time[1]);
  return f;
}

namespace {

// Counts separators and asks for at least one digit; positions and ranges are not looked at here.
bool DigitsAnd(std::string_view word, char separator, int separators) {
  int seen = 0;
  bool digit = false;
  for (char c : word) {
    if (c == separator) ++seen;
    else if (c >= '0' && c <= '9') digit = true;
    else return false;
  }
  return digit && seen == separators;
}

}  // namespace

bool IsDateWord(std::string_view word) { return DigitsAnd(word, '/', 2); }

bool IsTimeWord(std::string_view word) {
  if (!word.empty()) {
    const char z = word.back();
    // Takes off one letter only: "12:34Z" passes, "12:34ZZ" does not.
    if (z == 'U' || z == 'u' || z == 'Z' || z == 'z' || z == 'J' || z == 'j') word.remove_suffix(1);
  }
  return DigitsAnd(word, ':', 1);
}

LineScan ScanLines(std::string_view bytes,
                   const std::function<int(std::string_view line, std::string_view previous)>& kind) {
  LineScan scan;
  std::string_view previous;
  std::size_t start = 0;
  std::size_t number = 0;
  while (start < bytes.size()) {
    ++number;
    const std::size_t newline = bytes.find('\n', start);
    const std::size_t end = newline == std::string_view::npos ? bytes.size() : newline;
    std::string_view line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const int k = Words(line).empty() ? 0 : kind(line, previous);
    if (k == 1) {
      ++scan.records;
      // Blank lines and headers leave previous alone, so kind sees the last record across them.
      previous = line;
    } else if (k < 0 && newline == std::string_view::npos) {
      // Only a broken last line without LF is a cut; a broken line further up is just not counted.
      // With "rec1\nrec2\nre" records is 2, cutLine 3 and cutOffset 10.
      scan.cut = true;
      scan.cutLine = number;
      scan.cutOffset = start;
    }
    if (newline == std::string_view::npos) break;
    start = newline + 1;
  }
  return scan;
}

}  // namespace qbx::import

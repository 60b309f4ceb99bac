/*
 * Splits the text of the QTC file into lines and words, and derives from them the counts of
 * received QTCs and the lines for the Cabrillo log. The checks for a line's kind, sender and time
 * look at fixed word positions, so a line's layout and these positions must change together.
 * Lines, words and senders are views into the caller's text, which must outlive them; only the
 * Cabrillo lines are new strings. No state is kept between calls.
 */
#include "tools/QtcFileReader.h"

#include "platform/Clock.h"
#include "tools/QtcLines.h"

namespace qbx {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Does no checking of its own: the caller has tested the text with AllDigits and passes four
// digits at most, so n cannot overflow.
int Number(std::string_view s) {
  int n = 0;
  for (char c : s) n = n * 10 + (c - '0');
  return n;
}

}  // namespace

void ForEachQtcFileLine(std::string_view text, const std::function<void(std::string_view)>& f) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // Kept apart from end because the last line may lack its LF. "a\nb" and "a\nb\n" both give two
    // lines, while an empty line between two LFs is still passed to f.
    const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    f(line);
    start = next;
  }
}

std::vector<std::string_view> QtcLineWords(std::string_view line, std::size_t limit) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (words.size() < limit) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i >= line.size()) break;
    const std::size_t begin = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    words.push_back(line.substr(begin, i - begin));
  }
  return words;
}

bool IsReceivedQtcLine(std::string_view line) {
  const auto w = QtcLineWords(line, 6);
  return w.size() >= 6 && w[0] == "QTC:" && w[5] == kQtcOwnCallPlaceholder;
}

// In "QTC: 14025 CW 2024-01-02 0304 My_CallSign__ 007/10 DL1ABC" w[5] is the placeholder and w[7]
// the sender "DL1ABC".
std::string_view QtcLineSender(std::string_view line) {
  const auto w = QtcLineWords(line, 8);
  return w.size() >= 8 && w[0] == "QTC:" && w[5] == kQtcOwnCallPlaceholder ? w[7] : std::string_view();
}

std::int64_t CountReceivedQtcLinesIn(std::string_view text) {
  std::int64_t n = 0;
  ForEachQtcFileLine(text, [&](std::string_view line) { n += IsReceivedQtcLine(line) ? 1 : 0; });
  return n;
}

std::int64_t CountQtcReceivedFromIn(std::string_view text, std::string_view call) {
  std::int64_t n = 0;
  // QtcLineSender gives an empty text for a line that was not received, so an empty call would
  // match all of those lines.
  if (call.empty()) return 0;
  // Only received lines name a sender; a sent line's word 8 is the placeholder.
  ForEachQtcFileLine(text, [&](std::string_view line) { n += QtcLineSender(line) == call ? 1 : 0; });
  return n;
}

std::optional<std::int64_t> QtcLineTime(std::string_view line) {
  const auto w = QtcLineWords(line, 13);
  if (w.size() < 12) return std::nullopt;
  const std::string_view date = w[3], time = w[4], seconds = w[11];
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return std::nullopt;
  const std::string_view year = date.substr(0, 4), month = date.substr(5, 2), day = date.substr(8, 2);
  if (!AllDigits(year) || !AllDigits(month) || !AllDigits(day)) return std::nullopt;
  if (time.size() != 4 || !AllDigits(time) || seconds.size() > 2 || !AllDigits(seconds)) return std::nullopt;
  TimeFields f;
  f.year = Number(year);
  f.month = Number(month);
  f.day = Number(day);
  f.hour = Number(time.substr(0, 2));
  f.minute = Number(time.substr(2, 2));
  f.second = Number(seconds);
  // The day is tested only against 31 here; the way back through UtcFields below catches the
  // shorter months.
  if (f.year < 1970 || f.month < 1 || f.month > 12 || f.day < 1 || f.day > 31 || f.hour > 23 || f.minute > 59 ||
      f.second > 59)
    return std::nullopt;
  const std::int64_t t = UtcFieldsToInstant(f);
  // A day beyond the month's end (31 April) is no time.
  const TimeFields back = UtcFields(t);
  if (back.day != f.day || back.month != f.month) return std::nullopt;
  return t;
}

std::string QtcLineForCabrillo(std::string_view line, std::string_view ownCall) {
  std::string out(line);
  // Searched by text, not by word position, because the placeholder is word 6 of a received line
  // and word 8 of a sent one.
  const std::size_t at = out.find(kQtcOwnCallPlaceholder);
  if (at != std::string::npos) {
    std::string call(ownCall);
    // Blanks fill the call up to the placeholder's 13 bytes so that the columns after it stay in
    // place: "JA1ABC" gets seven. A longer call goes in whole and moves the rest to the right.
    if (call.size() < kQtcOwnCallPlaceholder.size()) call.append(kQtcOwnCallPlaceholder.size() - call.size(), ' ');
    out.replace(at, kQtcOwnCallPlaceholder.size(), call);
  }
  // The seconds word (the last one) and the blanks before it go.
  while (!out.empty() && IsBlank(out.back())) out.pop_back();
  while (!out.empty() && !IsBlank(out.back())) out.pop_back();
  while (!out.empty() && IsBlank(out.back())) out.pop_back();
  return out + "\n";
}

std::int64_t ReadQtcLineAfter(std::string_view text, std::int64_t after, std::string& line, std::string_view ownCall) {
  line.clear();
  std::int64_t found = 0;
  std::string_view hit;
  std::size_t start = 0;
  // Stops at the first line later than `after`.
  while (start < text.size() && found == 0) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(start, end - start);
    while (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    // Without a final LF this lies one past the size of the text, which ends the loop as well.
    start = end + 1;
    const std::optional<std::int64_t> t = QtcLineTime(raw);
    // Takes the first match in file order, not the earliest time: with lines at 100, 300 and 200,
    // a search after 150 gives 300.
    if (t && *t > after) {
      found = *t;
      hit = raw;
    }
  }
  if (found != 0) line = QtcLineForCabrillo(hit, ownCall);
  return found;
}

std::vector<CabrilloQtcLine> QtcLinesInTimeOrder(std::string_view text, std::string_view ownCall) {
  // A line not later than the last one taken is one that the repeated search never reaches:
  // every line before the one taken was not later than the time searched from.
  std::vector<CabrilloQtcLine> lines;
  // Holds the time of the last line taken, the same value a caller would hand back to
  // ReadQtcLineAfter as `after`. Times 100, 300, 200, 300, 400 give the lines at 100, 300 and 400.
  std::int64_t last = 0;
  ForEachQtcFileLine(text, [&](std::string_view raw) {
    const std::optional<std::int64_t> t = QtcLineTime(raw);
    if (!t || *t <= last) return;
    last = *t;
    lines.push_back({*t, QtcLineForCabrillo(raw, ownCall)});
  });
  return lines;
}

}  // namespace qbx

/*
 * Turns the bytes of a text log into QSOs line by line, for two layouts: the columns of the TXT
 * log and the "QSO:" lines of Cabrillo. The parsers append to the caller's list and return early
 * when the bad-line box answers stop, so the list then holds what was read up to there. The scans
 * look at the same words but build no QSO; they only judge which lines are whole. Both parsers
 * count a line before any check on it, so the number shown in the box includes skipped lines.
 */
#include "logio/TextImporters.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/ModeCode.h"
#include "logio/ImportFields.h"
#include "logio/ReplacingImport.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"

namespace qbx {

namespace {

using import::CheckFields;
using import::Lines;
using import::Number;
using import::Word;
using import::Words;

constexpr int kDefaultYear = 2000;

// Appends the QSO; true to go on reading.
// Appends the QSO; a bad one is asked about, named by its line number and call.
bool Append(QsoList& out, CQsoData q, bool bad, std::string_view line, std::size_t number, ITxtFileErrorBox& box) {
  // The call is copied first: the next line moves q away, and the box needs the call after that.
  const std::string call = q.GetCall();
  out.push_back(std::move(q));
  if (!bad) return true;
  return box.AskContinueAt(BadLine{std::string(line), number, false, call});
}

// A line without a call: named by its number alone.
bool AskNoCall(std::string_view line, std::size_t number, ITxtFileErrorBox& box) {
  return box.AskContinueAt(BadLine{std::string(line), number, false, {}});
}

}  // namespace

std::string TextFromEighthWord(std::string_view line) {
  line = line.substr(0, std::min<std::size_t>(line.size(), 2048));
  std::size_t i = 0;
  // Each round skips blanks and then one word, so after seven rounds i stands just behind the
  // seventh word. A line of exactly seven words passes the loop and gives an empty text.
  for (int word = 0; word < 7; ++word) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) return {};
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
  }
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  std::string text(line.substr(i));
  if (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

import::LineScan ScanTxtLog(std::string_view bytes) {
  return import::ScanLines(bytes, [](std::string_view line, std::string_view previous) {
    const std::vector<std::string_view> w = Words(line);
    if (w.size() < 5 || !import::IsDateWord(w[0]) || !import::IsTimeWord(w[1])) return -1;
    // Only the first seven words are compared, since the remarks vary in length: after a line of
    // nine words, one of seven is whole and one of six is not.
    const bool whole =
        previous.empty() || std::min<std::size_t>(w.size(), 7) >= std::min<std::size_t>(Words(previous).size(), 7);
    return whole ? 1 : -1;
  });
}

import::LineScan ScanCabrillo(std::string_view bytes) {
  return import::ScanLines(bytes, [](std::string_view line, std::string_view previous) {
    const std::vector<std::string_view> w = Words(line);
    // 0 is for lines that are no record at all, such as the header's; only a "QSO:" line is judged
    // whole (1) or not (-1).
    if (w.empty() || w[0] != "QSO:") return 0;
    // A transmitter number may come and go: one word less than the line before is whole.
    const bool whole = w.size() >= 7 && (previous.empty() || w.size() + 1 >= Words(previous).size());
    // Seven words are the least that hold both calls: the marker, frequency, mode, date, time and
    // two calls. After a line of 12 words, one of 11 is whole and one of 10 is not.
    return whole ? 1 : -1;
  });
}

void ParseTxtLog(std::string_view bytes, QsoList& out, ITxtFileErrorBox& box) {
  std::size_t number = 0;
  for (std::string_view line : Lines(bytes)) {
    ++number;
    line = line.substr(0, std::min<std::size_t>(line.size(), 2047));
    const std::vector<std::string_view> w = Words(line);
    if (w.empty()) continue;
    // A line without a call is no QSO: a bad line.
    if (import::GivesNoCall(Word(w, 2))) {
      if (!AskNoCall(line, number, box)) return;
      continue;
    }
    CQsoData q;
    TimeFields f = import::DateTimeFields(Word(w, 0), Word(w, 1));
    // CheckFields replaces the values out of range in f itself, so it has to run before the time
    // is built from f.
    const bool bad = !CheckFields(f, kDefaultYear);
    q.SetTime(LocalFieldsToInstant(f));
    q.SetCall(Word(w, 2));
    const BandCode band = import::FrequencyBand(Word(w, 3));
    q.SetBand(band == kBandNone ? 0 : band);
    q.SetMode(ParseModeText(Word(w, 4).substr(0, std::min<std::size_t>(Word(w, 4).size(), 5))));
    q.SetSent(Word(w, 5));
    q.SetRcvd(Word(w, 6));
    q.SetRemarks(band == kBandNone ? import::WithBadFrequencyMark(TextFromEighthWord(line)) : TextFromEighthWord(line));
    if (!Append(out, q, bad, line, number, box)) return;
  }
}

// Digits below 1000 are MHz ("144"), from 1000 on kHz ("14025" is 14.025 MHz), and a word ending
// in G is GHz ("1.2G" is 1200 MHz). Band and remarks are reset first, so nothing of the caller's
// old values stays.
void CabrilloFrequencyToBand(std::string_view word, BandCode& band, std::string& remarks) {
  band = 0;
  remarks.clear();
  const auto invalid = [&] {
    band = 0;
    remarks = J("周波数不正");
  };
  if (word.size() < 2) return invalid();
  bool digits = true;
  for (char c : word) digits = digits && c >= '0' && c <= '9';
  const auto bandOf = [](double mhz) {
    const BandCode b = FrequencyToBand(mhz);
    return b == kBandNone ? BandCode{0} : b;
  };
  if (digits) {
    // Frequencies in kHz up to 300 GHz; a longer number cannot be one (nor overflow).
    if (word.size() > 9) return invalid();
    long long value = 0;
    for (char c : word) value = value * 10 + (c - '0');
    if (value < 1000) {
      band = bandOf(static_cast<double>(value));
      return;
    }
    if (FrequencyToBand(static_cast<double>(value) / 1000.0) == kBandNone) return invalid();
    band = bandOf(static_cast<double>(value) / 1000.0);
    const bool lowBand = band == kBand1R9 || band == kBand3R5;
    // A round kHz number only names the band and leaves the remarks empty; the two low bands need
    // two zeros, the others three. So 3500 and 14000 give no remark, while 3510 gives "3.510MHz"
    // and 14025 "14.025MHz".
    const bool round = word.size() >= 3 && word.substr(word.size() - (lowBand ? 2 : 3)) == (lowBand ? "00" : "000");
    if (!round) {
      char text[32];
      std::snprintf(text, sizeof text, "%.3fMHz", static_cast<double>(value) / 1000.0);
      remarks = text;
    }
    return;
  }
  if (word.back() == 'G') {
    const std::string number(word.substr(0, word.size() - 1));
    char* end = nullptr;
    const double ghz = std::strtod(number.c_str(), &end);
    // The number must fill everything before the G: "1.2G" passes, "1x2G" does not.
    if (end == number.c_str() || *end != '\0') return invalid();
    if (FrequencyToBand(ghz * 1000.0) == kBandNone) return invalid();
    band = bandOf(ghz * 1000.0);
    return;
  }
  invalid();
}

ModeCode CabrilloModeCode(std::string_view word) {
  struct Row { const char* word; ModeCode mode; };
  static constexpr Row kModes[] = {{"CW", 0}, {"PH", 2},  {"RY", 1},  {"FM", 3},  {"AM", 4},  {"PM", 7},
                                   {"PK", 7}, {"PS", 7},  {"QP", 10}, {"JT", 14}, {"FT", 17}, {"DG", 17}};
  for (const Row& r : kModes)
    if (word == r.word) return r.mode;
  return 0;
}

namespace {

// One side's exchange from its words: two words joined without a blank (the first cut at
// 29 bytes), any later word after a blank.
std::string JoinExchange(const std::vector<std::string_view>& words, std::size_t from, std::size_t count) {
  std::string text;
  // The words "599", "13" and "A" become "59913 A"; a count of 0 gives an empty text.
  for (std::size_t k = 0; k < count; ++k) {
    const std::string_view word = Word(words, from + k);
    if (k == 0) text = CutCp932(word, 29);
    else if (k == 1) text += word;
    else text += ' ' + std::string(word);
  }
  return text;
}

}  // namespace

void ParseCabrillo(std::string_view bytes, QsoList& out, ITxtFileErrorBox& box) {
  std::size_t number = 0;
  for (std::string_view line : Lines(bytes)) {
    ++number;
    line = line.substr(0, std::min<std::size_t>(line.size(), 2047));
    const std::vector<std::string_view> w = Words(line);
    if (w.empty() || w[0] != "QSO:") continue;
    CQsoData q;
    BandCode band = 0;
    std::string remarks;
    CabrilloFrequencyToBand(Word(w, 1), band, remarks);
    q.SetBand(band);
    q.SetRemarks(remarks);
    q.SetMode(CabrilloModeCode(Word(w, 2)));
    const std::string_view date = Word(w, 3);
    const std::string_view time = Word(w, 4);
    // substr throws when its start lies past the end; a short or missing word gives empty parts
    // instead.
    const auto part = [](std::string_view text, std::size_t at, std::size_t n) {
      return at < text.size() ? text.substr(at, n) : std::string_view();
    };
    TimeFields f;
    // The parts are taken by position, as in "2023-10-28" and "1205"; the characters between them
    // are not looked at.
    f.year = Number(part(date, 0, 4));
    f.month = Number(part(date, 5, 2));
    f.day = Number(part(date, 8, 2));
    f.hour = Number(part(time, 0, 2));
    f.minute = Number(part(time, 2, 2));
    const bool bad = !CheckFields(f, kDefaultYear);
    q.SetTime(UtcFieldsToInstant(f));
    // Words after the time: own call, sent exchange, worked call, received exchange and
    // perhaps a transmitter number.
    std::size_t n = w.size() > 5 ? w.size() - 5 : 0;
    // Example: 12 words leave 7 after the time, cut to 6, so each side has 3. The own call is word
    // 5 (from 0), the sent exchange 6 and 7, the worked call 8, the received exchange 9 and 10;
    // word 11, the transmitter number, is not read.
    if (n % 2 == 1) --n;
    const std::size_t side = n / 2;
    // A line without a worked call is no QSO: a bad line.
    if (side < 1 || import::GivesNoCall(Word(w, 5 + side))) {
      if (!AskNoCall(line, number, box)) return;
      continue;
    }
    // side is at least 1 here, which the test above ensures; with 0 the unsigned side - 1 would
    // wrap round to a huge count.
    q.SetSent(JoinExchange(w, 6, side - 1));
    q.SetCall(Word(w, 5 + side));
    q.SetRcvd(JoinExchange(w, 6 + side, side - 1));
    if (!Append(out, q, bad, line, number, box)) return;
  }
}

}  // namespace qbx

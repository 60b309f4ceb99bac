/*
 * Turns contest log text into QSOs appended to a QsoList. ParseJarlOrZlogText takes files that may
 * mix log-sheet lines and zLog text lines, sorted line by line through ReadZlogTextLine, and
 * carries the time base and the year from line to line. ParseZlogAll cuts fixed byte columns
 * instead and reads operator and frequency out of the memo. In both, a line without a usable call
 * gives no QSO, while one with a bad date is still appended; each case is put to the error box,
 * and an answer to stop ends the parse with the QSOs taken so far left in the list.
 */
#include "logio/ZlogImporters.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/LogFile.h"
#include "app/ModeCode.h"
#include "logio/ImportFields.h"
#include "logio/LineReaders.h"
#include "logio/ReplacingImport.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"

namespace qbx {

using import::CheckFields;
using import::Number;
using import::Word;
using import::Words;

std::string ZeroPointRemark() { return J("点数0 Dupe/不正マルチ?"); }

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
// The unsigned compare leaves out bytes from 0x80 up, so CountBlanksBeforeWord treats them as
// neither blank nor word.
bool IsWordByte(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 0x21 && u <= 0x7F;
}

std::string_view Prefix(std::string_view text, std::size_t n) { return text.substr(0, std::min(text.size(), n)); }

BandCode BandOfMhz(double mhz) {
  const BandCode b = FrequencyToBand(mhz);
  return b == kBandNone ? BandCode{0} : b;
}

// A log-sheet band word: MHz, or GHz with a final "G" ("10.1G"), kHz with a final "k" ("136k").
BandCode BandOfSheetWord(std::string_view word) {
  double scale = 1.0;
  if (!word.empty() && (word.back() == 'G' || word.back() == 'g')) {
    scale = 1000.0;
    word.remove_suffix(1);
  } else if (!word.empty() && (word.back() == 'k' || word.back() == 'K')) {
    scale = 0.001;
    word.remove_suffix(1);
  }
  // The text is copied because atof needs a terminating NUL, which a string_view does not promise.
  // "10.1G" gives 10100 MHz and "136k" gives 0.136 MHz.
  return BandOfMhz(std::atof(std::string(word).c_str()) * scale);
}

// True when the log-sheet line's points column reads 0.
bool SheetPointsZero(std::string_view line) {
  // Scans backwards and stops before index 0, so line[i - 1] always exists. Blanks, line ends and
  // bytes from 0x80 up are passed over. In " 10" the 0 follows a 1, the scan goes on and the 1
  // answers false; in " 0" the 0 follows a blank and answers true. An ASCII letter met first also
  // answers false.
  for (std::size_t i = line.size(); i-- > 1;) {
    const auto c = static_cast<unsigned char>(line[i]);
    if (c < '0' || c >= 0x80) continue;
    if (c > '0') return false;
    if (IsBlank(line[i - 1])) return true;
  }
  return false;
}

// The time base a header line names: JST unless "UTC" or "GMT" comes first.
int HeaderTimeBase(std::string_view line) {
  // Compares three bytes at every position, upper-cased, so the word is found inside other text
  // too, as in "Time(utc)". A line with none of the three words gives JST.
  for (std::size_t i = 0; i + 3 <= line.size(); ++i) {
    char word[4] = {};
    for (int k = 0; k < 3; ++k) {
      char c = line[i + k];
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      word[k] = c;
    }
    if (std::strcmp(word, "JST") == 0) return 0;
    if (std::strcmp(word, "UTC") == 0 || std::strcmp(word, "GMT") == 0) return 1;
  }
  return 0;
}

std::int64_t InstantOf(const TimeFields& f, int utc) {
  return utc == 0 ? LocalFieldsToInstant(f) : UtcFieldsToInstant(f);
}

// Appends the QSO; a bad one is asked about, named by its line number and call.
bool Append(QsoList& out, CQsoData q, bool bad, std::string_view line, std::size_t number, ITxtFileErrorBox& box) {
  const std::string call = q.GetCall();
  // The QSO goes into the list before the question, so a bad one stays there even when the answer
  // ends the import. The call is copied first because the move empties q.
  out.push_back(std::move(q));
  if (!bad) return true;
  return box.AskContinueAt(BadLine{std::string(line), number, false, call});
}

// A line whose call gives no QSO call (none, or only bytes a call never holds): a bad line,
// named by its number alone, and no QSO.
bool AskNoCall(std::string_view line, std::size_t number, ITxtFileErrorBox& box) {
  return box.AskContinueAt(BadLine{std::string(line), number, false, {}});
}

// Log-sheet QSO line: date, time, MHz, mode, call, exchange words.
CQsoData SheetQso(std::string_view line, bool zeroPointDupe, int timeBase, bool& bad) {
  const std::vector<std::string_view> w = Words(line);
  CQsoData q;
  q.SetMode(ParseModeText(Prefix(Word(w, 3), 8)));
  q.SetCall(Word(w, 4));
  q.SetBand(BandOfSheetWord(Word(w, 2)));
  const auto join = [&](std::size_t first, bool withNext) {
    std::string text = CutCp932(Word(w, first), 29);
    if (withNext) text += Word(w, first + 1);
    return text;
  };
  // The gap before word 6, counted from 0, tells whether the sent exchange is one word or two. In
  // "599 13      599 10" the gap is 1, so words 5 and 6 join to "59913" and the received exchange
  // starts at word 7. A gap of 5 or more means a single sent word, and the received exchange
  // starts at word 6.
  if (CountBlanksBeforeWord(line, 6) < 5) {
    q.SetSent(join(5, true));
    q.SetRcvd(join(7, CountBlanksBeforeWord(line, 8) < 5));
  } else {
    q.SetSent(join(5, false));
    q.SetRcvd(join(6, CountBlanksBeforeWord(line, 7) < 5));
  }
  if (zeroPointDupe && SheetPointsZero(line)) {
    q.SetDupeFlag(1);
    q.SetRemarks(ZeroPointRemark());
  }
  std::string date(Word(w, 0));
  // Blanking everything but digits lets any separator through: "2016/04/23" and "2016-04-23" both
  // split into three numbers.
  for (char& c : date)
    if (c < '0' || c > '9') c = ' ';
  const std::vector<std::string_view> parts = Words(date);
  const std::string_view time = Word(w, 1);
  TimeFields f;
  f.year = Number(Word(parts, 0));
  f.month = Number(Word(parts, 1));
  f.day = Number(Word(parts, 2));
  f.hour = Number(time.substr(0, std::min<std::size_t>(time.size(), 2)));
  // Position 3 skips the separator, so "12:34" gives hour 12 and minute 34.
  f.minute = time.size() > 3 ? Number(time.substr(3, 2)) : 0;
  bad = !CheckFields(f, 2016);
  q.SetTime(InstantOf(f, timeBase == 0 ? 0 : 1));
  return q;
}

}  // namespace

// Returns false only at the end of the file. Blank lines and lines starting with "<" come back
// with kind -1, so the caller can still count them. Kind 0 is a zLog line, whose first word is all
// digits or "mon"; kind 1 is the rest, including a sheet line, since the separators in its date
// are not digits. The tail holds the bytes from column 56 on.
bool ReadZlogTextLine(FileBytes& file, std::string& line, std::string& tail, int& kind) {
  if (file.AtEnd()) return false;
  ReadFileLineByChar(&file, line);
  tail.clear();
  kind = -1;
  if (!line.empty() && line[0] == '<') {
    line.clear();
    return true;
  }
  if (line.size() > 56) tail = line.substr(56);
  const std::vector<std::string_view> w = Words(line);
  if (w.empty()) return true;
  bool digits = true;
  for (char c : w[0]) digits = digits && c >= '0' && c <= '9';
  kind = digits || w[0] == "mon" ? 0 : 1;
  return true;
}

// Word n counts from 0, so for "a  b" and n = 1 the result is 2. When the line ends after exactly
// n words the trailing blanks are returned; with fewer words the result is 0, which SheetQso takes
// as a small gap.
int CountBlanksBeforeWord(std::string_view line, int n) {
  int words = 0;
  int run = 0;
  bool inWord = false;
  for (char c : line) {
    if (IsBlank(c)) {
      if (inWord) run = 0;
      inWord = false;
      ++run;
    } else if (IsWordByte(c)) {
      if (!inWord) {
        if (words == n) return run;
        ++words;
        inWord = true;
      }
    }
  }
  if (words == n) return inWord ? 0 : run;
  return 0;
}

// Gives the text between the first two "%%" marks, cut to 19: "%%OP1%% tnx" gives "OP1". Without a
// closing mark the result is empty. Searching bytes is sound in CP932, where "%" is never the
// second byte of a character.
std::string ExtractPercentOperator(std::string_view memo) {
  if (memo.size() < 5) return {};
  const std::size_t open = memo.find("%%");
  if (open == std::string_view::npos) return {};
  const std::size_t close = memo.find("%%", open + 2);
  if (close == std::string_view::npos) return {};
  return CutCp932(memo.substr(open + 2, close - open - 2), 19);
}

// Removes the first marked segment with its marks, then the leading blanks: "%%OP1%% tnx" becomes
// "tnx". The blanks go even when there is no segment.
std::string StripPercentSegment(std::string_view memo) {
  std::string text(memo);
  const std::size_t open = text.find("%%");
  if (open != std::string::npos) {
    const std::size_t close = text.find("%%", open + 2);
    if (close != std::string::npos) text.erase(open, close + 2 - open);
  }
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

void ReplaceControlCharsWithBlanks(std::string& text) {
  // Starts at the second byte; ParseZlogAll has already checked that the memo's first byte is no
  // control character.
  for (std::size_t i = 1; i < text.size(); ++i)
    if (text[i] == '\t' || text[i] == '\r' || text[i] == '\n') text[i] = ' ';
}

bool AddOperatorToClubList(IniStore& ini, std::string_view name) {
  if (name.empty()) return false;
  int firstFree = 0;
  // All 30 slots are read before anything is written, because the name may stand behind a gap:
  // with slot 2 empty and the name in slot 5, nothing is added.
  for (int n = 1; n <= 30; ++n) {
    const std::string value = ini.GetString("CLUB", OperatorKey(n), "");
    if (value == name) return false;
    if (value.empty() && firstFree == 0) firstFree = n;
  }
  if (firstFree == 0) return false;
  ini.WriteString("CLUB", OperatorKey(firstFree), std::string(name));
  return true;
}

void ParseJarlOrZlogText(std::string_view bytes, const JarlTextOptions& options, QsoList& out,
                         ITxtFileErrorBox& box) {
  FileBytes file{bytes, 0};
  std::string line;
  std::string tail;
  int kind = -1;
  int timeBase = -1;       // -1 not set yet, 0 JST, 1 UTC
  std::optional<int> year;  // asked at the first zLog line
  std::size_t number = 0;
  while (ReadZlogTextLine(file, line, tail, kind)) {
    ++number;
    if (kind < 0) continue;
    const std::vector<std::string_view> w = Words(line);
    if (kind == 1) {
      if (w[0][0] < '0' || w[0][0] > '9') {
        // Every line that starts with neither a digit nor the word "mon" sets the time base anew
        // for the lines after it.
        timeBase = HeaderTimeBase(line);
        continue;
      }
      if (import::GivesNoCall(Word(w, 4))) {
        if (!AskNoCall(line, number, box)) return;
        continue;
      }
      bool bad = false;
      CQsoData q = SheetQso(line, options.zeroPointDupe, timeBase, bad);
      if (!Append(out, std::move(q), bad, line, number, box)) return;
      continue;
    }
    // Skips the "mon" heading and lines of 56 bytes or fewer, which have no band, mode or points
    // part. No question is asked about them.
    if (tail.empty() || w[0][0] == 'm') continue;
    if (import::GivesNoCall(Word(w, 3))) {
      if (!AskNoCall(line, number, box)) return;
      continue;
    }
    // Asked once, at the first zLog line with a usable call, so a file of sheet lines alone never
    // asks. The choice also replaces a time base set by an earlier header.
    if (!year) {
      ZlogYearChoice choice{options.presetYear, 0};
      if (options.askYear) choice = options.askYear(choice);
      year = choice.year;
      timeBase = choice.utc == 1 ? 1 : 0;
    }
    const std::vector<std::string_view> t = Words(tail);
    CQsoData q;
    q.SetMode(ParseModeText(Prefix(Word(t, 1), 8)));
    q.SetCall(Word(w, 3));
    q.SetSent(CutCp932(Word(w, 4), 29));
    q.SetRcvd(CutCp932(Word(w, 5), 29));
    q.SetBand(BandOfMhz(std::atof(std::string(Word(t, 0)).c_str())));
    std::string memo(Word(t, 3));
    // atoi gives 0 for text that is not a number, so such a points word counts as zero points too.
    if (options.zeroPointDupe && std::atoi(std::string(Word(t, 2)).c_str()) <= 0) {
      q.SetDupeFlag(1);
      memo += ZeroPointRemark();
    }
    q.SetRemarks(memo);
    const std::string_view time = Word(w, 2);
    TimeFields f;
    f.year = *year;
    f.month = Number(Word(w, 0));
    f.day = Number(Word(w, 1));
    f.hour = Number(Prefix(time, 2));
    // No separator here: "1234" gives hour 12 and minute 34.
    f.minute = time.size() > 2 ? Number(Prefix(time.substr(2), 2)) : 0;
    const bool bad = !CheckFields(f, *year);
    q.SetTime(InstantOf(f, timeBase));
    if (!Append(out, std::move(q), bad, line, number, box)) return;
  }
}

namespace {

// The first word within the columns [from, to] of the line.
std::string_view ColumnWord(std::string_view line, std::size_t from, std::size_t to, std::size_t index = 0) {
  if (from >= line.size()) return {};
  const std::vector<std::string_view> w = Words(line.substr(from, to + 1 - from));
  return Word(w, index);
}

// Lines of the file with their line ends.
std::vector<std::string_view> RawLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    end = end == std::string_view::npos ? bytes.size() : end + 1;
    lines.push_back(bytes.substr(start, end - start));
    start = end;
  }
  return lines;
}

// " %.3fMHz" of the digits that follow the first "(" of the memo when ")" closes them.
std::string MemoFrequency(const std::string& memo) {
  if (memo.size() < 5) return {};
  const std::size_t open = memo.find('(');
  if (open == std::string::npos) return {};
  const std::size_t digits = memo.find_first_of("0123456789", open + 1);
  if (digits == std::string::npos) return {};
  std::size_t end = digits;
  while (end < memo.size() && memo[end] >= '0' && memo[end] <= '9' && end - digits < 9) ++end;
  // At most 9 digits are taken, so a longer run fails here and gives nothing. "(14025)" gives "
  // 14.025MHz".
  if (end >= memo.size() || memo[end] != ')') return {};
  char text[32];
  std::snprintf(text, sizeof text, " %.3fMHz", std::atof(memo.substr(digits, end - digits).c_str()) / 1000.0);
  return text;
}

}  // namespace

void ParseZlogAll(std::string_view bytes, const ZlogAllOptions& options, QsoList& out, ITxtFileErrorBox& box,
                  const std::function<void(const std::string&)>& addOperator) {
  std::size_t number = 0;
  for (std::string_view raw : RawLines(bytes)) {
    ++number;
    const std::string_view line = Prefix(raw, 2047);
    // The size includes the line end, and shorter lines are passed over without a question.
    if (line.size() <= 70) continue;
    if (import::GivesNoCall(ColumnWord(line, 17, 29))) {
      if (!AskNoCall(Prefix(line, line.find_first_of("\r\n")), number, box)) return;
      continue;
    }
    std::string memo;
    // Rejects a line end standing in the memo's first column. The unsigned cast keeps CP932 lead
    // bytes from comparing as negative.
    if (line.size() >= 80 && static_cast<unsigned char>(line[79]) >= 0x20) {
      std::string_view text = line.substr(79);
      while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
      memo = CutCp932(text, 50);
      ReplaceControlCharsWithBlanks(memo);
    }
    CQsoData q;
    q.SetMode(ParseModeText(Prefix(ColumnWord(line, 71, 75), 5)));
    q.SetCall(ColumnWord(line, 17, 29));
    q.SetBand(BandOfMhz(std::atof(std::string(ColumnWord(line, 66, 70)).c_str())));
    if (memo.find("-DUPE-") != std::string::npos) q.SetDupeFlag(1);
    // The frequency is added before the cut, so a long memo can lose part of it.
    memo = CutCp932(memo + MemoFrequency(memo), 49);
    if (options.takeOperator) {
      // The operator must be read before StripPercentSegment removes it from the memo.
      std::string op = ExtractPercentOperator(memo);
      if (options.firstWordOnly) op = std::string(Word(Words(op), 0));
      q.SetOperator(op);
      if (addOperator && !op.empty()) addOperator(op);
    }
    if (options.stripOperator) memo = StripPercentSegment(memo);
    q.SetRemarks(memo);
    // The first two words of the columns are joined without a blank: "599 13" becomes "59913".
    q.SetSent(CutCp932(std::string(ColumnWord(line, 30, 41)) + std::string(ColumnWord(line, 30, 41, 1)), 29));
    q.SetRcvd(CutCp932(std::string(ColumnWord(line, 42, 53)) + std::string(ColumnWord(line, 42, 53, 1)), 29));
    TimeFields f = import::DateTimeFields(ColumnWord(line, 0, 9), ColumnWord(line, 11, 15));
    const bool bad = !CheckFields(f, 2000);
    q.SetTime(InstantOf(f, options.utc));
    if (!Append(out, std::move(q), bad, Prefix(line, line.find_first_of("\r\n")), number, box)) return;
  }
}

}  // namespace qbx

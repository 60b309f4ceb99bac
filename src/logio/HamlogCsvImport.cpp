#include "logio/HamlogCsvImport.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "dupe/DupeSearch.h"
#include "dupe/DupeSearchIndex.h"
#include "logio/HamlogCsv.h"
#include "logio/ImportFields.h"
#include "logio/LineReaders.h"
#include "logio/ReplacingImport.h"
#include "platform/CalendarDays.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "ports/IScoring.h"

namespace qbx {

namespace {

constexpr std::size_t kFieldCount = 14;
constexpr std::size_t kCallMax = 19;
constexpr std::size_t kExchangeMax = 29;
constexpr std::size_t kRemarksMax = 49;
constexpr std::size_t kModeMax = 10;
// The years the QSO time can hold; a year outside is a bad line and becomes this default.
constexpr int kFirstYear = 1970;
constexpr int kLastYear = 3000;
constexpr int kDefaultYear = 2000;

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// A decimal number as the C library reads one: blanks, a sign, digits (empty: 0).
int DecimalOf(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsWhite(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > 1000000) break;  // far out of every range; no overflow
  }
  return static_cast<int>(negative ? -value : value);
}

// One field from the position on. The line keeps its line end, so a plain last field is
// freed of it here, as is a quoted last field of its closing quote.
void ReadField(std::string_view line, std::size_t& at, std::string& out, bool& tooLong) {
  const bool quoted = at < line.size() && line[at] == '"';
  if (ReadCsvField(line, at, out) == 0) tooLong = true;
  while (!out.empty() && (out.back() == '\r' || out.back() == '\n')) out.pop_back();
  if (quoted && at >= line.size() && !out.empty() && out.back() == '"') out.pop_back();
}

// A field for the remarks: a leading double quote dropped, and a trailing one of the text
// built so far.
void AppendRemarkField(std::string& remarks, std::string_view field) {
  if (!field.empty() && field.front() == '"') field.remove_prefix(1);
  remarks += field;
  if (!remarks.empty() && remarks.back() == '"') remarks.pop_back();
}

// The field and word a number source names (field index from 0; nullptr: none).
struct WordSource {
  int field;
  int word;
};
constexpr WordSource kRcvdSources[] = {{-1, 0}, {12, 0}, {12, 1}, {13, 0}, {13, 1}, {7, 0}, {-1, 0}};
constexpr WordSource kSentSources[] = {{-1, 0}, {12, 0}, {12, 1}, {13, 0}, {13, 1}};

// Date and time of fields 2 and 3 with the century rule and the range checks; false for a
// bad line (the fields then hold the repaired values).
bool DateTimeOf(std::string_view date, std::string_view time, TimeFields& f) {
  const std::vector<std::string_view> d = import::SplitAt(date, '/');
  const std::vector<std::string_view> t = import::SplitAt(time, ':');
  f.year = DecimalOf(d[0]);
  f.month = DecimalOf(d[1]);
  f.day = DecimalOf(d[2]);
  f.hour = DecimalOf(t[0]);
  f.minute = DecimalOf(t[1]);
  f.second = 0;
  if (f.year >= 71 && f.year <= 99) f.year += 1900;
  else if (f.year >= 0 && f.year <= 70) f.year += 2000;
  bool ok = true;
  if (f.year < kFirstYear || f.year > kLastYear) { f.year = kDefaultYear; ok = false; }
  if (f.month < 1 || f.month > 12) { f.month = 1; ok = false; }
  if (!IsDayOfMonth(f.year, f.month, f.day)) { f.day = 1; ok = false; }
  if (f.hour < 0 || f.hour > 23) { f.hour = 0; ok = false; }
  if (f.minute < 0 || f.minute > 59) { f.minute = 0; ok = false; }
  return ok;
}

// Local date and time to the instant LocalFieldsToInstant gives, asking the time zone once per
// date rather than once per line (each ask may read the zone file again): a day whose first
// and last second have the same offset from UTC keeps it all day; a day with a change of
// offset, and fields out of their ranges, go to LocalFieldsToInstant line by line.
class LocalDayConverter {
 public:
  std::int64_t Instant(const TimeFields& f) {
    if (f.hour < 0 || f.hour > 23 || f.minute < 0 || f.minute > 59 || f.second < 0 || f.second > 59)
      return LocalFieldsToInstant(f);
    if (!known_ || f.year != year_ || f.month != month_ || f.day != day_) {
      TimeFields first = f, last = f;
      first.hour = first.minute = first.second = 0;
      last.hour = 23;
      last.minute = last.second = 59;
      offset_ = UtcFieldsToInstant(first) - LocalFieldsToInstant(first);
      steady_ = UtcFieldsToInstant(last) - LocalFieldsToInstant(last) == offset_;
      known_ = true;
      year_ = f.year;
      month_ = f.month;
      day_ = f.day;
    }
    return steady_ ? UtcFieldsToInstant(f) - offset_ : LocalFieldsToInstant(f);
  }

 private:
  bool known_ = false;
  bool steady_ = false;
  int year_ = 0, month_ = 0, day_ = 0;
  std::int64_t offset_ = 0;
};

bool OnlyLineEnd(std::string_view line) {
  for (char c : line)
    if (c != '\r' && c != '\n') return false;
  return true;
}

}  // namespace

int IsRealFrequencyText(std::string_view text) {
  if (text.empty()) return 0;
  bool digits = true;
  for (char c : text) digits = digits && c >= '0' && c <= '9';
  if (digits) return 0;
  if (text == "3.5" || text == "3.8" || text == "1.8" || text == "1.9") return 0;
  for (char c : text)
    if (!(c >= '0' && c <= '9') && c != '.') return 0;
  return 1;
}

int RemoveFullWidthSpaces(std::string& text) {
  // Pairs are taken as whole characters only: the trail byte of another double-byte
  // character followed by "@" is no ideographic space.
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (IsSjisLeadByte(c) && i + 1 < text.size()) {
      if (!(c == 0x81 && text[i + 1] == 0x40)) out.append(text, i, 2);
      i += 2;
    } else {
      out += text[i++];
    }
  }
  text.swap(out);
  return static_cast<int>(text.size());
}

std::string HamlogNumberWord(std::string_view field, int word, bool upper) {
  if (!field.empty() && field.front() == '"') field.remove_prefix(1);
  std::size_t i = 0;
  std::string_view found;
  for (int w = 0; w <= word; ++w) {
    while (i < field.size() && IsWhite(field[i])) ++i;
    const std::size_t start = i;
    while (i < field.size() && !IsWhite(field[i])) ++i;
    found = field.substr(start, i - start);
  }
  std::string text(found);
  RemoveFullWidthSpaces(text);
  const std::size_t end = text.find_first_of("\" ");
  if (end != std::string::npos) text.resize(end);
  return upper ? UpperCp932(text) : text;
}

std::string HamlogCsvImportedLogPath(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || dot < nameStart) return path + ".LG8";
  return path.substr(0, dot) + ".LG8";
}

namespace {

// The fields of a line, quotes taken off, at most kFieldCount + 1 of them.
std::vector<std::string> CsvFieldsOf(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  std::string field;
  while (at < line.size() && fields.size() <= kFieldCount) {
    const bool quoted = line[at] == '"';
    bool tooLong = false;
    ReadField(line, at, field, tooLong);
    if (quoted && !field.empty() && field.back() == '"') field.pop_back();
    fields.push_back(field);
    if (tooLong) break;
  }
  return fields;
}

}  // namespace

import::LineScan ScanHamlogCsv(std::string_view bytes) {
  return import::ScanLines(bytes, [](std::string_view line, std::string_view previous) {
    const std::vector<std::string> f = CsvFieldsOf(line);
    if (f.size() < 7 || f[0].empty() || !import::IsDateWord(f[1]) || !import::IsTimeWord(f[2])) return -1;
    return previous.empty() || f.size() >= CsvFieldsOf(previous).size() ? 1 : -1;
  });
}

void ParseHamlogCsv(std::string_view bytes, const HamlogCsvImportOptions& options, const HamlogCsvChecks& checks,
                    ITxtFileErrorBox& box, QsoList& out) {
  DupeIndex index;
  index.Rebuild(out);
  const std::string multiNote = J(" マルチが不正です！");
  const int rcvdSource = options.rcvdSource >= 0 && options.rcvdSource <= 6 ? options.rcvdSource : 6;
  const int sentSource = options.sentSource >= 0 && options.sentSource <= 4 ? options.sentSource : 0;
  const std::string fixedSent = CutCp932(options.fixedSent, 30);
  bool utc = false;
  LocalDayConverter local;
  FileBytes file{bytes, 0};
  std::string line;
  std::string fields[kFieldCount];
  std::size_t number = 0;
  while (ReadFileLine(&file, line, kHamlogLineBuffer) == 1) {
    ++number;
    if (OnlyLineEnd(line)) continue;
    bool bad = false;
    std::size_t at = 0;
    for (std::string& field : fields) ReadField(line, at, field, bad);

    // Time zone letter: it sets the zone for this line and the lines after it.
    std::string& time = fields[2];
    if (!time.empty()) {
      const char z = time.back();
      if (z == 'U' || z == 'u' || z == 'Z' || z == 'z') {
        utc = true;
        time.pop_back();
      } else if (z == 'J' || z == 'j') {
        utc = false;
        time.pop_back();
      }
    }

    // A line without a call is no QSO: a bad line.
    if (import::GivesNoCall(CutCp932(fields[0], kCallMax))) {
      if (!box.AskContinueAt(BadLine{line, number, false, {}})) return;
      continue;
    }
    CQsoData q;
    double rate = 0;
    q.SetMode(ParseModeOrEmission(CutCp932(fields[6], kModeMax), &rate));
    q.SetCall(CutCp932(fields[0], kCallMax));
    q.SetOperator("");

    std::string rcvd = fields[4];
    if (rcvdSource == 0) {
      rcvd += fields[10];
    } else if (rcvdSource != 6) {
      const WordSource s = kRcvdSources[rcvdSource];
      rcvd += HamlogNumberWord(fields[s.field], s.word, options.rcvdUpper);
    }
    q.SetRcvd(CutCp932(rcvd, kExchangeMax));

    std::string sent = fields[3];
    if (sentSource == 0) {
      sent += fixedSent;
    } else {
      const WordSource s = kSentSources[sentSource];
      sent += HamlogNumberWord(fields[s.field], s.word, options.sentUpper);
    }
    q.SetSent(CutCp932(sent, kExchangeMax));

    const BandCode band = import::FrequencyBand(fields[5]);
    q.SetBand(band == kBandNone ? 0 : band);

    TimeFields f;
    if (!DateTimeOf(fields[1], time, f)) bad = true;
    q.SetTime(utc ? UtcFieldsToInstant(f) : local.Instant(f));
    const bool goOn = !bad || box.AskContinueAt(BadLine{line, number, false, q.GetCall()});

    // Dupe check over the lines imported so far, then the multiplier check.
    const std::string call = q.GetCall();
    const std::string storedRcvd = q.GetRcvd();
    DupeQuery query;
    query.call = call;
    query.band = q.GetBand();
    query.mode = q.GetMode();
    query.dupeMode = checks.dupeMode;
    query.contest = checks.contest;
    query.rcvd = storedRcvd;
    query.time = q.GetTime();
    std::string note;
    if (FindQso(out, query, checks.settings, out.end(), false, &index) != out.end()) {
      q.SetDupeFlag(1);
    } else {
      const int result = checks.scoring == nullptr
                             ? 1
                             : checks.scoring
                                   ->CheckExchangeDispatch(q.GetBand(), q.GetMode(), call, storedRcvd,
                                                           q.GetSent(), q.GetTime())
                                   .result;
      if (result == -1) note = multiNote;
      q.SetDupeFlag(result == -1 ? 1 : 0);
    }

    std::string remarks;
    if (options.frequencyRemark && IsRealFrequencyText(fields[5]) == 1) remarks = fields[5] + "MHz ";
    AppendRemarkField(remarks, fields[12]);
    AppendRemarkField(remarks, fields[13]);
    remarks += note;
    if (rate > 1.0) {
      char text[32];
      std::snprintf(text, sizeof text, "%.0fbps", rate);
      remarks += text;
    }
    if (band == kBandNone) remarks = import::WithBadFrequencyMark(remarks);
    q.SetRemarks(CutCp932(remarks, kRemarksMax));

    out.push_back(std::move(q));
    index.OnAppended(std::prev(out.end()));
    if (!goOn) return;
  }
}

}  // namespace qbx

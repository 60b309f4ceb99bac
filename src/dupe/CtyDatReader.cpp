/*
 * Parses cty.dat text one character at a time from a CtyDatStream. ParseCtyDat loops over the
 * records: ReadCtyField takes the eight header fields, each ended by a colon, then
 * ReadCtyPrefixList takes the entries up to the semicolon, using ReadEntry and ReadAddition for an
 * entry and its bracketed extras. The readers share their return codes: 0 done, 1 error, 2 end of
 * text, 3 semicolon met. An error or the end of the text travels up and ends the parse, keeping
 * the records gathered so far.
 */
#include "dupe/CtyDatReader.h"


#include "platform/Cp932.h"

namespace qbx {
namespace {

// Line ends and tabs count for nothing inside fields and entries, so one entry may run over
// several lines.
bool IsIgnored(int c) { return c == '\n' || c == '\r' || c == '\t'; }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }
bool IsUpper(int c) { return c >= 'A' && c <= 'Z'; }

// Takes an optional sign and the leading digits, stopping at the first other character; "25" gives
// 25 and an empty text 0. The cut-off keeps the value within int: at most 100000000 enters a step,
// so v ends no higher than 1000000009.
int ToInt(std::string_view digits) {
  long long v = 0;
  std::size_t i = 0;
  bool negative = false;
  if (i < digits.size() && (digits[i] == '-' || digits[i] == '+')) negative = digits[i++] == '-';
  for (; i < digits.size() && IsDigit(digits[i]); ++i) {
    v = v * 10 + (digits[i] - '0');
    if (v > 100000000) break;
  }
  return static_cast<int>(negative ? -v : v);
}

std::string Format(std::string_view utf8Pattern, const std::string& text) {
  std::string pattern = J(utf8Pattern);
  const std::size_t at = pattern.find("%s");
  if (at != std::string::npos) pattern.replace(at, 2, text);
  return pattern;
}

std::string FormatNumber(std::string_view utf8Pattern, const std::string& text, int value) {
  std::string s = Format(utf8Pattern, text);
  const std::size_t at = s.find("%d");
  if (at != std::string::npos) s.replace(at, 2, std::to_string(value));
  return s;
}

enum class AdditionKind { CqZone, ItuZone, Continent, Position, TimeOffset };

// Reads one addition up to its closing character. 0 done, 1 error, 2 end of file.
int ReadAddition(CtyDatStream& in, AdditionKind kind, const std::string& entry, std::string& value,
                 std::string& error) {
  int close = ')';
  std::size_t limit = 7;
  switch (kind) {
    case AdditionKind::CqZone: close = ')'; limit = 7; break;
    case AdditionKind::ItuZone: close = ']'; limit = 7; break;
    case AdditionKind::Continent: close = '}'; limit = 8; break;
    case AdditionKind::Position: close = '>'; limit = 64; break;
    case AdditionKind::TimeOffset: close = '~'; limit = 8; break;
  }
  value.clear();
  for (;;) {
    const int c = in.Get();
    if (c < 0) return 2;
    if (c == close) break;
    if (IsIgnored(c) || c == ' ') continue;
    switch (kind) {
      case AdditionKind::CqZone:
      case AdditionKind::ItuZone: {
        const bool cq = kind == AdditionKind::CqZone;
        if (!IsDigit(c)) {
          error = Format(cq ? "%sのCQ zoneに数字以外が含まれています" : "%sのITU zoneに数字以外が含まれています", entry);
          return 1;
        }
        value.push_back(static_cast<char>(c));
        if (value.size() > limit) {
          error = Format(cq ? "%sのCQ zoneが8文字以上です" : "%sのITU zoneが8文字以上です", entry);
          return 1;
        }
        break;
      }
      case AdditionKind::Continent:
        if (!IsUpper(c)) {
          error = Format("%sの大陸に英字以外が含まれています", entry);
          return 1;
        }
        value.push_back(static_cast<char>(c));
        if (value.size() > limit) {
          error = Format("%sの大陸が8文字以上です", entry);
          return 1;
        }
        break;
      case AdditionKind::Position:
      case AdditionKind::TimeOffset:
        value.push_back(static_cast<char>(c));
        if (value.size() > limit) {
          error = Format(kind == AdditionKind::Position ? "%sの緯度経度が64文字以上です" : "%sの時刻Offsetが8文字以上です",
                         entry);
          return 1;
        }
        break;
    }
  }
  // An empty "()" arrives here as 0 and is refused, just as 41 is for a CQ zone. ReadEntry
  // therefore never stores a zone outside 1 to 40 (CQ) or 1 to 90 (ITU).
  if (kind == AdditionKind::CqZone || kind == AdditionKind::ItuZone) {
    const bool cq = kind == AdditionKind::CqZone;
    const int zone = ToInt(value);
    if (zone < 1 || zone > (cq ? 40 : 90)) {
      error = FormatNumber(cq ? "%sのCQ zoneが%dで異常です" : "%sのITU zoneが%dで異常です", entry, zone);
      return 1;
    }
  }
  return 0;
}

constexpr std::size_t kEntryLimit = 20;

// Collects one entry after its first character; 0 after ",", 3 after ";", 1 error, 2 end.
int ReadEntry(CtyDatStream& in, CtyDatEntry& entry, std::string& error) {
  std::string value;
  for (;;) {
    const int c = in.Get();
    if (c < 0) return 2;
    if (c == ',') return 0;
    if (c == ';') return 3;
    if (IsIgnored(c) || c == ' ') continue;
    AdditionKind kind;
    switch (c) {
      case '(': kind = AdditionKind::CqZone; break;
      case '[': kind = AdditionKind::ItuZone; break;
      case '{': kind = AdditionKind::Continent; break;
      case '<': kind = AdditionKind::Position; break;
      case '~': kind = AdditionKind::TimeOffset; break;
      default:
        entry.text.push_back(static_cast<char>(c));
        if (entry.text.size() > kEntryLimit) {
          error = Format(entry.exact ? "コールサイン「%s」が20文字以上です" : "prefix「%s」が20文字以上です", entry.text);
          return 1;
        }
        continue;
    }
    const int r = ReadAddition(in, kind, entry.text, value, error);
    if (r != 0) return r;
    // Continent, position and time offset are read past and checked, but only the zones are kept.
    // "K1(4)[8]" leaves the text "K1", cqZone 4 and ituZone 8.
    if (kind == AdditionKind::CqZone) entry.cqZone = ToInt(value);
    if (kind == AdditionKind::ItuZone) entry.ituZone = ToInt(value);
  }
}

}  // namespace

// Gives 1 as soon as the field outgrows limit, and 3 when a semicolon comes before the colon. With
// skipBlanks, blanks are dropped anywhere in the field, not only at its ends.
int ReadCtyField(CtyDatStream& in, std::string& buffer, std::size_t limit, bool skipBlanks) {
  buffer.clear();
  for (;;) {
    const int c = in.Get();
    if (c < 0) return 2;
    if (c == ':') return 0;
    if (c == ';') return 3;
    if (IsIgnored(c) || (skipBlanks && c == ' ')) continue;
    buffer.push_back(static_cast<char>(c));
    if (buffer.size() > limit) return 1;
  }
}

// With exactOnly a prefix is not parsed: its characters are passed over one at a time until "=" or
// ";", so a faulty addition on it raises no error.
int ReadCtyPrefixList(CtyDatStream& in, std::vector<CtyDatEntry>& out, std::string& error, bool exactOnly) {
  for (;;) {
    const int c = in.Get();
    if (c < 0) return 2;
    if (c == ';') return 0;
    CtyDatEntry entry;
    if (c == '=') {
      entry.exact = true;
    } else if (!exactOnly && ((c >= '1' && c <= '9') || IsUpper(c))) {
      entry.text.push_back(static_cast<char>(c));
    } else {
      continue;
    }
    const int r = ReadEntry(in, entry, error);
    if (r == 1 || r == 2) return r;
    // An entry without text, as from "=,", is dropped without a warning.
    if (!entry.text.empty()) out.push_back(std::move(entry));
    if (r == 3) return 0;
  }
}

CtyDatParse ParseCtyDat(std::string_view text, bool exactOnly) {
  struct FieldSpec {
    std::size_t limit;
    const char* message;
  };
  static constexpr FieldSpec kFields[8] = {
      {64, "国名が異常です"},   {8, "CQ zoneが異常です"}, {8, "ITU zoneが異常です"}, {8, "大陸が異常です"},
      {32, "緯度が異常です"},   {32, "経度が異常です"},   {8, "時刻差が異常です"},   {32, "Entity名が異常です"},
  };
  CtyDatParse parse;
  CtyDatStream in(text);
  std::string fields[8];
  for (;;) {
    for (int i = 0; i < 8; ++i) {
      // Blanks stay only in field 0, the name. Fields 4 to 6 are checked for length and not used
      // further.
      const int r = ReadCtyField(in, fields[i], kFields[i].limit, i != 0);
      if (r == 1) {
        parse.messages.push_back(J(kFields[i].message));
        return parse;
      }
      // The normal way out: after the last record, the next name field meets the end of the text.
      // A semicolon inside the header also ends the parse here, with no message.
      if (r != 0) return parse;
    }
    CtyDatRecord record;
    record.name = fields[0];
    record.cqZone = ToInt(fields[1]);
    record.ituZone = ToInt(fields[2]);
    record.continent = fields[3];
    record.primaryPrefix = fields[7];
    std::string error;
    const int r = ReadCtyPrefixList(in, record.entries, error, exactOnly);
    // The record is stored before r is looked at, so the entries read ahead of an error are
    // converted too.
    parse.records.push_back(std::move(record));
    if (r == 1) {
      parse.messages.push_back(error);
      parse.messages.push_back(J("Prefix読み込みが異常です"));
      return parse;
    }
    if (r == 2) return parse;
  }
}

// "JA" is tested before the continent, since a JA record with continent "AS" would otherwise get 1
// instead of 0.
int CtyDatEntityClass(const CtyDatRecord& record) {
  if (record.primaryPrefix == "JA") return 0;
  if (record.continent == "AS") return 1;
  return 3;
}

}  // namespace qbx

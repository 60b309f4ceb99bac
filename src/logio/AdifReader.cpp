/*
 * Walks ADIF text as a stream of tags and values, taking each value by its declared length.
 * NextAdifFieldView does all the parsing; the copying reader, the record collector and the damage
 * scan loop over it, carrying pos from one call to the next. The views it hands out point into the
 * caller's text, which must outlive them.
 */
#include "logio/AdifReader.h"

namespace qbx {

// Returns 1 with pos just past the value, or 0 with pos at the end of the text. In
// "<BAND:3>20m<EOR>" the value begins at 8 and pos becomes 11, where the next call finds EOR.
int NextAdifFieldView(std::string_view text, std::size_t& pos, std::string_view& name, std::string_view& value) {
  name = {};
  value = {};
  for (;;) {
    const std::size_t open = text.find('<', pos);
    if (open == std::string_view::npos) {
      pos = text.size();
      return 0;
    }
    std::size_t i = open + 1;
    while (i < text.size() && text[i] != ':' && text[i] != '>' && text[i] != '<') ++i;
    if (i >= text.size()) {
      pos = text.size();
      return 0;
    }
    if (text[i] == '<') {  // a stray "<" in free text: look again from the next one
      pos = i;
      continue;
    }
    name = text.substr(open + 1, i - open - 1);
    // A tag without a length, such as EOR, is a field with an empty value.
    if (text[i] == '>') {
      pos = i + 1;
      return 1;
    }
    // Length digits (a type letter after a second ':' is skipped) up to '>'.
    std::size_t length = 0;
    bool inType = false;
    ++i;
    while (i < text.size() && text[i] != '>') {
      // Digits stop counting once length reaches the text size, which keeps it from overflowing:
      // in a 100-byte text "99999" stops at 999, still too long for the check below.
      if (text[i] == ':') inType = true;
      else if (!inType && text[i] >= '0' && text[i] <= '9' && length < text.size()) length = length * 10 + (text[i] - '0');
      ++i;
    }
    if (i >= text.size()) {
      name = {};
      pos = text.size();
      return 0;
    }
    ++i;
    // A value longer than the remaining text ends the walk; nothing after it is read.
    if (length > text.size() - i) {
      name = {};
      pos = text.size();
      return 0;
    }
    value = text.substr(i, length);
    pos = i + length;
    return 1;
  }
}

void UpperAdifName(std::string_view name, std::string& out) {
  out.assign(name);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

int NextAdifField(std::string_view text, std::size_t& pos, std::string& name, std::string& value) {
  std::string_view n, v;
  const int found = NextAdifFieldView(text, pos, n, v);
  if (found != 1) {
    name.clear();
    value.clear();
    return found;
  }
  UpperAdifName(n, name);
  value.assign(v);
  return 1;
}

// A plain text search, not a parse: a tag inside a value counts too.
int HasAdifRecordEnd(std::string_view text) {
  if (text.size() < 5) return 0;
  for (std::string_view tag : {"<eoh>", "<EOH>", "<eor>", "<EOR>"})
    if (text.find(tag) != std::string_view::npos) return 1;
  return 0;
}

std::string_view CutAtLineEnd(std::string_view text) {
  const std::size_t end = text.find_first_of("\r\n");
  return end == std::string_view::npos ? text : text.substr(0, end);
}

// Fields before EOH are dropped as header, and fields after the last EOR are not returned.
std::vector<AdifRecordFields> AdifRecordsOf(std::string_view text) {
  std::vector<AdifRecordFields> records;
  AdifRecordFields fields;
  std::size_t pos = 0;
  std::string name;
  std::string value;
  while (NextAdifField(text, pos, name, value) == 1) {
    if (name == "EOH") {
      fields.clear();
    } else if (name == "EOR") {
      records.push_back(std::move(fields));
      // The moved-from vector has no guaranteed content, so it is emptied before the next record.
      fields.clear();
    } else {
      fields.push_back({name, value});
    }
  }
  return records;
}

namespace {

bool IsTag(std::string_view name, const char* upper) {
  if (name.size() != 3) return false;
  for (std::size_t i = 0; i < 3; ++i) {
    const char c = name[i] >= 'a' && name[i] <= 'z' ? static_cast<char>(name[i] - 'a' + 'A') : name[i];
    if (c != upper[i]) return false;
  }
  return true;
}

// A record end or header end inside a value: its length ran past its own record.
bool HoldsRecordEnd(std::string_view value) {
  for (std::size_t at = value.find('<'); at != std::string_view::npos; at = value.find('<', at + 1)) {
    const std::string_view rest = value.substr(at + 1);
    if (rest.size() >= 4 && rest[3] == '>' && (IsTag(rest.substr(0, 3), "EOR") || IsTag(rest.substr(0, 3), "EOH")))
      return true;
  }
  return false;
}

// More than 9 digits in the length of the field whose value begins at valueStart (its tag
// ends just before it).
bool AbsurdLength(std::string_view text, std::size_t valueStart) {
  if (valueStart == 0) return false;
  const std::size_t open = text.rfind('<', valueStart - 1);
  if (open == std::string_view::npos) return false;
  const std::string_view tag = text.substr(open, valueStart - open);
  const std::size_t colon = tag.find(':');
  if (colon == std::string_view::npos) return false;
  int digits = 0;
  for (std::size_t i = colon + 1; i < tag.size() && tag[i] != ':'; ++i)
    if (tag[i] >= '0' && tag[i] <= '9') ++digits;
  // Digits are counted, not their value: 0000000005 parses as 5 but still counts as absurd.
  return digits > 9;
}

}  // namespace

// Counts whole records and finds where reading breaks off. With two whole records and a third cut
// short, complete is 2, record is 3 and offset is the "<" of the third's first field.
AdifStreamEnd ScanAdifStream(std::string_view text) {
  AdifStreamEnd end;
  std::size_t pos = 0;
  std::size_t recordStart = std::string_view::npos;  // the first field of the record being read
  std::string_view name;
  std::string_view value;
  const auto stop = [&](std::size_t at) {
    end.stopped = true;
    end.record = end.complete + 1;
    end.offset = recordStart != std::string_view::npos ? recordStart : at;
    return end;
  };
  for (;;) {
    const std::size_t before = pos;
    if (NextAdifFieldView(text, pos, name, value) != 1) {
      // A field, or a "<" that begins one, left over after the last whole record.
      const std::size_t lt = text.find('<', before);
      // lt may be npos here, but then recordStart is set and stop uses that instead.
      if (recordStart != std::string_view::npos || lt != std::string_view::npos) return stop(lt);
      return end;
    }
    const std::size_t valueStart = pos - value.size();
    const std::size_t open = text.rfind('<', valueStart - 1);
    if (IsTag(name, "EOH")) {
      recordStart = std::string_view::npos;
      continue;
    }
    if (IsTag(name, "EOR")) {
      // An EOR with no field before it is not counted as a record.
      if (recordStart != std::string_view::npos) ++end.complete;
      recordStart = std::string_view::npos;
      continue;
    }
    // Set before the checks below, so a bad first field is reported at its own record.
    if (recordStart == std::string_view::npos) recordStart = open;
    // In "<BAND:8>20m<EOR>" the value swallows the EOR; the parser accepts it, so the scan has to
    // stop here.
    if (HoldsRecordEnd(value) || AbsurdLength(text, valueStart)) return stop(open);
  }
}

// The first field of that name wins. The match is exact, so the name must be upper case as
// AdifRecordsOf stores it; absent and empty fields both give an empty view.
std::string_view AdifValue(const AdifRecordFields& record, std::string_view name) {
  for (const AdifField& f : record)
    if (f.name == name) return f.value;
  return {};
}

}  // namespace qbx

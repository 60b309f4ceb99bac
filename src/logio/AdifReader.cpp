#include "logio/AdifReader.h"

namespace qbx {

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
    if (text[i] == '>') {
      pos = i + 1;
      return 1;
    }
    // Length digits (a type letter after a second ':' is skipped) up to '>'.
    std::size_t length = 0;
    bool inType = false;
    ++i;
    while (i < text.size() && text[i] != '>') {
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
      fields.clear();
    } else {
      fields.push_back({name, value});
    }
  }
  return records;
}

std::string_view AdifValue(const AdifRecordFields& record, std::string_view name) {
  for (const AdifField& f : record)
    if (f.name == name) return f.value;
  return {};
}

}  // namespace qbx

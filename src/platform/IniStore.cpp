#include "platform/IniStore.h"

#include <climits>
#include <optional>

#include "platform/AsciiChars.h"
#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Case-insensitive for ASCII letters only; the trail byte of a double-byte character is
// compared exactly (it may look like a letter).
bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (IsSjisLeadByte(static_cast<unsigned char>(a[i])) && i + 1 < a.size()) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      ++i;
      continue;
    }
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

// "[name]" -> name. A header without its closing bracket names the rest of the line.
std::optional<std::string_view> SectionOf(std::string_view line) {
  std::string_view s = Trim(line);
  if (s.empty() || s.front() != '[') return std::nullopt;
  s.remove_prefix(1);
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (IsSjisLeadByte(static_cast<unsigned char>(s[i]))) {
      ++i;
      continue;
    }
    if (s[i] == ']') return Trim(s.substr(0, i));
  }
  return Trim(s);
}

bool IsComment(std::string_view line) {
  std::string_view s = Trim(line);
  return !s.empty() && s.front() == ';';
}

// "key = value" -> key and value, both trimmed. Lines without '=' and comments hold no key.
bool KeyValueOf(std::string_view line, std::string_view& key, std::string_view& value) {
  if (IsComment(line)) return false;
  std::size_t eq = line.find('=');  // '=' is never the trail byte of a double-byte character
  if (eq == std::string_view::npos) return false;
  key = Trim(line.substr(0, eq));
  if (key.empty()) return false;
  value = Trim(line.substr(eq + 1));
  return true;
}

// Line breaks inside a value would split the line and break the file apart.
std::string OneLine(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

bool ValidName(std::string_view name) {
  return !Trim(name).empty() && name.find_first_of("\r\n") == std::string_view::npos;
}

// A name the reader would take for something else is refused rather than written: a section
// name holding "]" (or ending in half a double-byte character) would head another section,
// a key beginning "[" or ";" would read as a section header or a comment and cut its section.
bool ReadsBackAsSection(std::string_view section) {
  const std::string_view name = Trim(section);
  const std::string header = "[" + std::string(name) + "]";
  const auto read = SectionOf(header);
  return read && *read == name;
}

bool ReadsBackAsKey(std::string_view key) {
  const std::string line = std::string(Trim(key)) + "=";
  std::string_view k, v;
  return !SectionOf(line) && KeyValueOf(line, k, v) && k == Trim(key);
}

// The file's lines. A UTF-8 byte-order mark that an editor put before the first line is no
// part of it (the first section would be lost); the store writes none back.
std::vector<std::string> FileLines(std::string_view data) {
  constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
  if (data.substr(0, kUtf8Bom.size()) == kUtf8Bom) data.remove_prefix(kUtf8Bom.size());
  return SplitLines(data);
}

}  // namespace

int ParseProfileInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  return static_cast<int>(value);
}

IniStore::IniStore(std::string path) : path_(std::move(path)) { Load(); }

void IniStore::SetPath(std::string path) {
  std::lock_guard<std::mutex> guard(lock_);
  path_ = std::move(path);
  Load();
}

void IniStore::Reload() {
  std::lock_guard<std::mutex> guard(lock_);
  Load();
}

void IniStore::BeginBatch() {
  std::lock_guard<std::mutex> guard(lock_);
  ++batchDepth_;
}

bool IniStore::EndBatch() {
  std::lock_guard<std::mutex> guard(lock_);
  if (batchDepth_ == 0) return true;
  if (--batchDepth_ > 0) return true;
  batchLoaded_ = false;
  if (!batchDirty_) return true;
  batchDirty_ = false;
  return Save();
}

void IniStore::Load() {
  sectionsKnown_ = false;
  lines_.clear();
  if (path_.empty()) return;
  auto data = ReadWholeFile(path_);
  if (!data) return;
  for (auto& text : FileLines(*data)) lines_.push_back(Line{std::move(text)});
}

// Writes start from the file as it is now, so changes made by others since our last read
// survive. A file that exists but cannot be read is never replaced.
bool IniStore::ReloadForWrite() {
  if (path_.empty()) return false;
  if (batchDepth_ > 0 && batchLoaded_) return true;
  auto data = ReadWholeFile(path_);
  if (!data && FileExists(path_)) return false;
  sectionsKnown_ = false;
  lines_.clear();
  if (data)
    for (auto& text : FileLines(*data)) lines_.push_back(Line{std::move(text)});
  if (batchDepth_ > 0) batchLoaded_ = true;
  return true;
}

bool IniStore::Save() {
  if (path_.empty()) return false;
  if (batchDepth_ > 0) {
    batchDirty_ = true;
    return true;
  }
  std::string data;
  std::size_t size = 0;
  for (const auto& line : lines_) size += line.text.size() + 2;
  data.reserve(size);
  for (const auto& line : lines_) {
    data += line.text;
    data += "\r\n";
  }
  return WriteFileAtomic(path_, data);
}

int IniStore::FindSection(std::string_view section) const {
  // Reads far outnumber changes (some settings are read for every spot), so the header lines
  // are found once per change of the lines, not at every read.
  if (!sectionsKnown_) {
    sectionLines_.clear();
    for (std::size_t i = 0; i < lines_.size(); ++i)
      if (SectionOf(lines_[i].text)) sectionLines_.push_back(static_cast<int>(i));
    sectionsKnown_ = true;
  }
  section = Trim(section);
  for (const int i : sectionLines_) {
    if (EqualNoCase(*SectionOf(lines_[static_cast<std::size_t>(i)].text), section)) return i;
  }
  return -1;
}

int IniStore::FindKey(int sectionLine, std::string_view key) const {
  if (sectionLine < 0) return -1;
  key = Trim(key);
  for (std::size_t i = static_cast<std::size_t>(sectionLine) + 1; i < lines_.size(); ++i) {
    if (SectionOf(lines_[i].text)) break;
    std::string_view k, v;
    if (KeyValueOf(lines_[i].text, k, v) && EqualNoCase(k, key)) return static_cast<int>(i);
  }
  return -1;
}

std::string IniStore::GetString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
  std::lock_guard<std::mutex> guard(lock_);
  int line = FindKey(FindSection(section), key);
  if (line < 0) return std::string(defaultValue);
  std::string_view k, v;
  KeyValueOf(lines_[line].text, k, v);
  return std::string(v);
}

int IniStore::GetInt(std::string_view section, std::string_view key, int defaultValue) const {
  std::lock_guard<std::mutex> guard(lock_);
  int line = FindKey(FindSection(section), key);
  if (line < 0) return defaultValue;
  std::string_view k, v;
  KeyValueOf(lines_[line].text, k, v);
  // An empty value counts as missing, as with the profile integer reader.
  if (v.empty()) return defaultValue;
  return ParseProfileInt(v);
}

bool IniStore::GetBinary(std::string_view section, std::string_view key,
                         std::vector<std::uint8_t>& out) const {
  std::string text = GetString(section, key);
  if (text.empty() || text.size() % 2 != 0) return false;
  std::vector<std::uint8_t> bytes(text.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char lo = text[2 * i], hi = text[2 * i + 1];
    if (lo < 'A' || lo > 'P' || hi < 'A' || hi > 'P') return false;
    bytes[i] = static_cast<std::uint8_t>(((hi - 'A') << 4) | (lo - 'A'));
  }
  out = std::move(bytes);
  return true;
}

bool IniStore::HasKey(std::string_view section, std::string_view key) const {
  std::lock_guard<std::mutex> guard(lock_);
  return FindKey(FindSection(section), key) >= 0;
}

std::vector<std::string> IniStore::Keys(std::string_view section) const {
  std::lock_guard<std::mutex> guard(lock_);
  std::vector<std::string> keys;
  int sectionLine = FindSection(section);
  if (sectionLine < 0) return keys;
  for (std::size_t i = static_cast<std::size_t>(sectionLine) + 1; i < lines_.size(); ++i) {
    if (SectionOf(lines_[i].text)) break;
    std::string_view k, v;
    if (!KeyValueOf(lines_[i].text, k, v)) continue;
    bool seen = false;
    for (const auto& known : keys) seen = seen || EqualNoCase(known, k);
    if (!seen) keys.emplace_back(k);
  }
  return keys;
}

bool IniStore::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  if (!ValidName(section) || !ValidName(key) || key.find('=') != std::string_view::npos ||
      !ReadsBackAsSection(section) || !ReadsBackAsKey(key))
    return false;
  std::lock_guard<std::mutex> guard(lock_);
  if (!ReloadForWrite()) return false;
  const std::vector<Line> before = lines_;

  const std::string text = OneLine(value);
  int sectionLine = FindSection(section);
  if (sectionLine < 0) {
    lines_.push_back(Line{"[" + std::string(Trim(section)) + "]"});
    lines_.push_back(Line{std::string(Trim(key)) + "=" + text});
  } else if (int line = FindKey(sectionLine, key); line >= 0) {
    std::string_view k, v;
    KeyValueOf(lines_[line].text, k, v);
    lines_[line].text = std::string(k) + "=" + text;
  } else {
    // A new key goes after the last entry of its section, before blank lines and comments
    // that lead into the next section.
    std::size_t insertAt = static_cast<std::size_t>(sectionLine) + 1;
    for (std::size_t i = insertAt; i < lines_.size(); ++i) {
      if (SectionOf(lines_[i].text)) break;
      if (!Trim(lines_[i].text).empty() && !IsComment(lines_[i].text)) insertAt = i + 1;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt),
                  Line{std::string(Trim(key)) + "=" + text});
  }
  sectionsKnown_ = false;
  if (!Save()) {
    lines_ = before;
    return false;
  }
  return true;
}

bool IniStore::WriteInt(std::string_view section, std::string_view key, long long value) {
  return WriteString(section, key, std::to_string(value));
}

bool IniStore::WriteBinary(std::string_view section, std::string_view key,
                           const std::vector<std::uint8_t>& data) {
  std::string text;
  text.reserve(data.size() * 2);
  for (std::uint8_t b : data) {
    text += static_cast<char>('A' + (b & 0x0F));
    text += static_cast<char>('A' + (b >> 4));
  }
  return WriteString(section, key, text);
}

bool IniStore::DeleteKey(std::string_view section, std::string_view key) {
  std::lock_guard<std::mutex> guard(lock_);
  if (!ReloadForWrite()) return false;
  int line = FindKey(FindSection(section), key);
  if (line < 0) return true;
  const std::vector<Line> before = lines_;
  lines_.erase(lines_.begin() + line);
  sectionsKnown_ = false;
  if (!Save()) {
    lines_ = before;
    return false;
  }
  return true;
}

}  // namespace qbx

#include "dupe/DxccMdTable.h"

#include <algorithm>
#include <cstdint>

#include "dupe/EntityCallMatch.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

constexpr std::size_t kMaxLine = 1023;
constexpr std::size_t kKeyLen = 19, kPrefixLen = 15, kShortLen = 4;

bool IsSeparator(char c) { return c == ' ' || c == '\t'; }

// Reads the next blank- or tab-separated word from pos on; empty at the end of the line.
std::string_view NextWord(std::string_view line, std::size_t& pos) {
  while (pos < line.size() && IsSeparator(line[pos])) ++pos;
  const std::size_t start = pos;
  while (pos < line.size() && !IsSeparator(line[pos])) ++pos;
  return line.substr(start, pos - start);
}

int ReadInt(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > 1000000000) break;
  }
  return static_cast<int>(negative ? -value : value);
}

bool IsPlain(std::string_view key) { return key.find_first_of("*?.") == std::string_view::npos; }

std::string_view Cut(std::string_view text, std::size_t maxBytes) {
  return text.substr(0, SjisSafeCutLength(text, maxBytes));
}

// The seventh field to the end of the line (leading separators skipped, one trailing CR or LF
// removed).
std::string_view NameField(std::string_view line) {
  std::size_t pos = 0;
  for (int field = 0; field < 6; ++field) NextWord(line, pos);
  while (pos < line.size() && IsSeparator(line[pos])) ++pos;
  std::string_view name = line.substr(pos);
  if (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.remove_suffix(1);
  return name;
}

void TakeEarlier(long& best, long candidate) {
  if (candidate >= 0 && (best < 0 || candidate < best)) best = candidate;
}

}  // namespace

int ExtractDxccMdName(std::string_view line, std::string& nameOut) {
  nameOut.assign(NameField(line));
  return static_cast<int>(nameOut.size());
}

DxccMdEntry ParseDxccMdLine(std::string_view line) {
  DxccMdEntry e;
  if (!line.empty()) e.first = static_cast<unsigned char>(line[0]);
  if (line.size() > 1) e.second = static_cast<unsigned char>(line[1]);
  std::size_t pos = 0;
  e.key = Cut(NextWord(line, pos), kKeyLen);
  e.prefix = Cut(NextWord(line, pos), kPrefixLen);
  e.entityClass = ReadInt(NextWord(line, pos));
  e.continent = Cut(NextWord(line, pos), kShortLen);
  e.cqZone = Cut(NextWord(line, pos), kShortLen);
  e.ituZone = Cut(NextWord(line, pos), kShortLen);
  while (pos < line.size() && IsSeparator(line[pos])) ++pos;
  std::string_view name = line.substr(pos);
  if (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.remove_suffix(1);
  e.name = name;
  return e;
}

DxccMdTable DxccMdTable::FromText(std::string_view text) {
  return FromBytes(std::make_shared<const std::string>(text));
}

DxccMdTable DxccMdTable::FromBytes(std::shared_ptr<const std::string> bytes) {
  DxccMdTable table;
  table.bytes_ = bytes ? std::move(bytes) : std::make_shared<const std::string>();
  // Lines are kept by 32-bit offsets: a table file is about a megabyte, never gigabytes.
  const std::string_view text = std::string_view(*table.bytes_).substr(0, UINT32_MAX - kMaxLine);
  table.lines_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    const std::size_t start = pos;
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > kMaxLine) line = line.substr(0, SjisSafeCutLength(line, kMaxLine));
    const DxccMdEntry entry = ParseDxccMdLine(line);
    if (entry.key.empty()) continue;
    table.lines_.push_back(Pack(start, line, entry));
  }
  table.lines_.shrink_to_fit();
  table.BuildSeekTable();
  table.BuildIndex();
  return table;
}

DxccMdTable::Line DxccMdTable::Pack(std::size_t start, std::string_view line, const DxccMdEntry& e) {
  const auto at = [line](std::string_view field) { return static_cast<std::uint16_t>(field.data() - line.data()); };
  const auto length = [](std::string_view field) { return static_cast<std::uint8_t>(field.size()); };
  Line l;
  l.start = static_cast<std::uint32_t>(start);
  l.entityClass = static_cast<std::int32_t>(e.entityClass);
  l.keyAt = at(e.key);
  l.keyLength = length(e.key);
  l.prefixAt = at(e.prefix);
  l.prefixLength = length(e.prefix);
  l.continentAt = at(e.continent);
  l.continentLength = length(e.continent);
  l.cqZoneAt = at(e.cqZone);
  l.cqZoneLength = length(e.cqZone);
  l.ituZoneAt = at(e.ituZone);
  l.ituZoneLength = length(e.ituZone);
  l.nameAt = at(e.name);
  l.nameLength = static_cast<std::uint16_t>(e.name.size());
  l.first = e.first;
  l.second = e.second;
  return l;
}

DxccMdEntry DxccMdTable::Entry(std::size_t line) const {
  const Line& l = lines_[line];
  const std::string_view text = std::string_view(*bytes_).substr(l.start);
  DxccMdEntry e;
  e.key = text.substr(l.keyAt, l.keyLength);
  e.prefix = text.substr(l.prefixAt, l.prefixLength);
  e.entityClass = l.entityClass;
  e.continent = text.substr(l.continentAt, l.continentLength);
  e.cqZone = text.substr(l.cqZoneAt, l.cqZoneLength);
  e.ituZone = text.substr(l.ituZoneAt, l.ituZoneLength);
  e.name = text.substr(l.nameAt, l.nameLength);
  e.first = l.first;
  e.second = l.second;
  return e;
}

std::int32_t& DxccMdTable::SeekCellToSet(unsigned char first, unsigned char second) {
  std::uint16_t& row = seekRow_[first];
  if (row == 0) {
    seek_.resize(seek_.size() + 256, 0);
    row = static_cast<std::uint16_t>(seek_.size() / 256);
  }
  return seek_[(row - 1u) * 256u + second];
}

void DxccMdTable::BuildSeekTable() {
  int prevFirst = -1, prevSecond = -1;
  std::int32_t rowStart = 0;
  auto fillRow = [this](int row, std::int32_t start) {
    for (int second = ' '; second <= 'Z'; ++second) {
      std::int32_t& cell = SeekCellToSet(static_cast<unsigned char>(row), static_cast<unsigned char>(second));
      if (cell == 0) cell = start;
    }
  };
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& e = lines_[i];
    const auto line = static_cast<std::int32_t>(i);
    if (e.first != prevFirst || e.second != prevSecond) SeekCellToSet(e.first, e.second) = line;
    if (e.first != prevFirst) {
      if (prevFirst >= 0) fillRow(prevFirst, rowStart);
      rowStart = line;
    }
    prevFirst = e.first;
    prevSecond = e.second;
    if (e.first == '*') break;
  }
  // A file that lacks the closing "*" line still gets its last group filled.
  if (prevFirst >= 0 && prevFirst != '*') fillRow(prevFirst, rowStart);
  seek_.shrink_to_fit();
}

void DxccMdTable::BuildIndex() {
  exactLines_.reserve(lines_.size());
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const std::string_view key = Key(i);
    const auto at = static_cast<std::uint32_t>(key.data() - bytes_->data());
    const auto line = static_cast<std::int32_t>(i);
    if (IsPlain(key)) {
      exactLines_.push_back({at, line, static_cast<std::uint8_t>(key.size())});
    } else if (key.back() == '*' && IsPlain(key.substr(0, key.size() - 1))) {
      prefixLines_.push_back({at, line, static_cast<std::uint8_t>(key.size() - 1)});
      longestPrefixKey_ = std::max(longestPrefixKey_, key.size() - 1);
    } else {
      generalLines_.push_back(line);
    }
  }
  const auto byKeyThenLine = [this](const KeyLine& a, const KeyLine& b) {
    const std::string_view ka = KeyText(a), kb = KeyText(b);
    return ka != kb ? ka < kb : a.line < b.line;
  };
  std::sort(exactLines_.begin(), exactLines_.end(), byKeyThenLine);
  std::sort(prefixLines_.begin(), prefixLines_.end(), byKeyThenLine);
  exactLines_.shrink_to_fit();
  prefixLines_.shrink_to_fit();
  generalLines_.shrink_to_fit();
}

long DxccMdTable::FirstAtOrAfter(const std::vector<KeyLine>& lines, std::string_view key, std::size_t from) const {
  const auto line = static_cast<std::int32_t>(std::min<std::size_t>(from, INT32_MAX));
  const auto it = std::lower_bound(lines.begin(), lines.end(), key, [this, line](const KeyLine& a, std::string_view k) {
    const std::string_view ka = KeyText(a);
    return ka != k ? ka < k : a.line < line;
  });
  return it != lines.end() && KeyText(*it) == key ? it->line : -1;
}

std::size_t DxccMdTable::SeekStart(std::string_view call) const {
  if (call.empty()) return 0;
  const auto first = static_cast<unsigned char>(call[0]);
  const auto second = call.size() > 1 ? static_cast<unsigned char>(call[1]) : 0;
  return static_cast<std::size_t>(SeekCell(first, second));
}

long DxccMdTable::FindFirstMatch(std::string_view text, std::size_t from, bool exactOnly) const {
  long best = -1;
  const std::size_t blank = text.find(' ');
  const std::string_view word = blank == std::string_view::npos ? text : text.substr(0, blank);
  TakeEarlier(best, FirstAtOrAfter(exactLines_, word, from));
  if (!exactOnly) {
    const std::size_t longest = std::min(text.size(), longestPrefixKey_);
    for (std::size_t len = 0; len <= longest; ++len) TakeEarlier(best, FirstAtOrAfter(prefixLines_, text.substr(0, len), from));
  }
  for (auto it = std::lower_bound(generalLines_.begin(), generalLines_.end(),
                                  static_cast<std::int32_t>(from));
       it != generalLines_.end(); ++it) {
    if (best >= 0 && *it >= best) break;
    const std::string_view key = Key(static_cast<std::size_t>(*it));
    if (exactOnly && key.back() == '*') continue;
    if (MatchPrefixPattern(text, key) == 1) {
      best = *it;
      break;
    }
  }
  return best;
}

long DxccMdTable::FindFirstMatchByScan(std::string_view text, std::size_t from, bool exactOnly) const {
  for (std::size_t i = from; i < lines_.size(); ++i) {
    const std::string_view key = Key(i);
    if (exactOnly && (key.empty() || key.back() == '*')) continue;
    if (MatchPrefixPattern(text, key) == 1) return static_cast<long>(i);
  }
  return -1;
}

std::string DxccMdTable::VersionWord() const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const std::string_view w = Key(i);
    if (w.size() >= 4 && w.compare(0, 3, "VER") == 0 && w[3] >= '0' && w[3] <= '9') return std::string(w);
  }
  return {};
}

}  // namespace qbx

/*
 * Parses the text of DXCC.md into packed tables and answers which line is the first to fit a call.
 * FromText collects the lines in one pass, then BuildSeekTable and BuildIndex work from the
 * finished lines; after that the table is only read. SeekStart gives a line to start from, and
 * FindFirstMatch searches from such a line through three lists split by the form of the key,
 * keeping the earliest hit. Line numbers count the kept lines, not those of the file.
 */
#include "dupe/DxccMdTable.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <tuple>
#include <unordered_map>

#include "dupe/EntityCallMatch.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

// AddFields stores the prefix and zone lengths in 8 bits and the name length in 16, so these
// limits must stay below 256 and 65536.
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

// Takes an optional sign and the digits after it, up to the first other character: "-12x" gives
// -12, an empty word 0.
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
  // On a line with fewer than six words NextWord stays at the end, so the name comes out empty.
  for (int field = 0; field < 6; ++field) NextWord(line, pos);
  while (pos < line.size() && IsSeparator(line[pos])) ++pos;
  std::string_view name = line.substr(pos);
  if (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.remove_suffix(1);
  return name;
}

// A negative number means no line, so the first real candidate replaces -1 and later ones only
// when smaller.
void TakeEarlier(long& best, long candidate) {
  if (candidate >= 0 && (best < 0 || candidate < best)) best = candidate;
}

}  // namespace

// The fields a line shares with its entity, as read (viewing the text being parsed).
struct DxccMdTable::FieldsView {
  std::string_view prefix, continent, cqZone, ituZone, name;
  int entityClass = 0;
  bool operator==(const FieldsView&) const = default;
};

struct DxccMdTable::FieldsViewHash {
  std::size_t operator()(const FieldsView& f) const {
    std::size_t h = std::hash<int>()(f.entityClass);
    for (const std::string_view part : {f.prefix, f.continent, f.cqZone, f.ituZone, f.name})
      h = h * 31 + std::hash<std::string_view>()(part);
    return h;
  }
};

int ExtractDxccMdName(std::string_view line, std::string& nameOut) {
  nameOut.assign(NameField(line));
  return static_cast<int>(nameOut.size());
}

// The first two bytes come from the raw line, before blanks are skipped: for " JA1" first is a
// blank while the key starts with J. Each word is read whole and cut afterwards, so a key of 25
// bytes loses its tail without shifting the fields behind it.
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
  DxccMdTable table;
  // Keys and lines are kept by 32-bit offsets and numbers: a table file is about a megabyte,
  // never gigabytes.
  text = text.substr(0, UINT32_MAX - kMaxLine);
  table.lines_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  // Field sets seen so far, by their texts in `text`; most lines have the previous line's.
  std::unordered_map<FieldsView, std::uint32_t, FieldsViewHash> known;
  FieldsView previous;
  std::uint32_t previousIndex = UINT32_MAX;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    // Removed before the length check, so that the CR takes none of the 1023 bytes.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > kMaxLine) line = line.substr(0, SjisSafeCutLength(line, kMaxLine));
    const DxccMdEntry entry = ParseDxccMdLine(line);
    // Every kept line thus has a key of at least one byte; HeadOf and BuildIndex read its first or
    // last byte without checking.
    if (entry.key.empty()) continue;
    const FieldsView fields{entry.prefix, entry.continent, entry.cqZone, entry.ituZone, entry.name, entry.entityClass};
    if (previousIndex == UINT32_MAX || !(fields == previous)) {
      // A set seen before returns its old number. A new one gets the size of fields_ before
      // AddFields appends to it, which is the place it will have.
      const auto [it, added] = known.try_emplace(fields, static_cast<std::uint32_t>(table.fields_.size()));
      if (added) table.AddFields(fields);
      previous = fields;
      previousIndex = it->second;
    }
    const auto number = static_cast<std::uint32_t>(table.lines_.size());
    // keys_.size() is where this key will start, so the line is added before the key's bytes.
    table.lines_.push_back({static_cast<std::uint32_t>(table.keys_.size()), previousIndex});
    table.keys_.insert(table.keys_.end(), entry.key.begin(), entry.key.end());
    // A one-byte key gives 0 here, but its line goes on with a separator: "B JA" has a blank as
    // second byte and so gets a Head. Numbers only grow, which leaves heads_ sorted for the search
    // in HeadOf.
    const unsigned char keySecond = entry.key.size() > 1 ? static_cast<unsigned char>(entry.key[1]) : 0;
    if (entry.first != static_cast<unsigned char>(entry.key[0]) || entry.second != keySecond)
      table.heads_.push_back({number, entry.first, entry.second});
  }
  table.keys_.shrink_to_fit();
  table.fieldTexts_.shrink_to_fit();
  table.fields_.shrink_to_fit();
  table.lines_.shrink_to_fit();
  table.heads_.shrink_to_fit();
  // Both read keys_, lines_ and heads_, so they come after the last line is in.
  table.BuildSeekTable();
  table.BuildIndex();
  return table;
}

DxccMdTable DxccMdTable::FromBytes(std::shared_ptr<const std::string> bytes) {
  return bytes ? FromText(*bytes) : DxccMdTable();
}

// Only the start and the lengths are stored, so Entry must take the texts in the same order as
// they are appended here.
void DxccMdTable::AddFields(const FieldsView& f) {
  Fields added;
  added.at = static_cast<std::uint32_t>(fieldTexts_.size());
  added.entityClass = static_cast<std::int32_t>(f.entityClass);
  added.prefixLength = static_cast<std::uint8_t>(f.prefix.size());
  added.continentLength = static_cast<std::uint8_t>(f.continent.size());
  added.cqZoneLength = static_cast<std::uint8_t>(f.cqZone.size());
  added.ituZoneLength = static_cast<std::uint8_t>(f.ituZone.size());
  added.nameLength = static_cast<std::uint16_t>(f.name.size());
  for (const std::string_view part : {f.prefix, f.continent, f.cqZone, f.ituZone, f.name})
    fieldTexts_.insert(fieldTexts_.end(), part.begin(), part.end());
  fields_.push_back(added);
}

// A line not listed in heads_ begins with its key, so the key's own bytes serve.
std::pair<unsigned char, unsigned char> DxccMdTable::HeadOf(std::size_t line) const {
  const auto it = std::lower_bound(heads_.begin(), heads_.end(), line,
                                   [](const Head& h, std::size_t l) { return h.line < l; });
  if (it != heads_.end() && it->line == line) return {it->first, it->second};
  const std::string_view key = Key(line);
  return {static_cast<unsigned char>(key[0]), key.size() > 1 ? static_cast<unsigned char>(key[1]) : 0};
}

DxccMdEntry DxccMdTable::Entry(std::size_t line) const {
  const Fields& f = fields_[lines_[line].fields];
  const char* at = fieldTexts_.data() + f.at;
  const auto next = [&at](std::size_t length) {
    const std::string_view text(at, length);
    at += length;
    return text;
  };
  DxccMdEntry e;
  e.key = Key(line);
  e.prefix = next(f.prefixLength);
  e.entityClass = f.entityClass;
  e.continent = next(f.continentLength);
  e.cqZone = next(f.cqZoneLength);
  e.ituZone = next(f.ituZoneLength);
  e.name = next(f.nameLength);
  std::tie(e.first, e.second) = HeadOf(line);
  return e;
}

// Adding a row may move seek_, so the reference holds only until the next call. Row numbers start
// at 1: the first new byte makes seek_ 256 long and gets row 1, whose cells begin at (1 - 1) * 256
// = 0.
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
    // Cells outside this range keep 0, the top of the table, unless a line set them.
    for (int second = ' '; second <= 'Z'; ++second) {
      std::int32_t& cell = SeekCellToSet(static_cast<unsigned char>(row), static_cast<unsigned char>(second));
      if (cell == 0) cell = start;
    }
  };
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const auto [first, second] = HeadOf(i);
    const auto line = static_cast<std::int32_t>(i);
    if (first != prevFirst || second != prevSecond) SeekCellToSet(first, second) = line;
    if (first != prevFirst) {
      // Fills the finished run with its own start, so it must come before rowStart moves on.
      if (prevFirst >= 0) fillRow(prevFirst, rowStart);
      rowStart = line;
    }
    prevFirst = first;
    prevSecond = second;
    // The run before this line has been filled by now; lines further down get no cells.
    if (first == '*') break;
  }
  // A file that lacks the closing "*" line still gets its last group filled.
  if (prevFirst >= 0 && prevFirst != '*') fillRow(prevFirst, rowStart);
  seek_.shrink_to_fit();
}

// Puts each line into one of three lists by its key: JA1 is exact, JA* and a lone * are prefixes
// (the latter of length 0), J?1* and JA.1 are general. General lines need no sort, being added in
// file order.
void DxccMdTable::BuildIndex() {
  exactLines_.reserve(lines_.size());
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const std::string_view key = Key(i);
    const auto line = static_cast<std::int32_t>(i);
    if (IsPlain(key)) {
      exactLines_.push_back(line);
    } else if (key.back() == '*' && IsPlain(key.substr(0, key.size() - 1))) {
      prefixLines_.push_back(line);
      longestPrefixKey_ = std::max(longestPrefixKey_, key.size() - 1);
    } else {
      generalLines_.push_back(line);
    }
  }
  // Compares with the same trim that FirstAtOrAfter later uses, as its binary search needs that
  // order; equal texts go by line, the earliest first.
  const auto byKeyThenLine = [this](std::size_t trim) {
    return [this, trim](std::int32_t a, std::int32_t b) {
      const std::string_view ka = Key(static_cast<std::size_t>(a)), kb = Key(static_cast<std::size_t>(b));
      const std::string_view ta = ka.substr(0, ka.size() - trim), tb = kb.substr(0, kb.size() - trim);
      return ta != tb ? ta < tb : a < b;
    };
  };
  std::sort(exactLines_.begin(), exactLines_.end(), byKeyThenLine(0));
  std::sort(prefixLines_.begin(), prefixLines_.end(), byKeyThenLine(1));
  exactLines_.shrink_to_fit();
  prefixLines_.shrink_to_fit();
  generalLines_.shrink_to_fit();
}

long DxccMdTable::FirstAtOrAfter(const std::vector<std::int32_t>& lines, std::size_t trim, std::string_view key,
                                 std::size_t from) const {
  const auto text = [this, trim](std::int32_t line) {
    const std::string_view k = Key(static_cast<std::size_t>(line));
    return k.substr(0, k.size() - trim);
  };
  const auto start = static_cast<std::int32_t>(std::min<std::size_t>(from, INT32_MAX));
  const auto it = std::lower_bound(lines.begin(), lines.end(), key, [&](std::int32_t line, std::string_view k) {
    const std::string_view t = text(line);
    return t != k ? t < k : line < start;
  });
  return it != lines.end() && text(*it) == key ? *it : -1;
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
  // A key is a single word without blanks, so only the text before the first blank can equal an
  // exact key.
  const std::string_view word = blank == std::string_view::npos ? text : text.substr(0, blank);
  TakeEarlier(best, FirstAtOrAfter(exactLines_, 0, word, from));
  if (!exactOnly) {
    // With a longest prefix of 3, JA1ABC is looked up as the empty text, J, JA and JA1; no longer
    // piece can be in the list.
    const std::size_t longest = std::min(text.size(), longestPrefixKey_);
    for (std::size_t len = 0; len <= longest; ++len)
      TakeEarlier(best, FirstAtOrAfter(prefixLines_, 1, text.substr(0, len), from));
  }
  for (auto it = std::lower_bound(generalLines_.begin(), generalLines_.end(),
                                  static_cast<std::int32_t>(from));
       it != generalLines_.end(); ++it) {
    // The list is in file order, so nothing from here on can beat the line already found.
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
    // The length is tested before the fourth character is read. VER2 counts, VERSION does not.
    if (w.size() >= 4 && w.compare(0, 3, "VER") == 0 && w[3] >= '0' && w[3] <= '9') return std::string(w);
  }
  return {};
}

}  // namespace qbx

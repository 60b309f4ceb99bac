// DXCC.md held in memory: one entry per line in file order, the seek table over the first two
// characters of the lines, and the fast search that gives the same first match as reading the
// lines in order. Immutable once built; shared read-only by every lookup.
//
// The table keeps the file's bytes and, per line, only where its fields lie in them (offsets
// and lengths, about a third of a line's views), since the shipped file has some 30,000 lines
// held for the whole session; Entry() gives a line's fields as views.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qbx {

// One line of DXCC.md: key, entity prefix, class, continent, CQ zone, ITU zone, name. The
// texts are views into the line it was read from (in a table: the table's copy of the file).
struct DxccMdEntry {
  std::string_view key;        // first 19 bytes of the first word
  std::string_view prefix;     // first 15 bytes
  int entityClass = 0;
  std::string_view continent;  // first 4 bytes
  std::string_view cqZone;     // first 4 bytes
  std::string_view ituZone;    // first 4 bytes
  std::string_view name;       // seventh field to the end of the line
  unsigned char first = 0, second = 0;  // the line's first two bytes (0 when missing)
};

// The seventh field of a line to the end of the line (leading separators skipped, one
// trailing CR or LF removed); an empty text when the line has fewer fields. Returns its length.
int ExtractDxccMdName(std::string_view line, std::string& nameOut);
// Reads one line into its fields as DXCC.md defines them; the fields view the line.
DxccMdEntry ParseDxccMdLine(std::string_view line);

class DxccMdTable {
 public:
  // Lines are taken with CRLF or LF, cut at 1023 bytes; blank lines carry nothing and are
  // left out.
  static DxccMdTable FromText(std::string_view text);
  // The same on bytes the table keeps (shared, not copied).
  static DxccMdTable FromBytes(std::shared_ptr<const std::string> bytes);

  // The fields of a line (0 to Size() - 1), viewing the table's bytes.
  DxccMdEntry Entry(std::size_t line) const;
  std::size_t Size() const { return lines_.size(); }

  // Where the scan for a call starts: the first line of the call's two-character group, else
  // the first line of its first-character group, else 0 (the top).
  std::size_t SeekStart(std::string_view call) const;
  std::int32_t SeekCell(unsigned char first, unsigned char second) const {
    const std::uint16_t row = seekRow_[first];
    return row == 0 ? 0 : seek_[(row - 1u) * 256u + second];
  }

  // The first line at or after `from` whose key fits the text (MatchPrefixPattern); with
  // exactOnly, lines whose key is empty or ends in "*" are passed over. -1 when none.
  long FindFirstMatch(std::string_view text, std::size_t from, bool exactOnly) const;
  // The same by reading every line in order (the reference the fast search must equal).
  long FindFirstMatchByScan(std::string_view text, std::size_t from, bool exactOnly) const;

  // "VER" followed by a digit as the first word of a line: that word; empty when none.
  std::string VersionWord() const;

 private:
  void BuildSeekTable();
  void BuildIndex();

  // Where a line's fields lie: `at` offsets from the line's start, lengths in bytes (a line is
  // at most 1023 bytes, a key 19, a prefix 15, a zone or continent 4).
  struct Line {
    std::uint32_t start = 0;  // the line's offset in the bytes
    std::int32_t entityClass = 0;
    std::uint16_t keyAt = 0, prefixAt = 0, continentAt = 0, cqZoneAt = 0, ituZoneAt = 0, nameAt = 0, nameLength = 0;
    std::uint8_t keyLength = 0, prefixLength = 0, continentLength = 0, cqZoneLength = 0, ituZoneLength = 0;
    unsigned char first = 0, second = 0;
  };
  static Line Pack(std::size_t start, std::string_view line, const DxccMdEntry& e);
  std::string_view Key(std::size_t line) const {
    const Line& l = lines_[line];
    return std::string_view(*bytes_).substr(l.start + l.keyAt, l.keyLength);
  }

  // A key's text (offset and length in the bytes) and its line; the lists are sorted by text,
  // then line.
  struct KeyLine {
    std::uint32_t at = 0;
    std::int32_t line = 0;
    std::uint8_t length = 0;
  };
  std::string_view KeyText(const KeyLine& k) const { return std::string_view(*bytes_).substr(k.at, k.length); }
  // The first line at or after `from` with this key text in a sorted list, or -1.
  long FirstAtOrAfter(const std::vector<KeyLine>& lines, std::string_view key, std::size_t from) const;

  std::shared_ptr<const std::string> bytes_;  // the file's bytes the lines refer to
  std::vector<Line> lines_;
  // The seek table by first and second byte, 0 where nothing was recorded. Only the first
  // bytes lines begin with (some 40) have a row of 256 cells: seekRow_ holds a first byte's
  // row number + 1 in seek_, 0 for none.
  std::int32_t& SeekCellToSet(unsigned char first, unsigned char second);
  std::array<std::uint16_t, 256> seekRow_{};
  std::vector<std::int32_t> seek_;
  // Keys made only of plain characters: exact keys by their text, keys with a single final
  // "*" by the text before it. Any other key is in `generalLines_`, in file order.
  std::vector<KeyLine> exactLines_;
  std::vector<KeyLine> prefixLines_;
  std::vector<std::int32_t> generalLines_;
  std::size_t longestPrefixKey_ = 0;
};

}  // namespace qbx

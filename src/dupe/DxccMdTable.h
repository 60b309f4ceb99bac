// DXCC.md held in memory: one entry per line in file order, the seek table over the first two
// characters of the lines, and the fast search that gives the same first match as reading the
// lines in order. Immutable once built; shared read-only by every lookup.
//
// The shipped file has some 27,000 lines held for the whole session, and most of them repeat
// the prefix, class, continent, zones and name of their entity; only the key is a line's own.
// So the table keeps the keys packed one after another, each distinct set of the other fields
// once, and per line only where its key starts and which field set it has. The file's bytes are
// not kept; Entry() gives views into the table's own texts.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qbx {

// One line of DXCC.md: key, entity prefix, class, continent, CQ zone, ITU zone, name. The
// texts are views into the line it was read from (in a table: the table's own texts).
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
  // The same on shared bytes; the table keeps none of them once built.
  static DxccMdTable FromBytes(std::shared_ptr<const std::string> bytes);

  // The fields of a line (0 to Size() - 1), viewing the table's texts: valid as long as the
  // table (a moved table keeps them too).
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

  // A line: where its key starts in keys_ (it ends where the next line's starts) and which
  // field set it has.
  struct Line {
    std::uint32_t keyAt = 0;
    std::uint32_t fields = 0;
  };
  // The fields a line shares with the other lines of its entity: their texts lie one after
  // another in fieldTexts_ from `at` (prefix, continent, CQ zone, ITU zone, name), lengths in
  // bytes (a line is at most 1023 bytes, a prefix 15, a zone or continent 4).
  struct Fields {
    std::uint32_t at = 0;
    std::int32_t entityClass = 0;
    std::uint16_t nameLength = 0;
    std::uint8_t prefixLength = 0, continentLength = 0, cqZoneLength = 0, ituZoneLength = 0;
  };
  // A line whose first two bytes are not its key's first two (a key of one byte, or a line
  // that starts with blanks): what they are. Kept apart, sorted by line, as they are rare.
  struct Head {
    std::uint32_t line = 0;
    unsigned char first = 0, second = 0;
  };
  struct FieldsView;
  struct FieldsViewHash;
  // Keeps a new field set: its texts at the end of fieldTexts_, its entry at the end of fields_.
  void AddFields(const FieldsView& fields);
  // The line's first two bytes (0 when missing).
  std::pair<unsigned char, unsigned char> HeadOf(std::size_t line) const;
  std::string_view Key(std::size_t line) const {
    const std::uint32_t at = lines_[line].keyAt;
    const std::uint32_t end =
        line + 1 < lines_.size() ? lines_[line + 1].keyAt : static_cast<std::uint32_t>(keys_.size());
    return std::string_view(keys_.data() + at, end - at);
  }

  // The first line at or after `from` in a list sorted by key then line whose key, less its
  // last `trim` bytes, is `key`; -1 when none.
  long FirstAtOrAfter(const std::vector<std::int32_t>& lines, std::size_t trim, std::string_view key,
                      std::size_t from) const;

  // The texts are vectors, not strings: a moved vector keeps its buffer, so views stay valid.
  std::vector<char> keys_;
  std::vector<char> fieldTexts_;
  std::vector<Fields> fields_;
  std::vector<Line> lines_;
  std::vector<Head> heads_;
  // The seek table by first and second byte, 0 where nothing was recorded. Only the first
  // bytes lines begin with (some 40) have a row of 256 cells: seekRow_ holds a first byte's
  // row number + 1 in seek_, 0 for none.
  std::int32_t& SeekCellToSet(unsigned char first, unsigned char second);
  std::array<std::uint16_t, 256> seekRow_{};
  std::vector<std::int32_t> seek_;
  // Lines whose keys are made only of plain characters, sorted by key then line, and lines
  // whose keys are plain but for a single final "*", sorted by the key before it then line.
  // Any other key's line is in `generalLines_`, in file order.
  std::vector<std::int32_t> exactLines_;
  std::vector<std::int32_t> prefixLines_;
  std::vector<std::int32_t> generalLines_;
  std::size_t longestPrefixKey_ = 0;
};

}  // namespace qbx

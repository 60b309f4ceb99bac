// Reader of cty.dat, the country file of the contest community: records of nine fields
// separated by ":", the ninth (the prefix list) ended by ";". Line feeds, carriage returns
// and tabs are ignored everywhere, blanks everywhere but in the entity name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qbx {

// Byte-by-byte reading position in the file's text.
class CtyDatStream {
 public:
  explicit CtyDatStream(std::string_view text) : text_(text) {}
  // The next byte (0-255), or -1 at the end.
  int Get() { return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_++]) : -1; }
  std::size_t Position() const { return pos_; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Reads one field into buffer: 0 at ":", 3 at ";", 2 at the end of the file, 1 as soon as
// more than limit characters were read. With skipBlanks, blanks are left out.
int ReadCtyField(CtyDatStream& in, std::string& buffer, std::size_t limit, bool skipBlanks);

// One entry of a prefix list: a prefix ("JA") or an exact call ("=JA1ABC", held without the
// "="), with its own zones when the entry gives them (0: none).
struct CtyDatEntry {
  std::string text;
  bool exact = false;
  int cqZone = 0;
  int ituZone = 0;
};

// Reads one prefix list, appending each finished entry: 0 at the ";" that ends the record,
// 1 on an error (its message, CP932, in `error`), 2 at the end of the file (an unfinished
// entry is dropped). With exactOnly, prefix entries are skipped character by character.
int ReadCtyPrefixList(CtyDatStream& in, std::vector<CtyDatEntry>& out, std::string& error,
                      bool exactOnly);

struct CtyDatRecord {
  std::string name;           // entity name, blanks kept
  int cqZone = 0;             // the record's zones
  int ituZone = 0;
  std::string continent;
  std::string primaryPrefix;  // "*" first for an entity that counts only for WAE
  std::vector<CtyDatEntry> entries;
};

struct CtyDatParse {
  std::vector<CtyDatRecord> records;   // every record read, the last possibly cut short
  std::vector<std::string> messages;   // warnings in the order they are shown (CP932)
};

// Reads records until the end of the file or the first error; what was read before an
// error is kept (a record cut by an error keeps the entries before the bad one).
CtyDatParse ParseCtyDat(std::string_view text, bool exactOnly = false);

// EntityClass of the lines a record produces: 0 for the primary prefix "JA", else 1 for
// the continent "AS", else 3.
int CtyDatEntityClass(const CtyDatRecord& record);

}  // namespace qbx

// Reference data from the operator's Hamlog contacts, read from korvemat's dump: the grid
// locators of every worked station (for the grid-locator store) and the partial-check list
// (call, code, name, locator) of every worked station, written as a .pck file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dupe/GridLocatorStore.h"

namespace qbx {

// At most this many locator pairs or partial-check entries are taken from one dump.
inline constexpr std::size_t kHamlogReferenceMax = 499999;

// The record lines of a dump: the count line is skipped, and at most the count it gives are
// read (never past the end of the file).
std::vector<std::string_view> HamlogDumpRecordLines(std::string_view dump);
// The number of those lines.
std::size_t HamlogDumpRecordCount(std::string_view dump);

// The call (first field) and locator (fifth field) of every record, both upper-cased, kept
// when the call is not empty and the locator a valid 4- or 6-character one; a call read
// again gets the newer locator in its first place (so with the dump's newest record first,
// the oldest record with a valid locator wins). Calls are cut to 19 bytes.
GridLocatorRows CollectHamlogLocators(std::string_view dump);

// The result box of the locator extraction.
std::string HamlogLocatorReport(int added, int replaced);

// The [HamlogPck] options of the partial-check file.
struct HamlogPckRules {
  int ja = 0;         // 0 Japanese stations only, 1 every station
  int fixLatest = 0;  // fixed stations: 0 the latest code only, 1 one entry per code
  int mobLatest = 1;  // portable stations, the same
  int name = 1;       // the name goes into the entry
  int gl = 1;         // the locator goes into the entry
};

// The records of the dump as the partial check reads them (call 31, code 31, name and locator
// 63 bytes at most, never cut inside a double-byte character), their bytes kept in one block.
class HamlogPckRecords {
 public:
  struct Record {
    std::string_view call;
    std::string_view code;
    std::string_view name;
    std::string_view locator;
  };
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  Record operator[](std::size_t i) const {
    const Entry& e = entries_[i];
    const char* at = bytes_.data() + e.at;
    return {{at, e.call}, {at + e.call, e.code}, {at + e.call + e.code, e.name},
            {at + e.call + e.code + e.name, e.locator}};
  }
  // Adds a record, its fields cut to their slots; false (nothing added) once the block is full.
  bool Add(std::string_view call, std::string_view code, std::string_view name, std::string_view locator);
  void Reserve(std::size_t records, std::size_t bytes);

 private:
  struct Entry {
    std::uint32_t at = 0;
    std::uint8_t call = 0, code = 0, name = 0, locator = 0;
  };
  std::string bytes_;
  std::vector<Entry> entries_;
};
HamlogPckRecords ReadHamlogPckRecords(std::string_view dump);

// IsNewCodeForCall: 1 when no entry of the call holds the code, else 0. order lists the slot
// numbers of the entries in call order, count entries, p the position where the call was
// found. Below 200 entries every entry is looked at; from 200 on only the entries from p to
// p+9 and from p-1 down to p-9 (within 0..count-1), each direction stopping at the first
// entry of another call.
int IsNewCodeForCall(std::string_view call, std::string_view code, std::span<const std::string> calls,
                     std::span<const std::string> codes, std::span<const std::uint32_t> order, std::size_t count,
                     std::size_t p);

// The partial-check file's text ("\n" line ends), lines in byte order of the calls: a call
// found again is looked at from its first entry; a Japanese station (isJapanese) with a code
// no entry of the call holds yet either completes that entry (rule 0) or becomes a further
// entry placed before it (rule 1), the rule by portable (a "/" not ending in "/QRP") or fixed.
std::string BuildHamlogPckText(const HamlogPckRecords& records, const HamlogPckRules& rules,
                               const std::function<bool(std::string_view call)>& isJapanese);

}  // namespace qbx

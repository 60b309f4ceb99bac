// The partial-check database: known stations (call, the exchange they sent before, a remark),
// sorted by call, loaded from .pck/.scp text files and .dta call tables, and the list-wide
// edits of the partial-check window's popup. The entries are held in an immutable vector that
// every change replaces, so a search can keep reading the list it started with.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qbx {

inline constexpr std::size_t kPartialCapacity = 500000;
inline constexpr std::size_t kPartialCallMax = 19;
inline constexpr std::size_t kPartialExchangeMax = 29;
inline constexpr std::size_t kPartialRemarkMax = 49;
// Longest line a text file is read in (the rest of a longer line is dropped).
inline constexpr std::size_t kPartialLineMax = 1023;

struct PartialEntry {
  std::string call, exchange, remark;
  bool operator==(const PartialEntry&) const = default;
};
using PartialEntries = std::vector<PartialEntry>;

// One line of a text partial-check file: leading blanks and tabs skipped, the call (19), the
// exchange (29; one beginning with '*' is empty), the rest of the line as the remark (tabs
// become blanks, 49). False for a line of fewer than 3 bytes or without a call.
bool ParsePartialLine(std::string_view line, PartialEntry& entry);
// The line as the program writes it: "call exchange remark" ('*' for an empty exchange before
// a remark), "call exchange" or the call alone; no line end.
std::string FormatPartialLine(const PartialEntry& entry);
// Every entry as a line, CRLF after each.
std::string FormatPartialFile(const PartialEntries& entries);

// Binary search of a call among the sorted entries 0..last (byte order, unsigned). 1 with the
// index of the first entry of that call, or 0 with the index where it would be inserted. A
// negative last (empty list) gives 0 and 0.
int FindCallInSortedList(std::string_view call, const PartialEntries& list, int last, int& index);

// 1 when the call is longer than 3 characters and either its second-last character is '/' or
// it holds a '/' and does not end in "QRP"; else 0.
int IsPortableCall(std::string_view call);

enum class PartialFileKind { Text, Binary, Unknown };
// By the extension, in any case: PCK and SCP text, DTA binary.
PartialFileKind PartialFileKindOf(std::string_view path);

class PartialCheckList {
 public:
  PartialCheckList();

  // The entries as they are now; the vector never changes after it was handed out.
  std::shared_ptr<const PartialEntries> Snapshot() const { return entries_; }
  const PartialEntries& entries() const { return *entries_; }
  std::size_t size() const { return entries_->size(); }

  // Loads a file's contents by its kind; newList starts from an empty list. An unknown kind
  // loads nothing (a new list is left empty).
  void Load(PartialFileKind kind, std::string_view contents, bool newList, bool sameDatDel);
  // Text lines. With sameDatDel a line whose call and exchange are already listed is skipped
  // and a new exchange of a listed call goes after that call's entries; without it every line
  // is kept and a later line of a call goes before the earlier ones. Stops at the capacity.
  void LoadText(std::string_view text, bool newList, bool sameDatDel);
  // A .dta call table: a 32-bit little-endian offset, then NUL-terminated calls. A call
  // already listed is not added; a run of 20 or more bytes without a NUL ends the reading.
  void LoadDta(std::string_view bytes, bool newList);
  void Clear();
  void Replace(PartialEntries entries);

  // Popup edits over the whole list.
  void DeleteDupes();      // one entry per call, without exchange and remark
  void MergeDupes();       // one entry per call, the last non-empty exchange and remark win
  void DeletePortables();  // portable forms of a call already kept are dropped
  void KeepJapanese(bool japanese);  // only Japanese calls, or only the others

  std::string fileName;  // path of the file last loaded or chosen (UTF-8)

 private:
  std::shared_ptr<const PartialEntries> entries_;
};

}  // namespace qbx

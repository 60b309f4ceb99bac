// The log's records as the version-8 file holds them (between the QSO count and the header),
// kept from one temporary copy to the next so that a new QSO costs the serialising of its own
// record only. A QSO appended at the end adds its record; any other change of the list (an
// edit, a removal, a sort, a replaced or reloaded log: each marks the document modified) has
// the next use serialise the whole list again, and so does a list whose length is not the one
// the appends account for.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/QsoList.h"

namespace qbx {

class LogRecordBytes {
 public:
  // The record of a QSO just appended at the end of the list.
  void Appended(const CQsoData& qso);
  // The list changed in another way.
  void Invalidate() { valid_ = false; }
  // The list was just read from a version-8 file: records are the file's bytes between the
  // QSO count and the header, for count QSOs. Taken as they are when each record has the
  // writer's layout (the 64-bit time), with the bytes the reader clears cleared; otherwise the
  // next use serialises the list.
  void Adopt(std::string_view records, std::size_t count);

  // The records of the whole list (first record with the class announcement, the others with
  // the class tag), brought up to date.
  const std::string& Records(const QsoList& qsos);
  std::size_t Count() const { return count_; }

  // The records appended since the last call (bare records, for the journal), oldest first.
  std::vector<std::string> TakeAppended();

  // One bare record in the version-8 layout.
  static std::string RecordOf(const CQsoData& qso);
  // The tag (and for the first record, the class announcement) before the record at index n.
  static void AppendTag(std::string& out, std::size_t n);

 private:
  std::string records_;
  std::size_t count_ = 0;  // QSOs whose records are in records_
  bool valid_ = false;
  std::vector<std::string> unsynced_;  // appended, not yet in records_
  std::vector<std::string> appended_;  // appended since TakeAppended
};

}  // namespace qbx

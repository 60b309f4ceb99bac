// The log's records as the version-8 file holds them (between the QSO count and the header),
// kept from one temporary copy to the next so that a new QSO costs the serialising of its own
// record only. A QSO appended at the end adds its record; any other change of the list (an
// edit, a removal, a sort, a replaced or reloaded log: each marks the document modified) has
// the next use serialise the whole list again, and so does a list whose length is not the one
// the appends account for.
//
// The records live in blocks of fixed room that are only ever appended to, never moved or
// changed: a copy on its way to the disk holds views of them (SharedBytes) while new QSOs are
// added after the viewed bytes, so no copy of the log's bytes is made for it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/QsoList.h"
#include "app/SharedBytes.h"

namespace qbx {

class LogRecordBytes {
 public:
  // The record of a QSO just appended at the end of the list.
  void Appended(const CQsoData& qso);
  // The list changed in another way.
  void Invalidate() { valid_ = false; }

  // The records of the whole list (first record with the class announcement, the others with
  // the class tag), brought up to date: views of the kept blocks, valid while the result lives.
  SharedBytes Records(const QsoList& qsos);
  std::size_t Count() const { return count_; }

  // The records appended since the last call (bare records, for the journal), oldest first.
  std::vector<std::string> TakeAppended();

  // One bare record in the version-8 layout.
  static std::string RecordOf(const CQsoData& qso);
  // The tag (and for the first record, the class announcement) before the record at index n.
  static void AppendTag(std::string& out, std::size_t n);

  // Room of a new block.
  static constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

 private:
  // Appends bytes after the last block's bytes, in a new block when they don't fit its room.
  void Add(std::string_view bytes);
  void Clear();

  // Appended to within their reserved room only; what a SharedBytes views is never changed.
  std::vector<std::shared_ptr<std::string>> blocks_;
  std::size_t count_ = 0;  // QSOs whose records are in blocks_
  bool valid_ = false;
  std::vector<std::string> unsynced_;  // appended, not yet in blocks_
  std::vector<std::string> appended_;  // appended since TakeAppended
};

}  // namespace qbx

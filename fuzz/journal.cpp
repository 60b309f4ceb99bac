// The journal reader: any bytes (a damaged journal of a killed run). What was skipped is never
// more than what was read; no change holds more records than a frame may; the frames of what
// was read, written again, read back whole (nothing skipped, no damage told) and in no more
// segments.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "keeper/LogJournal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const qbx::JournalContents read = qbx::ReadJournalContents(bytes);
  if (read.skippedBytes < 0 || static_cast<std::size_t>(read.skippedBytes) > size) std::abort();
  std::string again;
  for (const qbx::JournalSegment& segment : read.segments) {
    if (segment.hasIdentity) again += qbx::JournalIdentityFrame(segment.logPath);
    if (segment.base) again += qbx::JournalBaseFrame(*segment.base);
    for (const qbx::JournalSplice& change : segment.changes) {
      if (change.inserted.size() > qbx::kMaxSpliceRecords) std::abort();
      if (change.after) again += qbx::JournalSpliceFrame(change.at, change.removed, change.inserted, *change.after);
    }
  }
  const qbx::JournalContents reread = qbx::ReadJournalContents(again);
  if (reread.skippedBytes != 0 || reread.segments.size() > read.segments.size()) std::abort();
  for (const qbx::JournalSegment& segment : reread.segments) {
    if (segment.damageAfter != qbx::JournalDamage::kNone) std::abort();
    for (const qbx::JournalSplice& change : segment.changes)
      if (change.damageBefore != qbx::JournalDamage::kNone) std::abort();
  }
  return 0;
}

// The journal reader: any bytes (a damaged journal of a killed run). Every QSO read is whole:
// written as a journal again it reads back the same, with nothing skipped or repeated; what
// was skipped is never more than what was read.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/LogJournal.h"
#include "app/LogRecordBytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const qbx::JournalContents read = qbx::ReadJournalContents(bytes);
  if (read.skippedBytes < 0 || static_cast<std::size_t>(read.skippedBytes) > size) std::abort();
  if (read.repeatedRecords < 0) std::abort();
  if (!read.hasIdentity && !read.logPath.empty()) std::abort();
  std::string again = read.hasIdentity ? qbx::JournalIdentityFrame(read.logPath) : std::string();
  for (const qbx::CQsoData& q : read.qsos) again += qbx::JournalFrame(qbx::LogRecordBytes::RecordOf(q));
  const qbx::JournalContents reread = qbx::ReadJournalContents(again);
  if (reread.skippedBytes != 0 || reread.logPath != read.logPath || reread.hasIdentity != read.hasIdentity) std::abort();
  if (!(reread.qsos == read.qsos)) std::abort();
  return 0;
}

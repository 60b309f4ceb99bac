// The journal of the temporary copies: the records of the QSOs logged since the newest copy,
// appended (and flushed to the disk) when each is logged, before the copy that holds them is
// written. A journal is a run of frames, each a mark, its length, its bytes and a check sum:
// - a record frame holds one QSO's record in the version-8 layout;
// - an identity frame (a mark of its own) names the log the records belong to. The run writes
//   one at the journal's start and another whenever the log's path changes (Save As): the
//   last one holds. A journal without one was written before identities were kept.
// The reader passes over damaged bytes (a flipped bit, an absurd length, a write cut short)
// to the next frame mark and reads on, so one bad frame costs only itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/QsoList.h"

namespace qbx {

// journal_<series>.jnl (journal_temp.jnl, journal_temp1.jnl for the second instance).
std::string JournalName(std::string_view series);

// One frame for the record (LogRecordBytes::RecordOf).
std::string JournalFrame(std::string_view record);

// The identity frame naming the log (its path as the document names it; empty for an unnamed
// log). A path longer than kMaxJournalIdentityBytes is cut to that length.
std::string JournalIdentityFrame(std::string_view logPath);
constexpr std::size_t kMaxJournalIdentityBytes = 4096;

struct JournalContents {
  std::string logPath;        // the log the journal's QSOs belong to (empty: an unnamed log)
  bool hasIdentity = false;   // false for a journal without an identity frame (older runs)
  QsoList qsos;               // the QSOs of the whole frames, in order, a repeated record taken once
  std::int64_t skippedBytes = 0;     // bytes of damaged frames passed over (0: none)
  std::int64_t repeatedRecords = 0;  // record frames that repeated an earlier one
};

JournalContents ReadJournalContents(std::string_view bytes);

// The QSOs of the journal (ReadJournalContents(bytes).qsos).
QsoList ReadJournal(std::string_view bytes);

}  // namespace qbx

// The journal of a run: every change to the log since the newest temporary copy, appended (and
// flushed to the disk) before the change shows. A journal is a run of frames, each a mark, its
// length, its bytes and a check sum:
// - an identity frame names the log the following frames belong to (its path as the document
//   names it; empty for an unnamed log). It starts a segment: the run writes one at its start
//   and whenever another log is opened, made or imported; one written again within a segment
//   (a Save As) renames the segment's log;
// - a base frame follows the identity: the state of the log (count and hash of its records)
//   the segment's changes apply to;
// - a splice frame is one change: at a position, so many records removed and these inserted
//   (an append, an edit, a take-back, a deletion, a clear), with the state it leaves;
// - a record frame (written by older runs) appends one QSO to the newest copy.
// The reader passes over damaged bytes (a flipped bit, an absurd length, a write cut short) to
// the next frame mark and reads on, so one bad frame costs only itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/QsoList.h"

namespace qbx {

// journal_<series>.jnl (journal_temp.jnl, journal_temp1.jnl for the second instance).
std::string JournalName(std::string_view series);

// The state of a log: how many records and a hash of them in order.
struct LogStateId {
  std::uint32_t count = 0;
  std::uint64_t hash = 0;
  bool operator==(const LogStateId&) const = default;
};
// The hash of one record (version-8 layout).
std::uint64_t RecordHash(std::string_view record);
LogStateId StateOfHashes(const std::vector<std::uint64_t>& recordHashes);
LogStateId StateOfRecords(const std::vector<std::string>& records);
// The records of a log in the version-8 layout (LogRecordBytes::RecordOf).
std::vector<std::string> RecordsOf(const QsoList& qsos);

// One frame for the record (LogRecordBytes::RecordOf): an append, as older runs wrote it.
std::string JournalFrame(std::string_view record);
// The identity frame naming the log. A path longer than kMaxJournalIdentityBytes is cut.
std::string JournalIdentityFrame(std::string_view logPath);
constexpr std::size_t kMaxJournalIdentityBytes = 4096;
std::string JournalBaseFrame(LogStateId base);
// One change. At most kMaxSpliceRecords records inserted by one frame.
std::string JournalSpliceFrame(std::uint32_t at, std::uint32_t removed, const std::vector<std::string>& inserted,
                               LogStateId after);
constexpr std::size_t kMaxSpliceRecords = 1024;

struct JournalSplice {
  std::uint32_t at = 0;
  std::uint32_t removed = 0;
  std::vector<std::string> inserted;
  std::optional<LogStateId> after;  // none: an older run's append at the end
};

struct JournalSegment {
  std::string logPath;       // the last identity of the segment
  bool hasIdentity = false;  // false for a journal of older runs
  std::optional<LogStateId> base;
  std::vector<JournalSplice> changes;
};

struct JournalContents {
  std::vector<JournalSegment> segments;  // in order; the last is the log the run had open
  std::int64_t skippedBytes = 0;         // bytes of damaged frames passed over (0: none)
  std::int64_t repeatedRecords = 0;      // older runs' record frames that repeated an earlier one
  // The last segment's log, as the older reader gave it.
  std::string logPath;
  bool hasIdentity = false;
  QsoList qsos;  // the records the last segment inserts, in order
};

JournalContents ReadJournalContents(std::string_view bytes);

// The QSOs the journal inserts into the log it last names (ReadJournalContents(bytes).qsos).
QsoList ReadJournal(std::string_view bytes);

// A log being replayed: a record, or nothing for a QSO of a base no file holds.
using ReplayedLog = std::vector<std::optional<std::string>>;
// Applies a change; false (the log unchanged) when it does not fit the log.
bool ApplySplice(ReplayedLog& log, const JournalSplice& change);
// The QSO of a record; nullopt when the bytes are no record.
std::optional<CQsoData> QsoOfRecord(std::string_view record);

}  // namespace qbx

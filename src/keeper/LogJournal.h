// The journal of a run: every change to the log since the newest temporary copy, appended (and
// flushed to the disk) before the change shows. A journal is a run of frames, each a mark, its
// length, its bytes and a check sum:
// - an identity frame names the log the following frames belong to (its path as the document
//   names it; empty for an unnamed log). Followed by a base frame it starts a segment: the run
//   writes the two at its start and whenever another log is opened, made or imported; one
//   followed by anything else (a Save As) renames the segment's log;
// - a base frame follows the identity: the state of the log (count and hash of its records)
//   the segment's changes apply to;
// - a splice frame is one change: at a position, so many records removed and these inserted
//   (an append, an edit, a take-back, a deletion, a clear), with the state it leaves;
// - a record frame (written by older runs) appends one QSO to the newest copy.
// The reader passes over damaged bytes (a flipped bit, an absurd length, a write cut short) to
// the next frame mark and reads on, and tells at the frame after them what they were, as far as
// the first frame head in them shows (JournalDamage). Its time follows the journal's bytes, not
// the lengths damaged heads claim: a run of damaged heads that repeat (a file filled with one
// head, each claiming thousands of bytes) has its claimed bytes summed once, not once a head;
// and the bytes it compares and sums to check heads have a budget in proportion to the
// journal's size (JournalCheckBudget), so its time stays linear in the journal's bytes whatever
// the heads claim. Within the budget it reads what a reader checking every head would; only a
// journal made of damaged heads reaches it (a healthy one sums its bytes once). Past it, a head
// is checked only where its claimed end is a frame mark or the end of the journal (the way
// whole frames sit end to end), and only when no frame mark lies within its claim or it starts
// past the claims of the heads found damaged since; other heads are passed over as damaged
// bytes, and each byte is summed at most twice more. So past the budget a whole frame followed
// directly by damaged bytes may be passed over, and so may one whose bytes hold a frame mark (a
// path or a remark that reads like one) under a damaged head's claim. It does not guess: a
// change read after damaged bytes is marked so, and the recovery places it only where the
// states the frames carry show where it goes (CrashRecovery). A segment whose identity frame
// was damaged is a log of unknown name, never the log of the segment before it.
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

// What damaged bytes the reader passed over were, as far as the first frame head in them tells
// (in the order of how much they may have held: a merge of two keeps the larger).
enum class JournalDamage : std::uint8_t {
  kNone,
  kCutShort,  // a frame that ends past the bytes there are: a write cut short (a kill during
              // the append, so the change never showed), or a frame whose length was damaged
  kChange,    // one whole splice frame: one change lost
  kRecord,    // one whole record frame of an older run
  kIdentity,  // one whole identity frame: a log's name lost
  kBase,      // one whole base frame
  kUnknown,   // anything else: it may have held any frames, another log's among them
};

struct JournalSplice {
  std::uint32_t at = 0;
  std::uint32_t removed = 0;
  std::vector<std::string> inserted;
  std::optional<LogStateId> after;  // none: an older run's append at the end
  // Damaged bytes between this change and the frame before it: the state it was made for is
  // not known from the frames alone.
  JournalDamage damageBefore = JournalDamage::kNone;
};

// A segment keeps at most this many former names of its log.
constexpr std::size_t kMaxFormerNames = 8;

struct JournalSegment {
  std::string logPath;       // the last intact identity of the segment
  std::vector<std::string> formerNames;  // the names it had before (renamed by a save), oldest first
  bool hasIdentity = false;  // false for a journal of older runs and for a segment whose identity was lost
  // Its identity, or a rename within it, was in damaged bytes: which log it is, is not known.
  bool nameLost = false;
  std::optional<LogStateId> base;  // none: an older run's journal, or the base frame was lost
  std::vector<JournalSplice> changes;
  // Damaged bytes after its last frame, before the next segment or the end of the journal.
  JournalDamage damageAfter = JournalDamage::kNone;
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

// The work of checking frame heads: the bytes compared and summed, and the budget for them.
struct JournalCheckWork {
  std::uint64_t checked = 0;
  std::uint64_t budget = 0;
  bool pastBudget = false;  // the heads after it were checked only where they end at a mark
};
constexpr std::uint64_t kJournalCheckBytesPerByte = 8;
constexpr std::uint64_t kJournalCheckBytesFree = 8u << 20;
// kJournalCheckBytesPerByte a byte of the journal, and kJournalCheckBytesFree.
std::uint64_t JournalCheckBudget(std::size_t journalBytes);
// The most bytes checked for a journal of that size, past the budget or not.
std::uint64_t JournalCheckLimit(std::size_t journalBytes);

// work, when given, tells what checking the heads took.
JournalContents ReadJournalContents(std::string_view bytes, JournalCheckWork* work = nullptr);

// A whole frame the reader takes: where it starts in the journal's bytes, and its size.
struct JournalFrameSpan {
  std::size_t at = 0;
  std::size_t size = 0;
  bool operator==(const JournalFrameSpan&) const = default;
};
// The whole frames of the bytes in the order the reader takes them: from the start, a frame
// whose head's mark and length fit and whose check sum holds is taken and the reading goes on
// after it; at any other byte it goes on at the next frame mark (past the check budget, a frame
// is taken only as ReadJournalContents tells). The bytes between them are the damaged bytes
// ReadJournalContents tells of.
std::vector<JournalFrameSpan> JournalFrameSpans(std::string_view bytes, JournalCheckWork* work = nullptr);

// The QSOs the journal inserts into the log it last names (ReadJournalContents(bytes).qsos).
QsoList ReadJournal(std::string_view bytes);

// The state hash of records is a fold over their hashes, one step a record; each step can be
// undone, so the state of the records before a known run of records follows from the state
// after them.
constexpr std::uint64_t kEmptyStateHash = 14695981039346656037ull;
std::uint64_t StateHashAfter(std::uint64_t state, std::uint64_t recordHash);
std::uint64_t StateHashBefore(std::uint64_t state, std::uint64_t recordHash);

// The QSO of a record; nullopt when the bytes are no record.
std::optional<CQsoData> QsoOfRecord(std::string_view record);

}  // namespace qbx

#include "keeper/LogJournal.h"

#include <cstdint>
#include <optional>
#include <unordered_set>

#include "app/LogArchive.h"
#include "app/LogRecordBytes.h"

namespace qbx {
namespace {

constexpr std::uint32_t kRecordMark = 0x4A584251;    // "QBXJ"
constexpr std::uint32_t kIdentityMark = 0x49584251;  // "QBXI"
constexpr std::uint32_t kBaseMark = 0x42584251;      // "QBXB"
constexpr std::uint32_t kSpliceMark = 0x53584251;    // "QBXS"
constexpr std::size_t kMarkBytes = 4;
constexpr std::size_t kHeadBytes = 8;  // mark, length
constexpr std::size_t kSumBytes = 4;
constexpr std::size_t kBaseBytes = 12;         // count, hash
constexpr std::size_t kSpliceHeadBytes = 24;   // at, removed, inserted, count after, hash after
constexpr std::uint32_t kAtEnd = 0xFFFFFFFFu;  // an older run's append

// FNV-1a over the bytes, 32 or 64 bits wide.
template <typename Hash, Hash kBasis, Hash kPrime>
Hash Fnv1a(std::string_view bytes) {
  Hash h = kBasis;
  for (char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= kPrime;
  }
  return h;
}

// Guards a frame against damage.
std::uint32_t CheckSum(std::string_view bytes) { return Fnv1a<std::uint32_t, 2166136261u, 16777619u>(bytes); }

std::string Frame(std::uint32_t mark, std::string_view body) {
  LogArchiveWriter ar;
  ar.Reserve(body.size() + kHeadBytes + kSumBytes);
  ar.U32(mark);
  ar.U32(static_cast<std::uint32_t>(body.size()));
  ar.Text(body);
  ar.U32(CheckSum(body));
  return std::move(ar.data());
}

void PutState(LogArchiveWriter& ar, LogStateId state) {
  ar.U32(state.count);
  ar.U32(static_cast<std::uint32_t>(state.hash & 0xFFFFFFFFu));
  ar.U32(static_cast<std::uint32_t>(state.hash >> 32));
}

LogStateId TakeState(LogArchiveReader& ar) {
  LogStateId state;
  state.count = ar.U32();
  const std::uint64_t low = ar.U32();
  state.hash = low | (std::uint64_t{ar.U32()} << 32);
  return state;
}

struct FrameView {
  std::uint32_t mark;
  std::string_view body;
  std::size_t size;  // of the whole frame
};

// The length a frame of the mark may have, checked before its bytes are looked at.
bool LengthFits(std::uint32_t mark, std::uint32_t length, std::size_t recordSize) {
  switch (mark) {
    case kRecordMark: return length == recordSize;
    case kIdentityMark: return length <= kMaxJournalIdentityBytes;
    case kBaseMark: return length == kBaseBytes;
    case kSpliceMark:
      return length >= kSpliceHeadBytes && (length - kSpliceHeadBytes) % recordSize == 0 &&
             (length - kSpliceHeadBytes) / recordSize <= kMaxSpliceRecords;
    default: return false;
  }
}

// The whole frame at the start of bytes, or nothing when it is not one.
std::optional<FrameView> FrameAt(std::string_view bytes, std::size_t recordSize) {
  if (bytes.size() < kHeadBytes + kSumBytes) return std::nullopt;
  LogArchiveReader ar(bytes);
  const std::uint32_t mark = ar.U32();
  const std::uint32_t length = ar.U32();
  if (!LengthFits(mark, length, recordSize)) return std::nullopt;
  if (ar.remaining() < std::size_t{length} + kSumBytes) return std::nullopt;
  const std::string_view body = ar.Take(length);
  if (ar.U32() != CheckSum(body)) return std::nullopt;
  return FrameView{mark, body, kHeadBytes + length + kSumBytes};
}

bool IsMarkLetter(char c) { return c == 'J' || c == 'I' || c == 'B' || c == 'S'; }

// Where the next frame mark starts at or after from (bytes.size() when none does). Each byte is
// looked at a bounded number of times, so a scan of any bytes stays linear.
std::size_t NextMark(std::string_view bytes, std::size_t from) {
  for (std::size_t at = bytes.find("QBX", from); at != std::string_view::npos; at = bytes.find("QBX", at + 1)) {
    if (at + kMarkBytes > bytes.size()) break;
    if (IsMarkLetter(bytes[at + 3])) return at;
  }
  return bytes.size();
}

JournalSplice SpliceOf(std::string_view body, std::size_t recordSize) {
  LogArchiveReader ar(body);
  JournalSplice change;
  change.at = ar.U32();
  change.removed = ar.U32();
  const std::uint32_t inserted = ar.U32();
  change.after = TakeState(ar);
  for (std::uint32_t i = 0; i < inserted && ar.remaining() >= recordSize; ++i)
    change.inserted.emplace_back(ar.Take(recordSize));
  return change;
}

}  // namespace

std::string JournalName(std::string_view series) { return "journal_" + std::string(series) + ".jnl"; }

std::uint64_t RecordHash(std::string_view record) {
  return Fnv1a<std::uint64_t, 14695981039346656037ull, 1099511628211ull>(record);
}

LogStateId StateOfHashes(const std::vector<std::uint64_t>& recordHashes) {
  std::uint64_t h = 14695981039346656037ull;
  for (std::uint64_t r : recordHashes) {
    h ^= r;
    h *= 1099511628211ull;
    h ^= h >> 29;
  }
  return LogStateId{static_cast<std::uint32_t>(recordHashes.size()), h};
}

LogStateId StateOfRecords(const std::vector<std::string>& records) {
  std::vector<std::uint64_t> hashes;
  hashes.reserve(records.size());
  for (const std::string& r : records) hashes.push_back(RecordHash(r));
  return StateOfHashes(hashes);
}

std::vector<std::string> RecordsOf(const QsoList& qsos) {
  std::vector<std::string> records;
  records.reserve(qsos.size());
  for (const CQsoData& q : qsos) records.push_back(LogRecordBytes::RecordOf(q));
  return records;
}

std::string JournalFrame(std::string_view record) { return Frame(kRecordMark, record); }

std::string JournalIdentityFrame(std::string_view logPath) {
  return Frame(kIdentityMark, logPath.substr(0, kMaxJournalIdentityBytes));
}

std::string JournalBaseFrame(LogStateId base) {
  LogArchiveWriter ar;
  PutState(ar, base);
  return Frame(kBaseMark, ar.data());
}

std::string JournalSpliceFrame(std::uint32_t at, std::uint32_t removed, const std::vector<std::string>& inserted,
                               LogStateId after) {
  LogArchiveWriter ar;
  ar.U32(at);
  ar.U32(removed);
  ar.U32(static_cast<std::uint32_t>(inserted.size()));
  PutState(ar, after);
  for (const std::string& record : inserted) ar.Text(record);
  return Frame(kSpliceMark, ar.data());
}

std::optional<CQsoData> QsoOfRecord(std::string_view record) {
  if (record.size() != static_cast<std::size_t>(CQsoData::SerializedSize('8'))) return std::nullopt;
  CQsoData qso;
  LogArchiveReader one(record);
  try {
    qso.Serialize(one, '8');
  } catch (const LogArchiveEof&) {
    return std::nullopt;
  }
  return qso;
}

JournalContents ReadJournalContents(std::string_view bytes) {
  JournalContents out;
  const std::size_t recordSize = static_cast<std::size_t>(CQsoData::SerializedSize('8'));
  std::unordered_set<std::string> seen;  // older runs' records, each taken once
  // An identity followed by a base starts a segment; one followed by anything else renames
  // the segment's log (a Save As).
  std::optional<std::string> identity;
  auto segment = [&out, &identity]() -> JournalSegment& {
    if (out.segments.empty()) out.segments.emplace_back();
    if (identity) {
      out.segments.back().logPath = std::move(*identity);
      out.segments.back().hasIdentity = true;
      identity.reset();
    }
    return out.segments.back();
  };
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::optional<FrameView> frame = FrameAt(bytes.substr(pos), recordSize);
    if (!frame) {
      const std::size_t next = NextMark(bytes, pos + 1);
      out.skippedBytes += static_cast<std::int64_t>(next - pos);
      pos = next;
      continue;
    }
    pos += frame->size;
    switch (frame->mark) {
      case kIdentityMark: identity.emplace(frame->body); break;
      case kBaseMark: {
        LogArchiveReader ar(frame->body);
        JournalSegment next;
        if (!out.segments.empty()) {
          next.logPath = out.segments.back().logPath;
          next.hasIdentity = out.segments.back().hasIdentity;
        }
        // A journal's first segment without changes yet is the one the base belongs to.
        if (out.segments.empty() || out.segments.back().base || !out.segments.back().changes.empty())
          out.segments.push_back(std::move(next));
        segment().base = TakeState(ar);
        break;
      }
      case kSpliceMark: segment().changes.push_back(SpliceOf(frame->body, recordSize)); break;
      default: {
        if (!QsoOfRecord(frame->body)) {
          out.skippedBytes += static_cast<std::int64_t>(frame->size);  // a record that is no record
          break;
        }
        // The same QSO again (a frame written twice) adds nothing.
        if (!seen.insert(std::string(frame->body)).second) {
          ++out.repeatedRecords;
          break;
        }
        JournalSplice append;
        append.at = kAtEnd;
        append.inserted.emplace_back(frame->body);
        segment().changes.push_back(std::move(append));
        break;
      }
    }
  }
  if (identity) segment();
  if (!out.segments.empty()) {
    const JournalSegment& last = out.segments.back();
    out.logPath = last.logPath;
    out.hasIdentity = last.hasIdentity;
    for (const JournalSplice& change : last.changes)
      for (const std::string& record : change.inserted)
        if (std::optional<CQsoData> q = QsoOfRecord(record)) out.qsos.push_back(std::move(*q));
  }
  return out;
}

QsoList ReadJournal(std::string_view bytes) { return std::move(ReadJournalContents(bytes).qsos); }

bool ApplySplice(ReplayedLog& log, const JournalSplice& change) {
  const std::size_t at = change.at == kAtEnd ? log.size() : change.at;
  if (at > log.size() || change.removed > log.size() - at) return false;
  const auto first = log.begin() + static_cast<std::ptrdiff_t>(at);
  log.erase(first, first + change.removed);
  log.insert(log.begin() + static_cast<std::ptrdiff_t>(at), change.inserted.begin(), change.inserted.end());
  return true;
}

}  // namespace qbx

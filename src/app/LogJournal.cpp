/*
 * Builds journal frames and reads a journal back into QSOs. Frame lays out mark, body length, body
 * and check sum, and FrameAt accepts only bytes that fit that layout. ReadJournalContents walks
 * the input with one position: a good frame moves it past that frame, anything else moves it to
 * the place NextMark finds. Nothing is kept between calls.
 */
#include "app/LogJournal.h"

#include <cstdint>
#include <optional>
#include <unordered_set>

#include "app/LogArchive.h"
#include "app/LogRecordBytes.h"

namespace qbx {
namespace {

// NextMark searches for these marks as the text "QBX" plus a letter, so reading on after damage
// relies on U32 writing the low byte first.
constexpr std::uint32_t kRecordMark = 0x4A584251;    // "QBXJ"
constexpr std::uint32_t kIdentityMark = 0x49584251;  // "QBXI"
constexpr std::size_t kMarkBytes = 4;
constexpr std::size_t kHeadBytes = 8;  // mark, length
constexpr std::size_t kSumBytes = 4;

// 32-bit FNV-1a over the bytes; empty input gives the start value 2166136261. Another hash here
// would make the frames of existing journals unreadable.
std::uint32_t CheckSum(std::string_view bytes) {
  std::uint32_t h = 2166136261u;
  for (char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

std::string Frame(std::uint32_t mark, std::string_view body) {
  LogArchiveWriter ar;
  ar.Reserve(body.size() + kHeadBytes + kSumBytes);
  ar.U32(mark);
  ar.U32(static_cast<std::uint32_t>(body.size()));
  ar.Text(body);
  ar.U32(CheckSum(body));
  return std::move(ar.data());
}

struct FrameView {
  std::uint32_t mark;
  std::string_view body;
  std::size_t size;  // of the whole frame
};

// The whole frame at the start of bytes, or nothing when it is not one.
std::optional<FrameView> FrameAt(std::string_view bytes, std::size_t recordSize) {
  if (bytes.size() < kHeadBytes + kSumBytes) return std::nullopt;
  LogArchiveReader ar(bytes);
  const std::uint32_t mark = ar.U32();
  const std::uint32_t length = ar.U32();
  // The check sum covers only the body, so the length is first bounded by the kind of mark: a
  // record must have exactly recordSize bytes, an identity at most 4096.
  if (mark == kRecordMark ? length != recordSize : mark != kIdentityMark || length > kMaxJournalIdentityBytes)
    return std::nullopt;
  if (ar.remaining() < std::size_t{length} + kSumBytes) return std::nullopt;
  const std::string_view body = ar.Take(length);
  if (ar.U32() != CheckSum(body)) return std::nullopt;
  return FrameView{mark, body, kHeadBytes + length + kSumBytes};
}

// Where the next frame mark starts at or after from (bytes.size() when none does).
std::size_t NextMark(std::string_view bytes, std::size_t from) {
  // Going on from at + 1 finds overlapping marks: in "QBXQBXJ" offset 0 fails on its fourth byte
  // and offset 3 is returned.
  for (std::size_t at = bytes.find("QBX", from); at != std::string_view::npos; at = bytes.find("QBX", at + 1)) {
    if (at + kMarkBytes > bytes.size()) break;
    if (bytes[at + 3] == 'J' || bytes[at + 3] == 'I') return at;
  }
  return bytes.size();
}

}  // namespace

std::string JournalName(std::string_view series) { return "journal_" + std::string(series) + ".jnl"; }

std::string JournalFrame(std::string_view record) { return Frame(kRecordMark, record); }

std::string JournalIdentityFrame(std::string_view logPath) {
  // Cut to the limit that FrameAt enforces; a longer body would be rejected on reading.
  return Frame(kIdentityMark, logPath.substr(0, kMaxJournalIdentityBytes));
}

JournalContents ReadJournalContents(std::string_view bytes) {
  JournalContents out;
  const std::size_t recordSize = static_cast<std::size_t>(CQsoData::SerializedSize('8'));
  std::unordered_set<std::string> seen;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::optional<FrameView> frame = FrameAt(bytes.substr(pos), recordSize);
    if (!frame) {
      // Searching from pos + 1 guarantees progress when the bad frame itself starts with a mark.
      const std::size_t next = NextMark(bytes, pos + 1);
      out.skippedBytes += static_cast<std::int64_t>(next - pos);
      pos = next;
      continue;
    }
    pos += frame->size;
    if (frame->mark == kIdentityMark) {
      out.logPath.assign(frame->body);
      out.hasIdentity = true;
    } else {
      CQsoData qso;
      LogArchiveReader one(frame->body);
      try {
        qso.Serialize(one, '8');
      } catch (const LogArchiveEof&) {
        out.skippedBytes += static_cast<std::int64_t>(frame->size);  // a record that is no record
        continue;
      }
      // The same QSO again (a frame written twice) adds nothing, whatever bytes its text fields
      // carry after their ends.
      if (seen.insert(LogRecordBytes::RecordOf(qso)).second)
        out.qsos.push_back(std::move(qso));
      else
        ++out.repeatedRecords;
    }
  }
  return out;
}

QsoList ReadJournal(std::string_view bytes) { return std::move(ReadJournalContents(bytes).qsos); }

}  // namespace qbx

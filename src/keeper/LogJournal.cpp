#include "keeper/LogJournal.h"

#include <algorithm>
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

constexpr std::uint64_t kStatePrime = 1099511628211ull;
// The inverse of the prime modulo 2^64 (Newton's iteration doubles the bits right each step).
constexpr std::uint64_t InverseOf(std::uint64_t odd) {
  std::uint64_t x = odd;
  for (int i = 0; i < 6; ++i) x *= 2 - odd * x;
  return x;
}
constexpr std::uint64_t kStatePrimeInverse = InverseOf(kStatePrime);
static_assert(kStatePrime * kStatePrimeInverse == 1);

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

std::uint32_t U32At(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v |= std::uint32_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
  return v;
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

// The whole frames of the bytes in the order the reader takes them: from the start, a whole
// frame is taken and the reading goes on after it; at any other byte the damaged bytes go on to
// the next frame mark.
//
// Whether a frame is whole is told by its check sum, over the bytes its head claims. Damaged
// bytes may hold a head every 8 bytes, each claiming thousands of bytes (a file filled with one
// frame head): summing each claim anew would cost the claimed length at every head. A frame
// whose bytes are those of a frame already summed (same size, byte for byte) is whole or not as
// that one was. The walk keeps the last frame summed of each of a few sizes, and how far the
// bytes from it on repeat at the distance to the next head of that size: a run of heads that
// repeat (one head, or a few in turn) is compared byte by byte once and summed once, whatever
// each head claims. The sum has no shortcut, so heads that each claim bytes unlike any claimed
// before are summed each, as long as the budget below lasts.
//
// The bytes compared and summed to check heads are counted, and the walk checks as above until
// they pass JournalCheckBudget(bytes), which no journal but one made of damaged heads reaches.
// Past it, a head is checked only when its claimed end is where a frame mark or the end of the
// journal is (frames of a healthy journal sit end to end), and either no frame mark comes
// between its mark and that end, or it starts after the bytes of every head found damaged past
// the budget; any other head is passed over as damaged bytes. The heads checked past it are of
// two kinds whose spans do not overlap within a kind: they sum at most twice the journal's bytes.
class FrameWalk {
 public:
  struct Found {
    FrameView frame;
    std::size_t at;           // where the frame starts
    std::size_t damagedFrom;  // where the damaged bytes before it start (at when there are none)
  };

  FrameWalk(std::string_view bytes, std::size_t recordSize)
      : bytes_(bytes), recordSize_(recordSize), budget_(JournalCheckBudget(bytes.size())) {}

  // The next whole frame; nothing at the end of the bytes (damagedFrom() then tells where the
  // damaged bytes at the end start).
  std::optional<Found> Next() {
    damagedFrom_ = pos_;
    while (pos_ < bytes_.size()) {
      if (const std::optional<FrameView> frame = WholeAt(pos_)) {
        const Found found{*frame, pos_, damagedFrom_};
        pos_ += frame->size;
        return found;
      }
      pos_ = NextMark(bytes_, pos_ + 1);
    }
    return std::nullopt;
  }
  std::size_t damagedFrom() const { return damagedFrom_; }
  JournalCheckWork work() const { return JournalCheckWork{checked_, budget_, checked_ > budget_}; }

 private:
  // A frame summed, and the run of bytes from it on that repeat at shift bytes further on
  // (bytes_[i] == bytes_[i + shift] for i in [runFrom, runTo)).
  struct Summed {
    std::size_t at = std::string_view::npos;
    std::size_t size = 0;
    bool whole = false;
    std::size_t shift = 0;
    std::size_t runFrom = 0;
    std::size_t runTo = 0;
  };
  static constexpr std::size_t kSizesKept = 4;

  // The whole frame starting at at, or nothing when the bytes there are not one.
  std::optional<FrameView> WholeAt(std::size_t at) {
    const std::size_t left = bytes_.size() - at;
    if (left < kHeadBytes + kSumBytes) return std::nullopt;
    const std::uint32_t mark = U32At(bytes_, at);
    const std::uint32_t length = U32At(bytes_, at + kMarkBytes);
    if (!LengthFits(mark, length, recordSize_)) return std::nullopt;
    const std::size_t size = kHeadBytes + std::size_t{length} + kSumBytes;
    if (left < size) return std::nullopt;
    const std::string_view body = bytes_.substr(at + kHeadBytes, length);
    if (checked_ > budget_) {
      const std::size_t end = at + size;
      if (!MarkOrEndAt(end) || (at < damagedTo_ && NextMark(bytes_, at + 1) < end)) return std::nullopt;
      checked_ += length;
      if (U32At(bytes_, at + kHeadBytes + length) != CheckSum(body)) {
        damagedTo_ = std::max(damagedTo_, end);
        return std::nullopt;
      }
      return FrameView{mark, body, size};
    }
    Summed& summed = KeptFor(size);
    if (!Repeats(summed, at)) {
      checked_ += length;
      summed.whole = U32At(bytes_, at + kHeadBytes + length) == CheckSum(body);
    }
    summed.at = at;
    if (!summed.whole) return std::nullopt;
    return FrameView{mark, body, size};
  }

  // Whether a frame mark starts at at, or the journal ends there (or its last bytes there are
  // the first bytes of a mark: a write cut short).
  bool MarkOrEndAt(std::size_t at) const {
    static constexpr std::string_view kMarkStart = "QBX";
    const std::string_view rest = bytes_.substr(at, kMarkBytes);
    if (rest.size() < kMarkBytes) return kMarkStart.substr(0, rest.size()) == rest;
    return rest.substr(0, 3) == kMarkStart && IsMarkLetter(rest[3]);
  }

  Summed& KeptFor(std::size_t size) {
    for (Summed& s : summed_)
      if (s.size == size) return s;
    Summed& s = summed_[next_++ % kSizesKept];
    s = Summed{};
    s.size = size;
    return s;
  }

  // Whether the frame at at has the bytes of the frame summed last of its size.
  bool Repeats(Summed& s, std::size_t at) {
    if (s.at == std::string_view::npos) return false;
    const std::size_t shift = at - s.at;
    if (s.shift != shift || s.at < s.runFrom || s.at > s.runTo) {
      s.shift = shift;
      s.runFrom = s.runTo = s.at;
    }
    const std::size_t end = s.at + s.size;
    const std::size_t from = s.runTo;
    while (s.runTo < end && bytes_[s.runTo] == bytes_[s.runTo + shift]) ++s.runTo;
    checked_ += s.runTo - from;
    return s.runTo >= end;
  }

  std::string_view bytes_;
  std::size_t recordSize_;
  std::size_t pos_ = 0;
  std::size_t damagedFrom_ = 0;
  Summed summed_[kSizesKept];
  std::size_t next_ = 0;
  std::uint64_t checked_ = 0;  // bytes compared and summed to check heads
  std::uint64_t budget_;
  std::size_t damagedTo_ = 0;  // the end of the heads found damaged past the budget
};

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

JournalDamage Worse(JournalDamage a, JournalDamage b) { return a < b ? b : a; }

bool IsMark(std::uint32_t mark) {
  return mark == kRecordMark || mark == kIdentityMark || mark == kBaseMark || mark == kSpliceMark;
}

JournalDamage DamageOfMark(std::uint32_t mark) {
  switch (mark) {
    case kSpliceMark: return JournalDamage::kChange;
    case kRecordMark: return JournalDamage::kRecord;
    case kIdentityMark: return JournalDamage::kIdentity;
    case kBaseMark: return JournalDamage::kBase;
    default: return JournalDamage::kUnknown;
  }
}

// What the damaged bytes between two whole frames (or before the end) were, from the head of
// the first frame in them.
JournalDamage DamageOf(std::string_view region, std::size_t recordSize) {
  if (region.size() < kHeadBytes) {
    // The first bytes of a frame head, and nothing after them: a write cut short.
    static constexpr std::string_view kMarkStart = "QBX";
    const std::size_t n = std::min(region.size(), kMarkStart.size());
    return region.substr(0, n) == kMarkStart.substr(0, n) ? JournalDamage::kCutShort : JournalDamage::kUnknown;
  }
  LogArchiveReader ar(region);
  const std::uint32_t mark = ar.U32();
  const std::uint32_t length = ar.U32();
  const std::size_t whole = kHeadBytes + std::size_t{length} + kSumBytes;
  if (IsMark(mark)) {
    if (LengthFits(mark, length, recordSize)) {
      if (whole == region.size()) return DamageOfMark(mark);  // its bytes or its sum damaged
      if (whole > region.size()) return JournalDamage::kCutShort;
      return JournalDamage::kUnknown;  // more than one frame
    }
    // Its length damaged: the bytes are just one frame of its kind.
    if (region.size() >= kHeadBytes + kSumBytes &&
        LengthFits(mark, static_cast<std::uint32_t>(region.size() - kHeadBytes - kSumBytes), recordSize))
      return DamageOfMark(mark);
    return JournalDamage::kUnknown;
  }
  // Its mark damaged: a length that spans the bytes exactly tells a change frame.
  if (whole == region.size() && LengthFits(kSpliceMark, length, recordSize)) return JournalDamage::kChange;
  return JournalDamage::kUnknown;
}

// Reads the frames in one pass (FrameWalk); an identity is copied only when a segment takes it.
class JournalReader {
 public:
  JournalReader(std::string_view bytes, JournalContents& out)
      : bytes_(bytes), out_(out), recordSize_(static_cast<std::size_t>(CQsoData::SerializedSize('8'))) {}

  JournalCheckWork Read() {
    FrameWalk walk(bytes_, recordSize_);
    while (const std::optional<FrameWalk::Found> found = walk.Next()) {
      const std::size_t damaged = found->at - found->damagedFrom;
      out_.skippedBytes += static_cast<std::int64_t>(damaged);
      Take(found->frame, damaged ? DamageOf(bytes_.substr(found->damagedFrom, damaged), recordSize_)
                                 : JournalDamage::kNone);
    }
    const std::size_t damaged = bytes_.size() - walk.damagedFrom();
    out_.skippedBytes += static_cast<std::int64_t>(damaged);
    End(damaged ? DamageOf(bytes_.substr(walk.damagedFrom()), recordSize_) : JournalDamage::kNone);
    return walk.work();
  }

 private:
  JournalSegment* Current() { return out_.segments.empty() ? nullptr : &out_.segments.back(); }

  // Damaged bytes after the current segment's last frame: a change of its log may be lost.
  void DamageAfterCurrent(JournalDamage damage) {
    if (JournalSegment* cur = Current()) cur->damageAfter = Worse(cur->damageAfter, damage);
  }

  JournalSegment& NewSegment(bool named) {
    JournalSegment& segment = out_.segments.emplace_back();
    if (named && identity_) {
      segment.logPath = std::string(*identity_);
      segment.hasIdentity = true;
    } else {
      segment.nameLost = true;
    }
    return segment;
  }

  void Rename(JournalSegment& segment) {
    // The name it had: its file may hold the segment's base (a .lg5 log saved as .lg8).
    if (segment.hasIdentity && segment.logPath != *identity_ &&
        std::find(segment.formerNames.begin(), segment.formerNames.end(), segment.logPath) == segment.formerNames.end() &&
        segment.formerNames.size() < kMaxFormerNames)
      segment.formerNames.push_back(segment.logPath);
    segment.logPath.assign(*identity_);  // (the same name again reuses the bytes it has)
    segment.hasIdentity = true;
    segment.nameLost = false;
  }

  void Take(const FrameView& frame, JournalDamage damage) {
    switch (frame.mark) {
      case kIdentityMark:
        if (identity_) {
          // An identity, then another: the first renamed the segment's log (a Save As with no
          // change after it) when nothing came between them.
          if (damage <= JournalDamage::kCutShort) {
            if (JournalSegment* cur = Current()) Rename(*cur);
          } else {
            DamageAfterCurrent(Worse(beforeIdentity_, damage));
          }
        } else {
          DamageAfterCurrent(damage);
        }
        identity_ = frame.body;
        beforeIdentity_ = damage;
        break;
      case kBaseMark: {
        // A base starts a segment of the log the identity just before it names; without one
        // (its identity damaged) the segment is a log of unknown name.
        const bool named = identity_.has_value() && damage <= JournalDamage::kCutShort;
        DamageAfterCurrent(identity_ ? Worse(beforeIdentity_, damage) : damage);
        LogArchiveReader ar(frame.body);
        NewSegment(named).base = TakeState(ar);
        identity_.reset();
        break;
      }
      case kSpliceMark: {
        JournalSplice change = SpliceOf(frame.body, recordSize_);
        JournalSegment* cur = Current();
        if (identity_) {
          // An identity followed by a change renames the segment's log (a Save As). When a base
          // may have been lost after the identity, or another log's frames before it, the
          // change starts a segment of the named log instead, its base not known.
          const bool rename = cur && damage <= JournalDamage::kChange && beforeIdentity_ <= JournalDamage::kChange;
          if (rename) {
            Rename(*cur);
            change.damageBefore = Worse(beforeIdentity_, damage);
          } else {
            DamageAfterCurrent(beforeIdentity_);
            cur = &NewSegment(true);
            change.damageBefore = damage;
          }
          identity_.reset();
        } else if (!cur) {
          cur = &NewSegment(false);  // no identity at all before it
          change.damageBefore = damage;
        } else {
          // A lost identity within a segment was a rename: the log's name is not known now.
          if (damage == JournalDamage::kIdentity) cur->nameLost = true;
          change.damageBefore = damage;
        }
        cur->changes.push_back(std::move(change));
        break;
      }
      default: {
        if (!QsoOfRecord(frame.body)) {
          out_.skippedBytes += static_cast<std::int64_t>(frame.size);  // a record that is no record
          return;
        }
        // The same QSO again (a frame written twice) adds nothing.
        if (!seen_.insert(frame.body).second) {
          ++out_.repeatedRecords;
          return;
        }
        JournalSegment* cur = Current();
        if (!cur) cur = &out_.segments.emplace_back();  // an older run's journal
        if (identity_) {
          Rename(*cur);
          identity_.reset();
        } else if (damage == JournalDamage::kIdentity) {
          cur->nameLost = true;
        }
        JournalSplice append;
        append.at = kAtEnd;
        append.inserted.emplace_back(frame.body);
        append.damageBefore = damage;
        cur->changes.push_back(std::move(append));
        break;
      }
    }
  }

  void End(JournalDamage damage) {
    if (identity_) {
      // A last identity renamed the log (a Save As); one cut short after it was written with
      // frames that never were, so it never took effect.
      if (damage == JournalDamage::kNone) {
        JournalSegment* cur = Current();
        Rename(cur ? *cur : out_.segments.emplace_back());
      } else if (damage != JournalDamage::kCutShort) {
        DamageAfterCurrent(Worse(beforeIdentity_, damage));
      }
      identity_.reset();
      return;
    }
    DamageAfterCurrent(damage);
  }

  std::string_view bytes_;
  JournalContents& out_;
  std::size_t recordSize_;
  std::optional<std::string_view> identity_;             // read, not yet taken by a base or a change
  JournalDamage beforeIdentity_ = JournalDamage::kNone;  // damaged bytes just before it
  std::unordered_set<std::string_view> seen_;            // older runs' records, each taken once
};

}  // namespace

std::string JournalName(std::string_view series) { return "journal_" + std::string(series) + ".jnl"; }

std::uint64_t RecordHash(std::string_view record) {
  return Fnv1a<std::uint64_t, 14695981039346656037ull, 1099511628211ull>(record);
}

std::uint64_t StateHashAfter(std::uint64_t state, std::uint64_t recordHash) {
  state ^= recordHash;
  state *= kStatePrime;
  return state ^ (state >> 29);
}

std::uint64_t StateHashBefore(std::uint64_t state, std::uint64_t recordHash) {
  state ^= (state >> 29) ^ (state >> 58);  // x ^ (x >> 29) undone
  state *= kStatePrimeInverse;
  return state ^ recordHash;
}

LogStateId StateOfHashes(const std::vector<std::uint64_t>& recordHashes) {
  std::uint64_t h = kEmptyStateHash;
  for (std::uint64_t r : recordHashes) h = StateHashAfter(h, r);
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

std::uint64_t JournalCheckBudget(std::size_t journalBytes) {
  return kJournalCheckBytesPerByte * std::uint64_t{journalBytes} + kJournalCheckBytesFree;
}

std::uint64_t JournalCheckLimit(std::size_t journalBytes) {
  // The budget; the head checked in full as it was passed (its bytes compared, then summed);
  // past it, two kinds of checks whose spans do not overlap within a kind.
  const std::uint64_t largestFrame =
      kHeadBytes + kSpliceHeadBytes + kMaxSpliceRecords * static_cast<std::uint64_t>(CQsoData::SerializedSize('8')) + kSumBytes;
  return JournalCheckBudget(journalBytes) + 2 * largestFrame + 2 * std::uint64_t{journalBytes};
}

JournalContents ReadJournalContents(std::string_view bytes, JournalCheckWork* work) {
  JournalContents out;
  const JournalCheckWork done = JournalReader(bytes, out).Read();
  if (work) *work = done;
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

std::vector<JournalFrameSpan> JournalFrameSpans(std::string_view bytes, JournalCheckWork* work) {
  std::vector<JournalFrameSpan> spans;
  FrameWalk walk(bytes, static_cast<std::size_t>(CQsoData::SerializedSize('8')));
  while (const std::optional<FrameWalk::Found> found = walk.Next()) spans.push_back({found->at, found->frame.size});
  if (work) *work = walk.work();
  return spans;
}

QsoList ReadJournal(std::string_view bytes) { return std::move(ReadJournalContents(bytes).qsos); }

}  // namespace qbx

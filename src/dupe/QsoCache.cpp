/*
 * Answers whether a call has been worked without reading the whole log. Base calls hash to
 * buckets, each a chain of indexes through entries_ and next_, and the entries hold positions in
 * the log rather than copies. A key goes to its home bucket or, when that is full, to the
 * following one. When the cache is off, has overflowed or cannot hold a key, FindWorkedQso scans
 * the log instead. The positions must stay valid, so edits to the log are followed by a rebuild.
 */
#include "dupe/QsoCache.h"

#include <algorithm>
#include <bit>
#include <string>

#include "contest/BaseCall.h"
#include "dupe/QsoCacheKey.h"
#include "platform/Cp932.h"

namespace qbx {

namespace {

constexpr const char* kCaption = "Quelbrix";
constexpr const char* kIndexFull = "QSO cache indexが一杯です。\r\n速度が低下しますが継続使用可能です。";
constexpr const char* kSecondBucketFull =
    "Dupe check用QSO cacheの２つ目が一杯です。\r\n速度が低下しますが継続使用可能です";
constexpr const char* kNotFound = "QSOデータがキャッシュに見つかりませんでした";
constexpr std::size_t kRoomAfterLoad = 1024;  // entries for QSOs added after a load

// Two modes other than CW count as the same class.
bool SameCwClass(ModeCode a, ModeCode b) { return (a == kModeCW) == (b == kModeCW); }

bool EntryMatches(const QsoCacheEntry& e, std::string_view key, std::uint32_t keyHash, BandCode band, ModeCode mode,
                  int anyBand, int dupeMode, std::string& scratch) {
  // hasPos comes first: a removed entry has no position to follow.
  if (!e.hasPos || e.keyHash != keyHash) return false;
  if (anyBand != 1) {
    if (e.band != band) return false;
    if (dupeMode == 1 && !SameCwClass(e.mode, mode)) return false;
  }
  // Different keys can share a hash, so the base call decides. It is worked out last because it
  // costs the most.
  scratch.clear();
  GetBaseCall(scratch, e.pos->GetCall());
  return scratch == key;
}

// Applies the same band and mode rules as EntryMatches; change both together, or the answer would
// depend on whether the cache is on.
bool MatchesScan(const CQsoData& q, std::string_view key, BandCode band, ModeCode mode, int anyBand,
                 int dupeMode) {
  // The key of a call is a piece of it: most calls are passed over without working it out.
  const std::string_view call(q.GetCall());
  if (call.find(key) == std::string_view::npos || GetBaseCall(call) != key) return false;
  if (anyBand == 1) return true;
  if (q.GetBand() != band) return false;
  return dupeMode != 1 || SameCwClass(q.GetMode(), mode);
}

}  // namespace

std::uint32_t QsoCacheEntry::KeyHash(std::string_view key) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (char c : key) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  // Folds the top byte into the lower 24 bits, so the result is at most 0xffffff.
  return (h ^ (h >> 24)) & 0xffffffu;
}

QsoCache::QsoCache(IMessageBox& box, int on)
    : box_(box), buckets_(static_cast<std::size_t>(kBuckets)), switch_(on == 1 ? 1 : 0) {}

// With the switch off, CanAnswer refuses and callers fall back to the log scan: slower, but with
// the same rules. overflow_ stops a rebuild in progress.
void QsoCache::Overflow(const char* utf8Text) {
  switch_ = 0;
  overflow_ = 1;
  box_.Show(J(utf8Text), kCaption, MB_OK | MB_ICONEXCLAMATION);
}

void QsoCache::AddToQsoCache(std::string_view call, QsoPos pos, int mark, BandCode band, ModeCode mode) {
  std::string key;
  GetBaseCall(key, call);
  if (key.empty() || !IsCacheableKey(key)) return;

  const int home = QsoCacheHomeBucket(key, kBuckets);
  for (int bucket : {home, (home + 1) % kBuckets}) {
    Bucket& slots = buckets_[static_cast<std::size_t>(bucket)];
    if (Full(slots)) continue;
    // Removed entries still count here until the next clear.
    if (entries_.size() >= static_cast<std::size_t>(kEntries)) {
      Overflow(kIndexFull);
      return;
    }
    QsoCacheEntry e;
    e.keyHash = QsoCacheEntry::KeyHash(key);
    e.pos = pos;
    e.hasPos = 1;
    e.mark = mark == 1 ? 1 : 0;
    e.band = band;
    e.mode = mode;
    const auto index = static_cast<std::int32_t>(entries_.size());
    entries_.push_back(e);
    // next_ runs parallel to entries_, and -1 ends a chain. New entries go to the tail, so a
    // lookup meets the earliest added first.
    next_.push_back(-1);
    if (slots.last >= 0)
      next_[static_cast<std::size_t>(slots.last)] = index;
    else
      slots.first = index;
    slots.last = index;
    ++slots.count;
    return;
  }
  Overflow(kSecondBucketFull);
}

// Tells "not worked" from "cannot say", which LookupQsoCache both reports as -1.
bool QsoCache::CanAnswer(std::string_view call) const {
  if (switch_ != 1) return false;
  const std::string key = GetBaseCall(call);
  return !key.empty() && IsCacheableKey(key);
}

// The following bucket is searched only when the home bucket is full, because AddToQsoCache puts
// nothing there for this key otherwise.
int QsoCache::LookupQsoCache(std::string_view call, BandCode band, ModeCode mode, int anyBand,
                             int dupeMode) const {
  if (switch_ != 1) return -1;
  std::string key;
  if (GetBaseCall(key, call) == 0 || key.empty() || !IsCacheableKey(key)) return -1;
  const std::uint32_t keyHash = QsoCacheEntry::KeyHash(key);
  std::string scratch;
  const int home = QsoCacheHomeBucket(key, kBuckets);
  for (int bucket : {home, (home + 1) % kBuckets}) {
    const Bucket& slots = BucketAt(bucket);
    for (std::int32_t index = slots.first; index >= 0; index = next_[static_cast<std::size_t>(index)])
      if (EntryMatches(entries_[static_cast<std::size_t>(index)], key, keyHash, band, mode, anyBand, dupeMode, scratch))
        return index;
    if (!Full(slots)) return -1;  // a free slot ends the search
  }
  return -1;
}

// The call must be the one the QSO was added under, since it picks the buckets; the entry itself
// is found by position.
int QsoCache::RemoveFromQsoCache(std::string_view call, QsoPos pos) {
  if (switch_ != 1) return 0;
  std::string key;
  if (GetBaseCall(key, call) == 0 || key.empty() || !IsCacheableKey(key)) return 0;
  const int home = QsoCacheHomeBucket(key, kBuckets);
  for (int bucket : {home, (home + 1) % kBuckets}) {
    const Bucket& slots = BucketAt(bucket);
    for (std::int32_t index = slots.first; index >= 0; index = next_[static_cast<std::size_t>(index)]) {
      QsoCacheEntry& e = entries_[static_cast<std::size_t>(index)];
      if (e.hasPos && e.pos == pos) {
        // The entry stays in its chain and the bucket's count is not lowered. If a full bucket
        // gained a free slot, lookups would stop there and miss keys that were pushed on to the
        // next one.
        e.keyHash = 0;
        e.hasPos = 0;
        e.pos = QsoPos{};
        return 1;
      }
    }
    if (!Full(slots)) return 0;
  }
  return 0;
}

// Leaves switch_ alone, so a cache turned off by an overflow stays off.
int QsoCache::ClearQsoCache() {
  std::fill(buckets_.begin(), buckets_.end(), Bucket{});
  entries_.clear();
  next_.clear();
  overflow_ = 0;
  return -1;
}

int QsoCache::SlotsFor(const QsoList& log) {
  std::vector<int> atHome(static_cast<std::size_t>(kBuckets), 0);
  int most = 0;
  std::string key;
  for (const CQsoData& q : log) {
    key.clear();
    GetBaseCall(key, q.GetCall());
    if (key.empty() || !IsCacheableKey(key)) continue;
    // Counts QSOs rather than different calls, since each QSO takes its own slot.
    most = std::max(most, ++atHome[static_cast<std::size_t>(QsoCacheHomeBucket(key, kBuckets))]);
  }
  // With room for every key in its home bucket no key is ever pushed on, and the log may
  // grow to twice its fullest bucket before one is.
  const auto wanted = static_cast<unsigned>(std::min(2 * static_cast<long long>(most), static_cast<long long>(kMaxSlots)));
  // A fullest bucket of 5 gives 10, rounded up to 16, then held between kSlots and kMaxSlots. An
  // empty log gets kSlots.
  return std::clamp(static_cast<int>(std::bit_ceil(std::max(wanted, 1u))), kSlots, kMaxSlots);
}

void QsoCache::SizeForLog(const QsoList& log) {
  // Must come first: slots_ decides which buckets are full, so it may change only while they are
  // empty.
  ClearQsoCache();
  slots_ = SlotsFor(log);
  // One entry per QSO, with room for the session's first ones: the entries are the cache's
  // bulk, and growing by doubling would leave up to half of them unused.
  const std::size_t room = std::min(log.size() + kRoomAfterLoad, static_cast<std::size_t>(kEntries));
  // reserve never lowers the capacity, so the storage of a larger earlier log is let go first. A
  // log of 3000 then gets room for 4024, if kEntries allows.
  entries_.shrink_to_fit();
  entries_.reserve(room);
  next_.shrink_to_fit();
  next_.reserve(room);
}

void QsoCache::RebuildQsoCache(QsoList& log) {
  SizeForLog(log);
  for (QsoPos it = log.begin(); it != log.end() && overflow_ == 0; ++it)
    AddToQsoCache(it->GetCall(), it, it->GetDupeFlag(), it->GetBand(), it->GetMode());
}

void QsoCache::OnLogLoaded(QsoList& log, int on) {
  switch_ = on == 1 ? 1 : 0;
  SizeForLog(log);
  // The switch covers both cases: it is 0 when the cache is not wanted and becomes 0 on overflow.
  for (QsoPos it = log.begin(); it != log.end() && switch_ == 1; ++it)
    AddToQsoCache(it->GetCall(), it, it->GetDupeFlag(), it->GetBand(), it->GetMode());
}

// The QSO must already be in the log with its call, band, mode and dupe flag set, as they are read
// through pos.
void QsoCache::OnQsoAppended(QsoPos pos) {
  if (switch_ == 1) AddToQsoCache(pos->GetCall(), pos, pos->GetDupeFlag(), pos->GetBand(), pos->GetMode());
}

// Call this while the QSO is still in the log and its call unchanged.
int QsoCache::OnTakeBack(QsoPos pos) {
  const int removed = RemoveFromQsoCache(pos->GetCall(), pos);
  // A call the cache never holds (empty, not plain ASCII) is no reason to warn.
  if (removed == 0 && CanAnswer(pos->GetCall())) box_.Show(J(kNotFound), kCaption, MB_OK | MB_ICONEXCLAMATION);
  return removed;
}

void QsoCache::OnLogEdited(QsoList& log) {
  if (switch_ == 1) RebuildQsoCache(log);
}

// Compares the settings, not switch_, which an overflow may have cleared. Turning the setting off
// and on again therefore gives the cache a new try.
void QsoCache::OnSwitchChanged(int oldOn, int newOn, QsoList& log) {
  if (oldOn == 1 && newOn != 1) {
    switch_ = 0;
    ClearQsoCache();
  } else if (oldOn != 1 && newOn == 1) {
    switch_ = 1;
    RebuildQsoCache(log);
  }
}

// Returns the first match in log order, or log.end(). Also serves keys the cache does not hold.
QsoPos ScanLogByBaseCall(QsoList& log, std::string_view call, BandCode band, ModeCode mode, int anyBand,
                         int dupeMode) {
  std::string key;
  if (GetBaseCall(key, call) == 0 || key.empty()) return log.end();
  for (QsoPos it = log.begin(); it != log.end(); ++it)
    if (MatchesScan(*it, key, band, mode, anyBand, dupeMode)) return it;
  return log.end();
}

QsoPos FindWorkedQso(const QsoCache& cache, QsoList& log, std::string_view call, BandCode band,
                     ModeCode mode, int anyBand, int dupeMode) {
  if (!cache.CanAnswer(call)) return ScanLogByBaseCall(log, call, band, mode, anyBand, dupeMode);
  const int index = cache.LookupQsoCache(call, band, mode, anyBand, dupeMode);
  // CanAnswer has passed, so a negative index here really means not worked.
  return index < 0 ? log.end() : cache.Entry(index).pos;
}

}  // namespace qbx

// The QSO cache: a hash index from a station's dupe key (GetBaseCall) to the QSOs of the
// log, for the questions "worked before, and in which QSO?" of the exchange fill, the spot
// marks and the club-call test. 20011 buckets; a key whose home bucket is full goes to the
// next bucket; when both are full (or the entry table is) the cache switches itself off with
// a warning and every lookup misses until the next load or until the settings switch it on
// again. Entries are never reused before a clear: a removed QSO leaves an entry that matches
// nothing.
//
// The placement is the classic one (QsoCacheKey.h). It spreads keys of one length over a
// narrow range of buckets, so a bucket holds as many slots as the log it holds needs: 64 for
// an empty or small log; a loaded or rebuilt log gets room for twice its fullest bucket
// (at most kMaxSlots). A log that grows past that during the session overflows as before;
// the next load sizes the cache for it. The dupe search does not use the cache.
//
// Only calls whose key is plain ASCII are cached (log records always are); for any other
// call CanAnswer() is false and FindWorkedQso() scans the log instead.
//
// Threads: every change (add, remove, clear, rebuild) and every lookup runs on the GUI
// thread, the thread that owns the log list. Other threads post their question to the GUI
// thread through the message queue; no lock is taken here.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/QsoList.h"
#include "platform/WindowServices.h"

namespace qbx {

// One per QSO of the log, so kept to 16 bytes. The dupe key itself is not stored: it is the
// key of the QSO's call (the log changes a call only through an edit, which rebuilds the
// cache); a hash of it tells the entries of other keys apart without reading their QSOs.
struct QsoCacheEntry {
  QsoPos pos{};                     // valid only while hasPos
  std::uint32_t keyHash : 24 = 0;   // KeyHash of the dupe key
  std::uint32_t mark : 1 = 0;       // the zero-point mark when added
  std::uint32_t hasPos : 1 = 0;     // 0 for a removed QSO
  BandCode band = 0;
  ModeCode mode = 0;
  // A 24-bit hash of a dupe key.
  static std::uint32_t KeyHash(std::string_view key);
};
static_assert(sizeof(QsoCacheEntry) <= 16);

class QsoCache {
 public:
  static constexpr int kBuckets = 20011;
  static constexpr int kSlots = 64;          // slots of a bucket for a small log
  static constexpr int kMaxSlots = 1 << 16;  // slots of a bucket at most
  static constexpr int kEntries = kBuckets * kSlots;

  // on: [CurrentData] QSOcache. Warnings go to the message box.
  explicit QsoCache(IMessageBox& box, int on = 1);

  // Adds one entry (whatever the switch says; callers check it). Overflow: warning, switch
  // and cache off.
  void AddToQsoCache(std::string_view call, QsoPos pos, int mark, BandCode band, ModeCode mode);
  // The index of the first entry with the call's key (and, unless anyBand is 1, the band and,
  // with dupeMode 1, the CW class of the mode); -1 when none, when the cache is off or the
  // call is empty or not cacheable.
  int LookupQsoCache(std::string_view call, BandCode band, ModeCode mode, int anyBand, int dupeMode) const;
  // Blanks the entry of the QSO at pos (found in the key's buckets by position); 1 when
  // found, else 0 (also when the cache is off or the call empty).
  int RemoveFromQsoCache(std::string_view call, QsoPos pos);
  // Frees every slot, entry count and overflow flag 0. Returns -1.
  int ClearQsoCache();
  // Clears, sizes the buckets for the log and adds every QSO of it in log order (stopping at
  // an overflow).
  void RebuildQsoCache(QsoList& log);

  // ---- the log's lifecycle (the view wires these) ----
  void OnNewLog() {
    ClearQsoCache();
    slots_ = kSlots;
  }
  // Clears and sizes the buckets for this log, which its owner adds next.
  void SizeForLog(const QsoList& log);
  // A log was read: the switch is read again (an overflow is forgotten), the buckets sized
  // for the log, then the log added.
  void OnLogLoaded(QsoList& log, int on);
  // A QSO was appended to the log.
  void OnQsoAppended(QsoPos pos);
  // The last QSO is taken back (call before erasing it): removes its entry; when none was
  // found while the cache is on, says so ("QSOデータがキャッシュに見つかりませんでした").
  int OnTakeBack(QsoPos pos);
  // QSOs of the log were edited.
  void OnLogEdited(QsoList& log);
  // The settings switched the cache (old and new [CurrentData] QSOcache).
  void OnSwitchChanged(int oldOn, int newOn, QsoList& log);

  // ---- state ----
  int Switch() const { return switch_; }
  int Overflowed() const { return overflow_; }
  int Count() const { return static_cast<int>(entries_.size()); }
  // The slots of a bucket now.
  int SlotsPerBucket() const { return slots_; }
  const QsoCacheEntry& Entry(int index) const { return entries_[static_cast<std::size_t>(index)]; }
  // True when a lookup of this call is a full answer: the cache is on and the call's key can
  // be cached.
  bool CanAnswer(std::string_view call) const;

 private:
  // The entries of a bucket, in the order they were added: the bucket's first entry, then
  // next_ of each; -1 ends.
  struct Bucket {
    std::int32_t first = -1;
    std::int32_t last = -1;
    std::uint32_t count = 0;
  };
  const Bucket& BucketAt(int bucket) const { return buckets_[static_cast<std::size_t>(bucket)]; }
  bool Full(const Bucket& b) const { return b.count >= static_cast<std::uint32_t>(slots_); }
  void Overflow(const char* utf8Text);
  // The slots a bucket gets for this log: twice the most keys of the log at home in one
  // bucket, a power of two from kSlots to kMaxSlots.
  static int SlotsFor(const QsoList& log);

  IMessageBox& box_;
  std::vector<Bucket> buckets_;  // kBuckets, at most slots_ entries each
  int slots_ = kSlots;
  std::vector<QsoCacheEntry> entries_;
  std::vector<std::int32_t> next_;  // per entry: the next entry of its bucket, -1 none
  int switch_;
  int overflow_ = 0;
};

// The plain answer the cache stands for: the oldest QSO of the log whose dupe key equals the
// call's (and band and CW class as in LookupQsoCache); log.end() when none.
QsoPos ScanLogByBaseCall(QsoList& log, std::string_view call, BandCode band, ModeCode mode, int anyBand,
                         int dupeMode);
// The cache's answer when it can give one, else the scan's.
QsoPos FindWorkedQso(const QsoCache& cache, QsoList& log, std::string_view call, BandCode band,
                     ModeCode mode, int anyBand, int dupeMode);

}  // namespace qbx

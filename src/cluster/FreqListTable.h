// The frequency list: every spot, the rig's own row (row 0, "******") and the operator's CQ
// markers in one table of 2048 entries. Every change and every read happens on the GUI thread.
//
// The slots are kept in blocks made when a slot of theirs is first asked for (read or
// written): a list of a few spots holds one block, not 2048 entries. A slot not used since
// Start reads as a cleared one; a slot never moves, so a reference to it stays good.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/BandCode.h"
#include "app/ModeCode.h"

namespace qbx {

inline constexpr int kFreqListSlots = 2048;
inline constexpr int kFreqListMaxCount = kFreqListSlots - 1;
inline constexpr std::uint16_t kFreqListNoMode = 0xFFFF;
// No band lies at or above this frequency (MHz): a spot there is no spot.
inline constexpr double kFreqListTopMhz = 300000;

// The call of the rig's own row (row 0).
inline constexpr char kFreqListVfoCall[] = "******";
// True for the call of one of the operator's marker rows.
inline bool IsFreqListMarkerName(const std::string& call) {
  return call == "My Freq" || call == "CQ Freq" || call == "CQ1 Freq" || call == "CQ2 Freq";
}

// True for a frequency a spot may have: above 0 and below kFreqListTopMhz (not NaN).
bool IsSpotFrequency(double mhz);

struct FreqListEntry {
  std::string call;          // at most 19 bytes; empty: a frequency without a station
  double frequency = 0;      // MHz
  std::uint16_t mode = 0;    // ModeCode, 0xFFFF none
  std::int32_t rig = 1;
  std::int64_t time = 0;     // seconds since 1970 UTC
  std::int32_t worked = 0;
  std::int32_t antenna = 0;
  std::string exchange;      // at most 31 bytes
  std::int32_t reserved = 0;
  std::string multiplier;    // at most 31 bytes
  std::int32_t session = -1; // telnet session 0-9, -1 none
  std::string remark;        // at most 49 bytes
  std::int32_t bucket = 0;   // 10-kHz units, -1 from 2e9 MHz up
  std::int32_t fresh = 1;
  bool operator==(const FreqListEntry&) const = default;
};

// An alternate-CQ frequency: the CQ1 or CQ2 marker's place.
struct AltCqSlot {
  std::uint16_t band = 0xFFFF;
  std::uint16_t mode = kFreqListNoMode;
  std::int32_t rig = 0;
  double frequency = -1.0;
};

// The settings the table reads.
struct FreqListSettings {
  int freqSame = 100;    // Hz
  int delTime = 30;      // minutes
  int enableCqFreq = 0;
  int cq12Enable = 0;
  int freshnessTime = 10;  // minutes
  int noDupeOnly = 0;
  int remSet = 1;
  int reporter = 1;
};

// What a window of the table hears.
class IFreqListListener {
 public:
  virtual ~IFreqListListener() = default;
  virtual void FreqListRowAppended(int index) = 0;
  virtual void FreqListRowUpdated(int index) = 0;
  virtual void FreqListRebuilt() = 0;
};

// One spot or marker to add.
struct FreqListSpot {
  std::string call;
  std::string freqText;  // MHz
  std::string modeText;
  int worked = 0;
  std::string antennaText;
  std::string exchange;
  int rig = 0;
  int session = -1;
  std::string remark;
  std::string spotter;
};

// The 10-kHz bucket of a frequency; -1 where it does not fit (2e7 MHz and up, negative, NaN).
std::int32_t FreqBucket(double mhz);

class FreqListTable {
 public:
  using Clock = std::function<std::int64_t()>;
  FreqListTable(Clock clock, FreqListSettings settings);

  void SetSettings(const FreqListSettings& settings) { settings_ = settings; }
  const FreqListSettings& Settings() const { return settings_; }
  void SetListener(IFreqListListener* listener) { listener_ = listener; }
  void SetOwnCall(std::string call) { ownCall_ = std::move(call); }
  // Sets the worked and multiplier marks of one entry (the default leaves them).
  void SetMarker(std::function<void(FreqListEntry&)> marker) { marker_ = std::move(marker); }

  // Every slot cleared, count 0; then the VFO row for the rig; both alternate-CQ slots reset.
  void Start(int rig);

  int Count() const { return count_; }
  const FreqListEntry& Entry(int index) const { return Slot(index); }
  FreqListEntry& MutableEntry(int index) { return Slot(index); }
  // Appends an entry as read from the saved file (no merge); false when the table is full.
  bool AppendLoaded(const FreqListEntry& entry);
  void TruncateTo(int count);

  // Adds or updates an entry; returns its index, -1 when nothing was added (no frequency, or
  // one that IsSpotFrequency refuses, except row 0's own).
  int Add(const FreqListSpot& spot);
  void Delete(int index);
  void DeleteAll();
  void PurgeEmpty();
  void DeleteWorked();
  void DeleteFirstNamed(const std::string& name);
  void DeleteCqFreqEntry() { DeleteFirstNamed("CQ Freq"); }
  void DeleteCqMarker(int side);
  // Postpones the expiry of an entry by the given seconds ("1時間延長", "1日延長"); the time
  // stops at its largest value.
  void Extend(int index, std::int64_t seconds);
  // Timer 6; true when entries went.
  bool Expire();
  // Timer 38; true when a fresh mark changed.
  bool Age();
  // The last "CQ1 Freq" (side 1) or "CQ2 Freq" (side 2) entry as a slot; false when none.
  bool FindCqMarker(int side, AltCqSlot& slot) const;
  void MarkAll();
  // The window shows the table anew.
  void Rebuild() { Rebuilt(); }
  std::int64_t Now() const { return clock_(); }

  double cqFrequency = 0;
  int rigOnCqFrequency = 0;
  AltCqSlot altCq[2];
  // Called when an expiry or deletion empties an alternate-CQ side (1 or 2).
  std::function<void(int)> onAltCqCleared;
  std::function<void()> onCqFrequencyCleared;

 private:
  static constexpr int kBlockSlots = 64;
  using Block = std::array<FreqListEntry, kBlockSlots>;
  // The slot at the index (0 to kFreqListSlots - 1), its block made if need be.
  FreqListEntry& Slot(int index) const;
  void Remove(int index);
  void Fill(FreqListEntry& e, const std::string& call, double f, const FreqListSpot& spot) const;
  void Rebuilt() {
    if (listener_) listener_->FreqListRebuilt();
  }
  void Dropped(const std::string& call);

  Clock clock_;
  FreqListSettings settings_;
  IFreqListListener* listener_ = nullptr;
  std::function<void(FreqListEntry&)> marker_;
  std::string ownCall_;
  // The slots in blocks of kBlockSlots; a block not made yet holds cleared slots.
  mutable std::array<std::unique_ptr<Block>, kFreqListSlots / kBlockSlots> blocks_;
  std::int64_t startTime_ = 0;  // the time of a cleared slot: Start's
  int count_ = 0;
};

}  // namespace qbx

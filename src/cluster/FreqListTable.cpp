/*
 * Holds the frequency list: spots come in through Add, which merges them by frequency, or unmerged
 * through AppendLoaded, and leave by deletion or expiry. Start comes first, because the first Add
 * on an empty table makes row 0, the rig's own row, which the deletions and the expiry spare. Rows
 * stay contiguous: removing one copies the later ones down, so an index held across a removal may
 * name another entry. The CQ frequencies are kept beside the rows and are reset through Dropped
 * when their marker rows go.
 */
#include "cluster/FreqListTable.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/Cp932.h"

namespace qbx {

namespace {

// Stops at the first byte outside 0x20 to 0x7F instead of skipping it, so "AB", a tab and "CD"
// give "AB". The result is at most 19 bytes.
std::string CleanCall(const std::string& call) {
  std::string out;
  for (char c : call) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b > 0x7F || out.size() >= 19) break;
    out += c;
  }
  return out;
}

// True when more than `limit` seconds lie between `time` and `now`; a time from a damaged
// file (far past or future) compares without overflow.
bool OlderThan(std::int64_t now, std::int64_t time, std::int64_t limit) {
  std::int64_t age = 0;
  // With a present-day now, the subtraction overflows only for a hugely negative time, which is
  // certainly old. A far future time gives a negative age and is not old.
  if (__builtin_sub_overflow(now, time, &age)) return time < 0;  // overflow only from far apart
  return age > limit;
}

}  // namespace

bool IsSpotFrequency(double mhz) { return mhz > 0 && mhz < kFreqListTopMhz; }

std::int32_t FreqBucket(double mhz) {
  const double units = mhz * 100;
  // The negated test also catches NaN, which fails every comparison. Both limits must be checked
  // before the cast, since converting an out-of-range double is undefined. In range the fraction
  // is cut: 7.0125 MHz is 701.25 units and gives 701.
  if (!(units >= 0) || units >= 2147483647.0) return -1;
  return static_cast<std::int32_t>(units);
}

FreqListTable::FreqListTable(Clock clock, FreqListSettings settings)
    : clock_(std::move(clock)), settings_(settings) {}

FreqListEntry& FreqListTable::Slot(int index) const {
  // Index 130 lies in block 2 at place 2. There is no range check, so callers must keep the index
  // within 0 to 2047. Even a const read may create a block, which is why blocks_ is mutable.
  std::unique_ptr<Block>& block = blocks_[static_cast<std::size_t>(index / kBlockSlots)];
  if (!block) {
    block = std::make_unique<Block>();
    for (FreqListEntry& e : *block) e.time = startTime_;
  }
  return (*block)[static_cast<std::size_t>(index % kBlockSlots)];
}

void FreqListTable::Start(int rig) {
  const std::int64_t now = clock_();
  startTime_ = now;
  for (auto& block : blocks_) {
    if (!block) continue;
    for (FreqListEntry& e : *block) {
      e = FreqListEntry{};
      e.time = now;
    }
  }
  count_ = 0;
  FreqListSpot vfo;
  vfo.call = kFreqListVfoCall;
  vfo.freqText = "0";
  vfo.rig = rig;
  // count_ must already be 0 here: only Add's first-row path accepts the frequency "0", which
  // IsSpotFrequency refuses for later rows.
  Add(vfo);
  altCq[0] = AltCqSlot{};
  altCq[1] = AltCqSlot{};
}

// Overwrites every field, so nothing of an earlier spot survives a merge. The multiplier is
// emptied as well, so Add runs marker_ after this to set the marks again.
void FreqListTable::Fill(FreqListEntry& e, const std::string& call, double f, const FreqListSpot& spot) const {
  e.call = call;
  e.frequency = f;
  e.bucket = FreqBucket(f);
  e.rig = spot.rig;
  const ModeCode mode = ModeNameToCode(spot.modeText);
  e.mode = mode;
  e.time = clock_();
  e.worked = spot.worked;
  e.antenna = std::atoi(spot.antennaText.c_str());
  e.exchange = CutCp932(spot.exchange, 31);
  e.reserved = 0;
  e.multiplier.clear();
  e.session = spot.session;
  std::string remark = settings_.remSet == 1 ? spot.remark : std::string();
  // A spot without a spotter (the rig's markers, decoded calls) gets no " by ".
  if (settings_.reporter == 1 && !spot.spotter.empty()) remark += " by " + spot.spotter;
  // The cut comes after the spotter is joined on, so a long remark loses the end of the " by "
  // part first.
  e.remark = CutCp932(remark, 49);
  e.fresh = 1;
}

int FreqListTable::Add(const FreqListSpot& spot) {
  if (spot.freqText.empty()) return -1;
  std::string call = CleanCall(spot.call);
  const double f = std::atof(spot.freqText.c_str());
  if (count_ > 0 && !IsSpotFrequency(f)) return -1;
  const std::int32_t bucket = FreqBucket(f);
  const std::int64_t now = clock_();
  // The first entry becomes row 0 without merging or CQ handling, and it gets no mode.
  if (count_ == 0) {
    FreqListEntry& e = Slot(0);
    e = FreqListEntry{};
    e.call = call;
    e.frequency = f;
    e.bucket = bucket;
    e.rig = spot.rig;
    e.mode = kFreqListNoMode;
    e.time = now;
    e.worked = spot.worked;
    e.exchange = CutCp932(spot.exchange, 31);
    count_ = 1;
    if (marker_) marker_(e);
    Rebuilt();
    return 0;
  }
  // freqSame is in Hz and frequencies are in MHz: 100 becomes 0.0001.
  const double d = settings_.freqSame * 0.000001;
  // A marker or a frequency without a station is no foreign station taking the frequency.
  const bool station = !call.empty() && call != "CQ Freq" && call != "CQ1 Freq" && call != "CQ2 Freq" &&
                       call != "My Freq";
  // A station on the operator's CQ frequency has two outcomes. If it is the own call, or the rig
  // is on that frequency, the spot becomes the "CQ Freq" marker; otherwise the frequency counts as
  // taken and is given up.
  if (settings_.enableCqFreq == 1 && cqFrequency > 0 && std::fabs(cqFrequency - f) < d && station) {
    if ((!ownCall_.empty() && call == ownCall_) || rigOnCqFrequency == 1) {
      call = "CQ Freq";
    } else {
      cqFrequency = 0;
      if (onCqFrequencyCleared) onCqFrequencyCleared();
    }
  }
  if (settings_.cq12Enable == 1) {
    for (int side = 0; side < 2; ++side) {
      const AltCqSlot& s = altCq[side];
      // Only the own call turns into a marker here. Once renamed, by the block above or for side
      // 0, it no longer equals ownCall_, so at most one marker name is applied.
      if (s.frequency > 0 && s.mode != kFreqListNoMode && s.rig > 0 && std::fabs(s.frequency - f) < d &&
          !ownCall_.empty() && call == ownCall_) {
        call = side == 0 ? "CQ1 Freq" : "CQ2 Freq";
      }
    }
  }
  for (int i = 0; i < count_; ++i) {
    // The first matching row takes the spot. At 100 Hz, 14.02505 merges into 14.02500: both are in
    // bucket 1402 and 0.00005 apart. Row 0 and rows without a call are passed over.
    FreqListEntry& e = Slot(i);
    // The cheap tests first: most entries lie on other frequencies.
    if (e.bucket != bucket || !(std::fabs(e.frequency - f) < d) || e.call.empty() || e.call == kFreqListVfoCall) continue;
    Fill(e, call, f, spot);
    if (marker_) marker_(e);
    if (listener_) listener_->FreqListRowUpdated(i);
    return i;
  }
  // Not found: a new entry. A full table keeps the spot in its uncounted last slot, unlisted.
  const int index = count_;
  FreqListEntry& e = Slot(index);
  Fill(e, call, f, spot);
  if (marker_) marker_(e);
  if (count_ < kFreqListMaxCount) {
    ++count_;
    if (listener_) listener_->FreqListRowAppended(index);
  }
  return index;
}

// The listener is not told and marker_ does not run, so a window shows loaded rows only after
// Rebuild.
bool FreqListTable::AppendLoaded(const FreqListEntry& entry) {
  if (count_ >= kFreqListMaxCount) return false;
  Slot(count_) = entry;
  ++count_;
  return true;
}

void FreqListTable::TruncateTo(int count) {
  if (count >= 0 && count < count_) count_ = count;
}

// Closes the gap by copying each later row down one place, while reserved stays with its slot. It
// calls neither Dropped nor the listener; that is left to the caller.
void FreqListTable::Remove(int index) {
  for (int i = index; i + 1 < count_; ++i) {
    FreqListEntry& to = Slot(i);
    const std::int32_t reserved = to.reserved;
    to = Slot(i + 1);
    to.reserved = reserved;
    if (settings_.remSet != 1 && settings_.reporter != 1) to.remark.clear();
  }
  --count_;
}

// Resets the CQ state that belongs to a marker name and tells its callback; any other call changes
// nothing.
void FreqListTable::Dropped(const std::string& call) {
  if (call == "CQ Freq") {
    cqFrequency = 0;
    if (onCqFrequencyCleared) onCqFrequencyCleared();
  }
  for (int side = 1; side <= 2; ++side) {
    if (call == (side == 1 ? "CQ1 Freq" : "CQ2 Freq")) {
      altCq[side - 1].frequency = -1.0;
      altCq[side - 1].rig = -1;
      if (onAltCqCleared) onAltCqCleared(side);
    }
  }
}

void FreqListTable::Delete(int index) {
  if (index < 1 || index >= count_ || count_ <= 1) return;
  // This must be a copy: Remove moves the next row into this slot, and a reference would then give
  // that row's call.
  const std::string call = Slot(index).call;
  Remove(index);
  Dropped(call);
  Rebuilt();
}

void FreqListTable::DeleteAll() {
  if (count_ > 1) count_ = 1;
  // The markers went with their entries.
  for (const char* name : {"CQ Freq", "CQ1 Freq", "CQ2 Freq"}) Dropped(name);
  Rebuilt();
}

void FreqListTable::PurgeEmpty() {
  // Goes from the end because Remove shifts later rows down. Going forward, with rows 3 and 4 both
  // empty, removing 3 would move 4 into its place and step past it.
  for (int i = count_ - 1; i >= 1; --i)
    if (Slot(i).call.empty()) Remove(i);
  Rebuilt();
}

void FreqListTable::DeleteWorked() {
  for (int i = count_ - 1; i >= 1; --i)
    if (Slot(i).worked == 1) Remove(i);
  Rebuilt();
}

// Leaves the CQ state and the listener alone, so a caller that wants the window redrawn must call
// Rebuild.
void FreqListTable::DeleteFirstNamed(const std::string& name) {
  for (int i = 1; i < count_; ++i) {
    if (Slot(i).call == name) {
      Remove(i);
      return;
    }
  }
}

void FreqListTable::DeleteCqMarker(int side) {
  if (side == 1) DeleteFirstNamed("CQ1 Freq");
  if (side == 2) DeleteFirstNamed("CQ2 Freq");
}

void FreqListTable::Extend(int index, std::int64_t seconds) {
  if (index < 1 || index >= count_) return;
  std::int64_t& time = Slot(index).time;
  // On overflow the builtin has stored a wrapped value in time, so it is replaced by the limit in
  // the direction of the change.
  if (__builtin_add_overflow(time, seconds, &time)) time = seconds > 0 ? INT64_MAX : INT64_MIN;
  if (listener_) listener_->FreqListRowUpdated(index);
}

bool FreqListTable::Expire() {
  if (count_ <= 1) return false;
  const std::int64_t now = clock_();
  const std::int64_t limit = static_cast<std::int64_t>(settings_.delTime) * 60;
  const int before = count_;
  int kept = 0;
  // Compacts in one pass: if row 2 of five expires, row 3 is copied to 2 and row 4 to 3, and
  // count_ becomes 4. Rows without a call and the rig's own row are kept at any age.
  for (int i = 0; i < before; ++i) {
    const FreqListEntry& e = Slot(i);
    const bool old = OlderThan(now, e.time, limit) || (settings_.noDupeOnly == 1 && e.worked == 1);
    if (old && !e.call.empty() && e.call != kFreqListVfoCall) {
      // The callbacks run while rows are partly moved and count_ still has its old value, so they
      // must not change the table.
      Dropped(e.call);
      continue;
    }
    if (kept != i) {
      FreqListEntry& to = Slot(kept);
      const std::int32_t reserved = to.reserved;
      to = e;
      to.reserved = reserved;
    }
    ++kept;
  }
  count_ = kept;
  if (count_ == before) return false;
  Rebuilt();
  return true;
}

bool FreqListTable::Age() {
  if (count_ < 2) return false;
  const std::int64_t now = clock_();
  const std::int64_t limit = static_cast<std::int64_t>(settings_.freshnessTime) * 60;
  bool changed = false;
  for (int i = 0; i < count_; ++i) {
    FreqListEntry& e = Slot(i);
    // Only the change from fresh to not fresh counts, so each entry is reported once until Fill
    // sets the mark again. The listener is not called; the return value tells the caller.
    if (e.fresh == 1 && OlderThan(now, e.time, limit)) {
      e.fresh = 0;
      changed = true;
    }
  }
  return changed;
}

bool FreqListTable::FindCqMarker(int side, AltCqSlot& slot) const {
  const char* name = side == 1 ? "CQ1 Freq" : "CQ2 Freq";
  bool found = false;
  for (int i = 0; i < count_; ++i) {
    const FreqListEntry& e = Slot(i);
    // The loop does not stop at a match, so the last one wins; without a match the slot is left as
    // it was.
    if (e.call != name) continue;
    slot.band = static_cast<std::uint16_t>(FrequencyToBand(e.frequency));
    slot.mode = e.mode;
    slot.frequency = e.frequency;
    slot.rig = e.rig;
    found = true;
  }
  return found;
}

void FreqListTable::MarkAll() {
  if (!marker_) return;
  for (int i = 1; i < count_; ++i) marker_(Slot(i));
}

}  // namespace qbx

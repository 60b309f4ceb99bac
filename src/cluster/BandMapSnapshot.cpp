/*
 * Copies the frequency-list rows inside a range into a reusable snapshot and picks out the rig's
 * own frequency on the way. Entries are overwritten in table order and the surplus is cut off at
 * the end, so an entry must have its fields set anew on each pass.
 */
#include "cluster/BandMapSnapshot.h"

#include "cluster/FreqListTable.h"
#include "platform/Cp932.h"

namespace qbx {

namespace {

const char kVfoCall[] = "******";

void AssignCut(std::string& to, const std::string& from, std::size_t maxBytes) {
  to.assign(from, 0, SjisSafeCutLength(from, maxBytes));
}

}  // namespace

int TakeBandMapSnapshot(const FreqListTable& table, double lo, double hi, const BandMapSnapshotOptions& options,
                        BandMapSnapshot& snapshot, double& vfoFreq) {
  if (!options.listOpen) {
    snapshot.Clear();
    vfoFreq = 0;
    return 0;
  }
  // Taken again at every frame that shows a change: the spots of the last one are written
  // over in place, so their texts keep their storage.
  std::vector<BandMapSpot>& spots = snapshot.spots;
  std::size_t n = 0;
  const int count = table.Count();
  for (int i = 0; i < count && n < static_cast<std::size_t>(kBandMapSnapshotMax); ++i) {
    const FreqListEntry& e = table.Entry(i);
    // Written as a negated range test so that a NaN frequency is skipped too.
    if (!(lo <= e.frequency && e.frequency <= hi)) continue;
    // The rig's row is taken out before a slot is used, so it does not count towards the maximum.
    if (e.call == kVfoCall) {
      vfoFreq = e.frequency;
      continue;
    }
    if (n == spots.size()) spots.emplace_back();
    BandMapSpot& s = spots[n++];
    s.frequency = e.frequency;
    AssignCut(s.call, e.call, 19);
    s.dupe = e.worked;
    s.row = i;
    s.rig = e.rig;
    s.mode = e.mode;
    s.antenna = e.antenna;
    AssignCut(s.exchange, e.exchange, kBandMapTextBytes);
    AssignCut(s.multiplier, e.multiplier, kBandMapTextBytes);
    s.session = e.session;
    if (options.keepRemarks) AssignCut(s.remark, e.remark, kBandMapRemarkBytes);
    else s.remark.clear();
    s.fresh = e.fresh;
  }
  // Drops entries left from a longer previous snapshot.
  spots.resize(n);
  return snapshot.Count();
}

}  // namespace qbx

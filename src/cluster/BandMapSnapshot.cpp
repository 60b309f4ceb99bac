#include "cluster/BandMapSnapshot.h"

#include "cluster/FreqListTable.h"
#include "platform/Cp932.h"

namespace qbx {

namespace {
const char kVfoCall[] = "******";
}  // namespace

int TakeBandMapSnapshot(const FreqListTable& table, double lo, double hi, const BandMapSnapshotOptions& options,
                        BandMapSnapshot& snapshot, double& vfoFreq) {
  snapshot.Clear();
  if (!options.listOpen) {
    vfoFreq = 0;
    return 0;
  }
  const int count = table.Count();
  for (int i = 0; i < count && snapshot.Count() < kBandMapSnapshotMax; ++i) {
    const FreqListEntry& e = table.Entry(i);
    if (!(lo <= e.frequency && e.frequency <= hi)) continue;
    if (e.call == kVfoCall) {
      vfoFreq = e.frequency;
      continue;
    }
    BandMapSpot s;
    s.frequency = e.frequency;
    s.call = CutCp932(e.call, 19);
    s.dupe = e.worked;
    s.row = i;
    s.rig = e.rig;
    s.mode = e.mode;
    s.antenna = e.antenna;
    s.exchange = CutCp932(e.exchange, kBandMapTextBytes);
    s.multiplier = CutCp932(e.multiplier, kBandMapTextBytes);
    s.session = e.session;
    if (options.keepRemarks) s.remark = CutCp932(e.remark, kBandMapRemarkBytes);
    s.fresh = e.fresh;
    snapshot.spots.push_back(std::move(s));
  }
  return snapshot.Count();
}

}  // namespace qbx

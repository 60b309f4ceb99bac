// A frequency list that keeps row 0 as the stand-in does and notes the removal of the CQ
// markers and the band maps' repaints as "Name(args)" in a call list.
#pragma once

#include <string>
#include <vector>

#include "ports/IFreqList.h"

namespace qbx {

class RecordingFreqList : public VfoRowOnlyFreqList {
 public:
  void DeleteCqFreqEntry() override { calls.push_back("DeleteCqFreqEntry()"); }
  void DeleteCqMarker(int side) override { calls.push_back("DeleteCqMarker(" + std::to_string(side) + ")"); }
  void RefreshBandMaps() override { calls.push_back("RefreshBandMaps()"); }
  void SetRow(double mhz, int rig) {
    row_.mhz = mhz;
    row_.bucket = FreqListBucket(mhz);
    row_.rig = rig;
  }
  std::vector<std::string> calls;
};

}  // namespace qbx

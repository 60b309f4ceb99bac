// The spots a band map paints: a copy of the frequency-list rows inside the window's range,
// at most 256, taken on the GUI thread (the list's only writer) so it never waits. The rig's
// own row is no spot: its frequency becomes the window's VFO frequency.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qbx {

class FreqListTable;

inline constexpr int kBandMapSnapshotMax = 256;
// Exchange and multiplier texts are kept to this many bytes (a double-byte character is never
// split), the remark to kBandMapRemarkBytes.
inline constexpr std::size_t kBandMapTextBytes = 29;
inline constexpr std::size_t kBandMapRemarkBytes = 49;

struct BandMapSpot {
  double frequency = 0;  // MHz
  std::string call;
  int dupe = 0;
  int row = 0;           // its row in the frequency list
  int rig = 1;
  std::uint16_t mode = 0;
  int antenna = 0;
  std::string exchange;
  std::string multiplier;
  int session = -1;      // telnet session, negative for none
  std::string remark;
  int fresh = 1;
};

struct BandMapSnapshot {
  std::vector<BandMapSpot> spots;
  int Count() const { return static_cast<int>(spots.size()); }
  void Clear() { spots.clear(); }
};

// What the snapshot reads besides the table.
struct BandMapSnapshotOptions {
  bool listOpen = true;     // the frequency-list window exists
  bool keepRemarks = false; // [TelnetSetting] REMSET or Reporter is 1
};

// Fills the snapshot with the rows lo <= f <= hi in table order; the VFO row only sets
// vfoFreq (left as it is when the row lies outside the range). Without the list window the
// snapshot is empty and vfoFreq 0. Returns the count.
int TakeBandMapSnapshot(const FreqListTable& table, double lo, double hi, const BandMapSnapshotOptions& options,
                        BandMapSnapshot& snapshot, double& vfoFreq);

}  // namespace qbx

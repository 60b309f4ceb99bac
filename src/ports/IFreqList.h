// What rig control and the entry view use of the frequency list: row 0, the rig's own row
// ("******", the VFO row), the entries rig control adds (CQ markers, named frequencies), the
// removal of the CQ markers before a new one is placed, and the list window's refill.
// VfoRowOnlyFreqList keeps row 0 and adds nothing: a stand-in for tests.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/ModeCode.h"

namespace qbx {

// Row 0 of the frequency list.
struct VfoRow {
  double mhz = 0;          // 0: none
  int mode = -1;           // ModeCode, -1 unknown
  int rig = 0;             // 1-4
  std::int32_t bucket = 0; // mhz × 100 truncated; -1 from 2e9 MHz up
  int number = 0;          // the VFO number (JRC)
};

// One entry for AddToFreqList.
struct FreqListAdd {
  std::string call;      // up to 20 characters
  std::string freqText;  // MHz
  std::string modeText;
  int dupeFlag = 0;
  std::string option;
  std::string report;
  int rig = 0;
  int telnet = -1;  // -1: from the rig
  std::string remark;
  std::string extra;  // the station's own call sign
};

// The 10-kHz bucket of a frequency.
inline std::int32_t FreqListBucket(double mhz) {
  if (mhz >= 2e9) return -1;
  return static_cast<std::int32_t>(mhz * 100);
}

class IFreqList {
 public:
  virtual ~IFreqList() = default;
  virtual VfoRow GetVfoRow() const = 0;
  // The reply parsers' update: frequency, bucket and rig when freqText is not empty; the mode
  // when modeText is not empty and the rig is the row's; the number when option is not empty.
  virtual void UpdateVfoRow(const std::string& freqText, const std::string& modeText,
                            const std::string& option, int rig) = 0;
  virtual void SetVfoRowFrequency(double mhz) = 0;  // and its bucket
  virtual void SetVfoRowMode(int mode) = 0;
  virtual void SetVfoRowRig(int rig) {}
  // The Mode column of the VFO row in the list window; empty while the window is closed.
  virtual std::string GetVfoRowMode() const = 0;
  virtual void AddToFreqList(const FreqListAdd& entry) = 0;
  virtual void RebuildFreqList(int scroll, int sort) = 0;
  // Removes every entry with an empty call (the listed presets among them).
  virtual void PurgeEmptyFreqListEntries() {}

  // ---- the CQ markers: the entries "CQ Freq", "CQ1 Freq" and "CQ2 Freq" ----
  // Removes the "CQ Freq" entry (before a new one is placed at the rig's frequency).
  virtual void DeleteCqFreqEntry() {}
  // Removes the "CQ1 Freq" (side 1) or "CQ2 Freq" (side 2) entry.
  virtual void DeleteCqMarker(int side) { (void)side; }
  // Every open band map repaints.
  virtual void RefreshBandMaps() {}
};

class VfoRowOnlyFreqList : public IFreqList {
 public:
  VfoRow GetVfoRow() const override { return row_; }
  void UpdateVfoRow(const std::string& freqText, const std::string& modeText, const std::string& option,
                    int rig) override {
    if (!freqText.empty()) {
      row_.mhz = std::atof(freqText.c_str());
      row_.bucket = FreqListBucket(row_.mhz);
      row_.rig = rig;
    }
    if (!modeText.empty() && rig == row_.rig) {
      const ModeCode code = ModeNameToCode(modeText);
      row_.mode = code == kModeUnknown ? -1 : code;
    }
    if (!option.empty()) row_.number = std::atoi(option.c_str());
  }
  void SetVfoRowFrequency(double mhz) override {
    row_.mhz = mhz;
    row_.bucket = FreqListBucket(mhz);
  }
  void SetVfoRowMode(int mode) override { row_.mode = mode; }
  void SetVfoRowRig(int rig) override { row_.rig = rig; }
  std::string GetVfoRowMode() const override { return {}; }
  void AddToFreqList(const FreqListAdd&) override {}
  void RebuildFreqList(int, int) override {}

 protected:
  VfoRow row_;
};

}  // namespace qbx

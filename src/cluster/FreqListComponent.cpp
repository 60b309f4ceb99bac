#include "cluster/FreqListComponent.h"

#include <cmath>
#include <cstdlib>

#include "app/ModeCode.h"

namespace qbx {

FreqListComponent::FreqListComponent(FreqListTable::Clock clock, FreqListSettings settings)
    : table_(std::move(clock), settings) {
  table_.Start(0);
}

VfoRow FreqListComponent::GetVfoRow() const {
  const FreqListEntry& e = table_.Entry(0);
  VfoRow row;
  row.mhz = e.frequency;
  row.mode = e.mode == kFreqListNoMode ? -1 : e.mode;
  row.rig = e.rig;
  row.bucket = e.bucket;
  row.number = vfoNumber_;
  return row;
}

void FreqListComponent::UpdateVfoRow(const std::string& freqText, const std::string& modeText,
                                     const std::string& option, int rig) {
  FreqListEntry& e = table_.MutableEntry(0);
  // Another rig without its mode: the row's mode is no longer known.
  if (modeText.empty() && rig != e.rig) e.mode = kFreqListNoMode;
  if (!freqText.empty()) {
    const double f = std::atof(freqText.c_str());
    if (std::fabs(e.frequency - f) > 0.00001) {
      e.frequency = f;
      e.bucket = FreqBucket(f);
    }
    e.rig = rig;
  }
  if (!modeText.empty() && rig == e.rig) e.mode = ModeNameToCode(modeText);
  if (!option.empty()) {
    e.antenna = std::atoi(option.c_str());
    vfoNumber_ = e.antenna;
  }
  e.call = "******";
}

void FreqListComponent::SetVfoRowFrequency(double mhz) {
  FreqListEntry& e = table_.MutableEntry(0);
  e.frequency = mhz;
  e.bucket = FreqBucket(mhz);
}

void FreqListComponent::SetVfoRowMode(int mode) {
  table_.MutableEntry(0).mode = mode < 0 ? kFreqListNoMode : static_cast<std::uint16_t>(mode);
}

void FreqListComponent::SetVfoRowRig(int rig) { table_.MutableEntry(0).rig = rig; }

std::string FreqListComponent::GetVfoRowMode() const {
  const std::uint16_t mode = table_.Entry(0).mode;
  if (mode == kFreqListNoMode) return {};
  const char* name = ModeCodeToName(mode);
  return name ? name : "";
}

void FreqListComponent::AddToFreqList(const FreqListAdd& entry) {
  FreqListSpot spot;
  spot.call = entry.call;
  spot.freqText = entry.freqText;
  spot.modeText = entry.modeText;
  spot.worked = entry.dupeFlag;
  spot.antennaText = entry.option;
  spot.exchange = entry.report;
  spot.rig = entry.rig;
  spot.session = entry.telnet;
  spot.remark = entry.remark;
  if (!entry.extra.empty()) table_.SetOwnCall(entry.extra);
  table_.Add(spot);
}

void FreqListComponent::RebuildFreqList(int, int) { table_.MarkAll(); }

}  // namespace qbx

/*
 * Sweeps the rig through up to three frequency ranges, one step at a time, driven by a timer.
 * StartVariScan tunes to the start of the first usable range and sets the timer; StepVariScan does
 * the work of one tick and moves on to the next usable range past the end of the current one. The
 * timer is the only record of whether a scan is running, while state_ holds the position. Settings
 * are read afresh at each start and step, so a range switched off during a scan is skipped when
 * its turn comes.
 */
#include "digital/MmvariScan.h"

#include <cstdio>
#include <cstdlib>

#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "ports/IRigControl.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {
namespace {

double Decimal(const IniStore& ini, const std::string& key) {
  return std::strtod(ReadTextSetting(ini, "MMVARI", key).c_str(), nullptr);
}

// The first range's keys have no number: SCANSTART, SCANSTART1, SCANSTART2. The SCANENABLE keys
// differ and are numbered from 0, so they do not use this.
std::string Suffix(int range) { return range == 0 ? "" : std::to_string(range); }

}  // namespace

MmvariScanSettings ReadMmvariScanSettings(const IniStore& ini) {
  MmvariScanSettings s;
  for (int i = 0; i < 3; ++i) {
    MmvariScanRange& r = s.ranges[static_cast<std::size_t>(i)];
    r.start = Decimal(ini, "SCANSTART" + Suffix(i));
    r.end = Decimal(ini, "SCANEND" + Suffix(i));
    r.step = Decimal(ini, "SCANSTEP" + Suffix(i));
    r.enable = ReadIntSetting(ini, "MMVARI", "SCANENABLE" + std::to_string(i));
  }
  s.periodMinutes = Decimal(ini, "SCANPERIOD");
  return s;
}

int VariScanPeriodMs(double periodMinutes) {
  // NaN and values below the shortest both take the shortest.
  if (!(periodMinutes >= kVariScanShortestPeriod)) periodMinutes = kVariScanShortestPeriod;
  const double ms = periodMinutes * 60 * 1000;
  // Converting a double beyond the int range is undefined in C++, so long periods stop at the
  // largest int. A period of 1.5 minutes gives 90000.
  if (ms >= 2147483647.0) return 2147483647;
  return static_cast<int>(ms);
}

MmvariScan::MmvariScan(const IniStore& ini, ITimerService& timers, IRigControl& rig)
    : ini_(ini), timers_(timers), rig_(rig) {}

bool MmvariScan::Running() const { return timers_.IsRunning(kVariScanTimerId); }

// Needs state_.range to be 0-2 already. Start, end and step are copied here, so edits to them take
// effect when a range is next loaded and not in mid-sweep.
void MmvariScan::LoadVariScanRange() {
  const MmvariScanSettings s = ReadMmvariScanSettings(ini_);
  const MmvariScanRange& r = s.ranges[static_cast<std::size_t>(state_.range)];
  state_.current = state_.start = r.start;
  state_.end = r.end;
  // The step is stored in thousandths of the unit used for start and end: 2.5 becomes 0.0025 MHz.
  state_.step = r.step / 1000;
}

void MmvariScan::StartVariScan() {
  const MmvariScanSettings s = ReadMmvariScanSettings(ini_);
  int first = -1;
  for (int i = 0; i < 3 && first < 0; ++i)
    if (s.ranges[static_cast<std::size_t>(i)].Usable()) first = i;
  if (first < 0) {
    // Nothing left to sweep: a scan under way stops too.
    StopVariScan();
    return;
  }
  state_.range = first;
  LoadVariScanRange();
  Qsy(state_.start);
  // The period is read only here, so a new one applies from the next start.
  timers_.SetTimer(kVariScanTimerId, VariScanPeriodMs(s.periodMinutes));
}

void MmvariScan::StepVariScan() {
  const MmvariScanSettings s = ReadMmvariScanSettings(ini_);
  bool any = false;
  for (const MmvariScanRange& r : s.ranges) any = any || r.Usable();
  if (!any) {
    StopVariScan();
    return;
  }
  state_.current += state_.step;
  // A position equal to the end is still tuned; only one beyond it changes the range.
  if (state_.current > state_.end) {
    int next = state_.range;
    // Looks at the other two ranges first and at the current one last: from range 1 the order is
    // 2, 0, 1. A single usable range therefore starts over from its beginning.
    for (int k = 1; k <= 3; ++k) {
      const int i = (state_.range + k) % 3;
      if (s.ranges[static_cast<std::size_t>(i)].Usable()) {
        next = i;
        break;
      }
    }
    state_.range = next;
    LoadVariScanRange();
  }
  Qsy(state_.current);
  // Runs after the rig has been told to move, and only on steps, not on the first tuning in
  // StartVariScan.
  if (spread_) spread_();
}

void MmvariScan::StopVariScan() { timers_.KillTimer(kVariScanTimerId); }

void MmvariScan::Qsy(double mhz) {
  char text[64];
  // "%f" writes six decimals, which for MHz is a resolution of 1 Hz.
  std::snprintf(text, sizeof text, "%f", mhz);
  rig_.QsyRig(text, "", 0);
}

}  // namespace qbx

// The modem's frequency scan: the rig steps through up to three ranges ([MMVARI] SCANSTART,
// SCANEND, SCANSTEP and SCANENABLE0 for the first, the same keys with 1 and 2 for the
// others), one stop every SCANPERIOD minutes on the view's timer 20, so the decoders see a new
// slice of the band at every stop.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace qbx {

class IniStore;
class IRigControl;
class ITimerService;

constexpr int kVariScanTimerId = 20;
constexpr double kVariScanShortestPeriod = 0.0833;  // minutes

struct MmvariScanRange {
  double start = 0;  // MHz
  double end = 0;    // MHz
  double step = 0;   // kHz, as stored
  int enable = 0;
  // A range takes part when switched on with a step that does not walk downward (a negative
  // step would never pass the end).
  bool Usable() const { return enable == 1 && step >= 0; }
};

struct MmvariScanSettings {
  std::array<MmvariScanRange, 3> ranges;
  double periodMinutes = 1.5;
};

MmvariScanSettings ReadMmvariScanSettings(const IniStore& ini);
// Milliseconds between stops: the period raised to the shortest, the fraction dropped.
int VariScanPeriodMs(double periodMinutes);

// The scan's place: current frequency, range start, end and step in MHz, the range index.
struct MmvariScanState {
  double current = 0;
  double start = 0;
  double end = 0;
  double step = 0;
  int range = 0;
};

class MmvariScan {
 public:
  // `spread` spreads the decoders' carriers after each stop (nothing when no decoder window
  // is open); it may be left empty.
  MmvariScan(const IniStore& ini, ITimerService& timers, IRigControl& rig);
  void SetSpread(std::function<void()> spread) { spread_ = std::move(spread); }

  // Starts (or restarts) at the first usable range; nothing when none is usable.
  void StartVariScan();
  // One tick of timer 20.
  void StepVariScan();
  void StopVariScan();
  void LoadVariScanRange();
  bool Running() const;
  const MmvariScanState& State() const { return state_; }

 private:
  void Qsy(double mhz);

  const IniStore& ini_;
  ITimerService& timers_;
  IRigControl& rig_;
  std::function<void()> spread_;
  MmvariScanState state_;
};

}  // namespace qbx

// Alternate CQ's rig switch: before a CQ-repeat call on the other side, that side's rig
// becomes the active rig and gets the side's frequency and mode, with the settling pauses the
// rigs need (a K3: frequency, 700 ms, mode, 500 ms; every other rig: mode, 300 ms, frequency,
// 200 ms). The pauses are timer steps on the GUI thread, not waits: a CQ asked for while a
// switch runs goes out when the switch has ended, on the new rig.
//
// The two sides are the CQ markers of the frequency list: it sets a side when it places the
// "CQ1 Freq" or "CQ2 Freq" entry and clears it when the entry is deleted or expires.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"

namespace qbx {

class ITimerService;

struct AltCqSide {
  int rig = 0;        // 1-4 when set; 0 after rig control started, -1 when the marker is gone
  double mhz = -1.0;  // -1 when not set
  BandCode band = kBandNone;
  ModeCode mode = kModeCW;
};

// What the switch asks of rig control and the station, on the GUI thread.
class IAltCqRigs {
 public:
  virtual ~IAltCqRigs() = default;
  virtual bool RigControlOn() const = 0;
  // The SO2R console's mode; -1 when no console is open.
  virtual int So2rMode() const = 0;
  // [RIGn] TX of rig 1 or 2 ("K3" ...).
  virtual std::string RigModel(int rig) const = 0;
  virtual void SetActiveRig(int rig) = 0;
  virtual void SetRigFrequency(double mhz) = 0;
  virtual void SetRigMode(ModeCode mode, BandCode band) = 0;
  // The switch has ended: the frequency list's own-rig row cleared, the frequency read back
  // (the FT-817's too), the title refreshed, the WinKeyer's output, the rig-select and the
  // headphone lines set for the new rig.
  virtual void AfterSwitch() = 0;
};

class AltCqSwitch {
 public:
  // The timer service is the switch's own (one id).
  AltCqSwitch(IAltCqRigs& rigs, ITimerService& timers);
  ~AltCqSwitch();

  void SetSide(int side, const AltCqSide& data);
  void ClearSide(int side);
  const AltCqSide& Side(int side) const { return sides_[side == 2 ? 1 : 0]; }
  // 1 while the side's marker is there (the CQ-repeat step asks for side 2).
  int FindCqMarker(int side) const;

  // Side 1 or 2. Nothing without rig control, with an SO2R console in mode 1 or 2, or for a
  // side whose rig is not set.
  void SwitchToAltCqRig(int side);
  bool Busy() const { return step_ != 0; }
  // Runs `then` when no switch runs any more (at once when none does).
  void WhenDone(std::function<void()> then);

 private:
  void OnTimer();
  void Next(int delayMs);
  void Finish();

  IAltCqRigs& rigs_;
  ITimerService& timers_;
  AltCqSide sides_[2];
  AltCqSide target_;
  bool k3_ = false;
  int step_ = 0;  // 0 idle; 1 after the first command; 2 after the second
  std::vector<std::function<void()>> then_;
};

}  // namespace qbx

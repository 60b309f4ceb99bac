// What the entry view uses of rig control.
#pragma once

#include <string>

#include "app/BandCode.h"
#include "app/ModeCode.h"

namespace qbx {

class IRigControl {
 public:
  virtual ~IRigControl() = default;
  virtual void QsyRig(const std::string& mhz, const std::string& mode) = 0;
  // Sets (or, for a text that is no frequency, clears) the manually set frequency.
  virtual void SetRigFrequencyText(const std::string& mhz) = 0;
  // The text the registration puts into the remarks for the current frequency ("7.025MHz "),
  // from the rig when it is controlled, else from the manually set frequency; "" when none.
  virtual std::string FrequencyRemark(bool rigControlOn) = 0;
  virtual void AddRigFreqToFreqList(const std::string& call, int flag, const std::string& rcvd) = 0;
  virtual void ClearRigRit() = 0;
  virtual void PlayRigVoiceMemory(int slot) = 0;
  // Timers 13 and 14 (the rig's CTS rose): the rig's reports are switched on again.
  virtual void RestartRig1Transceive() {}
  virtual void RestartRig2Transceive() {}
  // Reads the active rig's frequency and mode (the start-up's read).
  virtual void ReadRigFrequency() {}
  // The ticks of the poll timers 9, 18, 17 and 7.
  virtual void PollIcomRigs() {}
  virtual void PollKenwoodRigs() {}
  virtual void PollTenTecRigs() {}
  virtual void PollYaesuRigs() {}
  // The rig frequency in MHz for the network's contact output; -1 without one.
  virtual double GetRigFrequencyMHz() { return -1; }

  // ---- a spot taken from a telnet window (the active rig) ----
  virtual void SetRigMode(ModeCode mode, BandCode band) {}
  virtual void SetRigFrequency(const std::string& mhz) {}
  // The rig's band becomes the band (its band memory).
  virtual void SetCurrentBand(BandCode band) {}
  virtual void RereadFt817Frequency() {}
  virtual void SelectJrcAntenna(int antenna) {}
};

}  // namespace qbx

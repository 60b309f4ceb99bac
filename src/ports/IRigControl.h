// What the entry view uses of rig control.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/BandCode.h"
#include "app/ModeCode.h"

namespace qbx {

class IRigControl {
 public:
  virtual ~IRigControl() = default;
  // Moves the station to a frequency (MHz text) and mode (a mode name, or empty for the mode
  // the spot rules give there); with setMode 1 the rig's mode is set as well.
  virtual void QsyRig(const std::string& mhz, const std::string& mode, int setMode) = 0;
  // Shift+Up (1) / Shift+Down (0): one step of the current mode's group.
  virtual void StepRigFrequency(int direction) {}
  // Moves by a number of Hz from the frequency list's VFO row; 1 when a QSY was started.
  virtual int QsyByOffset(std::int32_t offsetHz) { return 0; }
  // Sets (or, for a text that is no frequency, clears) the manually set frequency.
  virtual void SetRigFrequencyText(const std::string& mhz) = 0;
  // The text the registration puts into the remarks for the current frequency ("7.025MHz "),
  // from the rig when it is controlled, else from the manually set frequency; "" when none.
  virtual std::string FrequencyRemark(bool rigControlOn) = 0;
  virtual void AddRigFreqToFreqList(const std::string& call, int flag, const std::string& rcvd) = 0;
  virtual void ClearRigRit() = 0;
  virtual void PlayRigVoiceMemory(int slot) = 0;
  // Ctrl+A (0) / Ctrl+B (1): the active rig's VFO, then the rig is read.
  virtual void SetRigVfo(int vfo) {}
  // Shift+F9 ... Shift+F12 (9-12): the operator's command for the active rig.
  virtual void SendUserRigCommand(int n) {}
  // Transmit (on 1) or receive over CAT for the digital modes; parameter: the Kenwood "TX" digit.
  virtual void SetRigPtt(int on, unsigned parameter) {}
  // The program's CW speed to the active rig's own keyer (after every speed change).
  virtual void SetRigKeyerSpeed() {}
  // Ctrl+T: the next rig becomes active and is read.
  virtual void CycleActiveRig() {}
  // How the windows name rig 1-4 ("IC-7300 reading", the display name, "OmniRig1(IC-7610)");
  // empty for a rig without a model and for other numbers.
  virtual std::string GetRigCaption(int rig) { return {}; }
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
  // The read-back after a take: the active rig is read (an FT-817 once more after its pause);
  // `done` runs when the reads have ended.
  virtual void ReadBackRig(std::function<void()> done) {
    ReadRigFrequency();
    RereadFt817Frequency();
    if (done) done();
  }
  virtual void SelectJrcAntenna(int antenna) {}

  // ---- the band/mode presets ----
  // Ctrl+F9: the preset of the entry form's band and mode; its rig becomes active and is tuned.
  virtual void GoToPresetFrequency() {}
  // Every stored preset once into the frequency list (earlier listed ones go first).
  virtual void AddPresetsToFreqList() {}
};

}  // namespace qbx

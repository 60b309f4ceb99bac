// Moving the station: QSY to a frequency and mode, by an offset, and by a step.
#include <cstdlib>
#include <string>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "rig/RigComponent.h"
#include "rig/RigQsySteps.h"

namespace qbx {

// Moves the station to a frequency and mode on the rig set up for them. QsyRig chooses the rig at
// once, then queues mode, frequency, read-back and VFO row as steps; QsyByOffset and
// StepRigFrequency work out a new frequency from the VFO row and call it with setMode 0. The mode,
// taken from the host's spot mode if the text is empty, picks rig and antenna even when it is not
// sent.
void RigComponent::QsyRig(const std::string& mhzText, const std::string& modeText, int setMode,
                          std::function<void()> done) {
  const double mhz = std::atof(mhzText.c_str());
  const int band = FrequencyToBand(mhz);
  const std::string mode = !modeText.empty() ? modeText : (host_ ? host_->SpotModeText(mhz) : std::string());
  const ModeCode code = ModeNameToCode(mode);
  if (Rig().ONOFF != 1 || host_ == nullptr) {
    if (done) done();
    return;
  }
  const int rig = RigForBandMode(band, code, rigKeys_);
  const int antenna = AntennaForBandMode(band, code, rigKeys_);
  if (rig < 1 || rig > 4) {
    host_->SelectNoRig();
    if (done) done();
    return;
  }
  // The QSY ends on its band and mode, whatever the rig answers to requests already sent.
  const int move = host_->BeginRigMove(mhz > 0 ? band : -1, setMode == 1 ? static_cast<int>(code) : -1);
  host_->SelectRig(rig);
  // ReadWait outside 1-500 counts as 200.
  const int wait = Rig().ReadWait >= 1 && Rig().ReadWait <= 500 ? Rig().ReadWait : 200;
  std::vector<Step> s;
  if (setMode == 1) {
    s.push_back(Do([this, code, band] {
      SetRigMode(code, static_cast<BandCode>(band));
      host_->ChangeMode(code);
    }));
    s.push_back(Pause(wait));
  }
  if (mhz > 0) {
    s.push_back([this, mhz](Next next) { SetRigFrequency(mhz, next); });
    // The band is compared when the step runs, not when it is queued, as it may have changed
    // meanwhile.
    s.push_back(Do([this, band] {
      if (band != host_->CurrentBand()) host_->ChangeBand(band);
    }));
  }
  s.push_back(Pause(wait));
  s.push_back([this](Next next) { ReadRigFrequency(next); });
  s.push_back([this](Next next) { RereadFt817Frequency(next); });
  s.push_back(Do([this, antenna, mhzText, mode, rig, move] {
    if (antenna > 0) SelectJrcAntenna(antenna);
    // Written after the read-back, so the row ends with the requested frequency and mode.
    freqList_.UpdateVfoRow(mhzText, mode, std::to_string(antenna), rig);
    host_->EndRigMove(move);
  }));
  Run(std::move(s), std::move(done));
}

// Returns 1 once QsyRig has been called, which does not tell that the rig moved; 0 means rig
// control is off or the row has no frequency.
int RigComponent::QsyByOffset(std::int32_t offsetHz) {
  if (Rig().ONOFF != 1) return 0;
  const VfoRow row = freqList_.GetVfoRow();
  if (row.mhz == 0) return 0;
  QsyRig(OffsetFrequencyText(row.mhz, offsetHz), "", 0);
  return 1;
}

void RigComponent::StepRigFrequency(int direction) {
  if (Rig().ONOFF != 1 || host_ == nullptr) return;
  const int mode = host_->CurrentMode();
  std::string step = "1";
  if (rigKeys_) rigKeys_(RigStepGroup(mode) + "_step", step);
  const VfoRow row = freqList_.GetVfoRow();
  if (row.mhz == 0) return;
  // Naming the current mode keeps QsyRig from choosing the rig by the spot mode of the new
  // frequency.
  QsyRig(SteppedFrequencyText(row.mhz, std::atof(step.c_str()), direction),
         ModeCodeToName(static_cast<ModeCode>(mode)), 0);
}

}  // namespace qbx

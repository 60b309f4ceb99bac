// Alternate CQ's rig switch on the program's rig control: the active rig, the rig's frequency
// and mode commands, the models of [RIG1] and [RIG2], and the read-back after the switch.
#pragma once

#include <functional>

#include "keying/AltCqSwitch.h"

namespace qbx {

class ActiveRig;
class IFreqList;
class IRigControl;

class RigControlAltCqRigs : public IAltCqRigs {
 public:
  // `rigOn` reads whether rig control runs, `modelName` the model of a serial rig (1 or 2);
  // `refreshTitle` posts the title refresh.
  RigControlAltCqRigs(IRigControl& rig, ActiveRig& active, IFreqList& freqList, std::function<bool()> rigOn,
                      std::function<std::string(int)> modelName, std::function<void()> refreshTitle);

  bool RigControlOn() const override { return rigOn_(); }
  // The SO2R console's mode (-1: no console).
  void SetSo2rModeSource(std::function<int()> mode) { so2rMode_ = std::move(mode); }
  int So2rMode() const override { return so2rMode_ ? so2rMode_() : -1; }
  std::string RigModel(int rig) const override;
  void SetActiveRig(int rig) override;
  void SetRigFrequency(double mhz) override;
  void SetRigMode(ModeCode mode, BandCode band) override;
  void AfterSwitch() override;

 private:
  IRigControl& rig_;
  ActiveRig& active_;
  IFreqList& freqList_;
  std::function<bool()> rigOn_;
  std::function<std::string(int)> modelName_;
  std::function<void()> refreshTitle_;
  std::function<int()> so2rMode_;
};

}  // namespace qbx

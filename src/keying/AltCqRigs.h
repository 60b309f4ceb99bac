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
  // No SO2R console is built into this program yet.
  int So2rMode() const override { return -1; }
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
};

}  // namespace qbx

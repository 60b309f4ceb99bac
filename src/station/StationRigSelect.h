// The station as far as it is built: the rig selection sets the program's active rig and has
// the main frame rebuild its title. Antenna switches and the entity display answer as absent
// (no remark, nothing shown) until they are built; the active-rig work adds the lines,
// WinKeyer output and S-meters to the same selection.
#pragma once

#include <functional>
#include <string>

#include "ports/ActiveRig.h"
#include "station/RigOutKeyLine.h"
#include "ports/IStation.h"

namespace qbx {

class StationRigSelect : public IStation {
 public:
  StationRigSelect(ActiveRig& activeRig, std::function<void()> refreshTitle)
      : activeRig_(activeRig), refreshTitle_(std::move(refreshTitle)) {}

  std::string AntennaRemark(int) override { return {}; }
  void SelectAntennasForBand(BandCode) override {}
  void ShowEntityInfo() override {}
  void ResetShownEntity() override {}

  void SelectRig1() override { Select(1); }
  void SelectRig2() override { Select(2); }
  void SelectRig3() override { Select(3); }
  void SelectRig4() override { Select(4); }
  void SelectNoRig() override { Select(0); }

  void ToggleRigOutRts() override {
    if (keyLine_) keyLine_->ToggleRigOutRts();
  }
  void SetRigOutKeyLine(RigOutKeyLine* line) { keyLine_ = line; }

  // Runs before every selection (sending on per-rig CW ports stops for the switch).
  void SetBeforeSelect(std::function<void(int rig)> before) { before_ = std::move(before); }

 private:
  void Select(int rig) {
    if (before_) before_(rig);
    activeRig_.Set(rig);
    if (refreshTitle_) refreshTitle_();
  }
  ActiveRig& activeRig_;
  std::function<void()> refreshTitle_;
  std::function<void(int)> before_;
  RigOutKeyLine* keyLine_ = nullptr;
};

}  // namespace qbx

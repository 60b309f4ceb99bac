// Rig control's start and end as the view's start-up and shut-down run them: at the first
// start-up [RIGCTL] RIG is applied to the program's active rig through the station's rig
// selection, then the rig links open; at shut-down the links close and the active rig is
// written back to [RIGCTL] RIG (also with rig control off). With rig control on, the RIGOUT
// and HEADPHONE ports open after the rigs; a port that fails is reported and its setting
// set to 0.
#pragma once

#include <functional>

#include "platform/IniStore.h"
#include "ports/RigAccessoryPorts.h"
#include "rig/RigLink.h"
#include "ports/ActiveRig.h"
#include "ports/IStation.h"

namespace qbx {

class RigControl {
 public:
  // accessories: null until the station accessories are built.
  RigControl(RigLink& link, ActiveRig& activeRig, IStation& station, IniStore& ini, IMessageBox& box,
             IRigAccessoryPorts* accessories = nullptr)
      : link_(link), activeRig_(activeRig), station_(station), ini_(ini), box_(box),
        accessories_(accessories ? *accessories : nullAccessories_) {}

  // Once: a later start-up (new or loaded log) keeps the links as they are.
  void StartRigControl();
  void CloseRigPorts();
  // What runs once the rig ports are open (the OmniRig link's start).
  void SetOmniRigStart(std::function<void()> start) { omniRigStart_ = std::move(start); }
  bool HasOmniRigStart() const { return static_cast<bool>(omniRigStart_); }
  // Timers 13 and 14 (a rig's CTS rose): the rig's reports are switched on again.
  void RestartRig1Transceive() { link_.RestartTransceive(1); }
  void RestartRig2Transceive() { link_.RestartTransceive(2); }

 private:
  RigLink& link_;
  ActiveRig& activeRig_;
  IStation& station_;
  IniStore& ini_;
  IMessageBox& box_;
  NullRigAccessoryPorts nullAccessories_;
  IRigAccessoryPorts& accessories_;
  bool started_ = false;
  std::function<void()> omniRigStart_;

  void OpenAccessoryPorts(const RigLinkSettings& settings);
};

}  // namespace qbx

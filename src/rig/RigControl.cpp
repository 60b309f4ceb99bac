#include "rig/RigControl.h"

#include <cstdio>
#include <string>

#include "platform/Cp932.h"

namespace qbx {

void RigControl::StartRigControl() {
  if (started_) return;
  started_ = true;
  switch (ReadActiveRigSetting(ini_)) {
    case 1: station_.SelectRig1(); break;
    case 2: station_.SelectRig2(); break;
    case 3: station_.SelectRig3(); break;
    case 4: station_.SelectRig4(); break;
    default: station_.SelectNoRig(); break;
  }
  const RigLinkSettings settings = ReadRigLinkSettings(ini_);
  link_.Start(settings);
  if (omniRigStart_) omniRigStart_();
  if (settings.onOff == 1) {
    OpenAccessoryPorts(settings);
    accessories_.InitAccessoryLines();
  }
}

void RigControl::OpenAccessoryPorts(const RigLinkSettings& s) {
  const int rig1 = s.rigs[0].com, rig2 = s.rigs[1].com;
  auto cwNote = [&](int com) {
    return (s.cwPortType == 1 || s.cwPortType == 3) && s.cwCom == com;
  };
  char text[64];

  int rigOut = ini_.GetInt("RIGOUT", "COM", 0);
  if (rigOut > 0) {
    bool ok = true;
    if (rigOut == rig1 && link_.Port(1)) {
      accessories_.ShareRigOutPort(link_.Port(1));
    } else if (rigOut == rig2 && link_.Port(2)) {
      accessories_.ShareRigOutPort(link_.Port(2));
    } else if (rigOut == rig1 || rigOut == rig2) {
      // The rig's own open failed and has been reported; the setting stays for the next start.
    } else {
      ok = accessories_.OpenRigOutPort();
    }
    if (!ok) {
      std::snprintf(text, sizeof text, "RigOut COM%d port open error", rigOut);
      std::string message = text;
      if (cwNote(rigOut)) message += J("\r\nCW用にCOMポートが使われています");
      box_.Show(message, "Error", MB_OK);
      rigOut = 0;
      ini_.WriteInt("RIGOUT", "COM", 0);
    }
  }

  const int headphone = ini_.GetInt("HEADPHONE", "COM", 0);
  if (headphone > 0 && !accessories_.OpenHeadphonePort()) {
    std::snprintf(text, sizeof text, "Headphone COM%d port open error", headphone);
    std::string message = text;
    if (cwNote(headphone)) {
      message += J("\r\nCW用にCOMポートが使われています");
    } else if (headphone == rig1 || headphone == rig2 || headphone == rigOut) {
      message += J("\r\nRig Control用にCOMポートが使われています");
    }
    box_.Show(message, "Error", MB_OK);
    ini_.WriteInt("HEADPHONE", "COM", 0);
  }
}

void RigControl::CloseRigPorts() {
  // A RIGOUT that shares a rig's port lets go of it before the rig's port closes.
  accessories_.CloseRigOutPort();
  accessories_.CloseHeadphonePort();
  link_.Close();
  // A start-up that never reached rig control has not read the setting: it stays as it is.
  if (started_) WriteActiveRigSetting(ini_, activeRig_.Get());
}

}  // namespace qbx

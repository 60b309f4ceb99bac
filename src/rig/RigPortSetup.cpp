/*
 * Maps a rig model, a stored speed index and two integer settings to serial port values; it only
 * computes them and opens nothing.
 */
#include "rig/RigPortSetup.h"

#include "platform/IniStore.h"

namespace qbx {

RigPortSettings ReadRigPortSettings(const IniStore& ini, int rig) {
  RigPortSettings s;
  s.flowControl = ini.GetInt("RIGCTL", "FlowControl", 0);
  // Any rig number but 2 reads the key of rig 1.
  s.dtrOn = ini.GetInt("RIGCTL", rig == 2 ? "RIG_DTR_ON2" : "RIG_DTR_ON1", 0);
  return s;
}

RigPortParameters RigPortParametersFor(const RigModel& model, int baudIndex,
                                       const RigPortSettings& settings) {
  RigPortParameters p;
  if (model.family == RigFamily::kJrc) {
    p.baud = model.defaultBaud;
  } else {
    p.baud = RigBaudFromIndex(baudIndex);
    // An index outside the table would open the port at no speed at all.
    if (p.baud <= 0) p.baud = model.defaultBaud;
  }
  p.rtsCts = settings.flowControl == 0 && model.rtsCts == 1;
  if (model.family == RigFamily::kKenwood) {
    // This tests the speed finally chosen, so a default of 4800 taken after a bad index also gets
    // two stop bits.
    p.stopBits = p.baud == 4800 ? 2 : 1;
  } else {
    p.stopBits = model.stopBitsCode == 2 ? 2 : 1;
  }
  if (settings.flowControl != 1 && model.rtsCts != 0) {
    p.lines = RigControlLines::kLeftToHandshake;
  } else {
    p.lines = settings.dtrOn == 1 ? RigControlLines::kRaise : RigControlLines::kLower;
  }
  return p;
}

}  // namespace qbx

// How a rig's serial port is set up: speed, stop bits, RTS/CTS handshake and what happens to
// DTR and RTS after the open. Pure rules; the serial layer applies them.
#pragma once

#include <cstdint>

#include "rig/RigModels.h"

namespace qbx {

class IniStore;

// What to do with DTR and RTS once the port is open.
enum class RigControlLines {
  kLeftToHandshake,  // the RTS/CTS handshake drives RTS; DTR stays as opened
  kRaise,            // set DTR, then RTS
  kLower,            // clear DTR, then RTS
};

struct RigPortParameters {
  std::int32_t baud = 0;  // bits per second; 0 when no speed can be chosen (nothing to open)
  int stopBits = 1;       // 1 or 2
  bool rtsCts = false;    // hardware handshake (RTS raised while open, CTS gates output)
  RigControlLines lines = RigControlLines::kLower;
};

// The rig-port keys read at each open.
struct RigPortSettings {
  int flowControl = 0;  // [RIGCTL] FlowControl: 1 = never use RTS/CTS, drive DTR/RTS instead
  int dtrOn = 0;        // [RIGCTL] RIG_DTR_ON1 / RIG_DTR_ON2 of the rig: 1 = DTR and RTS on
};

// The port keys of rig 1 or rig 2 from the settings file.
RigPortSettings ReadRigPortSettings(const IniStore& ini, int rig);

// The port set-up of a model at a baud index ([RIGn] Baud). JRC radios always run at their
// default 4800; Kenwood-family radios use two stop bits at 4800 and one otherwise; every
// other family uses the model's stop-bit code. A baud index that names no speed falls back
// to the model's default speed.
RigPortParameters RigPortParametersFor(const RigModel& model, int baudIndex,
                                       const RigPortSettings& settings);

}  // namespace qbx

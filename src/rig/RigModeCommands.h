// The rig mode codes, the mapping of the digital contest modes onto them, and the set-mode
// command of each CAT family and model.
#pragma once

#include <cstdint>

#include "rig/RigEncodings.h"
#include "rig/RigModels.h"

namespace qbx {

// A mode number handed to the mode commands: 0-25 a contest mode code, 50-57 the sidebands
// and their data sub-modes, FFFF none (an unknown mode text).
using RigModeCode = std::uint16_t;
namespace rig_mode {
inline constexpr RigModeCode kLsb = 50;
inline constexpr RigModeCode kUsb = 51;
inline constexpr RigModeCode kLsbData1 = 52;
inline constexpr RigModeCode kUsbData1 = 53;
inline constexpr RigModeCode kLsbData2 = 54;
inline constexpr RigModeCode kUsbData2 = 55;
inline constexpr RigModeCode kLsbData3 = 56;
inline constexpr RigModeCode kUsbData3 = 57;
inline constexpr RigModeCode kNone = 0xFFFF;
}  // namespace rig_mode

// [RIGCTL] RigRTTY, RigPSK, RigDIGI, RigJT65: what the digital modes are sent as.
struct RigDigitalModes {
  int rtty = 1;
  int psk = 50;
  int digi = 50;
  int jt = 51;
};

// RTTY, PSK, the other data modes (GMSK, MFSK, QPSK, FSK) and the JT family (JT65 to FT2)
// become the operator's codes (taken as 16 bits); every other code passes unchanged.
RigModeCode MapDigitalMode(int mode, const RigDigitalModes& digital);

// What the mode command depends on besides the code.
struct RigModeOptions {
  int cwReverse = 0;   // [RIGCTL] RIG_CWR: 1 sends CW as reverse CW where the radio has it
  int icomFilter = 0;  // [RIGCTL] ICOMfil: 1-4 adds the filter byte 00-03 to an ICOM frame
};

// The family's set-mode command for a code on a band (below band code 4 SSB is lower
// sideband, from 4 up upper); empty when the family or model has nothing for the code.
RigBytes RigModeCommand(const RigModel& model, RigModeCode code, int band, std::uint8_t icomAddress,
                        const RigModeOptions& options);

}  // namespace qbx

// The set-frequency command of each CAT family and model, for a frequency already freed of
// any transverter offset. Pure functions: the VFO a Kenwood or FT-450 answers with, and the
// JRC's VFO, come in as the rig's VFO text.
#pragma once

#include <cstdint>
#include <string>

#include "rig/RigEncodings.h"
#include "rig/RigModels.h"

namespace qbx {

// Empty when the family sends nothing here (OmniRig) or the frequency does not fit the
// family's digits (a command with more digits would break the frame, one with fewer would
// tune the radio elsewhere).
//   ICOM: FE FE addr E0 05, the Hz in 5 bytes (4 for the IC-731, 6 for the IC-905 from 10 GHz
//         up), least significant pair first, FD.
//   JRC: "H1\rF%08.0f" + the VFO ("A" or "B", else "A") + "\rH0\rI1\r".
//   Yaesu ASCII: FTDX9000 "FA%08.0f;", FT-991 "FA%09.0f;", others "FA"/"FB" (VFO text "0": A)
//         "%08.0f;".
//   Kenwood: "FA"/"FB" (VFO text "0": A) "%011.0f;".
//   Yaesu binary: 10-Hz units in 4 bytes and an opcode: FT-1000MP least significant pair
//         first and 0A, the others most significant pair first and 01; the old family least
//         significant pair first and 0A.
//   TenTec: "*AF%08.0f\r".
RigBytes RigFrequencyCommand(const RigModel& model, double mhz, std::uint8_t icomAddress, const std::string& vfoText);

// A JRC radio's antenna input 1-3: "H1\rA<n>\rH0\rI1\r"; empty for any other number.
RigBytes JrcAntennaCommand(int antenna);

}  // namespace qbx

// The small CAT commands of a rig: transmit on and off, VFO A or B, RIT clear, the radio's
// keyer speed, and the operator's own command texts (user commands and voice memories).
// Pure functions of the model; each table is one row per family and model exception.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "rig/RigEncodings.h"
#include "rig/RigModels.h"

namespace qbx {

// Transmit (on) or receive. `parameter` is the digit a Kenwood "TX" command carries (0-9;
// anything larger sends "TX0;"). Empty where the model has no PTT command.
RigBytes RigPttCommand(const RigModel& model, bool on, unsigned parameter, std::uint8_t icomAddress);

// VFO A (0) or B (1); empty where the model has none (any other VFO number sends nothing).
RigBytes RigVfoCommand(const RigModel& model, int vfo, std::uint8_t icomAddress);
// True for the models whose VFO command swaps the VFOs and that are read again after it (the
// Yaesu binary family but the FT-1000MP).
bool RigVfoSwapRereads(const RigModel& model);

// The RIT-clear command; an ICOM radio sends its hexadecimal text as one CI-V frame (nothing
// for a text that is not hex, empty, or longer than the 31 characters the settings dialog
// allows).
RigBytes RigRitClearCommand(const RigModel& model, std::uint8_t icomAddress, std::string_view icomText);

// The radio keyer's speed for a keyer element length (ms): ICOM 14 0C with the level of the
// range [speedMin, speedMax], Yaesu ASCII and Kenwood (but "Kenwood(old)") "KS%03d;".
RigBytes RigKeyerSpeedCommand(const RigModel& model, int elementMs, std::uint8_t icomAddress, int speedMin,
                              int speedMax);

// An operator's command text: for an ICOM radio with the ICOM form on, the hexadecimal text
// as one CI-V frame (nothing when it is not hex); for Yaesu ASCII and Kenwood radios the text
// as it stands; nothing for the other families.
RigBytes RigTextCommand(const RigModel& model, std::string_view text, bool icomForm, std::uint8_t icomAddress);

// A user command in ICOM form: up to five words at commas or blanks, one CI-V frame per word;
// a word that is not hex (or empty) gives an empty entry, so the caller keeps its pause.
std::vector<RigBytes> IcomUserCommandFrames(std::string_view text, std::uint8_t icomAddress);

}  // namespace qbx

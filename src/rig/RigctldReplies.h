// Hamlib's rig daemon (rigctld) as the program speaks to it: every command in the extended
// form ("+" before the command letter), so that each reply is a block of lines closed by
// "RPRT n" (platform/HamlibReplyFramer cuts the blocks); the pure parse of one block into its effects; and the mode
// names both ways.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/BandCode.h"

namespace qbx {

// The command lines (each ends in LF).
std::string RigctldGetFrequencyCommand();
std::string RigctldGetModeCommand();
// Hz, rounded to the hertz; empty for a frequency that is not above 0.
std::string RigctldSetFrequencyCommand(double mhz);
// The mode with the rig's default passband (0).
std::string RigctldSetModeCommand(std::string_view hamlibMode);
// "VFOA" or "VFOB" for vfo 0 / 1.
std::string RigctldSetVfoCommand(int vfo);
std::string RigctldSetPttCommand(bool transmit);

// What one reply block says.
struct RigctldEffects {
  std::optional<std::int64_t> frequencyHz;  // "Frequency: n"
  std::optional<std::string> mode;          // "Mode: NAME" as the daemon names it
  int result = 0;                           // the n of "RPRT n": 0 done, negative a Hamlib error
  // Why the block is not a reply the program can use (a line it cannot read, a missing or
  // unreadable RPRT); empty when it is.
  std::string problem;
};
RigctldEffects ParseRigctldReply(const std::vector<std::string>& lines);

// The program's mode text for a Hamlib mode ("CW", "USB", "LSB", "FM", "AM", "RTTY"; data
// modes read as "RTTY"); empty for a mode the program does not name.
std::string RigctldModeToText(std::string_view hamlibMode);
// The Hamlib mode for a contest mode code on a band (SSB: LSB below 14 MHz, else USB; the
// digital modes as packet USB; codes 50 and 51 the operator's LSB / USB choice for data).
std::string ModeToRigctldMode(int modeCode, BandCode band);

}  // namespace qbx

// The small rules of a QSY: the step group of a mode, the moved frequency texts and the rig
// that works a band and mode.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace qbx {

// The [RIGCTL] <group>_step group of a mode: "PSK" for the data and JT modes, "FM" for
// D-STAR and C4FM, else the mode's own name.
std::string RigStepGroup(int mode);

// "%3.6f" of a frequency (MHz) moved by a number of kHz up (direction 1) or down.
std::string SteppedFrequencyText(double mhz, double stepKhz, int direction);
// "%3.6f" of a frequency (MHz) moved by a number of Hz.
std::string OffsetFrequencyText(double mhz, std::int32_t offsetHz);

// The rig for a band and mode: RIGFbbMmm (absent: 0); when 0, RIGFbbM00 (absent: 1).
// `read` answers false for an absent key.
int RigForBandMode(int band, int mode, const std::function<bool(const std::string&, std::string&)>& read);
// The antenna for a band and mode: ANTFbbMmm, 0 when absent.
int AntennaForBandMode(int band, int mode, const std::function<bool(const std::string&, std::string&)>& read);

}  // namespace qbx

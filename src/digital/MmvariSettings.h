// The multi-mode modem's settings ([MMVARI]) as its window and its settings dialog read them:
// every key through the settings catalogue, so each keeps the catalogue's default and rule.
// The window loads them each time it applies a mode (the dialog may have changed the file).
#pragma once

#include <array>
#include <string>

#include "digital/MmvariModes.h"

namespace qbx {

class IniStore;

struct MmvariSettings {
  int mode = 0;  // MODE, the stored mode index (not yet checked against 0-5)
  int afc = 0, net = 0, bpf = 0, fft = 0, fftWidth = 0;
  int carrierFreq = 0, baseCarrier = 0, frequencyDisplay = 0;
  int hpf = 0, afcWidth = 0, afcLevel = 0, iir = 0, fftType = 0;
  int dout = 0, atcRange = 0, atcLevel = 0;
  // Sending: the port's name, its PTT lock, FSK, inverted FSK and the RTS and DTR lines.
  std::string com;
  int pttLock = 0, comFsk = 0, comFskInvert = 0, pttRts = 0, pttDtr = 0;
  // Sound: the input and output card (-1 the default card), the input channel, and the
  // receive and transmit clock adjustments as stored (numbers as text).
  int soundIn = 0, soundOut = 0, soundInChannel = 0;
  std::string rxClock, txClock;
  // The six modes: button name, engine mode text, speed text, and whether the speed key is
  // stored at all (the settings dialog shows its own speed while it is not).
  struct Mode {
    std::string name, engineMode, speed;
    bool speedStored = false;
  };
  std::array<Mode, kMmvariModeCount> modes;
  // The scan's three ranges (MHz texts) with their switches, and its period in seconds.
  struct ScanRange {
    int enable = 0;
    std::string start, end, step;
  };
  std::array<ScanRange, 3> scans;
  std::string scanPeriod;
};

MmvariSettings LoadMmvariSettings(const IniStore& ini);
// The name, engine mode and speed of a mode index (an index outside 0-5 gives mode 0's; the
// speed text read as a number).
MmvariModeParams MmvariModeParamsOf(const MmvariSettings& s, int index);

}  // namespace qbx

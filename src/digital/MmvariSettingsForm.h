// The modem's settings dialog as plain values: the six mode rows (engine mode and speed lists
// from the modem), reception (AFC, demodulator, ATC, notice, the three scan rows), transmission
// (port list, PTT lines, FSK, output level), clock and sound cards, and the multi-channel
// window's frequency display; read from [MMVARI] when it opens and written back on OK, in order.
// Also the mode picker's buttons.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "digital/MmvariControls.h"

namespace qbx {

class IMessageBox;
class IniStore;

// A drop-down box that also takes typed text: its items, the selected one (-1 none) and the
// text it shows.
struct MmvariCombo {
  std::vector<std::string> items;
  int selected = -1;
  std::string text;
  // Selects the first item that begins with the text (ASCII case ignored); none when no item
  // does, and the box is then empty.
  void SelectFirstBeginning(std::string_view prefix);
  void Select(int index);
};

struct MmvariModeRow {
  int mode = 0;  // index in the mode table
  std::string name;
  MmvariCombo engine;
  MmvariCombo speed;
  std::string savedSpeed;  // what the speed list selects whenever it is filled
};

struct MmvariScanRow {
  int enable = 1;
  std::string start, end, step;
};

// A sound device in device order; a device whose capabilities cannot be read carries its
// error code and is left out of the list.
struct MmvariSoundDevice {
  std::string name;
  unsigned error = 0;
};

struct MmvariSettingsForm {
  // page 1: rows top to bottom (modes 0, 4, 1, 2, 3, 5)
  std::array<MmvariModeRow, 6> rows;
  // page 2
  int hpf = 0;
  int callDisp = 0;
  MmvariCombo afcWidth;
  std::string afcLevel;
  int iir = 0;      // 0 "IIR", 1 "FFT"
  int fftType = 1;  // 0 "dB", 1 squared amplitude
  std::string atcLevel;
  MmvariCombo atcRange;
  std::array<MmvariScanRow, 3> scan;
  std::string scanPeriod;
  // page 3
  MmvariCombo port;
  int pttLock = 0, pttRts = 1, pttDtr = 1, comFsk = 0, comFskInvert = 0;
  int dout = 16384;
  // page 4
  MmvariCombo rxClock;
  MmvariCombo txClock;
  std::string baseCarrier;
  MmvariCombo soundIn;
  MmvariCombo soundOut;
  int soundInChannel = 0;  // 0 Mono, 1 Left, 2 Right
  // page 5: 0-2 a radio; any other value no radio, written back unchanged
  int frequencyDisplay = 2;
};

// The engine modes the modem offers, in its order.
std::vector<std::string> MmvariEngineModes(IMmvariModem& modem);

// The dialog's pages from [MMVARI]; callDisp is the view's CALLDISP; the COM port numbers
// (ascending) and the sound devices of the system. A sound device that cannot be read shows
// its warning box.
MmvariSettingsForm LoadMmvariSettingsForm(const IniStore& ini, IMmvariModem& modem, int callDisp,
                                          const std::vector<int>& comPorts, const std::vector<MmvariSoundDevice>& inputs,
                                          const std::vector<MmvariSoundDevice>& outputs, IMessageBox& box);
// The speed list of a row for its engine mode box's text, the saved speed selected.
void FillMmvariSpeeds(MmvariModeRow& row);
// OK: every key written, in the dialog's order.
void SaveMmvariSettingsForm(IniStore& ini, const MmvariSettingsForm& form);

// A clock box's up-down click: the box's number 0.02 up (direction > 0) or down, as "%0.2f".
std::string StepMmvariClock(const std::string& text, int direction);

// The mode picker: its buttons top to bottom give these mode indexes.
inline constexpr std::array<int, 6> kMmvariPickerModes{0, 4, 1, 2, 3, 5};
// The mode index of a picker button (0-5 top to bottom); -1 for "キャンセル" or another.
int MmvariPickerResult(int button);

}  // namespace qbx

// The rigs' own keys ([RIG1], [RIG2], the presets under [RIGCTL], [RIGOUT], [HEADPHONE]),
// the antenna switches ([AntSW]) and the rotator ([Rotator]).
#include "settings/catalogue/SettingsRows.h"

#include <cstdio>

namespace qbx::settings_rows {

// Keys the band/mode presets and the band-switch window read when used: the preset
// frequencies, the preset dialog's column widths, the window's layout, scale and button font.
void AddRigPresetSettings(Builder& b) {
  b.Section("RIGCTL");
  for (int band = 0; band < kSettingsBandCount; ++band) {
    for (int mode = 0; mode < kSettingsModeCount; ++mode) {
      char key[16];
      std::snprintf(key, sizeof key, "FREQF%02dM%02d", band, mode);
      b.Text(key, "", nullptr);
    }
  }
  b.Int("ColumnBand", 100, nullptr);
  b.Int("ColumnMode", 100, nullptr);
  b.Int("ColumnRig", 100, nullptr);
  b.Int("ColumnFreq", 100, nullptr);
  b.Int("ColumnAnt", 50, nullptr);
  b.Int("BandSelDispMode", 16, nullptr);
  b.Section("Settings");
  b.Int("rigwinratex", 100, nullptr);
  b.Int("rigwinratey", 100, nullptr);
  b.Section("Font");
  b.Text("FontBandButton", "ＭＳ Ｐゴシック", nullptr).Max(31);
  b.Int("SizeBandButton", 15, nullptr);
  b.Int("ItalicBandButton", 0, nullptr);
  b.Int("WeightBandButton", 400, nullptr);
}

// Keys of the rig settings dialog that rig control reads itself: the rigs' ports and
// transverters, the switches of the CAT link and the accessory ports.
void AddRigSettingsDialogSettings(Builder& b) {
  for (const char* section : {"RIG1", "RIG2"}) {
    b.Section(section);
    b.Int("TX", 0, nullptr);
    b.Int("COM", 0, nullptr);
    b.Int("Baud", 1, nullptr);
    b.Text("TRV", "0", nullptr).Max(31);
    b.Int("TRVBAND", -1, nullptr).Range(-1, 22);
    b.Int("TRVON", 0, nullptr);
  }
  b.Section("RIGCTL");
  b.Int("FreqSame", 100, nullptr).Range(0, 5000);
  b.Int("FlowControl", 0, nullptr);
  b.Int("IgnoreVFOB_Kenwood", 0, nullptr);
  b.Int("ICOMAdrRig1", 106, nullptr).Range(0, 255);
  b.Int("ICOMAdrRig2", 106, nullptr).Range(0, 255);
  b.Int("Freadwait", 1, nullptr);
  b.Int("FreadwaitTime", 100, nullptr);
  // Hamlib's rig daemon, for a rig of the "Hamlib (rigctld)" model.
  b.Text("RigctldHost", "127.0.0.1", nullptr).Max(255);
  b.Int("RigctldPort", 4532, nullptr).Range(1, 65535);
  b.Section("RIGOUT");
  b.Int("COM", 0, nullptr);
  b.Section("HEADPHONE");
  b.Int("COM", 0, nullptr);
  b.Int("LOGIC_REV", 0, nullptr);
}

// The four antenna switches ([AntSW], %d the switch index 0-3): in use, settle delay, port,
// manual mode with its antenna and remarks option, the band table, the manual buttons' antennas,
// disabled flags and names (ANTmanualSW<button><switch>, by default Rig<switch+1>SW<button>).
void AddAntennaSwitchSettings(Builder& b) {
  b.Section("AntSW");
  for (int sw = 0; sw < 4; ++sw) {
    const std::string n = std::to_string(sw);
    b.Int("Enable" + n, 0, nullptr);
    b.Int("Delay" + n, 10, nullptr).Range(0, 1000);
    b.Int("comp" + n, 0, nullptr);
    b.Int("manual" + n, 0, nullptr);
    b.Int("currentSW" + n, 1, nullptr);
    b.Int("Rem" + n, 0, nullptr);
    b.Text("ANTauto" + n, "12314151611111111111111", nullptr).Max(23);
    b.Text("ANTmanual" + n, "12345611", nullptr).Max(8);
    b.Text("ENmanual" + n, "00000011", nullptr).Max(8);
    for (int button = 1; button <= 8; ++button) {
      b.Text("ANTmanualSW" + std::to_string(button) + n,
             "Rig" + std::to_string(sw + 1) + "SW" + std::to_string(button), nullptr);
    }
  }
  // The manual windows' client sizes.
  b.Section("Settings");
  for (int sw = 0; sw < 4; ++sw) {
    b.Int("ANTswwsizex" + std::to_string(sw), 322, nullptr);
    b.Int("ANTswwsizey" + std::to_string(sw), 80, nullptr);
  }
}

// The rotator map's colour texts ([Rotator]): a QSO whose remarks hold text i after their
// first character is drawn in colour i; the rotator link reads them for every point. The
// rotator controllers' TCP endpoints, read at start: the host and the first and second
// controller's port (0: that controller is not used).
void AddRotatorSettings(Builder& b) {
  b.Section("Rotator");
  for (int i = 1; i <= 4; ++i) b.Text("ColorTest" + std::to_string(i), "text" + std::to_string(i), nullptr).Max(49);
  b.Text("ControllerHost", "127.0.0.1", nullptr).Max(255);
  b.Int("ControllerPort", 0, nullptr).Range(0, 65535);
  b.Int("ControllerPort2", 0, nullptr).Range(0, 65535);
  // Hamlib's rotator daemon: with RotctldOn 1 the bearing turns the rotator through it.
  b.Int("RotctldOn", 0, nullptr).Range(0, 1);
  b.Text("RotctldHost", "127.0.0.1", nullptr).Max(255);
  b.Int("RotctldPort", 4533, nullptr).Range(1, 65535);
}

}  // namespace qbx::settings_rows

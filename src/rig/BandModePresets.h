// The band/mode presets: for every band 0-22 and mode 0-25 the frequency Ctrl+F9 tunes, the
// rig that works it and (JRC) the antenna; their [RIGCTL] keys FREQFbbMmm, RIGFbbMmm and
// ANTFbbMmm, the built-in set the preset dialog offers, and the .cf9 preset file.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/catalogue/ViewSettings.h"

namespace qbx {

class IniStore;
class IFileDialog;
class IMessageBox;

inline constexpr int kPresetBandCount = 23;
inline constexpr int kPresetModeCount = 26;
inline constexpr int kPresetCellCount = kPresetBandCount * kPresetModeCount;  // 598

struct BandModePreset {
  double frequency = 0;  // MHz; 0 no preset, -1 deleted (a built-in one stays away)
  int rig = 0;           // 0 none, 1-4
  int antenna = 0;       // 0 none, 1-3 (JRC)
};

// Band-major: cell band × 26 + mode.
using PresetCells = std::array<BandModePreset, kPresetCellCount>;

inline BandModePreset& PresetAt(PresetCells& cells, int band, int mode) {
  return cells[static_cast<std::size_t>(band * kPresetModeCount + mode)];
}
inline const BandModePreset& PresetAt(const PresetCells& cells, int band, int mode) {
  return cells[static_cast<std::size_t>(band * kPresetModeCount + mode)];
}

// "FREQF04M00" for prefix "FREQF", band 4 and mode 0.
std::string PresetKey(std::string_view prefix, int band, int mode);

// A FREQF text as a frequency: "DEL" -1, else its number (0 for a text that is none); only
// the first 63 characters count.
double PresetFrequencyOfText(const std::string& text);
// True when a FREQF text names a frequency to tune (not "DEL", above 0).
bool PresetTextTunes(const std::string& text);

// The built-in preset of a cell; 0 where the built-in set has none.
double BuiltInPresetFrequency(int band, int mode);

// The preset dialog's working copy as it opens: the stored frequencies ("DEL" as -1), the
// built-ins in every cell still 0, the stored rigs (absent 0; a preset without a rig gets rig
// 1) and antennas.
PresetCells LoadPresetCells(const IniStore& ini);
// The dialog's OK: a deleted cell writes "DEL"; a preset writes its frequency ("%.4f"), rig and
// antenna and updates the view's tables; an empty cell writes nothing.
void StorePresetCells(IniStore& ini, const PresetCells& cells, StationSettings::RigCtl& tables);

// The rig assignment buttons: every preset (frequency above 0) of bands first-last gets the rig.
void AssignPresetRig(PresetCells& cells, int firstBand, int lastBand, int rig);

// The highest frequency a preset holds (MHz): 300 GHz.
inline constexpr double kPresetMaxMhz = 300000.0;

// The .cf9 file: 598 lines "%.4f %d %d", CR LF, band-major.
std::string PresetFileText(const PresetCells& cells);
// Reads a .cf9 file's text over the cells in cell order. A line counts up to 128 characters;
// its first three words are frequency, rig and antenna. A preset cell takes the file's
// frequency, or -1 (deleted) when the file says 0; an empty cell takes the file's frequency as
// it is; rig and antenna always follow the file. Cells after the file's last line stay, and so
// does the cell of a line whose numbers are out of range (a frequency below -1, other than
// -1 below 0, above kPresetMaxMhz or not finite; a rig outside 0-4, an antenna outside 0-3).
void ReadPresetFileText(std::string_view text, PresetCells& cells);
// A chosen save path with ".cf9" appended when it is longer than 4 characters and does not end
// in ".cf9" (compared with case).
std::string PresetFilePath(const std::string& chosen);

// The preset dialog's "保存" and "開く": the operator picks the file; a file that cannot be
// written or read shows "fileが開けません12" / "13" with a warning beep and leaves the cells.
// True when the file was written or read.
bool SavePresetFile(IFileDialog& dialog, IMessageBox& box, const std::function<void()>& beep, const PresetCells& cells);
bool OpenPresetFile(IFileDialog& dialog, IMessageBox& box, const std::function<void()>& beep, PresetCells& cells);

// The (band, mode) pairs of the stored presets that tune, band-major, at most `limit`.
std::vector<std::pair<int, int>> CollectStoredPresets(const IniStore& ini, std::size_t limit);

}  // namespace qbx

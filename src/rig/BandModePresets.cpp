/*
 * Keeps a table of preset frequencies, rigs and antennas by band and mode, and moves it between
 * the ini store, .cf9 text files and the settings tables. A frequency has three states throughout:
 * above 0 is a preset in MHz, 0 is unset and -1 is deleted, stored in the ini as DEL. Loading
 * fills unset cells from the built-in table, which is why a deletion needs a mark of its own. The
 * file functions ask for a path, then convert the table to or from one text line per cell.
 */
#include "rig/BandModePresets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/FileDialog.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/WindowServices.h"
#include "platform/IniStore.h"

namespace qbx {
namespace {

// The longest FREQF text that counts, and the longest .cf9 line.
constexpr std::size_t kFrequencyTextLimit = 63;
// Text beyond the limit is cut off, not refused; what remains is parsed as usual.
constexpr std::size_t kFileLineLimit = 128;

// Frequencies in MHz; 0 means that there is no built-in value for that mode.
struct BuiltIn {
  int band;
  double cw, ssb, fm;
};

// Bands are matched by number, not by position, and the numbers have gaps: band 3, for example,
// has no row and so gets 0.
constexpr BuiltIn kBuiltIns[] = {
    {0, 1.81, 1.86, 0},          {1, 3.51, 3.53, 0},          {2, 7.01, 7.04, 0},
    {4, 14.01, 14.2, 0},         {6, 21.01, 21.25, 0},        {8, 28.01, 28.5, 0},
    {9, 50.05, 50.35, 0},        {10, 144.05, 144.25, 145.02}, {11, 430.05, 430.25, 433.02},
    {12, 1294.05, 1294.2, 1295.02},
};

std::string FrequencyText(double mhz) {
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", mhz);
  return text;
}

}  // namespace

// Band 4 and mode 2 with the prefix FREQF give FREQF04M02. The padding is part of the stored key,
// so changing it would lose existing settings.
std::string PresetKey(std::string_view prefix, int band, int mode) {
  char tail[16];
  std::snprintf(tail, sizeof tail, "%02dM%02d", band, mode);
  return std::string(prefix) + tail;
}

// An empty or non-numeric text gives 0, the unset state; only the exact text DEL gives -1.
double PresetFrequencyOfText(const std::string& text) {
  const std::string used = text.substr(0, kFrequencyTextLimit);
  if (used == "DEL") return -1;
  return std::atof(used.c_str());
}

// True only for a frequency above 0, so a missing entry does not count even where a built-in value
// exists.
bool PresetTextTunes(const std::string& text) {
  const std::string used = text.substr(0, kFrequencyTextLimit);
  return used != "DEL" && std::atof(used.c_str()) > 0;
}

// Band 4 with mode 2 gives 14.2; mode 1, or a band without a row, gives 0.
double BuiltInPresetFrequency(int band, int mode) {
  for (const BuiltIn& b : kBuiltIns) {
    if (b.band != band) continue;
    switch (mode) {
      case 0: return b.cw;
      case 2: return b.ssb;
      case 3: return b.fm;
      default: return 0;
    }
  }
  return 0;
}

PresetCells LoadPresetCells(const IniStore& ini) {
  PresetCells cells{};
  for (int band = 0; band < kPresetBandCount; ++band) {
    for (int mode = 0; mode < kPresetModeCount; ++mode) {
      BandModePreset& c = PresetAt(cells, band, mode);
      c.frequency = PresetFrequencyOfText(ini.GetString("RIGCTL", PresetKey("FREQF", band, mode)));
      // Only 0 is replaced. A deleted cell holds -1 and stays deleted, where an empty entry would
      // bring the built-in value back.
      if (c.frequency == 0) c.frequency = BuiltInPresetFrequency(band, mode);
      c.rig = ini.GetInt("RIGCTL", PresetKey("RIGF", band, mode), 0);
      // A cell with a frequency but no rig goes to rig 1; unset and deleted cells keep 0.
      if (c.rig == 0 && c.frequency > 0) c.rig = 1;
      c.antenna = ini.GetInt("RIGCTL", PresetKey("ANTF", band, mode), 0);
    }
  }
  return cells;
}

void StorePresetCells(IniStore& ini, const PresetCells& cells, StationSettings::RigCtl& tables) {
  for (int band = 0; band < kPresetBandCount; ++band) {
    for (int mode = 0; mode < kPresetModeCount; ++mode) {
      const BandModePreset& c = PresetAt(cells, band, mode);
      // A deleted cell writes only its DEL mark, so its rig and antenna entries stay as they were.
      // A cell at 0 writes nothing, and an earlier entry in the ini survives.
      if (c.frequency == -1) {
        ini.WriteString("RIGCTL", PresetKey("FREQF", band, mode), "DEL");
      } else if (c.frequency != 0) {
        ini.WriteString("RIGCTL", PresetKey("FREQF", band, mode), FrequencyText(c.frequency));
        ini.WriteInt("RIGCTL", PresetKey("RIGF", band, mode), c.rig);
        ini.WriteInt("RIGCTL", PresetKey("ANTF", band, mode), c.antenna);
        // The tables in memory get the same rig and antenna as the ini, so the two agree without a
        // reload.
        tables.RIGF[static_cast<std::size_t>(band)][static_cast<std::size_t>(mode)] = c.rig;
        tables.ANTF[static_cast<std::size_t>(band)][static_cast<std::size_t>(mode)] = c.antenna;
      }
    }
  }
}

void AssignPresetRig(PresetCells& cells, int firstBand, int lastBand, int rig) {
  // Both ends are included, and a lastBand past the table is cut off at its end.
  for (int band = firstBand; band <= lastBand && band < kPresetBandCount; ++band) {
    for (int mode = 0; mode < kPresetModeCount; ++mode) {
      BandModePreset& c = PresetAt(cells, band, mode);
      // Unset and deleted cells keep their rig number.
      if (c.frequency > 0) c.rig = rig;
    }
  }
}

std::string PresetFileText(const PresetCells& cells) {
  std::string text;
  text.reserve(cells.size() * 20);
  // Lines carry no band or mode; the position in the file is the only link to a cell, so the cell
  // order is part of the file format. A cell of 14.2 MHz with rig 1 and antenna 0 becomes "14.2000
  // 1 0", and a deleted one starts with -1.0000.
  for (const BandModePreset& c : cells) {
    char line[96];
    std::snprintf(line, sizeof line, "%.4f %d %d\r\n", c.frequency, c.rig, c.antenna);
    text += line;
  }
  return text;
}

namespace {

// A word's leading number as the standard conversion reads it (none: 0); false when the number
// lies outside [low, high] or is not finite.
bool NumberIn(const std::string& word, double low, double high, double& value) {
  // The default comes from strtod, which gives 0 when no number can be read. Infinity and NaN can
  // be read as numbers too, hence the finite test.
  value = std::strtod(word.c_str(), nullptr);
  return std::isfinite(value) && value >= low && value <= high;
}

}  // namespace

void ReadPresetFileText(std::string_view text, PresetCells& cells) {
  const std::vector<std::string> lines = SplitLines(text);
  // Surplus lines are ignored, and cells beyond the last line keep their values.
  const std::size_t n = std::min(lines.size(), cells.size());
  for (std::size_t i = 0; i < n; ++i) {
    const std::vector<std::string> words = SplitWords(std::string_view(lines[i]).substr(0, kFileLineLimit));
    // A missing word reads as an empty string and so as 0: a line with only "7.01" sets rig 0 and
    // antenna 0.
    const auto word = [&](std::size_t k) { return k < words.size() ? words[k] : std::string(); };
    double frequency = 0, rig = 0, antenna = 0;
    // A hostile or damaged line leaves its cell as it was.
    if (!NumberIn(word(0), -1, kPresetMaxMhz, frequency) || (frequency < 0 && frequency != -1) ||
        !NumberIn(word(1), 0, 4, rig) || !NumberIn(word(2), 0, 3, antenna))
      continue;
    BandModePreset& c = cells[i];
    // A 0 in the file turns a cell that has a frequency into a deleted one, so a cell at 14.2
    // becomes -1. A cell that was 0 or -1 takes the file's value as it is.
    if (c.frequency > 0) {
      c.frequency = frequency == 0 ? -1 : frequency;
    } else {
      c.frequency = frequency;
    }
    // The range was checked on the double, so the conversion cannot overflow; a fraction is cut
    // off, 1.5 becoming 1.
    c.rig = static_cast<int>(rig);
    c.antenna = static_cast<int>(antenna);
  }
}

std::string PresetFilePath(const std::string& chosen) {
  const std::string ext = ".cf9";
  // The length test comes first so that the subtraction cannot wrap below zero. "contest" becomes
  // "contest.cf9", while a text of four characters or fewer is returned unchanged.
  if (chosen.size() > 4 && chosen.compare(chosen.size() - ext.size(), ext.size(), ext) != 0) return chosen + ext;
  return chosen;
}

namespace {

constexpr const char* kPresetFilter = "freq data file(*.cf9)|*.cf9|All Files(*.*)|*.*||";

}  // namespace

// False means either a cancelled dialog, which stays silent, or a failed write, which beeps if a
// beep was given and shows a message.
bool SavePresetFile(IFileDialog& dialog, IMessageBox& box, const std::function<void()>& beep,
                    const PresetCells& cells) {
  FileDialogRequest r;
  r.save = true;
  r.title = J("周波数設定情報保存のファイル名を入力してください");
  r.defaultExt = "cf9";
  r.filter = kPresetFilter;
  r.proposedName = "*.cf9";
  r.overwritePrompt = true;
  const std::optional<std::string> chosen = dialog.Ask(r);
  if (!chosen) return false;
  if (!WriteFileAtomic(PresetFilePath(*chosen), PresetFileText(cells))) {
    if (beep) beep();
    box.Show("file" + J("が開けません12"), "", MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  return true;
}

// The cells change only after the whole file has been read; cancelling or a read failure leaves
// them alone. True says that the file was read, not that its lines were accepted.
bool OpenPresetFile(IFileDialog& dialog, IMessageBox& box, const std::function<void()>& beep, PresetCells& cells) {
  FileDialogRequest r;
  r.save = false;
  r.title = J("読み込む周波数設定のファイルを指定してください");
  r.filter = kPresetFilter;
  r.proposedName = "*.cf9";
  const std::optional<std::string> chosen = dialog.Ask(r);
  if (!chosen) return false;
  const std::optional<std::string> text = ReadWholeFile(*chosen);
  if (!text) {
    if (beep) beep();
    box.Show("file" + J("が開けません13"), "", MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  ReadPresetFileText(*text, cells);
  return true;
}

std::vector<std::pair<int, int>> CollectStoredPresets(const IniStore& ini, std::size_t limit) {
  std::vector<std::pair<int, int>> pairs;
  for (int band = 0; band < kPresetBandCount; ++band) {
    for (int mode = 0; mode < kPresetModeCount; ++mode) {
      // Tested before adding, so a limit of 0 gives an empty list. The pairs run by band, then by
      // mode, and the limit drops the later ones.
      if (pairs.size() >= limit) return pairs;
      if (PresetTextTunes(ini.GetString("RIGCTL", PresetKey("FREQF", band, mode)))) pairs.emplace_back(band, mode);
    }
  }
  return pairs;
}

}  // namespace qbx

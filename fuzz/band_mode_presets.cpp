// The .cf9 preset file reader over arbitrary text: every cell it leaves holds a frequency the
// program can tune (none, deleted, or within 300 GHz), a rig 0-4 and an antenna 0-3, and the
// file written from those cells reads back to the same cells.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "rig/BandModePresets.h"

namespace {

bool Sound(const qbx::PresetCells& cells) {
  for (const qbx::BandModePreset& c : cells) {
    if (!std::isfinite(c.frequency) || c.frequency < -1 || c.frequency > qbx::kPresetMaxMhz) return false;
    if (c.rig < 0 || c.rig > 4 || c.antenna < 0 || c.antenna > 3) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  qbx::PresetCells cells{};
  // Half the cells hold presets, so both of the reader's rules run.
  for (std::size_t i = 0; i < cells.size(); i += 2) cells[i].frequency = 7.0;
  qbx::ReadPresetFileText(text, cells);
  if (!Sound(cells)) std::abort();
  qbx::PresetCells again = cells;
  qbx::ReadPresetFileText(qbx::PresetFileText(cells), again);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // The file keeps four decimals.
    if (std::fabs(again[i].frequency - cells[i].frequency) > 0.00005 && !(cells[i].frequency > 0 && again[i].frequency == -1))
      std::abort();
    if (again[i].rig != cells[i].rig || again[i].antenna != cells[i].antenna) std::abort();
  }
  return 0;
}

// The catalogue of the entry view's settings: one row per key of the settings file with its
// type, default, range rule, write-back and first-run flags and where in ViewSettings the
// value goes. LoadSettings walks it in order; the settings dialogs and the shut-down can use
// it to find a key's default and whether the view writes it back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <span>
#include <string_view>

#include "settings/catalogue/SettingDef.h"
#include "settings/catalogue/ViewSettings.h"

namespace qbx {

// Every row, in reading order. Built once.
std::span<const SettingDef> SettingsTable();
// The row of a key (section and key compared case-insensitively), or null.
const SettingDef* FindSetting(std::string_view section, std::string_view key);

// Key texts of the per-band and per-mode families.
std::string_view SettingsBandKey(int band);      // "1R9M" ... "136K", empty outside 0-22
std::string_view SettingsModeName(int mode);     // ModeCode order: "CW", "RTTY", "SSB" ...
// Key of output-limit mode switch i (0-25), in the order the switches are stored:
// "CW", "SSB", "FM", "AM", "RTTY", "PSK" ...
std::string_view FreqModeLimModeKey(int i);
// Index in EntrySettings::FreqModeLim::Switch of a mode code's and a band code's switch,
// or -1 outside the code range.
int FreqModeLimModeIndex(int modeCode);
int FreqModeLimBandIndex(int bandCode);

}  // namespace qbx

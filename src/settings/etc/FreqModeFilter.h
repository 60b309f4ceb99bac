// The band and mode filter: 26 mode switches and 23 band switches, the modes in the filter
// dialog's order (CW, SSB, FM, AM, RTTY, PSK ... the order of FreqModeLimModeKey), the bands
// by band code. Three filters use it: the band and mode buttons of the pickers
// ([FreqModeSet]), the output limit ([FreqModeLim], with its save switch) and the telnet
// cluster's spot filter ([FreqModeTelnet]).
#pragma once

#include <array>

#include "settings/catalogue/ViewSettings.h"

namespace qbx {

class IniStore;

struct FreqModeFlags {
  std::array<int, kSettingsModeCount> mode{};  // dialog order
  std::array<int, kSettingsBandCount> band{};  // band code
};

// The picker buttons from [FreqModeSet] (the catalogue's defaults for missing keys), and
// stored back into the program's copy and the file (one file write; false when the file
// could not be written).
FreqModeFlags ReadFreqModeButtons(const IniStore& ini);
bool StoreFreqModeButtons(EntrySettings& entry, IniStore& ini, const FreqModeFlags& flags);

// The telnet spot filter held by the program, in dialog order, and stored back with its keys.
FreqModeFlags TelnetFilterFlags(const ClusterSettings::FreqModeTelnet& filter);
bool StoreTelnetFilter(ClusterSettings::FreqModeTelnet& filter, IniStore& ini, const FreqModeFlags& flags);

// The output limit the program holds now (1 = counted).
FreqModeFlags OutputLimitFlags(const EntrySettings& entry);

// What OK in the output-limit dialog did.
struct OutputLimitResult {
  bool saved = false;        // the limit was written for the next start (show the message)
  bool fileWritten = true;   // false when the settings file could not be written
};
// OK: the limit holds from now on until the program ends; SAVE is written; with the save
// switch on the 49 keys are written too, so the next start keeps the limit.
OutputLimitResult ApplyOutputLimit(EntrySettings& entry, IniStore& ini, const FreqModeFlags& flags, int saveFlag);

// The message after a saved limit (UTF-8).
const char* OutputLimitSavedMessage();

}  // namespace qbx

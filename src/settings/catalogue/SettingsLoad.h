// Loading the entry view's settings from the settings store.
#pragma once

#include "platform/IniStore.h"
#include "settings/catalogue/ViewSettings.h"

namespace qbx {

// Reads every setting of the catalogue into `settings` and derives the values computed from
// them (keyer speeds, band-filter buttons). Loading again over the same file gives the same
// result. With `firstRun` false the keys read on the first run only (CW messages, AMD_KEY,
// SerialTX2, SerialPTTPhoneOnly, the [REM] captions ...) are left as they are.
void LoadSettings(const IniStore& ini, ViewSettings& settings, bool firstRun);

// One text setting of the table read as the load reads it (default, upper case, cut), for
// code that holds the settings file but not the loaded settings. Empty for a key not in the
// table.
std::string ReadTextSetting(const IniStore& ini, std::string_view section, std::string_view key);
// The same for an integer setting (default and range rule of the table); 0 for a key not in
// the table.
int ReadIntSetting(const IniStore& ini, std::string_view section, std::string_view key);
// Whether the settings file holds the key at all, for a reader that shows its own value
// while the key is absent (a dialog's first-run default).
bool SettingStored(const IniStore& ini, std::string_view section, std::string_view key);
// Writes one setting of the table under its own spelling (a text as CP932 bytes).
void WriteIntSetting(IniStore& ini, std::string_view section, std::string_view key, int value);
void WriteTextSetting(IniStore& ini, std::string_view section, std::string_view key, std::string_view value);
// A folder or path setting as a file-system path (UTF-8; see IniPaths.h), and its write.
std::string ReadPathSetting(IniStore& ini, std::string_view section, std::string_view key);
void WritePathSetting(IniStore& ini, std::string_view section, std::string_view key, std::string_view utf8Path);

// Every setting at its default, as an empty settings file gives it.
ViewSettings DefaultViewSettings();

// Values derived from the keyer settings: second speed = Speed × SpeedChange / 100, third
// speed = Speed × 100 / SpeedChange (integer divisions toward zero). A SpeedChange of 0
// derives both as with 100 (both equal Speed); the stored key is not changed.
void DeriveKeyerSpeeds(StationSettings::Cw& cw);
// BandFilterButton from BANDFILBTN: one digit per position, 0 where the text is shorter or
// the character is not a digit.
void DeriveBandFilterButtons(ClusterSettings::TelnetSetting& telnet);

// The writes the view's start-up makes to the settings file: an empty [PrintJARL] Footer,
// [CurrentData] GraphRef = 1, and [CurrentData] WSJTXpath when the file holds none.
void WriteStartupSettings(IniStore& ini, const ViewSettings& settings);

// Output limit of a mode code and a band code (1 = included; codes outside the tables: 1).
int FreqModeLimModeSwitch(const EntrySettings& entry, int modeCode);
int FreqModeLimBandSwitch(const EntrySettings& entry, int bandCode);

}  // namespace qbx

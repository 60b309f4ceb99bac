#include "settings/catalogue/SettingsTable.h"

#include <cctype>
#include <string>
#include <unordered_map>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "platform/Cp932.h"
#include "settings/catalogue/SettingsRows.h"

namespace qbx {

namespace settings_rows {

const char* BandKey(int band) { return BandIniKey(static_cast<BandCode>(band)); }
const char* ModeName(int mode) { return ModeCodeToName(static_cast<ModeCode>(mode)); }

}  // namespace settings_rows

namespace {

using settings_rows::BandKey;
using settings_rows::ModeName;

static_assert(kSettingsBandCount == kBandCount && kSettingsModeCount == kModeCount);

// Mode codes of the output-limit switches, in the order they are stored.
constexpr int kFreqModeLimModes[kSettingsModeCount] = {
    0 /*CW*/,    2 /*SSB*/,   3 /*FM*/,    4 /*AM*/,    1 /*RTTY*/,  7 /*PSK*/,  6 /*SSTV*/,
    5 /*ATV*/,   8 /*GMSK*/,  9 /*MFSK*/,  10 /*QPSK*/, 11 /*FSK*/,  12 /*D-STAR*/,
    13 /*C4FM*/, 14 /*JT65*/, 15 /*JT9*/,  16 /*ISCAT*/, 17 /*FT8*/, 18 /*JT4*/,
    19 /*QRA64*/, 20 /*MSK144*/, 21 /*WSPR*/, 22 /*JTMS*/, 23 /*FT4*/, 24 /*FST4*/, 25 /*FT2*/};

// The groups of rows in reading order (LoadSettings walks the table in this order).
std::vector<SettingDef> BuildTable() {
  using namespace settings_rows;
  std::vector<SettingDef> rows;
  rows.reserve(2000);
  Builder b(rows);
  AddEntrySettings(b);
  AddStationSettings(b);
  AddClusterSettings(b);
  AddBandMapRangeSettings(b);
  AddBandMapWindowSettings(b);
  AddColourSettings(b);
  AddExportSettings(b);
  AddPrintSettings(b);
  AddMultiWindowSettings(b);
  AddRigPresetSettings(b);
  AddOfflineEntrySettings(b);
  AddUserFileSettings(b);
  AddDupeWindowSettings(b);
  AddHamlogExportSettings(b);
  AddELogSettings(b);
  AddScoreWindowSettings(b);
  AddRigSettingsDialogSettings(b);
  AddCwWindowSettings(b);
  AddJarlSheetSettings(b);
  AddSummarySheetSettings(b);
  AddHamlogImportSettings(b);
  AddVoiceAndRecordingSettings(b);
  AddCwMonitorFontSettings(b);
  AddWindowColourSettings(b);
  AddWindowFontSettings(b);
  AddAntennaSwitchSettings(b);
  AddAntennaServerSettings(b);
  AddSkimmerScanSettings(b);
  AddSo2rConsoleSettings(b);
  AddEndTimerSettings(b);
  AddRotatorSettings(b);
  AddRttyWindowSettings(b);
  AddQtcWindowSettings(b);
  AddRttyQtcSettings(b);
  AddMmvariSettings(b);
  AddMmvariMultiSettings(b);
  return rows;
}

}  // namespace

bool SettingDef::InViewSettings() const {
  return intRef != nullptr || textRef != nullptr || numberRef != nullptr || colourRef != nullptr ||
         binaryApply != nullptr;
}

std::string SettingDef::TextDefault() const {
  if (defaultFn != nullptr) return defaultFn();
  return Utf8ToCp932(textDefault);
}

const std::vector<SettingDef>& SettingsTable() {
  static const std::vector<SettingDef> table = BuildTable();
  return table;
}

namespace {

// "section\0key" in lower case: sections and keys match without regard to case.
std::string LookupKey(std::string_view section, std::string_view key) {
  std::string k;
  k.reserve(section.size() + key.size() + 1);
  for (char c : section) k += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  k += '\0';
  for (char c : key) k += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return k;
}

}  // namespace

const SettingDef* FindSetting(std::string_view section, std::string_view key) {
  // Read on every settings read (some windows on each key): one index over the table, built
  // once; the first row of a key is the one found.
  static const std::unordered_map<std::string, const SettingDef*> index = [] {
    std::unordered_map<std::string, const SettingDef*> m;
    m.reserve(SettingsTable().size());
    for (const SettingDef& d : SettingsTable()) m.emplace(LookupKey(d.section, d.key), &d);
    return m;
  }();
  const auto it = index.find(LookupKey(section, key));
  return it == index.end() ? nullptr : it->second;
}

std::string_view SettingsBandKey(int band) {
  return (band >= 0 && band < kSettingsBandCount) ? BandKey(band) : "";
}

std::string_view SettingsModeName(int mode) {
  return (mode >= 0 && mode < kSettingsModeCount) ? ModeName(mode) : "";
}

std::string_view FreqModeLimModeKey(int i) {
  return (i >= 0 && i < kSettingsModeCount) ? ModeName(kFreqModeLimModes[i]) : "";
}

int FreqModeLimModeIndex(int modeCode) {
  for (int i = 0; i < kSettingsModeCount; ++i) {
    if (kFreqModeLimModes[i] == modeCode) return i;
  }
  return -1;
}

int FreqModeLimBandIndex(int bandCode) {
  return (bandCode >= 0 && bandCode < kSettingsBandCount) ? kSettingsModeCount + bandCode : -1;
}

}  // namespace qbx

/*
 * Builds the settings catalogue on first use and answers questions about its rows from that one
 * store. The row groups run twice, once to count and once to fill. A row holds positions in the
 * store rather than its own texts, so its methods go back through TheSettingsStore() to resolve
 * them. Given a ViewSettings, a row also yields the address of its value there, and the functions
 * at the end map band and mode codes to key names and switch positions.
 */
#include "settings/catalogue/SettingsTable.h"

#include <span>
#include <string>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "platform/Cp932.h"
#include "settings/catalogue/SettingsRows.h"
#include "settings/catalogue/SettingsStore.h"

namespace qbx {

namespace settings_rows {

// The code is cast unchecked here; SettingsBandKey and SettingsModeName test the range first.
const char* BandKey(int band) { return BandIniKey(static_cast<BandCode>(band)); }
const char* ModeName(int mode) { return ModeCodeToName(static_cast<ModeCode>(mode)); }

}  // namespace settings_rows

namespace {

using settings_rows::BandKey;
using settings_rows::ModeName;

// The settings arrays are sized by their own constants, so a band or mode added on one side only
// stops the build here.
static_assert(kSettingsBandCount == kBandCount && kSettingsModeCount == kModeCount);

// Mode codes of the output-limit switches, in the order they are stored.
constexpr int kFreqModeLimModes[kSettingsModeCount] = {
    0 /*CW*/,    2 /*SSB*/,   3 /*FM*/,    4 /*AM*/,    1 /*RTTY*/,  7 /*PSK*/,  6 /*SSTV*/,
    5 /*ATV*/,   8 /*GMSK*/,  9 /*MFSK*/,  10 /*QPSK*/, 11 /*FSK*/,  12 /*D-STAR*/,
    13 /*C4FM*/, 14 /*JT65*/, 15 /*JT9*/,  16 /*ISCAT*/, 17 /*FT8*/, 18 /*JT4*/,
    19 /*QRA64*/, 20 /*MSK144*/, 21 /*WSPR*/, 22 /*JTMS*/, 23 /*FT4*/, 24 /*FST4*/, 25 /*FT2*/};

// The groups of rows in reading order (LoadSettings walks the table in this order).
void AddRows(settings_rows::Builder& b) {
  using namespace settings_rows;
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
}

}  // namespace

SettingsStore::SettingsStore() {
  settings_rows::Builder counter;
  AddRows(counter);
  // Room is reserved before the filling pass because the section views point into text and would
  // dangle if it grew and moved. Both passes must therefore add the same rows and texts.
  rows.reserve(counter.RowCount());
  text.reserve(counter.TextBytes());
  settings_rows::Builder builder(*this);
  AddRows(builder);
}

// A row group must not call the row methods that come back here, since re-entering a static's
// initialisation is undefined behaviour.
const SettingsStore& TheSettingsStore() {
  static const SettingsStore store;
  return store;
}

std::span<const SettingDef> SettingsTable() { return TheSettingsStore().rows; }

std::string_view SettingDef::Section() const { return TheSettingsStore().SectionOf(*this); }

std::string_view SettingDef::Key() const { return TheSettingsStore().KeyOf(*this); }

std::string_view SettingDef::TextDefaultSource() const { return TheSettingsStore().TextDefaultOf(*this); }

std::string SettingDef::TextDefault() const {
  // A computed default is returned as it is, so its maker must deliver CP932 itself; only the
  // stored UTF-8 text is converted.
  if (const DefaultMaker make = TheSettingsStore().HooksOf(*this).defaultFn) return make();
  return Utf8ToCp932(TextDefaultSource());
}

bool SettingDef::ComputedDefault() const { return TheSettingsStore().HooksOf(*this).defaultFn != nullptr; }

bool SettingDef::HasReadCondition() const { return TheSettingsStore().HooksOf(*this).readIf != nullptr; }

bool SettingDef::ReadAllowed(const ViewSettings& v) const {
  const ReadCondition readIf = TheSettingsStore().HooksOf(*this).readIf;
  return readIf == nullptr || readIf(v);
}

int* SettingDef::IntIn(ViewSettings& v) const {
  // The type decides which function type place_ is cast back to, and calling through a wrong one
  // is undefined. Rows without a place, such as window sizes, give null.
  if ((type != SettingType::Int && type != SettingType::Reset) || place_ == nullptr) return nullptr;
  return &reinterpret_cast<IntPlace>(place_)(v, index);
}

// The const_cast only serves the place function's signature; the caller gets a const pointer back.
const int* SettingDef::IntIn(const ViewSettings& v) const { return IntIn(const_cast<ViewSettings&>(v)); }

std::string* SettingDef::TextIn(ViewSettings& v) const {
  if (type != SettingType::Text || place_ == nullptr) return nullptr;
  return &reinterpret_cast<TextPlace>(place_)(v, index);
}

double* SettingDef::NumberIn(ViewSettings& v) const {
  if (type != SettingType::Number || place_ == nullptr) return nullptr;
  return &reinterpret_cast<NumberPlace>(place_)(v, index);
}

ColorRef* SettingDef::ColourIn(ViewSettings& v) const {
  if (type != SettingType::Colour || place_ == nullptr) return nullptr;
  return &reinterpret_cast<ColourPlace>(place_)(v, index);
}

bool SettingDef::ApplyBinary(ViewSettings& v, const std::vector<std::uint8_t>& bytes) const {
  if (type != SettingType::Binary || place_ == nullptr) return false;
  // True means the patch was called, not that it accepted the bytes.
  reinterpret_cast<BinaryPatch>(place_)(v, index, bytes);
  return true;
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

// Inverse of the table: mode code 1 (RTTY) is found at position 4, while position 1 holds code 2
// (SSB).
int FreqModeLimModeIndex(int modeCode) {
  for (int i = 0; i < kSettingsModeCount; ++i) {
    if (kFreqModeLimModes[i] == modeCode) return i;
  }
  return -1;
}

int FreqModeLimBandIndex(int bandCode) {
  // Band switches follow the 26 mode switches, so band 0 is at 26 and band 22 at 48, the last of
  // 49.
  return (bandCode >= 0 && bandCode < kSettingsBandCount) ? kSettingsModeCount + bandCode : -1;
}

}  // namespace qbx

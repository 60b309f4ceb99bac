/*
 * Fills ViewSettings from the settings file by walking the catalogue, and reads or writes single
 * keys by name under the same catalogue rules. A full load takes the rows in table order, stores a
 * value or its default through each row's accessor, and then works out the fields that depend on
 * loaded ones. The single-key functions look the row up first, to get its default, its range rule
 * and its own spelling of the names. Texts are handled in CP932, while the path functions give and
 * take UTF-8.
 */
#include "settings/catalogue/SettingsLoad.h"

#include <climits>
#include <cstdint>
#include <utility>

#include "platform/Cp932.h"
#include "platform/Format.h"
#include "platform/IniPaths.h"
#include "settings/catalogue/SettingsTable.h"

namespace qbx {

namespace {


int ApplyRange(const SettingRange& range, int value) {
  // Replacement is tested before clamping. With lo 1, hi 9 and replacement 5, a value of 12
  // becomes 5 under replace, 9 under clamp, and stays 12 with neither flag.
  if (range.replace && (value < range.lo || value > range.hi)) return range.replacement;
  if (range.clamp) return value < range.lo ? range.lo : value > range.hi ? range.hi : value;
  return value;
}

std::string ReadText(const IniStore& ini, const SettingDef& d) {
  const std::string fallback = d.TextDefault();
  std::string text = ini.GetString(d.Section(), d.Key(), fallback);
  // A key that is present but empty does not bring the fallback from GetString, so rows that want
  // it are handled here.
  if (d.emptyIsDefault && text.empty()) text = fallback;
  // Upper-casing and cutting go through CP932 helpers because the second byte of a two-byte
  // character can look like an ASCII letter.
  if (d.upperCase) text = UpperCp932(text);
  if (d.maxBytes != 0 && text.size() > d.maxBytes) text = CutCp932(text, d.maxBytes);
  return text;
}

// Accessors return null for a row without a place in ViewSettings, and such a row is passed over.
void StoreDefault(const SettingDef& d, ViewSettings& v) {
  switch (d.type) {
    case SettingType::Int:
    case SettingType::Reset:
      if (int* value = d.IntIn(v)) *value = d.intDefault;
      break;
    case SettingType::Colour:
      if (ColorRef* value = d.ColourIn(v)) *value = static_cast<ColorRef>(d.intDefault);
      break;
    case SettingType::Text:
      if (std::string* value = d.TextIn(v)) *value = d.TextDefault();
      break;
    case SettingType::Number:
      if (double* value = d.NumberIn(v)) *value = ParseDecimal(d.TextDefault());
      break;
    case SettingType::Binary:
      break;  // an absent binary key changes nothing
  }
}

void LoadRow(const IniStore& ini, const SettingDef& d, ViewSettings& v) {
  // A read condition looks at values already in `v`, so the rows it depends on must stand earlier
  // in the table.
  if (d.type == SettingType::Reset || !d.ReadAllowed(v)) {
    StoreDefault(d, v);
    return;
  }
  switch (d.type) {
    case SettingType::Int:
      if (int* value = d.IntIn(v)) *value = ApplyRange(d.range, ini.GetInt(d.Section(), d.Key(), d.intDefault));
      break;
    case SettingType::Colour:
      // No range rule applies to colours; the cast keeps all 32 bits, the top byte included.
      if (ColorRef* value = d.ColourIn(v)) *value = static_cast<ColorRef>(ini.GetInt(d.Section(), d.Key(), d.intDefault));
      break;
    case SettingType::Text:
      if (std::string* value = d.TextIn(v)) *value = ReadText(ini, d);
      break;
    case SettingType::Number:
      if (double* value = d.NumberIn(v)) *value = ParseDecimal(ReadText(ini, d));
      break;
    case SettingType::Binary: {
      std::vector<std::uint8_t> bytes;
      // Patches what `v` holds at this moment, so the row of the patched text has to come earlier,
      // or loading that text would overwrite the patch.
      if (ini.GetBinary(d.Section(), d.Key(), bytes)) d.ApplyBinary(v, bytes);
      break;
    }
    case SettingType::Reset:
      break;
  }
}

int ClampToInt(long long value) {
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace

// Speed 25 with SpeedChange 120 gives a second speed of 25*120/100 = 30 and a third of 25*100/120
// = 20, with the fraction dropped.
void DeriveKeyerSpeeds(StationSettings::Cw& cw) {
  // A percentage of 0 would divide by zero: derive as if it were 100.
  const long long percent = cw.SpeedChange == 0 ? 100 : cw.SpeedChange;
  // Held as long long so that the products below do not overflow an int before the division brings
  // them down.
  const long long speed = cw.Speed;
  cw.SecondSpeed = ClampToInt(speed * percent / 100);
  cw.ThirdSpeed = ClampToInt(speed * 100 / percent);
}

// Each character sets one button: "102" gives 1, 0, 2 and leaves the remaining buttons at 0.
// Characters other than digits count as 0.
void DeriveBandFilterButtons(ClusterSettings::TelnetSetting& telnet) {
  for (std::size_t i = 0; i < telnet.BandFilterButton.size(); ++i) {
    const char c = i < telnet.BANDFILBTN.size() ? telnet.BANDFILBTN[i] : '0';
    telnet.BandFilterButton[i] = (c >= '0' && c <= '9') ? c - '0' : 0;
  }
}

void LoadSettings(const IniStore& ini, ViewSettings& settings, bool firstRun) {
  for (const SettingDef& d : SettingsTable()) {
    // On later loads a first-run row is skipped entirely, so `settings` keeps the value it came in
    // with.
    if (!d.InViewSettings() || (d.firstRunOnly && !firstRun)) continue;
    LoadRow(ini, d, settings);
  }
  // Must follow the loop, since both functions work from values that the rows have just stored.
  DeriveKeyerSpeeds(settings.station.cw);
  DeriveBandFilterButtons(settings.cluster.telnetSetting);
}

ViewSettings DefaultViewSettings() {
  ViewSettings v;
  for (const SettingDef& d : SettingsTable()) {
    // Read conditions and the first-run flag play no part here: each row with a place gets its
    // default, except Binary rows, which have none.
    if (d.InViewSettings()) StoreDefault(d, v);
  }
  DeriveKeyerSpeeds(v.station.cw);
  DeriveBandFilterButtons(v.cluster.telnetSetting);
  return v;
}

void WriteStartupSettings(IniStore& ini, const ViewSettings& settings) {
  ini.WriteString("PrintJARL", "Footer", "");
  ini.WriteInt("CurrentData", "GraphRef", 1);
  // A path already in the file is left alone; the one from `settings` is written when the key is
  // missing or empty.
  if (ini.GetString("CurrentData", "WSJTXpath", "").empty()) {
    ini.WriteString("CurrentData", "WSJTXpath", settings.entry.currentData.WSJTXpath);
  }
}

int FreqModeLimModeSwitch(const EntrySettings& entry, int modeCode) {
  const int i = FreqModeLimModeIndex(modeCode);
  // A mode without a switch of its own counts as 1. Modes and bands share one Switch array, each
  // with its own index function.
  return i < 0 ? 1 : entry.freqModeLim.Switch[i];
}

int FreqModeLimBandSwitch(const EntrySettings& entry, int bandCode) {
  const int i = FreqModeLimBandIndex(bandCode);
  return i < 0 ? 1 : entry.freqModeLim.Switch[i];
}

std::string ReadTextSetting(const IniStore& ini, std::string_view section, std::string_view key) {
  const SettingDef* def = FindSetting(section, key);
  // A key outside the catalogue gives an empty text without a look at the file.
  return def ? ReadText(ini, *def) : std::string();
}

int ReadIntSetting(const IniStore& ini, std::string_view section, std::string_view key) {
  const SettingDef* def = FindSetting(section, key);
  // A key needs a catalogue row to be read here; without one the result is 0 whatever the file
  // holds.
  if (def == nullptr) return 0;
  if (def->type == SettingType::Reset) return def->intDefault;
  return ApplyRange(def->range, ini.GetInt(def->Section(), def->Key(), def->intDefault));
}

bool SettingStored(const IniStore& ini, std::string_view section, std::string_view key) {
  return ini.HasKey(section, key);
}

namespace {

// The row's own spelling of a key; the names as given for a key not in the table.
std::pair<std::string_view, std::string_view> KeyOf(std::string_view section, std::string_view key) {
  const SettingDef* def = FindSetting(section, key);
  // These views point at the caller's own strings, so the result must not outlive the arguments.
  if (def == nullptr) return {section, key};
  return {def->Section(), def->Key()};
}

}  // namespace

void WriteIntSetting(IniStore& ini, std::string_view section, std::string_view key, int value) {
  const auto [s, k] = KeyOf(section, key);
  // Written as given; the row's range rule acts when the value is read again.
  ini.WriteInt(s, k, value);
}

void WriteTextSetting(IniStore& ini, std::string_view section, std::string_view key, std::string_view value) {
  const auto [s, k] = KeyOf(section, key);
  ini.WriteString(s, k, value);
}

std::string ReadPathSetting(IniStore& ini, std::string_view section, std::string_view key) {
  const auto [s, k] = KeyOf(section, key);
  std::string path = ReadIniPath(ini, s, k);
  // The default steps in for a missing key, while a path stored as empty stays empty. TextDefault
  // gives CP932, hence the conversion to match the UTF-8 result.
  if (path.empty() && !ini.HasKey(s, k)) {
    const SettingDef* def = FindSetting(section, key);
    if (def != nullptr) path = Cp932ToUtf8(def->TextDefault());
  }
  return path;
}

void WritePathSetting(IniStore& ini, std::string_view section, std::string_view key, std::string_view utf8Path) {
  const auto [s, k] = KeyOf(section, key);
  WriteIniPath(ini, s, k, utf8Path);
}

}  // namespace qbx

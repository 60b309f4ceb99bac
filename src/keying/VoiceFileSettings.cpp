/*
 * Moves the voice file settings between the ini store, the dialog's data and the running voice
 * keyer. Reading fills the data from both the store and the keyer; applying writes the store first
 * and then hands the same values to the keyer, so they take effect without a restart.
 */
#include "keying/VoiceFileSettings.h"

#include "keying/VoiceKeyer.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

std::array<std::string, kVoiceKeyCount> ReadCommonVoiceFiles(const IniStore& ini, const std::string& programFolder) {
  std::array<std::string, kVoiceKeyCount> names;
  for (int i = 0; i < kVoiceKeyCount; ++i) {
    const char* key = kCommonVoiceKeys[i];
    // Only a missing F0 key gets the default; a key that is present but empty stays empty. The
    // path is converted because the names are held in CP932.
    if (i == 0 && !ini.HasKey("WAV", key)) names[0] = Utf8ToCp932(JoinPath(programFolder, "CQ.WAV"));
    else names[static_cast<std::size_t>(i)] = ini.GetString("WAV", key, "");
  }
  return names;
}

void WriteCommonVoiceFiles(IniStore& ini, const std::array<std::string, kVoiceKeyCount>& names, std::size_t maxBytes) {
  for (int i = 0; i < kVoiceKeyCount; ++i)
    ini.WriteString("WAV", kCommonVoiceKeys[i], CutCp932(names[static_cast<std::size_t>(i)], maxBytes));
}

std::vector<std::string> ClubOperators(const IniStore& ini) {
  std::vector<std::string> ops;
  for (int i = 1; i <= 30; ++i) {
    std::string op = ini.GetString("CLUB", "OP" + std::to_string(i), "");
    // Gaps close up: with only OP1 and OP3 filled the result has two entries, so an index does not
    // give the OP number.
    if (!op.empty()) ops.push_back(std::move(op));
  }
  return ops;
}

VoiceFileSettingsData ReadVoiceFileSettings(const IniStore& ini, const std::string& programFolder, const VoiceKeyer& keyer) {
  VoiceFileSettingsData d;
  d.names = ReadCommonVoiceFiles(ini, programFolder);
  d.outputDevice = ReadIntSetting(ini, "WAV", "SOUNDOUT_SEL");
  // These two switches come from the running keyer, not from the store.
  d.playEnable = keyer.Settings().playEnable;
  d.opEach = keyer.Settings().opEach;
  return d;
}

void ApplyVoiceFileSettings(const VoiceFileSettingsData& data, IniStore& ini, VoiceKeyer& keyer) {
  if (data.storeNames == 1) WriteCommonVoiceFiles(ini, data.names, 1024);
  WriteIntSetting(ini, "WAV", "SOUNDOUT_SEL", data.outputDevice);
  WriteIntSetting(ini, "WAV", "PlayEnable", data.playEnable);
  WriteIntSetting(ini, "WAV", "OPEach", data.opEach);
  // Starting from the keyer's current settings keeps focusAfterCq, which the dialog does not
  // carry.
  VoiceKeyerSettings s = keyer.Settings();
  s.outputDevice = data.outputDevice;
  s.playEnable = data.playEnable;
  s.opEach = data.opEach;
  keyer.SetSettings(s);
}

}  // namespace qbx

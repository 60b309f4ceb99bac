/*
 * Moves mode and band switches between the filter dialogs, the settings in memory and the ini
 * file. FreqModeFlags keeps modes in dialog order, while the picker and telnet filters hold them
 * by mode code in memory, so ModeCodeOf translates between the two; bands go by band code in all
 * three filters. The storing functions gather their writes in one batch and change memory before
 * Commit, so memory holds the new values even when the file write fails.
 */
#include "settings/etc/FreqModeFilter.h"

#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/catalogue/SettingsTable.h"

namespace qbx {

namespace {

// The mode code of the dialog's mode i (-1 when none).
int ModeCodeOf(int i) {
  // Inverts FreqModeLimModeIndex by trying the codes from 0 upwards. The first match wins, and
  // callers must test for -1 before using the result as an index.
  for (int code = 0; code < kSettingsModeCount; ++code)
    if (FreqModeLimModeIndex(code) == i) return code;
  return -1;
}

}  // namespace

FreqModeFlags ReadFreqModeButtons(const IniStore& ini) {
  FreqModeFlags f;
  for (int i = 0; i < kSettingsModeCount; ++i) f.mode[i] = ReadIntSetting(ini, "FreqModeSet", FreqModeLimModeKey(i));
  for (int b = 0; b < kSettingsBandCount; ++b) f.band[b] = ReadIntSetting(ini, "FreqModeSet", SettingsBandKey(b));
  return f;
}

bool StoreFreqModeButtons(EntrySettings& entry, IniStore& ini, const FreqModeFlags& flags) {
  IniStore::Batch batch(ini);
  for (int i = 0; i < kSettingsModeCount; ++i) {
    WriteIntSetting(ini, "FreqModeSet", FreqModeLimModeKey(i), flags.mode[i]);
    // The file key goes by dialog position and is written for every i; the copy in memory goes by
    // mode code and is left alone when no code maps to i.
    if (const int code = ModeCodeOf(i); code >= 0) entry.freqModeSet.Mode[code] = flags.mode[i];
  }
  for (int b = 0; b < kSettingsBandCount; ++b) {
    WriteIntSetting(ini, "FreqModeSet", SettingsBandKey(b), flags.band[b]);
    entry.freqModeSet.Band[b] = flags.band[b];
  }
  return batch.Commit();
}

FreqModeFlags TelnetFilterFlags(const ClusterSettings::FreqModeTelnet& filter) {
  FreqModeFlags f;
  for (int i = 0; i < kSettingsModeCount; ++i) {
    const int code = ModeCodeOf(i);
    f.mode[i] = code >= 0 ? filter.Mode[code] : 0;
  }
  f.band = filter.Band;
  return f;
}

bool StoreTelnetFilter(ClusterSettings::FreqModeTelnet& filter, IniStore& ini, const FreqModeFlags& flags) {
  IniStore::Batch batch(ini);
  for (int i = 0; i < kSettingsModeCount; ++i) {
    const int code = ModeCodeOf(i);
    if (code < 0) continue;
    filter.Mode[code] = flags.mode[i];
    // Here the file key comes from the mode code too, so a position without a code gets no key,
    // unlike in StoreFreqModeButtons.
    ini.WriteInt("FreqModeTelnet", SettingsModeName(code), flags.mode[i]);
  }
  for (int b = 0; b < kSettingsBandCount; ++b) {
    filter.Band[b] = flags.band[b];
    ini.WriteInt("FreqModeTelnet", SettingsBandKey(b), flags.band[b]);
  }
  return batch.Commit();
}

FreqModeFlags OutputLimitFlags(const EntrySettings& entry) {
  FreqModeFlags f;
  for (int i = 0; i < kSettingsModeCount; ++i) f.mode[i] = entry.freqModeLim.Switch[i];
  // Switch is one flat array, the 26 modes in dialog order and then the bands: band 0 is
  // Switch[26], band 2 is Switch[28].
  for (int b = 0; b < kSettingsBandCount; ++b) f.band[b] = entry.freqModeLim.Switch[kSettingsModeCount + b];
  return f;
}

OutputLimitResult ApplyOutputLimit(EntrySettings& entry, IniStore& ini, const FreqModeFlags& flags, int saveFlag) {
  OutputLimitResult result;
  auto& lim = entry.freqModeLim;
  for (int i = 0; i < kSettingsModeCount; ++i) lim.Switch[i] = flags.mode[i] != 0 ? 1 : 0;
  for (int b = 0; b < kSettingsBandCount; ++b) lim.Switch[kSettingsModeCount + b] = flags.band[b] != 0 ? 1 : 0;
  lim.SAVE = saveFlag != 0 ? 1 : 0;
  IniStore::Batch batch(ini);
  WriteIntSetting(ini, "FreqModeLim", "SAVE", lim.SAVE);
  // With the save switch off, only SAVE=0 is written; the mode and band keys in the file keep
  // their earlier values while the new limit applies in memory.
  if (lim.SAVE == 1) {
    for (int i = 0; i < kSettingsModeCount; ++i) WriteIntSetting(ini, "FreqModeLim", FreqModeLimModeKey(i), lim.Switch[i]);
    for (int b = 0; b < kSettingsBandCount; ++b)
      WriteIntSetting(ini, "FreqModeLim", SettingsBandKey(b), lim.Switch[kSettingsModeCount + b]);
  }
  result.fileWritten = batch.Commit();
  result.saved = lim.SAVE == 1 && result.fileWritten;
  return result;
}

const char* OutputLimitSavedMessage() {
  return "モード、周波数限定条件が保存されました。\r\n次回QUELBRIXを立ち上げたときにこの条件でマルチチェックを行います。\r\n"
         "条件外のQSOはマルチとしてカウントされないので注意してください。";
}

}  // namespace qbx

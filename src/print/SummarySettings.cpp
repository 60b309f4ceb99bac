/*
 * Reads and writes single summary keys, using the settings catalogue for defaults and spelling but
 * going to the IniStore directly for 64-bit integers.
 */
#include "print/SummarySettings.h"

#include <cerrno>
#include <cstdlib>

#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/catalogue/SettingsTable.h"

namespace qbx {

std::string SummaryFormText(const IniStore& ini, std::string_view section, std::string_view key) {
  if (!ini.HasKey(section, key)) return std::string();
  return ReadTextSetting(ini, section, key);
}

std::int64_t ReadSummaryInt(const IniStore& ini, std::string_view section, std::string_view key) {
  const SettingDef* def = FindSetting(section, key);
  const std::int64_t fallback = def ? def->intDefault : 0;
  if (!ini.HasKey(section, key)) return fallback;
  const std::string text = ini.GetString(section, key);
  const char* start = text.c_str();
  char* end = nullptr;
  // strtoll sets errno only on failure, so an old ERANGE would otherwise reject a good value.
  // Out-of-range text gives 0, as does text without leading digits; "12abc" reads as 12.
  errno = 0;
  const long long value = std::strtoll(start, &end, 10);
  if (end == start || errno == ERANGE) return 0;
  return value;
}

void WriteSummaryInt(IniStore& ini, std::string_view section, std::string_view key, std::int64_t value) {
  const SettingDef* def = FindSetting(section, key);
  if (def) ini.WriteInt(def->Section(), def->Key(), value);
  else ini.WriteInt(section, key, value);
}

}  // namespace qbx

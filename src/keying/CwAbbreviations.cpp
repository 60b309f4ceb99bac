/*
 * Keeps the table of key and text pairs used for abbreviations typed in the Call box. A table
 * comes either from settings already loaded or from the ini store, and a write ends with a read,
 * so the caller gets what the store gives back. The key check stands apart: the write does not run
 * it, so a caller has to check the rows first and show the message for the row number returned.
 */
#include "keying/CwAbbreviations.h"

#include "contest/TextChecks.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/catalogue/ViewSettings.h"

namespace qbx {

namespace {
constexpr std::size_t kKeyStoredBytes = 4;
constexpr std::size_t kTextStoredBytes = 31;
constexpr std::size_t kKeyMaxBytes = 2;

// Rows count from 0 in the arrays and from 1 in the store: index 0 gives ABTXT1, index 11 gives
// ABTXT12.
std::string KeyName(const char* stem, int i) { return stem + std::to_string(i + 1); }
}  // namespace

CwAbbreviationTable CwAbbreviationTable::FromSettings(const StationSettings& station) {
  CwAbbreviationTable t;
  t.enabled = station.cwtx.ENABLE;
  t.keys = station.cwtx.ABTXT;
  t.texts = station.cwtx.MSGTXT;
  return t;
}

CwAbbreviationTable CwAbbreviationTable::Read(const IniStore& ini) {
  CwAbbreviationTable t;
  t.enabled = ReadIntSetting(ini, "CWTX", "ENABLE");
  for (int i = 0; i < kCwAbbreviationCount; ++i) {
    t.keys[i] = ReadTextSetting(ini, "CWTX", KeyName("ABTXT", i));
    t.texts[i] = ReadTextSetting(ini, "CWTX", KeyName("MSGTXT", i));
  }
  return t;
}

int CwAbbreviationTable::Find(const std::string& text, int& index) const {
  if (enabled == 0) return 0;
  for (int i = 0; i < kCwAbbreviationCount; ++i) {
    if (keys[i] == text) {
      index = i;
      return 1;
    }
  }
  index = 0;
  return 0;
}

int FirstRefusedAbbreviationRow(const std::array<std::string, kCwAbbreviationCount>& keys) {
  for (int i = 0; i < kCwAbbreviationCount; ++i) {
    // The limit is in bytes, so one double-byte character fills a key.
    if (keys[i].size() > kKeyMaxBytes || IsAllDigits(keys[i]) == 1) return i + 1;
  }
  return 0;
}

std::string RefusedAbbreviationMessage(int row) {
  return std::to_string(row) + J("項の略語は2文字以下でかつ数字以外の文字を入れてください");
}

CwAbbreviationTable WriteCwAbbreviations(IniStore& ini, const std::array<std::string, kCwAbbreviationCount>& keys,
                                         const std::array<std::string, kCwAbbreviationCount>& texts) {
  for (int i = 0; i < kCwAbbreviationCount; ++i) {
    WriteTextSetting(ini, "CWTX", KeyName("ABTXT", i), CutCp932(keys[i], kKeyStoredBytes));
    WriteTextSetting(ini, "CWTX", KeyName("MSGTXT", i), CutCp932(texts[i], kTextStoredBytes));
  }
  return CwAbbreviationTable::Read(ini);
}

}  // namespace qbx

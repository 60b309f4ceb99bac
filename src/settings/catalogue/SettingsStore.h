// The storage of the settings catalogue: the rows in reading order, the one text store their
// keys, text defaults and section names point into, and the short list of read conditions and
// computed defaults. Built once, at its exact size (SettingsTable.cpp); only the catalogue's
// own files include this header.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "settings/catalogue/SettingDef.h"

namespace qbx {

struct SettingHooks {
  SettingDef::ReadCondition readIf = nullptr;
  SettingDef::DefaultMaker defaultFn = nullptr;
  friend bool operator==(const SettingHooks&, const SettingHooks&) = default;
};

struct SettingsStore {
  // Counts the rows and their text, then writes them into storage of that size.
  SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  std::vector<SettingDef> rows;
  std::string text;                       // keys, text defaults and section names
  std::vector<std::string_view> sections; // in `text`, in the order they first appear
  std::vector<SettingHooks> hooks;        // the first: none

  std::string_view SectionOf(const SettingDef& d) const { return sections[d.section_]; }
  std::string_view KeyOf(const SettingDef& d) const { return {text.data() + d.keyAt_, d.keyLength_}; }
  std::string_view TextDefaultOf(const SettingDef& d) const {
    return {text.data() + d.defaultAt_, d.defaultLength_};
  }
  const SettingHooks& HooksOf(const SettingDef& d) const { return hooks[d.hooks_]; }
};

// The catalogue's storage, built at the first call.
const SettingsStore& TheSettingsStore();

}  // namespace qbx

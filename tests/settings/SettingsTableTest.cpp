#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/catalogue/SettingsTable.h"
#include "support/DataFile.h"

namespace qbx {
namespace {

struct FixtureRow {
  std::string section, key, defaultText, flags;
};

std::vector<FixtureRow> ReadFixture() {
  std::vector<std::string> lines;
  test::ReadDataLines("settings/catalogue.tsv", lines);
  std::vector<FixtureRow> rows;
  for (const std::string& line : lines) {
    std::vector<std::string> cols = test::SplitTabs(line);
    cols.resize(4);
    rows.push_back({cols[0], cols[1], cols[2], cols[3]});
  }
  return rows;
}

std::string Lower(std::string_view text) {
  std::string s(text);
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The default as the fixture writes it.
std::string DefaultText(const SettingDef& d) {
  switch (d.type) {
    case SettingType::Int:
    case SettingType::Reset:
    case SettingType::Colour:
      return std::to_string(d.type == SettingType::Colour
                                ? static_cast<long long>(static_cast<ColorRef>(d.intDefault))
                                : d.intDefault);
    case SettingType::Text:
    case SettingType::Number:
      return std::string(d.TextDefaultSource());  // UTF-8 source text
    case SettingType::Binary:
      return "";
  }
  return "";
}

std::string Flags(const SettingDef& d) {
  std::string f;
  if (d.writtenBack) f += 'W';
  if (d.type == SettingType::Reset) f += 'N';
  if (d.firstRunOnly) f += 'F';
  return f;
}

// Defaults this program chooses itself: the fixture holds the description the table
// replaces with a value for this platform.
const std::set<std::string> kOwnDefaults = {
    "currentdata/backuppath",  // the program folder
    "currentdata/wsjtxpath",   // WSJT-X's log under the user's data folder
    "sound/recpath",           // WaveFile in the program folder
    "hamlog/dataimporthdb",    // hamlog/hamlog.hdb in the user's home folder
    "hamlog/folder",           // hamlog in the user's home folder
    "fpath/hamloghdb",         // the Hamlog folder: where the database is looked for first
    "qsowincolor/dialog",      // the system window colour
    "rttycolor/char",          // the system window-text colour
    "partcolor/charoband",     // the system window-text colour
    "textcolor/multinor",      // the system window-text colour
    "textcolor/pointnor",      // the system window-text colour
    "graphcolor/nor",          // the system window-text colour
};

TEST(SettingsTable, EveryKeyOnceWithItsDefaultAndFlags) {
  const std::vector<FixtureRow> fixture = ReadFixture();
  ASSERT_GT(fixture.size(), 1000u);

  std::map<std::string, const SettingDef*> table;
  for (const SettingDef& d : SettingsTable()) {
    const std::string id = Lower(std::string(d.Section()) + "/" + std::string(d.Key()));
    EXPECT_TRUE(table.emplace(id, &d).second) << "twice in the table: " << id;
  }
  std::set<std::string> listed;
  for (const FixtureRow& r : fixture) {
    const std::string id = Lower(r.section + "/" + r.key);
    EXPECT_TRUE(listed.insert(id).second) << "twice in the fixture: " << id;
    const auto it = table.find(id);
    if (it == table.end()) {
      ADD_FAILURE() << "missing from the table: " << id;
      continue;
    }
    const SettingDef& d = *it->second;
    EXPECT_EQ(d.Section(), r.section) << id;
    EXPECT_EQ(d.Key(), r.key) << id;
    if (kOwnDefaults.count(id) == 0) {
      EXPECT_EQ(DefaultText(d), r.defaultText) << id;
    }
    EXPECT_EQ(Flags(d), r.flags) << id;
  }
  for (const auto& [id, d] : table) {
    EXPECT_TRUE(listed.count(id)) << "not in the fixture: " << id;
  }
}

TEST(SettingsTable, OwnDefaults) {
  const SettingDef* wsjtx = FindSetting("CurrentData", "WSJTXpath");
  ASSERT_NE(wsjtx, nullptr);
  EXPECT_NE(wsjtx->TextDefault().find("/.local/share/WSJT-X/wsjtx_log.adi"), std::string::npos);
  const SettingDef* hdb = FindSetting("Hamlog", "DataImportHDB");
  const SettingDef* hamlogFolder = FindSetting("Hamlog", "Folder");
  ASSERT_NE(hdb, nullptr);
  ASSERT_NE(hamlogFolder, nullptr);
  EXPECT_EQ(hdb->TextDefault(), hamlogFolder->TextDefault() + "/hamlog.hdb");
  EXPECT_TRUE(hamlogFolder->TextDefault().ends_with("/hamlog"));
  const SettingDef* hdbFolder = FindSetting("Fpath", "HamlogHDB");
  ASSERT_NE(hdbFolder, nullptr);
  EXPECT_EQ(hdbFolder->TextDefault(), hamlogFolder->TextDefault());
  const SettingDef* dialog = FindSetting("QSOWinColor", "Dialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(static_cast<ColorRef>(dialog->intDefault), kSystemWindowColour);
  const SettingDef* chr = FindSetting("rttycolor", "CHAR");
  ASSERT_NE(chr, nullptr);
  EXPECT_EQ(static_cast<ColorRef>(chr->intDefault), kSystemWindowTextColour);
  const SettingDef* multiNor = FindSetting("TextColor", "MultiNor");
  ASSERT_NE(multiNor, nullptr);
  EXPECT_EQ(static_cast<ColorRef>(multiNor->intDefault), kSystemWindowTextColour);
  EXPECT_NE(FindSetting("CurrentData", "BACKUPPATH"), nullptr);
}

std::string Upper(std::string_view text) {
  std::string s(text);
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Every row is found by its section and key as it spells them, in lower case and in upper case
// (keys held by several sections, keys made of band and mode names and numbers among them).
TEST(SettingsTable, FindSettingFindsEveryRowInAnyCase) {
  for (const SettingDef& d : SettingsTable()) {
    const std::string section(d.Section()), key(d.Key());
    EXPECT_EQ(FindSetting(section, key), &d) << section << " " << key;
    EXPECT_EQ(FindSetting(Lower(section), Lower(key)), &d) << section << " " << key;
    EXPECT_EQ(FindSetting(Upper(section), Upper(key)), &d) << section << " " << key;
  }
}

TEST(SettingsTable, FindSettingMisses) {
  const std::pair<const char*, const char*> misses[] = {
      {"RIGCTL", "RIGF22M2"},    // a key's beginning
      {"RIGCTL", "RIGF22M255"},  // a key with more after it
      {"RIGCT", "RIGF22M25"},    // a section's beginning
      {"RIGCTLS", "RIGF22M25"},
      {"CurrentData", "RIGF22M25"},  // the key of another section
      {"CurrentData", ""},
      {"", "Mode"},
      {"", ""},
      {"\x82\xa0", "Mode"},  // bytes outside ASCII
  };
  for (const auto& [section, key] : misses) EXPECT_EQ(FindSetting(section, key), nullptr) << section << " " << key;
}

TEST(SettingsTable, KeyNames) {
  EXPECT_EQ(SettingsBandKey(0), "1R9M");
  EXPECT_EQ(SettingsBandKey(22), "136K");
  EXPECT_EQ(SettingsBandKey(23), "");
  EXPECT_EQ(SettingsModeName(12), "D-STAR");
  EXPECT_EQ(FreqModeLimModeKey(4), "RTTY");
  EXPECT_EQ(FreqModeLimModeIndex(1), 4);
  EXPECT_EQ(FreqModeLimBandIndex(0), 26);
  EXPECT_EQ(FreqModeLimModeIndex(26), -1);
}

}  // namespace
}  // namespace qbx

// The rows of the settings catalogue, given per section by the SettingsRows*.cpp files and
// assembled in reading order by SettingsTable.cpp. Only those files and the builder's own
// (SettingsBuilder.cpp) include this header: it declares the row builder and defines the
// accessor macros they share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "settings/catalogue/SettingDef.h"
#include "settings/catalogue/SettingsStore.h"

namespace qbx::settings_rows {

class Builder {
 public:
  // Counts the rows and the bytes of their text without keeping them (the first pass).
  Builder() = default;
  // Writes the rows into `store`, whose storage the first pass sized.
  explicit Builder(SettingsStore& store) : store_(&store) {
    if (store.hooks.empty()) store.hooks.emplace_back();  // the first: none
  }

  class Row {
   public:
    Row(Builder& b, SettingDef& d) : b_(b), d_(d) {}
    Row& W() { d_.writtenBack = true; return *this; }
    Row& First() { d_.firstRunOnly = true; return *this; }
    Row& Range(int lo, int hi) { d_.range = {lo, hi}; return *this; }
    Row& Replace(int lo, int hi, int replacement) {
      d_.range = {.lo = lo, .hi = hi, .replacement = replacement, .replace = true};
      return *this;
    }
    Row& Clamp(int lo, int hi) {
      d_.range = {.lo = lo, .hi = hi, .clamp = true};
      return *this;
    }
    Row& Max(std::size_t bytes) { b_.SetMaxBytes(d_, bytes); return *this; }
    Row& EmptyIsDefault() { d_.emptyIsDefault = true; return *this; }
    Row& Upper() { d_.upperCase = true; return *this; }
    Row& ReadIf(SettingDef::ReadCondition fn) { b_.SetReadIf(d_, fn); return *this; }
    Row& DefaultFn(SettingDef::DefaultMaker fn) { b_.SetDefaultFn(d_, fn); return *this; }

   private:
    Builder& b_;
    SettingDef& d_;
  };

  void Section(std::string_view name);

  Row Int(std::string_view key, int def, SettingDef::IntPlace ref, int index = 0);
  Row Reset(std::string_view key, int def, SettingDef::IntPlace ref);
  Row Text(std::string_view key, std::string_view def, SettingDef::TextPlace ref, int index = 0);
  Row Number(std::string_view key, std::string_view def, SettingDef::NumberPlace ref, int index);
  Row Colour(std::string_view key, ColorRef def, SettingDef::ColourPlace ref);
  Row Binary(std::string_view key, SettingDef::BinaryPatch apply);

  std::size_t RowCount() const { return rowCount_; }
  std::size_t TextBytes() const { return textBytes_; }

 private:
  SettingDef& Add(std::string_view key, SettingType type, int index, SettingDef::AnyPlace place);
  SettingDef& Add(std::string_view key, SettingType type, int index, std::string_view textDefault,
                  SettingDef::AnyPlace place);
  // Appends `text` to the text store; returns where it starts.
  std::uint32_t Keep(std::string_view text);
  void SetMaxBytes(SettingDef& d, std::size_t bytes);
  void SetReadIf(SettingDef& d, SettingDef::ReadCondition fn);
  void SetDefaultFn(SettingDef& d, SettingDef::DefaultMaker fn);
  std::uint8_t HooksIndex(const SettingHooks& hooks);

  SettingsStore* store_ = nullptr;  // null while counting
  SettingDef scratch_;              // the row the first pass fills and forgets
  std::vector<std::string> countedSections_;
  std::size_t rowCount_ = 0;
  std::size_t textBytes_ = 0;
  std::uint8_t section_ = 0;
};

// Key stem of a band code and name of a mode code in the per-band and per-mode families.
const char* BandKey(int band);
const char* ModeName(int mode);

// Hamlog's database and the folder of its files, in the user's home folder.
std::string HamlogFolderDefault();
std::string HamlogDatabaseDefault();

// The rows of each group; SettingsTable.cpp calls them in reading order.
void AddEntrySettings(Builder& b);
void AddStationSettings(Builder& b);
void AddClusterSettings(Builder& b);
void AddColourSettings(Builder& b);
void AddExportSettings(Builder& b);
void AddPrintSettings(Builder& b);
void AddMultiWindowSettings(Builder& b);
void AddRigPresetSettings(Builder& b);
void AddOfflineEntrySettings(Builder& b);
void AddUserFileSettings(Builder& b);
void AddScoreWindowSettings(Builder& b);
void AddDupeWindowSettings(Builder& b);
void AddHamlogExportSettings(Builder& b);
void AddELogSettings(Builder& b);
void AddJarlSheetSettings(Builder& b);
void AddVoiceAndRecordingSettings(Builder& b);
void AddCwMonitorFontSettings(Builder& b);
void AddCwWindowSettings(Builder& b);
void AddRigSettingsDialogSettings(Builder& b);
void AddSummarySheetSettings(Builder& b);
void AddHamlogImportSettings(Builder& b);
void AddWindowColourSettings(Builder& b);
void AddWindowFontSettings(Builder& b);
void AddAntennaSwitchSettings(Builder& b);
void AddAntennaServerSettings(Builder& b);
void AddSkimmerScanSettings(Builder& b);
void AddSo2rConsoleSettings(Builder& b);
void AddEndTimerSettings(Builder& b);
void AddBandMapRangeSettings(Builder& b);
void AddBandMapWindowSettings(Builder& b);
void AddRotatorSettings(Builder& b);
void AddRttyWindowSettings(Builder& b);
void AddRttyQtcSettings(Builder& b);
void AddQtcWindowSettings(Builder& b);
void AddMmvariSettings(Builder& b);
void AddMmvariMultiSettings(Builder& b);

}  // namespace qbx::settings_rows

// Accessors of a member under the section path S, which each rows file defines per section.
#define QBX_I(name) [](ViewSettings& v, int) -> int& { return v.S.name; }
#define QBX_T(name) [](ViewSettings& v, int) -> std::string& { return v.S.name; }
#define QBX_C(name) [](ViewSettings& v, int) -> ColorRef& { return v.S.name; }
// A key named as its member.
#define INT(name, def) b.Int(#name, def, QBX_I(name))
#define TEXT(name, def) b.Text(#name, def, QBX_T(name))
#define COLOUR(name, def) b.Colour(#name, def, QBX_C(name))

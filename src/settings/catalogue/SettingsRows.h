// The rows of the settings catalogue, given per section by the SettingsRows*.cpp files and
// assembled in reading order by SettingsTable.cpp. Only those files include this header: it
// defines the row builder and the accessor macros they share.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "settings/catalogue/SettingDef.h"

namespace qbx::settings_rows {

class Builder {
 public:
  explicit Builder(std::vector<SettingDef>& rows) : rows_(rows) {}

  class Row {
   public:
    explicit Row(SettingDef& d) : d_(d) {}
    Row& W() { d_.writtenBack = true; return *this; }
    Row& First() { d_.firstRunOnly = true; return *this; }
    Row& Range(int lo, int hi) { d_.range = {lo, hi, false, 0}; return *this; }
    Row& Replace(int lo, int hi, int replacement) {
      d_.range = {lo, hi, true, replacement};
      return *this;
    }
    Row& Clamp(int lo, int hi) {
      d_.range = {lo, hi, false, 0, true};
      return *this;
    }
    Row& Max(std::size_t bytes) { d_.maxBytes = bytes; return *this; }
    Row& EmptyIsDefault() { d_.emptyIsDefault = true; return *this; }
    Row& Upper() { d_.upperCase = true; return *this; }
    Row& ReadIf(bool (*fn)(const ViewSettings&)) { d_.readIf = fn; return *this; }
    Row& DefaultFn(std::string (*fn)()) { d_.defaultFn = fn; return *this; }

   private:
    SettingDef& d_;
  };

  void Section(const char* s) { section_ = s; }

  Row Int(std::string key, int def, int& (*ref)(ViewSettings&, int), int index = 0) {
    SettingDef& d = Add(std::move(key), SettingType::Int, index);
    d.intDefault = def;
    d.intRef = ref;
    return Row(d);
  }
  Row Reset(std::string key, int def, int& (*ref)(ViewSettings&, int)) {
    SettingDef& d = Add(std::move(key), SettingType::Reset, 0);
    d.intDefault = def;
    d.intRef = ref;
    return Row(d);
  }
  Row Text(std::string key, std::string def, std::string& (*ref)(ViewSettings&, int),
           int index = 0) {
    SettingDef& d = Add(std::move(key), SettingType::Text, index);
    d.textDefault = std::move(def);
    d.textRef = ref;
    return Row(d);
  }
  Row Number(std::string key, std::string def, double& (*ref)(ViewSettings&, int), int index) {
    SettingDef& d = Add(std::move(key), SettingType::Number, index);
    d.textDefault = std::move(def);
    d.numberRef = ref;
    return Row(d);
  }
  Row Colour(std::string key, ColorRef def, ColorRef& (*ref)(ViewSettings&, int)) {
    SettingDef& d = Add(std::move(key), SettingType::Colour, 0);
    d.intDefault = static_cast<int>(def);
    d.colourRef = ref;
    return Row(d);
  }
  Row Binary(std::string key,
             void (*apply)(ViewSettings&, int, const std::vector<std::uint8_t>&)) {
    SettingDef& d = Add(std::move(key), SettingType::Binary, 0);
    d.binaryApply = apply;
    return Row(d);
  }

 private:
  SettingDef& Add(std::string key, SettingType type, int index) {
    SettingDef& d = rows_.emplace_back();
    d.section = section_;
    d.key = std::move(key);
    d.type = type;
    d.index = index;
    return d;
  }

  std::vector<SettingDef>& rows_;
  std::string section_;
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

// The catalogue of the entry view's settings: one row per key of the settings file with its
// type, default, range rule, write-back and first-run flags and where in ViewSettings the
// value goes. LoadSettings walks it in order; the settings dialogs and the shut-down can use
// it to find a key's default and whether the view writes it back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "settings/catalogue/ViewSettings.h"

namespace qbx {

enum class SettingType : std::uint8_t {
  Int,     // decimal integer
  Text,    // CP932 text
  Number,  // decimal text held as a double
  Colour,  // integer colour value (ColorRef)
  Binary,  // two letters per byte; patches a text (CW_DA_BIN, CW_DB_BIN)
  Reset,   // never read: the view sets it to its default at every load
};

// Integer range rule. With `replace` set a value outside lo..hi becomes `replacement`;
// otherwise lo..hi only documents the range and the value is kept as read.
struct SettingRange {
  int lo = 0;
  int hi = 0;
  bool replace = false;
  int replacement = 0;
  bool clamp = false;  // a value outside lo..hi becomes the nearer end
};

struct SettingDef {
  std::string section;
  std::string key;
  SettingType type = SettingType::Int;
  int intDefault = 0;                    // Int, Colour, Reset
  std::string textDefault;               // Text, Number: UTF-8 source text
  std::string (*defaultFn)() = nullptr;  // computed text default (CP932), overrides textDefault
  SettingRange range;
  std::size_t maxBytes = 0;     // Text: longest text kept (cut on a character boundary); 0 none
  bool emptyIsDefault = false;  // Text, Number: a present but empty value takes the default
  bool upperCase = false;       // Text: upper-cased after reading
  bool writtenBack = false;     // written by the view's shut-down
  bool firstRunOnly = false;    // read on the first load only; later loads leave it alone
  // Read only when this holds for the values loaded so far; else the default is stored.
  bool (*readIf)(const ViewSettings&) = nullptr;
  int index = 0;  // position in a numbered key family, passed to the accessor
  int& (*intRef)(ViewSettings&, int) = nullptr;
  std::string& (*textRef)(ViewSettings&, int) = nullptr;
  double& (*numberRef)(ViewSettings&, int) = nullptr;
  ColorRef& (*colourRef)(ViewSettings&, int) = nullptr;
  void (*binaryApply)(ViewSettings&, int, const std::vector<std::uint8_t>&) = nullptr;

  // The default as it is stored (texts converted to CP932).
  std::string TextDefault() const;
  // False for a key a component reads and writes itself (no place in ViewSettings).
  bool InViewSettings() const;
};

// Every row, in reading order. Built once.
const std::vector<SettingDef>& SettingsTable();
// The row of a key (section and key compared case-insensitively), or null.
const SettingDef* FindSetting(std::string_view section, std::string_view key);

// Key texts of the per-band and per-mode families.
std::string_view SettingsBandKey(int band);      // "1R9M" ... "136K", empty outside 0-22
std::string_view SettingsModeName(int mode);     // ModeCode order: "CW", "RTTY", "SSB" ...
// Key of output-limit mode switch i (0-25), in the order the switches are stored:
// "CW", "SSB", "FM", "AM", "RTTY", "PSK" ...
std::string_view FreqModeLimModeKey(int i);
// Index in EntrySettings::FreqModeLim::Switch of a mode code's and a band code's switch,
// or -1 outside the code range.
int FreqModeLimModeIndex(int modeCode);
int FreqModeLimBandIndex(int bandCode);

}  // namespace qbx

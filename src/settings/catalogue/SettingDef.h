// One row of the settings catalogue: a key of the settings file with its type, default, range
// rule, write-back and first-run flags and where in ViewSettings the value goes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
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

}  // namespace qbx

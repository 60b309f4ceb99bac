// One row of the settings catalogue: a key of the settings file with its type, default, range
// rule, write-back and first-run flags and where in ViewSettings the value goes.
//
// The catalogue holds some five thousand rows for the life of the program, so a row is kept
// small: its section, key and text default are places in one text store the table owns, the
// place of the value in ViewSettings is one accessor chosen by the row's type, and the rare
// read condition and computed default sit in a short list of their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "settings/catalogue/ViewSettings.h"

namespace qbx {

namespace settings_rows {
class Builder;
}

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
  int replacement = 0;
  bool replace = false;
  bool clamp = false;  // a value outside lo..hi becomes the nearer end
};

class SettingDef {
 public:
  using IntPlace = int& (*)(ViewSettings&, int);
  using TextPlace = std::string& (*)(ViewSettings&, int);
  using NumberPlace = double& (*)(ViewSettings&, int);
  using ColourPlace = ColorRef& (*)(ViewSettings&, int);
  using BinaryPatch = void (*)(ViewSettings&, int, const std::vector<std::uint8_t>&);
  using ReadCondition = bool (*)(const ViewSettings&);
  using DefaultMaker = std::string (*)();

  std::string_view Section() const;
  std::string_view Key() const;

  // The text default as written in the rows (UTF-8); Text and Number rows.
  std::string_view TextDefaultSource() const;
  // The default as it is stored (texts converted to CP932; a computed default made now).
  std::string TextDefault() const;
  // True when the text default is chosen at run time (TextDefault makes it).
  bool ComputedDefault() const;

  // True when the row is read only under a condition on the values loaded before it.
  bool HasReadCondition() const;
  // False when that condition does not hold for `v`: the default is stored instead.
  bool ReadAllowed(const ViewSettings& v) const;

  // The value's place in `v` for a row of that type (Int and Reset rows hold ints), or null:
  // for another type, or for a key a component reads and writes itself.
  int* IntIn(ViewSettings& v) const;
  const int* IntIn(const ViewSettings& v) const;
  std::string* TextIn(ViewSettings& v) const;
  double* NumberIn(ViewSettings& v) const;
  ColorRef* ColourIn(ViewSettings& v) const;
  // A Binary row: patches `v` with the bytes read; false when the row has no place in `v`.
  bool ApplyBinary(ViewSettings& v, const std::vector<std::uint8_t>& bytes) const;
  // False for a key a component reads and writes itself (no place in ViewSettings).
  bool InViewSettings() const { return place_ != nullptr; }

 private:
  friend class settings_rows::Builder;
  friend struct SettingsStore;

  // The accessor of the value's place, of the type `type` chooses (IntPlace for Int and Reset,
  // TextPlace, NumberPlace, ColourPlace, BinaryPatch); null when the key has none.
  using AnyPlace = void (*)();
  AnyPlace place_ = nullptr;
  std::uint32_t keyAt_ = 0;      // in the table's text store
  std::uint32_t defaultAt_ = 0;  // in the table's text store

 public:
  int intDefault = 0;  // Int, Colour, Reset
  SettingRange range;
  std::uint16_t maxBytes = 0;  // Text: longest text kept (cut on a character boundary); 0 none
  std::uint16_t index = 0;     // position in a numbered key family, passed to the accessor
  SettingType type = SettingType::Int;
  bool emptyIsDefault : 1 = false;  // Text, Number: a present but empty value takes the default
  bool upperCase : 1 = false;       // Text: upper-cased after reading
  bool writtenBack : 1 = false;     // written by the view's shut-down
  bool firstRunOnly : 1 = false;    // read on the first load only; later loads leave it alone

 private:
  std::uint16_t defaultLength_ = 0;
  std::uint8_t keyLength_ = 0;
  std::uint8_t section_ = 0;  // in the table's list of section names
  std::uint8_t hooks_ = 0;    // in the table's list of read conditions and computed defaults
};

static_assert(sizeof(SettingDef) <= 48, "a catalogue row stays small: the table holds thousands");

}  // namespace qbx

// The CW abbreviations: twelve short keys typed into the Call box in run mode, each sending
// its stock text with Enter ([CWTX] ENABLE, ABTXT1-12, MSGTXT1-12), and the check that the
// abbreviation dialog makes of its keys before it closes.
#pragma once

#include <array>
#include <string>

namespace qbx {

class IniStore;
struct StationSettings;

inline constexpr int kCwAbbreviationCount = 12;

struct CwAbbreviationTable {
  int enabled = 0;
  std::array<std::string, kCwAbbreviationCount> keys;   // CP932
  std::array<std::string, kCwAbbreviationCount> texts;  // CP932, may hold macros

  static CwAbbreviationTable FromSettings(const StationSettings& station);
  // The [CWTX] keys through the catalogue (defaults and cuts of the settings load).
  static CwAbbreviationTable Read(const IniStore& ini);

  // 1 and the index (0-11) of the first key equal to the text (exact, case-sensitive); 0 when
  // none is, index 0. Off: 0 and the index untouched.
  int Find(const std::string& text, int& index) const;
};

// The dialog's check of its keys, rows 1-12 in order: the number of the first row whose key
// is longer than two bytes or all digits, 0 when every row is valid.
int FirstRefusedAbbreviationRow(const std::array<std::string, kCwAbbreviationCount>& keys);
// The warning of a refused row (CP932).
std::string RefusedAbbreviationMessage(int row);

// Writes the twelve pairs to [CWTX] (keys cut to 4 bytes, texts to 31; no double-byte
// character split) and gives the table as the program then holds it.
CwAbbreviationTable WriteCwAbbreviations(IniStore& ini, const std::array<std::string, kCwAbbreviationCount>& keys,
                                         const std::array<std::string, kCwAbbreviationCount>& texts);

}  // namespace qbx

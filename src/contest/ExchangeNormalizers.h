// Normalisers that rewrite a received exchange into its canonical form before the QSO is
// stored, and the table that chooses one per contest. They work in place on CP932 texts;
// the report at the head (2 characters in phone modes, 3 otherwise) stays as typed, and a
// text that is shorter than the report is left as it is.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/ModeCode.h"

namespace qbx {

// The area number after the report: a value 1-9 becomes two digits ("5997H" -> "59907H");
// any other value leaves the text unchanged.
void PadAreaNumber(std::string& text, ModeCode mode);
// The text after the report becomes its leading number as two digits or more; anything after
// the number is dropped ("5993" -> "59903", "599" -> "59900").
void NormalizeZoneNumber(std::string& text, ModeCode mode);
// The text after the report, when it equals a W/VE alias, becomes the canonical code.
void NormalizeStateAliasWve(std::string& text, ModeCode mode);
// The same with the North America aliases.
void NormalizeStateAliasNa(std::string& text, ModeCode mode);
// Report, zone as two digits, then the state when what follows the zone begins with a
// letter (a W/VE alias replaced by its code); anything else after the zone is dropped.
void NormalizeZoneAndState(std::string& text, ModeCode mode);
// NAQP: name and location; a location alias becomes its code; the result is name, one
// blank, location (so a missing location leaves a trailing blank).
void NormalizeNaqpExchange(std::string& text);

using ExchangeNormalizer = void (*)(std::string& text, ModeCode mode);

struct ExchangeNormalizerRow {
  const char* name;             // the normaliser's name
  ExchangeNormalizer normalize;
  std::span<const int> contests;
};

// The normalisers with their contests; a contest is in one row or in none.
std::span<const ExchangeNormalizerRow> ExchangeNormalizerTable();
// The row of a contest; nullptr when its exchange is stored as typed.
const ExchangeNormalizerRow* FindExchangeNormalizer(int contestNo);

// Runs the contest's normaliser on the received exchange. In contest 211 the area number is
// padded on a new QSO only with a Japanese station (japaneseCall) and always on a logged dupe.
void NormalizeReceivedExchange(int contestNo, std::string& text, ModeCode mode, bool japaneseCall,
                               bool loggedDupe);

}  // namespace qbx

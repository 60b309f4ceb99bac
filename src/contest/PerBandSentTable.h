// [UrCnum]: the fixed part of the sent exchange per band, keyed by the band's display text
// ("1.9MHz" or "1.8MHz", "3.5MHz" ... "136kHz").
#pragma once

#include <string>
#include <string_view>

#include "contest/UrFile.h"

namespace qbx {

class IniStore;

// The longest text the per-band editor stores.
constexpr std::size_t kPerBandSentBytes = 27;

// One band's text (a missing key reads empty), and its write as given: a text with a blank at
// either end is kept in quotes so that it reads back whole.
std::string ReadPerBandSentText(const IniStore& ini, BandCode band, bool show18);
void WritePerBandSentText(IniStore& ini, BandCode band, bool show18, std::string_view text);

// The 23 texts (missing keys read empty).
UrTexts ReadPerBandSentTable(const IniStore& ini, bool show18);
// Writes all 23 keys, each text cut to 27 bytes (never half a double-byte character).
void WritePerBandSentTable(IniStore& ini, const UrTexts& texts, bool show18);

}  // namespace qbx

// The syntax check of the CW message texts before they are stored: only printable ASCII,
// and a '$' only before one of the macro letters ($a and $b texts: only "$i").
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qbx {

// 0 valid, 1 a '$' not followed by a macro letter (the end of the text included), 2 a byte
// outside 0x20-0x7F (every byte of Japanese text).
int CheckCwMessageLine(std::string_view text);
int CheckCwUserMacroLine(std::string_view text);

// The eighteen texts in the order of the check: CQ, UR, MY, B4, NR, TU, CW1-CW4, the call
// query, the $a, $b and $e texts, CW5-CW8.
using CwCheckedTexts = std::array<std::string, 18>;

// Every fault, one CP932 line each (ending in CR LF) in the order above; empty when every
// text is valid. The report holds at most 1024 bytes.
std::string CheckAllMessageLines(const CwCheckedTexts& texts);

}  // namespace qbx

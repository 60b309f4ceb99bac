// The call prefixes the DX contest rules count: the WPX-style prefix of a call with its
// portable part, and the short prefix (letters and digits up to the suffix).
#pragma once

#include <string>
#include <string_view>

namespace qbx {

// The WPX-style prefix. A call without '/' gives WpxPrefixOfCall of it. With a '/', the parts
// before (A) and after (B) the first '/' decide: "QRP" and "M" parts, and "M", "MM", "P", "A",
// "E", "J" after the '/', are passed over; a single digit after the '/' replaces the
// prefix's digit when portable is 1 (JA1ABC/3 -> JA3); else a part ending in a digit, a part
// without a digit (followed by "0"), a part whose second-to-last character is a digit.
// A call beginning or ending with '/', or with a part longer than 19 bytes, gives "".
std::string GetWpxCallPrefix(std::string_view call, int portable);

// The short prefix: the call up to the first place, from its third character on, where a
// letter (a byte of 'A' or above as a signed byte) follows a byte of '9' or below
// (ON4ABC -> ON4, OT5A -> OT5, YU1AB/P -> YU1); the whole call without one.
std::string ShortCallPrefix(std::string_view call);

}  // namespace qbx

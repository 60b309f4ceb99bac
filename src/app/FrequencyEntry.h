// A frequency typed into the Call box, with an optional mode ("14050/CW").
#pragma once

#include <string>
#include <string_view>

namespace qbx {

// 1 when the text is digits and '.' with an optional "/" and a mode name (exact case), or a
// trailing "/": freq gets the part before the "/" (the whole text for a trailing "/"), mode
// the name or "". 0 otherwise (also "" and "/"); both outputs then empty.
int ParseFrequencyEntry(std::string_view text, std::string& freq, std::string& mode);

}  // namespace qbx

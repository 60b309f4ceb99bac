// The call-area digit of a Japanese call sign ("JA1ABC" -> "1", "JA1ABC/3" -> "3").
// Each gives a one-character text, or an empty text when the call shows no area digit.
#pragma once

#include <string>
#include <string_view>

namespace qbx {

// Portable area ("/3"), else a digit just before the last '/', else the first digit from
// the second character on (the last character when there is none). A "/QRP" ending is dropped.
std::string JaCallArea(std::string_view call);
// As JaCallArea, but a call beginning 7K, 7L, 7M or 7N (without '/') is area 1.
std::string JaCallAreaWith7K(std::string_view call);
// As JaCallArea, but without '/' the area is the character just before the suffix letters.
std::string JaCallAreaBeforeSuffix(std::string_view call);

}  // namespace qbx

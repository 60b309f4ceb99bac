// The prefecture window (CDlgPref) without Qt: the 63 JA multiplier numbers with the names of
// pref.md, the worked ones in the worked colour, 49 and 50 left out for the contests whose
// rules dropped them unless the log follows the old rules; the copy text.
#pragma once

#include <optional>
#include <string>

#include "scoring/windows/ListWindowFrame.h"

namespace qbx {

inline constexpr ListWindowKeys kPrefWindowKeys{"pref", WinRect{0, 0, 216, 288}};

struct PrefPaint {
  PaintModel model;
  std::string copyText;  // CP932
};

// prefText: the words of pref.md (nullopt: missing, no cells); oldRule: the JARL old-rules flag.
PrefPaint PaintPrefWindow(const MultiWindowView& view, const ListGeometry& geo, const std::optional<std::string>& prefText,
                          bool oldRule);
// (1 - s + rows) × h.
int PrefContentHeight(const ListGeometry& geo);
// Step 7.6 h and divider 7.4 h (single precision, truncated).
int PrefColumnStep(int h);
int PrefColumnDivider(int h);

}  // namespace qbx

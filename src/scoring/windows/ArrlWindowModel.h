// The state and province window (CDlgArrl) without Qt: the fixed name sets of the ARRL, 10-m and
// NAQP contests and the loaded names of 43, 146 and 147, the worked ones in the worked colour,
// with the call-area layout of 9, 18, 96, 123 and 133 and its Canada line-break switch
// ([CurrentData] ARRTret); the footer, the title and the copy text.
#pragma once

#include <string>
#include <vector>

#include "scoring/windows/ListWindowFrame.h"

namespace qbx {

inline constexpr ListWindowKeys kArrlWindowKeys{"arrl", WinRect{0, 0, 177, 244}};

struct ArrlPaint {
  PaintModel model;
  std::string copyText;  // CP932
};

// names: the loaded name table of 43, 146 and 147 (CP932); canadaBreak: the switch.
ArrlPaint PaintArrlWindow(const MultiWindowView& view, const ListGeometry& geo, const std::vector<std::string>& names,
                          bool canadaBreak);
// The contests whose popup enables "カナダ改行" (the call-area layout).
bool ArrlHasCallAreas(int contest);
// The switch as stored (default 1) and its toggle (written back).
bool ReadCanadaLineBreak(const IniStore& ini);
bool ToggleCanadaLineBreak(IniStore& ini);

}  // namespace qbx

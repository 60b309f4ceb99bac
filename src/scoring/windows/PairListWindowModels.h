// The two windows on a fixed list of code and name pairs in the program folder, without Qt:
// the Tokyo window (CDlgTokyo, tokyo.md) and the JA0 VHF window (CDlgJa0vhf, ja0vhf.md). Both
// draw "%-4s%-10s" cells 8 h apart, the worked codes in the worked colour. A missing file gives
// no cells (the window says it once itself).
#pragma once

#include <optional>
#include <string>

#include "scoring/windows/ListWindowFrame.h"

namespace qbx {

inline constexpr ListWindowKeys kTokyoWindowKeys{"tokyo", WinRect{0, 0, 216, 288}};
inline constexpr ListWindowKeys kJa0vhfWindowKeys{"ja0vhf", WinRect{0, 0, 216, 288}};

// Columns = client width / (8 h - 5), at least 1; title "東京CW/UHF " and the band.
PaintModel PaintTokyoWindow(const MultiWindowView& view, const ListGeometry& geo, const std::optional<std::string>& list);
// The resize count: h × (last row + 1), 300 without the file. The line count leaves out the
// frame's + 1.
int TokyoContentHeight(const ListGeometry& geo, const std::optional<std::string>& list);

// Only contest 216 shows every pair, 217 the codes of four or more characters; title
// "JA0 VHF " and the band.
PaintModel PaintJa0vhfWindow(const MultiWindowView& view, const ListGeometry& geo, const std::optional<std::string>& list);
// (1 - s + completely filled rows + 1) × h, 300 without the file.
int Ja0vhfContentHeight(const MultiWindowView& view, const ListGeometry& geo, const std::optional<std::string>& list);

}  // namespace qbx

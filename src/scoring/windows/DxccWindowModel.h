// The worked-countries window (CDlgDxcc) without Qt: every key of the band's worked list as a
// " %-6s" cell (in Hamland order for 90, 104 and 106, on a sorted copy), the footer that counts
// them, the title, and the copy text of "文字コピー" (cells with TAB, rows with CR LF, then
// CR LF, the footer and CR LF).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scoring/windows/ListWindowFrame.h"

namespace qbx {

inline constexpr ListWindowKeys kDxccWindowKeys{"dxcc", WinRect{0, 0, 206, 164}};

struct DxccColumns {
  int step;     // pixels from one column to the next
  int divider;  // pixels per column when counting the columns that fit
};
// The column metrics of a contest (multiples of h in single precision, truncated).
DxccColumns DxccColumnMetrics(int contest, int h);

// 1 when a sorts after b in the Hamland order, -1 before, 0 equal.
int CompareHamlandKeys(std::string_view a, std::string_view b);
// The gap-halving exchange sort of the Hamland order (fewer than two keys stay as they are).
void SortHamlandKeys(std::vector<std::string>& keys);

struct DxccPaint {
  PaintModel model;
  std::string copyText;  // CP932
};
DxccPaint PaintDxccWindow(const MultiWindowView& view, const ListGeometry& geo);
// The size rule's total height: h/3 + ((1 - s) + rows + 1) × h.
int DxccContentHeight(const MultiWindowView& view, const ListGeometry& geo);
// The footer text (CP932) for the contest and the keys.
std::string DxccFooter(const MultiWindowView& view);

}  // namespace qbx

// The check list with points (CDlgUserTestPoint) without Qt: the user-defined list with points
// of contest 16 and the points lists of 76, 77 (石狩後志) and 108, 116 (愛・地球博記念). Each
// "%s%s%d" entry is a cell with its points; "$", "&" and "*" lines are information cells, "|"
// lines headings, "%" lines are skipped by the paint and end the resize count.
#pragma once

#include <optional>
#include <string>

#include "scoring/windows/ListWindowFrame.h"

namespace qbx {

inline constexpr ListWindowKeys kUserTestPointWindowKeys{"usertestpoint", WinRect{0, 0, 216, 288}};

// W = h × pitch for contest 16, h × (offset + 11) otherwise (at least 1 pixel).
int UserTestPointColumnWidth(int contest, int h, int pitch, int pitchOffset);
PaintModel PaintUserTestPointList(const MultiWindowView& view, const ListGeometry& geo,
                                  const std::optional<std::string>& list);
int UserTestPointContentHeight(const MultiWindowView& view, const ListGeometry& geo,
                               const std::optional<std::string>& list);
// The text (UTF-8) the window shows once when its list is missing.
const char* UserTestPointMissingTextUtf8(int contest);

}  // namespace qbx

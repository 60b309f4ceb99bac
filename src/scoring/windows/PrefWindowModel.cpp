/*
 * Builds the cells and the copy text of the prefecture window from the multiplier number table,
 * the name list and the worked flags. All three are matched by index, so the words of the name
 * list must stand in the order of the number table. PrefContentHeight uses the same column count
 * as the paint, which keeps the scroll range and the drawing in step.
 */
#include "scoring/windows/PrefWindowModel.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/ContestIds.h"
#include "platform/Cp932.h"
#include "scoring/WorkedMultiFlags.h"
#include "scoring/windows/UserTestWindowModel.h"

namespace qbx {
namespace {

int Columns(const ListGeometry& geo) {
  const int divider = PrefColumnDivider(geo.h);
  // With h 13 the divider is 96, and a width of 216 gives two columns. A height that yields no
  // positive divider falls back to 30.
  return std::max(1, geo.clientWidth / (divider > 0 ? divider : 30));
}

bool HidesOldNumbers(int contest) {
  return contest == kContestAllJa || contest == kContest6mAndDown ||
         contest == kContest6mAndDownFieldDayOld || contest == kContestFieldDay ||
         contest == kContestQrp;
}

}  // namespace

int PrefColumnStep(int h) { return ScaledHeight(h, 7.6f); }
int PrefColumnDivider(int h) { return ScaledHeight(h, 7.4f); }

PrefPaint PaintPrefWindow(const MultiWindowView& view, const ListGeometry& geo, const std::optional<std::string>& prefText,
                          bool oldRule) {
  PrefPaint out;
  out.model.caption = TitleWithBand(Utf8ToCp932("県マルチ "), view);
  if (!prefText) return out;
  const std::vector<std::string> names = ListWindowWords(*prefText);
  const int cols = Columns(geo);
  CellGrid grid(cols, PrefColumnStep(geo.h), geo.h, 1 - geo.firstLine, 0);
  for (int i = 0; i < kMultiNumberCount; ++i) {
    // Words past the end of a short pref.md give empty names.
    const std::string name = i < static_cast<int>(names.size()) ? names[i] : std::string();
    // Indexes 61 and 62 are the last two entries. When hidden they still step the grid, so the row
    // ends in the copy text stay the same.
    const bool hidden = (i == 61 || i == 62) && HidesOldNumbers(view.contest) && !oldRule;
    if (!hidden) {
      char number[16];
      // Two digits at least, padded to three places: 1 becomes 01 with blanks around it.
      std::snprintf(number, sizeof number, " %3.2d ", static_cast<int>(MultiNumberTable[i]));
      const std::string cell = number + PadBytes(name, 9);
      // A flag of 1 means still needed; other values mark the number as worked. Without flags
      // nothing is marked.
      const bool worked = view.flags != nullptr && view.flags->numberWorked[i] != 1;
      out.model.cells.push_back({cell, grid.X(), grid.Y(), worked ? CellColour::kWorked : CellColour::kNormal});
      out.copyText += cell;
    }
    if (grid.Step()) out.copyText += "\r\n";
  }
  // A last row that is only partly filled has had no line end yet.
  if (grid.Column() > 0) out.copyText += "\r\n";
  return out;
}

int PrefContentHeight(const ListGeometry& geo) {
  const int h = geo.h > 0 ? geo.h : 10;
  ListGeometry g = geo;
  g.h = h;
  const int cols = Columns(g);
  // Rounds up: 63 numbers in two columns need (63 + 1) / 2 = 32 rows.
  return (1 - geo.firstLine + (kMultiNumberCount + cols - 1) / cols) * h;
}

}  // namespace qbx

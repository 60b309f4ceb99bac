/*
 * Lays out code and name pairs from a list text in a grid of cells and computes the matching
 * content heights. Both windows paint through PaintPairs and differ in their caption and in the
 * filter that decides which pairs appear. The height functions repeat the column count and the
 * filter of the paint, so a change to one has to be made in the other.
 */
#include "scoring/windows/PairListWindowModels.h"

#include <algorithm>
#include <vector>

#include "app/ContestIds.h"
#include "contest/TextChecks.h"
#include "platform/Cp932.h"
#include "scoring/windows/UserTestWindowModel.h"

namespace qbx {
namespace {

struct ListPair {
  std::string code, name;
};

std::vector<ListPair> ListPairs(const std::string& text) {
  const std::vector<std::string> w = ListWindowWords(text);
  std::vector<ListPair> out;
  // The test on i + 1 drops an unpaired last word: five words give two pairs.
  for (std::size_t i = 0; i + 1 < w.size(); i += 2) out.push_back({w[i], w[i + 1]});
  return out;
}

std::string PairCell(const ListPair& p) {
  std::string cell = FormatCells("%-4s%-10s", p.code, p.name);
  TruncateSjis(cell, kListWindowWordMax);
  return cell;
}

// With h 13 the divisor is 99, so a width of 216 gives two columns. The inner max keeps the
// divisor positive when h is 0, the outer one keeps a narrow window at one column.
int PairListColumns(const ListGeometry& geo) { return std::max(1, geo.clientWidth / std::max(1, 8 * geo.h - 5)); }

bool Ja0vhfShows(int contest, const std::string& code) {
  return contest == kContestJa0VhfInside || (contest == kContestJa0VhfOutside && code.size() >= 4);
}

PaintModel PaintPairs(const MultiWindowView& view, const ListGeometry& geo, const std::optional<std::string>& list,
                      bool (*shows)(int, const std::string&)) {
  PaintModel model;
  if (!list) return model;
  CellGrid grid(PairListColumns(geo), 8 * geo.h, geo.h, 1 - geo.firstLine);
  for (const ListPair& p : ListPairs(*list)) {
    // A null filter shows every pair. A filtered pair does not step the grid, so the shown ones
    // close up without gaps.
    if (shows && !shows(view.contest, p.code)) continue;
    const bool worked = IsWorkedKey(view.worked, p.code);
    model.cells.push_back({PairCell(p), grid.X(), grid.Y(), worked ? CellColour::kWorked : CellColour::kNormal});
    grid.Step();
  }
  return model;
}

}  // namespace

PaintModel PaintTokyoWindow(const MultiWindowView& view, const ListGeometry& geo, const std::optional<std::string>& list) {
  PaintModel model = PaintPairs(view, geo, list, nullptr);
  model.caption = TitleWithBand(Utf8ToCp932("東京CW/UHF "), view);
  return model;
}

int TokyoContentHeight(const ListGeometry& geo, const std::optional<std::string>& list) {
  if (!list) return 300;
  const int h = geo.h > 0 ? geo.h : 10;
  // The column count has to use the replacement height too, hence the copy of the geometry.
  ListGeometry g = geo;
  g.h = h;
  CellGrid grid(PairListColumns(g), 8 * h, h, 1 - geo.firstLine);
  for (std::size_t i = 0, n = ListPairs(*list).size(); i < n; ++i) grid.Step();
  return h * (grid.Row() + 1);
}

PaintModel PaintJa0vhfWindow(const MultiWindowView& view, const ListGeometry& geo, const std::optional<std::string>& list) {
  PaintModel model = PaintPairs(view, geo, list, Ja0vhfShows);
  model.caption = TitleWithBand("JA0 VHF ", view);
  return model;
}

int Ja0vhfContentHeight(const MultiWindowView& view, const ListGeometry& geo, const std::optional<std::string>& list) {
  if (!list) return 300;
  const int h = geo.h > 0 ? geo.h : 10;
  ListGeometry g = geo;
  g.h = h;
  int shown = 0;
  for (const ListPair& p : ListPairs(*list))
    if (Ja0vhfShows(view.contest, p.code)) ++shown;
  // Integer division leaves out a partly filled row, and the + 1 below makes room for it. Five
  // pairs in two columns give 2 filled rows; with firstLine 1 and h 13 the height is (0 + 2 + 1) x
  // 13 = 39.
  const int filledRows = shown / PairListColumns(g);
  return (1 - geo.firstLine + filledRows + 1) * h;
}

}  // namespace qbx

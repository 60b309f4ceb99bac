/*
 * Lays out code and name pairs from prefecture lists as a grid and marks the codes already worked.
 * For call-area and all-Japan windows the paint also writes the cells as lines of plain text,
 * broken where the grid breaks. A received exchange is later searched in that text, and the line
 * number found is the row to scroll to. The blanks around the codes in the text and around the
 * search number therefore belong together.
 */
#include "scoring/windows/JccWindowModel.h"

#include <algorithm>
#include <cstdio>

#include "contest/ExchangeText.h"
#include "contest/TextChecks.h"
#include "scoring/windows/MultiWindowSlots.h"
#include "scoring/windows/UserTestWindowModel.h"

namespace qbx {
namespace {

struct AreaRow {
  const char* selector;
  int first, last;
};
// Both ends are inclusive. "8area" has no row, so it is treated like a prefecture selector.
constexpr AreaRow kAreas[] = {{"1area", 10, 17}, {"2area", 18, 21}, {"3area", 22, 27},
                              {"4area", 31, 35}, {"5area", 36, 39}, {"6area", 40, 47},
                              {"7area", 2, 7},   {"9area", 28, 30}, {"0area", 8, 9}};

// A column steps by 10 × h but is counted 5 pixels narrower, so with h = 12 a width of 345 already
// holds 3 columns. The inner bound prevents a division by zero or less when h is 0.
int Columns(const ListGeometry& geo) { return std::max(1, geo.clientWidth / std::max(1, 10 * geo.h - 5)); }

struct Pair {
  std::string code, name;
};

std::vector<Pair> Pairs(const std::string& text) {
  const std::vector<std::string> w = ListWindowWords(text);
  std::vector<Pair> out;
  // The words alternate between code and name; a code left over at the end without a name is
  // dropped.
  for (std::size_t i = 0; i + 1 < w.size(); i += 2) out.push_back({w[i], w[i + 1]});
  return out;
}

}  // namespace

std::vector<int> JccAreaPrefectures(const std::string& selector) {
  std::vector<int> out;
  if (selector.empty()) {
    for (int p = 1; p <= 47; ++p) out.push_back(p);
    return out;
  }
  for (const AreaRow& row : kAreas)
    if (selector == row.selector)
      for (int p = row.first; p <= row.last; ++p) out.push_back(p);
  return out;
}

bool IsJccAreaSelector(const std::string& selector) { return !JccAreaPrefectures(selector).empty(); }

std::string JccFileName(int prefecture) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02djccg.md", prefecture);
  return buf;
}

JccPaint PaintJccWindow(const MultiWindowView& view, const ListGeometry& geo, const std::string& selectorCp932,
                        const std::vector<std::optional<std::string>>& files) {
  JccPaint out;
  out.windowText = " ";
  const bool area = IsJccAreaSelector(selectorCp932);
  // One grid serves all files, so the next prefecture continues in the row where the last one
  // ended.
  CellGrid grid(Columns(geo), 10 * geo.h, geo.h, 1 - geo.firstLine);
  for (const std::optional<std::string>& file : files) {
    if (!file) continue;
    for (const Pair& p : Pairs(*file)) {
      std::string cell = FormatCells("%-7s%-14s", p.code, p.name);
      TruncateSjis(cell, kListWindowWordMax);
      const bool worked = IsWorkedKey(view.worked, p.code);
      out.model.cells.push_back({cell, grid.X(), grid.Y(), worked ? CellColour::kWorked : CellColour::kNormal});
      if (area) out.windowText += cell;
      // Step comes first because the grid has to advance in prefecture windows too. The blank
      // after the line end lets the search match a code at the start of a row.
      if (grid.Step() && area) out.windowText += "\r\n ";
    }
  }
  out.model.caption = selectorCp932 + " " + BandText(view.band, view.show18);
  return out;
}

int JccContentHeight(const ListGeometry& geo, const std::vector<std::optional<std::string>>& files) {
  const int h = geo.h > 0 ? geo.h : 10;
  ListGeometry g = geo;
  g.h = h;
  std::size_t cells = 0;
  for (const std::optional<std::string>& file : files)
    if (file) cells += Pairs(*file).size();
  // An empty list of files counts like a missing last file.
  if (files.empty() || !files.back()) return 300;
  // Rounds down, and the 1 added below makes room for a partly filled row: 7 cells in 3 columns
  // give 2 + 1 = 3 rows.
  const int filled = static_cast<int>(cells / static_cast<std::size_t>(Columns(g)));
  return (1 - geo.firstLine + filled + 1) * h;
}

int FindMultiLineInJccText(const std::string& windowText, std::string text) {
  // The closing blank makes the number match as a whole, so " 10" does not stop at " 1001".
  text += ' ';
  const std::string_view all(windowText);
  int lines = 0;
  std::size_t start = 0;
  // Lines count from 1, and just those ended by a line feed are searched. With three such lines
  // and no match the result is 3.
  for (std::size_t lf = all.find('\n'); lf != std::string_view::npos; lf = all.find('\n', start)) {
    ++lines;
    if (all.substr(start, lf - start).find(text) != std::string_view::npos) return lines;
    start = lf + 1;
  }
  // Not found: the last complete row at the top (the first row when there is none).
  return std::max(1, lines);
}

std::string JccSearchText(const std::string& rcvd, ModeCode mode) {
  std::string number = rcvd;
  CutAfterLeadingDigits(number);
  StripReportFromExchange(number, mode);
  return " " + number;
}

void ShowExchangeInJccWindow(MultiWindowSlots& slots, const std::string& rcvd, ModeCode mode) {
  // The slot is null when no call-area window is there, and the exchange is then ignored.
  if (IMultiListWindow* w = slots.JccAreaWindow()) w->FindMultiInJccWindow(JccSearchText(rcvd, mode));
}

}  // namespace qbx

/*
 * Paints windows whose cells are fixed in the code instead of read from a list, each coloured by
 * its worked flag, with a count of the worked ones below. Both paint functions first build the
 * cells with their flag numbers, let LayOutFlags place and count them, and then add the caption.
 */
#include "scoring/windows/ZoneWindowModels.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/ContestIds.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

// The flag is a zero-based number handed to IsZoneWorked, independent of the shown text.
struct FlagCell {
  std::string text;
  int flag;
};

// The format must take exactly one int; longer results are cut to 63 bytes.
std::string Printf(const char* format, int value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, value);
  return buf;
}

// Lays the cells out row by row from the top, the footer under the last row.
PaintModel LayOutFlags(const MultiWindowView& view, const ListGeometry& geo, const std::vector<FlagCell>& cells,
                       int distance, int divider, const char* singular, const char* plural) {
  PaintModel model;
  // The divider sets how many columns there are, while distance sets how far apart they stand. At
  // least one column is kept because the row count below divides by it.
  const int cols = std::max(1, divider > 0 ? geo.clientWidth / divider : geo.clientWidth / 30);
  CellGrid grid(cols, distance, geo.h, 0);
  int worked = 0;
  for (const FlagCell& c : cells) {
    const bool w = IsZoneWorked(view.flags, c.flag);
    if (w) ++worked;
    model.cells.push_back({c.text, grid.X(), grid.Y(), w ? CellColour::kWorked : CellColour::kNormal});
    grid.Step();
  }
  // Rounds up so that a partly filled last row counts: 40 cells in 7 columns give 46 / 7 = 6 rows.
  const int rows = (static_cast<int>(cells.size()) + cols - 1) / cols;
  model.cells.push_back({Printf(worked > 1 ? plural : singular, worked), 5, rows * geo.h, CellColour::kInfo});
  return model;
}

}  // namespace

PaintModel PaintZoneWindow(const MultiWindowView& view, const ListGeometry& geo) {
  std::vector<FlagCell> cells;
  // Zone 1 uses flag 0 and zone 40 flag 39.
  for (int z = 1; z <= 40; ++z) cells.push_back({Printf("%3d", z), z - 1});
  const int w = ScaledHeight(geo.h, 2.6f);
  PaintModel model = LayOutFlags(view, geo, cells, w, w, "Worked %d zone", "Worked %d zones");
  model.caption = TitleWithBand(Utf8ToCp932("Zoneマルチ "), view);
  return model;
}

PaintModel PaintJa3vhfWindow(const MultiWindowView& view, const ListGeometry& geo) {
  std::vector<FlagCell> cells;
  const int c = view.contest;
  if (c == kContestKansaiVhfOld || c == kContestNaraVuhf || c == kContestWorkedAllGermany ||
      c == kContestTokaiMarathon) {
    for (int i = 0; i < 26; ++i) cells.push_back({std::string("  ") + static_cast<char>('A' + i), i});
  } else if (c == kContestQrpQrppOld) {
    for (int i = 0; i < 10; ++i) cells.push_back({std::string("   ") + static_cast<char>('0' + i), i});
    // The named cells continue after the ten digits, from flag 10 for " JD1" to 16 for "  AF".
    int flag = 10;
    for (const char* t : {" JD1", "  AS", "  OC", "  EU", "  NA", "  SA", "  AF"}) cells.push_back({t, flag++});
  }
  const bool first =
      c == kContestWorkedAllGermany || c == kContestTokaiMarathon || c == kContestQrpQrppOld;
  // With no entries the footer stands on row 0 and the count is 0 in either wording.
  PaintModel model = LayOutFlags(view, geo, cells, ScaledHeight(geo.h, 2.6f), ScaledHeight(geo.h, 2.4f),
                                 first ? "Worked %d multi" : "Worked %d 2nd multi",
                                 first ? "Worked %d multi" : "Worked %d 2nd multi");
  model.caption = TitleWithBand(first ? "Multi " : "2nd multi ", view);
  return model;
}

}  // namespace qbx

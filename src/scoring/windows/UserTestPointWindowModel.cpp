/*
 * Paints the multiplier list of contests whose entries carry points, and measures its height. The
 * list text is split into triples of code, name and points, and LayOut walks them over a cell
 * grid. Painting and measuring share that walk, so both place entries by the same rules; only
 * painting produces cells and looks up worked multipliers. The contest number decides the caption,
 * the column width and how an entry is matched.
 */
#include "scoring/windows/UserTestPointWindowModel.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/ContestIds.h"
#include "contest/LeadingNumber.h"
#include "contest/TextChecks.h"
#include "platform/Cp932.h"
#include "scoring/WorkedMultiList.h"
#include "scoring/windows/UserTestWindowModel.h"

namespace qbx {
namespace {

struct Triple {
  std::string code, name;
  int points = 0;
};

// "%s%s%d" to the end of the list (or to the first third word without a number).
std::vector<Triple> Triples(const std::string& text) {
  const std::vector<std::string> w = ListWindowWords(text);
  std::vector<Triple> out;
  // An incomplete triple at the end is dropped: 7 words give two entries.
  for (std::size_t i = 0; i + 2 < w.size(); i += 3) {
    const std::optional<int> points = LeadingNumber(w[i + 2]);
    if (!points) break;
    out.push_back({w[i], w[i + 1], *points});
  }
  return out;
}

std::string Points2(int points) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%2d", points);
  return buf;
}

std::string Cut(std::string text) {
  TruncateSjis(text, kListWindowWordMax);
  return text;
}

const std::string& FullWidthBlank() {
  static const std::string s = Utf8ToCp932("　");
  return s;
}

// The paint (out set) or the resize count (out null).
void LayOut(const MultiWindowView& view, const std::string& text, CellGrid& grid, PaintModel* out) {
  // The grid advances even when nothing is painted, which keeps the measured layout in step with
  // the painted one.
  auto cell = [&](std::string t, CellColour colour) {
    if (out) out->cells.push_back({Cut(std::move(t)), grid.X(), grid.Y(), colour});
    grid.Step();
  };
  for (Triple& e : Triples(text)) {
    TruncateSjis(e.name, 40);
    // The first character of the code marks special entries: a point line, a heading or the end of
    // the count. Anything else is an ordinary multiplier.
    switch (e.code[0]) {
      case '$':
        cell(FormatCells("%-17s", e.name) + Points2(e.points), CellColour::kInfo);
        continue;
      case '&':
        cell(e.name + ":" + std::to_string(e.points) + Utf8ToCp932("点 "), CellColour::kInfo);
        continue;
      case '*':
        cell(Utf8ToCp932("その他マルチ     ") + Points2(e.points), CellColour::kInfo);
        continue;
      case '|':
        // A row already begun is closed first, so the heading starts at the left edge; at column 0
        // no empty row is added.
        if (grid.Column() > 0) grid.NewRow();
        grid.SetColumn(0);
        // A full-width blank as the name gives a bare row break without heading text.
        if (e.name != FullWidthBlank()) {
          if (out) out->cells.push_back({e.name, grid.X(), grid.Y(), CellColour::kInfo});
          grid.NewRow();
        }
        continue;
      case '%':
        if (!out) return;  // the count ends here; the paint goes on
        continue;
      default: break;
    }
    // Measuring needs only the position, so the text and the worked lookup are skipped.
    if (!out) {
      grid.Step();
      continue;
    }
    std::string t = FormatCells("%-7s%-10s", e.code, e.name);
    if (view.contest != kContestAiChikyuhaku) t += Points2(e.points);
    int index = 0;
    bool worked = false;
    // Without a worked list every entry keeps the normal colour.
    if (view.worked) {
      // Both lookups report a worked multiplier as -1. The user-defined contest with points
      // matches the code as a pattern, the others match it directly.
      worked = view.contest == kContestUserDefinedWithPoints
                   ? view.worked->FindWorkedMultiPattern(index, e.code) == -1
                   : view.worked->FindWorkedMulti(index, e.code) == -1;
    }
    cell(std::move(t), worked ? CellColour::kWorked : CellColour::kNormal);
  }
}

std::string Caption(const MultiWindowView& view) {
  switch (view.contest) {
    case kContestIshikariShiribeshiOutsideOld:
      return TitleWithBand(Utf8ToCp932("石狩後志コンテスト(管外局) "), view);
    case kContestIshikariShiribeshiInsideOld:
      return TitleWithBand(Utf8ToCp932("石狩後志コンテスト(管内局) "), view);
    case kContestAiChikyuhakuOld:
    case kContestAiChikyuhaku: return TitleWithBand(Utf8ToCp932("愛・地球博記念コンテスト "), view);
    default: break;
  }
  return TitleWithBand(Utf8ToCp932("User定義Contest(点数付) ") + Utf8ToCp932(view.listPath) + " ", view);
}

}  // namespace

// The width grows with the line height h. With h 16, a pitch of 13 gives 208, as does a
// pitchOffset of 2 in the other contests. The product is formed in 64 bits and then held between 1
// and 1048576, so it cannot overflow an int.
int UserTestPointColumnWidth(int contest, int h, int pitch, int pitchOffset) {
  const long long w = contest == kContestUserDefinedWithPoints
                          ? static_cast<long long>(h) * pitch
                          : static_cast<long long>(h) * (pitchOffset + 11);
  return static_cast<int>(std::clamp<long long>(w, 1, 1 << 20));
}

PaintModel PaintUserTestPointList(const MultiWindowView& view, const ListGeometry& geo,
                                  const std::optional<std::string>& list) {
  PaintModel model;
  model.caption = Caption(view);
  if (!list) return model;
  const int w = UserTestPointColumnWidth(view.contest, geo.h, geo.pitch, geo.pitchOffset);
  // Taking 5 off the width lets a last column fit that is slightly cut: a client width of 640 with
  // w 165 gives 4 columns instead of 3. The lower limit of 1 prevents a division by zero for very
  // narrow columns. The measuring below must use the same expression, or its rows would differ
  // from the painted ones.
  CellGrid grid(geo.clientWidth / std::max(1, w - 5), w, geo.h, 1 - geo.firstLine);
  LayOut(view, *list, grid, &model);
  return model;
}

int UserTestPointContentHeight(const MultiWindowView& view, const ListGeometry& geo,
                               const std::optional<std::string>& list) {
  // A fixed height stands in when there is no list to measure.
  if (!list) return 300;
  // A line height of zero or less would give no usable height, so 10 is used.
  const int h = geo.h > 0 ? geo.h : 10;
  const int w = UserTestPointColumnWidth(view.contest, h, geo.pitch, geo.pitchOffset);
  CellGrid grid(geo.clientWidth / std::max(1, w - 5), w, h, 1 - geo.firstLine);
  LayOut(view, *list, grid, nullptr);
  // Rows count from 0, hence the added one: ending in row 4 with h 16 gives 80.
  return h * (grid.Row() + 1);
}

const char* UserTestPointMissingTextUtf8(int contest) {
  if (contest == kContestIshikariShiribeshiOutsideOld ||
      contest == kContestIshikariShiribeshiInsideOld)
    return "石狩後志fileが開けません";
  if (contest == kContestAiChikyuhakuOld || contest == kContestAiChikyuhaku)
    return "愛・地球博記念コンテストfileが開けません";
  return "ユーザ定義 file(点数付)が開けません";
}

}  // namespace qbx

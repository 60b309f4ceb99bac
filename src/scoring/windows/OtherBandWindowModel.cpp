/*
 * Builds the drawing model of the other-band window and converts between its band list and the
 * band-setting flags. A caller picks the bands from the per-contest table or from the flags, then
 * passes them with a lookup callback to PaintOtherBandWindow, which turns them into positioned
 * text cells. Nothing here keeps state between calls apart from the constant table.
 */
#include "scoring/windows/OtherBandWindowModel.h"

#include <cstdio>

#include "app/ContestIds.h"
#include "platform/Cp932.h"

namespace qbx {

namespace {

// One band list shared by several contests; the order of the bands is the order of the rows on
// screen.
struct BandListRow {
  std::vector<int> contests;
  std::vector<BandCode> bands;
};

const std::vector<BandListRow>& BandLists() {
  static const std::vector<BandListRow> rows = {
      {{1}, {1, 2, 4, 6, 8, 9}},
      {{2}, {9, 10, 11, 12, 13, 14, 15}},
      {{3}, {0, 1, 2, 4, 6, 8, 9, 10, 11, 12}},
      {{4, 64, 120}, {1, 2, 4, 6, 8, 9, 10, 11}},
      {{5, 13}, {11, 12, 13, 14, 15}},
      {{25}, {1, 2}},
      {{33, 186}, {0, 1, 2, 4, 6, 8, 9, 10, 11, 12, 13}},
      {{57, 195, 221}, {0, 1, 2, 4, 6, 8, 9}},
      {{109, 110}, {22, 0, 1, 2, 4, 6, 8, 9, 10, 11, 12, 13, 14, 15, 17}},
  };
  return rows;
}

}  // namespace

bool OtherBandWindowSupports(int contest) {
  switch (contest) {
    case kContestAllJa:
    case kContest6mAndDown:
    case kContestXpoKinen:
    case kContestZenshiZengun:
    case kContestKantoUhf:
    case kContestTokyoUhf:
    case kContestKcwaCw:
    case kContestAllKanagawaInside:
    case kContestKcjOld:
    case kContestFieldDay:
    case kContestAllChibaOutside:
    case kContestAllChibaInside:
    case kContestTokyoCw:
    case kContestAllKanagawaOutside:
    case kContestQrp:
    case kContestKcj: return true;
    default:
      return false;
  }
}

bool SetupOtherBandList(int contest, std::vector<BandCode>& bands) {
  for (const BandListRow& row : BandLists()) {
    for (int c : row.contests) {
      if (c != contest) continue;
      // Copies the list, so the caller may change its own. A contest found in no row leaves the
      // argument untouched, which lets a caller fill in a default beforehand.
      bands = row.bands;
      return true;
    }
  }
  return false;
}

std::vector<BandCode> OtherBandListOfFlags(const std::vector<int>& flags) {
  std::vector<BandCode> bands;
  // Stops at the shorter of the flag vector and the band count, so a short vector simply ticks
  // fewer bands.
  for (int b = 0; b < kBandCount && b < static_cast<int>(flags.size()); ++b) {
    if (flags[b] != 0 && static_cast<int>(bands.size()) < kOtherBandMaxBands) bands.push_back(static_cast<BandCode>(b));
  }
  return bands;
}

// Order and duplicates are lost here: a list of 22, 0, 1 comes back from OtherBandListOfFlags as
// 0, 1, 22.
std::vector<int> OtherBandFlagsOfList(const std::vector<BandCode>& bands) {
  std::vector<int> flags(kBandCount, 0);
  for (BandCode b : bands) {
    if (b < kBandCount) flags[b] = 1;
  }
  return flags;
}

PaintModel PaintOtherBandWindow(const OtherBandPaintInput& in) {
  PaintModel model;
  const int h = in.h;
  const int markX = static_cast<int>(6.0 * h);
  model.cells.push_back({"  Freq.", 0, 0, CellColour::kNormal});
  model.cells.push_back({J("ﾏﾙﾁ") + in.exchange + J(" QSO有無"), markX, 0, CellColour::kNormal});
  // The heading is already in the model at this point, so an unsupported contest still shows it
  // above the two message lines.
  if (!OtherBandWindowSupports(in.contest)) {
    model.cells.push_back({J("このコンテストはサポート"), 0, h, CellColour::kNormal});
    model.cells.push_back({J("していません"), 0, 2 * h, CellColour::kNormal});
    return model;
  }
  int y = h;
  for (BandCode band : in.bands) {
    char text[32];
    std::snprintf(text, sizeof text, "%8s", BandText(band, in.show18));
    // The callback is tested first because calling an empty std::function throws. A result other
    // than 1 counts as not worked.
    const bool worked = in.worked && band < kBandCount && in.worked(band) == 1;
    const CellColour colour = worked ? CellColour::kWorked : CellColour::kNormal;
    model.cells.push_back({text, 0, y, colour});
    model.cells.push_back({worked ? "   0" : "   X", markX, y, colour});
    // With h 13 the rows sit at y 13, 26, 39 and so on, below the heading, and the marks at x 78.
    y += h;
  }
  return model;
}

}  // namespace qbx

// The other-band window's paint and band lists: the unsupported contests' two lines, the
// per-contest lists (a contest without one keeps the list), the band settings' flags in band
// order, and the worked mark with its colour.
#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "scoring/windows/OtherBandWindowModel.h"

namespace qbx {
namespace {

std::vector<BandCode> ListOf(int contest, std::vector<BandCode> start = {}) {
  SetupOtherBandList(contest, start);
  return start;
}

TEST(OtherBandWindowModel, BandListsPerContest) {
  struct Case {
    int contest;
    std::vector<BandCode> bands;
  };
  const Case cases[] = {
      {1, {1, 2, 4, 6, 8, 9}},
      {2, {9, 10, 11, 12, 13, 14, 15}},
      {3, {0, 1, 2, 4, 6, 8, 9, 10, 11, 12}},
      {64, {1, 2, 4, 6, 8, 9, 10, 11}},
      {13, {11, 12, 13, 14, 15}},
      {25, {1, 2}},
      {186, {0, 1, 2, 4, 6, 8, 9, 10, 11, 12, 13}},
      {221, {0, 1, 2, 4, 6, 8, 9}},
      {110, {22, 0, 1, 2, 4, 6, 8, 9, 10, 11, 12, 13, 14, 15, 17}},
      // No list of its own: the window keeps what it had.
      {7, {5, 3}},
      {0, {5, 3}},
  };
  for (const Case& c : cases) EXPECT_EQ(ListOf(c.contest, {5, 3}), c.bands) << c.contest;
}

TEST(OtherBandWindowModel, UnsupportedContestShowsTheHeadingAndTwoLines) {
  OtherBandPaintInput in;
  in.contest = 7;
  in.h = 10;
  in.bands = {1, 2};
  const PaintModel m = PaintOtherBandWindow(in);
  ASSERT_EQ(m.cells.size(), 4u);
  EXPECT_EQ(m.cells[0], (PaintCell{"  Freq.", 0, 0, CellColour::kNormal}));
  EXPECT_EQ(m.cells[1], (PaintCell{J("ﾏﾙﾁ QSO有無"), 60, 0, CellColour::kNormal}));
  EXPECT_EQ(m.cells[2], (PaintCell{J("このコンテストはサポート"), 0, 10, CellColour::kNormal}));
  EXPECT_EQ(m.cells[3], (PaintCell{J("していません"), 0, 20, CellColour::kNormal}));
}

TEST(OtherBandWindowModel, RowsMarkTheWorkedBands) {
  OtherBandPaintInput in;
  in.contest = 109;
  in.h = 12;
  in.exchange = "10";
  in.bands = ListOf(109);
  in.worked = [](BandCode b) { return b == 2 ? 1 : 0; };
  const PaintModel m = PaintOtherBandWindow(in);
  ASSERT_EQ(m.cells.size(), 2u + 2 * 15);
  EXPECT_EQ(m.cells[1].text, J("ﾏﾙﾁ10 QSO有無"));
  EXPECT_EQ(m.cells[1].x, 72);
  EXPECT_EQ(m.cells[2], (PaintCell{"  136kHz", 0, 12, CellColour::kNormal}));
  EXPECT_EQ(m.cells[3], (PaintCell{"   X", 72, 12, CellColour::kNormal}));
  // Band 2 (7 MHz) is the fourth row.
  EXPECT_EQ(m.cells[8], (PaintCell{"    7MHz", 0, 48, CellColour::kWorked}));
  EXPECT_EQ(m.cells[9], (PaintCell{"   0", 72, 48, CellColour::kWorked}));
  in.show18 = true;
  EXPECT_EQ(PaintOtherBandWindow(in).cells[4].text, "  1.8MHz");
}

TEST(OtherBandWindowModel, BandSettingsTakeTheTickedBandsInBandOrder) {
  std::vector<int> flags = OtherBandFlagsOfList({9, 2});
  ASSERT_EQ(flags.size(), static_cast<std::size_t>(kBandCount));
  EXPECT_EQ(flags[9], 1);
  EXPECT_EQ(flags[2], 1);
  EXPECT_EQ(OtherBandListOfFlags(flags), (std::vector<BandCode>{2, 9}));
  EXPECT_TRUE(OtherBandListOfFlags(std::vector<int>(kBandCount, 0)).empty());
}

}  // namespace
}  // namespace qbx

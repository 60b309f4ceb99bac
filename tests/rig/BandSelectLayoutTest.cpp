// The band-switch window's arrangement for the layout modes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "rig/BandSelectLayout.h"

namespace qbx {
namespace {

using Cells = std::vector<BandSelectCell>;
using Presets = std::vector<std::pair<int, int>>;

// Checks where LayoutBandSelect puts the preset buttons and the two command buttons, and how large
// the window becomes, for a layout mode and a list of band and mode pairs. Cells are column first,
// then row. Count builds such a list with three modes per band: Count(4) gives 0/0, 0/1, 0/2 and
// 1/0. Scaling to pixels and button captions are checked separately at the end.
Presets Count(int n) {
  Presets p;
  for (int i = 0; i < n; ++i) p.emplace_back(i / 3, i % 3);
  return p;
}

TEST(BandSelectLayout, Modes) {
  struct Case {
    const char* what;
    int mode;
    Presets presets;
    Cells buttons;
    BandSelectCell settings, display;
    int width, height;
  };
  // Outside mode 16 the command buttons take the next two slots after the presets: with three rows
  // and four presets, slot 4 is column 1, row 1 and slot 5 is column 1, row 2.
  const Case cases[] = {
      {"by band: 14 CW, 14 SSB, 21 CW", 16, {{4, 0}, {4, 2}, {6, 0}}, {{0, 0}, {1, 0}, {0, 1}}, {0, 2}, {1, 2}, 188,
       128},
      {"by band, one preset per band", 16, {{4, 0}, {6, 0}}, {{0, 0}, {0, 1}}, {0, 2}, {0, 3}, 106, 156},
      {"by band, no preset", 16, {}, {}, {0, 1}, {1, 1}, 24, 72},
      {"three rows, four presets", 0, Count(4), {{0, 0}, {0, 1}, {0, 2}, {1, 0}}, {1, 1}, {1, 2}, 82 + 106, 3 * 28 + 44},
      {"three rows, none", 0, {}, {}, {0, 0}, {0, 1}, 106, 2 * 28 + 44},
      {"five rows, two presets", 2, Count(2), {{0, 0}, {0, 1}}, {0, 2}, {0, 3}, 106, 4 * 28 + 44},
      {"three columns, one preset", 8, Count(1), {{0, 0}}, {1, 0}, {2, 0}, 3 * 82 + 48, 72},
      {"four columns, seven presets", 9, Count(7), {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}}, {3, 1},
       {0, 2}, 4 * 82 + 48, 2 * 28 + 72},
  };
  for (const Case& c : cases) {
    const BandSelectLayout l = LayoutBandSelect(c.mode, c.presets);
    EXPECT_TRUE(l.sized) << c.what;
    EXPECT_EQ(l.presets, c.buttons) << c.what;
    EXPECT_EQ(l.settings, c.settings) << c.what;
    EXPECT_EQ(l.display, c.display) << c.what;
    EXPECT_EQ(l.width, c.width) << c.what;
    EXPECT_EQ(l.height, c.height) << c.what;
  }
}

TEST(BandSelectLayout, MoreThanThirtyAndOtherModes) {
  // Presets 31-40 have no button but count for the size and the command buttons.
  const BandSelectLayout l = LayoutBandSelect(0, Count(40));
  EXPECT_EQ(l.presets.size(), 30u);
  // Slot 40 gives column 40 / 3 = 13 and row 40 % 3 = 1; the display button in slot 41 shares that
  // column.
  EXPECT_EQ(l.settings, (BandSelectCell{13, 1}));
  EXPECT_EQ(l.width, (41 / 3) * 82 + 106);
  EXPECT_FALSE(LayoutBandSelect(17, Count(2)).sized);
  EXPECT_FALSE(LayoutBandSelect(-1, Count(2)).sized);

  // The second argument is a percentage: 188 * 150 / 100 = 282.
  EXPECT_EQ(BandSelectPixels(188, 150, 1.0), 282);
  EXPECT_EQ(BandSelectPixels(70, 55, 1.5), 57);  // 38 × 1.5 = 57
  EXPECT_EQ(BandButtonCaption(4, 0, false), "14M CW");
  EXPECT_EQ(BandButtonCaption(0, 2, false), "1.9M SSB");
  EXPECT_EQ(BandButtonCaption(11, 3, false), "430M FM");
}

}  // namespace
}  // namespace qbx

// The entry form's direction picture: the arrow drawn in the colour of its kind, pointing
// along the bearing, and nothing without a bearing.
#include <gtest/gtest.h>

#include <QImage>

#include "view/ui/DirectionPicture.h"

namespace qbx {
namespace {

struct Arrow {
  int bearing = -1;
  int exact = 0;
};

QImage Draw(const Arrow& a) {
  DirectionPicture picture([&a] { return a.bearing; }, [&a] { return a.exact; });
  picture.SetColours(0x0000FF, 0xFA0000);  // red ordinary, blue exact
  picture.resize(40, 40);
  return picture.grab().toImage();
}

TEST(DirectionPictureTest, ArrowByBearingAndKind) {
  // Bearing 90 with the exact colour: the right half holds the arrow, the left end is empty.
  const QImage east = Draw({90, 1});
  EXPECT_EQ(east.pixelColor(26, 20), QColor(0, 0, 250));
  EXPECT_NE(east.pixelColor(3, 20), QColor(0, 0, 250));
  // Bearing 0 in the ordinary colour: the upper half.
  const QImage north = Draw({0, 0});
  EXPECT_EQ(north.pixelColor(20, 12), QColor(255, 0, 0));
  EXPECT_NE(north.pixelColor(20, 37), QColor(255, 0, 0));
  // No bearing: nothing drawn.
  const QImage none = Draw({-1, 0});
  for (int x = 0; x < 40; x += 4)
    for (int y = 0; y < 40; y += 4) ASSERT_NE(none.pixelColor(x, y), QColor(255, 0, 0)) << x << "," << y;
}

}  // namespace
}  // namespace qbx

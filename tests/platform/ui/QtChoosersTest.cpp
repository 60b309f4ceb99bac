#include <QFont>
#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/QtChoosers.h"

namespace qbx {
namespace {

// A stored face goes to its installed stand-in and comes back under its stored name; sizes are
// pixels, a point size is taken at 96 dots per inch.
TEST(QtChoosers, FontsKeepTheStoredFaceAndPixelHeights) {
  const ChooserFont stored{J("ＭＳ Ｐゴシック"), 16, 1, 700};
  const QFont font = QFontOfChooserFont(stored, 16);
  EXPECT_EQ(font.family(), InstalledFontFamily(stored.face));
  EXPECT_EQ(font.pixelSize(), 16);
  EXPECT_TRUE(font.italic());
  EXPECT_EQ(ChooserFontOfQFont(font), stored);

  QFont points("Century");
  points.setPointSize(12);
  EXPECT_EQ(ChooserFontOfQFont(points).height, 16);
  EXPECT_EQ(QFontOfChooserFont(ChooserFont{"Century", 0, 0, 0}, 0).pixelSize(), 1);
}

}  // namespace
}  // namespace qbx

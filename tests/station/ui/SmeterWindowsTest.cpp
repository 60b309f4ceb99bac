// The two S-meter windows over synthetic face pictures: the needle and the bar where the
// geometry puts them, the windows fed independently, the rig they follow, and the background
// alone without a picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "station/SmeterGeometry.h"
#include "station/ui/DlgSmeter.h"
#include "station/ui/SmeterMeters.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

constexpr std::uint32_t kNeedle = 0x001010FF;  // RGB 255, 16, 16

void WriteFace(const TempFolder& dir, const std::string& name, int w, int h) {
  QImage face(w, h, QImage::Format_RGB32);
  face.fill(Qt::white);
  ASSERT_TRUE(face.save(QString::fromStdString(dir.File(name)), "JPG"));
}

bool IsNeedleColour(QRgb c) { return qRed(c) > 200 && qGreen(c) < 90 && qBlue(c) < 90; }

struct Meters {
  TempFolder dir;
  StationSettings::RigCtl rigctl;
  int activeRig = 1;
  bool rigControl = true;
  std::unique_ptr<SmeterMeters> meters;

  Meters() {
    StoreSmeterSettings(rigctl, 1, SmeterRigSettings{30, 66, 4, 280, 380, 21, 9, 92, "face1.jpg", "bar1.jpg"});
    StoreSmeterSettings(rigctl, 2, SmeterRigSettings{255, 66, 4, 280, 380, 19, 8, 94, "face2.jpg", "bar2.jpg"});
    rigctl.SmeterFixV = 1;
    SmeterLinks links;
    links.rigctl = &rigctl;
    links.activeRig = [this] { return activeRig; };
    links.rigControlOn = [this] { return rigControl; };
    links.needleColour = [] { return kNeedle; };
    meters = std::make_unique<SmeterMeters>(dir.path(), std::move(links));
  }
  CDlgSmeterA* Analog(int w = 300, int h = 200) {
    auto* a = static_cast<CDlgSmeterA*>(meters->CreateAnalog(nullptr, {}));
    a->resize(w, h);
    return a;
  }
  CDlgSmeterV* Bar(int w = 80, int h = 500) {
    auto* v = static_cast<CDlgSmeterV*>(meters->CreateBar(nullptr, {}));
    v->resize(w, h);
    return v;
  }
};

TEST(SmeterWindows, AnalogNeedleStandsUprightAtHalfScale) {
  Meters m;
  WriteFace(m.dir, "FACE1.JPG", 300, 200);  // found in either case
  CDlgSmeterA* a = m.Analog();
  m.meters->UpdateSmeters(15, 0);
  m.meters->UpdateSmeterPower(50);
  const AnalogPaintPlan plan = a->Plan();
  ASSERT_TRUE(plan.picture);
  ASSERT_EQ(plan.needles.size(), 1u);
  EXPECT_EQ(plan.needles[0], (NeedleLine{150, 42, 150, 196}));
  EXPECT_EQ(a->State().valueText, " 15");
  EXPECT_EQ(a->State().powerText, "50W");
  const QImage shot = a->grab().toImage();
  EXPECT_TRUE(IsNeedleColour(shot.pixel(150, 120)));
  EXPECT_TRUE(IsNeedleColour(shot.pixel(150, 60)));
  EXPECT_FALSE(IsNeedleColour(shot.pixel(100, 120)));
  // At full scale the needle leans right: no longer on the middle line.
  m.meters->UpdateSmeters(30, 0);
  EXPECT_FALSE(IsNeedleColour(a->grab().toImage().pixel(150, 120)));
}

TEST(SmeterWindows, BarStandsAtItsLevelAndTheMultiTestDrawsZeroBars) {
  Meters m;
  WriteFace(m.dir, "bar1.jpg", 80, 500);
  CDlgSmeterV* v = m.Bar();
  m.meters->UpdateSmeters(30, 0);
  BarPaintPlan plan = v->Plan();
  ASSERT_TRUE(plan.picture);
  EXPECT_EQ(plan.height, 500);
  ASSERT_EQ(plan.bars.size(), 1u);
  EXPECT_EQ(plan.bars[0], 500 - 460);
  EXPECT_TRUE(IsNeedleColour(v->grab().toImage().pixel(40, 40)));
  m.meters->UpdateVerticalSmeter(0);
  EXPECT_EQ(v->Plan().bars[0], 500 - 45);
  SmeterMultiValues values{};
  values[3] = 15;
  m.meters->UpdateSmeterMulti(values);
  plan = v->Plan();
  EXPECT_EQ(std::count(plan.bars.begin(), plan.bars.end(), 500 - 45), 16);
}

TEST(SmeterWindows, ClosingOneMeterLeavesTheOtherFedAndARigSwitchShowsItsPictures) {
  Meters m;
  WriteFace(m.dir, "face1.jpg", 300, 200);
  WriteFace(m.dir, "face2.jpg", 600, 400);
  WriteFace(m.dir, "bar1.jpg", 80, 500);
  CDlgSmeterA* a = m.Analog();
  CDlgSmeterV* v = m.Bar();
  v->close();
  EXPECT_FALSE(v->Ready());
  EXPECT_EQ(m.meters->Bar(), nullptr);
  m.meters->UpdateSmeters(20, 0);
  EXPECT_EQ(a->State().value, 20);
  EXPECT_EQ(a->State().angle, NeedleAngle(m.meters->Settings(1), 20));
  // Rig 2 active: its picture and table at the next repaint.
  m.activeRig = 2;
  m.meters->UpdateSmeters(128, 0);
  AnalogPaintPlan plan = a->Plan();
  ASSERT_TRUE(plan.picture);
  EXPECT_EQ(plan.shown.height, 200);
  ASSERT_EQ(plan.needles.size(), 1u);
  EXPECT_EQ(plan.needles[0].tipX, 150);
  // The settings dialog's preview shows rig 1 without touching the active rig.
  m.meters->SetPreviewRig(1);
  EXPECT_EQ(m.meters->MeterRig(), 1);
  m.meters->SetPreviewRig(0);
  EXPECT_EQ(m.meters->MeterRig(), 2);
  // A second analog window replaces the first in the meters' hands.
  CDlgSmeterA* again = m.Analog();
  EXPECT_EQ(m.meters->Analog(), again);
  delete a;
}

TEST(SmeterWindows, WithoutAPictureOnlyTheBackgroundIsShown) {
  Meters m;
  m.dir.Write("face1.jpg", "not a picture");
  CDlgSmeterA* a = m.Analog();
  CDlgSmeterV* v = m.Bar();
  m.meters->UpdateSmeters(15, 0);
  EXPECT_FALSE(a->Plan().picture);
  EXPECT_FALSE(v->Plan().picture);
  const QImage shot = a->grab().toImage();
  const QRgb background = shot.pixel(2, 2);
  for (QPoint p : {QPoint(150, 120), QPoint(150, 42), QPoint(270, 180)}) EXPECT_EQ(shot.pixel(p), background);
  // The table was left as it was (empty), so no needle either once a picture comes.
  EXPECT_EQ(a->Table().At(1, 15), NeedleLine{});
  // A picture copied in later is found at the next use.
  WriteFace(m.dir, "face1.jpg", 300, 200);
  a->resize(301, 200);
  a->resize(300, 200);
  QApplication::processEvents();
  EXPECT_TRUE(a->Plan().picture);
}

TEST(SmeterWindows, PictureUpdateWaitsForRigControlAndNamesStayInTheFolder) {
  Meters m;
  WriteFace(m.dir, "face1.jpg", 300, 200);
  WriteFace(m.dir, "other.jpg", 300, 200);
  CDlgSmeterA* a = m.Analog();
  m.rigctl.SmeterAfname = "missing.jpg";
  m.rigControl = false;
  m.meters->UpdateSmeterPictures();
  EXPECT_TRUE(a->Plan().picture);
  m.rigControl = true;
  m.meters->UpdateSmeterPictures();
  EXPECT_FALSE(a->Plan().picture);
  EXPECT_EQ(m.meters->Pictures().Find("../face1.jpg"), nullptr);
  EXPECT_EQ(m.meters->Pictures().Find(""), nullptr);
  EXPECT_NE(m.meters->Pictures().Find("other.jpg"), nullptr);
}

}  // namespace
}  // namespace qbx

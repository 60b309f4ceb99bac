// The S-meter settings of both rigs: read from the settings file with the dialog's ranges and
// fallbacks, so that no reader meets a full scale of 0 or an empty ellipse.
#include <gtest/gtest.h>

#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "station/SmeterGeometry.h"
#include "station/SmeterSettings.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

TEST(SmeterSettings, DefaultsOfBothRigs) {
  IniStore ini;
  const SmeterRigSettings r1 = ReadSmeterSettings(ini, 1);
  const SmeterRigSettings r2 = ReadSmeterSettings(ini, 2);
  EXPECT_EQ(r1.fullScale, 30);
  EXPECT_EQ(r2.fullScale, 255);
  EXPECT_EQ(r1.ellipseOffset, 21);
  EXPECT_EQ(r2.ellipseOffset, 19);
  EXPECT_EQ(r2.barMin, 8);
  EXPECT_EQ(r2.barMax, 94);
  EXPECT_EQ(r1.analogPicture, "smeter_TS590S_R1.jpg");
  EXPECT_EQ(r2.barPicture, "smeterV_FT991_R1.jpg");
  ViewSettings v;
  LoadSettings(ini, v, true);
  const SmeterRigSettings loaded = SmeterSettingsOf(v.station.rigctl, 2);
  EXPECT_EQ(loaded.fullScale, r2.fullScale);
  EXPECT_EQ(loaded.analogPicture, r2.analogPicture);
  EXPECT_EQ(SmeterRigOf(0), 1);
  EXPECT_EQ(SmeterRigOf(2), 2);
  EXPECT_EQ(SmeterRigOf(4), 1);
}

TEST(SmeterSettings, OutOfRangeValuesTakeTheFallbackWhenLoaded) {
  TempFolder folder;
  folder.Write("q.ini",
               "[RIGCTL]\r\nSmeterVmax=0\r\nSmeterAscaleX=0\r\nSmeterAscaleY2=601\r\nSmeterAoffY=-101\r\n"
               "SmeterAangle2=9\r\nSmeterAneedleW=21\r\nSmeterVposmin2=0\r\nSmeterVposmax=69\r\n"
               "SmeterVmax2=600\r\nSmeterAoffY2=-100\r\n");
  IniStore ini(folder.File("q.ini"));
  ViewSettings v;
  LoadSettings(ini, v, true);
  const SmeterRigSettings r1 = SmeterSettingsOf(v.station.rigctl, 1);
  const SmeterRigSettings r2 = SmeterSettingsOf(v.station.rigctl, 2);
  EXPECT_EQ(r1.fullScale, 70);
  EXPECT_EQ(r1.ellipseWidth, 280);
  EXPECT_EQ(r1.ellipseOffset, 18);
  EXPECT_EQ(r1.needleWidth, 4);
  EXPECT_EQ(r1.barMax, 90);
  EXPECT_EQ(r2.ellipseHeight, 380);
  EXPECT_EQ(r2.swingAngle, 68);
  EXPECT_EQ(r2.barMin, 10);
  EXPECT_EQ(r2.fullScale, 70);
  EXPECT_EQ(r2.ellipseOffset, -100);  // the range's end is kept
  // Every reader gets the checked value, and the meter draws a needle with it.
  EXPECT_EQ(ReadSmeterSettings(ini, 1).fullScale, 70);
  EXPECT_TRUE(NeedleAt(r1, ShownPictureSize({300, 200}, 300), NeedleAngle(r1, 35)));
  // The ranges as the settings dialog offers them.
  EXPECT_EQ(SmeterRange(SmeterNumber::kFullScale).hi, 512);
  EXPECT_EQ(SmeterRange(SmeterNumber::kEllipseOffset).lo, -100);
  EXPECT_EQ(SmeterRange(SmeterNumber::kBarMax).fallback, 90);
}

TEST(SmeterSettings, StoreAndKeysFollowTheRig) {
  StationSettings::RigCtl c;
  SmeterRigSettings s;
  s.fullScale = 100;
  s.analogPicture = "x.jpg";
  StoreSmeterSettings(c, 2, s);
  EXPECT_EQ(c.SmeterVmax2, 100);
  EXPECT_EQ(c.SmeterAfname2, "x.jpg");
  EXPECT_EQ(c.SmeterVmax, 0);
  EXPECT_EQ(SmeterKey(SmeterNumber::kEllipseHeight, 2), "SmeterAscaleY2");
  EXPECT_EQ(SmeterKey(SmeterNumber::kNeedleWidth, 1), "SmeterAneedleW");
  EXPECT_EQ(SmeterBarPictureKey(2), "SmeterVfname2");
}

}  // namespace
}  // namespace qbx

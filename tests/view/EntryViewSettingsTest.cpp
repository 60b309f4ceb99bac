// The entry view's settings come from the settings catalogue (its defaults, ranges and
// replacements); the few keys the catalogue does not hold are read from the file.
#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "support/TempFolder.h"
#include "view/EntryViewSettings.h"

namespace qbx {
namespace {

EntryViewSettings Load(const std::string& file) {
  TempFolder folder;
  EXPECT_TRUE(WriteFileAtomic(folder.File("quelbrix.ini"), file));
  IniStore ini(folder.File("quelbrix.ini"));
  return LoadEntrySettings(ini);
}

TEST(EntryViewSettings, AnEmptyFileGivesTheCatalogueDefaults) {
  const EntryViewSettings s = Load("");
  const EntryViewSettings plain;  // the view's own defaults agree with the catalogue
  EXPECT_EQ(s.band, 9);
  EXPECT_EQ(s.fsMode, plain.fsMode);
  EXPECT_EQ(s.dupeRecDlg, plain.dupeRecDlg);
  EXPECT_EQ(s.sendEnterSpCall, plain.sendEnterSpCall);
  EXPECT_EQ(s.sendEnterSpMyRst, plain.sendEnterSpMyRst);
  EXPECT_EQ(s.myRst599, 1);
  EXPECT_EQ(s.qsoCache, 1);
  EXPECT_EQ(s.kcjConv, 1);
  EXPECT_EQ(s.dotNoGo, 1);
  EXPECT_EQ(s.remFreq, 1);
  EXPECT_EQ(s.remBps, 1);
  EXPECT_EQ(s.kyoseiCtrl, J("強制"));
  EXPECT_EQ(s.kyoseiShift, J("Shift強制"));
}

TEST(EntryViewSettings, ValuesOfEverySectionReachTheView) {
  const EntryViewSettings s = Load(
      "[CurrentData]\r\nSpaceKeyMode=1\r\nMulti=12\r\nFrequency=4\r\n1R8MHz=1\r\nDupeUTC=1\r\n"
      "MULTI_TWOTX=1\r\n[CW]\r\nRunReturnF6=1\r\n[Partial]\r\nKCJconv=0\r\n"
      "[RIGCTL]\r\nONOFF=1\r\nRIG=2\r\n[RTTY]\r\nRembps=0\r\n[SOUND]\r\nRecOnOff=1\r\n"
      "[REM]\r\nKYOSEI_CTRL=FORCED\r\n");
  EXPECT_EQ(s.spaceKeyMode, 1);
  EXPECT_EQ(s.contest, 12);
  EXPECT_EQ(s.band, 4);
  EXPECT_EQ(s.band18MHz, 1);
  EXPECT_EQ(s.dupeUtc, 1);
  EXPECT_EQ(s.multiTwoTx, 1);
  EXPECT_EQ(s.runReturnF6, 1);
  EXPECT_EQ(s.kcjConv, 0);
  EXPECT_EQ(s.rigControl, 1);
  EXPECT_EQ(s.remBps, 0);
  EXPECT_EQ(s.recOnOff, 1);
  EXPECT_EQ(s.kyoseiCtrl, "FORCED");
}

// A damaged file cannot put the view on a band, mode or contest that does not exist.
TEST(EntryViewSettings, CodesOutsideTheirRangesTakeTheDefaults) {
  const EntryViewSettings s = Load("[CurrentData]\r\nFrequency=99\r\nMode=-3\r\nMulti=300\r\n");
  EXPECT_EQ(s.band, 9);
  EXPECT_EQ(s.mode, 0);
  EXPECT_EQ(s.contest, 0);
}

}  // namespace
}  // namespace qbx

/*
 * Checks the table behind the colour dialog: its defaults, reset groups, custom colour slots,
 * swatches and enabled buttons, and the copy that running windows use. Each test gets its own
 * settings file in a temporary folder. Values are read from the store into a dialog object,
 * changed there by control id, and then either written back or queried in memory. Flags in that
 * object decide whether some swatches show the stored colour or a system one.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/Files.h"
#include "platform/IniStore.h"
#include "settings/appearance/ColourKeys.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/catalogue/SettingsTable.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

class ColourKeysTest : public ::testing::Test {
 protected:
  // The folder must be declared before the store, because members are built in declaration order
  // and the store's path comes from the folder.
  ColourKeysTest() : ini(JoinPath(folder.path(), "quelbrix.ini")) {}
  TempFolder folder;
  IniStore ini;
};

TEST_F(ColourKeysTest, OkOnAnEmptyFileWritesAllKeysWithTheDialogsDefaults) {
  ASSERT_TRUE(WriteColourDialogValues(ini, ReadColourDialogValues(ini)));
  // A second store on the same path makes the checks independent of the object that did the
  // writing.
  IniStore reread(ini.Path());
  int keys = 0;
  for (const ColourKeyRow& row : ColourKeyRows()) {
    EXPECT_TRUE(reread.HasKey(row.section, row.key)) << row.section << " " << row.key;
    EXPECT_EQ(static_cast<ColorRef>(reread.GetInt(row.section, row.key, -1)), row.def) << row.key;
    // Every key is one the catalogue knows.
    EXPECT_NE(FindSetting(row.section, row.key), nullptr) << row.section << " " << row.key;
    ++keys;
  }
  for (const ColourFlagRow& flag : ColourFlagRows()) {
    EXPECT_EQ(reread.GetInt(flag.section, flag.key, -1), flag.def) << flag.key;
    ++keys;
  }
  // Colour rows and flag rows together; adding a row to either table means raising this number.
  EXPECT_EQ(keys, 52);
  EXPECT_EQ(reread.GetInt("PartColor", "PckBack", 0), 13158400);
  // The partial-check window's own default stays in the catalogue.
  EXPECT_EQ(ReadIntSetting(IniStore(JoinPath(folder.path(), "none.ini")), "PartColor", "PckBack"), 16750899);
}

TEST_F(ColourKeysTest, ButtonsSwatchesAndResetsAreUniqueAndResetsTouchOnlyTheirGroup) {
  // One set holds buttons, swatches and resets, so an id used in two roles fails as well as one
  // used twice in the same role.
  std::set<int> ids;
  std::set<std::string> keys;
  for (const ColourKeyRow& row : ColourKeyRows()) {
    EXPECT_TRUE(ids.insert(row.button).second) << row.button;
    EXPECT_TRUE(ids.insert(row.swatch).second) << row.swatch;
    EXPECT_TRUE(keys.insert(std::string(row.section) + "/" + row.key).second) << row.key;
  }
  for (int reset : ColourResetButtons()) EXPECT_TRUE(ids.insert(reset).second) << reset;

  ColourDialogValues v = ReadColourDialogValues(ini);
  // The value 1 marks a colour as untouched, since it differs from the reset values expected
  // below.
  for (ColorRef& c : v.colours) c = 1;
  ASSERT_TRUE(ResetColourGroup(v, 821));
  EXPECT_EQ(v.Of(813), 658160u);  // the print form's reset, not its default 8421504
  EXPECT_EQ(v.Of(814), 0u);
  EXPECT_EQ(v.Of(833), 1u);  // another group
  // The RTTY reset leaves the QTC colour.
  ASSERT_TRUE(ResetColourGroup(v, 843));
  EXPECT_EQ(v.Of(847), 1u);
  EXPECT_EQ(v.Of(866), 9868950u);
  ASSERT_TRUE(ResetColourGroup(v, 896));
  EXPECT_EQ(v.Of(895), 16750899u);
  // 833 is the id of a colour, not of a reset, so the call reports false.
  EXPECT_FALSE(ResetColourGroup(v, 833));
}

TEST_F(ColourKeysTest, ChooserOffersTheGroupsSavedColoursThenWhite) {
  ini.WriteInt("QSOWinColor", "VFO", 0x123456);
  const std::array<ColorRef, 16> custom = CustomColoursOf(ini, 827);
  // The saved VFO value takes the third slot, while the other six keys are absent from the file
  // and give their defaults.
  const ColorRef expected[7] = {10526880, 65535, 0x123456, 65280, 719510, 16776960, 39155};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(custom[static_cast<std::size_t>(i)], expected[i]) << i;
  for (int i = 7; i < 16; ++i) EXPECT_EQ(custom[static_cast<std::size_t>(i)], 0xFFFFFFu) << i;
  // 890 offers CharSimilar and BackOBand; 856 its own key alone.
  EXPECT_EQ(CustomColoursOf(ini, 890)[0], 16384000u);
  EXPECT_EQ(CustomColoursOf(ini, 890)[1], 11796403u);
  EXPECT_EQ(CustomColoursOf(ini, 856)[0], 3498108u);
  EXPECT_EQ(CustomColoursOf(ini, 856)[1], 0xFFFFFFu);
}

TEST_F(ColourKeysTest, FlagsDecideTheSpecialSwatchesAndTheButtons) {
  ColourDialogValues v = ReadColourDialogValues(ini);
  v.Of(842) = MakeColorRef(9, 9, 9);
  // With the system flag on, as in a fresh file, the swatch ignores the stored 9,9,9 and its
  // button is disabled.
  EXPECT_EQ(SwatchColour(v, 841), kSystemWindowColour);
  EXPECT_FALSE(ColourButtonEnabled(v, 842));
  v.system = 0;
  EXPECT_EQ(SwatchColour(v, 841), MakeColorRef(9, 9, 9));
  EXPECT_TRUE(ColourButtonEnabled(v, 842));
  EXPECT_EQ(SwatchColour(v, 894), kSystemInactiveBorderColour);
  EXPECT_FALSE(ColourButtonEnabled(v, 896));
  v.partUser = 1;
  // Turning the flag on reveals the stored value, here the dialog's PckBack default from the first
  // test.
  EXPECT_EQ(SwatchColour(v, 894), 13158400u);
  EXPECT_EQ(SwatchColour(v, 899), kSystemWindowColour);
  v.focusOn = 1;
  EXPECT_EQ(SwatchColour(v, 899), 16510419u);
  EXPECT_TRUE(ColourButtonEnabled(v, 901));
}

TEST_F(ColourKeysTest, RunningCopiesFollowTheFile) {
  ViewSettings settings = DefaultViewSettings();
  ini.WriteInt("MainColor", "Freq", 197121);
  ini.WriteInt("QSOWinColor", "System", 0);
  ReloadViewColours(ini, settings);
  EXPECT_EQ(settings.colours.mainColor.Freq, 197121u);
  EXPECT_EQ(settings.colours.qsoWinColor.System, 0);
  // Dupe was not written to the file, so it keeps its default after the reload.
  EXPECT_EQ(settings.colours.mainColor.Dupe, 255u);
}

}  // namespace
}  // namespace qbx

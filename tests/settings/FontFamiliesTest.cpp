/*
 * Checks the font family table against the settings catalogue, and the command that lets the
 * operator pick a font and stores it. A scripted chooser stands in for the dialog: it hands out
 * queued answers and records what it was shown. The command reads the starting font from the
 * store, asks the chooser, and writes the answer under keys made of a prefix and the family name.
 * The last test covers the conversion of a stored size to pixels.
 */
#include <gtest/gtest.h>

#include "fakes/ScriptedChoosers.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "settings/appearance/FontFamilies.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/catalogue/SettingsTable.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

class FontFamiliesTest : public ::testing::Test {
 protected:
  FontFamiliesTest() : ini(JoinPath(folder.path(), "quelbrix.ini")) {}
  TempFolder folder;
  IniStore ini;
  test::ScriptedFontChooser chooser;
};

TEST_F(FontFamiliesTest, EveryFamilyKeyIsInTheCatalogueWithTheTablesDefault) {
  for (const FontFamilyRow& row : FontFamilyRows()) {
    const std::string f = row.family;
    const SettingDef* face = FindSetting("Font", "Font" + f);
    ASSERT_NE(face, nullptr) << f;
    EXPECT_EQ(face->TextDefaultSource(), row.face) << f;
    // The file is empty, so the value read is the catalogue's default; families with another unit
    // are not compared.
    if (row.unit == FontHeightUnit::kPixels) {
      EXPECT_EQ(ReadIntSetting(ini, "Font", "Size" + f), row.size) << f;
    }
    // SubOPcallRST is exempt from the check for italic and weight keys.
    if (f != "SubOPcallRST") {
      EXPECT_NE(FindSetting("Font", "Italic" + f), nullptr) << f;
      EXPECT_NE(FindSetting("Font", "Weight" + f), nullptr) << f;
    }
  }
}

TEST_F(FontFamiliesTest, CommandStoresTheAbsoluteHeightAndNonNegativeFlags) {
  // Odd signs and flags are deliberate: height -64 is stored as 64, italic 5 as 1 and weight -700
  // as 700.
  chooser.answers.push_back(ChooserFont{J("ＭＳ ゴシック"), -64, 5, -700});
  ASSERT_TRUE(RunFontCommand(ini, chooser, *FontFamilyOf("Timer")));
  ASSERT_EQ(chooser.shown.size(), 1u);
  EXPECT_EQ(chooser.shown[0].initial.face, "Century");
  EXPECT_EQ(chooser.shown[0].initial.height, 48);  // unscaled
  EXPECT_EQ(ini.GetString("Font", "FontTimer", ""), J("ＭＳ ゴシック"));
  EXPECT_EQ(ini.GetInt("Font", "SizeTimer", 0), 64);
  EXPECT_EQ(ini.GetInt("Font", "ItalicTimer", -1), 1);
  EXPECT_EQ(ini.GetInt("Font", "WeightTimer", 0), 700);

  // Cancel writes nothing; a command starts from its own default where the window's differs.
  ASSERT_FALSE(RunFontCommand(ini, chooser, *FontFamilyOf("Fkey")));
  // The one queued answer is used up, so the chooser cancels, yet it still records the font it was
  // offered.
  EXPECT_EQ(chooser.shown.back().initial.height, 12);
  EXPECT_FALSE(ini.HasKey("Font", "FontFkey"));
  ASSERT_FALSE(RunFontCommand(ini, chooser, *FontFamilyOf("Telnet")));
  EXPECT_EQ(chooser.shown.back().initial.face, "Courier New");

  // A family without a size writes face, italic and weight only.
  chooser.answers.push_back(ChooserFont{"Arial", -20, 0, 400});
  ASSERT_TRUE(RunFontCommand(ini, chooser, *FontFamilyOf("ANTsw")));
  EXPECT_EQ(chooser.shown.back().unit, FontHeightUnit::kNone);
  EXPECT_EQ(ini.GetString("Font", "FontANTsw", ""), "Arial");
  EXPECT_FALSE(ini.HasKey("Font", "SizeANTsw"));
}

TEST_F(FontFamiliesTest, HeightsAreScaledOnlyForTheScaledFamilies) {
  EXPECT_EQ(FontPixelHeight(*FontFamilyOf("Disp"), 20, 1.25), 25);
  // 15 * 1.5 is 22.5, and the fraction is dropped rather than rounded up.
  EXPECT_EQ(FontPixelHeight(*FontFamilyOf("Disp"), 15, 1.5), 22);  // integer part
  // MMVARI and CWButton ignore the factor of 2.0; the latter still loses its minus sign.
  EXPECT_EQ(FontPixelHeight(*FontFamilyOf("MMVARI"), 15, 2.0), 15);
  EXPECT_EQ(FontPixelHeight(*FontFamilyOf("CWButton"), -11, 2.0), 11);
  EXPECT_EQ(FontPixelHeight(*FontFamilyOf("Disp"), 0, 1.0), 1);
  // Results are held between 1 and 4096, so a size of 0 gives 1 and this huge one gives the upper
  // limit.
  EXPECT_EQ(FontPixelHeight(*FontFamilyOf("Disp"), 2000000000, 2.0), 4096);  // damaged key
  // Both lookups must return the same table row, as the pointers are compared; an unknown command
  // gives null.
  EXPECT_EQ(FontFamilyOfCommand(32883), FontFamilyOf("List"));
  EXPECT_EQ(FontFamilyOfCommand(33507), nullptr);
}

}  // namespace
}  // namespace qbx

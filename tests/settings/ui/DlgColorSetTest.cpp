/*
 * Drives the colour settings dialog with a scripted colour chooser and checks what reaches a
 * temporary settings file. The fixture's tests seed that file through the store, then either run
 * the whole dialog through RunColorSettings, with a lambda acting as the user, or build the dialog
 * directly. The lambda's result decides the outcome: true yields the written values, false yields
 * nothing and leaves the file alone. Chooser answers are queued before the click that uses them.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "fakes/ScriptedChoosers.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "settings/ui/DlgColorSet.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

class DlgColorSetTest : public ::testing::Test {
 protected:
  DlgColorSetTest() : ini(JoinPath(folder.path(), "quelbrix.ini")) {}
  QPushButton* Button(CDlgColorSet& d, int id) { return d.findChild<QPushButton*>(QString("button%1").arg(id)); }
  QPushButton* Reset(CDlgColorSet& d, int id) { return d.findChild<QPushButton*>(QString("reset%1").arg(id)); }

  // Declared before ini, whose constructor needs this folder's path: members are initialised in
  // declaration order.
  TempFolder folder;
  IniStore ini;
  test::ScriptedColourChooser chooser;
};

TEST_F(DlgColorSetTest, ButtonStartsTheChooserAtItsValueWithItsGroupsColours) {
  ini.WriteInt("QSOWinColor", "Ruler", 0x0A0B0C);
  chooser.answers.push_back(MakeColorRef(1, 2, 3));
  const std::optional<ColourDialogValues> written = RunColorSettings(ini, chooser, nullptr, [&](CDlgColorSet& d) {
    // A button and its swatch can carry different numbers: clicking 849 recolours 848.
    Button(d, 849)->click();
    EXPECT_EQ(d.Swatch(848), MakeColorRef(1, 2, 3));
    return true;
  });
  ASSERT_TRUE(written.has_value());
  ASSERT_EQ(chooser.shown.size(), 1u);
  EXPECT_EQ(chooser.shown[0].initial, 0x0A0B0Cu);
  EXPECT_EQ(chooser.shown[0].custom[4], 0x0A0B0Cu);  // Ruler is the set's fifth colour
  EXPECT_EQ(chooser.shown[0].custom[7], 0xFFFFFFu);
  EXPECT_EQ(static_cast<ColorRef>(ini.GetInt("QSOWinColor", "Ruler", 0)), MakeColorRef(1, 2, 3));
}

TEST_F(DlgColorSetTest, ClearingSystemEnablesTheBackgroundButtonAtOnce) {
  ini.WriteInt("QSOWinColor", "Dialog", 0x445566);
  CDlgColorSet d(ReadColourDialogValues(ini), ini, chooser);
  EXPECT_FALSE(Button(d, 842)->isEnabled());
  EXPECT_FALSE(Button(d, 895)->isEnabled());
  EXPECT_FALSE(Reset(d, 896)->isEnabled());
  EXPECT_EQ(d.Swatch(841), kSystemWindowColour);
  // The stored 0x445566 stays hidden while this box is ticked; clearing it brings the colour back.
  d.findChild<QCheckBox*>("check925")->setChecked(false);
  EXPECT_TRUE(Button(d, 842)->isEnabled());
  EXPECT_EQ(d.Swatch(841), 0x445566u);
  EXPECT_EQ(d.findChild<QLabel*>("swatch841")->palette().color(QPalette::Window), QColorOfColorRef(0x445566));
  d.findChild<QCheckBox*>("check926")->setChecked(true);
  EXPECT_TRUE(Reset(d, 896)->isEnabled());
}

TEST_F(DlgColorSetTest, CancelAfterChoicesAndResetsLeavesTheFileAsItWas) {
  ini.WriteInt("PrintColor", "Nor", 8421504);
  ini.WriteInt("MainColor", "Freq", 197121);
  const std::optional<std::string> before = ReadWholeFile(ini.Path());
  ASSERT_TRUE(before.has_value());
  chooser.answers.push_back(MakeColorRef(7, 7, 7));
  const std::optional<ColourDialogValues> written = RunColorSettings(ini, chooser, nullptr, [&](CDlgColorSet& d) {
    Button(d, 833)->click();
    Reset(d, 821)->click();
    // Both changes are seen in the dialog first, so the unchanged file proves they were dropped,
    // not never made.
    EXPECT_EQ(d.Values().Of(813), 658160u);
    EXPECT_EQ(d.Values().Of(833), MakeColorRef(7, 7, 7));
    return false;
  });
  EXPECT_FALSE(written.has_value());
  EXPECT_EQ(ReadWholeFile(ini.Path()), before);
}

TEST(ColourConversion, ColorRefToRgbAndBack) {
  // 1052927 is 0x1010FF with red in the low byte: red 255, green 16, blue 16.
  const QColor c = QColorOfColorRef(1052927);
  EXPECT_EQ(c, QColor(255, 16, 16));
  EXPECT_EQ(ColorRefOfQColor(c), 1052927u);
}

}  // namespace
}  // namespace qbx

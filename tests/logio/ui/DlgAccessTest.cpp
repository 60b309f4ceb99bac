// The Access settings dialog: the stored station data shown, the multi-band buttons, the
// band rows of the log in the FindPartial colour, the contest name, and the values after OK.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "logio/ui/DlgAccess.h"
#include "platform/Cp932.h"
#include "platform/ui/QtConvert.h"

namespace qbx {
namespace {

// One value for all bands makes each change by a group button stand out against its neighbours.
// Two rigs differ: 47G shows which band is meant, and 40 for 14 MHz lies beyond the 18 list
// entries.
AccessOptions Presets() {
  AccessOptions o;
  o.station.rig.fill(3);
  o.station.antenna.fill(7);
  o.station.power.fill(150);
  o.station.rig[kBand47G] = 2;
  o.station.rig[kBand14] = 40;  // outside the list: no selection
  return o;
}

TEST(DlgAccess, ButtonsColoursAndValues) {
  AccessDialogServices services;
  services.bandsInLog = [] {
    std::array<bool, kBandCount> in{};
    in[kBand7] = true;
    return in;
  };
  services.findPartialColour = 0x96FF96;
  services.contestNameAndYear = [] { return std::optional<std::string>(J("ALL JA1コンテスト 2024")); };
  CDlgAccess dialog(Presets(), services);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Access File 設定"));
  EXPECT_EQ(dialog.RigCombo(kBand7)->currentIndex(), 3);
  EXPECT_EQ(dialog.RigCombo(kBand14)->currentIndex(), -1);
  EXPECT_EQ(dialog.Values().station.rig[kBand14], -1) << "an index outside the list is stored as -1";
  // This band has a text box in place of a list, so its stored number appears as text.
  EXPECT_EQ(dialog.RigEdit(kBand47G)->text(), "2");
  EXPECT_EQ(dialog.RigCombo(kBand7)->count(), 18);
  EXPECT_EQ(dialog.BandLabel(kBand7)->palette().color(QPalette::Window), QColorOfColorRef(0x96FF96));
  EXPECT_NE(dialog.BandLabel(kBand14)->palette().color(QPalette::Window), QColorOfColorRef(0x96FF96));
  EXPECT_EQ(dialog.MultiRigCombo()->currentIndex(), 15);

  dialog.MultiPowerEdit()->setText("100");
  dialog.OnPowerHf();
  // The loop relies on the order of the band codes from 1.9 to 28 MHz. The bands on either side,
  // 136 kHz and 50 MHz, must keep 150.
  for (BandCode b = kBand1R9; b <= kBand28; ++b) EXPECT_EQ(dialog.PowerEdit(b)->text(), "100") << int(b);
  EXPECT_EQ(dialog.PowerEdit(kBand50)->text(), "150");
  EXPECT_EQ(dialog.PowerEdit(kBand136K)->text(), "150");
  dialog.MultiPowerEdit()->setText("10");
  dialog.OnPowerVuhf();
  EXPECT_EQ(dialog.PowerEdit(kBand430)->text(), "10");
  EXPECT_EQ(dialog.PowerEdit(kBand1200)->text(), "150");
  dialog.MultiRigCombo()->setCurrentIndex(5);
  // This button reaches one band further than the HF power button: 50 MHz changes to 5 and 144 MHz
  // keeps 3.
  dialog.OnRigHfTo6m();
  EXPECT_EQ(dialog.RigCombo(kBand50)->currentIndex(), 5);
  EXPECT_EQ(dialog.RigCombo(kBand144)->currentIndex(), 3);
  // The rig button for VHF and UHF includes 1200 MHz, which the matching power button left at 150.
  dialog.OnRigVuhf();
  EXPECT_EQ(dialog.RigCombo(kBand1200)->currentIndex(), 5);
  dialog.MultiRigCombo()->setCurrentIndex(0);
  dialog.OnRigVuhf();
  EXPECT_EQ(dialog.RigCombo(kBand1200)->currentIndex(), 5) << "the prompt entry selects nothing";

  dialog.RemarksEdit()->setText("old");
  dialog.OnContestName();
  EXPECT_EQ(dialog.RemarksEdit()->text(), QString::fromUtf8("ALL JA1コンテスト 2024"));

  // Values reads the widgets as they stand now. The rig for 14 MHz, which had no selection, is 5
  // since OnRigHfTo6m, and 7 MHz has the 100 W set by OnPowerHf. The location, grid locator and
  // JCC rule were not touched by the test, so their checks pin the default options.
  const AccessOptions v = dialog.Values();
  EXPECT_EQ(v.station.power[kBand7], 100);
  EXPECT_EQ(v.station.rig[kBand14], 5);
  EXPECT_EQ(v.station.rig[kBand47G], 2);
  EXPECT_EQ(v.qth, 5);
  EXPECT_TRUE(v.gridLocator);
  EXPECT_EQ(v.jccRule, 0);
  EXPECT_EQ(Cp932ToUtf8(v.remarks), "ALL JA1コンテスト 2024");
}

}  // namespace
}  // namespace qbx

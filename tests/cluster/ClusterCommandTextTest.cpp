/*
 * Checks the texts behind the telnet buttons: the default label and command of buttons 1 to 11,
 * the spot filter built from a set of checked bands, and the stored string that links a band to a
 * button. The parts are tied together: the loaded settings must equal the default functions, and a
 * filter with every band checked must equal button 9's command. Commands are compared character by
 * character, spaces included.
 */
#include "cluster/ClusterCommandText.h"

#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {
namespace {

TEST(ClusterCommandTextTest, ButtonDefaults) {
  EXPECT_EQ(DefaultTelnetButtonLabel(1), "Call");
  EXPECT_EQ(DefaultTelnetButtonCommand(1), "MyCall");
  EXPECT_EQ(DefaultTelnetButtonLabel(3), J("切断"));
  EXPECT_EQ(DefaultTelnetButtonCommand(9),
            "set dx fil (cty=ja or cty=jd/o or cty=jd/m) and ((freq>=1801 and freq<=1820) or (freq>=3510 and "
            "freq<=3530) or (freq>=7010 and freq<=7040) or (freq>=14050 and freq<=14080) or (freq>=21050 and "
            "freq<=21080) or (freq>=28050 and freq<=28080) or (freq>=50050 and freq<=50090) or (freq>=144050 "
            "and freq<=144090) or freq>=430050) and skimwpm>0");
  EXPECT_EQ(DefaultTelnetButtonCommand(7),
            "set dx fil (cty=ja or cty=jd/o or cty=jd/m) and (freq>=3510 and freq<=3530)  and skimwpm>0");
  EXPECT_EQ(DefaultTelnetButtonLabel(11), "ALL(NoFil)");
  EXPECT_EQ(DefaultTelnetButtonCommand(11), "set dx fil");
  // 0 and 12 lie just outside the valid button numbers 1 to 11 and give empty text.
  EXPECT_EQ(DefaultTelnetButtonLabel(0), "");
  EXPECT_EQ(DefaultTelnetButtonCommand(12), "");

  // The catalogue loads the same defaults.
  const ClusterSettings loaded = DefaultViewSettings().cluster;
  // Buttons count from 1 but the loaded arrays from 0, so button k is element k - 1.
  for (int k = 1; k <= 11; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(loaded.telnetButtons.Name[static_cast<std::size_t>(k - 1)], DefaultTelnetButtonLabel(k));
    EXPECT_EQ(loaded.telnetButtons.Command[static_cast<std::size_t>(k - 1)], DefaultTelnetButtonCommand(k));
  }
}

TEST(ClusterCommandTextTest, ArClusterFilter) {
  ArFilterBands bands{};
  EXPECT_EQ(BuildArClusterFilter(bands), "");
  // Two checked bands are joined with "or" inside an extra pair of parentheses, without which the
  // "and" terms would bind to one range alone. The single band below needs no such group.
  bands[0] = bands[2] = true;
  EXPECT_EQ(BuildArClusterFilter(bands),
            "set dx fil (cty=ja or cty=jd/o or cty=jd/m) and ((freq>=1801 and freq<=1820) or (freq>=7010 and "
            "freq<=7040)) and skimwpm>0");
  bands = {};
  bands[8] = true;
  EXPECT_EQ(BuildArClusterFilter(bands), "set dx fil (cty=ja or cty=jd/o or cty=jd/m) and freq>=430050 and skimwpm>0");
  bands.fill(true);
  // Every band checked gives button 9's default.
  EXPECT_EQ(BuildArClusterFilter(bands), DefaultTelnetButtonCommand(9));
}

TEST(ClusterCommandTextTest, BandChangeButtons) {
  ClusterSettings::TelnetSetting t;
  // Each character stands for one band, and a usable digit names the button three higher: '3'
  // gives 6, '4' gives 7, '5' gives 8. '0' means no button.
  t.BANDFILBTN = "3450000000000000";
  DeriveBandFilterButtons(t);
  EXPECT_EQ(BandChangeButton(t.BandFilterButton, kBand1R9), 6);
  EXPECT_EQ(BandChangeButton(t.BandFilterButton, kBand3R5), 7);
  EXPECT_EQ(BandChangeButton(t.BandFilterButton, kBand7), 8);
  EXPECT_EQ(BandChangeButton(t.BandFilterButton, kBand14), 0);
  EXPECT_EQ(BandChangeButton(t.BandFilterButton, kBand10), 0);  // not in the table
  EXPECT_EQ(BandChangeButton(t.BandFilterButton, kBandNone), 0);

  // '9' would give button 12, past the last one, and 'x' is no digit, so both give 0. The '8' at
  // index 9 gives 11, the highest button, for 1200 MHz.
  t.BANDFILBTN = "9x00000008000000";
  DeriveBandFilterButtons(t);
  EXPECT_EQ(BandChangeButton(t.BandFilterButton, kBand1R9), 0);
  EXPECT_EQ(BandChangeButton(t.BandFilterButton, kBand3R5), 0);
  EXPECT_EQ(BandChangeButton(t.BandFilterButton, kBand1200), 11);
  EXPECT_EQ(BandCommandIndex(kBand1200), 9);

  EXPECT_EQ(BandFilterButtonsText({3, 4, 5, 0, 0, 0, 0, 0, 0, 0}), "3450000000000000");
  // Values that don't fit one digit, here -1 and 10, are written as '0'. The ten entries are
  // padded with zeros to 16 characters.
  EXPECT_EQ(BandFilterButtonsText({8, -1, 10, 0, 0, 0, 0, 0, 0, 1}), "8000000001000000");
}

}  // namespace
}  // namespace qbx

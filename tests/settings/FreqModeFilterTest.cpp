/*
 * Checks three sets of mode and band switches: the entry form's buttons, the output limit and the
 * telnet filter. Each is turned into a common flags object, edited there, then stored to both the
 * running copy and the settings file. Calling Reload before reading back makes the store take its
 * values from the file again. The flags object orders modes differently from the running copies,
 * so conversions must go by mode name and not by index.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/catalogue/SettingsLoad.h"
#include "settings/catalogue/SettingsTable.h"
#include "settings/etc/FreqModeFilter.h"
#include "SettingsTestIni.h"

namespace qbx {
namespace {

// Writes ticked modes, a bar, then ticked bands, each in index order, so one string compares a
// whole flags object; with nothing ticked it is just the bar.
std::string Ticked(const FreqModeFlags& f) {
  std::string out;
  for (int i = 0; i < kSettingsModeCount; ++i)
    if (f.mode[i]) out += std::string(FreqModeLimModeKey(i)) + " ";
  out += "|";
  for (int b = 0; b < kSettingsBandCount; ++b)
    if (f.band[b]) out += " " + std::string(SettingsBandKey(b));
  return out;
}

TEST(FreqModeFilter, FreshFileOffersTheUsualButtons) {
  TestIni ini;
  EXPECT_EQ(Ticked(ReadFreqModeButtons(ini.Store())),
            "CW SSB FM AM RTTY PSK D-STAR C4FM FT8 FT4 | 1R9M 3R5M 7M 14M 21M 28M 50M 144M 430M 1200M");
}

TEST(FreqModeFilter, ButtonsStoredInTheCopyAndTheFile) {
  TestIni ini;
  ViewSettings v;
  LoadSettings(ini.Store(), v, true);
  FreqModeFlags f = ReadFreqModeButtons(ini.Store());
  f.band[2] = 0;  // 7 MHz
  // RTTY is slot 4 here but slot 1 in the running copy, as the check on Mode[1] below shows; band
  // indexes agree on both sides.
  f.mode[4] = 0;  // RTTY (mode code 1)
  f.band[3] = 1;  // 10 MHz
  ASSERT_TRUE(StoreFreqModeButtons(v.entry, ini.Store(), f));
  EXPECT_EQ(v.entry.freqModeSet.Band[2], 0);
  EXPECT_EQ(v.entry.freqModeSet.Mode[1], 0);
  ini.Store().Reload();
  EXPECT_EQ(Ticked(ReadFreqModeButtons(ini.Store())), Ticked(f));
  EXPECT_EQ(ini.Store().GetInt("FreqModeSet", "RTTY", -1), 0);
}

TEST(FreqModeFilter, OutputLimitWithoutSaveLastsUntilTheProgramEnds) {
  TestIni ini;
  ViewSettings v;
  LoadSettings(ini.Store(), v, true);
  FreqModeFlags f = OutputLimitFlags(v.entry);
  f.band[2] = 0;
  // The last argument is the save choice: 0 changes the running copy and leaves the file without
  // the key.
  const OutputLimitResult r = ApplyOutputLimit(v.entry, ini.Store(), f, 0);
  EXPECT_FALSE(r.saved);
  EXPECT_EQ(FreqModeLimBandSwitch(v.entry, 2), 0);
  // The next start counts every band again.
  ViewSettings next;
  ini.Store().Reload();
  LoadSettings(ini.Store(), next, true);
  EXPECT_EQ(FreqModeLimBandSwitch(next.entry, 2), 1);
  EXPECT_FALSE(ini.Store().HasKey("FreqModeLim", "7M"));
}

TEST(FreqModeFilter, SavedOutputLimitHoldsAfterARestart) {
  TestIni ini;
  ViewSettings v;
  LoadSettings(ini.Store(), v, true);
  FreqModeFlags f = OutputLimitFlags(v.entry);
  f.band[2] = 0;
  f.mode[0] = 0;  // CW
  const OutputLimitResult r = ApplyOutputLimit(v.entry, ini.Store(), f, 1);
  EXPECT_TRUE(r.saved);
  // A new settings object loaded from the reloaded file plays the part of a restart, so nothing
  // can carry over from v.
  ViewSettings next;
  ini.Store().Reload();
  LoadSettings(ini.Store(), next, true);
  EXPECT_EQ(FreqModeLimBandSwitch(next.entry, 2), 0);
  EXPECT_EQ(FreqModeLimModeSwitch(next.entry, 0), 0);
  EXPECT_EQ(FreqModeLimModeSwitch(next.entry, 1), 1);
  EXPECT_EQ(Ticked(OutputLimitFlags(next.entry)), Ticked(f));
}

TEST(FreqModeFilter, TelnetFilterMatchesModesByName) {
  TestIni ini;
  ClusterSettings::FreqModeTelnet filter{};
  filter.Mode[1] = 1;  // RTTY by mode code
  filter.Band[4] = 1;
  FreqModeFlags f = TelnetFilterFlags(filter);
  // Mode code 1 must come out as RTTY; copying by index would tick SSB, the second name in the
  // list.
  EXPECT_EQ(Ticked(f), "RTTY | 14M");
  f.mode[0] = 1;  // CW
  ASSERT_TRUE(StoreTelnetFilter(filter, ini.Store(), f));
  EXPECT_EQ(filter.Mode[0], 1);
  ini.Store().Reload();
  EXPECT_EQ(ini.Store().GetInt("FreqModeTelnet", "CW", -1), 1);
  EXPECT_EQ(ini.Store().GetInt("FreqModeTelnet", "14M", -1), 1);
}

}  // namespace
}  // namespace qbx

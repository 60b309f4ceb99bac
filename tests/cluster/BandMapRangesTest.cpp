// The band-map window's range choice, the permitted-edge checks, the skimmer's CW segment and
// the defaults each reader of a [BandMap] range key carries.
#include "cluster/BandMapRanges.h"

#include <gtest/gtest.h>

#include <set>

#include "cluster/BandMapDefaults.h"
#include "settings/catalogue/BandMapRangeKeys.h"
#include "settings/catalogue/SettingsTable.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// A new ini in its own folder for each test, so a key that the test has not written reads as its
// default. folder comes first because ini opens a file inside it.
struct Settings {
  TempFolder folder;
  IniStore ini{folder.File("quelbrix.ini")};
};

// Uses window 0, which takes the entry form's band and mode; the two zeros are the window's own
// band and mode and play no part. The range starts at -1, so a load that wrote nothing would show
// up in the comparison.
BandMapRange Range(const IniStore& ini, BandCode band, ModeCode mode, bool wide = false) {
  BandMapRange r{-1, -1};
  LoadFrequencyRange(ini, WindowView(0, band, mode, 0, 0, wide), r);
  return r;
}

TEST(BandMapRanges, WindowRangeFollowsBandAndModeWithNoKeysStored) {
  Settings s;
  struct Case {
    BandCode band;
    ModeCode mode;
    double low, high;
  };
  // The range depends on band and mode together: 7 MHz gives 7.000-7.030 for CW but 7.000-7.200
  // for FM.
  const Case cases[] = {
      {kBand14, kModeFT8, 14.070, 14.120},    {kBand50, kModeFT8, 50.000, 52.000},
      {kBand28, kModeAM, 28.200, 28.600},     {kBand7, kModeFM, 7.000, 7.200},
      {kBand430, kModeDSTAR, 432.100, 434.000}, {kBand7, kModeCW, 7.000, 7.030},
      {kBand18, kModeRTTY, 18.068, 18.170},   {kBand28, kModeC4FM, 29.000, 29.700},
      {kBand144, kModeSSTV, 144.000, 146.000}, {kBand136K, kModeCW, 0.1357, 0.1378},
      {kBand1200, kModeSSB, 1294.100, 1294.500},
  };
  for (const Case& c : cases) {
    const BandMapRange r = Range(s.ini, c.band, c.mode);
    EXPECT_DOUBLE_EQ(r.low, c.low) << c.band << "/" << c.mode;
    EXPECT_DOUBLE_EQ(r.high, c.high) << c.band << "/" << c.mode;
  }
  // 10 MHz has no separate CW keys, and its range is 10.100-10.150 whatever the mode.
  for (int mode = 0; mode < kModeCount; ++mode) {
    const BandMapRange r = Range(s.ini, kBand10, static_cast<ModeCode>(mode));
    EXPECT_DOUBLE_EQ(r.low, 10.100) << mode;
    EXPECT_DOUBLE_EQ(r.high, 10.150) << mode;
  }
  // With wide set, the band no longer matters: each one gives the default whole range of 3.0 to
  // 60.0.
  for (int band = 0; band < kBandCount; ++band) {
    const BandMapRange r = Range(s.ini, static_cast<BandCode>(band), kModeCW, true);
    EXPECT_DOUBLE_EQ(r.low, 3.0);
    EXPECT_DOUBLE_EQ(r.high, 60.0);
  }
}

TEST(BandMapRanges, WindowZeroFollowsTheEntryFormTheOthersTheirOwnBand) {
  // Both calls get the same entry form values and the same window values; only the window number
  // decides which pair is used. The wide flag is passed on as given.
  const BandMapWindowView main = WindowView(0, kBand7, kModeCW, kBand14, kModeSSB, false);
  const BandMapWindowView sub = WindowView(3, kBand7, kModeCW, kBand14, kModeSSB, true);
  EXPECT_EQ(main.band, kBand7);
  EXPECT_EQ(main.mode, kModeCW);
  EXPECT_EQ(sub.band, kBand14);
  EXPECT_EQ(sub.mode, kModeSSB);
  EXPECT_TRUE(sub.wide);
}

TEST(BandMapRanges, StoredTextsAreReadAsNumbersWhateverTheyHold) {
  Settings s;
  // The number at the start of the text counts and the rest is dropped, so "7.010kHz" reads as
  // 7.010. Leading blanks are skipped, as " 30.5" shows.
  s.ini.WriteString("BandMap", "7MCWmin", "7.010kHz");
  s.ini.WriteString("BandMap", "7MCWmax", "");  // stored empty: 0, not the default
  s.ini.WriteString("BandMap", "AllLimitmin", "abc");
  s.ini.WriteString("BandMap", "AllLimitmax", " 30.5");
  BandMapRange r = Range(s.ini, kBand7, kModeCW);
  EXPECT_DOUBLE_EQ(r.low, 7.010);
  EXPECT_DOUBLE_EQ(r.high, 0.0);
  r = Range(s.ini, kBand7, kModeCW, true);
  EXPECT_DOUBLE_EQ(r.low, 0.0);
  EXPECT_DOUBLE_EQ(r.high, 30.5);
}

// A value no band map can show: not finite, not above 0, or far outside its band. A stored one
// (a hand-edited ini) reads as the key's default, for the window, its limit checks and the
// skimmer's segment alike; the whole-range display reads its own defaults.
TEST(BandMapRanges, ValuesFarOutsideTheBandAreNotShown) {
  struct Case {
    BandCode band;
    const char* text;
    bool fits;
  };
  // For 7 MHz the lower bound lies between 3.4 and 3.6 and the upper one between 14.4 and 14.5,
  // roughly half to twice the band. Without a band the accepted values run from at least 0.1 up to
  // 500000. Empty and blank texts fit too, although they hold no number.
  const Case cases[] = {
      {kBand7, "7.030", true},        {kBand7, "3.6", true},        {kBand7, "14.4", true},
      {kBand7, "3.4", false},         {kBand7, "14.5", false},      {kBand7, "100000000", false},
      {kBand7, "1000000000", false},  {kBand7, "inf", false},       {kBand7, "1e300", false},
      {kBand7, "nan", false},         {kBand7, "-7.0", false},      {kBand7, "0", false},
      {kBand7, "abc", false},         {kBand7, "", true},           {kBand7, "  ", true},
      {kBand136K, "0.1360", true},    {kBand136K, "7.0", false},    {kBand248G, "249000", true},
      {kBandNone, "0.1", true},       {kBandNone, "500000", true},  {kBandNone, "500001", false},
      {kBandNone, "infinity", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BandMapTextFits(c.band, c.text), c.fits) << c.band << " " << c.text;
  }

  for (const char* bad : {"1e300", "inf", "100000000", "-7.1"}) {
    SCOPED_TRACE(bad);
    // New settings for each bad text, so nothing stored for the previous one carries over. Only
    // the max keys are spoiled, which is why the low edge stays at its default of 7.000.
    Settings s;
    s.ini.WriteString("BandMap", "7MCWmax", bad);
    s.ini.WriteString("BandMap", "7MLimitmax", bad);
    s.ini.WriteString("BandMap", "AllLimitmax", bad);
    BandMapRange r = Range(s.ini, kBand7, kModeCW);
    EXPECT_DOUBLE_EQ(r.low, 7.000);
    EXPECT_DOUBLE_EQ(r.high, 7.030);
    r = Range(s.ini, kBand7, kModeCW, true);
    EXPECT_DOUBLE_EQ(r.high, 60.0);
    double edge = -1;
    // 7.2001 is refused only if the limit fell back to 7.200. Had the stored 1e300 or 100000000
    // been used, the frequency would have passed.
    EXPECT_EQ(CheckUpperBandLimit(s.ini, kBand7, 7.2001, edge), 0);
    EXPECT_DOUBLE_EQ(edge, 7.200);
    double low = 0, high = 0;
    GetBandMapCwRange(s.ini, kBand7, low, high);
    EXPECT_DOUBLE_EQ(high, 7.030);
  }
}

TEST(BandMapRanges, ABandOutsideTheTableLeavesTheRangeAndPassesBothChecks) {
  Settings s;
  // Values that belong to no band, so any write by the load would be noticed. With kBandNone the
  // caller's range must come back untouched.
  BandMapRange r{1.5, 2.5};
  LoadFrequencyRange(s.ini, WindowView(0, kBandNone, kModeCW, 0, 0, false), r);
  EXPECT_DOUBLE_EQ(r.low, 1.5);
  EXPECT_DOUBLE_EQ(r.high, 2.5);
  double edge = -1;
  // With no band there is no limit to check against: even 1e9 and -1e9 pass with 1, and edge keeps
  // its -1.
  EXPECT_EQ(CheckUpperBandLimit(s.ini, kBandNone, 1e9, edge), 1);
  EXPECT_EQ(CheckLowerBandLimit(s.ini, kBandNone, -1e9, edge), 1);
  EXPECT_DOUBLE_EQ(edge, -1);
  double low = -1, high = -1;
  GetBandMapCwRange(s.ini, kBandNone, low, high);
  EXPECT_DOUBLE_EQ(low, -1);
  EXPECT_DOUBLE_EQ(high, -1);
}

TEST(BandMapRanges, LimitChecksCountTheEdgeAsWithin) {
  Settings s;
  double edge = -1;
  // The result 1 means within the limit, and edge is then left alone; 0 means outside, and edge
  // receives the limit that was crossed. A caller may therefore use edge only after a 0.
  EXPECT_EQ(CheckUpperBandLimit(s.ini, kBand7, 7.200, edge), 1);
  EXPECT_DOUBLE_EQ(edge, -1);
  EXPECT_EQ(CheckUpperBandLimit(s.ini, kBand7, 7.2001, edge), 0);
  EXPECT_DOUBLE_EQ(edge, 7.200);
  edge = -1;
  EXPECT_EQ(CheckLowerBandLimit(s.ini, kBand7, 7.000, edge), 1);
  EXPECT_DOUBLE_EQ(edge, -1);
  EXPECT_EQ(CheckLowerBandLimit(s.ini, kBand7, 6.9999, edge), 0);
  EXPECT_DOUBLE_EQ(edge, 7.000);
  // The limit is read from the ini at the call, so a stored key takes effect at once: 7.150 lies
  // under the default 7.200 but above the stored 7.100.
  s.ini.WriteString("BandMap", "7MLimitmax", "7.100");
  EXPECT_EQ(CheckUpperBandLimit(s.ini, kBand7, 7.150, edge), 0);
  EXPECT_DOUBLE_EQ(edge, 7.100);
}

TEST(BandMapRanges, SkimmerStepsTheCwSegmentWithItsOwnDefaults) {
  Settings s;
  double low = 0, high = 0;
  // The skimmer's upper edge on this band is 1.913, while the window's default for the same key is
  // 1.820, so the two must not share one default table.
  GetBandMapCwRange(s.ini, kBand1R9, low, high);
  EXPECT_DOUBLE_EQ(low, 1.810);
  EXPECT_DOUBLE_EQ(high, 1.913);
  GetBandMapCwRange(s.ini, kBand10, low, high);  // no CW keys: the whole range
  EXPECT_DOUBLE_EQ(low, 10.100);
  EXPECT_DOUBLE_EQ(high, 10.150);
  GetBandMapCwRange(s.ini, kBand47G, low, high);
  EXPECT_DOUBLE_EQ(high, 47200.000);
  // A stored key replaces the skimmer's own default: the upper edge drops from 1.913 to 1.840.
  s.ini.WriteString("BandMap", "1R9MCWmax", "1.840");
  GetBandMapCwRange(s.ini, kBand1R9, low, high);
  EXPECT_DOUBLE_EQ(high, 1.840);
}

TEST(BandMapDefaults, EachReaderHasItsOwnDefaultUntilTheKeyIsStored) {
  Settings s;
  using R = BandMapReader;
  // One key and the text that each of the four readers falls back to while nothing is stored. The
  // readers differ on purpose in the table: for the upper CW edge of 7 MHz the all-bands dialog
  // has 7.040 and the others 7.030.
  struct Case {
    BandCode band;
    int column;
    const char* window;
    const char* allBands;
    const char* oneBand;
    const char* skimmer;
  };
  // Each row names a different key. All rows share one ini and leave 9.999 behind, so a repeated
  // key would read that value instead of its default.
  const Case cases[] = {
      {kBand1R9, kColCwMax, "1.820", "1.820", "1.820", "1.913"},
      {kBand1200, kColSsbMin, "1294.100", "1274.100", "1274.100", "1294.100"},
      {kBand7, kColCwMax, "7.030", "7.040", "7.030", "7.030"},
      {kBand1R9, kColLimitMin, "1.810", "1.810", "1.800", "1.810"},
      {kBand1R9, kColMin, "1.800", "1.810", "1.800", "1.800"},
      {kBand3R5, kColMax, "3.575", "3.580", "3.575", "3.575"},
      {kBand47G, kColMax, "47100.000", "47200.000", "47200.000", "47200.000"},
      {kBand14, kColCwMax, "14.070", "14.070", "14.070", "14.070"},
  };
  for (const Case& c : cases) {
    const std::string key = BandMapKey(c.band, c.column);
    EXPECT_EQ(ReadBandMapText(s.ini, R::kWindow, c.band, c.column), c.window) << key;
    EXPECT_EQ(ReadBandMapText(s.ini, R::kAllBandsDialog, c.band, c.column), c.allBands) << key;
    EXPECT_EQ(ReadBandMapText(s.ini, R::kOneBandDialog, c.band, c.column), c.oneBand) << key;
    EXPECT_EQ(ReadBandMapText(s.ini, R::kSkimmerScan, c.band, c.column), c.skimmer) << key;
    // The store has to follow the four default reads. From here on the stored text wins for every
    // reader, and it is returned as text, unchanged.
    s.ini.WriteString("BandMap", key, "9.999");
    for (R reader : {R::kWindow, R::kAllBandsDialog, R::kOneBandDialog, R::kSkimmerScan})
      EXPECT_EQ(ReadBandMapText(s.ini, reader, c.band, c.column), "9.999") << key;
  }
  EXPECT_EQ(BandMapDefault(R::kAllBandsDialog, kBand10, kColCwMin), nullptr);  // no such key
}

// The catalogue lists exactly the 180 range keys (and the whole-range pair) with the window's
// defaults, under no place of the view's settings.
TEST(BandMapDefaults, CatalogueHoldsEveryRangeKeyWithTheWindowDefault) {
  std::set<std::string> keys;
  for (int line = 0; line < kBandPlanLineCount; ++line) {
    const BandCode band = BandOfPlanLine(line);
    for (int column = 0; column < kBandMapColumnCount; ++column) {
      // Not every band has every column, and those gaps have no catalogue entry to look up.
      if (!BandMapHasKey(band, column)) continue;
      const std::string key = BandMapKey(band, column);
      // insert reports false for a key already seen, so two band and column pairs that built the
      // same name would fail here and not just lower the count below.
      EXPECT_TRUE(keys.insert(key).second) << key;
      const SettingDef* d = FindSetting("BandMap", key);
      // ASSERT stops the test here, because the next lines dereference d.
      ASSERT_NE(d, nullptr) << key;
      EXPECT_EQ(d->TextDefault(), BandMapWindowDefault(band, column)) << key;
      EXPECT_FALSE(d->InViewSettings()) << key;
    }
  }
  // Together with the duplicate check this ties the band and column loops to the declared number
  // of keys.
  EXPECT_EQ(keys.size(), static_cast<std::size_t>(kBandMapRangeKeyCount));
  ASSERT_NE(FindSetting("BandMap", "AllLimitmin"), nullptr);
  EXPECT_EQ(FindSetting("BandMap", "AllLimitmax")->TextDefault(), "60.0");
  // A key is the band, "M" and the column's name: "1R9" and "Limitmax" give "1R9MLimitmax". A
  // column that the band lacks gives an empty string.
  EXPECT_EQ(BandMapKey(kBand1R9, kColLimitMax), "1R9MLimitmax");
  EXPECT_EQ(BandMapKey(kBand10, kColMin), "10Mmin");
  EXPECT_EQ(BandMapKey(kBand10, kColCwMin), "");
}

}  // namespace
}  // namespace qbx

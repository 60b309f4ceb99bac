/*
 * Checks the way from a received cluster line, or a decoder's spot, to an entry handed to the
 * frequency list. The fixture starts with the switches on that let a spot through, and each test
 * turns one aside to see it stopped. Accepted spots are collected in added, and the band maps told
 * to redraw in refreshed. Both entry points take a force value that bypasses the band, mode and
 * call filters.
 */
#include "cluster/SpotIntake.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "fakes/TableEntityLookup.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {
namespace {

// An accepted spot in most tests: CW on 14.025 MHz. Its call has no known entity, which the
// continent filter relies on below.
const std::string kLineA = "DX de QQ1ABC: 14025.0 QQ9ZZ" + std::string(7, ' ') + "CW 25 dB 28 WPM CQ" +
                           std::string(12, ' ') + "1234Z";

std::string Spot(const std::string& khz, const std::string& call, const std::string& comment,
                 const std::string& spotter = "QQ1ABC") {
  return "DX de " + spotter + ": " + khz + " " + call + "       " + comment + "            1234Z";
}

class SpotIntakeTest : public ::testing::Test {
 protected:
  // FLIST, ONOFF and listOpen all have to be on before a line is taken, so the fixture turns them
  // on together.
  SpotIntakeTest() {
    settings.cluster.telnetSetting.FLIST = 1;
    settings.station.rigctl.ONOFF = 1;
    settings.entry.myLoc.CALL = "JA1OWN";
    SpotIntakeLinks links;
    links.settings = &settings;
    links.entities = &entities;
    links.listOpen = [this] { return listOpen; };
    links.workedBefore = [this](const std::string& call, BandCode band, ModeCode mode) {
      for (const auto& w : worked) {
        // Call, band and mode must all agree, so the same call on another band is not worked
        // before.
        if (std::get<0>(w) == call && std::get<1>(w) == band && std::get<2>(w) == mode) return true;
      }
      return false;
    };
    links.noReportContest = [this] { return noReport; };
    links.addSpot = [this](const FreqListSpot& s) { added.push_back(s); };
    links.bandMapRange = [this](int index, double& low, double& high) {
      // Returns false past the last map, leaving low and high as they were.
      if (index >= static_cast<int>(maps.size())) return false;
      low = maps[static_cast<std::size_t>(index)].first;
      high = maps[static_cast<std::size_t>(index)].second;
      return true;
    };
    links.refreshBandMap = [this](int index) { refreshed.push_back(index); };
    intake.SetLinks(std::move(links));
  }

  // 1 when the line is taken by the telnet path.
  int Takes(const std::string& line) {
    // Clearing first makes the result count this line alone. The arguments after the line are
    // force 0, rig 1 and session 0.
    added.clear();
    intake.TakeSpotLine(line, 0, 1, 0);
    return static_cast<int>(added.size());
  }

  ViewSettings settings = DefaultViewSettings();
  TableEntityLookup entities = TableEntityLookup::Standard();
  int listOpen = 1;
  int noReport = 0;
  std::vector<std::tuple<std::string, BandCode, ModeCode>> worked;
  std::vector<std::pair<double, double>> maps;
  std::vector<FreqListSpot> added;
  std::vector<int> refreshed;
  SpotIntake intake;
};

TEST_F(SpotIntakeTest, TakesASpotWithItsRigReportAndRemark) {
  ASSERT_EQ(Takes(kLineA), 1);
  const FreqListSpot& s = added[0];
  EXPECT_EQ(s.call, "QQ9ZZ");
  EXPECT_EQ(s.freqText, "14.025000");
  EXPECT_EQ(s.modeText, "CW");
  EXPECT_EQ(s.worked, 0);
  EXPECT_EQ(s.antennaText, "0");
  EXPECT_EQ(s.exchange, "599");
  EXPECT_EQ(s.rig, 1);
  EXPECT_EQ(s.session, 0);
  // The remark is the comment without the padding blanks and without the time at the end.
  EXPECT_EQ(s.remark, "CW 25 dB 28 WPM CQ");
  EXPECT_EQ(s.spotter, "QQ1ABC");

  // The same line twice is handed over twice; the list merges it.
  EXPECT_EQ(Takes(kLineA), 1);
}

TEST_F(SpotIntakeTest, NothingWithoutTheListOrRigControl) {
  listOpen = 0;
  EXPECT_EQ(Takes(kLineA), 0);
  // Each switch is put back before the next one is turned off, so every refusal has a single
  // cause.
  listOpen = 1;
  settings.station.rigctl.ONOFF = 0;
  EXPECT_EQ(Takes(kLineA), 0);
  settings.station.rigctl.ONOFF = 1;
  EXPECT_EQ(Takes(""), 0);
  settings.cluster.telnetSetting.FLIST = 0;
  EXPECT_EQ(Takes(kLineA), 0);
}

TEST_F(SpotIntakeTest, BandAndModeSwitches) {
  // Where the comment names no mode the frequency decides it: 14080 with TEST counts as RTTY, and
  // 14250 with up 5 as SSB.
  const std::pair<std::string, int> cases[] = {
      {Spot("7074.0", "QQ7XX", "FT8 -12 dB 1234 Hz"), 0},  // FT8 is off by default
      {Spot("14080.0", "QQ7XX", "TEST"), 0},              // RTTY range, RTTY off
      {Spot("10110.0", "QQ7XX", "CW 20 dB"), 0},          // 10, 18 and 24 MHz are off
      {Spot("18080.0", "QQ7XX", "CW 20 dB"), 0},
      {Spot("24900.0", "QQ7XX", "CW 20 dB"), 0},
      {Spot("21025.0", "QQ7XX", "CW 20 dB"), 1},
      {Spot("14250.0", "QQ7XX", "up 5"), 1},  // SSB
      {Spot("900000000.0", "QQ7XX", "CW 20 dB"), 0},  // no band covers it
  };
  for (const auto& [line, taken] : cases) {
    SCOPED_TRACE(line);
    EXPECT_EQ(Takes(line), taken);
  }
}

TEST_F(SpotIntakeTest, RigAntennaAndReportByBandAndFoldedMode) {
  settings.cluster.freqModeTelnet.Mode[kModePSK] = 1;
  // The rig and antenna are set under RTTY although the spot is PSK. The tables are read with the
  // folded mode, while the spot keeps PSK as its own mode text.
  settings.station.rigctl.RIGF[kBand14][kModeRTTY] = 2;
  settings.station.rigctl.ANTF[kBand14][kModeRTTY] = 3;
  ASSERT_EQ(Takes(Spot("14070.0", "QQ9ZZ", "PSK31 CQ")), 1);
  EXPECT_EQ(added[0].rig, 2);
  EXPECT_EQ(added[0].antennaText, "3");
  EXPECT_EQ(added[0].modeText, "PSK");
  EXPECT_EQ(added[0].exchange, "599");

  ASSERT_EQ(Takes(Spot("14250.0", "QQ9ZZ", "up 5")), 1);
  EXPECT_EQ(added[0].modeText, "SSB");
  // Phone gets the two-digit report, where CW and PSK get 599.
  EXPECT_EQ(added[0].exchange, "59");

  noReport = 1;
  ASSERT_EQ(Takes(kLineA), 1);
  EXPECT_EQ(added[0].exchange, "");
}

TEST_F(SpotIntakeTest, CallFilters) {
  auto& t = settings.cluster.telnetSetting;
  // The own call is made equal to the one in kLineA, so the same line can be refused and then
  // accepted.
  settings.entry.myLoc.CALL = "QQ9ZZ";
  t.CO_NOMYCALL = 1;
  EXPECT_EQ(Takes(kLineA), 0);
  t.CO_NOMYCALL = 0;

  t.NoDupeONLY = 1;
  // Worked on 7 MHz does not make the 14 MHz spot a duplicate; the entry added below does.
  worked = {{"QQ9ZZ", kBand7, kModeCW}};
  EXPECT_EQ(Takes(kLineA), 1);
  worked.emplace_back("QQ9ZZ", kBand14, kModeCW);
  EXPECT_EQ(Takes(kLineA), 0);
  t.NoDupeONLY = 0;

  t.CO_JAONLY = 1;
  // One area is turned off within the Japan-only filter: JA3 is refused and JA1 still passes,
  // while a call from outside Japan is refused whatever its area.
  t.CO_JAAREA3 = 0;
  EXPECT_EQ(Takes(Spot("14025.0", "JA3ZZZ", "CW 20 dB")), 0);
  EXPECT_EQ(Takes(Spot("14025.0", "JA1ZZZ", "CW 20 dB")), 1);
  EXPECT_EQ(Takes(Spot("14025.0", "7K4ZZZ", "CW 20 dB")), 1);  // 7K-7N are area 1
  EXPECT_EQ(Takes(Spot("14025.0", "DL1ZZZ", "CW 20 dB")), 0);
  t.CO_JAONLY = 0;

  t.CO_NOJA = 0;
  // With one continent off, a call has to resolve to an entity to be let through, so QQ9ZZ is now
  // refused although it passed above.
  t.CO_EU = 0;
  EXPECT_EQ(Takes(Spot("14025.0", "DL1ZZZ", "CW 20 dB")), 0);
  EXPECT_EQ(Takes(Spot("14025.0", "QQ9ZZ", "CW 20 dB")), 0);  // unresolvable
  EXPECT_EQ(Takes(Spot("14025.0", "K1ZZZ", "CW 20 dB")), 1);
  EXPECT_EQ(Takes(Spot("14025.0", "JA1ZZZ", "CW 20 dB")), 1);
  t.CO_NOJA = 1;
  EXPECT_EQ(Takes(Spot("14025.0", "JA1ZZZ", "CW 20 dB")), 0);
  // HL is in Asia like JA, which shows that CO_NOJA refuses Japan and not the continent.
  EXPECT_EQ(Takes(Spot("14025.0", "HL1ZZZ", "CW 20 dB")), 1);
  t.CO_EU = 1;
  EXPECT_EQ(Takes(Spot("14025.0", "JA1ZZZ", "CW 20 dB")), 0);  // all continents on, NOJA
  EXPECT_EQ(Takes(Spot("14025.0", "DL1ZZZ", "CW 20 dB")), 1);

  // The spotted call is the same in these rows, so the spotter's call makes the difference: at
  // FLIST 2 a JA spotter passes and a DL spotter does not.
  settings.cluster.telnetSetting.FLIST = 2;
  EXPECT_EQ(Takes(Spot("14025.0", "DL1ZZZ", "CW 20 dB", "JA1XYZ")), 1);
  EXPECT_EQ(Takes(Spot("14025.0", "DL1ZZZ", "CW 20 dB", "DL1XYZ")), 0);
  settings.cluster.telnetSetting.FLIST = 4;
  EXPECT_EQ(Takes(Spot("14025.0", "DL1ZZZ", "CW 20 dB", "VK2XYZ")), 1);
}

TEST_F(SpotIntakeTest, ForcedAddSkipsSwitchesAndFilters) {
  settings.entry.myLoc.CALL = "QQ9ZZ";
  settings.cluster.telnetSetting.CO_NOMYCALL = 1;
  // Two things would stop this line unforced: 10 MHz is off and the call is the own one. Rig 2
  // comes from the argument.
  intake.TakeSpotLine("DX de QQ1ABC: 10110.0 QQ9ZZ       CW 20 dB 22 WPM CQ            1234Z", 1, 2, 0);
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0].rig, 2);
  EXPECT_EQ(added[0].freqText, "10.110000");

  added.clear();
  // Forcing skips the filters but not the parsing, so text that is no spot adds nothing.
  intake.TakeSpotLine("hello world, this line is no spot at all", 1, 1, 0);
  // Force values other than 0 and 1 are refused, even for a line that would pass.
  intake.TakeSpotLine(kLineA, 2, 1, 0);
  intake.TakeSpotLine(kLineA, -1, 1, 0);
  EXPECT_TRUE(added.empty());

  // A forced line off every band still enters, with the rig given and no antenna.
  intake.TakeSpotLine(Spot("900000000.0", "QQ7XX", "CW"), 1, 2, 0);
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0].rig, 2);
  EXPECT_EQ(added[0].antennaText, "0");
}

TEST_F(SpotIntakeTest, RefreshesBandMapsThatHoldTheSpotStrictly) {
  // The spot is at 14.025. Map 1 begins exactly there and is left out because the edges do not
  // count; map 2 covers another band.
  maps = {{14.000, 14.350}, {14.025, 14.100}, {7.000, 7.200}, {13.9, 14.2}};
  ASSERT_EQ(Takes(kLineA), 1);
  EXPECT_EQ(refreshed, (std::vector<int>{0, 3}));
}

// The rig and antenna tables are looked up with this folded mode. D-STAR, SSTV and CW keep their
// own rows.
TEST(SpotIntakeFoldTest, FoldsDigitalModesToRtty) {
  EXPECT_EQ(FoldSpotModeForTables(kModePSK), kModeRTTY);
  EXPECT_EQ(FoldSpotModeForTables(kModeFSK), kModeRTTY);
  EXPECT_EQ(FoldSpotModeForTables(kModeFT8), kModeRTTY);
  EXPECT_EQ(FoldSpotModeForTables(kModeFT2), kModeRTTY);
  EXPECT_EQ(FoldSpotModeForTables(kModeDSTAR), kModeDSTAR);
  EXPECT_EQ(FoldSpotModeForTables(kModeSSTV), kModeSSTV);
  EXPECT_EQ(FoldSpotModeForTables(kModeCW), kModeCW);
}

// The decoders' spots: the RTTY switches, the call filters and the RTTY rig and antenna of the
// band; frequencies of 0.1 MHz or less, a closed list or rig control off add nothing.
TEST_F(SpotIntakeTest, DecodedRttySpot) {
  // RTTY is off by default, so it has to be switched on before an unforced decoder spot is taken.
  settings.cluster.freqModeTelnet.Mode[kModeRTTY] = 1;
  settings.station.rigctl.RIGF[kBand14][kModeRTTY] = 2;
  settings.station.rigctl.ANTF[kBand14][kModeRTTY] = 3;
  maps = {{14.0, 14.35}, {21.0, 21.45}};
  // The mode text is PSK, yet the rig and antenna come from the RTTY rows set above.
  intake.AddDecodedRttySpot("QQ9ZZ", "PSK", 14.080710, 0);
  ASSERT_EQ(added.size(), 1u);
  const FreqListSpot& s = added[0];
  EXPECT_EQ(s.call, "QQ9ZZ");
  EXPECT_EQ(s.freqText, "14.080710");
  EXPECT_EQ(s.modeText, "PSK");
  EXPECT_EQ(s.rig, 2);
  EXPECT_EQ(s.antennaText, "3");
  EXPECT_EQ(s.exchange, "599");
  // A decoder's spot belongs to no telnet session, hence -1.
  EXPECT_EQ(s.session, -1);
  EXPECT_TRUE(s.remark.empty() && s.spotter.empty());
  EXPECT_EQ(refreshed, std::vector<int>{0});

  struct Case { const char* what; double mhz; int force; std::string call; int want; };
  // Forcing overrides the own-call filter and the band switch, but not the lower limit on the
  // frequency. NaN compares false with every number, so a plain mhz <= 0.1 would let it through;
  // the last row requires it to be refused.
  const Case cases[] = {
      {"0.1 MHz", 0.1, 0, "QQ9ZZ", 0},          {"carrier only", 0.0015, 1, "QQ9ZZ", 0},
      {"own call", 14.08, 0, "JA1OWN", 0},      {"own call forced", 14.08, 1, "JA1OWN", 1},
      {"band off", 10.14, 0, "QQ9ZZ", 0},       {"band off forced", 10.14, 1, "QQ9ZZ", 1},
      {"force 2", 14.08, 2, "QQ9ZZ", 0},        {"not a number", std::nan(""), 1, "QQ9ZZ", 0},
  };
  // Without this switch the own-call row would be accepted unforced.
  settings.cluster.telnetSetting.CO_NOMYCALL = 1;
  for (const Case& c : cases) {
    added.clear();
    intake.AddDecodedRttySpot(c.call, "RTTY", c.mhz, c.force);
    EXPECT_EQ(static_cast<int>(added.size()), c.want) << c.what;
  }
  settings.cluster.freqModeTelnet.Mode[kModeRTTY] = 0;
  added.clear();
  intake.AddDecodedRttySpot("QQ9ZZ", "RTTY", 14.08, 0);
  EXPECT_TRUE(added.empty()) << "RTTY switched off";
  settings.cluster.freqModeTelnet.Mode[kModeRTTY] = 1;
  noReport = 1;
  intake.AddDecodedRttySpot("QQ9ZZ", "RTTY", 14.08, 0);
  ASSERT_EQ(added.size(), 1u);
  EXPECT_TRUE(added[0].exchange.empty());
  added.clear();
  // The list is closed for one call and rig control is off for the next. added is not cleared in
  // between, so the single check at the end covers both.
  listOpen = 0;
  intake.AddDecodedRttySpot("QQ9ZZ", "RTTY", 14.08, 0);
  listOpen = 1;
  settings.station.rigctl.ONOFF = 0;
  intake.AddDecodedRttySpot("QQ9ZZ", "RTTY", 14.08, 0);
  EXPECT_TRUE(added.empty());
}

}  // namespace
}  // namespace qbx

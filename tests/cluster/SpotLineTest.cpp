/*
 * Feeds DX cluster lines to the spot parser and checks the call, frequency, comment and spotter it
 * takes out, then checks the functions that read a mode or a speed from the text. Parsing depends
 * on the session's frequency offset and the FLIST rule, and it writes to the line it is given, so
 * the tests hand over their own settings and strings. Many cases turn on byte positions, so the
 * blanks in the literals count.
 */
#include "cluster/SpotLine.h"

#include <gtest/gtest.h>

#include "app/BandCode.h"
#include "fakes/TableEntityLookup.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {
namespace {

// The comment starts at byte 34: 27 bytes up to the end of the call plus 7 blanks. A case below
// cuts the line with substr(0, 34) to put another comment there, so changing the blanks here
// shifts that case too.
const std::string kLineA = "DX de QQ1ABC: 14025.0 QQ9ZZ" + std::string(7, ' ') + "CW 25 dB 28 WPM CQ" +
                           std::string(12, ' ') + "1234Z";
const std::string kLineB = "DX de QQ1AB:     14025.0  QQ9ZZ        CW 25 dB 28 WPM CQ             1234Z";
const std::string kLineS = "DX de QQ1AB-#:    14025.0  QQ9ZZ        CW    19 dB  18 WPM  CQ      1234Z";

// The tests without an entity lookup run with FLIST 1, under which a spot is accepted whoever sent
// it.
ClusterSettings Cluster(int flist = 1) {
  ClusterSettings c = DefaultViewSettings().cluster;
  c.telnetSetting.FLIST = flist;
  return c;
}

// The fields are checked after a failed parse too: a bad frequency word gives 0 with call and mhz
// empty, yet comment and spotter are filled. mhz is the kHz word divided by 1000 with six
// decimals, so 7003.5 becomes 7.003500; twenty nines round to 1e17 as a double.
struct ParseCase {
  const char* name;
  std::string line;
  int result;
  std::string call, mhz, comment, spotter;
};

TEST(SpotLineTest, ParsesLinesAsTheNodesSendThem) {
  const ParseCase cases[] = {
      {"A", kLineA, 1, "QQ9ZZ", "14.025000", "CW 25 dB 28 WPM CQ", "QQ1ABC"},
      {"B", kLineB, 1, "QQ9ZZ", "14.025000", "CW 25 dB 28 WPM CQ", "QQ1AB"},
      // A skimmer pads its columns: three blanks before more than the time are one blank.
      {"skimmer's padded columns", kLineS, 1, "QQ9ZZ", "14.025000", "CW 19 dB  18 WPM  CQ", "QQ1AB-#"},
      {"skimmer's padded columns, CR LF",
       "DX de K1TTT-#:    7003.5  UA9XX          CW    22 dB  28 WPM  CQ      0123Z\r\n", 1, "UA9XX", "7.003500",
       "CW 22 dB  28 WPM  CQ", "K1TTT-#"},
      {"three blanks before the time and a locator end the comment",
       "DX de QQ1ABC: 14025.0 QQ9ZZ  cq up 2    1234Z JN58", 1, "QQ9ZZ", "14.025000", "cq up 2", "QQ1ABC"},
      {"no comment, time far right", "DX de QQ1ABC: 14025.0 QQ9ZZ" + std::string(20, ' ') + "1234Z", 1, "QQ9ZZ",
       "14.025000", "", "QQ1ABC"},
      {"comment to the line end loses its last byte", "DX de QQ1ABC: 14025.0 QQ9ZZ CQ TEST", 1, "QQ9ZZ",
       "14.025000", "CQ TES", "QQ1ABC"},
      {"CR ends the comment", "DX de QQ1ABC: 14025.0 QQ9ZZ CQ TEST\r\n", 1, "QQ9ZZ", "14.025000", "CQ TES",
       "QQ1ABC"},
      {"letter in the frequency", "DX de QQ1ABC: 14025.0k QQ9ZZ CW 1234Z", 0, "", "", "CW 1234", "QQ1ABC"},
      {"one-byte frequency", "DX de QQ1ABC: 1 QQ9ZZ CW", 0, "", "", "C", "QQ1ABC"},
      {"empty", "", 0, "", "", "", ""},
      {"too long", std::string(4096, 'A'), 0, "", "", "", ""},
      {"colon after byte 32 stays", kLineA.substr(0, 34) + "CW QQ5XX: 599" + std::string(12, ' ') + "1234Z", 1,
       "QQ9ZZ", "14.025000", "CW QQ5XX: 599", "QQ1ABC"},
      {"huge frequency word", "DX de QQ1ABC: 99999999999999999999 QQ9ZZ CW 1234Z", 1, "QQ9ZZ",
       "100000000000000000.000000", "CW 1234", "QQ1ABC"},
      {"long call and spotter are cut",
       "DX de " + std::string(40, 'S') + ": 7010.0 " + std::string(30, 'C') + " CW   1234Z", 1, std::string(19, 'C'),
       "7.010000", "CW", std::string(31, 'S')},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The parser blanks the colon after the spotter in the string it gets, so it works on a copy
    // of the const row.
    std::string line = c.line;
    SpotParse out;
    ClusterSettings settings = Cluster();
    EXPECT_EQ(ParseSpotLine(line, settings, 0, nullptr, out), c.result);
    EXPECT_EQ(out.call, c.call);
    EXPECT_EQ(out.mhz, c.mhz);
    EXPECT_EQ(out.comment, c.comment);
    EXPECT_EQ(out.spotter, c.spotter);
  }
}

TEST(SpotLineTest, SessionOffsetAndSpotterFilter) {
  ClusterSettings settings = Cluster();
  // The offset is in MHz and is picked by session number: 14025.0 kHz is 14.025 MHz, and 0.0015
  // more gives 14.026500.
  settings.telnetSetting.Freqoff[3] = 0.0015;
  std::string line = kLineA;
  SpotParse out;
  EXPECT_EQ(ParseSpotLine(line, settings, 3, nullptr, out), 1);
  EXPECT_EQ(out.mhz, "14.026500");
  EXPECT_EQ(line.substr(0, 14), "DX de QQ1ABC  ");  // the colon is blanked in the caller's line

  line = kLineA;
  EXPECT_EQ(ParseSpotLine(line, settings, 12, nullptr, out), 1);  // no such session: no offset
  EXPECT_EQ(out.mhz, "14.025000");

  TableEntityLookup entities = TableEntityLookup::Standard();
  struct FilterCase {
    int flist;
    const char* spotter;
    int result;
  };
  const FilterCase filters[] = {
      {0, "JA1XYZ", 0}, {2, "JA1XYZ", 1}, {2, "HL1XYZ", 0}, {3, "HL1XYZ", 1}, {3, "VK2XYZ", 0},
      {4, "VK2XYZ", 1}, {4, "DL1XYZ", 0}, {2, "QQ1XYZ", 1},  // unresolvable spotter: class 0
      {5, "JA1XYZ", 0},
  };
  // out is reused from row to row. The first row expects an empty call although the parse before
  // it left QQ9ZZ there, so the parser has to clear old results.
  for (const FilterCase& f : filters) {
    SCOPED_TRACE(std::to_string(f.flist) + " " + f.spotter);
    std::string spot = std::string("DX de ") + f.spotter + ": 14025.0 QQ9ZZ CW 599   1234Z";
    settings.telnetSetting.FLIST = f.flist;
    EXPECT_EQ(ParseSpotLine(spot, settings, 0, &entities, out), f.result);
    // FLIST 0 stops before the call and frequency are read; the other rules write them.
    EXPECT_EQ(out.call, f.flist == 0 ? "" : "QQ9ZZ");
  }
}

TEST(SpotLineTest, ModeFromKeywordsThenBandPlan) {
  const ClusterSettings settings = Cluster();
  // The text always says 14025.0; the band plan goes by the separate mhz argument, so the same
  // TEST line is CW at 14.069 and SSB at 14.101.
  auto withComment = [](const std::string& comment) {
    return "DX de QQ1ABC: 14025.0 QQ9ZZ       " + comment + "            1234Z";
  };
  struct ModeCase {
    std::string text;
    const char* mhz;
    const char* mode;
  };
  const ModeCase cases[] = {
      {withComment("TEST"), "14.070000", "RTTY"},   {withComment("TEST"), "14.069000", "CW"},
      {withComment("TEST"), "14.101000", "SSB"},    {withComment("TEST"), "29.500000", "FM"},
      {withComment("TEST"), "50.095000", "RTTY"},   {withComment("TEST"), "51.500000", "FM"},
      {withComment("TEST"), "18.105000", "RTTY"},   {withComment("FT8 -12 dB"), "7.074000", "FT8"},
      {withComment("qpsk31"), "14.070000", "PSK"},  {withComment("QPSK31"), "14.070000", "PSK"},
      {withComment("QPsk31"), "14.070000", "QPSK"}, {withComment("d-star"), "14.250000", "D-STAR"},
      {withComment("Cw up"), "14.250000", "SSB"},   {withComment("ft8 tnx"), "14.250000", "FT8"},
      {withComment("18 wpm"), "14.250000", "CW"},   {"DX de QQ1ABC: 14250.0 QQ9ZZ FST4", "14.250000", "FST4"},
      {"DX de QQ1ABC: 14250.0 QQ9ZZ FT8", "14.250000", "SSB"},
      {withComment("TEST"), "900000.0", "SSB"},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.text + " @ " + c.mhz);
    EXPECT_EQ(SpotModeFromComment(settings, c.text, c.mhz), c.mode);
  }

  ClusterSettings moved = settings;
  // The RTTY range comes from the settings passed in. With its start at 14.080, 14.075 falls
  // outside it and comes out as SSB.
  moved.RTTYModeTelnet[kBand14].start = 14.080;
  EXPECT_EQ(SpotModeFromComment(moved, withComment("TEST"), "14.075000"), "SSB");
  EXPECT_EQ(SpotModeFromComment(moved, withComment("TEST"), "14.085000"), "RTTY");
}

TEST(SpotLineTest, SpeedFromComment) {
  struct WpmCase {
    std::string text;
    int wpm;
  };
  // The position of WPM matters as well as the digits: at offset 3 ("28 WPM", "x28WPM") the result
  // is -1, at offset 4 ("x28 WPM") it is 28. After 95 blanks WPM starts at offset 98, so the first
  // 99 bytes hold only its W.
  const WpmCase cases[] = {
      {"CW 25 dB 28 WPM CQ", 28}, {"CW 28WPM CQ", 28}, {"28 WPM CQ", -1}, {"CW 8 WPM CQ", -1},
      {"CW 28 wpm CQ", -1},       {"", -1},            {"x28WPM", -1},     {"x28 WPM", 28},
      {std::string(95, ' ') + "28 WPM", -1},  // beyond the first 99 bytes
      {"CW 22 dB 28   WPM CQ", 28},
  };
  for (const WpmCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(WpmFromSpotComment(c.text), c.wpm);
  }
}

}  // namespace
}  // namespace qbx

/*
 * Pins the conversions between frequencies, band and mode texts, emission designators and the
 * integer codes the log works with. The tests run tables of literal inputs through free functions
 * and share no state, so their order does not matter. The band loop feeds generated texts back
 * into the parsers, so a text table and its parser have to change together.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/BandCode.h"
#include "app/ModeCode.h"

namespace qbx {
namespace {

TEST(BandCode, FrequencyToBand) {
  struct Case { double mhz; BandCode band; };
  // Limits belong to the upper band: 142.9 gives 9 and 143.0 gives 10. Frequencies between the
  // bands still get a code (499.9 is 11), while -1 and 300000 lie outside the scale.
  const Case cases[] = {
      {1.8125, 0},  {1.9999, 0},  {2.0, 1},     {142.9, 9},   {143.0, 10},  {0.1375, 22},
      {499.9, 11},  {1189.9, 11}, {1190.0, 12}, {76899, 18},  {299999, 21}, {7.05, 2},
      {14.2, 4},    {433.0, 11},  {2400, 13},   {10250, 15},  {-1.0, kBandNone},
      {300000, kBandNone},
  };
  for (const auto& c : cases) EXPECT_EQ(FrequencyToBand(c.mhz), c.band) << c.mhz;
}

TEST(BandCode, TextsAndParsers) {
  EXPECT_EQ(AdifBandToCode("160M"), 0);
  EXPECT_EQ(AdifBandToCode("4mm"), 18);
  // The text parsers fall back to 9, not kBandNone. Since 9 is also a real band, the result alone
  // does not tell a failed parse.
  EXPECT_EQ(AdifBandToCode(""), 9);
  EXPECT_EQ(AdifBandToCode("2190m"), 22);
  EXPECT_EQ(AdifBandToCode("70CM"), 11);
  EXPECT_EQ(BandTextToCode("1.8MHz"), 0);
  EXPECT_EQ(BandTextToCode("1.9MHz"), 0);
  EXPECT_EQ(BandTextToCode("136kHz"), 22);
  EXPECT_EQ(BandTextToCode("junk"), 9);
  for (int b = 0; b < kBandCount; ++b) {
    EXPECT_EQ(BandTextToCode(BandText(b, false)), b);
    if (b != 19) {
      EXPECT_EQ(AdifBandToCode(AdifBandText(b)), b);
    }
  }
  EXPECT_STREQ(BandIniKey(0), "1R9M");
  EXPECT_STREQ(CabrilloBandText(12), "1.2G");
  EXPECT_STREQ(BandMhzText(22), "0.136");
  EXPECT_STREQ(AdifBandText(40), "?Band");
  EXPECT_STREQ(CabrilloBandText(40), "?");
}

TEST(ModeCode, ParseModeText) {
  struct Case { const char* text; ModeCode mode; double rate; };
  const Case cases[] = {
      {"RTTY", 1, 0},   {"PSK63", 7, 63}, {"QPSK125", 10, 125}, {"JT65A", 14, 0},
      {"BPSK31", 7, 31}, {"PSK31.5", 7, 0}, {"XYZ", 0, 0},       {"SSB", 2, 0},
      {"DV", 12, 0},    {"FST4W", 24, 0}, {"", 0, 0},
  };
  for (const auto& c : cases) {
    // Starting at -1 shows that the parser writes the rate even where the expected value is 0.
    double rate = -1;
    EXPECT_EQ(ParseModeText(c.text, &rate), c.mode) << c.text;
    EXPECT_EQ(rate, c.rate) << c.text;
  }
  // A name part longer than 255 letters is no mode.
  ModeCode m = 9;
  // Both outputs start at 9, so the checks below prove that a refused text resets them.
  double r = 9;
  EXPECT_FALSE(ParseModeWithRate(std::string(256, 'A'), m, r));
  EXPECT_EQ(m, 0);
  EXPECT_EQ(r, 0);
}

TEST(ModeCode, ParseModeOrEmission) {
  struct Case { const char* text; ModeCode mode; };
  const Case cases[] = {{"J3E", 2}, {"F1B", 1}, {"A1A", 0}, {"F3E", 3}, {"G1B", 7},
                        {"qpsk-U", 10}, {"FT8", 17}, {"MSK144", 20}, {"PSK125", 7}, {"zz", 0}};
  for (const auto& c : cases) EXPECT_EQ(ParseModeOrEmission(c.text), c.mode) << c.text;
}

TEST(ModeCode, NamesWithRate) {
  EXPECT_EQ(ModeTextWithRate(kModeRTTY, 45.45, false), "RTTY");
  // With the last argument false a rate of 75 is appended; with true it is dropped.
  EXPECT_EQ(ModeTextWithRate(kModeRTTY, 75, false), "RTTY75");
  EXPECT_EQ(ModeTextWithRate(kModeRTTY, 75, true), "RTTY");
  EXPECT_EQ(ModeTextWithRate(kModePSK, 0, false), "PSK31");
  EXPECT_EQ(ModeTextWithRate(kModeMFSK, 15.6, false), "MFSK16");
  EXPECT_EQ(ModeTextWithRate(kModeDSTAR, 0, true), "DSTAR");
  EXPECT_EQ(ModeTextWithRate(40, 0, false), "?Mode");
  // An unknown name gives 0xFFFF here, whereas ParseModeText answers 0, the code that A1A also
  // has.
  EXPECT_EQ(ModeNameToCode("SSTV"), 0xFFFF);
  EXPECT_EQ(ModeNameToCode("CW-R"), 0);
  EXPECT_EQ(ModeNameToCode("FST4W"), 24);
  EXPECT_STREQ(ModeCodeToName(30), "");
  EXPECT_STREQ(ModeText(30), "?Mode");

  struct Adif { ModeCode mode; double rate; const char* m; const char* sub; };
  const Adif adif[] = {{kModePSK, 63, "PSK", "PSK63"}, {kModeQPSK, 31, "PSK", "QPSK31"},
                       {kModeGMSK, 0, "GMSK", ""},      {kModeFSK, 0, "FSK441", ""},
                       {kModeFT4, 0, "MFSK", "FT4"},    {kModeDSTAR, 0, "DSTAR", ""},
                       {kModeCW, 0, "CW", ""}};
  for (const auto& a : adif) {
    // The "x" proves that AdifModeText clears the submode for modes that have none.
    std::string m, sub = "x";
    AdifModeText(a.mode, a.rate, m, sub);
    EXPECT_EQ(m, a.m);
    EXPECT_EQ(sub, a.sub);
  }
}

TEST(ModeCode, Families) {
  for (int m = 0; m < kModeCount; ++m) {
    const bool phone = m == 2 || m == 3 || m == 4 || m == 12 || m == 13;
    EXPECT_EQ(IsPhoneMode(m), phone) << m;
    EXPECT_EQ(IsWsjtMode(m), m >= 14) << m;
  }
}

}  // namespace
}  // namespace qbx

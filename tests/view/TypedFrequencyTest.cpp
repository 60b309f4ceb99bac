// What Enter makes of a frequency typed into the Call box: the one rule the key router and the
// entry view's check share.
#include <gtest/gtest.h>

#include "view/TypedFrequency.h"

namespace qbx {
namespace {

TEST(TypedFrequency, TypedTextsAndWhatTheyTune) {
  struct Case {
    const char* text;
    int freqInputEnable;
    bool isFrequency;
    const char* freq;
    const char* mode;
    BandCode band;
  };
  const Case cases[] = {
      {"7.025", 1, true, "7.025", "", kBand7},
      {"14.050/CW", 1, true, "14.050", "CW", kBand14},  // MHz
      {"21.000/", 1, true, "21.000/", "", kBand21},     // a trailing "/" keeps the whole text
      {"1296", 1, true, "1296", "", kBand1200},
      {"14.050/D-STAR", 1, true, "14.050", "D-STAR", kBand14},
      {"0", 1, true, "0", "", kBandNone},               // "0" tunes nothing, not even the band
      {"0/CW", 1, true, "0", "CW", kBandNone},
      {"99999999999", 1, true, "99999999999", "", kBandNone},  // no band covers it
      {"7.025", 0, false, "", "", kBandNone},           // frequency input off
      {"7.025", 2, false, "", "", kBandNone},
      {".7025", 1, false, "", "", kBandNone},           // a leading or trailing dot is no frequency
      {"7025.", 1, false, "", "", kBandNone},
      {"14050/cw", 1, false, "", "", kBandNone},        // mode names are exact case
      {"JA1ABC", 1, false, "", "", kBandNone},
      {"", 1, false, "", "", kBandNone},
      {"/", 1, false, "", "", kBandNone},
  };
  for (const Case& c : cases) {
    const auto typed = ReadTypedFrequency(c.text, c.freqInputEnable);
    ASSERT_EQ(typed.has_value(), c.isFrequency) << c.text << " input " << c.freqInputEnable;
    if (!typed) continue;
    EXPECT_EQ(typed->freq, c.freq) << c.text;
    EXPECT_EQ(typed->modeText, c.mode) << c.text;
    EXPECT_EQ(typed->band, c.band) << c.text;
  }
}

}  // namespace
}  // namespace qbx

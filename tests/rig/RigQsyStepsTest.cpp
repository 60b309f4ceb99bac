// The rig chosen for a band and mode, the step groups and the moved frequency texts.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "rig/RigQsySteps.h"

namespace qbx {
namespace {

// The keys hold a two-digit band and a two-digit mode, so 14 MHz SSB is looked up as RIGF04M02.
// Without that key the band's M00 key decides, and without either the rig is 1. The antenna has
// its own ANTF key and is 0 when nothing is stored. A stored "0" is an answer and must not fall
// through to the default of 1.
TEST(RigQsySteps, RigForBandModeFallsBackToModeZeroOfTheBand) {
  struct Case {
    std::map<std::string, std::string> keys;
    int rig, antenna;
  };
  const Case cases[] = {
      {{}, 1, 0},
      {{{"RIGF04M00", "2"}}, 2, 0},
      {{{"RIGF04M00", "2"}, {"RIGF04M02", "3"}, {"ANTF04M02", "2"}}, 3, 2},
      {{{"RIGF04M00", "5"}}, 5, 0},
      {{{"RIGF04M02", "0"}, {"RIGF04M00", "0"}}, 0, 0},  // set to none
      {{{"RIGF03M02", "4"}}, 1, 0},                      // another band's key
  };
  for (const Case& c : cases) {
    // Reports a missing key by returning false and leaves value alone, which keeps "not stored"
    // apart from a stored "0".
    auto read = [&](const std::string& key, std::string& value) {
      auto it = c.keys.find(key);
      if (it == c.keys.end()) return false;
      value = it->second;
      return true;
    };
    EXPECT_EQ(RigForBandMode(kBand14, kModeSSB, read), c.rig);
    EXPECT_EQ(AntennaForBandMode(kBand14, kModeSSB, read), c.antenna);
  }
  // With no reader at all the default rig still applies.
  EXPECT_EQ(RigForBandMode(kBand14, kModeSSB, nullptr), 1);
}

TEST(RigQsySteps, StepGroupsAndFrequencyTexts) {
  EXPECT_EQ(RigStepGroup(kModeFT8), "PSK");
  EXPECT_EQ(RigStepGroup(kModeMFSK), "PSK");
  EXPECT_EQ(RigStepGroup(kModeC4FM), "FM");
  EXPECT_EQ(RigStepGroup(kModeDSTAR), "FM");
  EXPECT_EQ(RigStepGroup(kModeCW), "CW");
  EXPECT_EQ(RigStepGroup(kModeSSTV), "SSTV");
  // The step is in kHz while the frequency is in MHz, and the last argument gives the direction: 1
  // goes up, so 14.025 becomes 14.026000, and 0 goes down, so half a kHz gives 14.024500.
  EXPECT_EQ(SteppedFrequencyText(14.025, 1, 1), "14.026000");
  EXPECT_EQ(SteppedFrequencyText(14.025, 0.5, 0), "14.024500");
  // Here the offset is in Hz and carries its own sign: 7.0 MHz less 1500 Hz is 6.998500.
  EXPECT_EQ(OffsetFrequencyText(14.025, 500), "14.025500");
  EXPECT_EQ(OffsetFrequencyText(7.0, -1500), "6.998500");
}

}  // namespace
}  // namespace qbx

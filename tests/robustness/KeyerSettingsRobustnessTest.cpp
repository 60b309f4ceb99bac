// Hostile [CW] timing values: each key at the ends of int loads into its dialog's range, and a
// CQ through the keyer and the WinKeyer settings frame then run with sane times.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "keying/CwKeyerSettings.h"
#include "keying/CwSpeed.h"
#include "keying/KeyerRig.h"
#include "keying/WinKeyerConfig.h"
#include "keying/WinKeyerProtocol.h"
#include "settings/SettingsTestIni.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {
namespace {

// Both ends of the range belong to it, and def is what a value outside it turns into. The member
// pointer lets one loop check every key against its own field.
struct KeyRange {
  const char* key;
  int lo, hi, def;
  int StationSettings::Cw::*member;
};
const KeyRange kKeys[] = {
    {"Pitch", 0, 99, 5, &StationSettings::Cw::Pitch},
    {"TXDELAY", 0, 200, 5, &StationSettings::Cw::TXDELAY},
    {"PTTDELAY", 0, 200, 20, &StationSettings::Cw::PTTDELAY},
    {"Speed", 11, 100, 50, &StationSettings::Cw::Speed},
    {"SpeedChange", 50, 100, 70, &StationSettings::Cw::SpeedChange},
    {"SPC", 3, 6, 3, &StationSettings::Cw::SPC},
    {"PWM_STEP", 1, 5, 1, &StationSettings::Cw::PWM_STEP},
    {"WINKEY_SPEEDL", 12, 99, 12, &StationSettings::Cw::WINKEY_SPEEDL},
    {"WINKEY_SPEEDH", 12, 99, 60, &StationSettings::Cw::WINKEY_SPEEDH},
    {"WINKEY_MONFREQ", 0, 9, 4, &StationSettings::Cw::WINKEY_MONFREQ},
};

ViewSettings Load(const std::string& text) {
  TestIni ini(text);
  ViewSettings v;
  LoadSettings(ini.Store(), v, true);
  return v;
}

TEST(KeyerSettingsRobustness, EachTimingKeyLoadsIntoItsRange) {
  for (const KeyRange& k : kKeys) {
    // Held as long long so that the int limits and the table's values share one type; a value that
    // occurs twice, such as 0 for a key whose range starts there, is just tried again.
    for (long long value : {static_cast<long long>(INT_MIN), -1LL, 0LL, static_cast<long long>(INT_MAX),
                            static_cast<long long>(k.lo), static_cast<long long>(k.hi)}) {
      SCOPED_TRACE(std::string(k.key) + "=" + std::to_string(value));
      const ViewSettings v = Load("[CW]\r\n" + std::string(k.key) + "=" + std::to_string(value) + "\r\n");
      const int loaded = v.station.cw.*(k.member);
      EXPECT_GE(loaded, k.lo);
      EXPECT_LE(loaded, k.hi);
      // A value outside is replaced by the default, not moved to the nearest end: Speed=0 lies
      // outside 11 to 100 and loads as 50, not 11, while Pitch=0 is inside and stays 0.
      const bool inside = value >= k.lo && value <= k.hi;
      EXPECT_EQ(loaded, inside ? static_cast<int>(value) : k.def);
    }
  }
}

TEST(KeyerSettingsRobustness, ACqAndTheWinKeyerFrameRunWithEveryKeyAtItsEnds) {
  for (long long value : {static_cast<long long>(INT_MIN), -1LL, 0LL, static_cast<long long>(INT_MAX)}) {
    std::string text = "[CW]\r\nCW_PORT=1\r\nPTTCtl=1\r\n";
    // All keys take the extreme value at once, so combinations of loaded values are tried as well
    // as single ones.
    for (const KeyRange& k : kKeys) text += std::string(k.key) + "=" + std::to_string(value) + "\r\n";
    SCOPED_TRACE(value);
    const ViewSettings v = Load(text);

    CwKeyerSettings s = CwKeyerSettingsFrom(v.station);
    // Set after the conversion, so the run uses the serial port whatever the loaded settings gave.
    s.cwPort = kCwPortSerial;
    KeyerRig rig(s);
    rig.path.Start();
    rig.keyer->StartCwSend("CQ TEST", 1);
    rig.Run(60000);
    // The message has to finish within the run; a delay or dot length gone wild would leave the
    // keyer still sending.
    EXPECT_EQ(rig.keyer->IsSending(), 0);
    // Without this, a keyer that never keyed at all would also pass the check above.
    EXPECT_NE(rig.path.Trace().find("K+"), std::string::npos);

    const WinKeyerSettings w = WinKeyerSettingsFrom(v.station);
    const WinKeyerBytes frame = WinKeyerApplySettings(w, 23, 1, rig.keyer->DotMs());
    EXPECT_FALSE(frame.empty());
    // The knob's dot length must stay positive even when the low speed was loaded from an extreme
    // value.
    EXPECT_GT(WinKeyerKnobDotMs(0xBF, w.speedL), 0);
  }
  // The arithmetic itself holds to what a timer takes, whatever it is given.
  EXPECT_EQ(DashMs(INT_MAX, INT_MAX), INT_MAX);
  // Results too big for int stop at INT_MAX instead of wrapping round to a negative time.
  EXPECT_EQ(FastDotOf(INT_MAX, INT_MAX), INT_MAX);
  EXPECT_EQ(SlowDotOf(INT_MAX, 1), INT_MAX);
  // At the other end the dot never gets shorter than the floor, not even when a change of INT_MIN
  // is applied to a dot of 50.
  EXPECT_EQ(FasterDot(50, INT_MAX), kShortestDotMs);
  EXPECT_EQ(SlowerDot(50, INT_MIN), kShortestDotMs);
}

}  // namespace
}  // namespace qbx

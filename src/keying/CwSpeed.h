// The keyer's speed arithmetic: dot lengths in ms from WPM (PARIS: 1200 / WPM) and back,
// the faster and slower steps, the fast and slow dots of the speed changes.
#pragma once

namespace qbx {

inline constexpr int kShortestDotMs = 20;   // 60 WPM
inline constexpr int kLongestDotMs = 100;   // 12 WPM

// The WPM of a dot length (0 for none).
int WpmOfDot(int dotMs);
// The dot of a WPM, held to 20-100 ms.
int DotOfWpm(int wpm);
// One PWM step faster (Ctrl+H) and slower (Ctrl+Y) from a base dot; both held to 20-100 ms.
// A step that reaches 0 WPM or below gives the 100 ms dot.
int FasterDot(int baseDotMs, int pwmStep);
int SlowerDot(int baseDotMs, int pwmStep);
// Speed × SpeedChange / 100 and Speed × 100 / SpeedChange; with SpeedChange 0 (or below) both
// are the base dot.
int FastDotOf(int baseDotMs, int speedChange);
int SlowDotOf(int baseDotMs, int speedChange);
// A time in ms worked out in 64 bits, held to what a timer takes (0 to INT_MAX).
int HeldMs(long long ms);
// A dash: 3 dots and Pitch percent of a dot.
int DashMs(int dotMs, int pitch);
// The WPM the USB keying interface is given: at most 99, held inside [low, high].
int UsbInterfaceWpm(int dotMs, int low, int high);

}  // namespace qbx

/*
 * Converts between dot lengths and WPM in whole numbers and derives the stepped, fast and slow
 * dots and the dash, without shared state.
 */
#include "keying/CwSpeed.h"

#include <algorithm>
#include <climits>

namespace qbx {

namespace {
int Held(int dotMs) { return std::clamp(dotMs, kShortestDotMs, kLongestDotMs); }
}  // namespace

int WpmOfDot(int dotMs) { return dotMs > 0 ? 1200 / dotMs : 0; }

int DotOfWpm(int wpm) { return wpm > 0 ? Held(1200 / wpm) : kLongestDotMs; }

int FasterDot(int baseDotMs, int pwmStep) {
  const long long wpm = static_cast<long long>(WpmOfDot(baseDotMs)) + pwmStep;
  return wpm > 0 ? Held(static_cast<int>(1200 / wpm)) : kLongestDotMs;
}

int SlowerDot(int baseDotMs, int pwmStep) {
  const int now = WpmOfDot(baseDotMs);
  const long long wpm = static_cast<long long>(now) - pwmStep;
  if (wpm <= 0) return kLongestDotMs;
  int dot = static_cast<int>(1200 / wpm);
  // A step too small to change the dot still slows it by 1 ms.
  if (now > 0 && dot == 1200 / now) ++dot;
  return Held(dot);
}

int FastDotOf(int baseDotMs, int speedChange) {
  // With a speedChange of 80, a 50 ms dot becomes 40 here and 62 in SlowDotOf.
  return speedChange > 0 ? HeldMs(static_cast<long long>(baseDotMs) * speedChange / 100) : baseDotMs;
}

int SlowDotOf(int baseDotMs, int speedChange) {
  return speedChange > 0 ? HeldMs(static_cast<long long>(baseDotMs) * 100 / speedChange) : baseDotMs;
}

int HeldMs(long long ms) { return static_cast<int>(std::clamp<long long>(ms, 0, INT_MAX)); }

int DashMs(int dotMs, int pitch) {
  // A 50 ms dot with pitch 10 gives 150 + 5 = 155 ms.
  return HeldMs(3LL * dotMs + static_cast<long long>(dotMs) * pitch / 100);
}

int UsbInterfaceWpm(int dotMs, int low, int high) {
  int wpm = std::min(WpmOfDot(dotMs), 99);
  if (wpm > high) wpm = high;
  // Tested last, so low wins if it is above high.
  if (wpm < low) wpm = low;
  return wpm;
}

}  // namespace qbx

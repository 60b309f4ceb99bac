// The text of the 10-minute band-change window.
#pragma once

#include <string>

namespace qbx {

constexpr int kCmdShowTenMinuteTimer = 32844;  // "10分タイマー"
constexpr int kCmdTenMinuteClear = 33103;      // "タイマークリア"

// The 10-minute window's text ("%2d:%02d %s") and whether the countdown runs; a stopped
// countdown shows no band.
struct TenMinuteReading {
  std::string text;
  bool running = false;
};
TenMinuteReading TenMinuteTimerText(int minutes, int seconds, const std::string& bandText);

}  // namespace qbx

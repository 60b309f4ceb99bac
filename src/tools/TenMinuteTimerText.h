// The text of the 10-minute band-change window.
#pragma once

#include "app/MenuCommandIds.h"

#include <string>

namespace qbx {

// The window's pop-up.
constexpr int kCmdTenMinuteFont = 32873;       // "ﾌｫﾝﾄ変更"
constexpr int kCmdTenMinuteRule = 33099;       // the start-point rule switch
constexpr int kCmdTenMinuteWarn = 33101;       // the warning switch
constexpr int kCmdTenMinuteClear = 33103;      // "タイマークリア"

// The 10-minute window's text ("%2d:%02d %s") and whether the countdown runs; a stopped
// countdown shows no band.
struct TenMinuteReading {
  std::string text;
  bool running = false;
};
TenMinuteReading TenMinuteTimerText(int minutes, int seconds, const std::string& bandText);

// The pop-up's switch items (UTF-8) name what choosing them turns to: the other start-point
// rule, and the warnings off while they are on.
const char* TenMinuteRuleItemText(int rule);
const char* TenMinuteWarnItemText(int warn);

}  // namespace qbx

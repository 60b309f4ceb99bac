// The end of the contest: the [EndTimer] fields of the settings file (local civil time of the
// PC) with their corrections, the time left as the end-timer window shows it, the fields the
// end-time dialog stores, and the window's second line with the countdown to the next CQ.
#pragma once

#include "app/MenuCommandIds.h"

#include <cstdint>
#include <string>

namespace qbx {

class IniStore;
struct CqRepeatState;

constexpr int kCmdPopupSetEndTime = 32968; // "終了時刻設定"
constexpr int kCmdEndTimerColour = 32970;  // "色変更"

struct EndTimeFields {
  int year = 1990, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  bool operator==(const EndTimeFields&) const = default;
};

// A year before 1990 becomes 2026; other fields outside their range take their default.
EndTimeFields CorrectEndTime(EndTimeFields f);
EndTimeFields ReadEndTime(const IniStore& ini);
void WriteEndTime(IniStore& ini, const EndTimeFields& f);
// The end as an instant: the fields as local civil time with the system's daylight rules.
std::int64_t EndTimeInstant(const EndTimeFields& f);

struct EndTimerReading {
  std::string text;  // "%2d:%02d:%02d  " while time is left, else "Ended"
  bool ended = false;
};
EndTimerReading EndTimerText(std::int64_t endUtc, std::int64_t nowUtc);
EndTimerReading EndTimerText(const IniStore& ini, std::int64_t nowUtc);

// The fields the end-time dialog stores for its entry (date, hour and minute; seconds 0):
// corrected, and with `utc` the entry read as UTC and stored as the local fields of that instant.
EndTimeFields EndTimeFromEntry(int year, int month, int day, int hour, int minute, bool utc);

// The countdown to the next CQ of the series, " %0.1fs", or empty when nothing is left to wait.
// `extraTenths` is the voice-memory time added in phone modes.
std::string CqCountdownText(const CqRepeatState& cq, int extraTenths, std::int64_t nowSteadyMs);
// The window's second line: "CQ%d %s " while CQ repeat runs with repeats to come, else empty.
std::string CqCountdownLine(const CqRepeatState& cq, const std::string& countdown);

}  // namespace qbx

// The 10-minute rule: after a band change the station stays on the new band for ten minutes.
// The countdown runs in one of two ways ([Settings] Timer10mMode): 0 counts from the last QSO
// when a QSO is logged on another band; 1 is a fixed period that every QSO on a new band
// starts, and a QSO or a band change within a running period breaks the rule (warned when
// Timer10mWarn is 1). The view's timer ticks the countdown down; the timer window shows it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/BandCode.h"
#include "app/QsoList.h"

namespace qbx {

struct EntryViewSettings;

// The running 10-minute band period.
struct TenMinuteTimerState {
  int minutes = 0;
  int seconds = 0;
  std::string bandText;
};

class TenMinuteRule {
 public:
  // Reads the rule's settings from the view's settings, which outlive it.
  explicit TenMinuteRule(const EntryViewSettings& settings) : settings_(settings) {}

  TenMinuteTimerState& Timer() { return timer_; }
  const TenMinuteTimerState& Timer() const { return timer_; }
  // Time is left in the period.
  bool Running() const { return timer_.minutes > 0 || timer_.seconds > 0; }
  // The countdown stands at 0:00 with no band.
  void Clear() { timer_ = {}; }

  // A QSO is about to be logged on `band` at `nowUtc` after the QSOs of `log`: the countdown
  // starts when the band differs from the last QSO's. `breach` runs (before the period starts
  // again) when the QSO breaks the rule and the warning is on.
  void QsoLogging(const QsoList& log, BandCode band, std::int64_t nowUtc, const std::function<void()>& breach);
  // The band changed to `band`: true when the period of another band is still running and the
  // warning is on.
  bool BandChangeBreaks(BandCode band) const;

 private:
  std::string BandName(BandCode band) const;

  const EntryViewSettings& settings_;
  TenMinuteTimerState timer_;
};

}  // namespace qbx

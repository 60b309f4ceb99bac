#include "view/TenMinuteRule.h"

#include "view/EntryViewSettings.h"

namespace qbx {

std::string TenMinuteRule::BandName(BandCode band) const { return BandText(band, settings_.band18MHz != 0); }

void TenMinuteRule::QsoLogging(const QsoList& log, BandCode band, std::int64_t nowUtc,
                               const std::function<void()>& breach) {
  const std::string bandText = BandName(band);
  if (log.empty()) {
    if (settings_.timer10mMode == 1) timer_ = {10, 0, bandText};
    return;
  }
  const CQsoData& last = log.back();
  if (last.GetBand() == band) return;
  if (settings_.timer10mMode == 0) {
    // A last QSO in the clock's future leaves more than ten minutes; the tick brings the
    // minutes back to 0 at its first wrap. A damaged time no 64-bit difference reaches
    // (INT64_MIN) starts no countdown.
    std::int64_t passed = 0;
    std::int64_t left = 0;
    if (!__builtin_sub_overflow(nowUtc, last.GetTime(), &passed) && passed <= 600 &&
        !__builtin_sub_overflow(std::int64_t{600}, passed, &left)) {
      timer_ = {static_cast<int>((left / 60) % 60), static_cast<int>(left % 60), bandText};
    }
  } else if (settings_.timer10mMode == 1) {
    // Any time left in the running period breaks the rule.
    if (settings_.timer10mWarn == 1 && Running() && breach) breach();
    timer_ = {10, 0, bandText};
  }
}

bool TenMinuteRule::BandChangeBreaks(BandCode band) const {
  // Any time left in the period is a breach (not only whole minutes with odd seconds).
  return settings_.timer10mWarn == 1 && settings_.timer10mMode == 1 && Running() && timer_.bandText != BandName(band);
}

}  // namespace qbx

// The QSO-rate counts: the log counted per time bucket (30 minutes, 1 hour, 2 hours or a day)
// from the full local hour (or day) of its first QSO, and a past model of 30-minute counts
// regrouped to the same pitch. The hour offset moves the log later (negative) or the model
// later (positive) against each other.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/QsoList.h"

namespace qbx {

inline constexpr int kRateBuckets = 256;
// Time pitches ([CurrentData] GraphTimepitch).
inline constexpr int kRatePitch30Min = 0;
inline constexpr int kRatePitch1Hour = 1;
inline constexpr int kRatePitch2Hours = 2;
inline constexpr int kRatePitchDay = 3;
// The hour offset's range.
inline constexpr int kRateOffsetMin = -24;
inline constexpr int kRateOffsetMax = 24;
// A model title holds at most this many bytes.
inline constexpr std::size_t kRateTitleBytes = 128;

// Minutes per bucket of a pitch (a pitch outside 0-3 counts as 1 hour).
int RatePitchMinutes(int pitch);

struct QsoRateSeries {
  int pitch = kRatePitch1Hour;
  std::array<int, kRateBuckets> counts{};
  int used = 0;                 // buckets up to the one of the last counted QSO
  int maximum = 0;              // largest count
  std::int64_t total = 0;       // QSOs taken into the count (also the one that ended it)
  int originLabel = 0;          // hour of day (pitches 0-2) or day of month (day pitch) of the origin
  std::int64_t origin = 0;      // time of bucket 0
  std::int64_t start = 0;       // start of the first QSO's local hour (or day), without offset
  std::int64_t lastTime = 0;    // time of the last QSO taken into the total
  int firstYear = 0;            // calendar year of the origin
};

// The past model: 30-minute counts of an earlier contest.
struct RateModel {
  int used = 0;                                       // N, 0-256
  std::array<std::uint16_t, kRateBuckets> counts{};   // entries from used on are 0
  int maximum = 0;
  int total = 0;                                      // a model is loaded while this is above 0
  std::string title;                                  // CP932, at most 128 bytes
  bool Loaded() const { return total > 0; }
  // Empties the counts and numbers; the title stays.
  void Clear();
};

// The model regrouped to the pitch and shifted by the hour offset.
struct RegroupedRateModel {
  std::array<int, kRateBuckets> counts{};
  int used = 0;
  int maximum = 0;
};

// True for a QSO of a mode and band switched off for log output.
using RateExclusion = std::function<bool(ModeCode mode, BandCode band)>;

// Counts the log at the pitch. A negative hour offset moves the origin that many hours earlier
// (the log moves later). The count ends at the first QSO outside the 256 buckets (also one
// earlier than the origin) or 72 hours (20 days at the day pitch) after the origin; that QSO
// stays in the total and the last time. With an exclusion given, the QSOs it names are skipped.
QsoRateSeries CountQsoRate(const QsoList& log, int pitch, int hourOffset, const RateExclusion& excluded = {});

// The model at the pitch: at a positive offset its values move that many hours later; at a
// negative one (the log moved instead) it stays. Values pushed past the 256th position are
// dropped. The day pitch shows no model (all zero).
RegroupedRateModel RegroupRateModel(const RateModel& model, int pitch, int hourOffset);

// The whole log in 30-minute buckets, as a model to save (no title): every QSO in the total,
// those earlier than the origin in no bucket; the count ends at bucket 256 or 72 hours. The
// numbers saturate at the file's 16-bit limit.
RateModel CountRateModel(const QsoList& log);

// The label under bucket i: the hour ("%02d") at pitches 0-2 (at the 30-minute pitch only for
// even i, empty for odd), the day of month ("%2d") at the day pitch.
std::string RateBucketLabel(const QsoRateSeries& series, int i);

}  // namespace qbx

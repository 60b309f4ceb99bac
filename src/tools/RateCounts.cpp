#include "tools/RateCounts.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "platform/Clock.h"

namespace qbx {

namespace {

constexpr std::int64_t kHourLimitMinutes = 72 * 60;      // pitches 0-2
constexpr std::int64_t kDayLimitMinutes = 20 * 24 * 60;  // day pitch
constexpr int kFileNumberMax = 0xFFFF;

// Start of the local hour of t, or of its local day.
std::int64_t LocalStartOf(std::int64_t t, bool day) {
  TimeFields f = LocalFields(t);
  if (day) f.hour = 0;
  f.minute = 0;
  f.second = 0;
  return LocalFieldsToInstant(f);
}

// The bucket of a time: -1 before the origin (also within the first bucket's length before
// it), else whole minutes over the bucket length.
struct BucketOf {
  std::int64_t minutes = 0;
  std::int64_t bucket = -1;
};

BucketOf Bucket(std::int64_t time, std::int64_t origin, int bucketMinutes) {
  BucketOf b;
  if (time < origin) return b;
  // A damaged time at the end of the 64-bit range lies past every bucket.
  std::int64_t seconds = 0;
  if (__builtin_sub_overflow(time, origin, &seconds)) seconds = INT64_MAX;
  b.minutes = seconds / 60;
  b.bucket = b.minutes / bucketMinutes;
  return b;
}

int ValidPitch(int pitch) { return pitch >= kRatePitch30Min && pitch <= kRatePitchDay ? pitch : kRatePitch1Hour; }

// Stores r[at] = v when it lies inside the table; keeps used and the maximum.
void Put(RegroupedRateModel& r, int at, int v) {
  if (at < 0 || at >= kRateBuckets) return;
  r.counts[at] = v;
  r.used = at + 1;
  r.maximum = std::max(r.maximum, v);
}

}  // namespace

int RatePitchMinutes(int pitch) {
  switch (ValidPitch(pitch)) {
    case kRatePitch30Min: return 30;
    case kRatePitch2Hours: return 120;
    case kRatePitchDay: return 1440;
    default: return 60;
  }
}

void RateModel::Clear() {
  used = 0;
  counts.fill(0);
  maximum = 0;
  total = 0;
}

QsoRateSeries CountQsoRate(const QsoList& log, int pitch, int hourOffset, const RateExclusion& excluded) {
  QsoRateSeries s;
  s.pitch = ValidPitch(pitch);
  if (log.empty()) return s;
  const bool day = s.pitch == kRatePitchDay;
  const std::int64_t first = log.front().GetTime();
  s.start = LocalStartOf(first, day);
  std::int64_t moved = first;
  if (hourOffset < 0 && __builtin_sub_overflow(first, std::int64_t{-hourOffset} * 3600, &moved)) moved = INT64_MIN;
  s.origin = LocalStartOf(moved, day);
  const TimeFields o = LocalFields(s.origin);
  s.firstYear = o.year;
  s.originLabel = day ? o.day : o.hour;
  const int bucketMinutes = RatePitchMinutes(s.pitch);
  const std::int64_t limit = day ? kDayLimitMinutes : kHourLimitMinutes;
  for (const CQsoData& q : log) {
    if (excluded && excluded(q.GetMode(), q.GetBand())) continue;
    ++s.total;
    s.lastTime = q.GetTime();
    const BucketOf b = Bucket(q.GetTime(), s.origin, bucketMinutes);
    if (b.bucket < 0 || b.bucket >= kRateBuckets || b.minutes >= limit) break;
    const int i = static_cast<int>(b.bucket);
    ++s.counts[i];
    s.maximum = std::max(s.maximum, s.counts[i]);
    s.used = std::max(s.used, i + 1);
  }
  return s;
}

RegroupedRateModel RegroupRateModel(const RateModel& model, int pitch, int hourOffset) {
  RegroupedRateModel r;
  const int n = std::clamp(model.used, 0, kRateBuckets);
  const auto m = [&](int i) -> int { return i >= 0 && i < n ? model.counts[i] : 0; };
  const int h = std::clamp(hourOffset, kRateOffsetMin, kRateOffsetMax);
  switch (ValidPitch(pitch)) {
    case kRatePitch30Min: {
      const int shift = h > 0 ? 2 * h : 0;
      for (int i = 0; i < n; ++i) {
        if (shift + i < kRateBuckets) r.counts[shift + i] = m(i);
      }
      r.used = std::min(n + shift, kRateBuckets);
      r.maximum = model.maximum;
      break;
    }
    case kRatePitch1Hour: {
      const int shift = h > 0 ? h : 0;
      for (int k = 0; 2 * k < n; ++k) Put(r, shift + k, m(2 * k) + m(2 * k + 1));
      break;
    }
    case kRatePitch2Hours: {
      // A negative offset moves the log; the model is summed in fours from its first count.
      const int shift = h > 0 ? h : 0;
      if (shift % 2 == 0) {
        for (int k = 0; 4 * k < n; ++k) Put(r, shift / 2 + k, m(4 * k) + m(4 * k + 1) + m(4 * k + 2) + m(4 * k + 3));
      } else {
        // An odd hour: the model's first hour fills the first 2-hour bucket's second half.
        const int at = (shift - 1) / 2;
        if (n > 0) Put(r, at, m(0) + m(1));
        for (int k = 0; 2 + 4 * k < n; ++k)
          Put(r, at + 1 + k, m(2 + 4 * k) + m(3 + 4 * k) + m(4 + 4 * k) + m(5 + 4 * k));
      }
      break;
    }
    default: break;  // the day pitch shows no model
  }
  return r;
}

RateModel CountRateModel(const QsoList& log) {
  RateModel model;
  if (log.empty()) return model;
  const std::int64_t origin = LocalStartOf(log.front().GetTime(), false);
  std::int64_t total = 0;
  for (const CQsoData& q : log) {
    ++total;
    const BucketOf b = Bucket(q.GetTime(), origin, 30);
    if (q.GetTime() < origin) continue;  // earlier than the first QSO's hour: in no bucket
    if (b.bucket >= kRateBuckets || b.minutes >= kHourLimitMinutes) break;
    const int i = static_cast<int>(b.bucket);
    if (model.counts[i] < kFileNumberMax) ++model.counts[i];
    model.maximum = std::max<int>(model.maximum, model.counts[i]);
    model.used = std::max(model.used, i + 1);
  }
  model.total = static_cast<int>(std::min<std::int64_t>(total, kFileNumberMax));
  return model;
}

std::string RateBucketLabel(const QsoRateSeries& series, int i) {
  char text[16] = {};
  switch (series.pitch) {
    case kRatePitch30Min:
      if (i % 2 != 0) return {};
      std::snprintf(text, sizeof text, "%02d", (series.originLabel + i / 2) % 24);
      break;
    case kRatePitch1Hour: std::snprintf(text, sizeof text, "%02d", (series.originLabel + i) % 24); break;
    case kRatePitch2Hours: std::snprintf(text, sizeof text, "%02d", (series.originLabel + 2 * i) % 24); break;
    default: {
      // The origin is a local midnight; noon of the i-th day is safe from a daylight-saving hour.
      const TimeFields f = LocalFields(series.origin + std::int64_t{i} * 86400 + 12 * 3600);
      std::snprintf(text, sizeof text, "%2d", f.day);
      break;
    }
  }
  return text;
}

}  // namespace qbx

/*
 * Tallies a log in single walks from first to last QSO, without keeping anything between calls.
 * Band and mode codes are used directly as array indexes, so each walk checks a code against the
 * array size before it counts. Results are cleared at the start, and callers may pass arrays that
 * still hold old figures.
 */
#include "scoring/LogCounters.h"

#include "app/ContestIds.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"

namespace qbx {

namespace {
bool BandOk(BandCode band) { return band < kBandCount; }
}  // namespace

void CountQsosPerBand(const QsoList& log, int contest, BandCounts& all, BandCounts& counted) {
  all.fill(0);
  counted.fill(0);
  // Outside this contest the second array is still cleared, so it reads as zeros and not as
  // leftovers.
  const bool withCounted = contest == kContestNewcomerHamtteWelcome;
  for (const CQsoData& q : log) {
    const BandCode b = q.GetBand();
    if (!BandOk(b)) continue;
    ++all[b];
    if (withCounted && q.GetDupeFlag() != 1) ++counted[b];
  }
}

void CountCwPhoneQsosPerBand(const QsoList& log, BandCounts& cw, BandCounts& phone) {
  cw.fill(0);
  phone.fill(0);
  for (const CQsoData& q : log) {
    const BandCode b = q.GetBand();
    if (!BandOk(b)) continue;
    const ModeCode m = q.GetMode();
    if (m == kModeCW) ++cw[b];
    else if (m == kModeSSB || m == kModeFM || m == kModeAM) ++phone[b];
  }
}

LogBandModeFlags UpdateBandsModesInLog(const QsoList& log) {
  LogBandModeFlags f;
  for (const CQsoData& q : log) {
    // Mode and band are tested separately: a QSO with an unknown band still marks its mode.
    if (q.GetMode() < kModeCount) f.mode[q.GetMode()] = 1;
    if (BandOk(q.GetBand())) f.band[q.GetBand()] = 1;
  }
  return f;
}

std::int64_t CountValidQsos(const QsoList& log) {
  std::int64_t n = 0;
  for (const CQsoData& q : log)
    if (q.GetDupeFlag() != 1) ++n;
  return n;
}

std::string GetFirstQsoYear(const QsoList& log, const IClock& clock) {
  if (log.empty()) return std::to_string(LocalFields(clock.NowUtc()).year);
  const std::int64_t t = log.front().GetTime();
  if (t < 0) return "0";  // before 1970: no local time
  return std::to_string(LocalFields(t).year);
}

BandFlags GetBandsInLog(const QsoList& log, IMessageBox& box) {
  BandFlags flags{};
  for (const CQsoData& q : log) {
    const BandCode b = q.GetBand();
    if (!BandOk(b)) {
      // The walk goes on after the box, so the remaining bands are still collected.
      box.Show(J("ファイルから読み込んだログデータの周波数がおかしい！！"), "", MB_OK);
      continue;
    }
    flags[b] = 1;
  }
  return flags;
}

}  // namespace qbx

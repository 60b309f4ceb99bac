/*
 * Answers questions about QTC traffic from the QSO list alone: which QSOs can still be reported,
 * which were sent to whom, and which serial comes next. The marker in a QSO's remarks is the only
 * record of a sent QTC used here, so counting, collecting and numbering all go through
 * FindQtcMarker or HasQtcMarker. None of these functions changes the log.
 */
#include "tools/QtcLog.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "app/ContestIds.h"
#include "platform/Cp932.h"
#include "tools/QtcLines.h"

namespace qbx {

QtcPartner GetLastQsoCallFreq(const QsoList& log, bool show18) {
  if (log.empty()) return {};
  return {log.back().GetCall(), QtcFrequencyText(log.back(), show18)};
}

QtcQsoIdentity QtcIdentityOf(const CQsoData& qso) {
  return {qso.GetCall(), qso.GetTime(), qso.GetBand(), qso.GetMode()};
}

QtcLineTable CollectQtcLines(const QsoList& log, std::string_view partner, char separator) {
  QtcLineTable table;
  std::int64_t index = 0;
  // The index also advances over skipped QSOs, so it stays a position in the log: if the first two
  // are skipped, the first row has index 2.
  for (auto it = log.begin(); it != log.end() && table.rows.size() < kQtcGroupMax; ++it, ++index) {
    const CQsoData& q = *it;
    if (HasQtcMarker(q.GetRemarks()) || q.GetDupeFlag() != 0 || partner == q.GetCall()) continue;
    const QtcReport r = QtcReportOf(q);
    table.rows.push_back({r.time + separator + r.call + separator + r.number, QtcIdentityOf(q), index});
  }
  table.count = static_cast<int>(table.rows.size());
  return table;
}

std::optional<QsoPos> FindQtcQso(QsoList& log, const QtcQsoIdentity& id) {
  std::optional<QsoPos> marked;
  for (auto it = log.begin(); it != log.end(); ++it) {
    if (it->GetTime() != id.time || it->GetBand() != id.band || it->GetMode() != id.mode || id.call != it->GetCall())
      continue;
    // An unmarked match wins at once. A marked one is only remembered, so of two QSOs with equal
    // identity the one not yet sent is found first.
    if (!HasQtcMarker(it->GetRemarks())) return it;
    if (!marked) marked = it;
  }
  return marked;
}

std::int64_t CountQtcSentTo(const QsoList& log, std::string_view call) {
  if (call.empty()) return 0;
  std::int64_t n = 0;
  for (const CQsoData& q : log) {
    const std::string_view remarks(q.GetRemarks());
    std::string serial;
    std::size_t position = 0;
    if (FindQtcMarker(remarks, serial, position) != 1) continue;
    // The search begins just after "[QTC", so a call that stands in the remarks before the marker
    // does not count.
    n += remarks.find(call, position) != std::string_view::npos ? 1 : 0;
  }
  return n;
}

std::int64_t CountMarkedQsos(const QsoList& log) {
  std::int64_t n = 0;
  for (const CQsoData& q : log) n += HasQtcMarker(q.GetRemarks()) ? 1 : 0;
  return n;
}

int NextQtcSerial(const QsoList& log) {
  long long highest = 0;
  for (const CQsoData& q : log) {
    std::string serial;
    std::size_t position = 0;
    if (FindQtcMarker(q.GetRemarks(), serial, position) != 1) continue;
    // Stays 0 when the serial has no leading digit or is too large to read, so such a marker does
    // not raise the highest serial.
    long long value = 0;
    // Leading digits only, as a number reader takes them ("12" of "12x").
    std::from_chars(serial.data(), serial.data() + serial.size(), value);
    highest = std::max(highest, value);
  }
  // The serial stops at 999999: 999998 gives 999999, and 999999 gives itself again. Without a
  // positive serial, numbering starts at 1.
  if (highest <= 0 || highest >= 999999) return highest >= 999999 ? 999999 : 1;
  return static_cast<int>(highest + 1);
}

std::string QtcAvailabilityNote(int contest, std::int64_t available, std::int64_t sent, std::int64_t received) {
  if (contest != kContestWaeDx && contest != kContestWaeDxRtty) return {};
  // Received QTCs use up the allowance of ten only in kContestWaeDxRtty.
  const std::int64_t done = sent + (contest == kContestWaeDxRtty ? received : 0);
  char buf[128];
  if (done < kQtcGroupMax && available > 0) {
    // With 4 sent, 3 received and 12 available in kContestWaeDxRtty, done is 7 and n is 3, limited
    // by the allowance and not by the log.
    const long long n = std::min<std::int64_t>(available, kQtcGroupMax - done);
    if (done == 0) std::snprintf(buf, sizeof buf, " %lld QTC可能", n);
    else if (contest == kContestWaeDx) std::snprintf(buf, sizeof buf, " %lld QTC可能(%lld QTC済)", n, static_cast<long long>(done));
    else
      std::snprintf(buf, sizeof buf, " %lld QTC可能(%lldTX*%lldRX QTC済)", n, static_cast<long long>(sent),
                    static_cast<long long>(received));
  } else if (done == 0) {
    std::snprintf(buf, sizeof buf, " QTC不可能");
  } else {
    std::snprintf(buf, sizeof buf, " QTC不可能(%lld QTC済)", static_cast<long long>(done));
  }
  return J(buf);
}

}  // namespace qbx

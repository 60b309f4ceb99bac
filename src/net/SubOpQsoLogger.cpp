/*
 * Copies received QSOs into the local log while skipping those it already holds. LogSubOpQsos
 * first makes sure the index matches the log, then looks up each QSO by key, and keeps index_,
 * indexed_ and last_ in step with each append so that the next run need not index again.
 */
#include "net/SubOpQsoLogger.h"

#include <functional>

namespace qbx {

std::size_t SubOpQsoLogger::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<std::string>()(k.call);
  h ^= std::hash<std::uint64_t>()((std::uint64_t{k.time} << 16) ^ (k.band << 8) ^ k.mode) + 0x9e3779b97f4a7c15ULL +
       (h << 6) + (h >> 2);
  return h;
}

SubOpQsoLogger::Key SubOpQsoLogger::KeyOf(const CQsoData& q) {
  // The time is reduced to 32 bits because a record carries no more; a wider local time would
  // otherwise not match its received copy.
  return Key{q.GetCall(), static_cast<std::uint32_t>(static_cast<std::uint64_t>(q.GetTime()) & 0xFFFFFFFFu),
             static_cast<unsigned>(q.GetBand()), static_cast<unsigned>(q.GetMode())};
}

void SubOpQsoLogger::Reindex() {
  index_.clear();
  const QsoList& log = target_.Log();
  for (const CQsoData& q : log) ++index_[KeyOf(q)];
  indexed_ = log.size();
  last_.reset();
  if (!log.empty()) last_ = KeyOf(log.back());
}

int SubOpQsoLogger::LogSubOpQsos(const std::vector<CQsoData>& qsos) {
  // The log changed under the index (loaded, edited, QSOs deleted or typed): index it anew.
  const QsoList& log = target_.Log();
  if (log.size() != indexed_ || (!log.empty() && (!last_ || !(KeyOf(log.back()) == *last_)))) Reindex();
  int logged = 0;
  for (CQsoData qso : qsos) {
    const Key key = KeyOf(qso);
    if (index_.contains(key)) continue;  // already there
    if (const std::optional<std::string> line = target_.WorkedBefore(qso)) {
      qso.SetDupeFlag(1);
      target_.ShowDupe(*line);
    } else {
      target_.ShowNoQsoBefore();
    }
    // A refused append ends the run, but AfterRun still follows for the QSOs logged before it.
    if (!target_.Append(qso)) break;
    // Registering the key at once makes a second copy within the same batch count as already
    // logged.
    ++index_[key];
    ++indexed_;
    last_ = key;
    ++logged;
    target_.AfterOne(qso);
  }
  if (logged > 0) target_.AfterRun();
  return logged;
}

}  // namespace qbx

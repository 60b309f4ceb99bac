/*
 * Answers the entry view's dupe questions from the document's log. A search goes through a call
 * index that is brought up to date first, while the QSO cache and the partial check are fed
 * separately. Edits make the index stale, and the partial check works on a copy that is renewed
 * before its searches.
 */
#include "view/services/LogDupeCheck.h"

#include "dupe/DupeSearch.h"
#include "dupe/PartialCheck.h"
#include "view/services/ILogDocument.h"

namespace qbx {

LogDupeCheck::LogDupeCheck(ILogDocument& doc, const IClock& clock, IMessageBox& box,
                           std::function<DupeSettings()> settings, int cacheOn)
    : doc_(doc), clock_(clock), settings_(std::move(settings)), cache_(box, cacheOn) {
  // The cache starts from the log as it stands now, so doc must already be usable at construction.
  cache_.RebuildQsoCache(doc_.Log());
}

std::optional<QsoPos> LogDupeCheck::FindQso(const DupeLookup& q) {
  QsoList& log = doc_.Log();
  DupeQuery query;
  query.call = q.call;
  query.band = q.band;
  query.mode = q.mode;
  query.dupeMode = q.dupeMode;
  query.contest = q.contest;
  query.rcvd = q.rcvd;
  query.time = q.time;
  // After an invalidation the first search pays for the rebuild; later ones reuse the index while
  // it stays in step.
  if (!index_.InStepWith(log)) index_.Rebuild(log);
  const QsoPos pos = qbx::FindQso(log, query, settings_(), log.end(), false, &index_);
  // The log's end position means nothing was found and must not reach the caller, who may
  // dereference the result.
  if (pos == log.end()) return std::nullopt;
  return pos;
}

std::string LogDupeCheck::FormatWorkedBefore(QsoPos found) {
  return qbx::FormatWorkedBefore(*found, settings_(), clock_, last_);
}

void LogDupeCheck::OnLogEdited() {
  index_.Invalidate();
  // The index waits for the next search, but a cache that is switched on is rebuilt at once.
  if (cache_.Switch()) cache_.RebuildQsoCache(doc_.Log());
}

void LogDupeCheck::SyncPartialLog() {
  if (partial_ == nullptr) return;
  const QsoList& log = doc_.Log();
  // This is a snapshot: later log changes do not show in it until the next sync.
  partialLog_.assign(log.begin(), log.end());
  partial_->SetLog(partialLog_);
}

int LogDupeCheck::IsPartialWindowOpen() { return partial_ ? partial_->IsPartialWindowOpen() : 0; }

std::optional<PartialPick> LogDupeCheck::SelectedPartialRow() {
  if (partial_ == nullptr) return std::nullopt;
  const std::optional<PartialRow> row = partial_->SelectedRow();
  if (!row) return std::nullopt;
  return PartialPick{row->call, row->number};
}

void LogDupeCheck::StartPartialSearch(const std::string& call) {
  // Nothing is listed without the window: the log is copied only for a search that shows.
  if (partial_ == nullptr) return;
  // With the window closed the search is still started, only without a fresh copy.
  if (partial_->IsPartialWindowOpen()) SyncPartialLog();
  partial_->StartPartialSearch(call);
}

void LogDupeCheck::FillPartialListByExchange(const std::string& exchange) {
  if (partial_ == nullptr || !partial_->IsPartialWindowOpen()) return;
  SyncPartialLog();
  partial_->FillPartialListByExchange(exchange);
}

}  // namespace qbx

/*
 * Answers the entry view's dupe questions from the document's log, using a call index for speed
 * and walking the log while the index is out of step. Log notices either move the index along or
 * invalidate it; a posted message then rebuilds it, or the next FindQso does when no queue is
 * attached. The partial check works on its own copy of the log, which is refreshed before a search
 * that shows. The partial check, KCJ table and normalisation files are attached later, and until
 * then their methods give neutral answers such as 0, false or an empty result.
 */
#include "view/LogDupeCheck.h"

#include "dupe/CallInLog.h"
#include "dupe/DupeSearch.h"
#include "dupe/ExchangePrediction.h"
#include "dupe/KcjConvTable.h"
#include "dupe/PartialCheck.h"
#include "ports/ILogDocument.h"

namespace qbx {

// Fills the QSO cache from the log at once. The call index is not built here; that waits for
// RebuildThroughQueue or the first search.
LogDupeCheck::LogDupeCheck(ILogDocument& doc, const IClock& clock, IMessageBox& box,
                           std::function<DupeSettings()> settings, int cacheOn)
    : doc_(doc), clock_(clock), settings_(std::move(settings)), cache_(box, cacheOn) {
  cache_.RebuildQsoCache(doc_.Log());
}

const QsoList& LogDupeCheck::DocumentLog() const { return doc_.Log(); }

LogDupeCheck::~LogDupeCheck() {
  // The handler captures this, so it must be removed before the object goes. The queue therefore
  // has to outlive the dupe check.
  if (queue_) queue_->SetHandler(kDupeIndexWindow, nullptr);
}

void LogDupeCheck::RebuildThroughQueue(IMessageQueue& queue) {
  queue_ = &queue;
  queue_->SetHandler(kDupeIndexWindow, [this](const PostedMessage& msg) {
    if (msg.message == WM_DUPE_INDEX_REBUILD) OnRebuildMessage();
  });
  // The handler is in place before the first message can be posted.
  if (!IndexInStep()) ScheduleRebuild();
}

int LogDupeCheck::IsCallInLog(const std::string& call) {
  // Without a queue this posts nothing and the log is walked; unlike FindQso, it never rebuilds
  // the index itself.
  if (!IndexInStep()) ScheduleRebuild();
  return qbx::IsCallInLog(doc_.Log(), &index_, call);
}

int LogDupeCheck::IsInPartialCallList(const std::string& call) {
  if (partial_ == nullptr) return 0;
  const PartialEntries& entries = partial_->List().entries();
  int index = 0;
  // The third argument is the last valid index. The size is cast before the subtraction, so an
  // empty list gives -1 and not a huge unsigned value. The position found is not used.
  return FindCallInSortedList(call, entries, static_cast<int>(entries.size()) - 1, index);
}

bool LogDupeCheck::IndexInStep() { return index_.InStepWith(doc_.Log()); }

void LogDupeCheck::ScheduleRebuild() {
  // At most one rebuild waits at a time: three edits before the queue is served post one message.
  // Without a queue nothing is posted.
  if (!queue_ || rebuildPosted_) return;
  rebuildPosted_ = true;
  PostedMessage msg;
  msg.window = kDupeIndexWindow;
  msg.message = WM_DUPE_INDEX_REBUILD;
  queue_->Post(std::move(msg));
}

void LogDupeCheck::OnRebuildMessage() {
  // Cleared first, so that a change from here on can post a new message. The index is checked
  // again because it may be in step by now.
  rebuildPosted_ = false;
  QsoList& log = doc_.Log();
  if (!index_.InStepWith(log)) index_.Rebuild(log);
}

void LogDupeCheck::OnQsoAppended(QsoPos pos) {
  index_.OnAppended(pos);
  if (!IndexInStep()) ScheduleRebuild();
}

void LogDupeCheck::OnTakeBack(QsoPos pos) {
  // The notice comes while the QSO is still in the log, so pos can still be read. For the same
  // reason the test below asks Valid() and not InStepWith, which would compare against a log about
  // to shrink.
  index_.OnRemoving(pos);
  cache_.OnTakeBack(pos);
  // The QSO is erased after this notice: an index that could not follow is rebuilt after it.
  if (!index_.Valid()) ScheduleRebuild();
}

void LogDupeCheck::OnLogReplaced() {
  index_.Invalidate();
  ScheduleRebuild();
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
  if (!index_.InStepWith(log)) {
    // Without a queue the search rebuilds; with one, the rebuild is on its way (asked again
    // in case the log changed after it ran) and this search walks the log.
    if (queue_) ScheduleRebuild();
    else index_.Rebuild(log);
  }
  // settings_ is called for each search, so a changed dupe option takes effect at once. log.end()
  // doubles as the "not found" answer and becomes nullopt.
  const QsoPos pos = qbx::FindQso(log, query, settings_(), log.end(), false, &index_, q.skip);
  if (pos == log.end()) return std::nullopt;
  return pos;
}

std::string LogDupeCheck::FormatWorkedBefore(QsoPos found) {
  return qbx::FormatWorkedBefore(*found, settings_(), clock_, last_);
}

void LogDupeCheck::OnLogEdited() {
  // An edit may change a call, band or mode, so the index is dropped whole. The cache is rebuilt
  // only while its switch is on.
  index_.Invalidate();
  ScheduleRebuild();
  if (cache_.Switch()) cache_.RebuildQsoCache(doc_.Log());
}

void LogDupeCheck::SyncPartialLog() {
  if (partial_ == nullptr) return;
  const QsoList& log = doc_.Log();
  // This copies the whole log, a cost that grows with it, so the callers in this class first check
  // that the partial window is open.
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

void LogDupeCheck::StartPartialSearch(const std::string& call) { FillPartialCheckList(call, 0); }

void LogDupeCheck::FillPartialCheckList(const std::string& call, int source) {
  // Nothing is listed without the window: the log is copied only for a search that shows.
  if (partial_ == nullptr) return;
  // The copy has to be fresh before the search reads it. With the window closed the search is
  // still started, but on the older copy.
  if (partial_->IsPartialWindowOpen()) SyncPartialLog();
  partial_->StartPartialSearch(call, source);
}

int LogDupeCheck::PartialListSource() { return partial_ ? partial_->ListSource() : 0; }

void LogDupeCheck::ClearPartialHighlight() {
  if (partial_) partial_->SetExactFound(false);
}

void LogDupeCheck::SetPartialExactMatch() {
  if (partial_) partial_->SetExactFound(true);
}

void LogDupeCheck::AppendPartialRow(const PartialRow& row) {
  if (partial_) partial_->AppendPartialRow(row);
}

bool LogDupeCheck::IsInPartialList(const std::string& call, const std::string& number) {
  return partial_ != nullptr && partial_->IsInPartialList(call, number) == 1;
}

void LogDupeCheck::FitPartialColumnWidths() {
  if (partial_) partial_->FitPartialColumnWidths();
}

void LogDupeCheck::FillPartialListByExchange(const std::string& exchange) {
  // Tested before the copy, so a closed window costs nothing.
  if (partial_ == nullptr || !partial_->IsPartialWindowOpen()) return;
  SyncPartialLog();
  partial_->FillPartialListByExchange(exchange);
}

bool LogDupeCheck::SelectNextPartialRow() { return partial_ != nullptr && partial_->SelectNextPartialRow(); }

bool LogDupeCheck::SelectPrevPartialRow() { return partial_ != nullptr && partial_->SelectPrevPartialRow(); }

void LogDupeCheck::AttachExchangeConversion(KcjConvTable* kcj, IEntityLookup* entities, std::function<int()> contest) {
  kcj_ = kcj;
  entities_ = entities;
  contest_ = std::move(contest);
}

int LogDupeCheck::LoadKcjConvTable() { return kcj_ != nullptr ? kcj_->LoadKcjConvTable() : 0; }

int LogDupeCheck::PredictExchangeFromEntity(const std::string& call, const std::string& exchange, std::string& out) {
  // Cleared before the checks, so a refusal leaves no old text behind. out must not be the same
  // string as call or exchange, which would be emptied before use.
  out.clear();
  if (kcj_ == nullptr || entities_ == nullptr) return 0;
  return qbx::PredictExchangeFromEntity(*entities_, *kcj_, contest_ ? contest_() : 0, call, exchange, out);
}

void LogDupeCheck::AttachNormalizeFiles(std::string programFolder, std::function<std::string()> userListPath) {
  normalizeFolder_ = std::move(programFolder);
  userListPath_ = std::move(userListPath);
  // A flag of its own records the attachment, so an empty folder name is not taken for a missing
  // one.
  normalizeAttached_ = true;
}

// Gathered anew at each call, so the contest and the user list path are current. Without a contest
// function the contest is 0, and the entities and kcj pointers may be null.
NormalizeContext LogDupeCheck::NormalizeContextFor(BandCode band) const {
  NormalizeContext c;
  c.contest = contest_ ? contest_() : 0;
  c.band = band;
  c.programFolder = normalizeFolder_;
  if (userListPath_) c.userListPath = userListPath_();
  c.entities = entities_;
  c.kcj = kcj_;
  return c;
}

int LogDupeCheck::NormalizeExchange(const std::string& exchange, BandCode band, const std::string& call,
                                    std::string& out) {
  out.clear();
  // Unattached, the answer is 0 with out empty. As in PredictExchangeFromEntity, out must be a
  // different string from the inputs.
  if (!normalizeAttached_) return 0;
  return qbx::NormalizeExchange(NormalizeContextFor(band), exchange, call, out);
}

}  // namespace qbx

// The dupe check of the entry view on the log: the dupe search with the contest's rules, the
// worked-before line and the QSO cache; the partial-check part answers through the attached
// partial check (as the null dupe check does without one). The exchange conversions of a
// pick answer through the attached KCJ table and entity lookup, the contest normalisation of
// a pick through the contest's rule with the list files of the program folder.
//
// The call index is rebuilt from the message queue right after a change it cannot follow
// (an edit, a sort, another log), not inside the operator's next keystroke; a check that
// comes before the rebuild walks the log.
#pragma once

#include <functional>
#include <vector>

#include "dupe/DupeSearchIndex.h"
#include "dupe/ExchangeNormalize.h"
#include "dupe/QsoCache.h"
#include "dupe/WorkedBefore.h"
#include "platform/WindowServices.h"
#include "ports/NullServices.h"

namespace qbx {

// Window id of the dupe check's receiver in the message queue, and its message.
constexpr int kDupeIndexWindow = 0x4449;
constexpr unsigned WM_DUPE_INDEX_REBUILD = WM_USER + 1;

class ILogDocument;
class PartialCheck;
class IClock;
class IEntityLookup;
class KcjConvTable;

class LogDupeCheck : public NullDupeCheck {
 public:
  // settings: read at each call (the view's DupeModeOnce, DupeOnlySameday, DupeUTC, 1R8MHz).
  LogDupeCheck(ILogDocument& doc, const IClock& clock, IMessageBox& box, std::function<DupeSettings()> settings,
               int cacheOn = 1);
  ~LogDupeCheck() override;
  LogDupeCheck(const LogDupeCheck&) = delete;
  LogDupeCheck& operator=(const LogDupeCheck&) = delete;

  // From now on the index is rebuilt through this queue (registered as kDupeIndexWindow).
  // Without a queue it is rebuilt inside the first search after the change.
  void RebuildThroughQueue(IMessageQueue& queue);

  std::optional<QsoPos> FindQso(const DupeLookup& q) override;
  std::string FormatWorkedBefore(QsoPos found) override;
  void ClearLastFound() override { last_.Clear(); }
  // The QSO cache is fed by the log document itself (through its log host, EntryLogHost) on
  // every append and load; here only the call index follows.
  void OnQsoAppended(QsoPos pos) override;
  void OnTakeBack(QsoPos pos) override;
  void OnLogEdited() override;
  // The document started or read a log: every indexed position is gone.
  void OnLogReplaced();

  // Answered from the call index while it is in step, else by a walk of the log.
  int IsCallInLog(const std::string& call) override;
  int IsInPartialCallList(const std::string& call) override;
  // The index answers for the log as it is now (no rebuild waiting).
  bool IndexInStep();
  // The call index as it stands (ask DupeIndex::InStepWith before trusting it).
  const DupeIndex& CallIndex() const { return index_; }

  // The partial check that answers the partial-check part (null: none).
  void AttachPartial(PartialCheck* partial) { partial_ = partial; }
  // Hands the partial check a copy of the log as it is now (its searches and merge read it).
  void SyncPartialLog();
  int IsPartialWindowOpen() override;
  std::optional<PartialPick> SelectedPartialRow() override;
  void StartPartialSearch(const std::string& call) override;
  void FillPartialCheckList(const std::string& call, int source) override;
  int PartialListSource() override;
  void ClearPartialHighlight() override;
  void SetPartialExactMatch() override;
  void AppendPartialRow(const PartialRow& row) override;
  bool IsInPartialList(const std::string& call, const std::string& number) override;
  void FitPartialColumnWidths() override;
  void FillPartialListByExchange(const std::string& exchange) override;
  bool SelectNextPartialRow() override;
  bool SelectPrevPartialRow() override;

  // The KCJ table and the entity lookup the conversions use, and the current contest.
  void AttachExchangeConversion(KcjConvTable* kcj, IEntityLookup* entities, std::function<int()> contest);
  int LoadKcjConvTable() override;
  int PredictExchangeFromEntity(const std::string& call, const std::string& exchange, std::string& out) override;
  // Where the normalisation finds its list files, and the user-defined contest's list file
  // (read at each use). Without them every exchange is refused.
  void AttachNormalizeFiles(std::string programFolder, std::function<std::string()> userListPath);
  // What the normalisation of an exchange on this band reads now.
  NormalizeContext NormalizeContextFor(BandCode band) const;
  int NormalizeExchange(const std::string& exchange, BandCode band, const std::string& call,
                        std::string& out) override;

  const LastDupeQso& LastFound() const { return last_; }
  QsoCache& Cache() { return cache_; }
  // The document's log as it is now.
  const QsoList& DocumentLog() const;

 private:
  // Has the queue rebuild the index unless a rebuild is waiting already.
  void ScheduleRebuild();
  void OnRebuildMessage();

  ILogDocument& doc_;
  const IClock& clock_;
  std::function<DupeSettings()> settings_;
  QsoCache cache_;
  // Calls -> positions, kept in step on appends and take-backs, dropped on any other change
  // and rebuilt from the queue; the search walks the log whenever it is out of step.
  DupeIndex index_;
  IMessageQueue* queue_ = nullptr;
  bool rebuildPosted_ = false;
  LastDupeQso last_;
  PartialCheck* partial_ = nullptr;
  KcjConvTable* kcj_ = nullptr;
  IEntityLookup* entities_ = nullptr;
  std::function<int()> contest_;
  std::string normalizeFolder_;
  std::function<std::string()> userListPath_;
  bool normalizeAttached_ = false;
  std::vector<CQsoData> partialLog_;
};

}  // namespace qbx

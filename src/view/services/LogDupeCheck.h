// The dupe check of the entry view on the log: the dupe search with the contest's rules, the
// worked-before line and the QSO cache. No partial-check window.
#pragma once

#include <functional>

#include "dupe/QsoCache.h"
#include "dupe/WorkedBefore.h"
#include "view/services/IDupeCheck.h"

namespace qbx {

class ILogDocument;
class IClock;

class LogDupeCheck : public IDupeCheck {
 public:
  // settings: read at each call (the view's DupeModeOnce, DupeOnlySameday, DupeUTC, 1R8MHz).
  LogDupeCheck(ILogDocument& doc, const IClock& clock, IMessageBox& box, std::function<DupeSettings()> settings,
               int cacheOn = 1);

  std::optional<QsoPos> FindQso(const DupeLookup& q) override;
  std::string FormatWorkedBefore(QsoPos found) override;
  void ClearLastFound() override { last_.Clear(); }
  void OnQsoAppended(QsoPos pos) override { cache_.OnQsoAppended(pos); }
  void OnTakeBack(QsoPos pos) override { cache_.OnTakeBack(pos); }
  void OnLogEdited() override;
  int IsPartialWindowOpen() override { return 0; }
  std::optional<PartialPick> SelectedPartialRow() override { return std::nullopt; }
  void StartPartialSearch(const std::string&) override {}
  void ClearPartialHighlight() override {}
  void FillPartialListByExchange(const std::string&) override {}
  int LoadKcjConvTable() override { return 0; }
  int PredictExchangeFromEntity(const std::string&, const std::string&, std::string&) override { return 0; }
  int NormalizeExchange(const std::string&, BandCode, const std::string&, std::string&) override { return 0; }

  const LastDupeQso& LastFound() const { return last_; }
  QsoCache& Cache() { return cache_; }

 private:
  ILogDocument& doc_;
  const IClock& clock_;
  std::function<DupeSettings()> settings_;
  QsoCache cache_;
  LastDupeQso last_;
};

}  // namespace qbx

// The entry view as the scoring rules reach it: the program folder, the contest number, the
// beep and the message box, the own station and output limits as loaded, the current band and
// mode, the multiplier status box and the entity lookup. Made before the view (the scoring
// component needs its host at construction) and bound to it once it exists.
#pragma once

#include <functional>
#include <string>

#include "scoring/ScoringHost.h"

namespace qbx {

class CEntryView;
class ILogDocument;
class LogDupeCheck;
struct ViewSettings;

class EntryViewScoringHost : public IScoringHost {
 public:
  // settings: the loaded settings (kept by the owner); folder: the program folder (UTF-8).
  EntryViewScoringHost(const ViewSettings& settings, IMessageBox& box, std::string folder, IEntityLookup& entities)
      : settings_(settings), box_(box), folder_(std::move(folder)), entities_(entities) {}
  void Bind(CEntryView* view) { view_ = view; }
  // What the recount needs of the program besides the log (BindLog): the wait cursor, and
  // what follows when the recount gave QSOs the zero-point mark (the log edited, the start-up
  // run again).
  struct RecountLinks {
    std::function<void(bool)> waitCursor;
    std::function<void()> qsosMarked;
  };
  void SetRecountLinks(RecountLinks links) { recount_ = std::move(links); }
  const RecountLinks& Recount() const { return recount_; }
  // The log (recounted, and looked back at by the rules) and the dupe check's call index.
  void BindLog(ILogDocument* doc, const LogDupeCheck* dupe) {
    doc_ = doc;
    dupe_ = dupe;
  }

  std::string ListFolder() const override { return folder_; }
  int ContestNumber() const override;
  void SetContestNumber(int contestNo) override;
  bool BeepMode() const override;
  IMessageBox& MessageBox() override { return box_; }
  void WarningBeep() override;
  const EntrySettings& LoadedSettings() const override;
  BandCode CurrentBand() const override;
  ModeCode CurrentMode() const override;
  void SetMultiStatus(const std::string& text, int error) override;
  int MultiError() const override;
  std::string MultiStatusText() const override;
  void SetBearing(int degrees) override;
  IEntityLookup& Entities() override { return entities_; }
  bool StateProvinceListPresent() const override;
  QsoList* LogRecords() override;
  void RefreshAllWindows() override;
  void ShowWaitCursor(bool on) override {
    if (recount_.waitCursor) recount_.waitCursor(on);
  }
  int OldRuleFlag() const override;
  void QsosMarkedByRecount() override {
    if (recount_.qsosMarked) recount_.qsosMarked();
  }
  const QsoList* LoggedQsos() const override;
  const DupeIndex* CallIndex() const override;

 private:
  const ViewSettings& settings_;
  IMessageBox& box_;
  std::string folder_;
  IEntityLookup& entities_;
  CEntryView* view_ = nullptr;
  RecountLinks recount_;
  ILogDocument* doc_ = nullptr;
  const LogDupeCheck* dupe_ = nullptr;
};

}  // namespace qbx

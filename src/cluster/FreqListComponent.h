// The frequency list as rig control, the entry view and the view's timers reach it: the table
// behind the VFO-row and list operations of IFreqList and the list operations of ICluster,
// the worked and new-multiplier marks of its spots, the saved list at rig start-up and
// shut-down, and the link to the CQ markers the view and alternate CQ keep.
#pragma once

#include <functional>
#include <string>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/QsoList.h"
#include "cluster/CopyBar.h"
#include "cluster/FreqListModel.h"
#include "cluster/FreqListTable.h"
#include "cluster/HighlightCalls.h"
#include "cluster/SpotCommand.h"
#include "cluster/SpotIntake.h"
#include "cluster/SkimmerScan.h"
#include "ports/ICluster.h"
#include "ports/IFreqList.h"
#include "ports/NullServices.h"

namespace qbx {

class AltCqSwitch;
class IMessageBox;
class IScoring;
class QsoCache;

// What the list reads and tells outside the table; every member may be left empty.
struct FreqListLinks {
  // The worked test: the QSO cache (while it is on and has not overflowed), else the log.
  const QsoCache* cache = nullptr;
  std::function<QsoList*()> log;
  // The multiplier marks: the scoring rules, [CurrentData] QsoWindowMulFlag, the entry
  // form's sent exchange.
  IScoring* scoring = nullptr;
  std::function<int()> multiplierMarks;
  std::function<std::string()> sentExchange;
  std::function<bool()> rigControlOn;
  // Repaints the multiplier windows and refreshes the band maps (after the marks).
  std::function<void()> refreshAllWindows;
  std::function<void()> refreshBandMaps;
  // Every band map reloads its range (a band or mode change); the rig's frequency moved (MHz).
  std::function<void()> reloadBandMaps;
  std::function<void(double)> rigFrequencyChanged;
  // The view's CQ frequency ("CQ Freq"), and its setter.
  std::function<double()> cqFrequency;
  std::function<void(double)> setCqFrequency;
  // Alternate CQ's sides: the "CQ1 Freq" and "CQ2 Freq" markers.
  AltCqSwitch* altCq = nullptr;
  // The guessed exchange of a spot (in place): call, exchange, mode, band.
  std::function<void(const std::string&, std::string&, ModeCode, BandCode)> guessExchange;
  // 1 while the list window exists.
  std::function<int()> listOpen;
  // Warnings of the saved list (the read or write failed).
  IMessageBox* box = nullptr;
  // The entry view's take of a list row or band-map spot, and its automatic call copy.
  std::function<void(const SpotTake&)> take;
  std::function<void(const SpotTake&)> rowCall;
  // The Call box takes the focus (after a row command of the list window).
  std::function<void()> focusCallBox;
};

class FreqListComponent : public IFreqList, public NullCluster, private IFreqListListener {
 public:
  FreqListComponent(FreqListTable::Clock clock, FreqListSettings settings);

  FreqListTable& Table() { return table_; }
  const FreqListTable& Table() const { return table_; }
  void SetLinks(FreqListLinks links) { links_ = std::move(links); }
  const FreqListLinks& Links() const { return links_; }
  void SetSettings(const FreqListSettings& settings) { table_.SetSettings(settings); }
  // A further listener of the table's changes (the list window's rows hear them first).
  void SetListener(IFreqListListener* listener) { extraListener_ = listener; }
  // The rows of the list window.
  FreqListModel& Model() { return model_; }
  const FreqListModel& Model() const { return model_; }

  // ---- rig start-up and shut-down ----
  // Every entry cleared, row 0 for the rig, both alternate-CQ sides reset, then the saved
  // list of the folder read (a bad file is said and refused whole). While the file stays
  // refused, the entries the list had gathered since are kept across a new start.
  void StartList(int rig, const std::string& folder);
  // The list written to the folder (only after StartList: a list that never started keeps
  // the file as it is). A file refused at start stays as it was: an empty list writes nothing,
  // else the operator is asked whether the list replaces it; "いいえ" (the default) saves the
  // list under a new name (FreshFrequencyListPath) and says which, as does "はい" where the name
  // holds no regular file.
  void SaveList(const std::string& folder);
  bool Started() const { return started_; }

  // ---- IFreqList ----
  VfoRow GetVfoRow() const override;
  void UpdateVfoRow(const std::string& freqText, const std::string& modeText, const std::string& option,
                    int rig) override;
  void SetVfoRowFrequency(double mhz) override;
  void SetVfoRowMode(int mode) override;
  void SetVfoRowRig(int rig) override;
  std::string GetVfoRowMode() const override;
  void AddToFreqList(const FreqListAdd& entry) override;
  void RebuildFreqList(int scroll, int sort) override;
  void UpdateVfoRowInList();
  void PurgeEmptyFreqListEntries() override { table_.PurgeEmpty(); }
  void DeleteCqFreqEntry() override { table_.DeleteCqFreqEntry(); }
  void DeleteCqMarker(int side) override { table_.DeleteCqMarker(side); }
  void RefreshBandMaps() override;

  // ---- ICluster ----
  // The band-map call copy bar (none: the bar's calls do nothing) and the highlighted calls.
  void SetCopyBar(CopyBar* bar) { copyBar_ = bar; }
  HighlightCallList& Highlights() { return highlights_; }
  const HighlightCallList& Highlights() const { return highlights_; }
  void TakeCopiedBandmapCall(int flag) override {
    if (copyBar_) copyBar_->TakeCopiedBandmapCall(flag);
  }
  void ClearCopyBar() override {
    if (copyBar_) copyBar_->ClearCopyBar();
  }
  CopyBarReply GetCopyBar() override {
    if (!copyBar_) return {};
    const CopyBarFrequencies f = copyBar_->GetCopyBar();
    return {f.open, f.spotMhz, f.takenMhz};
  }
  void ClearCopiedBandmapCall(int flag) override {
    if (copyBar_) copyBar_->ClearCopiedBandmapCall(flag);
  }
  // The skimmer scan the view's band-change steps and paced step reach (none: nothing happens).
  void SetSkimmerScan(SkimmerScan* scan) { skimmer_ = scan; }
  void UpdateSkimmerSameBandLine(int) override {
    if (skimmer_) skimmer_->UpdateSkimmerSameBandLine();
  }
  void SkipSkimmerScanOnMyBand() override {
    if (skimmer_) skimmer_->SkipSkimmerScanOnMyBand();
  }
  void SendTelnetBandChangeCommand(BandCode band) override {
    if (skimmer_) skimmer_->SendTelnetBandChangeCommand(band);
  }
  void SkimmerScanTick(int connection) override {
    if (skimmer_) skimmer_->SkimmerScanTick(connection);
  }
  void UpdateSpotWorkedStatus() override;
  void RebuildFreqList() override { RebuildFreqList(0, 0); }
  void ReloadBandMaps() override {
    if (links_.reloadBandMaps) links_.reloadBandMaps();
  }
  int IsFreqListOpen() override { return links_.listOpen ? links_.listOpen() : 0; }
  int FreqListCallStatus(const std::string& call, BandCode band) override;
  void ExpireFreqListEntries() override;
  void AgeFreqListFlags() override;
  int RigOnCqFrequency() const override { return table_.rigOnCqFrequency; }
  double RigOnCqFrequencyMhz() const override { return rigOnCqMhz_; }
  void SetRigOnCqFrequency(int on, double mhz) override;
  int HasFreqListSelection() override;
  void TakeFreqListSelection() override;
  void TakeFreqListRowCall(int row) override;
  void SelectPrevFreqListRow() override;
  void SelectNextFreqListRow() override;
  void TakeBandMapSpot(int rig, int mode, double mhz, int antenna, const std::string& call,
                       const std::string& exchange) override;
  double GetFreqListVfoMHz() override;
  void AddDecodedRttySpot(const std::string& call, const std::string& mode, double mhz, int force) override {
    intake_.AddDecodedRttySpot(call, mode, mhz, force);
  }
  void ResetFreqListSort() override { model_.ResetSort(); }
  void ShowVfoRowInFreqList() override { model_.ShowVfoRow(); }
  void OnSpotSelectedQso() override { spot_.OnSpotSelectedQso(); }

  // ---- the list window's row commands (the selected row's entry as they run) ----
  // Spotting to the cluster: the command into the Main telnet window's input box.
  SpotCommand& Spotting() { return spot_; }
  // The entry of the selected row; -1 when none.
  int SelectedEntry() const { return model_.SelectedEntry(); }
  void DeleteFreqListEntry(int index);
  void ExtendFreqListEntry(int index, std::int64_t seconds);
  void ToggleFreqListEntryRig(int index);
  void SetFreqListEntryRig(int index, int rig);
  // The selected row's entry loses its call and never expires (not the VFO row).
  void MakeFreqListEntryPermanent();
  void DeleteAllFreqListEntries();
  void DeleteWorkedFreqListEntries();
  // "周波数ソート": the marks anew, then the rows sorted by the current sort.
  void SortFreqListByCurrentSort();
  // The window came back from minimised (or opened): the marks anew and the rows rebuilt.
  void FreqListShown(bool shown);

  // ---- the clicked telnet line, answered by the spot intake ----
  SpotLine ParseSpotLine(const std::string& line, int connection) override;
  std::string SpotModeFromComment(const std::string& line, const std::string& mhz) override {
    return intake_.SpotModeFromComment(line, mhz);
  }
  int WpmFromSpotComment(const std::string& comment) override { return qbx::WpmFromSpotComment(comment); }

  // The spot intake; its spots go to AddSpot unless its links say otherwise.
  SpotIntake& Intake() { return intake_; }
  void SetIntakeLinks(SpotIntakeLinks links);

  // A spot as the cluster intake hands it (remark and spotter included); its index, -1 when
  // nothing was added.
  int AddSpot(const FreqListSpot& spot);
  // The worked and multiplier marks of one entry.
  void MarkFreqListEntry(FreqListEntry& e) const;

 private:
  // The view's CQ frequency and alternate CQ's sides into the table before a spot is placed.
  void TakeMarkers();
  void AltCqCleared(int side);
  void SetAltCqSidesFromMarkers();
  bool IsWorked(const FreqListEntry& e, BandCode band) const;
  void Warn(const std::string& text) const;
  SpotTake TakeOf(int index, SpotTake::Source source) const;
  void FocusCallBox() const;
  // IFreqListListener: the table's changes, to the rows and the further listener.
  void FreqListRowAppended(int index) override;
  void FreqListRowUpdated(int index) override;
  void FreqListRebuilt() override;

  SkimmerScan* skimmer_ = nullptr;
  CopyBar* copyBar_ = nullptr;
  HighlightCallList highlights_;
  FreqListTable table_;
  FreqListModel model_{table_};
  SpotCommand spot_{table_};
  IFreqListListener* extraListener_ = nullptr;
  FreqListLinks links_;
  SpotIntake intake_;
  int vfoNumber_ = 0;
  double rigOnCqMhz_ = 0;
  bool started_ = false;
  bool refused_ = false;  // the file of the last start was refused and is still there as it was
};

}  // namespace qbx

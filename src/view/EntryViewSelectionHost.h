// Contest selection on the entry view: the view as the selection's host (its boxes, captions,
// band and mode, list and repaints) and the contest button's command, which hands the view's
// working state to the selection and takes the chosen contest's state back into the view and
// the loaded settings.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "contest/ContestSelectFlow.h"
#include "contest/ContestSelectHost.h"

namespace qbx {

class CEntryView;
class IContestService;
class IScoring;
struct ViewSettings;

class EntryViewSelectionHost : public IContestSelectionHost {
 public:
  // contest: the view's contest component (fills the sent box); scoring: the one that keeps
  // the point values. Either may be null.
  EntryViewSelectionHost(CEntryView& view, IContestService* contest, IScoring* scoring = nullptr)
      : view_(view), contest_(contest), scoring_(scoring) {}

  void ShowContestName(const std::string& text) override;
  void ShowBandText(BandCode band) override;
  void ChangeMode(ModeCode newMode, ModeCode oldMode) override;
  void ShowModeText() override;
  void SetSentExchange(int flag) override;
  void SetSentBoxText(const std::string& text) override;
  void SetReceivedBoxText(const std::string& text) override;
  void FocusCallBox() override;
  void ClearBearing() override;
  void RepaintView() override {}
  void FillQsoList() override;
  int LoadCwMessageFile() override { return loadCwMessages_ ? loadCwMessages_() : -1; }
  void TakePointValues(const PointTables& points, int pointTwice) override;
  // Who loads the contest's CW message file (the keyer's owner); unset: none.
  void SetCwMessageFileLoader(std::function<int()> f) { loadCwMessages_ = std::move(f); }
  // The selection asks for its recounts before the view takes the chosen contest: they are
  // kept and run by RunPendingRecounts once it has.
  void RecalcBandPoints(BandCode band, ModeCode mode) override { pending_.push_back({false, band, mode}); }
  // The kept recounts, for the view's contest, each in the entry mode it was asked with,
  // then the kept captions, rebuilds, reopens and repaints.
  void RunPendingRecounts();
  // Multiplier windows, band maps and the RTTY window are not built yet.
  void ResetMultiNameTable() override;
  // The rebuild, like the recounts, waits until the view has taken the chosen contest.
  void RebuildMultiplierLists() override { rebuildPending_ = true; }
  // The caption, like the recounts, waits until the view has taken the chosen contest.
  void MultiCaptionDispatch(BandCode band) override { pending_.push_back({true, band, ModeCode{}}); }
  // Who rewrites a band's multiplier caption; unset: nobody.
  void SetMultiCaptionWriter(std::function<void(BandCode)> f) { writeCaption_ = std::move(f); }
  // The reopen waits, like the recounts, until the view has taken the chosen contest.
  void ReopenMultiWindows() override { reopenPending_ = true; }
  // Who reopens the multiplier windows; unset: nobody.
  void SetMultiWindowReopener(std::function<void()> f) { reopenMultiWindows_ = std::move(f); }
  // The other-band window's band list, after the view has taken the chosen contest.
  void SetupOtherBandMultiWindow() override { setupOtherBandPending_ = true; }
  void SetOtherBandSetup(std::function<void()> f) { setupOtherBand_ = std::move(f); }
  // Both repaints wait for the recounts, so the windows show the chosen contest's counts.
  void RefreshAllWindows() override { refreshPending_ = true; }
  void RedrawScoreAndGraphWindows() override { redrawScorePending_ = true; }
  // Who repaints the score (and rate-graph) window; unset: nobody.
  void SetScoreRedraw(std::function<void()> f) { redrawScore_ = std::move(f); }
  // The band plans: the contest's linked plan (1 when loaded), the general DX and JA plans.
  int LoadContestBandPlan() override { return loadContestPlan_ ? loadContestPlan_() : 0; }
  void LoadDxBandPlan() override {
    if (loadDxPlan_) loadDxPlan_();
  }
  void LoadJaBandPlan() override {
    if (loadJaPlan_) loadJaPlan_();
  }
  // Who loads the band plans; unset: none is loaded.
  void SetBandPlanLoaders(std::function<int()> contestPlan, std::function<void()> dxPlan,
                          std::function<void()> jaPlan) {
    loadContestPlan_ = std::move(contestPlan);
    loadDxPlan_ = std::move(dxPlan);
    loadJaPlan_ = std::move(jaPlan);
  }
  // The frequency list's marks and rows follow the chosen contest once the view has taken it.
  void UpdateSpotWorkedStatus() override { spotMarksPending_ = true; }
  void RebuildFreqList() override { freqListPending_ = true; }
  void EnableRttyQtcButtons(int contest) override {
    if (rttyQtcButtons_) rttyQtcButtons_(contest);
  }
  // The RTTY window's QTC buttons follow the chosen contest.
  void SetRttyQtcButtons(std::function<void(int)> f) { rttyQtcButtons_ = std::move(f); }
  // Each callback of the setters above by the member it fills, and whether it is set.
  std::vector<std::pair<const char*, bool>> CallbacksSet() const {
    return {{"rttyQtcButtons", static_cast<bool>(rttyQtcButtons_)},
            {"loadCwMessages", static_cast<bool>(loadCwMessages_)},
            {"writeCaption", static_cast<bool>(writeCaption_)},
            {"redrawScore", static_cast<bool>(redrawScore_)},
            {"reopenMultiWindows", static_cast<bool>(reopenMultiWindows_)},
            {"setupOtherBand", static_cast<bool>(setupOtherBand_)},
            {"loadContestPlan", static_cast<bool>(loadContestPlan_)},
            {"loadDxPlan", static_cast<bool>(loadDxPlan_)},
            {"loadJaPlan", static_cast<bool>(loadJaPlan_)}};
  }

 private:
  CEntryView& view_;
  std::function<void(int)> rttyQtcButtons_;
  IContestService* contest_;
  IScoring* scoring_;
  std::function<int()> loadCwMessages_;
  // The recounts and captions in the order asked (a caption follows its recount).
  struct PendingStep {
    bool caption;
    BandCode band;
    ModeCode mode;
  };
  std::vector<PendingStep> pending_;
  std::function<void(BandCode)> writeCaption_;
  std::function<void()> redrawScore_;
  bool refreshPending_ = false;
  bool redrawScorePending_ = false;
  std::function<void()> reopenMultiWindows_;
  std::function<void()> setupOtherBand_;
  bool reopenPending_ = false;
  bool rebuildPending_ = false;
  bool setupOtherBandPending_ = false;
  std::function<int()> loadContestPlan_;
  std::function<void()> loadDxPlan_;
  std::function<void()> loadJaPlan_;
  bool spotMarksPending_ = false;
  bool freqListPending_ = false;
};

// The working state of the view and the settings as the selection starts from.
ContestSetupState ContestStateOfView(const CEntryView& view, const ViewSettings& settings);
// The selection's result into the view's state and the loaded settings (the settings file
// holds it already).
void ApplyContestStateToView(const ContestSetupState& state, CEntryView& view, ViewSettings& settings);

// The contest button and its command.
class EntryContestButton {
 public:
  // afterChoice: runs after every click (the frame title, the contest component's stored
  // serial kind).
  EntryContestButton(CEntryView& view, ViewSettings& settings, ContestSelectFlow& flow,
                     std::function<void(const ContestSetupState&)> afterChoice)
      : view_(view), settings_(settings), flow_(flow), afterChoice_(std::move(afterChoice)) {}

  void OnContestButton();

 private:
  CEntryView& view_;
  ViewSettings& settings_;
  ContestSelectFlow& flow_;
  std::function<void(const ContestSetupState&)> afterChoice_;
};

}  // namespace qbx

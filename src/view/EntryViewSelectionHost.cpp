/*
 * Carries a contest choice from the view to the selection and back. A click copies the working
 * state out, lets the flow change it, and writes the result into the view and the loaded settings.
 * Box texts and captions asked of the host show at once, whereas recounts, list rebuilds and
 * repaints are queued or flagged. RunPendingRecounts then does that work and must be called after
 * the state has been written back, since it reads the contest from the view.
 */
#include "view/EntryViewSelectionHost.h"

#include "app/BandCode.h"
#include "settings/catalogue/ViewSettings.h"
#include "view/EntryView.h"
#include "ports/IContestService.h"
#include "ports/IScoring.h"

namespace qbx {

void EntryViewSelectionHost::ShowContestName(const std::string& text) { view_.SetBoxText(kCtlContestName, text); }

void EntryViewSelectionHost::ShowBandText(BandCode band) {
  // The state takes the band along with the caption, so code that reads the band during the
  // selection agrees with the screen.
  view_.State().band = band;
  view_.SetBoxText(kCtlBand, BandText(band, view_.Settings().band18MHz == 1));
}

void EntryViewSelectionHost::ChangeMode(ModeCode newMode, ModeCode oldMode) { view_.ChangeMode(newMode, oldMode, 1); }

void EntryViewSelectionHost::ShowModeText() { view_.ShowModeText(); }

void EntryViewSelectionHost::SetSentExchange(int flag) {
  if (contest_) contest_->SetSentExchange(flag);
}

void EntryViewSelectionHost::SetSentBoxText(const std::string& text) { view_.SetBoxText(kCtlSentBox, text); }

void EntryViewSelectionHost::SetReceivedBoxText(const std::string& text) { view_.SetBoxText(kCtlNumberBox, text); }

void EntryViewSelectionHost::FocusCallBox() { view_.FocusCallBox(); }

void EntryViewSelectionHost::ClearBearing() {
  view_.SetBoxText(kCtlStatus2, "");
  view_.Lines().ResetShownBearing();
}

void EntryViewSelectionHost::TakePointValues(const PointTables& points, int pointTwice) {
  if (scoring_) scoring_->SetPointValues(points, pointTwice);
}

// The order matters: points and captions first, then multiplier lists and windows, then spot marks
// and the frequency list, and the repaints last, so that they draw finished counts.
void EntryViewSelectionHost::RunPendingRecounts() {
  std::vector<PendingStep> pending;
  // The queue is emptied before any step runs, so a step added by a callback waits for the next
  // call instead of growing the vector being looped over.
  pending.swap(pending_);
  for (const PendingStep& step : pending) {
    // Steps keep the order they were asked in: a recount of a band followed by its caption gives
    // two entries, and the caption is written when the points are already new.
    if (step.caption) {
      if (writeCaption_) writeCaption_(step.band);
    } else if (scoring_) {
      scoring_->RecalcBandPointsFor(step.band, view_.State().contest, step.mode);
    }
  }
  if (rebuildPending_) {
    // Each flag is dropped before its work starts, so a request raised by that same work is kept
    // for the next call and not lost.
    rebuildPending_ = false;
    if (scoring_) scoring_->RebuildMultiplierLists();
  }
  if (reopenPending_) {
    reopenPending_ = false;
    if (reopenMultiWindows_) reopenMultiWindows_();
  }
  if (setupOtherBandPending_) {
    setupOtherBandPending_ = false;
    if (setupOtherBand_) setupOtherBand_();
  }
  if (spotMarksPending_) {
    spotMarksPending_ = false;
    view_.Services().cluster->UpdateSpotWorkedStatus();
  }
  if (freqListPending_) {
    freqListPending_ = false;
    view_.Services().cluster->RebuildFreqList();
  }
  if (refreshPending_) {
    refreshPending_ = false;
    // Goes to the view directly; this class's own RefreshAllWindows would merely set the flag
    // again.
    view_.RefreshAllWindows();
  }
  if (redrawScorePending_) {
    redrawScorePending_ = false;
    if (redrawScore_) redrawScore_();
  }
}

void EntryViewSelectionHost::FillQsoList() { view_.List().FillQsoList(); }


// Contest, band, mode, serial mode and dupe mode come from the view, where they may have moved on
// since loading; the finer dupe options, zone mode and user contest path come from the loaded
// settings.
ContestSetupState ContestStateOfView(const CEntryView& view, const ViewSettings& settings) {
  const EntryState& e = view.State();
  const EntrySettings::CurrentData& cd = settings.entry.currentData;
  ContestSetupState s;
  s.contestNo = e.contest;
  s.band = e.band;
  s.mode = e.mode;
  s.serialMode = e.serialMode;
  s.dupeMode = e.dupeMode;
  s.dupeModeOnce = cd.DupeModeOnce;
  s.dupeOnlySameday = cd.DupeOnlySameday;
  s.dupeRecMode = cd.DupeRecMode;
  s.dupeUtc = cd.DupeUTC;
  s.zoneMode = cd.QRZQBXWW;
  s.sentBox = view.BoxText(kCtlSentBox);
  s.receivedBox = view.BoxText(kCtlNumberBox);
  s.userContestPath = cd.MultiUSERTEST;
  s.officialName = view.State().officialContestName;
  return s;
}

// The contest is held in three places, the view's state, the view's own settings and the loaded
// settings, and all three must change together or later readers disagree. The two box texts are
// not copied back here; they reach the screen through the host's box setters.
void ApplyContestStateToView(const ContestSetupState& s, CEntryView& view, ViewSettings& settings) {
  EntryState& e = view.State();
  e.contest = s.contestNo;
  e.band = s.band;
  e.mode = s.mode;
  e.serialMode = s.serialMode;
  e.dupeMode = s.dupeMode;
  EntryViewSettings& vs = view.Settings();
  vs.contest = s.contestNo;
  vs.serialMode = s.serialMode;
  vs.dupeMode = s.dupeMode;
  vs.dupeRecMode = s.dupeRecMode;
  EntrySettings::CurrentData& cd = settings.entry.currentData;
  cd.Multi = s.contestNo;
  cd.Frequency = s.band;
  cd.Mode = s.mode;
  cd.SMode = s.serialMode;
  cd.DupeMode = s.dupeMode;
  cd.DupeModeOnce = s.dupeModeOnce;
  cd.DupeOnlySameday = s.dupeOnlySameday;
  cd.DupeRecMode = s.dupeRecMode;
  cd.DupeUTC = s.dupeUtc;
  cd.QRZQBXWW = s.zoneMode;
  cd.MultiUSERTEST = s.userContestPath;
  // The selection clears the chosen name when it changes the contest.
  view.State().officialContestName = s.officialName;
}

void EntryContestButton::OnContestButton() {
  ContestSetupState state = ContestStateOfView(view_, settings_);
  flow_.OnContestButton(state);
  // Comes before the callback, so afterChoice finds the view and the settings already on the
  // chosen contest.
  ApplyContestStateToView(state, view_, settings_);
  if (afterChoice_) afterChoice_(state);
}

void EntryViewSelectionHost::ResetMultiNameTable() {
  if (scoring_) scoring_->ResetMultiNameTable();
}

}  // namespace qbx

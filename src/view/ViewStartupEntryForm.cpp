/*
 * Lets start-up and shut-down code work on the live entry view. Band, mode and contest are read
 * and written straight in the view's state, with no copy kept here, and screen work is passed on
 * to the view and its parts. Sent-exchange calls go to the contest component and do nothing when
 * that pointer is null. The view, the settings file and the optional settings object are held by
 * reference or pointer, so they must outlive this object.
 */
#include "view/ViewStartupEntryForm.h"

#include "view/EntryView.h"
#include "view/EntryViewSettings.h"
#include "ports/IContestService.h"

namespace qbx {

BandCode EntryViewStartupForm::CurrentBand() const { return view_.State().band; }
void EntryViewStartupForm::SetCurrentBand(BandCode band) { view_.State().band = band; }
ModeCode EntryViewStartupForm::CurrentMode() const { return view_.State().mode; }
void EntryViewStartupForm::SetCurrentMode(ModeCode mode) { view_.State().mode = mode; }
int EntryViewStartupForm::CurrentContest() const { return view_.State().contest; }
void EntryViewStartupForm::SetCurrentContest(int contest) { view_.State().contest = contest; }

void EntryViewStartupForm::SetControlText(int ctl, const std::string& text) { view_.SetBoxText(ctl, text); }

void EntryViewStartupForm::ShowQsoListRows() { view_.List().FillQsoList(); }

void EntryViewStartupForm::ResetTransientEntryState() { view_.ClearTenMinuteTimer(); }

void EntryViewStartupForm::ReadViewSettings() {
  EntryViewSettings& s = view_.Settings();
  // s refers to the view's own settings, so this assignment replaces them as a whole. The fields
  // below are then copied into the entry state, which would otherwise keep the values from before
  // this read.
  s = settings_ ? EntryViewSettingsFrom(*settings_, ini_) : LoadEntrySettings(ini_);
  EntryState& st = view_.State();
  st.serialMode = s.serialMode;
  st.dupeMode = s.dupeMode;
  st.spEnterMode = s.spEnterMode;
  st.jMode = s.jMode;
  st.freqInputEnable = s.freqInputEnable;
  st.rigControl = s.rigControl;
}

void EntryViewStartupForm::RefreshAllWindows() { view_.RefreshAllWindows(); }

void EntryViewStartupForm::SetSentExchange(int flag) {
  // Without a contest component the sent box is left untouched as well.
  if (!contest_) return;
  // A new log in serial mode starts from the contest's first number, not from the report the
  // sent box holds.
  if (flag == 1 && view_.State().serialMode != 0 && view_.List().LogIsEmpty()) view_.SetBoxText(kCtlSentBox, "");
  contest_->SetSentExchange(flag);
}

void EntryViewStartupForm::SaveSentExchangeForBand(BandCode band) {
  if (contest_) contest_->SaveSentExchangeForBand(band);
}

void EntryViewStartupForm::ResetNumberBox() { view_.ResetNumberBox(); }

void EntryViewStartupForm::FocusCallBox() { view_.FocusCallBox(); }

void EntryViewStartupForm::FillOperatorCombo() { view_.Operator().FillOperatorCombo(); }

void EntryViewStartupForm::ClearShownBearing() {
  Note("ClearShownBearing");
  view_.Lines().ResetShownBearing();
}

// The mode flag is ignored: the remark buttons' tips do not depend on it.
void EntryViewStartupForm::CreateTooltips(bool on, bool) {
  Note("CreateTooltips");
  view_.RemarkButtons().ShowTooltips(on);
  view_.RemarkButtons().ShowRemarkButtonTooltips();
}

}  // namespace qbx

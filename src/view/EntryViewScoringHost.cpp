/*
 * Answers the scoring rules from the live view once Bind has run, and from the loaded settings or
 * a neutral value before that. Contest, band, mode and beep fall back to currentData; the other
 * view queries give 0, false or an empty text, and commands to the view do nothing. The log and
 * the call index depend on BindLog instead and are null until it supplies them.
 */
#include "view/EntryViewScoringHost.h"

#include "settings/catalogue/ViewSettings.h"
#include "view/EntryView.h"
#include "ports/ILogDocument.h"
#include "view/LogDupeCheck.h"

namespace qbx {

int EntryViewScoringHost::ContestNumber() const {
  return view_ ? view_->State().contest : settings_.entry.currentData.Multi;
}

void EntryViewScoringHost::SetContestNumber(int contestNo) {
  // Without a view the number is dropped, not stored, so ContestNumber goes on giving
  // currentData.Multi.
  if (view_) view_->State().contest = contestNo;
}

bool EntryViewScoringHost::BeepMode() const {
  return view_ ? view_->Settings().beepMode != 0 : settings_.entry.currentData.BeepMode != 0;
}

void EntryViewScoringHost::WarningBeep() {
  if (view_) view_->Lines().WarningBeep();
}

const EntrySettings& EntryViewScoringHost::LoadedSettings() const { return settings_.entry; }

BandCode EntryViewScoringHost::CurrentBand() const {
  // The stored number is cast as it stands, so currentData must already hold a valid band code.
  return view_ ? view_->State().band : static_cast<BandCode>(settings_.entry.currentData.Frequency);
}

ModeCode EntryViewScoringHost::CurrentMode() const {
  return view_ ? view_->State().mode : static_cast<ModeCode>(settings_.entry.currentData.Mode);
}

bool EntryViewScoringHost::StateProvinceListPresent() const {
  return view_ && view_->StartupState().stateProvinceFile;
}

QsoList* EntryViewScoringHost::LogRecords() { return doc_ ? &doc_->Log() : nullptr; }

void EntryViewScoringHost::RefreshAllWindows() {
  if (view_) view_->RefreshAllWindows();
}

int EntryViewScoringHost::OldRuleFlag() const { return view_ ? view_->StartupState().oldRuleFlag : 0; }

int EntryViewScoringHost::MultiError() const { return view_ ? view_->Lines().MultiError() : 0; }

void EntryViewScoringHost::SetMultiStatus(const std::string& text, int error) {
  if (view_) view_->Lines().SetMultiStatus(text, error);
}

// Reads the text back from the status box itself, so it also sees what the view's ShowStationInfo
// wrote there.
std::string EntryViewScoringHost::MultiStatusText() const { return view_ ? view_->BoxText(kCtlStatus2) : std::string(); }

void EntryViewScoringHost::SetBearing(int degrees) {
  if (view_) view_->Lines().SetBearing(degrees);
}

// The same log as LogRecords gives, but read-only, for rules that just look back at earlier QSOs.
const QsoList* EntryViewScoringHost::LoggedQsos() const { return doc_ ? &doc_->Log() : nullptr; }

const DupeIndex* EntryViewScoringHost::CallIndex() const { return dupe_ ? &dupe_->CallIndex() : nullptr; }

}  // namespace qbx

/*
 * Lets the sent-number keeper work on the entry view. Each public operation builds a short-lived
 * keeper over the current log and the settings file, and the keeper calls back into this object
 * for the state, the box texts and the focus. AttachView has to come first for an operation to
 * have an effect.
 */
#include "view/services/SentNumberContestService.h"

#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "view/EntryView.h"
#include "view/services/ILogDocument.h"

namespace qbx {

// The lambda reads view_ at each call, so the contest follows the view and is 0 until one is
// attached. The base is constructed before view_ is initialised, so it must not call the lambda in
// its constructor.
SentNumberContestService::SentNumberContestService(ILogDocument& doc, IniStore& ini)
    : CatalogueContestService([this] { return view_ != nullptr ? view_->State().contest : 0; }),
      doc_(doc),
      ini_(ini) {}

// The keeper works on the document's list as it stands at each call (a loaded log replaces it).
SentNumberKeeper SentNumberContestService::Keeper() { return SentNumberKeeper(*this, doc_.Log(), ini_); }

void SentNumberContestService::SaveSentExchangeForBand(BandCode band) {
  // This test also covers the callbacks below, which use view_ without testing it because they run
  // on behalf of a keeper operation.
  if (view_ != nullptr) Keeper().SaveSentExchangeForBand(band);
}

void SentNumberContestService::SetSentExchange(int takeOverLast) {
  if (view_ != nullptr) Keeper().SetSentExchange(takeOverLast);
}

void SentNumberContestService::StepSentNumber(int direction) {
  if (view_ != nullptr) Keeper().StepSentNumber(direction);
}

void SentNumberContestService::StepReceivedNumber(int direction) {
  if (view_ != nullptr) Keeper().StepReceivedNumber(direction);
}

void SentNumberContestService::ReloadSentExchange() {
  if (view_ != nullptr) Keeper().ReloadSentExchange();
}

// Collects a fresh copy of the view's state and settings, so a change of band, mode or contest is
// seen at the next request. The stored serial kind comes from this object, not from the view.
SentNumberContext SentNumberContestService::SentNumberState() const {
  const EntryState& state = view_->State();
  SentNumberContext c;
  c.contestNo = state.contest;
  c.mode = state.mode;
  c.band = state.band;
  c.serialMode = state.serialMode;
  c.storedSerialKind = storedSerialKind_;
  c.urRst599 = view_->Settings().urRst599;
  c.myRst599 = view_->Settings().myRst599;
  // The setting is a number; any value other than 0 counts as on.
  c.show18 = view_->Settings().band18MHz != 0;
  c.myGridLocator = ReadTextSetting(ini_, "MYLOC", "GL");  // as the view reads it: default, upper case
  return c;
}

std::string SentNumberContestService::SentBoxText() const { return view_->BoxText(kCtlSentBox); }
void SentNumberContestService::SetSentBoxText(const std::string& text) { view_->SetBoxText(kCtlSentBox, text); }
std::string SentNumberContestService::ReceivedBoxText() const { return view_->BoxText(kCtlNumberBox); }
void SentNumberContestService::SetReceivedBoxText(const std::string& text) {
  view_->SetBoxText(kCtlNumberBox, text);
}

// Puts the focus back into the call or number box, whichever the view's state names as current.
// For another box the focus is left where it is.
void SentNumberContestService::RefocusAfterStep() {
  const int box = view_->State().currentBox;
  if (box == kBoxCall) {
    view_->FocusCallBox();
  } else if (box == kBoxNumber) {
    view_->FocusNumberBox();
  }
}

}  // namespace qbx

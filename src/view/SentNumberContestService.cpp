/*
 * Joins the contest rules to the entry view: it hands contest, mode, band and box texts to the
 * sent-number keeper and the exchange fills, and puts their results back into the boxes. Keeper
 * and fill objects are made anew for each call, so they see the current log and settings. The
 * AutoFill methods that take only a call work on the received box through OnReceivedBox, while the
 * others change a text owned by the caller. View, entity lookup, cache and partial entries are
 * linked separately, and a fill that lacks what it needs returns 0.
 */
#include "view/SentNumberContestService.h"

#include "contest/ContestCatalogue.h"
#include "contest/ExchangeNormalizers.h"
#include "dupe/DupeSearchCall.h"
#include "dupe/EntityCallMatch.h"
#include "dupe/ExchangePrediction.h"
#include "dupe/QsoCache.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "view/EntryView.h"
#include "ports/ILogDocument.h"

namespace qbx {

// The base class gets a function, not a number, so the contest is read from the view whenever it
// is asked for; without a view it is 0.
SentNumberContestService::SentNumberContestService(ILogDocument& doc, IniStore& ini)
    : CatalogueContestService([this] { return view_ != nullptr ? view_->State().contest : 0; }),
      doc_(doc),
      ini_(ini) {}

// The keeper works on the document's list as it stands at each call (a loaded log replaces it).
SentNumberKeeper SentNumberContestService::Keeper() { return SentNumberKeeper(*this, doc_.Log(), ini_); }

void SentNumberContestService::SaveSentExchangeForBand(BandCode band) {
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

// Needs a view. The methods above test for one before they build a keeper on this object, and the
// box accessors below rely on the same test.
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

// Puts the focus back only for the call and number boxes; with another current box it is left
// alone.
void SentNumberContestService::RefocusAfterStep() {
  const int box = view_->State().currentBox;
  if (box == kBoxCall) {
    view_->FocusCallBox();
  } else if (box == kBoxNumber) {
    view_->FocusNumberBox();
  }
}

// The lookup and the cache are kept as plain pointers and not owned, so they must stay alive until
// other links are set. Calling again replaces the IARU HQ object with one for the new folder.
void SentNumberContestService::SetFillLinks(const std::string& programFolder, IEntityLookup* entities,
                                            const QsoCache* cache) {
  folder_ = programFolder;
  entities_ = entities;
  cache_ = cache;
  iaruHq_.emplace(programFolder);
}

// Needs a view, which callers test first. The result points to iaruHq_ and the entity lookup, so
// use it at once and do not keep it across SetFillLinks.
ExchangeAutoFill SentNumberContestService::Fills() {
  ExchangeFillContext c;
  c.contest = view_->State().contest;
  c.mode = view_->State().mode;
  c.noReport = qbx::IsNoReportContest(c.contest) != 0;
  c.ignoreLastChar = ReadIntSetting(ini_, "CurrentData", "GetMynumIgnore1C");
  c.programFolder = folder_;
  c.entities = entities_;
  c.iaruHq = iaruHq_ ? &*iaruHq_ : nullptr;
  return ExchangeAutoFill(std::move(c));
}

// Returns a pointer into the document's log, or null if the call was not worked; do not hold it
// across a change of the log.
const CQsoData* SentNumberContestService::EarlierQso(const std::string& call) {
  QsoList& log = doc_.Log();
  // The cache answers only when it is linked, switched on and able to handle this call. Its "not
  // found" is final: the log is not scanned afterwards.
  if (cache_ != nullptr && view_->Settings().qsoCache == 1 && cache_->CanAnswer(call)) {
    const QsoPos found = FindWorkedQso(*cache_, log, call, view_->State().band, view_->State().mode, 1, 0);
    return found == log.end() ? nullptr : &*found;
  }
  // The scan ignores band and mode and returns the first match in log order.
  for (const CQsoData& q : log) {
    if (CompareCall(q.GetCall(), call) == 0) return &q;
  }
  return nullptr;
}

int SentNumberContestService::LookupPreviousExchange(const std::string& call, std::string& text) {
  if (view_ == nullptr) return 0;
  return Fills().LookupPreviousExchange(EarlierQso(call), text);
}

// Uses the band and mode passed in, not those of the view, so it works without one. With no
// partial entries the text is left as it came.
int SentNumberContestService::PredictExchangeFromPartial(const std::string& call, std::string& text, ModeCode mode,
                                                         BandCode band) {
  if (!partialEntries_ || !normalizeContext_) return 0;
  const PartialEntries* entries = partialEntries_();
  if (entries == nullptr || entries->empty()) return 0;
  return qbx::PredictExchangeFromPartial(normalizeContext_(band), *entries, call, text, mode);
}

int SentNumberContestService::AppendCqZone(const std::string& call, std::string& text, ModeCode mode) {
  if (view_ == nullptr || entities_ == nullptr) return 0;
  // The qbx:: prefix is needed: inside the class the plain name finds the member function and
  // hides the free one.
  return qbx::AppendCqZone(*entities_, view_->State().contest, call, text, mode);
}

int SentNumberContestService::AppendRussianOblast(const std::string& call, std::string& text, ModeCode mode) {
  // No view test here, because the contest number is not passed on; only the entity lookup is
  // required.
  if (entities_ == nullptr) return 0;
  return qbx::AppendRussianOblast(*entities_, folder_, call, text, mode);
}

int SentNumberContestService::AppendUkrainianOblast(const std::string& call, std::string& text, ModeCode mode) {
  if (entities_ == nullptr) return 0;
  return qbx::AppendUkrainianOblast(*entities_, folder_, call, text, mode);
}

int SentNumberContestService::AutoFillZoneText(const std::string& call, std::string& text, ModeCode mode) {
  if (view_ == nullptr) return 0;
  return Fills().AutoFillZoneText(call, text, mode);
}

// Runs a fill on a copy of the received box and writes back only a changed text. A box holding
// "599" that becomes "59925" is set once; one that stays "599" is not touched. The fill's result
// is returned in both cases.
template <class F>
int SentNumberContestService::OnReceivedBox(F&& fill) {
  if (view_ == nullptr) return 0;
  const std::string before = view_->BoxText(kCtlNumberBox);
  std::string box = before;
  const int result = fill(box);
  if (box != before) view_->SetBoxText(kCtlNumberBox, box);
  return result;
}

int SentNumberContestService::FillExchangeFromPreviousQso(const std::string& call) {
  // EarlierQso may read the view, so it is called inside the lambda, which runs only after
  // OnReceivedBox has found one.
  return OnReceivedBox([&](std::string& box) { return Fills().FillExchangeFromPreviousQso(EarlierQso(call), box); });
}

// Both sources are functions called at each use, so the partial list may be replaced between
// calls. Either one left empty turns the partial fills off.
void SentNumberContestService::SetPartialFill(std::function<const PartialEntries*()> entries,
                                              std::function<NormalizeContext(BandCode)> context) {
  partialEntries_ = std::move(entries);
  normalizeContext_ = std::move(context);
}

int SentNumberContestService::AutoFillExchangeFromPck(const std::string& call) {
  if (!partialEntries_ || !normalizeContext_) return 0;
  const PartialEntries* entries = partialEntries_();
  // An empty list ends here, before the box is read.
  if (entries == nullptr || entries->empty()) return 0;
  return OnReceivedBox([&](std::string& box) {
    return qbx::AutoFillExchangeFromPck(normalizeContext_(view_->State().band), *entries, call, box,
                                        view_->State().mode);
  });
}

int SentNumberContestService::AutoFillCqZone(const std::string& call) {
  return OnReceivedBox([&](std::string& box) { return Fills().AutoFillCqZone(call, box); });
}

int SentNumberContestService::AutoFillZone(const std::string& call) {
  return OnReceivedBox([&](std::string& box) { return Fills().AutoFillZone(call, box); });
}

int SentNumberContestService::AutoFillRussianOblast(const std::string& call) {
  bool focus = false;
  const int result = OnReceivedBox([&](std::string& box) { return Fills().AutoFillRussianOblast(call, box, focus); });
  // focus can become true only if the fill ran, and it runs only with a view, so view_ is not null
  // here.
  if (focus) view_->FocusNumberBox();
  return result;
}

int SentNumberContestService::AutoFillUkrainianOblast(const std::string& call) {
  return OnReceivedBox([&](std::string& box) { return Fills().AutoFillUkrainianOblast(call, box); });
}

int SentNumberContestService::AutoFillEuDxRegion(const std::string& call) {
  return OnReceivedBox([&](std::string& box) { return Fills().AutoFillEuDxRegion(call, box); });
}

// Changes rcvd in place and leaves the boxes alone; without a view it stays as given. The call
// serves only to tell whether the station is a JA one.
void SentNumberContestService::NormalizeReceivedExchange(const std::string& call, std::string& rcvd, bool anyCall) {
  if (view_ == nullptr) return;
  qbx::NormalizeReceivedExchange(view_->State().contest, rcvd, view_->State().mode, IsJaCall(call, 1) == 1, anyCall);
}

}  // namespace qbx

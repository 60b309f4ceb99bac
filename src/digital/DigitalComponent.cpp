/*
 * Connects the entry form, the RTTY engine and the RTTY windows through optional callbacks, so
 * each part can be absent. Outgoing text has its macros expanded from a snapshot of the entry
 * state and then goes to the engine; incoming text is collected into words, scanned, and fed to
 * the candidate call, the Now-Call list and the dupe display. The sent-exchange mark, the
 * candidate and the cut characters are kept here between calls. A placeholder engine fills in when
 * none is set, so engine_ can be used without a null test.
 */
#include "digital/DigitalComponent.h"

#include "digital/RttyMacros.h"
#include "digital/RttyMessages.h"
#include "digital/RttySpeedRemark.h"
#include "digital/RttyWords.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"

namespace qbx {

DigitalComponent::DigitalComponent(IniStore& ini, const IClock& clock) : ini_(ini), clock_(clock) {}

// Refreshes settings_ from the link on each call and returns a reference to that member, so a
// later call can change what an earlier reference shows. Without a link the values from
// SetSettings() stand.
const DigitalSettings& DigitalComponent::Settings() {
  if (links_.settings) settings_ = links_.settings();
  return settings_;
}

std::string DigitalComponent::Box(DigitalBox box) const { return links_.boxText ? links_.boxText(box) : std::string(); }

void DigitalComponent::SetBox(DigitalBox box, const std::string& text) {
  if (links_.setBoxText) links_.setBoxText(box, text);
}

// Gathers what the macros may ask for into one view before expanding, with a neutral value for
// each link that is not set: empty text, contest 0, RTTY mode. The expansion itself gets no access
// to the boxes except through this view.
bool DigitalComponent::ExpandRttyMacros(const std::string& text, int qtcMode, int qtcNumber) {
  RttyMacroView v;
  v.call = Box(DigitalBox::kCall);
  v.rcvd = Box(DigitalBox::kRcvd);
  v.sent = Box(DigitalBox::kSent);
  v.ownCall = links_.ownCall ? links_.ownCall() : std::string();
  v.contest = links_.contest ? links_.contest() : 0;
  v.mode = links_.mode ? links_.mode() : kModeRTTY;
  v.noReportContest = links_.noReportContest && links_.noReportContest();
  const DigitalSettings& set = Settings();
  v.rstSpacing = set.rstSpacing;
  v.workedBeforeLine = links_.workedBeforeLine ? links_.workedBeforeLine() : std::string();
  v.lastDupeQso = links_.lastDupeQso ? links_.lastDupeQso() : nullptr;
  v.lastDupeTime = links_.lastDupeTime ? links_.lastDupeTime() : 0;
  v.lastLogCall = links_.lastLogCall ? links_.lastLogCall() : std::string();
  v.callCheckFlag = callCheckFlag_;
  v.nowUtc = clock_.NowUtc();
  // Derived from the same instant as nowUtc, so the hour for the greeting and the time in the text
  // cannot fall on two sides of a change of hour.
  v.localHour = LocalFields(v.nowUtc).hour;
  v.gm = set.gm;
  v.ga = set.ga;
  v.ge = set.ge;
  v.deText = ReadRttyMessage(ini_, RttyMessage::kDe);
  v.exchangeInvalid = links_.exchangeInvalid;
  const RttyExpansion e = qbx::ExpandRttyMacros(text, v, qtcMode, qtcNumber);
  // The sent box is frozen before the text goes to the engine, so the clock step leaves the sent
  // time alone from then on.
  if (e.sentExchangeMark) {
    sentExchangeMark_ = true;
    if (links_.freezeSentExchange) links_.freezeSentExchange();
  }
  return engine_->SendRttyText(e.text);
}

bool DigitalComponent::SendRttyMessageText(int message) {
  // The number is checked before the cast, since kCount marks the end of the messages and is not
  // one itself.
  if (message < 0 || message >= static_cast<int>(RttyMessage::kCount)) return false;
  return ExpandRttyMacros(ReadRttyMessage(ini_, static_cast<RttyMessage>(message)));
}

void DigitalComponent::SendRttyMessage(int sender) {
  const RttyMessage m = RttyMessageOfSender(sender);
  // kCount is the answer for a sender that has no message; nothing is sent then.
  if (m != RttyMessage::kCount) SendRttyMessageText(static_cast<int>(m));
}

void DigitalComponent::MarkRttyCallListCall(const std::string& call) {
  // Settings() runs first and refreshes the values even when the list is not shown.
  if (Settings().callListOn == 1 && callListShown_) callList_.Mark(call);
}

void DigitalComponent::StopRttyTx() {
  engine_->StopRttyTx();
  // Only the mark is dropped; the sent box is thawed in ClearRttyCallBoxes(), when the entry is
  // cleared.
  sentExchangeMark_ = false;
}

void DigitalComponent::ClearRttyCallBoxes() {
  candidate_.clear();
  Hook(hooks_.clearCallBoxes);
  sentExchangeMark_ = false;
  if (links_.thawSentExchange) links_.thawSentExchange();
}

std::string DigitalComponent::RttySpeedRemark() {
  const ModeCode mode = links_.mode ? links_.mode() : kModeRTTY;
  const auto speed = RttyRemarkSpeed(engine_->Engine(), mode, engine_->MmttySpeed100(), engine_->MmvariWindow(),
                                     engine_->MmvariBaud());
  if (!speed) return {};
  // Starts from a single blank because there is no remark yet to append to; RemarksWithRttySpeed()
  // does the same with an existing one.
  return AppendRttySpeedToRemark(" ", *speed);
}

std::string DigitalComponent::RemarksWithRttySpeed(const std::string& remarks) {
  const ModeCode mode = links_.mode ? links_.mode() : kModeRTTY;
  const auto speed = RttyRemarkSpeed(engine_->Engine(), mode, engine_->MmttySpeed100(), engine_->MmvariWindow(),
                                     engine_->MmvariBaud());
  if (!speed) return remarks;
  return AppendRttySpeedToRemark(remarks, *speed);
}

void DigitalComponent::SetCallCandidate(std::string_view word) {
  candidate_ = CleanRttyWord(word);
  if (links_.candidateChanged) links_.candidateChanged(candidate_);
}

// Works one character at a time and acts whenever a word is complete. An unfinished word stays in
// collector_, so a word split over two calls is still scanned whole. With both AutoDupe and
// AutoColor off the characters are not collected at all.
void DigitalComponent::ScanReceived(std::string_view text) {
  Settings();
  if (settings_.autoDupe != 1 && settings_.autoColor != 1) return;
  for (const char c : text) {
    const auto word = collector_.Push(c);
    if (!word) continue;
    RttyScanSettings s;
    s.autoColor = settings_.autoColor;
    s.autoUline = settings_.autoUline;
    s.autoDupe = settings_.autoDupe;
    s.qsoWindowMulFlag = settings_.qsoWindowMulFlag;
    RttyScanLookups l;
    l.ownCall = links_.ownCall ? links_.ownCall() : std::string();
    l.isCallInLog = links_.isCallInLog;
    l.inPartialList = links_.inPartialList;
    l.freqListCallStatus = links_.freqListCallStatus;
    l.findDupe = links_.findDupe;
    RttyScannedWord r = ScanRttyWord(*word, s, l);
    if (r.notice) SetMmvariNoticeText(r.word, 0);
    if (r.offered) {
      // The list takes the call before the worked-before step below, so a word that is both
      // offered and worked is added first and marked second.
      if (callListShown_) callList_.Add(CleanRttyWord(r.word));
      SetCallCandidate(r.word);
    }
    if (r.workedBefore) {
      // This re-reads the settings through the link, so the AutoDupe test on the next line uses
      // the current value and not the copy in s.
      MarkRttyCallListCall(r.word);
      if (settings_.autoDupe == 1 && links_.showWorkedBefore) links_.showWorkedBefore(*r.workedBefore);
    }
    // Stored before the callback, so LastScanned() already gives this word to whoever wordScanned
    // calls; r is not used after the move.
    lastScanned_ = std::move(r);
    if (links_.wordScanned) links_.wordScanned(*lastScanned_);
  }
}

void DigitalComponent::OnCallListClick(int place) {
  // A click outside the list's places is dropped before At() is asked for one.
  if (place < 0 || place >= NowCallList::kPlaces) return;
  const std::string call = CutCp932(callList_.At(place).call, 18);
  // Refreshes settings_, from which the next line reads cqIfNoCall and jMode.
  Settings();
  if (!ShouldTakeNowCall(sequenceState_, settings_.cqIfNoCall, Box(DigitalBox::kCall), settings_.jMode, call)) return;
  if (links_.takeSequenceCall) links_.takeSequenceCall(call);
}

void DigitalComponent::SetPickedLine(const std::string& line) { pickedLine_ = CutCp932(line, kRttyPickedLineMax); }

// Sends the picked word to the box that has the focus: box 0 replaces the call, box 1 merges the
// word into the received exchange, and the sent box is left alone. Without the link box 0 is
// assumed.
void DigitalComponent::OnRttyPickCall() {
  const int box = links_.currentBox ? links_.currentBox() : 0;
  if (box == 0) {
    SetBox(DigitalBox::kCall, CutCp932(picked_, kRttyCallBoxMax));
    // The characters cut earlier belong to the old call; kept, they could be restored into the new
    // one.
    callCut_.Clear();
    if (links_.callPicked) links_.callPicked();
  } else if (box == 1) {
    const int contest = links_.contest ? links_.contest() : 0;
    const ModeCode mode = links_.mode ? links_.mode() : kModeRTTY;
    SetBox(DigitalBox::kRcvd, PickIntoReceived(contest, mode, Box(DigitalBox::kRcvd), picked_, clock_.NowUtc()));
    rcvdCut_.Clear();
  }
}

void DigitalComponent::CutCallChar(bool front) {
  const std::string text = CutCp932(Box(DigitalBox::kCall), kRttyCallBoxMax);
  // With nothing to cut, callCut_ keeps what earlier cuts put there for RestoreCallChar().
  if (text.empty()) return;
  SetBox(DigitalBox::kCall, CutBoxChar(text, front, callCut_));
}

void DigitalComponent::RestoreCallChar(bool front) {
  SetBox(DigitalBox::kCall, RestoreBoxChar(Box(DigitalBox::kCall), front, callCut_, kRttyCallBoxMax));
}

void DigitalComponent::CutRcvdChar(bool front) {
  const std::string text = CutCp932(Box(DigitalBox::kRcvd), kRttyExchangeBoxMax);
  if (text.empty()) return;
  // The received box has its own store, so cuts here and in the Call box do not mix.
  SetBox(DigitalBox::kRcvd, CutBoxChar(text, front, rcvdCut_));
}

void DigitalComponent::RestoreRcvdChar(bool front) {
  // The limit is the same as in the cut, so a restore works within the box's size.
  SetBox(DigitalBox::kRcvd, RestoreBoxChar(Box(DigitalBox::kRcvd), front, rcvdCut_, kRttyExchangeBoxMax));
}

}  // namespace qbx

// A station taken into the rig and the entry form: a clicked telnet line, a frequency-list row
// and a band-map spot share one step sequence (rig and mode, a wait, the frequency, a wait,
// the read-back, then the call); the automatic call copy of a list row and its timer.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/ContestIds.h"
#include "cluster/FreqListText.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "ports/IFreqList.h"
#include "rig/RigFrequencyText.h"
#include "view/EntryState.h"
#include "view/EntryViewSettings.h"
#include "view/IEntryForm.h"
#include "view/IEntryWindow.h"
#include "view/RigMoveTracker.h"
#include "view/StationTake.h"
#include "view/ViewTimers.h"
#include "view/ViewMessages.h"

namespace qbx {

namespace {

using Source = PendingSpotTake::Source;

// Guards the casts to band and mode codes and the table indexes below: with a count of 5, the
// values 0 to 4 pass and -1 and 5 do not.
bool IsCode(int value, int count) { return value >= 0 && value < count; }

bool IsMarkerName(const std::string& call) {
  return call == "My Freq" || call == "CQ Freq" || call == "CQ1 Freq" || call == "CQ2 Freq";
}

// A station's call: not the VFO row, not a marker, not a frequency without a station.
bool IsStationCall(const std::string& call) { return !call.empty() && call != "******" && !IsMarkerName(call); }

// MHz as the rig is told it: six decimals without the trailing zeros ("14.025").
std::string MhzText(double mhz) {
  char text[64];
  // The test is written as a negated range so that NaN, which fails every comparison, also becomes
  // 0. The limit keeps the printed text well inside the buffer too.
  if (!(mhz > -1e12 && mhz < 1e12)) mhz = 0;
  std::snprintf(text, sizeof text, "%.6f", mhz);
  std::string s = text;
  while (!s.empty() && s.back() == '0') s.pop_back();
  // The point stops the loop above, so zeros of the whole part survive: "10.000000" becomes "10."
  // and then "10".
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// A wait outside 1 to 500 is replaced: 0 and 501 both give 200, while 500 stays.
int RigWait(int passes) { return passes >= 1 && passes <= 500 ? passes : 200; }

}  // namespace

// ---------------------------------------------------------------- a clicked telnet line

int StationTake::OnTelnetLineClick(int connection, const std::string& line) {
  // A click while an earlier take still waits for its rig steps replaces it.
  take_ = PendingSpotTake{};
  if (links_.timers) links_.timers->KillTimer(kTimerTelnetRig);
  // The read-back callback of OnTelnetRigStep() compares its own move number with takeMove_.
  // Changing the number here makes a callback still pending from the earlier take return without
  // touching the form.
  moves_.DropRigMove(takeMove_);
  takeMove_ = 0;

  PendingSpotTake t;
  t.source = Source::Telnet;
  t.bandBefore = state_.band;
  const SpotLine spot = s_.cluster->ParseSpotLine(line, connection);
  t.call = spot.call;
  t.comment = spot.comment;
  t.freqText = spot.mhz;
  t.vfoFreqText = spot.mhz;
  t.mhz = std::atof(spot.mhz.c_str());
  // atof gives 0 for a text that is no number, so such a spot leaves the rig's frequency alone.
  t.tune = t.mhz > 0;
  t.rigOn = state_.rigControl != 0;
  if (settings_.noRigSet != 1) {
    // A line that did not parse ends the click here, with form and rig unchanged apart from the
    // focus. When noRigSet is 1 this test is skipped and the call steps run with whatever call was
    // found.
    if (spot.result != 1) {
      RefocusByEntryBox();
      return 1;
    }
    t.modeText = s_.cluster->SpotModeFromComment(line, spot.mhz);
    const int band = FrequencyToBand(t.mhz);
    const int mode = ModeNameToCode(t.modeText);
    // A spot no band or mode code stands for gives its call alone.
    if (IsCode(band, kBandCount) && IsCode(mode, kModeCount)) {
      t.band = band;
      t.mode = static_cast<ModeCode>(mode);
      if (t.rigOn) {
        t.rig = settings_.rigf[static_cast<std::size_t>(band)][static_cast<std::size_t>(mode)];
        t.antenna = settings_.antf[static_cast<std::size_t>(band)][static_cast<std::size_t>(mode)];
        StartTakeSteps(std::move(t));
        return 1;
      }
      // With rig control off no read-back will follow, so the form's mode and band are changed
      // directly. The new band is stored before BandChanged(), which is handed the old one from
      // bandBefore.
      form_.ChangeMode(t.mode, state_.mode, 1);
      if (links_.queue) links_.queue->Post(PostedMessage{kEntryViewWindow, WM_REFRESH_FRAME_TITLE, 0, 0, {}});
      state_.band = static_cast<BandCode>(band);
      form_.BandChanged(t.bandBefore, 1);
    }
  }
  // Reached when noRigSet is 1 or when the band or mode has no code, or after the direct change
  // above; the call is then taken at once, without the timer steps.
  TelnetCallSteps(t);
  return 1;
}

// ---------------------------------------------------------------- a list row or band-map spot

void StationTake::TakeSpot(const SpotTake& take) {
  take_ = PendingSpotTake{};
  if (links_.timers) links_.timers->KillTimer(kTimerTelnetRig);
  moves_.DropRigMove(takeMove_);
  takeMove_ = 0;

  PendingSpotTake t;
  t.source = take.source == SpotTake::Source::BandMap ? Source::BandMap : Source::FreqList;
  t.bandBefore = state_.band;
  t.call = take.call;
  t.exchange = take.exchange;
  t.comment = take.remark;
  t.mhz = take.mhz;
  t.freqText = MhzText(take.mhz);
  t.vfoFreqText = VfoRowFrequencyText(take.mhz);
  t.band = FrequencyToBand(take.mhz);
  t.rig = take.rig;
  t.antenna = take.antenna;
  t.rigOn = true;
  // 0xFFFF marks a row without a mode. modeText then stays empty, and StartTakeSteps() takes that
  // as the sign to send no mode.
  const bool hasMode = take.mode != 0xFFFF && IsCode(take.mode, kModeCount);
  if (hasMode) {
    t.mode = static_cast<ModeCode>(take.mode);
    t.modeText = ModeCodeToName(t.mode);
  }
  if (t.source == Source::BandMap) {
    s_.cluster->SetRigOnCqFrequency(0, 0);
    t.tune = take.mhz > 0;
    // The readWait setting applies to band-map spots; list rows and telnet lines keep the default
    // waits of PendingSpotTake.
    t.modeWait = t.freqWait = RigWait(settings_.readWait);
    // The station goes into the form before the rig moves.
    if (IsStationCall(t.call)) {
      // ListCallSteps() does not write these boxes again for a band-map spot, so its dupe search
      // reads what they hold after the waits, including anything filled or typed meanwhile.
      form_.SetBoxText(kCtlCallBox, CutCp932(t.call, kCallBoxChars));
      form_.SetBoxText(kCtlNumberBox, CutCp932(t.exchange, kNumberBoxChars));
      const int contest = state_.contest;
      if (settings_.getMynumMode == 1 && state_.serialMode != 1 && contest != kContestJa0Vhf2006To2012 &&
          contest != kContestJa0VhfUntil2005)
        s_.contest->FillExchangeFromPreviousQso(t.call);
    }
  } else {
    t.tune = take.mhz != 0;
  }
  StartTakeSteps(std::move(t));
}

void StationTake::StartTakeSteps(PendingSpotTake t) {
  // The take ends on the spot's band and mode, whatever the rig answers meanwhile to requests
  // sent before it moved.
  const bool tunes = t.tune && IsCode(t.band, kBandCount);
  // -1 stands for a part this take does not set: no band when it does not tune or the band has no
  // code, no mode when the row has none.
  takeMove_ = moves_.BeginRigMove(tunes ? t.band : -1, t.modeText.empty() ? -1 : static_cast<int>(t.mode));
  // The rig is selected before the mode and frequency are sent, so that both go to the spot's rig.
  // Any number outside 1 to 4 selects none.
  switch (t.rig) {
    case 1: s_.station->SelectRig1(); break;
    case 2: s_.station->SelectRig2(); break;
    case 3: s_.station->SelectRig3(); break;
    case 4: s_.station->SelectRig4(); break;
    default: s_.station->SelectNoRig(); break;
  }
  // A list row without a mode keeps the rig's mode.
  if (!t.modeText.empty()) {
    const BandCode band = IsCode(t.band, kBandCount) ? static_cast<BandCode>(t.band) : state_.band;
    s_.rig->SetRigMode(t.mode, band);
    form_.ChangeMode(t.mode, state_.mode, 0);
  }
  // The rig gets its time to change the mode, then the frequency; the steps go on from the
  // view's timer, the messages flowing meanwhile.
  take_ = std::move(t);
  // Set after the move, which overwrites the whole of take_. Step 1 means the frequency is still
  // to be sent, step 2 that the read-back is due.
  take_.step = 1;
  if (links_.timers) {
    links_.timers->SetTimer(kTimerTelnetRig, take_.modeWait);
  } else {
    // Without a timer service both steps run back to back: the first call sends the frequency and
    // sets step 2, the second starts the read-back.
    OnTelnetRigStep();
    OnTelnetRigStep();
  }
}

// Runs one step for each timer event and stops the timer first, so a step cannot fire twice; step
// 1 arms it again for step 2.
void StationTake::OnTelnetRigStep() {
  if (links_.timers) links_.timers->KillTimer(kTimerTelnetRig);
  if (take_.step == 1) {
    if (take_.tune) {
      s_.rig->SetRigFrequency(take_.freqText);
      if (IsCode(take_.band, kBandCount) && take_.band != state_.band)
        s_.rig->SetCurrentBand(static_cast<BandCode>(take_.band));
    }
    take_.step = 2;
    if (links_.timers) links_.timers->SetTimer(kTimerTelnetRig, take_.freqWait);
    return;
  }
  if (take_.step != 2) return;
  // The callback keeps its own copy, because a later take may have filled take_ before the
  // read-back ends. The reset is needed as well: moving from a struct leaves its plain numbers as
  // they were, so the step would still be 2.
  const PendingSpotTake t = std::move(take_);
  take_ = PendingSpotTake{};
  const int move = takeMove_;
  // The station is looked up once the read-back has ended, on the spot's band and mode.
  s_.rig->ReadBackRig([this, t, move] {
    if (move != takeMove_) return;  // a later take replaced this one
    takeMove_ = 0;
    // An antenna of 0 or less means the spot names none, and the present one stays.
    if (t.antenna > 0) s_.rig->SelectJrcAntenna(t.antenna);
    s_.cluster->UpdateVfoRow(t.vfoFreqText, t.modeText, std::to_string(t.antenna), t.rig);
    moves_.EndRigMove(move);
    TakeCallSteps(t);
  });
}

void StationTake::TakeCallSteps(const PendingSpotTake& t) {
  if (t.source == Source::Telnet) TelnetCallSteps(t);
  else ListCallSteps(t);
}

void StationTake::TelnetCallSteps(const PendingSpotTake& t) {
  if (t.call.empty()) {
    form_.FocusCallBox();
  } else {
    form_.SetBoxText(kCtlCallBox, CutCp932(t.call, kCallBoxChars));
    form_.FocusNumberBox();
    // The search uses the text read back from the box, already cut to the box's length, and the
    // exchange the Number box happens to hold, since a telnet line brings none.
    DupeLookup q{form_.ReadBox(kCtlCallBox), state_.band, state_.dupeMode, state_.mode, state_.contest, form_.ReadBox(kCtlNumberBox), s_.clock->NowUtc()};
    const std::optional<QsoPos> found = s_.dupe->FindQso(q);
    if (!found) {
      form_.ShowStatus(kNoQsoBefore, StatusColour::Normal);
      form_.FocusNumberBox();
      form_.ClearFoundState();
      s_.station->ShowEntityInfo();
      if (settings_.remSet == 1 && settings_.cwWpmSet == 1 && state_.mode == kModeCW)
        s_.keyer->SetCwSpeed(s_.cluster->WpmFromSpotComment(t.comment));
    } else {
      const std::string line = s_.dupe->FormatWorkedBefore(*found);
      // With dupeRecMode 0 a worked call stays in the Call box; any other value empties it.
      if (settings_.dupeRecMode == 0) {
        form_.FocusNumberBox();
      } else {
        form_.ClearCallBox();
        form_.FocusCallBox();
      }
      form_.ShowStatus(line, StatusColour::Dupe);
      if (settings_.beepMode) form_.Window().Beep();
      form_.SetWorkedBefore(line);
      form_.ResetNumberBox();
      form_.FocusCallBox();
    }
    if (t.rigOn && s_.cluster->IsFreqListOpen()) {
      s_.cluster->UpdateSpotWorkedStatus();
      s_.cluster->RebuildFreqList();
    }
  }
  s_.cluster->ShowVfoRowInFreqList();
  // The entry box recorded in the state has the last word on the focus set above. If it is neither
  // the Call nor the Number box, that focus stays.
  RefocusByEntryBox();
}

void StationTake::ListCallSteps(const PendingSpotTake& t) {
  const bool bandMap = t.source == Source::BandMap;
  // By now the rig has already been moved, so a marker or an empty call still tunes; it just
  // brings no call into the form and no dupe search.
  if (!IsStationCall(t.call)) {
    form_.FocusCallBox();
    if (!bandMap) s_.cluster->ShowVfoRowInFreqList();
    return;
  }
  if (!bandMap) {
    form_.SetBoxText(kCtlCallBox, CutCp932(t.call, kCallBoxChars));
    form_.SetBoxText(kCtlNumberBox, CutCp932(t.exchange, kNumberBoxChars));
  }
  DupeLookup q{form_.ReadBox(kCtlCallBox), state_.band, state_.dupeMode, state_.mode, state_.contest, form_.ReadBox(kCtlNumberBox), s_.clock->NowUtc()};
  const std::optional<QsoPos> found = s_.dupe->FindQso(q);
  const int rigOnCq = s_.cluster->RigOnCqFrequency();
  if (!found) {
    form_.ClearFoundState();
    form_.ShowStatus(kNoQsoBefore, StatusColour::Normal);
    form_.SetWorkedBefore("");
    s_.station->ShowEntityInfo();
    // A new band-map station puts the focus in the Call box when the rig is not on the CQ
    // frequency and spEnterMode is 1. Every other case, list rows included, goes to the Number
    // box.
    if (bandMap && rigOnCq == 0 && state_.spEnterMode == 1) {
      form_.FocusCallBox();
    } else {
      form_.FocusNumberBox();
    }
    if (!bandMap && settings_.remSet == 1 && settings_.cwWpmSet == 1 && state_.mode == kModeCW)
      s_.keyer->SetCwSpeed(s_.cluster->WpmFromSpotComment(t.comment));
  } else {
    const std::string line = s_.dupe->FormatWorkedBefore(*found);
    bool clear = settings_.dupeRecMode != 0;
    // For the band map recRunOnly can force the clearing. At 0 dupeRecMode alone decides; at 1 the
    // call is cleared unless rigOnCq is 1; at 2 it is cleared whatever rigOnCq says.
    if (bandMap && settings_.recRunOnly != 0 && !(settings_.recRunOnly == 1 && rigOnCq == 1)) clear = true;
    if (clear) form_.ClearCallBox();
    form_.ShowStatus(line, StatusColour::Dupe);
    if (settings_.beepMode) form_.Window().Beep();
    form_.SetWorkedBefore(line);
    form_.ResetNumberBox();
    form_.FocusCallBox();
  }
  s_.cluster->UpdateSpotWorkedStatus();
  s_.cluster->RebuildFreqList();
  if (!bandMap) s_.cluster->ShowVfoRowInFreqList();
}

// ---------------------------------------------------------------- the automatic call copy

void StationTake::TakeRowCall(const SpotTake& take) {
  if (settings_.autoCall != 1 || take.entry < 0) return;
  // A call already in the box is left alone, so its running timer and remembered frequency are not
  // disturbed.
  if (take.worked || take.entry == 0 || take.call == "******" || form_.ReadBox(kCtlCallBox) == take.call) return;
  // The row's own call and exchange are searched, not the boxes, because nothing has been written
  // to the form yet.
  DupeLookup q{take.call, state_.band, state_.dupeMode, state_.mode, state_.contest, take.exchange,
               s_.clock->NowUtc()};
  if (s_.dupe->FindQso(q)) {
    // A worked station empties the entry instead of being copied. A timer left from an earlier
    // copy then finds a different Call box text and ends itself in CheckCopiedCallTuned().
    form_.ClearCallBox();
    form_.ResetNumberBox();
    form_.EnsureSentReportPrefix();
    form_.SetBoxText(kCtlRemarks, "");
    form_.FocusCallBox();
    return;
  }
  std::string call = take.call;
  // A call blanked here or on the next line still reaches the Call box, which empties it, but
  // starts no timer and is not remembered. Without entityPrefix_ the JA test is skipped.
  if (settings_.autoCallNoJa == 1 && entityPrefix_ && entityPrefix_(call) == "JA") call.clear();
  if (IsMarkerName(call)) call.clear();
  form_.SetBoxText(kCtlCallBox, CutCp932(call, kCallBoxChars));
  if (!call.empty()) {
    if (links_.timers) links_.timers->SetTimer(kTimerCopiedCall, 501);
    // The call is remembered as the box returns it, after the cut, because CheckCopiedCallTuned()
    // compares it with the box text. Remembering the uncut call would make a long one look edited.
    copiedCall_ = AutoCopiedCall{form_.ReadBox(kCtlCallBox), take.mhz};
    if (!take.exchange.empty()) form_.SetBoxText(kCtlNumberBox, CutCp932(take.exchange, kNumberBoxChars));
  }
  form_.FocusCallBox();
}

void StationTake::CheckCopiedCallTuned() {
  const double vfo = links_.freqList ? links_.freqList->GetVfoRow().mhz : 0;
  const bool sameCall = !copiedCall_.call.empty() && form_.ReadBox(kCtlCallBox) == copiedCall_.call;
  // While the copied call is unchanged and the VFO is still on its frequency, the timer is armed
  // again and the entry stays.
  if (sameCall && IsOnSameFrequency(vfo, copiedCall_.mhz, state_.mode)) {
    if (links_.timers) links_.timers->SetTimer(kTimerCopiedCall, 501);
    return;
  }
  if (links_.timers) links_.timers->KillTimer(kTimerCopiedCall);
  // The entry is cleared when the rig has left the frequency with the copied call untouched. If
  // the operator has typed something else, the boxes stay and the copy is merely forgotten.
  if (sameCall) {
    form_.ClearCallBox();
    form_.ResetNumberBox();
    form_.FocusCallBox();
  }
  copiedCall_ = AutoCopiedCall{};
}

void StationTake::RefocusByEntryBox() {
  if (state_.currentBox == kBoxCall) form_.FocusCallBox();
  else if (state_.currentBox == kBoxNumber) form_.FocusNumberBox();
}

}  // namespace qbx

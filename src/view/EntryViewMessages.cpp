// The entry view's window messages (window 0 of the message queue), a clicked telnet line taken
// into the entry, and the right mouse button on the form.
#include <cstdlib>
#include <string>

#include "contest/UserContestLoad.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "view/EntryView.h"
#include "view/ViewMessages.h"

namespace qbx {

static_assert(WM_LOAD_USER_CONTEST == WM_USER + 7, "the user-contest load keeps its number");

int CEntryView::OnWindowMessage(const PostedMessage& msg) {
  switch (msg.message) {
    case WM_CHECK_CALL: OnCheckCall(); return 0;
    case WM_LOAD_USER_CONTEST:
      if (links_.loadUserContest) links_.loadUserContest(msg.wParam);
      return 0;
    case WM_RTTY_PICK_CALL: s_.digital->OnRttyPickCall(); return 0;
    case WM_RTTY_CLOSE: s_.digital->OnCloseRttyWindows(); return 0;
    case WM_FREQLIST_TAKE: s_.cluster->TakeFreqListSelection(); return 0;
    case WM_REFRESH_FRAME_TITLE: UpdateMainFrameTitle(); return 1;
    case WM_ADD_PARTIAL_FILE:
      if (links_.addPartialFile) links_.addPartialFile();
      return 1;
    case WM_TELNET_LINE_CLICK: return OnTelnetLineClick(static_cast<int>(msg.wParam), msg.payload);
    case WM_TOGGLE_DUPE_UTC:
      if (links_.toggleDupeUtc) links_.toggleDupeUtc();
      return 1;
    case WM_FREQLIST_ROW_CALL: s_.cluster->TakeFreqListRowCall(static_cast<int>(msg.lParam)); return 0;
    case WM_MMVARI_RXCHAR: s_.digital->OnMmvariMessage(msg.wParam, msg.lParam, msg.payload); return 0;
    case WM_MODE_SELECT: OnModeBoxClick(); return 0;
    case WM_RERUN_INITIAL_UPDATE:
      if (links_.rerunInitialUpdate) links_.rerunInitialUpdate();
      return 0;
    case WM_RTTY_PANE_SCROLL:
    case WM_RTTY_PANE_MBUTTON:
    case WM_RTTY_PANE_XBUTTON1:
    case WM_RTTY_PANE_XBUTTON2: s_.digital->OnRttyPaneMessage(msg.message); return 0;
    default: return 0;
  }
}

// ---------------------------------------------------------------- a clicked telnet line

namespace {
bool IsCode(int value, int count) { return value >= 0 && value < count; }
}  // namespace

int CEntryView::OnTelnetLineClick(int connection, const std::string& line) {
  // A click while an earlier one still waits for its rig steps replaces it.
  telnet_ = PendingTelnetClick{};
  if (viewTimers_) viewTimers_->KillTimer(kTimerTelnetRig);

  PendingTelnetClick t;
  t.bandBefore = state_.band;
  t.spot = s_.cluster->ParseSpotLine(line, connection);
  t.rigOn = state_.rigControl != 0;
  if (settings_.noRigSet != 1) {
    if (t.spot.result != 1) {
      RefocusByEntryBox();
      return 1;
    }
    t.modeText = s_.cluster->SpotModeFromComment(line, t.spot.mhz);
    const double mhz = std::atof(t.spot.mhz.c_str());
    const int band = FrequencyToBand(mhz);
    const int mode = ModeNameToCode(t.modeText);
    // A spot no band or mode code stands for gives its call alone.
    if (IsCode(band, kBandCount) && IsCode(mode, kModeCount)) {
      t.band = static_cast<BandCode>(band);
      t.mode = static_cast<ModeCode>(mode);
      if (t.rigOn) {
        t.rig = settings_.rigf[static_cast<std::size_t>(band)][static_cast<std::size_t>(mode)];
        t.antenna = settings_.antf[static_cast<std::size_t>(band)][static_cast<std::size_t>(mode)];
        switch (t.rig) {
          case 1: s_.station->SelectRig1(); break;
          case 2: s_.station->SelectRig2(); break;
          case 3: s_.station->SelectRig3(); break;
          case 4: s_.station->SelectRig4(); break;
          default: s_.station->SelectNoRig(); break;
        }
        s_.rig->SetRigMode(t.mode, t.band);
        ChangeMode(t.mode, state_.mode, 0);
        // The rig gets about 200 ms to change its mode, then 100 ms for its frequency; the
        // handler goes on from the view's timer, the messages flowing meanwhile.
        telnet_ = std::move(t);
        telnet_.step = 1;
        if (viewTimers_) {
          viewTimers_->SetTimer(kTimerTelnetRig, 200);
        } else {
          OnTelnetRigStep();
          OnTelnetRigStep();
        }
        return 1;
      }
      ChangeMode(t.mode, state_.mode, 1);
      if (queue_) queue_->Post(PostedMessage{kEntryViewWindow, WM_REFRESH_FRAME_TITLE, 0, 0, {}});
      state_.band = t.band;
      BandChanged(t.bandBefore, 1);
    }
  }
  TelnetCallSteps(t);
  return 1;
}

void CEntryView::OnTelnetRigStep() {
  if (viewTimers_) viewTimers_->KillTimer(kTimerTelnetRig);
  if (telnet_.step == 1) {
    if (std::atof(telnet_.spot.mhz.c_str()) > 0) {
      s_.rig->SetRigFrequency(telnet_.spot.mhz);
      if (telnet_.band != state_.band) s_.rig->SetCurrentBand(telnet_.band);
    }
    telnet_.step = 2;
    if (viewTimers_) viewTimers_->SetTimer(kTimerTelnetRig, 100);
    return;
  }
  if (telnet_.step != 2) return;
  const PendingTelnetClick t = std::move(telnet_);
  telnet_ = PendingTelnetClick{};
  s_.rig->ReadRigFrequency();
  s_.rig->RereadFt817Frequency();
  if (t.antenna > 0) s_.rig->SelectJrcAntenna(t.antenna);
  s_.cluster->UpdateVfoRow(t.spot.mhz, t.modeText, std::to_string(t.antenna), t.rig);
  TelnetCallSteps(t);
}

void CEntryView::TelnetCallSteps(const PendingTelnetClick& t) {
  if (t.spot.call.empty()) {
    FocusCallBox();
  } else {
    SetBoxText(kCtlCallBox, CutCp932(t.spot.call, kCallBoxChars));
    FocusNumberBox();
    DupeLookup q{Call(), state_.band, state_.dupeMode, state_.mode, state_.contest, Rcvd(), s_.clock->NowUtc()};
    const std::optional<QsoPos> found = s_.dupe->FindQso(q);
    if (!found) {
      ShowStatus(kNoQsoBefore, StatusColour::Normal);
      FocusNumberBox();
      ClearFoundState();
      s_.station->ShowEntityInfo();
      if (settings_.remSet == 1 && settings_.cwWpmSet == 1 && state_.mode == kModeCW)
        s_.keyer->SetCwSpeed(s_.cluster->WpmFromSpotComment(t.spot.comment));
    } else {
      const std::string line = s_.dupe->FormatWorkedBefore(*found);
      if (settings_.dupeRecMode == 0) {
        FocusNumberBox();
      } else {
        ClearCallBox();
        FocusCallBox();
      }
      ShowStatus(line, StatusColour::Dupe);
      if (settings_.beepMode) window_->Beep();
      workedBeforeText_ = line;
      ResetNumberBox();
      FocusCallBox();
    }
    if (t.rigOn && s_.cluster->IsFreqListOpen()) {
      s_.cluster->UpdateSpotWorkedStatus();
      s_.cluster->RebuildFreqList();
    }
  }
  s_.cluster->ShowVfoRowInFreqList();
  RefocusByEntryBox();
}

void CEntryView::RefocusByEntryBox() {
  if (state_.currentBox == kBoxCall) FocusCallBox();
  else if (state_.currentBox == kBoxNumber) FocusNumberBox();
}

// ---------------------------------------------------------------- the right mouse button

void CEntryView::OnContextMenu(int ctl) {
  switch (ctl) {
    case kCtlContestName:
      if (links_.userContestChooser) links_.userContestChooser();
      break;
    case kCtlOperator: OnClubOperatorNames(); break;
    case kCtlRegister: RegisterFlaggedQso(0, 0); break;
    case kCtlMode:
      OnSpeedBoxRightClick();
      RefocusCurrentBox();
      break;
    default: break;  // no menu
  }
}

}  // namespace qbx

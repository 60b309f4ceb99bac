// The entry form's message keys and slots, the voice messages, the sending commands and the
// full stop.
#include "view/MessageSending.h"

#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "view/EntryState.h"
#include "view/EntryViewSettings.h"
#include "view/IEntryWindow.h"
#include "view/IEntryForm.h"
#include "view/MainFrameLogic.h"
#include "view/RunControl.h"

namespace qbx {

bool MessageSending::DigitalLinkActive() const {
  return IsRttyFamilyMode(state_.mode) && s_.digital->RttyWindowInUse() == 1;
}

void MessageSending::StopAllSending() {
  runs_.StopAllSending();
  if (form_.SentNumberMarked() != 0) form_.SetSentNumberMarked(0);
}

void MessageSending::PlayVoiceMessage(int number) {
  // A voice message other than CQ ends CQ repeat.
  if (number != 0) runs_.StopCqRepeat();
  s_.keyer->PlayVoiceMessage(number);
}

void MessageSending::RefocusEntryBox() {
  if (state_.currentBox == kBoxCall) form_.FocusCallBox();
  else if (state_.currentBox == kBoxNumber) form_.FocusNumberBox();
}

void MessageSending::SendMessageKey(MessageKey key) {
  if (key == MessageKey::kCq) return runs_.OnSendCq();
  if (key == MessageKey::kUr) return SendUr(1);
  const MessageKeyRow& row = MessageKeyRowOf(key);
  if (state_.mode == kModeCW) {
    for (int slot = 0; slot < 14; ++slot) {
      if (MessageKeyOfSlot(slot) == key) s_.keyer->SendMessageSlot(slot);
    }
  } else if (IsPhoneMode(state_.mode)) {
    // CW3-CW8 have no voice file, only the rig's memory.
    if (row.voiceFile >= 0) PlayVoiceMessage(row.voiceFile);
    s_.rig->PlayRigVoiceMemory(row.rigMemory);
  } else if (DigitalLinkActive() && row.rtty != RttySender::kNone) {
    s_.digital->SendRttyMessage(static_cast<int>(row.rtty));
  } else {
    return;  // CW5-CW8 in the digital modes, and any other mode
  }
  RefocusEntryBox();
}

void MessageSending::SendMessageSlot(int slot) {
  if (IsPhoneMode(state_.mode)) {
    if (slot >= 0 && slot <= 13) s_.rig->PlayRigVoiceMemory(slot == 0 ? 0 : slot + 5);
    return;
  }
  if (state_.mode != kModeCW) return;
  // CQ and UR go through their keys' operations (the CQ marker and repeat, the B4 choice).
  if (slot == 0) return runs_.OnSendCq();
  if (slot == 1) return SendUr(1);
  s_.keyer->SendMessageSlot(slot);
}

void MessageSending::SendRttyCallQ() {
  if (DigitalLinkActive()) s_.digital->SendRttyMessage(static_cast<int>(RttySender::kCallQ));
}

bool MessageSending::OnSendingCommand(int command) {
  using frame_cmd::kCqButton, frame_cmd::kCqRepeat, frame_cmd::kSetCq2Freq;
  constexpr int kAbort = frame_cmd::kAbortSending;
  if (command == kCqButton) runs_.OnCqButton();
  else if (command == kSetCq2Freq) {
    // Alternate CQ is on only with rig control.
    if (state_.rigControl == 1 && ReadIntSetting(*s_.ini, "CurrentData", "CQ12enable") == 1) runs_.SetCqMarker(2);
  }
  else if (command == kCqRepeat) runs_.OnCqRepeat();
  else if (command == kAbort) runs_.OnAbortSending();
  else if (const auto key = MessageKeyOfCommand(command)) SendMessageKey(*key);
  else return false;
  return true;
}

void MessageSending::StepSentNumber(int direction) { s_.contest->StepSentNumber(direction); }

void MessageSending::ShowCwSpeed() {
  const int dot = s_.keyer->DotMs();
  if (state_.mode != kModeCW || dot <= 0 || settings_.cwWpm != 1) return;
  form_.Window().SetControlTextColours(kCtlMode, "CW " + std::to_string(1200 / dot), 2, settings_.freqColour,
                                       settings_.wpmColour);
}

void MessageSending::OnSpeedBoxRightClick() {
  if (state_.mode == kModeCW) s_.keyer->SetCwSpeed(ReadIntSetting(*s_.ini, "CW", "WPM_DEF"));
}

}  // namespace qbx

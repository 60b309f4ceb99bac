// The entry view's sending keys and commands: the run sequence's keys (RunControl.h), the
// message keys and slots, the voice messages and the QSO recordings.
#include "keying/AltCqSwitch.h"
#include "keying/MessageKeyTable.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "view/EntryView.h"
#include "view/LogEdit.h"
#include "view/MainFrameLogic.h"
#include "ports/IFreqList.h"
#include "ports/ILogDocument.h"

namespace qbx {

bool CEntryView::DigitalLinkActive() const {
  return IsRttyFamilyMode(state_.mode) && s_.digital->RttyWindowInUse() == 1;
}

void CEntryView::OnSendCq() { runs_.OnSendCq(); }
void CEntryView::OnCqButton() { runs_.OnCqButton(); }
void CEntryView::OnCqRepeat() { runs_.OnCqRepeat(); }
void CEntryView::StopCqRepeat() { runs_.StopCqRepeat(); }
void CEntryView::OnAbortSending() { runs_.OnAbortSending(); }
void CEntryView::StopAllSending() {
  runs_.StopAllSending();
  if (layout_.SentNumberMarked() != 0) layout_.SetSentNumberMarked(0);
}
void CEntryView::ClearAndStopSending() { runs_.ClearAndStopSending(); }
void CEntryView::PlayVoiceMessage(int number) {
  // A voice message other than CQ ends CQ repeat.
  if (number != 0) StopCqRepeat();
  s_.keyer->PlayVoiceMessage(number);
}
void CEntryView::SendMessageKey(MessageKey key) {
  if (key == MessageKey::kCq) return OnSendCq();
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
  if (state_.currentBox == kBoxCall) FocusCallBox();
  else if (state_.currentBox == kBoxNumber) FocusNumberBox();
}

void CEntryView::SendMessageSlot(int slot) {
  if (IsPhoneMode(state_.mode)) {
    if (slot >= 0 && slot <= 13) s_.rig->PlayRigVoiceMemory(slot == 0 ? 0 : slot + 5);
    return;
  }
  if (state_.mode != kModeCW) return;
  // CQ and UR go through their keys' operations (the CQ marker and repeat, the B4 choice).
  if (slot == 0) return OnSendCq();
  if (slot == 1) return SendUr(1);
  s_.keyer->SendMessageSlot(slot);
}

void CEntryView::SendRttyCallQ() {
  if (DigitalLinkActive()) s_.digital->SendRttyMessage(static_cast<int>(RttySender::kCallQ));
}

bool CEntryView::OnSendingCommand(int command) {
  using frame_cmd::kCqButton, frame_cmd::kCqRepeat, frame_cmd::kSetCq2Freq;
  constexpr int kAbort = frame_cmd::kAbortSending;
  if (command == kCqButton) OnCqButton();
  else if (command == kSetCq2Freq) {
    // Alternate CQ is on only with rig control.
    if (state_.rigControl == 1 && ReadIntSetting(*s_.ini, "CurrentData", "CQ12enable") == 1) runs_.SetCqMarker(2);
  }
  else if (command == kCqRepeat) OnCqRepeat();
  else if (command == kAbort) OnAbortSending();
  else if (const auto key = MessageKeyOfCommand(command)) SendMessageKey(*key);
  else return false;
  return true;
}

}  // namespace qbx

// The entry form as the message macros read it (the three boxes, the own call, the contest,
// mode and serial-number mode, the local hour, the worked-before call and the exchange check),
// and the UR message with its B4 choice.
#include "keying/CwMacros.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "view/EntryState.h"
#include "view/EntryViewSettings.h"
#include "view/IEntryForm.h"
#include "view/MessageSending.h"
#include "view/RunControl.h"

namespace qbx {

std::string MessageSending::SentExchange() const { return form_.ReadBox(kCtlSentBox); }

CwMacroView MessageSending::MacroView() const {
  CwMacroView v;
  v.call = form_.ReadBox(kCtlCallBox);
  v.rcvd = form_.ReadBox(kCtlNumberBox);
  v.sent = form_.ReadBox(kCtlSentBox);
  v.ownCall = ReadTextSetting(*s_.ini, "MYLOC", "CALL");
  v.contest = state_.contest;
  v.mode = state_.mode;
  v.serialMode = state_.serialMode;
  v.localHour = LocalFields(s_.clock->NowUtc()).hour;
  // The worked-before line begins with the call; $d sends it up to its first blank.
  v.workedBeforeCall = form_.WorkedBefore();
  v.callConfirmed = runs_.CallConfirmed();
  v.exchangeInvalid = [this] {
    return s_.scoring
               ->CheckExchangeDispatch(state_.band, state_.mode, form_.ReadBox(kCtlCallBox),
                                       form_.ReadBox(kCtlNumberBox), form_.ReadBox(kCtlSentBox), s_.clock->NowUtc())
               .result == -1;
  };
  return v;
}

void MessageSending::SendUr(int fromKey) {
  if (DigitalLinkActive()) {
    s_.digital->MarkRttyCallListCall(form_.ReadBox(kCtlCallBox));
    s_.digital->SendRttyMessage(static_cast<int>(RttySender::kUr));
    return;
  }
  if (IsPhoneMode(state_.mode)) {
    const MessageKeyRow& row = MessageKeyRowOf(MessageKey::kUr);
    PlayVoiceMessage(row.voiceFile);
    s_.rig->PlayRigVoiceMemory(row.rigMemory);
    return;
  }
  if (state_.mode != kModeCW) return;
  constexpr int kUrSlot = 1, kB4Slot = 3;
  if (s_.keyer->IsSending()) return;
  if (ReadIntSetting(*s_.ini, "CW", "URAuto") != 1) {
    s_.keyer->SendMessageSlot(kUrSlot);
    RefocusEntryBox();
    return;
  }
  if (fromKey == 0) {
    form_.CheckDupeAndShow(0, 1, 0, 1);
    form_.FocusCallBox();
  }
  const std::string call = form_.ReadBox(kCtlCallBox);
  const bool noCall = call.empty() || (settings_.jMode != 0 && call == "J");
  if (noCall && !form_.WorkedBefore().empty()) {
    s_.keyer->SendMessageSlot(kB4Slot);
    form_.FocusCallBox();
  } else {
    s_.keyer->SendMessageSlot(kUrSlot);
    form_.FocusNumberBox();
  }
}

}  // namespace qbx

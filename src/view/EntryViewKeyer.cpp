// The entry view as the message macros read it: the three boxes, the own call, the contest,
// mode and serial-number mode, the local hour, the worked-before call and the exchange check.
#include "keying/CwMacros.h"
#include "keying/MessageKeyTable.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "view/EntryView.h"

namespace qbx {

CwMacroView CEntryView::MacroView() const {
  CwMacroView v;
  v.call = Call();
  v.rcvd = Rcvd();
  v.sent = Sent();
  v.ownCall = s_.ini->GetString("MYLOC", "CALL", "");
  v.contest = state_.contest;
  v.mode = state_.mode;
  v.serialMode = state_.serialMode;
  v.localHour = LocalFields(s_.clock->NowUtc()).hour;
  // The worked-before line begins with the call; $d sends it up to its first blank.
  v.workedBeforeCall = workedBeforeText_;
  v.callConfirmed = runs_.CallConfirmed();
  v.exchangeInvalid = [this] {
    return s_.scoring->CheckExchangeDispatch(state_.band, state_.mode, Call(), Rcvd(), Sent(), s_.clock->NowUtc())
               .result == -1;
  };
  return v;
}

void CEntryView::SendUr(int fromKey) {
  if (DigitalLinkActive()) {
    s_.digital->MarkRttyCallListCall(Call());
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
    if (state_.currentBox == kBoxCall) FocusCallBox();
    else if (state_.currentBox == kBoxNumber) FocusNumberBox();
    return;
  }
  if (fromKey == 0) {
    CheckDupeAndShow(0, 1, 0, 1);
    FocusCallBox();
  }
  const std::string call = Call();
  const bool noCall = call.empty() || (settings_.jMode != 0 && call == "J");
  if (noCall && !workedBeforeText_.empty()) {
    s_.keyer->SendMessageSlot(kB4Slot);
    FocusCallBox();
  } else {
    s_.keyer->SendMessageSlot(kUrSlot);
    FocusNumberBox();
  }
}

}  // namespace qbx

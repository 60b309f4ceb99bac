// The entry view as the message macros read it: the three boxes, the own call, the contest,
// mode and serial-number mode, the local hour, the worked-before call and the exchange check.
#include "keying/CwMacros.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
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
  v.exchangeInvalid = [this] {
    return s_.scoring->CheckExchangeDispatch(state_.band, state_.mode, Call(), Rcvd(), Sent(), s_.clock->NowUtc())
               .result == -1;
  };
  return v;
}

}  // namespace qbx

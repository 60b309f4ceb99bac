// The confirmation check of the QSO edit dialog: an edited sent number that differs both from
// the number the QSO was opened with and from the entry form's sent box asks first.
#pragma once

#include <optional>
#include <string>

#include "app/ModeCode.h"

namespace qbx {

struct SentNumberCheck {
  int serialMode = 0;          // the view's serial-number mode (1: serial numbers are sent)
  std::string sentNow;         // the sent-number box now (CP932)
  ModeCode modeNow = 0;        // the dialog's current mode
  std::string sentAtOpen;      // the sent-number box when the dialog opened
  ModeCode modeAtOpen = 0;     // the QSO's mode when the dialog opened
  std::string entrySent;       // the entry form's sent box
  ModeCode entryMode = 0;      // the view's mode
};

// The question to ask (CP932: "修正したUrRST欄のナンバーが%sで、メイン画面(%s)と異なっています。..."),
// or nothing when the number may be taken as it is.
std::optional<std::string> SentNumberQuestion(const SentNumberCheck& c);

}  // namespace qbx

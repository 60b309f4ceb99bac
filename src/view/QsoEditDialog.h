// The QSO edit dialog (107) as the entry view sees it: the values it opens with and hands
// back, and the way it ended. The Qt dialog implements it; tests script it.
#pragma once

#include <string>

#include "platform/Clock.h"

namespace qbx {

// How the edit dialog ended.
enum QsoEditEnd : int {
  kQsoEditOk = 1,
  kQsoEditCancel = 2,
  kQsoEditDelete = 135,  // "データ消去"
};

// The dialog's fields (texts CP932).
struct QsoEditFields {
  TimeFields time;        // the six time fields, in UTC or in local time
  bool utc = false;       // label 1620: "UTC", else "JST"
  std::string call;       // 104
  std::string rcvd;       // 141 "My RST"
  std::string sent;       // 142 "Ur RST"
  int band = 0;           // 148
  int mode = 0;           // 149
  std::string op;         // 688
  std::string remarks;
  bool dupe = false;      // 781: a zero-point QSO
};

class IQsoEditDialog {
 public:
  virtual ~IQsoEditDialog() = default;
  // Shows the dialog on the fields; they hold what was typed when it returns.
  virtual QsoEditEnd RunQsoEdit(QsoEditFields& fields) = 0;
};

}  // namespace qbx

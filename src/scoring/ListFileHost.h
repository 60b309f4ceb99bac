// What the multiplier list readers need of the entry view: where the program folder is, the
// running contest number (a missing contest list sets it to 0), the beep setting and the
// warning box and beep.
#pragma once

#include <string>

#include "platform/WindowServices.h"

namespace qbx {

class IListFileHost {
 public:
  virtual ~IListFileHost() = default;
  // The program folder (UTF-8 path) that holds the list files.
  virtual std::string ListFolder() const = 0;
  virtual int ContestNumber() const = 0;
  virtual void SetContestNumber(int contestNo) = 0;
  // [CurrentData] BeepMode.
  virtual bool BeepMode() const = 0;
  virtual IMessageBox& MessageBox() = 0;
  virtual void WarningBeep() = 0;
};

}  // namespace qbx

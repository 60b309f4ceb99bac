// What the QTC traffic drives of an open QTC window's session: the group it takes, the serial,
// the list and caption, the group size, the send button, the line, the focus and the status.
#pragma once

#include <string>

#include "tools/QtcLog.h"

namespace qbx {

class QtcSessionDrive {
 public:
  virtual ~QtcSessionDrive() = default;
  virtual void TakeGroup(const QtcLineTable& table, const std::string& partner) = 0;
  virtual void SetSerial(int serial) = 0;
  virtual void FillQtcList(int n) = 0;
  virtual void UpdateQtcCaption(int n) = 0;
  virtual void SetPreparedCount(int count) = 0;
  virtual void SetSendButtonText(const std::string& text) = 0;
  virtual void SetLineIndex(int index) = 0;
  virtual void FocusSendButton() = 0;
  virtual void SetStatus(const std::string& text) = 0;
};

}  // namespace qbx

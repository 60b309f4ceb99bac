// The CW/phone QTC window as a test sees it: what the session showed last (texts UTF-8 where
// the session gives Japanese).
#pragma once

#include <string>
#include <vector>

#include "platform/Cp932.h"
#include "tools/QtcSendSession.h"

namespace qbx {

// Holds the latest state of the window, one field per display element. Each call overwrites its
// field, so neither the order nor the number of calls can be read back. Some captions and the
// status are converted from CP932, while rows, next text and title are stored as given.
class RecordingQtcWindow : public IQtcWindowDisplay {
 public:
  void ShowRows(const std::vector<std::string>& texts) override { rows = texts; }
  void SelectRow(int row) override { selected = row; }
  void SetNextText(const std::string& text) override { next = text; }
  void SetTitle(const std::string& text) override { title = text; }
  void SetSendButtonText(const std::string& text) override { button = Cp932ToUtf8(text); }
  void SetCount(int value) override { count = value; }
  void SetCountEnabled(bool enabled) override { countEnabled = enabled; }
  void SetResendCaptions(const std::string& n, const std::string& c, const std::string& t) override {
    resend = {Cp932ToUtf8(n), Cp932ToUtf8(c), Cp932ToUtf8(t)};
  }
  void SetStatus(const std::string& text) override { status = Cp932ToUtf8(text); }
  void FocusSendButton() override { focused = true; }
  void CloseWindow() override { closed = true; }

  // resend stays empty until SetResendCaptions, which fills three entries in argument order.
  std::vector<std::string> rows, resend;
  std::string next, title, button = "送信(Enter)", status;
  int selected = -1, count = 0;
  // focused and closed are only ever raised by the methods, so a test that reuses the window must
  // reset them itself.
  bool countEnabled = true, focused = false, closed = false;
};

}  // namespace qbx

// One group of the CW/phone QTC window: the lines the window shows (kept with their QSOs, so
// the lines recorded are the lines shown even when the log changes meanwhile), the group
// size, the step through header and lines by Enter, the step back, and the resends of the
// last number, call and time. The window only shows what the session tells it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/QtcLog.h"
#include "tools/QtcSessionDrive.h"

namespace qbx {

class IKeyer;
class ITimerService;
class QtcTraffic;

// The pause before each text is keyed (the keyer's last element has ended by then), and the
// pause's timer in the window's timer service.
inline constexpr int kQtcSendPauseMs = 200;
inline constexpr int kQtcPauseTimer = 1;

// What the session shows in its window (texts CP932).
class IQtcWindowDisplay {
 public:
  virtual ~IQtcWindowDisplay() = default;
  virtual void ShowRows(const std::vector<std::string>& texts) = 0;
  // Selects a row and scrolls it into view.
  virtual void SelectRow(int row) = 0;
  virtual void SetNextText(const std::string& text) = 0;
  virtual void SetTitle(const std::string& text) = 0;
  virtual void SetSendButtonText(const std::string& text) = 0;
  // The group-size box with its spin (range 0-10).
  virtual void SetCount(int value) = 0;
  virtual void SetCountEnabled(bool enabled) = 0;
  virtual void SetResendCaptions(const std::string& number, const std::string& call, const std::string& time) = 0;
  virtual void SetStatus(const std::string& text) = 0;
  virtual void FocusSendButton() = 0;
  // The group is finished: the focus goes back to the entry form and the window closes.
  virtual void CloseWindow() = 0;
};

struct QtcSessionLinks {
  QtcTraffic* traffic = nullptr;  // required
  IKeyer* keyer = nullptr;        // required
  std::function<void()> repaintScore;
  // The pause before each send runs on this timer service's kQtcPauseTimer (its handler calls
  // OnPauseOver); without one the text is keyed at once.
  ITimerService* pause = nullptr;
  // Esc: every kind of sending stops (keyer, voice, digital); without it the keyer's abort.
  std::function<void()> stopAllSending;
};

class QtcSendSession : public QtcSessionDrive {
 public:
  QtcSendSession(QtcSessionLinks links, IQtcWindowDisplay& display);
  const QtcSessionLinks& Links() const { return links_; }

  // ---- the opening sequence (Ctrl+Q) ----
  // The group's lines and the partner, as collected when the window opened.
  void TakeGroup(const QtcLineTable& table, const std::string& partner) override;
  void SetSerial(int serial) override { serial_ = serial; }
  int Serial() const { return serial_; }
  // List and caption with m = min(n, count, 10) lines (0 when n is negative).
  void FillQtcList(int n) override;
  void UpdateQtcCaption(int n) override;
  // The number of lines that may be sent; the group-size box follows it.
  void SetPreparedCount(int count) override;
  int PreparedCount() const { return count_; }
  void SetSendButtonText(const std::string& text) override;
  void SetLineIndex(int index) override { current_ = index; }
  int LineIndex() const { return current_; }
  void FocusSendButton() override { display_.FocusSendButton(); }
  void SetStatus(const std::string& text) override { display_.SetStatus(text); }

  // ---- the window's commands ----
  // Enter: after the pause, the next text keyed and the line just sent recorded; after the
  // last one, closes. A press during the pause is ignored.
  void OnSendNext();
  // The pause before the send has run out.
  void OnPauseOver();
  bool Pausing() const { return pausing_; }
  // Esc: a send waiting for its pause is dropped and all sending stops.
  void Escape();
  // Backspace: one line back (after the last line, that line once more).
  void OnBack();
  // The group-size box changed (by the operator or the spin).
  void OnCountChange(int value);
  // Up and Down: only before the first send.
  void IncrementQtcCount();
  void DecrementQtcCount();
  void OnResendNumber();
  void OnResendCall();
  void OnResendTime();

  // For the window and tests.
  int CountValue() const { return spin_; }
  bool CountEnabled() const { return countEnabled_; }
  bool Finished() const { return finished_; }
  const std::string& NextText() const { return next_; }
  const std::vector<QtcRow>& Rows() const { return rows_; }

 private:
  int Shown(int n) const;
  void ShowRow(int row);
  void SetCountValue(int value);
  void SendNextNow();

  QtcSessionLinks links_;
  IQtcWindowDisplay& display_;
  std::vector<QtcRow> rows_;
  std::string partner_;
  int serial_ = 1;
  int count_ = 0;     // lines that may be sent
  int spin_ = 0;      // the group size in the box
  int current_ = 0;   // lines advanced; 0 before the header was sent
  bool countEnabled_ = true;
  bool finished_ = false;  // the send button reads "終了"
  bool pausing_ = false;   // a send waits for its pause
  std::string next_;
  std::string lastNumber_, lastCall_, lastTime_;
};

}  // namespace qbx

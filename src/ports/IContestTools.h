// What the entry view uses of the QTC traffic, the timers and the analysis windows.
#pragma once

#include <cstdint>
#include <string>

namespace qbx {

class IContestTools {
 public:
  virtual ~IContestTools() = default;
  // Contests with QTC traffic: the QTC note of the last QSO's station ("" when none).
  virtual std::string QtcAvailabilityText() = 0;
  // The QTCs of the log, and the QTC lines received (the score of the QTC contests).
  virtual std::int64_t CountQtcs() = 0;
  virtual std::int64_t CountReceivedQtcLines() = 0;

  // ---- the Ctrl+Q sequence of the CW/phone QTC window (nothing without QTC traffic) ----
  virtual void OpenQtcWindow() {}
  // Prepares the group's lines from the log (separator between time, call and number).
  virtual void CollectQtcLines(char separator) { (void)separator; }
  // The QTC partner: the call of the log's last QSO.
  virtual std::string GetLastQsoCall() { return {}; }
  virtual std::int64_t CountQtcSentTo(const std::string& call) {
    (void)call;
    return 0;
  }
  virtual void SetQtcGroupSerialToNext() {}
  virtual void FillQtcList(int n) { (void)n; }
  virtual void UpdateQtcCaption(int n) { (void)n; }
  virtual int GetPreparedQtcLines() { return 0; }
  virtual void SetPreparedQtcLines(int n) { (void)n; }
  virtual void SetQtcSendButtonText(const std::string& text) { (void)text; }
  virtual void SetQtcLineIndex(int index) { (void)index; }
  virtual void FocusQtcSendButton() {}
  virtual void SetQtcMessage(const std::string& text) { (void)text; }
};

}  // namespace qbx

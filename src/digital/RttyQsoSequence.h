// The one-key RTTY contact: each press sends the next message of a run contact (CQ, the
// exchange, the closing) and logs the QSO once the received exchange is valid. Its waits
// (a short pause, then the engine's idle) are steps of a view timer; Esc during a wait stops
// all sending and abandons the press.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace qbx {

class IClock;
class ITimerService;

// The messages the sequence sends.
enum class RttySequenceMessage { kCq, kUr, kMy, kB4, kNr, kNow, kBt1, kBt7 };

struct RttySequenceSettings {
  int cqIfNoCall = 1;
  int jMode = 0;
  int dupeRecMode = 0;
  int remBps = 1;
};

struct RttySequenceLinks {
  std::function<bool()> active;  // the RTTY windows are open and the mode is a digital one
  std::function<std::string()> callBox, rcvdBox;
  std::function<void(const std::string&)> setCallBox;
  std::function<void(int box)> focus;  // 0 Call, 1 received exchange
  std::function<void(const std::string&)> setCqButton;
  std::function<std::string()> workedBeforeLine;
  std::function<void()> clearWorkedBefore;
  std::function<void(const std::string&)> mark;  // the Now-Call list's mark
  std::function<void(RttySequenceMessage)> send;
  std::function<bool()> exchangeValid;  // the contest's check of the boxes (call, numbers)
  std::function<void()> refreshFrequency;
  std::function<void()> appendSpeed;
  std::function<void(int forced)> registerQso;
  std::function<void()> cancelEntry;    // the entry form's cancel
  std::function<bool()> callListShown;  // the Now-Call list exists
  std::function<int()> buttonMode;      // the 4-button window: -1 none, 1 search and pounce
  std::function<bool()> txIdle;
  std::function<void()> stopAllSending;
  std::function<void()> clearStatus;    // the RTTY window's status box, unless it reads "Re..."
  std::function<RttySequenceSettings()> settings;
};

class RttyQsoSequence {
 public:
  RttyQsoSequence(ITimerService& timers, int timerId, const IClock& clock);
  void SetLinks(RttySequenceLinks links) { links_ = std::move(links); }
  const RttySequenceLinks& Links() const { return links_; }

  // One press: qtc 1 closes with BT7 instead of MY; chain 1 logs and goes on with `next`.
  void Press(int qtc, int chain, const std::string& next);
  // Insert: the scanned candidate call.
  void TakeCallCandidate(const std::string& candidate);
  void Register(int forced);
  void Cancel();
  // Esc: a wait in progress is abandoned and all sending stops.
  void Escape();
  void OnTimer();

  int State() const { return state_; }
  void SetState(int state) { state_ = state; }
  const std::string& UrCall() const { return urCall_; }
  int CallCheckFlag() const { return callCheckFlag_; }
  void SetCallCheckFlag(int flag) { callCheckFlag_ = flag; }
  bool Waiting() const { return static_cast<bool>(then_); }

 private:
  void WaitThen(int pauseMs, std::function<void()> then);
  void EndWait();
  void State0();
  void State1(int qtc);
  void State2(int qtc, int chain, const std::string& next);
  void LogCurrent();
  bool WorkedBeforePending() const;
  std::string WorkedBeforeCall() const;
  RttySequenceSettings Settings() const;

  ITimerService& timers_;
  int timerId_;
  const IClock& clock_;
  RttySequenceLinks links_;
  int state_ = 0;
  std::string urCall_;
  int callCheckFlag_ = 1;
  std::int64_t waitUntilMs_ = 0;
  std::function<void()> then_;
};

}  // namespace qbx

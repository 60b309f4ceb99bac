// The iambic paddle on rig 1's serial CW port: CTS is the dot contact, DSR the dash contact.
// The contacts are sampled every 20 ms on the keyer's one-shot timers (codes 23-31 of the
// keyer's timer callback); the paddle times its elements itself from the keyer's element time
// D (dot D down and D up, dash 3D + D × Pitch / 100 down and D up), keys them through the
// keyer, latches a dot touched during a dash (and a dash during a dot), and, while the CW
// monitor is open, decodes the elements of a letter 3D after the last key up and adds a blank
// 3D later unless the paddle is touched again.
//
// Threads: sampling and element timing run on the timer thread under the paddle's lock (which
// is never held while the GUI is called); a touch that stops CQ repeat and the decoded text
// reach the GUI thread as posted notices.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "keying/CwSpeed.h"
#include "platform/OneShotTimers.h"
#include "platform/WindowServices.h"

namespace qbx {

// What the paddle asks of the software keyer (from the timer thread).
class IPaddleKeyer {
 public:
  virtual ~IPaddleKeyer() = default;
  // The keyer's stop: the message being sent ends (a PTT tail runs on).
  virtual void PaddleStop() = 0;
  virtual void PaddleKeyDown() = 0;
  virtual void PaddleKeyUp() = 0;
  // PTT on for the lead before the first element.
  virtual void PaddlePttOn() = 0;
  virtual bool PaddleTailRunning() const = 0;
  // The letter ended: the PTT tail starts again (or the keyer stops without PTT control).
  virtual void PaddleLetterEnd() = 0;
  virtual int PaddleDotMs() const = 0;
};

struct PaddleSettings {
  bool enabled = false;  // [CW] SerialKeyer 1 on the serial path
  int pitch = 5;         // Pitch
  int txDelay = 5;       // TXDELAY (10 ms)
  int pttCtl = 1;        // PTTCtl
};

// The window id and notices of the paddle on the message queue.
inline constexpr int kPaddleWindow = 0x5044;
inline constexpr unsigned WM_PADDLE_TOUCHED = WM_USER + 64;
inline constexpr unsigned WM_PADDLE_TEXT = WM_USER + 65;
inline constexpr unsigned WM_PADDLE_TIMER_FAILED = WM_USER + 66;

namespace paddle_timer {
inline constexpr int kPoll = 23;
inline constexpr int kDotEnded = 24;
inline constexpr int kDotGapEnded = 25;
inline constexpr int kDashEnded = 26;
inline constexpr int kDashGapEnded = 27;
inline constexpr int kLetterGapEnded = 28;
inline constexpr int kLeadBeforeDot = 29;
inline constexpr int kLeadBeforeDash = 30;
inline constexpr int kWordGapEnded = 31;
}  // namespace paddle_timer

class SerialPaddle {
 public:
  // `contacts` reads CTS and DSR of rig 1's port (false: the status could not be read).
  SerialPaddle(IOneShotTimers& timers, IMessageQueue& queue, IPaddleKeyer& keyer,
               std::function<bool(bool& cts, bool& dsr)> contacts);
  ~SerialPaddle();
  SerialPaddle(const SerialPaddle&) = delete;
  SerialPaddle& operator=(const SerialPaddle&) = delete;

  void SetSettings(const PaddleSettings& settings);
  // GUI thread: a touch of the paddle (CQ repeat stops), a decoded character or blank for
  // the CW monitor, a timer that could not be armed ("ﾀｲﾏｰが使えません").
  void SetGuiTargets(std::function<void()> touched, std::function<void(const std::string&)> monitorText,
                     std::function<void()> timerFailed);
  // Whether the CW monitor is open (decoding only then).
  void SetMonitorOpen(bool open) { monitorOpen_ = open; }

  // Clears the requests and the element in progress, empties the decode buffer and, the
  // first time with the paddle enabled, starts the 20 ms sampling (it runs until the paddle
  // goes away; a later call only resets the state).
  void StartPaddlePolling();

  // The decode buffer (tests).
  std::string DecodeBuffer() const;

 private:
  // With lock_ held.
  bool Arm(int code, int delayMs);
  void OnTimer(int code, std::uint64_t generation);
  void Poll();
  void StartDot();
  void StartDash();
  void Record(char code);
  int DashMs(int d) const { return qbx::DashMs(d, set_.pitch); }
  void Post(unsigned message, std::string payload = {});
  void OnNotice(const PostedMessage& msg);

  IOneShotTimers& timers_;
  IMessageQueue& queue_;
  IPaddleKeyer& keyer_;
  std::function<bool(bool&, bool&)> contacts_;
  std::function<void()> touched_;
  std::function<void(const std::string&)> monitorText_;
  std::function<void()> timerFailed_;
  std::atomic<bool> monitorOpen_{false};

  mutable std::mutex lock_;
  PaddleSettings set_;
  bool polling_ = false;
  bool closing_ = false;
  unsigned pollId_ = 0;
  unsigned elementId_ = 0;
  std::uint64_t generation_ = 0;  // element timers of an older state do nothing
  bool dotRequest_ = false;
  bool dashRequest_ = false;
  int element_ = 0;  // 0 none, 1 dot, 2 dash
  std::string decode_;
  bool wordSpacePending_ = false;
};

}  // namespace qbx

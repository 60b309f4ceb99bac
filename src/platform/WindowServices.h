// The window services the program's logic needs, as interfaces: posted messages, timers by
// id, message boxes. The Qt implementations live in platform/ui; the deterministic ones
// (here) serve tests: messages are delivered when the test pumps, timers fire when the
// manual clock is advanced, questions are answered from a script.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"

namespace qbx {

constexpr unsigned WM_USER = 0x0400;

struct PostedMessage {
  int window = 0;         // target window id (0 the entry view)
  unsigned message = 0;   // WM_USER + n
  std::int64_t wParam = 0;
  std::int64_t lParam = 0;
  std::string payload;    // bytes handed over by a reader thread (a line, a frame)
};

using MessageHandler = std::function<void(const PostedMessage&)>;

// Thread-safe post; delivery always on the GUI thread.
class IMessageQueue {
 public:
  virtual ~IMessageQueue() = default;
  virtual void Post(PostedMessage msg) = 0;
  // Registers the receiver of a window id (replaces an earlier one).
  virtual void SetHandler(int window, MessageHandler handler) = 0;
};

// The shortest period a timer runs with; shorter periods run as this one.
constexpr int kMinimumTimerPeriodMs = 10;

// Timers by id. Setting an id that runs already restarts it with the new period.
// Periods below kMinimumTimerPeriodMs run as kMinimumTimerPeriodMs.
class ITimerService {
 public:
  virtual ~ITimerService() = default;
  virtual void SetTimer(int id, int periodMs) = 0;
  virtual void KillTimer(int id) = 0;
  virtual bool IsRunning(int id) const = 0;
  virtual void SetHandler(std::function<void(int id)> handler) = 0;
};

// Message box flags and answers (values of the classic API, for readability at call sites).
enum MsgBoxFlags : unsigned {
  MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
  MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20, MB_ICONEXCLAMATION = 0x30, MB_ICONINFORMATION = 0x40,
  MB_DEFBUTTON2 = 0x100,
};
enum MsgBoxResult : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// Texts are CP932 bytes.
class IMessageBox {
 public:
  virtual ~IMessageBox() = default;
  virtual int Show(const std::string& text, const std::string& caption, unsigned flags) = 0;
};

// ---- deterministic implementations for tests and headless use ----

class TestMessageQueue : public IMessageQueue {
 public:
  void Post(PostedMessage msg) override;
  void SetHandler(int window, MessageHandler handler) override;
  // Delivers every waiting message (and those posted while delivering); returns the count.
  int Pump();
  std::size_t Pending() const;

 private:
  mutable std::mutex lock_;
  std::deque<PostedMessage> queue_;
  std::map<int, MessageHandler> handlers_;
};

// Timers driven by a ManualClock: Advance() moves the clock and fires every due timer in
// time order (a period elapsing several times fires several times).
class ManualTimerService : public ITimerService {
 public:
  explicit ManualTimerService(ManualClock& clock) : clock_(clock) {}
  void SetTimer(int id, int periodMs) override;
  void KillTimer(int id) override;
  bool IsRunning(int id) const override;
  void SetHandler(std::function<void(int id)> handler) override { handler_ = std::move(handler); }
  void Advance(std::int64_t ms);
  // When the next timer is due (clock time), if one runs.
  std::optional<std::int64_t> NextDue() const;

 private:
  struct Entry { int periodMs; std::int64_t due; };
  ManualClock& clock_;
  std::map<int, Entry> timers_;
  std::function<void(int)> handler_;
};

// Answers questions from a script (front first); records every box shown. With the script
// empty, the box's default is taken: IDOK for MB_OK, with MB_DEFBUTTON2 IDNO for yes/no
// and IDCANCEL for OK/cancel, else IDYES / IDOK.
class ScriptedMessageBox : public IMessageBox {
 public:
  struct Shown { std::string text, caption; unsigned flags; };
  int Show(const std::string& text, const std::string& caption, unsigned flags) override;
  void Answer(int result) { script_.push_back(result); }
  const std::vector<Shown>& shown() const { return shown_; }
  void Clear() { shown_.clear(); }

 private:
  std::deque<int> script_;
  std::vector<Shown> shown_;
};

}  // namespace qbx

// The frame of the Hamlog commands (CSV export, locator extraction, partial check): the
// command asks its questions and takes its snapshot (the QSO records, the settings it needs)
// on the GUI thread, then starts one worker that only reads and writes files and runs
// korvemat. The worker's progress lives in atomics; what it shows (the progress window, its
// caption, message boxes) is posted to the frame's own receiver and done there on the GUI
// thread. One worker at a time.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "logio/HamlogLink.h"
#include "platform/WindowServices.h"

namespace qbx {

class ProgressWindowHolder;

// Window id of the frame's receiver in the message queue, and its messages.
constexpr int kHamlogWorkerWindow = 0x484C;
constexpr unsigned WM_HAMLOG_PROGRESS = WM_USER + 1;       // the atomics changed
constexpr unsigned WM_HAMLOG_SHOW_PROGRESS = WM_USER + 2;  // open the progress window
constexpr unsigned WM_HAMLOG_CAPTION = WM_USER + 3;        // payload: the caption (CP932)
constexpr unsigned WM_HAMLOG_HIDE_PROGRESS = WM_USER + 4;
constexpr unsigned WM_HAMLOG_MESSAGE = WM_USER + 5;        // payload: the text, wParam: the icon flags
constexpr unsigned WM_HAMLOG_DONE = WM_USER + 6;           // the worker has ended

// Progress shared between the worker (writes) and the GUI thread (reads).
struct HamlogProgress {
  std::atomic<int> started{0};  // 1 once the worker knows the total
  std::atomic<int> done{0};     // 1 when the worker has ended (also after a failure)
  std::atomic<std::int64_t> total{0};
  std::atomic<std::int64_t> position{0};
  // A progress post waits on the GUI thread: the worker posts no second one (the GUI thread
  // reads the newest values when it handles it), so a fast worker does not flood the queue.
  std::atomic<bool> progressPosted{false};
};

// What the worker is handed: its progress and the posts to the GUI thread.
class HamlogWorkerContext : public IHamlogToolHost {
 public:
  HamlogWorkerContext(IMessageQueue& queue, HamlogProgress& progress) : queue_(queue), progress_(progress) {}
  void ShowProgressWindow() override;
  void SetProgressCaption(const std::string& text) override;
  void ShowMessage(const std::string& text) override;  // exclamation icon
  void ShowMessage(const std::string& text, unsigned iconFlags);
  void HideProgressWindow();
  // The number of steps of the run; sets the started flag.
  void SetTotal(std::int64_t total);
  // One more step done (or the position set).
  void Step();
  void SetPosition(std::int64_t position);

 private:
  void PostProgress();
  IMessageQueue& queue_;
  HamlogProgress& progress_;
};

class HamlogWorkerFrame {
 public:
  using Work = std::function<void(HamlogWorkerContext&)>;

  // progress may be null (no window is shown then).
  HamlogWorkerFrame(IMessageQueue& queue, IMessageBox& box, ProgressWindowHolder* progress);
  // Waits for a worker that still runs.
  ~HamlogWorkerFrame();
  HamlogWorkerFrame(const HamlogWorkerFrame&) = delete;
  HamlogWorkerFrame& operator=(const HamlogWorkerFrame&) = delete;

  // Starts the worker; false (nothing started) while another one runs. `work` owns its
  // snapshot; it runs on the worker thread only.
  bool Start(Work work);
  // True from Start until the GUI thread has handled the worker's end.
  bool IsRunning() const { return running_; }
  const HamlogProgress& Progress() const { return progress_; }
  // Runs after the worker's end has been handled on the GUI thread.
  void SetFinished(std::function<void()> finished) { finished_ = std::move(finished); }

 private:
  void Handle(const PostedMessage& msg);

  IMessageQueue& queue_;
  IMessageBox& box_;
  ProgressWindowHolder* window_;
  HamlogProgress progress_;
  std::thread worker_;
  bool running_ = false;  // GUI thread only
  std::function<void()> finished_;
};

}  // namespace qbx

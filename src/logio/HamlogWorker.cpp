/*
 * Runs one piece of work on its own thread and shows its progress from the GUI side. The context,
 * used by the work, changes the atomics and posts messages; Handle receives these and turns them
 * into window and message box calls. Start resets the atomics before the thread exists, and the
 * worker's last post, WM_HAMLOG_DONE, makes Handle join the thread and accept a new Start.
 */
#include "logio/HamlogWorker.h"

#include <climits>
#include <utility>

#include "windows/ProgressWindow.h"

namespace qbx {
namespace {

constexpr const char* kCaption = "QUELBRIX";

// The counts are 64 bits wide, the bar takes an int: 3000000000 becomes INT_MAX and -5 becomes 0.
int BarValue(std::int64_t v) { return v > INT_MAX ? INT_MAX : (v < 0 ? 0 : static_cast<int>(v)); }

}  // namespace

void HamlogWorkerContext::PostProgress() {
  // exchange returns the old value, so only the call that turns false into true posts; 1000 quick
  // steps leave one message waiting.
  if (!progress_.progressPosted.exchange(true)) queue_.Post({kHamlogWorkerWindow, WM_HAMLOG_PROGRESS, 0, 0, {}});
}

void HamlogWorkerContext::ShowProgressWindow() { queue_.Post({kHamlogWorkerWindow, WM_HAMLOG_SHOW_PROGRESS, 0, 0, {}}); }

void HamlogWorkerContext::SetProgressCaption(const std::string& text) {
  queue_.Post({kHamlogWorkerWindow, WM_HAMLOG_CAPTION, 0, 0, text});
}

void HamlogWorkerContext::ShowMessage(const std::string& text) { ShowMessage(text, MB_ICONEXCLAMATION); }

void HamlogWorkerContext::ShowMessage(const std::string& text, unsigned iconFlags) {
  queue_.Post({kHamlogWorkerWindow, WM_HAMLOG_MESSAGE, static_cast<std::int64_t>(iconFlags), 0, text});
}

void HamlogWorkerContext::HideProgressWindow() { queue_.Post({kHamlogWorkerWindow, WM_HAMLOG_HIDE_PROGRESS, 0, 0, {}}); }

void HamlogWorkerContext::SetTotal(std::int64_t total) {
  progress_.total.store(total);
  progress_.position.store(0);
  // Stored after the total and the position, because Handle draws nothing until started is 1 and
  // so does not show a half-set pair on the first run.
  progress_.started.store(1);
  PostProgress();
}

void HamlogWorkerContext::Step() {
  progress_.position.fetch_add(1);
  PostProgress();
}

void HamlogWorkerContext::SetPosition(std::int64_t position) {
  progress_.position.store(position);
  PostProgress();
}

HamlogWorkerFrame::HamlogWorkerFrame(IMessageQueue& queue, IMessageBox& box, ProgressWindowHolder* progress)
    : queue_(queue), box_(box), window_(progress) {
  queue_.SetHandler(kHamlogWorkerWindow, [this](const PostedMessage& msg) { Handle(msg); });
}

HamlogWorkerFrame::~HamlogWorkerFrame() {
  if (worker_.joinable()) worker_.join();
  // The handler captures this, so it must not outlive the frame.
  queue_.SetHandler(kHamlogWorkerWindow, nullptr);
}

bool HamlogWorkerFrame::Start(Work work) {
  if (running_) return false;
  if (worker_.joinable()) worker_.join();  // ended, its end not yet handled
  progress_.started.store(0);
  progress_.done.store(0);
  progress_.total.store(0);
  progress_.position.store(0);
  progress_.progressPosted.store(false);
  running_ = true;
  worker_ = std::thread([this, work = std::move(work)] {
    HamlogWorkerContext context(queue_, progress_);
    work(context);
    progress_.done.store(1);
    queue_.Post({kHamlogWorkerWindow, WM_HAMLOG_DONE, 0, 0, {}});
  });
  return true;
}

void HamlogWorkerFrame::Handle(const PostedMessage& msg) {
  switch (msg.message) {
    case WM_HAMLOG_PROGRESS: {
      // Cleared before the values are read: a step made after the read then posts again. Cleared
      // afterwards, the last step could stay undrawn.
      progress_.progressPosted.store(false);
      if (window_ != nullptr && progress_.started.load() == 1) {
        window_->SetRange(0, BarValue(progress_.total.load()));
        window_->SetPosition(BarValue(progress_.position.load()));
      }
      break;
    }
    case WM_HAMLOG_SHOW_PROGRESS:
      if (window_ != nullptr) window_->Open(std::string());
      break;
    case WM_HAMLOG_CAPTION:
      // A caption handled while there is no window is dropped, not kept for later.
      if (window_ != nullptr && window_->Window() != nullptr) window_->Window()->SetCaption(msg.payload);
      break;
    case WM_HAMLOG_HIDE_PROGRESS:
      if (window_ != nullptr) window_->Hide();
      break;
    case WM_HAMLOG_MESSAGE:
      box_.Show(msg.payload, kCaption, MB_OK | static_cast<unsigned>(msg.wParam));
      break;
    case WM_HAMLOG_DONE:
      if (worker_.joinable()) worker_.join();
      running_ = false;
      // Called last, so that finished_ may already call Start again.
      if (finished_) finished_();
      break;
    default:
      break;
  }
}

}  // namespace qbx

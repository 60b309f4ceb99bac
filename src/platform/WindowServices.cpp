/*
 * Runs messages, timers and message boxes under the caller's control: messages wait for Pump,
 * timers fire when Advance moves the clock, and boxes answer from a script or by their flags. The
 * message queue and its handlers share one mutex; the timers and boxes take no lock here.
 */
#include "platform/WindowServices.h"

#include <algorithm>
#include <optional>

namespace qbx {

void TestMessageQueue::Post(PostedMessage msg) {
  std::lock_guard<std::mutex> guard(lock_);
  queue_.push_back(std::move(msg));
}

void TestMessageQueue::SetHandler(int window, MessageHandler handler) {
  std::lock_guard<std::mutex> guard(lock_);
  handlers_[window] = std::move(handler);
}

int TestMessageQueue::Pump() {
  int count = 0;
  for (;;) {
    PostedMessage msg;
    MessageHandler handler;
    {
      // One message is taken per turn, so those a handler posts are delivered in the same Pump.
      // The handler is copied, so replacing it during its own call is harmless to that call.
      std::lock_guard<std::mutex> guard(lock_);
      if (queue_.empty()) break;
      msg = std::move(queue_.front());
      queue_.pop_front();
      auto it = handlers_.find(msg.window);
      if (it != handlers_.end()) handler = it->second;
    }
    // A message whose window has no handler is dropped but still counted.
    ++count;
    // Delivered outside the lock: the handler may post or register again.
    if (handler) handler(msg);
  }
  return count;
}

std::size_t TestMessageQueue::Pending() const {
  std::lock_guard<std::mutex> guard(lock_);
  return queue_.size();
}

void ManualTimerService::SetTimer(int id, int periodMs) {
  const int period = std::max(periodMs, kMinimumTimerPeriodMs);
  // Setting an id that already runs replaces its period and restarts it from now.
  timers_[id] = Entry{period, clock_.NowMs() + period};
}

void ManualTimerService::KillTimer(int id) { timers_.erase(id); }

bool ManualTimerService::IsRunning(int id) const { return timers_.count(id) != 0; }

std::optional<std::int64_t> ManualTimerService::NextDue() const {
  std::optional<std::int64_t> next;
  for (const auto& [id, entry] : timers_)
    if (!next || entry.due < *next) next = entry.due;
  return next;
}

void ManualTimerService::Advance(std::int64_t ms) {
  const std::int64_t target = clock_.NowMs() + std::max<std::int64_t>(ms, 0);
  for (;;) {
    // The earliest due timer (lowest id on a tie); handlers may set and kill timers.
    std::optional<std::pair<int, std::int64_t>> next;
    for (const auto& [id, entry] : timers_)
      if (entry.due <= target && (!next || entry.due < next->second)) next = {id, entry.due};
    if (!next) break;
    const auto [id, due] = *next;
    // The clock stands at the due time while the handler runs, not at the target.
    if (due > clock_.NowMs()) clock_.AdvanceMs(due - clock_.NowMs());
    Entry& entry = timers_[id];
    // Counted from the old due time, so firings do not drift: due at 100 with period 100,
    // Advance(250) from 0 fires at 100 and 200 and leaves 300. It is done before the handler runs,
    // as that may kill the timer and leave entry dangling.
    entry.due = due + entry.periodMs;
    if (handler_) handler_(id);
  }
  if (target > clock_.NowMs()) clock_.AdvanceMs(target - clock_.NowMs());
}

int ScriptedMessageBox::Show(const std::string& text, const std::string& caption, unsigned flags) {
  shown_.push_back(Shown{text, caption, flags});
  if (!script_.empty()) {
    // A scripted answer is returned as it is, without checking that the box has such a button.
    const int answer = script_.front();
    script_.pop_front();
    return answer;
  }
  // With no script left, the default button answers: MB_YESNO with MB_DEFBUTTON2 gives IDNO,
  // without it IDYES.
  const bool second = (flags & MB_DEFBUTTON2) != 0;
  switch (flags & 0x0F) {
    case MB_OKCANCEL: return second ? IDCANCEL : IDOK;
    case MB_YESNO:
    case MB_YESNOCANCEL: return second ? IDNO : IDYES;
    default: return IDOK;
  }
}

}  // namespace qbx

// Log changes from other sources (the Sub OP link, the WSJT-X import, an import that re-sorts
// the log) arrive as posted messages. A command that holds a logged QSO across a modal dialog
// (the QSO edits, the offline entry) must not see the log change under it, yet a modal dialog
// runs its own event loop, which delivers posted messages. The gate sits between the queue and
// the handlers of those sources: while a command holds it, their messages wait, in the order
// they came; when the last hold ends they are delivered in that order.
#pragma once

#include <deque>
#include <memory>
#include <utility>

#include "platform/WindowServices.h"

namespace qbx {

class LogChangeGate {
 public:
  // The handler of a source whose messages change the log, as the queue is to call it.
  MessageHandler Guard(MessageHandler handler);

  // Held from construction to destruction; holds nest.
  class Hold {
   public:
    explicit Hold(LogChangeGate& gate) : gate_(&gate) { ++gate_->depth_; }
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    LogChangeGate* gate_;
  };

  bool Held() const { return depth_ > 0; }
  std::size_t Waiting() const { return waiting_.size(); }

 private:
  void Release();

  int depth_ = 0;
  bool releasing_ = false;
  std::deque<std::pair<std::shared_ptr<MessageHandler>, PostedMessage>> waiting_;
};

}  // namespace qbx

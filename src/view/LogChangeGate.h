// Log changes from other sources (the Sub OP link, the WSJT-X import, an import that re-sorts
// the log) arrive as posted messages. A command that holds a logged QSO across a modal dialog
// (the QSO edits, the offline entry) must not see the log change under it, yet a modal dialog
// runs its own event loop, which delivers posted messages. The gate sits between the queue and
// the handlers of those sources: while a command holds it, their messages wait, in the order
// they came; when the last hold ends they are delivered in that order.
#pragma once

#include <deque>
#include <memory>
#include <string>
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

// A message box that holds the gate while it is open: a question of the view runs the box's
// own event loop, and what comes in from outside meanwhile waits until it is answered.
class GatedMessageBox : public IMessageBox {
 public:
  GatedMessageBox(LogChangeGate& gate, IMessageBox* box) : gate_(gate), box_(box) {}
  int Show(const std::string& text, const std::string& caption, unsigned flags) override {
    LogChangeGate::Hold hold(gate_);
    return box_->Show(text, caption, flags);
  }

 private:
  LogChangeGate& gate_;
  IMessageBox* box_;
};

}  // namespace qbx

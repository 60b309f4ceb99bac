#include "view/LogChangeGate.h"

namespace qbx {

MessageHandler LogChangeGate::Guard(MessageHandler handler) {
  auto shared = std::make_shared<MessageHandler>(std::move(handler));
  return [this, shared](const PostedMessage& msg) {
    // Behind messages already waiting, a new one waits too, so the order holds.
    if (depth_ > 0 || !waiting_.empty()) {
      waiting_.emplace_back(shared, msg);
      if (depth_ == 0) Release();
      return;
    }
    if (*shared) (*shared)(msg);
  };
}

LogChangeGate::Hold::~Hold() {
  if (--gate_->depth_ == 0) gate_->Release();
}

void LogChangeGate::Release() {
  if (releasing_) return;  // the outer release delivers what a handler's message adds
  releasing_ = true;
  // A handler may hold the gate again (a dialog of its own): the rest waits for that hold.
  while (depth_ == 0 && !waiting_.empty()) {
    auto [handler, msg] = std::move(waiting_.front());
    waiting_.pop_front();
    if (*handler) (*handler)(msg);
  }
  releasing_ = false;
}

}  // namespace qbx

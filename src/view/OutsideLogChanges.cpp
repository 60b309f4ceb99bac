#include "view/OutsideLogChanges.h"

#include "view/ViewMessages.h"

namespace qbx {

OutsideLogChanges::OutsideLogChanges(LogChangeGate& viewGate, FileCommandGate& fileGate) : fileGate_(fileGate) {
  // Every push delivers one message through the view's gate; each delivery takes the oldest
  // change, so the changes keep their order across the two gates.
  next_ = viewGate.Guard([this](const PostedMessage&) {
    if (changes_.empty()) return;
    std::function<void()> change = std::move(changes_.front());
    changes_.pop_front();
    fileGate_.RunOrHold(std::move(change));
  });
}

void OutsideLogChanges::Push(std::function<void()> change) {
  changes_.push_back(std::move(change));
  next_(PostedMessage{kEntryViewWindow, 0, 0, 0, {}});
}

}  // namespace qbx

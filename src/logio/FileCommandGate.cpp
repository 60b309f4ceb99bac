#include "logio/FileCommandGate.h"

namespace qbx {

void FileCommandGate::RunOrHold(std::function<void()> change) {
  if (!change) return;
  if (Running()) {
    held_.push_back(std::move(change));
    return;
  }
  change();
}

void FileCommandGate::Release() {
  if (--depth_ > 0) return;
  // A held change may start a command of its own: what it holds runs when that one ends.
  while (depth_ == 0 && !held_.empty()) {
    std::function<void()> change = std::move(held_.front());
    held_.pop_front();
    change();
  }
}

}  // namespace qbx
